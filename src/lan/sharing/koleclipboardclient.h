#pragma once

#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardfiles.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QSharedPointer>
#include <QVariantMap>

#include <atomic>
#include <functional>

class JQNetworkClient;

// Sends one clipboard action to the peer's message server, or pushes one file to a peer's file server;
// each message goes through a fresh transport client (and so a connection of its own), a file request
// through the connection of the last one while the peer keeps it open, a push through the connection
// of the last push to the same server when the server took that one whole.
class KOLEClipboardClient : public QObject
{
    Q_OBJECT

public:
    explicit KOLEClipboardClient(const KClipboardEndpoints &endpoints);
    ~KOLEClipboardClient() override;

    void setPeer(const QString &ip, int port);
    QString localIp() const { return endpoints_.ip; }
    const KClipboardEndpoints &endpoints() const { return endpoints_; }

    // onReply, when given, gets the peer's reply map, on a transport thread.
    bool sendPayloadData(const QString &action, const QByteArray &data,
                         const std::function<void(const QVariantMap &)> &onReply = {});
    bool SetClipboardToText(const QString &text);
    bool SetClipboardToImage(const QImage &image);
    bool SetClipboardToFiles(const KClipboardFiles &files);
    bool SetDeviceArray(const QByteArray &array);
    // Empties this pair's received-file folder (files only), then asks the peer for filePath; onReply
    // gets the peer's answer. Requests go through one connection while the peer keeps it open.
    bool requireFile(const QString &filePath, const std::function<void(const QVariantMap &)> &onReply = {});
    // Asks for a file the pair writes straight to its target: the received-file folder is not touched.
    bool requireFileForTarget(const QString &filePath,
                              const std::function<void(const QVariantMap &)> &onReply);
    // Removes the files (not sub-folders) a buffered push left in this pair's received-file folder.
    void clearReceivedFiles();

    // Pushes filePath to the file server at ip:port; false when no push started. The flag
    // fileSending is cleared exactly once when the push ends, whatever way it ends.
    bool sendFile(const QString &ip, int port, const QString &filePath);
    bool sendFileToPeer(const QString &filePath);

    // Waits until the peer answered the latest message, the message failed or waits were cancelled;
    // on the thread that sends. Each message has a connection of its own, so without this wait the
    // peer may handle two quick messages in the wrong order.
    void waitForReply();

    // Readies the transport client of the next message ahead of time, so the message goes out at once.
    void prepareNextMessage();
    // Ends a connect wait under way as failed, and makes every later message and push fail at once;
    // from any thread. For an owner going away while the peer does not answer.
    void cancelWaits();

    // Claims the client for a push; false when it is already pushing.
    bool claimForSending();
    bool isFileSending() const { return fileSending_->load(); }

    // The folder where this pair's file server keeps what it received (see KOLEClipboardFileServer).
    QString receivedFileFolder() const;

    static QVariantMap replyMapFromPayload(const QByteArray &payload);

private:
    QSharedPointer<JQNetworkClient> begunClient(bool fileTransfer) const;
    // The client begun ahead for the next message, or a new one.
    QSharedPointer<JQNetworkClient> takeFreshClient();
    bool send(const QSharedPointer<JQNetworkClient> &client, const QString &action, const QByteArray &data,
              const std::function<void(const QVariantMap &)> &onReply);
    // The client of the last file request when it still holds its connection to the peer, else a new one.
    QSharedPointer<JQNetworkClient> requestClient();
    // The client of the last push when it may carry a push to ip:port, else null.
    QSharedPointer<JQNetworkClient> reusableFileClient(const QString &ip, int port);
    // Makes client the current one of slot, the one it held going to *previous; false (and client
    // aborted) once cancelled.
    bool install(QSharedPointer<JQNetworkClient> &slot, const QSharedPointer<JQNetworkClient> &client,
                 QSharedPointer<JQNetworkClient> *previous);

    KClipboardEndpoints endpoints_;
    // The clients' slots change on the sending thread and are read by cancelWaits().
    QMutex clientsMutex_;
    bool cancelled_ = false;
    QSharedPointer<JQNetworkClient> payloadClient_;
    QSharedPointer<JQNetworkClient> nextPayloadClient_;
    QSharedPointer<JQNetworkClient> requestClient_;
    QSharedPointer<JQNetworkClient> fileClient_;
    // Where fileClient_ is connected, and whether its last push ended in the server's reply.
    QString fileClientPeer_;
    int fileClientPort_ = 0;
    QSharedPointer<std::atomic<bool>> fileClientReusable_;
    // Released once the latest message has its answer; shared with that message's callbacks.
    QSharedPointer<QSemaphore> replied_;
    // Shared with the push's callbacks, which may run after this client is gone.
    QSharedPointer<std::atomic<bool>> fileSending_;
};
