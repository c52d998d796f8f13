#pragma once
// Helpers of the settings export and import tests: the transfer scenario with a per-test patch,
// opened devices, the handler's reports and the journal's device calls.

#include "messagelog.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

#include <memory>

namespace transfertest
{

inline QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

inline QJsonArray parseArray(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

inline QJsonObject readJsonFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The data maps of tests/tasks/support/.
inline QVariantMap dataMap(const QString &name)
{
    return readJsonFile(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../support/") + name).toVariantMap();
}

inline bool isBuiltInDevice(const QString &deviceId)
{
    for (const QJsonValue &device :
         readJsonFile(orvane::test::builtInScenarioPath()).value("devices").toArray())
        if (device.toObject().value("id").toString() == deviceId)
            return true;
    return false;
}

// Starts the library on tasks-transfer.json with the sections of one device changed: each member of
// a patch section replaces the device's member of that name, a null removes it. A device of the
// built-in scenario (the devices a new user has) is found there instead.
inline bool startTransferScenario(const QString &deviceId = QString(), const QJsonObject &patch = {})
{
    static int generation = 0;
    QJsonObject scenario = isBuiltInDevice(deviceId)
                               ? readJsonFile(orvane::test::builtInScenarioPath())
                               : orvane::test::readScenario(QStringLiteral("tasks-transfer.json"));
    QJsonArray devices = scenario.value("devices").toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject device = devices.at(i).toObject();
        if (device.value("id").toString() != deviceId)
            continue;
        for (auto section = patch.begin(); section != patch.end(); ++section) {
            QJsonObject members = device.value(section.key()).toObject();
            const QJsonObject changes = section.value().toObject();
            for (auto m = changes.begin(); m != changes.end(); ++m) {
                if (m.value().isNull())
                    members.remove(m.key());
                else
                    members.insert(m.key(), m.value());
            }
            device.insert(section.key(), members);
        }
        devices[i] = device;
    }
    scenario.insert("devices", devices);
    // A new folder each time: the library watches the folder of the file it was given last, and a
    // new file beside that one would have it reload the old scenario later.
    const QString folder =
        QDir(orvane::test::testHome()).filePath(QStringLiteral("transfer-%1").arg(++generation));
    const QString file = QDir(folder).filePath(QStringLiteral("scenario.json"));
    return QDir().mkpath(folder) && orvane::test::writeScenario(file, scenario) &&
           orvane::test::startVirtualDevices(file);
}

// The device calls that reached a device, as [op, args...], without the bookkeeping calls.
inline QJsonArray deviceCalls(const QString &id, const QStringList &prefixes = {})
{
    QJsonArray calls;
    for (const QJsonObject &line : orvane::test::journalLines(id)) {
        const QString op = line.value("op").toString();
        if (op.startsWith("signal:") || op == "created" || op == "destroyed" || op == "openDevice")
            continue;
        if (!prefixes.isEmpty() && std::none_of(prefixes.cbegin(), prefixes.cend(),
                                                [&op](const QString &p) { return op.startsWith(p); }))
            continue;
        QJsonArray call{op};
        for (const QJsonValue &arg : line.value("args").toArray())
            call.append(arg);
        calls.append(call);
    }
    return calls;
}

inline QStringList opsOf(const QJsonArray &calls)
{
    QStringList ops;
    for (const QJsonValue &call : calls)
        ops.append(call.toArray().at(0).toString());
    return ops;
}

// What the handler reports about an export or import, received on the GUI thread.
class Reports : public QObject
{
public:
    explicit Reports(ReadDataHandler *handler) : m_handler(handler)
    {
        connect(handler, &ReadDataHandler::readProgressChanged, this,
                [this](int percent, QString) { progress.append(percent); });
        connect(handler, &ReadDataHandler::writeProgressChanged, this,
                [this](int percent, QString, int type) {
                    progress.append(percent);
                    writeTypes.append(type);
                });
        connect(handler, &ReadDataHandler::readDataError, this,
                [this](QString text) { errors.append(text); });
        connect(handler, &ReadDataHandler::writeDataError, this,
                [this](QString text) { errors.append(text); });
        connect(handler, &ReadDataHandler::emitReadDeviceData, this, [this](QVariantMap map, QString file) {
            settings.append(map);
            files.append(file);
        });
    }

    void clear()
    {
        progress.clear();
        writeTypes.clear();
        errors.clear();
        settings.clear();
        files.clear();
    }

    // Waits until the worker has nothing queued or running, then takes in what it reported.
    bool waitIdle(int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_handler->pendingRequests() > 0) {
            if (clock.hasExpired(timeoutMs))
                return false;
            QTest::qWait(5);
        }
        QCoreApplication::processEvents();
        return true;
    }

    QVariantList progress;
    QVariantList writeTypes;
    QStringList errors;
    QVector<QVariantMap> settings;
    QStringList files;

private:
    ReadDataHandler *m_handler;
};

// Milliseconds between consecutive journal lines of the given ops on one device.
inline QVector<qint64> gapsBetween(const QString &id, const QStringList &ops)
{
    QVector<qint64> gaps;
    qint64 last = -1;
    for (const QJsonObject &line : orvane::test::journalLines(id, ops)) {
        const qint64 t = static_cast<qint64>(line.value("t").toDouble());
        if (last >= 0)
            gaps.append(t - last);
        last = t;
    }
    return gaps;
}

inline QJsonValue jsonOf(const QVariant &value)
{
    return QJsonValue::fromVariant(value);
}

// A task engine pointed at one device of the transfer scenario, with its reports; the tests of the
// export and the import derive from it and call resetTransfer() from their cleanup.
class TransferFixture : public QObject
{
protected:
    TaskInitializer m_runner;
    std::unique_ptr<ReadDataHandler> m_handler;
    std::unique_ptr<Reports> m_reports;
    QSharedPointer<BaseDevice> m_device;

    enum class Worker { Idle, Running };

    // No device for an empty id.
    ReadDataHandler &handlerFor(const QString &id, const QJsonObject &patch = {},
                                Worker worker = Worker::Idle)
    {
        [&] { QVERIFY(startTransferScenario(id, patch)); }();
        m_handler = std::make_unique<ReadDataHandler>(m_runner);
        m_reports = std::make_unique<Reports>(m_handler.get());
        if (worker == Worker::Running)
            m_handler->start();
        if (!id.isEmpty())
            pointAt(id);
        VirtualDevices::clearJournal();
        MessageLog::clear();
        return *m_handler;
    }

    // Pointed at another device of the same scenario, without restarting the library.
    void pointAt(const QString &id)
    {
        m_device = orvane::test::openScenarioDevice(id);
        [&] { QVERIFY(m_device); }();
        m_handler->setDevice(m_device.data());
    }

    void resetTransfer()
    {
        m_reports.reset();
        m_handler.reset();
        m_device.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace transfertest
