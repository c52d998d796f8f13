/*
 * Runs the clipboard session of this computer: it listens for nodes on the LAN, picks one paired
 * peer and keeps a transfer manager for it. Node events, pairing changes and new device arrays all
 * renew the allow list and may lead through connectTo() to beginOleClipboard(), which replaces the
 * manager. mPeer describes the peer in use, mGroup holds the mark and the lists matched against
 * nodes, and the keyring decides who is paired. setUserInfo() has to come before begin(), because
 * the node announces the mark it is started with.
 */
#include "lan/sharing/kcloudclipboard.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/klannodedll4qt.h"
#include "lan/sharing/koleclipboardmgr.h"

#include <QNetworkInterface>

using namespace KCloudClipboardRules;

// Without a pairingClock, pairing runs on the same clock as the LAN node. A null keyring is
// accepted: no node then counts as paired and beginOleClipboard() refuses to start.
KCloudClipboard::KCloudClipboard(const QSharedPointer<LanKeyring> &keyring, Clock &clock, QObject *parent,
                                 Clock *pairingClock)
    : QObject(parent), mKeyring(keyring), mClock(clock),
      mPairing(keyring, pairingClock ? *pairingClock : clock)
{
    qRegisterMetaType<KLanNode>("KLanNode");
    // Spelled without a space, as Qt normalizes the type in a signal's signature, so that a queued
    // connection finds it by name.
    qRegisterMetaType<QMap<int, QStringList>>("QMap<int,QStringList>");
    if (mKeyring) {
        connect(mKeyring.data(), &LanKeyring::pairedChanged, this, &KCloudClipboard::onPairedChanged);
    }
    connect(&mPairing, &KLanPairing::newRequest, this,
            [this] { emit sigMsg(QStringLiteral("[KCloudClipboard] a computer asks to pair")); });
    connect(&mPairing, &KLanPairing::requestsChanged, this, &KCloudClipboard::pairingRequestsChanged);
    mPairing.setLocalAddressFor([this](const QString &peerIp) { return localAddressFor(peerIp); });
}

KCloudClipboard::~KCloudClipboard()
{
    delete mMgr;
    mMgr = nullptr;
    if (mLanNode) {
        // The node lives on until the event loop deletes it, so its signals must stop reaching
        // this object now.
        mLanNode->disconnect(this);
        mLanNode->deleteLater();
    }
}

// A mark that is refused leaves the previous one in place. A node already running is not told of a
// new mark; startLanNode() passes it on at the next start.
void KCloudClipboard::setUserInfo(const QString &mark)
{
    if (!mGroup.setMark(mark)) {
        emit sigMsg(QStringLiteral("[KCloudClipboard] [ERROR] setUserInfo"));
        qCInfo(lcLan).noquote() << "[KCloudClipboard] [ERROR] setUserInfo" << mark;
    }
}

bool KCloudClipboard::startLanNode()
{
    mLanNode = new KLanNodeDll4Qt(mClock, mKeyring);
    // The slots are connected before begin(), so events raised while the node starts are not
    // missed.
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeOnlineCallback, this, &KCloudClipboard::onLanNodeOnline);
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeActiveCallback, this, [](const KLanNode &) {});
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeOfflineCallback, this, &KCloudClipboard::onLanNodeOffline);
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeListChangedCallback, this,
            &KCloudClipboard::onLanNodeListChanged);
    mPairing.setListening(true);
    return mLanNode->begin(mGroup.mark());
}

// The signals are cut before the node says goodbye and stops, so neither step calls back into the
// slots here. deleteLater() keeps the node alive until control is back in the event loop, which
// matters when the call comes from one of its own signals. With mLanNode null, lanNodes() gives an
// empty list.
void KCloudClipboard::stopLanNode()
{
    if (!mLanNode) {
        return;
    }
    mPairing.setListening(false);
    mLanNode->disconnect();
    disconnect(mLanNode, nullptr, this, nullptr);
    mLanNode->announceOffline();
    mLanNode->stop();
    mLanNode->deleteLater();
    mLanNode = nullptr;
}

// A second call while started is ignored, its mode included. The mode is only stored here and goes
// to each manager created later.
void KCloudClipboard::begin(int mode)
{
    if (mIsStarted) {
        return;
    }
    emit sigMsg(QStringLiteral("[KCloudClipboard] begin"));
    mMode = mode;
    stopLanNode();
    startLanNode();
    mIsStarted = true;
}

void KCloudClipboard::stop()
{
    if (!mIsStarted) {
        return;
    }
    emit sigMsg(QStringLiteral("[KCloudClipboard] stop"));
    stopLanNode();
    closeOleClipboard();
    mPeer.connected = false;
    mPeer.ip.clear();
    emit sigConnectChanged(false, QString());
    mGroup.clear();
    mPeer.fingerprint.clear();
    mIsStarted = false;
    // Called last, so that pairing sees both the stopped state and the empty node list.
    refreshPairingRequests();
}

// Ends only the manager. mPeer is left alone, so a caller that ends the session, such as stop() or
// onPairedChanged(), resets it as well.
void KCloudClipboard::closeOleClipboard()
{
    emit sigMsg(QStringLiteral("[KCloudClipboard] closeOleClipboard"));
    if (mMgr) {
        qCDebug(lcLan) << "[KCloudClipboard] mMgr->disconnect";
        mMgr->disconnect();
        disconnect(mMgr, nullptr, this, nullptr);
        delete mMgr;
        mMgr = nullptr;
    }
}

KOLEClipboardMgr *KCloudClipboard::createManager(const KClipboardEndpoints &endpoints, int mode)
{
    // Who may talk to the servers is decided by the TLS handshake: a paired key, and at an address
    // where a computer announces itself, the key it announced there.
    return new KOLEClipboardMgr(endpoints, mode);
}

// True means that the session was set up; what the manager's own begin() returned goes only to the
// log. False means there is no local address for the peer or no valid key pair, and then no
// manager is left.
bool KCloudClipboard::beginOleClipboard(const QString &localIp, const QString &peerIp)
{
    // The old manager goes first because the new one uses the same msgPort and filePort.
    closeOleClipboard();
    if (localIp.isEmpty()) {
        // Servers on an address the peer cannot reach would never hear from it; the next node event retries.
        const QString text = QStringLiteral("[KCloudClipboard] [ERROR] no local address for ") + peerIp;
        emit sigMsg(text);
        qCInfo(lcLan).noquote() << text;
        return false;
    }
    if (!mKeyring || !mKeyring->isValid()) {
        const QString text = QStringLiteral("[KCloudClipboard] [ERROR] no key pair, nothing is shared");
        emit sigMsg(text);
        qCInfo(lcLan).noquote() << text;
        return false;
    }
    emit sigMsg(QStringLiteral("[KCloudClipboard] beginOleClipboard ") + localIp + QLatin1Char(' ') + peerIp);
    // Both computers use the same two port numbers, so the peer's ports are filled in from the own
    // constants.
    KClipboardEndpoints endpoints{localIp, msgPort, filePort, peerIp, msgPort, filePort, {}};
    // Both lambdas below hold this pointer, so the list lives as long as they do. renewAllowList()
    // refills the same object, so a running session follows pairing changes without new TLS
    // settings.
    const QSharedPointer<KClipboardAllowList> allowList = mGroup.allowList();
    // A paired computer that announces itself now, through the address it announced or any other (a
    // relay in between sees only TLS).
    endpoints.tls =
        mKeyring->tlsSettings([allowList](const QHostAddress &address) { return allowList->keyOf(address); },
                              [allowList](const QByteArray &key) { return allowList->hasKey(key); });
    mMgr = createManager(endpoints, mMode);
    if (!mMgr) {
        return true;
    }
    // Connected before begin(), so that messages logged during the start are passed on too.
    connect(mMgr, &KOLEClipboardMgr::sigLog, this,
            [this](const QString &msg) { emit sigMsg(QStringLiteral("[KCloudClipboard] [Server]") + msg); });
    connect(mMgr, &KOLEClipboardMgr::sigUpdatArray, this, &KCloudClipboard::sigUpdateArray);
    connect(mMgr, &KOLEClipboardMgr::sigSetIncomplete, this, &KCloudClipboard::sigSetIncomplete);
    const bool started = mMgr->begin();
    qCDebug(lcLan) << "[KCloudClipboard] mMgr->begin" << (started ? "true" : "false");
    return true;
}

// Finds the own address whose subnet holds the peer, or nothing when the text is no address or no
// active interface shares a subnet with it. Suppose the own node is known by its Wi-Fi address and
// the peer shares only the cable's subnet: the first pass finds nothing and the second returns the
// cable address.
QString KCloudClipboard::localAddressFor(const QString &peerIp) const
{
    const QHostAddress peer(peerIp);
    if (peer.isNull()) {
        return {};
    }
    const QString own = localIp();
    const auto interfaces = QNetworkInterface::allInterfaces();
    // The own node's match address first: it is the one the peer heard this computer on.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QNetworkInterface &interface : interfaces) {
            if (!(interface.flags() & QNetworkInterface::IsUp)) {
                continue;
            }
            for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
                // The subnet test needs two addresses of the same protocol and a known netmask; a
                // negative prefix length means there is none.
                if (entry.ip().protocol() != peer.protocol() || entry.prefixLength() < 0) {
                    continue;
                }
                if (pass == 0 && entry.ip().toString() != own) {
                    continue;
                }
                if (peer.isInSubnet(entry.ip(), entry.prefixLength())) {
                    return entry.ip().toString();
                }
            }
        }
    }
    return {};
}

// Takes ip as the peer only when no other is connected. The address already held is just marked
// connected again with its manager kept, which is how a peer that went offline resumes. While
// another peer is connected, that one is reported again and ip is ignored.
void KCloudClipboard::connectTo(const QString &ip)
{
    if (!mPeer.ip.isEmpty() && ip == mPeer.ip) {
        mPeer.connected = true;
        emit sigConnectChanged(true, mPeer.ip);
        return;
    }
    if (mPeer.connected) {
        emit sigConnectChanged(true, mPeer.ip);
        return;
    }
    // mPeer is filled in only after success, so after a failure a later event can try again.
    if (!beginOleClipboard(localAddressFor(ip), ip)) {
        return;
    }
    mPeer.connected = true;
    mPeer.ip = ip;
    // Remembered so that onPairedChanged() can tell when this very computer is forgotten.
    mPeer.fingerprint = nodeAt(ip).fingerprint;
    emit sigConnectChanged(true, ip);
}

// The allow list and the pairing requests are renewed for any node, before the filter below. Only
// a paired node of the same RF group, other than this computer, goes on to be connected.
void KCloudClipboard::onLanNodeOnline(const KLanNode &node)
{
    qCDebug(lcLan) << "[KCloudClipboard] [Info] lanNodeOnlineCallback:";
    const QString ip = addressText(node);
    QString ipList;
    for (const QHostAddress &address : node.ipList) {
        ipList += address.toString() + QLatin1Char('|');
    }
    // What a peer announces is its own text: escaped and cut short before it goes anywhere near the log.
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: dutyMark:") +
                lanlog::peerText(node.dutyMark));
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: connectIP:") + ip);
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: appData:") +
                lanlog::peerText(node.appendData.toString()));
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: ipList:") + ipList);
    renewAllowList();
    refreshPairingRequests();

    const QStringList parts = markParts(node.dutyMark);
    if (parts.size() < 2 || !sameRf(parts.at(0), mGroup.rf()) || node.isSelf || !isPaired(node)) {
        return;
    }
    const QString key = parts.at(1);
    QByteArray latin = node.appendData.toString().toLatin1();
    // Only the text before the first NUL counts, so an array followed by a NUL and further bytes
    // is read as the array alone.
    const int nul = latin.indexOf('\0');
    if (nul >= 0) {
        latin.truncate(nul);
    }
    const int related = checkPeerAppData(QString::fromLatin1(latin), key);
    if (related == 0) {
        return;
    }
    // The peer's array lists this computer and its RF list has been taken over, so an array
    // announced from here is withdrawn.
    if (related == 2) {
        if (!mGroup.deviceArray().isEmpty()) {
            setDeviceArray(QString());
        }
        mPeer.connectIp = ip;
        emit sigConnectIP(mPeer.connectIp);
    }
    connectTo(ip);
}

// The manager and mPeer.ip are kept, so connectTo() can resume when the same address comes back.
// The check for an empty address keeps a node without one from matching an unset peer.
void KCloudClipboard::onLanNodeOffline(const KLanNode &node)
{
    renewAllowList();
    refreshPairingRequests();
    if (addressText(node) == mPeer.ip && !mPeer.ip.isEmpty()) {
        mPeer.connected = false;
        emit sigConnectChanged(false, mPeer.ip);
    }
}

void KCloudClipboard::onLanNodeListChanged()
{
    if (mLanNode) {
        mLanNode->printLanNodes();
    }
    renewAllowList();
    rebuildDeviceMap();
    refreshPairingRequests();
}

// Tells how a peer relates to this computer: 2 when its array lists the own key, and then its RF
// list is adopted; 1 when it announces no array but its key is in the RF list held here; 0
// otherwise. The device map is rebuilt in each case.
int KCloudClipboard::checkPeerAppData(const QString &text, const QString &key)
{
    if (text.isEmpty()) {
        const bool listed = indexOfRf(mGroup.rfList(), key) >= 0;
        rebuildDeviceMap();
        return listed ? 1 : 0;
    }
    const DeviceArray array = readDeviceArray(text);
    if (!array.valid) {
        rebuildDeviceMap();
        return 0;
    }
    if (indexOfRf(array.rfStrings, mGroup.pid()) >= 0) {
        mGroup.setRfList(array.rfStrings);
        emit sigUpdateRFBuffer(mGroup.rfList(), array.order);
        // Has to follow setRfList(), which decides who gets in, and comes before the caller
        // connects.
        renewAllowList();
        rebuildDeviceMap();
        return 2;
    }
    rebuildDeviceMap();
    return 0;
}

// Text that is no valid array is still stored and announced, but leaves the RF list as it is. A
// valid array replaces the list and, when no peer is connected, starts a search for one among the
// paired nodes it names.
void KCloudClipboard::setDeviceArray(const QString &text)
{
    const DeviceArray array = readDeviceArray(text);
    if (!array.valid) {
        mGroup.setDeviceArray(text);
        if (mLanNode) {
            mLanNode->setAppendData(text);
        }
        return;
    }
    mGroup.setRfList(array.rfStrings);
    mGroup.setDeviceArray(text);
    renewAllowList();
    if (!mPeer.connected) {
        const QList<KLanNode> nodes = lanNodes();
        for (const KLanNode &node : nodes) {
            const QStringList parts = markParts(node.dutyMark);
            const QString ip = addressText(node);
            if (parts.size() <= 2 || ip.isEmpty() || node.isSelf) {
                continue;
            }
            const QString key = parts.at(1).toLower();
            // The list may also name this computer's own key, which is no peer.
            if (indexOfRf(mGroup.rfList(), key) < 0 || sameRf(key, mGroup.pid()) || !isPaired(node)) {
                continue;
            }
            connectTo(ip);
            // connectTo() may fail, for example without a local address for this node; the next
            // listed node is then tried.
            if (mPeer.connected) {
                break;
            }
        }
    }
    // Announced after the allow list was renewed, so the paired computers it names are already let
    // in when they react.
    if (mLanNode) {
        mLanNode->setAppendData(mGroup.deviceArray());
    }
    rebuildDeviceMap();
    refreshPairingRequests();
}

void KCloudClipboard::rebuildDeviceMap()
{
    const auto paired = [this](const KLanNode &node) { return isPaired(node); };
    if (mGroup.rebuildDeviceMap(lanNodes(), paired, [this] { return localIp(); })) {
        emit sigUpdateDevice(mGroup.deviceMap());
    }
}

void KCloudClipboard::renewAllowList()
{
    mGroup.renewAllowList(lanNodes(), [this](const KLanNode &node) { return isPaired(node); });
}

// A node that announced no key never counts as paired, and neither does any node when there is no
// keyring.
bool KCloudClipboard::isPaired(const KLanNode &node) const
{
    return mKeyring && !node.fingerprint.isEmpty() && mKeyring->isPaired(node.fingerprint);
}

// An unknown address gives a default node with an empty fingerprint, which isPaired() rejects.
KLanNode KCloudClipboard::nodeAt(const QString &ip) const
{
    for (const KLanNode &node : lanNodes()) {
        if (addressText(node) == ip) {
            return node;
        }
    }
    return {};
}

void KCloudClipboard::refreshPairingRequests()
{
    mPairing.refresh(lanNodes(), mIsStarted,
                     [this](const KLanNode &node) { return mGroup.isOfTheMouse(node); });
}

bool KCloudClipboard::startPairing(const QByteArray &fingerprint)
{
    return mPairing.start(fingerprint);
}

bool KCloudClipboard::confirmPairing(const QByteArray &fingerprint)
{
    return mPairing.confirm(fingerprint);
}

bool KCloudClipboard::cancelPairing(const QByteArray &fingerprint)
{
    return mPairing.cancel(fingerprint);
}

// If the forgotten computer is the connected peer, its session ends in onPairedChanged(), once the
// keyring signals the change.
bool KCloudClipboard::forget(const QByteArray &fingerprint)
{
    return mKeyring && mKeyring->forget(fingerprint);
}

void KCloudClipboard::onPairedChanged()
{
    // A computer forgotten is no peer any more: its transfer manager goes, with every connection.
    if (mPeer.connected && !mPeer.fingerprint.isEmpty() && !mKeyring->isPaired(mPeer.fingerprint)) {
        emit sigMsg(QStringLiteral("[KCloudClipboard] peer forgotten: ") + mPeer.ip);
        closeOleClipboard();
        mPeer.connected = false;
        // Copied before it is cleared, since the signal has to name the peer that was lost.
        const QString ip = mPeer.ip;
        mPeer.ip.clear();
        mPeer.fingerprint.clear();
        emit sigConnectChanged(false, ip);
    }
    renewAllowList();
    rebuildDeviceMap();
    refreshPairingRequests();
    if (!mIsStarted || mPeer.connected) {
        return;
    }
    // A computer paired just now is taken up as if it had just come online.
    for (const KLanNode &node : lanNodes()) {
        // Tested anew for each node, because onLanNodeOnline() may have connected one in the
        // previous round.
        if (!mPeer.connected && !node.isSelf && isPaired(node)) {
            onLanNodeOnline(node);
        }
    }
    // onLanNodeOnline() passes over nodes of another RF group. Applying the own array again also
    // finds those that are only named in the RF list.
    if (!mPeer.connected && !mGroup.deviceArray().isEmpty()) {
        setDeviceArray(mGroup.deviceArray());
    }
}

QList<KLanNode> KCloudClipboard::lanNodes() const
{
    return mLanNode ? mLanNode->lanNodes() : QList<KLanNode>();
}

QString KCloudClipboard::localIp() const
{
    const QList<KLanNode> nodes = lanNodes();
    for (const KLanNode &node : nodes) {
        if (node.isSelf) {
            return addressText(node);
        }
    }
    return {};
}

// Sends only to an address that a node on the LAN currently has. True means the manager was given
// the request, not that the data arrived.
bool KCloudClipboard::sendClipboard(const QString &ip)
{
    const QList<KLanNode> nodes = lanNodes();
    const bool online = std::any_of(nodes.cbegin(), nodes.cend(),
                                    [&ip](const KLanNode &node) { return addressText(node) == ip; });
    if (ip.isEmpty() || !online) {
        return false;
    }
    emit sigMsg(QStringLiteral("[KCloudClipboard] sendClipboard"));
    if (mMgr) {
        mMgr->sendClipboardTo(ip, msgPort);
        qCDebug(lcLan) << "mMgr存在";
        return true;
    }
    qCDebug(lcLan) << "mMgr不存在";
    return false;
}

bool KCloudClipboard::sendClipboard()
{
    emit sigMsg(QStringLiteral("[KCloudClipboard] sendClipboard"));
    if (!mMgr) {
        return false;
    }
    mMgr->sendClipboard();
    return true;
}

bool KCloudClipboard::sendDeviceArray(const QByteArray &array)
{
    if (!mMgr) {
        return false;
    }
    // Goes to the last peer whose array listed this computer, which need not be the connected one:
    // connectTo() keeps an existing peer.
    mMgr->sendDeviceArray(array, mPeer.connectIp);
    return true;
}

// Unlike connectTo(), this switches away from a connected peer: beginOleClipboard() closes its
// manager and mPeer is overwritten. The address must belong to a node that is online and, unless
// it is the current peer's, paired.
void KCloudClipboard::connectPeer(const QString &ip)
{
    const QList<KLanNode> nodes = lanNodes();
    const bool online = std::any_of(nodes.cbegin(), nodes.cend(),
                                    [&ip](const KLanNode &node) { return addressText(node) == ip; });
    if (ip.isEmpty() || !online) {
        return;
    }
    if (!mPeer.ip.isEmpty() && ip == mPeer.ip) {
        mPeer.connected = true;
        emit sigConnectChanged(true, mPeer.ip);
        return;
    }
    if (!isPaired(nodeAt(ip))) {
        return;
    }
    if (!beginOleClipboard(localAddressFor(ip), ip)) {
        return;
    }
    mPeer.connected = true;
    mPeer.ip = ip;
    mPeer.fingerprint = nodeAt(ip).fingerprint;
    emit sigConnectChanged(true, ip);
}
