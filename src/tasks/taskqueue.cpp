/*
 * Keeps requests in order of arrival and remembers which type and layer were asked for last.
 * append() updates that memory, startNext() compares the head with it and hands out a copy, and
 * finish() removes the entry by its id. Ids start at 1, so a running id of 0 means that nothing
 * runs.
 */
#include "tasks/taskqueue.h"

#include <algorithm>

void TaskQueue::append(const QVariantMap &request, const TaskRule &rule)
{
    const int type = TaskTypes::typeOf(request);
    if (rule.setsLatest) {
        if (rule.tracksLayer)
            m_latestLayer.storeRelease(request.value(QStringLiteral("LayerID")).toInt());
        m_latestType.storeRelease(type);
    }
    m_entries.append({m_nextId++, request, rule});
}

bool TaskQueue::contains(int type) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [type](const Entry &e) { return TaskTypes::typeOf(e.request) == type; });
}

bool TaskQueue::startNext(Entry *next)
{
    while (!m_entries.isEmpty()) {
        const Entry &head = m_entries.first();
        // If types 3 and 5 arrive, both with setsLatest and dropWhenStale, the latest is 5, so 3
        // is dropped unless it is already running.
        if (head.id != m_runningId && head.rule.dropWhenStale && isStale(head)) {
            m_entries.removeFirst();
            continue;
        }
        m_runningId = head.id;
        *next = head;
        return true;
    }
    return false;
}

void TaskQueue::finish(quint64 id)
{
    if (id == m_runningId)
        m_runningId = 0;
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry &e) { return e.id == id; });
    if (it != m_entries.end())
        m_entries.erase(it);
}

void TaskQueue::discardWaiting()
{
    // With nothing running the id is 0, which no entry has, so the queue empties.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [this](const Entry &e) { return e.id != m_runningId; }),
                    m_entries.end());
}

void TaskQueue::discardWaitingReads()
{
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(),
                       [this](const Entry &e) { return e.id != m_runningId && !e.rule.keptOnResume; }),
        m_entries.end());
}

bool TaskQueue::isStale(const QVariantMap &request, const TaskRule &rule) const
{
    return TaskTypes::isStale(request, rule, latestType(), latestLayer());
}

QList<QVariantMap> TaskQueue::requests() const
{
    QList<QVariantMap> list;
    for (const Entry &e : m_entries)
        list.append(e.request);
    return list;
}
