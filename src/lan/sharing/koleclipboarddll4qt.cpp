#include "lan/sharing/koleclipboarddll4qt.h"

#include "core/budget.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboardsetfolder.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/koleclipboardclient.h"
#include "lan/sharing/koleclipboardfileserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QUrl>

namespace
{

QString threadName()
{
    const QString name = QThread::currentThread()->objectName();
    return name.isEmpty() ? QStringLiteral("unnamed") : name;
}

QMimeData *filesMimeData(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    QByteArray gnome("copy");
    for (const QString &path : paths) {
        const QUrl url = QUrl::fromLocalFile(path);
        urls << url;
        gnome += '\n' + url.toEncoded();
    }
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    mime->setText(paths.join(QLatin1Char('\n')));
    return mime;
}

} // namespace

KOLEClipboardDll4QtPrivate::KOLEClipboardDll4QtPrivate(const KClipboardEndpoints &endpoints,
                                                       const PeerFilter &filter)
    : endpoints_(endpoints)
{
    // One removal at a time: two would only race for the same folders.
    prunePool_.setMaxThreadCount(1);
    for (int index = 0; index < pairCount; ++index) {
        KClipboardEndpoints pairEndpoints = endpoints;
        pairEndpoints.filePort = quint16(endpoints.filePort + index);
        auto *server = new KOLEClipboardFileServer(pairEndpoints);
        if (filter) {
            server->setPeerFilter(filter);
        }
        if (!server->begin()) {
            delete server;
            continue;
        }
        KOLEClipboardPair pair;
        pair.client = new KOLEClipboardClient(pairEndpoints);
        pair.fileServer = server;
        pair.index = index;
        pair.endpoints = pairEndpoints;
        // A fetch waits for the peer's pushes; it must not hold up the window.
        pair.thread = new QThread;
        pair.thread->setObjectName(QStringLiteral("clipboard-fetch-%1").arg(index));
        pair.context = new QObject;
        pair.context->moveToThread(pair.thread);
        pair.thread->start();
        pairs_.append(pair);
    }
}

KOLEClipboardDll4QtPrivate::~KOLEClipboardDll4QtPrivate()
{
    stopping_ = true;
    // A fetch may wait for the file or for a peer that does not answer its connect: both end now, so
    // the joins below do not hold up the window.
    for (const KOLEClipboardPair &pair : qAsConst(pairs_)) {
        pair.fileServer->cancelWaits();
        pair.client->cancelWaits();
    }
    for (const KOLEClipboardPair &pair : qAsConst(pairs_)) {
        pair.thread->quit();
        pair.thread->wait();
        delete pair.context;
        delete pair.thread;
        // The client first: once it is gone no reply can reach the server any more.
        delete pair.client;
        delete pair.fileServer;
    }
    pairs_.clear();
    prunePool_.clear();
    prunePool_.waitForDone();
}

bool KOLEClipboardDll4QtPrivate::onSetFiles(const KClipboardFiles &value)
{
    files = value;
    return true;
}

void KOLEClipboardDll4QtPrivate::log(const QString &text)
{
    qCInfo(lcLan).noquote() << text;
    emit sigLog(text);
}

bool KOLEClipboardDll4QtPrivate::setOleFiles(const KClipboardFiles &value, const QString &ip)
{
    files = value;
    if (ip.isEmpty()) {
        return false;
    }
    const auto free =
        std::find_if(pairs_.begin(), pairs_.end(), [](const KOLEClipboardPair &pair) { return !pair.busy; });
    if (free == pairs_.end()) {
        log(QStringLiteral("[Fetch] set refused: no free pair"));
        return false;
    }
    // The room the set announces is held from now until its fetch ends, so that sets fetched at the
    // same time cannot each count the same free space.
    QString why;
    const qint64 announced = KCloudClipboardRules::announcedBytes(value);
    std::shared_ptr<Budget::DiskReservation> reservation =
        announced < 0 ? nullptr
                      : Budget::DiskReservation::take(KClipboardSetFolder::root(), announced,
                                                      KCloudClipboardRules::keptFreeBytes, &why);
    if (!reservation) {
        log(QStringLiteral("[Fetch] set refused: ") +
            (announced < 0 ? Budget::checkBytes(Budget::of(Budget::Input::ReceivedSet), -1).logText() : why));
        return false;
    }
    free->busy = true;
    free->client->setPeer(ip, 33333);
    const quint64 stamp = ++stamp_;
    const int index = int(free - pairs_.begin());
    KOLEClipboardFileServer *server = free->fileServer;
    KOLEClipboardClient *client = free->client;
    QMetaObject::invokeMethod(
        free->context, [=] { fetch(index, server, client, value, stamp, reservation); },
        Qt::QueuedConnection);
    return true;
}

void KOLEClipboardDll4QtPrivate::fetch(int pairIndex, KOLEClipboardFileServer *server,
                                       KOLEClipboardClient *client, const KClipboardFiles &set, quint64 stamp,
                                       const std::shared_ptr<Budget::DiskReservation> &reservation)
{
    const QString folder = KClipboardSetFolder::create();
    if (folder.isEmpty()) {
        log(QStringLiteral("[Fetch] no set folder under ") + KClipboardSetFolder::root());
        QMetaObject::invokeMethod(
            this, [this, pairIndex, stamp] { finishFetch(pairIndex, {}, {}, 0, stamp); },
            Qt::QueuedConnection);
        return;
    }
    log(QStringLiteral("[Fetch] %1 entries into %2 on %3").arg(set.list.size()).arg(folder, threadName()));
    // Folders first, in the set's order; then the files, several asked for at once.
    struct Wanted {
        const KFileInfo *entry = nullptr;
        QString target;
        // When the peer first answered "busy" for it, on the fetch's clock; -1: never.
        qint64 busySinceMs = -1;
        qint64 size() const { return entry->size(); }
    };
    QList<Wanted> wanted;
    // Once per set rather than per file: the pushes of a fetch go straight to their targets.
    client->clearReceivedFiles();
    // Files of the set that did not arrive: a set that lost any is not offered.
    int missing = 0;
    for (const KFileInfo &entry : set.list) {
        const QString target = KClipboardSetFolder::entryPath(folder, entry);
        if (target.isEmpty()) {
            log(QStringLiteral("[Fetch] entry skipped: ") + lanlog::peerText(entry.ownerPath()));
            missing += entry.isDir ? 0 : 1;
            continue;
        }
        if (entry.isDir) {
            QDir().mkpath(target);
            continue;
        }
        wanted.append({&entry, target});
    }
    // The reply may come after its file's wait is over: it holds its own copy of what it needs.
    struct Refusal {
        QMutex mutex;
        QString message;
    };
    struct InFlight {
        Wanted file;
        quint64 arming = 0;
        QSharedPointer<Refusal> refusal;
    };
    QList<InFlight> flight;
    qint64 flightBytes = 0;
    // Shrinks when the peer answers "busy": a peer of the previous version serves a few files at once.
    int window = maximumFilesInFlight;
    QElapsedTimer clock;
    clock.start();
    const QPointer<KOLEClipboardFileServer> guarded(server);
    const auto clashes = [&flight](const Wanted &file) {
        // The pair tells pushes apart by name and size only.
        return std::any_of(flight.cbegin(), flight.cend(), [&file](const InFlight &other) {
            return other.file.size() == file.size() && other.file.entry->fileName == file.entry->fileName;
        });
    };
    int fetched = 0;
    // A set's files mostly share a few folders: each is made once, not once per file.
    QString madeFolder;
    while (!stopping_ && (!wanted.isEmpty() || !flight.isEmpty())) {
        while (!wanted.isEmpty() && flight.size() < window && !clashes(wanted.first()) &&
               (flight.isEmpty() || flightBytes + wanted.first().size() <= maximumBytesInFlight)) {
            const Wanted file = wanted.takeFirst();
            const QString fileFolder = QFileInfo(file.target).path();
            if (fileFolder != madeFolder) {
                QDir().mkpath(fileFolder);
                madeFolder = fileFolder;
            }
            const quint64 arming = server->addArmedFile(*file.entry, file.target);
            if (arming == 0) {
                wanted.prepend(file);
                break;
            }
            const auto refusal = QSharedPointer<Refusal>::create();
            // A refusal ("not found file", "busy") means no push will come: no need to wait for one.
            client->requireFileForTarget(
                file.entry->ownerPath(), [guarded, arming, refusal](const QVariantMap &reply) {
                    if (reply.value(QStringLiteral("succeed")).toBool() || !guarded) {
                        return;
                    }
                    {
                        QMutexLocker locker(&refusal->mutex);
                        refusal->message = reply.value(QStringLiteral("message")).toString();
                    }
                    guarded->refuseArmed(arming);
                });
            flight.append({file, arming, refusal});
            flightBytes += file.size();
        }
        // Made while the peer pushes, not between one file's end and the next request.
        client->prepareNextMessage();
        quint64 arming = 0;
        const auto result = server->waitForAnyArmedFile(silentMs_, &arming);
        if (result == KOLEClipboardFileServer::WaitResult::Cancelled) {
            break;
        }
        server->disarm(arming);
        const auto ended = std::find_if(flight.begin(), flight.end(),
                                        [arming](const InFlight &file) { return file.arming == arming; });
        if (ended == flight.end()) {
            continue;
        }
        const InFlight done = *ended;
        flight.erase(ended);
        flightBytes -= done.file.size();
        const KFileInfo &entry = *done.file.entry;
        if (result == KOLEClipboardFileServer::WaitResult::Done) {
            // Done means every announced byte was written: the entry's size is the file's.
            reservation->consume(done.file.size());
            ++fetched;
            window = qMin(window + 1, maximumFilesInFlight);
            continue;
        }
        QFile::remove(done.file.target);
        if (result == KOLEClipboardFileServer::WaitResult::Refused) {
            QString message;
            {
                QMutexLocker locker(&done.refusal->mutex);
                message = done.refusal->message;
            }
            // All the peer's senders are pushing: asked again once one of ours came, for as long as a
            // silent file would be waited for.
            Wanted again = done.file;
            if (again.busySinceMs < 0) {
                again.busySinceMs = clock.elapsed();
            }
            if (message == QLatin1String("busy") && clock.elapsed() - again.busySinceMs < silentMs_) {
                window = qMax(1, flight.size());
                if (flight.isEmpty()) {
                    QThread::msleep(busyPauseMs);
                }
                wanted.prepend(again);
                continue;
            }
            ++missing;
            log(QStringLiteral("[Fetch] file refused by the peer (%1), skipped: %2 on %3")
                    .arg(lanlog::peerText(message), lanlog::peerText(entry.ownerPath()), threadName()));
            continue;
        }
        ++missing;
        log(QStringLiteral("[Fetch] file silent for %1 ms, removed: %2 on %3")
                .arg(silentMs_)
                .arg(lanlog::peerText(entry.ownerPath()), threadName()));
    }
    if (!flight.isEmpty()) {
        // Stopped: what is under way is not waited for.
        for (const InFlight &file : qAsConst(flight)) {
            QFile::remove(file.file.target);
        }
        server->disarm();
    }
    const QStringList items = KClipboardSetFolder::topLevelPaths(folder, set);
    QStringList offered;
    for (const QString &path : items) {
        if (QFileInfo::exists(path)) {
            offered << path;
        }
    }
    log(QStringLiteral("[Fetch] %1 files written, %2 items to offer on %3")
            .arg(fetched)
            .arg(offered.size())
            .arg(threadName()));
    if (stopping_) {
        missing = 0; // the session ends: nobody waits for this set any more
    }
    QMetaObject::invokeMethod(
        this,
        [this, pairIndex, folder, items, offered, missing, stamp] {
            finishFetch(pairIndex, folder, missing > 0 ? items : offered, missing, stamp);
        },
        Qt::QueuedConnection);
    // Older sets go once this one is offered, on a thread of their own: removing a large set takes a
    // while, and neither this set's offer nor the next set's fetch through this pair should wait for it.
    if (!stopping_) {
        prunePool_.start([] { KClipboardSetFolder::prune(); });
    }
}

void KOLEClipboardDll4QtPrivate::finishFetch(int pairIndex, const QString &folder, const QStringList &paths,
                                             int missing, quint64 stamp)
{
    pairs_[pairIndex].busy = false;
    if (missing > 0) {
        // On the clipboard it would pass for the whole set; what came stays in its folder.
        log(QStringLiteral("[Fetch] not offered, %1 files did not arrive; what came is in %2")
                .arg(missing)
                .arg(folder));
        QStringList names;
        for (const QString &path : paths) {
            names << QFileInfo(path).fileName();
        }
        emit sigSetIncomplete(names, missing, folder);
        emit sigFetchFinished(folder, {});
        return;
    }
    if (paths.isEmpty()) {
        log(QStringLiteral("[Fetch] nothing fetched, clipboard unchanged"));
    } else if (stamp != stamp_) {
        log(QStringLiteral("[Fetch] not offered, a newer set or local copy came: ") + folder);
    } else {
        emit sigOleFilesOffered(paths);
        QGuiApplication::clipboard()->setMimeData(filesMimeData(paths), QClipboard::Clipboard);
        log(QStringLiteral("[Fetch] offered %1 items from %2").arg(paths.size()).arg(folder));
    }
    emit sigFetchFinished(folder, paths);
}

void KOLEClipboardDll4QtPrivate::sendDeviceArray(const QByteArray &array)
{
    for (KOLEClipboardPair &pair : pairs_) {
        if (!pair.busy) {
            KOLEClipboardClient *client = pair.client;
            QMetaObject::invokeMethod(
                pair.context, [client, array] { client->SetDeviceArray(array); }, Qt::QueuedConnection);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------------

KOLEClipboardDll4Qt::KOLEClipboardDll4Qt(const KClipboardEndpoints &endpoints,
                                         const KOLEClipboardDll4QtPrivate::PeerFilter &filter)
    : oleD_(new KOLEClipboardDll4QtPrivate(endpoints, filter))
{
    connect(oleD_, &KOLEClipboardDll4QtPrivate::sigLog, this, &KOLEClipboardDll4Qt::sigLog);
    connect(oleD_, &KOLEClipboardDll4QtPrivate::sigOleFilesOffered, this,
            &KOLEClipboardDll4Qt::sigOleFilesOffered);
    connect(oleD_, &KOLEClipboardDll4QtPrivate::sigSetIncomplete, this,
            &KOLEClipboardDll4Qt::sigSetIncomplete);
    // Whatever the user copies meanwhile wins over a set still fetching.
    connect(this, &KClipboardDll4Qt::sigClipboardTextChanged, oleD_, [this] { oleD_->noteLocalChange(); });
    connect(this, &KClipboardDll4Qt::sigClipboardImageChanged, oleD_, [this] { oleD_->noteLocalChange(); });
    connect(this, &KClipboardDll4Qt::sigClipboardFilesChanged, oleD_, [this] { oleD_->noteLocalChange(); });
}

KOLEClipboardDll4Qt::~KOLEClipboardDll4Qt()
{
    delete oleD_;
}

bool KOLEClipboardDll4Qt::setFiles(const KClipboardFiles &files)
{
    return oleD_->setFiles(files);
}

bool KOLEClipboardDll4Qt::setOleFiles(const KClipboardFiles &files, const QString &ip)
{
    return oleD_->setOleFiles(files, ip);
}
