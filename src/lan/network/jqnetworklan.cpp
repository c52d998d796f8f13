/*
 * Announces this process on the local network over UDP multicast and broadcast, and keeps a table
 * of the nodes heard there. begin() pins the object to one worker of a shared thread pool, where
 * the timer, the socket and the address list live; public calls post work to it. A repeating loop
 * expires silent nodes and sends an online datagram; incoming datagrams are parsed, checked,
 * matched against the table and turned into callbacks, and a newcomer may get a reply. With a
 * keyring, datagrams are signed and a receiver drops those whose proof fails. The mutex guards the
 * node table, which lanNodes() may read from other threads, and is released before callbacks run.
 */
#include "lan/network/jqnetworklan.h"

#include "core/clock.h"

#include "lan/network/jqnetworkfoundation.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"
#include "platform/os/multicastsocketoptions.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QVariantMap>

namespace
{

// All presences of the process share one pool, which lives while one of them holds it.
QMutex lanThreadPoolMutex;
QWeakPointer<JQNetworkThreadPool> lanThreadPool;

// threadCount counts only for the call that creates the pool; while that pool lives, later callers
// get it as it is. A count of 0 or less becomes one thread.
QSharedPointer<JQNetworkThreadPool> obtainLanThreadPool(int threadCount)
{
    // The lock spans both the check and the creation, so two presences starting at once cannot
    // each build a pool.
    QMutexLocker lock(&lanThreadPoolMutex);
    QSharedPointer<JQNetworkThreadPool> pool = lanThreadPool.toStrongRef();
    if (!pool) {
        pool = QSharedPointer<JQNetworkThreadPool>::create(qMax(1, threadCount));
        lanThreadPool = pool;
    }
    return pool;
}

bool isLocalHost(const QHostAddress &address)
{
    return address == QHostAddress(QHostAddress::LocalHost);
}

// A known node speaks only from an address it was recorded with: anyone else using its summary is
// trying to move or remove it.
bool isRecordedFor(const JQNetworkLanNode &node, const QHostAddress &sender)
{
    if (node.matchAddress.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4))
        return true;
    for (const QHostAddress &address : node.ipList)
        if (address.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    return false;
}

void logClaimedIdentity(const QString &nodeMarkSummary, const QHostAddress &sender)
{
    if (lanlog::allowPeerLine("presenceClaimedIdentity"))
        qCInfo(lcLan, "JQNetworkLan: datagram for known node %s from unrecorded address %s ignored",
               qUtf8Printable(lanlog::peerText(nodeMarkSummary)), qUtf8Printable(sender.toString()));
}

// Senders whose unproven datagrams were logged, at most.
constexpr int maximumReportedSenders = 256;

bool isIPv4(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

void JQNetworkLanNode::print() const
{
    qCDebug(lcLan).noquote() << "nodeMarkSummary:" << lanlog::peerText(nodeMarkSummary)
                             << "dutyMark:" << lanlog::peerText(dutyMark) << "matchAddress:" << matchAddress
                             << "ipList:" << ipList << "lastActiveTime:" << lastActiveTime << "isSelf"
                             << isSelf;
}

// Null settings are replaced by defaults, so the rest of the class uses settings_ without a check.
// socketOptions_ is taken from settings_, which therefore has to be initialised first.
JQNetworkLan::JQNetworkLan(const QSharedPointer<JQNetworkLanSettings> &settings)
    : settings_(settings ? settings : QSharedPointer<JQNetworkLanSettings>::create()),
      socketOptions_(settings_->socketOptions ? settings_->socketOptions : MulticastSocketOptions::system())
{
}

JQNetworkLan::~JQNetworkLan()
{
    // No pool means begin() never got going: there is no socket to close and no node to report.
    if (!threadPool_)
        return;
    // Teardown runs on the worker that created the timer and socket, since Qt objects of this kind
    // must be stopped and destroyed on their own thread. The wait keeps this object alive until
    // the callable, which uses its members, is done.
    threadPool_->waitRun(
        [this] {
            if (udpSocket_) {
                sendOffline();
                // Lets the datagrams leave before the socket closes.
                QThread::msleep(100);
            }
            timer_.clear();
            udpSocket_.clear();

            // The table is emptied under the lock, then each node is reported offline from the
            // copy. No list-changed notification follows here.
            QList<JQNetworkLanNode> remaining;
            {
                QMutexLocker lock(&mutex_);
                remaining = lanNodes_.values();
                lanNodes_.clear();
            }
            // Outside the lock: a receiver may well ask for lanNodes().
            for (const JQNetworkLanNode &node : remaining)
                notifyOffline(node);
        },
        threadIndex_);
}

// Only fills in settings and builds the object; nothing is sent or received until begin() is
// called.
QSharedPointer<JQNetworkLan> JQNetworkLan::createLan(const QHostAddress &multicastGroupAddress,
                                                     const quint16 &bindPort, const QString &dutyMark)
{
    auto settings = QSharedPointer<JQNetworkLanSettings>::create();
    settings->multicastGroupAddress = multicastGroupAddress;
    settings->bindPort = bindPort;
    settings->dutyMark = dutyMark;
    return QSharedPointer<JQNetworkLan>::create(settings);
}

bool JQNetworkLan::begin()
{
    // A presence starts once. The flag is set before the work, so a second call returns false even
    // if the first one failed.
    if (begun_)
        return false;
    begun_ = true;

    nodeMarkSummary_ = makeNodeMarkSummary(settings_->dutyMark);
    // Both values are kept because makeData() puts them into every signed datagram.
    if (settings_->keyring) {
        certificateDer_ = LanCrypto::certificateDer(settings_->keyring->certificatePem());
        fingerprint_ = settings_->keyring->fingerprint();
    }
    threadPool_ = obtainLanThreadPool(settings_->globalThreadCount);
    // All later work uses this index and so lands on the same worker, which is why members such as
    // the address list and the socket need no lock.
    threadIndex_ = threadPool_->nextThreadIndex();

    bool ok = false;
    // ok is captured by reference and read right after, so this must wait for the worker to
    // finish.
    threadPool_->waitRun(
        [this, &ok] {
            // Created inside the callable so that the timer belongs to the worker thread; the
            // direct connection then runs onCheckLoop() there too.
            timer_ = QSharedPointer<Timer>::create(settings_->clock ? *settings_->clock : Clock::system());
            timer_->setSingleShot(true);
            timer_->setInterval(settings_->checkLoopInterval);
            connect(timer_.data(), &Timer::timeout, this, &JQNetworkLan::onCheckLoop, Qt::DirectConnection);
            // The addresses come first: refreshUdpSocket() joins the multicast group once per
            // entry of this list.
            refreshLanAddressEntries();
            ok = refreshUdpSocket();
            // The first pass sends the first online datagram and starts the timer. If the socket
            // could not be set up, the loop is not started.
            if (ok)
                onCheckLoop();
        },
        threadIndex_);
    return ok;
}

// Returns a copy taken under the lock, so the caller can keep it while the table changes. This
// node itself can be among the entries, marked isSelf.
QList<JQNetworkLanNode> JQNetworkLan::lanNodes()
{
    QMutexLocker lock(&mutex_);
    return lanNodes_.values();
}

// Sends nothing by itself: the new value travels with the next datagram makeData() builds, so call
// announceOnline() afterwards to spread it sooner.
void JQNetworkLan::setAppendData(const QVariant &appendData)
{
    if (!threadPool_) {
        appendData_ = appendData; // no LAN thread yet: nothing else touches it
        return;
    }
    runOnLanThread([this, appendData] { appendData_ = appendData; });
}

// Returns without waiting for the send. Before begin() there is no pool, and the request is
// dropped.
void JQNetworkLan::announceOnline()
{
    runOnLanThread([this] { sendOnline(); });
}

void JQNetworkLan::announceOffline()
{
    runOnLanThread([this] { sendOffline(); });
}

void JQNetworkLan::detachCallbacks()
{
    if (!threadPool_) {
        callbacksDetached_ = true;
        return;
    }
    // The change is made on the thread that runs the callbacks, and waited for. A callback already
    // running ends first, and none starts after this returns, not even the offline reports of the
    // destructor.
    threadPool_->waitRun([this] { callbacksDetached_ = true; }, threadIndex_);
}

void JQNetworkLan::runOnLanThread(const std::function<void()> &callback)
{
    // One worker runs its callables in arrival order, so calls from one thread keep their order.
    if (threadPool_)
        threadPool_->run(callback, threadIndex_);
}

// Copies the system's interfaces into plain structures, the same form settings_->interfaceProvider
// supplies, so that one filter serves both sources.
QList<JQNetworkLanInterface> JQNetworkLan::systemInterfaces()
{
    QList<JQNetworkLanInterface> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        JQNetworkLanInterface info;
        info.humanReadableName = interface.humanReadableName();
        info.name = interface.name();
        info.hardwareAddress = interface.hardwareAddress();
        info.index = interface.index();
        info.flags = interface.flags();
        info.addressEntries = interface.addressEntries();
        result.append(info);
    }
    return result;
}

QList<JQNetworkLanAddressEntry> JQNetworkLan::lanAddressEntries()
{
    return lanAddressEntries(systemInterfaces());
}

// Keeps the IPv4 addresses of interfaces that are up, running, able to multicast and not loopback.
// Virtual interfaces stay in the list but are marked: makeData() still lists their addresses,
// while joining, sending and matching skip them.
QList<JQNetworkLanAddressEntry>
JQNetworkLan::lanAddressEntries(const QList<JQNetworkLanInterface> &interfaces)
{
    QList<JQNetworkLanAddressEntry> result;
    const QNetworkInterface::InterfaceFlags needed =
        QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    for (const JQNetworkLanInterface &interface : interfaces) {
        // Comparing with the whole mask demands all three flags; a plain non-zero test would
        // accept an interface that has just one of them.
        if ((interface.flags & needed) != needed || interface.flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const bool isVirtual = isVirtualInterface(interface.humanReadableName, interface.hardwareAddress);
        for (const QNetworkAddressEntry &address : interface.addressEntries) {
            // An IPv6 address without an IPv4 form yields 0 here, so this test drops those along
            // with 0.0.0.0. Link-local 169.254 addresses are dropped too.
            const quint32 ip = address.ip().toIPv4Address();
            if (ip == 0 || address.ip().toString().startsWith(QLatin1String("169.254")))
                continue;
            JQNetworkLanAddressEntry entry;
            entry.ip = address.ip();
            entry.netmask = address.netmask();
            entry.broadcast = address.broadcast();
            entry.ipSegment = QHostAddress(ip & address.netmask().toIPv4Address());
            entry.isVirtual = isVirtual;
            entry.interfaceHumanReadableName = interface.humanReadableName;
            entry.interfaceName = interface.name;
            entry.interfaceIndex = interface.index;
            result.append(entry);
        }
    }
    if (result.isEmpty()) {
        JQNetworkLanAddressEntry entry;
        entry.ip = QHostAddress(QHostAddress::LocalHost);
        entry.netmask = QHostAddress(QHostAddress::Broadcast);
        entry.broadcast = QHostAddress(QHostAddress::Broadcast);
        entry.ipSegment = QHostAddress(QHostAddress::Broadcast);
        entry.interfaceHumanReadableName = QStringLiteral("LocalHost");
        result.append(entry);
    }
    return result;
}

bool JQNetworkLan::isVirtualInterface(const QNetworkInterface &interface)
{
    return isVirtualInterface(interface.humanReadableName(), interface.hardwareAddress());
}

// Either sign is enough: a listed word anywhere in the name, or a listed MAC prefix. "VMware
// Network Adapter" matches by name once in lower case. A physical adapter that matches by accident
// would be left out of joining, sending and matching.
bool JQNetworkLan::isVirtualInterface(const QString &humanReadableName, const QString &hardwareAddress)
{
    static const char *const nameWords[] = {"vmware",  "virtualbox", "virtual", "vbox",   "host-only",
                                            "hyper-v", "wsl",        "pseudo",  "tunnel", "loopback"};
    static const char *const macPrefixes[] = {"00:05:69", "00:0C:29", "00:50:56", "00:1C:14",
                                              "08:00:27", "0A:00:27", "00:03:FF", "00:15:5D"};
    const QString name = humanReadableName.toLower();
    for (const char *word : nameWords)
        if (name.contains(QLatin1String(word)))
            return true;
    // Brings the MAC to the form of the table: 00-50-56-c0-00-08 becomes 00:50:56:C0:00:08 and
    // then matches the prefix 00:50:56.
    const QString mac = hardwareAddress.toUpper().replace(QLatin1Char('-'), QLatin1Char(':'));
    for (const char *prefix : macPrefixes)
        if (mac.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

// Compares the text exactly, so the MAC has to come in upper case with colons.
// firstLocalIPv4Address() holds the same four addresses in its own list; keep the two in step.
bool JQNetworkLan::isHostAdapterMac(const QString &mac)
{
    return mac == QLatin1String("00:50:56:C0:00:01") || mac == QLatin1String("00:50:56:C0:00:08") ||
           mac == QLatin1String("0A:00:27:00:00:1D") || mac == QLatin1String("0A:00:27:00:00:18");
}

// Picks the first usable IPv4 address in the system's interface order, after taking out adapters
// with the listed MACs. Unlike lanAddressEntries() it asks neither for multicast nor for a
// non-virtual name.
QString JQNetworkLan::firstLocalIPv4Address()
{
    QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const char *mac :
         {"00:50:56:C0:00:01", "00:50:56:C0:00:08", "0A:00:27:00:00:1D", "0A:00:27:00:00:18"}) {
        for (int i = 0; i < interfaces.size(); ++i) {
            if (interfaces.at(i).hardwareAddress() == QLatin1String(mac)) {
                // Removing an element shifts the later ones, so the scan stops here. At most one
                // interface is removed per listed MAC.
                interfaces.removeAt(i);
                break;
            }
        }
    }
    const quint32 linkLocalFirst = QHostAddress(QStringLiteral("169.254.1.0")).toIPv4Address();
    const quint32 linkLocalLast = QHostAddress(QStringLiteral("169.254.254.255")).toIPv4Address();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const quint32 ip = entry.ip().toIPv4Address();
            if (isLocalHost(entry.ip()) || ip == 0 || (ip >= linkLocalFirst && ip <= linkLocalLast))
                continue;
            return entry.ip().toString();
        }
    }
    return QHostAddress(QHostAddress::AnyIPv4).toString();
}

// The order of ipList decides: the first address that fits some non-virtual entry is returned. If
// none fits, the result is a null address, which callers test with isNull().
QHostAddress JQNetworkLan::findMatchAddress(const QList<JQNetworkLanAddressEntry> &addressEntries,
                                            const QList<QHostAddress> &ipList)
{
    for (const QHostAddress &address : ipList) {
        if (!isIPv4(address))
            continue;
        for (const JQNetworkLanAddressEntry &entry : addressEntries) {
            if (entry.isVirtual)
                continue;
            const quint32 network = address.toIPv4Address() & entry.netmask.toIPv4Address();
            if (QHostAddress(network) == entry.ipSegment || isLocalHost(address))
                return address;
        }
    }
    return QHostAddress();
}

QHostAddress JQNetworkLan::findMatchAddress(const QList<QHostAddress> &ipList) const
{
    return findMatchAddress(addressEntries_, ipList);
}

// Runs on the LAN thread, where the list is also read. The sockets' group memberships follow it
// only when refreshUdpSocket() runs next.
void JQNetworkLan::refreshLanAddressEntries()
{
    addressEntries_ =
        lanAddressEntries(settings_->interfaceProvider ? settings_->interfaceProvider() : systemInterfaces());
}

bool JQNetworkLan::refreshUdpSocket()
{
    // The new socket is bound before the old one goes, and what the old one still holds is read: a
    // datagram arriving during the swap is neither dropped nor sent to a closed port.
    auto socket = QSharedPointer<QUdpSocket>::create();
    // The sharing flags let the new socket take the port while the previous one still holds it,
    // and let several processes of one machine listen on it.
    if (!socket->bind(QHostAddress::AnyIPv4, settings_->bindPort,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        // If binding fails, a working earlier socket stays in use. Only when there is none is the
        // unbound one kept, so that udpSocket_ is not null.
        if (!udpSocket_)
            udpSocket_ = socket;
        return false;
    }
    const QSharedPointer<QUdpSocket> previous = udpSocket_;
    udpSocket_ = socket;
    connect(socket.data(), &QUdpSocket::readyRead, this, &JQNetworkLan::onUdpSocketReadyRead,
            Qt::DirectConnection);
    if (previous) {
        // Disconnected before draining: a late signal of the old socket would call
        // onUdpSocketReadyRead(), which reads udpSocket_, by now the new one.
        previous->disconnect(this);
        readPendingDatagrams(*previous);
    }
    // A TTL of 1 keeps multicast datagrams from being routed beyond the local network. Loopback
    // delivers them on this machine as well, to other processes and to this node, which thereby
    // finds itself.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);

    const QHostAddress &group = settings_->multicastGroupAddress;
    const qintptr descriptor = socket->socketDescriptor();
    bool joined = false;
    for (const JQNetworkLanAddressEntry &entry : qAsConst(addressEntries_)) {
        // Membership is per interface, so entries without a positive index are left to the general
        // join below.
        if (entry.isVirtual || !isIPv4(entry.ip) || isLocalHost(entry.ip) || entry.interfaceIndex <= 0)
            continue;
        // The list may be older than the system's state; an interface that has gone since comes
        // back invalid and is skipped.
        const QNetworkInterface interface = QNetworkInterface::interfaceFromIndex(entry.interfaceIndex);
        if (!interface.isValid())
            continue;
        // The membership call on the raw descriptor runs only if Qt's join fails. One interface
        // joined is enough for success; the others may fail without stopping the loop.
        if (socket->joinMulticastGroup(group, interface) ||
            (descriptor >= 0 && socketOptions_->addMembership(descriptor, group, entry.ip)))
            joined = true;
    }
    // With no interface joined, the system is left to choose one, first through Qt and then on the
    // descriptor. False therefore means that no group was joined at all; the bound socket remains
    // in place.
    if (joined || socket->joinMulticastGroup(group))
        return true;
    return descriptor >= 0 &&
           socketOptions_->addMembership(descriptor, group, QHostAddress(QHostAddress::AnyIPv4));
}

QByteArray JQNetworkLan::makeData(bool requestOffline, bool requestFeedback)
{
    // Receivers take a datagram only if its index is above the last one seen from this node. Call
    // this once per announcement and send the same bytes on every path: the copies then share an
    // index and are recognised as one.
    ++dataPackageIndex_;
    QVariantList ipList;
    for (const JQNetworkLanAddressEntry &entry : qAsConst(addressEntries_))
        ipList.append(entry.ip.toString());

    QVariantMap data;
    data[QStringLiteral("nodeMarkSummary")] = nodeMarkSummary_;
    data[QStringLiteral("dutyMark")] = settings_->dutyMark;
    data[QStringLiteral("dataPackageIndex")] = dataPackageIndex_;
    data[QStringLiteral("ipList")] = ipList;
    data[QStringLiteral("requestOffline")] = requestOffline;
    data[QStringLiteral("requestFeedback")] = requestFeedback;
    data[QStringLiteral("appendData")] = appendData_;
    // Without a keyring the datagram goes out unsigned, with no certificate, fingerprint or
    // pairing version.
    if (!settings_->keyring) {
        return QJsonDocument(QJsonObject::fromVariantMap(data)).toJson(QJsonDocument::Compact);
    }
    // The signature covers the compact form of every other key; a receiver rebuilds that form from
    // what it parsed.
    data[QStringLiteral("certificate")] = QString::fromLatin1(certificateDer_.toBase64());
    data[QStringLiteral("keyFingerprint")] = QString::fromLatin1(fingerprint_.toHex());
    // The key is left out when the version is not positive; a receiver reads a missing key as 0.
    if (settings_->pairingVersion > 0)
        data[QStringLiteral("pairingVersion")] = settings_->pairingVersion;
    // QJsonObject keeps its keys sorted, so sender and receiver serialise the same content to the
    // same bytes. The signature depends on that.
    QJsonObject object = QJsonObject::fromVariantMap(data);
    const QByteArray signature =
        settings_->keyring->sign(QJsonDocument(object).toJson(QJsonDocument::Compact));
    object.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Checks that the datagram was signed with the key of the certificate it carries. The outputs may
// be filled in even when the result is false, so use them only after true.
bool JQNetworkLan::readProof(const QJsonObject &object, QByteArray *fingerprint,
                             QByteArray *certificate) const
{
    const QJsonValue signatureValue = object.value(QStringLiteral("signature"));
    const QJsonValue certificateValue = object.value(QStringLiteral("certificate"));
    const QJsonValue fingerprintValue = object.value(QStringLiteral("keyFingerprint"));
    if (!signatureValue.isString() || !certificateValue.isString() || !fingerprintValue.isString()) {
        return false;
    }
    const QByteArray signature = QByteArray::fromBase64(signatureValue.toString().toLatin1());
    *certificate = QByteArray::fromBase64(certificateValue.toString().toLatin1());
    const QByteArray publicKey = LanCrypto::publicKeyOfCertificate(*certificate);
    *fingerprint = LanCrypto::fingerprint(publicKey);
    // A fingerprint, paired or not, counts only for the key the datagram carries and signs with.
    if (publicKey.isEmpty() || *fingerprint != QByteArray::fromHex(fingerprintValue.toString().toLatin1())) {
        return false;
    }
    QJsonObject body = object;
    // Every other key, known here or not, stays in the body, so a change to any of them breaks the
    // signature.
    body.remove(QStringLiteral("signature"));
    return LanCrypto::verify(publicKey, QJsonDocument(body).toJson(QJsonDocument::Compact), signature);
}

void JQNetworkLan::writeDatagram(const QByteArray &data, const QHostAddress &address)
{
    // Needs udpSocket_, which the sending methods check first. The destination is our own bind
    // port, so nodes hear each other only when they are set to the same port.
    udpSocket_->writeDatagram(data, address, settings_->bindPort);
}

void JQNetworkLan::sendOnline()
{
    if (!udpSocket_)
        return;
    // Without a usable address this node stays unheard, and spends no index.
    if (addressEntries_.size() == 1 && isLocalHost(addressEntries_.first().ip))
        return;

    // Asks for feedback, so that a node that did not know us yet answers and we learn of it
    // without waiting for its own loop.
    const QByteArray data = makeData(false, true);
    for (const JQNetworkLanAddressEntry &entry : qAsConst(addressEntries_)) {
        if (entry.isVirtual || isLocalHost(entry.ip))
            continue;
        const qintptr descriptor = udpSocket_->socketDescriptor();
        // Multicast leaves through the one interface selected on the socket, so it is selected
        // anew before each send. If that fails, this network is still reached by the broadcast
        // below.
        if (entry.interfaceIndex > 0 && descriptor >= 0 &&
            socketOptions_->setMulticastInterface(descriptor, entry.ip))
            writeDatagram(data, settings_->multicastGroupAddress);
        if (!entry.broadcast.isNull())
            writeDatagram(data, entry.broadcast);
    }
}

// Used for offline notices and replies. Unlike sendOnline(), it sends the multicast copy even if
// selecting the interface fails. The caller must make sure udpSocket_ is set.
void JQNetworkLan::sendToEveryNetwork(const QByteArray &data)
{
    for (const JQNetworkLanAddressEntry &entry : qAsConst(addressEntries_)) {
        if (entry.isVirtual || isLocalHost(entry.ip))
            continue;
        if (entry.interfaceIndex > 0) {
            const qintptr descriptor = udpSocket_->socketDescriptor();
            if (descriptor >= 0)
                socketOptions_->setMulticastInterface(descriptor, entry.ip);
            writeDatagram(data, settings_->multicastGroupAddress);
        }
        if (!entry.broadcast.isNull())
            writeDatagram(data, entry.broadcast);
    }
}

void JQNetworkLan::sendOffline()
{
    if (!udpSocket_)
        return;
    // Receivers erase the node on this notice at once rather than after their timeout. Our own
    // table is not touched here.
    sendToEveryNetwork(makeData(true, false));
}

void JQNetworkLan::sendReply(const QHostAddress &matchAddress)
{
    if (!udpSocket_)
        return;
    // Feedback is not requested, otherwise two nodes would keep answering each other.
    const QByteArray data = makeData(false, false);
    sendToEveryNetwork(data);
    // The direct copy reaches the newcomer even where multicast and broadcast are filtered. It has
    // the same index as the others, so only the first to arrive counts.
    if (!matchAddress.isNull())
        writeDatagram(data, matchAddress);
}

void JQNetworkLan::onCheckLoop()
{
    ++checkLoopCounter_;
    // Addresses are read again every 12th pass and the socket is replaced every 3rd. As 12 is a
    // multiple of 3, a new address list is followed by new group joins in the same pass; at
    // counter 0 only the list is read.
    if (checkLoopCounter_ % 12 == 0)
        refreshLanAddressEntries();
    if (checkLoopCounter_ != 0 && checkLoopCounter_ % 3 == 0)
        refreshUdpSocket();
    // Opens a new reply allowance, which processDatagram() uses up until the next pass.
    repliesThisInterval_ = 0;

    QList<JQNetworkLanNode> expired;
    {
        QMutexLocker lock(&mutex_);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (auto it = lanNodes_.begin(); it != lanNodes_.end();) {
            // With a timeout of 5000, a node last heard at 10000 goes in the first pass at or
            // after 15000. Our own entry has no exception: it stays only while our datagrams come
            // back to us.
            if (now - it->lastActiveTime >= settings_->lanNodeTimeout) {
                expired.append(*it);
                it = lanNodes_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const JQNetworkLanNode &node : qAsConst(expired))
        notifyOffline(node);
    // One notification covers the whole batch, sent once every expired node has been reported.
    if (!expired.isEmpty())
        notifyListChanged();

    sendOnline();
    // The timer is single-shot and restarts only after the work, so passes never overlap and slow
    // callbacks stretch the interval.
    if (timer_)
        timer_->start();
}

void JQNetworkLan::onUdpSocketReadyRead()
{
    // This reference keeps the socket alive while it is being read, even if udpSocket_ is replaced
    // or cleared meanwhile.
    const QSharedPointer<QUdpSocket> socket = udpSocket_;
    if (socket)
        readPendingDatagrams(*socket);
}

void JQNetworkLan::readPendingDatagrams(QUdpSocket &socket)
{
    // Reads until nothing is pending, as one readyRead signal can stand for several datagrams.
    while (socket.hasPendingDatagrams()) {
        const qint64 size = socket.pendingDatagramSize();
        // pendingDatagramSize() gives -1 on failure; the clamp turns that into an empty buffer
        // instead of a negative size.
        QByteArray data(int(qMax<qint64>(size, 0)), Qt::Uninitialized);
        QHostAddress sender;
        if (socket.readDatagram(data.data(), data.size(), &sender) < 0)
            break;
        processDatagram(data, sender);
    }
}

// Works in stages: required fields, sender address, proof of the key, then the table, where the
// datagram removes, refreshes or adds a node. Each failed stage returns without touching the
// table.
void JQNetworkLan::processDatagram(const QByteArray &data, const QHostAddress &sender)
{
    // Invalid JSON, or JSON that is not an object, gives an empty object and ends at the check for
    // nodeMarkSummary.
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    const QVariantMap map = object.toVariantMap();
    const QString nodeMarkSummary = map.value(QStringLiteral("nodeMarkSummary")).toString();
    const QString dutyMark = map.value(QStringLiteral("dutyMark")).toString();
    const int dataPackageIndex = map.value(QStringLiteral("dataPackageIndex")).toInt();
    const bool requestOffline = map.value(QStringLiteral("requestOffline")).toBool();
    const bool requestFeedback = map.value(QStringLiteral("requestFeedback")).toBool();
    const QVariant appendData = map.value(QStringLiteral("appendData"));
    const int pairingVersion = qMax(0, map.value(QStringLiteral("pairingVersion")).toInt());

    if (nodeMarkSummary.isEmpty()) {
        if (lanlog::allowPeerLine("presenceErrorData1"))
            qCDebug(lcLan) << "JQNetworkLan::onUdpSocketReadyRead: error data1:"
                           << lanlog::peerText(QString::fromUtf8(data));
        return;
    }
    // toInt() gives 0 for a missing or non-numeric index, so 0 cannot serve as a real one.
    if (dataPackageIndex == 0) {
        if (lanlog::allowPeerLine("presenceErrorData2"))
            qCDebug(lcLan) << "JQNetworkLan::onUdpSocketReadyRead: error data2:"
                           << lanlog::peerText(QString::fromUtf8(data));
        return;
    }
    QList<QHostAddress> ipList;
    const QVariantList ipTexts = map.value(QStringLiteral("ipList")).toList();
    for (const QVariant &text : ipTexts)
        ipList.append(QHostAddress(text.toString()));
    if (ipList.isEmpty()) {
        if (lanlog::allowPeerLine("presenceErrorData3"))
            qCDebug(lcLan) << "JQNetworkLan::onUdpSocketReadyRead: error data3:"
                           << lanlog::peerText(QString::fromUtf8(data));
        return;
    }
    // Honest nodes send from an address they list; anything else could steer where peers connect.
    bool senderListed = false;
    for (const QHostAddress &address : qAsConst(ipList))
        senderListed =
            senderListed || (isIPv4(address) && address.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4));
    if (!senderListed) {
        if (lanlog::allowPeerLine("presenceSenderNotListed"))
            qCDebug(lcLan) << "JQNetworkLan::onUdpSocketReadyRead: sender not in ipList:" << sender.toString()
                           << lanlog::peerText(QString::fromUtf8(data));
        return;
    }
    QByteArray fingerprint;
    QByteArray certificate;
    if (settings_->keyring) {
        {
            // Copies of a datagram already taken come once per path it was sent on: no need to check
            // their signature again.
            QMutexLocker lock(&mutex_);
            // The shortcut leaves out offline requests, and it asks for a recorded address so that
            // a stranger's datagram still goes through the full check and its log line.
            const auto known = lanNodes_.constFind(nodeMarkSummary);
            if (!requestOffline && known != lanNodes_.constEnd() &&
                known->dataPackageIndex >= dataPackageIndex && isRecordedFor(*known, sender)) {
                return;
            }
        }
        if (!readProof(object, &fingerprint, &certificate)) {
            // An older or foreign node repeats itself every few seconds: once per sender is enough.
            if (unprovenSenders_.size() < maximumReportedSenders && !unprovenSenders_.contains(sender) &&
                lanlog::allowPeerLine("presenceUnproven")) {
                // Remembered only once its line was allowed and written. When 256 senders are on
                // record, further ones are dropped without a log line.
                unprovenSenders_.insert(sender);
                qCInfo(lcLan,
                       "JQNetworkLan: datagram from %s dropped, its signature or key fingerprint fails",
                       qUtf8Printable(sender.toString()));
            }
            return;
        }
    }
    // Matched on the address the datagram came from, not on the list it carries. The result is
    // null when the sender is on none of our networks.
    const QHostAddress matchAddress = findMatchAddress({sender});
    const qint64 now = QDateTime::currentMSecsSinceEpoch();

    if (requestOffline) {
        JQNetworkLanNode node;
        {
            QMutexLocker lock(&mutex_);
            auto it = lanNodes_.find(nodeMarkSummary);
            if (it == lanNodes_.end())
                return;
            // The node must keep the key it was first recorded with. Without a keyring both
            // fingerprints are empty, and the address alone decides.
            if (!isRecordedFor(*it, sender) || it->fingerprint != fingerprint) {
                lock.unlock();
                logClaimedIdentity(nodeMarkSummary, sender);
                return;
            }
            // Copied before the erase, which invalidates the iterator; the callback below still
            // needs the node's data.
            node = *it;
            lanNodes_.erase(it);
        }
        notifyOffline(node);
        notifyListChanged();
        return;
    }

    QMutexLocker lock(&mutex_);
    auto it = lanNodes_.find(nodeMarkSummary);
    if (it != lanNodes_.end()) {
        if (!isRecordedFor(*it, sender) || it->fingerprint != fingerprint) {
            lock.unlock();
            logClaimedIdentity(nodeMarkSummary, sender);
            return;
        }
        // With index 7 on record, another 7 or a late 6 is ignored and 8 is taken. One
        // announcement thus gives one active callback, however many paths it came by.
        if (it->dataPackageIndex >= dataPackageIndex)
            return; // another copy of a datagram already taken
        // Only what may change is refreshed; dutyMark, certificate and fingerprint stay as first
        // recorded. The new ipList also decides which senders are accepted next time.
        it->lastActiveTime = now;
        it->dataPackageIndex = dataPackageIndex;
        it->ipList = ipList;
        it->appendData = appendData;
        it->matchAddress = matchAddress;
        // Without a keyring nothing vouches for the value, so it is stored as 0.
        it->pairingVersion = settings_->keyring ? pairingVersion : 0;
        const JQNetworkLanNode node = *it;
        lock.unlock();
        notifyActive(node);
        return;
    }

    JQNetworkLanNode node;
    node.nodeMarkSummary = nodeMarkSummary;
    node.dutyMark = dutyMark;
    node.lastActiveTime = now;
    node.dataPackageIndex = dataPackageIndex;
    node.ipList = ipList;
    node.appendData = appendData;
    node.matchAddress = matchAddress;
    // Our own datagrams come back through loopback and broadcast. The own entry is exempt from the
    // network check and the size limit below, and gets no reply.
    node.isSelf = nodeMarkSummary == nodeMarkSummary_;
    node.fingerprint = fingerprint;
    node.certificate = certificate;
    node.pairingVersion = settings_->keyring ? pairingVersion : 0;
    if (!node.isSelf && matchAddress.isNull()) {
        // Only peers on a network of ours enter the table.
        lock.unlock();
        if (lanlog::allowPeerLine("presenceOutsideNetworks"))
            qCInfo(lcLan, "JQNetworkLan: node %s from %s outside the local networks ignored",
                   qUtf8Printable(lanlog::peerText(nodeMarkSummary)), qUtf8Printable(sender.toString()));
        return;
    }
    if (!node.isSelf) {
        // Our own entry does not use up a place: with 5 entries including ours and a maximum of 4,
        // there are 4 foreign nodes and the next newcomer is refused. Nodes already in the table
        // are still refreshed, since they returned earlier.
        const int foreignNodes = lanNodes_.size() - (lanNodes_.contains(nodeMarkSummary_) ? 1 : 0);
        if (foreignNodes >= settings_->maximumNodes) {
            lock.unlock();
            if (lanlog::allowPeerLine("presenceTableFull"))
                qCDebug(lcLan) << "JQNetworkLan::onUdpSocketReadyRead: node table full, ignored:"
                               << lanlog::peerText(nodeMarkSummary) << sender.toString();
            return;
        }
    }
    lanNodes_.insert(nodeMarkSummary, node);
    lock.unlock();
    // The node is already in the table, so a callback that calls lanNodes() finds it there.
    notifyOnline(node);
    notifyListChanged();

    if (!requestFeedback || node.isSelf)
        return;
    if (repliesThisInterval_ >= settings_->maximumRepliesPerInterval) {
        // The newcomer hears our next online datagram instead.
        if (lanlog::allowPeerLine("presenceReplyLimit"))
            qCDebug(lcLan) << "JQNetworkLan::onUdpSocketReadyRead: reply limit reached, not answered:"
                           << lanlog::peerText(nodeMarkSummary) << sender.toString();
        return;
    }
    // Counts answered newcomers, not datagrams, as one reply goes out on several paths. The limit
    // keeps a burst of new nodes from causing an equal burst of replies.
    ++repliesThisInterval_;
    sendReply(node.matchAddress);
}

// Like the other notify methods, it runs on the LAN thread and must be called without the mutex
// held, or a callback asking for lanNodes() would lock it a second time. A callback that was not
// set is skipped.
void JQNetworkLan::notifyOnline(const JQNetworkLanNode &node)
{
    if (!callbacksDetached_ && settings_->lanNodeOnlineCallback)
        settings_->lanNodeOnlineCallback(node);
}

void JQNetworkLan::notifyActive(const JQNetworkLanNode &node)
{
    if (!callbacksDetached_ && settings_->lanNodeActiveCallback)
        settings_->lanNodeActiveCallback(node);
}

void JQNetworkLan::notifyOffline(const JQNetworkLanNode &node)
{
    if (!callbacksDetached_ && settings_->lanNodeOfflineCallback)
        settings_->lanNodeOfflineCallback(node);
}

// Carries no data: a receiver gets the new state from lanNodes(). It follows additions and
// removals, not the refresh of a known node.
void JQNetworkLan::notifyListChanged()
{
    if (!callbacksDetached_ && settings_->lanNodeListChangedCallback)
        settings_->lanNodeListChangedCallback();
}
