#pragma once

#include "lan/network/jqnetworkprocessor.h"
#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardfiles.h"
#include "lan/sharing/kcloudclipboardrules.h"

#include <QHostAddress>
#include <QImage>
#include <QSharedPointer>

#include <functional>

class JQNetworkServer;

// The message server of the clipboard: text, images and file sets from the peer go to the local
// clipboard through signals, and the peer's requests for offered files start pushes.
class KOLEClipboardMsgServer : public JQNetworkProcessor
{
    Q_OBJECT

public:
    using PeerFilter = std::function<bool(const QHostAddress &)>;

    // Images larger than this on a side, or in all, are refused before they are decoded.
    static constexpr int maximumImageSide = 16384;
    static constexpr qint64 maximumImagePixels = 64LL * 1024 * 1024;
    // The largest message (an image); each action has its own budget (maximumPayloadBytes()).
    static constexpr qint64 maximumImageBytes = 64LL * 1024 * 1024;
    // What the transport takes at all: more than any action's budget, so that a message past its
    // budget reaches its action and is answered. What a connection holds stays within its receive
    // budget.
    static constexpr qint64 maximumMessageBytes = KCloudClipboardRules::pendingBytesPerConnection;
    static constexpr qint64 maximumDeviceArrayBytes = 1024;
    static constexpr int maximumListEntries = 10000;

    explicit KOLEClipboardMsgServer(const KClipboardEndpoints &endpoints);
    ~KOLEClipboardMsgServer() override;

    // Only peers the filter accepts may connect; set before begin (none: every peer).
    void setPeerFilter(const PeerFilter &filter) { peerFilter_ = filter; }
    bool begin();
    // An image may hold the most; a device array a byte per computer; maps their budgets.
    qint64 maximumPayloadBytes(const QString &action) const override;

signals:
    void sigSetClipboardToText(QString text);
    void sigSetClipboardToImage(QImage image);
    void sigSetClipboardToFiles(KClipboardFiles fileList, QString fromIP, int port);
    void sigDeviceArray(QByteArray array);
    // Connected directly: a receiver returns whether a push started.
    bool sigSendRequireFile(QString ip, int port, QString filePath);

public slots:
    void SetClipboardToText(const QVariantMap &received, QVariantMap &send);
    void SetClipboardToImage(const QByteArray &received, QVariantMap &send);
    void SetClipboardToFiles(const QVariantMap &received, QVariantMap &send);
    void SetDeviceArray(const QByteArray &received, QVariantMap &send);
    void requireFile(const QVariantMap &received, QVariantMap &send);

private:
    QHostAddress currentPeer();

    KClipboardEndpoints endpoints_;
    PeerFilter peerFilter_;
    QSharedPointer<JQNetworkServer> server_;
};
