#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

class QEventLoop;
class QThread;
class QThreadPool;

// Lives on one worker thread and runs the callables queued to it there, in arrival order.
class JQNetworkThreadPoolHelper : public QObject
{
    Q_OBJECT

public:
    JQNetworkThreadPoolHelper();
    ~JQNetworkThreadPoolHelper() override = default;

    void run(const std::function<void()> &callback);

public slots:
    void onRun();

private:
    QMutex mutex_;
    QSharedPointer<std::vector<std::function<void()>>> pendingCallbacks_;
    bool runPosted_ = false;
    qint64 lastRunTime_ = 0;
    int lastRunCallbackCount_ = 0;
};

// A fixed set of worker threads, each running its own event loop.
class JQNetworkThreadPool : public QObject
{
    Q_OBJECT

public:
    explicit JQNetworkThreadPool(const int &threadCount);
    ~JQNetworkThreadPool() override;

    JQNetworkThreadPool(const JQNetworkThreadPool &) = delete;
    JQNetworkThreadPool &operator=(const JQNetworkThreadPool &) = delete;

    // Queues callback on worker threadIndex (-1: the next one in turn); returns the index used.
    int run(const std::function<void()> &callback, const int &threadIndex = -1);

    // As run(), but returns only after callback has returned on the worker. Never call it from a
    // worker of this pool with its own index or with -1.
    int waitRun(const std::function<void()> &callback, const int &threadIndex = -1);

    void waitRunOnEachThread(const std::function<void()> &callback);

    int nextThreadIndex();

    int threadCount() const { return threadCount_; }
    // Whether thread is one of this pool's workers.
    bool containsThread(const QThread *thread) const;

private:
    const int threadCount_;
    QSharedPointer<QThreadPool> threadPool_;
    QSharedPointer<QVector<QPointer<QEventLoop>>> eventLoops_;
    QSharedPointer<QVector<QPointer<JQNetworkThreadPoolHelper>>> helpers_;
    std::atomic<int> turnCounter_{-1};
};

// Lets the callbacks an owner (a server, a client) hands to a processor thread run only while the
// owner exists: its destructor closes the gate, which drops those still queued and waits for those
// running at that moment (except on its own thread, inside one of them).
class JQNetworkCallbackGate
{
public:
    void run(const std::function<void()> &task);
    void close();

private:
    QMutex mutex_;
    QWaitCondition idle_;
    bool open_ = true;
    int running_ = 0;
};

// One pool of the process for one use (accepting, sockets, processors), shared by the servers or
// clients that use it and kept alive by them. Taken under a lock, so that two begun on two threads at
// once share one pool.
class JQNetworkSharedThreadPool
{
public:
    QSharedPointer<JQNetworkThreadPool> take(int threadCount);

private:
    QMutex mutex_;
    QWeakPointer<JQNetworkThreadPool> pool_;
};

// A 32-digit lower-case hex text naming one server, client or LAN node for this process's lifetime.
QString makeNodeMarkSummary(const QString &dutyMark);

void printLibraryVersion(const char *compileMode);
