/*
 * Drives one peer connection over a plain TCP socket, a TLS socket, or no socket at all, with a
 * write sink in its place. The send, reply and put calls check canSend and go through sender_;
 * readySendPackages then moves to the connection's thread, writes the first package and keeps the
 * rest until the peer asks for them piece by piece. Incoming bytes go into reader_, and
 * handleReceiveBuffer takes packages out, joins the pieces of long payloads and passes the result
 * to the received callback, files_ or replies_. The flag markedForDeletion_ is shared by all these
 * paths: onReadyToDelete sets it first, then drops unfinished transfers, fails waiting requests
 * and tells the owner. Callbacks may end the connection, so code that goes on after one checks the
 * flag again.
 */
#include "lan/network/jqnetworkconnect.h"

#include "core/clock.h"
#include "lan/network/jqnetworkmemory.h"
#include "lan/network/lanlog.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QStandardPaths>
#include <QThread>

namespace
{

// The callers return right after this. The function text is fixed by the caller and may name the
// entry point rather than the method that is running: markConnected reports as
// onTcpSocketStateChanged.
void logNull(const char *function, const char *member)
{
    qCDebug(lcLan, "%s: %s is null", function, member);
}

// Values take the nearest JSON type, so a QDateTime, for example, arrives as a string. An empty
// map gives the two bytes {} and not an empty payload.
QByteArray compactJson(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

// The choice between the two classes hangs on settings.tls alone, and sslSocket() relies on the
// same test later. The caller owns the result; null stands for a connection without a socket.
QTcpSocket *newSocket(bool withSocket, const JQNetworkConnectSettings &settings)
{
    if (!withSocket) {
        return nullptr;
    }
    return settings.tls ? new QSslSocket : new QTcpSocket;
}

// Other threads may hold the last reference for a moment (a send from the caller's thread, an
// action on a processor thread): the connection and its socket are still deleted on their own thread.
void deleteOnOwnThread(JQNetworkConnect *connect)
{
    // Takes effect when the event loop of that thread gets to it, so the object can outlive its
    // last reference for a while.
    connect->deleteLater();
}

} // namespace

// The settings are dereferenced while the members are built, so connectSettings must not be null.
// writer_ is built from tcpSocket_.data(), which needs tcpSocket_ to be declared before it in the
// class, since members are initialized in declaration order.
JQNetworkConnect::JQNetworkConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                   const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                                   bool withSocket)
    : connectSettings_(connectSettings), runOnConnectThreadCallback_(runOnConnectThreadCallback),
      tcpSocket_(newSocket(withSocket, *connectSettings)), writer_(*this, tcpSocket_.data()),
      replies_(this, *connectSettings), reader_(*connectSettings), sender_(*this), files_(*this),
      timeouts_(*this)
{
    if (QSslSocket *ssl = sslSocket()) {
        // The connections here are direct, so each handler runs inside the socket's own signal and
        // sees the socket in the state that caused it. A handler must therefore expect to be
        // called from within socket calls such as close().
        connect(ssl, &QSslSocket::encrypted, this, &JQNetworkConnect::onTlsEncrypted, Qt::DirectConnection);
        // Never ignored: the socket ends the handshake after this, and the connect fails.
        connect(
            ssl, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            [ssl](const QList<QSslError> &errors) {
                // Asked before the texts are gathered, so that a suppressed line costs no string
                // work.
                if (!lanlog::allowPeerLine("tlsErrors")) {
                    return;
                }
                QStringList texts;
                for (const QSslError &error : errors) {
                    texts << error.errorString();
                }
                qCInfo(lcLan).noquote()
                    << "JQNetworkConnect: TLS handshake with" << ssl->peerAddress().toString()
                    << "refused:" << texts.join(QStringLiteral("; "));
            },
            Qt::DirectConnection);
        // With TLS, bytesWritten counts plain bytes, while this signal tells that encrypted bytes
        // went out to the network. writer_ is told of both.
        connect(
            ssl, &QSslSocket::encryptedBytesWritten, this, [this]() { writer_.onEncryptedBytesWritten(); },
            Qt::DirectConnection);
    }
    if (tcpSocket_) {
        connect(tcpSocket_.data(), &QAbstractSocket::stateChanged, this,
                &JQNetworkConnect::onTcpSocketStateChanged, Qt::DirectConnection);
        connect(
            tcpSocket_.data(), &QAbstractSocket::bytesWritten, this,
            [this](qint64 bytes) { writer_.onBytesWritten(bytes); }, Qt::DirectConnection);
        connect(tcpSocket_.data(), &QAbstractSocket::readyRead, this, &JQNetworkConnect::onTcpSocketReadyRead,
                Qt::DirectConnection);
    }

    // The default goes into the shared settings object, so other connections that use the same
    // settings find the provider already set.
    if (connectSettings_->fileTransferEnabled && !connectSettings_->filePathProvider) {
        connectSettings_->setFilePathProviderToDefaultDir();
        qCDebug(lcLan)
            << "JQNetworkConnect: fileTransfer is enabled, but filePathProvider is null, use default dir:"
            << QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                   QStringLiteral("/JQNetworkReceivedFile");
    }
}

// Asked of the reader class and not of reader_, so the figure does not belong to this connection
// alone.
qint64 JQNetworkConnect::processPendingReceiveBytes()
{
    return JQNetworkFrameReader::processPendingBytes();
}

JQNetworkConnect::~JQNetworkConnect()
{
    // After onReadyToDelete the files are already discarded. A connection destroyed without it
    // drops its half-received files here, but this destructor calls neither replies_.failAll() nor
    // readyToDeleteCallback.
    if (!markedForDeletion_) {
        files_.discardAll();
    }
    markedForDeletion_ = true;
    if (tcpSocket_) {
        // The socket may still emit signals while it is closed and destroyed; cut off here, they
        // cannot reach an object whose members are going away.
        tcpSocket_->disconnect(this);
    }
}

void JQNetworkConnect::createConnect(const ConnectCreatedCallback &onConnectCreatedCallback,
                                     const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                                     const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                     const QString &hostName, const quint16 &port)
{
    // This is the only reference made here. Unless onConnectCreatedCallback keeps a copy, the
    // connection is deleted soon after this method returns, which is also why a missing callback
    // ends the attempt.
    QSharedPointer<JQNetworkConnect> newConnect(
        new JQNetworkConnect(connectSettings, runOnConnectThreadCallback, true), deleteOnOwnThread);
    if (!onConnectCreatedCallback) {
        logNull("createConnect", "onConnectCreatedCallback");
        return;
    }
    // The owner gets the connection before the connect starts, so it already knows the object when
    // a later success or error callback names it.
    onConnectCreatedCallback(newConnect);
    newConnect->timeouts_.startConnectTimeout();
    newConnect->tcpSocket_->setProxy(QNetworkProxy::NoProxy);
    // A null localAddress leaves the choice of interface to the system. A failed bind is logged
    // and the connect is still tried, then from an address the system picks.
    if (!connectSettings->localAddress.isNull() &&
        !newConnect->tcpSocket_->bind(connectSettings->localAddress)) {
        qCInfo(lcLan) << "JQNetworkConnect::createConnect: cannot bind to"
                      << connectSettings->localAddress.toString() << newConnect->tcpSocket_->errorString();
    }
    if (QSslSocket *ssl = newConnect->sslSocket()) {
        const JQNetworkTlsSettings &tls = *connectSettings->tls;
        // The configuration and the verify name must be in place before connectToHostEncrypted,
        // because the handshake that it starts uses them.
        if (tls.configuration) {
            ssl->setSslConfiguration(tls.configuration());
        }
        // Replaces the host name as the name the peer's certificate is checked against, for peers
        // whose certificate does not carry the address that was dialled.
        if (tls.peerVerifyName) {
            ssl->setPeerVerifyName(tls.peerVerifyName(hostName));
        }
        ssl->connectToHostEncrypted(hostName, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        return;
    }
    newConnect->tcpSocket_->connectToHost(hostName, port, QIODevice::ReadWrite,
                                          QAbstractSocket::AnyIPProtocol);
}

void JQNetworkConnect::createConnect(const ConnectCreatedCallback &onConnectCreatedCallback,
                                     const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                                     const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                     const qintptr &socketDescriptor)
{
    // The same ownership rule as for an outgoing connect: the copy kept by the callback is what
    // keeps the accepted connection alive.
    QSharedPointer<JQNetworkConnect> newConnect(
        new JQNetworkConnect(connectSettings, runOnConnectThreadCallback, true), deleteOnOwnThread);
    if (!onConnectCreatedCallback) {
        logNull("createConnect", "onConnectCreatedCallback");
        return;
    }
    onConnectCreatedCallback(newConnect);
    newConnect->timeouts_.startConnectTimeout();
    QSslSocket *ssl = newConnect->sslSocket();
    // Set before startServerEncryption below, which begins the handshake with it.
    if (ssl && connectSettings->tls->configuration) {
        ssl->setSslConfiguration(connectSettings->tls->configuration());
    }
    newConnect->tcpSocket_->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState,
                                                QIODevice::ReadWrite);
    newConnect->timeouts_.startSilenceTimeout();
    // The socket reports its state before it knows its peer: take the address once it does.
    newConnect->info_.setPeerAddress(newConnect->tcpSocket_->peerAddress());
    // The socket may already be connected without reporting a state change.
    if (!newConnect->hasConnected_ && newConnect->tcpSocket_->state() == QAbstractSocket::ConnectedState) {
        newConnect->onTcpSocketStateChanged();
    }
    // The callbacks above may have ended the connection. For TLS the connection counts as made
    // later, when onTlsEncrypted accepts the peer.
    if (ssl && !newConnect->markedForDeletion_) {
        ssl->startServerEncryption();
    }
}

QSharedPointer<JQNetworkConnect>
JQNetworkConnect::createSocketlessConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                          const std::function<void(const QByteArray &)> &writeSink)
{
    // No custom deleter here: the object is destroyed at once, on whichever thread drops the last
    // reference.
    QSharedPointer<JQNetworkConnect> newConnect(new JQNetworkConnect(connectSettings, {}, false));
    JQNetworkConnect *raw = newConnect.data();
    // The hook holds a raw pointer because a shared one, stored inside the connection itself,
    // would keep it alive forever. Tasks are queued to the connection's thread, which needs a
    // running event loop for them.
    newConnect->runOnConnectThreadCallback_ = [raw](const std::function<void()> &task) {
        QMetaObject::invokeMethod(raw, task, Qt::QueuedConnection);
    };
    newConnect->writer_.setSink(writeSink);
    // There is no connect phase to wait for, so the connection is made from the start and its
    // connect time equals its creation time. connectToHostSucceedCallback is not called.
    newConnect->hasConnected_ = true;
    newConnect->info_.setConnectedTime(newConnect->info_.createdTime());
    return newConnect;
}

void JQNetworkConnect::receiveBytes(const QByteArray &data)
{
    // The same cut-off as in readReceived: once closing has begun, further input is dropped.
    // Parsing and the package callbacks run on the calling thread; there is no hand-over as there
    // is for sends.
    if (markedForDeletion_ || writer_.isClosing()) {
        return;
    }
    reader_.append(data);
    handleReceiveBuffer();
}

// ---------------------------------------------------------------------------------------------------
// Sending

// A connection on its way out sends nothing; one without its thread hook cannot.
bool JQNetworkConnect::canSend(const char *function) const
{
    // This is tested on the caller's thread and may be out of date by the time the packages are
    // handed over, so readySendPackages tests the flag again on the connection's own thread.
    if (markedForDeletion_) {
        return false;
    }
    if (!runOnConnectThreadCallback_) {
        logNull(function, "runOnConnectThreadCallback_");
        return false;
    }
    return true;
}

qint32 JQNetworkConnect::sendPayloadData(const QString &targetActionFlag, const QByteArray &payloadData,
                                         const QVariantMap &appendData,
                                         const JQNetworkSucceedCallback &succeedCallback,
                                         const JQNetworkFailCallback &failCallback)
{
    // A return of 0 means that nothing was sent. When it comes from this check, failCallback is
    // not called, so the caller has to look at the result.
    if (!canSend("sendPayloadData")) {
        return 0;
    }
    // The flag identifies the request: the peer's reply carries it back, and replies_ finds the
    // callbacks by it. Files draw from the same numbering, so a flag does not need to say which
    // kind it belongs to.
    const qint32 randomFlag = replies_.nextRandomFlag();
    return sender_.sendPayload(randomFlag, targetActionFlag, payloadData, appendData, succeedCallback,
                               failCallback)
               ? randomFlag
               : 0;
}

qint32 JQNetworkConnect::sendVariantMapData(const QString &targetActionFlag, const QVariantMap &variantMap,
                                            const QVariantMap &appendData,
                                            const JQNetworkSucceedCallback &succeedCallback,
                                            const JQNetworkFailCallback &failCallback)
{
    return sendPayloadData(targetActionFlag, compactJson(variantMap), appendData, succeedCallback,
                           failCallback);
}

qint32 JQNetworkConnect::replyPayloadData(const qint32 &randomFlag, const QByteArray &payloadData,
                                          const QVariantMap &appendData)
{
    if (!canSend("replyPayloadData")) {
        return 0;
    }
    // A reply reuses the flag of the request it answers and has an empty action, since the flag
    // alone leads it to the waiting callbacks. It has no callbacks of its own because no answer to
    // it is expected.
    return sender_.sendPayload(randomFlag, QString(), payloadData, appendData, {}, {}) ? randomFlag : 0;
}

qint32 JQNetworkConnect::replyVariantMapData(const qint32 &randomFlag, const QVariantMap &variantMap,
                                             const QVariantMap &appendData)
{
    return replyPayloadData(randomFlag, compactJson(variantMap), appendData);
}

bool JQNetworkConnect::putPayloadData(const QString &targetActionFlag, const QByteArray &payloadData,
                                      const QVariantMap &appendData)
{
    if (!canSend("putPayloadData")) {
        return false;
    }
    // Every put carries the same constant flag, so it cannot be matched to a reply. That is why
    // the result is a bool and not a flag.
    return sender_.sendPayload(putRandomFlag, targetActionFlag, payloadData, appendData, {}, {});
}

bool JQNetworkConnect::putVariantMapData(const QString &targetActionFlag, const QVariantMap &variantMap,
                                         const QVariantMap &appendData)
{
    return putPayloadData(targetActionFlag, compactJson(variantMap), appendData);
}

qint32 JQNetworkConnect::sendFileData(const QString &targetActionFlag, const QFileInfo &fileInfo,
                                      const QVariantMap &appendData,
                                      const JQNetworkSucceedCallback &succeedCallback,
                                      const JQNetworkFailCallback &failCallback)
{
    if (!canSend("sendFileData")) {
        return 0;
    }
    // As with payloads, the result is 0 when nothing was sent, and otherwise the flag under which
    // the reply will come.
    const qint32 randomFlag = replies_.nextRandomFlag();
    return sender_.sendFile(randomFlag, targetActionFlag, fileInfo, appendData, succeedCallback, failCallback)
               ? randomFlag
               : 0;
}

qint32 JQNetworkConnect::replyFile(const qint32 &randomFlag, const QFileInfo &fileInfo,
                                   const QVariantMap &appendData)
{
    if (!canSend("replyFile")) {
        return 0;
    }
    return sender_.sendFile(randomFlag, QString(), fileInfo, appendData, {}, {}) ? randomFlag : 0;
}

bool JQNetworkConnect::putFile(const QString &targetActionFlag, const QFileInfo &fileInfo,
                               const QVariantMap &appendData)
{
    if (!canSend("putFile")) {
        return false;
    }
    return sender_.sendFile(putRandomFlag, targetActionFlag, fileInfo, appendData, {}, {});
}

void JQNetworkConnect::readySendPackages(const qint32 &randomFlag, qint64 sentBytes,
                                         const QList<QSharedPointer<JQNetworkPackage>> &packages,
                                         const JQNetworkSucceedCallback &succeedCallback,
                                         const JQNetworkFailCallback &failCallback)
{
    // writer_, replies_ and the kept pieces are touched on the connection's thread. A call from
    // there is carried out at once, and a call from elsewhere is queued through the hook and runs
    // this method again.
    if (QThread::currentThread() != thread()) {
        // A weak pointer, so that a queued send does not keep an ended connection alive.
        QPointer<JQNetworkConnect> self(this);
        runOnConnectThreadCallback_([self, randomFlag, sentBytes, packages, succeedCallback, failCallback]() {
            if (!self) {
                // Ended before the hand-over arrived: no reply can come.
                if (failCallback) {
                    // The pointer passed here is null, unlike in the branch further down, so a
                    // failCallback must not use it unchecked.
                    failCallback(self);
                }
                return;
            }
            self->readySendPackages(randomFlag, sentBytes, packages, succeedCallback, failCallback);
        });
        return;
    }

    if (markedForDeletion_) {
        // The connection ended between the send call and this hand-over; its waiting requests have been
        // failed already, so this one fails here.
        if (failCallback) {
            failCallback(QPointer<JQNetworkConnect>(this));
        }
        return;
    }

    // The list must not be empty. Writing and registering happen in one go on this thread, so a
    // reply read from the socket later finds its callbacks in place.
    writer_.write(packages.first());
    replies_.add(randomFlag, sentBytes, succeedCallback, failCallback);
    // With three packages, one is written now and two are kept under the flag. Each goes out when
    // the peer's piece request arrives in handlePackage, so a slow receiver sets the pace.
    if (packages.size() > 1) {
        sender_.keepPieces(randomFlag, packages.mid(1));
    }

    if (!connectSettings_->packageSendingCallback) {
        logNull("readySendPackages", "connectSettings_->packageSendingCallback");
        return;
    }
    // Reports the first piece only, at offset 0: for a payload of 2500 bytes whose first piece is
    // 1000, the numbers are 0, 1000 and 2500.
    connectSettings_->packageSendingCallback(this, randomFlag, 0, packages.first()->pieceLength(),
                                             packages.first()->payloadDataTotalSize());
}

QHostAddress JQNetworkConnect::peerAddress() const
{
    return info_.peerAddress();
}

void JQNetworkConnect::holdPieceRequest(qint32 randomFlag)
{
    files_.holdPieceRequest(randomFlag);
}

void JQNetworkConnect::releasePieceRequest(qint32 randomFlag)
{
    files_.releasePieceRequest(randomFlag);
}

void JQNetworkConnect::close()
{
    // Goes straight to the teardown on the calling thread, while closeWhenSent lets written
    // packages drain first. A write sink counts as output too, so this also works without a
    // socket.
    if (!writer_.hasOutput()) {
        logNull("close", "tcpSocket_");
        return;
    }
    onReadyToDelete();
}

void JQNetworkConnect::closeWhenSent()
{
    if (QThread::currentThread() != thread()) {
        // Behind the sends handed over before, on the connection's thread.
        if (!canSend("closeWhenSent")) {
            return;
        }
        QPointer<JQNetworkConnect> self(this);
        runOnConnectThreadCallback_([self]() {
            if (self) {
                self->closeWhenSent();
            }
        });
        return;
    }
    // A second call does nothing, so the timer below is started once.
    if (markedForDeletion_ || writer_.isClosing()) {
        return;
    }
    // Must come first: isClosing() makes readReceived drop input and stops the loop in
    // handleReceiveBuffer, from whose callbacks this method may have been called.
    writer_.startClosing();
    // What the peer sent after the refused package is not handled.
    reader_.clear();
    // With nothing left to send this may end the connection right here, and then no timer is
    // needed.
    writer_.closeIfSent();
    if (markedForDeletion_) {
        return;
    }
    // A peer that does not read keeps the reply unsent: the connection ends anyway.
    QPointer<JQNetworkConnect> self(this);
    // If the output drains in time the connection has already ended when this fires, and
    // onReadyToDelete returns at its first check.
    replies_.clock().singleShot(closeWhenSentWaitMs, this, [self]() {
        if (self) {
            self->onReadyToDelete();
        }
    });
}

// ---------------------------------------------------------------------------------------------------
// Socket events

void JQNetworkConnect::onTcpSocketStateChanged()
{
    // onReadyToDelete closes the socket, which emits this signal again. The flag is set before
    // that, so those calls stop here.
    if (markedForDeletion_) {
        return;
    }
    if (!tcpSocket_) {
        logNull("onTcpSocketStateChanged", "tcpSocket_");
        return;
    }

    // The state is read from the socket and not taken from the signal, so createConnect can call
    // this method directly for an accepted socket.
    const auto state = tcpSocket_->state();
    if (state == QAbstractSocket::ConnectedState) {
        if (sslSocket()) {
            // TCP is up; the connection counts as made once the handshake has shown a peer we accept.
            tcpSocket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            info_.setPeerAddress(tcpSocket_->peerAddress());
            return;
        }
        markConnected();
        return;
    }

    // The states on the way, such as host lookup, connecting and closing, need no action.
    if (state != QAbstractSocket::UnconnectedState) {
        return;
    }
    // What the peer sent before it closed is read before the close is handled.
    if (readPassQueued_) {
        // The queued call is not cancelled. It still comes later and passes through the checks in
        // readReceived.
        readPassQueued_ = false;
        readReceived();
        if (markedForDeletion_) {
            return;
        }
    }

    // Handled before the switch, because the error code alone would mislead: a peer that hangs up
    // during the handshake gives RemoteHostClosedError, which below would be reported as the close
    // of a connection that was never made.
    if (sslSocket() && !hasConnected_) {
        // Refused, unreachable, or a handshake that failed: the connect failed, whatever the cause.
        const QHostAddress peer = peerAddress();
        // The address is null when TCP itself never came up, for example on a refused port, so
        // this line is logged for handshakes only.
        if (!peer.isNull() && lanlog::allowPeerLine("tlsHandshakeFailed")) {
            qCInfo(lcLan).noquote() << "JQNetworkConnect: TLS handshake with" << peer.toString()
                                    << "failed:" << tcpSocket_->errorString();
        }
        if (!connectSettings_->connectToHostErrorCallback) {
            logNull("onTcpSocketStateChanged", "connectSettings_->connectToHostErrorCallback");
            return;
        }
        connectSettings_->connectToHostErrorCallback(this);
        onReadyToDelete();
        return;
    }

    const auto error = tcpSocket_->error();
    // The error decides which callback hears of the end first; the cases that break then go on to
    // onReadyToDelete, and so to readyToDeleteCallback.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
        if (!connectSettings_->connectToHostErrorCallback) {
            logNull("onTcpSocketStateChanged", "connectSettings_->connectToHostErrorCallback");
            return;
        }
        connectSettings_->connectToHostErrorCallback(this);
        break;
    case QAbstractSocket::RemoteHostClosedError:
        if (!connectSettings_->remoteHostClosedCallback) {
            logNull("onTcpSocketStateChanged", "connectSettings_->remoteHostClosedCallback");
            return;
        }
        connectSettings_->remoteHostClosedCallback(this);
        break;
    // Also the value of a socket that has recorded no error, so hasConnected_ decides: before the
    // connect was made this is a failed connect, afterwards it is a plain end with no callback of
    // its own.
    case QAbstractSocket::UnknownSocketError:
        if (!hasConnected_) {
            if (!connectSettings_->connectToHostErrorCallback) {
                logNull("onTcpSocketStateChanged", "connectSettings_->connectToHostErrorCallback");
                return;
            }
            connectSettings_->connectToHostErrorCallback(this);
        }
        break;
    case QAbstractSocket::NetworkError:
        break;
    default:
        qCDebug(lcLan) << "onTcpSocketStateChanged: unknow error:" << error;
        break;
    }
    onReadyToDelete();
}

void JQNetworkConnect::markConnected()
{
    // Reached from the state change for plain sockets and from onTlsEncrypted for TLS.
    if (!connectSettings_->connectToHostSucceedCallback) {
        logNull("onTcpSocketStateChanged", "connectSettings_->connectToHostSucceedCallback");
        return;
    }
    // For TLS this comes after the handshake, so the connect timeout covers the handshake as well.
    timeouts_.stopConnectTimeout();
    // Pieces go one per request: without this, Nagle's algorithm and the peer's delayed ACK
    // stall every piece's last segment.
    tcpSocket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Set before the callback, so that a send made from it already knows the connect time.
    hasConnected_ = true;
    info_.setConnectedTime(QDateTime::currentMSecsSinceEpoch());
    info_.setPeerAddress(tcpSocket_->peerAddress());
    // Kept last, because the callback may send or end the connection; onTlsEncrypted checks
    // markedForDeletion_ after it.
    connectSettings_->connectToHostSucceedCallback(this);
}

QSslSocket *JQNetworkConnect::sslSocket() const
{
    // The cast holds because newSocket created a QSslSocket exactly when tls was set, so tls must
    // not be switched on or off after construction. The result is null for plain and socketless
    // connections.
    return connectSettings_->tls ? static_cast<QSslSocket *>(tcpSocket_.data()) : nullptr;
}

QSslCipher JQNetworkConnect::sessionCipher() const
{
    const QSslSocket *ssl = sslSocket();
    // A null cipher tells the caller that there is no TLS session, including the time before the
    // handshake is done.
    return ssl ? ssl->sessionCipher() : QSslCipher();
}

void JQNetworkConnect::onTlsEncrypted()
{
    if (markedForDeletion_) {
        return;
    }
    QSslSocket *ssl = sslSocket();
    const JQNetworkTlsSettings &tls = *connectSettings_->tls;
    const QSslCertificate certificate = ssl->peerCertificate();
    // Acceptance has to be explicit: a peer without a certificate, or settings without acceptPeer,
    // count as a refusal. The order of the tests means that acceptPeer is given a real
    // certificate.
    if (certificate.isNull() || !tls.acceptPeer || !tls.acceptPeer(certificate, ssl->peerAddress())) {
        // Not a peer of ours: nothing it sent is read, and the connect counts as failed.
        if (connectSettings_->connectToHostErrorCallback) {
            connectSettings_->connectToHostErrorCallback(this);
        }
        onReadyToDelete();
        return;
    }
    markConnected();
    // Bytes that came with the handshake's last flight were held back until now.
    if (!markedForDeletion_ && tcpSocket_->bytesAvailable() > 0) {
        // readReceived returned early for these bytes while hasConnected_ was false, and no new
        // signal has to come for them. The call is queued so that reading starts after this
        // handler has returned.
        QMetaObject::invokeMethod(this, &JQNetworkConnect::readReceived, Qt::QueuedConnection);
    }
}

void JQNetworkConnect::onTcpSocketReadyRead()
{
    // QSslSocket signals every 4 KiB it decrypts, from inside its loop over what arrived: a pass per
    // signal (timers restarted, the buffer parsed) cost over a third of a transfer's speed. Its bytes
    // are read in one pass once that loop is done, or before a close it reports meanwhile.
    if (sslSocket()) {
        // One pass is queued at a time: 64 KiB decrypted in steps of 4 KiB give 16 signals but a
        // single read.
        if (!readPassQueued_) {
            readPassQueued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this]() {
                    // Cleared before reading, so that bytes which arrive during the pass can queue
                    // the next one.
                    readPassQueued_ = false;
                    readReceived();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    readReceived();
}

void JQNetworkConnect::readReceived()
{
    if (markedForDeletion_) {
        return;
    }
    if (!tcpSocket_) {
        logNull("onTcpSocketReadyRead", "tcpSocket_");
        return;
    }
    // Comes before the checks below, so a peer counts as active even while its bytes are dropped
    // or left in the socket.
    if (tcpSocket_->bytesAvailable() > 0) {
        timeouts_.onBytesArrived();
    }
    if (writer_.isClosing()) {
        // Read and dropped: unread bytes would make the close a reset, which may cost the peer our reply.
        tcpSocket_->skip(tcpSocket_->bytesAvailable());
        return;
    }
    if (writer_.isReadingPaused()) {
        return; // the socket keeps what comes until the replies drain
    }
    if (sslSocket() && !hasConnected_) {
        return; // nothing is read from a peer before its certificate was accepted
    }
    reader_.readFrom(*tcpSocket_);
    handleReceiveBuffer();
}

// ---------------------------------------------------------------------------------------------------
// Receiving

void JQNetworkConnect::closeForHostileInput(const char *what, qint64 value)
{
    // The log line may be suppressed, but the close happens either way. The text names the limit
    // and the value is the figure that broke it.
    if (lanlog::allowPeerLine("closeForHostileInput")) {
        qCInfo(lcLan, "JQNetworkConnect: closing connection, peer exceeds %s: %lld", what,
               static_cast<long long>(value));
    }
    onReadyToDelete();
    // Asked for after the teardown, when the unfinished transfers have already been let go.
    jqnetwork::releaseFreedMemorySoon();
}

void JQNetworkConnect::handleReceiveBuffer()
{
    // From here on the loop is left by break and not by return, because a pass that has begun must
    // reach endPass below.
    if (!reader_.beginPass()) {
        return;
    }
    // Tested again for each package, since the callback for the one before may have ended the
    // connection or begun closing it.
    while (!markedForDeletion_ && !writer_.isClosing()) {
        QSharedPointer<JQNetworkPackage> package;
        JQNetworkFrameReader::Refusal refusal;
        // A received file waiting for its last writes holds back what came after it.
        const auto step = reader_.next(writer_.isReadingPaused() || files_.isFinishing(), &package, &refusal);
        if (step == JQNetworkFrameReader::Step::Refused) {
            closeForHostileInput(refusal.what, refusal.value);
            break;
        }
        // No package can be taken now. What is in the buffer stays there until more bytes come or
        // resumeReading starts another pass.
        if (step == JQNetworkFrameReader::Step::Wait) {
            break;
        }
        if (package->hasDecodeError()) {
            if (lanlog::allowPeerLine("decodeError")) {
                qCInfo(lcLan,
                       "JQNetworkConnect: closing connection, compressed block does not inflate to its "
                       "announced size (or past maximumPieceBytes), randomFlag: %d",
                       package->randomFlag());
            }
            onReadyToDelete();
            break;
        }
        handlePackage(package);
    }
    if (markedForDeletion_) {
        // onReadyToDelete may have run inside this loop and does not empty the reader's buffer
        // itself; that is done here, once the loop is over.
        reader_.clear();
    }
    reader_.endPass();

    // A peer that stops in the middle of a package (or of a cut transfer) must not hold it forever.
    timeouts_.updatePartialPackageTimeout(!reader_.isEmpty() || pendingReceiveCount() > 0);
}

void JQNetworkConnect::resumeReading()
{
    // Queued, so the parser is not entered from inside the caller. With a socket, readReceived
    // fetches the bytes left waiting there and also parses packages already in the buffer, even
    // when no new byte has come. Without a socket everything is already in reader_.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (tcpSocket_) {
                readReceived();
            } else if (!markedForDeletion_) {
                handleReceiveBuffer();
            }
        },
        Qt::QueuedConnection);
}

int JQNetworkConnect::pendingReceiveCount() const
{
    // Payloads being joined and files being received share one limit: 3 payloads and 2 files count
    // as 5.
    return reader_.pendingPayloadCount() + files_.count();
}

void JQNetworkConnect::handlePackage(const QSharedPointer<JQNetworkPackage> &package)
{
    const qint32 randomFlag = package->randomFlag();
    const auto &settings = *connectSettings_;
    // Tested before completeness, because such a package would otherwise go to joinPayloadPiece,
    // which asks for the next piece.
    if (package->isPayloadWithheld()) {
        // Its action refuses it on what it announced: the rest is never asked for.
        onDataTransportPackageReceived(package);
        return;
    }
    if (!package->isCompletePackage()) {
        joinPayloadPiece(package);
        return;
    }
    switch (package->packageFlag()) {
    case JQNetworkPackage::PayloadTransport:
    case JQNetworkPackage::FileTransport:
        if (!settings.packageReceivingCallback) {
            logNull("onTcpSocketReadyRead", "connectSettings_->packageReceivingCallback");
            return;
        }
        // The package is whole, so progress is reported in one step that starts at offset 0.
        settings.packageReceivingCallback(this, randomFlag, 0, package->payloadDataCurrentSize(),
                                          package->payloadDataTotalSize());
        if (settings.packageReceivingCallback2) {
            settings.packageReceivingCallback2(this, package, randomFlag, 0,
                                               package->payloadDataCurrentSize(),
                                               package->payloadDataTotalSize());
        }
        onDataTransportPackageReceived(package);
        return;
    // The peer is ready for the next piece of something sent from here; one request releases one
    // piece from sender_.
    case JQNetworkPackage::PayloadPieceRequest:
        sender_.sendPayloadPiece(randomFlag);
        return;
    case JQNetworkPackage::FilePieceRequest:
        sender_.sendFilePiece(randomFlag);
        return;
    default:
        qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: unknow packageFlag (isCompletePackage):"
                       << package->packageFlag();
        return;
    }
}

// A piece of a payload longer than one package: the first is kept, the later ones are joined into
// it, and each is answered by the request for the next.
void JQNetworkConnect::joinPayloadPiece(const QSharedPointer<JQNetworkPackage> &package)
{
    const qint32 randomFlag = package->randomFlag();
    const auto &settings = *connectSettings_;
    if (package->packageFlag() != JQNetworkPackage::PayloadTransport) {
        qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: unknow packageFlag:"
                       << package->packageFlag();
        return;
    }
    if (!settings.packageReceivingCallback) {
        logNull("onTcpSocketReadyRead", "connectSettings_->packageReceivingCallback");
        return;
    }

    auto &pending = reader_.pendingPayloads();
    auto it = pending.find(randomFlag);
    if (it == pending.end()) {
        // Tested before the transfer is added. With a limit of 8 and 8 already pending, a ninth
        // closes the connection and 9 is the value logged. Later pieces of known transfers do not
        // pass this test.
        if (pendingReceiveCount() >= settings.maximumPendingTransfers) {
            closeForHostileInput("maximumPendingTransfers", pendingReceiveCount() + 1);
            return;
        }
        settings.packageReceivingCallback(this, randomFlag, 0, package->payloadDataCurrentSize(),
                                          package->payloadDataTotalSize());
        // Judged on what came before the next piece is asked for: a payload its action cannot take is
        // refused on its first piece already when that shows it.
        auto judge = settings.payloadPieceJudge ? settings.payloadPieceJudge(package->targetActionFlag())
                                                : JQNetworkConnectSettings::PieceJudge();
        // The judge is fetched once per transfer, by action name, and true means refuse. Nothing
        // has been stored yet, so there is nothing to remove, and since no piece request is
        // written the peer is not asked for the rest.
        if (judge && judge(package->payloadData())) {
            deliverCutShort(package);
            return;
        }
        // The later pieces are joined into this one, its buffer growing as they come: what a peer
        // only announces takes no memory.
        pending.insert(randomFlag, package);
        // The judge is kept with the transfer so that it can carry what it has seen from piece to
        // piece. Code that removes the pending payload must remove the judge under the same flag
        // too.
        if (judge) {
            pieceJudges_.insert(randomFlag, std::move(judge));
        }
        // One request per piece received, so a transfer has one piece on its way at a time.
        writer_.write(JQNetworkPackage::createPayloadPieceRequest(randomFlag));
        return;
    }

    // A copy of the shared pointer, not a reference into the map: the package is still used after
    // its entry has been removed.
    const auto firstPackage = *it;
    // Reported before joining, so that the size so far is the offset of the new piece. With 1000
    // bytes held, a second piece of 1000 and a total of 2500, the numbers are 1000, 1000 and 2500.
    settings.packageReceivingCallback(this, randomFlag, firstPackage->payloadDataCurrentSize(),
                                      package->payloadDataCurrentSize(), package->payloadDataTotalSize());
    if (!firstPackage->mixPackage(package)) {
        // The transfer is dropped; packages behind it in the buffer are handled as usual.
        pending.remove(randomFlag);
        pieceJudges_.remove(randomFlag);
        return;
    }
    const auto judge = pieceJudges_.constFind(randomFlag);
    // The judge is given the new piece and not the joined payload, so a decision that spans pieces
    // depends on what it remembers.
    if (judge != pieceJudges_.constEnd() && (*judge)(package->payloadData())) {
        pending.remove(randomFlag);
        pieceJudges_.remove(randomFlag);
        deliverCutShort(firstPackage);
        return;
    }
    if (firstPackage->isCompletePackage()) {
        // Removed before delivery, so that the callback finds the transfer finished and its place
        // under the limit free again.
        pending.remove(randomFlag);
        pieceJudges_.remove(randomFlag);
        onDataTransportPackageReceived(firstPackage);
    } else {
        writer_.write(JQNetworkPackage::createPayloadPieceRequest(randomFlag));
    }
}

void JQNetworkConnect::deliverCutShort(const QSharedPointer<JQNetworkPackage> &firstPackage)
{
    // Marked before delivery, so the receiver can tell a shortened payload from a whole one. It
    // then takes the normal route, and a refused reply still reaches its waiting request.
    firstPackage->markCutShort();
    onDataTransportPackageReceived(firstPackage);
}

void JQNetworkConnect::onDataTransportPackageReceived(const QSharedPointer<JQNetworkPackage> &package)
{
    // A flag given out on this side means that the package answers a request made here. Other
    // flags belong to something the peer started, which goes to the general callback or is
    // received as a file.
    if (!replies_.isOwnRandomFlag(package->randomFlag())) {
        switch (package->packageFlag()) {
        case JQNetworkPackage::PayloadTransport:
            if (!connectSettings_->packageReceivedCallback) {
                logNull("onDataTransportPackageReceived", "connectSettings_->packageReceivedCallback");
                return;
            }
            connectSettings_->packageReceivedCallback(this, package);
            return;
        case JQNetworkPackage::FileTransport:
            files_.receive(package, true);
            return;
        default:
            qCDebug(lcLan) << "JQNetworkConnect::onDataTransportPackageReceived: Unknow packageFlag:"
                           << package->packageFlag();
            return;
        }
    }

    if (package->packageFlag() == JQNetworkPackage::FileTransport) {
        files_.receive(package, false);
        // Receiving the file may have ended the connection, and then failAll has already failed
        // the waiting request, so it must not be answered as well.
        if (markedForDeletion_) {
            return;
        }
    }
    replies_.onReply(package);
}

// ---------------------------------------------------------------------------------------------------
// The end of the connection

void JQNetworkConnect::onReadyToDelete()
{
    // Many paths lead here, among them timers, errors and callbacks; the first one does the work
    // and the others return.
    if (markedForDeletion_) {
        return;
    }
    // Set before anything else, because the steps below run callbacks and close the socket, both
    // of which can come back into this object.
    markedForDeletion_ = true;

    // Files cut off by the end of the connection are not left half-written; what the unfinished
    // transfers were counted for is given back now.
    files_.discardAll();
    reader_.pendingPayloads().clear();
    pieceJudges_.clear();
    reader_.dropLease();
    timeouts_.updatePartialPackageTimeout(false);

    // A failCallback that tries to send again gets 0, since canSend already sees the flag.
    replies_.failAll();

    if (tcpSocket_) {
        tcpSocket_->close();
    } else if (!writer_.hasOutput()) {
        logNull("onReadyToDelete", "tcpSocket_");
        return;
    }

    if (!connectSettings_->readyToDeleteCallback) {
        logNull("onReadyToDelete", "connectSettings_->readyToDeleteCallback");
        return;
    }
    // Kept last, because the owner may drop its reference in this callback and nothing here should
    // depend on the connection afterwards.
    connectSettings_->readyToDeleteCallback(this);
}
