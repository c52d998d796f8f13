#include "lan/sharing/koleclipboardclient.h"

#include "lan/network/jqnetworkclient.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboardsentsets.h"
#include "lan/sharing/koleclipboardfileserver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Our side of every connection is the session's own address, so the peer can tell who asks.
void bindToLocalAddress(const QSharedPointer<JQNetworkClient> &client, const QString &ip)
{
    const QHostAddress address(ip);
    if (!address.isNull()) {
        client->connectSettings()->localAddress = address;
    }
}

} // namespace

KOLEClipboardClient::KOLEClipboardClient(const KClipboardEndpoints &endpoints)
    : endpoints_(endpoints), fileSending_(QSharedPointer<std::atomic<bool>>::create(false))
{
}

KOLEClipboardClient::~KOLEClipboardClient() = default;

void KOLEClipboardClient::setPeer(const QString &ip, int port)
{
    endpoints_.peerIp = ip;
    endpoints_.peerMsgPort = quint16(port);
}

QVariantMap KOLEClipboardClient::replyMapFromPayload(const QByteArray &payload)
{
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    return document.isObject() ? document.object().toVariantMap() : QVariantMap();
}

QSharedPointer<JQNetworkClient> KOLEClipboardClient::begunClient(bool fileTransfer) const
{
    if (!endpoints_.tls) {
        // Clipboard content never travels in clear.
        qCInfo(lcLan) << "[Client]"
                      << "no TLS, nothing sent";
        return nullptr;
    }
    const QSharedPointer<JQNetworkClient> client = JQNetworkClient::createClient(fileTransfer);
    client->connectSettings()->tls = endpoints_.tls;
    if (fileTransfer) {
        // A large file's push may take that long before its reply.
        client->connectSettings()->replyWaitTimeMs = 1800000;
    }
    bindToLocalAddress(client, endpoints_.ip);
    if (!client->begin()) {
        qCInfo(lcLan) << "[Client]"
                      << "client_: begin fail";
        return nullptr;
    }
    return client;
}

bool KOLEClipboardClient::install(QSharedPointer<JQNetworkClient> &slot,
                                  const QSharedPointer<JQNetworkClient> &client,
                                  QSharedPointer<JQNetworkClient> *previous)
{
    QMutexLocker locker(&clientsMutex_);
    if (cancelled_) {
        client->abortConnectWaits();
        return false;
    }
    *previous = std::exchange(slot, client);
    return true;
}

void KOLEClipboardClient::prepareNextMessage()
{
    {
        QMutexLocker locker(&clientsMutex_);
        if (cancelled_ || nextPayloadClient_) {
            return;
        }
    }
    const QSharedPointer<JQNetworkClient> client = begunClient(false);
    QMutexLocker locker(&clientsMutex_);
    if (!cancelled_ && client) {
        nextPayloadClient_ = client;
    }
}

void KOLEClipboardClient::cancelWaits()
{
    QList<QSharedPointer<JQNetworkClient>> clients;
    {
        QMutexLocker locker(&clientsMutex_);
        cancelled_ = true;
        clients = {payloadClient_, nextPayloadClient_, requestClient_, fileClient_};
        if (replied_) {
            replied_->release();
        }
    }
    for (const QSharedPointer<JQNetworkClient> &client : qAsConst(clients)) {
        if (client) {
            client->abortConnectWaits();
        }
    }
}

QSharedPointer<JQNetworkClient> KOLEClipboardClient::takeFreshClient()
{
    QSharedPointer<JQNetworkClient> client;
    {
        QMutexLocker locker(&clientsMutex_);
        client = std::exchange(nextPayloadClient_, nullptr);
    }
    if (!client) {
        client = begunClient(false);
    }
    return client;
}

bool KOLEClipboardClient::sendPayloadData(const QString &action, const QByteArray &data,
                                          const std::function<void(const QVariantMap &)> &onReply)
{
    QSharedPointer<JQNetworkClient> client = takeFreshClient();
    // The previous client goes once this message is out: while one client is alive the transport's
    // threads stay, and making them anew for every message costs more than the message.
    QSharedPointer<JQNetworkClient> previous;
    if (!client || !install(payloadClient_, client, &previous)) {
        return false;
    }
    return send(client, action, data, onReply);
}

bool KOLEClipboardClient::send(const QSharedPointer<JQNetworkClient> &client, const QString &action,
                               const QByteArray &data,
                               const std::function<void(const QVariantMap &)> &onReply)
{
    const QString peerIp = endpoints_.peerIp;
    const quint16 peerPort = endpoints_.peerMsgPort;
    const auto replied = QSharedPointer<QSemaphore>::create();
    {
        QMutexLocker locker(&clientsMutex_);
        replied_ = replied;
    }
    client->sendPayloadData(
        peerIp, peerPort, action, data, {},
        [peerIp, peerPort, action, onReply, replied](const QPointer<JQNetworkConnect> &,
                                                     const QSharedPointer<JQNetworkPackage> &package) {
            const QVariantMap reply = replyMapFromPayload(package->payloadData());
            qCInfo(lcLan).noquote() << "[Client]"
                                    << "[Info] " << peerIp << peerPort << action
                                    << (reply.value(QStringLiteral("succeed")).toBool() ? "true" : "false")
                                    << lanlog::peerText(reply.value(QStringLiteral("message")).toString());
            if (onReply) {
                onReply(reply);
            }
            replied->release();
        },
        [peerIp, peerPort, action, replied](const QPointer<JQNetworkConnect> &) {
            qCInfo(lcLan).noquote() << "[Client]"
                                    << "[Error] " << peerIp << peerPort << action;
            replied->release();
        });
    return true;
}

void KOLEClipboardClient::waitForReply()
{
    QSharedPointer<QSemaphore> replied;
    {
        QMutexLocker locker(&clientsMutex_);
        replied = replied_;
        if (!replied || cancelled_) {
            return;
        }
    }
    // The transport fails a message whose reply does not come within its reply wait (30 s); the bound
    // only guards against a callback that never runs.
    if (!replied->tryAcquire(1, 40000)) {
        qCInfo(lcLan) << "[Client]"
                      << "no answer from the peer, next message goes anyway";
    }
    QMutexLocker locker(&clientsMutex_);
    if (replied_ == replied) {
        replied_.reset();
    }
}

bool KOLEClipboardClient::SetClipboardToText(const QString &text)
{
    return sendPayloadData(QStringLiteral("SetClipboardToText"),
                           compactJson({{QStringLiteral("text"), text}}));
}

bool KOLEClipboardClient::SetClipboardToImage(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return sendPayloadData(QStringLiteral("SetClipboardToImage"), bytes);
}

bool KOLEClipboardClient::SetClipboardToFiles(const KClipboardFiles &files)
{
    // Only the peer a set was sent to may fetch its files afterwards.
    KClipboardSentSets::instance().record(files, QHostAddress(endpoints_.peerIp));
    // Written as JSON at once: a large set's detour through a variant map cost more than the rest.
    const QJsonObject message{{QStringLiteral("ip"), endpoints_.ip},
                              {QStringLiteral("port"), int(endpoints_.filePort)},
                              {QStringLiteral("filePath"), files.toJson()}};
    return sendPayloadData(QStringLiteral("SetClipboardToFiles"), compactJson(message));
}

bool KOLEClipboardClient::SetDeviceArray(const QByteArray &array)
{
    return sendPayloadData(QStringLiteral("SetDeviceArray"), array);
}

QString KOLEClipboardClient::receivedFileFolder() const
{
    return KOLEClipboardFileServer::receivedFileFolder(endpoints_.filePort);
}

void KOLEClipboardClient::clearReceivedFiles()
{
    // Sub-folders are not ours to remove.
    const QFileInfoList entries =
        QDir(receivedFileFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        QFile::remove(entry.absoluteFilePath());
    }
}

bool KOLEClipboardClient::requireFile(const QString &filePath,
                                      const std::function<void(const QVariantMap &)> &onReply)
{
    // The previous file of this pair goes.
    clearReceivedFiles();
    return requireFileForTarget(filePath, onReply);
}

bool KOLEClipboardClient::requireFileForTarget(const QString &filePath,
                                               const std::function<void(const QVariantMap &)> &onReply)
{
    const QJsonObject request{{QStringLiteral("ip"), endpoints_.ip},
                              {QStringLiteral("port"), int(endpoints_.filePort)},
                              {QStringLiteral("filePath"), filePath}};
    const QSharedPointer<JQNetworkClient> client = requestClient();
    return client && send(client, QStringLiteral("requireFile"), compactJson(request), onReply);
}

QSharedPointer<JQNetworkClient> KOLEClipboardClient::requestClient()
{
    // A set asks for its files one after another: a TLS handshake per file would cost more than a
    // small file takes. The peer answers each request on its own, so one connection carries them all.
    {
        QMutexLocker locker(&clientsMutex_);
        if (cancelled_) {
            return nullptr;
        }
        if (requestClient_ && requestClient_->containsConnect(endpoints_.peerIp, endpoints_.peerMsgPort)) {
            return requestClient_;
        }
    }
    QSharedPointer<JQNetworkClient> client = takeFreshClient();
    QSharedPointer<JQNetworkClient> previous;
    if (!client || !install(requestClient_, client, &previous)) {
        return nullptr;
    }
    return client;
}

bool KOLEClipboardClient::claimForSending()
{
    bool expected = false;
    return fileSending_->compare_exchange_strong(expected, true);
}

QSharedPointer<JQNetworkClient> KOLEClipboardClient::reusableFileClient(const QString &ip, int port)
{
    QMutexLocker locker(&clientsMutex_);
    if (cancelled_ || !fileClient_ || !fileClientReusable_ || !fileClientReusable_->load() ||
        fileClientPeer_ != ip || fileClientPort_ != port ||
        !fileClient_->containsConnect(ip, quint16(port))) {
        return nullptr;
    }
    return fileClient_;
}

bool KOLEClipboardClient::sendFile(const QString &ip, int port, const QString &filePath)
{
    const QSharedPointer<std::atomic<bool>> sending = fileSending_;
    sending->store(true);
    // A set is fetched one file after another from the same server: the connection of the last push
    // carries the next, as a TLS handshake per file would cost more than a small file takes.
    QSharedPointer<JQNetworkClient> client = reusableFileClient(ip, port);
    if (!client) {
        client = begunClient(true);
        if (!client) {
            sending->store(false);
            return false;
        }
        QSharedPointer<JQNetworkClient> previous;
        if (!install(fileClient_, client, &previous) ||
            !client->waitForCreateConnect(ip, quint16(port), -1)) {
            sending->store(false);
            return false;
        }
        QMutexLocker locker(&clientsMutex_);
        fileClientPeer_ = ip;
        fileClientPort_ = port;
        fileClientReusable_ = QSharedPointer<std::atomic<bool>>::create(false);
    }
    // Only a connection whose last push the server took whole carries another: the server closes the
    // connection of a push it gave up on, and a push sent into that close would be lost.
    QSharedPointer<std::atomic<bool>> reusable;
    {
        QMutexLocker locker(&clientsMutex_);
        reusable = fileClientReusable_;
    }
    reusable->store(false);
    // Exactly one of the two callbacks runs, also for a push refused after connecting (the file went
    // away or is a folder): either way the client is free again.
    const qint32 randomFlag = client->sendFileData(
        ip, quint16(port), QStringLiteral("sendFile"), QFileInfo(filePath), {},
        [sending, reusable, ip, port, filePath](const QPointer<JQNetworkConnect> &,
                                                const QSharedPointer<JQNetworkPackage> &) {
            reusable->store(true);
            sending->store(false);
            qCInfo(lcLan).noquote() << "[Client]"
                                    << "[Info] sendFileData" << ip << port << lanlog::peerText(filePath);
        },
        [sending, ip, port, filePath](const QPointer<JQNetworkConnect> &) {
            sending->store(false);
            qCInfo(lcLan).noquote() << "[Client]"
                                    << "[Error] sendFileData fail" << ip << port
                                    << lanlog::peerText(filePath);
        });
    qCInfo(lcLan).noquote() << "[Client]" << this << ip << port << lanlog::peerText(filePath)
                            << "Client: sendFileData reply:" << randomFlag;
    return randomFlag != 0;
}

bool KOLEClipboardClient::sendFileToPeer(const QString &filePath)
{
    return sendFile(endpoints_.peerIp, endpoints_.peerFilePort, filePath);
}
