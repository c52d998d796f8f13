// The stored keyboard profile written back once when the device session opens the keyboard.
#include "app/mquickview.h"
#include "config/kbconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicemanager.h"
#include "profilecases.h"
#include "sessionfixture.h"
#include "tasks/readdatahandler.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QSignalSpy>

#include <memory>

using namespace profilecases;

namespace
{

// The name doubles as the profile folder: openingWritesTheStoredProfileOnce looks for the file
// under "Test K4", so keyboardName, the row's deviceName and that path have to change together.
const QString keyboardName = QStringLiteral("Test K4");
const QString keyboardId = QStringLiteral("kbF");
const QVariantMap keyboardRow{{"devicePath", "sim/kbF"}, {"deviceName", "Test K4"}, {"deviceType", 0}};

// The settings writes that reached the keyboard, as [op, args...].
QJsonArray writesToKeyboard()
{
    // Journal order is kept, so comparing the result also checks the order of the writes. An op
    // such as setSleepTime with args [15] becomes ["setSleepTime", 15]; ops with other prefixes
    // are skipped.
    QJsonArray calls;
    for (const QJsonObject &line : orvane::test::journalLines(keyboardId)) {
        const QString op = line.value("op").toString();
        if (!op.startsWith("set") && !op.startsWith("add"))
            continue;
        QJsonArray call{op};
        // Arguments are appended one by one, so one that is itself a list stays nested, as in the
        // setTriggerTravelList row.
        for (const QJsonValue &arg : line.value("args").toArray())
            call.append(arg);
        calls.append(call);
    }
    return calls;
}

QJsonArray parseArray(const char *json)
{
    // Text that does not parse yields an empty array, which in a data row would read as "no writes
    // expected"; keep the literals well formed.
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// Sync flags are per device and live as long as the stored profiles: set the keyboard's through
// another of its profiles.
void markSyncPending(DeviceConfigEngine &engine)
{
    // The two calls after this one name no profile and rely on the one made current here, so the
    // order of the three matters.
    engine.createUserConfig(keyboardName, "Spare");
    engine.setSyncPending(true);
    engine.deleteDeviceConfig();
}

} // namespace

class TestKeyboardOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openingWritesTheStoredProfileOnce_data();
    void openingWritesTheStoredProfileOnce();
    void recordingsComeBackAtTheNextOpening();

private:
    std::unique_ptr<SessionFixture> m_session;
};

void TestKeyboardOpen::init()
{
    // Runs before each data row, so a profile stored by one row cannot be found by the next.
    QDir(DeviceConfigEngine::configsFolder()).removeRecursively();
    QVERIFY(orvane::test::startVirtualDevices(
        QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../roundtrip/keyboard.json")));
    m_session = std::make_unique<SessionFixture>();
    // The converter has to be registered before a test calls initDevice, which is where the
    // session picks one for the device type.
    m_session->converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
    QVERIFY(m_session->start());
}

void TestKeyboardOpen::cleanup()
{
    m_session.reset();
    // Objects released with deleteLater wait for an event loop; flushing them here keeps them from
    // living on into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestKeyboardOpen::openingWritesTheStoredProfileOnce_data()
{
    QTest::addColumn<QByteArray>("stored"); // the active profile "Game" before the opening; empty: none
    QTest::addColumn<bool>("pendingAfterOpening");
    QTest::addColumn<QJsonArray>("writes");

    // The flag is raised in all rows before opening. Without a file it is down again after the
    // opening, while a file holding just {} leaves it up although nothing gets written.
    QTest::newRow("no stored profile yet") << QByteArray() << false << QJsonArray();
    QTest::newRow("an empty stored profile") << QByteArray("{}") << true << QJsonArray();
    // The two records of key 30 differ in LayoutID and both are written. The autoSupernucleus
    // value has no write of its own, and the report rate goes out with -1 as its first argument.
    QTest::newRow("recorded settings")
        << QByteArray(R"({"sleepTime": 15, "returnRate": 1000, "autoSupernucleus": 1,
                          "key": [{"KeyID": 30, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 4}},
                                  {"KeyID": 30, "KeyType": 2, "LayoutID": 1, "KeyInfo": {"KeyCode": 5}}],
                          "TriggerTravel": [{"ID": 1, "TTravel": 16}]})")
        << true << parseArray(R"([["setSleepTime", 15], ["setReturnRate", -1, 1000],
                          ["setKeyLayout", {"KeyID": 30, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 4}}],
                          ["setKeyLayout", {"KeyID": 30, "KeyType": 2, "LayoutID": 1, "KeyInfo": {"KeyCode": 5}}],
                          ["setTriggerTravelList", [{"ID": 1, "TTravel": 16}]]])");
}

void TestKeyboardOpen::openingWritesTheStoredProfileOnce()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, pendingAfterOpening);
    QFETCH(QJsonArray, writes);
    const QString active = DeviceConfigEngine::configsFolder() + "/Test K4/Game.json";
    if (!stored.isEmpty())
        QVERIFY(writeFile(active, stored));
    markSyncPending(m_session->profiles);
    DeviceManager &session = *m_session->session;
    QSignalSpy progress(&session, &DeviceManager::progressChanged);

    QVERIFY(session.initDevice(keyboardRow));
    ConfigManager *converter = m_session->converters.configManager();
    QVERIFY(qobject_cast<KbConfigManager *>(converter));
    QCOMPARE(m_session->profiles.currentConfigPath(), active);
    QCOMPARE(converter->syncPending(), pendingAfterOpening);

    // The return value tells whether there was anything to write, so it has to agree with the
    // expected list before the task queue is even waited for.
    QCOMPARE(session.writeDeviceData(), !writes.isEmpty());
    QVERIFY(m_session->waitIdle());
    QCOMPARE(writesToKeyboard(), writes);
    // An empty spy has no last entry, so the progress check is limited to rows that write
    // something.
    if (!writes.isEmpty()) {
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QVERIFY(!converter->syncPending());
    }
    // A second request has nothing left to do, which is the "once" in the test's name.
    QVERIFY(!session.writeDeviceData());
}

void TestKeyboardOpen::recordingsComeBackAtTheNextOpening()
{
    DeviceManager &session = *m_session->session;
    QVERIFY(session.initDevice(keyboardRow));
    ConfigManager *converter = m_session->converters.configManager();
    QVERIFY(converter);
    // The remap page on the Fn layer, a per-key colour, and the default layer again.
    converter->saveConfigValue(
        "key",
        {{"KeyID", 4},
         {"LayoutID", 1},
         {"KeyType", 10},
         {"KeyInfo",
          QVariantMap{{"TimeInterval", 200},
                      {"SingleClick",
                       QVariantMap{{"SKeyType", 1}, {"KeyCode", 4}, {"ModifyKeyList", QVariantList{224}}}},
                      {"LongPress", QVariantMap{{"SKeyType", 7}}}}}});
    // Same KeyID as the record above but another LayoutID, so both must survive as separate
    // records.
    converter->saveConfigValue(
        "key", {{"KeyID", 4}, {"LayoutID", 0}, {"KeyType", 2}, {"KeyInfo", QVariantMap{{"KeyCode", 9}}}});

    // The next run: the profile is still to be written.
    converter->setSyncPending(true);
    // The converter pointer belongs to the first opening and is not used past this call.
    QVERIFY(session.initDevice(keyboardRow));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared after the second opening, so the comparison below sees just what writeDeviceData
    // causes.
    VirtualDevices::clearJournal();
    QVERIFY(session.writeDeviceData());
    QVERIFY(m_session->waitIdle());

    // The writes follow the order of recording, Fn layer first. LongPress was recorded as SKeyType
    // 7 without a key code and comes back as SKeyType 0 with KeyCode 0.
    QCOMPARE(writesToKeyboard(), parseArray(R"([
        ["setKeyLayout", {"KeyID": 4, "KeyType": 10, "LayoutID": 1, "KeyInfo": {"TimeInterval": 200,
            "SingleClick": {"SKeyType": 1, "KeyCode": 4, "ModifyKeyList": [224]},
            "LongPress": {"SKeyType": 0, "KeyCode": 0}}}],
        ["setKeyLayout", {"KeyID": 4, "KeyType": 2, "LayoutID": 0, "KeyInfo": {"KeyCode": 9}}]])"));
}

ORVANE_TEST_MAIN(TestKeyboardOpen)
#include "tst_keyboardopen.moc"
