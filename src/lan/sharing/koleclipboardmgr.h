#pragma once

#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardfiles.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>

class KClipboardDll4Qt;
class KOLEClipboardClient;
class KOLEClipboardMsgServer;
class QHostAddress;
class QThread;

// One clipboard transfer session with one peer: relays local clipboard changes to it (at once in mode
// 0, kept until a send request otherwise) and applies what the peer sends while enabled. Lives on the
// GUI thread; client actions run in call order on a send thread of its own, because a send may wait
// for its connection for seconds.
class KOLEClipboardMgr : public QObject
{
    Q_OBJECT

public:
    using PeerFilter = std::function<bool(const QHostAddress &)>;
    static constexpr int clientCount = 16;

    // filter decides who may talk to the message server (none: everyone). clipboard, when given, is
    // taken over (tests hand in a fake); otherwise the desktop clipboard is used.
    KOLEClipboardMgr(const KClipboardEndpoints &endpoints, int mode, const PeerFilter &filter = {},
                     KClipboardDll4Qt *clipboard = nullptr);
    ~KOLEClipboardMgr() override;

    virtual bool begin();
    virtual void stop();
    virtual void sendClipboard();
    virtual void sendClipboardTo(const QString &address, int port);
    virtual void sendDeviceArray(const QByteArray &array, const QString &address);

    bool isEnabled() const { return mIsEnabled.load(); }
    // Blocks until every action queued so far has run; for tests and orderly shutdown.
    void waitForSends();
    QList<KOLEClipboardClient *> clients() const { return mClients; }
    KClipboardDll4Qt *clipboard() const { return mOleClipboard; }

signals:
    void sigLog(QString msg);
    void sigUpdatArray(QByteArray array);
    void sigLogWithStatus(bool status, QString msg);
    // A set from the peer lost files and was not put on the clipboard (KOLEClipboardDll4QtPrivate).
    void sigSetIncomplete(QStringList items, int missing, QString folder);

public slots:
    void onLocalText(const QString &text);
    void onLocalImage(const QImage &image);
    void onLocalFiles(const KClipboardFiles &files);
    void onReceivedText(const QString &text);
    void onReceivedImage(const QImage &image);
    void onReceivedFiles(const KClipboardFiles &files, const QString &fromIp, int port);
    bool onRequireFile(const QString &ip, int port, const QString &filePath);

private:
    enum Kind { NoKind = -1, TextKind = 0, ImageKind = 1, FilesKind = 2 };

    KOLEClipboardClient *freeClient() const;
    void runOnSendThread(std::function<void()> action);
    void sendPending(const QString &address, int port, bool setPeer);
    // True when the change is what this manager last wrote from the peer; such a change is not relayed.
    bool cameFromPeer(Kind kind, const QString &text, const QImage &image, const KClipboardFiles &files = {});

    KOLEClipboardMsgServer *mMsgServer = nullptr;
    QList<KOLEClipboardClient *> mClients;
    KClipboardDll4Qt *mOleClipboard = nullptr;
    std::atomic<bool> mIsEnabled{false};
    int mMode = 0;
    bool mIsPendingSent = true;
    int mPendingKind = TextKind;
    QString mPendingText;
    QImage mPendingImage;
    KClipboardFiles mPendingFiles;

    Kind mAppliedKind = NoKind;
    QString mAppliedText;
    QImage mAppliedImage;
    QStringList mAppliedPaths;

    QThread *mSendThread = nullptr;
    QObject *mSendContext = nullptr;
    // Where a requested file is read and handed to its connection, off the message server's thread.
    QThreadPool mPushPool;
};
