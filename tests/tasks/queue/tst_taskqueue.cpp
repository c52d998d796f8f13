/*
 * Fills a TaskQueue, then plays the worker on the test's own thread and compares what was handed
 * out, what would be answered and what is left. Requests come from req(), and append() pairs each
 * with the rule ruleOf() finds for its type, so the rules of the real kinds decide the outcome. An
 * entry handed out by startNext() stays in the queue until finish() gets its id, and the cases
 * rest on that order.
 */
#include "account/profilereads.h"
#include "device/versionsread.h"
#include "keyboard/keyboardreads.h"
#include "lan/sharing/crossscreenreads.h"
#include "macro/remapreads.h"
#include "mouse/mousereads.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskqueue.h"
#include "testhome.h"

#include <QtTest>

namespace
{

// The rules of the kinds these cases queue, as the families define them.
TaskRule ruleOf(int type)
{
    // The table holds pointers, and only the rule is copied out. value() gives null for a type
    // without a row, which the return line dereferences, so a case using a new type needs its row
    // here first.
    static const QHash<int, const TaskKind *> kinds{
        {0, &RemapReads::keyList},
        {2, &KeyboardReads::dynamicLights},
        {3, &KeyboardReads::fixedLights},
        {4, &RemapReads::macroList},
        {8, &KeyboardReads::settingsBlock},
        {9, &KeyboardReads::inDemoMode},
        {10, &KeyboardReads::exitDemoMode},
        {11, &DeviceReads::firmwareVersions},
        {12, &KeyboardReads::writeWasdShake},
        {13, &KeyboardReads::wasdShake},
        {14, &ProfileReads::configList},
        {16, &ProfileReads::curConfig},
        {17, &ProfileReads::writeCurConfig},
        {21, &MouseReads::settingsBlock},
        {22, &MouseReads::performance},
        {25, &MouseReads::dpiKeyList},
        {26, &KeyboardReads::globalRtConfig},
        {27, &KeyboardReads::writeGlobalRt},
        {28, &TransferKinds::exportSettings},
        {29, &TransferKinds::importDownloaded},
        {30, &TransferKinds::importStored},
        {42, &CrossScreenReads::crossInfo},
    };
    return kinds.value(type)->rule;
}

// A negative layer leaves LayerID out of the keys altogether, while 0 is stored like any other
// layer.
QVariantMap req(int type, int layer = -1)
{
    QVariantMap keys;
    if (layer >= 0)
        keys.insert(QStringLiteral("LayerID"), layer);
    return TaskTypes::request(type, keys);
}

void append(TaskQueue &queue, const QVariantMap &request)
{
    queue.append(request, ruleOf(TaskTypes::typeOf(request)));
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

        // Only 25 is missing from the expected lists: the later request for type 0 overtakes it,
        // but not the equal request in front.
        QTest::newRow("same type and layer again: both run")
            << QList<QVariantMap>{req(0, 1), req(25, 1), req(0, 1)} << QList<int>{0, 0} << QList<int>{0, 0};
        // 25 is dropped although it names layer 2 and the request behind it layer 1, so a matching
        // layer is not needed.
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
        // The one row whose lists differ: 13 runs with 3 waiting behind it, but its answer is
        // withheld.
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
            append(queue, r);
        QList<int> gotRan, gotAnswered;
        TaskQueue::Entry entry;
        // A superseded request is never handed out, so it shows up as a gap in gotRan.
        while (queue.startNext(&entry)) {
            const int type = TaskTypes::typeOf(entry.request);
            gotRan.append(type);
            // Asked before finish(), while the entry is still in the queue. A stale entry is held
            // back only if its rule says so; otherwise it is answered all the same.
            if (!entry.rule.withholdWhenStale || !queue.isStale(entry))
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
            append(queue, req(type));
        TaskQueue::Entry running;
        QVERIFY(queue.startNext(&running));
        QCOMPARE(TaskTypes::typeOf(running.request), 9); // 2 was superseded before it ran

        queue.discardWaitingReads();
        // Discarding takes 3, 14, 28 and 42 out; the running 9 stays at the front and the other
        // six keep their order.
        QCOMPARE(typesOf(queue.requests()), (QList<int>{9, 12, 17, 27, 29, 30, 10}));

        queue.finish(running.id);
        QCOMPARE(typesOf(queue.requests()), (QList<int>{12, 17, 27, 29, 30, 10}));
    }

    void finishingAfterADiscardRemovesOnlyItself()
    {
        TaskQueue queue;
        append(queue, req(16));
        append(queue, req(3));
        TaskQueue::Entry running;
        QVERIFY(queue.startNext(&running));

        queue.discardWaiting();
        QVERIFY(queue.contains(16));
        QVERIFY(!queue.contains(3));
        // Queued while 16 is still running, so the next finish() has a newer neighbour that it
        // must leave alone.
        append(queue, req(4));
        queue.finish(running.id);
        QCOMPARE(typesOf(queue.requests()), QList<int>{4});

        // An unknown id (a request already discarded) takes nothing out.
        queue.finish(running.id + 100);
        QCOMPARE(queue.size(), 1);
    }
};

ORVANE_TEST_MAIN(TaskQueueTest)
#include "tst_taskqueue.moc"
