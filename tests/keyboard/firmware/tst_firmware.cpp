/*
 * Tests a keyboard session's firmware update from the version check to the last transfer. Each
 * test puts version files, logs or archives under a temporary folder that a local fake server
 * hands out, reports the current versions through onKBSetInfo(), and then starts the check. An
 * update can follow only after the check has found something newer, which is why the tests wait
 * for its signal first. Results are read from signals, from the server's list of requests and from
 * the journal of calls made to the device. The pauses between transfers run on a manual clock.
 */
#include "core/configengine.h"
#include "device/firmwareengine.h"
#include "fakeservices.h"
#include "firmwarepauses.h"
#include "kbsettingstesting.h"
#include "keyboard/kbsetmanager.h"
#include "queuedwork.h"
#include "testhome.h"

#include <QRegularExpression>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace orvane::test;

namespace
{
// Relative and with a slash at its end, so that it serves both as a path below the server's folder
// on disk and, with a slash put in front, as a request path.
const QString kFolder = QStringLiteral("TolvoDriver/Firmware/");

// Creates the missing parent folders first, since QFile does not. A short write counts as a
// failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Makes an archive with a single entry, whose text is "firmware " and the entry's name, for
// example "firmware app.bin".
bool writeZip(const QString &path, const QString &entry)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry)))
        return false;
    out.write("firmware " + entry.toUtf8());
    // The entry has to be closed before the archive. The archive's directory is written on
    // closing, so the error code is read only after that.
    out.close();
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// Wraps the entry in the form the check reads, an object whose "Device" list holds this one
// device.
QByteArray versionFile(const QJsonObject &entry)
{
    return QJsonDocument(QJsonObject{{"Device", QJsonArray{entry}}}).toJson();
}

// Newer than the V1.0.2 and V2.0.0 that the tests report as current, so all three archives are
// due. The version text made from it is "1.0.3-2.0.1".
const QJsonObject kAllThree{{"FirmwareVersion", "1.0.3"},    {"FirmwareURL", "app.zip"},
                            {"StackVersion", "1.0.3"},       {"StackURL", "stack.zip"},
                            {"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}};

// The base of the update folders. Tests compare against it or cut it off, because the full path
// depends on where the run keeps its data.
QString dataFolder()
{
    return ConfigEngine::appDataPath();
}

// The outcome signals of a version check, by name, in the order they came.
QStringList tips(const QList<QSignalSpy *> &spies)
{
    // The result follows the order of the list passed in, and a signal that came several times is
    // named once. The signature is cut at its bracket, so "lowFwVersionTip()" gives
    // "lowFwVersionTip".
    QStringList out;
    for (QSignalSpy *spy : spies) {
        if (!spy->isEmpty())
            out << QString::fromLatin1(spy->signal()).section('(', 0, 0);
    }
    return out;
}
} // namespace

// The firmware update of a keyboard session: the version check against the fake firmware server,
// the update logs, and the order of downloads and transfers with the pauses recorded.
class TestKeyboardFirmware : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // What the fake server hands out. It is emptied before each row, while m_dir above serves the
    // sessions and is kept for the whole run.
    QTemporaryDir m_root;
    // One server for all tests; init() clears its routes and its recorded requests between rows.
    std::unique_ptr<FakeServices> m_services;
    // Given to each session's firmware engine. It is declared before m_session and is therefore
    // destroyed after it.
    ManualClock m_clock;
    std::unique_ptr<KeyboardSession> m_session;
    // The pauses met by runThroughPauses(), in order. Cleared for each row, since they are
    // compared as a whole list.
    QList<int> m_waits;

    // Opens a session on a fake Y45 keyboard and returns its settings manager, or null if that
    // fails, so callers check the result. "fail" and "update" shape how the device answers calls
    // and runs a transfer.
    KBSetManager *open(const QString &connect, int chip, const QJsonObject &fail = {},
                       const QJsonObject &update = {{"stepMs", 2}})
    {
        m_session = std::make_unique<KeyboardSession>();
        if (!m_session->open(m_dir,
                             keyboardDevice("Y45", connect, {{"ChipType", chip}, {"WirelessChipType", 2}}, {},
                                            fail, update)))
            return nullptr;
        KBSetManager *settings = m_session->manager<KBSetManager>("kb_set_manager");
        // Set before any update starts, so that pauses such as 3000 or 4000 are stepped through by
        // the test and not waited for.
        settings->firmwareEngine()->setClock(m_clock);
        return settings;
    }

    // Puts a file where the server finds it, for example Y45/version.json below the firmware
    // folder. A failed write marks the test as failed but returns only from here.
    void serve(const QString &folder, const QString &file, const QByteArray &bytes)
    {
        QVERIFY(writeFile(m_root.filePath(kFolder + folder + "/" + file), bytes));
    }

    QStringList requestedPaths() const
    {
        QStringList out;
        // Cuts the leading slash and the common folder, so "/TolvoDriver/Firmware/Y45/app.zip"
        // becomes "Y45/app.zip". The query is not part of the path.
        for (const RecordedRequest &request : m_services->requests())
            out << request.path.mid(kFolder.size() + 1);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_root.isValid());
        m_services = std::make_unique<FakeServices>();
        // Set once for the whole run. This holds because init() recreates the folder under the
        // same path.
        m_services->setRoot(m_root.path());
        QVERIFY(m_services->listen());
    }
    void init()
    {
        // Set again for each row because one row of the version check removes the variant, and the
        // environment outlives the row.
        qputenv("ORVANE_URL_FIRMWARE", m_services->baseUrl().toLatin1());
        m_services->clearRoutes();
        m_services->clearRequests();
        // Removes the folder itself along with its contents, so it has to be made again before
        // anything can be served from it.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
        m_waits.clear();
    }
    void cleanup() { m_session.reset(); }

    void formatVersion_data();
    void formatVersion();
    void versionCheck_data();
    void versionCheck();
    void receiverCheck();
    void updateLogs();
    void transferOrder_data();
    void transferOrder();
    void failures_data();
    void failures();
    void refusedDownloadsSayWhy_data();
    void refusedDownloadsSayWhy();
};

void TestKeyboardFirmware::formatVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    // The high and low byte are each written in lower-case hex without padding: 258 is 0x0102 and
    // gives "1.2", while 0x1A has a high byte of 0 and gives "0.1a".
    QTest::newRow("258") << 258 << "1.2";
    QTest::newRow("0x001A") << 0x1A << "0.1a";
    QTest::newRow("10") << 10 << "0.a";
    QTest::newRow("0xAB0C") << 0xAB0C << "ab.c";
}

void TestKeyboardFirmware::formatVersion()
{
    QFETCH(int, version);
    QFETCH(QString, text);
    QCOMPARE(KBSetManager::formatVersion(version), text);
}

void TestKeyboardFirmware::versionCheck_data()
{
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QVariantMap>("versions");
    QTest::addColumn<QByteArray>("file"); // empty: not on the server
    QTest::addColumn<bool>("rootSet");
    QTest::addColumn<QStringList>("outcome");
    QTest::addColumn<QString>("last");

    // The device's versions carry a "V" and the server's do not. The comparison must look past it,
    // or "V1.0.2" and "1.0.2" would not count as the same.
    const QVariantMap current{{"CurFWVersion", "V1.0.2"}, {"CurTransparentVersion", "V2.0.0"}};
    QTest::newRow("newer, wired") << "wired" << current << versionFile(kAllThree) << true
                                  << QStringList{"lowFwVersionTip"} << "1.0.3-2.0.1";
    // The newer version is found and kept just as over the wire, but the user is told to plug in
    // the cable instead of being offered the update.
    QTest::newRow("newer, over the receiver") << "wireless" << current << versionFile(kAllThree) << true
                                              << QStringList{"needWiredTip"} << "1.0.3-2.0.1";
    // SoftVersion asks for a newer application than the running one. Although 9.0 is far newer
    // than the current firmware, it is not offered and no last version is kept.
    QTest::newRow("needs a newer application")
        << "wired" << current << versionFile({{"SoftVersion", "1.0.2"}, {"FirmwareVersion", "9.0"}}) << true
        << QStringList{"lastFwVersionTip"} << "";
    QTest::newRow("already the newest")
        << "wired" << current << versionFile({{"FirmwareVersion", "1.0.2"}, {"FirmwareURL", "app.zip"}})
        << true << QStringList{"lastFwVersionTip"} << "1.0.2";
    // The main firmware is the same as the current one, so the light controller alone makes this
    // an update. Its "258" is a number in text form and is shown as "1.2".
    QTest::newRow("light control 258")
        << "wired" << current
        << versionFile(
               {{"FirmwareVersion", "1.0.2"}, {"lightControlVersion", "258"}, {"lightControlURL", "l.zip"}})
        << true << QStringList{"lowFwVersionTip"} << "1.0.2-1.2";
    // The request is still made here, unlike in the next row, where no service address is set and
    // no request may go out. Both end in the same tip.
    QTest::newRow("not on the server")
        << "wired" << current << QByteArray() << true << QStringList{"noFwVersionTip"} << "";
    QTest::newRow("no firmware service")
        << "wired" << current << versionFile(kAllThree) << false << QStringList{"noFwVersionTip"} << "";
    // An unreadable answer gives no tip at all, not even the one for a missing version. The next
    // row is silent too, since there is nothing to compare with.
    QTest::newRow("not JSON") << "wired" << current << QByteArray("<html>") << true << QStringList() << "";
    QTest::newRow("no current version")
        << "wired" << QVariantMap() << versionFile(kAllThree) << true << QStringList() << "";
}

void TestKeyboardFirmware::versionCheck()
{
    QFETCH(QString, connect);
    QFETCH(QVariantMap, versions);
    QFETCH(QByteArray, file);
    QFETCH(bool, rootSet);
    QFETCH(QStringList, outcome);
    QFETCH(QString, last);

    KBSetManager *settings = open(connect, 8);
    QVERIFY(settings);
    if (!file.isEmpty())
        serve("Y45", "version.json", file);
    // Done after the session is open and before the check, so the check itself has to notice that
    // the address is gone.
    if (!rootSet)
        qunsetenv("ORVANE_URL_FIRMWARE");
    settings->onKBSetInfo(versions);
    // The spies are connected before the check starts, so a tip sent during the call itself is
    // counted too.
    QSignalSpy low(settings, &KBSetManager::lowFwVersionTip);
    QSignalSpy latest(settings, &KBSetManager::lastFwVersionTip);
    QSignalSpy none(settings, &KBSetManager::noFwVersionTip);
    QSignalSpy wired(settings, &KBSetManager::needWiredTip);
    const QList<QSignalSpy *> spies{&low, &latest, &none, &wired};

    settings->getRemoteFWVersion();
    // With no tip expected there is no signal to wait for, so the request reaching the server
    // marks the point from which to look.
    if (outcome.isEmpty())
        QTRY_COMPARE(m_services->requests().size(), 1);
    else
        QTRY_COMPARE(tips(spies), outcome);
    orvane::test::deliverQueued();
    // Compared again after the queued work has run, to catch a second tip that comes after the
    // expected one.
    QCOMPARE(tips(spies), outcome);
    QCOMPARE(settings->lastFWVersion(), last);
    QCOMPARE(m_services->requests().size(), rootSet ? 1 : 0);
    if (rootSet) {
        const RecordedRequest request = m_services->requests().first();
        QCOMPARE(request.path, QString("/TolvoDriver/Firmware/Y45/version.json"));
        // The key differs from one request to the next, so only its form is checked: exactly 14
        // digits and nothing else in the query.
        QVERIFY2(QRegularExpression("^key=\\d{14}$").match(request.query).hasMatch(),
                 qPrintable(request.query));
    }
}

void TestKeyboardFirmware::receiverCheck()
{
    KBSetManager *settings = open("wireless", 8);
    QVERIFY(settings);
    // The receiver's kind is also the name of its folder on the server, so the file below is
    // served under it.
    QCOMPARE(settings->receiverKind(), QString("Dongle_Telink"));
    serve("Dongle_Telink", "version.json",
          versionFile(
              {{"FirmwareVersion", "1.1"}, {"FirmwareURL", "dongle.zip"}, {"TransparentVersion", "0.3"}}));
    settings->onKBSetInfo({{"CurFWVersion", "V1.0.2"}, {"CurDongleVersion", "V1.0"}});
    QSignalSpy low(settings, &KBSetManager::lowFwVersionTip);
    settings->getRemoteDongleVersion();
    QVERIFY(low.wait());
    QCOMPARE(settings->lastDongleVersion(), QString("1.1-0.3"));
    // The entry gives a transparent version but no address for it. The version still shows in
    // "1.1-0.3", yet only the application archive is noted for download.
    QCOMPARE(settings->firmwareEngine()->archives().keys(), QStringList{"app"});
    // The receiver has an update folder apart from the keyboard's, so the files of one do not end
    // up among those of the other.
    QCOMPARE(settings->firmwareEngine()->updateFolder(), dataFolder() + "/Dongle/firmwareUpgrade");
}

void TestKeyboardFirmware::updateLogs()
{
    KBSetManager *settings = open("wireless", 8);
    QVERIFY(settings);
    // The description holds a line break and HTML characters, to check that each line becomes a
    // bullet and that "<b>&" is shown as text and not taken as markup.
    const QJsonObject release{{"Version", "1.0.3"}, {"Date", "2026-07-01"}, {"DescriptionEn", "A\n<b>&"}};
    const QByteArray log = QJsonDocument(QJsonObject{{"Package", QJsonArray{release}}}).toJson();
    serve("Y45", "firmware_update_log.json", log);
    serve("Dongle_Telink", "dongle_update_log.json", log);
    // Set to tell scaled sizes from fixed ones: 14 times 1.25 is the 17.5px expected in the
    // keyboard's log, while the receiver's log keeps 14px.
    m_session->view.setProperty("scale", 1.25);

    QSignalSpy cleared(settings->updateLogs(), &FirmwareUpdateLogs::firmwareUpdateLogCleared);
    QSignalSpy opened(settings->updateLogs(), &FirmwareUpdateLogs::firmwareUpdateLogPopupOpened);
    QSignalSpy appended(settings->updateLogs(), &FirmwareUpdateLogs::firmwareUpdateLogAppended);
    QSignalSpy dongleAppended(settings->updateLogs(), &FirmwareUpdateLogs::dongleUpdateLogAppended);
    settings->updateLogs()->openFirmwareUpdateLogPopup();
    // Clearing and opening happen during the call, so they are checked without waiting. The text
    // needs an answer from the server and comes later.
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(opened.size(), 1);
    QVERIFY(appended.wait());
    // Taking the entry out empties this spy, so the later check for 0 shows that the receiver's
    // log added nothing to the keyboard's.
    QCOMPARE(appended.takeFirst().at(0).toString(),
             QStringLiteral("<span style=\"font-size: 17.5px;\">1.0.3（2026-07-01）<br><br></span>"
                            "<span style='color: #9A9EA6 ;'>• A<br>• &lt;b&gt;&amp;<br><br> </span>"));
    QVERIFY(dongleAppended.isEmpty());

    settings->updateLogs()->openDongleUpdateLogPopup();
    QVERIFY(dongleAppended.wait());
    QVERIFY(dongleAppended.first().at(0).toString().startsWith("<span style=\"font-size: 14px;\">1.0.3"));
    QCOMPARE(appended.size(), 0);
    QVERIFY(requestedPaths().contains("Dongle_Telink/dongle_update_log.json"));
}

void TestKeyboardFirmware::transferOrder_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QStringList>("downloads");
    QTest::addColumn<QStringList>("calls"); // "op path-below-A kind"
    // The last number in a call is the transfer kind passed to the device. It depends on the part
    // and on the chip: the main part is 8 on chip 8 and 14 on chip 6.
    QTest::addColumn<QList<int>>("waits");
    QTest::addColumn<int>("atHalf"); // the figure shown at the second transfer's 37 %, -1 for one

    const QJsonObject transparentOnly{{"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}};
    const QJsonObject mainOnly{{"FirmwareVersion", "1.0.3"},
                               {"FirmwareURL", "app.zip"},
                               {"StackVersion", "1.0.3"},
                               {"StackURL", "stack.zip"}};
    QTest::newRow("transparent only")
        << 8 << transparentOnly << QStringList{"Y45/transparent.zip"}
        << QStringList{"setUpdateMode 1", "startFirmwareUpdate /fw/firmwareUpgrade/transparent 11"}
        << QList<int>{3000} << -1;
    // Two archives but one transfer: stack and app are unpacked below the same folder, and the
    // device is given that folder.
    QTest::newRow("stack and app") << 8 << mainOnly << QStringList{"Y45/stack.zip", "Y45/app.zip"}
                                   << QStringList{"startFirmwareUpdate /fw/firmwareUpgrade 8"}
                                   << QList<int>{4000} << -1;
    // Downloads run stack, app, transparent, but the transparent part is transferred first and the
    // main part second, each after its own pause. At 37 % of the second of two transfers the
    // figure is (100 + 37) / 2, cut to 68.
    QTest::newRow("all three") << 8 << kAllThree
                               << QStringList{"Y45/stack.zip", "Y45/app.zip", "Y45/transparent.zip"}
                               << QStringList{"setUpdateMode 1",
                                              "startFirmwareUpdate /fw/firmwareUpgrade/transparent 11",
                                              "startFirmwareUpdate /fw/firmwareUpgrade 8"}
                               << QList<int>{3000, 4000} << 68;
    // The same entry as in the first row, but chip 0 enters its update mode by another call, waits
    // longer and uses kind 2.
    QTest::newRow("light controller")
        << 0 << transparentOnly << QStringList{"Y45/transparent.zip"}
        << QStringList{"enterUpdateMode", "startFirmwareUpdate /fw/firmwareUpgrade/transparent 2"}
        << QList<int>{6000} << -1;
    QTest::newRow("chip 6 main part")
        << 6 << mainOnly << QStringList{"Y45/stack.zip", "Y45/app.zip"}
        << QStringList{"startFirmwareUpdate /fw/firmwareUpgrade 14"} << QList<int>{4000} << -1;
}

void TestKeyboardFirmware::transferOrder()
{
    QFETCH(int, chip);
    QFETCH(QJsonObject, entry);
    QFETCH(QStringList, downloads);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, waits);
    QFETCH(int, atHalf);

    KBSetManager *settings = open("wired", chip);
    QVERIFY(settings);
    serve("Y45", "version.json", versionFile(entry));
    // All three archives are on the server in every row, whatever the entry names, so the list of
    // requests shows that only the named ones are fetched.
    for (const char *part : {"stack", "app", "transparent"})
        QVERIFY(writeZip(m_root.filePath(kFolder + "Y45/" + part + ".zip"), QString(part) + ".bin"));
    settings->onKBSetInfo(
        {{"CurFWVersion", "V1.0.2"}, {"CurTransparentVersion", "V2.0.0"}, {"LightMCUPid", "23369"}});
    QSignalSpy low(settings, &KBSetManager::lowFwVersionTip);
    settings->getRemoteFWVersion();
    QVERIFY(low.wait());
    // Drops the request for version.json, so that the later comparison sees the archives alone.
    m_services->clearRequests();

    QSignalSpy progress(settings, &KBSetManager::progressNum);
    QSignalSpy errors(settings, &KBSetManager::updateError);
    QSignalSpy installed(settings, &KBSetManager::firmwareInstalled);
    settings->downloadFWUpgradeFile();
    // Steps the clock through each pause until the figure shown reaches 100, and notes the pauses
    // in m_waits.
    QVERIFY(runThroughPauses(
        settings->firmwareEngine()->transfers(), m_clock,
        [&progress] { return !progress.isEmpty() && progress.last().at(0).toInt() == 100; }, &m_waits));
    orvane::test::deliverQueued();
    QVERIFY(errors.isEmpty());
    // The session takes the keyboard's "new version" mark off.
    QCOMPARE(installed.count(), 1);
    QCOMPARE(installed.first().at(0).toBool(), false);

    QCOMPARE(requestedPaths(), downloads);
    QStringList made;
    // No row expects startDongleUpdate. It is asked for so that a keyboard update sent to the
    // receiver by mistake would show up in the list.
    for (const QJsonObject &line : journalLines(
             "kb1", {"setUpdateMode", "enterUpdateMode", "startFirmwareUpdate", "startDongleUpdate"})) {
        const QJsonArray args = line.value("args").toArray();
        QString call = line.value("op").toString();
        // Builds the same text as the table. The mode call shows its number, a call without
        // arguments stays a bare name, and a transfer shows its path below the data folder and its
        // kind.
        if (call == "setUpdateMode")
            call += " " + QString::number(args.at(0).toInt());
        else if (!args.isEmpty())
            call += " " + args.at(0).toString().mid(dataFolder().size()) + " " +
                    QString::number(args.at(1).toInt());
        made << call;
        // Of the kinds in the table, 8, 11, 14 and 2, only 2 matches here. That transfer must
        // carry the LightMCUPid reported above, along with the interface number.
        if (call.contains(" 2") && line.value("op") == "startFirmwareUpdate") {
            const QJsonObject options = args.at(2).toObject();
            QCOMPARE(options.value("Pid").toString(), QString("23369"));
            QCOMPARE(options.value("Iface").toInt(), 2);
        }
    }
    QCOMPARE(made, calls);
    QCOMPARE(m_waits, waits);
    if (atHalf >= 0) {
        QList<int> shown;
        for (const QList<QVariant> &args : progress)
            shown << args.at(0).toInt();
        // The end of the first of two transfers shows as 50 and not as 100. Otherwise the wait
        // above would end before the second transfer.
        QVERIFY(shown.contains(50) && shown.indexOf(50) < shown.indexOf(100));
        QCOMPARE(FirmwareTransferRunner::overallProgress(37, 2, 2), atHalf);
    }
    // The application archive must have been unpacked into its own folder. Rows that do not
    // download it pass by the second condition.
    QVERIFY(QFileInfo::exists(settings->firmwareEngine()->updateFolder() + "/app/app.bin") ||
            !downloads.contains("Y45/app.zip"));
}

void TestKeyboardFirmware::failures_data()
{
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<QJsonObject>("update");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<QStringList>("started"); // transfers the device was asked for

    QTest::newRow("start refused") << QJsonObject{{"startFirmwareUpdate", QJsonObject{{"code", 0}}}}
                                   << QJsonObject{{"stepMs", 2}} << false
                                   << QStringList{"startFirmwareUpdate"};
    // The device reports the error at 40 while the transparent part is being sent. The main part
    // must then not be started, so the list holds one call and not two.
    QTest::newRow("device error in the first of two")
        << QJsonObject() << QJsonObject{{"stepMs", 2}, {"errorAt", 40}} << false
        << QStringList{"startFirmwareUpdate"};
    QTest::newRow("stalled download") << QJsonObject() << QJsonObject{{"stepMs", 2}} << true << QStringList();
}

void TestKeyboardFirmware::failures()
{
    QFETCH(QJsonObject, fail);
    QFETCH(QJsonObject, update);
    QFETCH(bool, stall);
    QFETCH(QStringList, started);

    KBSetManager *settings = open("wired", 8, fail, update);
    QVERIFY(settings);
    serve("Y45", "version.json", versionFile(kAllThree));
    for (const char *part : {"stack", "app", "transparent"})
        QVERIFY(writeZip(m_root.filePath(kFolder + "Y45/" + part + ".zip"), QString(part) + ".bin"));
    if (stall) {
        // Promises 1000 bytes, sends two and then stalls, so the download can end only by the
        // timeout. The real app.zip is on disk as well, and the row relies on the route being used
        // in its place.
        FakeRoute route;
        route.path = "/" + kFolder + "Y45/app.zip";
        route.chunks = {"PK"};
        route.contentLength = 1000;
        route.stall = true;
        m_services->addRoute(route);
    }
    settings->onKBSetInfo({{"CurFWVersion", "V1.0.2"}, {"CurTransparentVersion", "V2.0.0"}});
    QSignalSpy low(settings, &KBSetManager::lowFwVersionTip);
    settings->getRemoteFWVersion();
    QVERIFY(low.wait());

    QSignalSpy errors(settings, &KBSetManager::updateError);
    // Short for the stalled download only: a loaded machine may pause a healthy one that long.
    if (stall)
        settings->firmwareEngine()->updater()->setTransferTimeout(500);
    settings->downloadFWUpgradeFile();
    // Ends at the first error. The queued work is run afterwards so that a second report of the
    // same failure would be counted.
    QVERIFY(runThroughPauses(settings->firmwareEngine()->transfers(), m_clock,
                             [&errors] { return !errors.isEmpty(); }));
    orvane::test::deliverQueued();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(journalOps("kb1", {"startFirmwareUpdate"}), started);
    // Nothing of the failed update may be left over, neither archives nor waiting transfers, or
    // the next update would start with stale parts.
    QVERIFY(!settings->firmwareEngine()->hasArchives());
    QVERIFY(!settings->firmwareEngine()->transfers()->hasPending());

    // The next check offers the update again, from the start.
    low.clear();
    settings->getRemoteFWVersion();
    QVERIFY(low.wait());
    // Stack, app and transparent are all noted again, even if some of them had already been
    // downloaded or sent.
    QCOMPARE(settings->firmwareEngine()->archives().size(), 3);
}

// A version file or an archive over its budget ends the check or the update with the reason, which
// the pop-ups show, instead of "no updates" or a bare failure; the next check starts without it.
void TestKeyboardFirmware::refusedDownloadsSayWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("version file over its budget") << "version.json"
                                                  << "The version file is larger than its limit of 1 MiB.";
    QTest::newRow("archive over its budget") << "app.zip"
                                             << "The firmware download is larger than its limit of 128 MiB.";
}

void TestKeyboardFirmware::refusedDownloadsSayWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    KBSetManager *settings = open("wired", 8);
    QVERIFY(settings);
    serve("Y45", "version.json", versionFile(kAllThree));
    for (const char *part : {"stack", "app", "transparent"})
        QVERIFY(writeZip(m_root.filePath(kFolder + "Y45/" + part + ".zip"), QString(part) + ".bin"));
    FakeRoute oversized;
    oversized.path = "/" + kFolder + "Y45/" + file;
    // Just two bytes are sent before the stall, so the refusal has to come from the announced
    // length and not from counting what arrives.
    oversized.body = "{}";
    // 2 GiB is above both limits, so the same route serves both rows. The LL is needed because
    // 2147483648 does not fit in a 32-bit int.
    oversized.contentLength = 2LL * 1024 * 1024 * 1024;
    oversized.stall = true;
    m_services->addRoute(oversized);
    settings->onKBSetInfo({{"CurFWVersion", "V1.0.2"}, {"CurTransparentVersion", "V2.0.0"}});
    QSignalSpy low(settings, &KBSetManager::lowFwVersionTip);
    QSignalSpy none(settings, &KBSetManager::noFwVersionTip);
    QSignalSpy errors(settings, &KBSetManager::updateError);

    settings->getRemoteFWVersion();
    // A refused version file ends the check itself. A refused archive shows only later, so that
    // row first needs a good check with no reason set, and then the download.
    if (file == "version.json") {
        QTRY_COMPARE(none.size(), 1);
    } else {
        QVERIFY(low.wait());
        QCOMPARE(settings->refusal(), QString());
        settings->downloadFWUpgradeFile();
        QTRY_COMPARE(errors.size(), 1);
    }
    orvane::test::deliverQueued();
    QCOMPARE(settings->refusal(), refusal);
    // An update is offered only in the archive row, since the version file could be read there.
    QCOMPARE(low.size(), file == "version.json" ? 0 : 1);

    // With the route gone the ordinary files are served again, so the next check has no cause for
    // a refusal.
    m_services->clearRoutes();
    QSignalSpy cleared(settings, &KBSetManager::refusalChanged);
    settings->getRemoteFWVersion();
    // Checked right after the call with no wait: starting a check must clear the old reason at
    // once, before any answer arrives.
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(settings->refusal(), QString());
}

// The moc file is included after the class because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same unit.
ORVANE_TEST_MAIN(TestKeyboardFirmware)
#include "tst_firmware.moc"
