#include "tasks/taskqueue.h"
#include "testhome.h"

#include <QtTest>

namespace
{

QVariantMap req(int type, int layer = -1)
{
    QVariantMap keys;
    if (layer >= 0)
        keys.insert(QStringLiteral("LayerID"), layer);
    return TaskTypes::request(static_cast<TaskType>(type), keys);
}

QList<int> typesOf(const QList<QVariantMap> &requests)
{
    QList<int> types;
    for (const QVariantMap &r : requests)
        types.append(TaskTypes::typeOf(r));
    return types;
}

} // namespace

class TaskQueueTest : public QObject
{
    Q_OBJECT
private slots:
    // Everything is queued before the worker looks; then each request is run in turn and its reply
    // judged after the run, as the readers do.
    void supersededRequests_data()
    {
        QTest::addColumn<QList<QVariantMap>>("queued");
        QTest::addColumn<QList<int>>("ran");
        QTest::addColumn<QList<int>>("answered");

        QTest::newRow("same type and layer again: both run")
            << QList<QVariantMap>{req(0, 1), req(25, 1), req(0, 1)} << QList<int>{0, 0} << QList<int>{0, 0};
        QTest::newRow("other layer of another type")
            << QList<QVariantMap>{req(25, 2), req(0, 1)} << QList<int>{0} << QList<int>{0};
        QTest::newRow("read before a write: write runs")
            << QList<QVariantMap>{req(2), req(27)} << QList<int>{27} << QList<int>{27};
        QTest::newRow("write then read: write never given up")
            << QList<QVariantMap>{req(27), req(26), req(12), req(17)} << QList<int>{27, 12, 17}
            << QList<int>{27, 12, 17};
        QTest::newRow("block dropped, never withheld")
            << QList<QVariantMap>{req(8), req(21), req(2)} << QList<int>{2} << QList<int>{2};
        QTest::newRow("version and current profile stale nothing")
            << QList<QVariantMap>{req(22), req(11), req(16), req(9), req(10)} << QList<int>{22, 11, 16, 9, 10}
            << QList<int>{22, 11, 16, 9, 10};
        QTest::newRow("read-only-on-run type is still run")
            << QList<QVariantMap>{req(13), req(3)} << QList<int>{13, 3} << QList<int>{3};
    }
    void supersededRequests()
    {
        QFETCH(QList<QVariantMap>, queued);
        QFETCH(QList<int>, ran);
        QFETCH(QList<int>, answered);

        TaskQueue queue;
        for (const QVariantMap &r : queued)
            queue.append(r);
        QList<int> gotRan, gotAnswered;
        TaskQueue::Entry entry;
        while (queue.startNext(&entry)) {
            const int type = TaskTypes::typeOf(entry.request);
            gotRan.append(type);
            if (!TaskTypes::rule(type).withholdWhenStale || !queue.isStale(entry.request))
                gotAnswered.append(type);
            queue.finish(entry.id);
        }
        QCOMPARE(gotRan, ran);
        QCOMPARE(gotAnswered, answered);
    }

    void resumeKeepsCommandsAndTheRunningRequest()
    {
        TaskQueue queue;
        for (int type : {2, 9, 3, 12, 17, 14, 27, 29, 28, 30, 10, 42})
            queue.append(req(type));
        TaskQueue::Entry running;
        QVERIFY(queue.startNext(&running));
        QCOMPARE(TaskTypes::typeOf(running.request), 9); // 2 was superseded before it ran

        queue.discardWaitingReads();
        QCOMPARE(typesOf(queue.requests()), (QList<int>{9, 12, 17, 27, 29, 30, 10}));

        queue.finish(running.id);
        QCOMPARE(typesOf(queue.requests()), (QList<int>{12, 17, 27, 29, 30, 10}));
    }

    void finishingAfterADiscardRemovesOnlyItself()
    {
        TaskQueue queue;
        queue.append(req(16));
        queue.append(req(3));
        TaskQueue::Entry running;
        QVERIFY(queue.startNext(&running));

        queue.discardWaiting();
        QVERIFY(queue.contains(TaskType::ReadCurConfigInfo));
        QVERIFY(!queue.contains(TaskType::ReadFixedLightList));
        queue.append(req(4));
        queue.finish(running.id);
        QCOMPARE(typesOf(queue.requests()), QList<int>{4});

        // An unknown id (a request already discarded) takes nothing out.
        queue.finish(running.id + 100);
        QCOMPARE(queue.size(), 1);
    }
};

ORVANE_TEST_MAIN(TaskQueueTest)
#include "tst_taskqueue.moc"
