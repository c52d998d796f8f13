// The LAN node wrapper in host A (198.18.0.1), with a Python peer in host B (198.18.0.2), inside the
// namespaces of tests/support/lan-netns.sh.
#include "core/clock.h"
#include "lan/sharing/klannodedll4qt.h"
#include "lanpresencepeer.h"
#include "testhome.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using orvane::test::LanPresencePeer;
using orvane::test::PeerDatagram;

namespace
{

// The node under test sends from hostA and the peer listens and sends from hostB. Comparing a
// datagram's source with hostA is how tests tell the node's traffic from the rest.
const QHostAddress hostA(QStringLiteral("198.18.0.1"));
const QHostAddress hostB(QStringLiteral("198.18.0.2"));
const QHostAddress group(QStringLiteral("239.255.18.2"));
// useTestGroup() and peer.listen() both take this port, so node and peer meet on it;
// failedBeginNeedsStop() occupies the same one to make begin() fail.
const quint16 port = 47019;
// Upper limit in milliseconds. The QTRY macros return as soon as their condition holds, so a
// generous value costs time only when a test is failing.
const int waitMs = 15000;

// Callers apply this before begin(). The interval of 600000 ms is ten minutes against the 15
// seconds of waitMs, so no second check loop can slip into a wait and shift the datagram numbers
// that tests count on.
void useTestGroup(KLanNodeDll4Qt *node)
{
    node->setMulticastGroupAddress(group);
    node->setBindPort(port);
    node->setCheckLoopInterval(600000); // only the first check loop: every later datagram is on demand
}

// Searches the copied list for the entry flagged isSelf and falls back to a default KLanNode.
// Callers poll isSelf on the result, so a list without the own node reads as "not yet" instead of
// failing.
KLanNode ownNode(const KLanNodeDll4Qt &node)
{
    for (const KLanNode &n : node.lanNodes())
        if (n.isSelf)
            return n;
    return KLanNode();
}

QList<PeerDatagram> fromA(LanPresencePeer &peer)
{
    return peer.datagramsFrom(hostA);
}

// toInt() yields 0 for an absent or non-numeric field, so such a datagram never matches the
// numbers awaited here, which start at 1 for the first announcement.
int indexOf(const PeerDatagram &datagram)
{
    return datagram.object.value(QStringLiteral("dataPackageIndex")).toInt();
}

// A UDP socket on the port without address reuse, so that nobody else can bind it.
int holdPort(quint16 heldPort)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(heldPort);
    // The wildcard address claims the port on every local IPv4 address, so a later bind conflicts
    // whichever address it names.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // On success the caller owns the descriptor and has to close it. A socket that could not be
    // bound is closed here, so -1 leaves nothing to clean up.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// Sets a variable for the length of a scope. A null value removes it, which is how the "unset" row
// is expressed. The destructor also removes it instead of restoring an earlier value, so the next
// data row starts without it.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QString &value) : name_(name)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~EnvironmentVariable() { qunsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive the object; the string literals passed
    // here do.
    const char *name_;
};

} // namespace

class TestLanNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString why;
        // QtTest runs no test function once initTestCase() fails, so outside namespace "a" no node
        // is started on the machine's real network.
        QVERIFY2(orvane::test::isInsideLanNetns(QStringLiteral("a"), &why), qPrintable(why));
    }

    void secondBeginKeepsFirstPresence()
    {
        orvane::test::LogCapture log;
        KLanNodeDll4Qt node(Clock::system());
        useTestGroup(&node);
        QVERIFY(node.begin(QStringLiteral("mark-1")));
        QVERIFY(!node.begin(QStringLiteral("mark-2")));
        // The counted prefix stops before the result, so a second logged attempt of either outcome
        // would make this 2.
        QCOMPARE(log.count(QStringLiteral("lan begin succeed:")), 1);
        // The own node enters the list some time after begin() has returned, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(ownNode(node).isSelf, waitMs);
        QCOMPARE(ownNode(node).dutyMark, QStringLiteral("mark-1"));
        QCOMPARE(ownNode(node).matchAddress, hostA);
        QCOMPARE(node.lanNodes().size(), 1);
    }

    // A begin() that cannot bind returns false yet leaves the node running. Further begin() calls
    // are refused until stop() ends that state, after which the same object can start normally.
    void failedBeginNeedsStop()
    {
        const int holder = holdPort(port);
        QVERIFY(holder >= 0);
        // QVERIFY and QCOMPARE return from the function on failure, so the guard frees the port
        // for the following tests. It is dismissed before the explicit close() below, since
        // closing twice could hit a descriptor number already in use again.
        auto release = qScopeGuard([holder] { ::close(holder); });
        orvane::test::LogCapture log;
        KLanNodeDll4Qt node(Clock::system());
        useTestGroup(&node);

        QVERIFY(!node.begin(QStringLiteral("mark")));
        QCOMPARE(log.count(QStringLiteral("lan begin succeed: false")), 1);
        QVERIFY(node.isRunning());
        QVERIFY(!node.begin(QStringLiteral("mark")));
        // Still one line: the refused second call did not log another attempt.
        QCOMPARE(log.count(QStringLiteral("lan begin succeed:")), 1);

        QVERIFY(node.stop());
        QVERIFY(!node.isRunning());
        QVERIFY(!node.stop());
        release.dismiss();
        ::close(holder);
        QVERIFY(node.begin(QStringLiteral("mark")));
        // The capture still holds the earlier "false" line, so the result is part of the text
        // counted here.
        QCOMPARE(log.count(QStringLiteral("lan begin succeed: true")), 1);
    }

    void printLanNodes_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("lines");
        // Two lines are the start and end markers; the own node adds one between them, which gives
        // 3.
        QTest::newRow("no nodes") << false << 2;
        QTest::newRow("own node") << true << 3;
    }

    void printLanNodes()
    {
        QFETCH(bool, started);
        QFETCH(int, lines);
        KLanNodeDll4Qt node(Clock::system());
        useTestGroup(&node);
        if (started) {
            QVERIFY(node.begin(QStringLiteral("mark")));
            QTRY_VERIFY_WITH_TIMEOUT(ownNode(node).isSelf, waitMs);
        }
        // The capture begins only after start-up, so what begin() logs does not count towards the
        // expected lines.
        orvane::test::LogCapture log;
        node.printLanNodes();
        const QStringList printed = log.lines();
        QCOMPARE(printed.size(), lines);
        // The leading newline belongs to the first message, so lines() is expected to return whole
        // messages and not to split them at line breaks.
        QCOMPARE(printed.first(), QStringLiteral("\n----- Lan node list start -----"));
        QCOMPARE(printed.last(), QStringLiteral("----- Lan node list end -----"));
        if (started)
            QCOMPARE(printed.at(1),
                     QStringLiteral("lanNode: matchAddress 198.18.0.1 , isSelf: true , nodeMarkSummary: ") +
                         ownNode(node).nodeMarkSummary);
    }

    void setAppendDataGoesOutAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty text") << QString("");
        QTest::newRow("device array") << QStringLiteral("12345678-00");
    }

    void setAppendDataGoesOutAtOnce()
    {
        QFETCH(QString, text);
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        KLanNodeDll4Qt node(Clock::system());
        useTestGroup(&node);
        QVERIFY(node.begin(QStringLiteral("mark")));
        // The first announcement has to be out before setAppendData() is called; that makes it
        // number 1 and the announcement with the text number 2.
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) { return !all.isEmpty(); }, waitMs));
        // The key has to be present with JSON null. For an absent key value() returns Undefined,
        // which does not equal the Null of a default QJsonValue.
        QCOMPARE(peer.datagrams().first().object.value(QStringLiteral("appendData")), QJsonValue());

        // The check loop is minutes away: only the wrapper's own announcement can carry it.
        node.setAppendData(text);
        QVERIFY(peer.waitFor(
            [](const QList<PeerDatagram> &all) {
                return std::any_of(all.begin(), all.end(),
                                   [](const PeerDatagram &d) { return indexOf(d) == 2; });
            },
            waitMs));
        for (const PeerDatagram &datagram : fromA(peer)) {
            if (indexOf(datagram) == 2) {
                // Compares raw bytes, so the spacing counts too. The text is inserted unescaped,
                // so a new row must not contain characters that JSON escapes, such as quotes.
                QVERIFY2(datagram.data.contains("\"appendData\":\"" + text.toUtf8() + "\""),
                         datagram.data.constData());
                QCOMPARE(datagram.object.value(QStringLiteral("requestFeedback")), QJsonValue(true));
            }
        }
    }

    // Calls from the wrapper's thread reach the presence's thread in the order they were made.
    void appendDataKeepsCallOrder()
    {
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        KLanNodeDll4Qt node(Clock::system());
        useTestGroup(&node);
        QVERIFY(node.begin(QStringLiteral("mark")));
        // Announcement 1 goes out without text, so call i travels as number i + 1: "1" in datagram
        // 2 and "50" in datagram 51, the one awaited below.
        for (int i = 1; i <= 50; ++i)
            node.setAppendData(QString::number(i));
        QVERIFY(peer.waitFor(
            [](const QList<PeerDatagram> &all) {
                return std::any_of(all.begin(), all.end(),
                                   [](const PeerDatagram &d) { return indexOf(d) == 51; });
            },
            waitMs));
        for (const PeerDatagram &datagram : fromA(peer)) {
            const int index = indexOf(datagram);
            // Number 1 precedes the calls and has no text to compare. From 2 on, the text must be
            // the number less one, so a swapped pair of calls shows up as a mismatch.
            if (index > 1)
                QCOMPARE(datagram.object.value(QStringLiteral("appendData")).toString(),
                         QString::number(index - 1));
        }
    }

    void signalsCarryNodeCopies()
    {
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        KLanNodeDll4Qt node(Clock::system());
        useTestGroup(&node);
        // The spies are attached before begin() so that they also record the own node, which takes
        // position 0 in the online list.
        QSignalSpy online(&node, &KLanNodeDll4Qt::lanNodeOnlineCallback);
        QSignalSpy active(&node, &KLanNodeDll4Qt::lanNodeActiveCallback);
        QSignalSpy offline(&node, &KLanNodeDll4Qt::lanNodeOfflineCallback);
        QSignalSpy changed(&node, &KLanNodeDll4Qt::lanNodeListChangedCallback);
        QVERIFY(node.begin(QStringLiteral("mark")));
        // Waiting for the own node before the peer speaks fixes the order: online.at(0) is the own
        // node and online.at(1) the peer.
        QTRY_VERIFY_WITH_TIMEOUT(ownNode(node).isSelf, waitMs);

        QVERIFY(peer.sendUntil(hostA,
                               orvane::test::presenceDatagram(QStringLiteral("peer"), 1,
                                                              {QStringLiteral("198.18.0.2")}, false, false,
                                                              QStringLiteral("aa-bb")),
                               [&online] { return online.size() == 2; }));
        // Datagram 2 comes from a node already known, so it has to show up as activity with the
        // new text and not as another online signal; the size check afterwards confirms that.
        QVERIFY(peer.sendUntil(
            hostA,
            orvane::test::presenceDatagram(QStringLiteral("peer"), 2, {QStringLiteral("198.18.0.2")}, false,
                                           false, QStringLiteral("aa-cc")),
            [&active] {
                return std::any_of(active.begin(), active.end(), [](const QList<QVariant> &arguments) {
                    return arguments.at(0).value<KLanNode>().dataPackageIndex == 2;
                });
            }));
        QCOMPARE(online.size(), 2);
        const KLanNode heard = online.at(1).at(0).value<KLanNode>();
        QCOMPARE(heard.nodeMarkSummary, QStringLiteral("peer"));
        // The duty mark differs from the summary "peer", so mixing up the two fields would be
        // noticed.
        QCOMPARE(heard.dutyMark, QStringLiteral("peer-peer"));
        QCOMPARE(heard.matchAddress, hostB);
        QCOMPARE(heard.ipList, QList<QHostAddress>{hostB});
        QCOMPARE(heard.appendData, QVariant(QStringLiteral("aa-bb")));
        QVERIFY(!heard.isSelf);
        QVERIFY(std::any_of(active.begin(), active.end(), [](const QList<QVariant> &arguments) {
            const KLanNode n = arguments.at(0).value<KLanNode>();
            return n.nodeMarkSummary == QLatin1String("peer") && n.dataPackageIndex == 2 &&
                   n.appendData == QVariant(QStringLiteral("aa-cc"));
        }));
        // One change for the own node and one for the peer. New append data alone does not count
        // as a change of the list.
        QCOMPARE(changed.size(), 2);

        // Stopping reports every node as gone; receivers get the copies later on their own thread.
        QVERIFY(node.stop());
        QVERIFY(node.lanNodes().isEmpty());
        // The list is already empty when stop() returns, but the signals need the event loop, so
        // their number is polled.
        QTRY_COMPARE_WITH_TIMEOUT(offline.size(), 2, waitMs);
    }

    // The presence outlives a deleted wrapper until its deferred deletion: its teardown must not
    // reach the wrapper, while its offline datagram still goes out.
    void deletedWrapperHearsNothing()
    {
        LanPresencePeer peer;
        QVERIFY(peer.listen(group, port, hostB));
        auto node = std::make_unique<KLanNodeDll4Qt>(Clock::system());
        useTestGroup(node.get());
        QObject receiver;
        int reports = 0;
        // A direct connection counts inside the emitting call. A queued one could leave a late
        // signal undelivered when reports is compared.
        connect(
            node.get(), &KLanNodeDll4Qt::lanNodeOfflineCallback, &receiver, [&reports] { ++reports; },
            Qt::DirectConnection);
        QVERIFY(node->begin(QStringLiteral("mark")));
        // With both the own node and the peer listed, the teardown has nodes that it could report
        // as offline.
        QVERIFY(peer.sendUntil(hostA, orvane::test::presenceDatagram(QStringLiteral("peer"), 1),
                               [&node] { return node->lanNodes().size() == 2; }));

        node.reset();
        // Control does not return to the main event loop inside a test function, so deferred
        // deletions are carried out here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) {
            return std::any_of(all.begin(), all.end(), [](const PeerDatagram &d) {
                return d.object.value(QStringLiteral("requestOffline")).toBool();
            });
        }));
        // Checked only after the offline datagram has arrived, which shows that the teardown got
        // that far.
        QCOMPARE(reports, 0);
    }

    void environmentChoosesGroupAndPort_data()
    {
        QTest::addColumn<QString>("groupText");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("port");
        // A null QString leaves the variable unset. The expected pair in this row is the default,
        // to which the rows with unusable values fall back as well.
        QTest::newRow("unset") << QString() << QString() << "228.12.23.34" << 12345;
        QTest::newRow("test group and port") << "239.255.18.3"
                                             << "47020"
                                             << "239.255.18.3" << 47020;
        QTest::newRow("unicast address and port 0") << "198.18.0.1"
                                                    << "0"
                                                    << "228.12.23.34" << 12345;
        // 65536 is one above the largest quint16 and would wrap to 0 if it were simply cast.
        QTest::newRow("not an address, port too big") << "lan"
                                                      << "65536"
                                                      << "228.12.23.34" << 12345;
    }

    void environmentChoosesGroupAndPort()
    {
        QFETCH(QString, groupText);
        QFETCH(QString, portText);
        // These locals hide the file-level group and port, so the peer below listens where the row
        // says and not on the test group.
        QFETCH(QString, group);
        QFETCH(int, port);
        // Both variables are set before the node is constructed, because its getters are checked
        // before begin() and no setter is called.
        EnvironmentVariable groupVariable("ORVANE_LAN_GROUP", groupText);
        EnvironmentVariable portVariable("ORVANE_LAN_PORT", portText);
        KLanNodeDll4Qt node(Clock::system());
        QCOMPARE(node.multicastGroupAddress(), QHostAddress(group));
        QCOMPARE(node.bindPort(), quint16(port));
        QCOMPARE(node.checkLoopInterval(), 2000);
        QCOMPARE(node.lanNodeTimeout(), 7000);

        LanPresencePeer peer;
        QVERIFY(peer.listen(QHostAddress(group), quint16(port), hostB));
        QVERIFY(node.begin(QStringLiteral("mark")));
        QVERIFY(peer.waitFor([](const QList<PeerDatagram> &all) {
            return std::any_of(all.begin(), all.end(), [](const PeerDatagram &d) {
                return d.source == hostA && d.destination != QHostAddress(QStringLiteral("198.18.0.255"));
            });
        }));
    }
};

ORVANE_TEST_MAIN(TestLanNode)
#include "tst_lannode.moc"
