#include "lan/network/jqnetworkfilereceiver.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

JQNetworkFileReceiver::JQNetworkFileReceiver(JQNetworkConnect &connect)
    : connect_(connect), settings_(*connect.connectSettings())
{
}

void JQNetworkFileReceiver::discard(const ReceivingFile &entry)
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

void JQNetworkFileReceiver::discardAll()
{
    for (const ReceivingFile &entry : qAsConst(files_)) {
        discard(entry);
    }
    files_.clear();
}

bool JQNetworkFileReceiver::receive(const QSharedPointer<JQNetworkPackage> &package, bool report)
{
    auto it = files_.find(package->randomFlag());
    if (it == files_.end()) {
        return openFile(package, report);
    }
    const ReceivingFile entry = *it;
    const qint64 fileSize = entry.firstPackage->fileSize();
    if (entry.file->pos() + package->payloadData().size() > fileSize) {
        files_.erase(it);
        discard(entry);
        connect_.closeForHostileInput("fileSize", entry.file->pos() + package->payloadData().size());
        return false;
    }
    if (entry.file->write(package->payloadData()) != package->payloadData().size()) {
        qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
               qUtf8Printable(lanlog::peerText(entry.firstPackage->localFilePath())),
               qUtf8Printable(entry.file->errorString()));
        files_.erase(it);
        discard(entry);
        connect_.onReadyToDelete();
        return false;
    }
    return finishIfComplete(entry.firstPackage, entry.file, true, report);
}

bool JQNetworkFileReceiver::openFile(const QSharedPointer<JQNetworkPackage> &package, bool report)
{
    const QString fileName = package->fileName();
    const qint64 fileSize = package->fileSize();
    if (!settings_.filePathProvider) {
        qCDebug(lcLan, "onFileDataTransportPackageReceived: connectSettings_->filePathProvider is null");
        return false;
    }
    const QString filePath = settings_.filePathProvider(&connect_, package, fileName);
    if (filePath.isEmpty()) {
        if (lanlog::allowPeerLine("refusedFileName")) {
            qCInfo(lcLan, "JQNetworkConnect: received file refused, unsafe name %s",
                   qUtf8Printable(lanlog::peerText(fileName)));
        }
        return false;
    }
    if (fileSize < 0 || fileSize > settings_.maximumFileBytes) {
        connect_.closeForHostileInput("maximumFileBytes", fileSize);
        return false;
    }
    if (package->payloadData().size() > fileSize) {
        connect_.closeForHostileInput("fileSize", package->payloadData().size());
        return false;
    }
    if (connect_.pendingReceiveCount() >= settings_.maximumPendingTransfers) {
        connect_.closeForHostileInput("maximumPendingTransfers", connect_.pendingReceiveCount() + 1);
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
    // statvfs, not QStorageInfo: that one reads the mount table for every file, which a set of many
    // small files pays once per file.
    struct statvfs storage;
    const bool known = ::statvfs(QFile::encodeName(fileInfo.absolutePath()).constData(), &storage) == 0;
    const qint64 available = known ? qint64(storage.f_bavail) * qint64(storage.f_frsize) : -1;
    if (!known || fileSize > available - settings_.receiveFreeSpaceMarginBytes) {
        qCInfo(lcLan, "JQNetworkConnect: received file of %lld bytes refused, %lld bytes free in %s",
               static_cast<long long>(fileSize), static_cast<long long>(available),
               qUtf8Printable(fileInfo.absolutePath()));
        connect_.onReadyToDelete();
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
        discard(ReceivingFile{package, file});
        connect_.onReadyToDelete();
        return false;
    }
    package->clearPayloadData();
    return finishIfComplete(package, file, false, report);
}

void JQNetworkFileReceiver::requestPieces(const QSharedPointer<JQNetworkPackage> &firstPackage,
                                          const QSharedPointer<QFile> &file, bool registered)
{
    const qint32 randomFlag = firstPackage->randomFlag();
    auto it = files_.find(randomFlag);
    if (!registered || it == files_.end()) {
        ReceivingFile entry{firstPackage, file};
        // A window only with a sender that announced one, and never wider than ours.
        int ours = settings_.pieceWindow;
        if (settings_.receivePieceWindow) {
            ours = qMin(ours, settings_.receivePieceWindow(&connect_, firstPackage));
        }
        entry.window = qBound(1, qMin(firstPackage->pieceWindow(), ours), jqnetwork::maximumPieceWindow);
        entry.requestedEnd = file->pos();
        entry.pieceLength = file->pos();
        it = files_.insert(randomFlag, entry);
    } else {
        it->outstanding = qMax(0, it->outstanding - 1);
    }
    ReceivingFile &entry = *it;
    if (entry.window <= 1 || entry.pieceLength <= 0) {
        requestPiece(randomFlag);
        return;
    }
    // Every piece of our own sender but the last is as long as the first.
    while (entry.outstanding < entry.window && entry.requestedEnd < firstPackage->fileSize()) {
        requestPiece(randomFlag);
        ++entry.outstanding;
        entry.requestedEnd += entry.pieceLength;
    }
    // Shorter pieces than counted on: ask one at a time for the rest rather than wait forever.
    if (entry.outstanding == 0) {
        requestPiece(randomFlag);
        ++entry.outstanding;
    }
}

void JQNetworkFileReceiver::requestPiece(qint32 randomFlag)
{
    {
        QMutexLocker locker(&heldMutex_);
        const auto held = held_.find(randomFlag);
        if (held != held_.end()) {
            ++held.value();
            return;
        }
    }
    connect_.writer_.write(JQNetworkPackage::createFilePieceRequest(randomFlag));
}

void JQNetworkFileReceiver::holdPieceRequest(qint32 randomFlag)
{
    QMutexLocker locker(&heldMutex_);
    if (!held_.contains(randomFlag)) {
        held_.insert(randomFlag, 0);
    }
}

void JQNetworkFileReceiver::releasePieceRequest(qint32 randomFlag)
{
    QPointer<JQNetworkConnect> connect(&connect_);
    // The requests go out on the connection's own thread, whoever releases them.
    QMetaObject::invokeMethod(
        &connect_,
        [this, connect, randomFlag]() {
            if (!connect || connect->isMarkedForDeletion()) {
                return;
            }
            int count = 0;
            {
                QMutexLocker locker(&heldMutex_);
                count = held_.take(randomFlag);
            }
            for (int i = 0; i < count; ++i) {
                connect_.writer_.write(JQNetworkPackage::createFilePieceRequest(randomFlag));
            }
        },
        Qt::QueuedConnection);
}

bool JQNetworkFileReceiver::finishIfComplete(const QSharedPointer<JQNetworkPackage> &firstPackage,
                                             const QSharedPointer<QFile> &file, bool registered, bool report)
{
    const qint32 randomFlag = firstPackage->randomFlag();
    if (file->pos() != firstPackage->fileSize()) {
        requestPieces(firstPackage, file, registered);
        return false;
    }

    if (!file->flush()) {
        qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
               qUtf8Printable(lanlog::peerText(firstPackage->localFilePath())),
               qUtf8Printable(file->errorString()));
        files_.remove(randomFlag);
        discard(ReceivingFile{firstPackage, file});
        connect_.onReadyToDelete();
        return false;
    }
    if (firstPackage->metaDataMap().contains(QStringLiteral("filePermissions"))) {
        file->setPermissions(QFileDevice::Permissions(firstPackage->filePermissions()));
    }
    // Whole seconds, as the sender's file system may not keep more; set in one call, without passing
    // through the local time zone (a read of the zone file per conversion).
    const auto lastRead = firstPackage->fileLastReadMs();
    const auto lastModified = firstPackage->fileLastModifiedMs();
    if (lastRead || lastModified) {
        const auto secondsOf = [](const std::optional<qint64> &ms) {
            struct timespec time = {0, UTIME_OMIT};
            if (ms) {
                time = {time_t(*ms / 1000), 0};
            }
            return time;
        };
        const struct timespec times[2] = {secondsOf(lastRead), secondsOf(lastModified)};
        ::futimens(file->handle(), times);
    }
    file->close();
    files_.remove(randomFlag);

    if (report) {
        if (!settings_.packageReceivedCallback) {
            qCDebug(lcLan, "operator(): this->connectSettings_->packageReceivedCallback is null");
            return true;
        }
        settings_.packageReceivedCallback(&connect_, firstPackage);
    }
    return true;
}
