/*
 * Timers count against a Clock, and here the system clock drives each Timer with a QTimer made on
 * first use. Starting a Timer records its due time and calls arm(); the QTimer's timeout comes
 * back through fire(), which updates the state and then emits. A Timer holds its clock by
 * reference, so the clock must outlive every active Timer.
 */
#include "core/clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace
{

class SystemClock final : public Clock
{
public:
    SystemClock() { m_start.start(); }

    qint64 elapsedMs() const override { return m_start.elapsed(); }
    // worker-thread: the seam's blocking pause; its callers are worker threads only.
    void sleepFor(int ms) override { QThread::msleep(static_cast<unsigned long>(qMax(0, ms))); }

protected:
    void arm(Timer *timer, int ms) override
    {
        QTimer *&real = backing(timer);
        if (!real) {
            real = new QTimer(timer);
            real->setSingleShot(true);
            real->setTimerType(Qt::PreciseTimer);
            QObject::connect(real, &QTimer::timeout, timer, [timer] { fire(timer); });
        }
        real->start(ms);
    }
    void disarm(Timer *timer) override
    {
        if (QTimer *real = backing(timer))
            real->stop();
    }

private:
    QElapsedTimer m_start;
};

} // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

void Clock::singleShot(int ms, QObject *context, std::function<void()> f)
{
    auto *timer = new Timer(*this, context);
    timer->setSingleShot(true);
    QObject::connect(timer, &Timer::timeout, timer, [timer, f = std::move(f)] {
        // Deletion waits for the event loop, so f and its captures outlast the call. As the
        // timer's parent, context takes the timer and f with it when destroyed first.
        timer->deleteLater();
        f();
    });
    timer->start(ms);
}

void Clock::fire(Timer *timer)
{
    if (!timer->m_active)
        return;
    if (timer->m_singleShot) {
        timer->m_active = false;
    } else {
        // The next due time counts from now: a 100 ms timer due at 100 but fired at 130 is next
        // due at 230. Arming before the emit lets a slot's stop() cancel it.
        timer->m_dueMs = timer->m_clock.elapsedMs() + timer->m_interval;
        timer->m_clock.arm(timer, timer->m_interval);
    }
    emit timer->timeout();
}

QTimer *&Clock::backing(Timer *timer)
{
    return timer->m_backing;
}

Timer::Timer(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

Timer::~Timer()
{
    if (m_active)
        m_clock.disarm(this);
}

int Timer::remainingTime() const
{
    if (!m_active)
        return -1;
    return static_cast<int>(qMax<qint64>(0, m_dueMs - m_clock.elapsedMs()));
}

void Timer::start()
{
    if (m_active)
        m_clock.disarm(this);
    m_active = true;
    m_dueMs = m_clock.elapsedMs() + m_interval;
    m_clock.arm(this, m_interval);
}

void Timer::start(int ms)
{
    setInterval(ms);
    start();
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_clock.disarm(this);
}
