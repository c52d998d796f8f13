#pragma once
#include "core/clock.h"

#include <QMutex>
#include <QWaitCondition>

#include <vector>

// A clock that stands still until the test moves it. advance() fires every timer that falls due on
// the way, in due order, with the time set to each one's due time: a timer on the calling thread
// fires inside advance(), one on another thread is queued to it. A worker thread's sleepFor()
// blocks until the test has advanced past it, or returns at once and moves time itself once
// sleepsAdvance is set.
class ManualClock final : public Clock
{
public:
    qint64 elapsedMs() const override;
    void sleepFor(int ms) override;

    void advance(qint64 ms);
    void setSleepsAdvance(bool on);

    // Timers armed now; 0 means nothing would fire however far time moved.
    int armedTimers() const;
    // Milliseconds until the next timer is due; -1 when none is armed.
    qint64 nextDueIn() const;
    // Threads blocked in sleepFor() now.
    int sleepers() const;

protected:
    void arm(Timer *timer, int ms) override;
    void disarm(Timer *timer) override;

private:
    struct Armed {
        Timer *timer;
        qint64 dueMs;
        quint64 order;
    };
    void moveTo(qint64 ms); // locked by the caller

    mutable QMutex m_mutex;
    QWaitCondition m_moved;
    std::vector<Armed> m_armed;
    qint64 m_nowMs = 0;
    quint64 m_order = 0;
    bool m_sleepsAdvance = false;
    int m_sleepers = 0;
};
