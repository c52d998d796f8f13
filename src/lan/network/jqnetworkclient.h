#pragma once

#include "lan/network/jqnetworkconnectpool.h"
#include "lan/network/jqnetworkfoundation.h"
#include "lan/network/jqnetworkprocessor.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QSharedPointer>

#include <functional>

struct JQNetworkClientSettings {
    QString dutyMark;
    int autoCreateConnectWaitTime = 10000;
    bool autoCreateConnect = true;

    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &)>
        connectToHostErrorCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &)>
        connectToHostTimeoutCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &)>
        connectToHostSucceedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &)>
        remoteHostClosedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &)>
        readyToDeleteCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &, const qint32 &,
                       const qint64 &, const qint64 &, const qint64 &)>
        packageSendingCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &, const qint32 &,
                       const qint64 &, const qint64 &, const qint64 &)>
        packageReceivingCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QString &, const quint16 &,
                       const QSharedPointer<JQNetworkPackage> &)>
        packageReceivedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                       const QString &, const quint16 &, const qint32 &, const qint64 &, const qint64 &,
                       const qint64 &)>
        packageReceivingCallback2;

    int globalSocketThreadCount = 4;
    int globalProcessorThreadCount = 4;
};

// The sending side of the LAN transport: connections to any number of peers by host and port, requests
// with succeed and fail callbacks, and processors for requests the peers send on their own.
//
// Every send ends in exactly one callback: a send that returns 0 has called its fail callback (null
// connect, on the caller's thread); a send that returns a randomFlag later calls its succeed or its fail
// callback once, by reply, time-out, end of the connection or destruction of the client. No callback
// runs after the destructor has returned.
class JQNetworkClient : public QObject
{
    Q_OBJECT

public:
    JQNetworkClient(const QSharedPointer<JQNetworkClientSettings> &clientSettings,
                    const QSharedPointer<JQNetworkConnectPoolSettings> &connectPoolSettings,
                    const QSharedPointer<JQNetworkConnectSettings> &connectSettings);
    ~JQNetworkClient() override;

    JQNetworkClient(const JQNetworkClient &) = delete;
    JQNetworkClient &operator=(const JQNetworkClient &) = delete;

    static QSharedPointer<JQNetworkClient> createClient(const bool &fileTransferEnabled = false);

    QSharedPointer<JQNetworkClientSettings> clientSettings() const { return clientSettings_; }
    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings() const { return connectPoolSettings_; }
    QSharedPointer<JQNetworkConnectSettings> connectSettings() const { return connectSettings_; }

    // The processor must outlive this client, as with JQNetworkServer::registerProcessor.
    void registerProcessor(const QPointer<JQNetworkProcessor> &processor);

    bool begin();

    void createConnect(const QString &hostName, const quint16 &port);
    bool containsConnect(const QString &hostName, const quint16 &port);
    // -1 waits the connect settings' connectTimeoutMs.
    bool waitForCreateConnect(const QString &hostName, const quint16 &port,
                              const int &maximumWaitTime = 10000);
    QPointer<JQNetworkConnect> getConnect(const QString &hostName, const quint16 &port);
    // Ends every connect wait under way as failed, and fails those to come at once; from any thread. For
    // an owner going away while a peer does not answer.
    void abortConnectWaits();

    qint32 sendPayloadData(const QString &hostName, const quint16 &port, const QString &targetActionFlag,
                           const QByteArray &payloadData, const QVariantMap &appendData = {},
                           const JQNetworkSucceedCallback &succeedCallback = nullptr,
                           const JQNetworkFailCallback &failCallback = nullptr);
    qint32 sendVariantMapData(const QString &hostName, const quint16 &port, const QString &targetActionFlag,
                              const QVariantMap &variantMap, const QVariantMap &appendData = {},
                              const JQNetworkSucceedCallback &succeedCallback = nullptr,
                              const JQNetworkFailCallback &failCallback = nullptr);
    qint32 sendFileData(const QString &hostName, const quint16 &port, const QString &targetActionFlag,
                        const QFileInfo &fileInfo, const QVariantMap &appendData = {},
                        const JQNetworkSucceedCallback &succeedCallback = nullptr,
                        const JQNetworkFailCallback &failCallback = nullptr);

    // The sends above, waiting until the reply or the failure: the randomFlag when the reply came, else 0
    // (the callbacks run as for the sends). They block the calling thread for as long as the reply
    // takes, so they are refused (0, fail callback) on the application's main thread, where the window
    // would freeze, and on the client's own pool threads, which deliver the outcome.
    qint32 waitForSendPayloadData(const QString &hostName, const quint16 &port,
                                  const QString &targetActionFlag, const QByteArray &payloadData,
                                  const QVariantMap &appendData = {},
                                  const JQNetworkSucceedCallback &succeedCallback = nullptr,
                                  const JQNetworkFailCallback &failCallback = nullptr);
    qint32 waitForSendVariantMapData(const QString &hostName, const quint16 &port,
                                     const QString &targetActionFlag, const QVariantMap &variantMap,
                                     const QVariantMap &appendData = {},
                                     const JQNetworkSucceedCallback &succeedCallback = nullptr,
                                     const JQNetworkFailCallback &failCallback = nullptr);
    qint32 waitForSendFileData(const QString &hostName, const quint16 &port, const QString &targetActionFlag,
                               const QFileInfo &fileInfo, const QVariantMap &appendData = {},
                               const JQNetworkSucceedCallback &succeedCallback = nullptr,
                               const JQNetworkFailCallback &failCallback = nullptr);

    QString nodeMarkSummary() const { return nodeMarkSummary_; }
    QSharedPointer<JQNetworkThreadPool> socketThreadPool() const { return socketThreadPool_; }
    QSharedPointer<JQNetworkThreadPool> processorThreadPool() const { return processorThreadPool_; }

private:
    using ConnectPointer = QPointer<JQNetworkConnect>;
    using PoolPointer = QPointer<JQNetworkConnectPool>;

    void setUpConnectPool();
    void releaseWaitConnectSemaphore(const QString &hostName, const quint16 &port, const bool &succeed);
    qint32 sendThroughConnect(const char *notBegunText, const QString &hostName, const quint16 &port,
                              const JQNetworkFailCallback &failCallback,
                              const std::function<qint32(const QPointer<JQNetworkConnect> &)> &send);
    qint32 waitForSend(
        const char *notBegunText, const JQNetworkSucceedCallback &succeedCallback,
        const JQNetworkFailCallback &failCallback,
        const std::function<qint32(const JQNetworkSucceedCallback &, const JQNetworkFailCallback &)> &send);
    void runOnProcessorThread(const std::function<void()> &task);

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
    void onPackageReceived(const ConnectPointer &connect, const PoolPointer &connectPool,
                           const QSharedPointer<JQNetworkPackage> &package);
    void onWaitReplySucceedPackage(const ConnectPointer &connect, const PoolPointer &connectPool,
                                   const QSharedPointer<JQNetworkPackage> &package,
                                   const JQNetworkSucceedCallback &succeedCallback);
    void onWaitReplyPackageFail(const ConnectPointer &connect, const PoolPointer &connectPool,
                                const JQNetworkFailCallback &failCallback);
    void onPackageReceiving2(const ConnectPointer &connect, const PoolPointer &connectPool,
                             const QSharedPointer<JQNetworkPackage> &package, const qint32 &randomFlag,
                             const qint64 &index, const qint64 &current, const qint64 &total);

    QSharedPointer<JQNetworkThreadPool> socketThreadPool_;
    QSharedPointer<JQNetworkThreadPool> processorThreadPool_;

    QSharedPointer<JQNetworkClientSettings> clientSettings_;
    QSharedPointer<JQNetworkConnectPoolSettings> connectPoolSettings_;
    QSharedPointer<JQNetworkConnectSettings> connectSettings_;

    QMap<QThread *, QSharedPointer<JQNetworkConnectPool>> connectPools_;
    QSet<QThread *> processorThreads_;

    QSet<JQNetworkProcessor *> processors_;
    JQNetworkProcessor::ActionProcessors actionProcessors_;

    QString nodeMarkSummary_;

    QMutex mutex_;
    // Every waiter of a host and port has its own semaphore; an outcome releases them all.
    QMap<QString, QList<QWeakPointer<QSemaphore>>> waitConnectSucceedSemaphores_;
    // Keys with a connect attempt started by a waiter and not yet decided.
    QSet<QString> connectAttempts_;
    bool connectWaitsAborted_ = false;

    QSharedPointer<JQNetworkCallbackGate> callbackGate_;
};
