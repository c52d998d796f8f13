/*
 * Carries clipboard content both ways between this computer and its peers. Local changes go out
 * through a set of clients on one send thread, which keeps them in order, or wait as pending
 * content when the mode is not 0. Content from the message server is remembered before or as it
 * reaches the local clipboard, so that the change it causes is not sent back. File contents travel
 * separately: a peer's request claims a client and is served on a thread pool. The message server
 * runs from the constructor on, but received content is ignored until begin().
 */
#include "lan/sharing/koleclipboardmgr.h"

#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboarddll4qt.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/koleclipboardclient.h"
#include "lan/sharing/koleclipboarddll4qt.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>

namespace
{

// Brings both sides of a comparison to one pixel format, as the clipboard may hand an image back
// in another format than it was given.
QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The copied items of a set: entries whose folder is not itself in the set.
QStringList copiedItems(const KClipboardFiles &files)
{
    // The folders are collected in a pass of their own because an entry may stand before its
    // folder in the list. Folder /a with /a/b.txt, plus /c.txt, gives /a and /c.txt.
    QSet<QString> folders;
    for (const KFileInfo &entry : files.list) {
        if (entry.isDir) {
            folders.insert(entry.ownerPath());
        }
    }
    QStringList items;
    for (const KFileInfo &entry : files.list) {
        const QString path = entry.ownerPath();
        if (!folders.contains(QFileInfo(path).path())) {
            items << QDir::cleanPath(path);
        }
    }
    // Cleaned and sorted like mAppliedPaths, so that the two lists can be compared directly
    // whatever order the entries came in.
    items.sort();
    return items;
}

} // namespace

// Takes ownership of a clipboard that is passed in; the destructor deletes it just like one made
// here.
KOLEClipboardMgr::KOLEClipboardMgr(const KClipboardEndpoints &endpoints, int mode, const PeerFilter &filter,
                                   KClipboardDll4Qt *clipboard)
    : mMode(mode)
{
    registerClipboardFileTypes();
    mMsgServer = new KOLEClipboardMsgServer(endpoints);
    if (filter) {
        mMsgServer->setPeerFilter(filter);
    }
    for (int i = 0; i < clientCount; ++i) {
        mClients.append(new KOLEClipboardClient(endpoints));
    }
    // Each push task holds a client it has claimed, so more threads than clients would have
    // nothing to do.
    mPushPool.setMaxThreadCount(clientCount);
    mOleClipboard = clipboard ? clipboard : new KOLEClipboardDll4Qt(endpoints, filter);
    if (auto *ole = qobject_cast<KOLEClipboardDll4Qt *>(mOleClipboard)) {
        connect(ole, &KOLEClipboardDll4Qt::sigLog, this, &KOLEClipboardMgr::sigLog);
        connect(ole, &KOLEClipboardDll4Qt::sigSetIncomplete, this, &KOLEClipboardMgr::sigSetIncomplete);
        // For fetched files the echo guard is set here, where the local paths are known. They are
        // cleaned and sorted because cameFromPeer() compares them with the result of
        // copiedItems().
        connect(ole, &KOLEClipboardDll4Qt::sigOleFilesOffered, this, [this](const QStringList &paths) {
            mAppliedKind = FilesKind;
            mAppliedPaths = paths;
            for (QString &path : mAppliedPaths) {
                path = QDir::cleanPath(path);
            }
            mAppliedPaths.sort();
        });
    }

    mSendThread = new QThread;
    mSendThread->setObjectName(QStringLiteral("clipboard-send"));
    mSendContext = new QObject;
    // Calls queued to this object run on the send thread's event loop. It has no parent, as an
    // object with one cannot be moved to another thread.
    mSendContext->moveToThread(mSendThread);
    mSendThread->start();

    connect(mOleClipboard, &KClipboardDll4Qt::sigClipboardTextChanged, this, &KOLEClipboardMgr::onLocalText);
    connect(mOleClipboard, &KClipboardDll4Qt::sigClipboardImageChanged, this,
            &KOLEClipboardMgr::onLocalImage);
    connect(mOleClipboard, &KClipboardDll4Qt::sigClipboardFilesChanged, this,
            &KOLEClipboardMgr::onLocalFiles);
    connect(mMsgServer, &KOLEClipboardMsgServer::sigSetClipboardToText, this,
            &KOLEClipboardMgr::onReceivedText);
    connect(mMsgServer, &KOLEClipboardMsgServer::sigSetClipboardToImage, this,
            &KOLEClipboardMgr::onReceivedImage);
    connect(mMsgServer, &KOLEClipboardMsgServer::sigSetClipboardToFiles, this,
            &KOLEClipboardMgr::onReceivedFiles);
    // The direct connection runs the handler in the emitting thread, so its bool can be returned
    // to the emitter, which a queued call could not do.
    connect(mMsgServer, &KOLEClipboardMsgServer::sigSendRequireFile, this, &KOLEClipboardMgr::onRequireFile,
            Qt::DirectConnection);
    connect(mMsgServer, &KOLEClipboardMsgServer::sigDeviceArray, this, &KOLEClipboardMgr::sigUpdatArray);
    // Comes last, so that no message arrives before its handler is connected.
    mMsgServer->begin();
}

KOLEClipboardMgr::~KOLEClipboardMgr()
{
    // The send thread finishes what it holds first: its actions use the clients. Their connect waits
    // end now, or a peer that does not answer would hold the window for the whole wait.
    for (KOLEClipboardClient *client : qAsConst(mClients)) {
        client->cancelWaits();
    }
    mSendThread->quit();
    mSendThread->wait();
    // Deleted only after its thread has stopped, since no event may be running on it; calls still
    // posted to it vanish with it.
    delete mSendContext;
    delete mSendThread;

    // The server goes before the clients because its requests start new pushes through
    // onRequireFile().
    mMsgServer->disconnect();
    disconnect(mMsgServer, nullptr, this, nullptr);
    delete mMsgServer;
    mOleClipboard->disconnect();
    disconnect(mOleClipboard, nullptr, this, nullptr);
    delete mOleClipboard;
    // No request comes in any more; the pushes under way end quickly, their connect waits cancelled.
    mPushPool.waitForDone();
    // Deleted last: actions on the send thread and tasks in the pool use plain pointers to the
    // clients, and both have ended by now.
    for (KOLEClipboardClient *client : qAsConst(mClients)) {
        client->disconnect();
        delete client;
    }
    mClients.clear();
}

bool KOLEClipboardMgr::begin()
{
    // Set before the watch starts, so that content received from here on is applied.
    mIsEnabled = true;
    return mOleClipboard->startWatch();
}

// Stops the watch and the applying of received content. The message server and the send thread
// keep running, so a peer can still ask for files copied earlier.
void KOLEClipboardMgr::stop()
{
    mIsEnabled = false;
    mOleClipboard->stopWatch();
}

// Only looks and claims nothing. Null means that all clients are busy with files, and the senders
// then drop their content with a log line.
KOLEClipboardClient *KOLEClipboardMgr::freeClient() const
{
    for (KOLEClipboardClient *client : mClients) {
        if (!client->isFileSending()) {
            return client;
        }
    }
    return nullptr;
}

void KOLEClipboardMgr::runOnSendThread(std::function<void()> action)
{
    // The next send waits for the peer's answer to this one: every message has a connection of its
    // own, and two quick copies must not land on the peer in the wrong order.
    QMetaObject::invokeMethod(
        mSendContext,
        [this, action = std::move(action)] {
            action();
            // The action does not tell which client it used, so all of them are asked.
            for (KOLEClipboardClient *client : qAsConst(mClients)) {
                client->waitForReply();
            }
        },
        Qt::QueuedConnection);
}

void KOLEClipboardMgr::waitForSends()
{
    QThread *self = QThread::currentThread();
    // A blocking call from the send thread to itself would never return.
    if (self == mSendThread) {
        return;
    }
    // The empty call queues behind the sends already posted, so its return means that those have
    // run.
    QMetaObject::invokeMethod(
        mSendContext, [] {}, Qt::BlockingQueuedConnection);
}

// Tells whether a local change is just the echo of what the peer sent. After "abc" from the peer,
// a change to "abc" is skipped; once the user copies "x" the guard is cleared, and copying "abc"
// again is sent.
bool KOLEClipboardMgr::cameFromPeer(Kind kind, const QString &text, const QImage &image,
                                    const KClipboardFiles &files)
{
    bool same = false;
    if (kind == mAppliedKind) {
        switch (kind) {
        case TextKind:
            same = text == mAppliedText;
            break;
        case ImageKind:
            same = comparable(image) == mAppliedImage;
            break;
        case FilesKind:
            same = copiedItems(files) == mAppliedPaths;
            break;
        default:
            break;
        }
    }
    // A match leaves the guard standing, so a second change signal for the same content is skipped
    // too.
    if (same) {
        emit sigLog(QStringLiteral("[Send] skipped, content came from the peer"));
        return true;
    }
    // Anything else the user copies ends the echo guard.
    mAppliedKind = NoKind;
    mAppliedText.clear();
    mAppliedImage = QImage();
    mAppliedPaths.clear();
    return false;
}

void KOLEClipboardMgr::onLocalText(const QString &text)
{
    if (cameFromPeer(TextKind, text, {})) {
        return;
    }
    // The log names what was copied, never what it says: passwords are copied too.
    emit sigLog(QStringLiteral("[Send] text, ") + lanlog::contentSummary(text.toUtf8()));
    // Outside mode 0 a copy is only kept, replacing the previous one, until sendClipboard() or
    // sendClipboardTo() is called.
    if (mMode != 0) {
        mPendingKind = TextKind;
        mPendingText = text;
        mIsPendingSent = false;
        return;
    }
    runOnSendThread([this, text] {
        // The client is chosen when the action runs, not when it is queued, because which one is
        // free can change in between.
        if (KOLEClipboardClient *client = freeClient()) {
            client->SetClipboardToText(text);
        } else {
            qCInfo(lcLan) << "[Send] dropped, no free client";
        }
    });
}

void KOLEClipboardMgr::onLocalImage(const QImage &image)
{
    if (cameFromPeer(ImageKind, {}, image)) {
        return;
    }
    emit sigLog(QStringLiteral("[Send] Image"));
    if (mMode != 0) {
        // The kind decides which pending field is sent, so older text or files left in the other
        // fields do no harm.
        mPendingKind = ImageKind;
        mPendingImage = image;
        mIsPendingSent = false;
        return;
    }
    runOnSendThread([this, image] {
        if (KOLEClipboardClient *client = freeClient()) {
            client->SetClipboardToImage(image);
        } else {
            qCInfo(lcLan) << "[Send] dropped, no free client";
        }
    });
}

void KOLEClipboardMgr::onLocalFiles(const KClipboardFiles &files)
{
    if (cameFromPeer(FilesKind, {}, {}, files)) {
        return;
    }
    emit sigLog(QStringLiteral("[Send] Files"));
    if (mMode != 0) {
        mPendingKind = FilesKind;
        mPendingFiles = files;
        mIsPendingSent = false;
        return;
    }
    // The set is captured by value, as the action runs later on another thread. Requests for the
    // files themselves come back through onRequireFile().
    runOnSendThread([this, files] {
        if (KOLEClipboardClient *client = freeClient()) {
            client->SetClipboardToFiles(files);
        } else {
            qCInfo(lcLan) << "[Send] dropped, no free client";
        }
    });
}

void KOLEClipboardMgr::onReceivedText(const QString &text)
{
    if (!mIsEnabled) {
        return;
    }
    emit sigLog(QStringLiteral("[receive] text, ") + lanlog::contentSummary(text.toUtf8()));
    // Recorded before setText(), because the clipboard may report the change while that call is
    // still running.
    mAppliedKind = TextKind;
    mAppliedText = text;
    mOleClipboard->setText(text);
}

void KOLEClipboardMgr::onReceivedImage(const QImage &image)
{
    if (!mIsEnabled) {
        return;
    }
    emit sigLog(QStringLiteral("[receive] image"));
    mAppliedKind = ImageKind;
    // Kept in the converted form, since cameFromPeer() converts only the local side.
    mAppliedImage = comparable(image);
    mOleClipboard->setImage(image);
}

void KOLEClipboardMgr::onReceivedFiles(const KClipboardFiles &files, const QString &fromIp, int)
{
    if (!mIsEnabled) {
        return;
    }
    emit sigLog(QStringLiteral("[receive] files"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Free space is measured where the cache folder lies, as received files are stored below it.
    // An empty string means the set is accepted.
    const QString refusal = KCloudClipboardRules::fetchRefusal(files, QStorageInfo(cache).bytesAvailable());
    if (!refusal.isEmpty()) {
        const QString text = QStringLiteral("[Fetch] set refused: ") + refusal;
        emit sigLog(text);
        qCInfo(lcLan).noquote() << text;
        return;
    }
    // The OLE clipboard also needs the sender's address to fetch the files from; any other
    // clipboard just gets the set.
    if (auto *ole = qobject_cast<KOLEClipboardDll4Qt *>(mOleClipboard)) {
        if (!ole->setOleFiles(files, fromIp)) {
            qCInfo(lcLan) << "[receive] files not fetched:" << files.list.size() << "entries";
        }
    } else {
        mOleClipboard->setFiles(files);
    }
}

// Runs on the message server's emitting thread. True means that a client was claimed and the push
// queued, not that the file was sent.
bool KOLEClipboardMgr::onRequireFile(const QString &ip, int port, const QString &filePath)
{
    emit sigLog(QStringLiteral("[Send] SendRequireFile ") + ip + QLatin1Char(' ') + QString::number(port) +
                QLatin1Char(' ') + lanlog::peerText(filePath));
    for (KOLEClipboardClient *client : qAsConst(mClients)) {
        // Claiming here, before the task starts, keeps the next request from choosing the same
        // client while this one still waits for a pool thread.
        if (client->claimForSending()) {
            // The file is read and handed to its connection on a pool thread: the message server
            // answers the peer's next request meanwhile, instead of after this file's first piece or
            // a new connection's handshake. A push that cannot start ends like an unanswered one, at
            // the asker's silence limit, as a "busy" answer would after its retries.
            mPushPool.start([client, ip, port, filePath] {
                if (!client->sendFile(ip, port, filePath)) {
                    qCInfo(lcLan).noquote() << "[Send] file push not started:" << lanlog::peerText(filePath);
                }
            });
            return true;
        }
    }
    qCInfo(lcLan) << "[Send] file request not served, no free client";
    return false;
}

// Sends the pending content once. After a copy the first call queues it, and further calls do
// nothing until a new copy resets mIsPendingSent.
void KOLEClipboardMgr::sendPending(const QString &address, int port, bool setPeer)
{
    if (mIsPendingSent) {
        return;
    }
    mIsPendingSent = true;
    // Copied out of the members because a new local copy may overwrite them before the send thread
    // gets to this action.
    const int kind = mPendingKind;
    const QString text = mPendingText;
    const QImage image = mPendingImage;
    const KClipboardFiles files = mPendingFiles;
    runOnSendThread([this, kind, text, image, files, address, port, setPeer] {
        KOLEClipboardClient *client = freeClient();
        if (!client) {
            qCInfo(lcLan) << "[Send] dropped, no free client";
            return;
        }
        // The address is set inside the action, as only here it is known which client will send.
        if (setPeer) {
            client->setPeer(address, port);
        }
        if (kind == ImageKind) {
            client->SetClipboardToImage(image);
        } else if (kind == TextKind) {
            client->SetClipboardToText(text);
        } else {
            client->SetClipboardToFiles(files);
        }
    });
}

// Gives no address, so the client keeps the peer it already has.
void KOLEClipboardMgr::sendClipboard()
{
    sendPending({}, 0, false);
}

void KOLEClipboardMgr::sendClipboardTo(const QString &address, int port)
{
    sendPending(address, port, true);
}

// Shares the send thread with clipboard content and so keeps its place in the order, but is sent
// at once whatever the mode, without touching the pending content.
void KOLEClipboardMgr::sendDeviceArray(const QByteArray &array, const QString &address)
{
    runOnSendThread([this, array, address] {
        KOLEClipboardClient *client = freeClient();
        if (!client) {
            qCInfo(lcLan) << "[Send] dropped, no free client";
            return;
        }
        client->setPeer(address, 33333);
        client->SetDeviceArray(array);
    });
}
