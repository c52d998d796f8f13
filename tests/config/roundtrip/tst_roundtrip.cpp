// A stored keyboard profile written to a simulated keyboard and exported from it again.
#include "config/kbconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "profilecases.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QSignalSpy>

using namespace profilecases;

namespace
{

// The name picks the device class and the profile folder, the id the simulated path and the
// journal. Both have to match keyboard.json.
const QString keyboardName = QStringLiteral("Test K4");
const QString keyboardId = QStringLiteral("kbF");
// Indexed by a record's LayoutID, so the order is fixed: 0 is "Win Default" and 3 is "Mac Fn".
const QStringList layerNames{"Win Default", "Win Fn", "Mac Default", "Mac Fn"};

// Returns the opened keyboard, or null when the list has no such path or the device does not open.
// The caller checks for null before the task engine gets the pointer.
QSharedPointer<BaseDevice> openKeyboard()
{
    for (const QVariant &v : QueryDevice(1).getDeviceList()) {
        const QVariantMap entry = v.toMap();
        if (entry.value("path").toString() != "sim/" + keyboardId)
            continue;
        QSharedPointer<BaseDevice> device =
            BaseDevice::share(DeviceFactory::getDevice(keyboardName, "wired"));
        if (device && device->openDevice(entry.value("path").toString(), QString(), QString(), "wired"))
            return device;
    }
    return {};
}

// The arguments of every call of op on the keyboard, in order.
QJsonArray argumentsOf(const QString &op)
{
    // Each element is the whole argument list of one call, so the first argument of call i is
    // at(i).toArray().at(0).
    QJsonArray calls;
    for (const QJsonObject &line : orvane::test::journalLines(keyboardId, {op}))
        calls.append(line.value("args").toArray());
    return calls;
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void storedProfileComesBackFromTheKeyboard();

private:
    DeviceConfigEngine m_profiles;
    ConfigConverters m_converters{m_profiles};
    TaskInitializer m_runner;
    ReadDataHandler m_tasks{m_runner};
    // The task engine is given only the raw pointer, so this reference keeps the device alive
    // after the local one in openKeyboard is gone.
    QSharedPointer<BaseDevice> m_keyboard;
};

void TestRoundTrip::initTestCase()
{
    m_converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
    // The engine runs here, so queued writes and the export are really carried out against the
    // simulated keyboard.
    m_tasks.start();
}

void TestRoundTrip::cleanup()
{
    // No factory is registered for type 99, so the converter is dropped without a successor and
    // then deleted by the line below.
    m_converters.createConfigManager(99, QString(), 0, &m_tasks);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRoundTrip::storedProfileComesBackFromTheKeyboard()
{
    QVERIFY(orvane::test::startVirtualDevices(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/keyboard.json")));
    m_keyboard = openKeyboard();
    QVERIFY(m_keyboard);
    m_tasks.setDevice(m_keyboard.data());

    const QJsonObject stored = readJson(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/current-profile.json"));
    QVERIFY(!stored.isEmpty());
    // The file has to be in place before the converter is pointed at "Default", as the sync below
    // sends what is stored there.
    QVERIFY(writeJson(profilePath(keyboardName, "Default"), stored));
    m_converters.createConfigManager(0, keyboardName, 8, &m_tasks);
    ConfigManager *converter = m_converters.configManager();
    QVERIFY(qobject_cast<KbConfigManager *>(converter));
    converter->createDeviceConfig("Default");

    // The stored-profile sync, as the device session starts it.
    QSignalSpy progress(&m_tasks, &ReadDataHandler::writeProgressChanged);
    // The map loaded from the profile goes out through the converter's own signal, the link
    // createConfigManager made to the task engine.
    const QVariantMap writeMap = converter->loadConfig(QString());
    emit converter->writeDeviceData(writeMap, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() == 100, 20000);
    // Progress at 100 alone is not taken as the end; the queue has to be empty as well before the
    // journal is read.
    QTRY_COMPARE(m_tasks.pendingRequests(), 0);

    // One key write per record, on the record's own layer.
    const QJsonArray records = stored.value("key").toArray();
    const QJsonArray keyWrites = argumentsOf("setKeyLayout");
    // Checked before the loop, so that every index below is valid in both arrays.
    QCOMPARE(keyWrites.size(), records.size());
    for (int i = 0; i < records.size(); ++i) {
        const QJsonObject written = keyWrites.at(i).toArray().at(0).toObject();
        QCOMPARE(written.value("KeyID"), records.at(i).toObject().value("KeyID"));
        QCOMPARE(written.value("LayoutID"), records.at(i).toObject().value("LayoutID"));
    }
    // What the export never reads back reached the keyboard as recorded.
    for (const char *list : {"TriggerTravel", "ContRapidTrigger", "Sensitivity", "DeadZone"}) {
        // "DeadZone", for example, gives the op "setDeadZoneList".
        const QString op = QStringLiteral("set%1List").arg(QLatin1String(list));
        // The nesting stands for one call with one argument, the whole stored list. A second call
        // of the same op would fail the comparison.
        QCOMPARE(argumentsOf(op), (QJsonArray{QJsonArray{stored.value(QLatin1String(list))}}));
    }
    // Only the last call is compared, since that is the state the keyboard is left with.
    QCOMPARE(argumentsOf("setGlobalRTConfigInfo").last().toArray().at(0).toObject(),
             stored.value("globalRTConfigInfo").toArray().at(0).toObject());

    // Created before the request, because the signal comes from work on another thread and could
    // otherwise be missed.
    QSignalSpy saved(converter, &ConfigManager::cloudConfigSaved);
    converter->requestReadDeviceData("round trip");
    // The export runs on the task engine's worker.
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 20000);
    // The name given to the request becomes the file name: <config>/temp/Test K4/round
    // trip_upload.json.
    const QJsonObject upload = readJson(uploadPath(keyboardName, "round trip"));

    // Every record is back in its layer's group.
    QJsonObject groups;
    // The export holds an array of objects with one layer name each, such as {"Win Fn": [...]}.
    // They are merged into one object for lookup by layer.
    for (const QJsonValue &group : upload.value("key").toArray())
        groups.insert(group.toObject().begin().key(), group.toObject().begin().value());
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        const QString layer = layerNames.at(record.value("LayoutID").toInt());
        QJsonObject found;
        for (const QJsonValue &candidate : groups.value(layer).toArray()) {
            // A KeyID is looked up within its layer only, as the same key can be recorded on
            // several layers.
            if (candidate.toObject().value("KeyID") == record.value("KeyID"))
                found = candidate.toObject();
        }
        QVERIFY2(!found.isEmpty(), qPrintable(layer + ": " + compact(record)));
        QCOMPARE(found.value("KeyType"), record.value("KeyType"));
        QCOMPARE(compact(found.value("KeyInfo").toObject()), compact(record.value("KeyInfo").toObject()));
    }

    // A single recorded rate went to both connections; the 8K switch stayed the keyboard's.
    const QJsonObject rates = upload.value("returnRate").toObject();
    QCOMPARE(rates.value("wirelessReturnRate"), stored.value("returnRate"));
    QCOMPARE(rates.value("wiredReturnRate"), stored.value("returnRate"));
    QCOMPARE(upload.value("performanceMode").toObject().value("modelID"),
             stored.value("performanceMode").toObject().value("modelID"));

    // Keys left out of the whole-value comparison below. A key added to the stored profile is
    // compared unless it is listed here.
    const QStringList notComparedWhole{
        "key",           "returnRate",       "performanceMode", "autoSupernucleus", "otherLightSwitch",
        "TriggerTravel", "ContRapidTrigger", "Sensitivity",     "DeadZone",         "globalRTConfigInfo"};
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (notComparedWhole.contains(it.key()))
            continue;
        // The comparison runs from the stored profile to the export, so extra keys in the export
        // are accepted but a missing one is named in the failure.
        QVERIFY2(upload.contains(it.key()), qPrintable(it.key()));
        // Wrapping the value in an object with one key lets compact() print any kind of value,
        // numbers and arrays included.
        QCOMPARE(compact(QJsonObject{{it.key(), upload.value(it.key())}}),
                 compact(QJsonObject{{it.key(), it.value()}}));
    }
}

ORVANE_TEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
