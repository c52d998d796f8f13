/*
 * Tests timers and sleeps against a ManualClock, whose time moves when a test advances it, so
 * seconds of clock time pass without real waiting. Timers take their clock at construction, and
 * the tests compare what fired, when and on which thread. The worker tests must first see the
 * thread asleep or its timer armed before they advance. The last test runs a timer on the real
 * system clock.
 */
#include "core/clock.h"
#include "manualclock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Each test builds its own clock, apart from the one on the shared system clock. It is declared
// before the timers and threads that use it, so it is destroyed after them.
class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void timerFiresAtItsDueTime_data();
    void timerFiresAtItsDueTime();
    void timersFireInDueOrderAtTheirOwnTime();
    void stopRestartAndDeletionCancel();
    void singleShotDiesWithItsContext();
    void timerStartedInsideATimeoutFiresInTheSameAdvance();
    void workerSleepWaitsForTheTest();
    void sleepsCanAdvanceTimeThemselves();
    void timerOnAWorkerThreadFiresThere();
    void systemClockFires();
};

void TestClock::timerFiresAtItsDueTime_data()
{
    QTest::addColumn<bool>("singleShot");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("fired");
    QTest::newRow("single shot, just before") << true << 300 << 299 << 0;
    QTest::newRow("single shot, at its time") << true << 300 << 300 << 1;
    QTest::newRow("single shot, long after") << true << 300 << 5000 << 1;
    // Due at 100, 200 and so on up to 1000, which makes ten; the eleventh would come at 1100.
    QTest::newRow("repeating, several periods") << false << 100 << 1050 << 10;
    QTest::newRow("zero interval") << true << 0 << 0 << 1;
}

void TestClock::timerFiresAtItsDueTime()
{
    QFETCH(bool, singleShot);
    QFETCH(int, interval);
    QFETCH(int, advance);
    QFETCH(int, fired);
    ManualClock clock;
    Timer timer(clock);
    timer.setSingleShot(singleShot);
    QSignalSpy spy(&timer, &Timer::timeout);
    timer.start(interval);
    clock.advance(advance);
    QCOMPARE(spy.count(), fired);
    // A repeating timer stays active after firing, while a single shot is active only until it has
    // fired.
    QCOMPARE(timer.isActive(), !singleShot || fired == 0);
}

void TestClock::timersFireInDueOrderAtTheirOwnTime()
{
    ManualClock clock;
    QList<QPair<QString, qint64>> seen;
    Timer late(clock), early(clock), tie(clock);
    for (auto *t : {&late, &early, &tie})
        t->setSingleShot(true);
    connect(&late, &Timer::timeout, [&] { seen << qMakePair(QStringLiteral("late"), clock.elapsedMs()); });
    connect(&early, &Timer::timeout, [&] { seen << qMakePair(QStringLiteral("early"), clock.elapsedMs()); });
    connect(&tie, &Timer::timeout, [&] { seen << qMakePair(QStringLiteral("tie"), clock.elapsedMs()); });
    late.start(500);
    early.start(100);
    tie.start(500); // started after late: fires after it
    // The wait is counted from now to the earliest timer, not to the first one started.
    QCOMPARE(clock.nextDueIn(), 100);
    clock.advance(1000);
    const QList<QPair<QString, qint64>> expected{
        {QStringLiteral("early"), 100}, {QStringLiteral("late"), 500}, {QStringLiteral("tie"), 500}};
    // Each handler sees its own due time, not the 1000 the advance ends at.
    QCOMPARE(seen, expected);
    QCOMPARE(clock.elapsedMs(), 1000);
    QCOMPARE(clock.armedTimers(), 0);
}

void TestClock::stopRestartAndDeletionCancel()
{
    ManualClock clock;
    Timer timer(clock);
    timer.setSingleShot(true);
    QSignalSpy spy(&timer, &Timer::timeout);
    timer.start(200);
    clock.advance(150);
    // At 150 the due time moves from 200 to 350, so the next advance, to 300, passes the old time
    // without firing.
    timer.start(); // restart: due 200 ms from now
    QCOMPARE(timer.remainingTime(), 200);
    clock.advance(150);
    QCOMPARE(spy.count(), 0);
    timer.stop();
    clock.advance(1000);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(timer.remainingTime(), -1);

    auto *doomed = new Timer(clock);
    bool fired = false;
    connect(doomed, &Timer::timeout, [&] { fired = true; });
    doomed->start(10);
    delete doomed;
    clock.advance(100);
    QVERIFY(!fired);
    QCOMPARE(clock.armedTimers(), 0);
}

void TestClock::singleShotDiesWithItsContext()
{
    ManualClock clock;
    int calls = 0;
    QObject kept;
    auto *gone = new QObject;
    // The two callbacks add 1 and 100, so the total tells which of them ran.
    clock.singleShot(50, &kept, [&] { ++calls; });
    clock.singleShot(50, gone, [&] { calls += 100; });
    delete gone;
    clock.advance(60);
    QCOMPARE(calls, 1);
    clock.advance(1000);
    QCOMPARE(calls, 1);
}

void TestClock::timerStartedInsideATimeoutFiresInTheSameAdvance()
{
    ManualClock clock;
    QList<qint64> at;
    QObject context;
    // Rearms itself from inside the callback until three times are recorded. The first advance
    // ends at 250 and reaches 100 and 200; the third call waits for 300. Had the clock jumped to
    // 250 before firing, the second call would be due at 350.
    std::function<void()> step = [&] {
        at << clock.elapsedMs();
        if (at.size() < 3)
            clock.singleShot(100, &context, step);
    };
    clock.singleShot(100, &context, step);
    clock.advance(250);
    QCOMPARE(at, (QList<qint64>{100, 200}));
    clock.advance(50);
    QCOMPARE(at, (QList<qint64>{100, 200, 300}));
}

void TestClock::workerSleepWaitsForTheTest()
{
    ManualClock clock;
    std::atomic<bool> woke{false};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        clock.sleepFor(3000);
        woke = true;
    }));
    worker->start();
    // The worker must be asleep before time moves. If it fell asleep after the advances, its 3000
    // ms would count from a later time and wait() would hang.
    QTRY_COMPARE(clock.sleepers(), 1);
    clock.advance(2999);
    QCOMPARE(clock.sleepers(), 1);
    QVERIFY(!woke);
    clock.advance(1);
    QVERIFY(worker->wait());
    QVERIFY(woke);
}

void TestClock::sleepsCanAdvanceTimeThemselves()
{
    ManualClock clock;
    // Nobody else could advance the clock while this thread sleeps, so the sleep moves time itself
    // and fires the timer due at 4000 on the way.
    clock.setSleepsAdvance(true);
    Timer timer(clock);
    timer.setSingleShot(true);
    QSignalSpy spy(&timer, &Timer::timeout);
    timer.start(4000);
    QElapsedTimer real;
    real.start();
    clock.sleepFor(6000);
    QVERIFY(real.elapsed() < 1000);
    QCOMPARE(clock.elapsedMs(), 6000);
    QCOMPARE(spy.count(), 1);
}

void TestClock::timerOnAWorkerThreadFiresThere()
{
    ManualClock clock;
    QThread worker;
    worker.start();
    auto *timer = new Timer(clock);
    timer->setSingleShot(true);
    timer->moveToThread(&worker);
    std::atomic<QThread *> firedOn{nullptr};
    // A direct connection runs the handler on the emitting thread, so firedOn shows where the
    // timer really fired.
    connect(
        timer, &Timer::timeout, timer, [&] { firedOn = QThread::currentThread(); }, Qt::DirectConnection);
    // Blocking until the worker has started the timer ensures it is armed before the advance.
    QMetaObject::invokeMethod(
        timer, [timer] { timer->start(100); }, Qt::BlockingQueuedConnection);
    clock.advance(100);
    QTRY_COMPARE(firedOn.load(), &worker);
    // The timer lives on the worker, so it is deleted there, while that thread's event loop still
    // runs.
    QMetaObject::invokeMethod(
        timer, [timer] { delete timer; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
}

void TestClock::systemClockFires()
{
    Clock &clock = Clock::system();
    Timer timer(clock);
    timer.setSingleShot(true);
    QSignalSpy spy(&timer, &Timer::timeout);
    const qint64 start = clock.elapsedMs();
    timer.start(20);
    QVERIFY(spy.wait()); // the real event loop's timer
    // The bound leaves one millisecond of slack below the 20 requested.
    QVERIFY(clock.elapsedMs() - start >= 19);
    QVERIFY(!timer.isActive());
}

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
