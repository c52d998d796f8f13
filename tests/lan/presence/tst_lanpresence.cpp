// LAN presence between host A (this process, 198.18.0.1 on lan0) and a Python peer in host B
// (198.18.0.2 on lan1), inside the namespaces of tests/support/lan-netns.sh.
#include "fakemulticastsocketoptions.h"
#include "lan/network/jqnetworklan.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lanpresencepeer.h"
#include "platform/os/multicastsocketoptions.h"
#include "testhome.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using orvane::test::LanPresencePeer;
using orvane::test::PeerDatagram;

// QTest::addColumn and QFETCH need each column type registered with Qt's meta-type system, so a
// data-driven test with a new type of column must declare it here first.
Q_DECLARE_METATYPE(QList<JQNetworkLanInterface>)
Q_DECLARE_METATYPE(QList<JQNetworkLanAddressEntry>)
Q_DECLARE_METATYPE(QList<QHostAddress>)
Q_DECLARE_METATYPE(QHostAddress)

namespace
{

// The tests run only inside the namespaces, where lan0 carries this address with a /24 mask.
// Expected sources, match addresses and ipLists below are compared with it, so it must agree with
// the address that the script gives lan0.
const QHostAddress hostA(QStringLiteral("198.18.0.1"));
const QHostAddress hostB(QStringLiteral("198.18.0.2"));
// A second address of host B, standing for a third host on the same network.
const QHostAddress hostC(QStringLiteral("198.18.0.3"));
const QHostAddress broadcastAB(QStringLiteral("198.18.0.255"));
const QHostAddress group(QStringLiteral("239.255.18.1"));
// Presence and peer must use the same port: makePresence binds it, and the peer listens and sends
// on it.
const quint16 port = 47018;
// Upper bound in milliseconds for the polling waits. They return as soon as their condition holds,
// so a large value costs time only when a test fails.
const int waitMs = 15000;

// Exists from initTestCase to cleanupTestCase. clearLog and logCount dereference it unchecked, so
// neither may be called outside that span.
std::unique_ptr<orvane::test::LogCapture> logCapture;

void clearLog()
{
    logCapture->clear();
}

int logCount(const QString &fragment)
{
    return logCapture->count(fragment);
}

// ---- callbacks

struct Event {
    QString kind; // online, active, offline, listChanged
    // For listChanged this is a default-constructed node, because that callback carries none. Its
    // summary therefore never equals a name such as "marker".
    JQNetworkLanNode node;
    // Wall-clock milliseconds since the epoch. The expiry test subtracts the node's lastActiveTime
    // from it, so both must stay on the same clock.
    qint64 at = 0;
};

// Turns the four settings callbacks into one ordered list that a test can poll. The mutex lets a
// callback append from another thread while the test thread reads.
class Recorder
{
public:
    // The lambdas capture this object's address, so the recorder must not move and must outlive
    // whatever still calls the settings' callbacks. Presence meets both needs by holding it as a
    // member of a heap object.
    void attach(JQNetworkLanSettings *settings)
    {
        settings->lanNodeOnlineCallback = [this](const JQNetworkLanNode &node) { add("online", node); };
        settings->lanNodeActiveCallback = [this](const JQNetworkLanNode &node) { add("active", node); };
        settings->lanNodeOfflineCallback = [this](const JQNetworkLanNode &node) {
            // The hook runs before the event is stored and without the recorder's mutex held, so
            // it may call back into the presence or read this recorder. It is read unlocked, so
            // set it before begin().
            if (duringOffline)
                duringOffline(node);
            add("offline", node);
        };
        settings->lanNodeListChangedCallback = [this] { add("listChanged", JQNetworkLanNode()); };
    }

    // Returns a copy taken under the lock, so callers can iterate without holding it. Two calls
    // give two different lists, so iterators from one must not be compared with those of the
    // other.
    QList<Event> events() const
    {
        QMutexLocker lock(&mutex_);
        return events_;
    }

    // Tests call this after the set-up events have arrived, so that later counts and sequences
    // cover only what the test itself sends.
    void clear()
    {
        QMutexLocker lock(&mutex_);
        events_.clear();
    }

    bool has(const QString &kind, const QString &summary) const
    {
        for (const Event &event : events())
            if (event.kind == kind && event.node.nodeMarkSummary == summary)
                return true;
        return false;
    }

    // Counts events of a kind for all nodes together, this host's own node included. That is why
    // tableCap expects 9 online events for 8 foreign nodes.
    int count(const QString &kind) const
    {
        int n = 0;
        for (const Event &event : events())
            n += event.kind == kind ? 1 : 0;
        return n;
    }

    std::function<void(const JQNetworkLanNode &)> duringOffline;

private:
    // The time is read while the lock is held, so list order and time order agree as long as the
    // wall clock does not step back.
    void add(const char *kind, const JQNetworkLanNode &node)
    {
        QMutexLocker lock(&mutex_);
        events_.append({QString::fromLatin1(kind), node, QDateTime::currentMSecsSinceEpoch()});
    }

    mutable QMutex mutex_;
    QList<Event> events_;
};

// The recorder outlives the presence, whose teardown still reports to it.
struct Presence {
    Recorder recorder;
    QSharedPointer<JQNetworkLanSettings> settings = QSharedPointer<JQNetworkLanSettings>::create();
    // Declared last because members are destroyed in reverse order: lan goes first, while the
    // settings and the recorder its callbacks write to still exist. Moving it up would let
    // teardown report to a dead recorder.
    std::unique_ptr<JQNetworkLan> lan;
};

// Builds a presence but does not start it, so a test can still set hooks or open its peer before
// calling begin(). Without adjust, the result is a node "node-a" on the shared group and port.
std::unique_ptr<Presence> makePresence(const std::function<void(JQNetworkLanSettings &)> &adjust = {})
{
    auto presence = std::make_unique<Presence>();
    JQNetworkLanSettings &settings = *presence->settings;
    settings.dutyMark = QStringLiteral("node-a");
    settings.multicastGroupAddress = group;
    settings.bindPort = port;
    settings.checkLoopInterval = 600000; // no check loop after the first, unless a test wants one
    // Ten minutes, so a node that a test announces once does not time out while the test is still
    // looking at it. The expiry test lowers this and the loop interval.
    settings.lanNodeTimeout = 600000;
    presence->recorder.attach(&settings);
    // Runs after the defaults and the recorder are in place, so a test can override any of them,
    // and before the JQNetworkLan is constructed, so the constructor already sees the final
    // settings.
    if (adjust)
        adjust(settings);
    presence->lan = std::make_unique<JQNetworkLan>(presence->settings);
    return presence;
}

// An empty result means that the node is not in its own table yet. It gets there by hearing its
// own datagram, so tests poll this after begin() to know that sending and receiving both work.
QString selfSummary(JQNetworkLan *lan)
{
    for (const JQNetworkLanNode &node : lan->lanNodes())
        if (node.isSelf)
            return node.nodeMarkSummary;
    return QString();
}

// Leaves out this host's own entry, which would otherwise add one to each table size a test
// compares.
QList<JQNetworkLanNode> foreignNodes(JQNetworkLan *lan)
{
    QList<JQNetworkLanNode> result;
    for (const JQNetworkLanNode &node : lan->lanNodes())
        if (!node.isSelf)
            result.append(node);
    return result;
}

// With the defaults this is a plain announcement from host B that asks for neither an answer nor
// removal, so it draws no reply and leaves the reply indexes a test counts untouched.
QByteArray datagram(const QString &summary, int index,
                    const QStringList &ipList = {QStringLiteral("198.18.0.2")}, bool requestFeedback = false,
                    bool requestOffline = false, const QJsonValue &appendData = QJsonValue::Null)
{
    return orvane::test::presenceDatagram(summary, index, ipList, requestFeedback, requestOffline,
                                          appendData);
}

// A key pair of its own in a folder of its own, for the whole run.
LanKeyring &keys(const QString &name)
{
    // Constructed before the map below, so it is destroyed after it: the keyrings go first and
    // their folder is removed last.
    static QTemporaryDir root;
    static QMap<QString, std::shared_ptr<LanKeyring>> made;
    // Made on first use and then reused, so a name gives the same key pair in a _data function,
    // where datagrams are signed, and in the test that checks them.
    if (!made.contains(name))
        made.insert(name, std::make_shared<LanKeyring>(root.filePath(name)));
    // The map holds pointers rather than keyrings, so this reference stays valid when later names
    // are inserted.
    return *made.value(name);
}

// A datagram signed as a node with a keyring signs it; change, when given, alters it after signing.
QByteArray signedDatagram(LanKeyring &signer, const QString &summary, int index,
                          const std::function<void(QJsonObject &)> &beforeSigning = {},
                          const std::function<void(QJsonObject &)> &afterSigning = {})
{
    // Starts from the same object as an unsigned datagram and adds the certificate, the
    // fingerprint and finally the signature, so signed and unsigned rows differ in nothing else.
    QJsonObject object = QJsonDocument::fromJson(datagram(summary, index)).object();
    object.insert(QStringLiteral("certificate"),
                  QString::fromLatin1(LanCrypto::certificateDer(signer.certificatePem()).toBase64()));
    object.insert(QStringLiteral("keyFingerprint"), QString::fromLatin1(signer.fingerprint().toHex()));
    // Changes made here are covered by the signature. A row uses this to send a false claim that
    // is nevertheless correctly signed.
    if (beforeSigning)
        beforeSigning(object);
    // The signature covers the compact JSON of the object before the signature field is added.
    // QJsonObject keeps its keys sorted, so the bytes depend on the content and not on the order
    // of the inserts above.
    const QByteArray signature = signer.sign(QJsonDocument(object).toJson(QJsonDocument::Compact));
    object.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    // Changes made here leave the old signature in place, so it no longer matches the content.
    if (afterSigning)
        afterSigning(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A missing or non-numeric index comes out as 0, which is below the first index A sends, 1.
int indexOf(const PeerDatagram &datagram)
{
    return datagram.object.value(QStringLiteral("dataPackageIndex")).toInt();
}

// Tells A's three kinds of datagram apart by their flags: an announcement sets requestFeedback, a
// farewell sets requestOffline, and a reply sets neither.
bool isReply(const PeerDatagram &datagram)
{
    return !datagram.object.value(QStringLiteral("requestFeedback")).toBool() &&
           !datagram.object.value(QStringLiteral("requestOffline")).toBool();
}

// One reply can appear here several times, since A sends copies to the sender, the broadcast
// address and the group. To count replies, pass the list through indexesOf.
QList<PeerDatagram> repliesFromA(LanPresencePeer &peer)
{
    QList<PeerDatagram> result;
    for (const PeerDatagram &datagram : peer.datagramsFrom(hostA))
        if (isReply(datagram))
            result.append(datagram);
    return result;
}

// The copies of one datagram share its index, so the size of this set is the number of distinct
// datagrams, however many copies arrived.
QSet<int> indexesOf(const QList<PeerDatagram> &datagrams)
{
    QSet<int> result;
    for (const PeerDatagram &datagram : datagrams)
        result.insert(indexOf(datagram));
    return result;
}

// Everything A sent before this call has reached the peer once this returns true: A's next online
// datagram travels the same way behind it.
bool flush(JQNetworkLan *lan, LanPresencePeer &peer)
{
    // Remembers the highest index heard so far, or 0 when nothing has come, so that an
    // announcement already in the peer's list cannot end the wait below.
    int highest = 0;
    for (const PeerDatagram &datagram : peer.datagramsFrom(hostA))
        highest = qMax(highest, indexOf(datagram));
    lan->announceOnline();
    return peer.waitFor(
        [highest](const QList<PeerDatagram> &datagrams) {
            // The feedback flag matters as much as the index: a reply that is still on its way can
            // also have a higher index, but it would not show that the new announcement has
            // arrived.
            for (const PeerDatagram &datagram : datagrams)
                if (datagram.source == hostA && indexOf(datagram) > highest &&
                    datagram.object.value(QStringLiteral("requestFeedback")).toBool())
                    return true;
            return false;
        },
        waitMs);
}

// Builds an interface without touching the system. Addresses are written as ip/prefix, and the
// default MAC is one that isVirtualInterface does not count as virtual, so only the name decides
// unless a caller passes another.
JQNetworkLanInterface interfaceWith(const QString &name, int index, QNetworkInterface::InterfaceFlags flags,
                                    const QStringList &addresses,
                                    const QString &mac = QStringLiteral("52:54:00:00:00:01"))
{
    JQNetworkLanInterface interface;
    interface.humanReadableName = name;
    interface.name = name;
    interface.hardwareAddress = mac;
    interface.index = index;
    interface.flags = flags;
    for (const QString &text : addresses) {
        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(text);
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(text.section(QLatin1Char('/'), 0, 0)));
        // Must follow setIp, because Qt derives the netmask from the prefix length and the
        // protocol of the address already set.
        entry.setPrefixLength(subnet.second);
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            entry.setBroadcast(QHostAddress(entry.ip().toIPv4Address() | ~entry.netmask().toIPv4Address()));
        interface.addressEntries.append(entry);
    }
    return interface;
}

// The flags of an interface that lanAddressEntries accepts. The fallback rows leave out IsUp,
// IsRunning or CanMulticast, or add IsLoopBack, to show that each of these alone rules an
// interface out.
const QNetworkInterface::InterfaceFlags usable = QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                 QNetworkInterface::CanMulticast |
                                                 QNetworkInterface::CanBroadcast;

// Writes an entry as one line in the order address, netmask, broadcast, segment, virtual or real,
// interface index, so a row states its expectation as text and a mismatch shows every field. A
// null broadcast becomes "-".
QString render(const JQNetworkLanAddressEntry &entry)
{
    return QStringList{entry.ip.toString(),
                       entry.netmask.toString(),
                       entry.broadcast.isNull() ? QStringLiteral("-") : entry.broadcast.toString(),
                       entry.ipSegment.toString(),
                       entry.isVirtual ? QStringLiteral("virtual") : QStringLiteral("real"),
                       QString::number(entry.interfaceIndex)}
        .join(QLatin1Char(' '));
}

JQNetworkLanAddressEntry entryFor(const QString &cidr, bool isVirtual = false)
{
    return JQNetworkLan::lanAddressEntries(
               {interfaceWith(isVirtual ? QStringLiteral("VMware Network Adapter") : QStringLiteral("eth0"),
                              2, usable, {cidr})})
        .first();
}

// Uses "replace" because it also succeeds when the address is already there, and claimedIdentity
// calls this once per row. Nothing here removes the address again. A failed start, a timeout of 20
// seconds, a crash and a non-zero exit code all return false.
bool addThirdAddressToHostB()
{
    const QStringList command = orvane::test::commandInHostB(
        QStringLiteral("ip"), {"addr", "replace", hostC.toString() + "/24", "dev", "lan1"});
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(command.first(), command.mid(1));
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Synthetic interfaces in joinGroup_data carry this index so that Qt's join acts on the real lan0.
// It is 0 when no such interface exists.
int lan0Index()
{
    return QNetworkInterface::interfaceIndexFromName(QStringLiteral("lan0"));
}

} // namespace

// Covers the static address helpers, the multicast options and then the running presence. The
// latter tests mostly share one pattern: begin, wait for the own node, let the peer send crafted
// datagrams, then a marker, and judge what was recorded before it. Each test makes its own
// presence, while the log capture, the keyrings and the third address are shared by the whole run.
class TestLanPresence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString why;
        // A failure here makes Qt Test skip the test functions, so nothing runs against the real
        // network of the machine and nothing reaches the log capture before it is created.
        QVERIFY2(orvane::test::isInsideLanNetns(QStringLiteral("a"), &why), qPrintable(why));
        logCapture = std::make_unique<orvane::test::LogCapture>();
    }

    // Qt Test calls this before each test function and each data row, so log counts start from
    // zero in every row.
    void init() { clearLog(); }

    void cleanupTestCase() { logCapture.reset(); }

    // The rows pin two independent tests, either of which is enough: a listed word anywhere in the
    // name regardless of case, or a listed prefix at the start of the MAC.
    void isVirtualInterface_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("isVirtual");
        QTest::newRow("listed word in mixed case") << "vEthernet (HYPER-v Switch)"
                                                   << "aa:bb:cc:dd:ee:ff" << true;
        QTest::newRow("host-only adapter") << "VirtualBox Host-Only Network"
                                           << "aa:bb:cc:dd:ee:ff" << true;
        QTest::newRow("WSL switch") << "vEthernet (WSL)"
                                    << "aa:bb:cc:dd:ee:ff" << true;
        // The name "Ethernet" says nothing here, so the MAC alone must decide, although it is
        // written with dashes instead of colons.
        QTest::newRow("MAC written with dashes") << "Ethernet"
                                                 << "00-15-5D-01-02-03" << true;
        QTest::newRow("MAC in lower case") << "eth0"
                                           << "00:0c:29:aa:bb:cc" << true;
        // The bytes 00:05:69 stand in the middle of this address, so a search that is not anchored
        // to the start would wrongly report it as virtual.
        QTest::newRow("prefix only counts at the start") << "eth1"
                                                         << "aa:00:05:69:00:00" << false;
        // Linux veth and bridge names must count as real. The tests themselves run over a veth
        // pair, and a virtual interface is neither joined nor matched, so the presence could not
        // work on lan0 otherwise.
        QTest::newRow("Linux veth") << "lan0"
                                    << "02:00:00:00:00:01" << false;
        QTest::newRow("Linux bridge") << "br0"
                                      << "52:54:00:12:34:56" << false;
    }

    void isVirtualInterface()
    {
        QFETCH(QString, name);
        QFETCH(QString, mac);
        QFETCH(bool, isVirtual);
        QCOMPARE(JQNetworkLan::isVirtualInterface(name, mac), isVirtual);
    }

    // Checks the same rules against the live interfaces of the namespace instead of made-up ones.
    // Exactly one entry is expected, so the loopback interface must be left out and lan0 must have
    // a single usable address.
    void realVethCountsAsReal()
    {
        const QNetworkInterface lan0 = QNetworkInterface::interfaceFromName(QStringLiteral("lan0"));
        QVERIFY(lan0.isValid());
        QVERIFY(!JQNetworkLan::isVirtualInterface(lan0));
        const QList<JQNetworkLanAddressEntry> entries = JQNetworkLan::lanAddressEntries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(
            render(entries.first()),
            QStringLiteral("198.18.0.1 255.255.255.0 198.18.0.255 198.18.0.0 real %1").arg(lan0.index()));
        QCOMPARE(JQNetworkLan::firstLocalIPv4Address(), hostA.toString());
    }

    // Unlike isVirtualInterface, this check compares the exact text: upper case with colons is
    // listed, while lower case or dashes are not recognised.
    void hostAdapterMac_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << "0A:00:27:00:00:18" << true;
        QTest::newRow("lower case is another text") << "00:50:56:c0:00:01" << false;
        QTest::newRow("dashes are another text") << "00-50-56-C0-00-08" << false;
    }

    void hostAdapterMac()
    {
        QFETCH(QString, mac);
        QFETCH(bool, listed);
        QCOMPARE(JQNetworkLan::isHostAdapterMac(mac), listed);
    }

    void lanAddressEntries_data()
    {
        using F = QNetworkInterface;
        QTest::addColumn<QList<JQNetworkLanInterface>>("interfaces");
        QTest::addColumn<QStringList>("entries");
        const QString fallback =
            QStringLiteral("127.0.0.1 255.255.255.255 255.255.255.255 255.255.255.255 real 0");

        QTest::newRow("usable interface")
            << QList<JQNetworkLanInterface>{interfaceWith("eth0", 2, usable, {"192.168.1.20/24"})}
            << QStringList{"192.168.1.20 255.255.255.0 192.168.1.255 192.168.1.0 real 2"};
        QTest::newRow("link-local, IPv6 and 0.0.0.0 skipped")
            << QList<JQNetworkLanInterface>{interfaceWith(
                   "eth0", 3, usable, {"169.254.7.7/16", "fe80::1/64", "0.0.0.0/8", "10.0.0.5/8"})}
            << QStringList{"10.0.0.5 255.0.0.0 10.255.255.255 10.0.0.0 real 3"};
        // A virtual interface still yields an entry and is merely marked, and entries follow the
        // order of the interfaces. Skipping virtual networks is left to the users of the list,
        // such as findMatchAddress.
        QTest::newRow("virtual interface kept and marked")
            << QList<JQNetworkLanInterface>{interfaceWith("vEthernet (Default Switch)", 4, usable,
                                                          {"172.20.0.1/20"}, "00:15:5d:00:00:01"),
                                            interfaceWith("eth0", 2, usable, {"192.168.1.20/24"})}
            << QStringList{"172.20.0.1 255.255.240.0 172.20.15.255 172.20.0.0 virtual 4",
                           "192.168.1.20 255.255.255.0 192.168.1.255 192.168.1.0 real 2"};
        QTest::newRow("down, not running, no multicast, loopback: fallback")
            << QList<JQNetworkLanInterface>{interfaceWith("eth0", 2, F::IsRunning | F::CanMulticast,
                                                          {"192.168.1.20/24"}),
                                            interfaceWith("eth1", 3, F::IsUp | F::CanMulticast,
                                                          {"192.168.2.20/24"}),
                                            interfaceWith("eth2", 4, F::IsUp | F::IsRunning,
                                                          {"192.168.3.20/24"}),
                                            interfaceWith("lo", 1, usable | F::IsLoopBack, {"127.0.0.1/8"})}
            << QStringList{fallback};
        QTest::newRow("only link-local: fallback")
            << QList<JQNetworkLanInterface>{interfaceWith("eth0", 2, usable, {"169.254.3.3/16"})}
            << QStringList{fallback};
        QTest::newRow("no interface: fallback") << QList<JQNetworkLanInterface>{} << QStringList{fallback};
    }

    void lanAddressEntries()
    {
        QFETCH(QList<JQNetworkLanInterface>, interfaces);
        QFETCH(QStringList, entries);
        QStringList rendered;
        for (const JQNetworkLanAddressEntry &entry : JQNetworkLan::lanAddressEntries(interfaces))
            rendered.append(render(entry));
        QCOMPARE(rendered, entries);
    }

    void findMatchAddress_data()
    {
        QTest::addColumn<QList<JQNetworkLanAddressEntry>>("entries");
        QTest::addColumn<QList<QHostAddress>>("ipList");
        QTest::addColumn<QHostAddress>("match");
        const auto a = [](const char *text) { return QHostAddress(QString::fromLatin1(text)); };
        const auto lone = JQNetworkLan::lanAddressEntries(QList<JQNetworkLanInterface>{});

        QTest::newRow("address in a local network")
            << QList<JQNetworkLanAddressEntry>{entryFor("192.168.1.20/24")}
            << QList<QHostAddress>{a("10.1.1.1"), a("192.168.1.30")} << a("192.168.1.30");
        QTest::newRow("first address of the list wins")
            << QList<JQNetworkLanAddressEntry>{entryFor("192.168.1.20/24"), entryFor("10.0.0.5/8")}
            << QList<QHostAddress>{a("10.2.3.4"), a("192.168.1.30")} << a("10.2.3.4");
        QTest::newRow("virtual network never matches")
            << QList<JQNetworkLanAddressEntry>{entryFor("172.16.5.1/24", true)}
            << QList<QHostAddress>{a("172.16.5.9")} << QHostAddress();
        QTest::newRow("127.0.0.1 always matches")
            << QList<JQNetworkLanAddressEntry>{entryFor("192.168.1.20/24")}
            << QList<QHostAddress>{a("127.0.0.1")} << a("127.0.0.1");
        QTest::newRow("127.0.0.1 beside the lone fallback entry")
            << lone << QList<QHostAddress>{a("127.0.0.1")} << a("127.0.0.1");
        QTest::newRow("nothing reachable") << QList<JQNetworkLanAddressEntry>{entryFor("192.168.1.20/24")}
                                           << QList<QHostAddress>{a("10.1.1.1")} << QHostAddress();
        // A default QHostAddress is what an unparsable text turns into. It must be passed over and
        // not matched to a network.
        QTest::newRow("unparsable address") << QList<JQNetworkLanAddressEntry>{entryFor("192.168.1.20/24")}
                                            << QList<QHostAddress>{QHostAddress()} << QHostAddress();
    }

    void findMatchAddress()
    {
        QFETCH(QList<JQNetworkLanAddressEntry>, entries);
        QFETCH(QList<QHostAddress>, ipList);
        QFETCH(QHostAddress, match);
        QCOMPARE(JQNetworkLan::findMatchAddress(entries, ipList), match);
    }

    void multicastSocketOptions_data()
    {
        QTest::addColumn<QHostAddress>("interfaceAddress");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("address of lan0") << hostA << true;
        QTest::newRow("address of no interface") << QHostAddress(QStringLiteral("203.0.113.9")) << false;
        QTest::newRow("IPv6 address") << QHostAddress(QStringLiteral("::1")) << false;
    }

    // Exercises the system implementation on a real socket. Rejected addresses must fail in both
    // calls, while the accepted one is read back from the kernel and then proved by receiving a
    // group datagram.
    void multicastSocketOptions()
    {
        QFETCH(QHostAddress, interfaceAddress);
        QFETCH(bool, accepted);
        const QSharedPointer<MulticastSocketOptions> options = MulticastSocketOptions::system();
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        QVERIFY(fd >= 0);
        // The QVERIFY and QCOMPARE macros return from the function on failure, so the descriptor
        // is closed by a guard and not at the end.
        auto closeFd = qScopeGuard([fd] { ::close(fd); });

        QCOMPARE(options->setMulticastInterface(fd, interfaceAddress), accepted);
        QVERIFY(!options->setMulticastInterface(-1, interfaceAddress));
        if (!accepted) {
            QVERIFY(!options->addMembership(fd, group, interfaceAddress));
            return;
        }
        in_addr chosen{};
        socklen_t length = sizeof(chosen);
        QCOMPARE(::getsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &chosen, &length), 0);
        // The kernel gives the address in network byte order, while QHostAddress takes a number in
        // host byte order, hence the ntohl.
        QCOMPARE(QHostAddress(ntohl(chosen.s_addr)), interfaceAddress);

        sockaddr_in bound{};
        bound.sin_family = AF_INET;
        bound.sin_port = htons(port);
        bound.sin_addr.s_addr = htonl(INADDR_ANY);
        // The socket sets no address reuse, so this bind fails if another socket in this namespace
        // still holds the port. Every presence must therefore be gone by the end of its own test.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&bound), sizeof(bound)), 0);
        QVERIFY(options->addMembership(fd, group, interfaceAddress));
        // The kernel refuses a second membership for the same group and interface on one socket.
        // joinGroup depends on the same behaviour to make a join fail.
        QVERIFY(!options->addMembership(fd, group, interfaceAddress)); // already a member

        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        peer.send(group, "joined");
        pollfd readable{fd, POLLIN, 0};
        // Waits for data before recv, which would otherwise block for ever if the join had no
        // effect. The result 1 means that one descriptor is ready, and 0 would be a timeout.
        QCOMPARE(::poll(&readable, 1, waitMs), 1);
        char buffer[16] = {};
        QCOMPARE(::recv(fd, buffer, sizeof(buffer), 0), ssize_t(6));
        // The buffer is zeroed and longer than the six bytes received, so it ends in a null byte
        // and can be read as a C string.
        QCOMPARE(QByteArray(buffer), QByteArray("joined"));
    }

    // Joins by Qt per interface, IP_ADD_MEMBERSHIP when that fails, the system's choice without any.
    void joinGroup_data()
    {
        QTest::addColumn<QList<JQNetworkLanInterface>>("interfaces");
        QTest::addColumn<bool>("passThrough");
        QTest::addColumn<bool>("begins");
        // The addresses passed to the membership option, in call order. Joins that Qt makes itself
        // do not go through the fake, so an empty list together with a successful begin() means
        // that Qt did the joining.
        QTest::addColumn<QStringList>("memberships");
        const int lan0 = lan0Index();
        QTest::newRow("each real interface joined by Qt")
            << QList<JQNetworkLanInterface>{interfaceWith("lan0", lan0, usable, {"198.18.0.1/24"})} << true
            << true << QStringList{};
        QTest::newRow("failed join falls back to the membership option")
            << QList<JQNetworkLanInterface>{interfaceWith("lan0", lan0, usable,
                                                          {"198.18.0.1/24", "198.18.0.3/24"})}
            << true << true << QStringList{"198.18.0.3"};
        QTest::newRow("virtual interface never joined; no route to the group")
            << QList<JQNetworkLanInterface>{interfaceWith("vEthernet (Hyper-V)", lan0, usable,
                                                          {"198.18.0.1/24"})}
            << true << false << QStringList{"0.0.0.0"};
        QTest::newRow("no usable address; the system's choice succeeds")
            << QList<JQNetworkLanInterface>{} << false << true << QStringList{"0.0.0.0"};
    }

    void joinGroup()
    {
        QFETCH(QList<JQNetworkLanInterface>, interfaces);
        QFETCH(bool, passThrough);
        QFETCH(bool, begins);
        QFETCH(QStringList, memberships);
        auto options = QSharedPointer<FakeMulticastSocketOptions>::create();
        options->setPassThrough(passThrough);
        auto presence = makePresence([&](JQNetworkLanSettings &settings) {
            // The list is captured by value because the settings keep the provider and may call it
            // after this lambda has returned.
            settings.interfaceProvider = [interfaces] { return interfaces; };
            settings.socketOptions = options;
        });
        QCOMPARE(presence->lan->begin(), begins);
        QStringList seen;
        for (const auto &call : options->calls(QStringLiteral("IP_ADD_MEMBERSHIP"))) {
            QCOMPARE(call.group, group);
            seen.append(call.interfaceAddress.toString());
        }
        QCOMPARE(seen, memberships);
    }

    // The refused second call must leave the first one running: the own node still appears, and
    // exactly once.
    void secondBeginRefused()
    {
        auto presence = makePresence();
        QVERIFY(presence->lan->begin());
        QVERIFY(!presence->lan->begin());
        QTRY_VERIFY_WITH_TIMEOUT(!selfSummary(presence->lan.get()).isEmpty(), waitMs);
        QCOMPARE(presence->lan->lanNodes().size(), 1);
    }

    // The presence learns of itself over the network like any other node: its first announcement
    // creates the entry, and a later one with a higher index refreshes it.
    void ownNode()
    {
        auto presence = makePresence();
        QVERIFY(presence->lan->begin());
        QTRY_VERIFY_WITH_TIMEOUT(!selfSummary(presence->lan.get()).isEmpty(), waitMs);
        const JQNetworkLanNode self = presence->lan->lanNodes().first();
        QVERIFY(self.isSelf);
        QCOMPARE(self.dutyMark, QStringLiteral("node-a"));
        QCOMPARE(self.matchAddress, hostA);
        QCOMPARE(self.ipList, QList<QHostAddress>{hostA});
        QCOMPARE(self.nodeMarkSummary.size(), 32);
        // Takes the current count first, so the wait below ends only on an event that comes after
        // the new announcement. The online count must then still be 1.
        const int actives = presence->recorder.count(QStringLiteral("active"));
        presence->lan->announceOnline();
        QTRY_VERIFY_WITH_TIMEOUT(presence->recorder.count(QStringLiteral("active")) > actives, waitMs);
        QCOMPARE(presence->recorder.count(QStringLiteral("online")), 1);
    }

    void craftedDatagrams_data()
    {
        QTest::addColumn<QList<QByteArray>>("datagrams");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QStringList>("events");
        // Foreign nodes left in the table at the end, with the marker taken out.
        QTest::addColumn<int>("nodes");
        // Replies drawn by the row's own datagrams. The marker asks for one too, which the checks
        // at the end add separately.
        QTest::addColumn<int>("replies");
        QTest::addColumn<QString>("matchAddress");
        // An invalid QVariant means that the row makes no statement about the data, so the
        // comparison is skipped.
        QTest::addColumn<QVariant>("appendData");

        const QString x = QStringLiteral("x");
        const QStringList onlineX{"online:x", "listChanged"};
        // The number in the message tells the reasons apart: 1 for a missing summary or something
        // other than a JSON object, 2 for an index that is missing or 0, and 3 for an empty
        // ipList.
        const QString error = QStringLiteral("JQNetworkLan::onUdpSocketReadyRead: error data%1:");
        const QString unlisted = QStringLiteral("JQNetworkLan::onUdpSocketReadyRead: sender not in ipList:");
        QJsonObject noSummary = QJsonDocument::fromJson(datagram(x, 1)).object();
        noSummary.remove(QStringLiteral("nodeMarkSummary"));
        QJsonObject noIndex = QJsonDocument::fromJson(datagram(x, 1)).object();
        noIndex.remove(QStringLiteral("dataPackageIndex"));

        QTest::newRow("no summary") << QList<QByteArray>{QJsonDocument(noSummary).toJson()} << error.arg(1)
                                    << QStringList{} << 0 << 0 << "" << QVariant();
        QTest::newRow("not a JSON object") << QList<QByteArray>{"[1,2,3]", "hello"} << error.arg(1)
                                           << QStringList{} << 0 << 0 << "" << QVariant();
        QTest::newRow("index 0") << QList<QByteArray>{datagram(x, 0)} << error.arg(2) << QStringList{} << 0
                                 << 0 << "" << QVariant();
        QTest::newRow("no index") << QList<QByteArray>{QJsonDocument(noIndex).toJson()} << error.arg(2)
                                  << QStringList{} << 0 << 0 << "" << QVariant();
        QTest::newRow("empty ipList") << QList<QByteArray>{datagram(x, 1, {}, true)} << error.arg(3)
                                      << QStringList{} << 0 << 0 << "" << QVariant();
        QTest::newRow("newcomer") << QList<QByteArray>{datagram(x, 1, {"198.18.0.2"}, false, false, "d1")}
                                  << "" << onlineX << 1 << 0 << "198.18.0.2" << QVariant("d1");
        QTest::newRow("newcomer asking for feedback is answered")
            << QList<QByteArray>{datagram(x, 1, {"198.18.0.2"}, true)} << "" << onlineX << 1 << 1
            << "198.18.0.2" << QVariant();
        QTest::newRow("repeated index fires nothing")
            << QList<QByteArray>{datagram(x, 1), datagram(x, 1)} << "" << onlineX << 1 << 0 << "198.18.0.2"
            << QVariant();
        // The data must stay "five": a datagram with index 3 after index 5 is out of date, so it
        // may neither fire an event nor overwrite what the newer one brought.
        QTest::newRow("lower index fires nothing")
            << QList<QByteArray>{datagram(x, 5, {"198.18.0.2"}, false, false, "five"),
                                 datagram(x, 3, {"198.18.0.2"}, false, false, "three")}
            << "" << onlineX << 1 << 0 << "198.18.0.2" << QVariant("five");
        QTest::newRow("higher index fires active")
            << QList<QByteArray>{datagram(x, 1), datagram(x, 2, {"198.18.0.2"}, false, false, "v2")} << ""
            << QStringList{"online:x", "listChanged", "active:x"} << 1 << 0 << "198.18.0.2" << QVariant("v2");
        QTest::newRow("offline removes a known node")
            << QList<QByteArray>{datagram(x, 1), datagram(x, 2, {"198.18.0.2"}, false, true)} << ""
            << QStringList{"online:x", "listChanged", "offline:x", "listChanged"} << 0 << 0 << ""
            << QVariant();
        QTest::newRow("offline of an unknown node ignored")
            << QList<QByteArray>{datagram(x, 1, {"198.18.0.2"}, false, true)} << "" << QStringList{} << 0 << 0
            << "" << QVariant();
        QTest::newRow("sender not in ipList dropped without reply")
            << QList<QByteArray>{datagram(x, 1, {"198.18.0.9"}, true)} << unlisted << QStringList{} << 0 << 0
            << "" << QVariant();
        QTest::newRow("only unparsable addresses dropped")
            << QList<QByteArray>{datagram(x, 1, {"not-an-address"}, true)} << unlisted << QStringList{} << 0
            << 0 << "" << QVariant();
        QTest::newRow("other listed address does not steer matchAddress")
            << QList<QByteArray>{datagram(x, 1, {"198.18.0.77", "198.18.0.2"})} << "" << onlineX << 1 << 0
            << "198.18.0.2" << QVariant();
        // The second datagram has a higher index and would normally refresh the node, but its
        // ipList lacks the sender. The node therefore keeps "d1" and no active event fires.
        QTest::newRow("known node not refreshed from an unlisted sender")
            << QList<QByteArray>{datagram(x, 1, {"198.18.0.2"}, false, false, "d1"),
                                 datagram(x, 2, {"198.18.0.9"}, false, false, "forged")}
            << unlisted << onlineX << 1 << 0 << "198.18.0.2" << QVariant("d1");
    }

    void craftedDatagrams()
    {
        QFETCH(QList<QByteArray>, datagrams);
        QFETCH(QString, logged);
        QFETCH(QStringList, events);
        QFETCH(int, nodes);
        QFETCH(int, replies);
        QFETCH(QString, matchAddress);
        QFETCH(QVariant, appendData);

        auto presence = makePresence();
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        QTRY_VERIFY_WITH_TIMEOUT(!selfSummary(lan).isEmpty(), waitMs);
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        // Cleared only after the own node has appeared and the peer is listening, so the start-up
        // does not show in the events or the log counts of the row.
        presence->recorder.clear();
        clearLog();

        for (const QByteArray &data : datagrams)
            peer.send(hostA, data);
        // The marker comes the same way behind them, so once it is in, they were all handled.
        peer.send(hostA, datagram(QStringLiteral("marker"), 1, {"198.18.0.2"}, true));
        QTRY_VERIFY_WITH_TIMEOUT(presence->recorder.has(QStringLiteral("online"), QStringLiteral("marker")),
                                 waitMs);

        QStringList seen;
        // Reads up to the marker's online event, which also cuts off the list change that belongs
        // to the marker. What is left is the foreign events in order, written as "online:x" or
        // "listChanged".
        for (const Event &event : presence->recorder.events()) {
            if (event.node.nodeMarkSummary == QLatin1String("marker"))
                break;
            if (event.node.isSelf)
                continue;
            seen.append(event.kind == QLatin1String("listChanged")
                            ? event.kind
                            : event.kind + ':' + event.node.nodeMarkSummary);
        }
        QCOMPARE(seen, events);

        // Exactly the expected complaint, and no other.
        const int complaints = logCount(QStringLiteral("JQNetworkLan::onUdpSocketReadyRead:"));
        if (logged.isEmpty()) {
            QCOMPARE(complaints, 0);
        } else {
            QVERIFY2(logCount(logged) > 0, qPrintable(logged));
            // Compares two counts instead of expecting one message, because a row may send several
            // bad datagrams, as "not a JSON object" does. Equality rules out complaints of any
            // other sort.
            QCOMPARE(logCount(logged), complaints);
        }

        // The marker is a real node to A and would stand among the row's nodes, so it goes before
        // the size is checked and first() is used.
        QList<JQNetworkLanNode> foreign = foreignNodes(lan);
        foreign.erase(std::remove_if(foreign.begin(), foreign.end(),
                                     [](const JQNetworkLanNode &n) { return n.nodeMarkSummary == "marker"; }),
                      foreign.end());
        QCOMPARE(foreign.size(), nodes);
        if (!matchAddress.isEmpty()) {
            QCOMPARE(foreign.first().matchAddress, QHostAddress(matchAddress));
            QCOMPARE(foreign.first().dutyMark, QStringLiteral("peer-x"));
        }
        if (appendData.isValid())
            QCOMPARE(foreign.first().appendData, appendData);

        // Index 1 went out at begin; each answered newcomer, the marker last, spent one more.
        QVERIFY(flush(lan, peer));
        // Worked through for one reply: the start takes index 1, the answer to x takes 2 and the
        // answer to the marker takes 3. So there are two distinct indexes, replies + 1, and the
        // highest is replies + 2. The announcement sent by flush is no reply and does not count.
        QCOMPARE(indexesOf(repliesFromA(peer)).size(), replies + 1);
        QVERIFY(indexesOf(repliesFromA(peer)).contains(replies + 2));
    }

    // With a keyring every datagram must prove the key it names; the paired key B's node claims in the
    // last rows belongs to "paired", which A trusts.
    void signedDatagrams_data()
    {
        QTest::addColumn<QList<QByteArray>>("datagrams");
        QTest::addColumn<QStringList>("events");
        // The expected number of log messages about a failed signature or fingerprint.
        QTest::addColumn<int>("dropped");

        LanKeyring &b = keys(QStringLiteral("b"));
        LanKeyring &paired = keys(QStringLiteral("paired"));
        const QString x = QStringLiteral("x");
        const QStringList onlineX{"online:x", "listChanged"};
        QTest::newRow("signed with the key it carries")
            << QList<QByteArray>{signedDatagram(b, x, 1)} << onlineX << 0;
        QTest::newRow("unsigned") << QList<QByteArray>{datagram(x, 1)} << QStringList{} << 1;
        QTest::newRow("changed after signing")
            << QList<QByteArray>{signedDatagram(
                   b, x, 1, {},
                   [](QJsonObject &o) { o.insert(QStringLiteral("dutyMark"), QStringLiteral("peer-y")); })}
            << QStringList{} << 1;
        // The fingerprint is replaced before signing, so the signature itself is valid. What must
        // fail is the comparison between the named fingerprint and the certificate carried beside
        // it.
        QTest::newRow("names a paired key it does not carry")
            << QList<QByteArray>{signedDatagram(b, x, 1,
                                                [&paired](QJsonObject &o) {
                                                    o.insert(
                                                        QStringLiteral("keyFingerprint"),
                                                        QString::fromLatin1(paired.fingerprint().toHex()));
                                                })}
            << QStringList{} << 1;
        // Here the certificate and the fingerprint agree with each other, but the signature comes
        // from b's key, so holding a copy of a paired certificate is not enough to speak for it.
        QTest::newRow("carries a paired key's certificate, signed by another")
            << QList<QByteArray>{signedDatagram(
                   b, x, 1,
                   [&paired](QJsonObject &o) {
                       o.insert(QStringLiteral("certificate"),
                                QString::fromLatin1(
                                    LanCrypto::certificateDer(paired.certificatePem()).toBase64()));
                       o.insert(QStringLiteral("keyFingerprint"),
                                QString::fromLatin1(paired.fingerprint().toHex()));
                   })}
            << QStringList{} << 1;
        // The second datagram proves its own key, c, so it is not counted as dropped. It still
        // must not touch x, which is tied to key b: despite the higher index no active event
        // fires.
        QTest::newRow("a known node's summary under another key")
            << QList<QByteArray>{signedDatagram(b, x, 1), signedDatagram(keys(QStringLiteral("c")), x, 2)}
            << onlineX << 0;
    }

    void signedDatagrams()
    {
        QFETCH(QList<QByteArray>, datagrams);
        QFETCH(QStringList, events);
        QFETCH(int, dropped);
        LanKeyring &a = keys(QStringLiteral("a"));
        // The keyring is shared by all rows, so this pairing is repeated with the same certificate
        // and must succeed again.
        QVERIFY(a.pair(keys(QStringLiteral("paired")).certificatePem(), QStringLiteral("paired")));
        auto presence = makePresence([&a](JQNetworkLanSettings &settings) {
            // The deleter does nothing because keys() owns the keyring. An ordinary QSharedPointer
            // would delete it together with the settings and leave keys() with a dangling pointer.
            settings.keyring = QSharedPointer<LanKeyring>(&a, [](LanKeyring *) {});
        });
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        // Its own datagrams are signed too, and it hears them.
        QTRY_VERIFY_WITH_TIMEOUT(!selfSummary(lan).isEmpty(), waitMs);
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        // The announcement made by begin() may have gone out before the peer was listening, so
        // another is sent for it to hear.
        lan->announceOnline();
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &heard) { return !heard.isEmpty(); }, waitMs));
        const QJsonObject own = peer.datagramsFrom(hostA).first().object;
        QCOMPARE(own.value(QStringLiteral("keyFingerprint")).toString(),
                 QString::fromLatin1(a.fingerprint().toHex()));
        QVERIFY(!own.value(QStringLiteral("signature")).toString().isEmpty());
        presence->recorder.clear();
        clearLog();

        for (const QByteArray &data : datagrams)
            peer.send(hostA, data);
        // The marker must be signed too, since this presence drops unsigned datagrams and the wait
        // below would run out.
        peer.send(hostA, signedDatagram(keys(QStringLiteral("b")), QStringLiteral("marker"), 1));
        QTRY_VERIFY_WITH_TIMEOUT(presence->recorder.has(QStringLiteral("online"), QStringLiteral("marker")),
                                 waitMs);
        QStringList seen;
        for (const Event &event : presence->recorder.events()) {
            if (event.node.nodeMarkSummary == QLatin1String("marker"))
                break;
            if (!event.node.isSelf)
                seen.append(event.kind == QLatin1String("listChanged")
                                ? event.kind
                                : event.kind + ':' + event.node.nodeMarkSummary);
        }
        QCOMPARE(seen, events);
        QCOMPARE(logCount(QStringLiteral("its signature or key fingerprint fails")), dropped);
        // Covers the marker as well as x when it is known. Both were signed by b, so any other
        // fingerprint would mean that a rejected datagram had changed an entry.
        for (const JQNetworkLanNode &node : foreignNodes(lan)) {
            // A node is known by the key it proved, and keeps it.
            QCOMPARE(node.fingerprint, keys(QStringLiteral("b")).fingerprint());
            QCOMPARE(LanCrypto::certificatePem(node.certificate), keys(QStringLiteral("b")).certificatePem());
        }
    }

    void replyToNewcomer()
    {
        auto presence = makePresence();
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        // However often the datagram goes out, its index stays 1. A repeated index is ignored, so
        // the newcomer is answered once.
        QVERIFY(
            peer.sendUntil(hostA, datagram(QStringLiteral("newcomer"), 1, {"198.18.0.2"}, true), [&presence] {
                return presence->recorder.has(QStringLiteral("online"), QStringLiteral("newcomer"));
            }));
        QVERIFY(flush(lan, peer));

        const QList<PeerDatagram> replies = repliesFromA(peer);
        QStringList destinations;
        for (const PeerDatagram &reply : replies) {
            // Index 1 was the announcement at begin(), so the reply is 2. Requiring 2 for every
            // copy shows that the copies belong to one datagram and that no second reply was made.
            QCOMPARE(indexOf(reply), 2);
            QCOMPARE(reply.object.value(QStringLiteral("requestFeedback")), QJsonValue(false));
            QCOMPARE(reply.object.value(QStringLiteral("requestOffline")), QJsonValue(false));
            destinations.append(reply.destination.toString());
        }
        // The copies may arrive in any order, so the destinations are sorted as text before they
        // are compared: the newcomer's own address, the broadcast address and the group.
        destinations.sort();
        QCOMPARE(destinations, (QStringList{"198.18.0.2", "198.18.0.255", "239.255.18.1"}));
    }

    void tableCap()
    {
        auto presence = makePresence([](JQNetworkLanSettings &settings) { settings.maximumNodes = 8; });
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        QTRY_VERIFY_WITH_TIMEOUT(!selfSummary(lan).isEmpty(), waitMs);
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        for (int i = 0; i < 20; ++i)
            peer.send(hostA, datagram(QStringLiteral("newcomer-%1").arg(i), 1, {"198.18.0.2"}, true));
        const QString full = QStringLiteral("JQNetworkLan::onUdpSocketReadyRead: node table full, ignored:");
        // Of 20 newcomers 8 fit, so 12 are reported as ignored. The own node does not use up a
        // place, which is why 8 foreign nodes and 9 online events are expected below.
        QTRY_COMPARE_WITH_TIMEOUT(logCount(full), 12, waitMs);
        QCOMPARE(foreignNodes(lan).size(), 8);
        QVERIFY(!selfSummary(lan).isEmpty());
        QCOMPARE(presence->recorder.count(QStringLiteral("online")), 9);
        // Ignored newcomers draw no reply either.
        QVERIFY(flush(lan, peer));
        // Eight distinct reply indexes, one for each newcomer that was accepted.
        QCOMPARE(indexesOf(repliesFromA(peer)).size(), 8);
    }

    void replyLimit()
    {
        auto presence =
            makePresence([](JQNetworkLanSettings &settings) { settings.maximumRepliesPerInterval = 3; });
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        for (int i = 0; i < 10; ++i)
            peer.send(hostA, datagram(QStringLiteral("newcomer-%1").arg(i), 1, {"198.18.0.2"}, true));
        const QString limited = QStringLiteral("JQNetworkLan::onUdpSocketReadyRead: reply limit reached");
        // Ten newcomers ask and three are answered, which leaves seven messages about the limit.
        QTRY_COMPARE_WITH_TIMEOUT(logCount(limited), 7, waitMs);
        QVERIFY(flush(lan, peer));
        // The start used index 1, so the three replies are 2, 3 and 4. The limit concerns replies
        // alone: all ten newcomers must still be in the table.
        QCOMPARE(indexesOf(repliesFromA(peer)), (QSet<int>{2, 3, 4}));
        QCOMPARE(foreignNodes(lan).size(), 10);
    }

    // A third host on the LAN that knows an honest node's summary (every datagram carries it).
    void claimedIdentity_data()
    {
        QTest::addColumn<QList<QByteArray>>("fromThirdAddress");
        QTest::addColumn<int>("maximumNodes");
        QTest::addColumn<QStringList>("known");

        const QString x = QStringLiteral("x");
        // The index 1000000 is far above the known node's, and the ipList names the true sender,
        // so neither of those checks can stop it. Only the change of address can.
        QTest::newRow("takeover from a third address")
            << QList<QByteArray>{datagram(x, 1000000, {hostC.toString()}, true, false, "forged")} << 64
            << QStringList{"x"};
        QTest::newRow("offline from a third address")
            << QList<QByteArray>{datagram(x, 1000000, {hostC.toString()}, false, true)} << 64
            << QStringList{"x"};
        // The table has room for two and already holds x and y, so none of the six newcomers may
        // push a known node out.
        QList<QByteArray> newcomers;
        for (int i = 0; i < 6; ++i)
            newcomers << datagram(QStringLiteral("newcomer-%1").arg(i), 1, {hostC.toString()}, true);
        QTest::newRow("full table keeps known nodes") << newcomers << 2 << QStringList{"x", "y"};
    }

    void claimedIdentity()
    {
        QFETCH(QList<QByteArray>, fromThirdAddress);
        QFETCH(int, maximumNodes);
        QFETCH(QStringList, known);

        QVERIFY(addThirdAddressToHostB());
        auto presence = makePresence(
            [maximumNodes](JQNetworkLanSettings &settings) { settings.maximumNodes = maximumNodes; });
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        QTRY_VERIFY_WITH_TIMEOUT(!selfSummary(lan).isEmpty(), waitMs);
        QList<QByteArray> honest;
        for (const QString &summary : known)
            honest << datagram(summary, 1, {hostB.toString()}, false, false, "honest");
        QVERIFY(LanPresencePeer::sendOnce(LanPresencePeer::Host::B, hostA, port, honest));
        QTRY_COMPARE_WITH_TIMEOUT(foreignNodes(lan).size(), known.size(), waitMs);
        // Drops the online events of the honest nodes, so the zero checked at the end counts
        // newcomers and takeovers only.
        presence->recorder.clear();

        QVERIFY(LanPresencePeer::sendOnce(LanPresencePeer::Host::B, hostA, port, fromThirdAddress, hostC));
        // A marker from the honest address comes the same way behind them.
        QVERIFY(LanPresencePeer::sendOnce(
            LanPresencePeer::Host::B, hostA, port,
            {datagram(known.first(), 2, {hostB.toString()}, false, false, "honest")}));
        // This also shows that the index was not taken over. Had 1000000 been accepted for x, the
        // marker's index 2 would be lower, no active event would fire and the wait would run out.
        QTRY_VERIFY_WITH_TIMEOUT(presence->recorder.has(QStringLiteral("active"), known.first()), waitMs);

        QStringList summaries;
        for (const JQNetworkLanNode &node : foreignNodes(lan)) {
            summaries << node.nodeMarkSummary;
            QCOMPARE(node.matchAddress, hostB);
            QCOMPARE(node.ipList, QList<QHostAddress>{hostB});
            QCOMPARE(node.appendData, QVariant("honest"));
        }
        // The order counts too: the table must list x before y.
        QCOMPARE(summaries, known);
        QVERIFY(!presence->recorder.has(QStringLiteral("offline"), known.first()));
        QCOMPARE(presence->recorder.count(QStringLiteral("online")), 0);
        // The check loop is ten minutes away and the test announces nothing itself, so the
        // marker's event should be the only one of its kind.
        QCOMPARE(presence->recorder.count(QStringLiteral("active")), 1);
    }

    void expiry()
    {
        auto presence = makePresence([](JQNetworkLanSettings &settings) {
            // Checked every 200 ms with a limit of 700 ms, so the silent node should go offline
            // roughly 700 to 900 ms after its datagram.
            settings.checkLoopInterval = 200;
            settings.lanNodeTimeout = 700;
        });
        JQNetworkLan *lan = presence->lan.get();
        QVERIFY(lan->begin());
        QVERIFY(LanPresencePeer::sendOnce(LanPresencePeer::Host::B, hostA, port,
                                          {datagram(QStringLiteral("silent"), 1)}));
        QTRY_VERIFY_WITH_TIMEOUT(presence->recorder.has(QStringLiteral("offline"), QStringLiteral("silent")),
                                 waitMs);

        // One snapshot is kept because events() returns a new copy on each call, and the iterators
        // below must belong to the same list.
        const QList<Event> events = presence->recorder.events();
        auto offline = std::find_if(events.begin(), events.end(), [](const Event &e) {
            return e.kind == QLatin1String("offline") && e.node.nodeMarkSummary == QLatin1String("silent");
        });
        // Measures from the time the presence itself noted for the node, so a node dropped before
        // the full 700 ms fails here however slow the machine is.
        QVERIFY(offline->at - offline->node.lastActiveTime >= 700);
        QCOMPARE((offline + 1)->kind, QStringLiteral("listChanged"));
        // This node's own datagrams keep its entry alive.
        QVERIFY(!selfSummary(lan).isEmpty());
        QVERIFY(!presence->recorder.has(QStringLiteral("offline"), selfSummary(lan)));
    }

    void refusedMulticastInterface()
    {
        auto options = QSharedPointer<FakeMulticastSocketOptions>::create();
        options->refuseInterface(hostA);
        LanPresencePeer peer;
        // Listens before begin(), because the announcement with index 1 goes out at the start and
        // its destinations are checked below.
        QVERIFY(peer.listen(group, port, hostB));
        auto presence =
            makePresence([&](JQNetworkLanSettings &settings) { settings.socketOptions = options; });
        QVERIFY(presence->lan->begin());
        peer.send(hostA, datagram(QStringLiteral("newcomer"), 1, {"198.18.0.2"}, true));
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) {
            return std::any_of(all.begin(), all.end(), [](const PeerDatagram &d) { return indexOf(d) == 2; });
        }));
        // Destroying the presence sends the offline datagram, which takes index 3 after the
        // announcement and the reply.
        presence.reset();
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) {
            return std::any_of(all.begin(), all.end(), [](const PeerDatagram &d) { return indexOf(d) == 3; });
        }));

        // Collects the destination of each copy under the index of its datagram, so what was sent
        // where can be checked for the announcement, the reply and the farewell separately.
        QMap<int, QStringList> destinations;
        for (const PeerDatagram &datagram : peer.datagramsFrom(hostA))
            destinations[indexOf(datagram)].append(datagram.destination.toString());
        for (QStringList &list : destinations)
            list.sort();
        // No group copy leaves: online datagrams skip it, and the reply's and the offline datagram's
        // group sends find no route here without the interface. The other copies still go.
        QCOMPARE(destinations.value(1), QStringList{"198.18.0.255"});
        QCOMPARE(destinations.value(2), (QStringList{"198.18.0.2", "198.18.0.255"}));
        QCOMPARE(destinations.value(3), QStringList{"198.18.0.255"});
        const auto interfaceCalls = options->calls(QStringLiteral("IP_MULTICAST_IF"));
        // One attempt for each of the three datagrams: a refusal is not remembered, and the
        // interface is tried again at the next send.
        QCOMPARE(interfaceCalls.size(), 3);
        for (const auto &call : interfaceCalls) {
            QCOMPARE(call.interfaceAddress, hostA);
            QVERIFY(!call.result);
        }
    }

    void loneLocalHostEntrySendsNothing()
    {
        // Atomic because the provider may read it on the presence's thread while the test changes
        // it. It and the options are declared before the presence, whose settings refer to them,
        // so they are destroyed after it.
        std::atomic<bool> realInterfaces{false};
        auto options = QSharedPointer<FakeMulticastSocketOptions>::create();
        options->setPassThrough(false); // lets the join succeed without a route to the group
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        auto presence = makePresence([&](JQNetworkLanSettings &settings) {
            // At 20 ms per run, the twelfth run comes after about 240 ms, which keeps the wait for
            // the address refresh short.
            settings.checkLoopInterval = 20;
            settings.socketOptions = options;
            settings.interfaceProvider = [&realInterfaces] {
                return realInterfaces ? JQNetworkLan::systemInterfaces() : QList<JQNetworkLanInterface>{};
            };
        });
        QVERIFY(presence->lan->begin());
        // Loop runs with the lone entry, until the address refresh of the twelfth run finds lan0.
        presence->lan->announceOnline();
        realInterfaces = true;
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) { return !all.isEmpty(); }, waitMs));
        const PeerDatagram first = peer.datagrams().first();
        QCOMPARE(first.source, hostA);
        QCOMPARE(indexOf(first), 1);
        QCOMPARE(first.object.value(QStringLiteral("requestFeedback")), QJsonValue(true));
    }

    void teardown()
    {
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        auto presence = makePresence();
        JQNetworkLan *lan = presence->lan.get();
        QList<int> tableSizes;
        // Runs inside the offline callback while the presence is being destroyed, and asks it for
        // its table. It is set before begin(), so no callback can run while it is being assigned.
        presence->recorder.duringOffline = [lan, &tableSizes](const JQNetworkLanNode &) {
            tableSizes.append(lan->lanNodes().size()); // would deadlock if called under the table's lock
        };
        QVERIFY(lan->begin());
        QVERIFY(peer.sendUntil(hostA, datagram(QStringLiteral("peer"), 1),
                               [lan] { return lan->lanNodes().size() == 2; }));
        // Read while the presence still exists, since the summary is needed afterwards to
        // recognise its own offline event.
        const QString self = selfSummary(lan);
        // Destroys only the JQNetworkLan. The recorder stays in presence and can still be read
        // below.
        presence->lan.reset();

        QStringList offline;
        for (const Event &event : presence->recorder.events())
            if (event.kind == QLatin1String("offline"))
                offline.append(event.node.nodeMarkSummary);
        QStringList expected{self, QStringLiteral("peer")};
        // Offline events are expected in the order of the summaries. The own summary differs from
        // run to run and may sort before or after "peer", so the expectation is sorted and not
        // written out.
        expected.sort();
        QCOMPARE(offline, expected);
        // Two callbacks, and each finds the table empty: the entries are taken out before the
        // first offline event is reported.
        QCOMPARE(tableSizes, (QList<int>{0, 0}));

        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) {
            // Waits for both copies of the farewell, the broadcast one and the group one, so the
            // flags below are checked on each of them.
            return std::count_if(all.begin(), all.end(), [](const PeerDatagram &d) {
                       return d.object.value(QStringLiteral("requestOffline")).toBool();
                   }) == 2;
        }));
        for (const PeerDatagram &datagram : peer.datagramsFrom(hostA)) {
            if (datagram.object.value(QStringLiteral("requestOffline")).toBool())
                QCOMPARE(datagram.object.value(QStringLiteral("requestFeedback")), QJsonValue(false));
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, or the test slots would have no meta-object code to link with.
ORVANE_TEST_MAIN(TestLanPresence)
#include "tst_lanpresence.moc"
