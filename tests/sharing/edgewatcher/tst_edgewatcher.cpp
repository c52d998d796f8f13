#include "fakepointermotionsource.h"
#include "lan/sharing/mousemovewatcher.h"
#include "manualclock.h"
#include "platform/os/pointermotionsourcex11.h"
#include "privatexserver.h"
#include "testhome.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
QVector<PointerMonitor> monitors(const QVector<QRect> &rects)
{
    QVector<PointerMonitor> out;
    for (const QRect &r : rects)
        out << FakePointerMotionSource::monitor(r.x(), r.y(), r.width(), r.height(), out.isEmpty());
    return out;
}

// Monitor rectangles; right and bottom as QRect has them.
using Monitors = QVector<QRect>;

Monitors one()
{
    return {QRect(0, 0, 1920, 1080)};
}

Monitors sideBySide()
{
    return {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
}

// n pushes at one point.
QVector<QPoint> at(int x, int y, int n)
{
    return QVector<QPoint>(n, QPoint(x, y));
}
} // namespace

// Each run records what the watcher said, with the number of the move (from 1) that made it say so.
class TestEdgeWatcher : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    std::shared_ptr<FakePointerMotionSource> m_source;
    std::unique_ptr<MouseMoveWatcher> m_watcher;
    QStringList m_events;
    int m_move = 0;

    void start(const Monitors &monitors, bool blockLeft = false, bool blockRight = false,
               bool refuseHook = false)
    {
        m_source = std::make_shared<FakePointerMotionSource>();
        m_source->screens = ::monitors(monitors);
        m_source->refuseInstall = refuseHook;
        m_watcher = std::make_unique<MouseMoveWatcher>(m_source, m_clock);
        m_events.clear();
        m_move = 0;
        connect(
            m_watcher.get(), &MouseMoveWatcher::sig_dialogState, this,
            [this](bool state, short x, short y, int w, int h) {
                m_events
                    << (state ? QStringLiteral("m%1 show %2,%3 %4x%5").arg(m_move).arg(x).arg(y).arg(w).arg(h)
                              : QStringLiteral("m%1 hide").arg(m_move));
            });
        connect(
            m_watcher.get(), &MouseMoveWatcher::sig_setDeviceID, this,
            [this](MouseMoveWatcher::Direction d, int x, int y) {
                m_events << QStringLiteral("m%1 request %2 at %3,%4").arg(m_move).arg(int(d)).arg(x).arg(y);
            });
        m_watcher->setCurrentPosition(blockLeft, blockRight);
        m_watcher->hookMove();
    }

    void push(const QVector<QPoint> &moves)
    {
        for (const QPoint &p : moves) {
            ++m_move;
            QVERIFY(m_source->move(p.x(), p.y()));
        }
    }

private slots:
    void cleanup()
    {
        m_watcher.reset();
        m_source.reset();
    }

    void pushesAtEdges_data()
    {
        QTest::addColumn<Monitors>("monitors");
        QTest::addColumn<bool>("blockLeft");
        QTest::addColumn<QVector<QPoint>>("moves");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("one monitor, right column")
            << one() << false << at(1919, 500, 81)
            << QStringList{"m1 show 1900,0 20x1080", "m81 request 3 at 1919,500"};
        QTest::newRow("one monitor, left column")
            << one() << false << at(0, 300, 81)
            << QStringList{"m1 show 0,0 20x1080", "m81 request 2 at 0,300"};
        QTest::newRow("80 pushes short of a request")
            << one() << false << at(1919, 500, 80) << QStringList{"m1 show 1900,0 20x1080"};
        QTest::newRow("side by side, inner columns")
            << sideBySide() << false << at(1919, 500, 100) + at(1920, 500, 100) << QStringList{};
        QTest::newRow("side by side, far right column")
            << sideBySide() << false << at(3839, 10, 81)
            << QStringList{"m1 show 3820,0 20x1080", "m81 request 3 at 3839,10"};
        QTest::newRow("top and bottom rows")
            << one() << false << at(900, 0, 100) + at(900, 1079, 100) << QStringList{};
        QTest::newRow("left blocked, right works")
            << one() << true << at(0, 500, 100) + at(1919, 500, 81)
            << QStringList{"m101 show 1900,0 20x1080", "m181 request 3 at 1919,500"};
        // 40 counted, off and back: the count goes on from 40.
        QTest::newRow("one move off and back continues")
            << one() << false << at(1919, 500, 41) + at(1000, 500, 1) + at(1919, 500, 41)
            << QStringList{"m1 show 1900,0 20x1080", "m42 hide", "m43 show 1900,0 20x1080",
                           "m83 request 3 at 1919,500"};
        QTest::newRow("two moves off restart")
            << one() << false << at(1919, 500, 41) + at(1000, 500, 2) + at(1919, 500, 81)
            << QStringList{"m1 show 1900,0 20x1080", "m42 hide", "m44 show 1900,0 20x1080",
                           "m124 request 3 at 1919,500"};
        QTest::newRow("80 more at once: a second request")
            << one() << false << at(1919, 500, 161)
            << QStringList{"m1 show 1900,0 20x1080", "m81 request 3 at 1919,500",
                           "m161 request 3 at 1919,500"};
        QTest::newRow("off every monitor hides, the count goes on")
            << one() << false << at(1919, 500, 41) + at(5000, 500, 1) + at(1919, 500, 41)
            << QStringList{"m1 show 1900,0 20x1080", "m42 hide", "m43 show 1900,0 20x1080",
                           "m83 request 3 at 1919,500"};
    }

    void pushesAtEdges()
    {
        QFETCH(Monitors, monitors);
        QFETCH(bool, blockLeft);
        QFETCH(QVector<QPoint>, moves);
        QFETCH(QStringList, events);

        start(monitors, blockLeft);
        push(moves);
        QCOMPARE(m_events, events);
    }

    // Both edges wait for the order; an unhooked watcher hears nothing.
    void blockedAndUnhooked()
    {
        start(one());
        m_watcher->setCurrentPosition(true, true);
        push(at(1919, 500, 100) + at(0, 500, 100));
        QCOMPARE(m_events, QStringList{});

        m_watcher->setCurrentPosition(false, false);
        m_watcher->unHookMove();
        QVERIFY(!m_source->move(1919, 500));
        QVERIFY(!m_source->isInstalled());
    }

    // The manager unhooks and hooks again when it rereads the mouse's computers: pushes made after
    // that count in full, also when they outlast the reset the unhook started.
    void rehookKeepsTheNextPushes()
    {
        start(one());
        push(at(1919, 500, 10));
        m_watcher->unHookMove();
        m_watcher->hookMove();
        QCOMPARE(m_events.last(), QStringLiteral("m10 hide"));
        push(at(1919, 500, 41));
        m_clock.advance(MouseMoveWatcher::resetMs);
        push(at(1919, 500, 40));
        QCOMPARE(m_events.mid(1),
                 (QStringList{"m10 hide", "m11 show 1900,0 20x1080", "m91 request 3 at 1919,500"}));
    }

    // An X server that refuses the hook for a moment (busy, at its connection limit) gets it at a
    // later try; one that never takes it is left after the last try; unhooking ends the tries.
    void refusedHookIsTriedAgain_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("unhookWhileRefused");
        QTest::addColumn<bool>("hooked");
        QTest::newRow("taken at the second try") << 1 << false << true;
        QTest::newRow("taken at the last try") << MouseMoveWatcher::installTries - 1 << false << true;
        QTest::newRow("never taken") << MouseMoveWatcher::installTries << false << false;
        QTest::newRow("unhooked meanwhile") << 1 << true << false;
    }

    void refusedHookIsTriedAgain()
    {
        QFETCH(int, refusals);
        QFETCH(bool, unhookWhileRefused);
        QFETCH(bool, hooked);

        start(one(), false, false, true);
        QVERIFY(!m_source->isInstalled());
        if (unhookWhileRefused)
            m_watcher->unHookMove();
        for (int refused = 1; refused < refusals; ++refused)
            m_clock.advance(MouseMoveWatcher::installRetryMs);
        m_source->refuseInstall = false;
        m_clock.advance(MouseMoveWatcher::installRetryMs * MouseMoveWatcher::installTries);
        QCOMPARE(m_source->isInstalled(), hooked);
        if (!hooked)
            return;
        QCOMPARE(m_source->installs, refusals + 1);
        push(at(1919, 500, 81));
        QCOMPARE(m_events.last(), QStringLiteral("m81 request 3 at 1919,500"));
    }

    // After a request the strip stays 200 ms, then hides and the count starts over.
    void requestEndsAfterTheResetTime()
    {
        start(one());
        push(at(1919, 500, 81));
        QCOMPARE(m_events.size(), 2);
        m_clock.advance(MouseMoveWatcher::resetMs - 1);
        QCOMPARE(m_events.size(), 2);
        m_clock.advance(1);
        QCOMPARE(m_events.size(), 3);
        QCOMPARE(m_events.last(), QStringLiteral("m81 hide"));
        push(at(1919, 500, 80));
        QCOMPARE(m_events.mid(3), QStringList{"m82 show 1900,0 20x1080"});
    }

    // A monitor added while hooked counts from then on: its far column becomes the outer edge.
    void monitorsFollowTheDesktop()
    {
        start(one());
        m_source->changeMonitors(::monitors(sideBySide()));
        QTRY_COMPARE(m_watcher->screens().size(), 2);
        push(at(1919, 500, 10));
        QCOMPARE(m_events, QStringList{});

        m_source->screens = ::monitors(one());
        m_watcher->resetDesktopDatas();
        m_clock.advance(MouseMoveWatcher::refreshMs - 1);
        QCOMPARE(m_watcher->screens().size(), 2); // not before the second is up
        m_clock.advance(1);
        QCOMPARE(m_watcher->screens().size(), 1);
        QCOMPARE(m_watcher->screens().first().rect, QRect(0, 0, 1920, 1080));
    }

    // A monitor split made at run time on a real X server (one output cut in two, as `xrandr
    // --setmonitor` does) counts at once, with no swap to refresh the table: its inner edge is no
    // outer edge any more. Made while unhooked, the split counts from the next hook on.
    void runTimeSplitOnTheXServer_data()
    {
        QTest::addColumn<bool>("hookedDuringTheSplit");
        QTest::newRow("while hooked") << true;
        QTest::newRow("while unhooked") << false;
    }

    void runTimeSplitOnTheXServer()
    {
        QFETCH(bool, hookedDuringTheSplit);
        PrivateXServer server;
        QVERIFY(server.start());
        const auto xrandr = [&server](const QStringList &args) {
            QProcess p;
            p.start(QStringLiteral("xrandr"), QStringList{"-display", server.display()} + args);
            return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        auto source = std::make_shared<PointerMotionSourceX11>(server.display().toLocal8Bit());
        MouseMoveWatcher watcher(source, m_clock);
        QCOMPARE(watcher.screens().size(), 1);
        if (hookedDuringTheSplit) {
            watcher.hookMove();
            QVERIFY(source->isInstalled());
        }

        QVERIFY(xrandr({"--setmonitor", "left", "1280/338x1600/423+0+0", "screen"}));
        QVERIFY(xrandr({"--setmonitor", "right", "1280/338x1600/423+1280+0", "none"}));
        const auto rects = [&watcher] {
            QVector<QRect> out;
            for (const ScreenInfo &screen : watcher.screens())
                out << screen.rect;
            std::sort(out.begin(), out.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
            return out;
        };
        const QVector<QRect> halves{QRect(0, 0, 1280, 1600), QRect(1280, 0, 1280, 1600)};
        if (hookedDuringTheSplit) {
            QTRY_COMPARE(rects(), halves);
        } else {
            QCOMPARE(watcher.screens().size(), 1); // nothing listens while unhooked
            watcher.hookMove();
            QCOMPARE(rects(), halves);
        }

        // Joined again: one monitor, at once, while hooked.
        QVERIFY(xrandr({"--delmonitor", "left"}));
        QVERIFY(xrandr({"--delmonitor", "right"}));
        QTRY_COMPARE(rects(), QVector<QRect>{QRect(0, 0, 2560, 1600)});
        watcher.unHookMove();
    }

    // The most recently made watcher takes the moves; the older one keeps quiet.
    void newestWatcherTakesTheMoves()
    {
        start(one());
        auto source = m_source;
        MouseMoveWatcher newer(source, m_clock);
        newer.setCurrentPosition(false, false);
        QSignalSpy strips(&newer, &MouseMoveWatcher::sig_dialogState);
        push(at(1919, 500, 1));
        QCOMPARE(strips.size(), 1);
        QCOMPARE(m_events, QStringList{});
    }
};

ORVANE_TEST_MAIN(TestEdgeWatcher)
#include "tst_edgewatcher.moc"
