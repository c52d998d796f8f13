#pragma once

#include "lan/network/jqnetworkconnectpool.h"
#include "lan/network/jqnetworkfoundation.h"
#include "lan/network/jqnetworkprocessor.h"

#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QTcpServer>

#include <functional>
#include <memory>

struct JQNetworkServerSettings {
    QHostAddress listenAddress = QHostAddress::Any;
    quint16 listenPort = 0;

    std::function<void(const QPointer<JQNetworkConnect> &)> connectToHostErrorCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> connectToHostTimeoutCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> connectToHostSucceedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> remoteHostClosedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> readyToDeleteCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const qint32 &, const qint64 &, const qint64 &,
                       const qint64 &)>
        packageSendingCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const qint32 &, const qint64 &, const qint64 &,
                       const qint64 &)>
        packageReceivingCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &)>
        packageReceivedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                       const qint32 &, const qint64 &, const qint64 &, const qint64 &)>
        packageReceivingCallback2;

    // Checked when a socket is accepted, before any of its bytes are read; a refused peer's socket is
    // closed at once. Empty accepts every peer.
    std::function<bool(const QHostAddress &)> acceptPeerCallback;

    // The packages of one connection are handled one after another, in the order they came, instead
    // of spread over the processor threads: a peer that keeps several requests outstanding on one
    // connection has them served in the order it sent them.
    bool processInArrivalOrder = false;

    // Connections held at once, in all and from one address; a socket past a cap is closed at once.
    // The total is lowered further when the process may not open that many files.
    int maximumConnections = 192;
    int maximumConnectionsPerAddress = 32;
    // An address holding fewer connections than this gets in past the total, into a reserve of
    // reservedConnections more: addresses that fill the total cannot lock another peer out.
    int connectionsGuaranteedPerAddress = 4;
    int reservedConnections = 64;
    // After an accept error (out of file descriptors and the like) accepting rests this long.
    int acceptErrorPauseMs = 500;

    int globalServerThreadCount = 1;
    int globalSocketThreadCount = 4;
    int globalProcessorThreadCount = 4;
};

// Accepts sockets on the server thread and hands their descriptors on, never queueing them.
class JQNetworkServerHelper : public QTcpServer
{
    Q_OBJECT

public:
    explicit JQNetworkServerHelper(const std::function<void(qintptr)> &onIncomingConnection);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    std::function<void(qintptr)> onIncomingConnection_;
};

// Listens for LAN transport connections and serves them: one connect pool per socket thread, every
// incoming package dispatched by action name to a registered processor on a processor thread. The
// three thread pools are shared by all servers of the process.
class JQNetworkServer : public QObject
{
    Q_OBJECT

public:
    JQNetworkServer(const QSharedPointer<JQNetworkServerSettings> &serverSettings,
                    const QSharedPointer<JQNetworkConnectPoolSettings> &connectPoolSettings,
                    const QSharedPointer<JQNetworkConnectSettings> &connectSettings);
    ~JQNetworkServer() override;

    JQNetworkServer(const JQNetworkServer &) = delete;
    JQNetworkServer &operator=(const JQNetworkServer &) = delete;

    static QSharedPointer<JQNetworkServer> createServer(const quint16 &listenPort,
                                                        const QHostAddress &listenAddress = QHostAddress::Any,
                                                        const bool &fileTransferEnabled = false);

    QSharedPointer<JQNetworkServerSettings> serverSettings() const { return serverSettings_; }
    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings() const { return connectPoolSettings_; }
    QSharedPointer<JQNetworkConnectSettings> connectSettings() const { return connectSettings_; }

    // The processor must outlive this server: the server's destructor waits for the actions running on
    // its processor threads, a processor's destructor cannot (its subclass is gone by then).
    void registerProcessor(const QPointer<JQNetworkProcessor> &processor);

    bool begin();

    // The port listened on once begin() succeeded (useful with listenPort 0), else 0.
    quint16 serverPort() const;

    QSharedPointer<JQNetworkThreadPool> serverThreadPool() const { return serverThreadPool_; }
    QSharedPointer<JQNetworkThreadPool> socketThreadPool() const { return socketThreadPool_; }
    QSharedPointer<JQNetworkThreadPool> processorThreadPool() const { return processorThreadPool_; }

private:
    using ConnectPointer = QPointer<JQNetworkConnect>;
    using PoolPointer = QPointer<JQNetworkConnectPool>;

    void incomingConnection(const qintptr &socketDescriptor);
    void onAcceptError();
    // A slot among the connection caps for a socket from `peer`, held until its connection is gone;
    // null when a cap is reached.
    std::shared_ptr<void> takeConnectionSlot(const QHostAddress &peer);
    void setUpConnectPool();

    void onPackageReceived(const ConnectPointer &connect, const PoolPointer &connectPool,
                           const QSharedPointer<JQNetworkPackage> &package);
    void onConnectToHostError(const ConnectPointer &connect, const PoolPointer &connectPool);
    void onConnectToHostTimeout(const ConnectPointer &connect, const PoolPointer &connectPool);
    void onConnectToHostSucceed(const ConnectPointer &connect, const PoolPointer &connectPool);
    void onRemoteHostClosed(const ConnectPointer &connect, const PoolPointer &connectPool);
    void onReadyToDelete(const ConnectPointer &connect, const PoolPointer &connectPool);
    void onPackageSending(const ConnectPointer &connect, const PoolPointer &connectPool,
                          const qint32 &randomFlag, const qint64 &index, const qint64 &current,
                          const qint64 &total);
    void onPackageReceiving(const ConnectPointer &connect, const PoolPointer &connectPool,
                            const qint32 &randomFlag, const qint64 &index, const qint64 &current,
                            const qint64 &total);
    void onPackageReceiving2(const ConnectPointer &connect, const PoolPointer &connectPool,
                             const QSharedPointer<JQNetworkPackage> &package, const qint32 &randomFlag,
                             const qint64 &index, const qint64 &current, const qint64 &total);

    // Runs task on the next processor thread, unless this server's destructor has begun by then.
    void runOnProcessorThread(const std::function<void()> &task, int threadIndex = -1);

    QSharedPointer<JQNetworkThreadPool> serverThreadPool_;
    QSharedPointer<JQNetworkThreadPool> socketThreadPool_;
    QSharedPointer<JQNetworkThreadPool> processorThreadPool_;

    QSharedPointer<JQNetworkServerSettings> serverSettings_;
    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings_;
    QSharedPointer<JQNetworkConnectSettings> connectSettings_;

    QSharedPointer<QTcpServer> tcpServer_;
    QMap<QThread *, QSharedPointer<JQNetworkConnectPool>> connectPools_;

    QSet<JQNetworkProcessor *> processors_;

    struct ConnectionCounts {
        QMutex mutex;
        int total = 0;
        QHash<QString, int> perAddress;
    };
    std::shared_ptr<ConnectionCounts> connectionCounts_ = std::make_shared<ConnectionCounts>();
    int connectionCap_ = -1;
    int reserveCap_ = -1; // the total with the reserve

    // Written before begin, read by the connections.
    JQNetworkProcessor::ActionProcessors actionProcessors_;

    QSharedPointer<JQNetworkCallbackGate> callbackGate_;
};
