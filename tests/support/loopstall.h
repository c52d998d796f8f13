#pragma once
// The longest time the event loop of the calling (window's) thread went without running a timer
// while that thread was busy: the thread's CPU time between two ticks, so a machine too loaded to
// schedule the thread does not count as a stall of ours. Start it once the work is set up, stop it
// when the work is over.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <ctime>

namespace orvane::test
{

class LoopStall
{
public:
    LoopStall()
    {
        m_sinceTick.start();
        m_busyAtTick = threadBusyMs();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }

    // False when it was stopped already.
    bool stop()
    {
        if (!m_timer.isActive())
            return false;
        tick();
        m_timer.stop();
        return true;
    }

    qint64 longestStallMs() const { return m_longestStallMs; }
    // The longest wall time between two ticks: how loaded the machine was.
    qint64 longestWallGapMs() const { return m_longestWallGapMs; }
    QString report() const
    {
        return QStringLiteral("longest stall %1 ms (longest gap %2 ms)")
            .arg(m_longestStallMs)
            .arg(m_longestWallGapMs);
    }

private:
    // The calling thread's CPU time.
    static qint64 threadBusyMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }
    void tick()
    {
        const qint64 wall = m_sinceTick.restart();
        const qint64 busy = threadBusyMs();
        m_longestStallMs = qMax(m_longestStallMs, qMin(wall, busy - m_busyAtTick));
        m_longestWallGapMs = qMax(m_longestWallGapMs, wall);
        m_busyAtTick = busy;
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestStallMs = 0;
    qint64 m_longestWallGapMs = 0;
    qint64 m_busyAtTick = 0;
};

} // namespace orvane::test
