/*
 * Runs the client side of a network link: it opens connections, sends data over them and hands
 * replies and events to callbacks or registered processors. Processors are registered first, then
 * begin() takes the threads and gives each socket thread its own connect pool; sending and
 * connecting are refused before that. Connection events arrive on the socket threads and are
 * passed to the processor threads, where user code runs. Blocking calls wait on a semaphore whose
 * count tells the outcome. The destructor closes the connections, lets the callbacks already
 * queued finish and then closes the callback gate.
 */
#include "lan/network/jqnetworkclient.h"
#include "lan/network/lanlog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

namespace
{

// Held at file scope, so all clients of the process take their threads from the same two holders.
// Keeping socket and processor threads apart lets a slow callback run without holding up the
// sockets.
JQNetworkSharedThreadPool globalClientSocketThreadPool;
JQNetworkSharedThreadPool globalClientProcessorThreadPool;

QString keyOf(const QString &hostName, const quint16 &port)
{
    // Names are compared as text, "pc" with port 80 giving "pc:80", so one machine reached by name
    // and by address has two keys.
    return QStringLiteral("%1:%2").arg(hostName).arg(port);
}

QByteArray compactJson(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

} // namespace

JQNetworkClient::JQNetworkClient(const QSharedPointer<JQNetworkClientSettings> &clientSettings,
                                 const QSharedPointer<JQNetworkConnectPoolSettings> &connectPoolSettings,
                                 const QSharedPointer<JQNetworkConnectSettings> &connectSettings)
    : clientSettings_(clientSettings), connectPoolSettings_(connectPoolSettings),
      connectSettings_(connectSettings), callbackGate_(new JQNetworkCallbackGate)
{
}

JQNetworkClient::~JQNetworkClient()
{
    // Null when begin() was not called, and then there is nothing to close.
    if (socketThreadPool_) {
        // Closing the connections fails their waiting requests, on the socket threads.
        socketThreadPool_->waitRunOnEachThread([this]() { connectPools_[QThread::currentThread()].clear(); });
    }
    // A client destroyed from within a callback is on a processor thread itself, and waiting for
    // that thread there would not end.
    if (processorThreadPool_ && !processorThreads_.contains(QThread::currentThread())) {
        // Replies and failures already handed to the processor threads run before this returns.
        processorThreadPool_->waitRunOnEachThread([]() {});
    }
    // Closed last, so that the failures caused by closing the connections still get through.
    // Queued tasks hold their own reference to the gate and can reach it after this object is
    // gone.
    callbackGate_->close();
}

QSharedPointer<JQNetworkClient> JQNetworkClient::createClient(const bool &fileTransferEnabled)
{
    // Fresh settings for each client, so changing one client's settings does not affect another.
    // The client returned is not started yet.
    QSharedPointer<JQNetworkClientSettings> clientSettings(new JQNetworkClientSettings);
    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings(new JQNetworkConnectPoolSettings);
    QSharedPointer<JQNetworkConnectSettings> connectSettings(new JQNetworkConnectSettings);
    if (fileTransferEnabled) {
        connectSettings->fileTransferEnabled = true;
        connectSettings->setFilePathProviderToDefaultDir();
    }
    return QSharedPointer<JQNetworkClient>(
        new JQNetworkClient(clientSettings, connectPoolSettings, connectSettings));
}

void JQNetworkClient::registerProcessor(const QPointer<JQNetworkProcessor> &processor)
{
    // The pools are filled by begin(), which also binds the processors to their threads. One added
    // later would miss that binding.
    if (!connectPools_.isEmpty()) {
        qCDebug(lcLan) << "JQNetworkClient::registerProcessor: please use registerProcessor befor begin()";
        return;
    }
    if (!processor) {
        qCDebug(lcLan) << "JQNetworkClient::registerProcessor: processor is null";
        return;
    }

    JQNetworkProcessor::addActions(processor, actionProcessors_, "JQNetworkClient::registerProcessor:");
    // begin() passes this set to bindToPool; the action table filled above serves the lookup in
    // onPackageReceived.
    processors_.insert(processor.data());
}

bool JQNetworkClient::begin()
{
    nodeMarkSummary_ = makeNodeMarkSummary(clientSettings_->dutyMark);
    socketThreadPool_ = globalClientSocketThreadPool.take(clientSettings_->globalSocketThreadCount);
    processorThreadPool_ = globalClientProcessorThreadPool.take(clientSettings_->globalProcessorThreadCount);
    // The threads are remembered so that the destructor and waitForSend can tell when they run on
    // one of them.
    processorThreads_ = JQNetworkProcessor::bindToPool(processors_, *processorThreadPool_);

    // Comes after the processor threads are in place, because the callbacks bound in
    // setUpConnectPool hand their work to them. Waiting here means that each socket thread has its
    // pool when begin() returns.
    socketThreadPool_->waitRunOnEachThread([this]() { setUpConnectPool(); });
    return true;
}

void JQNetworkClient::setUpConnectPool()
{
    using namespace std::placeholders;
    // Copies for this thread: the callbacks set below then stay out of the client's own settings.
    QSharedPointer<JQNetworkConnectPoolSettings> poolSettings(
        new JQNetworkConnectPoolSettings(*connectPoolSettings_));
    QSharedPointer<JQNetworkConnectSettings> settings(new JQNetworkConnectSettings(*connectSettings_));

    // Bound to the bare this pointer, so the pools must not outlive the client. The destructor
    // sees to it by clearing them before the members go.
    poolSettings->connectToHostErrorCallback =
        std::bind(&JQNetworkClient::onConnectToHostError, this, _1, _2);
    poolSettings->connectToHostTimeoutCallback =
        std::bind(&JQNetworkClient::onConnectToHostTimeout, this, _1, _2);
    poolSettings->connectToHostSucceedCallback =
        std::bind(&JQNetworkClient::onConnectToHostSucceed, this, _1, _2);
    poolSettings->remoteHostClosedCallback = std::bind(&JQNetworkClient::onRemoteHostClosed, this, _1, _2);
    poolSettings->readyToDeleteCallback = std::bind(&JQNetworkClient::onReadyToDelete, this, _1, _2);
    poolSettings->packageSendingCallback =
        std::bind(&JQNetworkClient::onPackageSending, this, _1, _2, _3, _4, _5, _6);
    poolSettings->packageReceivingCallback =
        std::bind(&JQNetworkClient::onPackageReceiving, this, _1, _2, _3, _4, _5, _6);
    poolSettings->packageReceivedCallback = std::bind(&JQNetworkClient::onPackageReceived, this, _1, _2, _3);
    poolSettings->waitReplyPackageSucceedCallback =
        std::bind(&JQNetworkClient::onWaitReplySucceedPackage, this, _1, _2, _3, _4);
    poolSettings->waitReplyPackageFailCallback =
        std::bind(&JQNetworkClient::onWaitReplyPackageFail, this, _1, _2, _3);
    poolSettings->packageReceivingCallback2 =
        std::bind(&JQNetworkClient::onPackageReceiving2, this, _1, _2, _3, _4, _5, _6, _7);

    // Starts at 1 because the send methods return 0 for a request that was not sent.
    settings->randomFlagMinimum = 1;
    settings->randomFlagMaximum = 999999999;

    // Filed under the running thread, so a task on a socket thread finds its own pool through
    // QThread::currentThread().
    connectPools_[QThread::currentThread()] =
        QSharedPointer<JQNetworkConnectPool>(new JQNetworkConnectPool(poolSettings, settings));
}

void JQNetworkClient::createConnect(const QString &hostName, const quint16 &port)
{
    if (!socketThreadPool_) {
        qCDebug(lcLan) << "JQNetworkClient::createConnect: this client need to begin:" << this;
        return;
    }
    // Chosen once and used for both the creation and the later tasks of the connection, which
    // keeps all its work on one thread.
    const int index = socketThreadPool_->nextThreadIndex();
    // Weak, so that a connection holding the runner below does not keep the thread pool alive.
    const QWeakPointer<JQNetworkThreadPool> socketPool = socketThreadPool_;
    socketThreadPool_->run(
        [this, hostName, port, index, socketPool]() {
            // value() gives null for a missing entry without adding one, which the index operator
            // would do.
            const auto pool = connectPools_.value(QThread::currentThread());
            if (!pool) {
                return; // the client is being destroyed
            }
            pool->createConnect(
                [socketPool, index](const std::function<void()> &task) {
                    // Once the thread pool is gone, the task is dropped.
                    if (const auto strong = socketPool.toStrongRef()) {
                        strong->run(task, index);
                    }
                },
                hostName, port);
        },
        index);
}

bool JQNetworkClient::containsConnect(const QString &hostName, const quint16 &port)
{
    if (!socketThreadPool_) {
        qCDebug(lcLan) << "JQNetworkClient::containsConnect: this client need to begin:" << this;
        return false;
    }
    // Which thread got the connection is not recorded, so the pools are asked one after another.
    for (const auto &pool : qAsConst(connectPools_)) {
        if (pool && pool->containsConnect(hostName, port)) {
            return true;
        }
    }
    return false;
}

bool JQNetworkClient::waitForCreateConnect(const QString &hostName, const quint16 &port,
                                           const int &maximumWaitTime)
{
    if (!socketThreadPool_) {
        qCDebug(lcLan) << "JQNetworkClient::waitForCreateConnect: this client need to begin:" << this;
        return false;
    }
    // Quick way out without the lock; the check is repeated under it below.
    if (containsConnect(hostName, port)) {
        return true;
    }

    // The outcome is told by the count: two permits for a connection, one for a failure or an
    // abort, none while nothing is decided.
    QSharedPointer<QSemaphore> semaphore(new QSemaphore);
    const QString key = keyOf(hostName, port);
    {
        QMutexLocker locker(&mutex_);
        // Decided while the outcome cannot be released: either the connection is already there, or this
        // waiter is registered before the outcome of an attempt (started here unless one is running).
        if (containsConnect(hostName, port)) {
            return true;
        }
        if (connectWaitsAborted_) {
            return false;
        }
        // The list keeps weak pointers, so the semaphore belongs to this waiter and an entry
        // cannot prolong its life.
        waitConnectSucceedSemaphores_[key] << semaphore;
        // A second caller for the same host and port joins the running attempt instead of opening
        // another connection, and both are woken by its one outcome.
        if (!connectAttempts_.contains(key)) {
            connectAttempts_.insert(key);
            createConnect(hostName, port);
        }
    }

    // The value -1 stands for the connection timeout from the settings.
    const int waitTime = (maximumWaitTime == -1) ? connectSettings_->connectTimeoutMs : maximumWaitTime;
    const bool decided = semaphore->tryAcquire(1, waitTime);

    {
        QMutexLocker locker(&mutex_);
        auto it = waitConnectSucceedSemaphores_.find(key);
        if (it != waitConnectSucceedSemaphores_.end()) {
            // Taken out after a success, a failure or a timeout alike, and an emptied list goes
            // too, so the map does not grow with each host tried.
            it->removeAll(semaphore.toWeakRef());
            if (it->isEmpty()) {
                waitConnectSucceedSemaphores_.erase(it);
            }
        }
    }
    // With two permits the first is taken above and the second here, giving true. With one,
    // nothing is left and the result is false; after a timeout the second test is skipped.
    return decided && semaphore->tryAcquire(1);
}

void JQNetworkClient::releaseWaitConnectSemaphore(const QString &hostName, const quint16 &port,
                                                  const bool &succeed)
{
    const QString key = keyOf(hostName, port);
    QMutexLocker locker(&mutex_);
    // Removed under the same lock that registers waiters, so the next waiter either joins this
    // attempt before its end or starts a new one.
    connectAttempts_.remove(key);
    const auto it = waitConnectSucceedSemaphores_.constFind(key);
    // Normal when the connection was asked for through createConnect, where nobody waits.
    if (it == waitConnectSucceedSemaphores_.constEnd()) {
        return;
    }
    for (const QWeakPointer<QSemaphore> &weak : *it) {
        const QSharedPointer<QSemaphore> semaphore = weak.toStrongRef();
        if (!semaphore) {
            qCDebug(lcLan) << "JQNetworkClient::onConnectToHostSucceed: semaphore error";
            continue;
        }
        // Two permits let both steps of waitForCreateConnect pass, one only the first.
        semaphore->release(succeed ? 2 : 1);
    }
}

void JQNetworkClient::abortConnectWaits()
{
    QMutexLocker locker(&mutex_);
    // From now on a wait that finds no connection returns false at once, while one whose
    // connection is already up still returns true.
    connectWaitsAborted_ = true;
    for (const QList<QWeakPointer<QSemaphore>> &waiters : qAsConst(waitConnectSucceedSemaphores_)) {
        for (const QWeakPointer<QSemaphore> &weak : waiters) {
            if (const QSharedPointer<QSemaphore> semaphore = weak.toStrongRef()) {
                // A single permit, so the waiters wake up and report failure.
                semaphore->release(1);
            }
        }
    }
}

QPointer<JQNetworkConnect> JQNetworkClient::getConnect(const QString &hostName, const quint16 &port)
{
    if (!socketThreadPool_) {
        qCDebug(lcLan) << "JQNetworkClient::getConnect: this client need to begin:" << this;
        return nullptr;
    }
    // Used twice: before a connection is made and again after the wait, because
    // waitForCreateConnect tells only whether it succeeded.
    auto find = [&]() -> QPointer<JQNetworkConnect> {
        for (const auto &pool : qAsConst(connectPools_)) {
            if (!pool) {
                continue;
            }
            const auto connect = pool->getConnectByHostAndPort(hostName, port);
            if (connect) {
                return connect;
            }
        }
        return nullptr;
    };
    if (const auto connect = find()) {
        return connect;
    }
    // With autoCreateConnect set, this blocks the calling thread until the outcome is known or the
    // wait time is over.
    if (clientSettings_->autoCreateConnect &&
        waitForCreateConnect(hostName, port, clientSettings_->autoCreateConnectWaitTime)) {
        return find();
    }
    return nullptr;
}

qint32
JQNetworkClient::sendThroughConnect(const char *notBegunText, const QString &hostName, const quint16 &port,
                                    const JQNetworkFailCallback &failCallback,
                                    const std::function<qint32(const QPointer<JQNetworkConnect> &)> &send)
{
    // Both refusals, here and below, call the fail callback on the calling thread with a null
    // connection, before the method returns.
    if (!socketThreadPool_) {
        qCDebug(lcLan) << notBegunText << this;
        if (failCallback) {
            failCallback(nullptr);
        }
        return 0;
    }
    // A strong reference: the connection lives on its socket thread and may end while this thread
    // uses it.
    auto reference = [this, &hostName, &port]() -> QSharedPointer<JQNetworkConnect> {
        for (const auto &pool : qAsConst(connectPools_)) {
            if (const auto connect = pool ? pool->connectReferenceByHostAndPort(hostName, port) : nullptr) {
                return connect;
            }
        }
        return nullptr;
    };
    // Held until send() has returned, which covers the time the bare pointer is in use.
    QSharedPointer<JQNetworkConnect> connect = reference();
    if (!connect && clientSettings_->autoCreateConnect &&
        waitForCreateConnect(hostName, port, clientSettings_->autoCreateConnectWaitTime)) {
        connect = reference();
    }
    // A flag of 1 or more means the request was accepted; its outcome then comes later through the
    // callbacks given to the connection.
    const qint32 randomFlag = connect ? send(connect.data()) : 0;
    // A refused send (no connection, the connection ended meanwhile, a file that cannot be read)
    // still ends in its fail callback, once.
    if (randomFlag == 0 && failCallback) {
        failCallback(nullptr);
    }
    return randomFlag;
}

qint32 JQNetworkClient::sendPayloadData(const QString &hostName, const quint16 &port,
                                        const QString &targetActionFlag, const QByteArray &payloadData,
                                        const QVariantMap &appendData,
                                        const JQNetworkSucceedCallback &succeedCallback,
                                        const JQNetworkFailCallback &failCallback)
{
    // Capturing by reference works because sendThroughConnect calls the function before it returns
    // and does not keep it.
    return sendThroughConnect("JQNetworkClient::sendPayloadData: this client need to begin:", hostName, port,
                              failCallback, [&](const QPointer<JQNetworkConnect> &connect) {
                                  return connect->sendPayloadData(targetActionFlag, payloadData, appendData,
                                                                  succeedCallback, failCallback);
                              });
}

qint32 JQNetworkClient::sendVariantMapData(const QString &hostName, const quint16 &port,
                                           const QString &targetActionFlag, const QVariantMap &variantMap,
                                           const QVariantMap &appendData,
                                           const JQNetworkSucceedCallback &succeedCallback,
                                           const JQNetworkFailCallback &failCallback)
{
    // Converted once on the calling thread; from here on the map travels as ordinary payload
    // bytes.
    const QByteArray payload = compactJson(variantMap);
    return sendThroughConnect("JQNetworkClient::sendVariantMapData: this client need to begin:", hostName,
                              port, failCallback, [&](const QPointer<JQNetworkConnect> &connect) {
                                  return connect->sendPayloadData(targetActionFlag, payload, appendData,
                                                                  succeedCallback, failCallback);
                              });
}

qint32 JQNetworkClient::sendFileData(const QString &hostName, const quint16 &port,
                                     const QString &targetActionFlag, const QFileInfo &fileInfo,
                                     const QVariantMap &appendData,
                                     const JQNetworkSucceedCallback &succeedCallback,
                                     const JQNetworkFailCallback &failCallback)
{
    return sendThroughConnect("JQNetworkClient::sendFileData: this client need to begin:", hostName, port,
                              failCallback, [&](const QPointer<JQNetworkConnect> &connect) {
                                  return connect->sendFileData(targetActionFlag, fileInfo, appendData,
                                                               succeedCallback, failCallback);
                              });
}

qint32 JQNetworkClient::waitForSend(
    const char *notBegunText, const JQNetworkSucceedCallback &succeedCallback,
    const JQNetworkFailCallback &failCallback,
    const std::function<qint32(const JQNetworkSucceedCallback &, const JQNetworkFailCallback &)> &send)
{
    if (!socketThreadPool_) {
        qCDebug(lcLan) << notBegunText << this;
        if (failCallback) {
            failCallback(nullptr);
        }
        return 0;
    }
    QThread *const current = QThread::currentThread();
    const QCoreApplication *application = QCoreApplication::instance();
    // Without an application object no thread counts as the main one.
    const bool mainThread = application && current == application->thread();
    if (mainThread || processorThreads_.contains(current) || socketThreadPool_->containsThread(current)) {
        // Blocked there, the window would freeze, or the thread that carries the reply would wait for it.
        qCInfo(lcLan).noquote() << "JQNetworkClient::waitForSend: refused on"
                                << (mainThread ? "the main thread" : "a thread of the client's pools");
        if (failCallback) {
            failCallback(nullptr);
        }
        return 0;
    }
    // Shared with both callbacks, since the one that wakes this thread may still be inside
    // release() when this method has returned.
    QSharedPointer<QSemaphore> semaphore(new QSemaphore);
    const qint32 randomFlag = send(
        [succeedCallback, semaphore](const QPointer<JQNetworkConnect> &connect,
                                     const QSharedPointer<JQNetworkPackage> &package) {
            // The caller's callback runs before the release, so its work is done when waitForSend
            // returns.
            if (succeedCallback) {
                succeedCallback(connect, package);
            }
            // Two permits mean a reply, the single one below a failure, as in
            // waitForCreateConnect.
            semaphore->release(2);
        },
        [failCallback, semaphore](const QPointer<JQNetworkConnect> &connect) {
            if (failCallback) {
                failCallback(connect);
            }
            semaphore->release(1);
        });
    // The refused send has already run the fail callback inside sendThroughConnect, so there is
    // nothing to wait for.
    if (randomFlag == 0) {
        return 0;
    }
    // Waits without a time limit and so relies on an accepted request ending in one of the two
    // callbacks.
    semaphore->acquire(1);
    // After a reply the second permit is still there and the flag is returned; after a failure
    // there is none and the result is 0.
    return semaphore->tryAcquire(1) ? randomFlag : 0;
}

qint32 JQNetworkClient::waitForSendPayloadData(const QString &hostName, const quint16 &port,
                                               const QString &targetActionFlag, const QByteArray &payloadData,
                                               const QVariantMap &appendData,
                                               const JQNetworkSucceedCallback &succeedCallback,
                                               const JQNetworkFailCallback &failCallback)
{
    // The references captured here stay valid because send runs inside waitForSend, while this
    // call is still active.
    return waitForSend(
        "JQNetworkClient::waitForSendPayloadData: this client need to begin:", succeedCallback, failCallback,
        [&](const JQNetworkSucceedCallback &succeed, const JQNetworkFailCallback &fail) {
            return sendPayloadData(hostName, port, targetActionFlag, payloadData, appendData, succeed, fail);
        });
}

qint32 JQNetworkClient::waitForSendVariantMapData(const QString &hostName, const quint16 &port,
                                                  const QString &targetActionFlag,
                                                  const QVariantMap &variantMap,
                                                  const QVariantMap &appendData,
                                                  const JQNetworkSucceedCallback &succeedCallback,
                                                  const JQNetworkFailCallback &failCallback)
{
    // Uses the payload path with the same JSON bytes that sendVariantMapData would send.
    return waitForSendPayloadData(hostName, port, targetActionFlag, compactJson(variantMap), appendData,
                                  succeedCallback, failCallback);
}

qint32 JQNetworkClient::waitForSendFileData(const QString &hostName, const quint16 &port,
                                            const QString &targetActionFlag, const QFileInfo &fileInfo,
                                            const QVariantMap &appendData,
                                            const JQNetworkSucceedCallback &succeedCallback,
                                            const JQNetworkFailCallback &failCallback)
{
    return waitForSend(
        "JQNetworkClient::waitForSendFileData: this client need to begin:", succeedCallback, failCallback,
        [&](const JQNetworkSucceedCallback &succeed, const JQNetworkFailCallback &fail) {
            return sendFileData(hostName, port, targetActionFlag, fileInfo, appendData, succeed, fail);
        });
}

void JQNetworkClient::runOnProcessorThread(const std::function<void()> &task)
{
    // Copied to a local so that the task captures the gate and not this object, which may be gone
    // when the task runs.
    const QSharedPointer<JQNetworkCallbackGate> gate = callbackGate_;
    processorThreadPool_->run([gate, task]() { gate->run(task); });
}

// ---------------------------------------------------------------------------------------------------
// Events of the connections, on their socket threads

void JQNetworkClient::onConnectToHostError(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    // Looked up now, on the socket thread: by the time the callback runs, the connection may have
    // left its pool.
    const auto hostAndPort =
        connectPool ? connectPool->getHostAndPortByConnect(connect) : QPair<QString, quint16>();
    // Done before the callback is looked at, because waiters must be woken even when no error
    // callback is set.
    releaseWaitConnectSemaphore(hostAndPort.first, hostAndPort.second, false);
    const auto callback = clientSettings_->connectToHostErrorCallback;
    if (!callback) {
        return;
    }
    if (hostAndPort.first.isEmpty() || hostAndPort.second == 0) {
        qCDebug(lcLan) << "JQNetworkClient::onConnectToHostError: error";
        return;
    }
    const auto keepAlive = connectPool->connectReference(connect);
    runOnProcessorThread([=]() {
        // Naming the reference here is what makes the [=] lambda capture it. Without this line the
        // connection could be deleted before the callback uses it.
        Q_UNUSED(keepAlive)
        callback(connect, hostAndPort.first, hostAndPort.second);
    });
}

void JQNetworkClient::onConnectToHostTimeout(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    const auto hostAndPort =
        connectPool ? connectPool->getHostAndPortByConnect(connect) : QPair<QString, quint16>();
    // As with an error, one permit per waiter, so a timeout ends the wait as a failure.
    releaseWaitConnectSemaphore(hostAndPort.first, hostAndPort.second, false);
    const auto callback = clientSettings_->connectToHostTimeoutCallback;
    if (!callback) {
        return;
    }
    if (hostAndPort.first.isEmpty() || hostAndPort.second == 0) {
        qCDebug(lcLan) << "JQNetworkClient::onConnectToHostTimeout: error";
        return;
    }
    const auto keepAlive = connectPool->connectReference(connect);
    runOnProcessorThread([=]() {
        Q_UNUSED(keepAlive)
        callback(connect, hostAndPort.first, hostAndPort.second);
    });
}

void JQNetworkClient::onConnectToHostSucceed(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    const auto hostAndPort =
        connectPool ? connectPool->getHostAndPortByConnect(connect) : QPair<QString, quint16>();
    if (hostAndPort.first.isEmpty() || hostAndPort.second == 0) {
        qCDebug(lcLan) << "JQNetworkClient::onConnectToHostSucceed: connect error";
        return;
    }
    const auto settings = clientSettings_;
    const auto keepAlive = connectPool->connectReference(connect);
    // Success is announced from the processor thread, whereas failures wake the waiters straight
    // from the socket thread.
    runOnProcessorThread([this, settings, connect, hostAndPort, keepAlive]() {
        Q_UNUSED(keepAlive)
        releaseWaitConnectSemaphore(hostAndPort.first, hostAndPort.second, true);
        if (settings->connectToHostSucceedCallback) {
            settings->connectToHostSucceedCallback(connect, hostAndPort.first, hostAndPort.second);
        }
    });
}

// The body shared by the plain forwarding handlers. Its return statements leave the handler
// itself, and hostName and port are locals made here for the argument list to name. An event
// without a set callback ends before any lookup.
#define JQNETWORK_CLIENT_FORWARD(callbackName, text, ...)                                                    \
    const auto callback = clientSettings_->callbackName;                                                     \
    if (!callback) {                                                                                         \
        return;                                                                                              \
    }                                                                                                        \
    const auto hostAndPort =                                                                                 \
        connectPool ? connectPool->getHostAndPortByConnect(connect) : QPair<QString, quint16>();             \
    if (hostAndPort.first.isEmpty() || hostAndPort.second == 0) {                                            \
        qCDebug(lcLan) << text;                                                                              \
        return;                                                                                              \
    }                                                                                                        \
    const QString hostName = hostAndPort.first;                                                              \
    const quint16 port = hostAndPort.second;                                                                 \
    const auto keepAlive = connectPool->connectReference(connect);                                           \
    runOnProcessorThread([=]() {                                                                             \
        Q_UNUSED(keepAlive)                                                                                  \
        callback(__VA_ARGS__);                                                                               \
    });

void JQNetworkClient::onRemoteHostClosed(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    JQNETWORK_CLIENT_FORWARD(remoteHostClosedCallback, "JQNetworkClient::onRemoteHostClosed: error", connect,
                             hostName, port)
}

void JQNetworkClient::onReadyToDelete(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    JQNETWORK_CLIENT_FORWARD(readyToDeleteCallback, "JQNetworkClient::onReadyToDelete: error", connect,
                             hostName, port)
}

void JQNetworkClient::onPackageSending(const ConnectPointer &connect, const PoolPointer &connectPool,
                                       const qint32 &randomFlag, const qint64 &index, const qint64 &current,
                                       const qint64 &total)
{
    // The arguments are references that end with this call; the lambda in the macro copies their
    // values, so they are still good on the processor thread.
    JQNETWORK_CLIENT_FORWARD(packageSendingCallback, "JQNetworkClient::onPackageSending: error", connect,
                             hostName, port, randomFlag, index, current, total)
}

void JQNetworkClient::onPackageReceiving(const ConnectPointer &connect, const PoolPointer &connectPool,
                                         const qint32 &randomFlag, const qint64 &index, const qint64 &current,
                                         const qint64 &total)
{
    JQNETWORK_CLIENT_FORWARD(packageReceivingCallback, "JQNetworkClient::onPackageReceiving: error", connect,
                             hostName, port, randomFlag, index, current, total)
}

void JQNetworkClient::onPackageReceiving2(const ConnectPointer &connect, const PoolPointer &connectPool,
                                          const QSharedPointer<JQNetworkPackage> &package,
                                          const qint32 &randomFlag, const qint64 &index,
                                          const qint64 &current, const qint64 &total)
{
    // Passes the package along with the progress numbers, which packageReceivingCallback does not
    // get.
    JQNETWORK_CLIENT_FORWARD(packageReceivingCallback2, "JQNetworkClient::onPackageReceiving: error", connect,
                             package, hostName, port, randomFlag, index, current, total)
}

#undef JQNETWORK_CLIENT_FORWARD

void JQNetworkClient::onPackageReceived(const ConnectPointer &connect, const PoolPointer &connectPool,
                                        const QSharedPointer<JQNetworkPackage> &package)
{
    // Once any action is registered, packages go to the processors and packageReceivedCallback is
    // no longer reached.
    if (!actionProcessors_.isEmpty()) {
        // Static, so the lambda can use it without capturing it and it is still there when the
        // task runs.
        static const char owner[] = "JQNetworkClient::onPackageReceived:";
        const QPointer<JQNetworkProcessor> *entry =
            JQNetworkProcessor::actionProcessor(actionProcessors_, *package, owner);
        // No processor was found for the package, so it ends here and does not fall back to the
        // callback.
        if (!entry)
            return;
        // A copy of the guarded pointer: it turns null if the processor is destroyed before the
        // task runs, and it does not depend on the table entry.
        const QPointer<JQNetworkProcessor> processor = *entry;
        const auto keepAlive = connectPool ? connectPool->connectReference(connect) : nullptr;
        runOnProcessorThread([processor, connect, package, keepAlive]() {
            Q_UNUSED(keepAlive)
            JQNetworkProcessor::dispatch(processor, connect, package, owner);
        });
        return;
    }

    const auto callback = clientSettings_->packageReceivedCallback;
    if (!callback) {
        return;
    }
    const auto hostAndPort =
        connectPool ? connectPool->getHostAndPortByConnect(connect) : QPair<QString, quint16>();
    if (hostAndPort.first.isEmpty() || hostAndPort.second == 0) {
        qCDebug(lcLan) << "JQNetworkClient::onPackageReceived: error";
        return;
    }
    const auto keepAlive = connectPool->connectReference(connect);
    runOnProcessorThread([=]() {
        Q_UNUSED(keepAlive)
        callback(connect, hostAndPort.first, hostAndPort.second, package);
    });
}

void JQNetworkClient::onWaitReplySucceedPackage(const ConnectPointer &connect, const PoolPointer &connectPool,
                                                const QSharedPointer<JQNetworkPackage> &package,
                                                const JQNetworkSucceedCallback &succeedCallback)
{
    // Without a pool the reply is still delivered, just without the strong reference. Dropping it
    // would leave a thread in waitForSend blocked.
    const auto keepAlive = connectPool ? connectPool->connectReference(connect) : nullptr;
    runOnProcessorThread([connect, package, succeedCallback, keepAlive]() {
        Q_UNUSED(keepAlive)
        succeedCallback(connect, package);
    });
}

void JQNetworkClient::onWaitReplyPackageFail(const ConnectPointer &connect, const PoolPointer &connectPool,
                                             const JQNetworkFailCallback &failCallback)
{
    // Also the way out for requests still open when the destructor closes the connections: this
    // failure releases a thread blocked in waitForSend, so it too is passed on without a pool.
    const auto keepAlive = connectPool ? connectPool->connectReference(connect) : nullptr;
    runOnProcessorThread([connect, failCallback, keepAlive]() {
        Q_UNUSED(keepAlive)
        failCallback(connect);
    });
}
