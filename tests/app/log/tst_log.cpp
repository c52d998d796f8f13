/*
 * Checks the daily log file: the form of its lines, the levels it keeps, its name, its size limit,
 * and that failures elsewhere in the program end up in it. The log folder is removed before a test
 * and the handler is taken out after it, so a test that logs here installs the handler itself and
 * finds its own lines alone. What was logged is read back from the file for today's date. Two
 * tests start a child program instead, one because a fatal message ends the process, the other
 * because a faulty start could block for good.
 */
#include "app/mquickview.h"
#include "config/msconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "core/filelog.h"
#include "device/devicehandler.h"
#include "device/homeadvertisements.h"
#include "keyboard/keyboardreads.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace
{
// Matches one whole line: time with milliseconds, level word, message, then file, line number and
// function in brackets. There is no word for warnings, as the log does not keep them.
const QRegularExpression
    lineFormat(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (Debug|Info|Critical|Fatal): .* \(.*:\d+, .*\)$)");

// The location is built from the organization and application names, so the child program has to
// set the same names to log into the folder read here.
QString logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/log");
}

QString todaysFile()
{
    return logFolder() + QDate::currentDate().toString(QStringLiteral("/yyyy_MM_dd")) +
           QStringLiteral(".txt");
}

// A file that cannot be opened reads as empty, so a test that expects no lines also holds when
// there is no file.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Brings about one failure; what it answers is kept alive until its line was looked for.
using Provoke = std::function<std::shared_ptr<void>()>;

// Puts a file among the saved states of the virtual devices; true only if the whole content was
// taken.
bool writeStateFile(const QString &name, const QByteArray &content)
{
    QDir().mkpath(VirtualDevices::stateFolder());
    QFile f(VirtualDevices::stateFolder() + QLatin1Char('/') + name);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A task engine at work on one scenario device; the engine goes before the device.
std::shared_ptr<void> engineAt(const QString &scenario, const QString &id,
                               const std::function<void(ReadDataHandler &)> &request)
{
    // The scenario has to run before one of its devices can be opened. If either step fails, the
    // result owns nothing and the expected line never appears.
    if (!orvane::test::startVirtualDevices(orvane::test::scenarioPath(scenario)))
        return {};
    QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice(id);
    if (!device)
        return {};
    // The handler works on a reference to the runner and a raw pointer to the device, so both must
    // outlive it.
    auto runner = std::make_shared<TaskInitializer>();
    auto handler = std::make_shared<ReadDataHandler>(*runner);
    handler->start();
    handler->setDevice(device.data());
    request(*handler);
    // The pointer itself is null and serves only for its deleter, which holds the three objects
    // and lets them go in this order. The result therefore compares equal to null even when the
    // engine is running.
    return std::shared_ptr<void>(nullptr, [runner, handler, device](void *) mutable {
        handler.reset();
        runner.reset();
        device.reset();
    });
}

// A window showing a page of the given text, written to a file of its own, as the program's views
// are made.
std::shared_ptr<MQuickView> pageView(const QString &name, const QByteArray &qml)
{
    const QString path = orvane::test::testHome() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(qml) != qml.size())
        return {};
    // Closed first, so that the complete page is on disk when the view reads it.
    f.close();
    auto view = std::make_shared<MQuickView>(0, 0);
    view->setSource(QUrl::fromLocalFile(path));
    return view;
}

// Reads a property of something that is not there: QML reports it when the binding runs.
const QByteArray brokenPage = "import QtQuick 2.15\n"
                              "Item {\n"
                              "    property var card: ({})\n"
                              "    width: card.missing.width\n"
                              "}\n";
} // namespace

// Lets QtTest store a Provoke in a column and fetch it again.
Q_DECLARE_METATYPE(Provoke)

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void levels_data();
    void levels();
    void multiLineMessageUnchanged();
    void missingFolderIsCreated();
    void unopenableFileKeepsQtHandling();
    void fileIsThatOfTheStartDate();
    void fatalIsTheLastLine();
    void failuresReachTheFile_data();
    void failuresReachTheFile();
    void dayFileStaysUnderItsCap();
    void qmlMessageLoggedOnce();
    void strangerAtTheLogPath_data();
    void strangerAtTheLogPath();
};

// Runs before each test and each data row. The folder itself goes, along with whatever a test put
// at today's path; missingFolderIsCreated relies on that.
void TestLog::init()
{
    QDir(logFolder()).removeRecursively();
}

// Runs after a failed test too. The handler is taken out first and then the clock, whose function
// may refer to a local variable of the test that has just ended.
void TestLog::cleanup()
{
    FileLog::uninstall();
    FileLog::setClock(nullptr);
}

void TestLog::levels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word"); // empty: nothing is written

    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    QTest::newRow("warning") << int(QtWarningMsg) << "";
}

void TestLog::levels()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    QVERIFY(installLogHandler());
    QCOMPARE(FileLog::filePath(), todaysFile());

    // A context made by hand gives a known file, line and function to look for, and calling
    // qt_message_output() directly lets the row choose the level.
    const QMessageLogContext context("src/x/source.cpp", 123, "void Source::method()", "default");
    qt_message_output(QtMsgType(type), context, QStringLiteral("ä message"));

    const QStringList lines = readFile(todaysFile()).split('\n', Qt::SkipEmptyParts);
    // A warning leaves no line at all, not one with another word.
    if (word.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lineFormat.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(
                 QStringLiteral(" %1: ä message (src/x/source.cpp:123, void Source::method())").arg(word)),
             qPrintable(lines.first()));
}

// A message is written with its line breaks as they are, so it can span several lines of the file,
// of which just the first carries the time and level.
void TestLog::multiLineMessageUnchanged()
{
    QVERIFY(installLogHandler());
    qInfo().noquote() << "first\nsecond\r\nthird";
    const QString text = readFile(todaysFile());
    QVERIFY2(text.contains(QStringLiteral(" Info: first\nsecond\r\nthird (")), qPrintable(text));
    QVERIFY(text.endsWith(")\n"));
}

void TestLog::missingFolderIsCreated()
{
    // Makes sure the folder is really absent, or the test would prove nothing.
    QVERIFY(!QFileInfo::exists(logFolder()));
    QVERIFY(installLogHandler());
    qInfo() << "written";
    QVERIFY(readFile(todaysFile()).contains("Info: written"));
}

void TestLog::unopenableFileKeepsQtHandling()
{
    QVERIFY(QDir().mkpath(todaysFile())); // a folder where the file should be
    QVERIFY(!installLogHandler());
    // An empty path tells that no log is active.
    QCOMPARE(FileLog::filePath(), QString());
    // QtTest's handler is still the one in place, so the message reaches it.
    QTest::ignoreMessage(QtInfoMsg, "after a failed installation");
    // QtTest fails the test if a message announced with ignoreMessage() does not arrive.
    qInfo("after a failed installation");
}

void TestLog::fileIsThatOfTheStartDate()
{
    QDateTime clock(QDate(2026, 7, 1), QTime(23, 59, 59, 999));
    // The clock is captured by reference, so assigning to the variable below moves the time for
    // the log already installed.
    FileLog::setClock([&clock] { return clock; });
    QVERIFY(installLogHandler());
    qInfo() << "before midnight";
    clock = QDateTime(QDate(2026, 7, 2), QTime(0, 0));
    qInfo() << "after midnight";

    // The name is settled at installation, while the time of a line is taken when it is written. A
    // program running past midnight thus stays in the file of the day it started.
    QCOMPARE(FileLog::filePath(), logFolder() + "/2026_07_01.txt");
    const QStringList lines = readFile(logFolder() + "/2026_07_01.txt").split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("2026-07-01 23:59:59.999 Info: before midnight ("), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("2026-07-02 00:00:00.000 Info: after midnight ("), qPrintable(lines[1]));
    QVERIFY(!QFileInfo::exists(logFolder() + "/2026_07_02.txt"));
}

void TestLog::fatalIsTheLastLine()
{
    QProcess child;
    // The same home folder as this process, so the child's log is found under todaysFile().
    child.setProcessEnvironment(orvane::test::homeEnvironment(orvane::test::testHome()));
    child.start(QStringLiteral(LOG_CHILD_PATH), QStringList());
    QVERIFY(child.waitForFinished(30000));
    // qFatal() aborts the process, which QProcess reports as a crash.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList lines = readFile(todaysFile()).split('\n', Qt::SkipEmptyParts);
    // The child waits for the first line of its second thread before it logs the fatal message, so
    // both must be there.
    QVERIFY(lines.size() >= 2);
    // The second thread never stops by itself; that the fatal line is still last shows that
    // nothing is written after it.
    QVERIFY2(lines.last().contains(" Fatal: fatal from the main thread ("), qPrintable(lines.last()));
    QVERIFY(lines.first().contains(" Info: chatter 0 ("));
    // Two threads write at once, so a line mixed from two messages would show here.
    for (const QString &l : lines)
        QVERIFY2(lineFormat.match(l).hasMatch(), qPrintable(l));
}

// Each row pairs a function that causes one failure with a pattern for the line it must leave.
// Brackets and dots of the message are escaped in the raw strings because the text becomes part of
// a regular expression.
void TestLog::failuresReachTheFile_data()
{
    QTest::addColumn<Provoke>("provoke");
    QTest::addColumn<QString>("line"); // level word and message, as a pattern

    QTest::newRow("device the factory does not know") << Provoke([] {
        if (!orvane::test::startVirtualDevices(orvane::test::scenarioPath("rebuild-nofactory.json")))
            return std::shared_ptr<void>();
        auto handler = std::make_shared<DeviceHandler>(1);
        handler->start();
        return std::shared_ptr<void>(handler);
    }) << R"(Critical: DeviceHandler::rebuildDeviceInfoList\(\) The device library has no device for ZW5 wired at sim/hs1)";

    QTest::newRow("state file set aside")
        << Provoke([] {
               orvane::test::startVirtualDevices(orvane::test::scenarioPath("rebuild-nofactory.json"));
               // A lone brace is not valid JSON. The scenario is loaded again after the file is in
               // place, so that loading comes upon it.
               writeStateFile("kb1.json", "{");
               VirtualDevices::loadScenario(orvane::test::scenarioPath("rebuild-nofactory.json"));
               // Nothing has to stay alive here, so any pointer will do.
               return std::make_shared<int>();
           })
        << R"(Critical: VirtualDevices::readStateFile\(\) The state file /\S+/kb1\.json cannot be read )"
           R"(\(.+\); kept as /\S+/kb1\.json\.corrupt-\S+, the scenario's values hold)";

    QTest::newRow("state save that failed") << Provoke([] {
        orvane::test::startVirtualDevices(orvane::test::scenarioPath("rebuild-nofactory.json"));
        QDir().mkpath(VirtualDevices::stateFolder() + "/kb1.json"); // a folder where the file goes
        QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb1");
        if (device)
            device->setSleepTime(5);
        VirtualDevices::flush();
        // The deleter does nothing; it just keeps the device alive as long as the result.
        return std::shared_ptr<void>(nullptr, [device](void *) {});
    }) << R"(Critical: VirtualDevices::saveState\(\) Cannot save /\S+/kb1\.json - not a regular file)";

    QTest::newRow("device answer refused") << Provoke([] {
        return engineAt("tasks-engine.json", "kb2", [](ReadDataHandler &h) {
            h.request(KeyboardReads::writeGlobalRt, {{"ID", 2}});
        });
    }) << "Critical: ReadDataHandler::setGlobalRTConfigID refused 2";

    QTest::newRow("imported value of the wrong kind") << Provoke([] {
        // The value is the string "5" and not the number 5: the kind is what gets it refused.
        return engineAt("tasks-transfer.json", "msB", [](ReadDataHandler &h) {
            h.onWriteDeviceData(QVariantMap{{"SleepTime", "5"}}, 0);
        });
    }) << R"(Critical: TaskInitializer::start\(\) value of the wrong kind under "SleepTime", not written: .+)";

    QTest::newRow("setting a profile converter cannot record")
        << Provoke([] {
               // The converter is built on an engine that no profile was loaded into, so there is
               // nowhere to record the value.
               DeviceConfigEngine profiles;
               MsConfigManager converter(profiles, "M1", 3);
               converter.saveConfigValue("returnRate", {{"returnRate", 3}});
               return std::make_shared<int>();
           })
        << R"(Critical: MsConfigManager::saveConfigValue\(\) not bound to the current profile, returnRate is )"
           R"(not recorded)";

    QTest::newRow("advertisement link dropped") << Provoke([] {
        // The image address uses https, while the jump address has the file scheme, and that is
        // the one reported as dropped.
        const QJsonObject material{{"imageUrl", "https://img.example/1.png"},
                                   {"jumpUrl", "file:///etc/passwd"}};
        const QJsonObject ad{{"title", "JX230"}, {"materials", QJsonArray{material}}};
        HomeAdvertisements::parseReply(
            QJsonDocument(QJsonObject{{"code", 0}, {"msg", "ok"}, {"data", QJsonArray{ad}}}).toJson());
        return std::make_shared<int>();
    }) << R"(Info: DeviceListManager::getHomeAdInfo\(\): link dropped, not http\(s\): file:///etc/passwd)";

    QTest::newRow("QML page reading an undefined property") << Provoke([] {
        return pageView("reads-undefined.qml", brokenPage);
    }) << R"(Critical: QML: file:///\S+/reads-undefined\.qml:4: TypeError: Cannot read property 'width' of undefined)";
}

// Each failure a user should be able to find is written to the daily file, at a level it keeps.
void TestLog::failuresReachTheFile()
{
    QFETCH(Provoke, provoke);
    QFETCH(QString, line);
    // Installed before the failure is caused, as some lines are written during that call.
    QVERIFY(installLogHandler());

    const std::shared_ptr<void> kept = provoke();
    // The line as the file holds it: time, level word, message, then where it was written.
    const QRegularExpression written(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )" + line +
                                         R"( \(.*:\d+, .*\)$)",
                                     QRegularExpression::MultilineOption);
    // The line may come after the function has returned, so the file is read again until it is
    // there, for up to ten seconds, while events go on being processed.
    QTRY_VERIFY2_WITH_TIMEOUT(written.match(readFile(todaysFile())).hasMatch(),
                              qPrintable(readFile(todaysFile())), 10000);
}

void TestLog::dayFileStaysUnderItsCap()
{
    // What a LAN peer sending rejected datagrams makes the transport write, as fast as it can.
    constexpr qint64 cap = 256 * 1024;
    // One line is over 100 bytes, so 100000 of them come to more than 10 million bytes against a
    // cap of 262144, and old lines must be dropped many times over.
    FileLog::setMaximumBytes(cap);
    QVERIFY(installLogHandler());
    qint64 largest = 0;
    for (int i = 0; i < 100000; ++i) {
        qInfo("JQNetworkLan: datagram for known node \"x\" from unrecorded address 198.18.0.3 ignored %d", i);
        // The size is sampled during the run as well: a file that outgrew the cap and was cut at
        // the end would otherwise pass.
        if (i % 1000 == 0)
            largest = qMax(largest, QFileInfo(todaysFile()).size());
    }
    // The cap is a static setting that outlives this test, so the tests that follow get 8 MiB.
    FileLog::setMaximumBytes(8 * 1024 * 1024);

    const QString text = readFile(todaysFile());
    QVERIFY2(largest <= cap && text.size() <= cap, qPrintable(QString::number(largest)));
    // Starting with the date shows that the cut falls between two lines and not inside one.
    QVERIFY(text.startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    // Dropping happens repeatedly, yet the notice stands once, in the first line; notices do not
    // pile up.
    QCOMPARE(text.count(QStringLiteral("older lines of this day were dropped")), 1);
    QVERIFY(text.section(QLatin1Char('\n'), 0, 0)
                .contains(QStringLiteral("older lines of this day were dropped")));
    // The newest line survives: it is the oldest ones that go.
    QVERIFY(text.contains(QStringLiteral("unrecorded address 198.18.0.3 ignored 99999 (")));
    QVERIFY(text.endsWith(QStringLiteral(")\n")));
}

// A binding that fails on every change, or a page opened again, repeats its message: the file holds
// it once, and a different message still gets its own line.
void TestLog::qmlMessageLoggedOnce()
{
    QVERIFY(installLogHandler());
    // Both views load the same path, so their messages are equal to the letter, file name
    // included.
    const std::shared_ptr<MQuickView> first = pageView("twice.qml", brokenPage);
    const std::shared_ptr<MQuickView> again = pageView("twice.qml", brokenPage);
    QVERIFY(first && again);
    // A new value for card runs the binding again. It still has no "missing", so the same error
    // occurs a third time.
    first->rootObject()->setProperty("card", QVariantMap{{"other", 1}});
    const std::shared_ptr<MQuickView> other =
        pageView("other.qml", "import QtQuick 2.15\nItem { height: notDefinedAnywhere }\n");
    QVERIFY(other);

    const QString text = readFile(todaysFile());
    QCOMPARE(text.count(QStringLiteral("twice.qml:4: TypeError: Cannot read property 'width' of undefined")),
             1);
    QCOMPARE(text.count(QStringLiteral("other.qml:2: ReferenceError: notDefinedAnywhere is not defined")), 1);
}

// Each row puts something other than a regular file at today's path before the log starts.
void TestLog::strangerAtTheLogPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a file elsewhere") << "link";
}

// What sits at today's path is not written through: the start goes on and logs to a new file.
void TestLog::strangerAtTheLogPath()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(logFolder()));
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath("notes.txt");
    {
        // The block closes the file, so its text is on disk before a link points to it.
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("someone else's file\n");
    }
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(todaysFile()).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(foreign, todaysFile()));

    // A child process can be given a time limit; a start that hung inside this one would hold up
    // the test run.
    QProcess child;
    child.setProcessEnvironment(orvane::test::homeEnvironment(orvane::test::testHome()));
    child.start(QStringLiteral(LOG_CHILD_PATH), {QStringLiteral("start")});
    // A start that opened the FIFO would wait here for a reader that never comes.
    QVERIFY2(child.waitForFinished(30000), "the start hung");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The child returns 2 when the log cannot be installed, so 0 means that the installation
    // worked despite the stranger.
    QCOMPARE(child.exitCode(), 0);

    const QFileInfo today(todaysFile());
    // isFile() follows links and would accept the link to a regular file, hence the second check.
    QVERIFY(today.isFile() && !today.isSymLink());
    const QString text = readFile(todaysFile());
    QVERIFY2(text.contains(" Info: started ("), qPrintable(text));
    // The new file itself says that it replaced something.
    QVERIFY2(text.contains(QStringLiteral("this log starts a new file")), qPrintable(text));
    // In the link row this shows that no line went through the link to the file behind it.
    QCOMPARE(readFile(foreign), QStringLiteral("someone else's file\n"));
}

ORVANE_TEST_MAIN(TestLog)
#include "tst_log.moc"
