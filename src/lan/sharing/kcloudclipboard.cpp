#include "lan/sharing/kcloudclipboard.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/klannodedll4qt.h"
#include "lan/sharing/koleclipboardmgr.h"

#include <QFutureWatcher>
#include <QNetworkInterface>
#include <QtConcurrent>

using namespace KCloudClipboardRules;

namespace
{

QString addressText(const KLanNode &node)
{
    return node.matchAddress.isNull() ? QString() : node.matchAddress.toString();
}

QStringList markParts(const QString &mark)
{
    return mark.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace

KCloudClipboard::KCloudClipboard(const QSharedPointer<LanKeyring> &keyring, Clock &clock, QObject *parent)
    : QObject(parent), mKeyring(keyring), mClock(clock),
      mAllowList(QSharedPointer<KClipboardAllowList>::create())
{
    qRegisterMetaType<KLanNode>("KLanNode");
    qRegisterMetaType<QMap<int, QStringList>>("QMap<int,QStringList>");
    if (mKeyring) {
        connect(mKeyring.data(), &LanKeyring::pairedChanged, this, &KCloudClipboard::onPairedChanged);
    }
}

KCloudClipboard::~KCloudClipboard()
{
    delete mMgr;
    mMgr = nullptr;
    if (mLanNode) {
        mLanNode->disconnect(this);
        mLanNode->deleteLater();
    }
}

void KCloudClipboard::setUserInfo(const QString &mark)
{
    const QStringList parts = markParts(mark);
    if (parts.size() < 3) {
        emit sigMsg(QStringLiteral("[KCloudClipboard] [ERROR] setUserInfo"));
        qCInfo(lcLan).noquote() << "[KCloudClipboard] [ERROR] setUserInfo" << mark;
        return;
    }
    mRf = parts.at(0);
    mPid = parts.at(1).toLower();
    mUserInfo = mark;
}

bool KCloudClipboard::startLanNode()
{
    mLanNode = new KLanNodeDll4Qt(mClock, mKeyring);
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeOnlineCallback, this, &KCloudClipboard::onLanNodeOnline);
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeActiveCallback, this, [](const KLanNode &) {});
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeOfflineCallback, this, &KCloudClipboard::onLanNodeOffline);
    connect(mLanNode, &KLanNodeDll4Qt::lanNodeListChangedCallback, this,
            &KCloudClipboard::onLanNodeListChanged);
    return mLanNode->begin(mUserInfo);
}

void KCloudClipboard::stopLanNode()
{
    if (!mLanNode) {
        return;
    }
    mLanNode->disconnect();
    disconnect(mLanNode, nullptr, this, nullptr);
    mLanNode->announceOffline();
    mLanNode->stop();
    mLanNode->deleteLater();
    mLanNode = nullptr;
}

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
    mIsConnected = false;
    mPeerIp.clear();
    emit sigConnectChanged(false, QString());
    mRfList.clear();
    mDeviceMap.clear();
    mAllowList->set({});
    mAllowList->setKeys({});
    mPeerFingerprint.clear();
    mIsStarted = false;
    refreshPairingRequests();
}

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

bool KCloudClipboard::beginOleClipboard(const QString &localIp, const QString &peerIp)
{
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
    KClipboardEndpoints endpoints{localIp, msgPort, filePort, peerIp, msgPort, filePort};
    const QSharedPointer<KClipboardAllowList> allowList = mAllowList;
    // A paired computer that announces itself now, through the address it announced or any other (a
    // relay in between sees only TLS).
    endpoints.tls =
        mKeyring->tlsSettings([allowList](const QHostAddress &address) { return allowList->keyOf(address); },
                              [allowList](const QByteArray &key) { return allowList->hasKey(key); });
    mMgr = createManager(endpoints, mMode);
    if (!mMgr) {
        return true;
    }
    connect(mMgr, &KOLEClipboardMgr::sigLog, this,
            [this](const QString &msg) { emit sigMsg(QStringLiteral("[KCloudClipboard] [Server]") + msg); });
    connect(mMgr, &KOLEClipboardMgr::sigUpdatArray, this, &KCloudClipboard::sigUpdateArray);
    const bool started = mMgr->begin();
    qCDebug(lcLan) << "[KCloudClipboard] mMgr->begin" << (started ? "true" : "false");
    return true;
}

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

void KCloudClipboard::connectTo(const QString &ip)
{
    if (!mPeerIp.isEmpty() && ip == mPeerIp) {
        mIsConnected = true;
        emit sigConnectChanged(true, mPeerIp);
        return;
    }
    if (mIsConnected) {
        emit sigConnectChanged(true, mPeerIp);
        return;
    }
    if (!beginOleClipboard(localAddressFor(ip), ip)) {
        return;
    }
    mIsConnected = true;
    mPeerIp = ip;
    mPeerFingerprint = fingerprintAt(ip);
    emit sigConnectChanged(true, ip);
}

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
    if (parts.size() < 2 || !sameRf(parts.at(0), mRf) || node.isSelf || !isPaired(node)) {
        return;
    }
    const QString key = parts.at(1);
    QByteArray latin = node.appendData.toString().toLatin1();
    const int nul = latin.indexOf('\0');
    if (nul >= 0) {
        latin.truncate(nul);
    }
    const int related = checkPeerAppData(QString::fromLatin1(latin), key);
    if (related == 0) {
        return;
    }
    if (related == 2) {
        if (!mDeviceArray.isEmpty()) {
            setDeviceArray(QString());
        }
        mConnectIp = ip;
        emit sigConnectIP(mConnectIp);
    }
    connectTo(ip);
}

void KCloudClipboard::onLanNodeOffline(const KLanNode &node)
{
    renewAllowList();
    refreshPairingRequests();
    if (addressText(node) == mPeerIp && !mPeerIp.isEmpty()) {
        mIsConnected = false;
        emit sigConnectChanged(false, mPeerIp);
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

int KCloudClipboard::checkPeerAppData(const QString &text, const QString &key)
{
    if (text.isEmpty()) {
        const bool listed = indexOfRf(mRfList, key) >= 0;
        rebuildDeviceMap();
        return listed ? 1 : 0;
    }
    const DeviceArray array = readDeviceArray(text);
    if (!array.valid) {
        rebuildDeviceMap();
        return 0;
    }
    if (indexOfRf(array.rfStrings, mPid) >= 0) {
        mRfList = array.rfStrings;
        emit sigUpdateRFBuffer(mRfList, array.order);
        renewAllowList();
        rebuildDeviceMap();
        return 2;
    }
    rebuildDeviceMap();
    return 0;
}

void KCloudClipboard::setDeviceArray(const QString &text)
{
    const DeviceArray array = readDeviceArray(text);
    if (!array.valid) {
        mDeviceArray = text;
        if (mLanNode) {
            mLanNode->setAppendData(text);
        }
        return;
    }
    mRfList = array.rfStrings;
    mDeviceArray = text;
    renewAllowList();
    if (!mIsConnected) {
        const QList<KLanNode> nodes = lanNodes();
        for (const KLanNode &node : nodes) {
            const QStringList parts = markParts(node.dutyMark);
            const QString ip = addressText(node);
            if (parts.size() <= 2 || ip.isEmpty() || node.isSelf) {
                continue;
            }
            const QString key = parts.at(1).toLower();
            if (indexOfRf(mRfList, key) < 0 || sameRf(key, mPid) || !isPaired(node)) {
                continue;
            }
            connectTo(ip);
            if (mIsConnected) {
                break;
            }
        }
    }
    if (mLanNode) {
        mLanNode->setAppendData(mDeviceArray);
    }
    rebuildDeviceMap();
    refreshPairingRequests();
}

void KCloudClipboard::rebuildDeviceMap()
{
    if (mRfList.isEmpty()) {
        return;
    }
    mDeviceMap.clear();
    const QList<KLanNode> nodes = lanNodes();
    for (const KLanNode &node : nodes) {
        const QStringList parts = markParts(node.dutyMark);
        const QString ip = addressText(node);
        // Computers not paired show as asking to pair, not as computers of the mouse.
        if (parts.size() <= 2 || ip.isEmpty() || (!node.isSelf && !isPaired(node))) {
            continue;
        }
        const int i = indexOfRf(mRfList, parts.at(1).toLower());
        if (i < 0) {
            continue;
        }
        mDeviceMap.insert(i, {ip, parts.mid(2).join(QLatin1Char('-'))});
    }
    if (mDeviceMap.isEmpty()) {
        return;
    }
    const QString lip = localIp();
    bool mine = lip.isEmpty();
    for (auto it = mDeviceMap.cbegin(); !mine && it != mDeviceMap.cend(); ++it) {
        mine = it.value().value(0) == lip;
    }
    if (mine) {
        emit sigUpdateDevice(mDeviceMap);
    }
}

void KCloudClipboard::renewAllowList()
{
    // Paired computers of the mouse, with the key each announced at each of its addresses.
    QSet<QHostAddress> allowed;
    QHash<QHostAddress, QByteArray> keys;
    for (const KLanNode &node : lanNodes()) {
        if (!isPaired(node)) {
            continue;
        }
        const QSet<QHostAddress> addresses = KCloudClipboardRules::allowedPeers({node}, mRf, mRfList);
        for (const QHostAddress &address : addresses) {
            keys.insert(address, node.fingerprint);
        }
        allowed.unite(addresses);
    }
    mAllowList->set(allowed);
    mAllowList->setKeys(keys);
}

bool KCloudClipboard::isPaired(const KLanNode &node) const
{
    return mKeyring && !node.fingerprint.isEmpty() && mKeyring->isPaired(node.fingerprint);
}

bool KCloudClipboard::isOfTheMouse(const KLanNode &node) const
{
    const QStringList parts = markParts(node.dutyMark);
    if (node.isSelf || parts.size() < 3) {
        return false;
    }
    return (!mRf.isEmpty() && sameRf(parts.at(0), mRf)) || indexOfRf(mRfList, parts.at(1)) >= 0;
}

KLanNode KCloudClipboard::nodeAt(const QString &ip) const
{
    for (const KLanNode &node : lanNodes()) {
        if (addressText(node) == ip) {
            return node;
        }
    }
    return {};
}

QByteArray KCloudClipboard::fingerprintAt(const QString &ip) const
{
    return nodeAt(ip).fingerprint;
}

void KCloudClipboard::refreshPairingRequests()
{
    QList<PairingRequest> requests;
    if (mIsStarted && mKeyring && mKeyring->isValid()) {
        for (const KLanNode &node : lanNodes()) {
            if (node.fingerprint.isEmpty() || isPaired(node) || !isOfTheMouse(node) ||
                addressText(node).isEmpty()) {
                continue;
            }
            PairingRequest request;
            request.fingerprint = node.fingerprint;
            request.name = markParts(node.dutyMark).mid(2).join(QLatin1Char('-'));
            request.address = addressText(node);
            request.certificate = node.certificate;
            request.code = mPairingCodes.value(node.fingerprint);
            requests << request;
            if (request.code.isEmpty() && !mCodesUnderWay.contains(node.fingerprint)) {
                // The code takes a deliberately slow derivation: not on the window's thread.
                mCodesUnderWay.insert(node.fingerprint);
                const QByteArray fingerprint = node.fingerprint;
                const QByteArray own = mKeyring->publicKey();
                const QByteArray theirs = LanCrypto::publicKeyOfCertificate(node.certificate);
                auto *watcher = new QFutureWatcher<QString>(this);
                connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, fingerprint] {
                    mPairingCodes.insert(fingerprint, watcher->result());
                    mCodesUnderWay.remove(fingerprint);
                    watcher->deleteLater();
                    refreshPairingRequests();
                });
                watcher->setFuture(QtConcurrent::run(&mCodeThreads, &LanCrypto::pairingCode, own, theirs));
            }
        }
    }
    const auto same = [](const PairingRequest &a, const PairingRequest &b) {
        return a.fingerprint == b.fingerprint && a.name == b.name && a.address == b.address &&
               a.code == b.code;
    };
    if (requests.size() == mPairingRequests.size() &&
        std::equal(requests.cbegin(), requests.cend(), mPairingRequests.cbegin(), same)) {
        return;
    }
    const bool announced = std::any_of(requests.cbegin(), requests.cend(), [this](const PairingRequest &r) {
        return std::none_of(mPairingRequests.cbegin(), mPairingRequests.cend(),
                            [&r](const PairingRequest &old) { return old.fingerprint == r.fingerprint; });
    });
    mPairingRequests = requests;
    if (announced) {
        emit sigMsg(QStringLiteral("[KCloudClipboard] a computer wants to pair"));
    }
    emit pairingRequestsChanged();
}

bool KCloudClipboard::confirmPairing(const QByteArray &fingerprint)
{
    for (const PairingRequest &request : qAsConst(mPairingRequests)) {
        if (request.fingerprint == fingerprint) {
            return mKeyring->pair(request.certificate, request.name);
        }
    }
    return false;
}

bool KCloudClipboard::forget(const QByteArray &fingerprint)
{
    return mKeyring && mKeyring->forget(fingerprint);
}

void KCloudClipboard::onPairedChanged()
{
    // A computer forgotten is no peer any more: its transfer manager goes, with every connection.
    if (mIsConnected && !mPeerFingerprint.isEmpty() && !mKeyring->isPaired(mPeerFingerprint)) {
        emit sigMsg(QStringLiteral("[KCloudClipboard] peer forgotten: ") + mPeerIp);
        closeOleClipboard();
        mIsConnected = false;
        const QString ip = mPeerIp;
        mPeerIp.clear();
        mPeerFingerprint.clear();
        emit sigConnectChanged(false, ip);
    }
    renewAllowList();
    rebuildDeviceMap();
    refreshPairingRequests();
    if (!mIsStarted || mIsConnected) {
        return;
    }
    // A computer paired just now is taken up as if it had just come online.
    for (const KLanNode &node : lanNodes()) {
        if (!mIsConnected && !node.isSelf && isPaired(node)) {
            onLanNodeOnline(node);
        }
    }
    if (!mIsConnected && !mDeviceArray.isEmpty()) {
        setDeviceArray(mDeviceArray);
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
    mMgr->sendDeviceArray(array, mConnectIp);
    return true;
}

void KCloudClipboard::connectPeer(const QString &ip)
{
    const QList<KLanNode> nodes = lanNodes();
    const bool online = std::any_of(nodes.cbegin(), nodes.cend(),
                                    [&ip](const KLanNode &node) { return addressText(node) == ip; });
    if (ip.isEmpty() || !online) {
        return;
    }
    if (!mPeerIp.isEmpty() && ip == mPeerIp) {
        mIsConnected = true;
        emit sigConnectChanged(true, mPeerIp);
        return;
    }
    if (!isPaired(nodeAt(ip))) {
        return;
    }
    if (!beginOleClipboard(localAddressFor(ip), ip)) {
        return;
    }
    mIsConnected = true;
    mPeerIp = ip;
    mPeerFingerprint = fingerprintAt(ip);
    emit sigConnectChanged(true, ip);
}

void KCloudClipboard::updateFileIP(const QString &ip)
{
    const QList<KLanNode> nodes = lanNodes();
    const bool online = std::any_of(nodes.cbegin(), nodes.cend(),
                                    [&ip](const KLanNode &node) { return addressText(node) == ip; });
    if (!ip.isEmpty() && online && mMgr) {
        qCDebug(lcLan).noquote() << "KCloudClipboard::updateFileIP:" << ip;
    }
}
