#pragma once
// Helpers for tests that run on the simulated device library. Header-only; tests live two
// folders below tests/ (tests/<subsystem>/<area>), which ORVANE_TEST_SOURCE_DIR names.

#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "platform/tolvodevice/virtualdevices.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>
#include <QVector>

namespace orvane::test
{

// A scenario fixture of tests/support/scenarios/.
inline QString scenarioPath(const QString &name)
{
    return QDir::cleanPath(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../../support/scenarios/") + name);
}

// The scenario the application starts on when none is chosen, as the sources hold it.
inline QString builtInScenarioPath()
{
    return QDir::cleanPath(
        QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../../../resources/VirtualDevices/default.json"));
}

inline QJsonObject readScenario(const QString &name)
{
    QFile f(scenarioPath(name));
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Writes a scenario the way editors do: a complete new file renamed over the old one.
inline bool writeScenario(const QString &path, const QJsonObject &scenario)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(scenario).toJson()) > 0 && f.commit();
}

// Starts the library afresh on a fixture: no saved device state, an empty journal that keeps
// every call from now on.
inline bool startVirtualDevices(const QString &scenarioFile)
{
    VirtualDevices::keepJournal(true);
    // The library's first start reads this instead of the compiled-in scenario.
    qputenv("ORVANE_DEVICE_SCENARIO", QFile::encodeName(scenarioFile));
    VirtualDevices::flush();
    QDir(VirtualDevices::stateFolder()).removeRecursively();
    const bool ok = VirtualDevices::loadScenario(scenarioFile);
    VirtualDevices::clearJournal();
    return ok;
}

// Journal lines, optionally of one device and only those whose op is in ops.
inline QVector<QJsonObject> journalLines(const QString &device = QString(), const QStringList &ops = {})
{
    QVector<QJsonObject> out;
    for (const QJsonObject &line : VirtualDevices::journal()) {
        if (!device.isNull() && line.value(QStringLiteral("device")).toString() != device)
            continue;
        if (!ops.isEmpty() && !ops.contains(line.value(QStringLiteral("op")).toString()))
            continue;
        out.append(line);
    }
    return out;
}

inline QStringList journalOps(const QString &device = QString(), const QStringList &ops = {})
{
    QStringList out;
    for (const QJsonObject &line : journalLines(device, ops))
        out.append(line.value(QStringLiteral("op")).toString());
    return out;
}

inline int journalCount(const QString &op, const QString &device = QString())
{
    return journalLines(device, {op}).size();
}

// Opens the scenario device at "sim/<id>" as the device wrapper does; the caller owns it. The
// library announces a finished open later, from its own thread; this waits for that announcement,
// so that a journal cleared afterwards stays empty until the test itself calls the device.
inline QSharedPointer<BaseDevice> openScenarioDevice(const QString &id)
{
    const QString path = QStringLiteral("sim/") + id;
    for (const QVariant &v : QueryDevice(1).getDeviceList()) {
        const QVariantMap entry = v.toMap();
        if (entry.value("path").toString() != path)
            continue;
        const QString connectType = entry.value("connectType").toString();
        QSharedPointer<BaseDevice> device =
            BaseDevice::share(DeviceFactory::getDevice(entry.value("name").toString(), connectType));
        if (device && device->openDevice(path, entry.value("path_report").toString(),
                                         entry.value("serial").toString(), connectType)) {
            VirtualDevices::flush();
            return device;
        }
    }
    return {};
}

} // namespace orvane::test
