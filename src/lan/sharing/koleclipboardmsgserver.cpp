/*
 * Answers the clipboard actions a peer calls by name over TLS. The actions for text, images, file
 * sets and file requests check what arrived, hand it on through a signal and fill in the reply
 * map; whoever receives the signals touches the clipboard or pushes the file. begin() sets up
 * limits, peer filter and folder before it listens, so the filter has to be given earlier. The
 * file actions also compare the address named in the message with that of the connection, because
 * files are then moved to or from the named address.
 */
#include "lan/sharing/koleclipboardmsgserver.h"

#include "lan/network/jqnetworkserver.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kclipboardsentsets.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/koleclipboardfileserver.h"
#include "platform/os/safepath.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace
{

void reply(QVariantMap &send, bool succeed, const QString &message = QString())
{
    send[QStringLiteral("succeed")] = succeed;
    send[QStringLiteral("message")] = message;
}

// The limit counts UTF-8 bytes, not characters: 255 ASCII letters pass, while 100 Chinese
// characters take 300 bytes and are refused.
bool isSafeName(const QString &name)
{
    return SafePath::isPlainComponent(name) && name.toUtf8().size() <= 255;
}

// The receiver builds local names from these, so each part must be one plain name.
bool isSafeEntry(const KFileInfo &entry)
{
    if (!isSafeName(entry.fileName)) {
        return false;
    }
    if (entry.relativePath.isEmpty()) {
        return true;
    }
    if (!entry.relativePath.startsWith(QLatin1Char('/'))) {
        return false;
    }
    // mid(1) drops the leading slash, so "/a/b" is checked as "a" and "b". The split keeps empty
    // parts, so "/a//b" puts an empty name through isSafeName too.
    const QStringList parts = entry.relativePath.mid(1).split(QLatin1Char('/'));
    return std::all_of(parts.cbegin(), parts.cend(), isSafeName);
}

// Tolerant comparison makes an IPv4 address equal to its IPv4-mapped IPv6 form, which a dual-stack
// socket may report for the same computer. Text that is no address gives a null address and
// matches nobody.
bool sameHost(const QString &ip, const QHostAddress &peer)
{
    const QHostAddress address(ip);
    return !address.isNull() && !peer.isNull() && address.isEqual(peer, QHostAddress::TolerantConversion);
}

} // namespace

KOLEClipboardMsgServer::KOLEClipboardMsgServer(const KClipboardEndpoints &endpoints)
    : JQNetworkProcessor({QStringLiteral("SetClipboardToText"), QStringLiteral("SetClipboardToImage"),
                          QStringLiteral("SetClipboardToFiles"), QStringLiteral("SetDeviceArray"),
                          QStringLiteral("requireFile")},
                         false),
      endpoints_(endpoints)
{
    registerClipboardFileTypes();
}

KOLEClipboardMsgServer::~KOLEClipboardMsgServer() = default;

bool KOLEClipboardMsgServer::begin()
{
    if (!endpoints_.tls) {
        // Only paired computers, through TLS, may reach the clipboard.
        qCInfo(lcLan) << "[MsgServer]"
                      << "MyServer: no TLS, not started";
        return false;
    }
    server_ = JQNetworkServer::createServer(endpoints_.msgPort, QHostAddress(endpoints_.ip), true);
    server_->connectSettings()->tls = endpoints_.tls;
    server_->connectSettings()->maximumPayloadBytes = maximumMessageBytes;
    KCloudClipboardRules::limitReceiving(*server_->connectSettings());
    // A fetch keeps several file requests outstanding on one connection: they are served in its order.
    server_->serverSettings()->processInArrivalOrder = true;
    // An empty filter tests false, and the server setting then stays as createServer left it.
    if (peerFilter_) {
        server_->serverSettings()->acceptPeerCallback = peerFilter_;
    }
    server_->registerProcessor(this);
    // No action here receives files; should one arrive, it lands in our own private folder.
    const QString folder = KOLEClipboardFileServer::receivedFileFolder(0);
    const bool folderReady = KOLEClipboardFileServer::preparePrivateFolder(folder);
    server_->connectSettings()->setFilePathProviderToDir(QDir(folder));
    // The folder is tested first, so the server does not start to listen when its private folder
    // could not be prepared.
    if (!folderReady || !server_->begin()) {
        qCInfo(lcLan) << "[MsgServer]"
                      << "MyServer: begin fail";
        return false;
    }
    qCInfo(lcLan) << "[MsgServer]"
                  << "MyServer: begin succeed";
    return true;
}

qint64 KOLEClipboardMsgServer::maximumPayloadBytes(const QString &action) const
{
    if (action == QLatin1String("SetDeviceArray")) {
        return maximumDeviceArrayBytes; // a byte per computer of the mouse
    }
    if (action == QLatin1String("SetClipboardToImage")) {
        return maximumImageBytes;
    }
    return JQNetworkProcessor::maximumPayloadBytes(action);
}

// The connection belongs to the request being handled on this thread, so this is of use only
// inside an action. If the connection is gone the address is null, which sameHost refuses.
QHostAddress KOLEClipboardMsgServer::currentPeer()
{
    const QPointer<JQNetworkConnect> connect = currentThreadConnect();
    return connect ? connect->peerAddress() : QHostAddress();
}

// A message without a "text" key reads as an empty string and gets the same refusal. Success means
// the text was handed on, not that it is on the clipboard already.
void KOLEClipboardMsgServer::SetClipboardToText(const QVariantMap &received, QVariantMap &send)
{
    const QString text = received.value(QStringLiteral("text")).toString();
    if (text.isEmpty()) {
        reply(send, false, QStringLiteral("text.isEmpty"));
        return;
    }
    emit sigSetClipboardToText(text);
    reply(send, true);
}

void KOLEClipboardMsgServer::SetClipboardToImage(const QByteArray &received, QVariantMap &send)
{
    if (received.isEmpty()) {
        reply(send, false, QStringLiteral("received.isEmpty"));
        return;
    }
    QBuffer buffer;
    buffer.setData(received);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header's size decides before any pixel memory is taken: a small file may claim a huge image.
    const QSize size = reader.size();
    // Both limits apply: 16384 x 4096 is exactly 67108864 pixels and passes, 16384 x 4097 is
    // refused by the total although each side is allowed.
    if (size.isValid() && (size.width() > maximumImageSide || size.height() > maximumImageSide ||
                           qint64(size.width()) * size.height() > maximumImagePixels)) {
        reply(send, false, QStringLiteral("image.tooLarge"));
        return;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        reply(send, false, QStringLiteral("image.isNull"));
        return;
    }
    emit sigSetClipboardToImage(image);
    reply(send, true);
}

void KOLEClipboardMsgServer::SetClipboardToFiles(const QVariantMap &received, QVariantMap &send)
{
    const QString fromIP = received.value(QStringLiteral("ip")).toString();
    const int port = received.value(QStringLiteral("port")).toInt();
    // Files are fetched from the announced address: it must be the sender's own.
    if (!sameHost(fromIP, currentPeer())) {
        reply(send, false, QStringLiteral("ip mismatch"));
        return;
    }
    const QVariantMap set = received.value(QStringLiteral("filePath")).toMap();
    // Counted on the raw list, before the entries are converted: 10000 entries pass, 10001 refuse
    // the whole set.
    if (set.value(QStringLiteral("list")).toList().size() > maximumListEntries) {
        reply(send, false, QStringLiteral("list.tooLarge"));
        return;
    }
    KClipboardFiles files;
    files.fromVariantMap(set);
    KFileInfoList safe;
    safe.reserve(files.list.size());
    for (const KFileInfo &entry : qAsConst(files.list)) {
        if (isSafeEntry(entry)) {
            // An unsafe entry is dropped whether or not its log line is allowed; the other entries
            // of the set still go on.
            safe.append(entry);
        } else if (lanlog::allowPeerLine("unsafeClipboardEntry")) {
            qCInfo(lcLan).noquote() << "[MsgServer]"
                                    << "unsafe entry skipped:"
                                    << lanlog::peerText(entry.relativePath + QLatin1Char('/') +
                                                        entry.fileName);
        }
    }
    files.list = safe;
    emit sigSetClipboardToFiles(files, fromIP, port);
    reply(send, true);
}

// The bytes go on as they came and the reply map stays untouched. Their size is bounded by the
// budget that maximumPayloadBytes() gives this action.
void KOLEClipboardMsgServer::SetDeviceArray(const QByteArray &received, QVariantMap &)
{
    emit sigDeviceArray(received);
}

void KOLEClipboardMsgServer::requireFile(const QVariantMap &received, QVariantMap &send)
{
    const QString ip = received.value(QStringLiteral("ip")).toString();
    const int port = received.value(QStringLiteral("port")).toInt();
    const QString filePath = received.value(QStringLiteral("filePath")).toString();
    if (lanlog::allowPeerLine("clipboardRequireFile")) {
        qCInfo(lcLan).noquote() << "[MsgServer]"
                                << "[Info] fileInfo:" << lanlog::peerText(ip) << lanlog::peerText(filePath);
    }
    // Only a file offered to this very peer, pushed back to it: nothing else of this disk is served.
    const QHostAddress peer = currentPeer();
    // The lookup happens only when the named address is the caller's own. From here on the path it
    // returned is used, not the one the peer sent.
    const QString offered =
        sameHost(ip, peer) ? KClipboardSentSets::instance().offeredFile(filePath, peer) : QString();
    // A wrong address, a file that was not offered and a bad port get the same answer, so the peer
    // cannot tell which it was. A missing port reads as 0 and ends here too.
    if (offered.isEmpty() || port <= 0 || port > 65535) {
        reply(send, false, QStringLiteral("not found file"));
        return;
    }
    // The signal's result is that of the directly connected receiver. With no receiver connected
    // Qt returns false, and the peer is told "busy".
    if (!emit sigSendRequireFile(ip, port, offered)) {
        reply(send, false, QStringLiteral("busy"));
        return;
    }
    reply(send, true);
}
