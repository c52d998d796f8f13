/*
 * Opens simulated devices through a device session and checks which profile file the opening
 * leaves and which setter calls reach the device. Every test starts with an empty configs folder,
 * loaded virtual devices and a new SessionFixture with a converter registered for mice only. A
 * test opens a device with initDevice, lets its converter load or record settings, and starts the
 * sync with writeDeviceData. The writes go through the task engine's queue, so the device journal
 * is read only after waitIdle.
 */
#include "app/mquickview.h"
#include "config/msconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicemanager.h"
#include "sessionfixture.h"
#include "tasks/readdatahandler.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

using namespace orvane::test;

namespace
{

// One test compares this string with currentConfigPath(), so it has to be spelt the same way as
// the engine's own path, for example <configs>/M1/P1.json.
QString profilePath(const QString &device, const QString &profile)
{
    return DeviceConfigEngine::configsFolder() + "/" + device + "/" + profile + ".json";
}

// A file that cannot be opened gives the same empty array as an empty file, which still differs
// from the "{}" the tests expect.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder is made first because QFile::open creates no parent folders. The file is closed when
// f goes out of scope, so the data is on disk when the caller goes on.
bool writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Builds the map that initDevice takes. The path carries the "sim/" prefix, while the journal
// helpers take the bare id: "m1" here becomes "sim/m1".
QVariantMap row(const QString &id, const QString &name, int type)
{
    return {{"devicePath", "sim/" + id}, {"deviceName", name}, {"deviceType", type}};
}

// The write calls that reached a device, as [op, args...].
QJsonArray writesTo(const QString &id)
{
    QJsonArray calls;
    for (const QJsonObject &line : journalLines(id)) {
        const QString op = line.value("op").toString();
        // Other journalled calls, such as reads, are dropped, so the comparisons see setters only.
        if (!op.startsWith("set"))
            continue;
        // Op and arguments end up in one flat array: "setReturnRate" with the arguments 0 and 3
        // becomes ["setReturnRate", 0, 3], the form used in the expected tables.
        QJsonArray call{op};
        for (const QJsonValue &arg : line.value("args").toArray())
            call.append(arg);
        calls.append(call);
    }
    return calls;
}

QStringList folders(const QString &path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestMouseOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openingWritesTheStoredProfileOnce_data();
    void openingWritesTheStoredProfileOnce();
    void recordingsOfTheOpenMouseComeBackAtTheNextOpening();
    void aHeadsetGetsNoConverter();

private:
    // Rebuilt for each test, so no session, converter or queue carries over to the next one.
    std::unique_ptr<SessionFixture> m_fixture;
};

void TestMouseOpen::init()
{
    // A profile left by the test before would change what the next opening loads.
    QDir(DeviceConfigEngine::configsFolder()).removeRecursively();
    // The scenario has to be loaded before the fixture starts, since start() waits for the device
    // list and for every listed device to be open.
    QVERIFY(startVirtualDevices(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../mouse/scenario.json")));
    m_fixture = std::make_unique<SessionFixture>();
    m_fixture->converters.registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
    QVERIFY(m_fixture->start());
}

void TestMouseOpen::cleanup()
{
    // The fixture goes first, then the deletions it may have posted are carried out, so that none
    // runs in the middle of the next test.
    m_fixture.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMouseOpen::openingWritesTheStoredProfileOnce_data()
{
    QTest::addColumn<QByteArray>("stored"); // P1.json before the opening; empty: none
    QTest::addColumn<QByteArray>("afterOpening");
    QTest::addColumn<bool>("pendingAfterOpening");
    QTest::addColumn<QJsonArray>("writes");

    QTest::newRow("no stored profile yet") << QByteArray() << QByteArray("{}") << false << QJsonArray();
    QTest::newRow("an empty stored profile") << QByteArray("{}") << QByteArray("{}") << true << QJsonArray();
    // The writes follow an order of their own, not that of the stored keys: the 8K switch comes
    // before the sensor mode, and the rate 3 goes out as the pair 0, 3.
    QTest::newRow("recorded settings")
        << QByteArray(R"({"sensorMode": {"id": 2, "modeID": 7}, "wireless8KSwitch": 1, "returnRate": 3})")
        << QByteArray(R"({"sensorMode": {"id": 2, "modeID": 7}, "wireless8KSwitch": 1, "returnRate": 3})")
        << true
        << QJsonDocument::fromJson(R"([["setWireless8KSwitch", 1], ["setSensorMode", 2, 7],
                                      ["setReturnRate", 0, 3]])")
               .array();
}

void TestMouseOpen::openingWritesTheStoredProfileOnce()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, afterOpening);
    QFETCH(bool, pendingAfterOpening);
    QFETCH(QJsonArray, writes);
    // The empty row writes no file at all, so the opening itself has to create P1.json.
    if (!stored.isEmpty())
        QVERIFY(writeAll(profilePath("M1", "P1"), stored));
    // Sync flags are per device and live as long as the stored profiles: M1's is set through another
    // profile.
    DeviceConfigEngine *engine = &m_fixture->profiles;
    engine->createUserConfig("M1", "P0");
    engine->setSyncPending(true);
    // With P0 gone, the first row has no stored profile left for M1 and expects the flag to read
    // false after the opening. In the other rows P1.json is still there and the flag stays set.
    QVERIFY(engine->deleteDeviceConfig());
    DeviceManager &session = *m_fixture->session;
    QSignalSpy progress(&session, &DeviceManager::progressChanged);

    QVERIFY(session.initDevice(row("m1", "M1", 1)));
    QVERIFY(qobject_cast<MsConfigManager *>(m_fixture->converters.configManager()));
    QCOMPARE(m_fixture->profiles.currentConfigPath(), profilePath("M1", "P1"));
    // Compared byte for byte, so an opening that merely reformatted the stored profile would fail
    // too.
    QCOMPARE(readAll(profilePath("M1", "P1")), afterOpening);
    QCOMPARE(m_fixture->converters.configManager()->syncPending(), pendingAfterOpening);

    // True means that a write was started. The empty stored profile is pending as well, but holds
    // nothing to send and gives false.
    QCOMPARE(session.writeDeviceData(), !writes.isEmpty());
    QVERIFY(m_fixture->waitIdle());
    QCOMPARE(writesTo("m1"), writes);
    if (!writes.isEmpty()) {
        // Checked only when something was written, as last() needs at least one recorded signal.
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QVERIFY(!m_fixture->converters.configManager()->syncPending());
    }
    // Once written, or with nothing to write, the profile is not written again.
    QVERIFY(!session.writeDeviceData());
}

// Every setting the mouse pages record, in the order a user might change them.
void TestMouseOpen::recordingsOfTheOpenMouseComeBackAtTheNextOpening()
{
    DeviceManager &session = *m_fixture->session;
    QVERIFY(session.initDevice(row("m1", "M1", 1)));
    ConfigManager *converter = m_fixture->converters.configManager();
    QVERIFY(converter);
    // Each element is a pair of record name and value map, handed to saveConfigValue just as it
    // stands.
    const QJsonArray recordings = QJsonDocument::fromJson(R"([
        ["dpi", {"DPIListX": [400, 1200], "DPIListY": [400, 1200], "CurDpiGear": 1, "Size": 2, "supDPIXY": true}],
        ["dpiGear", {"dpiGear": 2}],
        ["returnRate", {"returnRate": 3}],
        ["sensorMode", {"id": 1, "modeID": 4}],
        ["rfStrength", {"rfStrength": 1}],
        ["key", {"ID": 0, "KeyID": 4, "LayoutID": 0, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 3}}],
        ["sleepTime", {"sleepTime": 6}],
        ["switchState", {"switchState": 1}],
        ["motionSync", {"motionSync": 1}], ["linear", {"linear": 1}], ["ripple", {"ripple": 1}],
        ["glassOver", {"glassOver": 1}], ["sensorAngle", {"sensorAngle": 8}],
        ["btnPressDelay", {"btnPressDelay": 3}], ["btnLiftDelay", {"btnLiftDelay": 5}],
        ["wireless8KSwitch", {"wireless8KSwitch": 1}],
        ["silentHeight", {"silentHeight": 2}],
        ["macro", {"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2, "IgnoreDelay": false,
                   "InfoList": [{"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 15, "X": 0, "Y": 0}]}]])")
                                      .array();
    for (const QJsonValue &recording : recordings)
        converter->saveConfigValue(recording[0].toString(), recording[1].toObject().toVariantMap());

    // The next run: the profile is still to be written.
    converter->setSyncPending(true);
    // Opening the same device again makes the values come from the stored profile. The converter
    // pointer must not be used from here on, because the deferred deletes below may free the
    // object.
    QVERIFY(session.initDevice(row("m1", "M1", 1)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(session.writeDeviceData());
    QVERIFY(m_fixture->waitIdle());

    QJsonArray writes = writesTo("m1");
    for (int i = 0; i < writes.size(); ++i) {
        // The DPI write hands the device the whole map; its levels are what matter.
        QJsonArray call = writes.at(i).toArray();
        if (call.at(0).toString() != "setDPIListInfo")
            continue;
        const QJsonObject map = call.at(1).toObject();
        // Fields such as supDPIXY fall away here. A level field missing from the device's map
        // would be missing from this object too, and the comparison would fail.
        call[1] = QJsonObject{{"DPIListX", map["DPIListX"]},
                              {"DPIListY", map["DPIListY"]},
                              {"CurDpiGear", map["CurDpiGear"]},
                              {"Size", map["Size"]}};
        // QJsonArray elements are copies, so the shortened call has to be put back.
        writes[i] = call;
    }
    // This is the order of writing, not of recording: "dpi" was recorded first but is written
    // sixth, and the key comes last. CurDpiGear is 2 although the map was recorded with 1, because
    // the later "dpiGear" record changed it.
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        ["setBtnPressDelay", 3], ["setBtnLiftDelay", 5], ["setGlassOver", 1], ["setSensorAngle", 8],
        ["setWireless8KSwitch", 1],
        ["setDPIListInfo", {"DPIListX": [400, 1200], "DPIListY": [400, 1200], "CurDpiGear": 2, "Size": 2}],
        ["setMotionSync", 1], ["setLinearCorrection", 1], ["setRippleCorrection", 1], ["setSilentHeight", 2],
        ["setSensorMode", 1, 4], ["setRFStrengthenSwitch", 1], ["setSleepTime", 6], ["setLowPowerSwitch", 1],
        ["setReturnRate", 0, 3],
        ["setMacro", {"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2, "IgnoreDelay": false,
                      "InfoList": [{"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 15, "X": 0, "Y": 0}]}],
        ["setKeyInfo", {"KeyID": 4, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 3}}]])")
                                    .array();
    QCOMPARE(writes, expected);
}

void TestMouseOpen::aHeadsetGetsNoConverter()
{
    DeviceManager &session = *m_fixture->session;
    // The mouse is opened first so that there is a converter to lose and a profile folder to
    // compare with.
    QVERIFY(session.initDevice(row("m1", "M1", 1)));
    QVERIFY(session.initDevice(row("h1", "H1", 3)));
    QCOMPARE(m_fixture->converters.configManager(), nullptr);
    // The headset must not gain a folder of its own, so M1 stays the only one.
    QCOMPARE(folders(DeviceConfigEngine::configsFolder()), QStringList{"M1"});
    // Without a converter there is no profile to sync, and the call reports that nothing was
    // started.
    QVERIFY(!session.writeDeviceData());
}

ORVANE_TEST_MAIN(TestMouseOpen)
#include "tst_mouseopen.moc"
