/*
 * Keeps a virtual time and a list of armed timers under one mutex. advance() goes from one due
 * time to the next, taking each timer off the list before firing it, and every step forward wakes
 * the threads blocked in sleepFor() to check their own wake time.
 */
#include "manualclock.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

qint64 ManualClock::elapsedMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_nowMs;
}

void ManualClock::sleepFor(int ms)
{
    if (ms <= 0)
        return;
    QMutexLocker lock(&m_mutex);
    const qint64 wakeMs = m_nowMs + ms;
    if (m_sleepsAdvance) {
        // advance() takes the same mutex, which is not recursive.
        lock.unlock();
        advance(ms);
        return;
    }
    ++m_sleepers;
    // Each step wakes all sleepers, so a thread whose time hasn't come waits again.
    while (m_nowMs < wakeMs)
        m_moved.wait(&m_mutex);
    --m_sleepers;
}

int ManualClock::sleepers() const
{
    QMutexLocker lock(&m_mutex);
    return m_sleepers;
}

void ManualClock::advance(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    const qint64 targetMs = m_nowMs + qMax<qint64>(0, ms);
    for (;;) {
        // Searched afresh each round, since a fired timer may arm another. One that rearms itself
        // for 10 ms fires at 10 and 20 during advance(25) from 0. Equal due times go by order of
        // arming.
        auto next = std::min_element(m_armed.begin(), m_armed.end(), [](const Armed &a, const Armed &b) {
            return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
        });
        if (next == m_armed.end() || next->dueMs > targetMs)
            break;
        Timer *timer = next->timer;
        moveTo(next->dueMs);
        m_armed.erase(next);
        // Unlocked while firing, so the timer's code can arm, disarm or read the clock.
        lock.unlock();
        if (timer->thread() == QThread::currentThread())
            fire(timer);
        else
            QMetaObject::invokeMethod(
                timer, [timer] { fire(timer); }, Qt::QueuedConnection);
        lock.relock();
    }
    moveTo(targetMs);
}

void ManualClock::setSleepsAdvance(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_sleepsAdvance = on;
}

int ManualClock::armedTimers() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_armed.size());
}

qint64 ManualClock::nextDueIn() const
{
    QMutexLocker lock(&m_mutex);
    if (m_armed.empty())
        return -1;
    const auto next = std::min_element(m_armed.begin(), m_armed.end(),
                                       [](const Armed &a, const Armed &b) { return a.dueMs < b.dueMs; });
    return next->dueMs - m_nowMs;
}

void ManualClock::arm(Timer *timer, int ms)
{
    QMutexLocker lock(&m_mutex);
    // Arming again replaces the old entry, so a timer is listed at most once.
    m_armed.erase(
        std::remove_if(m_armed.begin(), m_armed.end(), [timer](const Armed &a) { return a.timer == timer; }),
        m_armed.end());
    m_armed.push_back({timer, m_nowMs + qMax(0, ms), m_order++});
}

void ManualClock::disarm(Timer *timer)
{
    QMutexLocker lock(&m_mutex);
    m_armed.erase(
        std::remove_if(m_armed.begin(), m_armed.end(), [timer](const Armed &a) { return a.timer == timer; }),
        m_armed.end());
}

void ManualClock::moveTo(qint64 ms)
{
    // Another thread may have moved time further during an unlocked stretch; it never goes back.
    if (ms <= m_nowMs)
        return;
    m_nowMs = ms;
    m_moved.wakeAll();
}
