// JQNetworkServer and JQNetworkClient in this process on 127.0.0.1: registration, shared pools and
// the threads that callbacks and actions run on. A processor, and whatever a server's callbacks
// capture, is declared before the server: the server's threads may still be inside it when a test
// ends, and the server's destructor is what waits for them.
#include "testhome.h"

#include "lan/network/jqnetworkclient.h"
#include "lan/network/jqnetworkserver.h"
#include "lantestsupport.h"

#include <QAtomicInt>
#include <QTcpServer>

class NamedProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    explicit NamedProcessor(const QByteArray &name, const QStringList &actions = {"same", "own", "slow"})
        : JQNetworkProcessor(actions), name_(name)
    {
    }

    QAtomicInt calls{0};
    QThread *thread = nullptr;
    QSemaphore started;
    QAtomicInt finished{0};

public slots:
    void same(const QByteArray &received, QByteArray &send)
    {
        Q_UNUSED(received)
        thread = QThread::currentThread();
        calls.fetchAndAddOrdered(1);
        send = name_;
    }
    void own(const QByteArray &received, QByteArray &send) { send = name_ + received; }
    // An action that takes a moment; no reply.
    void slow(const QByteArray &received)
    {
        Q_UNUSED(received)
        calls.fetchAndAddOrdered(1);
        started.release();
        QThread::msleep(300);
        finished.fetchAndAddOrdered(1);
    }

private:
    QByteArray name_;
};

namespace
{

// Sends one request and waits for its outcome; the reply's payload, or "failed".
QByteArray ask(const QSharedPointer<JQNetworkClient> &client, quint16 port, const QString &action,
               const QByteArray &payload = {})
{
    QSemaphore done;
    QByteArray result;
    client->sendPayloadData(
        "127.0.0.1", port, action, payload, {},
        [&](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &package) {
            result = package->payloadData();
            done.release();
        },
        [&](const QPointer<JQNetworkConnect> &) {
            result = "failed";
            done.release();
        });
    return done.tryAcquire(1, 30000) ? result : QByteArray("no outcome");
}

} // namespace

class ServerTest : public QObject
{
    Q_OBJECT

private slots:
    void registrationIsClosedOnceBegun_data();
    void registrationIsClosedOnceBegun();
    void firstProcessorKeepsADoubleRegisteredAction();
    void serversShareThePoolsOfTheProcess();
    void progressWithPackageRunsOnTheSocketThreadBeforeTheAction();
    void destroyedServerWaitsForTheRunningActionAndDropsTheQueued();
    void unknownActionIsDroppedAndItsSenderFails();
    void refusedPeerIsClosedAtOnce();
};

void ServerTest::registrationIsClosedOnceBegun_data()
{
    QTest::addColumn<bool>("portTaken");
    QTest::newRow("after begin") << false;
    QTest::newRow("after a begin that could not listen") << true;
}

void ServerTest::registrationIsClosedOnceBegun()
{
    QFETCH(bool, portTaken);
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    NamedProcessor processor("late");
    const auto server =
        JQNetworkServer::createServer(portTaken ? taken.serverPort() : 0, QHostAddress::LocalHost);
    QCOMPARE(server->begin(), !portTaken);

    QTest::ignoreMessage(QtDebugMsg,
                         "JQNetworkServer::registerProcessor: please use registerProcessor befor begin()");
    server->registerProcessor(&processor);
}

void ServerTest::firstProcessorKeepsADoubleRegisteredAction()
{
    NamedProcessor first("first");
    NamedProcessor second("second", {"same"});
    NamedProcessor third("third", {"same", "extra"});
    const auto server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkServer::registerProcessor: processor is null");
    server->registerProcessor(nullptr);
    server->registerProcessor(&first);
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkServer::registerProcessor: double register: same");
    QTest::ignoreMessage(
        QtDebugMsg, "JQNetworkServer::registerProcessor: no available slots in processor: NamedProcessor");
    server->registerProcessor(&second);
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkProcessor::availableSlots: no slot for action: extra");
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkServer::registerProcessor: double register: same");
    QTest::ignoreMessage(
        QtDebugMsg, "JQNetworkServer::registerProcessor: no available slots in processor: NamedProcessor");
    server->registerProcessor(&third);
    QVERIFY(server->begin());

    const auto client = JQNetworkClient::createClient();
    client->begin();
    QCOMPARE(ask(client, server->serverPort(), "same"), QByteArray("first"));
    QCOMPARE(ask(client, server->serverPort(), "own", "!"), QByteArray("first!"));
    QCOMPARE(first.calls.loadAcquire(), 1);
    QCOMPARE(second.calls.loadAcquire(), 0);
    // Actions run on the server's processor threads.
    QVERIFY(first.thread && first.thread != QThread::currentThread());
}

void ServerTest::serversShareThePoolsOfTheProcess()
{
    const auto one = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    const auto two = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    two->serverSettings()->globalSocketThreadCount = 2; // no effect while the first server's pools live
    QVERIFY(one->begin());
    QVERIFY(two->begin());
    QCOMPARE(two->serverThreadPool(), one->serverThreadPool());
    QCOMPARE(two->socketThreadPool(), one->socketThreadPool());
    QCOMPARE(two->processorThreadPool(), one->processorThreadPool());
    QCOMPARE(two->socketThreadPool()->threadCount(), 4);
    QVERIFY(one->serverPort() != two->serverPort());
}

void ServerTest::progressWithPackageRunsOnTheSocketThreadBeforeTheAction()
{
    NamedProcessor processor("p");
    QMutex mutex;
    QStringList order;
    QThread *progressThread = nullptr;
    const auto server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    server->registerProcessor(&processor);
    server->serverSettings()->packageReceivingCallback2 =
        [&](const QPointer<JQNetworkConnect> &connect, const QSharedPointer<JQNetworkPackage> &,
            const qint32 &, const qint64 &, const qint64 &, const qint64 &) {
            QMutexLocker locker(&mutex);
            progressThread = QThread::currentThread();
            QVERIFY(connect && connect->thread() == progressThread);
            order << "progress";
        };
    QVERIFY(server->begin());
    const auto client = JQNetworkClient::createClient();
    client->begin();
    QCOMPARE(ask(client, server->serverPort(), "same"), QByteArray("p"));
    order << "action";
    QCOMPARE(order, (QStringList{"progress", "action"}));
    QVERIFY(progressThread && progressThread != processor.thread);
}

void ServerTest::destroyedServerWaitsForTheRunningActionAndDropsTheQueued()
{
    NamedProcessor processor("p");
    QAtomicInt routed(0);
    auto server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    // Both packages of the connection go to one processor thread, the second queued behind the first.
    server->serverSettings()->processInArrivalOrder = true;
    server->serverSettings()->packageReceivingCallback2 =
        [&](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &, const qint32 &,
            const qint64 &, const qint64 &, const qint64 &) { routed.fetchAndAddOrdered(1); };
    server->registerProcessor(&processor);
    QVERIFY(server->begin());
    const auto processorPool = server->processorThreadPool();
    const auto client = JQNetworkClient::createClient();
    client->begin();
    QVERIFY(client->sendPayloadData("127.0.0.1", server->serverPort(), "slow", "1") > 0);
    QVERIFY(client->sendPayloadData("127.0.0.1", server->serverPort(), "slow", "2") > 0);
    QVERIFY(processor.started.tryAcquire(1, 30000));
    // Routed on the socket thread before the destructor's turn there.
    QTRY_COMPARE(routed.loadAcquire(), 2);

    server.reset();
    // No action is left half-way: it had its processor (and what the callbacks capture) to the end ...
    const int calls = processor.calls.loadAcquire();
    QCOMPARE(processor.finished.loadAcquire(), calls);
    // ... and none queued starts afterwards.
    processorPool->waitRunOnEachThread([]() {});
    QCOMPARE(processor.calls.loadAcquire(), calls);
}

void ServerTest::unknownActionIsDroppedAndItsSenderFails()
{
    NamedProcessor processor("p");
    const auto server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    server->registerProcessor(&processor);
    QVERIFY(server->begin());
    const auto client = JQNetworkClient::createClient();
    // An unknown action gets no reply, so each ask below lasts this long. A known action makes the
    // connection first, so that the wait covers the unknown action's trip alone and not the connecting:
    // a client that gives up before the server has read the package leaves the server's line unsaid.
    client->connectSettings()->replyWaitTimeMs = 3000;
    client->begin();
    QCOMPARE(ask(client, server->serverPort(), "own", "!"), QByteArray("p!"));
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkServer::onPackageReceived: processor is enable, but package "
                                     "targetActionFlag not match: Same");
    QCOMPARE(ask(client, server->serverPort(), "Same"), QByteArray("failed")); // names are case-sensitive
    QTest::ignoreMessage(
        QtDebugMsg,
        "JQNetworkServer::onPackageReceived: processor is enable, but package targetActionFlag is empty");
    QCOMPARE(ask(client, server->serverPort(), ""), QByteArray("failed"));
    QCOMPARE(processor.calls.loadAcquire(), 0);
}

void ServerTest::refusedPeerIsClosedAtOnce()
{
    QList<QHostAddress> asked;
    QMutex mutex;
    QAtomicInt received(0);
    const auto server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    server->serverSettings()->acceptPeerCallback = [&](const QHostAddress &peer) {
        QMutexLocker locker(&mutex);
        asked << peer;
        return false;
    };
    server->serverSettings()->packageReceivedCallback = [&](const QPointer<JQNetworkConnect> &,
                                                            const QSharedPointer<JQNetworkPackage> &) {
        received.fetchAndAddOrdered(1);
    };
    QVERIFY(server->begin());
    const auto client = JQNetworkClient::createClient();
    client->begin();
    QTest::ignoreMessage(QtInfoMsg,
                         "JQNetworkServer::incomingConnection: peer not accepted, closed: 127.0.0.1");
    QCOMPARE(ask(client, server->serverPort(), "anything", "x"), QByteArray("failed"));
    QCOMPARE(asked, QList<QHostAddress>{QHostAddress::LocalHost});
    QCOMPARE(received.loadAcquire(), 0);
}

ORVANE_TEST_MAIN(ServerTest)
#include "tst_server.moc"
