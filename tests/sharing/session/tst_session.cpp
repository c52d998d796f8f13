// The clipboard session and its facade on crafted node tables: node marks, device arrays, which
// computer becomes the peer, the device map and who may reach the clipboard servers.
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kclipboardsetfolder.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "manualclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QTest>

using namespace KCloudClipboardRules;

namespace
{

// The certificate of each computer of the tests, by host name: what its signed datagrams carry.
QByteArray certificateOf(const QString &host)
{
    // Keeps one certificate per host name for the whole run. testKeyring() pairs this certificate
    // and node() puts the same one into a table entry, so a paired host is recognised; a fresh
    // identity on each call would give the two sides different keys.
    static QMap<QString, QByteArray> made;
    if (!made.contains(host))
        made.insert(host, LanCrypto::makeIdentity().certificatePem);
    return made.value(host);
}

// The hosts that testKeyring() can pair. The empty name belongs to marks without a third part,
// such as "9abcdef0", for which node() asks for the certificate of "".
const QStringList computers{"pc-a", "pc-b", "pc-c", "pc-x", "office-pc", ""};

// Builds a table entry whose certificate follows from its mark: everything after the second dash
// is the host. "1a2b3c4d-24a1-office-pc" gives "office-pc" with its dash kept, and a one-part mark
// gives an empty host that still has a certificate.
KLanNode node(const QString &mark, const QString &address, const QString &appData = {}, bool isSelf = false)
{
    KLanNode n;
    n.dutyMark = mark;
    n.matchAddress = QHostAddress(address);
    n.ipList = {QHostAddress(address)};
    n.appendData = appData;
    n.isSelf = isSelf;
    n.certificate = LanCrypto::certificateDer(certificateOf(mark.section(QLatin1Char('-'), 2)));
    // Taken from the public key inside the certificate just set, so the entry's fingerprint and
    // certificate agree, and pairing b.certificate also makes b.fingerprint count as paired.
    n.fingerprint = LanCrypto::fingerprint(LanCrypto::publicKeyOfCertificate(n.certificate));
    n.pairingVersion = LanCrypto::pairingVersion;
    return n;
}

// This computer's keyring in a folder of its own; with pairAll every computer of the tests is paired.
QSharedPointer<LanKeyring> testKeyring(bool pairAll)
{
    // The folder lives until the process ends, and the counter gives each keyring its own
    // subfolder ("1", "2", ...), so a pairing made in one test cannot show up in the next.
    static QTemporaryDir root;
    static int count = 0;
    const auto keys = QSharedPointer<LanKeyring>::create(root.filePath(QString::number(++count)));
    for (const QString &host : computers) {
        if (pairAll)
            keys->pair(certificateOf(host), host);
    }
    return keys;
}

// A session whose node table, local addresses and transfer managers the test decides.
class FakeSession : public KCloudClipboard
{
public:
    // The session gets the system clock; only the facade is given a ManualClock in the tests that
    // step time. Passing false starts with an empty keyring, so no node is paired until the test
    // pairs it.
    explicit FakeSession(bool pairAll = true) : KCloudClipboard(testKeyring(pairAll), Clock::system()) {}

    QList<KLanNode> nodes;
    QString localAddress = QStringLiteral("198.18.0.1"); // empty: no local subnet holds the peer
    // One entry for each createManager() call, so the size tells how often the session set up a
    // connection and the entry tells with which addresses and ports.
    QList<KClipboardEndpoints> managers;

protected:
    QList<KLanNode> lanNodes() const override { return nodes; }
    // Reports success without starting anything, so begin() goes ahead with the table held in
    // nodes.
    bool startLanNode() override { return true; }
    QString localAddressFor(const QString &) const override { return localAddress; }
    // Records the endpoints and returns null: no transfer manager exists in these tests, yet the
    // session still counts as connected to the peer, which isConnected() shows.
    KOLEClipboardMgr *createManager(const KClipboardEndpoints &endpoints, int) override
    {
        managers << endpoints;
        return nullptr;
    }
};

// Collects the first argument of each emission in order, so a comparison with a whole list also
// proves that no further message was sent.
QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &args : spy) {
        texts << args.at(0).toString();
    }
    return texts;
}

// Marks read "rf-key-host". Both computers share the first field, 9abcdef0, which puts them in one
// group. The peer's key has seven digits here but appears in device arrays padded as 0e6f7081, so
// matching has to go by value and not by text.
const QString selfMark = QStringLiteral("9abcdef0-9abcdef0-pc-a");
const QString peerMark = QStringLiteral("9abcdef0-e6f7081-pc-b");

} // namespace

// Qt Test runs each slot once per row of its _data slot, and each run builds its own FakeSession.
// The order inside a test matters: a session needs its mark before begin(), and filling nodes
// before or after setDeviceArray() decides which call gets to connect.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test row. The host name override is static and would otherwise reach tests
    // that never set it.
    void cleanup() { KCloudClipboardMgr::setHostNameForTesting(QString()); }

    void nodeMarks_data()
    {
        QTest::addColumn<quint32>("rf");
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("mark");
        // The rf is padded to eight digits and the key is not: 0xABCDEF becomes "00abcdef" while
        // 0x24A1 stays "24a1". Both come out in lower case, and the host keeps its case and its
        // dash.
        QTest::newRow("padded rf, short key") << 0xABCDEFu << 0x24A1u << "DESK-7"
                                              << "00abcdef-24a1-DESK-7";
        QTest::newRow("ones") << 1u << 1u << "box"
                              << "00000001-1-box";
        // 0x9abcdef0 is 2596069104, above the largest signed 32-bit value, 2147483647, so a detour
        // through int would spoil the mark.
        QTest::newRow("rf above int range") << 0x9abcdef0u << 0x9abcdef0u << "pc-a"
                                            << "9abcdef0-9abcdef0-pc-a";
    }
    void nodeMarks()
    {
        QFETCH(quint32, rf);
        QFETCH(quint32, key);
        QFETCH(QString, host);
        QFETCH(QString, mark);
        // First the helper alone, then the same mark by way of the facade: setCrossInfo() supplies
        // the numbers, the host name override the last part, and startClipboardSession() hands the
        // result to the session.
        QCOMPARE(nodeMark(rf, key, host), mark);

        FakeSession session;
        ManualClock clock;
        KCloudClipboardMgr facade(&session, clock);
        KCloudClipboardMgr::setHostNameForTesting(host);
        // Empty RF and order lists do not stop the start; rf, key and host are enough.
        facade.setCrossInfo(rf, key, {}, {});
        QVERIFY(facade.startClipboardSession());
        QCOMPARE(session.userInfo(), mark);
        QVERIFY(session.isStarted());
    }

    void startRefused_data()
    {
        QTest::addColumn<quint32>("rf");
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QString>("host");
        // Each row leaves out exactly one of the three parts of the mark; zero counts as not set.
        QTest::newRow("rf 0") << 0u << 0x24A1u << "DESK-7";
        QTest::newRow("key 0") << 0xABCDEFu << 0u << "DESK-7";
        QTest::newRow("empty host") << 0xABCDEFu << 0x24A1u << "";
    }
    void startRefused()
    {
        QFETCH(quint32, rf);
        QFETCH(quint32, key);
        QFETCH(QString, host);
        FakeSession session;
        ManualClock clock;
        KCloudClipboardMgr facade(&session, clock);
        KCloudClipboardMgr::setHostNameForTesting(host);
        QVERIFY(!facade.startClipboardSession()); // nothing set yet
        facade.setCrossInfo(rf, key, {rf}, {0});
        QVERIFY(!facade.startClipboardSession());
        QVERIFY(!session.isStarted());
        QVERIFY(session.userInfo().isEmpty());
        // Without a started session a send is refused as well.
        QVERIFY(!facade.sendClipboardTo(QStringLiteral("198.18.0.2")));
    }

    void deviceArrays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("rfStrings");
        QTest::addColumn<QByteArray>("order");
        // Before the dash stand eight hex digits per computer, after it two per order byte:
        // "123456789abcdef0-0100" gives 12345678 and 9abcdef0, then the bytes 1 and 0. The
        // expected array needs its explicit length, because without one it would end at the zero
        // byte.
        QTest::newRow("two computers") << "123456789abcdef0-0100" << true
                                       << QStringList{"12345678", "9abcdef0"} << QByteArray("\x01\x00", 2);
        // A remainder shorter than eight digits is kept as an entry of its own: twelve digits give
        // "abcdef01" and "12ab". Letters are lowered on the way.
        QTest::newRow("12 digits") << "ABCDEF0112ab-00" << true << QStringList{"abcdef01", "12ab"}
                                   << QByteArray(1, '\0');
        QTest::newRow("extra parts ignored")
            << "00000001-01-ff" << true << QStringList{"00000001"} << QByteArray(1, '\1');
        // Without a dash the text is invalid and both lists stay empty, even though its digits
        // alone would split cleanly.
        QTest::newRow("no dash") << "123456789abcdef0" << false << QStringList() << QByteArray();
        QTest::newRow("empty") << "" << false << QStringList() << QByteArray();
    }
    void deviceArrays()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QStringList, rfStrings);
        QFETCH(QByteArray, order);
        const DeviceArray array = readDeviceArray(text);
        QCOMPARE(array.valid, valid);
        QCOMPARE(array.rfStrings, rfStrings);
        QCOMPARE(array.order, order);
    }

    void publishedArray()
    {
        // The reverse of readDeviceArray(): the numbers become eight lower-case digits each,
        // followed by the dash and two digits per order byte.
        QCOMPARE(deviceArrayText({0x12345678u, 0x9ABCDEF0u}, {1, 0}),
                 QStringLiteral("123456789abcdef0-0100"));

        FakeSession session;
        ManualClock clock;
        KCloudClipboardMgr facade(&session, clock);
        KCloudClipboardMgr::setHostNameForTesting(QStringLiteral("pc-a"));
        facade.setCrossInfo(0x9abcdef0u, 0x9abcdef0u, {0x12345678u, 0x9ABCDEF0u}, {1, 0});
        QVERIFY(facade.startClipboardSession());
        // The lists given to setCrossInfo() reach the session as device array text once it starts,
        // and the session reads its RF list back out of that text.
        QCOMPARE(session.deviceArray(), QStringLiteral("123456789abcdef0-0100"));
        QCOMPARE(session.rfList(), (QStringList{"12345678", "9abcdef0"}));

        // A republish timer that fires after the stop publishes nothing.
        facade.stopClipboardSession();
        QVERIFY(session.rfList().isEmpty());
        // Stopping empties the list at once but leaves a timer armed in the clock, which is the
        // situation the next steps need; without an armed timer they would prove nothing.
        QVERIFY(clock.armedTimers() > 0);
        clock.advance(3000);
        // The late timer has fired and did not arm itself again, and the list stays empty.
        QCOMPARE(clock.armedTimers(), 0);
        QVERIFY(session.rfList().isEmpty());
    }

    void rfComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // Two hex texts are compared by value, so padding and case do not matter.
        QTest::newRow("leading zero") << "e6f7081"
                                      << "0e6f7081" << true;
        QTest::newRow("case and padding") << "24A1"
                                          << "000024a1" << true;
        QTest::newRow("different") << "abc"
                                   << "abd" << false;
        // Text that is not a hex number falls back to plain equality.
        QTest::newRow("not hex, equal") << "zz"
                                        << "zz" << true;
        QTest::newRow("not hex vs number") << "zz"
                                           << "0" << false;
        // A failed conversion must not pass for the number 0, or an empty key would match a zero
        // entry.
        QTest::newRow("empty vs zero") << ""
                                       << "0" << false;
    }
    void rfComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(sameRf(a, b), same);
        // The result may not depend on the order of the arguments.
        QCOMPARE(sameRf(b, a), same);
    }

    void groupFromBuffer_data()
    {
        QTest::addColumn<QList<quint32>>("buffer");
        QTest::addColumn<quint32>("group");
        // The first entry that is not zero names the group. 2596069104 is 0x9abcdef0 and 242184321
        // is 0x0e6f7081, the keys of selfMark and peerMark.
        QTest::newRow("first entry") << QList<quint32>{2596069104u, 242184321u, 0, 0} << 2596069104u;
        // Zeros in front are skipped, so {0, 0, 7, 5} gives 7; a buffer of zeros alone gives 0,
        // meaning no group.
        QTest::newRow("leading zeros") << QList<quint32>{0, 0, 7, 5} << 7u;
        QTest::newRow("none") << QList<quint32>{0, 0} << 0u;
    }
    void groupFromBuffer()
    {
        QFETCH(QList<quint32>, buffer);
        QFETCH(quint32, group);
        QCOMPARE(groupFromRfBuffer(buffer), group);
    }

    void userInfo()
    {
        FakeSession session;
        QSignalSpy msgs(&session, &KCloudClipboard::sigMsg);
        session.setUserInfo(QStringLiteral("00abcdef-24a1-DESK-7"));
        // A mark of two parts is refused with an error message, and the mark set before it stays
        // in force.
        session.setUserInfo(QStringLiteral("1a2b3c4d-24a1"));
        QCOMPARE(messages(msgs), QStringList{"[KCloudClipboard] [ERROR] setUserInfo"});
        QCOMPARE(session.userInfo(), QStringLiteral("00abcdef-24a1-DESK-7"));

        // A host name with a dash keeps it in the device map.
        session.setUserInfo(QStringLiteral("1a2b3c4d-24A1-office-pc"));
        // The own key is written 24A1 in the mark, 24a1 in the node and 000024a1 in the array; the
        // device map only finds this computer if all three compare by value.
        session.nodes = {
            node(QStringLiteral("1a2b3c4d-24a1-office-pc"), QStringLiteral("198.18.0.1"), {}, true)};
        session.begin(1);
        QSignalSpy devices(&session, &KCloudClipboard::sigUpdateDevice);
        session.setDeviceArray(QStringLiteral("000024a1-00"));
        QCOMPARE(devices.size(), 1);
        const auto map = devices.at(0).at(0).value<QMap<int, QStringList>>();
        QCOMPARE(map.value(0), (QStringList{"198.18.0.1", "office-pc"}));
        QVERIFY(session.managers.isEmpty()); // the own node is never the peer
    }

    void checkPeerAppData_data()
    {
        QTest::addColumn<QString>("ownArray");
        QTest::addColumn<QString>("peerArray");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("related");
        // The result is 1 when the peer sends no array but the own list holds its key, 2 when the
        // peer's array holds the own key, and otherwise 0. Here e6f7081 matches the listed
        // 0e6f7081, and the own list stays as it was.
        QTest::addColumn<QStringList>("rfList");
        // Own key is 9abcdef0.
        QTest::newRow("empty, key listed") << "9abcdef00e6f7081-0001"
                                           << ""
                                           << "e6f7081" << 1 << QStringList{"9abcdef0", "0e6f7081"};
        QTest::newRow("empty, key not listed") << "9abcdef00e6f7081-0001"
                                               << ""
                                               << "1234" << 0 << QStringList{"9abcdef0", "0e6f7081"};
        // The peer's array lists 9abcdef0, so it is taken over: the session's RF list becomes the
        // peer's, lowered, in the peer's order.
        QTest::newRow("peer lists us") << ""
                                       << "0E6F70819ABCDEF0-0100"
                                       << "e6f7081" << 2 << QStringList{"0e6f7081", "9abcdef0"};
        // This array names the peer and 00000005 but not 9abcdef0, so nothing is taken from it and
        // the RF list stays empty.
        QTest::newRow("peer does not list us") << ""
                                               << "0e6f708100000005-0001"
                                               << "e6f7081" << 0 << QStringList();
        // The digits would contain the own key, but without a dash the text is no valid array and
        // counts as unrelated.
        QTest::newRow("peer text without dash") << ""
                                                << "0e6f70819abcdef0"
                                                << "e6f7081" << 0 << QStringList();
    }
    void checkPeerAppData()
    {
        QFETCH(QString, ownArray);
        QFETCH(QString, peerArray);
        QFETCH(QString, key);
        QFETCH(int, related);
        QFETCH(QStringList, rfList);
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        if (!ownArray.isEmpty()) {
            session.setDeviceArray(ownArray);
        }
        // Created after the own array is set, so only signals caused by checkPeerAppData() are
        // counted.
        QSignalSpy rfBuffers(&session, &KCloudClipboard::sigUpdateRFBuffer);
        QCOMPARE(session.checkPeerAppData(peerArray, key), related);
        QCOMPARE(session.rfList(), rfList);
        // The RF buffer is announced only when the peer's array is taken over; its second argument
        // carries the order bytes, 1 and 0 for "-0100".
        QCOMPARE(rfBuffers.size(), related == 2 ? 1 : 0);
        if (related == 2) {
            QCOMPARE(rfBuffers.at(0).at(1).toByteArray(), QByteArray("\x01\x00", 2));
        }
    }

    // Online handling: which nodes become the peer, and what the session says meanwhile.
    void onlinePeers_data()
    {
        QTest::addColumn<QString>("ownArray");
        QTest::addColumn<KLanNode>("peer");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("adopted");
        // "connected" says that the node becomes the peer; "adopted" says that its array also
        // replaces the own one, which needs a peer array listing 9abcdef0.
        const QString b = QStringLiteral("198.18.0.2");
        QTest::newRow("same group, empty array, key listed")
            << "9abcdef00e6f7081-0001" << node(peerMark, b) << true << false;
        // The group field is compared without regard to case.
        QTest::newRow("same group, group in other case")
            << "9abcdef00e6f7081-0001" << node(QStringLiteral("9ABCDEF0-e6f7081-pc-b"), b) << true << false;
        QTest::newRow("peer's array lists us")
            << "9abcdef00e6f7081-0001" << node(peerMark, b, QStringLiteral("0e6f70819abcdef0-0100")) << true
            << true;
        // The group matches and the own array lists this peer, yet it is turned down: an array
        // that is present and leaves this computer out outweighs both.
        QTest::newRow("peer's array does not list us")
            << "9abcdef00e6f7081-0001" << node(peerMark, b, QStringLiteral("0e6f708100000001-0001")) << false
            << false;
        // The own array lists the key e6f7081, but an online event does not connect a node of
        // another group. otherGroupBySetDeviceArray() shows the same node being connected by
        // setDeviceArray().
        QTest::newRow("other group") << "9abcdef00e6f7081-0001"
                                     << node(QStringLiteral("11111111-e6f7081-pc-b"), b) << false << false;
        // The mark is the peer's, so only the isSelf flag keeps the session from connecting to
        // itself.
        QTest::newRow("self") << "9abcdef00e6f7081-0001" << node(peerMark, b, {}, true) << false << false;
        QTest::newRow("one-part mark")
            << "9abcdef00e6f7081-0001" << node(QStringLiteral("9abcdef0"), b) << false << false;
    }
    void onlinePeers()
    {
        QFETCH(QString, ownArray);
        QFETCH(KLanNode, peer);
        QFETCH(bool, connected);
        QFETCH(bool, adopted);
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        session.setDeviceArray(ownArray);
        // The table is filled only after setDeviceArray(), which connects listed nodes by itself.
        // With the nodes in place earlier, the peer could be connected before the online event
        // under test.
        session.nodes = {node(selfMark, QStringLiteral("198.18.0.1"), ownArray, true), peer};
        QSignalSpy changes(&session, &KCloudClipboard::sigConnectChanged);
        QSignalSpy connectIps(&session, &KCloudClipboard::sigConnectIP);
        session.onLanNodeOnline(peer);
        QCOMPARE(session.isConnected(), connected);
        QCOMPARE(session.managers.size(), connected ? 1 : 0);
        QCOMPARE(changes.size(), connected ? 1 : 0);
        QCOMPARE(connectIps.size(), adopted ? 1 : 0);
        if (connected) {
            QCOMPARE(changes.at(0).at(1).toString(), QStringLiteral("198.18.0.2"));
            const KClipboardEndpoints e = session.managers.at(0);
            // The own address comes from localAddressFor(), the peer's from the node; the two
            // ports are the fixed ones for messages and files.
            QCOMPARE(e.ip, QStringLiteral("198.18.0.1"));
            QCOMPARE(e.peerIp, QStringLiteral("198.18.0.2"));
            QCOMPARE(e.msgPort, quint16(33333));
            QCOMPARE(e.filePort, quint16(34333));
        }
        // A computer listed in the peer's array withdraws its own.
        QCOMPARE(session.deviceArray().isEmpty(), adopted);
    }

    void connectLifecycle()
    {
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        const KLanNode b = node(peerMark, QStringLiteral("198.18.0.2"));
        const KLanNode c = node(QStringLiteral("9abcdef0-5-pc-c"), QStringLiteral("198.18.0.3"));
        session.nodes = {node(selfMark, QStringLiteral("198.18.0.1"), {}, true), b, c};
        // Lists this computer, b and c; the key 5 of c appears padded as 00000005. As the table is
        // already filled, this call connects without an online event.
        session.setDeviceArray(QStringLiteral("9abcdef00e6f708100000005-000102"));
        QCOMPARE(session.managers.size(), 1); // setDeviceArray connects the first listed node
        QCOMPARE(session.peerIp(), QStringLiteral("198.18.0.2"));

        // Starts after the first connection, so that one is not among the four signals checked
        // below.
        QSignalSpy changes(&session, &KCloudClipboard::sigConnectChanged);
        session.onLanNodeOnline(c); // a second peer while connected: stays with the first
        session.onLanNodeOffline(b);
        QVERIFY(!session.isConnected());
        session.onLanNodeOnline(b); // back: no new manager
        // Going offline keeps the peer, so its return reconnects without another createManager()
        // call.
        QCOMPARE(session.managers.size(), 1);
        QVERIFY(session.isConnected());
        session.stop();
        QCOMPARE(changes.size(), 4);
        // The four signals in order: c coming online repeats the connection to b, b goes offline,
        // b returns, and stop() reports a disconnect with an empty address, because by then the
        // peer is cleared.
        QCOMPARE(changes.at(0), (QList<QVariant>{true, "198.18.0.2"}));
        QCOMPARE(changes.at(1), (QList<QVariant>{false, "198.18.0.2"}));
        QCOMPARE(changes.at(2), (QList<QVariant>{true, "198.18.0.2"}));
        QCOMPARE(changes.at(3), (QList<QVariant>{false, ""}));
        QVERIFY(session.peerIp().isEmpty());
        QVERIFY(session.rfList().isEmpty());

        // A later begin without setUserInfo keeps the previous mark.
        session.begin(0);
        QCOMPARE(session.userInfo(), selfMark);
    }

    // A computer of the mouse whose key is not paired asks to pair: it is not connected to, not among
    // the computers of the mouse and its device array changes nothing here, until the user pairs it.
    void pairingAndForgetting()
    {
        // Only the pairing is missing here. The group, the own array and the peer's array would
        // all make b the peer, as in onlinePeers().
        FakeSession session(false);
        session.setUserInfo(selfMark);
        session.begin(1);
        session.setDeviceArray(QStringLiteral("9abcdef00e6f7081-0001"));
        const KLanNode b =
            node(peerMark, QStringLiteral("198.18.0.2"), QStringLiteral("0e6f70819abcdef0-0100"));
        session.nodes = {node(selfMark, QStringLiteral("198.18.0.1"), {}, true), b};
        QSignalSpy rfBuffers(&session, &KCloudClipboard::sigUpdateRFBuffer);
        QSignalSpy devices(&session, &KCloudClipboard::sigUpdateDevice);
        QSignalSpy requests(&session, &KCloudClipboard::pairingRequestsChanged);
        session.onLanNodeOnline(b);
        // Both ways into the session are tried, the single online event and the change of the
        // whole list; neither may get past the missing pairing.
        session.onLanNodeListChanged();
        QVERIFY(!session.isConnected());
        QVERIFY(session.managers.isEmpty());
        QVERIFY(rfBuffers.isEmpty());
        QVERIFY(session.allowedPeers().isEmpty());
        // The map may still be sent for this computer, so its entries are checked rather than the
        // number of signals: entry 1, the peer's place, must be absent.
        for (const QList<QVariant> &args : devices) {
            const auto map = args.at(0).value<QMap<int, QStringList>>();
            QVERIFY(!map.contains(1));
        }
        QVERIFY(!requests.isEmpty());
        // Two events about the same computer make one request, not two.
        QCOMPARE(session.pairingRequests().size(), 1);
        const KCloudClipboard::PairingRequest request = session.pairingRequests().at(0);
        QCOMPARE(request.name, QStringLiteral("pc-b"));
        QCOMPARE(request.address, QStringLiteral("198.18.0.2"));
        QCOMPARE(request.fingerprint, b.fingerprint);
        QCOMPARE(request.state, KLanPairingRequest::State::WantsToPair);

        QSignalSpy changes(&session, &KCloudClipboard::sigConnectChanged);
        QVERIFY(!session.confirmPairing(QByteArray(32, 'x'))); // nobody asked with that key
        // No digits shown, no attempt: this user alone pairs nothing.
        QVERIFY(!session.confirmPairing(b.fingerprint));
        QVERIFY(!session.keyring()->isPaired(b.fingerprint));
        // As once both users confirmed the same digits.
        QVERIFY(session.keyring()->pair(b.certificate, request.name));
        // Pairing in the keyring is enough: the session takes up the waiting node within that
        // call, without a new online event.
        QVERIFY(session.isConnected());
        QCOMPARE(session.managers.size(), 1);
        QCOMPARE(rfBuffers.size(), 1); // now its array counts
        QVERIFY(session.pairingRequests().isEmpty());
        QCOMPARE(session.allowedPeers(), QSet<QHostAddress>{QHostAddress(QStringLiteral("198.18.0.2"))});
        QCOMPARE(session.keyring()->pairedPeers().value(0).name, QStringLiteral("pc-b"));

        // Forgetting undoes the connection and, unlike going offline, also clears the peer
        // address. The node is still in the table, so it is back as a pairing request at once.
        QVERIFY(session.forget(b.fingerprint));
        QVERIFY(!session.isConnected());
        QCOMPARE(changes.last(), (QList<QVariant>{false, "198.18.0.2"}));
        QVERIFY(session.peerIp().isEmpty());
        QCOMPARE(session.pairingRequests().size(), 1);
        QVERIFY(session.allowedPeers().isEmpty());
    }

    // Only computers of the mouse ask to pair, and only while the session runs.
    void pairingRequestsOfTheMouseOnly()
    {
        FakeSession session(false);
        session.setUserInfo(selfMark);
        // No device array is set, so the shared first field 9abcdef0 alone makes pc-b a computer
        // of the mouse; pc-x has another group.
        session.nodes = {node(peerMark, QStringLiteral("198.18.0.2")),
                         node(QStringLiteral("11111111-42-pc-x"), QStringLiteral("198.18.0.9"))};
        session.onLanNodeListChanged();
        // The same list event has no effect before begin(), although the mark is already set.
        QVERIFY(session.pairingRequests().isEmpty());
        session.begin(1);
        session.onLanNodeListChanged();
        QCOMPARE(session.pairingRequests().size(), 1);
        QCOMPARE(session.pairingRequests().at(0).name, QStringLiteral("pc-b"));
        session.stop();
        QVERIFY(session.pairingRequests().isEmpty());
    }

    void otherGroupBySetDeviceArray()
    {
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        const KLanNode other = node(QStringLiteral("11111111-e6f7081-pc-b"), QStringLiteral("198.18.0.2"));
        session.nodes = {other};
        session.onLanNodeOnline(other);
        QVERIFY(!session.isConnected());
        // The group 11111111 still differs, but the array lists the key 0e6f7081, and
        // setDeviceArray() connects a listed node of the table whatever its group.
        session.setDeviceArray(QStringLiteral("9abcdef00e6f7081-0001"));
        QVERIFY(session.isConnected());
        QCOMPARE(session.peerIp(), QStringLiteral("198.18.0.2"));
    }

    void noLocalAddressRetried()
    {
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        // With no local address on the peer's subnet the endpoints cannot be filled, so
        // createManager() must not be called at all.
        session.localAddress.clear();
        const KLanNode b = node(peerMark, QStringLiteral("198.18.0.2"));
        session.nodes = {b};
        session.setDeviceArray(QStringLiteral("9abcdef00e6f7081-0001"));
        // setDeviceArray() has already met b in the table, so the spy is created only now and the
        // message found below comes from the online event.
        QSignalSpy msgs(&session, &KCloudClipboard::sigMsg);
        session.onLanNodeOnline(b);
        QVERIFY(!session.isConnected());
        QVERIFY(session.managers.isEmpty());
        QVERIFY(messages(msgs).contains("[KCloudClipboard] [ERROR] no local address for 198.18.0.2"));

        session.localAddress = QStringLiteral("198.18.0.1");
        // The failed attempt leaves nothing behind that blocks the next one: the same event
        // connects once an address is there.
        session.onLanNodeOnline(b);
        QVERIFY(session.isConnected());
        QCOMPARE(session.managers.size(), 1);
    }

    void deviceMapSignals()
    {
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        session.nodes = {node(selfMark, QStringLiteral("198.18.0.1"), {}, true),
                         node(peerMark, QStringLiteral("198.18.0.2"))};
        QSignalSpy devices(&session, &KCloudClipboard::sigUpdateDevice);
        // Without an RF list there are no places to assign, so the nodes alone send no map.
        session.onLanNodeListChanged(); // no RF list yet
        QCOMPARE(devices.size(), 0);

        session.setDeviceArray(QStringLiteral("9abcdef00e6f7081-0001"));
        QCOMPARE(devices.size(), 1);
        const auto map = devices.at(0).at(0).value<QMap<int, QStringList>>();
        QCOMPARE(map.value(0), (QStringList{"198.18.0.1", "pc-a"}));
        QCOMPARE(map.value(1), (QStringList{"198.18.0.2", "pc-b"}));

        // This computer's address is known but no entry carries it.
        session.nodes = {node(QStringLiteral("9abcdef0-77-pc-a"), QStringLiteral("198.18.0.1"), {}, true),
                         node(peerMark, QStringLiteral("198.18.0.2"))};
        session.onLanNodeListChanged();
        // The own key is now 77, which the array does not list. No new map is sent, even though
        // the peer's entry would still match.
        QCOMPARE(devices.size(), 1);
    }

    void allowList_data()
    {
        QTest::addColumn<QList<KLanNode>>("nodes");
        QTest::addColumn<QStringList>("allowed");
        // A node is allowed if it shares the group or its key is in the own array; the own node
        // and unreadable marks never are. All keys here are paired, so an empty result never comes
        // from a missing pairing.
        QTest::newRow("same group") << QList<KLanNode>{node(peerMark, "198.18.0.2")}
                                    << QStringList{"198.18.0.2"};
        QTest::newRow("key listed, other group")
            << QList<KLanNode>{node("11111111-0e6f7081-pc-b", "198.18.0.2")} << QStringList{"198.18.0.2"};
        QTest::newRow("stranger") << QList<KLanNode>{node("11111111-42-pc-x", "198.18.0.9")} << QStringList();
        QTest::newRow("self") << QList<KLanNode>{node(selfMark, "198.18.0.1", {}, true)} << QStringList();
        QTest::newRow("bad mark") << QList<KLanNode>{node("9abcdef0", "198.18.0.4")} << QStringList();
    }
    void allowList()
    {
        QFETCH(QList<KLanNode>, nodes);
        QFETCH(QStringList, allowed);
        FakeSession session;
        session.setUserInfo(selfMark);
        session.begin(1);
        session.nodes = nodes;
        session.setDeviceArray(QStringLiteral("9abcdef00e6f7081-0001"));
        session.onLanNodeListChanged();
        QStringList got;
        for (const QHostAddress &address : session.allowedPeers()) {
            got << address.toString();
        }
        // A QSet has no fixed order, so the addresses are sorted before comparing.
        got.sort();
        QCOMPARE(got, allowed);

        KClipboardAllowList list;
        list.set({QHostAddress(QStringLiteral("198.18.0.2"))});
        // A socket that serves both IP versions reports an IPv4 peer as a mapped IPv6 address,
        // which has to match the plain IPv4 entry.
        QVERIFY(list.contains(QHostAddress(QStringLiteral("::ffff:198.18.0.2"))));
        QVERIFY(!list.contains(QHostAddress(QStringLiteral("198.18.0.9"))));
    }

    // A set of one folder and entries - 1 files of eachBytes.
    void fetchLimits_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<qint64>("eachBytes");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("refused");
        const qint64 gib = 1LL << 30;
        QTest::newRow("small") << 3 << qint64(4096) << 10 * gib << false;
        // The folder is one of the entries, so five entries are four files of 1 GiB, exactly the
        // limit; six make 5 GiB and are refused.
        QTest::newRow("exactly 4 GiB") << 5 << gib << 10 * gib << false;
        QTest::newRow("over 4 GiB") << 6 << gib << 10 * gib << true;
        // The size needs both halves: high 0xffff, low 0xffffffff. Reading only the low half would
        // give just under 4 GiB and let the file through.
        QTest::newRow("one huge entry") << 2 << qint64(0xffffffffffffLL) << 100000 * gib << true;
        // The folder counts towards the number of entries: 10000 pass, 10001 do not, however small
        // the files are.
        QTest::newRow("10000 entries") << 10000 << qint64(1) << 10 * gib << false;
        QTest::newRow("10001 entries") << 10001 << qint64(1) << 10 * gib << true;
        // Two files of 1 GiB on a disk with 3 GiB free leave exactly 1 GiB, which is enough; one
        // byte less free space is refused.
        QTest::newRow("keeps 1 GiB free") << 3 << gib << 3 * gib << false;
        QTest::newRow("would leave less than 1 GiB") << 3 << gib << 3 * gib - 1 << true;
        QTest::newRow("nearly full disk") << 2 << qint64(1) << gib / 2 << true;
    }
    void fetchLimits()
    {
        QFETCH(int, entries);
        QFETCH(qint64, eachBytes);
        QFETCH(qint64, freeBytes);
        QFETCH(bool, refused);
        KClipboardFiles set;
        KFileInfo folder;
        folder.isDir = true;
        folder.fileName = QStringLiteral("A");
        // If it were counted, nearly 4 GiB would be added and the row of exactly 4 GiB would be
        // refused.
        folder.findData.nFileSizeLow = 0xffffffffu; // folders count for nothing
        set.list << folder;
        for (int i = 1; i < entries; ++i) {
            KFileInfo file;
            file.relativePath = QStringLiteral("/A");
            file.fileName = QString::number(i);
            file.findData.nFileSizeHigh = quint32(quint64(eachBytes) >> 32);
            file.findData.nFileSizeLow = quint32(quint64(eachBytes) & 0xffffffffu);
            set.list << file;
        }
        // The refusal is a text, and an empty one means that the set may be fetched.
        QCOMPARE(!fetchRefusal(set, freeBytes).isEmpty(), refused);
    }

    // Where a received entry lands below its set folder: every component a plain name.
    void setFolderEntryPaths_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected"); // below the set folder; empty: refused
        QTest::newRow("copied item") << QString() << "z.txt"
                                     << "z.txt";
        // relativePath holds only the folders, with a leading slash; the file name is added as the
        // last component.
        QTest::newRow("nested") << "/A/B"
                                << "x.txt"
                                << "A/B/x.txt";
        QTest::newRow("runs of slashes") << "//A///B/"
                                         << "x.txt"
                                         << "A/B/x.txt";
        // A parent component refuses the entry outright instead of being resolved, wherever it
        // stands.
        QTest::newRow("parent in folder") << "/A/../.."
                                          << "up" << QString();
        QTest::newRow("parent as name") << "/A"
                                        << ".." << QString();
        // The file name must be a single component; a slash in it refuses the entry and does not
        // make a folder.
        QTest::newRow("name with slash") << QString() << "a/b" << QString();
        QTest::newRow("empty name") << "/A" << QString() << QString();
        QTest::newRow("backslash") << "/A\\.."
                                   << "x" << QString();
        QTest::newRow("newline in a name") << "/A"
                                           << "x\ny" << QString();
        QTest::newRow("control character in a folder") << "/A\tB"
                                                       << "x" << QString();
        // Names that start with a dot are refused for files and folders alike.
        QTest::newRow("hidden file") << "/A"
                                     << ".bashrc" << QString();
        QTest::newRow("hidden folder") << "/.config"
                                       << "x" << QString();
    }
    void setFolderEntryPaths()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        KFileInfo entry;
        entry.relativePath = relativePath;
        entry.fileName = fileName;
        const QString folder = QStringLiteral("/tmp/set");
        QCOMPARE(KClipboardSetFolder::entryPath(folder, entry),
                 expected.isEmpty() ? QString() : folder + QLatin1Char('/') + expected);
    }

    // A received file keeps the sender's bits as a careful receiver would take them.
    void receivedModeFollowsTheSender_data()
    {
        QTest::addColumn<int>("sent"); // octal mode, -1: none announced
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("expected");

        QTest::newRow("executable script") << 0755 << 022 << 0755;
        QTest::newRow("private file") << 0600 << 022 << 0600;
        QTest::newRow("read-only") << 0444 << 022 << 0444;
        // Write permission for others is dropped even with an empty umask, so 0777 becomes 0775.
        QTest::newRow("world-writable") << 0777 << 0 << 0775;
        QTest::newRow("the user's umask") << 0775 << 027 << 0750;
        // Group and others get no more than the owner has. The owner has nothing here, so both
        // fall to 0, and the read bit the owner is always given leaves 0400.
        QTest::newRow("group and others beyond the owner") << 0077 << 0 << 0400;
        // Group and others are cut from 5 to the owner's 1, giving 0111; the added owner read bit
        // makes it 0511.
        QTest::newRow("owner may only run it") << 0155 << 022 << 0511;
        // With no mode announced the file starts from 0666 less the umask: 022 gives 0644 and 077
        // gives 0600.
        QTest::newRow("none announced") << -1 << 022 << 0644;
        QTest::newRow("none announced, private umask") << -1 << 077 << 0600;
    }
    void receivedModeFollowsTheSender()
    {
        QFETCH(int, sent);
        QFETCH(int, umask);
        QFETCH(int, expected);
        // As the sender writes them: Qt's owner, group and other flags, "user" equal to the owner.
        const auto qtBits = [](int mode) {
            // Qt keeps one hex digit each for owner, user, group and others, so the octal groups
            // move by different shifts: 0755 becomes 0x7755, with the owner's 7 copied into the
            // user digit.
            return (mode & 0700) << 6 | (mode & 0700) << 2 | (mode & 070) << 1 | (mode & 07);
        };
        QCOMPARE(int(KClipboardSetFolder::receivedFileMode(sent < 0 ? -1 : qtBits(sent), umask)),
                 qtBits(expected));
    }

    void setFoldersArePrivateAndTheNewestThreeKept()
    {
        QTemporaryDir cache;
        // Sends root() into a temporary folder, so the test neither sees nor prunes the user's
        // real cache.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        QStringList made;
        for (int i = 0; i < 5; ++i) {
            const QString folder = KClipboardSetFolder::create();
            QVERIFY(!folder.isEmpty());
            QVERIFY(folder.startsWith(cache.path() + QStringLiteral("/Tolvo/Orvane/ClipboardFiles/")));
            // The mask covers the group and others digits; neither may have any right on a set
            // folder.
            QCOMPARE(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());
            // Puts a file into each folder, so prune() has to remove folders that are not empty.
            QVERIFY(QFile(folder + QStringLiteral("/f")).open(QIODevice::WriteOnly));
            made << folder;
        }
        KClipboardSetFolder::prune();
        const QStringList left =
            QDir(KClipboardSetFolder::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(left.size(), 3);
        for (int i = 0; i < 5; ++i) {
            // Of the five folders, 0 and 1 are gone and 2 to 4 remain: the newest are kept, not
            // the first.
            QCOMPARE(QFileInfo::exists(made.at(i)), i >= 2);
        }

        // A root that is a link elsewhere is not used.
        QVERIFY(QDir(KClipboardSetFolder::root()).removeRecursively());
        QTemporaryDir elsewhere;
        // The root had to be removed first, since a link cannot be made where a name already
        // exists. create() then has to return an empty path instead of following the link.
        QVERIFY(QFile::link(elsewhere.path(), KClipboardSetFolder::root()));
        QVERIFY(KClipboardSetFolder::create().isEmpty());
        qunsetenv("XDG_CACHE_HOME");
    }

    void sendToUnknownAddress()
    {
        FakeSession session;
        ManualClock clock;
        KCloudClipboardMgr facade(&session, clock);
        session.setUserInfo(selfMark);
        session.begin(1);
        // Set without any online or list event, so the session has the node in its table but has
        // not connected to it.
        session.nodes = {node(peerMark, QStringLiteral("198.18.0.2"))};
        QSignalSpy msgs(&session, &KCloudClipboard::sigMsg);
        QVERIFY(!facade.sendClipboardTo(QStringLiteral("198.18.0.7")));
        // An address that no node has is refused silently; the known address below also fails, but
        // leaves a message.
        QVERIFY(msgs.isEmpty());
        QVERIFY(!facade.sendClipboardTo(QStringLiteral("198.18.0.2"))); // online, but no manager yet
        QCOMPARE(messages(msgs), QStringList{"[KCloudClipboard] sendClipboard"});
    }
};

// Runs on a QCoreApplication, so none of these tests needs a display or a system clipboard.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
