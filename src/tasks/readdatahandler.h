#pragma once
#include "tasks/taskqueue.h"
#include "tasks/tasktype.h"

#include <QAtomicInt>
#include <QHash>
#include <QMutex>
#include <QSharedPointer>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>
#include <QWaitCondition>
#include <QWeakPointer>

#include <type_traits>

class BaseDevice;
class Clock;
class TaskInitializer;

// The engine's own kinds: the whole-settings export and the imports of a downloaded and of the
// stored profile.
namespace TransferKinds
{
extern const TaskKind exportSettings;   // 28: "FileName"
extern const TaskKind importDownloaded; // 29: "DeviceData"
extern const TaskKind importStored;     // 30: "DeviceData"
} // namespace TransferKinds

// The one worker that reads the opened device for the managers. The object lives on the GUI thread,
// so its enqueue slots run there; run() works the queue off on its own thread and emits the replies,
// which reach the managers queued.
class ReadDataHandler : public QThread
{
    Q_OBJECT
public:
    // runner: works the settings export and import off; outlives the handler.
    explicit ReadDataHandler(TaskInitializer &runner, QObject *parent = nullptr);
    ~ReadDataHandler() override;

    // Points the worker at the device that has just been opened and caches its information map.
    // The device is held weakly: once its owner lets it go, queued requests are consumed unanswered.
    void setDevice(BaseDevice *device);

    // Queues a request of the kind with its keys; the engine learns the kind on its first use. A
    // kind whose rule says single is not queued while one of it waits or runs.
    void request(const TaskKind &kind, const QVariantMap &keys = {});

    // The kind's requests from the requester's signal, whose arguments fill the kind's keys in
    // order, and its replies to the receiver's slot, typed as the slot takes them. Returns both
    // connections, for the session to cut again.
    template <typename Requester, typename... Args, typename Receiver, typename Slot>
    QList<QMetaObject::Connection> bind(const TaskKind &kind, Requester *requester,
                                        void (Requester::*signal)(Args...), Receiver *receiver, Slot slot)
    {
        return {requestOn(kind, requester, signal), replyTo(kind, receiver, slot)};
    }

    // The kind's requests from the requester's signal alone.
    template <typename Requester, typename... Args>
    QMetaObject::Connection requestOn(const TaskKind &kind, Requester *requester,
                                      void (Requester::*signal)(Args...))
    {
        learn(kind);
        const int id = kind.id;
        return connect(requester, signal, this, [this, id](Args... args) {
            const QVariantList values{QVariant::fromValue(args)...};
            requestKnown(id, values);
        });
    }

    // The kind's replies to a slot of the receiver, as the type the slot takes.
    template <typename Receiver, typename T>
    QMetaObject::Connection replyTo(const TaskKind &kind, Receiver *receiver, void (Receiver::*slot)(T))
    {
        using Reply = std::decay_t<T>;
        return replyWith<Reply>(kind, receiver,
                                [receiver, slot](const Reply &reply) { (receiver->*slot)(reply); });
    }

    // The kind's replies, as Reply, to a function run in the context object's thread.
    template <typename Reply, typename Context, typename Function>
    QMetaObject::Connection replyWith(const TaskKind &kind, Context *context, Function function)
    {
        learn(kind);
        const int id = kind.id;
        const QMetaObject::Connection replies = connect(this, &ReadDataHandler::replied, context,
                                                        [id, function](int type, const QVariant &reply) {
                                                            if (type == id)
                                                                function(reply.value<Reply>());
                                                        });
        cutWhenDestroyed(context, replies);
        return replies;
    }

    // What the worker's pauses run on: the runner's clock.
    Clock &clock() const;

    // For diagnostics: the kind being run (-1 when none) and the requests waiting or running.
    int runningType() const { return m_runningType.loadAcquire(); }
    int pendingRequests() const;

public slots:
    // true: no request is taken until resumed. false: resumes and discards the waiting reads; device
    // commands and settings imports stay queued in their order.
    void setPause(const bool &pause);

    // Discards every waiting request; a running one finishes.
    void clearTaskQueue();

    // The whole-settings export into fileName, and the imports of a downloaded profile
    // (setWriteDeviceData) and of the stored one (setSyncDeviceData), queued as commands.
    void setReadDeviceData(QString fileName);
    void setWriteDeviceData(QVariantMap dataMap);
    void setSyncDeviceData(QVariantMap dataMap);

    // Write type 0 queues a downloaded profile's import, 1 the stored profile's; others are ignored.
    void onWriteDeviceData(QVariantMap dataMap, int writeType);

    // The whole-settings export and import, run on the calling thread; they return when the run
    // has ended. The worker runs them for the requests above: elsewhere only a test calls them.
    void readDeviceData(QString fileName);
    void writeDeviceData(QVariantMap task);

signals:
    // A reply of the kind numbered kind, from the engine's thread; replyTo() hands it on typed.
    void replied(int kind, QVariant reply);

    void emitReadDeviceData(QVariantMap retMap, QString fileName);
    void readProgressChanged(int percent, QString message);
    void readDataError(QString message);
    void writeProgressChanged(int percent, QString message, int writeType);
    void writeDataError(QString message);

protected:
    void run() override;

private:
    // Qt 5.15 leaks the slot of a queued connection whose receiver is destroyed while another thread
    // is emitting to it; a connection cut at the receiver's destroyed() is freed safely.
    void cutWhenDestroyed(QObject *receiver, const QMetaObject::Connection &connection);

    using DeviceCache = DeviceFacts;

    // Keeps the kind's rule and call; a number another kind already has is refused with a log line.
    void learn(const TaskKind &kind);
    // A request of a kind learnt before, its keys in the kind's order.
    void requestKnown(int id, const QVariantList &values);
    void enqueue(const TaskKind &kind, const QVariantMap &keys);
    void runRequest(const TaskQueue::Entry &entry);
    // A reply of this request may go out: its kind does not withhold, or it is still the latest request.
    bool isAnswerable(const TaskQueue::Entry &entry) const;

    // Settings export and import. The entry points point m_transfer at the device of the run; the
    // list builders hand each task its own copies of what it needs.
    struct TransferTarget {
        QSharedPointer<BaseDevice> device;
        DeviceCache cache;
    };
    // The worker's device for the request it runs; another thread's, the device set now.
    TransferTarget transferTarget() const;
    void initKeyboardReadTaskList();
    void initMouseReadTaskList();
    void initKeyboardWriteTaskList(const QVariantMap &task);
    void initMouseWriteTaskList(const QVariantMap &task);

    mutable QMutex m_queueLock;
    TaskQueue m_queue;                 // under m_queueLock
    QHash<int, TaskKind> m_kinds;      // under m_queueLock
    DeviceCache m_cache;               // under m_queueLock
    QWeakPointer<BaseDevice> m_device; // under m_queueLock
    // Wakes the idle worker: a task queued, a pause ended or begun, the end. Signalled under
    // m_queueLock, so no wake is lost between the worker's look at the queue and its wait.
    QWaitCondition m_wake;
    QAtomicInt m_running{1};
    QAtomicInt m_paused{0};
    QAtomicInt m_runningType{-1};

    // Worker thread only: what the request being run uses from start to end.
    QSharedPointer<BaseDevice> m_runDevice;
    DeviceCache m_runCache;

    // Under the process-wide run lock of the settings export and import.
    TransferTarget m_transfer;
    TaskInitializer &m_runner;
};
