#pragma once
#include "tasks/tasktype.h"

#include <QAtomicInt>
#include <QList>
#include <QVariantMap>

// The request queue of the task engine with its latest-request rule. Not locked itself: the owner
// holds its queue lock around every call, except latestType(), latestLayer() and isStale(), which
// read atomics so that a reader can test staleness after a device call without the lock.
class TaskQueue
{
public:
    struct Entry {
        quint64 id = 0;
        QVariantMap request;
        TaskRule rule;
    };

    // Appends a request ({"TaskType", keys...}) and applies its kind's rule to the latest type and layer.
    void append(const QVariantMap &request, const TaskRule &rule);

    // A request of this kind is waiting or running.
    bool contains(int type) const;

    // Gives up superseded requests at the head that are dropped when stale, then marks the head as
    // running; it stays in the queue until finish(). False when nothing is left to run.
    bool startNext(Entry *next);

    // Removes the finished request, if it is still there; nothing else.
    void finish(quint64 id);

    // Discards every waiting request; the running one stays until it finishes.
    void discardWaiting();

    // Discards the waiting reads; commands and settings imports stay in their order.
    void discardWaitingReads();

    bool isStale(const QVariantMap &request, const TaskRule &rule) const;
    bool isStale(const Entry &entry) const { return isStale(entry.request, entry.rule); }
    int latestType() const { return m_latestType.loadAcquire(); }
    int latestLayer() const { return m_latestLayer.loadAcquire(); }

    int size() const { return m_entries.size(); }
    QList<QVariantMap> requests() const;

private:
    QList<Entry> m_entries;
    quint64 m_nextId = 1;
    quint64 m_runningId = 0;
    QAtomicInt m_latestType{-1};
    QAtomicInt m_latestLayer{0};
};
