/*
 * Keeps the register of connections and passes their events on to the owner. createConnect
 * reserves a key or descriptor, has JQNetworkConnect make the connection, and files it in
 * connectingConnects_ from the created callback. onConnectToHostSucceed moves it to
 * connectedConnects_, and onReadyToDelete takes it out of the tables. The constructor puts these
 * handlers into the shared connection settings, which is how the events arrive here. One mutex
 * guards the tables; it is not held while an owner callback runs, so the owner may call back into
 * the pool from there.
 */
#include "lan/network/jqnetworkconnectpool.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QTimer>

namespace
{

// An empty owner callback is tolerated: the event is noted at debug level and goes no further.
void logNull(const char *function, const char *member)
{
    qCDebug(lcLan, "%s: %s is null", function, member);
}

} // namespace

// Writes the pool's handlers into the settings object it was given, replacing the callbacks that
// stood there. A settings object therefore serves one pool: a second pool built on it would
// overwrite the handlers of the first. The binds hold a plain this and do not keep the pool alive,
// so the pool has to exist for as long as connections report through these settings.
JQNetworkConnectPool::JQNetworkConnectPool(
    const QSharedPointer<JQNetworkConnectPoolSettings> &connectPoolSettings,
    const QSharedPointer<JQNetworkConnectSettings> &connectSettings)
    : connectPoolSettings_(connectPoolSettings), connectSettings_(connectSettings)
{
    using namespace std::placeholders;
    connectSettings_->connectToHostErrorCallback =
        std::bind(&JQNetworkConnectPool::onConnectToHostError, this, _1);
    connectSettings_->connectToHostTimeoutCallback =
        std::bind(&JQNetworkConnectPool::onConnectToHostTimeout, this, _1);
    connectSettings_->connectToHostSucceedCallback =
        std::bind(&JQNetworkConnectPool::onConnectToHostSucceed, this, _1);
    connectSettings_->remoteHostClosedCallback =
        std::bind(&JQNetworkConnectPool::onRemoteHostClosed, this, _1);
    connectSettings_->readyToDeleteCallback = std::bind(&JQNetworkConnectPool::onReadyToDelete, this, _1);
    // The placeholders keep the arguments in the order the connection passes them; the pool is not
    // among them and is added when the event is forwarded.
    connectSettings_->packageSendingCallback =
        std::bind(&JQNetworkConnectPool::onPackageSending, this, _1, _2, _3, _4, _5);
    connectSettings_->packageReceivingCallback =
        std::bind(&JQNetworkConnectPool::onPackageReceiving, this, _1, _2, _3, _4, _5);
    connectSettings_->packageReceivedCallback =
        std::bind(&JQNetworkConnectPool::onPackageReceived, this, _1, _2);
    connectSettings_->waitReplyPackageSucceedCallback =
        std::bind(&JQNetworkConnectPool::onWaitReplyPackageSucceed, this, _1, _2, _3);
    connectSettings_->waitReplyPackageFailCallback =
        std::bind(&JQNetworkConnectPool::onWaitReplyPackageFail, this, _1, _2);
    connectSettings_->packageReceivingCallback2 =
        std::bind(&JQNetworkConnectPool::onPackageReceiving2, this, _1, _2, _3, _4, _5, _6);
}

JQNetworkConnectPool::~JQNetworkConnectPool()
{
    // The copied references keep the connections alive through the loop, even if closing one takes
    // it out of the tables. close() is called with the mutex free because handlers such as
    // onReadyToDelete lock it, and a QMutex is not recursive by default.
    QList<QSharedPointer<JQNetworkConnect>> connects;
    {
        QMutexLocker locker(&mutex_);
        connects = connectingConnects_.values() + connectedConnects_.values();
    }
    for (const auto &connect : connects) {
        connect->close();
    }
}

// "pc" and 5000 give "pc:5000". Keys are compared as text, so "PC" and "pc" are two keys, and so
// are a host's name and its numeric form.
QString JQNetworkConnectPool::keyOf(const QString &hostName, const quint16 &port)
{
    return QStringLiteral("%1:%2").arg(hostName).arg(port);
}

// A call for a key that is registered or reserved returns without creating a connection or telling
// the caller. Of two calls for "pc:5000", the first inserts the reservation and the second finds
// it, even while the first connection is not yet registered.
void JQNetworkConnectPool::createConnect(
    const JQNetworkConnect::RunOnConnectThreadCallback &runOnConnectThreadCallback, const QString &hostName,
    const quint16 &port)
{
    const QString key = keyOf(hostName, port);
    {
        QMutexLocker locker(&mutex_);
        if (connectByHostAndPort_.contains(key) || reservedKeys_.contains(key)) {
            return;
        }
        reservedKeys_.insert(key);
    }

    // The lock has ended by here: the created callback takes it too and would deadlock if it ran
    // inside this call. The QPointer lets that callback notice that the pool has gone and leave.
    QPointer<JQNetworkConnectPool> self(this);
    JQNetworkConnect::createConnect(
        [self, key](const QSharedPointer<JQNetworkConnect> &connect) {
            if (!self) {
                return;
            }
            QMutexLocker locker(&self->mutex_);
            // The reservation goes and the entries come under one lock, so no other thread finds
            // the key free in between. The shared pointer in connectingConnects_ keeps the
            // connection alive; the two tables after it only name it.
            self->reservedKeys_.remove(key);
            self->connectingConnects_[connect.data()] = connect;
            self->connectByHostAndPort_[key] = connect.data();
            self->hostAndPortByConnect_[connect.data()] = key;
        },
        runOnConnectThreadCallback, connectSettings_, hostName, port);
}

// Same steps as for a host and port, with the descriptor as the identity. Such a connection gets
// no host and port entry, so the lookups by host do not find it.
void JQNetworkConnectPool::createConnect(
    const JQNetworkConnect::RunOnConnectThreadCallback &runOnConnectThreadCallback,
    const qintptr &socketDescriptor)
{
    {
        QMutexLocker locker(&mutex_);
        if (connectBySocketDescriptor_.contains(socketDescriptor) ||
            reservedDescriptors_.contains(socketDescriptor)) {
            return;
        }
        reservedDescriptors_.insert(socketDescriptor);
    }

    QPointer<JQNetworkConnectPool> self(this);
    JQNetworkConnect::createConnect(
        [self, socketDescriptor](const QSharedPointer<JQNetworkConnect> &connect) {
            if (!self) {
                return;
            }
            QMutexLocker locker(&self->mutex_);
            self->reservedDescriptors_.remove(socketDescriptor);
            self->connectingConnects_[connect.data()] = connect;
            self->connectBySocketDescriptor_[socketDescriptor] = connect.data();
            self->socketDescriptorByConnect_[connect.data()] = socketDescriptor;
        },
        runOnConnectThreadCallback, connectSettings_, socketDescriptor);
}

QPointer<JQNetworkConnect> JQNetworkConnectPool::getConnectByHostAndPort(const QString &hostName,
                                                                         const quint16 &port)
{
    QMutexLocker locker(&mutex_);
    return connectByHostAndPort_.value(keyOf(hostName, port));
}

bool JQNetworkConnectPool::containsConnect(const QString &hostName, const quint16 &port)
{
    const QString key = keyOf(hostName, port);
    QMutexLocker locker(&mutex_);
    // value() gives a null QPointer for an unknown key, and a stored one turns null when its
    // connection is deleted, so both cases count as absent.
    return reservedKeys_.contains(key) || !connectByHostAndPort_.value(key).isNull();
}

QPair<QString, quint16>
JQNetworkConnectPool::getHostAndPortByConnect(const QPointer<JQNetworkConnect> &connect)
{
    QMutexLocker locker(&mutex_);
    const QString key = hostAndPortByConnect_.value(connect.data());
    // The last colon is the separator, because a host may contain colons itself: "a:b:5000" gives
    // "a:b" and 5000.
    const int colon = key.lastIndexOf(QLatin1Char(':'));
    // An unknown connection yields an empty key, so colon is -1 and the result is an empty host
    // with port 0. A key with nothing before or after the colon ends the same way.
    if (colon <= 0 || colon + 1 >= key.size()) {
        return {QString(), 0};
    }
    bool ok = false;
    const uint port = key.mid(colon + 1).toUInt(&ok);
    // A port that is no number or lies above 65535 becomes 0, with the host still returned.
    // Without the range check the cast would wrap, turning 65616 into 80.
    return {key.left(colon), static_cast<quint16>((ok && port <= 65535) ? port : 0)};
}

QSharedPointer<JQNetworkConnect>
JQNetworkConnectPool::connectReference(const QPointer<JQNetworkConnect> &connect)
{
    // The lock spans the lookup and the copy of the shared pointer, so onReadyToDelete on another
    // thread cannot drop the pool's reference between the two.
    QMutexLocker locker(&mutex_);
    JQNetworkConnect *key = connect.data();
    if (!key) {
        return nullptr;
    }
    const auto connected = connectedConnects_.value(key);
    return connected ? connected : connectingConnects_.value(key);
}

QSharedPointer<JQNetworkConnect> JQNetworkConnectPool::connectReferenceByHostAndPort(const QString &hostName,
                                                                                     const quint16 &port)
{
    QMutexLocker locker(&mutex_);
    // The name table holds a weak pointer; its address is then the key into the owning tables,
    // which give the strong reference. One lock covers both lookups, which two separate calls to
    // the pool would not do.
    JQNetworkConnect *key = connectByHostAndPort_.value(keyOf(hostName, port)).data();
    if (!key) {
        return nullptr;
    }
    const auto connected = connectedConnects_.value(key);
    return connected ? connected : connectingConnects_.value(key);
}

QPointer<JQNetworkConnect> JQNetworkConnectPool::getConnectBySocketDescriptor(const qintptr &socketDescriptor)
{
    QMutexLocker locker(&mutex_);
    return connectBySocketDescriptor_.value(socketDescriptor);
}

qintptr JQNetworkConnectPool::getSocketDescriptorByConnect(const QPointer<JQNetworkConnect> &connect)
{
    QMutexLocker locker(&mutex_);
    return socketDescriptorByConnect_.value(connect.data(), 0);
}

// Expects the created callback to have registered the connection already. One that is unknown, or
// was moved by an earlier report, is logged and the owner is not told.
void JQNetworkConnectPool::onConnectToHostSucceed(const QPointer<JQNetworkConnect> &connect)
{
    {
        QMutexLocker locker(&mutex_);
        auto it = connectingConnects_.find(connect.data());
        if (it == connectingConnects_.end()) {
            locker.unlock();
            qCDebug(lcLan) << "JQNetworkConnectPool::onConnectToHostSucceed: error: connect not contains"
                           << connect.data();
            return;
        }
        // Copied before the erase, which invalidates the iterator and drops that entry's
        // reference. Both steps share one lock, so connectReference finds the connection in one
        // table or the other.
        connectedConnects_[connect.data()] = *it;
        connectingConnects_.erase(it);
    }
    if (!connectPoolSettings_->connectToHostSucceedCallback) {
        logNull("onConnectToHostSucceed", "connectPoolSettings_->connectToHostSucceedCallback");
        return;
    }
    connectPoolSettings_->connectToHostSucceedCallback(connect, this);
}

void JQNetworkConnectPool::onReadyToDelete(const QPointer<JQNetworkConnect> &connect)
{
    if (!connectPoolSettings_->readyToDeleteCallback) {
        logNull("onReadyToDelete", "connectPoolSettings_->readyToDeleteCallback");
        return;
    }
    // The owner is told first, while the tables still hold the connection, so its callback can
    // still ask for the host and port, the descriptor or a strong reference.
    connectPoolSettings_->readyToDeleteCallback(connect, this);

    QMutexLocker locker(&mutex_);
    JQNetworkConnect *key = connect.data();
    // Registration fills one owning table and one pair of naming tables, so a registered
    // connection passes both tests. After a removal, a repeated report fails them and leaves the
    // tables alone.
    const bool held = connectingConnects_.contains(key) || connectedConnects_.contains(key);
    const bool named = hostAndPortByConnect_.contains(key) || socketDescriptorByConnect_.contains(key);
    if (!held || !named) {
        locker.unlock();
        qCDebug(lcLan) << "JQNetworkConnectPool::onReadyToDelete: error: connect not contains" << key;
        return;
    }

    // The connection is still running the code that reported this: it is deleted on a later turn of
    // this thread's event loop, when the queued call holding the last reference is discarded.
    for (auto *table : {&connectingConnects_, &connectedConnects_}) {
        // Both tables are searched because a connection can end before it has connected. The
        // reference is copied before the erase, which could otherwise destroy the connection on
        // the spot.
        auto it = table->find(key);
        if (it != table->end()) {
            const QSharedPointer<JQNetworkConnect> reference = *it;
            QTimer::singleShot(0, [reference]() {});
            table->erase(it);
        }
    }
    if (hostAndPortByConnect_.contains(key)) {
        // The reverse table supplies the key of the forward entry, so it has to be cleared second.
        // With both gone, createConnect accepts the same host and port again.
        connectByHostAndPort_.remove(hostAndPortByConnect_.value(key));
        hostAndPortByConnect_.remove(key);
    }
    if (socketDescriptorByConnect_.contains(key)) {
        // The system hands out the number of a closed socket again, so an entry left behind would
        // make createConnect turn away a new connection with that descriptor.
        connectBySocketDescriptor_.remove(socketDescriptorByConnect_.value(key));
        socketDescriptorByConnect_.remove(key);
    }
}

// A macro rather than a function, so that its return leaves the handler itself and # can turn the
// names into text for the log. It brings its own last semicolon, hence none at the uses. Code
// placed after it in a handler would be skipped when the callback is empty.
#define JQNETWORK_FORWARD(handler, callback, ...)                                                            \
    if (!connectPoolSettings_->callback) {                                                                   \
        logNull(#handler, "connectPoolSettings_->" #callback);                                               \
        return;                                                                                              \
    }                                                                                                        \
    connectPoolSettings_->callback(__VA_ARGS__);

// Only forwards: the tables stay as they are, and a failed connection remains registered until
// onReadyToDelete removes it.
void JQNetworkConnectPool::onConnectToHostError(const QPointer<JQNetworkConnect> &connect)
{
    JQNETWORK_FORWARD(onConnectToHostError, connectToHostErrorCallback, connect, this)
}

void JQNetworkConnectPool::onConnectToHostTimeout(const QPointer<JQNetworkConnect> &connect)
{
    JQNETWORK_FORWARD(onConnectToHostTimeout, connectToHostTimeoutCallback, connect, this)
}

// A close by the peer does not unregister the connection either; lookups can still find it until
// onReadyToDelete.
void JQNetworkConnectPool::onRemoteHostClosed(const QPointer<JQNetworkConnect> &connect)
{
    JQNETWORK_FORWARD(onRemoteHostClosed, remoteHostClosedCallback, connect, this)
}

// The progress values pass through unread; the pool keeps no record of running transfers.
void JQNetworkConnectPool::onPackageSending(const QPointer<JQNetworkConnect> &connect,
                                            const qint32 &randomFlag, const qint64 &index,
                                            const qint64 &current, const qint64 &total)
{
    JQNETWORK_FORWARD(onPackageSending, packageSendingCallback, connect, this, randomFlag, index, current,
                      total)
}

void JQNetworkConnectPool::onPackageReceiving(const QPointer<JQNetworkConnect> &connect,
                                              const qint32 &randomFlag, const qint64 &index,
                                              const qint64 &current, const qint64 &total)
{
    JQNETWORK_FORWARD(onPackageReceiving, packageReceivingCallback, connect, this, randomFlag, index, current,
                      total)
}

void JQNetworkConnectPool::onPackageReceived(const QPointer<JQNetworkConnect> &connect,
                                             const QSharedPointer<JQNetworkPackage> &package)
{
    JQNETWORK_FORWARD(onPackageReceived, packageReceivedCallback, connect, this, package)
}

// succeedCallback is not called here. The owner receives it together with the reply and decides
// when and on which thread it runs.
void JQNetworkConnectPool::onWaitReplyPackageSucceed(const QPointer<JQNetworkConnect> &connect,
                                                     const QSharedPointer<JQNetworkPackage> &package,
                                                     const JQNetworkSucceedCallback &succeedCallback)
{
    JQNETWORK_FORWARD(onWaitReplyPackageSucceed, waitReplyPackageSucceedCallback, connect, this, package,
                      succeedCallback)
}

// As with a successful reply, failCallback is handed to the owner and not run by the pool.
void JQNetworkConnectPool::onWaitReplyPackageFail(const QPointer<JQNetworkConnect> &connect,
                                                  const JQNetworkFailCallback &failCallback)
{
    JQNETWORK_FORWARD(onWaitReplyPackageFail, waitReplyPackageFailCallback, connect, this, failCallback)
}

// Has a callback of its own, separate from the one onPackageReceiving uses, and passes the package
// ahead of the progress values.
void JQNetworkConnectPool::onPackageReceiving2(const QPointer<JQNetworkConnect> &connect,
                                               const QSharedPointer<JQNetworkPackage> &package,
                                               const qint32 &randomFlag, const qint64 &index,
                                               const qint64 &current, const qint64 &total)
{
    JQNETWORK_FORWARD(onPackageReceiving2, packageReceivingCallback2, connect, this, package, randomFlag,
                      index, current, total)
}

#undef JQNETWORK_FORWARD
