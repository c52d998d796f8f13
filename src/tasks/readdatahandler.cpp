/*
 * Works off device requests one at a time on a thread of its own. Callers queue a kind's number
 * with its keys; run() takes the next entry, copies the current device and its facts into
 * m_runDevice and m_runCache, and runRequest() looks up the kind's function by number, calls it
 * and emits a valid reply through replied. The queue, the known kinds and the current device are
 * shared between threads under m_queueLock, which is released before the kind's function runs. A
 * kind must be learnt before its request is reached, or the request has no effect.
 */
#include "tasks/readdatahandler.h"

#include "core/clock.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/taskinitializer.h"
#include "tasks/taskslog.h"

#include <QDebug>

namespace
{

// A short breath between two tasks, so the device is never called back to back.
constexpr int betweenTasksMs = 5;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

// The thread is not started here; requests made before start() simply wait in the queue.
ReadDataHandler::ReadDataHandler(TaskInitializer &runner, QObject *parent) : QThread(parent), m_runner(runner)
{
    setObjectName(QStringLiteral("ReadDataHandler"));
}

ReadDataHandler::~ReadDataHandler()
{
    // The flag is cleared before the lock is taken. The worker tests it under that lock just
    // before sleeping, so it either sees 0 or is already waiting when the wake comes.
    m_running.storeRelease(0);
    {
        QMutexLocker lock(&m_queueLock);
        m_wake.wakeAll();
    }
    // A request in progress runs to its end first, so this can block. The members must outlive
    // run(), which uses them until it returns.
    wait();
}

void ReadDataHandler::setDevice(BaseDevice *device)
{
    QSharedPointer<BaseDevice> strong;
    DeviceCache cache;
    if (device) {
        strong = device->sharedFromThis();
        if (!strong)
            qCCritical(lcTasks) << "ReadDataHandler::setDevice device has no shared owner, ignored";
    }
    if (strong) {
        // The device is asked before the lock is taken, so a slow answer does not hold up the
        // worker or callers that queue requests.
        const QVariantMap info = strong->getDeviceInfo();
        cache.deviceName = info.value(key("DeviceName")).toString();
        cache.connectType = info.value(key("ConnectType")).toString();
        cache.chipType = info.value(key("ChipType")).toInt();
        cache.deviceType = info.value(key("DeviceType")).toInt();
        cache.oldDeviceType = info.value(key("OldDeviceType")).toInt();
        cache.oldName = info.value(key("OldName")).toString();
    }
    QMutexLocker lock(&m_queueLock);
    // Reads still waiting were asked of the device that was current: another device must not
    // answer them (the pages of the new device ask their own).
    if (m_device != strong)
        m_queue.discardWaitingReads();
    m_device = strong;
    if (strong)
        m_cache = cache;
}

Clock &ReadDataHandler::clock() const
{
    return m_runner.clock();
}

int ReadDataHandler::pendingRequests() const
{
    QMutexLocker lock(&m_queueLock);
    return m_queue.size();
}

void ReadDataHandler::setPause(const bool &pause)
{
    // Pausing does not interrupt the request being run; the worker looks at this flag before it
    // takes the next one.
    m_paused.storeRelease(pause ? 1 : 0);
    QMutexLocker lock(&m_queueLock);
    if (!pause)
        m_queue.discardWaitingReads();
    m_wake.wakeAll();
}

void ReadDataHandler::clearTaskQueue()
{
    QMutexLocker lock(&m_queueLock);
    m_queue.discardWaiting();
}

namespace
{

// The settings export and imports run even with no device: they report that themselves.
TaskKind transferKind(int id, const char *name, TaskRule rule, std::function<QVariant(TaskCall &)> run)
{
    TaskKind kind{id, QString::fromLatin1(name), rule, {}, std::move(run)};
    kind.runsWithoutDevice = true;
    return kind;
}

TaskRule exportRule()
{
    TaskRule r;
    r.setsLatest = true;
    return r;
}

} // namespace

namespace TransferKinds
{
// Like the two imports below, this returns an invalid QVariant, so runRequest() emits no replied
// for it.
const TaskKind exportSettings = transferKind(28, "ReadDeviceData", exportRule(), [](TaskCall &call) {
    call.engine().readDeviceData(call.value("FileName").toString());
    return QVariant();
});
const TaskKind importDownloaded =
    transferKind(29, "WriteDeviceData", TaskRules::command(true), [](TaskCall &call) {
        // The request is built anew with the kind's own number, 29 here and 30 below, so
        // writeDeviceData() receives the number together with the data.
        call.engine().writeDeviceData(
            TaskTypes::request(29, {{key("DeviceData"), call.value("DeviceData")}}));
        return QVariant();
    });
const TaskKind importStored =
    transferKind(30, "SyncDeviceData", TaskRules::command(true), [](TaskCall &call) {
        call.engine().writeDeviceData(
            TaskTypes::request(30, {{key("DeviceData"), call.value("DeviceData")}}));
        return QVariant();
    });
} // namespace TransferKinds

// The first kind learnt under a number stays. Learning the same number and name again changes
// nothing, even if the rule or function differs, because only the names are compared.
void ReadDataHandler::learn(const TaskKind &kind)
{
    QMutexLocker lock(&m_queueLock);
    const auto known = m_kinds.constFind(kind.id);
    if (known == m_kinds.constEnd())
        m_kinds.insert(kind.id, kind);
    else if (known->name != kind.name)
        qCCritical(lcTasks).noquote() << QStringLiteral("ReadDataHandler kind %1 %2 refused: %1 is %3")
                                             .arg(kind.id)
                                             .arg(kind.name, known->name);
}

void ReadDataHandler::request(const TaskKind &kind, const QVariantMap &keys)
{
    // Learning comes first because the queue entry holds just the number and keys; the worker
    // finds the function through m_kinds.
    learn(kind);
    enqueue(kind, keys);
}

void ReadDataHandler::cutWhenDestroyed(QObject *receiver, const QMetaObject::Connection &connection)
{
    // Direct: the cut must come before the receiver's destructor drops its connections.
    connect(
        receiver, &QObject::destroyed, this, [connection] { disconnect(connection); }, Qt::DirectConnection);
}

void ReadDataHandler::requestKnown(int id, const QVariantList &values)
{
    TaskKind kind;
    {
        QMutexLocker lock(&m_queueLock);
        // The kind is copied under the lock and used after it, since another thread may insert
        // into the hash meanwhile. enqueue() also takes this lock, so it must be free by then.
        kind = m_kinds.value(id);
    }
    QVariantMap keys;
    // Pairs stop at the shorter list: keys A and B with the single value 5 give just A = 5, and
    // surplus values are dropped.
    for (int i = 0; i < kind.keys.size() && i < values.size(); ++i)
        keys.insert(kind.keys.at(i), values.at(i));
    enqueue(kind, keys);
}

void ReadDataHandler::enqueue(const TaskKind &kind, const QVariantMap &keys)
{
    {
        QMutexLocker lock(&m_queueLock);
        // The test and the append share one hold of the lock; otherwise two threads could both
        // find no such request and queue a single kind twice.
        if (!kind.rule.single || !m_queue.contains(kind.id)) {
            m_queue.append(TaskTypes::request(kind.id, keys), kind.rule);
            m_wake.wakeAll();
            return;
        }
    }
    qCDebug(lcTasks).noquote()
        << QStringLiteral("ReadDataHandler::set%1 ignored, task already queued").arg(kind.name);
}

void ReadDataHandler::setReadDeviceData(QString fileName)
{
    request(TransferKinds::exportSettings, {{key("FileName"), fileName}});
}

void ReadDataHandler::setWriteDeviceData(QVariantMap dataMap)
{
    request(TransferKinds::importDownloaded, {{key("DeviceData"), dataMap}});
}

void ReadDataHandler::setSyncDeviceData(QVariantMap dataMap)
{
    request(TransferKinds::importStored, {{key("DeviceData"), dataMap}});
}

void ReadDataHandler::onWriteDeviceData(QVariantMap dataMap, int writeType)
{
    if (writeType == 0)
        setWriteDeviceData(dataMap);
    else if (writeType == 1)
        setSyncDeviceData(dataMap);
}

bool ReadDataHandler::isAnswerable(const TaskQueue::Entry &entry) const
{
    return !entry.rule.withholdWhenStale || !m_queue.isStale(entry);
}

void ReadDataHandler::run()
{
    while (m_running.loadAcquire()) {
        TaskQueue::Entry entry;
        {
            // Taking the entry and copying the device and its facts happen under one lock, so
            // setDevice() cannot switch devices between them.
            QMutexLocker lock(&m_queueLock);
            // Idle or paused, the thread sleeps until something changes: no polling.
            if (m_paused.loadAcquire() || !m_queue.startNext(&entry)) {
                // After any wake the loop starts over and tests everything again, so a wake
                // without new work does no harm.
                if (m_running.loadAcquire())
                    m_wake.wait(&m_queueLock);
                continue;
            }
            m_runningType.storeRelease(TaskTypes::typeOf(entry.request));
            // The strong reference keeps the device alive for the whole request, even if its owner
            // lets go meanwhile. It is null when the device is already gone.
            m_runDevice = m_device.toStrongRef();
            m_runCache = m_cache;
        }
        // A device whose session has ended is never called again.
        if (m_runDevice && m_runDevice->isReleased())
            m_runDevice.reset();

        runRequest(entry);

        // This may be the last reference to the device, so it is dropped before the queue lock is
        // taken again.
        m_runDevice.reset();
        {
            QMutexLocker lock(&m_queueLock);
            m_queue.finish(entry.id);
            m_runningType.storeRelease(-1);
        }
        // worker-thread: the engine's own loop.
        clock().sleepFor(betweenTasksMs);
    }
}

void ReadDataHandler::runRequest(const TaskQueue::Entry &entry)
{
    TaskKind kind;
    {
        QMutexLocker lock(&m_queueLock);
        // The kind is copied so that its function can run without the lock, leaving other threads
        // free to queue requests during a long device call.
        kind = m_kinds.value(TaskTypes::typeOf(entry.request));
    }
    // A kind never learnt is consumed without effect; without a device, only a kind that says so runs.
    if (!kind.run || (!m_runDevice && !kind.runsWithoutDevice))
        return;
    TaskCall call(*this, m_runDevice.data(), m_runCache, entry.request);
    const QVariant reply = kind.run(call);
    // An invalid QVariant means the kind has nothing to report. A stale reply is dropped only if
    // the kind's rule asks for it.
    if (reply.isValid() && isAnswerable(entry))
        emit replied(kind.id, reply);
}
