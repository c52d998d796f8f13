#pragma once

#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardfiles.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QVariantMap>

#include <atomic>

class JQNetworkClient;

// Sends one clipboard action to the peer's message server, or pushes one file to a peer's file server;
// each message and each push goes through a fresh transport client.
class KOLEClipboardClient : public QObject
{
    Q_OBJECT

public:
    explicit KOLEClipboardClient(const KClipboardEndpoints &endpoints);
    KOLEClipboardClient(const QString &peerIp, int peerMsgPort);
    ~KOLEClipboardClient() override;

    void setPeer(const QString &ip, int port);
    QString localIp() const { return endpoints_.ip; }
    const KClipboardEndpoints &endpoints() const { return endpoints_; }

    bool sendPayloadData(const QString &action, const QByteArray &data);
    bool SetClipboardToText(const QString &text);
    bool SetClipboardToImage(const QImage &image);
    bool SetClipboardToFiles(const KClipboardFiles &files);
    bool SetDeviceArray(const QByteArray &array);
    // Empties this pair's received-file folder (files only), then asks the peer for filePath.
    bool requireFile(const QString &filePath);

    // Pushes filePath to the file server at ip:port; false when no push started. The flag
    // fileSending is cleared exactly once when the push ends, whatever way it ends.
    bool sendFile(const QString &ip, int port, const QString &filePath);
    bool sendFileToPeer(const QString &filePath);

    // Claims the client for a push; false when it is already pushing.
    bool claimForSending();
    bool isFileSending() const { return fileSending_->load(); }

    // The folder where this pair's file server keeps what it received (see KOLEClipboardFileServer).
    QString receivedFileFolder() const;

    static QVariantMap replyMapFromPayload(const QByteArray &payload);

private:
    KClipboardEndpoints endpoints_;
    QSharedPointer<JQNetworkClient> payloadClient_;
    QSharedPointer<JQNetworkClient> fileClient_;
    // Shared with the push's callbacks, which may run after this client is gone.
    QSharedPointer<std::atomic<bool>> fileSending_;
};
