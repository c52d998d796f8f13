// JQNetworkClient in this process against the Python peer and orvane-lanprobe on 127.0.0.1: request
// numbering, connect waits, and the rule that every send ends in exactly one callback.
#include "messagelog.h"
#include "testhome.h"

#include "lan/network/jqnetworkclient.h"
#include "lantestsupport.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <atomic>
#include <csignal>

using lantest::EventProcess;

namespace
{

// Tallies how sends end, for a test to read from its own thread. The callbacks it hands out
// capture this object's address, so a Counts must stay alive until the last of them has run.
struct Counts {
    QAtomicInt succeeded{0};
    QAtomicInt failed{0};
    // A subset of failed, not a third outcome: a failure with a null connect raises both counters,
    // and total() leaves this one out.
    QAtomicInt failedWithNullConnect{0};
    // A plain pointer, written before failed is raised. Read it only after failed has been seen to
    // go up, otherwise the write may not be visible yet.
    QThread *failThread = nullptr;
    QList<qint32> replyFlags;
    QMutex mutex;

    JQNetworkSucceedCallback succeed()
    {
        // The flag is appended before succeeded is raised, so a test that has seen the expected
        // count finds the list complete and reads it without the mutex. The mutex is for two
        // replies arriving on different threads at once.
        return [this](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &package) {
            QMutexLocker locker(&mutex);
            replyFlags << package->randomFlag();
            succeeded.fetchAndAddOrdered(1);
        };
    }
    JQNetworkFailCallback fail()
    {
        // failed is raised last, after the thread and the null check are recorded. Swapping the
        // order would let a waiting test see the failure before its details.
        return [this](const QPointer<JQNetworkConnect> &connect) {
            failThread = QThread::currentThread();
            if (connect.isNull()) {
                failedWithNullConnect.fetchAndAddOrdered(1);
            }
            failed.fetchAndAddOrdered(1);
        };
    }
    // A sum rather than a flag, so a second callback for the same send shows up as 2 instead of
    // being swallowed.
    int total() const { return succeeded.loadAcquire() + failed.loadAcquire(); }
};

// Asks the system for a free port by listening on port 0, then gives it up as the local server is
// destroyed on return. If the listen fails, serverPort() is 0.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // nothing listens once it is gone
}

// Returns a client ready to send. The reply wait is set before begin(), the order kept by the
// tests here that change settings; tests that need other settings or a processor build their
// client themselves.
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
    void waitForSendReturnsOnTheOutcome_data();
    void waitForSendReturnsOnTheOutcome();
    void waitForSendRefusedWhereItWouldBlock();

private:
    // Directory set once in initTestCase. The tests write the files they send here, and it is also
    // passed to the probe server as its receive directory.
    QString temp_;
};

// Takes the requests the server sends back to the client. The action name given to the base class
// is the slot's name, and registrationBeforeBeginOnly expects both that name and the class name in
// log texts, so renaming either changes that test.
class BackProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    BackProcessor() : JQNetworkProcessor({"probeCallBack"}) {}
    QAtomicInt calls{0};
    QThread *thread = nullptr;

public slots:
    // The thread is stored before calls is raised, so a test that has seen calls reach 1 can read
    // it.
    void probeCallBack(const QByteArray &received)
    {
        Q_UNUSED(received)
        thread = QThread::currentThread();
        calls.fetchAndAddOrdered(1);
    }
};

void ClientTest::initTestCase()
{
    // Installed before the first test runs, because waitForSendRefusedWhereItWouldBlock counts
    // messages in this log.
    MessageLog::install();
    temp_ = lantest::useTempBesideHome();
}

void ClientTest::requestsAreNumberedFromOne()
{
    quint16 port = 0;
    // Port 0 lets the system choose; the port actually taken comes back through the pointer and is
    // the one the sends use.
    auto peer = lantest::startPeerServer({"--listen", "127.0.0.1:0"}, &port);
    QVERIFY(peer);
    const auto client = begunClient();
    Counts counts;
    // The exact value holds only for a client that has sent nothing yet, which is why the test
    // begins its own.
    QCOMPARE(
        client->sendPayloadData("127.0.0.1", port, "probe", "first", {}, counts.succeed(), counts.fail()), 1);
    QCOMPARE(
        client->sendPayloadData("127.0.0.1", port, "probe", "second", {}, counts.succeed(), counts.fail()),
        2);
    QTRY_COMPARE(counts.succeeded.loadAcquire(), 2);
    QCOMPARE(counts.failed.loadAcquire(), 0);
    // The two replies may arrive in either order, so the numbers are sorted before the comparison.
    // Both callbacks are done by now, so the list no longer changes.
    std::sort(counts.replyFlags.begin(), counts.replyFlags.end());
    QCOMPARE(counts.replyFlags, (QList<qint32>{1, 2}));

    QStringList flagBytes;
    for (const QJsonObject &header : peer->eventsNamed("header")) {
        // Four hex digits are two bytes, so mid(4, 8) skips the first two bytes of the header and
        // takes the next four. Request 1 reads 01000000 there, lowest byte first. This list is not
        // sorted: the peer has to see the headers in sending order.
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
    // The wait must last at least atLeastMs and less than belowMs. The lower bound proves that a
    // time-out was really waited for, with 1900 leaving 100 ms of slack under the 2000 ms connect
    // time-out; rows that should finish early use 0.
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
    // All three targets exist in every row and only the port differs. The check below catches a
    // port of 0, which would otherwise fail to connect and look like an expected refusal.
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
        // QTcpServer notices a connection only when this thread's event loop runs, hence the
        // retry. Removing the one pending connection and finding no other shows that the second
        // wait opened none.
        QTRY_VERIFY(open.hasPendingConnections());
        delete open.nextPendingConnection();
        QVERIFY(!open.hasPendingConnections());
    }
}

void ClientTest::concurrentWaitsForOneHostBothSucceed()
{
    QTcpServer open;
    QVERIFY(open.listen(QHostAddress::LocalHost, 0));
    // The race between two first waits depends on timing, so it is repeated. Each round takes a
    // new client, for which the host is not yet connected.
    for (int round = 0; round < 20; ++round) {
        const auto client = begunClient();
        // Both threads block here until release(2), so their waits start as close together as
        // possible instead of one finishing before the other begins.
        QSemaphore start;
        QAtomicInt succeeded(0);
        QList<QThread *> waiters;
        for (int i = 0; i < 2; ++i) {
            // The lambda refers to this round's client, semaphore and counter, so both threads
            // have to be finished before the round ends.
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
            // Keeps this thread's event loop running while the waiters work, so that the server in
            // this thread can take their connections. A QThread may be deleted only once it has
            // finished.
            QTRY_VERIFY_WITH_TIMEOUT(waiter->isFinished(), 30000);
            waiter->wait();
            delete waiter;
        }
        QCOMPARE(succeeded.loadAcquire(), 2);
        // Clears what this round left queued. QTcpServer holds 30 pending connections by default,
        // and two a round would make 40 over the 20 rounds.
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
    // -1 means the wait has not returned; no elapsed time can be negative.
    std::atomic<qint64> returnedAfter{-1};
    // Starts as true, so the later check for false passes only if the wait really returned and
    // stored its result.
    std::atomic<bool> connected{true};
    QThread *waiter = QThread::create([&] {
        connected = client->waitForCreateConnect("127.0.0.1", silent.port(), 10000);
        returnedAfter = clock.elapsed();
    });
    // Started before the thread, which reads the clock when its wait returns.
    clock.start();
    waiter->start();
    // Aborting before the connection attempt is under way would test a wait that starts after the
    // abort, which is the separate case further down.
    QTRY_VERIFY(lantest::connecting(QStringLiteral("127.0.0.1"), silent.port()));
    QCOMPARE(returnedAfter.load(), qint64(-1)); // still waiting for the silent peer
    // The delay is measured from the abort, not from the start of the wait: an abort at 300 ms and
    // a return at 320 ms count as 20 ms.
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
    // One limit of 1000 ms covers both the wait and the send below, far under the 10000 ms the
    // wait was allowed.
    clock.restart();
    QVERIFY(!client->waitForCreateConnect("127.0.0.1", open.serverPort(), 10000));
    Counts counts;
    QCOMPARE(client->sendPayloadData("127.0.0.1", open.serverPort(), "probe", "x", {}, counts.succeed(),
                                     counts.fail()),
             0);
    // Compared without retrying: the fail callback must already have run when the send returns 0.
    QCOMPARE(counts.failed.loadAcquire(), 1);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void ClientTest::everySendEndsInExactlyOneCallback_data()
{
    // returnsZero marks sends refused within the call itself, and succeeds says which of the two
    // callbacks is due. The remaining rows get a request number first and their outcome later.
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
    // These four need a server that accepts the connection. The other three end before any request
    // could be answered, so a port with no listener will do.
    if (situation == "timeout" || situation == "killed" || situation == "destroyed" ||
        situation == "answered") {
        server =
            lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict", "--receive-dir", temp_}, &port);
        QVERIFY(server);
    } else {
        port = closedPort();
    }

    // Declared before the client and so destroyed after it, which keeps the counters alive for
    // callbacks that run while the client goes away, even when a check ends the test early.
    Counts counts;
    auto client = JQNetworkClient::createClient(true);
    // Only the time-out row should reach this limit. Elsewhere 30 s keeps a reply time-out from
    // standing in for the kill or the destruction being tested.
    client->connectSettings()->replyWaitTimeMs = situation == "timeout" ? 1000 : 30000;
    // Small pieces keep a 20 MiB file in flight long enough to kill its receiver.
    client->connectSettings()->pieceSize = 64 * 1024;
    if (situation == "beforeBegin") {
        // Has to be announced before the send that logs it, and the test fails if the message
        // never comes.
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression("^JQNetworkClient::sendPayloadData: this client need to begin:"));
    } else {
        client->begin();
    }

    qint32 randomFlag = 0;
    if (situation == "killed" || situation == "missingFile") {
        // No test writes missing.bin, so the second path names a file that is not there.
        const QString path = temp_ + (situation == "killed" ? "/twenty.bin" : "/missing.bin");
        if (situation == "killed") {
            // 20 * 1048576 is 20971520 bytes, which at 65536 bytes a piece makes 320 pieces.
            QVERIFY(lantest::writeRandomFile(path, 20 * 1048576, 3));
        }
        randomFlag = client->sendFileData("127.0.0.1", port, "fileSha256", QFileInfo(path), {},
                                          counts.succeed(), counts.fail());
        if (situation == "killed") {
            // Waits until the server reports receiving, so the kill falls within the transfer and
            // not before the connection exists. SIGKILL gives the server no chance to answer or
            // say goodbye.
            QVERIFY(!server->waitForEvent("receiving", 30000).isEmpty());
            ::kill(static_cast<pid_t>(server->processId()), SIGKILL);
        }
    } else {
        // The strict server leaves notListed unanswered, which keeps the time-out and destroyed
        // rows waiting. For the rows refused within the call the action does not matter.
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
        // Proves the request is still open; otherwise destroying the client would not be what
        // ended it.
        QCOMPARE(counts.total(), 0);
        client.clear(); // the fail callback runs before this returns
        QCOMPARE(counts.failed.loadAcquire(), 1);
    }
    // Rows that have already had their callback pass at once; the killed and time-out rows get
    // theirs while this waits.
    QTRY_COMPARE_WITH_TIMEOUT(counts.total(), 1, 30000);
    QCOMPARE(counts.succeeded.loadAcquire(), succeeds ? 1 : 0);
    // Going away closes the connections, drains the processor threads and shuts the callbacks' gate:
    // nothing can come after it.
    client.clear();
    // The total is checked again because a late second callback could arrive after the first check
    // had passed. In the destroyed row the pointer was already null, so the second clear() does
    // nothing.
    QCOMPARE(counts.total(), 1);
}

void ClientTest::registrationBeforeBeginOnly()
{
    // This client has already begun, so the registration below must be turned down with the
    // expected message.
    const auto client = begunClient();
    BackProcessor processor;
    QTest::ignoreMessage(QtDebugMsg,
                         "JQNetworkClient::registerProcessor: please use registerProcessor befor begin()");
    client->registerProcessor(&processor);

    const auto fresh = JQNetworkClient::createClient();
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkClient::registerProcessor: processor is null");
    fresh->registerProcessor(nullptr);
    // Two objects of one class offer the same action. The first takes probeCallBack; the second is
    // reported as a double registration and, having no other slot, also as having none available.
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

// Traffic goes both ways here: the client sends callBack, the server sends its own probeCallBack
// request to the client, and the client's request is answered as well.
void ClientTest::clientProcessorAnswersTheServersRequests()
{
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    BackProcessor processor; // outlives the client, whose destructor waits for its actions
    const auto client = JQNetworkClient::createClient();
    client->registerProcessor(&processor);
    client->begin();
    Counts counts;
    QVERIFY(client->sendPayloadData("127.0.0.1", port, "callBack", "hello", {}, counts.succeed(),
                                    counts.fail()) > 0);
    QTRY_COMPARE(counts.succeeded.loadAcquire(), 1);
    // Waited for separately from the reply, since the test assumes no order between the two.
    QTRY_COMPARE(processor.calls.loadAcquire(), 1);
    // The slot must run away from the main thread. The pointer is read only after calls has
    // reached 1, when it is already set.
    QVERIFY(processor.thread && processor.thread != QThread::currentThread());
    // Only the reply to the client's own request, number 1, reaches the succeed callback; the
    // server's request goes to the processor instead.
    QCOMPARE(counts.replyFlags, QList<qint32>{1});
}

void ClientTest::waitForSendReturnsOnTheOutcome_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("reply"); // the reply's payload, as JSON where it is a map

    QTest::newRow("payload, answered") << "payload"
                                       << "echo" << true << "payload";
    QTest::newRow("payload, no reply in time") << "payload"
                                               << "notListed" << false << "";
    // The test passes b before a, but QVariantMap keeps its keys sorted, so the echoed JSON has a
    // first.
    QTest::newRow("map, answered") << "map"
                                   << "echoMap" << true << R"({"a":1,"b":"x"})";
    QTest::newRow("map, no reply in time") << "map"
                                           << "notListed" << false << "";
    // The reply column stays empty because this row is checked by the file's hash and size, not by
    // fixed text.
    QTest::newRow("file, answered") << "file"
                                    << "fileSha256" << true << "";
    QTest::newRow("file that does not exist") << "missingFile"
                                              << "fileSha256" << false << "";
}

// Each wait returns once its outcome is known: the request's number for a reply, 0 otherwise, with
// the callbacks run before it returns. On a worker thread, as a caller of a blocking wait must be.
void ClientTest::waitForSendReturnsOnTheOutcome()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);
    QFETCH(bool, answered);
    QFETCH(QString, reply);

    quint16 port = 0;
    auto server =
        lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict", "--receive-dir", temp_}, &port);
    QVERIFY(server);
    // A 1000 ms reply wait lets the rows without a reply end after about a second instead of 30.
    const auto client = begunClient(1000);
    // Kinds other than file get the path that does not exist; only missingFile uses it.
    const QString path = temp_ + (kind == "file" ? "/waited.bin" : "/missing.bin");
    if (kind == "file")
        QVERIFY(lantest::writeRandomFile(path, 3 * 1048576 + 17, 5));

    Counts counts;
    QByteArray replyPayload;
    // Starts at -1 because 0 is a real result, the one for a failed send.
    qint32 result = -1;
    std::unique_ptr<QThread> caller(QThread::create([&] {
        // Saves the payload, then passes the call on to the counting callback, so one reply is
        // both kept and counted.
        const auto succeed = [&](const QPointer<JQNetworkConnect> &connect,
                                 const QSharedPointer<JQNetworkPackage> &package) {
            replyPayload = package->payloadData();
            counts.succeed()(connect, package);
        };
        if (kind == "payload")
            result = client->waitForSendPayloadData("127.0.0.1", port, action, "payload", {}, succeed,
                                                    counts.fail());
        else if (kind == "map")
            result = client->waitForSendVariantMapData("127.0.0.1", port, action, {{"b", "x"}, {"a", 1}}, {},
                                                       succeed, counts.fail());
        else
            result = client->waitForSendFileData("127.0.0.1", port, action, QFileInfo(path), {}, succeed,
                                                 counts.fail());
    }));
    QElapsedTimer clock;
    clock.start();
    caller->start();
    // Blocks the main thread without running its event loop, so an answered row also shows that
    // the reply does not depend on that loop. Once the thread has ended, its plain variables can
    // be read without locks.
    QVERIFY(caller->wait(30000));
    // The outcome came before the wait returned, exactly once.
    QCOMPARE(counts.total(), 1);
    QCOMPARE(counts.succeeded.loadAcquire(), answered ? 1 : 0);
    QCOMPARE(result > 0, answered);
    if (kind == "missingFile") {
        // The check above would also accept a negative number, including the initial -1, so the
        // exact 0 is tested here.
        QCOMPARE(result, 0);
        QCOMPARE(counts.failedWithNullConnect.loadAcquire(), 1);
        // Staying under the 1000 ms reply wait shows that the missing file was refused straight
        // away rather than timed out.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    }
    if (kind == "file") {
        const QJsonObject map = QJsonDocument::fromJson(replyPayload).object();
        QCOMPARE(map.value("sha256").toString(), lantest::sha256OfFile(path));
        // 3 * 1048576 + 17 is 3145745 bytes. The extra 17 keep the size off a round block
        // boundary, so a lost or padded tail would show in both size and hash.
        QCOMPARE(map.value("size").toInt(), 3 * 1048576 + 17);
    } else if (answered) {
        QCOMPARE(QString::fromUtf8(replyPayload), reply);
    }
}

// Blocking there would freeze the window, or stop the very thread that brings the reply.
void ClientTest::waitForSendRefusedWhereItWouldBlock()
{
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    const auto client = begunClient();
    // Empties the log so that the exact counts below cover this test alone.
    MessageLog::clear();
    Counts onMain;
    // QtTest runs this slot on the main thread, so the call must return 0 at once, with its fail
    // callback already run.
    QCOMPARE(
        client->waitForSendPayloadData("127.0.0.1", port, "echo", "x", {}, onMain.succeed(), onMain.fail()),
        0);
    QCOMPARE(onMain.failedWithNullConnect.loadAcquire(), 1);
    QCOMPARE(MessageLog::count("JQNetworkClient::waitForSend: refused on the main thread"), 1);

    Counts onPool;
    qint32 fromPool = -1;
    // Runs the blocking send on one of the processor pool's own threads. The checks below read
    // fromPool straight afterwards, so they rely on waitRun returning only when the lambda has
    // ended.
    client->processorThreadPool()->waitRun([&] {
        fromPool = client->waitForSendVariantMapData("127.0.0.1", port, "echoMap", {{"a", 1}}, {},
                                                     onPool.succeed(), onPool.fail());
    });
    QCOMPARE(fromPool, 0);
    QCOMPARE(onPool.failed.loadAcquire(), 1);
    // A different text from the main-thread refusal, so each count shows which of the two rules
    // turned the call down.
    QCOMPARE(MessageLog::count("JQNetworkClient::waitForSend: refused on a thread of the client's pools"), 1);
    // Nothing was sent: the server saw no request.
    QCOMPARE(onMain.succeeded.loadAcquire() + onPool.succeeded.loadAcquire(), 0);
}

ORVANE_TEST_MAIN(ClientTest)
#include "tst_client.moc"
