/*
 * Runs an AppGameManager against two kinds of window source, a real one on a private X server and
 * a scripted fake, and compares the path and title reports it gives. On the X server, helper
 * processes supply windows with real pids and EwmhDesk makes one of them active; with the fake, a
 * test names the active window itself. The watcher works in its own thread, so a test first waits
 * until the pass over a window has ended and then reads the spies. The environment variables and
 * the active window are shared by all tests and are reset before each. Time comes from a
 * ManualClock, which lets sleeps and timers be counted instead of waited for.
 */
#include "account/appgamemanager.h"
#include "ewmhdesk.h"
#include "fakeforegroundwindowsource.h"
#include "manualclock.h"
#include "messagelog.h"
#include "platform/os/foregroundwindowsourcex11.h"
#include "privatexserver.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

using namespace orvane::test;

namespace
{

// sessionsWithoutX11TrackNothing() counts log messages by this text, so the wording has to stay
// the same as the watcher's.
const QString kUnavailable = QStringLiteral("Foreground application tracking is not available in this "
                                            "session; profiles will not switch by application");

// orvane-fgwindow (or a copy of it) running on the test's X server, with the ids of its windows.
class WindowProgram
{
public:
    // Returns true once the program has printed one window id per line for each window asked for,
    // so the windows exist when a test activates them. A silence of more than 5 s gives false.
    // Another program path gives a process with another executable name.
    bool start(const QString &display, const QStringList &args, const QString &program = ORVANE_FGWINDOW)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        m_process.setProcessEnvironment(env);
        m_process.start(program, args);
        if (!m_process.waitForStarted(5000))
            return false;
        // {"--windows", "2"} waits for two ids; without the option one is expected. The option
        // must be followed by its number, or at() reads past the end of the list.
        const int expected = args.contains("--windows") ? args.at(args.indexOf("--windows") + 1).toInt() : 1;
        while (windows.size() < expected) {
            // Lines already buffered are used before waiting: waitForReadyRead() waits for new
            // data and would time out on output that has arrived before.
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(5000))
                return false;
            while (m_process.canReadLine())
                windows << m_process.readLine().trimmed().toUInt();
        }
        return true;
    }
    // The program is expected to end when its standard input closes and gets 3 s for it before it
    // is killed. The second wait collects a killed process before the QProcess goes; after a
    // normal exit it returns at once.
    ~WindowProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    qint64 pid() const { return m_process.processId(); }

    // Ids in the order they were printed. start() appends and does not clear, so each program
    // needs an object of its own.
    QVector<xcb_window_t> windows;

private:
    QProcess m_process;
};

// The X server's answers, following the watcher: each pass asks for the active window first, and a
// finished pass goes back to waiting for a change.
class CountingX11Source : public ForegroundWindowSourceX11
{
public:
    using ForegroundWindowSourceX11::ForegroundWindowSourceX11;
    quint64 activeWindow() override
    {
        // The flag stays down from here until the watcher waits again, the stretch in which
        // reports of this pass may still come.
        settled = false;
        const quint64 window = ForegroundWindowSourceX11::activeWindow();
        lastSeen = window;
        ++passes;
        return window;
    }
    bool waitForChange() override
    {
        // Raised before the real wait, because that one blocks; raised after it, the flag would
        // come only with the next change.
        settled = true;
        return ForegroundWindowSourceX11::waitForChange();
    }
    // Returns once a pass saw that window and finished (its reports are out).
    bool passedOver(quint64 window)
    {
        // Gives up with false after the 5 s that qWaitFor() allows by default. Only the latest
        // window is remembered, so asking for one the watcher has already left waits in vain.
        return QTest::qWaitFor([this, window] { return settled && lastSeen == window; });
    }
    // These three are written in the watcher's thread and read in the test's, hence atomic.
    std::atomic<int> passes{0};
    // The start value means that no pass has been made. Zero would not do, since it is a real
    // answer: no window is active.
    std::atomic<quint64> lastSeen{~quint64(0)};
    std::atomic<bool> settled{false};
};

// Activates the window and returns once the watcher has taken it in.
bool activate(FakeForegroundWindowSource &source, quint64 window)
{
    source.activate(window);
    return QTest::qWaitFor([&source] { return source.idle(); });
}

// Reports of a watcher as "path:<name>|<product>" and "title:<title>".
QStringList reports(const QSignalSpy &paths, const QSignalSpy &titles)
{
    // Path reports come first and title reports after them, whatever order they were sent in, so
    // an expected list with both kinds must be grouped the same way. A report with the name A and
    // an empty product reads "path:A|".
    QStringList out;
    for (const QList<QVariant> &args : paths)
        out << "path:" + args.at(0).toString() + "|" + args.at(1).toString();
    for (const QList<QVariant> &args : titles)
        out << "title:" + args.at(0).toString();
    return out;
}

} // namespace

class TestForeground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void x11Source_data();
    void x11Source();
    void watcherReportsProgramsOnTheXServer();
    void watcherReportsTrackedTitlesUnchanged();
    void watcherLoop_data();
    void watcherLoop();
    void oneWindowForManyPassesReportsOnce();
    void idleWatcherSleepsUntilAChange();
    void sourceWithoutChangesIsPolled();
    void x11WatcherFollowsActivationsOnly();
    void sessionsWithoutX11TrackNothing_data();
    void sessionsWithoutX11TrackNothing();

private:
    PrivateXServer m_xserver;
    // Shared by the tests that need time to stand still. Those that advance time or let sleeps
    // through make their own clock, so this one stays at its start.
    ManualClock m_clock;
    QByteArray display() const { return m_xserver.display().toLocal8Bit(); }
};

void TestForeground::initTestCase()
{
    MessageLog::install(MessageLog::KeepDebugQuiet);
    // A failure here ends the run, as Qt Test skips the test functions when initTestCase() fails.
    QVERIFY2(m_xserver.start(), "no Xvfb could be started");
}

void TestForeground::init()
{
    // With either variable set for Wayland the X11 source is unavailable even when it is given a
    // working display, so a value from the desktop session or from an earlier test must go.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    // The active window is a property of the root window and can outlive the client that set it;
    // without the reset a watcher's first pass could find the previous test's window.
    EwmhDesk(display()).setActiveWindow(XCB_NONE);
}

void TestForeground::x11Source_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hasPid");

    QTest::newRow("program's window") << QStringList{"--title", "Notes"} << true << "Notes" << true;
    // The window exists but is not made active, so the source answers 0 for the window and then an
    // empty title and pid 0 for that 0.
    QTest::newRow("no active window") << QStringList{"--title", "Notes"} << false << "" << false;
    QTest::newRow("window without pid") << QStringList{"--no-pid"} << true << "fg window" << false;
    // A pid means something only on its own machine: here the same number could belong to an
    // unrelated process, so the source must answer 0.
    QTest::newRow("window of another computer")
        << QStringList{"--machine", "elsewhere.invalid"} << true << "fg window" << false;
    // 300 characters go in and the first 255 come out.
    QTest::newRow("long title is cut")
        << QStringList{"--title", QString(300, 'x')} << true << QString(255, 'x') << true;
    // Seven characters, 21 bytes in UTF-8; a title decoded byte by byte would not compare equal.
    QTest::newRow("title in UTF-8") << QStringList{"--title", "崩坏：星穹铁道"} << true << "崩坏：星穹铁道"
                                    << true;
}

void TestForeground::x11Source()
{
    QFETCH(QStringList, args);
    QFETCH(bool, active);
    QFETCH(QString, title);
    QFETCH(bool, hasPid);
    WindowProgram program;
    QVERIFY(program.start(m_xserver.display(), args));
    EwmhDesk desk(display());
    if (active)
        desk.setActiveWindow(program.windows.first());

    ForegroundWindowSourceX11 source(display());
    QVERIFY(source.available());
    const quint64 window = source.activeWindow();
    QCOMPARE(window, active ? quint64(program.windows.first()) : quint64(0));
    QCOMPARE(source.title(window), title);
    const qint64 pid = source.pid(window);
    QCOMPARE(pid, hasPid ? program.pid() : 0);
    // The expected path has its symbolic links resolved, which is the form imagePath() gives.
    if (hasPid)
        QCOMPARE(source.imagePath(pid), QFileInfo(ORVANE_FGWINDOW).canonicalFilePath());
    // pid() answers 0 for a window without a usable pid, so passing that on must give an empty
    // path.
    QCOMPARE(source.imagePath(0), QString());
}

// Two windows of one program give one report; a copy named "fg.game.bin" gives its own.
void TestForeground::watcherReportsProgramsOnTheXServer()
{
    auto source = std::make_shared<CountingX11Source>(display());
    AppGameManager watcher(source, m_clock);
    // The spies are connected before start(), since the watcher can report from its very first
    // pass.
    QSignalSpy paths(&watcher, &AppGameManager::sendPath);
    QSignalSpy titles(&watcher, &AppGameManager::sendTitle);
    watcher.start();

    WindowProgram first;
    QVERIFY(first.start(m_xserver.display(), {"--windows", "2"}));
    EwmhDesk desk(display());
    desk.setActiveWindow(first.windows.at(0));
    QTRY_COMPARE(paths.count(), 1);
    desk.setActiveWindow(first.windows.at(1));
    // The second window belongs to the same process and brings no report, so the end of its pass
    // is the only sign that the watcher has seen it.
    QVERIFY(source->passedOver(first.windows.at(1)));

    QTemporaryDir dir;
    // The reported name ends at the first dot: "fg.game.bin" gives "fg", not "fg.game".
    const QString copy = dir.filePath("fg.game.bin");
    QVERIFY(QFile::copy(ORVANE_FGWINDOW, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    WindowProgram second;
    QVERIFY(second.start(m_xserver.display(), {}, copy));
    desk.setActiveWindow(second.windows.first());
    QTRY_COMPARE(paths.count(), 2);
    // The count above shows that the path report is out; this waits for the rest of the pass, so
    // that an extra report would be in the lists compared below.
    QVERIFY(source->passedOver(second.windows.first()));

    QCOMPARE(reports(paths, titles),
             (QStringList{"path:" + QFileInfo(ORVANE_FGWINDOW).baseName() + "|", "path:fg|"}));
}

void TestForeground::watcherReportsTrackedTitlesUnchanged()
{
    auto source = std::make_shared<CountingX11Source>(display());
    AppGameManager watcher(source, m_clock);
    QSignalSpy paths(&watcher, &AppGameManager::sendPath);
    QSignalSpy titles(&watcher, &AppGameManager::sendTitle);
    watcher.start();

    WindowProgram noPid;
    QVERIFY(noPid.start(m_xserver.display(), {"--no-pid"}));
    EwmhDesk desk(display());
    desk.setActiveWindow(noPid.windows.first());
    // Each state is awaited before the next one is set. Otherwise the watcher might see only the
    // later one, and the window without a pid would go unchecked.
    QVERIFY(source->passedOver(noPid.windows.first()));
    desk.setActiveWindow(XCB_NONE);
    QVERIFY(source->passedOver(0));
    QVERIFY(reports(paths, titles).isEmpty());

    WindowProgram game;
    QVERIFY(game.start(m_xserver.display(), {"--title", "  VALORANT  "}));
    desk.setActiveWindow(game.windows.first());
    QTRY_COMPARE(titles.count(), 1);
    QVERIFY(source->passedOver(game.windows.first()));
    // The blanks around the name do not hinder the match and are kept in the report. A tracked
    // title takes the place of the path report, so no path is listed.
    QCOMPARE(reports(paths, titles), QStringList{"title:  VALORANT  "});
}

// Windows 1 and 2 belong to program A (two windows), 3 to B, 4 to a process that cannot be read,
// 5 has no pid; tracked titles are on 6 to 9.
void TestForeground::watcherLoop_data()
{
    QTest::addColumn<QList<int>>("sequence");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("A then A' gives one report") << QList<int>{1, 2} << QStringList{"path:A|"};
    // Only the latest report counts as a repeat, so going back to A after B is reported again.
    QTest::newRow("A, B, A gives three")
        << QList<int>{1, 3, 1} << QStringList{"path:A|", "path:B|", "path:A|"};
    // Window 4 has pid 13 but an empty image path, so its report carries no name: "path:|". It
    // follows the same rule for repeats as a named program.
    QTest::newRow("unreadable process: reduced report by title")
        << QList<int>{4, 1, 4} << QStringList{"path:|", "path:A|", "path:|"};
    QTest::newRow("no pid reports nothing") << QList<int>{5} << QStringList();
    QTest::newRow("tracked title, padded") << QList<int>{6} << QStringList{"title: VALORANT "};
    // The titles of windows 7 and 8 hold a game's name and a browser's. They give neither a title
    // nor a path report, although both have a readable path.
    QTest::newRow("tracked title in a browser") << QList<int>{7, 8} << QStringList();
    // The title of window 9 is longer than the tracked name, which has to match as a whole, so the
    // window is reported like an ordinary program: "/opt/C" gives "C".
    QTest::newRow("title that only contains the equal-only name") << QList<int>{9} << QStringList{"path:C|"};
    QTest::newRow("no window") << QList<int>{0} << QStringList();
}

void TestForeground::watcherLoop()
{
    QFETCH(QList<int>, sequence);
    QFETCH(QStringList, expected);
    auto source = std::make_shared<FakeForegroundWindowSource>();
    source->addWindow(1, "A one", 11, "/opt/a/A.bin");
    source->addWindow(2, "A two", 11, "/opt/a/A.bin");
    source->addWindow(3, "B", 12, "/opt/B.tar.gz");
    source->addWindow(4, "Guarded", 13, "");
    source->addWindow(5, "Nobody", 0, "");
    source->addWindow(6, " VALORANT ", 14, "/opt/v");
    source->addWindow(7, "League of Legends - Chrome", 15, "/opt/chrome");
    source->addWindow(8, "英雄联盟 - Microsoft Edge", 16, "/opt/edge");
    source->addWindow(9, "诛仙世界 wiki", 17, "/opt/C");

    AppGameManager watcher(source, m_clock);
    QSignalSpy paths(&watcher, &AppGameManager::sendPath);
    QSignalSpy titles(&watcher, &AppGameManager::sendTitle);
    watcher.start();
    // The pass made at the start, before any window is activated, has to be over first, so that it
    // is not mixed up with the first step of the sequence.
    QTRY_VERIFY(source->idle());
    // One window at a time: if the watcher missed the 3 in {1, 3, 1}, it would see only A and give
    // one report instead of three.
    for (int window : sequence)
        QVERIFY(activate(*source, quint64(window)));
    QCOMPARE(reports(paths, titles), expected);
}

// A source that cannot report changes is polled; one window seen many times is one report.
void TestForeground::oneWindowForManyPassesReportsOnce()
{
    auto source = std::make_shared<FakeForegroundWindowSource>();
    source->notifies = false;
    source->addWindow(1, "A", 11, "/opt/A");
    source->activate(1);
    ManualClock clock;
    // Sleeps end at once and move the clock on, so 50 polling passes take hardly any real time.
    clock.setSleepsAdvance(true);
    AppGameManager watcher(source, clock);
    QSignalSpy paths(&watcher, &AppGameManager::sendPath);
    watcher.start();
    QTRY_VERIFY(source->passes >= 50);
    // Delivers what is still queued for this thread, so that a second report would show in the
    // count.
    QCoreApplication::processEvents();
    QCOMPARE(paths.count(), 1);
}

// Nothing runs between two activations: no pass, no sleep on the clock, no timer; an activation
// is reported at once.
void TestForeground::idleWatcherSleepsUntilAChange()
{
    auto source = std::make_shared<FakeForegroundWindowSource>();
    source->addWindow(1, "A", 11, "/opt/A");
    source->addWindow(2, "B", 12, "/opt/B");
    source->activate(1);
    ManualClock clock;
    AppGameManager watcher(source, clock);
    QSignalSpy paths(&watcher, &AppGameManager::sendPath);
    watcher.start();
    QTRY_VERIFY(source->idle());
    // The window was active before the start, so the first pass already reports it.
    QCOMPARE(paths.count(), 1);

    const int passes = source->passes;
    // An hour on the clock would end a sleep or fire a timer of any shorter length; the counts
    // below show that none was even set.
    clock.advance(60 * 60 * 1000);
    QVERIFY(source->idle());
    QCOMPARE(source->passes, passes);
    QCOMPARE(clock.sleepers(), 0);
    QCOMPARE(clock.armedTimers(), 0);

    QVERIFY(activate(*source, 2));
    // One activation costs exactly one pass, and the clock still stands at the hour afterwards, so
    // the report did not wait for time to move.
    QCOMPARE(source->passes, passes + 1);
    QCOMPARE(paths.count(), 2);
    QCOMPARE(clock.elapsedMs(), 60 * 60 * 1000);
}

// The fallback looks again after each pass interval of the clock, and only then.
void TestForeground::sourceWithoutChangesIsPolled()
{
    auto source = std::make_shared<FakeForegroundWindowSource>();
    source->notifies = false;
    source->addWindow(1, "A", 11, "/opt/A");
    source->addWindow(2, "B", 12, "/opt/B");
    source->activate(1);
    ManualClock clock;
    AppGameManager watcher(source, clock);
    QSignalSpy paths(&watcher, &AppGameManager::sendPath);
    watcher.start();
    // The watcher must be asleep before the clock moves. An earlier advance would not count
    // towards its sleep, and the 99 + 1 ms below would not add up to its interval.
    QTRY_COMPARE(clock.sleepers(), 1);
    QCOMPARE(paths.count(), 1);
    source->activate(2);
    // The interval is 100 ms: at 99 the watcher still sleeps and B is unknown, and one more
    // millisecond wakes it for the pass that reports B.
    clock.advance(99);
    QCOMPARE(paths.count(), 1);
    clock.advance(1);
    QTRY_COMPARE(paths.count(), 2);
    QTRY_COMPARE(clock.sleepers(), 1);
    // Lets the watcher's sleep end, and the next ones at once, so that it can stop.
    clock.setSleepsAdvance(true);
    clock.advance(100);
}

// On a real X server: each activation is reported well within 100 ms, other root properties wake
// nothing, and no sleep or timer runs between activations.
void TestForeground::x11WatcherFollowsActivationsOnly()
{
    WindowProgram first;
    QVERIFY(first.start(m_xserver.display(), {}));
    QTemporaryDir dir;
    const QString copy = dir.filePath("other.bin");
    QVERIFY(QFile::copy(ORVANE_FGWINDOW, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    WindowProgram second;
    QVERIFY(second.start(m_xserver.display(), {}, copy));

    auto source = std::make_shared<CountingX11Source>(display());
    AppGameManager watcher(source, m_clock);
    QElapsedTimer sinceActivation;
    QVector<qint64> latencies;
    // The direct connection takes the time in the thread that sends the report. A queued call
    // would add the wait for the test's event loop to the figure.
    connect(
        &watcher, &AppGameManager::sendPath, &watcher, [&] { latencies << sinceActivation.elapsed(); },
        Qt::DirectConnection);
    watcher.start();
    // The first wait selects the root's events and looks once more; then the watcher listens.
    QTRY_VERIFY(source->passes >= 2 && source->settled);

    EwmhDesk desk(display());
    // The two programs take turns, so each activation changes the program and is reported: three
    // activations, three latencies.
    const QVector<xcb_window_t> order{first.windows.first(), second.windows.first(), first.windows.first()};
    for (xcb_window_t window : order) {
        const int passes = source->passes;
        // Another root property first: the server delivers in order, so by the activation's pass
        // the watcher has had it, and it made no pass of its own.
        xcb_change_property(desk.ewmh().connection, XCB_PROP_MODE_REPLACE, desk.ewmh().screens[0]->root,
                            desk.ewmh()._NET_CLIENT_LIST, XCB_ATOM_WINDOW, 32, 1, &window);
        // Started before the request goes out, so the figure includes the way through the X
        // server.
        sinceActivation.start();
        desk.setActiveWindow(window);
        QVERIFY(source->passedOver(window));
        // The list property and the activation together cost a single pass.
        QCOMPARE(source->passes, passes + 1);
        QCOMPARE(m_clock.sleepers(), 0);
        QCOMPARE(m_clock.armedTimers(), 0);
    }
    QCOMPARE(latencies.size(), 3);
    std::sort(latencies.begin(), latencies.end());
    // The middle one of three sorted values is judged, so a single slow report on a busy machine
    // does not fail the test: 3, 5 and 180 ms give 5.
    QVERIFY2(latencies.at(1) < 100, qPrintable(QString("median %1 ms").arg(latencies.at(1))));
}

void TestForeground::sessionsWithoutX11TrackNothing_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("Wayland display") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-9");
    QTest::newRow("Wayland session") << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
    QTest::newRow("no display") << QByteArray() << QByteArray();
}

void TestForeground::sessionsWithoutX11TrackNothing()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    // Leaves only messages of this row, as the count at the end has to be exactly one.
    MessageLog::clear();

    // The Wayland rows name a running X server, so the variable alone makes the source
    // unavailable; the last row sets no variable and leaves the display name empty.
    auto source = std::make_shared<ForegroundWindowSourceX11>(variable.isEmpty() ? QByteArray() : display());
    QVERIFY(!source->available());
    AppGameManager watcher(source, m_clock);
    QCOMPARE(watcher.trackingAvailable(), false);
    QCOMPARE(watcher.property("trackingAvailable").toBool(), false);
    watcher.start();
    // Without tracking the watcher's thread ends by itself instead of waiting for a change; its
    // message is counted after that.
    QTRY_VERIFY(watcher.isFinished());
    QCOMPARE(MessageLog::count(kUnavailable), 1);
}

ORVANE_TEST_MAIN(TestForeground)
#include "tst_foreground.moc"
