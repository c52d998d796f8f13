/*
 * Runs the mouse settings manager against a virtual device and a local HTTP server, and checks
 * what it asks for, signals and sends when firmware is updated. Each test calls open() to start a
 * one-mouse scenario and build a manager on it, reports versions through onMsSetInfo(), then
 * starts a check or reads the result. Version files and archives are written under the server's
 * root before the manager asks for them. Results come back as server requests, signals, recorded
 * message boxes and the device journal, while a manual clock lets the pauses between transfers be
 * recorded.
 */
#include "core/configengine.h"
#include "core/updatemanager.h"
#include "device/firmwareengine.h"
#include "fakeservices.h"
#include "firmwarepauses.h"
#include "mouse/mssettingmanager.h"
#include "queuedwork.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace orvane::test;

namespace
{
// Path prefix as the server sees it in a request. The same folders are written below m_root
// without the leading slash.
const QString kFolder = QStringLiteral("/TolvoDriver/Firmware/");

// Creates missing parent folders first, because QFile does not. A short write counts as failure,
// and the file is closed when f goes out of scope, before the caller continues.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Builds an archive with a single entry holding the word "firmware". The entry has to be closed
// before the archive, and the error is read after zip.close() so that a failure while finishing
// the archive is reported too.
bool writeZip(const QString &path, const QString &entry)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry)))
        return false;
    out.write("firmware");
    out.close();
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// Describes one device for the scenario file. The id "ms1" is what openScenarioDevice() and
// journalLines() look up later. DeviceRealName gets the suffix " R", so a test can tell which name
// ends up in the firmware path: "M6" is requested as "M6 R".
QJsonObject mouse(const QString &name, const QString &connect, int chip)
{
    return QJsonObject{
        {"id", "ms1"},
        {"list", QJsonObject{{"path", "sim/ms1"}, {"name", name}, {"connectType", connect}, {"type", 1}}},
        {"info", QJsonObject{{"DeviceName", name},
                             {"DeviceType", 1},
                             {"ConnectType", connect},
                             {"ChipType", chip},
                             {"DeviceRealName", name + " R"}}},
        {"update", QJsonObject{{"stepMs", 2}}}};
}
} // namespace

// The mouse's firmware update: receiver folders, the reminder before a chip-6 update, the order of
// the two transfers with the pauses recorded, and the cable rule.
class TestMouseFirmware : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Root of the files the server hands out. It lives as long as the test object, so files
    // written by one test are still there for the next unless overwritten or removed.
    QTemporaryDir m_root;
    std::unique_ptr<FakeServices> m_services;
    // The manager is given only the raw pointer from here, so this must outlive m_manager.
    QSharedPointer<BaseDevice> m_device;
    ManualClock m_clock;
    std::unique_ptr<MSSettingManager> m_manager;
    // Message boxes shown, each with the number of requests the server had seen by then. That
    // number is what proves a box came before the download.
    QStringList m_boxes;
    // Pauses between transfers, in the order runThroughPauses() met them.
    QList<int> m_waits;

    // Returns a manager owned by m_manager and valid until cleanup(), or nullptr when the scenario
    // cannot be written or started, so callers verify the result first. The same scenario file is
    // rewritten on each call.
    MSSettingManager *open(const QString &name, const QString &connect, int chip)
    {
        const QString file = m_dir.filePath("mouse.json");
        if (!writeScenario(file, QJsonObject{{"devices", QJsonArray{mouse(name, connect, chip)}}}) ||
            !startVirtualDevices(file))
            return nullptr;
        m_device = openScenarioDevice("ms1");
        MSSettingManager::Platform platform;
        // Stands in for the message box so nothing blocks the test. Only the title is kept; with
        // no request made yet it is stored as "<title> after 0 requests".
        platform.information = [this](const QString &title, const QString &) {
            m_boxes << QStringLiteral("%1 after %2 requests").arg(title).arg(m_services->requests().size());
        };
        m_manager = std::make_unique<MSSettingManager>(nullptr, nullptr, nullptr, m_device.data(), nullptr,
                                                       nullptr, nullptr, QStringLiteral("Audio"), platform);
        m_manager->firmwareEngine()->setClock(m_clock);
        // Drops whatever opening the device and building the manager left in the journal, so tests
        // see only the calls they cause.
        VirtualDevices::clearJournal();
        return m_manager.get();
    }

private slots:
    // The server's address goes into the environment before the first open(), so it is already set
    // when any manager is constructed.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_root.isValid());
        m_services = std::make_unique<FakeServices>();
        m_services->setRoot(m_root.path());
        QVERIFY(m_services->listen());
        qputenv("ORVANE_URL_FIRMWARE", m_services->baseUrl().toLatin1());
    }
    // Request counts are compared as absolute numbers, so they have to start from zero for each
    // data row.
    void init()
    {
        m_services->clearRequests();
        m_boxes.clear();
        m_waits.clear();
    }
    // The manager goes first because it holds a raw pointer to the device.
    void cleanup()
    {
        m_manager.reset();
        m_device.reset();
    }

    void receiverFolder_data();
    void receiverFolder();
    void reminderComesFirst_data();
    void reminderComesFirst();
    void transferOrder_data();
    void transferOrder();
    void bluetoothNeedsTheCable();
    void versionFile_data();
    void versionFile();
};

// Rows pair a model, chip and reported receiver id with the expected folder. For chip 3 the id
// decides: 120, 20 and 15 have folders of their own, while 0 gives the same one as no report. The
// XUW row carries id 120 as well, yet the model name wins. An empty folder is the expected answer
// for chip 5.
void TestMouseFirmware::receiverFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("chipId"); // reported by the receiver; "-" for no report
    QTest::addColumn<QString>("folder");

    QTest::newRow("chip 9 game model") << "ZK7PRO MINI" << 9 << "-"
                                       << "Dongle_Nordic52_Game";
    QTest::newRow("chip 9") << "ZK7" << 9 << "-"
                            << "Dongle_Nordic52";
    QTest::newRow("chip 2") << "M2" << 2 << "-"
                            << "Dongle_Telink";
    QTest::newRow("chip 3 before a report") << "M3" << 3 << "-"
                                            << "Dongle_NordicL";
    QTest::newRow("chip 3, id 120") << "M3" << 3 << "120"
                                    << "Dongle_NordicH20";
    QTest::newRow("chip 3, id 20") << "M3" << 3 << "20"
                                   << "Dongle_NordicLM20";
    QTest::newRow("chip 3, id 15") << "M3" << 3 << "15"
                                   << "Dongle_NordicL15";
    QTest::newRow("chip 3, id 0") << "M3" << 3 << "0"
                                  << "Dongle_NordicL";
    QTest::newRow("XUW model") << "XUW 1" << 6 << "120"
                               << "Dongle_XUTL3";
    QTest::newRow("chip 5") << "M5" << 5 << "-"
                            << "";
}

void TestMouseFirmware::receiverFolder()
{
    QFETCH(QString, name);
    QFETCH(int, chip);
    QFETCH(QString, chipId);
    QFETCH(QString, folder);

    MSSettingManager *settings = open(name, "wireless", chip);
    QVERIFY(settings);
    // With "-" nothing is reported at all, which tests the answer before the first report; id "0"
    // goes through onMsSetInfo() and is a separate case.
    if (chipId != "-")
        settings->onMsSetInfo({{"CurDongleVersion", "1.0"}, {"curDongleChipID", chipId}});
    QCOMPARE(settings->receiverKind(), folder);
}

// The boundary lies between 1.7 and 1.8, and only for chip 6. "V1.7" shows that a leading V is
// accepted, and an empty version counts as too old.
void TestMouseFirmware::reminderComesFirst_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("transparent");
    QTest::addColumn<QStringList>("boxes");

    const QString title = "Important reminder: The receiver firmware needs to be upgraded first!";
    QTest::newRow("chip 6, 1.7") << 6 << "V1.7" << QStringList{title + " after 0 requests"};
    QTest::newRow("chip 6, 1.8") << 6 << "1.8" << QStringList();
    QTest::newRow("chip 6 without a second version") << 6 << "" << QStringList{title + " after 0 requests"};
    QTest::newRow("chip 3, 1.7") << 3 << "1.7" << QStringList();
}

void TestMouseFirmware::reminderComesFirst()
{
    QFETCH(int, chip);
    QFETCH(QString, transparent);
    QFETCH(QStringList, boxes);

    MSSettingManager *settings = open("M6", "wireless", chip);
    QVERIFY(settings);
    settings->onMsSetInfo({{"CurTransparentVersion", transparent}, {"CurFWVersion", "1.0"}});
    settings->getRemoteFWVersion();
    // Compared without waiting: the box has to appear inside getRemoteFWVersion() itself. The
    // request must follow in every row, reminder or not.
    QCOMPARE(m_boxes, boxes);
    QTRY_COMPARE(m_services->requests().size(), 1);
    QCOMPARE(m_services->requests().first().path, kFolder + "M6 R/version.json");
}

// The receiver's version picks the order: 0.13 starts with startDongleUpdate, 0.12 ends with it.
// In both rows setUpdateMode comes directly before startFirmwareUpdate, with 1 when that transfer
// is second and 0 when it is first. The 0.12 order has one more pause.
void TestMouseFirmware::transferOrder_data()
{
    QTest::addColumn<QString>("dongle");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("waits");

    QTest::newRow("receiver 0.13: main part first, at once")
        << "0.13"
        << QStringList{"startDongleUpdate {\"Iface\":2}", "setUpdateMode 1", "startFirmwareUpdate -1"}
        << QList<int>{3000};
    QTest::newRow("receiver 0.12: second part first")
        << "0.12"
        << QStringList{"setUpdateMode 0", "startFirmwareUpdate -1", "startDongleUpdate {\"Iface\":2}"}
        << QList<int>{3000, 3000};
}

void TestMouseFirmware::transferOrder()
{
    QFETCH(QString, dongle);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, waits);

    MSSettingManager *settings = open("M6", "wireless", 6);
    QVERIFY(settings);
    // Both parts are newer than what the receiver reports below, 1.0 against 0.12 or 0.13 and 2.0
    // against 1.0, so both transfers are due.
    const QJsonObject entry{{"FirmwareVersion", "1.0"},
                            {"FirmwareURL", "app.zip"},
                            {"TransparentVersion", "2.0"},
                            {"TransparentURL", "transparent.zip"}};
    QVERIFY(writeFile(m_root.filePath("TolvoDriver/Firmware/Dongle_NordicL/version.json"),
                      QJsonDocument(QJsonObject{{"Device", QJsonArray{entry}}}).toJson()));
    for (const char *part : {"app", "transparent"})
        QVERIFY(
            writeZip(m_root.filePath(QStringLiteral("TolvoDriver/Firmware/Dongle_NordicL/%1.zip").arg(part)),
                     QStringLiteral("%1.bin").arg(part)));
    settings->onMsSetInfo({{"CurTransparentVersion", "1.9"},
                           {"CurDongleVersion", dongle},
                           {"CurDongleTransVersion", "1.0"},
                           {"curDongleChipID", "0"}});
    // The mouse's own version was never reported; the receiver's update has to work without it.
    QCOMPARE(settings->curFWVersion(), QString());
    QSignalSpy low(settings, &MSSettingManager::lowFwVersionTip);
    settings->getRemoteDongleVersion();
    // The offer must have arrived before the download is requested, since it is the version file
    // that names the archives.
    QVERIFY(low.wait());

    // The spies are attached before the download starts so that no early signal is missed.
    QSignalSpy progress(settings, &MSSettingManager::progressNum);
    QSignalSpy errors(settings, &MSSettingManager::updateError);
    QSignalSpy installed(settings, &MSSettingManager::firmwareInstalled);
    settings->downloadFWUpgradeFile();
    // Keeps going through the pauses until the last progress value is 100, collecting their
    // lengths in m_waits.
    QVERIFY(runThroughPauses(
        settings->firmwareEngine()->transfers(), m_clock,
        [&progress] { return !progress.isEmpty() && progress.last().at(0).toInt() == 100; }, &m_waits));
    QVERIFY(errors.isEmpty());
    // The session takes the receiver's "new version" mark off.
    QTRY_COMPARE(installed.count(), 1);
    QCOMPARE(installed.first().at(0).toBool(), true);

    const QString folder = ConfigEngine::appDataPath() + "/Dongle/firmwareUpgrade";
    QStringList made;
    // Turns the journal into short strings that can be compared in one go. The folder argument is
    // checked separately and left out, so a call with the folder and {"Iface":2} becomes
    // startDongleUpdate {"Iface":2}. setUpdateMode has no folder; its number is the first
    // argument.
    for (const QJsonObject &line :
         journalLines("ms1", {"setUpdateMode", "startFirmwareUpdate", "startDongleUpdate"})) {
        const QJsonArray args = line.value("args").toArray();
        const QString op = line.value("op").toString();
        if (op == "setUpdateMode") {
            made << op + " " + QString::number(args.at(0).toInt());
            continue;
        }
        QCOMPARE(args.at(0).toString(), folder);
        made << op + " " +
                    (op == "startDongleUpdate"
                         ? QString::fromUtf8(
                               QJsonDocument(args.at(1).toObject()).toJson(QJsonDocument::Compact))
                         : QString::number(args.at(1).toInt()));
    }
    QCOMPARE(made, calls);
    QCOMPARE(m_waits, waits);
}

// A mouse connected over "ble" must be told to use the cable instead of being offered the update,
// even though isWired() answers true for it. Version 2.0 against 1.0 makes sure there is something
// to offer.
void TestMouseFirmware::bluetoothNeedsTheCable()
{
    MSSettingManager *settings = open("MB", "ble", 2);
    QVERIFY(settings);
    QVERIFY(settings->isWired());
    QVERIFY(
        writeFile(m_root.filePath("TolvoDriver/Firmware/MB R/version.json"),
                  QJsonDocument(QJsonObject{{"Device", QJsonArray{QJsonObject{{"FirmwareVersion", "2.0"},
                                                                              {"FirmwareURL", "app.zip"}}}}})
                      .toJson()));
    settings->onMsSetInfo({{"CurFWVersion", "1.0"}});
    QSignalSpy wired(settings, &MSSettingManager::needWiredTip);
    QSignalSpy low(settings, &MSSettingManager::lowFwVersionTip);
    settings->getRemoteFWVersion();
    QVERIFY(wired.wait());
    QVERIFY(low.isEmpty());

    // Over Bluetooth a version file that is not there says nothing.
    QFile::remove(m_root.filePath("TolvoDriver/Firmware/MB R/version.json"));
    QSignalSpy none(settings, &MSSettingManager::noFwVersionTip);
    // No tip is expected this time, so the end of the download is the only thing to wait for.
    QSignalSpy fetched(settings->firmwareEngine()->updater(), &UpdateManager::downloadFinished);
    m_services->clearRequests();
    settings->getRemoteFWVersion();
    QVERIFY(fetched.wait());
    // Shows that the file really was asked for, so the silence below is not due to a skipped
    // check.
    QCOMPARE(m_services->requests().size(), 1);
    // Lets queued signals arrive first; otherwise a late tip would go unnoticed.
    orvane::test::deliverQueued();
    QVERIFY(none.isEmpty());
}

// In the first row the main version matches (1.0 and 1.0), so only the "transparent" archive is
// expected. "V0.3" equals the published 0.3. In the last row 2.0 would beat 1.0, but the entry's
// SoftVersion rules it out, and the user is told the firmware is the latest.
void TestMouseFirmware::versionFile_data()
{
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QVariantMap>("versions");
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QStringList>("archives");

    const QJsonObject both{{"FirmwareVersion", "1.0"},
                           {"FirmwareURL", "app.zip"},
                           {"TransparentVersion", "0.3"},
                           {"TransparentURL", "transparent.zip"}};
    QJsonObject forNewerApp = both;
    forNewerApp.insert("SoftVersion", "1.0.2");
    forNewerApp.insert("FirmwareVersion", "2.0");
    QTest::newRow("a receiver without a second version is offered it")
        << true << QVariantMap{{"CurDongleVersion", "1.0"}} << QJsonArray{both} << QStringList{"low"}
        << QStringList{"transparent"};
    QTest::newRow("a receiver with the published second version is not")
        << true << QVariantMap{{"CurDongleVersion", "1.0"}, {"CurDongleTransVersion", "V0.3"}}
        << QJsonArray{both} << QStringList{"last"} << QStringList();
    QTest::newRow("an entry for a newer application only: already the latest")
        << false << QVariantMap{{"CurFWVersion", "1.0"}} << QJsonArray{forNewerApp} << QStringList{"last"}
        << QStringList();
}

// What a published version file offers a wired mouse or its receiver.
void TestMouseFirmware::versionFile()
{
    QFETCH(bool, receiver);
    QFETCH(QVariantMap, versions);
    QFETCH(QJsonArray, entries);

    // Chip 3: the receiver reports its second version.
    MSSettingManager *settings = open("M3", "wired", 3);
    QVERIFY(settings);
    // The receiver's folder is asked from the manager, while the mouse's is its real name, "M3"
    // plus the " R" added by mouse().
    const QString folder = receiver ? settings->receiverKind() : QString("M3 R");
    QVERIFY(!folder.isEmpty());
    QVERIFY(writeFile(m_root.filePath("TolvoDriver/Firmware/" + folder + "/version.json"),
                      QJsonDocument(QJsonObject{{"Device", entries}}).toJson()));
    settings->onMsSetInfo(versions);
    QStringList tips;
    connect(settings, &MSSettingManager::lowFwVersionTip, this, [&tips] { tips << "low"; });
    connect(settings, &MSSettingManager::lastFwVersionTip, this, [&tips] { tips << "last"; });
    connect(settings, &MSSettingManager::needWiredTip, this, [&tips] { tips << "wired"; });
    connect(settings, &MSSettingManager::noFwVersionTip, this, [&tips] { tips << "none"; });
    receiver ? settings->getRemoteDongleVersion() : settings->getRemoteFWVersion();
    QTRY_VERIFY(!tips.isEmpty());
    // The wait above ends at the first tip. Delivering what is still queued lets a second one show
    // up and fail the exact comparison.
    orvane::test::deliverQueued();
    QTEST(tips, "tips");
    QTEST(QStringList(settings->firmwareEngine()->archives().keys()), "archives");
}

// The moc output has to be included below because the Q_OBJECT class is defined in this .cpp and
// not in a header.
ORVANE_TEST_MAIN(TestMouseFirmware)
#include "tst_firmware.moc"
