// A computer without a usable IPv4 address, inside the lo-only namespace of tests/support/lan-netns.sh.
#include "lan/sharing/klannodedll4qt.h"
#include "lanpresencepeer.h"
#include "manualclock.h"
#include "testhome.h"

#include <QtTest>

using orvane::test::LanPresencePeer;

class TestLanPresenceLoopbackOnly : public QObject
{
    Q_OBJECT

    // The node's check loop runs on it; a member, since the presence goes after the node, deferred.
    ManualClock m_clock;

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(orvane::test::isInsideLanNetns(QStringLiteral("lo-only"), &why), qPrintable(why));
    }

    // Only the 127.0.0.1 entry: the node joins, sends nothing, and still hears a local node.
    void loopbackOnlyNode()
    {
        const QHostAddress group(QStringLiteral("239.255.18.5"));
        const QHostAddress localHost(QHostAddress::LocalHost);
        const quint16 port = 47105;
        LanPresencePeer listener(LanPresencePeer::Host::A);
        QVERIFY(listener.listen(group, port, localHost));

        orvane::test::LogCapture log;
        KLanNodeDll4Qt node(m_clock);
        node.setMulticastGroupAddress(group);
        node.setBindPort(port);
        node.setCheckLoopInterval(200); // many check loops and socket refreshes in the quiet spell below
        QVERIFY(node.begin(QStringLiteral("lo-node")));
        QCOMPARE(log.count(QStringLiteral("lan begin succeed: true")), 1);
        node.announceOnline();
        node.setAppendData(QStringLiteral("12345678-00"));

        // Thirty check loops, ten socket refreshes among them; each loop arms the next on the
        // presence's thread.
        for (int loop = 0; loop < 30; ++loop) {
            QTRY_COMPARE(m_clock.armedTimers(), 1);
            m_clock.advance(m_clock.nextDueIn());
        }
        QTRY_COMPARE(m_clock.armedTimers(), 1);
        QCOMPARE(listener.datagrams().size(), 0);
        QVERIFY(node.lanNodes().isEmpty());

        // A unicast reaches whichever socket bound the port last, so the listener goes first.
        listener.close();
        QVERIFY(LanPresencePeer::sendOnce(
            LanPresencePeer::Host::A, localHost, port,
            {orvane::test::presenceDatagram(QStringLiteral("local"), 1, {QStringLiteral("127.0.0.1")})}));
        QTRY_COMPARE_WITH_TIMEOUT(node.lanNodes().size(), 1, 15000);
        const KLanNode heard = node.lanNodes().first();
        QCOMPARE(heard.nodeMarkSummary, QStringLiteral("local"));
        QCOMPARE(heard.matchAddress, localHost);
        QVERIFY(!heard.isSelf);
    }
};

ORVANE_TEST_MAIN(TestLanPresenceLoopbackOnly)
#include "tst_lanpresenceloonly.moc"
