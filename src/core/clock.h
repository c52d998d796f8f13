#pragma once
#include <QObject>
#include <QtGlobal>

#include <functional>

class Timer;
class QTimer;

// Where timers and waits get their time. The program runs on the system clock; a test hands a
// manual clock to the objects it builds and advances it, so no test sleeps for a timer.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a monotonic scale; only differences mean anything.
    virtual qint64 elapsedMs() const = 0;

    // Blocks the calling thread for ms of this clock's time. For worker threads only: the window's
    // thread uses timers.
    virtual void sleepFor(int ms) = 0;

    // Runs f once, ms from now, on context's thread, unless context is destroyed first. context must
    // live on the calling thread.
    void singleShot(int ms, QObject *context, std::function<void()> f);

    // The real clock, shared by the whole program; it keeps no state.
    static Clock &system();

protected:
    friend class Timer;
    // Called with the timer's clock state already set; the clock makes timer fire at its due time.
    virtual void arm(Timer *timer, int ms) = 0;
    virtual void disarm(Timer *timer) = 0;
    // Emits the timer's timeout and, for a repeating one, arms it again.
    static void fire(Timer *timer);
    static QTimer *&backing(Timer *timer);
};

// A QTimer-like timer that runs on a Clock. Lives on one thread, like a QTimer.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(Clock &clock, QObject *parent = nullptr);
    ~Timer() override;

    void setInterval(int ms) { m_interval = qMax(0, ms); }
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }
    // Milliseconds until it fires; -1 when it is not active.
    int remainingTime() const;

    // (Re)starts it: a running timer starts its interval over.
    void start();
    void start(int ms);
    void stop();

    Clock &clock() const { return m_clock; }

signals:
    void timeout();

private:
    friend class Clock;
    Clock &m_clock;
    QTimer *m_backing = nullptr; // the system clock's QTimer, made on first use
    int m_interval = 0;
    qint64 m_dueMs = 0;
    bool m_singleShot = false;
    bool m_active = false;
};
