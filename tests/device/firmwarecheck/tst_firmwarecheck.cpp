/*
 * Checks how a device session finds out that newer firmware is published, using virtual devices
 * and a local fake server. One DeviceHandler opens the devices once for the whole run, while each
 * test row gets a new server and a new DeviceManager, joined by an environment variable that holds
 * the server address. A typical test serves version.json files by folder, picks a device with
 * checkForUpdate and passes the installed versions to onGetFwVersion. It then waits for the
 * download signal and delivers queued work before it reads the update flags. The last test swaps
 * in another scenario and a real task engine, and has to put the shared scenario back.
 */
#include "app/mquickview.h"
#include "core/configengine.h"
#include "core/updatemanager.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicemanager.h"
#include "device/deviceoverviews.h"
#include "device/firmwarecheck.h"
#include "device/versionsread.h"
#include "fakeservices.h"
#include "kindreplies.h"
#include "queuedwork.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace orvane::test;

namespace
{

// Builds one device entry of a scenario. The path "sim/" plus id is what row() later uses to pick
// the device. A device created without a state has no versions to report.
QJsonObject device(const QString &id, const QString &name, const QString &connect, int type,
                   const QJsonObject &info, const QJsonObject &state = {})
{
    return QJsonObject{{"id", id},
                       {"list", QJsonObject{{"path", "sim/" + id},
                                            {"name", name},
                                            {"connectType", connect},
                                            {"type", type},
                                            {"pid", "d0" + id}}},
                       {"info", info},
                       {"state", state}};
}

// Nine devices, and initTestCase waits for exactly that number, so adding one means changing the
// count there. The odd ones serve single tests: "evil" has slashes in its real name, "anon" has an
// empty real name, "st" has no real name entry at all, and "silent" has no firmware state. "rx3"
// is the wireless one and has a receiver version too.
QJsonObject scenario()
{
    const QJsonObject fw{{"Version", "V0.34"}, {"VersionSec", "1"}, {"ChipID", "0"}};
    return QJsonObject{
        {"devices",
         QJsonArray{
             device("zk5", "ZK5 MAX V2", "wired", 1, {{"DeviceRealName", "ZK5 MAX V2"}, {"ChipType", 2}},
                    {{"FwVersion", fw}}),
             device("evil", "EV1", "wired", 1, {{"DeviceRealName", "a/../b"}, {"ChipType", 2}}),
             device("rx3", "M3", "wireless", 1,
                    {{"DeviceRealName", "M3"}, {"ChipType", 3}, {"WirelessChipType", 3}},
                    {{"FwVersion", fw}, {"DgFWVersion", QJsonObject{{"Version", "1.0"}, {"ChipID", "7"}}}}),
             device("ms6", "M6", "wired", 1, {{"DeviceRealName", "M6"}, {"ChipType", 6}},
                    {{"FwVersion", fw}}),
             device("ms11", "M11", "wired", 1, {{"DeviceRealName", "M11"}, {"ChipType", 11}},
                    {{"FwVersion", fw}}),
             device("kb", "Y45", "wired", 0, {{"DeviceRealName", "Y45"}, {"ChipType", 2}},
                    {{"FwVersion", fw}}),
             device("silent", "M7", "wired", 1, {{"DeviceRealName", "M7"}, {"ChipType", 2}}),
             device("anon", "M8", "wired", 1, {{"DeviceRealName", ""}, {"ChipType", 2}}, {{"FwVersion", fw}}),
             device("st", "NQF4 PLUS", "wired", 5, {{"ChipType", 2}}, {{"FwVersion", fw}}),
         }}};
}

// Carries nothing but the path, so the check has to find the name, type and chip of the device
// through it.
QVariantMap row(const QString &id)
{
    return {{"devicePath", "sim/" + id}};
}

// Mimics the reply of a version read. By default there is no receiver version and the receiver
// chip id is "0". The spelling of the keys is uneven and has to stay as it is.
QVariantMap versions(const QString &fw, const QString &dongle = QString(), const QString &chipId = "0")
{
    return {{"CurFWVersion", fw}, {"CurDongleVersion", dongle}, {"curDongleChipID", chipId}};
}

// Wraps the entries in the "Device" array of a published version file. An empty array still makes
// a valid file, just one that announces nothing.
QByteArray versionFile(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject{{"Device", entries}}).toJson();
}

} // namespace

// initTestCase and its handler serve the whole run; init and cleanup surround each data row. The
// request list of the fake server therefore starts empty in each row, which is what makes the
// exact request counts possible.
class TestFirmwareCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionFiles_data();
    void versionFiles();
    void nameIsOnePathSegment();
    void receivers_data();
    void receivers();
    void lateDownloadIsDropped();
    void unsetServiceSendsNothing();
    void emptyNamesFetchNothing();
    void retryOnASilentDevice();
    void forcedUpgrade_data();
    void forcedUpgrade();
    void overviewReadsOnlyACurrentDevice();
    void builtInKeyboardLearnsOfNewerFirmware_data();
    void builtInKeyboardLearnsOfNewerFirmware();

private:
    // Publishes a version file for one folder name; delayMs holds the answer back.
    void serve(const QString &folder, const QByteArray &file, int delayMs = 0);

    QTemporaryDir m_dir;
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<DeviceHandler> m_handler;
    std::unique_ptr<MQuickView> m_view;
    // Declared last so that it is destroyed first: the session works with raw pointers to the view
    // and the handler declared above it.
    std::unique_ptr<DeviceManager> m_session;
};

// Starts the virtual devices and waits until the device list is complete and open. The tests read
// devices directly and would otherwise race with the handler.
void TestFirmwareCheck::initTestCase()
{
    const QString file = m_dir.filePath("firmware.json");
    QVERIFY(writeScenario(file, scenario()));
    QVERIFY(startVirtualDevices(file));
    m_handler = std::make_unique<DeviceHandler>(1);
    // The spy must exist before start(), or a list change sent early would be missed.
    QSignalSpy changed(m_handler.get(), &DeviceHandler::emitDeviceListChanged);
    m_handler->start();
    QVERIFY(changed.wait());
    // An empty or partly filled list would pass the loop, so the size is compared as well. Entries
    // are QPointers and may already be null, which counts as not ready.
    QVERIFY(QTest::qWaitFor([this] {
        for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
            if (!info || !info->getDeviceDataInfo().isOpen)
                return false;
        }
        return m_handler->getDeviceInfoList().size() == 9;
    }));
    m_view = std::make_unique<MQuickView>(0, 0);
}

// The server has to listen before its base address is known, and the address has to be in the
// environment before a check runs.
void TestFirmwareCheck::init()
{
    m_services = std::make_unique<FakeServices>();
    QVERIFY(m_services->listen());
    qputenv("ORVANE_URL_FIRMWARE", m_services->baseUrl().toLatin1());
    DeviceServices services;
    services.view = m_view.get();
    // The third argument is the task engine. With nullptr no version read comes back by itself, so
    // the tests call onGetFwVersion or retryGetDeviceVersion themselves.
    m_session = std::make_unique<DeviceManager>(services, m_handler.get(), nullptr,
                                                orvane::test::systemServices().pointerSettings);
}

// The session goes before the server it talks to, and the variable is removed last so that no
// address of a stopped server remains set.
void TestFirmwareCheck::cleanup()
{
    m_session.reset();
    m_services.reset();
    qunsetenv("ORVANE_URL_FIRMWARE");
}

// The route uses the plain folder name, spaces included. How the name is escaped on the wire is
// checked separately through rawPath.
void TestFirmwareCheck::serve(const QString &folder, const QByteArray &file, int delayMs)
{
    FakeRoute route;
    route.path = "/TolvoDriver/Firmware/" + folder + "/version.json";
    route.body = file;
    route.delayMs = delayMs;
    m_services->addRoute(route);
}

// Each row gives the installed version, the published entries, both flags and the version text
// kept afterwards. That text shows how far the check got: "V1.0.2" becomes "1.0.2" once an entry
// is really compared, and keeps its V when the entry is turned away before that.
void TestFirmwareCheck::versionFiles_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("sessionType");
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<bool>("firmwareUpdated");
    QTest::addColumn<bool>("dongleUpdated");
    QTest::addColumn<QString>("stored");

    const QJsonObject newer{{"FirmwareVersion", "1.0.3"}};
    QTest::newRow("newer") << "V1.0.2" << 1 << QJsonArray{newer} << true << false << "1.0.2";
    QTest::newRow("same") << "V1.0.3" << 1 << QJsonArray{newer} << false << false << "1.0.3";
    // 1.0.3 is higher than 0.0.0, yet nothing is raised: an installed version of zeros does not
    // count as an old one.
    QTest::newRow("zeros raise nothing") << "V0.0.0" << 1 << QJsonArray{newer} << false << false << "0.0.0";
    // SoftVersion is the application version an entry asks for. 1.0.2 blocks the entry and 1.0.1
    // in the next row lets it through, so both rows depend on the version the application reports
    // and may need new numbers when that changes.
    QTest::newRow("needs a newer application")
        << "V1.0.2" << 1 << QJsonArray{QJsonObject{{"FirmwareVersion", "1.0.3"}, {"SoftVersion", "1.0.2"}}}
        << false << false << "V1.0.2";
    QTest::newRow("older application gate passes")
        << "V1.0.2" << 1 << QJsonArray{QJsonObject{{"FirmwareVersion", "1.0.3"}, {"SoftVersion", "1.0.1"}}}
        << true << false << "1.0.2";
    QTest::newRow("not pushed") << "V1.0.2" << 1
                                << QJsonArray{QJsonObject{{"FirmwareVersion", "1.0.3"}, {"IsPush", "0"}}}
                                << false << false << "V1.0.2";
    // Entries are taken in order and the last one compared decides: 1.0.3 raises the mark, then
    // 1.0.1 is not newer than 1.0.2 and clears it.
    QTest::newRow("a later entry undoes an earlier one")
        << "V1.0.2" << 1 << QJsonArray{newer, QJsonObject{{"FirmwareVersion", "1.0.1"}}} << false << false
        << "1.0.2";
    // The second entry names no version, so it is passed over before it can touch the mark the
    // first one raised. Its IsPush value changes nothing.
    QTest::newRow("entry without versions is skipped")
        << "V1.0.2" << 1 << QJsonArray{newer, QJsonObject{{"IsPush", "0"}}} << true << false << "1.0.2";
    // Same device and file as the first row, but in a session of type 5 the result lands in
    // dongleUpdated instead of firmwareUpdated.
    QTest::newRow("station session") << "V1.0.2" << 5 << QJsonArray{newer} << false << true << "1.0.2";
}

void TestFirmwareCheck::versionFiles()
{
    QFETCH(QString, installed);
    QFETCH(int, sessionType);
    QFETCH(QJsonArray, entries);
    QFETCH(bool, firmwareUpdated);
    QFETCH(bool, dongleUpdated);
    QFETCH(QString, stored);

    serve("ZK5 MAX V2", versionFile(entries));
    m_session->setDeviceType(sessionType);
    QSignalSpy finished(m_session->firmwareCheck(), &FirmwareCheck::firmwareUpdatedChanged);
    // Created before the check starts so that a quick download cannot finish unseen.
    QSignalSpy fetched(m_session->firmwareCheck()->updateManager(), &UpdateManager::downloadFinished);
    m_session->firmwareCheck()->checkForUpdate(row("zk5"));
    m_session->firmwareCheck()->onGetFwVersion(versions(installed));
    QVERIFY(QTest::qWaitFor([this] { return m_services->requests().size() == 1; }));
    // The request reaching the server does not mean that the answer has arrived, hence the second
    // wait. deliverQueued then runs what the download has queued, so that the flags below are
    // final.
    QVERIFY(QTest::qWaitFor([&fetched] { return !fetched.isEmpty(); }));
    orvane::test::deliverQueued();
    QVERIFY(
        QTest::qWaitFor([this] { return QFile::exists(ConfigEngine::appDataPath() + "/fw/version.json"); }));

    const RecordedRequest request = m_services->requests().first();
    // The spaces of "ZK5 MAX V2" are sent as %20. rawPath keeps the escaped form.
    QCOMPARE(request.rawPath, QString("/TolvoDriver/Firmware/ZK5%20MAX%20V2/version.json"));
    // The query is a key of exactly 14 digits and nothing else.
    QVERIFY2(QRegularExpression("^key=\\d{14}$").match(request.query).hasMatch(), qPrintable(request.query));
    QCOMPARE(m_session->firmwareCheck()->firmwareUpdated(), firmwareUpdated);
    QCOMPARE(m_session->firmwareCheck()->dongleUpdated(), dongleUpdated);
    QCOMPARE(m_session->firmwareCheck()->firmwareVersionText(), stored);
    // A wired mouse that sits on no station has no receiver file.
    QCOMPARE(m_services->requests().size(), 1);

    // The settings page installed the device's firmware: the mark it raised goes.
    m_session->onFirmwareInstalled(false);
    // Both flags are checked because the station session row had raised dongleUpdated rather than
    // firmwareUpdated.
    QCOMPARE(m_session->firmwareCheck()->firmwareUpdated(), false);
    QCOMPARE(m_session->firmwareCheck()->dongleUpdated(), false);
}

// The real name "a/../b" must not add folders to the address. Its slashes are sent as %2F, so the
// name remains one segment between "Firmware" and the file name. No route is served, since the
// request itself is what counts.
void TestFirmwareCheck::nameIsOnePathSegment()
{
    m_session->firmwareCheck()->checkForUpdate(row("evil"));
    m_session->firmwareCheck()->onGetFwVersion(versions("1.0"));
    QVERIFY(QTest::qWaitFor([this] { return m_services->requests().size() == 1; }));
    QCOMPARE(m_services->requests().first().rawPath,
             QString("/TolvoDriver/Firmware/a%2F..%2Fb/version.json"));
}

// Covers two things: how the receiver chip id picks the folder of the receiver file, and which
// flag each of the two files raises.
void TestFirmwareCheck::receivers_data()
{
    QTest::addColumn<QString>("chipId");
    QTest::addColumn<QString>("receiverKind");
    QTest::addColumn<QJsonArray>("deviceEntries");
    QTest::addColumn<QJsonArray>("receiverEntries");
    QTest::addColumn<bool>("firmwareUpdated");
    QTest::addColumn<bool>("dongleUpdated");

    // Served as a file without entries, so the download still takes place and the rows still see
    // two requests.
    const QJsonArray none;
    const QJsonArray newerScreen{QJsonObject{{"ScreenVersion", "2.0"}}};
    const QJsonArray newer{QJsonObject{{"FirmwareVersion", "9.0"}}};
    // With id 0 the receiver kind comes from the wireless chip type of "rx3", which is 3 in the
    // scenario. Id 120 in the next row leads to the same folder; 20 and 7 lead to others.
    QTest::newRow("chip id 0 keeps the wireless chip's kind")
        << "0"
        << "Dongle_NordicH20" << none << none << false << false;
    QTest::newRow("chip id 120") << "120"
                                 << "Dongle_NordicH20" << none << none << false << false;
    QTest::newRow("chip id 20") << "20"
                                << "Dongle_NordicLM20" << none << none << false << false;
    QTest::newRow("chip id 7") << "7"
                               << "Dongle_NordicL7" << none << none << false << false;
    // The receiver's screen goes from 1.0 to 2.0 while the device file says nothing about a
    // screen. This must raise the receiver's mark and leave the device's own alone.
    QTest::newRow("newer receiver screen without a device screen")
        << "0"
        << "Dongle_NordicH20" << none << newerScreen << false << true;
    QTest::newRow("both newer") << "0"
                                << "Dongle_NordicH20" << newer << newer << true << true;
}

// A wireless device needs two files, its own and that of its receiver, and the flags can be judged
// only when both have been handled.
void TestFirmwareCheck::receivers()
{
    QFETCH(QString, chipId);
    QFETCH(QString, receiverKind);
    QFETCH(QJsonArray, deviceEntries);
    QFETCH(QJsonArray, receiverEntries);
    QFETCH(bool, firmwareUpdated);
    QFETCH(bool, dongleUpdated);

    serve("M3", versionFile(deviceEntries));
    serve(receiverKind, versionFile(receiverEntries));
    QVariantMap installed = versions("1.0", "1.0", chipId);
    // Gives the ScreenVersion row something to compare with: 2.0 published against 1.0 installed.
    installed.insert("curScreenVersion", "1.0");
    QSignalSpy fetched(m_session->firmwareCheck()->updateManager(), &UpdateManager::downloadFinished);
    m_session->firmwareCheck()->checkForUpdate(row("rx3"));
    m_session->firmwareCheck()->onGetFwVersion(installed);
    // Read before any wait: the kind is worked out from the installed versions and needs no
    // download.
    QCOMPARE(m_session->firmwareCheck()->receiverKind(), receiverKind);
    QVERIFY(QTest::qWaitFor([this] { return m_services->requests().size() == 2; }));
    QVERIFY(QTest::qWaitFor([&fetched] { return fetched.size() == 2; }));
    orvane::test::deliverQueued();
    // Index 1, because the file of the device is asked for first and that of the receiver second.
    QCOMPARE(m_services->requests().at(1).path, "/TolvoDriver/Firmware/" + receiverKind + "/version.json");
    QCOMPARE(m_session->firmwareCheck()->firmwareUpdated(), firmwareUpdated);
    QCOMPARE(m_session->firmwareCheck()->dongleUpdated(), dongleUpdated);
}

// The answer for "zk5" is held back for 3 seconds and announces 9.0 against an installed 1.0,
// which would raise the mark. "ms6" is published at 1.0, the version installed, so a mark seen at
// the end could only come from the device chosen earlier.
void TestFirmwareCheck::lateDownloadIsDropped()
{
    serve("ZK5 MAX V2", versionFile({QJsonObject{{"FirmwareVersion", "9.0"}}}), 3000);
    serve("M6", versionFile({QJsonObject{{"FirmwareVersion", "1.0"}}}));
    m_session->firmwareCheck()->checkForUpdate(row("zk5"));
    m_session->firmwareCheck()->onGetFwVersion(versions("1.0"));
    // Makes sure the first request is already under way before the other device is chosen;
    // otherwise there would be no late download to drop.
    QVERIFY(QTest::qWaitFor([this] { return m_services->requests().size() == 1; }));

    // Another card is chosen while the first file is held back.
    QSignalSpy fetched(m_session->firmwareCheck()->updateManager(), &UpdateManager::downloadFinished);
    m_session->firmwareCheck()->checkForUpdate(row("ms6"));
    m_session->firmwareCheck()->onGetFwVersion(versions("1.0"));
    QVERIFY(QTest::qWaitFor([this] { return m_services->requests().size() == 2; }));
    QVERIFY(QTest::qWaitFor([] { return QFile::exists(ConfigEngine::appDataPath() + "/fw/version.json"); }));
    QVERIFY(QTest::qWaitFor([&fetched] { return !fetched.isEmpty(); }));
    orvane::test::deliverQueued();
    QVERIFY(!m_session->firmwareCheck()->firmwareUpdated());
    QVERIFY(!m_session->firmwareCheck()->dongleUpdated());
}

// The session was built while the address was still set, so this also shows that the address is
// looked up when a check runs and not stored at construction. A newer file is served, so a request
// sent anyway would show in the count.
void TestFirmwareCheck::unsetServiceSendsNothing()
{
    qunsetenv("ORVANE_URL_FIRMWARE");
    serve("M3", versionFile({QJsonObject{{"FirmwareVersion", "9.0"}}}));
    m_session->firmwareCheck()->checkForUpdate(row("rx3"));
    m_session->firmwareCheck()->onGetFwVersion(versions("1.0", "1.0"));
    QCoreApplication::processEvents();
    QCOMPARE(m_services->requests().size(), 0);
    QVERIFY(!m_session->firmwareCheck()->firmwareUpdated());
    QVERIFY(!m_session->firmwareCheck()->dongleUpdated());
}

// An empty folder name would address the repository's root file.
void TestFirmwareCheck::emptyNamesFetchNothing()
{
    // Puts a newer version at the address an empty folder name would lead to, so that a fetch
    // would also raise the mark.
    serve("", versionFile({QJsonObject{{"FirmwareVersion", "9.0"}}}));
    // The list name of "anon" is "M8", but its real name is present and empty. The empty real name
    // is used as it is and the list name does not step in.
    m_session->firmwareCheck()->checkForUpdate(row("anon"));
    m_session->firmwareCheck()->onGetFwVersion(versions("1.0"));
    // Decided at once; a fetch started anyway would reach the server before the single request
    // counted below.
    orvane::test::deliverQueued();
    QCOMPARE(m_services->requests().size(), 0);
    QVERIFY(!m_session->firmwareCheck()->firmwareUpdated());

    // No installed version goes on to the receiver file, which a station has no kind for.
    serve("NQF4 PLUS", versionFile({QJsonObject{{"FirmwareVersion", "9.0"}}}));
    QSignalSpy fetched(m_session->firmwareCheck()->updateManager(), &UpdateManager::downloadFinished);
    // "st" has no real name entry, and here the list name "NQF4 PLUS" does become the folder,
    // unlike for "anon" above.
    m_session->firmwareCheck()->checkForUpdate(row("st"));
    // An empty installed version does not stop the check: the device's file is still fetched. The
    // request count of 1 below shows that no receiver file follows it.
    m_session->firmwareCheck()->onGetFwVersion(versions(""));
    QVERIFY(QTest::qWaitFor([this] { return m_services->requests().size() == 1; }));
    QVERIFY(QTest::qWaitFor([&fetched] { return !fetched.isEmpty(); }));
    orvane::test::deliverQueued();
    QCOMPARE(m_services->requests().size(), 1);
    QCOMPARE(m_services->requests().first().rawPath,
             QString("/TolvoDriver/Firmware/NQF4%20PLUS/version.json"));
    QVERIFY(!m_session->firmwareCheck()->dongleUpdated());
}

// Follows the failure count through three states. With no device chosen a retry fails and reports
// it, a device that gives no version does the same, and an answering device adds no failure and
// makes isDeviceResponsive true again.
void TestFirmwareCheck::retryOnASilentDevice()
{
    QSignalSpy failures(m_session->firmwareCheck(), &FirmwareCheck::communicationFailure);
    QVERIFY(!m_session->firmwareCheck()->retryGetDeviceVersion());
    QCOMPARE(failures.count(), 1);

    // From here on devices really are read, and without an address a version that is read leads to
    // no download.
    qunsetenv("ORVANE_URL_FIRMWARE");
    m_session->firmwareCheck()->checkForUpdate(row("silent"));
    QVERIFY(!m_session->firmwareCheck()->retryGetDeviceVersion());
    QCOMPARE(failures.count(), 2);
    QVERIFY(!m_session->firmwareCheck()->isDeviceResponsive());

    m_session->firmwareCheck()->checkForUpdate(row("zk5"));
    QVERIFY(m_session->firmwareCheck()->retryGetDeviceVersion());
    QCOMPARE(failures.count(), 2);
    QVERIFY(m_session->firmwareCheck()->isDeviceResponsive());
}

// The four devices report the same "V0.34", so the differences come from chip and type: the mouse
// with chip 2 is forced, chips 6 and 11 are not, and neither is the keyboard, although it has chip
// 2 as well. The stored text loses its V in the forced row alone.
void TestFirmwareCheck::forcedUpgrade_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("sessionType");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("stored");

    QTest::newRow("mouse chip 2") << "zk5" << 1 << true << "0.34";
    QTest::newRow("chip 6") << "ms6" << 1 << false << "V0.34";
    QTest::newRow("chip 11") << "ms11" << 1 << false << "V0.34";
    QTest::newRow("keyboard") << "kb" << 0 << false << "V0.34";
}

void TestFirmwareCheck::forcedUpgrade()
{
    QFETCH(QString, device);
    QFETCH(int, sessionType);
    QFETCH(bool, forced);
    QFETCH(QString, stored);

    qunsetenv("ORVANE_URL_FIRMWARE");
    m_session->setDeviceType(sessionType);
    m_session->firmwareCheck()->checkForUpdate(row(device));
    // Reads the version straight from the device and passes it on before returning, so the results
    // can be compared without waiting.
    QVERIFY(m_session->firmwareCheck()->retryGetDeviceVersion());
    QCOMPARE(m_session->firmwareCheck()->isForceUpgrade(), forced);
    QCOMPARE(m_session->firmwareCheck()->firmwareVersionText(), stored);

    // An empty version forces nothing.
    m_session->firmwareCheck()->onGetFwVersion(versions(QString()));
    m_session->firmwareCheck()->requiresForcedUpgrade();
    if (!forced)
        QVERIFY(!m_session->firmwareCheck()->isForceUpgrade());
}

// The overview reads go to the current device. Before one is chosen they must do nothing, which
// the empty journal proves.
void TestFirmwareCheck::overviewReadsOnlyACurrentDevice()
{
    qunsetenv("ORVANE_URL_FIRMWARE");
    VirtualDevices::clearJournal();
    m_session->overviews()->initDeviceOverviewInfo();
    m_session->overviews()->initStationOverviewInfo();
    QCOMPARE(VirtualDevices::journal().size(), 0);

    m_session->firmwareCheck()->checkForUpdate(row("zk5"));
    // Clears away whatever choosing the device has journalled, so that the counts below belong to
    // the overview calls.
    VirtualDevices::clearJournal();
    m_session->overviews()->initDeviceOverviewInfo();
    QCOMPARE(journalCount("getDefaultConfig", "zk5"), 1);
    m_session->overviews()->initStationOverviewInfo();
    // The screen question goes out even though "zk5" is a mouse: the station overview asks the
    // current device whatever its type. The earlier getDefaultConfig line may stay in the journal,
    // as the count goes by operation.
    QCOMPARE(journalCount("getScreenInfo", "zk5"), 1);
}

// The keyboard a new user finds, through the task engine's version read, against the published file.
void TestFirmwareCheck::builtInKeyboardLearnsOfNewerFirmware_data()
{
    QTest::addColumn<bool>("serviceSet");
    QTest::newRow("service set") << true;
    QTest::newRow("no service") << false;
}

// Uses its own handler, task engine and session instead of the shared ones, because the version
// must arrive through the task engine. The locals are declared so that the session is destroyed
// before the tasks and the handler it points to.
void TestFirmwareCheck::builtInKeyboardLearnsOfNewerFirmware()
{
    QFETCH(bool, serviceSet);
    // init() has set the address for each row, so the row without a service has to take it away
    // again.
    if (!serviceSet)
        qunsetenv("ORVANE_URL_FIRMWARE");
    serve("Y45", versionFile({QJsonObject{{"FirmwareVersion", "9.9.9"}}}));
    QVERIFY(startVirtualDevices(builtInScenarioPath()));
    DeviceHandler handler(1);
    QSignalSpy listed(&handler, &DeviceHandler::emitDeviceListChanged);
    handler.start();
    QVERIFY(listed.wait());
    // The number of built-in devices is not fixed here, so any non-empty list in which each device
    // is open will do.
    QVERIFY(QTest::qWaitFor([&handler] {
        for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
            if (!info || !info->getDeviceDataInfo().isOpen)
                return false;
        }
        return !handler.getDeviceInfoList().isEmpty();
    }));
    TaskInitializer runner;
    ReadDataHandler tasks(runner);
    tasks.start();
    DeviceServices services;
    services.view = m_view.get();
    // With the task engine passed in, checkForUpdate leads to a version read whose reply reaches
    // the check without the test calling onGetFwVersion.
    DeviceManager session(services, &handler, &tasks, orvane::test::systemServices().pointerSettings);
    // Listens for replies of the version read and must exist before the check starts. The name
    // hides the versions() helper inside this function.
    orvane::test::KindReplies versions(&tasks, DeviceReads::firmwareVersions);

    session.firmwareCheck()->checkForUpdate(row("kb1"));
    QVERIFY(versions.wait());
    // The first argument of the first reply is the version map. An empty version would make the
    // comparison with 9.9.9 meaningless.
    QVERIFY(!versions.at(0).at(0).toMap().value("CurFWVersion").toString().isEmpty());
    if (serviceSet) {
        // The mark appears after the download, at a time the test cannot know, so it polls for up
        // to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(session.firmwareCheck()->firmwareUpdated(), 5000);
        QCOMPARE(m_services->requests().size(), 1);
        QCOMPARE(m_services->requests().first().path, QString("/TolvoDriver/Firmware/Y45/version.json"));
    } else {
        // To show that nothing was sent, the pending tasks have to be finished first; otherwise a
        // request could still follow the check.
        QVERIFY(orvane::test::drainTasks(tasks));
        QVERIFY(!session.firmwareCheck()->firmwareUpdated());
        QCOMPARE(m_services->requests().size(), 0);
    }
    QVERIFY(!session.firmwareCheck()->dongleUpdated());
    // The other cases run on their own scenario.
    QVERIFY(startVirtualDevices(m_dir.filePath("firmware.json")));
}

ORVANE_TEST_MAIN(TestFirmwareCheck)
#include "tst_firmwarecheck.moc"
