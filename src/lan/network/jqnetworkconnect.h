#pragma once

#include "lan/network/jqnetworkpackage.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSslConfiguration>
#include <QTcpSocket>

#include <atomic>
#include <functional>
#include <memory>

class QFile;
class QSslError;
class QSslSocket;
class Clock;
class QTimer;
class Timer;
class JQNetworkConnect;

using JQNetworkConnectPointer = QPointer<JQNetworkConnect>;
using JQNetworkPackageSharedPointer = QSharedPointer<JQNetworkPackage>;
using JQNetworkSucceedCallback =
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &)>;
using JQNetworkFailCallback = std::function<void(const QPointer<JQNetworkConnect> &)>;

// TLS for the connections of a server or client: both sides show a certificate, each is checked
// against what the configuration trusts (no certificate authority: the trusted certificates are the
// pinned ones of the paired computers), and any certificate error ends the connection.
struct JQNetworkTlsSettings {
    // Read for every new connection: own certificate and key, trusted certificates, TLS 1.2 or
    // later, peer verification.
    std::function<QSslConfiguration()> configuration;
    // Client side: the name the server's certificate must carry when connecting to hostName.
    std::function<QString(const QString &hostName)> peerVerifyName;
    // Both sides, after a handshake without error: whether this peer may talk to us. Nothing the peer
    // sends is read before.
    std::function<bool(const QSslCertificate &certificate, const QHostAddress &address)> acceptPeer;
};

// Settings shared by the connections of one server or client.
struct JQNetworkConnectSettings {
    qint64 pieceSize = 1048576;
    qint64 compressionMinimumBytes = 1024;
    int compressionConnectElapsedThreshold = 500;
    bool fileTransferEnabled = false;
    int randomFlagMinimum = -1;
    int randomFlagMaximum = -1;
    int connectTimeoutMs = 15000;
    int replyCheckEnableMs = 30000;
    // A request waits this long for its reply, plus 1 ms per KiB it sends (a large file over a slow
    // link must not time out at the base wait).
    int replyWaitTimeMs = 30000;
    int fileWriteWaitMs = 30000;
    // The time of the reply waits and their checks; null: the system clock.
    Clock *clock = nullptr;

    // What a peer may announce; a header beyond a cap closes the connection.
    qint64 maximumMetaDataBytes = 1024 * 1024;
    qint64 maximumPayloadBytes = 256 * 1024 * 1024;
    qint64 maximumFileBytes = 64LL * 1024 * 1024 * 1024;
    int maximumPendingTransfers = 16;
    // A compressed piece of a longer payload may inflate to at most this many bytes.
    qint64 maximumPieceBytes = 1024 * 1024;
    // What the transfers being received announce, counted when their headers arrive and held until
    // the received package is released: per connection, and for all connections of the process.
    qint64 maximumPendingBytesPerConnection = 384LL * 1024 * 1024;
    qint64 maximumPendingBytesPerProcess = 512LL * 1024 * 1024;
    // A received file must leave this much free in its folder.
    qint64 receiveFreeSpaceMarginBytes = 64LL * 1024 * 1024;
    // A connection that holds part of a package and gets no byte for this long is closed (-1: never).
    int partialPackageTimeoutMs = 20000;
    // An accepted connection whose peer sends no byte for this long after connecting is closed (-1:
    // never): silent sockets must not hold places a speaking peer needs.
    int silentConnectionTimeoutMs = 5000;
    // Unsent bytes past the first cap stop the reading of requests until they drain; past the second
    // the connection is closed.
    qint64 maximumUnsentBytesForReading = 8LL * 1024 * 1024;
    qint64 maximumUnsentBytes = 320LL * 1024 * 1024;
    // File piece requests a receiver keeps outstanding, when the sender announced it answers as many;
    // a sender announces this many in its first piece (1: ask and announce one at a time).
    int pieceWindow = 4;
    // When set, the window for the file whose first piece this is, at most pieceWindow: a receiver that
    // holds requests back for some files asks for those one piece at a time.
    std::function<int(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &)>
        receivePieceWindow;

    // When set, outgoing connections bind to this address before connecting, so that the peer sees it
    // as the source.
    QHostAddress localAddress;

    // When set, every connection runs inside TLS; the packages inside are the same. Without it the
    // packages travel in clear, as the transport's own tests check them.
    QSharedPointer<JQNetworkTlsSettings> tls;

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
                       const JQNetworkSucceedCallback &)>
        waitReplyPackageSucceedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const JQNetworkFailCallback &)>
        waitReplyPackageFailCallback;
    std::function<QString(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                          const QString &)>
        filePathProvider;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                       const qint32 &, const qint64 &, const qint64 &, const qint64 &)>
        packageReceivingCallback2;

    // Received files go to "<temp>/JQNetworkReceivedFile/<name>"; that folder is made private (0700) and
    // refused when it is a symlink or belongs to someone else.
    void setFilePathProviderToDefaultDir();
    // Received files go to "<dir>/<name>".
    void setFilePathProviderToDir(const QDir &dir);

    // "<dir>/<name>" for the part of the peer's file name after its last '/' or '\', or empty when that
    // part is "", ".", "..", holds NUL, passes 255 bytes, or the path would leave dir or is a symlink.
    static QString receivedFilePath(const QString &dir, const QString &fileName);

    // Makes path a folder of ours alone (created 0700 when missing); false when it is a symlink, not a
    // folder or belongs to someone else: another user could then read or redirect what we receive.
    static bool ensurePrivateDirectory(const QString &path);
};

// One TCP connection of the LAN transport: packages in and out, request numbering and reply waits,
// pieces of long payloads and files, received files on disk.
class JQNetworkConnect : public QObject
{
    Q_OBJECT

public:
    using RunOnConnectThreadCallback = std::function<void(const std::function<void()> &)>;
    using ConnectCreatedCallback = std::function<void(const QSharedPointer<JQNetworkConnect> &)>;

    ~JQNetworkConnect() override;

    JQNetworkConnect(const JQNetworkConnect &) = delete;
    JQNetworkConnect &operator=(const JQNetworkConnect &) = delete;

    static void createConnect(const ConnectCreatedCallback &onConnectCreatedCallback,
                              const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                              const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                              const QString &hostName, const quint16 &port);
    static void createConnect(const ConnectCreatedCallback &onConnectCreatedCallback,
                              const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                              const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                              const qintptr &socketDescriptor);

    // A connection without a socket, already connected: receiveBytes() feeds it, writeSink gets every
    // byte it would write. For the fuzz target and tests. Lives on the calling thread.
    static QSharedPointer<JQNetworkConnect>
    createSocketlessConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                            const std::function<void(const QByteArray &)> &writeSink);
    void receiveBytes(const QByteArray &data);

    qint32 sendPayloadData(const QString &targetActionFlag, const QByteArray &payloadData,
                           const QVariantMap &appendData, const JQNetworkSucceedCallback &succeedCallback,
                           const JQNetworkFailCallback &failCallback);
    qint32 sendVariantMapData(const QString &targetActionFlag, const QVariantMap &variantMap,
                              const QVariantMap &appendData, const JQNetworkSucceedCallback &succeedCallback,
                              const JQNetworkFailCallback &failCallback);
    qint32 replyPayloadData(const qint32 &randomFlag, const QByteArray &payloadData,
                            const QVariantMap &appendData);
    qint32 replyVariantMapData(const qint32 &randomFlag, const QVariantMap &variantMap,
                               const QVariantMap &appendData);
    bool putPayloadData(const QString &targetActionFlag, const QByteArray &payloadData,
                        const QVariantMap &appendData);
    bool putVariantMapData(const QString &targetActionFlag, const QVariantMap &variantMap,
                           const QVariantMap &appendData);
    qint32 sendFileData(const QString &targetActionFlag, const QFileInfo &fileInfo,
                        const QVariantMap &appendData, const JQNetworkSucceedCallback &succeedCallback,
                        const JQNetworkFailCallback &failCallback);
    qint32 replyFile(const qint32 &randomFlag, const QFileInfo &fileInfo, const QVariantMap &appendData);
    bool putFile(const QString &targetActionFlag, const QFileInfo &fileInfo, const QVariantMap &appendData);

    void close();
    // Ends the connection once what was handed to it for sending has gone out (a refusal the peer must
    // still get), at the latest after closeWhenSentWaitMs; nothing more is read from the peer meanwhile.
    // May be called from any thread.
    void closeWhenSent();
    static constexpr int closeWhenSentWaitMs = 10000;

    // The remote address, for accepted and outgoing connections alike; null before connecting.
    QHostAddress peerAddress() const;

    // Holds back the piece requests of the file randomFlag that this side is receiving, until
    // releasePieceRequest; what was held is then asked for. Release may be called from any thread.
    void holdPieceRequest(qint32 randomFlag);
    void releasePieceRequest(qint32 randomFlag);

    QSharedPointer<JQNetworkConnectSettings> connectSettings() const { return connectSettings_; }
    bool isMarkedForDeletion() const { return markedForDeletion_; }
    bool hasConnected() const { return hasConnected_; }
    qint64 createdTime() const { return createdTime_; }
    qint64 connectedTime() const { return connectedTime_; }
    qint64 bytesWaitingToWrite() const { return bytesWaitingToWrite_; }
    qint64 bytesWritten() const { return bytesWritten_; }
    int waitingReplyCount() const { return replyWaits_.size(); }

    // Bytes announced by the transfers that every connection of this process is receiving.
    static qint64 processPendingReceiveBytes();

    static constexpr qint32 putRandomFlag = 2000000001;

private slots:
    void onTcpSocketStateChanged();
    void onTcpSocketBytesWritten(const qint64 &bytes);
    void onTcpSocketReadyRead();
    void onTcpSocketConnectToHostTimeOut();
    void onSendPackageCheck();
    Clock &replyClock() const;
    void onTlsEncrypted();
    void onTlsErrors(const QList<QSslError> &errors);
    void onTlsEncryptedBytesWritten();

private:
    struct ReplyWait {
        qint64 sendTime = 0;
        qint64 waitMs = 0;
        JQNetworkSucceedCallback succeedCallback;
        JQNetworkFailCallback failCallback;
    };

    struct ReceivingFile {
        QSharedPointer<JQNetworkPackage> firstPackage;
        QSharedPointer<QFile> file;
        // Piece requests outstanding and the file length they will have brought in; with a window of
        // 1 the next piece is asked for when one arrives, whatever its length.
        int window = 1;
        int outstanding = 0;
        qint64 requestedEnd = 0;
        qint64 pieceLength = 0;
    };

    JQNetworkConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                     const RunOnConnectThreadCallback &runOnConnectThreadCallback, bool withSocket);

    qint32 nextRandomFlag();
    bool shouldCompress(qint64 size) const;
    bool isOwnRandomFlag(qint32 randomFlag) const;
    bool canSend(const char *function) const;

    bool readySendPayloadData(const qint32 &randomFlag, const QString &targetActionFlag,
                              const QByteArray &payloadData, const QVariantMap &appendData,
                              const JQNetworkSucceedCallback &succeedCallback,
                              const JQNetworkFailCallback &failCallback);
    bool readySendFileData(const qint32 &randomFlag, const QString &targetActionFlag,
                           const QFileInfo &fileInfo, const QVariantMap &appendData,
                           const JQNetworkSucceedCallback &succeedCallback,
                           const JQNetworkFailCallback &failCallback);
    void readySendPackages(const qint32 &randomFlag, qint64 sentBytes,
                           const QList<QSharedPointer<JQNetworkPackage>> &packages,
                           const JQNetworkSucceedCallback &succeedCallback,
                           const JQNetworkFailCallback &failCallback);
    void writePackageToSocket(const QSharedPointer<JQNetworkPackage> &package);
    void sendDataRequestToRemote(const QSharedPointer<JQNetworkPackage> &package);

    void handleReceiveBuffer();
    bool isHeaderWithinCaps(const char *header);
    // False when the buffer must not be handled further (the connection closed itself).
    bool handlePackage(const QSharedPointer<JQNetworkPackage> &package);
    void onDataTransportPackageReceived(const QSharedPointer<JQNetworkPackage> &package);
    bool onFileDataTransportPackageReceived(const QSharedPointer<JQNetworkPackage> &package,
                                            const bool &report);
    void requestFilePieces(const QSharedPointer<JQNetworkPackage> &firstPackage,
                           const QSharedPointer<QFile> &file, bool registered);
    bool finishReceivedFileIfComplete(const QSharedPointer<JQNetworkPackage> &firstPackage,
                                      const QSharedPointer<QFile> &file, bool registered, const bool &report);
    int pendingReceiveCount() const;
    void closeForHostileInput(const char *what, qint64 value);
    // Counts the package whose header starts the unread bytes against the budgets; false (and the
    // connection closed) when it would pass one.
    bool reserveBudgetForHeader(const char *header);
    void discardReceivingFile(const ReceivingFile &entry);
    void onPartialPackageTimeOut();
    void updateReadingPause();
    qint64 unsentBytes() const;
    void markConnected();
    void closeIfSent();
    // The socket when the connection runs through TLS, else null.
    QSslSocket *sslSocket() const;

    void onReadyToDelete();
    void startTimerForConnectToHostTimeOut();
    void startTimerForSendPackageCheck();

    QSharedPointer<JQNetworkConnectSettings> connectSettings_;
    RunOnConnectThreadCallback runOnConnectThreadCallback_;
    QSharedPointer<QTcpSocket> tcpSocket_;
    std::function<void(const QByteArray &)> writeSink_;
    bool hasConnected_ = false;
    std::atomic<bool> markedForDeletion_{false};

    QByteArray receiveBuffer_;
    qint64 receiveOffset_ = 0;
    bool handlingReceiveBuffer_ = false;

    QPointer<QTimer> timerForConnectToHostTimeOut_;
    QPointer<QTimer> partialPackageTimer_;
    bool receivedAnyByte_ = false;
    // The budget counted for the package at the read position, until it is taken.
    std::shared_ptr<void> headerLease_;
    std::shared_ptr<std::atomic<qint64>> connectionPendingBytes_;
    bool readingPaused_ = false;
    bool closingWhenSent_ = false;
    QPointer<Timer> sendCheckTimer_;

    QMutex randomFlagMutex_;
    qint32 lastRandomFlag_ = 0;

    QMap<qint32, ReplyWait> replyWaits_;
    QMap<qint32, QList<QSharedPointer<JQNetworkPackage>>> pendingSendPieces_;
    QMap<qint32, QSharedPointer<JQNetworkPackage>> pendingReceivePayloads_;
    QMutex pendingSendFilesMutex_;
    QMap<qint32, QSharedPointer<QFile>> pendingSendFiles_;
    QMap<qint32, ReceivingFile> pendingReceiveFiles_;

    qint64 createdTime_ = 0;
    std::atomic<qint64> connectedTime_{0};
    qint64 bytesWaitingToWrite_ = 0;
    qint64 bytesWritten_ = 0;

    mutable QMutex peerMutex_;
    QHostAddress peerAddress_;
    // Under peerMutex_: files whose piece requests wait, and how many requests each has held.
    QMap<qint32, int> heldPieceRequests_;
};
