/*
 * Connects a kind's device call with the engine and builds and judges request maps. TaskCall emits
 * the engine's signals at once, while the call is still running. The rule and request helpers keep
 * no state: staleness is worked out from the latest type and layer passed in.
 */
#include "tasks/tasktype.h"

#include "core/clock.h"
#include "tasks/readdatahandler.h"

void TaskCall::answer(const QVariant &reply)
{
    emit m_engine.replied(TaskTypes::typeOf(m_request), reply);
}

void TaskCall::progress(int percent)
{
    emit m_engine.readProgressChanged(percent, QString());
}

void TaskCall::error(const QString &message)
{
    emit m_engine.readDataError(message);
}

void TaskCall::pause(int ms) const
{
    // worker-thread: a kind's call runs on the task engine's worker.
    m_engine.clock().sleepFor(ms);
}

namespace TaskRules
{

TaskRule latestRead()
{
    TaskRule r;
    r.setsLatest = r.dropWhenStale = r.withholdWhenStale = true;
    return r;
}

TaskRule latestBlock()
{
    TaskRule r;
    r.setsLatest = r.dropWhenStale = true;
    return r;
}

TaskRule command(bool setsLatest)
{
    TaskRule r;
    r.setsLatest = setsLatest;
    r.keptOnResume = true;
    return r;
}

} // namespace TaskRules

namespace TaskTypes
{

// With latest type 4 and layer 2, a type 4 request for layer 1 is stale only if its rule tracks
// layers.
bool isStale(const QVariantMap &request, const TaskRule &rule, int latestType, int latestLayer)
{
    const int type = typeOf(request);
    if (type != latestType)
        return true;
    return rule.tracksLayer && request.value(QStringLiteral("LayerID")).toInt() != latestLayer;
}

QVariantMap request(int type, const QVariantMap &keys)
{
    QVariantMap map = keys;
    // Inserted last, so it replaces a "TaskType" already among the keys.
    map.insert(QStringLiteral("TaskType"), type);
    return map;
}

int typeOf(const QVariantMap &request)
{
    // A missing or non-numeric type becomes -1 and cannot pass for kind 0.
    bool ok = false;
    const int type = request.value(QStringLiteral("TaskType")).toInt(&ok);
    return ok ? type : -1;
}

} // namespace TaskTypes
