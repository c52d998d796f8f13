/*
 * Accepts TCP connections on a server thread, spreads them over socket threads and passes their
 * packages and events on to processor threads. An accepted descriptor is checked against the peer
 * callback and the connection caps, then given to the connection pool of one socket thread; a
 * package from there goes to the processor of its action, or to packageReceivedCallback when no
 * processor is registered. Processors have to be registered before begin(), which starts listening
 * and then builds one pool per socket thread. The destructor takes this down in order: listener,
 * pools, then the gate that processor tasks pass through.
 */
#include "lan/network/jqnetworkserver.h"

#include "lan/network/lanlog.h"

#include <QDebug>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Shared by the whole process: every server takes its three thread pools from these objects in
// begin().
JQNetworkSharedThreadPool globalServerThreadPool;
JQNetworkSharedThreadPool globalSocketThreadPool;
JQNetworkSharedThreadPool globalProcessorThreadPool;

void logNull(const char *function, const char *member)
{
    qCDebug(lcLan, "%s: %s is null", function, member);
}

// Descriptors the process keeps for everything but connections (files, pipes, the event loop).
constexpr rlim_t descriptorsKeptBack = 64;

// The connection cap, lowered to what the descriptor limit leaves: a server that runs out of
// descriptors cannot accept the honest peer either.
int connectionCapWithinDescriptors(int cap)
{
    // When the limit cannot be read or there is none, the configured cap stands as it is.
    rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return cap;
    }
    // A limit of 1024 leaves room for 960 connections. At 128 or below half is taken instead, so
    // 100 gives 50; rlim_t is unsigned, and subtracting 64 from a smaller limit would wrap to a
    // huge number.
    const rlim_t room =
        limit.rlim_cur > descriptorsKeptBack * 2 ? limit.rlim_cur - descriptorsKeptBack : limit.rlim_cur / 2;
    // A negative cap means unlimited, which a finite descriptor limit turns into the room found
    // above. The sign is tested first, as the cast would make a negative cap a huge value.
    if (cap < 0 || static_cast<rlim_t>(cap) > room) {
        qCInfo(lcLan, "JQNetworkServer: at most %d connections, as the process may open %llu files",
               static_cast<int>(room), static_cast<unsigned long long>(limit.rlim_cur));
        return static_cast<int>(room);
    }
    return cap;
}

QHostAddress peerAddressOf(qintptr socketDescriptor)
{
    // sockaddr_storage is large enough for IPv4 and IPv6 alike. If the peer cannot be read, the
    // caller gets a null address, and such connections are counted together under one key in
    // takeConnectionSlot().
    sockaddr_storage address = {};
    socklen_t length = sizeof(address);
    if (::getpeername(static_cast<int>(socketDescriptor), reinterpret_cast<sockaddr *>(&address), &length) !=
        0) {
        return QHostAddress();
    }
    return QHostAddress(reinterpret_cast<const sockaddr *>(&address));
}

} // namespace

JQNetworkServerHelper::JQNetworkServerHelper(const std::function<void(qintptr)> &onIncomingConnection)
    : onIncomingConnection_(onIncomingConnection)
{
}

// Overrides QTcpServer's own handling, which would create a QTcpSocket on the listener's thread.
// The bare descriptor can be passed to a socket thread instead, and whoever receives it must close
// it or give it an owner.
void JQNetworkServerHelper::incomingConnection(qintptr socketDescriptor)
{
    onIncomingConnection_(socketDescriptor);
}

JQNetworkServer::JQNetworkServer(const QSharedPointer<JQNetworkServerSettings> &serverSettings,
                                 const QSharedPointer<JQNetworkConnectPoolSettings> &connectPoolSettings,
                                 const QSharedPointer<JQNetworkConnectSettings> &connectSettings)
    : serverSettings_(serverSettings), connectPoolSettings_(connectPoolSettings),
      connectSettings_(connectSettings), callbackGate_(new JQNetworkCallbackGate)
{
}

JQNetworkServer::~JQNetworkServer()
{
    // The listener goes first so that no new connection arrives while the pools are cleared. Both
    // are released on the threads they were created on, because Qt sockets and servers belong to
    // their thread. Without a call to begin() there is nothing to stop.
    if (tcpServer_) {
        serverThreadPool_->waitRun([this]() {
            tcpServer_->close();
            tcpServer_.clear();
        });
        socketThreadPool_->waitRunOnEachThread([this]() { connectPools_[QThread::currentThread()].clear(); });
    }
    // An action may still be running on a processor thread (its reply already sent): the processors
    // and the callbacks' captures may go as soon as this returns.
    callbackGate_->close();
}

QSharedPointer<JQNetworkServer> JQNetworkServer::createServer(const quint16 &listenPort,
                                                              const QHostAddress &listenAddress,
                                                              const bool &fileTransferEnabled)
{
    QSharedPointer<JQNetworkServerSettings> serverSettings(new JQNetworkServerSettings);
    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings(new JQNetworkConnectPoolSettings);
    QSharedPointer<JQNetworkConnectSettings> connectSettings(new JQNetworkConnectSettings);

    // Nothing listens yet: the server only gets its settings here, which leaves the caller time to
    // register processors before begin().
    serverSettings->listenAddress = listenAddress;
    serverSettings->listenPort = listenPort;
    if (fileTransferEnabled) {
        connectSettings->fileTransferEnabled = true;
        connectSettings->setFilePathProviderToDefaultDir();
    }
    return QSharedPointer<JQNetworkServer>(
        new JQNetworkServer(serverSettings, connectPoolSettings, connectSettings));
}

void JQNetworkServer::registerProcessor(const QPointer<JQNetworkProcessor> &processor)
{
    // After begin() the socket threads read actionProcessors_ without a lock, so the map must not
    // change any more.
    if (tcpServer_) {
        qCDebug(lcLan) << "JQNetworkServer::registerProcessor: please use registerProcessor befor begin()";
        return;
    }
    if (!processor) {
        qCDebug(lcLan) << "JQNetworkServer::registerProcessor: processor is null";
        return;
    }

    JQNetworkProcessor::addActions(processor, actionProcessors_, "JQNetworkServer::registerProcessor:");
    // This set holds raw pointers, which begin() passes to bindToPool(), so a processor has to
    // live at least until then. The action map holds QPointers, which turn null when their
    // processor is deleted.
    processors_.insert(processor.data());
}

bool JQNetworkServer::begin()
{
    // The reserve lies on top of the normal cap, and both are held within the descriptor limit.
    // With 100 connections, 20 reserved and a limit of 1024 the caps are 100 and 120; with a limit
    // of 100 both drop to 50 and no reserve is left.
    connectionCap_ = connectionCapWithinDescriptors(serverSettings_->maximumConnections);
    reserveCap_ = serverSettings_->maximumConnections < 0
                      ? -1
                      : connectionCapWithinDescriptors(serverSettings_->maximumConnections +
                                                       qMax(0, serverSettings_->reservedConnections));
    serverThreadPool_ = globalServerThreadPool.take(serverSettings_->globalServerThreadCount);
    socketThreadPool_ = globalSocketThreadPool.take(serverSettings_->globalSocketThreadCount);
    processorThreadPool_ = globalProcessorThreadPool.take(serverSettings_->globalProcessorThreadCount);
    // Done before listening starts, so the processors know their threads before a first package
    // can arrive.
    if (!processors_.isEmpty()) {
        JQNetworkProcessor::bindToPool(processors_, *processorThreadPool_);
    }

    bool listening = false;
    serverThreadPool_->waitRun([this, &listening]() {
        // Created inside the server thread, so that its signals and incomingConnection() run
        // there. waitRun() blocks until the task is done, which is why listening can be captured
        // by reference.
        tcpServer_.reset(new JQNetworkServerHelper(
            [this](qintptr socketDescriptor) { incomingConnection(socketDescriptor); }));
        QObject::connect(tcpServer_.data(), &QTcpServer::acceptError, tcpServer_.data(),
                         [this]() { onAcceptError(); });
        listening = tcpServer_->listen(serverSettings_->listenAddress, serverSettings_->listenPort);
    });
    if (!listening) {
        return false;
    }

    socketThreadPool_->waitRunOnEachThread([this]() { setUpConnectPool(); });
    return true;
}

quint16 JQNetworkServer::serverPort() const
{
    // With a configured port of 0 the system picks a free one, and this returns the port picked.
    // Before begin(), or when listening failed, the result is 0.
    return tcpServer_ && tcpServer_->isListening() ? tcpServer_->serverPort() : 0;
}

void JQNetworkServer::setUpConnectPool()
{
    using namespace std::placeholders;
    // Runs once on each socket thread. Each pool gets its own copies of the settings, so the
    // callbacks set below do not alter the objects the server was given. The callbacks hold a
    // plain this pointer, which is why the destructor clears the pools before the members go.
    QSharedPointer<JQNetworkConnectPoolSettings> poolSettings(
        new JQNetworkConnectPoolSettings(*connectPoolSettings_));
    QSharedPointer<JQNetworkConnectSettings> settings(new JQNetworkConnectSettings(*connectSettings_));

    poolSettings->connectToHostErrorCallback =
        std::bind(&JQNetworkServer::onConnectToHostError, this, _1, _2);
    poolSettings->connectToHostTimeoutCallback =
        std::bind(&JQNetworkServer::onConnectToHostTimeout, this, _1, _2);
    poolSettings->connectToHostSucceedCallback =
        std::bind(&JQNetworkServer::onConnectToHostSucceed, this, _1, _2);
    poolSettings->remoteHostClosedCallback = std::bind(&JQNetworkServer::onRemoteHostClosed, this, _1, _2);
    poolSettings->readyToDeleteCallback = std::bind(&JQNetworkServer::onReadyToDelete, this, _1, _2);
    poolSettings->packageSendingCallback =
        std::bind(&JQNetworkServer::onPackageSending, this, _1, _2, _3, _4, _5, _6);
    poolSettings->packageReceivingCallback =
        std::bind(&JQNetworkServer::onPackageReceiving, this, _1, _2, _3, _4, _5, _6);
    poolSettings->packageReceivedCallback = std::bind(&JQNetworkServer::onPackageReceived, this, _1, _2, _3);
    poolSettings->packageReceivingCallback2 =
        std::bind(&JQNetworkServer::onPackageReceiving2, this, _1, _2, _3, _4, _5, _6, _7);

    // Overrides whatever range the settings held. A number in this range marks a package as the
    // reply to a request sent from here, so the peer has to number its own requests outside it.
    // The numbers handed out run from 1000000000 to 1999999998, then start over.
    settings->randomFlagMinimum = 1000000000;
    settings->randomFlagMaximum = 1999999999;
    if (!settings->maximumPayloadBytesForAction && !actionProcessors_.isEmpty()) {
        // A request past its action's budget is not held whole before the action refuses it.
        settings->maximumPayloadBytesForAction = [this](const QString &action) -> qint64 {
            const QPointer<JQNetworkProcessor> processor = actionProcessors_.value(action);
            // An unknown action, or one whose processor is gone, gets -1, meaning no budget of its
            // own.
            return processor ? processor->maximumPayloadBytes(action) : -1;
        };
    }
    if (!settings->payloadPieceJudge && !actionProcessors_.isEmpty()) {
        // A request cut into pieces is refused at the piece that shows it past its action's budget.
        settings->payloadPieceJudge = [this](const QString &action) {
            const QPointer<JQNetworkProcessor> processor = actionProcessors_.value(action);
            return processor ? processor->payloadPieceJudge(action) : JQNetworkConnectSettings::PieceJudge();
        };
    }

    // Filed under the current thread, which is how the tasks of incomingConnection() and the
    // destructor find the pool belonging to the thread they run on.
    connectPools_[QThread::currentThread()] =
        QSharedPointer<JQNetworkConnectPool>(new JQNetworkConnectPool(poolSettings, settings));
}

void JQNetworkServer::onAcceptError()
{
    // Qt stops accepting after such an error; accepting again at once would fail again at once (and
    // turn the server thread into a busy loop), so it rests a moment and then tries again.
    const QPointer<QTcpServer> server(tcpServer_.data());
    if (lanlog::allowPeerLine("acceptError")) {
        qCInfo(lcLan, "JQNetworkServer: cannot accept a connection (%s), pausing for %d ms",
               qUtf8Printable(server ? server->errorString() : QString()),
               serverSettings_->acceptErrorPauseMs);
    }
    if (!server) {
        return;
    }
    server->pauseAccepting();
    // The server is the timer's context object, so the shot is dropped if the server is deleted
    // during the pause. A negative pause counts as 0, which resumes on the next turn of the event
    // loop.
    QTimer::singleShot(qMax(0, serverSettings_->acceptErrorPauseMs), server.data(), [server]() {
        if (server) {
            server->resumeAccepting();
        }
    });
}

// Returns a place for one more connection from peer, or null when there is none. Take a cap of
// 100, a reserve cap of 120 and 2 guaranteed per address: with 105 open, a peer holding 0 or 1
// still gets in, one holding 2 does not, and at 120 nobody does. The limit per address applies in
// both cases; a negative one switches it off.
std::shared_ptr<void> JQNetworkServer::takeConnectionSlot(const QHostAddress &peer)
{
    const QString key = peer.toString();
    // The slot keeps its own reference to the counts, so a connection that outlives the server can
    // still give its place back.
    const auto counts = connectionCounts_;
    QMutexLocker locker(&counts->mutex);
    // value() does not insert, so a refused address leaves no entry behind.
    const int fromPeer = counts->perAddress.value(key);
    const bool underTotal = connectionCap_ < 0 || counts->total < connectionCap_;
    const bool inReserve = fromPeer < serverSettings_->connectionsGuaranteedPerAddress &&
                           (reserveCap_ < 0 || counts->total < reserveCap_);
    if ((!underTotal && !inReserve) || (serverSettings_->maximumConnectionsPerAddress >= 0 &&
                                        fromPeer >= serverSettings_->maximumConnectionsPerAddress)) {
        return nullptr;
    }
    ++counts->total;
    counts->perAddress[key] = fromPeer + 1;
    // Points at the counts (never null, so that the slot tests true); gives the place back when dropped.
    return std::shared_ptr<void>(counts.get(), [counts, key](void *) {
        // Runs on whichever thread drops the last copy of the slot. It locks the mutex itself, so
        // no slot may be released while that mutex is held.
        QMutexLocker locker(&counts->mutex);
        --counts->total;
        // Entries that reach zero are removed, or the map would grow with each address ever seen.
        if (--counts->perAddress[key] <= 0) {
            counts->perAddress.remove(key);
        }
    });
}

void JQNetworkServer::incomingConnection(const qintptr &socketDescriptor)
{
    // Runs on the server thread, so a slow acceptPeerCallback holds up further accepts. From here
    // on each path must either close the descriptor or hand it to a pool. The slot is taken after
    // the callback, so a rejected peer uses up no place.
    const QHostAddress peer = peerAddressOf(socketDescriptor);
    if (serverSettings_->acceptPeerCallback) {
        if (!serverSettings_->acceptPeerCallback(peer)) {
            if (lanlog::allowPeerLine("peerNotAccepted")) {
                qCInfo(lcLan, "JQNetworkServer::incomingConnection: peer not accepted, closed: %s",
                       qUtf8Printable(peer.toString()));
            }
            ::close(static_cast<int>(socketDescriptor));
            return;
        }
    }
    auto slot = takeConnectionSlot(peer);
    if (!slot) {
        if (lanlog::allowPeerLine("connectionCap")) {
            qCInfo(lcLan,
                   "JQNetworkServer: connection from %s closed, maximumConnections or "
                   "maximumConnectionsPerAddress reached",
                   qUtf8Printable(peer.toString()));
        }
        ::close(static_cast<int>(socketDescriptor));
        return;
    }

    // The thread is chosen once and its index kept, so the connection is created on it and its
    // later tasks run there too. The hook holds the thread pool weakly: a connection must not keep
    // alive the pool it runs on, and once that pool is gone its tasks are dropped.
    const int index = socketThreadPool_->nextThreadIndex();
    const QWeakPointer<JQNetworkThreadPool> socketPool = socketThreadPool_;
    socketThreadPool_->run(
        [this, socketDescriptor, index, socketPool, slot]() {
            const auto pool = connectPools_.value(QThread::currentThread());
            // This thread has no pool before setUpConnectPool() has run or after the destructor
            // has cleared it. Nobody else owns the descriptor then, so it is closed here, and the
            // slot is released along with the task.
            if (!pool) {
                ::close(static_cast<int>(socketDescriptor));
                return;
            }
            // The connection keeps this hook, and with it the slot, for as long as it lives.
            pool->createConnect(
                [socketPool, index, slot](const std::function<void()> &task) {
                    if (const auto strong = socketPool.toStrongRef()) {
                        strong->run(task, index);
                    }
                },
                socketDescriptor);
        },
        index);
}

void JQNetworkServer::runOnProcessorThread(const std::function<void()> &task, int threadIndex)
{
    // The task holds the gate itself instead of reaching it through this, because it may get its
    // turn only after the server is destroyed.
    const QSharedPointer<JQNetworkCallbackGate> gate = callbackGate_;
    processorThreadPool_->run([gate, task]() { gate->run(task); }, threadIndex);
}

void JQNetworkServer::onPackageReceived(const ConnectPointer &connect, const PoolPointer &connectPool,
                                        const QSharedPointer<JQNetworkPackage> &package)
{
    // Once any processor is registered, packageReceivedCallback is no longer used; a package
    // naming an unknown action is logged and dropped.
    if (!actionProcessors_.isEmpty()) {
        static const char owner[] = "JQNetworkServer::onPackageReceived:";
        const QPointer<JQNetworkProcessor> *entry =
            JQNetworkProcessor::actionProcessor(actionProcessors_, *package, owner);
        if (!entry)
            return;
        // Copied, because the task runs later and should not depend on a pointer into the map. The
        // copy also turns null if the processor is deleted while the task is queued.
        const QPointer<JQNetworkProcessor> processor = *entry;
        // Keeps the connection (deleted on its own thread) while the action and its reply use it.
        const auto keepAlive = connectPool ? connectPool->connectReference(connect) : nullptr;
        // One worker per connection keeps its packages in order: each worker runs its queue in turn.
        const int threadIndex =
            serverSettings_->processInArrivalOrder
                ? int(qHash(quintptr(connect.data())) % uint(processorThreadPool_->threadCount()))
                : -1;
        // In arrival order, the worker follows from the connection's address: with 4 workers a
        // hash of 10 gives 10 % 4 = 2, so all packages of that connection queue on worker 2. Other
        // connections may land there too and wait behind a slow action.
        runOnProcessorThread(
            [processor, connect, package, keepAlive]() {
                Q_UNUSED(keepAlive)
                JQNetworkProcessor::dispatch(processor, connect, package, owner);
            },
            threadIndex);
        return;
    }

    const auto callback = serverSettings_->packageReceivedCallback;
    if (!callback) {
        logNull("onPackageReceived", "serverSettings_->packageReceivedCallback");
        return;
    }
    const auto keepAlive = connectPool ? connectPool->connectReference(connect) : nullptr;
    // No worker index is passed, so processInArrivalOrder has no effect on packages handled by the
    // callback.
    runOnProcessorThread([callback, connect, package, keepAlive]() {
        Q_UNUSED(keepAlive)
        callback(connect, package);
    });
}

// Relies on the enclosing method naming its parameters connect and connectPool. The [=] capture
// copies the values behind the reference parameters, which are gone by the time the task runs. An
// unset callback queues nothing.
#define JQNETWORK_SERVER_FORWARD(callback, ...)                                                              \
    const auto function = serverSettings_->callback;                                                         \
    if (!function) {                                                                                         \
        return;                                                                                              \
    }                                                                                                        \
    const auto keepAlive = connectPool ? connectPool->connectReference(connect) : nullptr;                   \
    runOnProcessorThread([=]() {                                                                             \
        Q_UNUSED(keepAlive)                                                                                  \
        function(__VA_ARGS__);                                                                               \
    });

void JQNetworkServer::onConnectToHostError(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    JQNETWORK_SERVER_FORWARD(connectToHostErrorCallback, connect)
}

void JQNetworkServer::onConnectToHostTimeout(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    JQNETWORK_SERVER_FORWARD(connectToHostTimeoutCallback, connect)
}

void JQNetworkServer::onConnectToHostSucceed(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    JQNETWORK_SERVER_FORWARD(connectToHostSucceedCallback, connect)
}

void JQNetworkServer::onRemoteHostClosed(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    JQNETWORK_SERVER_FORWARD(remoteHostClosedCallback, connect)
}

void JQNetworkServer::onReadyToDelete(const ConnectPointer &connect, const PoolPointer &connectPool)
{
    // The reference taken in the macro holds back the deletion until the callback has run on its
    // processor thread.
    JQNETWORK_SERVER_FORWARD(readyToDeleteCallback, connect)
}

void JQNetworkServer::onPackageSending(const ConnectPointer &connect, const PoolPointer &connectPool,
                                       const qint32 &randomFlag, const qint64 &index, const qint64 &current,
                                       const qint64 &total)
{
    // Each progress step is a task of its own with no fixed worker, so with several workers steps
    // may overtake each other; current tells how far the transfer is, not the order of the calls.
    JQNETWORK_SERVER_FORWARD(packageSendingCallback, connect, randomFlag, index, current, total)
}

void JQNetworkServer::onPackageReceiving(const ConnectPointer &connect, const PoolPointer &connectPool,
                                         const qint32 &randomFlag, const qint64 &index, const qint64 &current,
                                         const qint64 &total)
{
    JQNETWORK_SERVER_FORWARD(packageReceivingCallback, connect, randomFlag, index, current, total)
}

#undef JQNETWORK_SERVER_FORWARD

void JQNetworkServer::onPackageReceiving2(const ConnectPointer &connect, const PoolPointer &,
                                          const QSharedPointer<JQNetworkPackage> &package,
                                          const qint32 &randomFlag, const qint64 &index,
                                          const qint64 &current, const qint64 &total)
{
    // On the socket thread, before the package is routed.
    if (serverSettings_->packageReceivingCallback2) {
        // Called directly, unlike the other callbacks: it bypasses the gate and the processor
        // threads, and while it runs, the other connections of this socket thread wait.
        serverSettings_->packageReceivingCallback2(connect, package, randomFlag, index, current, total);
    }
}
