#include "lan/sharing/koleclipboardmgr.h"

#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboarddll4qt.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/koleclipboardclient.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>

namespace
{

QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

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
    mOleClipboard = clipboard ? clipboard : new KClipboardDll4Qt;

    mSendThread = new QThread;
    mSendThread->setObjectName(QStringLiteral("clipboard-send"));
    mSendContext = new QObject;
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
    connect(mMsgServer, &KOLEClipboardMsgServer::sigSendRequireFile, this, &KOLEClipboardMgr::onRequireFile,
            Qt::DirectConnection);
    connect(mMsgServer, &KOLEClipboardMsgServer::sigDeviceArray, this, &KOLEClipboardMgr::sigUpdatArray);
    mMsgServer->begin();
}

KOLEClipboardMgr::~KOLEClipboardMgr()
{
    // The send thread finishes what it holds first: its actions use the clients.
    mSendThread->quit();
    mSendThread->wait();
    delete mSendContext;
    delete mSendThread;

    mMsgServer->disconnect();
    disconnect(mMsgServer, nullptr, this, nullptr);
    delete mMsgServer;
    mOleClipboard->disconnect();
    disconnect(mOleClipboard, nullptr, this, nullptr);
    delete mOleClipboard;
    for (KOLEClipboardClient *client : qAsConst(mClients)) {
        client->disconnect();
        delete client;
    }
    mClients.clear();
}

bool KOLEClipboardMgr::begin()
{
    mIsEnabled = true;
    return mOleClipboard->startWatch();
}

void KOLEClipboardMgr::stop()
{
    mIsEnabled = false;
    mOleClipboard->stopWatch();
}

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
    QMetaObject::invokeMethod(mSendContext, std::move(action), Qt::QueuedConnection);
}

void KOLEClipboardMgr::waitForSends()
{
    QThread *self = QThread::currentThread();
    if (self == mSendThread) {
        return;
    }
    QMetaObject::invokeMethod(
        mSendContext, [] {}, Qt::BlockingQueuedConnection);
}

bool KOLEClipboardMgr::cameFromPeer(Kind kind, const QString &text, const QImage &image)
{
    bool same = false;
    if (kind == mAppliedKind) {
        same =
            kind == TextKind ? text == mAppliedText : kind == ImageKind && comparable(image) == mAppliedImage;
    }
    if (same) {
        emit sigLog(QStringLiteral("[Send] skipped, content came from the peer"));
        return true;
    }
    // Anything else the user copies ends the echo guard.
    mAppliedKind = NoKind;
    mAppliedText.clear();
    mAppliedImage = QImage();
    return false;
}

void KOLEClipboardMgr::onLocalText(const QString &text)
{
    if (cameFromPeer(TextKind, text, {})) {
        return;
    }
    emit sigLog(QStringLiteral("[Send]") + text);
    if (mMode != 0) {
        mPendingKind = TextKind;
        mPendingText = text;
        mIsPendingSent = false;
        return;
    }
    runOnSendThread([this, text] {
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
    cameFromPeer(FilesKind, {}, {});
    emit sigLog(QStringLiteral("[Send] Files"));
    if (mMode != 0) {
        mPendingKind = FilesKind;
        mPendingFiles = files;
        mIsPendingSent = false;
        return;
    }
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
    emit sigLog(QStringLiteral("[receive] ") + text);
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
    mAppliedImage = comparable(image);
    mOleClipboard->setImage(image);
}

void KOLEClipboardMgr::onReceivedFiles(const KClipboardFiles &files, const QString &, int)
{
    if (!mIsEnabled) {
        return;
    }
    emit sigLog(QStringLiteral("[receive] files"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString refusal = KCloudClipboardRules::fetchRefusal(files, QStorageInfo(cache).bytesAvailable());
    if (!refusal.isEmpty()) {
        const QString text = QStringLiteral("[Fetch] set refused: ") + refusal;
        emit sigLog(text);
        qCInfo(lcLan).noquote() << text;
        return;
    }
    // Received file sets are not offered on this desktop yet; the local clipboard stays as it is.
    if (!mOleClipboard->setFiles(files)) {
        qCInfo(lcLan) << "[receive] files not offered:" << files.list.size() << "entries";
    }
}

bool KOLEClipboardMgr::onRequireFile(const QString &ip, int port, const QString &filePath)
{
    emit sigLog(QStringLiteral("[Send] SendRequireFile ") + ip + QLatin1Char(' ') + QString::number(port) +
                QLatin1Char(' ') + filePath);
    for (KOLEClipboardClient *client : qAsConst(mClients)) {
        if (client->claimForSending()) {
            return client->sendFile(ip, port, filePath);
        }
    }
    qCInfo(lcLan) << "[Send] file request not served, no free client";
    return false;
}

void KOLEClipboardMgr::sendPending(const QString &address, int port, bool setPeer)
{
    if (mIsPendingSent) {
        return;
    }
    mIsPendingSent = true;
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

void KOLEClipboardMgr::sendClipboard()
{
    sendPending({}, 0, false);
}

void KOLEClipboardMgr::sendClipboardTo(const QString &address, int port)
{
    sendPending(address, port, true);
}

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
