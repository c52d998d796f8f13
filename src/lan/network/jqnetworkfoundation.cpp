/*
 * Runs callables on worker threads that each keep an event loop, so queued calls and Qt events
 * share one thread. A pool picks a worker by index or in turn and hands the callable to that
 * worker's helper, which collects callables under a mutex and runs them in batches from one queued
 * call. A gate wraps callables so that its owner can shut them out and wait for those running, and
 * a shared holder gives several users one pool. The rest builds hashed identifiers and logs the
 * library's build time.
 */
#include "lan/network/jqnetworkfoundation.h"

#include "lan/network/jqnetworkmemory.h"
#include "lan/network/lanlog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QHostInfo>
#include <QLocale>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QVersionNumber>
#include <QtConcurrent>

#include <algorithm>
#include <mutex>

namespace
{

// Taken during static initialisation, so it marks the start of the process.
const qint64 processStartTime = QDateTime::currentMSecsSinceEpoch();

// Filled once through the once flag by makeNodeMarkSummary() and only read afterwards, so the
// strings need no lock.
struct NodeMarkCache {
    std::once_flag once;
    QString applicationFilePath;
    QString localHostName;
};

NodeMarkCache &nodeMarkCache()
{
    // Never destroyed: the pools' threads may still read it while exit() runs the exit handlers.
    static NodeMarkCache *const cache = new NodeMarkCache;
    return *cache;
}

struct NodeMark {
    qint64 createdTime;
    QString addressText;
    QString dutyMark;
    QString summary;
};

} // namespace

JQNetworkThreadPoolHelper::JQNetworkThreadPoolHelper()
    : pendingCallbacks_(new std::vector<std::function<void()>>)
{
}

void JQNetworkThreadPoolHelper::run(const std::function<void()> &callback)
{
    QMutexLocker locker(&mutex_);
    pendingCallbacks_->push_back(callback);
    // One queued onRun() serves everything added until it takes the list, so a burst of callables
    // costs a single posted event.
    if (!runPosted_) {
        runPosted_ = true;
        QMetaObject::invokeMethod(this, "onRun", Qt::QueuedConnection);
    }
}

void JQNetworkThreadPoolHelper::onRun()
{
    // Measured from the start of the previous batch: if one of 12 callables began at 100 ms, a run
    // at 103 ms pauses, one at 105 ms does not.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A worker under a steady stream pauses briefly so that what arrives meanwhile joins one batch.
    if ((now - lastRunTime_) <= 4 && lastRunCallbackCount_ > 10) {
        QThread::msleep(5);
    }

    QSharedPointer<std::vector<std::function<void()>>> callbacks;
    {
        // The list is swapped and the flag cleared under one lock, so a callable added later lands
        // in the new list and posts its own run. The callables then run unlocked and may queue
        // more work here.
        QMutexLocker locker(&mutex_);
        callbacks = pendingCallbacks_;
        pendingCallbacks_.reset(new std::vector<std::function<void()>>);
        runPosted_ = false;
        lastRunTime_ = now;
        lastRunCallbackCount_ = static_cast<int>(callbacks->size());
    }

    for (const auto &callback : *callbacks) {
        callback();
    }
}

JQNetworkThreadPool::JQNetworkThreadPool(const int &threadCount)
    : threadCount_(threadCount), threadPool_(new QThreadPool),
      eventLoops_(new QVector<QPointer<QEventLoop>>(threadCount)),
      helpers_(new QVector<QPointer<JQNetworkThreadPoolHelper>>(threadCount))
{
    Q_ASSERT(threadCount >= 1);
    threadPool_->setMaxThreadCount(threadCount);

    QSemaphore semaphoreForThreadStarted;
    // Raw slot pointers let each worker write its own element without touching the shared vectors,
    // which keep their size from construction on.
    QPointer<QEventLoop> *loopSlots = eventLoops_->data();
    QPointer<JQNetworkThreadPoolHelper> *helperSlots = helpers_->data();

    for (int index = 0; index < threadCount; ++index) {
        // Each task occupies its thread until the loop quits, so the pool's maximum must equal
        // threadCount; with fewer threads the acquire below would never return.
        QtConcurrent::run(threadPool_.data(), [index, loopSlots, helperSlots, &semaphoreForThreadStarted]() {
            QEventLoop eventLoop;
            JQNetworkThreadPoolHelper helper;
            loopSlots[index] = &eventLoop;
            helperSlots[index] = &helper;
            semaphoreForThreadStarted.release(1);
            eventLoop.exec();
            // What was queued or handed to deleteLater before the loop ended still happens here, on
            // this thread, instead of being dropped (or leaked) when the thread ends.
            QCoreApplication::sendPostedEvents();
            // Deferred deletions are requested by type because the plain call above can leave them
            // queued.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }

    // Waits until every worker has filled its slots, since run() uses the helpers without checking
    // them.
    semaphoreForThreadStarted.acquire(threadCount);
    jqnetwork::addHeapThreads(this);
}

JQNetworkThreadPool::~JQNetworkThreadPool()
{
    jqnetwork::removeHeapThreads(this);
    for (const auto &eventLoop : *eventLoops_) {
        if (eventLoop.isNull()) {
            continue;
        }
        // The loop lives on its worker, so from another thread this call is queued and takes
        // effect even if exec() has only just begun.
        QMetaObject::invokeMethod(eventLoop.data(), "quit");
    }

    // Waits without a time limit for the workers to leave, so the pool must not be destroyed on
    // one of them.
    threadPool_->waitForDone(-1);
}

int JQNetworkThreadPool::nextThreadIndex()
{
    // The counter starts at -1, so three threads give 0, 1, 2, 0. A failed exchange reloads
    // current, and next is worked out again, so concurrent callers each advance the turn.
    int current = turnCounter_.load();
    int next;
    do {
        next = (current + 1) % threadCount_;
    } while (!turnCounter_.compare_exchange_weak(current, next));
    return next;
}

bool JQNetworkThreadPool::containsThread(const QThread *thread) const
{
    // A helper is constructed inside its worker's task, so its thread() is that worker.
    return std::any_of(helpers_->cbegin(), helpers_->cend(),
                       [thread](const QPointer<JQNetworkThreadPoolHelper> &helper) {
                           return helper && helper->thread() == thread;
                       });
}

int JQNetworkThreadPool::run(const std::function<void()> &callback, const int &threadIndex)
{
    // Apart from -1, the index is used as given and must lie between 0 and threadCount_ - 1.
    const int index = (threadIndex == -1) ? nextThreadIndex() : threadIndex;
    (*helpers_)[index]->run(callback);
    return index;
}

int JQNetworkThreadPool::waitRun(const std::function<void()> &callback, const int &threadIndex)
{
    // The lambda may hold references to this frame because the acquire below keeps the frame alive
    // until the callback has returned.
    QSemaphore semaphore;
    const int index = run(
        [&semaphore, &callback]() {
            callback();
            semaphore.release(1);
        },
        threadIndex);
    semaphore.acquire(1);
    return index;
}

void JQNetworkThreadPool::waitRunOnEachThread(const std::function<void()> &callback)
{
    // Workers are served one after another, so the callback never runs on two of them at once
    // through this call.
    for (int index = 0; index < threadCount_; ++index) {
        waitRun(callback, index);
    }
}

namespace
{

// Counts, per gate, the tasks now nested on the calling thread; close() uses it to leave its own
// callers out of the wait.
QHash<const JQNetworkCallbackGate *, int> &gateDepthOnThisThread()
{
    thread_local QHash<const JQNetworkCallbackGate *, int> depth;
    return depth;
}

} // namespace

void JQNetworkCallbackGate::run(const std::function<void()> &task)
{
    {
        QMutexLocker locker(&mutex_);
        if (!open_) {
            return;
        }
        // Counted under the same lock as the open_ check, so close() either stops a task here or
        // sees it as running. The task itself runs unlocked.
        ++running_;
    }
    ++gateDepthOnThisThread()[this];
    task();
    --gateDepthOnThisThread()[this];
    QMutexLocker locker(&mutex_);
    --running_;
    idle_.wakeAll();
}

void JQNetworkCallbackGate::close()
{
    const int own = gateDepthOnThisThread().value(this);
    QMutexLocker locker(&mutex_);
    open_ = false;
    // Waiting for this thread's own tasks would never end: with three running and one of them
    // calling close(), the wait stops at one.
    while (running_ > own) {
        idle_.wait(&mutex_);
    }
}

QSharedPointer<JQNetworkThreadPool> JQNetworkSharedThreadPool::take(int threadCount)
{
    QMutexLocker locker(&mutex_);
    // Only a weak reference is held, so the pool goes with its last user. While it lives,
    // threadCount is ignored; it counts only when a new pool is made, with at least one thread.
    QSharedPointer<JQNetworkThreadPool> pool = pool_.toStrongRef();
    if (!pool) {
        pool.reset(new JQNetworkThreadPool(qMax(1, threadCount)));
        pool_ = pool;
    }
    return pool;
}

QString makeNodeMarkSummary(const QString &dutyMark)
{
    NodeMark nodeMark;
    nodeMark.createdTime = QDateTime::currentMSecsSinceEpoch();
    // Within one process, only the time, this stack address and the duty mark vary between hashed
    // texts.
    nodeMark.addressText = QString::number(reinterpret_cast<quintptr>(&nodeMark), 16);
    nodeMark.dutyMark = dutyMark;

    auto &cache = nodeMarkCache();
    std::call_once(cache.once, [&cache]() {
        cache.applicationFilePath = QCoreApplication::applicationFilePath();
        cache.localHostName = QHostInfo::localHostName();
    });

    // The multi-argument arg() substitutes in one pass, so a percent sign in the file path is not
    // mistaken for a placeholder.
    const QString text =
        QStringLiteral("%1:%2:%3:%4:%5:%6")
            .arg(QString::number(processStartTime), cache.applicationFilePath, cache.localHostName,
                 QString::number(nodeMark.createdTime), nodeMark.addressText, nodeMark.dutyMark);
    nodeMark.summary =
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    return nodeMark.summary;
}

void printLibraryVersion(const char *compileMode)
{
    // __DATE__ pads a one-digit day with a blank ("Jan  5 2024").
    const QString dateText =
        QString::fromLatin1(__DATE__).replace(QStringLiteral("  "), QStringLiteral(" 0"));
    // The compiler writes English month names, so the parse uses an English locale instead of the
    // system's.
    const QDate date = QLocale(QLocale::English).toDate(dateText, QStringLiteral("MMM dd yyyy"));
    const QTime time = QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss"));

    qCDebug(lcLan)
        << "JQNetwork library version:"
        << QVersionNumber::fromString(QStringLiteral("0.6.6")).toString().toUtf8().constData()
        << ", build in:"
        << QDateTime(date, time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData()
        << ", compile mode:" << compileMode;
}
