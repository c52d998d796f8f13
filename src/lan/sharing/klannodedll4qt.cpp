/*
 * Runs at most one JQNetworkLan at a time and passes its node callbacks on as Qt signals. The
 * group and port come from the environment once, at construction, and the setters may replace
 * them; begin() copies every setting into a fresh settings object, so a later change waits for the
 * next begin(). A non-null mLan is the running flag: without it announcements do nothing and the
 * node list is empty. Another begin() needs a stop() first.
 */
#include "lan/sharing/klannodedll4qt.h"

#include "lan/network/jqnetworklan.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QSharedPointer>

namespace
{

QHostAddress groupFromEnvironment()
{
    const QHostAddress fallback(QString::fromLatin1(KLanNodeDll4Qt::defaultMulticastGroup));
    if (!qEnvironmentVariableIsSet("ORVANE_LAN_GROUP"))
        return fallback;
    const QString text = qEnvironmentVariable("ORVANE_LAN_GROUP");
    const QHostAddress group(text);
    if (group.protocol() != QAbstractSocket::IPv4Protocol || !group.isMulticast()) {
        qWarning() << "KLanNodeDll4Qt: ORVANE_LAN_GROUP is not an IPv4 multicast group, using"
                   << fallback.toString() << "instead of" << text;
        return fallback;
    }
    return group;
}

quint16 portFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("ORVANE_LAN_PORT"))
        return KLanNodeDll4Qt::defaultBindPort;
    const QString text = qEnvironmentVariable("ORVANE_LAN_PORT");
    bool ok = false;
    const uint port = text.toUInt(&ok);
    // The range is checked before the cast: 70000 parses as a uint but would become port 4464 in a
    // quint16.
    if (!ok || port == 0 || port > 65535) {
        qWarning() << "KLanNodeDll4Qt: ORVANE_LAN_PORT is not a port number, using"
                   << KLanNodeDll4Qt::defaultBindPort << "instead of" << text;
        return KLanNodeDll4Qt::defaultBindPort;
    }
    return quint16(port);
}

} // namespace

KLanNodeDll4Qt::KLanNodeDll4Qt(Clock &clock, const QSharedPointer<LanKeyring> &keyring, QObject *parent)
    : QObject(parent), mClock(clock), mKeyring(keyring), multicastGroupAddress_(groupFromEnvironment()),
      bindPort_(portFromEnvironment()), pairingVersion_(LanCrypto::pairingVersion)
{
    // Queued connections can carry a KLanNode only once its type is registered.
    qRegisterMetaType<KLanNode>("KLanNode");
}

KLanNodeDll4Qt::~KLanNodeDll4Qt()
{
    if (!mLan)
        return;
    // The presence outlives this object until its deferred deletion; its teardown must not reach
    // the signals of an object that is gone.
    mLan->detachCallbacks();
    mLan->deleteLater();
    mLan = nullptr;
}

bool KLanNodeDll4Qt::begin(const QString &dutyMark)
{
    if (mLan)
        return false;

    auto settings = QSharedPointer<JQNetworkLanSettings>::create();
    settings->dutyMark = dutyMark;
    settings->multicastGroupAddress = multicastGroupAddress_;
    settings->bindPort = bindPort_;
    settings->checkLoopInterval = checkLoopInterval_;
    settings->lanNodeTimeout = lanNodeTimeout_;
    settings->keyring = mKeyring;
    settings->pairingVersion = pairingVersion_;
    settings->clock = &mClock;
    // The lambdas hold a bare this, which is why the destructor detaches them before it lets the
    // presence go.
    settings->lanNodeOnlineCallback = [this](const JQNetworkLanNode &node) {
        emit lanNodeOnlineCallback(KLanNode(node));
    };
    settings->lanNodeActiveCallback = [this](const JQNetworkLanNode &node) {
        emit lanNodeActiveCallback(KLanNode(node));
    };
    settings->lanNodeOfflineCallback = [this](const JQNetworkLanNode &node) {
        emit lanNodeOfflineCallback(KLanNode(node));
    };
    settings->lanNodeListChangedCallback = [this] { emit lanNodeListChangedCallback(); };

    mLan = new JQNetworkLan(settings);
    // The presence object stays even when this gives false, so stop() has to come before another
    // try.
    const bool succeed = mLan->begin();
    qDebug() << "lan begin succeed:" << succeed;
    return succeed;
}

bool KLanNodeDll4Qt::stop()
{
    if (!mLan)
        return false;
    // Deleted at once, unlike in the destructor: this object still exists, so a callback during
    // the teardown can still emit.
    delete mLan;
    mLan = nullptr;
    return true;
}

bool KLanNodeDll4Qt::isRunning() const
{
    return mLan != nullptr;
}

void KLanNodeDll4Qt::announceOnline()
{
    if (mLan)
        mLan->announceOnline();
}

void KLanNodeDll4Qt::announceOffline()
{
    if (mLan)
        mLan->announceOffline();
}

void KLanNodeDll4Qt::setAppendData(const QString &text)
{
    // Text given while nothing runs is not kept for a later begin().
    if (!mLan)
        return;
    mLan->setAppendData(QVariant(text));
    mLan->announceOnline();
}

QList<KLanNode> KLanNodeDll4Qt::lanNodes() const
{
    QList<KLanNode> nodes;
    if (!mLan)
        return nodes;
    const QList<JQNetworkLanNode> lanNodes = mLan->lanNodes();
    for (const JQNetworkLanNode &node : lanNodes)
        nodes.append(KLanNode(node));
    return nodes;
}

void KLanNodeDll4Qt::printLanNodes() const
{
    qDebug() << "\n----- Lan node list start -----";
    const QList<KLanNode> nodes = lanNodes();
    for (const KLanNode &node : nodes)
        qDebug().noquote() << "lanNode: matchAddress" << node.matchAddress.toString()
                           << ", isSelf:" << node.isSelf
                           << ", nodeMarkSummary:" << lanlog::peerName(node.nodeMarkSummary);
    qDebug() << "----- Lan node list end -----";
}
