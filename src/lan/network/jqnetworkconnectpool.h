/*
 * Ties a set of owner callbacks to a pool that creates, owns and finds connections. The owner
 * fills JQNetworkConnectPoolSettings and hands it over with the connection settings; the pool
 * hooks itself into the latter and translates each connection event into a call of the former,
 * adding itself as an argument. Ownership lies in two tables of shared pointers, while the lookup
 * tables beside them hold weak or plain pointers. Lookups therefore come in two kinds: weak
 * pointers for a passing glance, strong references for work that needs the connection to stay.
 */
#pragma once

#include "lan/network/jqnetworkconnect.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>

#include <functional>

// Declared ahead because the settings name the pool in a QPointer before the class is defined.
class JQNetworkConnectPool;

// The owner's callbacks; each gets the forwarding pool as its second argument.
struct JQNetworkConnectPoolSettings {
    using ConnectPointer = QPointer<JQNetworkConnect>;
    using PoolPointer = QPointer<JQNetworkConnectPool>;

    // An empty callback is allowed here; the event is then logged and dropped.
    std::function<void(const ConnectPointer &, const PoolPointer &)> connectToHostErrorCallback;
    std::function<void(const ConnectPointer &, const PoolPointer &)> connectToHostTimeoutCallback;
    std::function<void(const ConnectPointer &, const PoolPointer &)> connectToHostSucceedCallback;
    std::function<void(const ConnectPointer &, const PoolPointer &)> remoteHostClosedCallback;
    // Runs before the pool removes the connection, so lookups made from it still succeed.
    std::function<void(const ConnectPointer &, const PoolPointer &)> readyToDeleteCallback;
    // The numbers after the pool are randomFlag, index, current and total, in that order.
    std::function<void(const ConnectPointer &, const PoolPointer &, const qint32 &, const qint64 &,
                       const qint64 &, const qint64 &)>
        packageSendingCallback;
    std::function<void(const ConnectPointer &, const PoolPointer &, const qint32 &, const qint64 &,
                       const qint64 &, const qint64 &)>
        packageReceivingCallback;
    std::function<void(const ConnectPointer &, const PoolPointer &, const QSharedPointer<JQNetworkPackage> &)>
        packageReceivedCallback;
    // The last argument is the sender's own callback, which the pool leaves to the owner to run.
    std::function<void(const ConnectPointer &, const PoolPointer &, const QSharedPointer<JQNetworkPackage> &,
                       const JQNetworkSucceedCallback &)>
        waitReplyPackageSucceedCallback;
    std::function<void(const ConnectPointer &, const PoolPointer &, const JQNetworkFailCallback &)>
        waitReplyPackageFailCallback;
    // Carries the package before randomFlag, index, current and total.
    std::function<void(const ConnectPointer &, const PoolPointer &, const QSharedPointer<JQNetworkPackage> &,
                       const qint32 &, const qint64 &, const qint64 &, const qint64 &)>
        packageReceivingCallback2;
};

// The connections of one thread of a server or client: creates them, holds them while they live,
// finds them by host and port or by socket descriptor, and forwards their events to its owner.
class JQNetworkConnectPool : public QObject
{
    Q_OBJECT

public:
    // Changes connectSettings by putting the pool's handlers into it, so each pool needs a
    // settings object to itself.
    JQNetworkConnectPool(const QSharedPointer<JQNetworkConnectPoolSettings> &connectPoolSettings,
                         const QSharedPointer<JQNetworkConnectSettings> &connectSettings);
    // Closes the connections still in the pool, whether connected or still connecting.
    ~JQNetworkConnectPool() override;

    JQNetworkConnectPool(const JQNetworkConnectPool &) = delete;
    JQNetworkConnectPool &operator=(const JQNetworkConnectPool &) = delete;

    // Returns no result: a key already in use is passed over silently, and success is reported
    // through connectToHostSucceedCallback.
    void createConnect(const JQNetworkConnect::RunOnConnectThreadCallback &runOnConnectThreadCallback,
                       const QString &hostName, const quint16 &port);
    // Takes over a socket that already exists; its descriptor serves as the key against
    // duplicates.
    void createConnect(const JQNetworkConnect::RunOnConnectThreadCallback &runOnConnectThreadCallback,
                       const qintptr &socketDescriptor);

    // Null for an unknown key. The connection found may still be connecting, since it is
    // registered before it succeeds.
    QPointer<JQNetworkConnect> getConnectByHostAndPort(const QString &hostName, const quint16 &port);
    // True also while a connection for the key is being created.
    bool containsConnect(const QString &hostName, const quint16 &port);
    // Gives an empty host and port 0 for a connection made from a descriptor, as it has no such
    // entry.
    QPair<QString, quint16> getHostAndPortByConnect(const QPointer<JQNetworkConnect> &connect);
    // Strong references, for work on other threads that must not see the connection deleted under it;
    // null once the connection has left the pool.
    QSharedPointer<JQNetworkConnect> connectReference(const QPointer<JQNetworkConnect> &connect);
    // Finds and references the connection under one lock, so it cannot leave the pool between the
    // two steps.
    QSharedPointer<JQNetworkConnect> connectReferenceByHostAndPort(const QString &hostName,
                                                                   const quint16 &port);
    QPointer<JQNetworkConnect> getConnectBySocketDescriptor(const qintptr &socketDescriptor);
    // Gives 0 for an unknown connection and for one created by host and port.
    qintptr getSocketDescriptorByConnect(const QPointer<JQNetworkConnect> &connect);

    QSharedPointer<JQNetworkConnectSettings> connectSettings() const { return connectSettings_; }

private:
    // Creation and lookups by host all build their key here, so a change of format reaches them
    // together; getHostAndPortByConnect takes the key apart again and has to match.
    static QString keyOf(const QString &hostName, const quint16 &port);

    // The handlers below are reached through the callbacks bound into connectSettings_, not by
    // direct calls from the owner.
    void onConnectToHostError(const QPointer<JQNetworkConnect> &connect);
    void onConnectToHostTimeout(const QPointer<JQNetworkConnect> &connect);
    void onConnectToHostSucceed(const QPointer<JQNetworkConnect> &connect);
    void onRemoteHostClosed(const QPointer<JQNetworkConnect> &connect);
    void onReadyToDelete(const QPointer<JQNetworkConnect> &connect);
    void onPackageSending(const QPointer<JQNetworkConnect> &connect, const qint32 &randomFlag,
                          const qint64 &index, const qint64 &current, const qint64 &total);
    void onPackageReceiving(const QPointer<JQNetworkConnect> &connect, const qint32 &randomFlag,
                            const qint64 &index, const qint64 &current, const qint64 &total);
    void onPackageReceived(const QPointer<JQNetworkConnect> &connect,
                           const QSharedPointer<JQNetworkPackage> &package);
    void onWaitReplyPackageSucceed(const QPointer<JQNetworkConnect> &connect,
                                   const QSharedPointer<JQNetworkPackage> &package,
                                   const JQNetworkSucceedCallback &succeedCallback);
    void onWaitReplyPackageFail(const QPointer<JQNetworkConnect> &connect,
                                const JQNetworkFailCallback &failCallback);
    void onPackageReceiving2(const QPointer<JQNetworkConnect> &connect,
                             const QSharedPointer<JQNetworkPackage> &package, const qint32 &randomFlag,
                             const qint64 &index, const qint64 &current, const qint64 &total);

    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings_;
    QSharedPointer<JQNetworkConnectSettings> connectSettings_;

    // Guards the tables and the reserved sets below. It is not recursive, so it must be free
    // whenever a callback or a connection's close() is called.
    QMutex mutex_;
    // Owns a connection from its registration until it succeeds or ends; a registered connection
    // is in this table or in connectedConnects_, not in both.
    QMap<JQNetworkConnect *, QSharedPointer<JQNetworkConnect>> connectingConnects_;
    QMap<JQNetworkConnect *, QSharedPointer<JQNetworkConnect>> connectedConnects_;
    // Filled and cleared together with hostAndPortByConnect_, its reverse; the QPointer adds no
    // ownership.
    QMap<QString, QPointer<JQNetworkConnect>> connectByHostAndPort_;
    // The plain pointer is only compared as a key and not followed, so an entry does not depend on
    // the object being alive.
    QMap<JQNetworkConnect *, QString> hostAndPortByConnect_;
    // The same pairing for connections made from a descriptor; a connection is in this pair or in
    // the host and port pair, depending on which createConnect made it.
    QMap<qintptr, QPointer<JQNetworkConnect>> connectBySocketDescriptor_;
    QMap<JQNetworkConnect *, qintptr> socketDescriptorByConnect_;
    // Keys and descriptors between the check in createConnect and the connection's registration,
    // so that two calls for one key make one connection.
    QSet<QString> reservedKeys_;
    QSet<qintptr> reservedDescriptors_;
};
