#pragma once

#include "lan/network/jqnetworkprocessor.h"
#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardfiles.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWaitCondition>

#include <functional>

class JQNetworkConnect;
class JQNetworkPackage;
class JQNetworkServer;

// Receives the files a peer pushes for this pair, each written to its target or handed to a reader
// through a buffer. The pair takes only pushes of the entries it was armed for, and stops asking for
// pieces while the reader lags behind.
class KOLEClipboardFileServer : public JQNetworkProcessor
{
    Q_OBJECT

public:
    using PeerFilter = std::function<bool(const QHostAddress &)>;

    static constexpr qint64 defaultHighWaterBytes = 314572800;
    static constexpr int defaultHoldLimitMs = 20100;
    // Piece requests outstanding for a push written straight to its file (the sender may announce fewer).
    static constexpr int targetPieceWindow = 4;
    // Files armed at once; bounds what a fetch may keep outstanding with one peer.
    static constexpr int maximumArmed = 16;

    explicit KOLEClipboardFileServer(const KClipboardEndpoints &endpoints);
    ~KOLEClipboardFileServer() override;

    void setPeerFilter(const PeerFilter &filter) { peerFilter_ = filter; }
    void setHighWaterBytes(qint64 bytes) { highWaterBytes_ = bytes; }
    void setHoldLimitMs(int ms) { holdLimitMs_ = ms; }
    bool begin();

    // ~/.cache/Tolvo/Orvane/KClipboardTemp/<port>: private to this user, beside the set folder.
    static QString receivedFileFolder(quint16 filePort);
    // Makes the folder, each level private to us; false when a level is a link or not ours.
    static bool preparePrivateFolder(const QString &folder);

    // Empties the buffer; from now on only a push of entry's name and size is taken. With a target
    // path the push is written there (and not buffered); without one its bytes go to the buffer. The
    // connection of an earlier push is closed unless that push came whole.
    // Returns the number of this arming, for refuseArmed().
    quint64 armForFile(const KFileInfo &entry, const QString &targetPath = QString());
    // Arms one more file beside those armed already, its push written to targetPath; 0 when
    // maximumArmed files are armed already. Two armed files of the same name and size cannot be told
    // apart: the caller arms one at a time.
    quint64 addArmedFile(const KFileInfo &entry, const QString &targetPath);
    // Takes no push any more; the push under way, if any, is closed.
    void disarm();
    // Takes no push for that arming any more; its push is closed unless it came whole.
    void disarm(quint64 arming);
    // The peer answered that it will not push the file of arming number `arming`: its wait ends now.
    // From any thread; a later arming is not touched.
    void refuseArmed(quint64 arming);

    enum class WaitResult { Done, Silent, Cancelled, Refused };
    // Blocks until the latest armed file was written whole, no piece came for silentMs, the peer
    // refused it, or cancelWaits().
    WaitResult waitForArmedFile(int silentMs);
    // Blocks until one of the armed files was written whole, went silentMs without a piece or was
    // refused (its arming goes to *arming), or cancelWaits(); an ended arming stays armed until
    // disarm(arming).
    WaitResult waitForAnyArmedFile(int silentMs, quint64 *arming);
    void cancelWaits();
    // Moves up to maximum bytes from the front of the buffer out; lets a held push go on once the
    // buffer is below the mark again.
    QByteArray takeFileData(qint64 maximum);
    qint64 bufferedBytes() const;
    // The most the buffer held since the pair was last armed.
    qint64 peakBufferedBytes() const;

    void packageReceivingCallback(const QPointer<JQNetworkConnect> &connection,
                                  const QSharedPointer<JQNetworkPackage> &package, const qint32 &randomFlag,
                                  const qint64 &payloadCurrentIndex, const qint64 &payloadCurrentSize,
                                  const qint64 &payloadTotalSize);

    QByteArray fileDataBuffer;
    mutable QMutex fileDataMutex;

public slots:
    void sendFile(const QFileInfo &received, QVariantMap &send);

private:
    // One file this pair waits for.
    struct Arm {
        quint64 number = 0;
        QString name;
        qint64 size = -1;
        // Empty: the push goes to the buffer.
        QString target;
        QPointer<JQNetworkConnect> connect;
        qint32 flag = 0;
        qint64 bytes = 0;
        // When the last piece came (or the arming), on clock_.
        qint64 activeMs = 0;
        bool open = true;
        bool done = false;
        bool refused = false;
    };

    bool acceptsFile(const QString &fileName, qint64 fileSize);
    void releaseHeld();
    Arm *armOf(const QPointer<JQNetworkConnect> &connect, qint32 flag);
    Arm *armNumbered(quint64 arming);
    // Under fileDataMutex: a new arm of entry; the caller has made room.
    quint64 appendArm(const KFileInfo &entry, const QString &targetPath);
    static QPointer<JQNetworkConnect> unfinishedConnect(const Arm &arm);

    KClipboardEndpoints endpoints_;
    PeerFilter peerFilter_;
    QSharedPointer<JQNetworkServer> server_;
    qint64 highWaterBytes_ = defaultHighWaterBytes;
    int holdLimitMs_ = defaultHoldLimitMs;

    // Under fileDataMutex.
    QVector<Arm> arms_;
    QPointer<JQNetworkConnect> heldConnect_;
    qint32 heldFlag_ = 0;
    quint64 holdGeneration_ = 0;
    qint64 peakBytes_ = 0;
    quint64 arming_ = 0;
    bool cancelled_ = false;
    QElapsedTimer clock_;
    QWaitCondition armedChanged_;
};
