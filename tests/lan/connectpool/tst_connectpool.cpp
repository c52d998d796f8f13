// JQNetworkConnectPool on the test thread against a QTcpServer on 127.0.0.1.
#include "testhome.h"

#include "lan/network/jqnetworkconnectpool.h"
#include "lantestsupport.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace
{

// Posting to the application object runs the task on the test thread in a later event-loop turn,
// not inside createConnect. Tests therefore wait with the QTRY macros, which spin the loop, before
// they expect a connection.
void runHere(const std::function<void()> &task)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), task, Qt::QueuedConnection);
}

// Holds the settings a pool is built from and records what its callbacks report. The callbacks
// capture this, so an Owner must not be copied or moved, and must be declared before its pool:
// destroying the pool still calls readyToDeleteCallback, which appends to these lists.
struct Owner {
    QSharedPointer<JQNetworkConnectPoolSettings> settings{new JQNetworkConnectPoolSettings};
    QSharedPointer<JQNetworkConnectSettings> connectSettings{new JQNetworkConnectSettings};
    // Raw pointers, kept for counting and comparing addresses. An entry can outlive its
    // connection, so take a QPointer while the object is alive if it is to be used later.
    QList<JQNetworkConnect *> connected;
    QList<JQNetworkConnect *> readyToDelete;
    QList<QPair<QString, quint16>> hostAndPortAtReadyToDelete;
    QList<bool> foundAtReadyToDelete;

    Owner()
    {
        connectSettings->randomFlagMinimum = 1;
        connectSettings->randomFlagMaximum = 999999999;
        settings->connectToHostSucceedCallback = [this](const QPointer<JQNetworkConnect> &connect,
                                                        const QPointer<JQNetworkConnectPool> &) {
            connected << connect.data();
        };
        settings->connectToHostErrorCallback = [](const QPointer<JQNetworkConnect> &,
                                                  const QPointer<JQNetworkConnectPool> &) {};
        // Failures and remote closes go unrecorded; tests see the end of a connection through
        // readyToDelete alone.
        settings->remoteHostClosedCallback = settings->connectToHostErrorCallback;
        settings->readyToDeleteCallback = [this](const QPointer<JQNetworkConnect> &connect,
                                                 const QPointer<JQNetworkConnectPool> &pool) {
            readyToDelete << connect.data();
            // Looked up inside the callback because the pool forgets the connection afterwards,
            // and a later query would find nothing.
            hostAndPortAtReadyToDelete << pool->getHostAndPortByConnect(connect);
            const auto hostAndPort = pool->getHostAndPortByConnect(connect);
            // A connection made from a descriptor has no host, only the pair of an empty string
            // and 0, so the second operand recognises it by its descriptor instead.
            foundAtReadyToDelete << (pool->getConnectByHostAndPort(hostAndPort.first, hostAndPort.second) ==
                                         connect ||
                                     pool->getSocketDescriptorByConnect(connect) != 0);
        };
    }
};

} // namespace

class ConnectPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneKeyGivesOneConnection();
    void keyIsFreeAfterReadyToDelete();
    void hostAndPortSplitAtTheLastColon();
    void descriptorConnectionHasNoHostAndPort();
    void destroyingThePoolClosesEveryConnectionOnce();

private:
    // Shared by the tests, which run in declaration order. Each one that connects here must take
    // its pending connection off the queue, or the next test's hasPendingConnections() would be
    // true too early.
    QTcpServer server_;
};

void ConnectPoolTest::initTestCase()
{
    // Port 0 lets the system pick a free port, which the tests read back with serverPort().
    QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
}

void ConnectPoolTest::oneKeyGivesOneConnection()
{
    Owner owner;
    JQNetworkConnectPool pool(owner.settings, owner.connectSettings);
    const quint16 port = server_.serverPort();
    // Twice before the first connection has registered, then once more after it connected.
    pool.createConnect(runHere, "127.0.0.1", port);
    pool.createConnect(runHere, "127.0.0.1", port);
    // True before the event loop has run the queued task: the key is taken from the request on,
    // which is how the second call is recognised as a duplicate.
    QVERIFY(pool.containsConnect("127.0.0.1", port));
    QTRY_COMPARE(owner.connected.size(), 1);
    pool.createConnect(runHere, "127.0.0.1", port);
    QCOMPARE(owner.connected.size(), 1);
    // A connect on loopback is complete in the kernel once it was asked for: every one made is
    // waiting to be accepted.
    QTRY_VERIFY(server_.hasPendingConnections());
    // Polls once without blocking, so that a surplus connection still waiting in the kernel would
    // join the queue before the check that it is empty.
    server_.waitForNewConnection(0);
    delete server_.nextPendingConnection();
    QVERIFY(!server_.hasPendingConnections());

    const QPointer<JQNetworkConnect> connect = pool.getConnectByHostAndPort("127.0.0.1", port);
    QCOMPARE(connect.data(), owner.connected.first());
    QCOMPARE(pool.getHostAndPortByConnect(connect), qMakePair(QString("127.0.0.1"), port));
    // The key is the host as given: another spelling of the same host is another key.
    QVERIFY(pool.getConnectByHostAndPort("localhost", port).isNull());
}

void ConnectPoolTest::keyIsFreeAfterReadyToDelete()
{
    Owner owner;
    JQNetworkConnectPool pool(owner.settings, owner.connectSettings);
    const quint16 port = server_.serverPort();
    pool.createConnect(runHere, "127.0.0.1", port);
    QTRY_COMPARE(owner.connected.size(), 1);
    QTRY_VERIFY(server_.hasPendingConnections());
    QTcpSocket *accepted = server_.nextPendingConnection();
    // Taken while the connection is alive; it turns null on deletion, which the wait further down
    // relies on.
    QPointer<JQNetworkConnect> first = owner.connected.first();

    accepted->close(); // the peer closes: the connection becomes ready to delete
    delete accepted;
    QTRY_COMPARE(owner.readyToDelete.size(), 1);
    QCOMPARE(owner.foundAtReadyToDelete, QList<bool>{true}); // still found during the callback
    // Checked without a retry: the key must already be free although the object itself may still
    // be awaiting deletion.
    QVERIFY(pool.getConnectByHostAndPort("127.0.0.1", port).isNull());
    QTRY_VERIFY(first.isNull()); // deleted on a later event-loop turn

    pool.createConnect(runHere, "127.0.0.1", port);
    QTRY_COMPARE(owner.connected.size(), 2);
    QVERIFY(!pool.getConnectByHostAndPort("127.0.0.1", port).isNull());
    QTRY_VERIFY(server_.hasPendingConnections());
    delete server_.nextPendingConnection();
}

void ConnectPoolTest::hostAndPortSplitAtTheLastColon()
{
    Owner owner;
    JQNetworkConnectPool pool(owner.settings, owner.connectSettings);
    // Whether ::1:33333 answers or not, the connection ends and is still known while it reports that.
    pool.createConnect(runHere, "::1", 33333);
    // Waits up to 20 s rather than the default 5 s, since an unanswered connect can take longer to
    // fail than a refused one.
    QTRY_COMPARE_WITH_TIMEOUT(owner.readyToDelete.size(), 1, 20000);
    // With host and port joined as ::1:33333, a split at the first colon would give an empty host;
    // the last colon gives ::1 and 33333.
    QCOMPARE(owner.hostAndPortAtReadyToDelete.first(), qMakePair(QString("::1"), quint16(33333)));
}

void ConnectPoolTest::descriptorConnectionHasNoHostAndPort()
{
    Owner owner;
    JQNetworkConnectPool pool(owner.settings, owner.connectSettings);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server_.serverPort());
    QTRY_VERIFY(server_.hasPendingConnections());
    QTcpSocket *accepted = server_.nextPendingConnection();
    const qintptr descriptor = accepted->socketDescriptor();
    // Takes the socket away from the server, its parent until now, so the test alone decides when
    // it is deleted.
    accepted->setParent(nullptr);

    pool.createConnect(runHere, descriptor);
    // Comes before the first task has run, so the descriptor must already count as taken; one
    // entry in connected shows that the repeat was dropped.
    pool.createConnect(runHere, descriptor);
    QTRY_COMPARE(owner.connected.size(), 1);
    const QPointer<JQNetworkConnect> connect = pool.getConnectBySocketDescriptor(descriptor);
    QCOMPARE(connect.data(), owner.connected.first());
    QCOMPARE(pool.getSocketDescriptorByConnect(connect), descriptor);
    QCOMPARE(pool.getHostAndPortByConnect(connect), qMakePair(QString(), quint16(0)));
    // The descriptor now belongs to the connection.
    accepted->setSocketDescriptor(-1);
    delete accepted;
}

void ConnectPoolTest::destroyingThePoolClosesEveryConnectionOnce()
{
    Owner owner;
    // The attempt to the silent listener must still be pending when the pool goes. A timeout would
    // end it earlier and fill readyToDelete before the check that it is empty.
    owner.connectSettings->connectTimeoutMs = -1;
    lantest::SilentListener silent;
    QVERIFY(silent.isReady());
    // Declared outside the block to outlive the pool: one shows when the connection is really
    // deleted, the other keeps the peer's end open so that no remote close ends the first
    // connection.
    QPointer<JQNetworkConnect> connecting;
    QScopedPointer<QTcpSocket> accepted;
    {
        JQNetworkConnectPool pool(owner.settings, owner.connectSettings);
        pool.createConnect(runHere, "127.0.0.1", server_.serverPort());
        QTRY_COMPARE(owner.connected.size(), 1);
        pool.createConnect(runHere, "127.0.0.1", silent.port());
        QTRY_VERIFY(!pool.getConnectByHostAndPort("127.0.0.1", silent.port()).isNull());
        connecting = pool.getConnectByHostAndPort("127.0.0.1", silent.port());
        QTRY_VERIFY(server_.hasPendingConnections());
        accepted.reset(server_.nextPendingConnection()); // kept open: the first stays connected
        // The count below would also hold before the second attempt had begun, so wait until it is
        // under way.
        QTRY_VERIFY(lantest::connecting(QStringLiteral("127.0.0.1"), silent.port()));
        QCOMPARE(owner.connected.size(), 1); // the second one is still connecting
        QVERIFY(owner.readyToDelete.isEmpty());
    }
    // No retry here: both reports, for the connected and the unfinished connection, must have
    // arrived by the time the pool's destructor returned.
    QCOMPARE(owner.readyToDelete.size(), 2);
    // Needs the object to be alive still, as a null pointer would not be in the list; deletion
    // waits for the event loop, which has not run since the block ended.
    QVERIFY(owner.readyToDelete.contains(connecting.data()));
    QVERIFY(owner.readyToDelete.contains(owner.connected.first()));
    QTRY_VERIFY(connecting.isNull());
    // Counted again after the loop has run the deletion, to catch a connection that reports a
    // second time on its way out.
    QCOMPARE(owner.readyToDelete.size(), 2);
}

ORVANE_TEST_MAIN(ConnectPoolTest)
#include "tst_connectpool.moc"
