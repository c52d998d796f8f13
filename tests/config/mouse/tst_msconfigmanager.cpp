/*
 * Tests how the mouse converter turns settings into JSON files and back into device calls. Some
 * tests build a converter directly on the shared profile engine and compare files below the
 * configuration folder; others get it from the registry through openMouse, which connects it to a
 * task handler and a simulated mouse whose journal shows the calls that arrived. A profile is
 * bound with createDeviceConfig before anything is recorded or synced. The init and cleanup steps
 * wipe the folders and take the converter, reports, tasks and device down between data rows, since
 * all rows share one engine and one registry.
 */
#include "config/msconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "transfertesting.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using namespace transfertest;

namespace
{

QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString profilePath(const QString &device, const QString &profile)
{
    return configDir() + "/configs/" + device + "/" + profile + ".json";
}

QByteArray readAll(const QString &path)
{
    // A missing file and an empty one both give empty bytes, so a comparison with non-empty
    // content also proves that the file exists.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    // Opening a file for writing does not create its folders. The file is closed when f goes out
    // of scope, so the content is on disk once the function returns.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QJsonObject fixture(const QString &name)
{
    return readJsonFile(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/") + name);
}

// Members of patch replace those of base; a null member removes it.
QJsonObject patched(QJsonObject base, const QJsonObject &patch)
{
    // Works on the top level alone: a nested object in patch replaces the whole one in base. With
    // base {"a": 1, "b": {"c": 2, "d": 3}} and patch {"a": null, "b": {"c": 5}} the result is
    // {"b": {"c": 5}}, without d.
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        if (it.value().isNull())
            base.remove(it.key());
        else
            base.insert(it.key(), it.value());
    }
    return base;
}

// Every file below the test home, relative to the configuration folder.
QSet<QString> filesInHome()
{
    // Covers the whole home and not just the configuration folder, so a file written to an
    // unexpected place shows up too, with a path that starts with "..". Hidden files are included
    // for the same reason.
    QSet<QString> files;
    QDirIterator it(orvane::test::testHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(configDir()).relativeFilePath(it.next()));
    return files;
}

QStringList corruptCopies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files);
}

// Profile names of the values that an export delivers together under "parameter". They vanish
// together when that read fails, and the round trip compares them one by one.
const char *const parameterKeys[] = {"motionSync",   "linear",        "ripple",
                                     "silentHeight", "btnPressDelay", "btnLiftDelay",
                                     "sensorAngle",  "glassOver",     "sleepTime"};

// The situations in which saveConfigValue has to leave the disk untouched; recordsNothing sets
// each of them up.
enum class Unrecorded { EmptyValue, EmptyKey, NotBoundYet, AnotherProfileCurrent };

} // namespace

// Lets the enum be stored in a test data column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Unrecorded)

class TestMsConfigManager : public QObject
{
    Q_OBJECT

    DeviceConfigEngine m_profiles;
    // Built from m_profiles, so it has to be declared after it: members are initialised in the
    // order of declaration.
    ConfigConverters m_converters{m_profiles};
    TaskInitializer m_runner;
    std::unique_ptr<ReadDataHandler> m_tasks;
    std::unique_ptr<Reports> m_reports;
    QSharedPointer<BaseDevice> m_device;

    // The registry's mouse converter of "M1", bound to profile P1, on the simulated mouse.
    MsConfigManager *openMouse()
    {
        // QVERIFY leaves the enclosing function with a plain return, which does not compile where
        // a pointer is returned, hence the lambdas. A failure inside one is recorded but does not
        // stop openMouse, so callers check the returned pointer again.
        [&] {
            QVERIFY(
                orvane::test::startVirtualDevices(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/scenario.json")));
        }();
        // The reports object and the converter both receive a raw pointer to the handler, so it is
        // created first here and destroyed after them in cleanup.
        m_tasks = std::make_unique<ReadDataHandler>(m_runner);
        m_reports = std::make_unique<Reports>(m_tasks.get());
        m_tasks->start();
        m_device = orvane::test::openScenarioDevice("m1");
        [&] { QVERIFY(m_device); }();
        m_tasks->setDevice(m_device.data());
        m_converters.createConfigManager(1, "M1", 3, m_tasks.get());
        auto *converter = qobject_cast<MsConfigManager *>(m_converters.configManager());
        [&] { QVERIFY(converter); }();
        // Binds the converter to P1. A test that needs stored content must write the file before
        // it calls openMouse.
        converter->createDeviceConfig("P1");
        // Last step on purpose: calls made while opening the device do not count among the writes
        // a test compares.
        VirtualDevices::clearJournal();
        return converter;
    }

    // The stored profile written back once, as at device open: nothing when it converts to nothing.
    bool syncStoredProfile(ConfigManager *converter)
    {
        // The flag goes up before the load, as it would be for a profile still waiting to be
        // written. The empty path given to loadConfig stands for the current profile.
        converter->setSyncPending(true);
        const QVariantMap map = converter->loadConfig(QString());
        // Nothing is emitted for an empty map, so there is no task to wait for and the caller
        // learns it from the result.
        if (map.isEmpty())
            return false;
        emit converter->writeDeviceData(map, 1);
        // Waiting here means the journal is complete when the caller reads it.
        [&] { QVERIFY(m_reports->waitIdle()); }();
        return true;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recording_data();
    void recording();
    void recordsNothing_data();
    void recordsNothing();
    void exportWritesTheUploadCopy_data();
    void exportWritesTheUploadCopy();
    void uploadCopyThatCannotBeWrittenIsNotAnnounced();
    void writeMapReachesTheMouse_data();
    void writeMapReachesTheMouse();
    void roundTripThroughTheMouse();
    void clearingRemovesOnlyThisDevice();
    void unreadableProfileIsKeptAside();
    void miceGetTheMouseConverter_data();
    void miceGetTheMouseConverter();
};

void TestMsConfigManager::initTestCase()
{
    MessageLog::install(MessageLog::KeepDebugQuiet);
    // Registered once for the whole run, because the registry is a member of the test object and
    // outlives the individual tests.
    m_converters.registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
}

void TestMsConfigManager::init()
{
    // Both the stored profiles and the upload copies go, since the tests compare whole files and
    // also sets of files.
    QDir(configDir() + "/configs").removeRecursively();
    QDir(configDir() + "/temp").removeRecursively();
}

void TestMsConfigManager::cleanup()
{
    // No converter is registered for type -1, so this makes the registry let go of the current one
    // while the task handler it was given still exists.
    m_converters.createConfigManager(-1, QString(), 0, nullptr);
    // The reports hold a pointer to the task handler and go first. The handler in turn was given
    // the raw device pointer, so the device goes last.
    m_reports.reset();
    m_tasks.reset();
    m_device.reset();
    // Runs pending deleteLater calls now, so that nothing of this row is still alive when the next
    // one opens the mouse.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each row gives the profile before, one saveConfigValue call and the complete file afterwards. As
// whole files are compared, a member that should have been dropped fails the row just as a missing
// one does. All results carry the deviceName and chipType of the converter under test.
void TestMsConfigManager::recording_data()
{
    QTest::addColumn<QByteArray>("stored"); // the profile before; empty: a new profile
    QTest::addColumn<QString>("settingKey");
    QTest::addColumn<QJsonObject>("value");
    QTest::addColumn<QJsonObject>("expected"); // the whole file after the call

    // Seven entries with repeated values, so a match by value instead of by position would change
    // the wrong entry.
    const QByteArray sevenModes = R"({"sensorMode": [{"sensorModeValue": 0}, {"sensorModeValue": 1},
        {"sensorModeValue": 1}, {"sensorModeValue": 3}, {"sensorModeValue": 4}, {"sensorModeValue": 4},
        {"sensorModeValue": 5}]})";
    const QByteArray twoMacros = R"({"macro": [
        {"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []},
        {"ID": 2, "Name": "B", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []}]})";

    // The setting arrives as dpiGear but is stored as CurDpiGear inside the dpi object, which is
    // created when the profile has none.
    QTest::newRow("level choice on a new profile")
        << QByteArray() << "dpiGear" << parse(R"({"dpiGear": 3})")
        << parse(R"({"dpi": {"CurDpiGear": 3}, "deviceName": "M1", "chipType": 3})");
    QTest::newRow("level choice keeps the levels")
        << QByteArray(R"({"dpi": {"DPIListX": [{"dpiX": 400}], "DPIListY": [{"dpiY": 500}], "CurDpiGear": 0,
                                  "Size": 1}})")
        << "dpiGear" << parse(R"({"dpiGear": 1})")
        << parse(R"({"dpi": {"DPIListX": [{"dpiX": 400}], "DPIListY": [{"dpiY": 500}], "CurDpiGear": 1,
                             "Size": 1}, "deviceName": "M1", "chipType": 3})");
    // Plain numbers are wrapped into dpiX and dpiY objects, and supDPIXY is not stored. Size stays
    // 4 although three levels were sent, so it is taken as given and not counted.
    QTest::newRow("levels as sent, whatever their count")
        << QByteArray(R"({"dpi": {"DPIListX": [{"dpiX": 100}], "CurDpiGear": 0, "Size": 1}})") << "dpi"
        << parse(R"({"DPIListX": [400, 800, 1600], "DPIListY": [400, 800, 1600], "CurDpiGear": 1, "Size": 4,
                     "supDPIXY": true})")
        << parse(R"({"dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}, {"dpiX": 1600}],
                             "DPIListY": [{"dpiY": 400}, {"dpiY": 800}, {"dpiY": 1600}], "CurDpiGear": 1,
                             "Size": 4}, "deviceName": "M1", "chipType": 3})");
    // The record keeps KeyID, KeyType and KeyInfo; ID and LayoutID are dropped on the way to the
    // file.
    QTest::newRow("AI key keeps its type and sub-type")
        << QByteArray() << "key"
        << parse(
               R"({"ID": 3, "KeyID": 10, "LayoutID": 0, "KeyType": 55, "KeyInfo": {"Type": 0, "SubType": 2}})")
        << parse(R"({"key": [{"KeyID": 10, "KeyType": 55, "KeyInfo": {"Type": 0, "SubType": 2}}],
                     "deviceName": "M1", "chipType": 3})");
    // The record is found by KeyID alone: LayoutID 2 neither prevents the match nor reaches the
    // file. For KeyType 8 just the MacroID is left of the info, and the record keeps its place
    // before button 2.
    QTest::newRow("a button's record is replaced in place, whatever the layer")
        << QByteArray(R"({"key": [{"KeyID": 1, "KeyType": 2, "KeyInfo": {"KeyCode": 4}},
                                  {"KeyID": 2, "KeyType": 4, "KeyInfo": {"MouseKeyList": [1]}}]})")
        << "key" << parse(R"({"KeyID": 1, "LayoutID": 2, "KeyType": 8,
                     "KeyInfo": {"MacroID": 2, "SKeyType": 1, "CycleNumber": 3}})")
        << parse(R"({"key": [{"KeyID": 1, "KeyType": 8, "KeyInfo": {"MacroID": 2}},
                             {"KeyID": 2, "KeyType": 4, "KeyInfo": {"MouseKeyList": [1]}}],
                     "deviceName": "M1", "chipType": 3})");
    QTest::newRow("a key type without fields keeps no info")
        << QByteArray() << "key" << parse(R"({"KeyID": 3, "KeyType": 3, "KeyInfo": {"KeyCode": 9}})")
        << parse(R"({"key": [{"KeyID": 3, "KeyType": 3}], "deviceName": "M1", "chipType": 3})");
    // The id is a zero-based position in the list: id 2 changes the third entry from 1 to 7 and
    // leaves its equal neighbour alone.
    QTest::newRow("sensor mode changes its entry of the exported list")
        << sevenModes << "sensorMode" << parse(R"({"id": 2, "modeID": 7})")
        << parse(R"({"sensorMode": [{"sensorModeValue": 0}, {"sensorModeValue": 1}, {"sensorModeValue": 7},
                     {"sensorModeValue": 3}, {"sensorModeValue": 4}, {"sensorModeValue": 4},
                     {"sensorModeValue": 5}], "deviceName": "M1", "chipType": 3})");
    QTest::newRow("sensor mode on a new profile")
        << QByteArray() << "sensorMode" << parse(R"({"id": 2, "modeID": 7})")
        << parse(R"({"sensorMode": {"id": 2, "modeID": 7}, "deviceName": "M1", "chipType": 3})");
    // Position 2 does not exist in a list of two, so the choice replaces the list and is stored as
    // an object, just as on a new profile.
    QTest::newRow("sensor mode beyond the exported list")
        << QByteArray(R"({"sensorMode": [{"sensorModeValue": 0}, {"sensorModeValue": 1}]})") << "sensorMode"
        << parse(R"({"id": 2, "modeID": 7})")
        << parse(R"({"sensorMode": {"id": 2, "modeID": 7}, "deviceName": "M1", "chipType": 3})");
    // The ID decides which macro is replaced. The values are normalised as well: IgnoreDelay 1
    // becomes true, and a step without coordinates gets X and Y of 0.
    QTest::newRow("a known macro is replaced in place")
        << twoMacros << "macro"
        << parse(R"({"ID": 1, "Name": "A2", "PlayType": 3, "CycleNumber": 4, "IgnoreDelay": 1,
                     "InfoList": [{"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 20}]})")
        << parse(R"({"macro": [
                 {"ID": 1, "Name": "A2", "PlayType": 3, "CycleNumber": 4, "IgnoreDelay": true,
                  "InfoList": [{"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 20, "X": 0, "Y": 0}]},
                 {"ID": 2, "Name": "B", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []}],
                 "deviceName": "M1", "chipType": 3})");
    // ID 5 matches neither stored macro, so it is appended and the two others stay as they were.
    QTest::newRow("a new macro goes last")
        << twoMacros << "macro"
        << parse(
               R"({"ID": 5, "Name": "C", "PlayType": 2, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []})")
        << parse(R"({"macro": [
                 {"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []},
                 {"ID": 2, "Name": "B", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []},
                 {"ID": 5, "Name": "C", "PlayType": 2, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []}],
                 "deviceName": "M1", "chipType": 3})");
    QTest::newRow("lift-off height keeps its fraction")
        << QByteArray() << "silentHeight" << parse(R"({"silentHeight": 1.5})")
        << parse(R"({"silentHeight": 1.5, "deviceName": "M1", "chipType": 3})");
    QTest::newRow("sleep time") << QByteArray() << "sleepTime" << parse(R"({"sleepTime": 5})")
                                << parse(R"({"sleepTime": 5, "deviceName": "M1", "chipType": 3})");
    QTest::newRow("8K switch under its own key")
        << QByteArray() << "wireless8KSwitch" << parse(R"({"wireless8KSwitch": 1})")
        << parse(R"({"wireless8KSwitch": 1, "deviceName": "M1", "chipType": 3})");
    // The colour value itself is not stored, yet the file is rewritten: the old name and chip type
    // give way to those of the converter, and the unrelated returnRate stays.
    QTest::newRow("an unknown key still stamps the device")
        << QByteArray(R"({"deviceName": "Old", "chipType": 9, "returnRate": 2})") << "colour"
        << parse(R"({"colour": 1})") << parse(R"({"deviceName": "M1", "chipType": 3, "returnRate": 2})");
}

// Uses a converter without task handler or device, since recording concerns nothing but the
// profile file.
void TestMsConfigManager::recording()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, settingKey);
    QFETCH(QJsonObject, value);
    QFETCH(QJsonObject, expected);
    if (!stored.isEmpty())
        QVERIFY(writeAll(profilePath("M1", "P1"), stored));

    MsConfigManager converter(m_profiles, "M1", 3);
    converter.createDeviceConfig("P1");
    converter.saveConfigValue(settingKey, value.toVariantMap());

    // The file and the converter's own view are checked separately, so the two cannot drift apart
    // unnoticed.
    QCOMPARE(readJsonFile(profilePath("M1", "P1")), expected);
    QCOMPARE(converter.profile(), expected);
}

void TestMsConfigManager::recordsNothing_data()
{
    QTest::addColumn<Unrecorded>("situation");
    QTest::newRow("empty value map") << Unrecorded::EmptyValue;
    QTest::newRow("empty key") << Unrecorded::EmptyKey;
    QTest::newRow("before its profile is opened") << Unrecorded::NotBoundYet;
    QTest::newRow("after another profile became current") << Unrecorded::AnotherProfileCurrent;
}

// Two converters share one engine, which has a single current profile. The one for M0 is there to
// hold that place, so that a value recorded through the unbound M1 converter could be caught
// landing in the wrong device's file.
void TestMsConfigManager::recordsNothing()
{
    QFETCH(Unrecorded, situation);
    for (const QString &device : {QStringLiteral("M0"), QStringLiteral("M1")})
        QVERIFY(writeAll(profilePath(device, "P1"), R"({"returnRate": 2})"));
    MsConfigManager earlier(m_profiles, "M0", 3);
    earlier.createDeviceConfig("P1");
    MsConfigManager converter(m_profiles, "M1", 3);
    if (situation != Unrecorded::NotBoundYet)
        converter.createDeviceConfig("P1");
    // Opening P1 of M0 once more takes the current place away from M1, although the M1 converter
    // was bound correctly before.
    if (situation == Unrecorded::AnotherProfileCurrent)
        earlier.createDeviceConfig("P1");
    // Taken after the setup, because opening profiles is not what is being measured.
    const QSet<QString> filesBefore = filesInHome();
    // Equal content could also come from a rewrite with the same bytes; the modification times are
    // there to reveal that.
    const QDateTime m0Time = QFileInfo(profilePath("M0", "P1")).lastModified();
    const QDateTime m1Time = QFileInfo(profilePath("M1", "P1")).lastModified();

    // An announced message that never arrives fails the test, so this demands the critical log
    // line in both unbound situations. The empty key and the empty value are ignored without one
    // being expected.
    if (situation == Unrecorded::NotBoundYet || situation == Unrecorded::AnotherProfileCurrent)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not bound to the current profile"));
    if (situation == Unrecorded::EmptyKey)
        converter.saveConfigValue(QString(), {{"returnRate", 3}});
    else if (situation == Unrecorded::EmptyValue)
        converter.saveConfigValue("returnRate", {});
    else
        converter.saveConfigValue("returnRate", {{"returnRate", 3}});

    QCOMPARE(filesInHome(), filesBefore);
    for (const QString &device : {QStringLiteral("M0"), QStringLiteral("M1")})
        QCOMPARE(readAll(profilePath(device, "P1")), QByteArray(R"({"returnRate": 2})"));
    QCOMPARE(QFileInfo(profilePath("M0", "P1")).lastModified(), m0Time);
    QCOMPARE(QFileInfo(profilePath("M1", "P1")).lastModified(), m1Time);
}

// Rows are written as differences from two fixture files. A null in a patch removes the member, so
// in exportPatch it means "not read" and in expectedPatch "not in the copy".
void TestMsConfigManager::exportWritesTheUploadCopy_data()
{
    QTest::addColumn<QJsonObject>("exportPatch"); // changes to export-map.json
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QJsonObject>("expectedPatch"); // changes to upload-copy.json
    QTest::addColumn<QString>("uploadFile");

    // A patch that strips all parameter values from the expected copy.
    QJsonObject noParameters;
    for (const char *k : parameterKeys)
        noParameters.insert(k, QJsonValue::Null);

    QTest::newRow("whole export") << QJsonObject() << "abc" << QJsonObject() << "temp/M1/abc_upload.json";
    // With an empty file name the device name takes its place, giving M1_upload.json.
    QTest::newRow("no name: named after the device")
        << QJsonObject() << "" << QJsonObject() << "temp/M1/M1_upload.json";
    // Size says 4 but three X levels were read, so the whole dpi object is left out instead of
    // being stored incomplete.
    QTest::newRow("fewer levels than the device counts")
        << parse(R"({"dpi": {"code": 1, "DataMap": {"DPIListX": [400, 800, 1600], "DPIListY": [400],
                                                    "CurDpiGear": 1, "Size": 4}}})")
        << "abc" << parse(R"({"dpi": null})") << "temp/M1/abc_upload.json";
    // Five X levels against a Size of 4 all stay. The single Y level does not lead to rejection,
    // so it is the X list that is measured against Size.
    QTest::newRow("more levels than the device counts: all kept")
        << parse(
               R"({"dpi": {"code": 1, "DataMap": {"DPIListX": [400, 800, 1600, 3200, 6400], "DPIListY": [400],
                                                    "CurDpiGear": 1, "Size": 4}}})")
        << "abc"
        << parse(R"({"dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}, {"dpiX": 1600}, {"dpiX": 3200},
                                          {"dpiX": 6400}], "DPIListY": [{"dpiY": 400}], "CurDpiGear": 1,
                             "Size": 4}})")
        << "temp/M1/abc_upload.json";
    // Unlike an incomplete read, a missing one still leaves a dpi object behind, with empty lists
    // and zeros.
    QTest::newRow("no level read")
        << parse(R"({"dpi": null})") << "abc"
        << parse(R"({"dpi": {"DPIListX": [], "DPIListY": [], "CurDpiGear": 0, "Size": 0}})")
        << "temp/M1/abc_upload.json";
    // Code 0 marks the read as failed, so the MotionSync value that came with it is ignored along
    // with the rest. The key row below follows the same rule.
    QTest::newRow("failed parameter read")
        << parse(R"({"parameter": {"code": 0, "msg": "busy", "DataMap": {"MotionSync": 1}}})") << "abc"
        << noParameters << "temp/M1/abc_upload.json";
    QTest::newRow("failed key read")
        << parse(
               R"({"key": {"code": 0, "DataList": [{"KeyID": 0, "KeyType": 2, "KeyInfo": {"KeyCode": 4}}]}})")
        << "abc" << parse(R"({"key": null})") << "temp/M1/abc_upload.json";
    QTest::newRow("wired and wireless rates")
        << parse(R"({"returnRate": {"wiredReturnRate": 6, "wirelessReturnRate": 4, "returnRate": 6}})")
        << "abc" << parse(R"({"wiredReturnRate": 6, "wirelessReturnRate": 4, "returnRate": 6})")
        << "temp/M1/abc_upload.json";
    QTest::newRow("no 8K switch read") << parse(R"({"wireless8KSwitch": null})") << "abc"
                                       << parse(R"({"wireless8KSwitch": null})") << "temp/M1/abc_upload.json";
    // Without a ModelID the other light values mean nothing on their own: speed and red were read
    // but are left out too.
    QTest::newRow("light without a mode")
        << parse(R"({"lightModelInfo": {"code": 1, "DataMap": {"Speed": 3, "R": 9}}})") << "abc"
        << parse(R"({"modelID": null, "speed": null, "brightness": null, "R": null, "G": null, "B": null})")
        << "temp/M1/abc_upload.json";
    // The two versions are treated differently: an empty firmware version is omitted, while an
    // empty dongle version is kept as an empty string.
    QTest::newRow("empty versions of a wireless mouse")
        << parse(R"({"CurFWVersion": {"code": 1, "DataMap": {"Version": ""}},
                     "CurDongleVersion": {"code": 1, "DataMap": {"Version": ""}}})")
        << "abc" << parse(R"({"fwVersion": null, "dongleVersion": ""})") << "temp/M1/abc_upload.json";
    // What the export calls rateVariantList is stored as sensorMode, which is why removing the
    // first makes the second disappear.
    QTest::newRow("nothing optional read")
        << parse(R"({"rateVariantList": null, "rfStrength": null, "SwitchState": null, "keyScanRate": null,
                     "sendPackageType": null, "macro": null})")
        << "abc"
        << parse(R"({"sensorMode": null, "rfStrength": null, "switchState": null, "keyScanRate": null,
                     "sendPackageType": null, "macro": null})")
        << "temp/M1/abc_upload.json";
}

// Hands the export map straight to onDeviceData, so no device or task handler is involved. One
// signal must be sent, and the engine must afterwards report the path of the new copy.
void TestMsConfigManager::exportWritesTheUploadCopy()
{
    QFETCH(QJsonObject, exportPatch);
    QFETCH(QString, fileName);
    QFETCH(QJsonObject, expectedPatch);
    QFETCH(QString, uploadFile);
    QVERIFY(writeAll(profilePath("M1", "P1"), R"({"returnRate": 1})"));
    MsConfigManager converter(m_profiles, "M1", 3);
    converter.createDeviceConfig("P1");
    // Read back after the profile was opened, so a change made by opening could not be blamed on
    // the export.
    const QByteArray storedBefore = readAll(profilePath("M1", "P1"));
    QSignalSpy saved(&converter, &ConfigManager::cloudConfigSaved);

    converter.onDeviceData(patched(fixture("export-map.json"), exportPatch).toVariantMap(), fileName);

    QCOMPARE(saved.count(), 1);
    QCOMPARE(readJsonFile(configDir() + "/" + uploadFile),
             patched(fixture("upload-copy.json"), expectedPatch));
    QCOMPARE(m_profiles.uploadConfigPath(), configDir() + "/" + uploadFile);
    // The stored profile is not the export's business.
    QCOMPARE(readAll(profilePath("M1", "P1")), storedBefore);
    QCOMPARE(converter.profile(), parse(R"({"returnRate": 1})"));
}

// The folder temp/M1 cannot be created where a file of that name exists, so saving fails. The
// signal must then stay away, and the file in the way must keep its content.
void TestMsConfigManager::uploadCopyThatCannotBeWrittenIsNotAnnounced()
{
    // A file where the device's upload folder belongs.
    QVERIFY(writeAll(configDir() + "/temp/M1", "x"));
    MsConfigManager converter(m_profiles, "M1", 3);
    converter.createDeviceConfig("P1");
    QSignalSpy saved(&converter, &ConfigManager::cloudConfigSaved);

    converter.onDeviceData(fixture("export-map.json").toVariantMap(), "abc");

    QCOMPARE(saved.count(), 0);
    QCOMPARE(readAll(configDir() + "/temp/M1"), QByteArray("x"));
}

// Three stages per row: the stored profile, the map that loadConfig makes of it, and the calls
// that reach the mouse. Keeping the map apart shows which stage changed a value.
void TestMsConfigManager::writeMapReachesTheMouse_data()
{
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<QJsonObject>("writeMap");
    QTest::addColumn<QJsonArray>("writes"); // the mouse's set... calls after the sync

    QTest::newRow("empty profile: nothing to write") << QJsonObject() << QJsonObject() << QJsonArray();
    // A single recorded choice is an object and becomes sensorModeChoice, which leads to one call
    // with its id and mode.
    QTest::newRow("recorded sensor mode") << parse(R"({"sensorMode": {"id": 2, "modeID": 7}})")
                                          << parse(R"({"sensorModeChoice": {"id": 2, "modeID": 7}})")
                                          << parseArray(R"([["setSensorMode", 2, 7]])");
    // The list form becomes plain numbers under rateVariantList, and the position in the list
    // turns into the first argument: entry 1 with value 3 gives setSensorMode 1, 3.
    QTest::newRow("exported sensor modes")
        << parse(R"({"sensorMode": [{"sensorModeValue": 1}, {"sensorModeValue": 3}]})")
        << parse(R"({"rateVariantList": [1, 3]})")
        << parseArray(R"([["setSensorMode", 0, 1], ["setSensorMode", 1, 3]])");
    // With no separate wired rate, returnRate 3 is sent for connection 0. The device name and chip
    // type are stamps of the file and do not enter the map.
    QTest::newRow("recorded 8K switch without a wired rate")
        << parse(R"({"wireless8KSwitch": 1, "returnRate": 3, "deviceName": "M1", "chipType": 3})")
        << parse(R"({"wireless8KSwitch": 1, "returnRate": 3})")
        << parseArray(R"([["setWireless8KSwitch", 1], ["setReturnRate", 0, 3]])");
    // Connection 0 gets the wired 4 and connection 1 the wireless 5. The general returnRate 3
    // stays in the map but causes no call once the separate rates are there.
    QTest::newRow("exported rates: each to its own connection")
        << parse(R"({"wiredReturnRate": 4, "wirelessReturnRate": 5, "returnRate": 3})")
        << parse(R"({"wiredReturnRate": 4, "wirelessReturnRate": 5, "returnRate": 3})")
        << parseArray(R"([["setReturnRate", 0, 4], ["setReturnRate", 1, 5]])");
    // A missing colour part is filled with 0, so the mouse receives a complete light record.
    QTest::newRow("light mode without red")
        << parse(R"({"modelID": 2, "speed": 3, "brightness": 4, "G": 5, "B": 6})")
        << parse(R"({"ModelID": 2, "Speed": 3, "Brightness": 4, "R": 0, "G": 5, "B": 6})")
        << parseArray(R"([["setTrendLightModelInfo", {"ModelID": 2, "Speed": 3, "Brightness": 4, "R": 0,
                                                      "G": 5, "B": 6}]])");
    // Entries that are not objects, here 7 among the macros and 5 among the steps, are skipped
    // without losing their neighbours.
    QTest::newRow("a number among the macros and their steps")
        << parse(R"({"macro": [7, {"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2, "IgnoreDelay": true,
                                   "InfoList": [5, {"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 15}]}]})")
        << parse(R"({"macro": [{"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2, "IgnoreDelay": true,
                                "InfoList": [{"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 15, "X": 0,
                                              "Y": 0}]}]})")
        << parseArray(
               R"([["setMacro", {"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 2, "IgnoreDelay": true,
                                        "InfoList": [{"Type": 3, "Action": 1, "KeyCode": 1, "Delay": 15, "X": 0,
                                                      "Y": 0}]}]])");
    // The string "x" is skipped, and the KeyCode stored with KeyType 3 is dropped, so that key is
    // written without any KeyInfo.
    QTest::newRow("AI key, and a type that carries no info")
        << parse(R"({"key": [{"KeyID": 3, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 2}},
                             {"KeyID": 4, "KeyType": 3, "KeyInfo": {"KeyCode": 9}}, "x"]})")
        << parse(R"({"key": [{"KeyID": 3, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 2}},
                             {"KeyID": 4, "KeyType": 3}]})")
        << parseArray(R"([["setKeyInfo", {"KeyID": 3, "KeyType": 55, "KeyInfo": {"Type": 1, "SubType": 2}}],
                          ["setKeyInfo", {"KeyID": 4, "KeyType": 3}]])");
    // A fraction or a string where a whole number belongs counts as 0: 1.5 and "5" both end that
    // way. The lift-off height keeps 2.5 in the map, and the simulated mouse receives 2.
    QTest::newRow("whole numbers only, but a real lift-off height")
        << parse(R"({"motionSync": 1.5, "silentHeight": 2.5, "sleepTime": "5"})")
        << parse(R"({"MotionSync": 0, "SilentHeight": 2.5, "SleepTime": 0})")
        << parseArray(R"([["setMotionSync", 0], ["setSilentHeight", 2], ["setSleepTime", 0]])");
}

void TestMsConfigManager::writeMapReachesTheMouse()
{
    QFETCH(QJsonObject, profile);
    QFETCH(QJsonObject, writeMap);
    QFETCH(QJsonArray, writes);
    // Must come before openMouse, which binds the converter to this file. An empty profile is
    // written as an empty object, so the file exists in that row too.
    QVERIFY(writeAll(profilePath("M1", "P1"), QJsonDocument(profile).toJson()));
    MsConfigManager *converter = openMouse();
    QVERIFY(converter);

    QCOMPARE(QJsonObject::fromVariantMap(converter->loadConfig(QString())), writeMap);
    // An empty map and "nothing was synced" have to go together.
    QCOMPARE(syncStoredProfile(converter), !writeMap.isEmpty());
    QCOMPARE(m_reports->errors, QStringList());
    QCOMPARE(deviceCalls("m1", {"set"}), writes);
}

// Writes a whole profile to the simulated mouse, exports it again and compares the copy with the
// source. This covers the write map and the export map together, so a name that differs between
// the two directions shows up.
void TestMsConfigManager::roundTripThroughTheMouse()
{
    const QJsonObject profile = fixture("roundtrip-profile.json");
    MsConfigManager *converter = openMouse();
    QVERIFY(converter);
    QSignalSpy saved(converter, &ConfigManager::cloudConfigSaved);

    // A path given to loadConfig is read in place of the current profile, so P1 plays no part in
    // what is written.
    const QVariantMap map =
        converter->loadConfig(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/roundtrip-profile.json"));
    emit converter->writeDeviceData(map, 0);
    QVERIFY(m_reports->waitIdle());
    QCOMPARE(m_reports->errors, QStringList());
    QCOMPARE(m_reports->progress.last().toInt(), 100);
    // Counts one setKeyInfo call for each record of the profile, so neither a skipped nor a
    // repeated key goes unnoticed.
    QCOMPARE(orvane::test::journalCount("setKeyInfo", "m1"), profile.value("key").toArray().size());

    // The name given here comes back as the start of the file name, rt_upload.json.
    converter->requestReadDeviceData("rt");
    // The export runs on the task engine's worker.
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 20000);
    const QJsonObject upload = readJsonFile(configDir() + "/temp/M1/rt_upload.json");

    for (const char *k : parameterKeys) {
        // The lift-off height does not survive unchanged and is checked by itself at the end.
        if (QByteArray(k) != "silentHeight")
            QCOMPARE(upload.value(k), profile.value(k));
    }
    for (const char *k :
         {"dpi", "sensorMode", "rfStrength", "switchState", "keyScanRate", "sendPackageType", "modelID",
          "speed", "brightness", "R", "G", "B", "returnRate", "wireless8KSwitch", "macro"})
        QCOMPARE(upload.value(k), profile.value(k));
    // Indexed by KeyID, so neither the order of the export nor keys beyond those in the profile
    // matter. A key missing from the export yields an empty object and fails the comparison.
    QHash<int, QJsonObject> uploaded;
    for (const QJsonValue &record : upload.value("key").toArray())
        uploaded.insert(record.toObject().value("KeyID").toInt(), record.toObject());
    for (const QJsonValue &record : profile.value("key").toArray())
        QCOMPARE(uploaded.value(record.toObject().value("KeyID").toInt()), record.toObject());
    // The device keeps whole lift-off steps and its own firmware version.
    QCOMPARE(upload.value("silentHeight").toDouble(), 2.0);
    QCOMPARE(upload.value("fwVersion").toString(), QStringLiteral("1.0.0"));
}

// Surrounds the M1 folder with near misses: devices M10 and M share part of the name, M1.json lies
// next to the folder, and the upload copy sits in another tree. A deletion by name prefix or over
// too wide a folder would take one of them along.
void TestMsConfigManager::clearingRemovesOnlyThisDevice()
{
    for (const QString &path : {profilePath("M1", "P2"), profilePath("M10", "P1"), profilePath("M", "P1"),
                                configDir() + "/configs/M1.json", configDir() + "/temp/M1/M1_upload.json"})
        QVERIFY(writeAll(path, "{}"));
    MsConfigManager converter(m_profiles, "M1", 3);
    converter.createDeviceConfig("P1");
    // Recording creates P1.json, so the current profile is among the files to be removed.
    converter.saveConfigValue("returnRate", {{"returnRate", 3}});
    const QSet<QString> before = filesInHome();

    QVERIFY(converter.clearDeviceConfigDir());

    // The difference lists exactly what disappeared. P2 was never opened through this converter
    // but belongs to the device and goes as well.
    QCOMPARE(before - filesInHome(), (QSet<QString>{"configs/M1/P1.json", "configs/M1/P2.json"}));
    QVERIFY(!QFileInfo::exists(configDir() + "/configs/M1"));
    QVERIFY(converter.clearDeviceConfigDir()); // already gone
}

// Follows a damaged file through opening, syncing and recording. Opening and syncing must leave it
// as it is; the first recorded value moves it aside and starts a new profile.
void TestMsConfigManager::unreadableProfileIsKeptAside()
{
    QVERIFY(writeAll(profilePath("M1", "P1"), "{not json"));
    MsConfigManager *converter = openMouse();
    QVERIFY(converter);
    QCOMPARE(converter->profile(), QJsonObject());
    QCOMPARE(readAll(profilePath("M1", "P1")), QByteArray("{not json"));
    // The damaged file counts as an empty profile, so there is nothing to send to the mouse.
    QVERIFY(!syncStoredProfile(converter));

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("holds no JSON object; moved to"));
    converter->saveConfigValue("sleepTime", {{"sleepTime", 5}});

    // The copy has to hold the original bytes, so that the damaged content can still be recovered
    // by hand.
    const QStringList aside = corruptCopies(configDir() + "/configs/M1");
    QCOMPARE(aside.size(), 1);
    QVERIFY(aside.first().startsWith("P1.json.corrupt-"));
    QCOMPARE(readAll(configDir() + "/configs/M1/" + aside.first()), QByteArray("{not json"));
    QCOMPARE(readJsonFile(profilePath("M1", "P1")),
             parse(R"({"sleepTime": 5, "deviceName": "M1", "chipType": 3})"));
    // Recording a value is a matter of the file alone and must not reach the mouse.
    QCOMPARE(deviceCalls("m1", {"set"}), QJsonArray());
}

// Type 1 is the one registered in initTestCase; the other types must end up with no converter at
// all, not with the mouse one.
void TestMsConfigManager::miceGetTheMouseConverter_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("mouseConverter");
    QTest::newRow("mouse") << 1 << true;
    QTest::newRow("receiver") << 2 << false;
    QTest::newRow("headset") << 3 << false;
    QTest::newRow("station") << 5 << false;
}

void TestMsConfigManager::miceGetTheMouseConverter()
{
    QFETCH(int, deviceType);
    QFETCH(bool, mouseConverter);
    ReadDataHandler tasks(m_runner);
    m_converters.createConfigManager(deviceType, "D1", 7, &tasks);
    ConfigManager *converter = m_converters.configManager();
    QCOMPARE(qobject_cast<MsConfigManager *>(converter) != nullptr, mouseConverter);
    QCOMPARE(converter != nullptr, mouseConverter);
    // Creating a converter must not leave a folder behind; this test opens no profile.
    QVERIFY(!QFileInfo::exists(configDir() + "/configs/D1"));
    // The converter was created with the local task handler, so it is released before tasks goes
    // out of scope.
    m_converters.createConfigManager(-1, QString(), 0, &tasks);
}

ORVANE_TEST_MAIN(TestMsConfigManager)
#include "tst_msconfigmanager.moc"
