/*
 * Receives files that a peer pushes over TLS, either letting the transport write them to a target
 * path or collecting their bytes in a buffer that a reader drains with takeFileData(). The caller
 * arms a name and size; the first piece that matches binds its connection and flag to that arm,
 * and later pieces are found by those two. sendFile() marks a written target done, which ends the
 * wait in waitForAnyArmedFile(). Arms, buffer and hold state are shared between threads under
 * fileDataMutex. The peer filter must be set before begin(), which hands it to the server.
 */
#include "lan/sharing/koleclipboardfileserver.h"

#include "lan/network/jqnetworkserver.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboardsetfolder.h"
#include "lan/sharing/kcloudclipboardrules.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace
{

// Queues the close to the connection's own thread, where it runs from the event loop and not in
// the middle of the caller's work. Null is accepted, so callers can pass on lists with empty
// entries.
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
    // Every activeMs and every silence deadline is read from this clock, so it has to run before
    // the first arming.
    clock_.start();
}

KOLEClipboardFileServer::~KOLEClipboardFileServer()
{
    // The server's running actions and callbacks use the arms, the buffer and their wait condition:
    // it goes first, waiting for those under way, while everything they use is still here.
    server_.clear();
}

QString KOLEClipboardFileServer::receivedFileFolder(quint16 filePort)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                     QStringLiteral("/Tolvo/Orvane/KClipboardTemp");
    // Each port gets a folder of its own, so two servers do not mix their files: port 5000 ends in
    // KClipboardTemp/5000, while port 0 gives the parent itself.
    if (filePort != 0) {
        folder += QLatin1Char('/') + QString::number(filePort);
    }
    return folder;
}

bool KOLEClipboardFileServer::preparePrivateFolder(const QString &folder)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // The added slash keeps a sibling such as ".cache2" from passing as a folder below ".cache".
    // Only the cache folder itself is made with mkpath; the levels below it go through the private
    // check one by one.
    if (!folder.startsWith(cache + QLatin1Char('/')) || !QDir().mkpath(cache)) {
        return false;
    }
    // Every level of ours is checked: a link or a foreign folder at any of them would redirect the files.
    QString path = cache;
    // The +1 skips the slash after the cache path, so for port 5000 the levels are Tolvo, Orvane,
    // KClipboardTemp and 5000, checked from the top down.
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
    KCloudClipboardRules::limitReceiving(*server_->connectSettings());
    if (peerFilter_) {
        server_->serverSettings()->acceptPeerCallback = peerFilter_;
    }
    server_->registerProcessor(this);
    // The callbacks below outlive no guarantee about this object, so they hold a QPointer and test
    // it before touching any member.
    QPointer<KOLEClipboardFileServer> self(this);
    // A push written straight to its file keeps several piece requests outstanding, so that the sender
    // reads and encrypts the next pieces while we write this one. A push into the buffer asks one piece
    // at a time: a held request then stops it after at most one more piece.
    server_->connectSettings()->receivePieceWindow = [self](const QPointer<JQNetworkConnect> &connect,
                                                            const QSharedPointer<JQNetworkPackage> &package) {
        if (!self) {
            return 1;
        }
        // The transport's callbacks share the arms with the threads that arm and wait, so each
        // takes the lock before armOf().
        QMutexLocker locker(&self->fileDataMutex);
        const Arm *arm = self->armOf(connect, package->randomFlag());
        // A push that no arm has claimed yet counts like a buffered one and gets a window of 1;
        // only a bound arm with a target gets 4.
        return arm && !arm->target.isEmpty() ? targetPieceWindow : 1;
    };
    // Connections end on their own threads: a piece may still arrive while this server goes away.
    server_->serverSettings()->packageReceivingCallback2 =
        [self](const QPointer<JQNetworkConnect> &connect, const QSharedPointer<JQNetworkPackage> &package,
               const qint32 &randomFlag, const qint64 &index, const qint64 &current, const qint64 &total) {
            if (self) {
                self->packageReceivingCallback(connect, package, randomFlag, index, current, total);
            }
        };
    // The sender's bits, masked as for a file the user makes; the umask is read once, not per file.
    const int umask = KClipboardSetFolder::userUmask();
    server_->connectSettings()->receivedFilePermissions = [umask](int sent) {
        return KClipboardSetFolder::receivedFileMode(sent, umask);
    };
    const QString folder = receivedFileFolder(endpoints_.filePort);
    // Checked once here so that a bad folder stops the start, and again for each file in the
    // provider below, as the folder can change while the server runs.
    const bool folderReady = preparePrivateFolder(folder);
    server_->connectSettings()->filePathProvider =
        [self, folder](const QPointer<JQNetworkConnect> &connect,
                       const QSharedPointer<JQNetworkPackage> &package, const QString &fileName) -> QString {
        if (!self) {
            return QString();
        }
        {
            QMutexLocker locker(&self->fileDataMutex);
            const Arm *arm = self->armOf(connect, package->randomFlag());
            if (!arm) {
                return QString();
            }
            // An armed target replaces whatever name the sender gave. sendFile() later recognises
            // the finished file by this same path. The lock ends with this block, so the folder
            // check below does not hold up other threads.
            if (!arm->target.isEmpty()) {
                return arm->target;
            }
        }
        if (!preparePrivateFolder(folder)) {
            return QString();
        }
        return JQNetworkConnectSettings::receivedFilePath(folder, fileName);
    };
    // The server starts only after all callbacks are in place, so no connection meets a half
    // configured server. When the folder is not ready, server_->begin() is not called at all.
    if (!folderReady || !server_->begin()) {
        qCInfo(lcLan) << "[FileServer]"
                      << "MyServer: begin fail";
        return false;
    }
    qCInfo(lcLan) << "[FileServer]"
                  << "MyServer: begin succeed";
    return true;
}

// Finds the arm a running push is bound to. The caller holds fileDataMutex and keeps it while
// using the result, since the pointer leads into arms_ and any append or remove can invalidate it.
KOLEClipboardFileServer::Arm *KOLEClipboardFileServer::armOf(const QPointer<JQNetworkConnect> &connect,
                                                             qint32 flag)
{
    for (Arm &arm : arms_) {
        // An unbound arm has a null connection and flag 0; without the test for a set connection,
        // a null connection with flag 0 would match it. The flag tells apart several pushes on one
        // connection.
        if (arm.open && arm.connect && arm.connect == connect && arm.flag == flag) {
            return &arm;
        }
    }
    return nullptr;
}

// Needs fileDataMutex like armOf(). Numbers start at 1, so 0 finds nothing.
KOLEClipboardFileServer::Arm *KOLEClipboardFileServer::armNumbered(quint64 arming)
{
    for (Arm &arm : arms_) {
        if (arm.number == arming) {
            return &arm;
        }
    }
    return nullptr;
}

// Gives the connection to close when an arm is dropped, or null when there is none or its push is
// complete. With size 100, a push at 60 bytes returns its connection and one at 100 returns null.
QPointer<JQNetworkConnect> KOLEClipboardFileServer::unfinishedConnect(const Arm &arm)
{
    // A push that brought all it announced stays open: the peer may send its next file through it.
    return arm.done || (arm.connect && arm.bytes >= arm.size) ? nullptr : arm.connect;
}

quint64 KOLEClipboardFileServer::appendArm(const KFileInfo &entry, const QString &targetPath)
{
    Arm arm;
    // Counted up before use, which leaves 0 free to mean "no arming" in addArmedFile() and in the
    // waits.
    arm.number = ++arming_;
    arm.name = entry.fileName;
    arm.size = entry.size();
    arm.target = targetPath;
    // Silence is counted from the arming on, so a push that never starts also runs into the
    // silence limit.
    arm.activeMs = clock_.elapsed();
    arms_.append(arm);
    return arm.number;
}

quint64 KOLEClipboardFileServer::armForFile(const KFileInfo &entry, const QString &targetPath)
{
    // Connections are gathered under the lock and closed after it, once the old arms are gone and
    // can take no more pieces.
    QList<QPointer<JQNetworkConnect>> previous;
    quint64 arming = 0;
    {
        QMutexLocker locker(&fileDataMutex);
        for (const Arm &arm : qAsConst(arms_)) {
            previous << unfinishedConnect(arm);
        }
        arms_.clear();
        fileDataBuffer.clear();
        peakBytes_ = 0;
        heldConnect_ = nullptr;
        // The timer of an earlier hold may still fire. The changed number makes it return before
        // it clears the buffer that now belongs to the new file.
        ++holdGeneration_;
        arming = appendArm(entry, targetPath);
    }
    // The push of an earlier file would only fill the buffer with the wrong bytes.
    for (const QPointer<JQNetworkConnect> &connect : qAsConst(previous)) {
        closeLater(connect);
    }
    return arming;
}

quint64 KOLEClipboardFileServer::addArmedFile(const KFileInfo &entry, const QString &targetPath)
{
    // The one buffer has nothing to tell the bytes of two pushes apart, so a file armed beside
    // others needs a target of its own.
    if (targetPath.isEmpty()) {
        return 0;
    }
    QMutexLocker locker(&fileDataMutex);
    // Ended arms count too until they are disarmed: with 16 in the list, the next call returns 0
    // even if some are done.
    if (arms_.size() >= maximumArmed) {
        return 0;
    }
    return appendArm(entry, targetPath);
}

void KOLEClipboardFileServer::refuseArmed(quint64 arming)
{
    QMutexLocker locker(&fileDataMutex);
    Arm *arm = armNumbered(arming);
    // An unknown number means the arm was dropped already, and a finished file stays finished even
    // if a refusal comes late.
    if (!arm || arm->done) {
        return;
    }
    // The arm stays in the list. The flag ends its wait and keeps a push from being bound to it
    // from now on.
    arm->refused = true;
    armedChanged_.wakeAll();
}

// Drops all arms at once. The buffer is left alone, so bytes that came before can still be taken;
// armForFile() is what empties it.
void KOLEClipboardFileServer::disarm()
{
    QList<QPointer<JQNetworkConnect>> previous;
    {
        QMutexLocker locker(&fileDataMutex);
        for (const Arm &arm : qAsConst(arms_)) {
            previous << (arm.done ? nullptr : arm.connect);
        }
        arms_.clear();
        heldConnect_ = nullptr;
        // Turns a hold timer that is still pending into a no-op.
        ++holdGeneration_;
    }
    for (const QPointer<JQNetworkConnect> &connect : qAsConst(previous)) {
        closeLater(connect);
    }
}

void KOLEClipboardFileServer::disarm(quint64 arming)
{
    QPointer<JQNetworkConnect> previous;
    {
        QMutexLocker locker(&fileDataMutex);
        for (int i = 0; i < arms_.size(); ++i) {
            if (arms_.at(i).number != arming) {
                continue;
            }
            previous = arms_.at(i).done ? nullptr : arms_.at(i).connect;
            // Only a hold on this arm's own connection is given up; a hold that belongs to another
            // arm keeps its timer. The test for null keeps an unbound arm from matching an empty
            // heldConnect_.
            if (previous && previous == heldConnect_) {
                heldConnect_ = nullptr;
                ++holdGeneration_;
            }
            arms_.remove(i);
            // Numbers are unique, and the indexes have shifted after the removal, so the loop must
            // end here.
            break;
        }
    }
    closeLater(previous);
}

// Waits for the arming that was the latest at the time of the call. With 3 and 4 armed, an end of
// 3 only disarms it, and the wait goes on for 4.
KOLEClipboardFileServer::WaitResult KOLEClipboardFileServer::waitForArmedFile(int silentMs)
{
    quint64 latest = 0;
    {
        QMutexLocker locker(&fileDataMutex);
        latest = arming_;
    }
    for (;;) {
        quint64 arming = 0;
        const WaitResult result = waitForAnyArmedFile(silentMs, &arming);
        // The number stays 0 when nothing is armed, and there is nothing to disarm then, so that
        // result goes straight to the caller.
        if (arming == latest || result == WaitResult::Cancelled || arming == 0) {
            return result;
        }
        // An older arming's end is not what the caller waits for.
        disarm(arming);
    }
}

KOLEClipboardFileServer::WaitResult KOLEClipboardFileServer::waitForAnyArmedFile(int silentMs,
                                                                                 quint64 *arming)
{
    QMutexLocker locker(&fileDataMutex);
    *arming = 0;
    while (!cancelled_) {
        // Collects the earliest silence deadline, with -1 for none yet. With silentMs 5000 and
        // arms last active at 1000 and 3000 it becomes 6000, so at 4000 the wait lasts 2000 ms. A
        // piece for the first arm at 4500 moves the deadline to 8000.
        qint64 quietUntil = -1;
        for (const Arm &arm : qAsConst(arms_)) {
            // Tested before the clock, so a file finished right at its deadline is reported as
            // done and not as silent.
            if (arm.done || arm.refused) {
                *arming = arm.number;
                return arm.done ? WaitResult::Done : WaitResult::Refused;
            }
            const qint64 until = arm.activeMs + silentMs;
            if (quietUntil < 0 || until < quietUntil) {
                quietUntil = until;
            }
        }
        const qint64 now = clock_.elapsed();
        if (quietUntil < 0) {
            // Nothing armed: only a cancel or a new arming ends this wait.
            armedChanged_.wait(&fileDataMutex, QDeadlineTimer(silentMs));
            // If a file was armed during the wait, the loop goes round again and uses that arm's
            // own deadline.
            if (arms_.isEmpty() && !cancelled_) {
                return WaitResult::Silent;
            }
            continue;
        }
        if (now >= quietUntil) {
            // Takes the first overdue arm in list order; a second one that is overdue as well is
            // reported by the next call, once this one is disarmed.
            for (const Arm &arm : qAsConst(arms_)) {
                if (arm.activeMs + silentMs <= now) {
                    *arming = arm.number;
                    return WaitResult::Silent;
                }
            }
        }
        // The wait gives the mutex up while it sleeps, which lets pieces be recorded. Every wake
        // starts again from the top, as it may concern another arm.
        armedChanged_.wait(&fileDataMutex, QDeadlineTimer(qMax<qint64>(1, quietUntil - now)));
    }
    return WaitResult::Cancelled;
}

void KOLEClipboardFileServer::cancelWaits()
{
    QMutexLocker locker(&fileDataMutex);
    // Nothing sets this back, so each later wait on this object also returns Cancelled at once.
    cancelled_ = true;
    armedChanged_.wakeAll();
}

QByteArray KOLEClipboardFileServer::takeFileData(qint64 maximum)
{
    QMutexLocker locker(&fileDataMutex);
    // Never waits: asking for 100 with 30 buffered gives 30, and an empty buffer gives an empty
    // array.
    const QByteArray data = fileDataBuffer.left(int(qMin<qint64>(maximum, fileDataBuffer.size())));
    fileDataBuffer.remove(0, data.size());
    // Exactly at the mark is enough to resume. With a mark of 100 and 110 held, taking 10 releases
    // the push, and the new generation disables its hold timer.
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

// Handles one piece of a push: finds or binds its arm, counts the bytes, and for an arm without a
// target buffers them and holds the sender when the buffer passes the mark.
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
    // Only the piece whose metadata carries the file name can bind a push to an arm; the others
    // must belong to a push bound already.
    const bool isFirst = package->metaDataMap().contains(QStringLiteral("fileName"));
    Arm *arm = armOf(connection, randomFlag);
    if (!arm && isFirst) {
        for (Arm &candidate : arms_) {
            // Name and size must both match: armed for "a.txt" with 10 bytes, a push of "a.txt"
            // with 11 is turned away. An arm that is already bound is passed over.
            if (candidate.open && !candidate.connect && !candidate.done && !candidate.refused &&
                package->fileName() == candidate.name && package->fileSize() == candidate.size) {
                candidate.connect = connection;
                candidate.flag = randomFlag;
                arm = &candidate;
                break;
            }
        }
    }
    // Pieces of a push whose arm was dropped meanwhile end here as well, not just pushes nobody
    // asked for.
    if (!arm) {
        locker.unlock();
        if (lanlog::allowPeerLine("clipboardPushRefused")) {
            qCInfo(lcLan).noquote() << "[FileServer]"
                                    << "push refused, not the file asked for:"
                                    << lanlog::peerText(package->fileName());
        }
        closeLater(connection);
        return;
    }
    // Counted for both kinds of arm, since unfinishedConnect() compares the sum with the announced
    // size.
    arm->bytes += package->payloadData().size();
    arm->activeMs = clock_.elapsed();
    armedChanged_.wakeAll();
    if (!arm->target.isEmpty()) {
        // The transport writes the file; nobody reads the buffer.
        return;
    }
    fileDataBuffer.append(package->payloadData());
    peakBytes_ = qMax<qint64>(peakBytes_, fileDataBuffer.size());
    // The piece that crosses the mark is still kept, so the buffer can exceed it: 90 plus a piece
    // of 20 gives 110 with a mark of 100. While one hold stands, no second one is set.
    if (fileDataBuffer.size() <= highWaterBytes_ || heldConnect_) {
        return;
    }
    // The reader lags: the next piece is not asked for until it catches up, or the push ends.
    connection->holdPieceRequest(randomFlag);
    heldConnect_ = connection;
    heldFlag_ = randomFlag;
    const quint64 generation = ++holdGeneration_;
    QPointer<KOLEClipboardFileServer> self(this);
    // With the connection as context, the timer fires on its thread and is dropped if the
    // connection is destroyed first.
    QTimer::singleShot(holdLimitMs_, connection.data(), [self, connection, generation]() {
        if (!self) {
            return;
        }
        {
            QMutexLocker locker(&self->fileDataMutex);
            // Release, disarming or a newer hold has changed the generation, and the timer then
            // has nothing to abort.
            if (self->holdGeneration_ != generation || self->heldConnect_ != connection) {
                return;
            }
            self->fileDataBuffer.clear();
            self->heldConnect_ = nullptr;
            for (Arm &arm : self->arms_) {
                if (arm.connect == connection) {
                    // A closed arm matches no further push but stays in the list, so its waiter
                    // still gets an end through the silence limit.
                    arm.open = false;
                    arm.connect = nullptr;
                }
            }
        }
        qCInfo(lcLan) << "[FileServer]"
                      << "transfer aborted, buffer full";
        if (connection) {
            connection->close();
        }
    });
}

// Runs for a file that arrived whole. It matches by path, since filePathProvider gave out the
// arm's target; an arm without a target is not marked done here.
void KOLEClipboardFileServer::sendFile(const QFileInfo &received, QVariantMap &send)
{
    qCInfo(lcLan).noquote() << "[FileServer]"
                            << "fileTransfer received:" << lanlog::peerText(received.filePath());
    {
        QMutexLocker locker(&fileDataMutex);
        for (Arm &arm : arms_) {
            if (arm.open && !arm.target.isEmpty() && received.filePath() == arm.target) {
                arm.done = true;
                armedChanged_.wakeAll();
                break;
            }
        }
    }
    send[QStringLiteral("succeed")] = true;
    send[QStringLiteral("message")] = QString();
}
