/*
 * Tests how JQNetworkThreadPool chooses a worker, keeps the order of queued callables, waits for
 * them and finishes them on destruction, and how makeNodeMarkSummary varies between processes.
 * Most callables write to local variables of the test through references. The tests therefore
 * wait, by waitRun, a semaphore or the pool's destructor, before they read the results. Short
 * sleeps inside callables widen the time in which a wrong order or an early return would show.
 */
#include "testhome.h"

#include "lan/network/jqnetworkfoundation.h"

#include <QAtomicInt>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "lantestsupport.h"
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <memory>

class ThreadPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void turnOrder_data();
    void turnOrder();
    void waitRunReturnsAfterCallable();
    void callablesForOneWorkerRunInOrderOnIt();
    void callableQueuedFromItsOwnWorkerRunsAfterIt();
    void waitRunOnEachThreadVisitsEveryWorkerOnce();
    void destructorRunsWorkQueuedBeforeIt();
    void concurrentTurnsHandOutEveryIndexEvenly();
    void nodeMarkSummaryIsHexAndDiffersBetweenRuns();
};

void ThreadPoolTest::turnOrder_data()
{
    QTest::addColumn<int>("threadCount");
    QTest::addColumn<QList<int>>("requested");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("five turns on four workers")
        << 4 << QList<int>{-1, -1, -1, -1, -1} << QList<int>{0, 1, 2, 3, 0};
    // An index of -1 takes the next turn, and any other index names the worker without moving the
    // turn. Here the turns give 0, then 1, 2, 3 and 0, while the explicit 2 and 3 fall in between,
    // which makes 0, 2, 1, 2, 3, 3, 0.
    QTest::newRow("explicit index leaves the turn")
        << 4 << QList<int>{-1, 2, -1, -1, 3, -1, -1} << QList<int>{0, 2, 1, 2, 3, 3, 0};
    QTest::newRow("one worker") << 1 << QList<int>{-1, -1, 0, -1} << QList<int>{0, 0, 0, 0};
}

void ThreadPoolTest::turnOrder()
{
    QFETCH(int, threadCount);
    QFETCH(QList<int>, requested);
    QFETCH(QList<int>, expected);

    JQNetworkThreadPool pool(threadCount);
    QList<int> used;
    for (int index : requested) {
        // run returns the index of the chosen worker, so the callable itself can be empty.
        used << pool.run([] {}, index);
    }
    QCOMPARE(used, expected);
}

void ThreadPoolTest::waitRunReturnsAfterCallable()
{
    JQNetworkThreadPool pool(2);
    QAtomicInt finished(0);
    QThread *ranOn = nullptr;
    const int index = pool.waitRun(
        [&] {
            // If waitRun returned without waiting, finished would still be 0 during this sleep and
            // the check below would fail.
            QThread::msleep(50);
            ranOn = QThread::currentThread();
            finished.storeRelease(1);
        },
        1);
    QCOMPARE(index, 1);
    QCOMPARE(finished.loadAcquire(), 1);
    QVERIFY(ranOn && ranOn != QThread::currentThread());
}

void ThreadPoolTest::callablesForOneWorkerRunInOrderOnIt()
{
    JQNetworkThreadPool pool(4);
    QThread *worker = nullptr;
    // Records the thread behind index 3 first, so the callables below can be compared with it.
    pool.waitRun([&] { worker = QThread::currentThread(); }, 3);

    QMutex mutex;
    QList<int> order;
    QList<QThread *> threads;
    QSemaphore done;
    for (int i = 0; i < 3; ++i) {
        // i is captured by value because the loop moves on before the callables run. The rest is
        // captured by reference.
        pool.run(
            [&, i] {
                QThread::msleep(i == 0 ? 30 : 0); // the first one is slow: order must still hold
                QMutexLocker locker(&mutex);
                order << i;
                threads << QThread::currentThread();
                done.release();
            },
            3);
    }
    // Each callable releases once after its entries are made, so three permits mean that both
    // lists are complete.
    QVERIFY(done.tryAcquire(3, 10000));
    QCOMPARE(order, (QList<int>{0, 1, 2}));
    QCOMPARE(threads, (QList<QThread *>{worker, worker, worker}));
}

void ThreadPoolTest::callableQueuedFromItsOwnWorkerRunsAfterIt()
{
    JQNetworkThreadPool pool(2);
    QMutex mutex;
    QStringList order;
    QSemaphore done;
    pool.run(
        [&] {
            // This is queued on the worker that is running the outer callable. run must neither
            // execute it on the spot nor wait for it, or "second" would come before "first".
            pool.run(
                [&] {
                    QMutexLocker locker(&mutex);
                    order << QStringLiteral("second");
                    done.release();
                },
                0);
            // Leaves time for the inner callable to overtake if it were started too early.
            QThread::msleep(20);
            QMutexLocker locker(&mutex);
            order << QStringLiteral("first");
        },
        0);
    QVERIFY(done.tryAcquire(1, 10000));
    QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void ThreadPoolTest::waitRunOnEachThreadVisitsEveryWorkerOnce()
{
    JQNetworkThreadPool pool(4);
    QList<QThread *> threads;
    // The append takes no lock, so the test relies on the workers being visited one after another.
    pool.waitRunOnEachThread([&] { threads << QThread::currentThread(); });
    QCOMPARE(threads.size(), 4);
    // The set drops duplicates, so a size of 4 means four different threads.
    QCOMPARE(QSet<QThread *>(threads.begin(), threads.end()).size(), 4);
    QVERIFY(!threads.contains(QThread::currentThread()));

    // In index order: the worker of index i is the one a later run(i) reaches.
    for (int i = 0; i < 4; ++i) {
        QThread *ranOn = nullptr;
        pool.waitRun([&] { ranOn = QThread::currentThread(); }, i);
        QCOMPARE(ranOn, threads.at(i));
    }
}

void ThreadPoolTest::destructorRunsWorkQueuedBeforeIt()
{
    // Declared outside the inner block so that it outlives the pool, whose callables write to it.
    QAtomicInt ran(0);
    {
        JQNetworkThreadPool pool(3);
        for (int i = 0; i < 3; ++i) {
            pool.run(
                [&] {
                    // The pool goes out of scope while the callables are probably still asleep or
                    // queued, so a count of 3 requires the destructor to let them finish.
                    QThread::msleep(20);
                    ran.fetchAndAddOrdered(1);
                },
                i);
        }
    }
    QCOMPARE(ran.loadAcquire(), 3);
}

void ThreadPoolTest::concurrentTurnsHandOutEveryIndexEvenly()
{
    // Several threads taking turns at once must not be handed the same index twice in a row.
    JQNetworkThreadPool pool(4);
    constexpr int perThread = 1000;
    QVector<QAtomicInt> counts(4);
    QList<QThread *> callers;
    for (int t = 0; t < 4; ++t) {
        callers << QThread::create([&] {
            for (int i = 0; i < perThread; ++i) {
                // Four callers take 1000 turns each, 4000 in all, so each of the four indices must
                // come up exactly 1000 times. A turn handed out twice would leave the counts
                // uneven.
                counts[pool.nextThreadIndex()].fetchAndAddOrdered(1);
            }
        });
        callers.last()->start();
    }
    for (QThread *caller : callers) {
        // A thread must have finished before it is deleted, and all four must be done before the
        // counts are compared.
        QTRY_VERIFY_WITH_TIMEOUT(caller->isFinished(), 30000);
        caller->wait();
        delete caller;
    }
    for (const QAtomicInt &count : counts) {
        QCOMPARE(count.loadAcquire(), perThread);
    }
}

void ThreadPoolTest::nodeMarkSummaryIsHexAndDiffersBetweenRuns()
{
    const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    const QString here = makeNodeMarkSummary(QStringLiteral("mark"));
    QVERIFY2(hex32.match(here).hasMatch(), qPrintable(here));

    // Each call starts a new process. A failed run gives an empty string, which the pattern checks
    // below reject.
    auto summaryOfRun = [] {
        QProcess probe;
        probe.start(QStringLiteral(ORVANE_LANPROBE_PATH),
                    {QStringLiteral("nodemark"), QStringLiteral("mark")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            return QString();
        }
        return QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("summary").toString();
    };
    const QString first = summaryOfRun();
    const QString second = summaryOfRun();
    QVERIFY2(hex32.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(hex32.match(second).hasMatch(), qPrintable(second));
    QVERIFY(first != second);
    // The same mark text gives a different summary in this process too, so the summary depends on
    // more than the text passed in.
    QVERIFY(first != here);
}

ORVANE_TEST_MAIN(ThreadPoolTest)
#include "tst_threadpool.moc"
