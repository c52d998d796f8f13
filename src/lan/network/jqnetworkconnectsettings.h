#pragma once

#include "lan/network/jqnetworkpackage.h"

#include <QDir>
#include <QFileDevice>
#include <QHostAddress>
#include <QPointer>
#include <QSharedPointer>
#include <QSslConfiguration>

#include <functional>

class Clock;
class JQNetworkConnect;
class QThreadPool;

using JQNetworkConnectPointer = QPointer<JQNetworkConnect>;
using JQNetworkPackageSharedPointer = QSharedPointer<JQNetworkPackage>;
using JQNetworkSucceedCallback =
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &)>;
using JQNetworkFailCallback = std::function<void(const QPointer<JQNetworkConnect> &)>;

namespace jqnetwork
{
// The piece size when the settings give none.
constexpr qint64 fallbackPieceSize = 1048576;
// However wide a peer announces its window, no more requests than this are outstanding at once.
constexpr int maximumPieceWindow = 16;
} // namespace jqnetwork

// TLS for the connections of a server or client: both sides show a certificate, each is checked
// against what the configuration trusts (no certificate authority: the trusted certificates are the
// pinned ones of the paired computers), and any certificate error ends the connection.
struct JQNetworkTlsSettings {
    // Read for every new connection: own certificate and key, trusted certificates, TLS 1.2 or
    // later, peer verification.
    std::function<QSslConfiguration()> configuration;
    // Client side: the name the server's certificate must carry when connecting to hostName.
    std::function<QString(const QString &hostName)> peerVerifyName;
    // Both sides, after a handshake without error: whether this peer may talk to us. Nothing the peer
    // sends is read before.
    std::function<bool(const QSslCertificate &certificate, const QHostAddress &address)> acceptPeer;
};

// Settings shared by the connections of one server or client.
struct JQNetworkConnectSettings {
    qint64 pieceSize = 1048576;
    qint64 compressionMinimumBytes = 1024;
    int compressionConnectElapsedThreshold = 500;
    bool fileTransferEnabled = false;
    int randomFlagMinimum = -1;
    int randomFlagMaximum = -1;
    int connectTimeoutMs = 15000;
    int replyCheckEnableMs = 30000;
    // A request waits this long for its reply, plus 1 ms per KiB it sends (a large file over a slow
    // link must not time out at the base wait).
    int replyWaitTimeMs = 30000;
    int fileWriteWaitMs = 30000;
    // The time of the reply waits and their checks; null: the system clock.
    Clock *clock = nullptr;

    // What a peer may announce; a header beyond a cap closes the connection.
    qint64 maximumMetaDataBytes = 1024 * 1024;
    qint64 maximumPayloadBytes = 256 * 1024 * 1024;
    qint64 maximumFileBytes = 64LL * 1024 * 1024 * 1024;
    int maximumPendingTransfers = 16;
    // A compressed piece of a longer payload may inflate to at most this many bytes.
    qint64 maximumPieceBytes = 1024 * 1024;
    // What the transfers being received announce, counted when their headers arrive and held until
    // the received package is released: per connection, and for all connections of the process.
    qint64 maximumPendingBytesPerConnection = 384LL * 1024 * 1024;
    qint64 maximumPendingBytesPerProcess = 512LL * 1024 * 1024;
    // A received file must leave this much free in its folder.
    qint64 receiveFreeSpaceMarginBytes = 64LL * 1024 * 1024;
    // A connection that holds part of a package and gets no byte for this long is closed (-1: never).
    int partialPackageTimeoutMs = 20000;
    // An accepted connection whose peer sends no byte for this long after connecting is closed (-1:
    // never): silent sockets must not hold places a speaking peer needs.
    int silentConnectionTimeoutMs = 5000;
    // Unsent bytes past the first cap stop the reading of requests until they drain; past the second
    // the connection is closed.
    qint64 maximumUnsentBytesForReading = 8LL * 1024 * 1024;
    qint64 maximumUnsentBytes = 320LL * 1024 * 1024;
    // Received file pieces waiting for the disk past this many bytes hold back the piece requests of
    // the connection until they are written (-1: never held).
    qint64 maximumUnwrittenReceiveBytes = 4LL * 1024 * 1024;
    // The threads that write received files; null: a few shared by all connections.
    QThreadPool *fileWritePool = nullptr;
    // File piece requests a receiver keeps outstanding, when the sender announced it answers as many;
    // a sender announces this many in its first piece (1: ask and announce one at a time).
    int pieceWindow = 4;
    // When set, what a request to an action may hold, in bytes (-1: only maximumPayloadBytes). A request
    // that announces more (in its first piece when it is cut) is neither inflated nor joined: it is
    // delivered at once with its payload withheld, for its action to refuse on what it announced. A
    // server asks the processors of its actions.
    std::function<qint64(const QString &action)> maximumPayloadBytesForAction;
    // A judge of one payload cut into pieces, fed each piece as it comes (the first one too): true
    // refuses the payload there, before the next piece is asked for.
    using PieceJudge = std::function<bool(const QByteArray &piece)>;
    // When set, the judge of a request to action that comes in pieces (null: none). A payload it
    // refuses is delivered at once, cut short (JQNetworkPackage::isCutShort), for its action to refuse
    // on what came. A server asks the processors of its actions.
    std::function<PieceJudge(const QString &action)> payloadPieceJudge;
    // When set, the window for the file whose first piece this is, at most pieceWindow: a receiver that
    // holds requests back for some files asks for those one piece at a time.
    std::function<int(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &)>
        receivePieceWindow;
    // When set, the mode a received file gets once written, from the permission bits
    // (QFileDevice::Permissions) its sender announced, -1 when none; unset: the announced bits as they
    // came, and the file keeps 0600 when none came.
    std::function<QFileDevice::Permissions(int sent)> receivedFilePermissions;

    // When set, outgoing connections bind to this address before connecting, so that the peer sees it
    // as the source.
    QHostAddress localAddress;

    // When set, every connection runs inside TLS; the packages inside are the same. Without it the
    // packages travel in clear, as the transport's own tests check them.
    QSharedPointer<JQNetworkTlsSettings> tls;

    std::function<void(const QPointer<JQNetworkConnect> &)> connectToHostErrorCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> connectToHostTimeoutCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> connectToHostSucceedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> remoteHostClosedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &)> readyToDeleteCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const qint32 &, const qint64 &, const qint64 &,
                       const qint64 &)>
        packageSendingCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const qint32 &, const qint64 &, const qint64 &,
                       const qint64 &)>
        packageReceivingCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &)>
        packageReceivedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                       const JQNetworkSucceedCallback &)>
        waitReplyPackageSucceedCallback;
    std::function<void(const QPointer<JQNetworkConnect> &, const JQNetworkFailCallback &)>
        waitReplyPackageFailCallback;
    std::function<QString(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                          const QString &)>
        filePathProvider;
    std::function<void(const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &,
                       const qint32 &, const qint64 &, const qint64 &, const qint64 &)>
        packageReceivingCallback2;

    // Received files go to "<temp>/JQNetworkReceivedFile/<name>"; that folder is made private (0700) and
    // refused when it is a symlink or belongs to someone else.
    void setFilePathProviderToDefaultDir();
    // Received files go to "<dir>/<name>".
    void setFilePathProviderToDir(const QDir &dir);

    // "<dir>/<name>" for the part of the peer's file name after its last '/' or '\', or empty when that
    // part is "", ".", "..", holds NUL, passes 255 bytes, or the path would leave dir or is a symlink.
    static QString receivedFilePath(const QString &dir, const QString &fileName);

    // Makes path a folder of ours alone (created 0700 when missing); false when it is a symlink, not a
    // folder or belongs to someone else: another user could then read or redirect what we receive.
    static bool ensurePrivateDirectory(const QString &path);
};
