/*
 * Sends payloads and files in pieces over one connection: the first package goes out through
 * readySendPackages() with the callbacks, and a later one is written when the peer asks for it.
 * Payload pieces wait ready-made in a list per randomFlag, while a file stays open per randomFlag
 * and its read position says which piece is next. An entry leaves its map with the last piece. The
 * file map is guarded by filesMutex_; the piece map has no lock, so calls that use it must not
 * overlap.
 */
#include "lan/network/jqnetworkpiecesender.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QFile>

JQNetworkPieceSender::JQNetworkPieceSender(JQNetworkConnect &connect)
    : connect_(connect), settings_(*connect.connectSettings())
{
}

// Judges the link by how long connecting took. Created at 1000 and connected at 1040 gives 40: a
// threshold of 50 means no compression, one of 30 leaves it to the size. A threshold of -1 turns
// compression off, and without a connected time the elapsed value is -1, below any threshold from
// 0 up.
bool JQNetworkPieceSender::shouldCompress(qint64 size) const
{
    const int threshold = settings_.compressionConnectElapsedThreshold;
    if (threshold == -1) {
        return false;
    }
    const qint64 connected = connect_.connectedTime();
    const qint64 elapsed = connected ? connected - connect_.createdTime() : -1;
    if (elapsed < threshold) {
        return false;
    }
    // A minimum of -1 means that blocks of any size are compressed.
    return settings_.compressionMinimumBytes == -1 || size >= settings_.compressionMinimumBytes;
}

qint64 JQNetworkPieceSender::pieceSize() const
{
    return settings_.pieceSize > 0 ? settings_.pieceSize : jqnetwork::fallbackPieceSize;
}

bool JQNetworkPieceSender::sendPayload(qint32 randomFlag, const QString &targetActionFlag,
                                       const QByteArray &payloadData, const QVariantMap &appendData,
                                       const JQNetworkSucceedCallback &succeedCallback,
                                       const JQNetworkFailCallback &failCallback)
{
    const auto packages = JQNetworkPackage::createPackagesFromPayloadData(
        targetActionFlag, payloadData, appendData, randomFlag, settings_.pieceSize,
        shouldCompress(payloadData.size()));
    if (packages.isEmpty()) {
        qCDebug(lcLan) << "JQNetworkConnect::readySendPayloadData: createPackagesFromPayloadData error";
        return false;
    }
    connect_.readySendPackages(randomFlag, payloadData.size(), packages, succeedCallback, failCallback);
    return true;
}

bool JQNetworkPieceSender::sendFile(qint32 randomFlag, const QString &targetActionFlag,
                                    const QFileInfo &fileInfo, const QVariantMap &appendData,
                                    const JQNetworkSucceedCallback &succeedCallback,
                                    const JQNetworkFailCallback &failCallback)
{
    {
        // A second file under the same randomFlag would replace the open one, and requests meant
        // for the first would read from the second.
        QMutexLocker locker(&filesMutex_);
        if (files_.contains(randomFlag)) {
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

    const QByteArray data = file->read(pieceSize());
    // Only a file with more to read is kept; one that fits its first piece closes when the last
    // reference goes. It is stored before the package is handed over, because the peer may ask for
    // the next piece as soon as it has the first.
    if (!file->atEnd()) {
        QMutexLocker locker(&filesMutex_);
        files_[randomFlag] = file;
    }

    // More pieces to come: the receiver may keep this many requests outstanding.
    const int pieceWindow = file->atEnd() || settings_.pieceWindow <= 1
                                ? 0
                                : qMin(settings_.pieceWindow, jqnetwork::maximumPieceWindow);
    const auto package = JQNetworkPackage::createFilePiecePackage(
        targetActionFlag, fileInfo, data, appendData, randomFlag, shouldCompress(data.size()), pieceWindow);
    connect_.readySendPackages(randomFlag, file->size(), {package}, succeedCallback, failCallback);
    return true;
}

void JQNetworkPieceSender::keepPieces(qint32 randomFlag,
                                      const QList<QSharedPointer<JQNetworkPackage>> &pieces)
{
    pieces_[randomFlag] = pieces;
}

void JQNetworkPieceSender::sendPayloadPiece(qint32 randomFlag)
{
    if (!settings_.packageSendingCallback) {
        qCDebug(lcLan, "onTcpSocketReadyRead: connectSettings_->packageSendingCallback is null");
        return;
    }
    auto it = pieces_.find(randomFlag);
    if (it == pieces_.end()) {
        qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: no contains randonFlag:" << randomFlag;
        return;
    }
    if (it->isEmpty()) {
        qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: packages is empty:" << randomFlag;
        return;
    }
    // A request names no index, so pieces leave strictly in list order.
    const auto piece = it->takeFirst();
    // The list goes with its last piece, and a further request then ends at the lookup above.
    // `piece` holds its own reference, so the erase does not touch it.
    if (it->isEmpty()) {
        pieces_.erase(it);
    }
    connect_.writer_.write(piece);
    settings_.packageSendingCallback(&connect_, randomFlag, piece->pieceIndex(), piece->pieceLength(),
                                     piece->payloadDataTotalSize());
}

void JQNetworkPieceSender::sendFilePiece(qint32 randomFlag)
{
    if (!settings_.packageSendingCallback) {
        qCDebug(lcLan, "onTcpSocketReadyRead: connectSettings_->packageSendingCallback is null");
        return;
    }
    QSharedPointer<QFile> file;
    {
        // The lock covers the lookup only; the shared pointer keeps the file alive while it is
        // read outside the lock.
        QMutexLocker locker(&filesMutex_);
        file = files_.value(randomFlag);
    }
    if (!file) {
        qCDebug(lcLan) << "JQNetworkConnect::onTcpSocketReadyRead: Not contains file, randomFlag:"
                       << randomFlag;
        return;
    }
    const QByteArray data = file->read(pieceSize());
    const auto piece = JQNetworkPackage::createFilePiecePackage(QString(), QFileInfo(), data, {}, randomFlag,
                                                                shouldCompress(data.size()));
    // After the read the position is at the end of the piece, so its length is taken off: in a
    // file of 2500 bytes with pieces of 1000, the third read gives 500 bytes and index 2000. This
    // has to come before close(), which resets the position.
    const qint64 index = file->pos() - data.size();
    const qint64 fileSize = file->size();
    // An empty read ends the transfer too, even short of the end of the file; the empty piece
    // still goes out.
    if (file->atEnd() || data.isEmpty()) {
        file->close();
        QMutexLocker locker(&filesMutex_);
        files_.remove(randomFlag);
    }
    connect_.writer_.write(piece);
    settings_.packageSendingCallback(&connect_, randomFlag, index, data.size(), fileSize);
}
