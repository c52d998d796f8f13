// JQNetworkClient in this process against the Python peer and orvane-lanprobe on 127.0.0.1: request
// numbering, connect waits, and the rule that every send ends in exactly one callback.
#include "testhome.h"

#include "lan/network/jqnetworkclient.h"
#include "lantestsupport.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QTcpServer>

#include <atomic>
#include <csignal>

using lantest::EventProcess;

namespace
{

struct Counts {
    QAtomicInt succeeded{0};
    QAtomicInt failed{0};
    QAtomicInt failedWithNullConnect{0};
    QThread *failThread = nullptr;
    QList<qint32> replyFlags;
    QMutex mutex;

    JQNetworkSucceedCallback succeed()
    {
        return [this](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &package) {
            QMutexLocker locker(&mutex);
            replyFlags << package->randomFlag();
            succeeded.fetchAndAddOrdered(1);
        };
    }
    JQNetworkFailCallback fail()
    {
        return [this](const QPointer<JQNetworkConnect> &connect) {
            failThread = QThread::currentThread();
            if (connect.isNull()) {
                failedWithNullConnect.fetchAndAddOrdered(1);
            }
            failed.fetchAndAddOrdered(1);
        };
    }
    int total() const { return succeeded.loadAcquire() + failed.loadAcquire(); }
};

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // nothing listens once it is gone
}

QSharedPointer<JQNetworkClient> begunClient(int replyWaitTimeMs = 30000)
{
    const auto client = JQNetworkClient::createClient(true);
    client->connectSettings()->replyWaitTimeMs = replyWaitTimeMs;
    client->begin();
    return client;
}

} // namespace

class ClientTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsAreNumberedFromOne();
    void waitForConnectOutcomes_data();
    void waitForConnectOutcomes();
    void concurrentWaitsForOneHostBothSucceed();
    void abortEndsConnectWaitsAtOnce();
    void everySendEndsInExactlyOneCallback_data();
    void everySendEndsInExactlyOneCallback();
    void registrationBeforeBeginOnly();
    void clientProcessorAnswersTheServersRequests();

private:
    QString temp_;
};

class BackProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    BackProcessor() : JQNetworkProcessor({"probeCallBack"}) {}
    QAtomicInt calls{0};
    QThread *thread = nullptr;

public slots:
    void probeCallBack(const QByteArray &received)
    {
        Q_UNUSED(received)
        thread = QThread::currentThread();
        calls.fetchAndAddOrdered(1);
    }
};

void ClientTest::initTestCase()
{
    temp_ = lantest::useTempBesideHome();
}

void ClientTest::requestsAreNumberedFromOne()
{
    quint16 port = 0;
    auto peer = lantest::startPeerServer({"--listen", "127.0.0.1:0"}, &port);
    QVERIFY(peer);
    const auto client = begunClient();
    Counts counts;
    QCOMPARE(
        client->sendPayloadData("127.0.0.1", port, "probe", "first", {}, counts.succeed(), counts.fail()), 1);
    QCOMPARE(
        client->sendPayloadData("127.0.0.1", port, "probe", "second", {}, counts.succeed(), counts.fail()),
        2);
    QTRY_COMPARE(counts.succeeded.loadAcquire(), 2);
    QCOMPARE(counts.failed.loadAcquire(), 0);
    std::sort(counts.replyFlags.begin(), counts.replyFlags.end());
    QCOMPARE(counts.replyFlags, (QList<qint32>{1, 2}));

    QStringList flagBytes;
    for (const QJsonObject &header : peer->eventsNamed("header")) {
        flagBytes << header.value("hex").toString().mid(4, 8);
    }
    QCOMPARE(flagBytes, (QStringList{"01000000", "02000000"}));
}

void ClientTest::waitForConnectOutcomes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("connectTimeoutMs");
    QTest::addColumn<int>("wait");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("belowMs");

    // Refused at once, long before the 10 s wait.
    QTest::newRow("nothing listening") << "closed" << 15000 << 10000 << false << 0 << 5000;
    // SYNs go unanswered: the connect time-out (2 s, the wait -1 takes it) decides.
    QTest::newRow("silent listener") << "silent" << 2000 << -1 << false << 1900 << 9000;
    QTest::newRow("listening") << "open" << 15000 << 10000 << true << 0 << 9000;
}

void ClientTest::waitForConnectOutcomes()
{
    QFETCH(QString, target);
    QFETCH(int, connectTimeoutMs);
    QFETCH(int, wait);
    QFETCH(bool, expected);
    QFETCH(int, atLeastMs);
    QFETCH(int, belowMs);

    lantest::SilentListener silent;
    QTcpServer open;
    QVERIFY(open.listen(QHostAddress::LocalHost, 0));
    const quint16 port = target == "closed"   ? closedPort()
                         : target == "silent" ? silent.port()
                                              : open.serverPort();
    QVERIFY(port != 0);

    const auto client = JQNetworkClient::createClient();
    client->connectSettings()->connectTimeoutMs = connectTimeoutMs;
    client->begin();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client->waitForCreateConnect("127.0.0.1", port, wait), expected);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= atLeastMs && elapsed < belowMs, qPrintable(QString::number(elapsed)));
    if (expected) {
        // Known now: a second wait returns at once, without a new connection.
        QVERIFY(client->waitForCreateConnect("127.0.0.1", port, 0));
        QTRY_VERIFY(open.hasPendingConnections());
        delete open.nextPendingConnection();
        QVERIFY(!open.hasPendingConnections());
    }
}

void ClientTest::concurrentWaitsForOneHostBothSucceed()
{
    QTcpServer open;
    QVERIFY(open.listen(QHostAddress::LocalHost, 0));
    for (int round = 0; round < 20; ++round) {
        const auto client = begunClient();
        QSemaphore start;
        QAtomicInt succeeded(0);
        QList<QThread *> waiters;
        for (int i = 0; i < 2; ++i) {
            waiters << QThread::create([&] {
                start.acquire();
                if (client->waitForCreateConnect("127.0.0.1", open.serverPort(), 10000)) {
                    succeeded.fetchAndAddOrdered(1);
                }
            });
            waiters.last()->start();
        }
        start.release(2);
        for (QThread *waiter : waiters) {
            QTRY_VERIFY_WITH_TIMEOUT(waiter->isFinished(), 30000);
            waiter->wait();
            delete waiter;
        }
        QCOMPARE(succeeded.loadAcquire(), 2);
        while (open.hasPendingConnections()) {
            delete open.nextPendingConnection();
        }
    }
}

void ClientTest::abortEndsConnectWaitsAtOnce()
{
    lantest::SilentListener silent;
    QVERIFY(silent.isReady());
    const auto client = begunClient();
    QElapsedTimer clock;
    std::atomic<qint64> returnedAfter{-1};
    std::atomic<bool> connected{true};
    QThread *waiter = QThread::create([&] {
        connected = client->waitForCreateConnect("127.0.0.1", silent.port(), 10000);
        returnedAfter = clock.elapsed();
    });
    clock.start();
    waiter->start();
    QTRY_VERIFY(lantest::connecting(QStringLiteral("127.0.0.1"), silent.port()));
    QCOMPARE(returnedAfter.load(), qint64(-1)); // still waiting for the silent peer
    const qint64 abortedAt = clock.elapsed();
    client->abortConnectWaits();
    QTRY_VERIFY_WITH_TIMEOUT(waiter->isFinished(), 2000);
    waiter->wait();
    delete waiter;
    QVERIFY(!connected);
    QVERIFY2(returnedAfter - abortedAt < 1000, qPrintable(QString::number(returnedAfter - abortedAt)));

    // Later waits and sends fail at once, also towards a peer that would answer.
    QTcpServer open;
    QVERIFY(open.listen(QHostAddress::LocalHost, 0));
    clock.restart();
    QVERIFY(!client->waitForCreateConnect("127.0.0.1", open.serverPort(), 10000));
    Counts counts;
    QCOMPARE(client->sendPayloadData("127.0.0.1", open.serverPort(), "probe", "x", {}, counts.succeed(),
                                     counts.fail()),
             0);
    QCOMPARE(counts.failed.loadAcquire(), 1);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void ClientTest::everySendEndsInExactlyOneCallback_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("returnsZero");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("before begin") << "beforeBegin" << true << false;
    QTest::newRow("nothing listening") << "nothingListening" << true << false;
    QTest::newRow("file that does not exist") << "missingFile" << true << false;
    QTest::newRow("reply time-out") << "timeout" << false << false;
    QTest::newRow("server killed during a 20 MiB file") << "killed" << false << false;
    QTest::newRow("client destroyed while the request waits") << "destroyed" << false << false;
    QTest::newRow("answered") << "answered" << false << true;
}

void ClientTest::everySendEndsInExactlyOneCallback()
{
    QFETCH(QString, situation);
    QFETCH(bool, returnsZero);
    QFETCH(bool, succeeds);

    quint16 port = 0;
    std::unique_ptr<EventProcess> server;
    if (situation == "timeout" || situation == "killed" || situation == "destroyed" ||
        situation == "answered") {
        server =
            lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict", "--receive-dir", temp_}, &port);
        QVERIFY(server);
    } else {
        port = closedPort();
    }

    Counts counts;
    auto client = JQNetworkClient::createClient(true);
    client->connectSettings()->replyWaitTimeMs = situation == "timeout" ? 1000 : 30000;
    // Small pieces keep a 20 MiB file in flight long enough to kill its receiver.
    client->connectSettings()->pieceSize = 64 * 1024;
    if (situation == "beforeBegin") {
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression("^JQNetworkClient::sendPayloadData: this client need to begin:"));
    } else {
        client->begin();
    }

    qint32 randomFlag = 0;
    if (situation == "killed" || situation == "missingFile") {
        const QString path = temp_ + (situation == "killed" ? "/twenty.bin" : "/missing.bin");
        if (situation == "killed") {
            QVERIFY(lantest::writeRandomFile(path, 20 * 1048576, 3));
        }
        randomFlag = client->sendFileData("127.0.0.1", port, "fileSha256", QFileInfo(path), {},
                                          counts.succeed(), counts.fail());
        if (situation == "killed") {
            QVERIFY(!server->waitForEvent("receiving", 30000).isEmpty());
            ::kill(static_cast<pid_t>(server->processId()), SIGKILL);
        }
    } else {
        const QString action = situation == "answered" ? "echo" : "notListed";
        randomFlag = client->sendPayloadData("127.0.0.1", port, action, "payload", {}, counts.succeed(),
                                             counts.fail());
    }
    QCOMPARE(randomFlag == 0, returnsZero);
    if (returnsZero) {
        // Called at once, on the caller's thread, with a null connect.
        QCOMPARE(counts.failed.loadAcquire(), 1);
        QCOMPARE(counts.failedWithNullConnect.loadAcquire(), 1);
        QCOMPARE(counts.failThread, QThread::currentThread());
    }
    if (situation == "destroyed") {
        // The server took the connection and never answers the unlisted action: the request waits.
        QVERIFY(!server->waitForEvent("accepted", 30000).isEmpty());
        QCOMPARE(counts.total(), 0);
        client.clear(); // the fail callback runs before this returns
        QCOMPARE(counts.failed.loadAcquire(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(counts.total(), 1, 30000);
    QCOMPARE(counts.succeeded.loadAcquire(), succeeds ? 1 : 0);
    // Going away closes the connections, drains the processor threads and shuts the callbacks' gate:
    // nothing can come after it.
    client.clear();
    QCOMPARE(counts.total(), 1);
}

void ClientTest::registrationBeforeBeginOnly()
{
    const auto client = begunClient();
    BackProcessor processor;
    QTest::ignoreMessage(QtDebugMsg,
                         "JQNetworkClient::registerProcessor: please use registerProcessor befor begin()");
    client->registerProcessor(&processor);

    const auto fresh = JQNetworkClient::createClient();
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkClient::registerProcessor: processor is null");
    fresh->registerProcessor(nullptr);
    BackProcessor first, second;
    fresh->registerProcessor(&first);
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkClient::registerProcessor: double register: probeCallBack");
    QTest::ignoreMessage(
        QtDebugMsg, "JQNetworkClient::registerProcessor: no available slots in processor: BackProcessor");
    fresh->registerProcessor(&second);

    // Two clients begun in one process share their pools.
    fresh->begin();
    QCOMPARE(fresh->socketThreadPool(), client->socketThreadPool());
    QCOMPARE(fresh->processorThreadPool(), client->processorThreadPool());
}

void ClientTest::clientProcessorAnswersTheServersRequests()
{
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    const auto client = JQNetworkClient::createClient();
    BackProcessor processor;
    client->registerProcessor(&processor);
    client->begin();
    Counts counts;
    QVERIFY(client->sendPayloadData("127.0.0.1", port, "callBack", "hello", {}, counts.succeed(),
                                    counts.fail()) > 0);
    QTRY_COMPARE(counts.succeeded.loadAcquire(), 1);
    QTRY_COMPARE(processor.calls.loadAcquire(), 1);
    QVERIFY(processor.thread && processor.thread != QThread::currentThread());
    QCOMPARE(counts.replyFlags, QList<qint32>{1});
}

ORVANE_TEST_MAIN(ClientTest)
#include "tst_client.moc"
