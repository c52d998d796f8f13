#include "lan/sharing/kcloudclipboard.h"

#include "lan/network/lanlog.h"
#include "lan/sharing/klannodedll4qt.h"
#include "lan/sharing/koleclipboardmgr.h"

#include <QCoreApplication>
#include <QNetworkInterface>

using namespace KCloudClipboardRules;

namespace
{

KCloudClipboard *theSession = nullptr;

void deleteSession()
{
    delete theSession;
    theSession = nullptr;
}

QString addressText(const KLanNode &node)
{
    return node.matchAddress.isNull() ? QString() : node.matchAddress.toString();
}

QStringList markParts(const QString &mark)
{
    return mark.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace

KCloudClipboard *KCloudClipboard::instance()
{
    if (!theSession) {
        theSession = new KCloudClipboard;
        qAddPostRoutine(deleteSession);
    }
    return theSession;
}

KCloudClipboard::KCloudClipboard(QObject *parent)
    : QObject(parent), mAllowList(QSharedPointer<KClipboardAllowList>::create())
{
    qRegisterMetaType<KLanNode>("KLanNode");
    qRegisterMetaType<QMap<int, QStringList>>("QMap<int,QStringList>");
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
    mLanNode = new KLanNodeDll4Qt;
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
    mIsStarted = false;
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
    const QSharedPointer<KClipboardAllowList> allowList = mAllowList;
    return new KOLEClipboardMgr(endpoints, mode,
                                [allowList](const QHostAddress &peer) { return allowList->contains(peer); });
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
    emit sigMsg(QStringLiteral("[KCloudClipboard] beginOleClipboard ") + localIp + QLatin1Char(' ') + peerIp);
    const KClipboardEndpoints endpoints{localIp, msgPort, filePort, peerIp, msgPort, filePort};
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
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: dutyMark:") + node.dutyMark);
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: connectIP:") + ip);
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: appData:") +
                node.appendData.toString());
    emit sigMsg(QStringLiteral("[KCloudClipboard] [Info] lanNodeOnlineCallback: ipList:") + ipList);
    renewAllowList();

    const QStringList parts = markParts(node.dutyMark);
    if (parts.size() < 2 || !sameRf(parts.at(0), mRf) || node.isSelf) {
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
            if (indexOfRf(mRfList, key) < 0 || sameRf(key, mPid)) {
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
        if (parts.size() <= 2 || ip.isEmpty()) {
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
    mAllowList->set(KCloudClipboardRules::allowedPeers(lanNodes(), mRf, mRfList));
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
    if (!beginOleClipboard(localAddressFor(ip), ip)) {
        return;
    }
    mIsConnected = true;
    mPeerIp = ip;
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
