/*
 * Tests the update check, the release notes and the welcome page of a ConfigSetManager against a
 * fake software repository and a fake maintenance tool. Environment variables tie the parts
 * together: one points the manager at the fake server, others tell the tool what to print, how to
 * exit and where to log its arguments. A test sets up routes, tool and record file first, then
 * starts the manager from a ConfigSetFixture and triggers an action. Answers arrive through the
 * event loop, so a test waits for a closed connection or a signal before it checks state, requests
 * and the files in SoftwareFiles::folder().
 */
#include "app/softwarefiles.h"
#include "configsetfixture.h"
#include "fakeservices.h"
#include "testhome.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using orvane::test::ConfigSetFixture;
using orvane::test::FakeRoute;
using orvane::test::FakeServices;

namespace
{

// Ends in a slash because file names are appended as they are: "version.json" gives the full path
// that the fake server routes and that the tests compare with request.path.
const QString repository = "/TolvoDriver/Software/repositoryAudioWin/";

// The values are the indexes handed to setOptLanguageIndex(), so they must not be renumbered; 2 is
// left out on purpose of the numbering here, and no test uses it.
enum Language { Chinese = 0, English = 1, Japanese = 3 };

// A file that is missing or cannot be opened reads as empty, just like an empty file. Comparisons
// with expected content then fail normally, and parsing the result as JSON gives an empty object.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, since the target folder may not exist yet, and replaces old
// content because WriteOnly truncates. The QVERIFY leaves only this helper: a failed open marks
// the test as failed, but the caller runs on. The data is flushed when f goes out of scope, so the
// caller can rely on it being on disk.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Wraps the entries in the "Package" array, the layout used both for the served notes and for the
// record file major_updates_log.json.
QByteArray notesFile(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject{{"Package", entries}}).toJson();
}

// The tool sits beside the test executable, a place shared by all tests in this class. A leftover
// copy would make the tests for a missing tool find one, so cleanup() deletes it.
QString toolPath()
{
    return QCoreApplication::applicationDirPath() + "/ORVANEMaintenanceTool";
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row gets its own fake server.
// The scratch folder belongs to the test object and outlives the rows; installTool() therefore
// resets the files it keeps there.
class TestUpdate : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServices> services;
    QTemporaryDir scratch;

    // The fake services answer the software repository; the manager is made before the root is
    // set, so only the requests of the test itself reach them.
    ConfigSetManager &startWithService(ConfigSetFixture &f, Language language = English)
    {
        // Set before start(), so the manager comes up in the language under test.
        f.language->setOptLanguageIndex(language);
        // Takes the one message logged by a start without a repository address. Qt Test fails the
        // test if an ignored message never comes, so this also proves that start() found no
        // service.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("service unavailable"));
        ConfigSetManager &m = f.start();
        // Set only after start(): the address is picked up by the requests that follow, which
        // keeps the version download of the start out of the request counts.
        qputenv("ORVANE_URL_SOFTWARE", services->baseUrl().toLatin1());
        return m;
    }

    // A download is over once its connection is closed: the handler clears its cache before it reports.
    void waitForDownload(QSignalSpy &closed) { QTRY_VERIFY_WITH_TIMEOUT(closed.count() > 0, 10000); }

    // Adds one file to the fake repository. It must run before the request that wants the file.
    void serve(const QString &file, const QByteArray &body)
    {
        FakeRoute r;
        r.path = repository + file;
        r.body = body;
        services->addRoute(r);
    }

    // Puts a runnable tool in place and passes its behaviour through the environment: the text to
    // print, the exit code and the file that receives its arguments. Call it before the action
    // that starts the tool. The delay variable is not touched here, so a test that needs a slow
    // tool sets it itself.
    void installTool(const QByteArray &output, int exitCode)
    {
        // QFile::copy() does not overwrite an existing file, so an older copy has to go first.
        QFile::remove(toolPath());
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/ORVANEMaintenanceTool"), toolPath()));
        // The copy takes over the permissions of the source file; setting them here makes it
        // executable whatever those were.
        QFile::setPermissions(toolPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(scratch.filePath("tool-output"), output);
        qputenv("ORVANE_FAKE_TOOL_OUTPUT", scratch.filePath("tool-output").toLocal8Bit());
        qputenv("ORVANE_FAKE_TOOL_EXIT", QByteArray::number(exitCode));
        qputenv("ORVANE_FAKE_TOOL_ARGS", scratch.filePath("tool-args").toLocal8Bit());
        // The tool adds one line per run to this file. Starting without it lets a test read the
        // number of runs from the number of lines: two checks give "--checkupdates" twice.
        QFile::remove(scratch.filePath("tool-args"));
    }

private slots:
    // The server has to listen before a test asks for baseUrl(). If listening fails, Qt Test skips
    // the test function.
    void init()
    {
        services = std::make_unique<FakeServices>();
        QVERIFY(services->listen());
    }

    // Runs after failed tests too, which is why the variables are unset here and not at the end of
    // each test. A leftover address would let the next start() send a request, and a leftover
    // delay would slow the next tool. The other tool variables may stay, as installTool() sets
    // them anew.
    void cleanup()
    {
        qunsetenv("ORVANE_URL_SOFTWARE");
        qunsetenv("ORVANE_FAKE_TOOL_DELAY");
        QFile::remove(toolPath());
        services.reset();
    }

    // The rows pin a comparison part by part, as numbers, with missing or non-numeric parts
    // counted as 0. "1.1" beats "1.0.2" at the second part (1 > 0), "1.0.10" beats "1.0.9" because
    // 10 > 9 although text order says otherwise, and "1.0.x" reads as 1.0.0, which is older than
    // 1.0.2.
    void isNewerVersion_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("newer");
        QTest::newRow("trailing zero") << "1.0.2"
                                       << "1.0.2.0" << false;
        QTest::newRow("patch") << "1.0.2"
                               << "1.0.3" << true;
        QTest::newRow("shorter but newer") << "1.0.2"
                                           << "1.1" << true;
        QTest::newRow("older") << "1.0.2"
                               << "1.0.1" << false;
        QTest::newRow("same, fewer parts") << "1.0.0"
                                           << "1.0" << false;
        QTest::newRow("major") << "1.9.9"
                               << "2" << true;
        QTest::newRow("numeric, not text") << "1.0.9"
                                           << "1.0.10" << true;
        QTest::newRow("not a number counts 0") << "1.0.2"
                                               << "1.0.x" << false;
        QTest::newRow("empty") << "1.0.2"
                               << "" << false;
    }
    void isNewerVersion()
    {
        QFETCH(QString, current);
        QFETCH(QString, remote);
        QFETCH(bool, newer);
        // The remote version comes first in the call, while the table lists the current one first:
        // the row "patch" asks isNewerVersion("1.0.3", "1.0.2").
        QCOMPARE(SoftwareUpdate::isNewerVersion(remote, current), newer);
    }

    // The flag needs two things at once: a version newer than the running 1.0.2 and IsPush as the
    // string "1". The number 1 does not count, and a body that is not JSON leaves the flag false.
    void versionFileAtStart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("updated");
        QTest::newRow("pushed newer") << QByteArray(R"({"Version":"1.0.3","IsPush":"1"})") << true;
        QTest::newRow("not pushed") << QByteArray(R"({"Version":"1.0.3","IsPush":"0"})") << false;
        QTest::newRow("same version") << QByteArray(R"({"Version":"1.0.2","IsPush":"1"})") << false;
        QTest::newRow("push as number") << QByteArray(R"({"Version":"1.0.3","IsPush":1})") << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << false;
    }
    void versionFileAtStart()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, updated);
        serve("version.json", file);
        // Set before start(), unlike in startWithService(), because the download made by the start
        // itself is what this test looks at.
        qputenv("ORVANE_URL_SOFTWARE", services->baseUrl().toLatin1());
        ConfigSetFixture f;
        // The spy exists before start(), so the closing of the connection cannot be missed.
        QSignalSpy closed(services.get(), &FakeServices::connectionClosed);
        ConfigSetManager &m = f.start();
        waitForDownload(closed);
        QCOMPARE(m.softwareUpdate()->updated(), updated);
        // The file is kept byte for byte, even when it cannot be parsed: the row "not JSON"
        // expects "<html>" on disk.
        QCOMPARE(readFile(SoftwareFiles::folder() + "/version.json"), file);
        // Exactly one request: starting asks for the version file and not for the release notes.
        QCOMPARE(services->requests().size(), 1);
        const auto request = services->requests().first();
        QCOMPARE(request.path, repository + "version.json");
        QCOMPARE(request.header("Accept"),
                 QByteArray("application/zip, application/x-zip-compressed, application/x-zip"));
        QVERIFY(request.header("User-Agent").startsWith("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
    }

    // No route is added, so the download of version.json fails. Afterwards the flag must be false
    // and no version file may be left in the folder.
    void failedVersionDownloadChangesNothing()
    {
        qputenv("ORVANE_URL_SOFTWARE", services->baseUrl().toLatin1());
        writeFile(SoftwareFiles::folder() + "/version.json", R"({"Version":"9.9.9","IsPush":"1"})");
        ConfigSetFixture f;
        QSignalSpy closed(services.get(), &FakeServices::connectionClosed);
        ConfigSetManager &m = f.start();
        waitForDownload(closed);
        QVERIFY(!m.softwareUpdate()->updated());
        QVERIFY(!QFile::exists(SoftwareFiles::folder() + "/version.json"));
    }

    // Each entry becomes one HTML fragment with a title line and a bulleted text. Chinese and
    // Japanese texts are wrapped in a coloured span, English text is not, so the expected markup
    // also shows which language was picked.
    void releaseNotes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<QStringList>("fragments");
        const QJsonObject ab{
            {"Version", "1.0.3"}, {"Date", "2026-07-01"}, {"DescriptionZh", "A\nB"}, {"DescriptionEn", "E"}};
        QTest::newRow("Chinese") << int(Chinese) << 1.0 << QJsonArray{ab}
                                 << QStringList{
                                        "<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>"
                                        "<span style='color: #9A9EA6 ;'>• A<br>• B<br><br> </span>"};
        // The title size is 14 px times the scale of the view: 14 * 1.25 = 17.5.
        QTest::newRow("scaled") << int(Chinese) << 1.25 << QJsonArray{ab}
                                << QStringList{
                                       "<span style=\"font-size: 17.5px;\">1.0.3（2026-07-01）<br><br></span>"
                                       "<span style='color: #9A9EA6 ;'>• A<br>• B<br><br> </span>"};
        QTest::newRow("English")
            << int(English) << 1.0 << QJsonArray{ab}
            << QStringList{"<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>• E<br><br>"};
        // The fallback is decided for each entry by itself. The first has no Japanese text and
        // shows E4 in the plain English form; the second has one and shows J3 in the span.
        QTest::newRow("Japanese in the second entry only")
            << int(Japanese) << 1.0
            << QJsonArray{QJsonObject{{"Version", "1.0.4"},
                                      {"Date", "2026-08-01"},
                                      {"DescriptionZh", "Z"},
                                      {"DescriptionEn", "E4"}},
                          QJsonObject{{"Version", "1.0.3"},
                                      {"Date", "2026-07-01"},
                                      {"DescriptionEn", "E3"},
                                      {"DescriptionJa", "J3"}}}
            << QStringList{"<span style=\"font-size: 14px;\">1.0.4（2026-08-01）<br><br></span>• E4<br><br>",
                           "<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>"
                           "<span style='color: #9A9EA6 ;'>• J3<br><br> </span>"};
        // An empty text is still one line, so one bullet with nothing after it remains.
        QTest::newRow("empty Chinese text")
            << int(Chinese) << 1.0
            << QJsonArray{QJsonObject{{"Version", "1.0.3"}, {"Date", "2026-07-01"}, {"DescriptionZh", ""}}}
            << QStringList{"<span style=\"font-size: 14px;\">1.0.3（2026-07-01）<br><br></span>"
                           "<span style='color: #9A9EA6 ;'>• <br><br> </span>"};
        // Server text is escaped while the markup built around it is not: "<b>&\nx" becomes
        // "&lt;b&gt;&amp;", then a real line break and the bullet for "x". Title and date are
        // escaped as well, quotes included.
        QTest::newRow("server markup is escaped")
            << int(Chinese) << 1.0
            << QJsonArray{QJsonObject{
                   {"Version", "<i>1</i>"}, {"Date", "\"d\""}, {"DescriptionZh", "<b>&\nx"}}}
            << QStringList{
                   "<span style=\"font-size: 14px;\">&lt;i&gt;1&lt;/i&gt;（&quot;d&quot;）<br><br></span>"
                   "<span style='color: #9A9EA6 ;'>• &lt;b&gt;&amp;<br>• x<br><br> </span>"};
        // The empty entry list is the sign for releaseNotes() to serve a body that cannot be
        // parsed; no fragment may follow.
        QTest::newRow("not JSON") << int(Chinese) << 1.0 << QJsonArray{} << QStringList{};
    }
    void releaseNotes()
    {
        QFETCH(int, language);
        QFETCH(double, scale);
        QFETCH(QJsonArray, entries);
        QFETCH(QStringList, fragments);
        serve("software_update_log.json", entries.isEmpty() ? QByteArray("not json") : notesFile(entries));
        ConfigSetFixture f;
        // Set before the manager starts, as the font size in the fragments depends on it.
        f.view.setProperty("scale", scale);
        ConfigSetManager &m = startWithService(f, Language(language));
        // One list takes all three signals, so the comparisons below check their order as well as
        // their content.
        QStringList events;
        connect(m.releaseNotes(), &ReleaseNotes::driverUpdateLogCleared, this, [&] { events << "cleared"; });
        connect(m.releaseNotes(), &ReleaseNotes::driverUpdateLogPopupOpened, this,
                [&] { events << "opened"; });
        connect(m.releaseNotes(), &ReleaseNotes::driverUpdateLogAppended, this,
                [&](const QString &html) { events << html; });
        QSignalSpy closed(services.get(), &FakeServices::connectionClosed);

        m.releaseNotes()->openDriverUpdateLogPopup();
        // Both events come during the call itself, before any download has finished: the popup
        // opens empty and the fragments are appended later.
        QCOMPARE(events, (QStringList{"cleared", "opened"}));
        waitForDownload(closed);
        // Skips "cleared" and "opened"; what remains must be one fragment per entry, in the order
        // of the served file.
        QCOMPARE(events.mid(2), fragments);
        // value(0) gives a default request if none came in, so the comparison fails instead of the
        // test aborting on an empty list. The key differs between runs, so only its form of
        // exactly 14 digits is checked.
        const auto request = services->requests().value(0);
        QCOMPARE(request.path, repository + "software_update_log.json");
        QVERIFY2(QRegularExpression("^key=\\d{14}$").match(request.query).hasMatch(),
                 qPrintable(request.query));
    }

    void noServiceNoNotes()
    {
        ConfigSetFixture f;
        // One ignoreMessage() takes one message. The start logs the first and opening the popup
        // logs the second, hence the same call twice.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("service unavailable \\(ORVANE_URL_SOFTWARE not set\\)"));
        ConfigSetManager &m = f.start();
        QSignalSpy appended(m.releaseNotes(), &ReleaseNotes::driverUpdateLogAppended);
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("service unavailable \\(ORVANE_URL_SOFTWARE not set\\)"));
        m.releaseNotes()->openDriverUpdateLogPopup();
        // Without the service nothing is asked for: whatever the call posted has run once events are in.
        QCoreApplication::processEvents();
        QCOMPARE(appended.count(), 0);
        // The software folder must not even be created when there is no service to load from.
        QVERIFY(!QDir(SoftwareFiles::folder()).exists());
    }

    // Only the first entry of the served list goes into the record. It keeps its fields and gains
    // "Displayed": false. An empty list still gives a record, holding nothing but that flag, with
    // an empty version and log.
    void newestEntryMakesRecord_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QJsonObject>("recorded");
        const QJsonObject newest{{"Version", "1.0.3"},
                                 {"Date", "2026-07-01"},
                                 {"DescriptionEn", "A\nB"},
                                 {"MajorUpdatesIncluded", true},
                                 {"DescriptionEn_1", "one"}};
        QJsonObject newestRecorded = newest;
        newestRecorded["Displayed"] = false;
        QTest::newRow("two entries") << QJsonArray{newest, QJsonObject{{"Version", "1.0.2"}}} << "1.0.3"
                                     << "• A\n• B" << newestRecorded;
        QTest::newRow("empty Package") << QJsonArray{} << ""
                                       << "" << QJsonObject{{"Displayed", false}};
    }
    void newestEntryMakesRecord()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(QString, version);
        QFETCH(QString, log);
        QFETCH(QJsonObject, recorded);
        // The notes are served before the manager starts, and the spy is set up before the fetch,
        // so neither the request nor its end can come too early.
        serve("software_update_log.json", notesFile(entries));
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        QSignalSpy closed(services.get(), &FakeServices::connectionClosed);
        m.releaseNotes()->getRemoteDriverUpdateLog(true);
        waitForDownload(closed);
        QCOMPARE(m.releaseNotes()->softwareVersion(), version);
        QCOMPARE(m.releaseNotes()->latestUpdateLog(), log);
        const QString recordPath = SoftwareFiles::folder() + "/major_updates_log.json";
        // Compared as parsed objects, so the order of the keys in the file does not matter.
        QCOMPARE(QJsonDocument::fromJson(readFile(recordPath)).object(),
                 (QJsonObject{{"Package", QJsonArray{recorded}}}));
        QVERIFY(readFile(recordPath).contains("\n    \"Package\"")); // indented

        // Must rewrite the record with only the flag changed; the comparison covers the other
        // fields too, so a lost field would show up here.
        m.releaseNotes()->setDisplayed();
        recorded["Displayed"] = true;
        QCOMPARE(QJsonDocument::fromJson(readFile(recordPath)).object(),
                 (QJsonObject{{"Package", QJsonArray{recorded}}}));
    }

    // The three texts come from the fields numbered _1 to _3. Japanese falls back to English field
    // by field: there is no DescriptionJa_2, so the second text is "e2". Chinese does not fall
    // back and shows a bare bullet, which is also what a field missing in every language gives.
    void recordFillsWelcomePage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("English") << int(English) << QStringList{"• e1\n• e1b", "• e2", "• "};
        QTest::newRow("Japanese") << int(Japanese) << QStringList{"• j1", "• e2", "• "};
        QTest::newRow("Chinese") << int(Chinese) << QStringList{"• z1", "• ", "• "};
    }
    void recordFillsWelcomePage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, contents);
        const QJsonObject entry{{"Version", "V1.1.0"},     {"Date", "2026-07-01"},
                                {"Displayed", false},      {"DescriptionEn_1", "e1\ne1b"},
                                {"DescriptionEn_2", "e2"}, {"DescriptionJa_1", "j1"},
                                {"DescriptionZh_1", "z1"}};
        ConfigSetFixture f;
        // Written between making the fixture and start(), because the manager fills the page from
        // this file when it starts.
        writeFile(SoftwareFiles::folder() + "/major_updates_log.json",
                  QJsonDocument(QJsonObject{{"Package", QJsonArray{entry}}}).toJson());
        f.language->setOptLanguageIndex(language);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("service unavailable"));
        ConfigSetManager &m = f.start();
        // The leading "V" of the stored version is dropped, and the dashes of the date become
        // slashes.
        QCOMPARE(m.releaseNotes()->softwareVersion(), QString("1.1.0"));
        QCOMPARE(m.releaseNotes()->date(), QString("2026/07/01"));
        QCOMPARE(
            (QStringList{m.releaseNotes()->welcomePageContent1(), m.releaseNotes()->welcomePageContent2(),
                         m.releaseNotes()->welcomePageContent3()}),
            contents);
        // The texts are filled even though the page stays hidden: this entry has no major flag,
        // and 1.1.0 is not the running version.
        QVERIFY(!m.releaseNotes()->welcomePageVisible());
    }

    // The welcome page of a major update shows once, for the version that is running.
    void welcomePageShowsOnce_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("visible");
        // This entry meets all the conditions. The hidden rows each change one thing about it, so
        // a failing row names the condition that broke.
        const QJsonObject major{{"Version", "V1.0.2"}, {"MajorUpdatesIncluded", true}, {"Displayed", false}};
        QTest::newRow("major, not shown") << major << true;
        QJsonObject entry = major;
        entry["Displayed"] = true;
        QTest::newRow("already shown") << entry << false;
        entry = major;
        entry["MajorUpdatesIncluded"] = false;
        QTest::newRow("not major") << entry << false;
        entry.remove("MajorUpdatesIncluded");
        QTest::newRow("no major flag") << entry << false;
        // Back to the full entry, so that the next three rows differ in the version alone.
        entry = major;
        entry["Version"] = "1.1.0";
        QTest::newRow("a version not yet installed") << entry << false;
        entry["Version"] = "1.0.1";
        QTest::newRow("an older version") << entry << false;
        entry["Version"] = "1.0.2.0";
        QTest::newRow("same version, written longer") << entry << true;
    }
    void welcomePageShowsOnce()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(bool, visible);
        const QString recordPath = SoftwareFiles::folder() + "/major_updates_log.json";
        {
            // The inner scope ends the first manager and its fixture before the second start, as
            // closing and reopening the program would.
            ConfigSetFixture f;
            writeFile(recordPath, QJsonDocument(QJsonObject{{"Package", QJsonArray{entry}}}).toJson());
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("service unavailable"));
            ConfigSetManager &m = f.start();
            QCOMPARE(m.releaseNotes()->welcomePageVisible(), visible);
            // A hidden page cannot be dismissed, so these rows end here.
            if (!visible)
                return;
            // Dismissed: the page records it.
            m.releaseNotes()->setWelcomePageVisible(false);
            m.releaseNotes()->setDisplayed();
        }
        // Read before the second fixture is made, while the record written by the first run is
        // still in place.
        const QJsonObject stored =
            QJsonDocument::fromJson(readFile(recordPath)).object()["Package"].toArray().first().toObject();
        QCOMPARE(stored["Displayed"], QJsonValue(true));
        // The settings folder goes with a new fixture, the record stays: the next start shows nothing.
        ConfigSetFixture again;
        // Puts the dismissed entry into the folder of the new fixture before start() reads it.
        writeFile(recordPath, QJsonDocument(QJsonObject{{"Package", QJsonArray{stored}}}).toJson());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("service unavailable"));
        QVERIFY(!again.start().releaseNotes()->welcomePageVisible());
    }

    // Fetching the same notes again does not bring a dismissed welcome page back.
    void refetchedNotesKeepTheWelcomeShown()
    {
        // Major and equal to the running version, the case in which a reset flag would show the
        // page again.
        const QJsonObject newest{{"Version", "1.0.2"}, {"MajorUpdatesIncluded", true}};
        serve("software_update_log.json", notesFile({newest}));
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        const QString recordPath = SoftwareFiles::folder() + "/major_updates_log.json";
        // Reads the file anew on each call, so it sees what is on disk and not what the manager
        // holds. A missing flag comes back as undefined, which equals neither true nor false.
        auto displayed = [&] {
            const QJsonArray packages =
                QJsonDocument::fromJson(readFile(recordPath)).object().value("Package").toArray();
            return packages.first().toObject().value("Displayed");
        };
        // The notes are in once the version they name is shown.
        auto fetch = [&] {
            // Cleared first so that the wait below means something: on the second fetch the old
            // "1.0.2" would otherwise satisfy it at once, before the new answer is in.
            m.releaseNotes()->setSoftwareVersion(QString());
            m.releaseNotes()->getRemoteDriverUpdateLog(true);
            QTRY_COMPARE(m.releaseNotes()->softwareVersion(), QString("1.0.2"));
        };
        fetch();
        QCOMPARE(displayed(), QJsonValue(false));
        m.releaseNotes()->setDisplayed();
        QCOMPARE(displayed(), QJsonValue(true));

        fetch();
        // Proves that the second fetch really reached the server, so the flag survived a rewrite
        // of the record and not a skipped download.
        QCOMPARE(services->requestCount(repository + "software_update_log.json"), 2);
        QCOMPARE(displayed(), QJsonValue(true));
    }

    // The text printed by the tool decides the signal. A listed update with a version gives
    // lowVersion and a request for the notes, error texts give failUpdate, the rest noVersion. The
    // flag `updated` is cleared only by answers that are neither a usable list nor a known
    // message.
    void checkForUpdates_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("updatedAfter"); // `updated` was true before the check
        QTest::addColumn<bool>("notesRequested");
        QTest::addColumn<int>("failure");
        const int none = SoftwareUpdate::NoUpdateFailure;
        const int unreachable = SoftwareUpdate::UpdateServerUnreachable;
        QTest::newRow("update listed")
            << QByteArray(R"(<updates><update version="1.0.3" name="Orvane"/></updates>)") << "lowVersion"
            << true << true << none;
        QTest::newRow("no updates") << QByteArray("There are currently no updates available.") << "noVersion"
                                    << true << false << none;
        QTest::newRow("network error") << QByteArray("Network error while downloading 'Updates.xml'")
                                       << "failUpdate" << true << false << unreachable;
        QTest::newRow("no remote tree")
            << QByteArray("Cannot retrieve remote tree") << "failUpdate" << true << false << unreachable;
        // Holds both an error and the "no updates" words. The error has to win, or a broken
        // connection would be reported as being up to date.
        QTest::newRow("network error mentioning no updates")
            << QByteArray("Network error: no updates available") << "failUpdate" << true << false
            << unreachable;
        QTest::newRow("not XML") << QByteArray("something else entirely") << "noVersion" << false << false
                                 << none;
        // An update element without a version is not an update; it is treated like unknown output.
        QTest::newRow("update without version")
            << QByteArray("<updates><update/></updates>") << "noVersion" << false << false << none;
    }
    void checkForUpdates()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, signal);
        QFETCH(bool, updatedAfter);
        QFETCH(bool, notesRequested);
        serve("software_update_log.json", notesFile({QJsonObject{{"Version", "1.0.3"}}}));
        installTool(output, 0);
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        // Starts from true, so that the rows which clear the flag can be told from those which
        // leave it alone.
        m.softwareUpdate()->setUpdated(true);
        // The underscore is needed because `signals` is a macro in Qt.
        QStringList signals_;
        connect(m.softwareUpdate(), &SoftwareUpdate::lowVersion, this, [&] { signals_ << "lowVersion"; });
        connect(m.softwareUpdate(), &SoftwareUpdate::noVersion, this, [&] { signals_ << "noVersion"; });
        connect(m.softwareUpdate(), &SoftwareUpdate::failUpdate, this, [&] { signals_ << "failUpdate"; });
        QSignalSpy closed(services.get(), &FakeServices::connectionClosed);

        QVERIFY(m.softwareUpdate()->updateToolAvailable());
        m.softwareUpdate()->checkForUpdates();
        // The tool runs beside the window: its answer comes through the event loop.
        QVERIFY(signals_.isEmpty());
        // Compares the whole list, so a second signal sent along with the expected one fails the
        // test.
        QTRY_COMPARE(signals_, QStringList{signal});
        QCOMPARE(m.softwareUpdate()->updated(), updatedAfter);
        QTEST(m.softwareUpdate()->updateFailure(), "failure");
        QCOMPARE(readFile(scratch.filePath("tool-args")), QByteArray("--checkupdates\n"));
        // The test never asks for the notes itself: finding an update has to trigger the fetch.
        if (notesRequested) {
            waitForDownload(closed);
            QCOMPARE(m.releaseNotes()->softwareVersion(), QString("1.0.3"));
        }
        // Lets anything already posted run before the requests are counted, so an unwanted fetch
        // has a chance to appear.
        QCoreApplication::processEvents();
        QCOMPARE(services->requestCount(repository + "software_update_log.json"), notesRequested ? 1 : 0);
        if (notesRequested)
            QVERIFY(QRegularExpression("^key=\\d{14}$").match(services->requests().first().query).hasMatch());
    }

    // A second click while the tool still runs waits for the same answer instead of starting it again.
    void checkRunsOneToolAtATime()
    {
        installTool("There are currently no updates available.", 0);
        // Keeps the first tool running while the second call comes in.
        qputenv("ORVANE_FAKE_TOOL_DELAY", "1");
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        QSignalSpy none(m.softwareUpdate(), &SoftwareUpdate::noVersion);
        m.softwareUpdate()->checkForUpdates();
        m.softwareUpdate()->checkForUpdates();
        // Two calls, one answer; the single line in the argument file below shows that just one
        // tool ran.
        QTRY_COMPARE_WITH_TIMEOUT(none.count(), 1, 10000);
        QCOMPARE(readFile(scratch.filePath("tool-args")), QByteArray("--checkupdates\n"));
        // Waits until the finished process object is gone, so the third call starts a tool of its
        // own and is not taken for part of the run that has just answered.
        QTRY_VERIFY(!m.softwareUpdate()->findChild<QProcess *>());
        m.softwareUpdate()->checkForUpdates();
        QTRY_COMPARE(none.count(), 2);
    }

    // A tool that does not answer in time is killed, and the check reports it once the tool is gone.
    void checkTimesOut()
    {
        installTool("There are currently no updates available.", 0);
        qputenv("ORVANE_FAKE_TOOL_DELAY", "5");
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        // Far shorter than the tool's delay, so the time limit is sure to strike first.
        m.softwareUpdate()->setCheckTimeout(200);
        QSignalSpy none(m.softwareUpdate(), &SoftwareUpdate::noVersion);
        // Holds the states of the tool processes at the moment failUpdate is emitted, as the
        // lambda runs inside the emit. Looking afterwards would not show whether the report came
        // too early.
        QList<QProcess::ProcessState> toolAtFailure;
        connect(m.softwareUpdate(), &SoftwareUpdate::failUpdate, this, [&] {
            for (QProcess *p : m.softwareUpdate()->findChildren<QProcess *>())
                toolAtFailure << p->state();
        });
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("did not answer within 200 ms"));
        m.softwareUpdate()->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(m.softwareUpdate()->updateFailure(), int(SoftwareUpdate::UpdateToolSilent),
                                  4000);
        // An empty list passes as well: the process object may already be deleted when the failure
        // is reported.
        QVERIFY(!toolAtFailure.contains(QProcess::Running));
        QTRY_VERIFY(!m.softwareUpdate()->findChild<QProcess *>());
        // Ending the killed tool must not also be read as an answer, which would add a noVersion
        // to the failure.
        QCOMPARE(none.count(), 0);

        // The killed tool no longer counts as running: the next check runs a tool of its own.
        qunsetenv("ORVANE_FAKE_TOOL_DELAY");
        // Back to a generous limit, so that the next run is not cut off on a slow machine.
        m.softwareUpdate()->setCheckTimeout(30000);
        m.softwareUpdate()->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(none.count(), 1, 10000);
        // Both runs count: the killed tool had written its line before it was stopped.
        QCOMPARE(readFile(scratch.filePath("tool-args")), QByteArray("--checkupdates\n--checkupdates\n"));
    }

    // "Update now" never starts a second tool beside a check or an update that still runs.
    void updateRunsOneToolAtATime()
    {
        // Exit code 1 makes the update end in failUpdate instead of a restart. The check with the
        // same tool still gives noVersion, as it goes by the printed text.
        installTool("There are currently no updates available.", 1);
        qputenv("ORVANE_FAKE_TOOL_DELAY", "1");
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        QSignalSpy none(m.softwareUpdate(), &SoftwareUpdate::noVersion);
        QSignalSpy failed(m.softwareUpdate(), &SoftwareUpdate::failUpdate);
        m.softwareUpdate()->checkForUpdates();
        // Dropped, not queued: the check answers, no failure follows, and the argument file shows
        // no update run from this call.
        m.softwareUpdate()->performUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(none.count(), 1, 10000);
        QCOMPARE(failed.count(), 0);

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^SoftwareUpdate::performUpdate\\(\\) .* code 1"));
        // The first call starts the tool; the second update and the check find it running and are
        // dropped. Of the five calls in this test only two start a tool, which is what the
        // argument file shows at the end.
        m.softwareUpdate()->performUpdate();
        m.softwareUpdate()->performUpdate();
        m.softwareUpdate()->checkForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QTRY_VERIFY(!m.softwareUpdate()->findChild<QProcess *>());
        // Still 1 from the first check, so the check made during the update gave no answer of its
        // own.
        QCOMPARE(none.count(), 1);
        QCOMPARE(readFile(scratch.filePath("tool-args")), QByteArray("--checkupdates\n--updater\n"));
    }

    // Without the maintenance tool the check says it failed and why, never "no updates".
    void checkWithoutToolFails()
    {
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        QVERIFY(!m.softwareUpdate()->updateToolAvailable());
        QSignalSpy failed(m.softwareUpdate(), &SoftwareUpdate::failUpdate);
        QSignalSpy none(m.softwareUpdate(), &SoftwareUpdate::noVersion);
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression("^SoftwareUpdate::checkForUpdates\\(\\) no maintenance tool"));
        m.softwareUpdate()->checkForUpdates();
        // Counted without waiting: with no tool to run, the failure is reported within the call.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(none.count(), 0);
        QCOMPARE(m.softwareUpdate()->updateFailure(), int(SoftwareUpdate::UpdateToolMissing));
        QVERIFY(!m.findChild<QProcess *>());
    }

    // A tool that is there but cannot run is found out when it is started.
    void checkWithUnrunnableToolFails()
    {
        installTool("", 0);
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        QVERIFY(m.softwareUpdate()->updateToolAvailable());
        // Permissions are taken away after the manager has seen a runnable tool, so only the
        // attempt to start it can reveal the problem.
        QFile::setPermissions(toolPath(), QFile::ReadOwner | QFile::WriteOwner);
        QSignalSpy available(m.softwareUpdate(), &SoftwareUpdate::updateToolAvailableChanged);
        QSignalSpy failed(m.softwareUpdate(), &SoftwareUpdate::failUpdate);
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression("^SoftwareUpdate::checkForUpdates\\(\\) no maintenance tool"));
        m.softwareUpdate()->checkForUpdates();
        QCOMPARE(failed.count(), 1);
        // The failed start also corrects the availability, with exactly one change signal for
        // whatever is bound to it.
        QVERIFY(!m.softwareUpdate()->updateToolAvailable());
        QCOMPARE(available.count(), 1);
    }

    // "Update now" that cannot run or ends in an error says so; it no longer only logs.
    void performUpdate_data()
    {
        QTest::addColumn<bool>("toolPresent");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("failure");
        QTest::newRow("tool fails") << true << 1 << int(SoftwareUpdate::UpdateNotFinished);
        // Without a tool the update reports UpdateNotStarted, whereas a check reports
        // UpdateToolMissing. The exit code of this row is not used.
        QTest::newRow("no tool") << false << 0 << int(SoftwareUpdate::UpdateNotStarted);
    }
    void performUpdate()
    {
        QFETCH(bool, toolPresent);
        QFETCH(int, exitCode);
        QFETCH(int, failure);
        if (toolPresent)
            installTool("", exitCode);
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        QSignalSpy failed(m.softwareUpdate(), &SoftwareUpdate::failUpdate);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^SoftwareUpdate::performUpdate\\(\\) "));
        m.softwareUpdate()->performUpdate();
        // Searches all levels below the manager, so it finds a process owned by the update object.
        // The QPointer turns null when the process is deleted, which makes the wait below possible
        // without touching a dead object.
        QPointer<QProcess> process = m.findChild<QProcess *>();
        QCOMPARE(bool(process), toolPresent);
        QTRY_VERIFY_WITH_TIMEOUT(process.isNull(), 10000); // the process object does not outlive the tool
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(m.softwareUpdate()->updateFailure(), failure);
        // A failed update must not restart the program.
        QVERIFY(f.restarts.isEmpty());
        if (toolPresent)
            QCOMPARE(readFile(scratch.filePath("tool-args")), QByteArray("--updater\n"));
    }

    // After a successful update the new version starts and this instance's event loop ends.
    void successfulUpdateRestarts()
    {
        installTool("", 0);
        ConfigSetFixture f;
        ConfigSetManager &m = startWithService(f);
        // Starts the update from inside exec(). Ending an event loop works only once it runs, so a
        // direct call before exec() could leave the test waiting.
        QTimer::singleShot(0, m.softwareUpdate(), &SoftwareUpdate::softwareUpdates);
        QTimer::singleShot(30000, this, [] { QCoreApplication::exit(99); }); // guard against a hang only
        // Code 0 means that the update ended the loop; 99 would mean that the guard timer did.
        QCOMPARE(QCoreApplication::exec(), 0);
        // Exactly one restart, with the path of the running executable.
        QCOMPARE(f.restarts, QStringList{QCoreApplication::applicationFilePath()});
        QCOMPARE(readFile(scratch.filePath("tool-args")), QByteArray("--updater\n"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file;
// without it the meta-object and the test slots would be missing at link time.
ORVANE_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
