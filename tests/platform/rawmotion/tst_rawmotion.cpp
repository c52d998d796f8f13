/*
 * Checks a PointerMotionSourceX11 against a private X server: the moves it reports, the monitors
 * it lists and its refusal to install without a usable X11 session. Input is injected with XTest
 * over a connection of the test's own, and the xrandr program splits the screen into monitors. The
 * server is shared by all tests, so each has to undo what it changes there or in the environment.
 * Motion arrives asynchronously, so the tests wait for a known position or count before they go
 * on.
 */
#include "messagelog.h"
#include "platform/os/pointermotionsourcex11.h"
#include "privatexserver.h"
#include "testhome.h"

#include <QProcess>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace orvane::test;

// The X11 pointer layer against a server of the test's own: every push at the border is a move, and
// monitors follow RandR 1.5 splits that Qt does not see.
class TestRawMotion : public QObject
{
    Q_OBJECT

    PrivateXServer m_server;
    // Separate from the connection of the source under test, so injected input reaches that source
    // by way of the server. Open from initTestCase() to cleanupTestCase().
    Display *m_pusher = nullptr;

    bool xrandr(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xrandr"), QStringList{"-display", m_server.display()} + args);
        // The wait also fails when xrandr cannot be started or takes more than 10 s. The exit code
        // means something only after a normal exit, so that is checked first.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    void warp(int x, int y)
    {
        // Screen -1 is the one the pointer is on, and the last 0 asks for no delay. Nothing here
        // waits for a reply, so without the flush the request could stay in Xlib's buffer.
        XTestFakeMotionEvent(m_pusher, -1, x, y, 0);
        XFlush(m_pusher);
    }

    void pushRight()
    {
        XTestFakeRelativeMotionEvent(m_pusher, 1, 0, 0);
        XFlush(m_pusher);
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        QVERIFY(m_server.start());
        m_pusher = XOpenDisplay(m_server.display().toLocal8Bit().constData());
        QVERIFY(m_pusher);
    }

    void cleanupTestCase()
    {
        // Qt Test calls this even when initTestCase() failed, so the display may not have been
        // opened.
        if (m_pusher)
            XCloseDisplay(m_pusher);
    }

    void pushesAtTheBorderAreMoves()
    {
        PointerMotionSourceX11 source(m_server.display().toLocal8Bit());
        QVector<QPoint> moves;
        QVERIFY(source.install([&moves](qint16 x, qint16 y) { moves.append(QPoint(x, y)); }, nullptr));
        QVERIFY(source.isInstalled());

        // 2559 is the last column of a screen 2560 wide, so a further push to the right cannot
        // change the position.
        warp(2559, 800);
        QTRY_VERIFY(!moves.isEmpty() && moves.last() == QPoint(2559, 800));
        // A real wait: the X server may still send motion of the warp; nothing marks its last event.
        QTest::qWait(100);
        moves.clear();

        constexpr int pushes = 25;
        for (int i = 0; i < pushes; ++i)
            pushRight();
        // All 25 pushes must arrive one by one although the position stays the same; a source that
        // compared positions would report none.
        QTRY_COMPARE(moves.size(), pushes);
        for (const QPoint &p : qAsConst(moves))
            QCOMPARE(p, QPoint(2559, 800));
        QCOMPARE(source.cursor(), QPoint(2559, 800));

        // Gone once uninstalled.
        source.uninstall();
        QVERIFY(!source.isInstalled());
        pushRight();
        // A real wait: the X server would have sent the push to a source still listening; nothing
        // marks an event that rightly never comes.
        QTest::qWait(200);
        QCOMPARE(moves.size(), pushes);
    }

    void monitorsFollowRandrSplits()
    {
        PointerMotionSourceX11 source(m_server.display().toLocal8Bit());
        QVector<PointerMonitor> monitors = source.monitors();
        QCOMPARE(monitors.size(), 1);
        // The right and bottom edges are exclusive: 2560 - 0 is the full width.
        QCOMPARE(QRect(monitors[0].left, monitors[0].top, monitors[0].right - monitors[0].left,
                       monitors[0].bottom - monitors[0].top),
                 QRect(0, 0, 2560, 1600));

        int changes = 0;
        QVERIFY(source.install([](qint16, qint16) {}, [&changes] { ++changes; }));
        QVERIFY(xrandr({"--setmonitor", "left", "1280/338x1600/423+0+0", "screen"}));
        // The sizes read pixels/millimetres, followed by the offset, so this half starts at x =
        // 1280. The output went to the left half already, hence "none".
        QVERIFY(xrandr({"--setmonitor", "right", "1280/338x1600/423+1280+0", "none"}));
        monitors = source.monitors();
        QCOMPARE(monitors.size(), 2);
        QVector<QRect> rects;
        for (const PointerMonitor &m : qAsConst(monitors))
            rects << QRect(m.left, m.top, m.right - m.left, m.bottom - m.top);
        // The order of the monitors is not part of the check, so they are sorted from left to
        // right first.
        std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        QCOMPARE(rects, (QVector<QRect>{QRect(0, 0, 1280, 1600), QRect(1280, 0, 1280, 1600)}));
        // Removes both splits so that the next test finds a single monitor again.
        QVERIFY(xrandr({"--delmonitor", "left"}));
        QVERIFY(xrandr({"--delmonitor", "right"}));
        QCOMPARE(source.monitors().size(), 1);
        source.uninstall();
    }

    void noX11Session_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("wayland display") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-0");
        QTest::newRow("wayland session") << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
    }

    void noX11Session()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        // The variables belong to the whole process. A null result means the variable was not set,
        // which is why the end of the test unsets it in that case instead of writing an empty
        // value.
        const QByteArray before = qgetenv(variable.constData());
        qputenv(variable.constData(), value);
        // The display given is the running server's, so the refusal comes from the variable alone.
        PointerMotionSourceX11 source(m_server.display().toLocal8Bit());
        MessageLog::clear();
        QVERIFY(!source.install([](qint16, qint16) {}, nullptr));
        QCOMPARE(MessageLog::count("Windows Hook failed to install"), 1);
        QVERIFY(source.monitors().isEmpty());
        if (before.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), before);
    }

    void unknownDisplay()
    {
        PointerMotionSourceX11 source(":9999");
        MessageLog::clear();
        QVERIFY(!source.install([](qint16, qint16) {}, nullptr));
        QCOMPARE(MessageLog::count("Windows Hook failed to install"), 1);
        // Without a connection the cursor is reported as a default point, (0, 0).
        QCOMPARE(source.cursor(), QPoint());
    }
};

ORVANE_TEST_MAIN(TestRawMotion)
#include "tst_rawmotion.moc"
