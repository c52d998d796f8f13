#pragma once

#include "lan/network/jqnetworkconnectinfo.h"
#include "lan/network/jqnetworkconnectsettings.h"
#include "lan/network/jqnetworkconnecttimeouts.h"
#include "lan/network/jqnetworkfilereceiver.h"
#include "lan/network/jqnetworkframereader.h"
#include "lan/network/jqnetworkpiecesender.h"
#include "lan/network/jqnetworkreplywaits.h"
#include "lan/network/jqnetworkwriter.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSslCipher>
#include <QTcpSocket>

#include <atomic>
#include <functional>

class QSslSocket;

// One TCP connection of the LAN transport: the socket and its TLS handshake, the loop that hands each
// received package to its part, and the end of the connection. The parts below do the rest: framing
// and budgets, writing, reply waits, pieces sent on request, files received, time-outs.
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
    // The cipher of the TLS session, with its protocol; null without TLS or before the handshake.
    QSslCipher sessionCipher() const;

    // Holds back the piece requests of the file randomFlag that this side is receiving, until
    // releasePieceRequest; what was held is then asked for. Release may be called from any thread.
    void holdPieceRequest(qint32 randomFlag);
    void releasePieceRequest(qint32 randomFlag);

    QSharedPointer<JQNetworkConnectSettings> connectSettings() const { return connectSettings_; }
    bool isMarkedForDeletion() const { return markedForDeletion_; }
    bool hasConnected() const { return hasConnected_; }
    qint64 createdTime() const { return info_.createdTime(); }
    qint64 connectedTime() const { return info_.connectedTime(); }
    qint64 bytesWaitingToWrite() const { return writer_.bytesWaitingToWrite(); }
    qint64 bytesWritten() const { return writer_.bytesWritten(); }
    int waitingReplyCount() const { return replies_.size(); }

    // Bytes announced by the transfers that every connection of this process is receiving.
    static qint64 processPendingReceiveBytes();

    static constexpr qint32 putRandomFlag = 2000000001;

private slots:
    void onTcpSocketStateChanged();
    void onTcpSocketReadyRead();
    void onTlsEncrypted();

private:
    // The parts of the connection, each with one job; they reach back for the close and the writer.
    friend class JQNetworkConnectTimeouts;
    friend class JQNetworkFileReceiver;
    friend class JQNetworkPieceSender;
    friend class JQNetworkWriter;

    JQNetworkConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                     const RunOnConnectThreadCallback &runOnConnectThreadCallback, bool withSocket);

    bool canSend(const char *function) const;
    void readySendPackages(const qint32 &randomFlag, qint64 sentBytes,
                           const QList<QSharedPointer<JQNetworkPackage>> &packages,
                           const JQNetworkSucceedCallback &succeedCallback,
                           const JQNetworkFailCallback &failCallback);

    // Reads what the socket holds and handles the packages it completes.
    void readReceived();
    void handleReceiveBuffer();
    // Reading goes on after a pause of our own (soon, not from inside the caller).
    void resumeReading();
    void handlePackage(const QSharedPointer<JQNetworkPackage> &package);
    void joinPayloadPiece(const QSharedPointer<JQNetworkPackage> &package);
    // The payload was refused by its judge before its last piece: handed on as it is.
    void deliverCutShort(const QSharedPointer<JQNetworkPackage> &firstPackage);
    void onDataTransportPackageReceived(const QSharedPointer<JQNetworkPackage> &package);
    int pendingReceiveCount() const;
    void closeForHostileInput(const char *what, qint64 value);
    void markConnected();
    // The socket when the connection runs through TLS, else null.
    QSslSocket *sslSocket() const;
    void onReadyToDelete();

    QSharedPointer<JQNetworkConnectSettings> connectSettings_;
    RunOnConnectThreadCallback runOnConnectThreadCallback_;
    QSharedPointer<QTcpSocket> tcpSocket_;
    bool hasConnected_ = false;
    // A read pass waits in the event queue for the bytes a TLS socket is still decrypting.
    bool readPassQueued_ = false;
    std::atomic<bool> markedForDeletion_{false};
    JQNetworkConnectInfo info_;

    JQNetworkWriter writer_;
    JQNetworkReplyWaits replies_;
    JQNetworkFrameReader reader_;
    // The judges of the payloads being joined (JQNetworkConnectSettings::payloadPieceJudge), by randomFlag.
    QMap<qint32, JQNetworkConnectSettings::PieceJudge> pieceJudges_;
    JQNetworkPieceSender sender_;
    JQNetworkFileReceiver files_;
    JQNetworkConnectTimeouts timeouts_;
};
