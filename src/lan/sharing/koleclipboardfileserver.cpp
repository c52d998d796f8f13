#include "lan/sharing/koleclipboardfileserver.h"

#include "lan/network/jqnetworkserver.h"
#include "lan/network/lanlog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace
{

void closeLater(const QPointer<JQNetworkConnect> &connect)
{
    if (connect) {
        QMetaObject::invokeMethod(
            connect.data(),
            [connect]() {
                if (connect) {
                    connect->close();
                }
            },
            Qt::QueuedConnection);
    }
}

} // namespace

KOLEClipboardFileServer::KOLEClipboardFileServer(const KClipboardEndpoints &endpoints)
    : JQNetworkProcessor({QStringLiteral("sendFile")}, false), endpoints_(endpoints)
{
}

KOLEClipboardFileServer::~KOLEClipboardFileServer() = default;

QString KOLEClipboardFileServer::receivedFileFolder(quint16 filePort)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                     QStringLiteral("/Tolvo/Orvane/KClipboardTemp");
    if (filePort != 0) {
        folder += QLatin1Char('/') + QString::number(filePort);
    }
    return folder;
}

bool KOLEClipboardFileServer::preparePrivateFolder(const QString &folder)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!folder.startsWith(cache + QLatin1Char('/')) || !QDir().mkpath(cache)) {
        return false;
    }
    // Every level of ours is checked: a link or a foreign folder at any of them would redirect the files.
    QString path = cache;
    const QStringList levels = folder.mid(cache.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &level : levels) {
        path += QLatin1Char('/') + level;
        if (!JQNetworkConnectSettings::ensurePrivateDirectory(path)) {
            qCInfo(lcLan).noquote() << "[FileServer]"
                                    << "received file folder is not private:" << path;
            return false;
        }
    }
    return true;
}

bool KOLEClipboardFileServer::begin()
{
    if (!endpoints_.tls) {
        // Only paired computers, through TLS, may reach the clipboard.
        qCInfo(lcLan) << "[FileServer]"
                      << "MyServer: no TLS, not started";
        return false;
    }
    server_ = JQNetworkServer::createServer(endpoints_.filePort, QHostAddress(endpoints_.ip), true);
    server_->connectSettings()->tls = endpoints_.tls;
    if (peerFilter_) {
        server_->serverSettings()->acceptPeerCallback = peerFilter_;
    }
    server_->registerProcessor(this);
    QPointer<KOLEClipboardFileServer> self(this);
    // A push written straight to its file keeps several piece requests outstanding, so that the sender
    // reads and encrypts the next pieces while we write this one. A push into the buffer asks one piece
    // at a time: a held request then stops it after at most one more piece.
    server_->connectSettings()->receivePieceWindow = [self](const QPointer<JQNetworkConnect> &connect,
                                                            const QSharedPointer<JQNetworkPackage> &package) {
        if (!self) {
            return 1;
        }
        QMutexLocker locker(&self->fileDataMutex);
        const bool toFile = self->armed_ && self->armedConnect_ == connect &&
                            self->armedFlag_ == package->randomFlag() && !self->armedTarget_.isEmpty();
        return toFile ? targetPieceWindow : 1;
    };
    // Connections end on their own threads: a piece may still arrive while this server goes away.
    server_->serverSettings()->packageReceivingCallback2 =
        [self](const QPointer<JQNetworkConnect> &connect, const QSharedPointer<JQNetworkPackage> &package,
               const qint32 &randomFlag, const qint64 &index, const qint64 &current, const qint64 &total) {
            if (self) {
                self->packageReceivingCallback(connect, package, randomFlag, index, current, total);
            }
        };
    const QString folder = receivedFileFolder(endpoints_.filePort);
    const bool folderReady = preparePrivateFolder(folder);
    server_->connectSettings()->filePathProvider =
        [self, folder](const QPointer<JQNetworkConnect> &connect,
                       const QSharedPointer<JQNetworkPackage> &package, const QString &fileName) -> QString {
        if (!self) {
            return QString();
        }
        {
            QMutexLocker locker(&self->fileDataMutex);
            if (!self->armed_ || self->armedConnect_ != connect ||
                self->armedFlag_ != package->randomFlag()) {
                return QString();
            }
            if (!self->armedTarget_.isEmpty()) {
                return self->armedTarget_;
            }
        }
        if (!preparePrivateFolder(folder)) {
            return QString();
        }
        return JQNetworkConnectSettings::receivedFilePath(folder, fileName);
    };
    if (!folderReady || !server_->begin()) {
        qCInfo(lcLan) << "[FileServer]"
                      << "MyServer: begin fail";
        return false;
    }
    qCInfo(lcLan) << "[FileServer]"
                  << "MyServer: begin succeed";
    return true;
}

quint64 KOLEClipboardFileServer::armForFile(const KFileInfo &entry, const QString &targetPath)
{
    QPointer<JQNetworkConnect> previous;
    quint64 arming = 0;
    {
        QMutexLocker locker(&fileDataMutex);
        // A push that brought all it announced stays open: the peer may send its next file through it.
        previous = armedBytes_ >= armedSize_ ? nullptr : armedConnect_;
        arming = ++arming_;
        fileDataBuffer.clear();
        armedTarget_ = targetPath;
        armedDone_ = false;
        armedRefused_ = false;
        armedProgress_ = 0;
        peakBytes_ = 0;
        armedBytes_ = 0;
        armed_ = true;
        armedName_ = entry.fileName;
        armedSize_ = qint64(entry.findData.nFileSizeHigh) << 32 | entry.findData.nFileSizeLow;
        armedConnect_ = nullptr;
        armedFlag_ = 0;
        heldConnect_ = nullptr;
        ++holdGeneration_;
    }
    // The push of an earlier file would only fill the buffer with the wrong bytes.
    closeLater(previous);
    return arming;
}

void KOLEClipboardFileServer::refuseArmed(quint64 arming)
{
    QMutexLocker locker(&fileDataMutex);
    if (arming != arming_ || !armed_ || armedDone_) {
        return;
    }
    armedRefused_ = true;
    armedChanged_.wakeAll();
}

void KOLEClipboardFileServer::disarm()
{
    QPointer<JQNetworkConnect> previous;
    {
        QMutexLocker locker(&fileDataMutex);
        previous = armedDone_ ? nullptr : armedConnect_;
        armed_ = false;
        armedTarget_.clear();
        armedConnect_ = nullptr;
        armedFlag_ = 0;
        heldConnect_ = nullptr;
        ++holdGeneration_;
    }
    closeLater(previous);
}

KOLEClipboardFileServer::WaitResult KOLEClipboardFileServer::waitForArmedFile(int silentMs)
{
    QMutexLocker locker(&fileDataMutex);
    quint64 seen = armedProgress_;
    QDeadlineTimer deadline(silentMs);
    while (!armedDone_ && !cancelled_ && !armedRefused_) {
        if (!armedChanged_.wait(&fileDataMutex, deadline)) {
            if (armedProgress_ == seen) {
                return WaitResult::Silent;
            }
        }
        if (armedProgress_ != seen) {
            seen = armedProgress_;
            deadline.setRemainingTime(silentMs);
        }
    }
    if (armedDone_) {
        return WaitResult::Done;
    }
    return armedRefused_ ? WaitResult::Refused : WaitResult::Cancelled;
}

void KOLEClipboardFileServer::cancelWaits()
{
    QMutexLocker locker(&fileDataMutex);
    cancelled_ = true;
    armedChanged_.wakeAll();
}

QByteArray KOLEClipboardFileServer::takeFileData(qint64 maximum)
{
    QMutexLocker locker(&fileDataMutex);
    const QByteArray data = fileDataBuffer.left(int(qMin<qint64>(maximum, fileDataBuffer.size())));
    fileDataBuffer.remove(0, data.size());
    if (heldConnect_ && fileDataBuffer.size() <= highWaterBytes_) {
        heldConnect_->releasePieceRequest(heldFlag_);
        heldConnect_ = nullptr;
        ++holdGeneration_;
    }
    return data;
}

qint64 KOLEClipboardFileServer::bufferedBytes() const
{
    QMutexLocker locker(&fileDataMutex);
    return fileDataBuffer.size();
}

qint64 KOLEClipboardFileServer::peakBufferedBytes() const
{
    QMutexLocker locker(&fileDataMutex);
    return peakBytes_;
}

void KOLEClipboardFileServer::packageReceivingCallback(const QPointer<JQNetworkConnect> &connection,
                                                       const QSharedPointer<JQNetworkPackage> &package,
                                                       const qint32 &randomFlag,
                                                       const qint64 &payloadCurrentIndex,
                                                       const qint64 &payloadCurrentSize,
                                                       const qint64 &payloadTotalSize)
{
    if (!connection || package->packageFlag() != JQNetworkPackage::FileTransport) {
        return;
    }
    qCDebug(lcLan).noquote() << "[FileServer]"
                             << "packageReceivingCallback"
                             << "fileName" << lanlog::peerText(package->fileName())
                             << "randomFlag:" << randomFlag << "payloadCurrentIndex:" << payloadCurrentIndex
                             << "payloadCurrentSize:" << payloadCurrentSize
                             << "payloadTotalSize:" << payloadTotalSize
                             << "ThreadId:" << QThread::currentThreadId();
    QMutexLocker locker(&fileDataMutex);
    const bool isFirst = package->metaDataMap().contains(QStringLiteral("fileName"));
    if (isFirst && armed_ && !armedConnect_ && package->fileName() == armedName_ &&
        package->fileSize() == armedSize_) {
        armedConnect_ = connection;
        armedFlag_ = randomFlag;
    }
    if (!armed_ || armedConnect_ != connection || armedFlag_ != randomFlag) {
        locker.unlock();
        if (lanlog::allowPeerLine("clipboardPushRefused")) {
            qCInfo(lcLan).noquote() << "[FileServer]"
                                    << "push refused, not the file asked for:"
                                    << lanlog::peerText(package->fileName());
        }
        closeLater(connection);
        return;
    }
    ++armedProgress_;
    armedBytes_ += package->payloadData().size();
    armedChanged_.wakeAll();
    if (!armedTarget_.isEmpty()) {
        // The transport writes the file; nobody reads the buffer.
        return;
    }
    fileDataBuffer.append(package->payloadData());
    peakBytes_ = qMax<qint64>(peakBytes_, fileDataBuffer.size());
    if (fileDataBuffer.size() <= highWaterBytes_ || heldConnect_) {
        return;
    }
    // The reader lags: the next piece is not asked for until it catches up, or the push ends.
    connection->holdPieceRequest(randomFlag);
    heldConnect_ = connection;
    heldFlag_ = randomFlag;
    const quint64 generation = ++holdGeneration_;
    QPointer<KOLEClipboardFileServer> self(this);
    QTimer::singleShot(holdLimitMs_, connection.data(), [self, connection, generation]() {
        if (!self) {
            return;
        }
        {
            QMutexLocker locker(&self->fileDataMutex);
            if (self->holdGeneration_ != generation || self->heldConnect_ != connection) {
                return;
            }
            self->fileDataBuffer.clear();
            self->heldConnect_ = nullptr;
            self->armedConnect_ = nullptr;
            self->armed_ = false;
        }
        qCInfo(lcLan) << "[FileServer]"
                      << "transfer aborted, buffer full";
        if (connection) {
            connection->close();
        }
    });
}

void KOLEClipboardFileServer::sendFile(const QFileInfo &received, QVariantMap &send)
{
    qCInfo(lcLan).noquote() << "[FileServer]"
                            << "fileTransfer received:" << lanlog::peerText(received.filePath());
    {
        QMutexLocker locker(&fileDataMutex);
        if (armed_ && !armedTarget_.isEmpty() && received.filePath() == armedTarget_) {
            armedDone_ = true;
            armedChanged_.wakeAll();
        }
    }
    send[QStringLiteral("succeed")] = true;
    send[QStringLiteral("message")] = QString();
}
