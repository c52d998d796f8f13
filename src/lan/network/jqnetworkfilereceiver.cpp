/*
 * Receives files cut into pieces and asks the sender for the next ones. The first piece opens the
 * file and creates its entry, keyed by randomFlag; store() writes each piece at the count of bytes
 * received so far, directly or through writer_, whose reports come back to onWritten(). finish()
 * runs once all bytes are in and no write of the file is pending. Requests pass the window in
 * requestPieces(), the disk backlog in askForPiece() and the holds in requestPiece(). held_ has a
 * mutex; the other state relies on staying on the connection's thread.
 */
#include "lan/network/jqnetworkfilereceiver.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

JQNetworkFileReceiver::JQNetworkFileReceiver(JQNetworkConnect &connect)
    : connect_(connect), settings_(*connect.connectSettings()),
      writer_(&connect, [this](const std::shared_ptr<JQNetworkDiskWriter::Target> &target, qint64 bytes,
                               int error) { onWritten(target, bytes, error); })
{
}

// Does not touch files_: a caller whose entry is in there removes it itself and passes a copy, as
// erasing would destroy the entry being read here.
void JQNetworkFileReceiver::discard(const ReceivingFile &entry)
{
    if (entry.target) {
        // Its writes still waiting are skipped; one under way lands in the removed file.
        entry.target->cancelled = true;
    }
    // This leaves the descriptor open, as the QFile was opened with DontCloseHandle; the target
    // closes it when its last holder lets go.
    if (entry.file) {
        entry.file->close();
    }
    deferred_.remove(entry.firstPackage ? entry.firstPackage->randomFlag() : 0);
    // openFile() sets the local path only after its open() succeeded, so a file that was never
    // opened is not removed here.
    const QString path = entry.firstPackage ? entry.firstPackage->localFilePath() : QString();
    if (!path.isEmpty() && !QFile::remove(path)) {
        qCInfo(lcLan, "JQNetworkConnect: cannot remove the unfinished received file %s",
               qUtf8Printable(lanlog::peerText(path)));
    }
}

void JQNetworkFileReceiver::discardAll()
{
    // Waiting writes are dropped before their files are removed. One under way is not waited for;
    // it keeps its descriptor through its target.
    writer_.stop();
    for (const ReceivingFile &entry : qAsConst(files_)) {
        discard(entry);
    }
    files_.clear();
    deferred_.clear();
    unwrittenBytes_ = 0;
    unreportedWrites_ = 0;
}

// True while a file has all its bytes but still waits for write reports. onWritten() calls
// resumeReading() after finishing such a file.
bool JQNetworkFileReceiver::isFinishing() const
{
    return std::any_of(files_.cbegin(), files_.cend(),
                       [](const ReceivingFile &file) { return file.complete; });
}

// Returns true only when the file was finished within this call; a file that ends later, in
// onWritten(), has returned false here.
bool JQNetworkFileReceiver::receive(const QSharedPointer<JQNetworkPackage> &package, bool report)
{
    auto it = files_.find(package->randomFlag());
    if (it == files_.end()) {
        return openFile(package, report);
    }
    // Checked before anything is written: for a file of 100 bytes with 80 received, a piece of 20
    // is accepted, while one of 30 gives 110 and closes the connection.
    const qint64 end = it->received + package->payloadData().size();
    if (end > it->firstPackage->fileSize()) {
        const ReceivingFile entry = *it;
        files_.erase(it);
        discard(entry);
        connect_.closeForHostileInput("fileSize", end);
        return false;
    }
    return store(it, package->payloadData(), true, report);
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
    // Size 0 is allowed: such a file is complete with its empty first piece, and no further piece
    // is requested.
    if (fileSize < 0 || fileSize > settings_.maximumFileBytes) {
        connect_.closeForHostileInput("maximumFileBytes", fileSize);
        return false;
    }
    if (package->payloadData().size() > fileSize) {
        connect_.closeForHostileInput("fileSize", package->payloadData().size());
        return false;
    }
    // This file is not in the count yet: with a limit of 16, it is accepted when 15 are pending
    // and refused when 16 are.
    if (connect_.pendingReceiveCount() >= settings_.maximumPendingTransfers) {
        connect_.closeForHostileInput("maximumPendingTransfers", connect_.pendingReceiveCount() + 1);
        return false;
    }

    const QFileInfo fileInfo(filePath);
    // The folder has to exist before the free space is read, because statvfs() fails on a missing
    // path.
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
    // With 1000 MiB available and a margin of 64 MiB, a file of 936 MiB still passes. If the free
    // space cannot be read, the file is refused.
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
    if (descriptor < 0) {
        qCDebug(lcLan) << "JQNetworkConnect::onFileDataTransportPackageReceived: Open file error, filePath:"
                       << filePath;
        return false;
    }
    // From here the target owns the descriptor, so the early returns below close it by releasing
    // the target.
    const auto target = std::make_shared<JQNetworkDiskWriter::Target>(descriptor);
    QSharedPointer<QFile> file(new QFile);
    // The QFile only borrows the descriptor, for resizing and permissions; the pieces are written
    // through the target. Without DontCloseHandle both would close it, the second time perhaps
    // hitting a descriptor reused elsewhere.
    if (!file->open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        qCDebug(lcLan) << "JQNetworkConnect::onFileDataTransportPackageReceived: Open file error, filePath:"
                       << filePath;
        return false;
    }
    package->setLocalFilePath(filePath);
    // The file gets its full length first, so a size the file system cannot hold fails before
    // another piece is requested.
    if (!file->resize(fileSize)) {
        qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
               qUtf8Printable(lanlog::peerText(filePath)), qUtf8Printable(file->errorString()));
        discard(ReceivingFile{package, file, target});
        connect_.onReadyToDelete();
        return false;
    }

    ReceivingFile entry{package, file, target};
    // A window only with a sender that announced one, and never wider than ours.
    int ours = settings_.pieceWindow;
    // The callback can narrow the window but not widen it past pieceWindow.
    if (settings_.receivePieceWindow) {
        ours = qMin(ours, settings_.receivePieceWindow(&connect_, package));
    }
    // With ours at 4, a sender announcing 8 gives 4, and one announcing 0 gives 1.
    entry.window = qBound(1, qMin(package->pieceWindow(), ours), jqnetwork::maximumPieceWindow);
    // The entry keeps the first package until the file ends. Its payload is taken out here, or the
    // first piece would stay in memory that long.
    const QByteArray data = package->payloadData();
    package->clearPayloadData();
    return store(files_.insert(package->randomFlag(), entry), data, false, report);
}

bool JQNetworkFileReceiver::store(Files::iterator it, const QByteArray &data, bool arrived, bool report)
{
    ReceivingFile &entry = *it;
    // Pieces carry no offset of their own here, so they must arrive in file order.
    const qint64 offset = entry.received;
    entry.received += data.size();
    if (data.size() >= handOverBytes || unreportedWrites_ > 0) {
        // Behind what waits already, so that the writes and the files' ends keep their order.
        ++entry.writing;
        // writing counts this file's writes and decides when it may finish; unreportedWrites_
        // counts those of all files and sends even small pieces through the writer while any is
        // pending.
        ++unreportedWrites_;
        unwrittenBytes_ += data.size();
        writer_.write(entry.target, offset, data, settings_.fileWritePool);
    } else if (const int error = JQNetworkDiskWriter::writeAt(entry.target->descriptor, data, offset)) {
        // failWrite() erases the entry, as finish() does below: neither it nor entry may be used
        // afterwards.
        failWrite(it, qt_error_string(error));
        return false;
    }

    if (!arrived) {
        // Every piece of our own sender but the last is as long as the first.
        entry.requestedEnd = entry.received;
        entry.pieceLength = entry.received;
    }
    if (entry.received < entry.firstPackage->fileSize()) {
        requestPieces(entry, arrived);
        return false;
    }
    if (entry.writing > 0) {
        // finish() closes the descriptor, so it must wait for the pending writes. onWritten()
        // calls it after the last one, with the report flag kept here.
        entry.complete = true;
        entry.report = report;
        return false;
    }
    entry.report = report;
    return finish(it);
}

void JQNetworkFileReceiver::requestPieces(ReceivingFile &entry, bool arrived)
{
    const qint32 randomFlag = entry.firstPackage->randomFlag();
    // The first piece came without a request, so only later ones lower the count.
    if (arrived) {
        entry.outstanding = qMax(0, entry.outstanding - 1);
    }
    // Without a window, or with an empty first piece that gives no length to count with, each
    // piece received leads to one request.
    if (entry.window <= 1 || entry.pieceLength <= 0) {
        askForPiece(randomFlag);
        return;
    }
    // For a file of 10 MiB in pieces of 1 MiB and a window of 4, the first piece leads to four
    // requests, up to 5 MiB. Each later piece frees one place and adds one request until
    // requestedEnd is 10 MiB: nine requests for the nine remaining pieces.
    while (entry.outstanding < entry.window && entry.requestedEnd < entry.firstPackage->fileSize()) {
        askForPiece(randomFlag);
        ++entry.outstanding;
        entry.requestedEnd += entry.pieceLength;
    }
    // Shorter pieces than counted on: ask one at a time for the rest rather than wait forever.
    if (entry.outstanding == 0) {
        askForPiece(randomFlag);
        ++entry.outstanding;
    }
}

void JQNetworkFileReceiver::askForPiece(qint32 randomFlag)
{
    // With a cap of 4 MiB, a backlog of exactly 4 MiB still lets the request out. A deferred
    // request already counts as outstanding in requestPieces(), so it is not asked for twice.
    if (settings_.maximumUnwrittenReceiveBytes >= 0 &&
        unwrittenBytes_ > settings_.maximumUnwrittenReceiveBytes) {
        ++deferred_[randomFlag];
        return;
    }
    requestPiece(randomFlag);
}

void JQNetworkFileReceiver::onWritten(const std::shared_ptr<JQNetworkDiskWriter::Target> &target,
                                      qint64 bytes, int error)
{
    if (connect_.isMarkedForDeletion()) {
        return;
    }
    // The totals go down before the file is looked up, because writes of a dropped file are
    // reported too, as cancelled, and were counted when handed over.
    unwrittenBytes_ -= bytes;
    --unreportedWrites_;
    auto it = files_.begin();
    while (it != files_.end() && it->target != target) {
        ++it;
    }
    if (it != files_.end()) {
        if (error != 0) {
            failWrite(it, qt_error_string(error));
            return;
        }
        if (--it->writing == 0 && it->complete) {
            finish(it);
            // finish() may run packageReceivedCallback, which may end the connection.
            if (connect_.isMarkedForDeletion()) {
                return;
            }
            // The packages that waited behind the file's end.
            connect_.resumeReading();
        }
    }

    // A negative cap is treated as 0 here, though askForPiece() defers nothing in that case.
    if (deferred_.isEmpty() || unwrittenBytes_ > qMax<qint64>(settings_.maximumUnwrittenReceiveBytes, 0)) {
        return;
    }
    // The map is emptied before sending, and the loop walks its own copy. The requests go straight
    // to requestPiece(), so they are not deferred a second time.
    const QMap<qint32, int> deferred = std::exchange(deferred_, {});
    for (auto d = deferred.cbegin(); d != deferred.cend(); ++d) {
        // A file may have ended since its requests were deferred; nothing more is asked for it.
        for (int i = 0; i < d.value() && files_.contains(d.key()); ++i) {
            requestPiece(d.key());
        }
    }
}

// A failed write ends the whole connection, not just this file. The entry is copied first, since
// discard() needs it after the erase.
void JQNetworkFileReceiver::failWrite(Files::iterator it, const QString &error)
{
    const ReceivingFile entry = *it;
    qCInfo(lcLan, "JQNetworkConnect: cannot write the received file %s: %s",
           qUtf8Printable(lanlog::peerText(entry.firstPackage->localFilePath())), qUtf8Printable(error));
    files_.erase(it);
    discard(entry);
    connect_.onReadyToDelete();
}

void JQNetworkFileReceiver::requestPiece(qint32 randomFlag)
{
    {
        QMutexLocker locker(&heldMutex_);
        const auto held = held_.find(randomFlag);
        // While the flag is held, requests are only counted; releasePieceRequest() sends that
        // many.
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
    // A second hold must not reset the number of requests already gathered.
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
            // Tested before any member is used, as the call runs later from the event loop.
            if (!connect || connect->isMarkedForDeletion()) {
                return;
            }
            int count = 0;
            {
                QMutexLocker locker(&heldMutex_);
                // Hold and count go in one locked step: a request made before it is in the count,
                // one made after it is sent directly. For a flag that is not held, take() gives 0
                // and nothing is sent.
                count = held_.take(randomFlag);
            }
            for (int i = 0; i < count; ++i) {
                connect_.writer_.write(JQNetworkPackage::createFilePieceRequest(randomFlag));
            }
        },
        Qt::QueuedConnection);
}

bool JQNetworkFileReceiver::finish(Files::iterator it)
{
    ReceivingFile entry = *it;
    // Removed before the callback runs, so that code called from there no longer finds this file
    // among the unfinished ones.
    files_.erase(it);
    deferred_.remove(entry.firstPackage->randomFlag());
    const QSharedPointer<JQNetworkPackage> firstPackage = entry.firstPackage;
    // The key is looked up so that permissions the sender did not announce become -1 instead of
    // passing for real bits.
    const bool announced = firstPackage->metaDataMap().contains(QStringLiteral("filePermissions"));
    const int sent = announced ? firstPackage->filePermissions() : -1;
    if (settings_.receivedFilePermissions) {
        entry.file->setPermissions(settings_.receivedFilePermissions(sent));
    } else if (announced) {
        entry.file->setPermissions(QFileDevice::Permissions(sent));
    }
    // Whole seconds, as the sender's file system may not keep more; set in one call, without passing
    // through the local time zone (a read of the zone file per conversion).
    const auto lastRead = firstPackage->fileLastReadMs();
    const auto lastModified = firstPackage->fileLastModifiedMs();
    // The times are set after the last write, which would otherwise change the modification time
    // again.
    if (lastRead || lastModified) {
        const auto secondsOf = [](const std::optional<qint64> &ms) {
            struct timespec time = {0, UTIME_OMIT};
            if (ms) {
                // 1700000000999 ms becomes 1700000000 s. A time that was not announced keeps
                // UTIME_OMIT, which leaves the file's own value alone.
                time = {time_t(*ms / 1000), 0};
            }
            return time;
        };
        const struct timespec times[2] = {secondsOf(lastRead), secondsOf(lastModified)};
        ::futimens(entry.target->descriptor, times);
    }
    entry.file->close();
    // Its writes are all reported: nothing uses the descriptor any more.
    entry.target->close();

    if (entry.report) {
        if (!settings_.packageReceivedCallback) {
            qCDebug(lcLan, "operator(): this->connectSettings_->packageReceivedCallback is null");
            return true;
        }
        // The file is complete and closed by now, so the callback can open or move it.
        settings_.packageReceivedCallback(&connect_, firstPackage);
    }
    return true;
}
