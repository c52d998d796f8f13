#include "lan/network/jqnetworkconnect.h"

#include "core/clock.h"

#include "lan/network/lanlog.h"
#include "platform/os/safepath.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void logNull(const char *function, const char *member)
{
    qCDebug(lcLan, "%s: %s is null", function, member);
}

QByteArray compactJson(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

constexpr qint64 fallbackFilePieceSize = 1048576;
// However wide a peer announces its window, no more requests than this are outstanding at once.
constexpr int maximumPieceWindow = 16;

// While reading is paused, the socket keeps at most this much in its own buffer.
constexpr qint64 pausedReadBufferSize = 64 * 1024;

std::atomic<qint64> processPendingBytes{0};

// What one received package was counted for; given back when the package is released, on whichever
// thread drops it last.
struct BudgetLease {
    BudgetLease(std::shared_ptr<std::atomic<qint64>> connection, qint64 bytes)
        : connection(std::move(connection)), bytes(bytes)
    {
    }
    ~BudgetLease()
    {
        connection->fetch_sub(bytes);
        processPendingBytes.fetch_sub(bytes);
    }
    BudgetLease(const BudgetLease &) = delete;
    BudgetLease &operator=(const BudgetLease &) = delete;

    std::shared_ptr<std::atomic<qint64>> connection;
    qint64 bytes;
};

// Other threads may hold the last reference for a moment (a send from the caller's thread, an
// action on a processor thread): the connection and its socket are still deleted on their own thread.
void deleteOnOwnThread(JQNetworkConnect *connect)
{
    connect->deleteLater();
}

} // namespace

// ---------------------------------------------------------------------------------------------------

QString JQNetworkConnectSettings::receivedFilePath(const QString &dir, const QString &fileName)
{
    // A peer may send a path: only its last component is kept, and it must not name a symlink.
    return SafePath::childPath(dir, SafePath::toPlainComponent(fileName, SafePath::Form::LastComponent));
}

bool JQNetworkConnectSettings::ensurePrivateDirectory(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(native.constData(), 0700) != 0) {
            qCDebug(lcLan) << "JQNetworkConnectSettings: cannot create received file dir:" << path;
            return false;
        }
        if (::lstat(native.constData(), &info) != 0) {
            return false;
        }
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        qCDebug(lcLan) << "JQNetworkConnectSettings: received file dir is not a directory of ours:" << path;
        return false;
    }
    return true;
}

void JQNetworkConnectSettings::setFilePathProviderToDefaultDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                        QStringLiteral("/JQNetworkReceivedFile");
    filePathProvider = [dir](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                             const QString &fileName) -> QString {
        const QString path = receivedFilePath(dir, fileName);
        if (path.isEmpty() || !ensurePrivateDirectory(dir)) {
            return QString();
        }
        return path;
    };
}

void JQNetworkConnectSettings::setFilePathProviderToDir(const QDir &dir)
{
    const QString dirPath = dir.path();
    filePathProvider = [dirPath](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                                 const QString &fileName) { return receivedFilePath(dirPath, fileName); };
}

// ---------------------------------------------------------------------------------------------------

JQNetworkConnect::JQNetworkConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                   const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                                   bool withSocket)
    : connectSettings_(connectSettings), runOnConnectThreadCallback_(runOnConnectThreadCallback),
      connectionPendingBytes_(std::make_shared<std::atomic<qint64>>(0)), createdTime_(now())
{
    if (withSocket) {
        if (connectSettings_->tls) {
            auto *ssl = new QSslSocket;
            tcpSocket_.reset(ssl);
            connect(ssl, &QSslSocket::encrypted, this, &JQNetworkConnect::onTlsEncrypted,
                    Qt::DirectConnection);
            connect(ssl, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
                    &JQNetworkConnect::onTlsErrors, Qt::DirectConnection);
            connect(ssl, &QSslSocket::encryptedBytesWritten, this,
                    &JQNetworkConnect::onTlsEncryptedBytesWritten, Qt::DirectConnection);
        } else {
            tcpSocket_.reset(new QTcpSocket);
        }
        connect(tcpSocket_.data(), &QAbstractSocket::stateChanged, this,
                &JQNetworkConnect::onTcpSocketStateChanged, Qt::DirectConnection);
        connect(tcpSocket_.data(), &QAbstractSocket::bytesWritten, this,
                &JQNetworkConnect::onTcpSocketBytesWritten, Qt::DirectConnection);
        connect(tcpSocket_.data(), &QAbstractSocket::readyRead, this, &JQNetworkConnect::onTcpSocketReadyRead,
                Qt::DirectConnection);
    }

    if (connectSettings_->fileTransferEnabled && !connectSettings_->filePathProvider) {
        connectSettings_->setFilePathProviderToDefaultDir();
        qCDebug(lcLan)
            << "JQNetworkConnect: fileTransfer is enabled, but filePathProvider is null, use default dir:"
            << QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                   QStringLiteral("/JQNetworkReceivedFile");
    }

    lastRandomFlag_ = connectSettings_->randomFlagMinimum - 1;
}

qint64 JQNetworkConnect::processPendingReceiveBytes()
{
    return processPendingBytes.load();
}

JQNetworkConnect::~JQNetworkConnect()
{
    if (!markedForDeletion_) {
        for (const ReceivingFile &entry : qAsConst(pendingReceiveFiles_)) {
            discardReceivingFile(entry);
        }
    }
    markedForDeletion_ = true;
    if (tcpSocket_) {
        tcpSocket_->disconnect(this);
    }
}

void JQNetworkConnect::createConnect(const ConnectCreatedCallback &onConnectCreatedCallback,
                                     const RunOnConnectThreadCallback &runOnConnectThreadCallback,
                                     const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                     const QString &hostName, const quint16 &port)
{
    QSharedPointer<JQNetworkConnect> newConnect(
        new JQNetworkConnect(connectSettings, runOnConnectThreadCallback, true), deleteOnOwnThread);
    if (!onConnectCreatedCallback) {
        logNull("createConnect", "onConnectCreatedCallback");
        return;
    }
    onConnectCreatedCallback(newConnect);
    newConnect->startTimerForConnectToHostTimeOut();
    newConnect->tcpSocket_->setProxy(QNetworkProxy::NoProxy);
    if (!connectSettings->localAddress.isNull() &&
        !newConnect->tcpSocket_->bind(connectSettings->localAddress)) {
        qCInfo(lcLan) << "JQNetworkConnect::createConnect: cannot bind to"
                      << connectSettings->localAddress.toString() << newConnect->tcpSocket_->errorString();
    }
    if (QSslSocket *ssl = newConnect->sslSocket()) {
        const JQNetworkTlsSettings &tls = *connectSettings->tls;
        if (tls.configuration) {
            ssl->setSslConfiguration(tls.configuration());
        }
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
    QSharedPointer<JQNetworkConnect> newConnect(
        new JQNetworkConnect(connectSettings, runOnConnectThreadCallback, true), deleteOnOwnThread);
    if (!onConnectCreatedCallback) {
        logNull("createConnect", "onConnectCreatedCallback");
        return;
    }
    onConnectCreatedCallback(newConnect);
    newConnect->startTimerForConnectToHostTimeOut();
    QSslSocket *ssl = newConnect->sslSocket();
    if (ssl && connectSettings->tls->configuration) {
        ssl->setSslConfiguration(connectSettings->tls->configuration());
    }
    newConnect->tcpSocket_->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState,
                                                QIODevice::ReadWrite);
    if (connectSettings->silentConnectionTimeoutMs >= 0) {
        JQNetworkConnect *raw = newConnect.data();
        newConnect->replyClock().singleShot(connectSettings->silentConnectionTimeoutMs, raw, [raw] {
            if (raw->receivedAnyByte_ || raw->markedForDeletion_) {
                return;
            }
            if (lanlog::allowPeerLine("silentConnection")) {
                qCInfo(lcLan, "JQNetworkConnect: %s sent nothing for %d ms, closed",
                       qUtf8Printable(raw->peerAddress().toString()),
                       raw->connectSettings_->silentConnectionTimeoutMs);
            }
            raw->close();
        });
    }
    // The socket reports its state before it knows its peer: take the address once it does.
    {
        QMutexLocker locker(&newConnect->peerMutex_);
        newConnect->peerAddress_ = newConnect->tcpSocket_->peerAddress();
    }
    // The socket may already be connected without reporting a state change.
    if (!newConnect->hasConnected_ && newConnect->tcpSocket_->state() == QAbstractSocket::ConnectedState) {
        newConnect->onTcpSocketStateChanged();
    }
    if (ssl && !newConnect->markedForDeletion_) {
        ssl->startServerEncryption();
    }
}

QSharedPointer<JQNetworkConnect>
JQNetworkConnect::createSocketlessConnect(const QSharedPointer<JQNetworkConnectSettings> &connectSettings,
                                          const std::function<void(const QByteArray &)> &writeSink)
{
    QSharedPointer<JQNetworkConnect> newConnect(new JQNetworkConnect(connectSettings, {}, false));
    JQNetworkConnect *raw = newConnect.data();
    newConnect->runOnConnectThreadCallback_ = [raw](const std::function<void()> &task) {
        QMetaObject::invokeMethod(raw, task, Qt::QueuedConnection);
    };
    newConnect->writeSink_ = writeSink;
    newConnect->hasConnected_ = true;
    newConnect->connectedTime_ = newConnect->createdTime_;
    return newConnect;
}

void JQNetworkConnect::receiveBytes(const QByteArray &data)
{
    if (markedForDeletion_ || closingWhenSent_) {
        return;
    }
    receiveBuffer_.append(data);
    handleReceiveBuffer();
}

// ---------------------------------------------------------------------------------------------------
// Sending

qint32 JQNetworkConnect::nextRandomFlag()
{
    QMutexLocker locker(&randomFlagMutex_);
    // The top value of the range counts as foreign to the reply test, so the turn wraps before it.
    if (lastRandomFlag_ < connectSettings_->randomFlagMaximum - 1) {
        ++lastRandomFlag_;
    } else {
        lastRandomFlag_ = connectSettings_->randomFlagMinimum;
    }
    return lastRandomFlag_;
}

bool JQNetworkConnect::isOwnRandomFlag(qint32 randomFlag) const
{
    return connectSettings_->randomFlagMinimum <= randomFlag &&
           randomFlag < connectSettings_->randomFlagMaximum;
}

bool JQNetworkConnect::shouldCompress(qint64 size) const
{
    const int threshold = connectSettings_->compressionConnectElapsedThreshold;
    if (threshold == -1) {
        return false;
    }
    const qint64 connected = connectedTime_;
    const qint64 elapsed = connected ? connected - createdTime_ : -1;
    if (elapsed < threshold) {
        return false;
    }
    return connectSettings_->compressionMinimumBytes == -1 ||
           size >= connectSettings_->compressionMinimumBytes;
}

// A connection on its way out sends nothing; one without its thread hook cannot.
bool JQNetworkConnect::canSend(const char *function) const
{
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
    if (!canSend("sendPayloadData")) {
        return 0;
    }
    const qint32 randomFlag = nextRandomFlag();
    if (!readySendPayloadData(randomFlag, targetActionFlag, payloadData, appendData, succeedCallback,
                              failCallback)) {
        return 0;
    }
    return randomFlag;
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
    if (!readySendPayloadData(randomFlag, QString(), payloadData, appendData, {}, {})) {
        return 0;
    }
    return randomFlag;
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
    return readySendPayloadData(putRandomFlag, targetActionFlag, payloadData, appendData, {}, {});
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
    const qint32 randomFlag = nextRandomFlag();
    if (!readySendFileData(randomFlag, targetActionFlag, fileInfo, appendData, succeedCallback,
                           failCallback)) {
        return 0;
    }
    return randomFlag;
}

qint32 JQNetworkConnect::replyFile(const qint32 &randomFlag, const QFileInfo &fileInfo,
                                   const QVariantMap &appendData)
{
    if (!canSend("replyFile")) {
        return 0;
    }
    if (!readySendFileData(randomFlag, QString(), fileInfo, appendData, {}, {})) {
        return 0;
    }
    return randomFlag;
}

bool JQNetworkConnect::putFile(const QString &targetActionFlag, const QFileInfo &fileInfo,
                               const QVariantMap &appendData)
{
    if (!canSend("putFile")) {
        return false;
    }
    return readySendFileData(putRandomFlag, targetActionFlag, fileInfo, appendData, {}, {});
}

bool JQNetworkConnect::readySendPayloadData(const qint32 &randomFlag, const QString &targetActionFlag,
                                            const QByteArray &payloadData, const QVariantMap &appendData,
                                            const JQNetworkSucceedCallback &succeedCallback,
                                            const JQNetworkFailCallback &failCallback)
{
    const auto packages = JQNetworkPackage::createPackagesFromPayloadData(
        targetActionFlag, payloadData, appendData, randomFlag, connectSettings_->pieceSize,
        shouldCompress(payloadData.size()));
    if (packages.isEmpty()) {
        qCDebug(lcLan) << "JQNetworkConnect::readySendPayloadData: createPackagesFromPayloadData error";
        return false;
    }
    readySendPackages(randomFlag, payloadData.size(), packages, succeedCallback, failCallback);
    return true;
}

bool JQNetworkConnect::readySendFileData(const qint32 &randomFlag, const QString &targetActionFlag,
                                         const QFileInfo &fileInfo, const QVariantMap &appendData,
                                         const JQNetworkSucceedCallback &succeedCallback,
                                         const JQNetworkFailCallback &failCallback)
{
    {
        QMutexLocker locker(&pendingSendFilesMutex_);
        if (pendingSendFiles_.contains(randomFlag)) {
            qCDebug(lcLan) << "JQNetworkConnect::readySendFileData: file is sending, filePath:"
                           << fileInfo.filePath();
            return false;
        }
    }
    if (!fileInfo.exists()) {
        qCDebug(lcLan) << "JQNetworkConnect::readySendFileData: file not exists, filePath:"
                       << fileInfo.filePath();
        return false;
    }
    QSharedPointer<QFile> file(new QFile(fileInfo.filePath()));
    // Unbuffered: pieces are read whole, straight into their buffer.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcLan) << "JQNetworkConnect::readySendFileData: file open error, filePath:"
                       << fileInfo.filePath();
        return false;
    }

    const qint64 pieceSize =
        connectSettings_->pieceSize > 0 ? connectSettings_->pieceSize : fallbackFilePieceSize;
    const QByteArray data = file->read(pieceSize);
    if (!file->atEnd()) {
        QMutexLocker locker(&pendingSendFilesMutex_);
        pendingSendFiles_[randomFlag] = file;
    }

    // More pieces to come: the receiver may keep this many requests outstanding.
    const int pieceWindow = file->atEnd() || connectSettings_->pieceWindow <= 1
                                ? 0
                                : qMin(connectSettings_->pieceWindow, maximumPieceWindow);
    const auto package = JQNetworkPackage::createFilePiecePackage(
        targetActionFlag, fileInfo, data, appendData, randomFlag, shouldCompress(data.size()), pieceWindow);
    readySendPackages(randomFlag, file->size(), {package}, succeedCallback, failCallback);
    return true;
}

void JQNetworkConnect::readySendPackages(const qint32 &randomFlag, qint64 sentBytes,
                                         const QList<QSharedPointer<JQNetworkPackage>> &packages,
                                         const JQNetworkSucceedCallback &succeedCallback,
                                         const JQNetworkFailCallback &failCallback)
{
    if (QThread::currentThread() != thread()) {
        QPointer<JQNetworkConnect> self(this);
        runOnConnectThreadCallback_([self, randomFlag, sentBytes, packages, succeedCallback, failCallback]() {
            if (!self) {
                // Ended before the hand-over arrived: no reply can come.
                if (failCallback) {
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

    writePackageToSocket(packages.first());

    if (succeedCallback || failCallback) {
        replyWaits_[randomFlag] =
            ReplyWait{replyClock().elapsedMs(), connectSettings_->replyWaitTimeMs + sentBytes / 1024,
                      succeedCallback, failCallback};
        if (!sendCheckTimer_) {
            startTimerForSendPackageCheck();
        }
    }

    if (packages.size() > 1) {
        pendingSendPieces_[randomFlag] = packages.mid(1);
    }

    if (!connectSettings_->packageSendingCallback) {
        logNull("readySendPackages", "connectSettings_->packageSendingCallback");
        return;
    }
    connectSettings_->packageSendingCallback(this, randomFlag, 0, packages.first()->pieceLength(),
                                             packages.first()->payloadDataTotalSize());
}

void JQNetworkConnect::writePackageToSocket(const QSharedPointer<JQNetworkPackage> &package)
{
    if (tcpSocket_) {
        // The socket gathers the parts in its write buffer and sends them together; joining them here
        // first would copy every piece once more.
        QByteArray head = package->headerBytes();
        if (package->metaDataCurrentSize() > 0) {
            head.append(package->metaData());
        }
        bytesWaitingToWrite_ += head.size();
        tcpSocket_->write(head);
        if (package->payloadDataCurrentSize() > 0) {
            bytesWaitingToWrite_ += package->payloadData().size();
            tcpSocket_->write(package->payloadData());
        }
        updateReadingPause();
        return;
    }
    const QByteArray buffer = package->toByteArray();
    bytesWaitingToWrite_ += buffer.size();
    if (writeSink_) {
        writeSink_(buffer);
        onTcpSocketBytesWritten(buffer.size());
    }
}

void JQNetworkConnect::sendDataRequestToRemote(const QSharedPointer<JQNetworkPackage> &package)
{
    if (!tcpSocket_ && !writeSink_) {
        logNull("sendDataRequestToRemote", "tcpSocket_");
        return;
    }
    switch (package->packageFlag()) {
    case JQNetworkPackage::PayloadTransport:
        writePackageToSocket(JQNetworkPackage::createPayloadPieceRequest(package->randomFlag()));
        break;
    case JQNetworkPackage::FileTransport: {
        QMutexLocker locker(&peerMutex_);
        const auto held = heldPieceRequests_.find(package->randomFlag());
        if (held != heldPieceRequests_.end()) {
            ++held.value();
            break;
        }
        locker.unlock();
        writePackageToSocket(JQNetworkPackage::createFilePieceRequest(package->randomFlag()));
        break;
    }
    default:
        qCDebug(lcLan) << "JQNetworkConnect::realSendDataRequest: Unknow packageFlag:"
                       << package->packageFlag();
        break;
    }
}

QHostAddress JQNetworkConnect::peerAddress() const
{
    QMutexLocker locker(&peerMutex_);
    return peerAddress_;
}

void JQNetworkConnect::holdPieceRequest(qint32 randomFlag)
{
    QMutexLocker locker(&peerMutex_);
    if (!heldPieceRequests_.contains(randomFlag)) {
        heldPieceRequests_.insert(randomFlag, 0);
    }
}

void JQNetworkConnect::releasePieceRequest(qint32 randomFlag)
{
    QPointer<JQNetworkConnect> self(this);
    // The requests go out on the connection's own thread, whoever releases them.
    QMetaObject::invokeMethod(
        this,
        [self, randomFlag]() {
            if (!self || self->markedForDeletion_) {
                return;
            }
            int count = 0;
            {
                QMutexLocker locker(&self->peerMutex_);
                count = self->heldPieceRequests_.take(randomFlag);
            }
            for (int i = 0; i < count; ++i) {
                self->writePackageToSocket(JQNetworkPackage::createFilePieceRequest(randomFlag));
            }
        },
        Qt::QueuedConnection);
}

void JQNetworkConnect::close()
{
    if (!tcpSocket_ && !writeSink_) {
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
    if (markedForDeletion_ || closingWhenSent_) {
        return;
    }
    closingWhenSent_ = true;
    // What the peer sent after the refused package is not handled.
    receiveBuffer_.clear();
    receiveOffset_ = 0;
    headerLease_.reset();
    closeIfSent();
    if (markedForDeletion_) {
        return;
    }
    // A peer that does not read keeps the reply unsent: the connection ends anyway.
    QPointer<JQNetworkConnect> self(this);
    replyClock().singleShot(closeWhenSentWaitMs, this, [self]() {
        if (self) {
            self->onReadyToDelete();
        }
    });
}

void JQNetworkConnect::closeIfSent()
{
    if (closingWhenSent_ && !markedForDeletion_ && unsentBytes() <= 0) {
        onReadyToDelete();
    }
}

// ---------------------------------------------------------------------------------------------------
// Socket events

void JQNetworkConnect::onTcpSocketStateChanged()
{
    if (markedForDeletion_) {
        return;
    }
    if (!tcpSocket_) {
        logNull("onTcpSocketStateChanged", "tcpSocket_");
        return;
    }

    const auto state = tcpSocket_->state();
    if (state == QAbstractSocket::ConnectedState) {
        if (sslSocket()) {
            // TCP is up; the connection counts as made once the handshake has shown a peer we accept.
            tcpSocket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QMutexLocker locker(&peerMutex_);
            peerAddress_ = tcpSocket_->peerAddress();
            return;
        }
        markConnected();
        return;
    }

    if (state != QAbstractSocket::UnconnectedState) {
        return;
    }

    if (sslSocket() && !hasConnected_) {
        // Refused, unreachable, or a handshake that failed: the connect failed, whatever the cause.
        const QHostAddress peer = peerAddress();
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
    if (!connectSettings_->connectToHostSucceedCallback) {
        logNull("onTcpSocketStateChanged", "connectSettings_->connectToHostSucceedCallback");
        return;
    }
    if (timerForConnectToHostTimeOut_) {
        timerForConnectToHostTimeOut_->deleteLater();
        timerForConnectToHostTimeOut_ = nullptr;
    }
    // Pieces go one per request: without this, Nagle's algorithm and the peer's delayed ACK
    // stall every piece's last segment.
    tcpSocket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Set before the callback, so that a send made from it already knows the connect time.
    hasConnected_ = true;
    connectedTime_ = now();
    {
        QMutexLocker locker(&peerMutex_);
        peerAddress_ = tcpSocket_->peerAddress();
    }
    connectSettings_->connectToHostSucceedCallback(this);
}

QSslSocket *JQNetworkConnect::sslSocket() const
{
    return connectSettings_->tls ? static_cast<QSslSocket *>(tcpSocket_.data()) : nullptr;
}

void JQNetworkConnect::onTlsEncrypted()
{
    if (markedForDeletion_) {
        return;
    }
    QSslSocket *ssl = sslSocket();
    const JQNetworkTlsSettings &tls = *connectSettings_->tls;
    const QSslCertificate certificate = ssl->peerCertificate();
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
        QMetaObject::invokeMethod(this, &JQNetworkConnect::onTcpSocketReadyRead, Qt::QueuedConnection);
    }
}

void JQNetworkConnect::onTlsErrors(const QList<QSslError> &errors)
{
    // Never ignored: the socket ends the handshake after this, and the connect fails.
    if (lanlog::allowPeerLine("tlsErrors")) {
        QStringList texts;
        for (const QSslError &error : errors) {
            texts << error.errorString();
        }
        qCInfo(lcLan).noquote() << "JQNetworkConnect: TLS handshake with"
                                << tcpSocket_->peerAddress().toString()
                                << "refused:" << texts.join(QStringLiteral("; "));
    }
}

void JQNetworkConnect::onTcpSocketBytesWritten(const qint64 &bytes)
{
    if (!tcpSocket_ && !writeSink_) {
        logNull("onTcpSocketBytesWritten", "tcpSocket_");
        return;
    }
    bytesWaitingToWrite_ -= bytes;
    bytesWritten_ += bytes;
    if (tcpSocket_) {
        updateReadingPause();
    }
    closeIfSent();
}

void JQNetworkConnect::onTlsEncryptedBytesWritten()
{
    updateReadingPause();
    closeIfSent();
}

qint64 JQNetworkConnect::unsentBytes() const
{
    // Through TLS the bytes wait encrypted in the socket once they are counted as written.
    const QSslSocket *ssl = sslSocket();
    return bytesWaitingToWrite_ + (ssl ? ssl->encryptedBytesToWrite() : 0);
}

void JQNetworkConnect::updateReadingPause()
{
    if (markedForDeletion_) {
        return;
    }
    const auto &settings = *connectSettings_;
    const qint64 unsent = unsentBytes();
    if (settings.maximumUnsentBytes >= 0 && unsent > settings.maximumUnsentBytes) {
        // Not from inside the write: the sender records its reply wait after writing.
        QPointer<JQNetworkConnect> self(this);
        QMetaObject::invokeMethod(
            this,
            [self]() {
                if (self && !self->markedForDeletion_ &&
                    self->unsentBytes() > self->connectSettings_->maximumUnsentBytes) {
                    self->closeForHostileInput("maximumUnsentBytes", self->unsentBytes());
                }
            },
            Qt::QueuedConnection);
        return;
    }
    const bool pause =
        settings.maximumUnsentBytesForReading >= 0 && unsent > settings.maximumUnsentBytesForReading;
    if (pause == readingPaused_) {
        return;
    }
    readingPaused_ = pause;
    // A peer that does not read its replies must not make us read (and answer) more of its requests.
    tcpSocket_->setReadBufferSize(pause ? pausedReadBufferSize : 0);
    if (!pause) {
        QMetaObject::invokeMethod(this, &JQNetworkConnect::onTcpSocketReadyRead, Qt::QueuedConnection);
    }
}

void JQNetworkConnect::onTcpSocketReadyRead()
{
    if (markedForDeletion_) {
        return;
    }
    if (!tcpSocket_) {
        logNull("onTcpSocketReadyRead", "tcpSocket_");
        return;
    }
    receivedAnyByte_ = receivedAnyByte_ || tcpSocket_->bytesAvailable() > 0;
    if (closingWhenSent_) {
        // Read and dropped: unread bytes would make the close a reset, which may cost the peer our reply.
        tcpSocket_->skip(tcpSocket_->bytesAvailable());
        return;
    }
    if (readingPaused_) {
        return; // the socket keeps what comes until the replies drain
    }
    if (sslSocket() && !hasConnected_) {
        return; // nothing is read from a peer before its certificate was accepted
    }
    // Straight from the socket into the receive buffer, without an intermediate copy.
    const qint64 available = tcpSocket_->bytesAvailable();
    if (available > 0) {
        const int oldSize = receiveBuffer_.size();
        receiveBuffer_.resize(oldSize + static_cast<int>(available));
        const qint64 read = tcpSocket_->read(receiveBuffer_.data() + oldSize, available);
        receiveBuffer_.resize(oldSize + static_cast<int>(qMax<qint64>(read, 0)));
    }
    handleReceiveBuffer();
}

void JQNetworkConnect::onTcpSocketConnectToHostTimeOut()
{
    if (markedForDeletion_) {
        return;
    }
    if (!timerForConnectToHostTimeOut_) {
        logNull("onTcpSocketConnectToHostTimeOut", "timerForConnectToHostTimeOut_");
        return;
    }
    if (!tcpSocket_) {
        logNull("onTcpSocketConnectToHostTimeOut", "tcpSocket_");
        return;
    }
    if (!connectSettings_->connectToHostTimeoutCallback) {
        logNull("onTcpSocketConnectToHostTimeOut", "connectSettings_->connectToHostTimeoutCallback");
        return;
    }
    connectSettings_->connectToHostTimeoutCallback(this);
    onReadyToDelete();
}

// ---------------------------------------------------------------------------------------------------
// Receiving

void JQNetworkConnect::closeForHostileInput(const char *what, qint64 value)
{
    if (lanlog::allowPeerLine("closeForHostileInput")) {
        qCInfo(lcLan, "JQNetworkConnect: closing connection, peer exceeds %s: %lld", what,
               static_cast<long long>(value));
    }
    onReadyToDelete();
}

bool JQNetworkConnect::reserveBudgetForHeader(const char *header)
{
    if (headerLease_) {
        return true;
    }
    const qint8 packageFlag = static_cast<qint8>(header[1]);
    const qint32 randomFlag = qFromLittleEndian<qint32>(header + 2);
    const qint64 metaDataTotalSize = qFromLittleEndian<qint32>(header + 7);
    const qint64 metaDataCurrentSize = qFromLittleEndian<qint32>(header + 11);
    const qint64 payloadDataTotalSize = qFromLittleEndian<qint32>(header + 16);
    const qint64 payloadDataCurrentSize = qFromLittleEndian<qint32>(header + 20);

    // A later piece joins a transfer counted already with its total; only its own bytes are new.
    const bool laterPiece =
        packageFlag == JQNetworkPackage::PayloadTransport && pendingReceivePayloads_.contains(randomFlag);
    const qint64 bytes = laterPiece
                             ? qMax<qint64>(metaDataCurrentSize, 0) + qMax<qint64>(payloadDataCurrentSize, 0)
                             : qMax<qint64>(metaDataTotalSize, 0) + qMax<qint64>(payloadDataTotalSize, 0);
    if (bytes == 0) {
        return true;
    }
    const qint64 connection = connectionPendingBytes_->fetch_add(bytes) + bytes;
    const qint64 process = processPendingBytes.fetch_add(bytes) + bytes;
    auto lease = std::make_shared<BudgetLease>(connectionPendingBytes_, bytes);
    if (connectSettings_->maximumPendingBytesPerConnection >= 0 &&
        connection > connectSettings_->maximumPendingBytesPerConnection) {
        lease.reset();
        closeForHostileInput("maximumPendingBytesPerConnection", connection);
        return false;
    }
    if (connectSettings_->maximumPendingBytesPerProcess >= 0 &&
        process > connectSettings_->maximumPendingBytesPerProcess) {
        lease.reset();
        closeForHostileInput("maximumPendingBytesPerProcess", process);
        return false;
    }
    headerLease_ = std::move(lease);
    return true;
}

void JQNetworkConnect::discardReceivingFile(const ReceivingFile &entry)
{
    if (entry.file) {
        entry.file->close();
    }
    const QString path = entry.firstPackage ? entry.firstPackage->localFilePath() : QString();
    if (!path.isEmpty() && !QFile::remove(path)) {
        qCInfo(lcLan, "JQNetworkConnect: cannot remove the unfinished received file %s",
               qUtf8Printable(lanlog::peerText(path)));
    }
}

void JQNetworkConnect::onPartialPackageTimeOut()
{
    if (markedForDeletion_ || readingPaused_) {
        return;
    }
    if (lanlog::allowPeerLine("partialPackageTimeOut")) {
        qCInfo(lcLan, "JQNetworkConnect: closing connection, no byte of an unfinished package for %d ms",
               connectSettings_->partialPackageTimeoutMs);
    }
    onReadyToDelete();
}

bool JQNetworkConnect::isHeaderWithinCaps(const char *header)
{
    // The header passed bytesMissingForPackage(), so the sizes are at least -1 and current <= total
    // (or within the compression allowance).
    const qint32 metaDataTotalSize = qFromLittleEndian<qint32>(header + 7);
    const qint32 payloadDataTotalSize = qFromLittleEndian<qint32>(header + 16);
    if (metaDataTotalSize > connectSettings_->maximumMetaDataBytes) {
        closeForHostileInput("maximumMetaDataBytes", metaDataTotalSize);
        return false;
    }
    if (payloadDataTotalSize > connectSettings_->maximumPayloadBytes) {
        closeForHostileInput("maximumPayloadBytes", payloadDataTotalSize);
        return false;
    }
    return true;
}

void JQNetworkConnect::handleReceiveBuffer()
{
    // A callback that hands bytes back to this connection only appends; the running loop takes them.
    if (handlingReceiveBuffer_) {
        return;
    }
    handlingReceiveBuffer_ = true;

    while (!markedForDeletion_ && !closingWhenSent_) {
        const char *begin = receiveBuffer_.constData() + receiveOffset_;
        const qint64 available = receiveBuffer_.size() - receiveOffset_;
        const qint64 missing = JQNetworkPackage::bytesMissingForPackage(begin, available);
        if (missing < 0) {
            // Skip to the next possible start byte: the same outcome as dropping one byte at a time.
            const void *next =
                std::memchr(begin + 1, JQNetworkPackage::startFlagValue, static_cast<size_t>(available - 1));
            receiveOffset_ =
                next ? static_cast<const char *>(next) - receiveBuffer_.constData() : receiveBuffer_.size();
            continue;
        }
        if (available >= JQNetworkPackage::headerSize &&
            (!isHeaderWithinCaps(begin) || !reserveBudgetForHeader(begin))) {
            break;
        }
        if (readingPaused_) {
            break; // requests wait in the buffer until our replies drain
        }
        if (missing > 0) {
            // Room for the whole package at once (its sizes passed the caps): no regrowth per arrival.
            const qint64 wanted = receiveOffset_ + available + missing;
            if (receiveBuffer_.capacity() < wanted) {
                receiveBuffer_.reserve(static_cast<int>(wanted));
            }
            break;
        }

        qint64 consumed = 0;
        const auto package = JQNetworkPackage::takePackageFromBuffer(begin, available, &consumed,
                                                                     connectSettings_->maximumPieceBytes);
        receiveOffset_ += consumed;
        package->setBudgetLease(std::move(headerLease_));
        headerLease_.reset();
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
        receiveBuffer_.clear();
        receiveOffset_ = 0;
    } else if (receiveOffset_ >= receiveBuffer_.size()) {
        // Keep the buffer for the next pieces (our window of them may arrive at once); give back one
        // grown past that by a long payload.
        const qint64 pieceBytes =
            connectSettings_->pieceSize > 0 ? connectSettings_->pieceSize : fallbackFilePieceSize;
        const qint64 keep =
            qMax<qint64>(4 * 1024 * 1024, (qBound(1, connectSettings_->pieceWindow, maximumPieceWindow) + 1) *
                                              (pieceBytes + 64 * 1024));
        if (receiveBuffer_.capacity() > keep) {
            receiveBuffer_.clear();
        } else {
            receiveBuffer_.resize(0);
        }
        receiveOffset_ = 0;
    } else if (receiveOffset_ > 0) {
        receiveBuffer_.remove(0, static_cast<int>(receiveOffset_));
        receiveOffset_ = 0;
    }
    handlingReceiveBuffer_ = false;

    // A peer that stops in the middle of a package (or of a cut transfer) must not hold it forever.
    const bool holding = !receiveBuffer_.isEmpty() || pendingReceiveCount() > 0;
    if (markedForDeletion_ || !holding || connectSettings_->partialPackageTimeoutMs < 0) {
        if (partialPackageTimer_) {
            partialPackageTimer_->stop();
        }
    } else {
        if (!partialPackageTimer_) {
            partialPackageTimer_ = new QTimer(this);
            partialPackageTimer_->setSingleShot(true);
            connect(partialPackageTimer_.data(), &QTimer::timeout, this,
                    &JQNetworkConnect::onPartialPackageTimeOut, Qt::DirectConnection);
        }
        partialPackageTimer_->start(connectSettings_->partialPackageTimeoutMs);
    }
}

int JQNetworkConnect::pendingReceiveCount() const
{
    return pendingReceivePayloads_.size() + pendingReceiveFiles_.size();
}

bool JQNetworkConnect::handlePackage(const QSharedPointer<JQNetworkPackage> &package)
{
    const qint32 randomFlag = package->randomFlag();
    const auto &settings = *connectSettings_;

    if (package->isCompletePackage()) {
        switch (package->packageFlag()) {
        case JQNetworkPackage::PayloadTransport:
        case JQNetworkPackage::FileTransport:
            if (!settings.packageReceivingCallback) {
                logNull("onTcpSocketReadyRead", "connectSettings_->packageReceivingCallback");
                return true;
            }
            settings.packageReceivingCallback(this, randomFlag, 0, package->payloadDataCurrentSize(),
                                              package->payloadDataTotalSize());
            if (settings.packageReceivingCallback2) {
                settings.packageReceivingCallback2(this, package, randomFlag, 0,
                                                   package->payloadDataCurrentSize(),
                                                   package->payloadDataTotalSize());
            }
            onDataTransportPackageReceived(package);
            return true;

        case JQNetworkPackage::PayloadPieceRequest: {
            if (!settings.packageSendingCallback) {
                logNull("onTcpSocketReadyRead", "connectSettings_->packageSendingCallback");
                return true;
            }
            auto it = pendingSendPieces_.find(randomFlag);
            if (it == pendingSendPieces_.end()) {
                qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: no contains randonFlag:"
                               << randomFlag;
                return true;
            }
            if (it->isEmpty()) {
                qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: packages is empty:" << randomFlag;
                return true;
            }
            const auto piece = it->takeFirst();
            if (it->isEmpty()) {
                pendingSendPieces_.erase(it);
            }
            writePackageToSocket(piece);
            settings.packageSendingCallback(this, randomFlag, piece->pieceIndex(), piece->pieceLength(),
                                            piece->payloadDataTotalSize());
            return true;
        }

        case JQNetworkPackage::FilePieceRequest: {
            if (!settings.packageSendingCallback) {
                logNull("onTcpSocketReadyRead", "connectSettings_->packageSendingCallback");
                return true;
            }
            QSharedPointer<QFile> file;
            {
                QMutexLocker locker(&pendingSendFilesMutex_);
                file = pendingSendFiles_.value(randomFlag);
            }
            if (!file) {
                qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: Not contains file, randomFlag:"
                               << randomFlag;
                return true;
            }
            const qint64 pieceSize = settings.pieceSize > 0 ? settings.pieceSize : fallbackFilePieceSize;
            const QByteArray data = file->read(pieceSize);
            const auto piece = JQNetworkPackage::createFilePiecePackage(
                QString(), QFileInfo(), data, {}, randomFlag, shouldCompress(data.size()));
            const qint64 index = file->pos() - data.size();
            const qint64 fileSize = file->size();
            if (file->atEnd() || data.isEmpty()) {
                file->close();
                QMutexLocker locker(&pendingSendFilesMutex_);
                pendingSendFiles_.remove(randomFlag);
            }
            writePackageToSocket(piece);
            settings.packageSendingCallback(this, randomFlag, index, data.size(), fileSize);
            return true;
        }

        default:
            qCDebug(lcLan)
                << "JQNetworkConnect::onTcpSocketReadyRead: unknow packageFlag (isCompletePackage):"
                << package->packageFlag();
            return true;
        }
    }

    if (package->packageFlag() != JQNetworkPackage::PayloadTransport) {
        qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: unknow packageFlag:"
                       << package->packageFlag();
        return true;
    }
    if (!settings.packageReceivingCallback) {
        logNull("onTcpSocketReadyRead", "connectSettings_->packageReceivingCallback");
        return true;
    }

    auto it = pendingReceivePayloads_.find(randomFlag);
    if (it == pendingReceivePayloads_.end()) {
        if (pendingReceiveCount() >= settings.maximumPendingTransfers) {
            closeForHostileInput("maximumPendingTransfers", pendingReceiveCount() + 1);
            return false;
        }
        settings.packageReceivingCallback(this, randomFlag, 0, package->payloadDataCurrentSize(),
                                          package->payloadDataTotalSize());
        // The later pieces are joined into this one; its total passed the payload cap.
        package->reservePayloadData(package->payloadDataTotalSize());
        pendingReceivePayloads_.insert(randomFlag, package);
        sendDataRequestToRemote(package);
        return true;
    }

    const auto firstPackage = *it;
    settings.packageReceivingCallback(this, randomFlag, firstPackage->payloadDataCurrentSize(),
                                      package->payloadDataCurrentSize(), package->payloadDataTotalSize());
    if (!firstPackage->mixPackage(package)) {
        // The transfer is dropped; packages behind it in the buffer are handled as usual.
        pendingReceivePayloads_.remove(randomFlag);
        return true;
    }
    if (firstPackage->isCompletePackage()) {
        pendingReceivePayloads_.remove(randomFlag);
        onDataTransportPackageReceived(firstPackage);
    } else {
        sendDataRequestToRemote(package);
    }
    return true;
}

void JQNetworkConnect::onDataTransportPackageReceived(const QSharedPointer<JQNetworkPackage> &package)
{
    const qint32 randomFlag = package->randomFlag();
    if (!isOwnRandomFlag(randomFlag)) {
        switch (package->packageFlag()) {
        case JQNetworkPackage::PayloadTransport:
            if (!connectSettings_->packageReceivedCallback) {
                logNull("onDataTransportPackageReceived", "connectSettings_->packageReceivedCallback");
                return;
            }
            connectSettings_->packageReceivedCallback(this, package);
            return;
        case JQNetworkPackage::FileTransport:
            onFileDataTransportPackageReceived(package, true);
            return;
        default:
            qCDebug(lcLan) << "JQNetworkConnect::onDataTransportPackageReceived: Unknow packageFlag:"
                           << package->packageFlag();
            return;
        }
    }

    if (package->packageFlag() == JQNetworkPackage::FileTransport) {
        onFileDataTransportPackageReceived(package, false);
        if (markedForDeletion_) {
            return;
        }
    }

    auto it = replyWaits_.find(randomFlag);
    if (it == replyWaits_.end()) {
        return; // late, or never asked for
    }
    const ReplyWait wait = *it;
    if (wait.succeedCallback) {
        if (!connectSettings_->waitReplyPackageSucceedCallback) {
            logNull("onDataTransportPackageReceived", "connectSettings_->waitReplyPackageSucceedCallback");
            return;
        }
        replyWaits_.erase(it);
        connectSettings_->waitReplyPackageSucceedCallback(this, package, wait.succeedCallback);
        return;
    }
    replyWaits_.erase(it);
}

bool JQNetworkConnect::onFileDataTransportPackageReceived(const QSharedPointer<JQNetworkPackage> &package,
                                                          const bool &report)
{
    const qint32 randomFlag = package->randomFlag();

    auto it = pendingReceiveFiles_.find(randomFlag);
    if (it != pendingReceiveFiles_.end()) {
        const ReceivingFile entry = *it;
        const qint64 fileSize = entry.firstPackage->fileSize();
        if (entry.file->pos() + package->payloadData().size() > fileSize) {
            pendingReceiveFiles_.erase(it);
            discardReceivingFile(entry);
            closeForHostileInput("fileSize", entry.file->pos() + package->payloadData().size());
            return false;
        }
        if (entry.file->write(package->payloadData()) != package->payloadData().size()) {
            qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
                   qUtf8Printable(lanlog::peerText(entry.firstPackage->localFilePath())),
                   qUtf8Printable(entry.file->errorString()));
            pendingReceiveFiles_.erase(it);
            discardReceivingFile(entry);
            onReadyToDelete();
            return false;
        }
        return finishReceivedFileIfComplete(entry.firstPackage, entry.file, true, report);
    }

    const QString fileName = package->fileName();
    const qint64 fileSize = package->fileSize();
    if (!connectSettings_->filePathProvider) {
        logNull("onFileDataTransportPackageReceived", "connectSettings_->filePathProvider");
        return false;
    }
    const QString filePath = connectSettings_->filePathProvider(this, package, fileName);
    if (filePath.isEmpty()) {
        if (lanlog::allowPeerLine("refusedFileName")) {
            qCInfo(lcLan, "JQNetworkConnect: received file refused, unsafe name %s",
                   qUtf8Printable(lanlog::peerText(fileName)));
        }
        return false;
    }
    if (fileSize < 0 || fileSize > connectSettings_->maximumFileBytes) {
        closeForHostileInput("maximumFileBytes", fileSize);
        return false;
    }
    if (package->payloadData().size() > fileSize) {
        closeForHostileInput("fileSize", package->payloadData().size());
        return false;
    }
    if (pendingReceiveCount() >= connectSettings_->maximumPendingTransfers) {
        closeForHostileInput("maximumPendingTransfers", pendingReceiveCount() + 1);
        return false;
    }

    const QFileInfo fileInfo(filePath);
    if (!fileInfo.dir().exists() && !QDir().mkpath(fileInfo.absolutePath())) {
        qCInfo(lcLan, "JQNetworkConnect: cannot create the folder for received files %s",
               qUtf8Printable(fileInfo.absolutePath()));
        return false;
    }
    // The announced size must fit beside what the disk keeps free; the connection ends, as the
    // sender would otherwise go on sending pieces nobody keeps.
    const QStorageInfo storage(fileInfo.absolutePath());
    const qint64 room = storage.bytesAvailable() - connectSettings_->receiveFreeSpaceMarginBytes;
    if (!storage.isValid() || fileSize > room) {
        qCInfo(lcLan, "JQNetworkConnect: received file of %lld bytes refused, %lld bytes free in %s",
               static_cast<long long>(fileSize), static_cast<long long>(storage.bytesAvailable()),
               qUtf8Printable(fileInfo.absolutePath()));
        onReadyToDelete();
        return false;
    }

    // O_NOFOLLOW: a symlink planted under the received name is not followed out of the folder.
    const int descriptor = ::open(QFile::encodeName(filePath).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    QSharedPointer<QFile> file(new QFile);
    if (descriptor < 0 || !file->open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        qCDebug(lcLan) << "JQNetworkConnect::onFileDataTransportPackageReceived: Open file error, filePath:"
                       << filePath;
        return false;
    }
    package->setLocalFilePath(filePath);
    if (!file->resize(fileSize) || file->write(package->payloadData()) != package->payloadData().size()) {
        qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
               qUtf8Printable(lanlog::peerText(filePath)), qUtf8Printable(file->errorString()));
        discardReceivingFile(ReceivingFile{package, file});
        onReadyToDelete();
        return false;
    }
    package->clearPayloadData();
    return finishReceivedFileIfComplete(package, file, false, report);
}

void JQNetworkConnect::requestFilePieces(const QSharedPointer<JQNetworkPackage> &firstPackage,
                                         const QSharedPointer<QFile> &file, bool registered)
{
    const qint32 randomFlag = firstPackage->randomFlag();
    auto it = pendingReceiveFiles_.find(randomFlag);
    if (!registered || it == pendingReceiveFiles_.end()) {
        ReceivingFile entry{firstPackage, file};
        // A window only with a sender that announced one, and never wider than ours.
        int ours = connectSettings_->pieceWindow;
        if (connectSettings_->receivePieceWindow) {
            ours = qMin(ours, connectSettings_->receivePieceWindow(this, firstPackage));
        }
        entry.window = qBound(1, qMin(firstPackage->pieceWindow(), ours), maximumPieceWindow);
        entry.requestedEnd = file->pos();
        entry.pieceLength = file->pos();
        it = pendingReceiveFiles_.insert(randomFlag, entry);
    } else {
        it->outstanding = qMax(0, it->outstanding - 1);
    }
    ReceivingFile &entry = *it;
    if (entry.window <= 1 || entry.pieceLength <= 0) {
        sendDataRequestToRemote(firstPackage);
        return;
    }
    // Every piece of our own sender but the last is as long as the first.
    while (entry.outstanding < entry.window && entry.requestedEnd < firstPackage->fileSize()) {
        sendDataRequestToRemote(firstPackage);
        ++entry.outstanding;
        entry.requestedEnd += entry.pieceLength;
    }
    // Shorter pieces than counted on: ask one at a time for the rest rather than wait forever.
    if (entry.outstanding == 0) {
        sendDataRequestToRemote(firstPackage);
        ++entry.outstanding;
    }
}

bool JQNetworkConnect::finishReceivedFileIfComplete(const QSharedPointer<JQNetworkPackage> &firstPackage,
                                                    const QSharedPointer<QFile> &file, bool registered,
                                                    const bool &report)
{
    const qint32 randomFlag = firstPackage->randomFlag();
    if (file->pos() != firstPackage->fileSize()) {
        requestFilePieces(firstPackage, file, registered);
        return false;
    }

    if (!file->flush()) {
        qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
               qUtf8Printable(lanlog::peerText(firstPackage->localFilePath())),
               qUtf8Printable(file->errorString()));
        pendingReceiveFiles_.remove(randomFlag);
        discardReceivingFile(ReceivingFile{firstPackage, file});
        onReadyToDelete();
        return false;
    }
    if (firstPackage->metaDataMap().contains(QStringLiteral("filePermissions"))) {
        file->setPermissions(QFileDevice::Permissions(firstPackage->filePermissions()));
    }
    // Whole seconds, as the sender's file system may not keep more.
    const QDateTime lastRead = firstPackage->fileLastReadTime();
    const QDateTime lastModified = firstPackage->fileLastModifiedTime();
    if (lastRead.isValid()) {
        file->setFileTime(QDateTime::fromSecsSinceEpoch(lastRead.toSecsSinceEpoch()),
                          QFileDevice::FileAccessTime);
    }
    if (lastModified.isValid()) {
        file->setFileTime(QDateTime::fromSecsSinceEpoch(lastModified.toSecsSinceEpoch()),
                          QFileDevice::FileModificationTime);
    }
    file->close();
    pendingReceiveFiles_.remove(randomFlag);

    if (report) {
        if (!connectSettings_->packageReceivedCallback) {
            logNull("operator()", "this->connectSettings_->packageReceivedCallback");
            return true;
        }
        connectSettings_->packageReceivedCallback(this, firstPackage);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Reply waits and the end of the connection

Clock &JQNetworkConnect::replyClock() const
{
    return connectSettings_->clock ? *connectSettings_->clock : Clock::system();
}

void JQNetworkConnect::onSendPackageCheck()
{
    if (markedForDeletion_) {
        return;
    }
    if (replyWaits_.isEmpty()) {
        if (sendCheckTimer_) {
            sendCheckTimer_->deleteLater();
            sendCheckTimer_ = nullptr;
        }
        return;
    }

    // Each request has its own wait, so every entry is looked at.
    const qint64 current = replyClock().elapsedMs();
    for (auto it = replyWaits_.begin(); it != replyWaits_.end();) {
        if (current - it->sendTime <= it->waitMs) {
            ++it;
            continue;
        }
        if (it->failCallback) {
            if (!connectSettings_->waitReplyPackageFailCallback) {
                logNull("onSendPackageCheck", "connectSettings_->waitReplyPackageFailCallback");
                break;
            }
            const JQNetworkFailCallback failCallback = it->failCallback;
            replyWaits_.erase(it);
            connectSettings_->waitReplyPackageFailCallback(this, failCallback);
            if (markedForDeletion_) {
                return;
            }
            it = replyWaits_.begin(); // the callback may have sent another request
            continue;
        }
        it = replyWaits_.erase(it);
    }

    if (!sendCheckTimer_) {
        return;
    }
    if (!replyWaits_.isEmpty()) {
        sendCheckTimer_->start();
    } else {
        sendCheckTimer_->deleteLater();
        sendCheckTimer_ = nullptr;
    }
}

void JQNetworkConnect::onReadyToDelete()
{
    if (markedForDeletion_) {
        return;
    }
    markedForDeletion_ = true;

    // Files cut off by the end of the connection are not left half-written; what the unfinished
    // transfers were counted for is given back now.
    for (const ReceivingFile &entry : qAsConst(pendingReceiveFiles_)) {
        discardReceivingFile(entry);
    }
    pendingReceiveFiles_.clear();
    pendingReceivePayloads_.clear();
    headerLease_.reset();
    if (partialPackageTimer_) {
        partialPackageTimer_->stop();
    }

    // The entries stay until destruction; nothing reads them once the connection is marked.
    const auto waits = replyWaits_;
    for (const ReplyWait &wait : waits) {
        if (wait.failCallback) {
            wait.failCallback(this);
        }
    }

    if (tcpSocket_) {
        tcpSocket_->close();
    } else if (!writeSink_) {
        logNull("onReadyToDelete", "tcpSocket_");
        return;
    }

    if (!connectSettings_->readyToDeleteCallback) {
        logNull("onReadyToDelete", "connectSettings_->readyToDeleteCallback");
        return;
    }
    connectSettings_->readyToDeleteCallback(this);
}

void JQNetworkConnect::startTimerForConnectToHostTimeOut()
{
    if (timerForConnectToHostTimeOut_) {
        qCDebug(lcLan) << "startTimerForConnectToHostTimeOut: error, timer already started";
        return;
    }
    if (connectSettings_->connectTimeoutMs == -1) {
        return;
    }
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(connectSettings_->connectTimeoutMs);
    connect(timer, &QTimer::timeout, this, &JQNetworkConnect::onTcpSocketConnectToHostTimeOut,
            Qt::DirectConnection);
    timerForConnectToHostTimeOut_ = timer;
    timer->start();
}

void JQNetworkConnect::startTimerForSendPackageCheck()
{
    if (sendCheckTimer_) {
        qCDebug(lcLan) << "startTimerForSendPackageCheck: error, timer already started";
        return;
    }
    if (connectSettings_->replyCheckEnableMs == -1) {
        return;
    }
    auto *timer = new Timer(replyClock(), this);
    timer->setSingleShot(true);
    timer->setInterval(1000);
    connect(timer, &Timer::timeout, this, &JQNetworkConnect::onSendPackageCheck, Qt::DirectConnection);
    sendCheckTimer_ = timer;
    timer->start();
}
