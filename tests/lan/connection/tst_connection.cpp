// One connection's byte handling, request numbering and reply waits, driven in process through
// socketless connections wired to each other (or fed by hand).
#include "testhome.h"

#include "lan/network/jqnetworkconnect.h"
#include "lantestsupport.h"
#include "manualclock.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace
{

using Connect = QSharedPointer<JQNetworkConnect>;

// Callbacks every connection needs, recording what the tests look at.
struct Recorder {
    // Holds "readyToDelete", and in one test also the names of failed requests, so that a single
    // comparison checks their order against each other.
    QStringList events;
    QList<QSharedPointer<JQNetworkPackage>> received;
    // Gets one entry per package callback, the offset of that piece within its payload. It
    // therefore shows that something arrived even when no complete package is reported.
    QList<qint64> receivingIndexes;
    QByteArray written;

    void install(JQNetworkConnectSettings &settings)
    {
        settings.packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const qint32 &,
                                             const qint64 &, const qint64 &, const qint64 &) {};
        settings.packageReceivingCallback = [this](const QPointer<JQNetworkConnect> &, const qint32 &,
                                                   const qint64 &index, const qint64 &,
                                                   const qint64 &) { receivingIndexes << index; };
        settings.packageReceivedCallback = [this](const QPointer<JQNetworkConnect> &,
                                                  const QSharedPointer<JQNetworkPackage> &package) {
            received << package;
        };
        // The reply callback runs right here, in the call that reports the reply, instead of being
        // passed on to a processor thread. The failure callback below does the same.
        settings.waitReplyPackageSucceedCallback =
            [](const QPointer<JQNetworkConnect> &connect, const QSharedPointer<JQNetworkPackage> &package,
               const JQNetworkSucceedCallback &callback) { callback(connect, package); };
        settings.waitReplyPackageFailCallback = [](const QPointer<JQNetworkConnect> &connect,
                                                   const JQNetworkFailCallback &callback) {
            callback(connect);
        };
        // Only the event is noted and nothing is deleted, so a test can go on querying a
        // connection after it has closed.
        settings.readyToDeleteCallback = [this](const QPointer<JQNetworkConnect> &) {
            events << QStringLiteral("readyToDelete");
        };
    }
};

QSharedPointer<JQNetworkConnectSettings> settingsFor(Recorder &recorder, int minimum, int maximum)
{
    auto settings = QSharedPointer<JQNetworkConnectSettings>::create();
    settings->randomFlagMinimum = minimum;
    settings->randomFlagMaximum = maximum;
    recorder.install(*settings);
    return settings;
}

// A connection whose output is only recorded.
Connect standalone(Recorder &recorder, int minimum = 1000000000, int maximum = 1999999999)
{
    return JQNetworkConnect::createSocketlessConnect(
        settingsFor(recorder, minimum, maximum),
        [&recorder](const QByteArray &bytes) { recorder.written += bytes; });
}

// Two connections whose writes reach each other through the event loop, like a socket pair.
struct Pair {
    Recorder clientRecorder;
    Recorder serverRecorder;
    Connect client;
    Connect server;

    // The two default ranges do not overlap, so a flag tells which side numbered the request.
    // Tests that need an early wrap pass a tiny client range.
    Pair(int clientMinimum = 1, int clientMaximum = 999999999)
    {
        auto clientSettings = settingsFor(clientRecorder, clientMinimum, clientMaximum);
        auto serverSettings = settingsFor(serverRecorder, 1000000000, 1999999999);
        client = JQNetworkConnect::createSocketlessConnect(clientSettings, [this](const QByteArray &bytes) {
            // Queued delivery keeps one side from running inside the other's write, and nothing
            // arrives until the event loop runs. The bytes are captured by value because they must
            // survive until then. With the receiver as context object, Qt drops the call if the
            // receiver is gone by that time.
            QMetaObject::invokeMethod(
                server.data(), [this, bytes] { server->receiveBytes(bytes); }, Qt::QueuedConnection);
        });
        server = JQNetworkConnect::createSocketlessConnect(serverSettings, [this](const QByteArray &bytes) {
            QMetaObject::invokeMethod(
                client.data(), [this, bytes] { client->receiveBytes(bytes); }, Qt::QueuedConnection);
        });
    }

    // The server echoes every request back as its reply.
    void echo()
    {
        server->connectSettings()->packageReceivedCallback =
            [this](const QPointer<JQNetworkConnect> &connect,
                   const QSharedPointer<JQNetworkPackage> &package) {
                serverRecorder.received << package;
                connect->replyPayloadData(package->randomFlag(), package->payloadData(), {});
            };
    }
};

QByteArray streamOf(const QList<QSharedPointer<JQNetworkPackage>> &packages)
{
    QByteArray bytes;
    for (const auto &p : packages) {
        bytes += p->toByteArray();
    }
    return bytes;
}

// The file piece requests among what a receiver wrote (requests only: a header each).
int pieceRequestsIn(const QByteArray &written)
{
    int count = 0;
    for (int at = 0; at + JQNetworkPackage::headerSize <= written.size();
         at += JQNetworkPackage::headerSize) {
        count += written.at(at + 1) == JQNetworkPackage::FilePieceRequest ? 1 : 0;
    }
    return count;
}

// A file to send and the pieces it is sent in, as our own sender cuts them.
struct SentFile {
    QTemporaryDir dir;
    QByteArray content;
    QString path;

    SentFile(int pieceLength, int pieces)
        : content(lantest::randomBytes(pieceLength * pieces, 3)), path(dir.filePath("sent.bin"))
    {
        // The local QFile closes at the end of the constructor, so the whole content is on disk
        // before piece() describes the file through QFileInfo.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
    }
    // Only piece 0 carries the action flag, the file's details and the announced window. The later
    // ones have just their data and the random flag 5 that ties them to the first.
    QByteArray piece(int index, int pieceLength, int announcedWindow = 4) const
    {
        const QByteArray data = content.mid(index * pieceLength, pieceLength);
        const auto package =
            index == 0 ? JQNetworkPackage::createFilePiecePackage(QStringLiteral("a"), QFileInfo(path), data,
                                                                  {}, 5, false, announcedWindow)
                       : JQNetworkPackage::createFilePiecePackage(QString(), QFileInfo(), data, {}, 5, false);
        return package->toByteArray();
    }
};

// A writer pool whose one thread waits until opened: received pieces stay unwritten meanwhile.
struct StalledDisk {
    QThreadPool pool;
    QSemaphore gate;

    StalledDisk()
    {
        // With a single thread, the waiting task occupies the whole pool, and all work started
        // later queues up behind it in order.
        pool.setMaxThreadCount(1);
        pool.start([this]() { gate.acquire(); });
    }
    ~StalledDisk()
    {
        // Needed when a test returns early on a failed check: without it waitForDone() would wait
        // forever. After a test has already opened the gate, the second release merely raises the
        // semaphore's count.
        open();
        pool.waitForDone();
    }
    void open() { gate.release(); }
};

// A connection that receives files into folder and writes their pieces through disk.
Connect receiverOnDisk(Recorder &recorder, const QTemporaryDir &folder, StalledDisk &disk)
{
    const Connect connect = standalone(recorder);
    connect->connectSettings()->setFilePathProviderToDir(QDir(folder.path()));
    // The settings keep a plain pointer to the pool, so the disk has to be declared before the
    // connection and outlive it.
    connect->connectSettings()->fileWritePool = &disk.pool;
    return connect;
}

// Files at most `bytes` long for the rest of the test: a write past it fails with EFBIG.
struct FileSizeLimit {
    rlimit saved{};
    void (*savedHandler)(int) = SIG_DFL;

    explicit FileSizeLimit(rlim_t bytes)
    {
        // Exceeding the limit raises SIGXFSZ, whose default action ends the process. Once it is
        // ignored, the write call returns an error instead, which is what the tests want to see.
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        const rlimit limit{bytes, saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The handler comes back after the limit, so there is no moment at which the low limit
        // applies while the signal could end the process.
        std::signal(SIGXFSZ, savedHandler);
    }
};

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. Checks made directly
// after receiveBytes() or close() rely on the work being done within that call. Where the event
// loop or another thread takes part, the QTRY macros poll instead.
class ConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void streamIsCutIntoPackagesHoweverItArrives_data();
    void streamIsCutIntoPackagesHoweverItArrives();
    void garbageBeforeAPackageIsSkipped_data();
    void garbageBeforeAPackageIsSkipped();
    void failedJoinDoesNotStallTheBuffer();
    void requestWithoutReplyFailsAfterTheWaitAndLateReplyIsDropped();
    void closingFailsEachWaitingRequestOnceThenReportsReadyToDelete();
    void randomFlagsWrapBeforeTheTopOfTheRange();
    void repliesCarryTheirRequestsRandomFlag();
    void sendAfterCloseReturnsZero();
    void refusalFromAnotherThreadGoesOutBeforeTheClose();
    void filePieceRequestsKeepTheAnnouncedWindow_data();
    void filePieceRequestsKeepTheAnnouncedWindow();
    void slowDiskHoldsThePieceRequests_data();
    void slowDiskHoldsThePieceRequests();
    void fileIsAnnouncedBeforeWhatCameAfterIt();
    void failedWriteRemovesTheFileAndEndsTheConnection_data();
    void failedWriteRemovesTheFileAndEndsTheConnection();
};

void ConnectionTest::streamIsCutIntoPackagesHoweverItArrives_data()
{
    QTest::addColumn<int>("pieceSize");
    // Zero stands for the whole stream in one call. With 4099, slightly more than a 4096-byte
    // piece, the chunk borders drift against the package borders, so headers and payloads get
    // split at varying places.
    QTest::addColumn<int>("chunkSize");
    QTest::newRow("one write") << 4096 << 0;
    QTest::newRow("one byte at a time") << 4096 << 1;
    QTest::newRow("odd chunks") << 4096 << 4099;
    // Pieces this large have their payload read apart from the stream's buffer.
    QTest::newRow("large pieces, one write") << 100 * 1024 << 0;
    QTest::newRow("large pieces, one byte at a time") << 100 * 1024 << 1;
    QTest::newRow("large pieces, odd chunks") << 100 * 1024 << 4099;
    // A chunk is as long as a piece's payload but shorter than its package, which also has a
    // header, so the first chunk ends inside the first package.
    QTest::newRow("large pieces, chunks of a piece") << 100 * 1024 << 100 * 1024;
}

void ConnectionTest::streamIsCutIntoPackagesHoweverItArrives()
{
    QFETCH(int, pieceSize);
    QFETCH(int, chunkSize);

    // Two and a half pieces: 4096 gives 10240 bytes, cut into 4096, 4096 and 2048. The short last
    // piece checks that the end is found by the total size and not by full pieces.
    const QByteArray payload = lantest::randomBytes(pieceSize * 2 + pieceSize / 2, 11);
    auto pieces = JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("act"), payload, {}, 7,
                                                                  pieceSize, false);
    QCOMPARE(pieces.size(), 3);
    const QByteArray single =
        JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("b"), "tail", {}, 8, -1, false)
            .first()
            ->toByteArray();
    // The small package follows directly behind the last piece, so reading too much or too little
    // of that piece would spoil it.
    const QByteArray stream = streamOf(pieces) + single;

    Recorder recorder;
    const Connect connect = standalone(recorder);
    if (chunkSize == 0) {
        connect->receiveBytes(stream);
    } else {
        for (int i = 0; i < stream.size(); i += chunkSize) {
            connect->receiveBytes(stream.mid(i, chunkSize));
        }
    }

    // The three pieces arrive as one joined package and the tail as a second. For 4096-byte pieces
    // the indexes are 0, 4096 and 8192, then 0 again for the tail.
    QCOMPARE(recorder.received.size(), 2);
    QCOMPARE(recorder.received.at(0)->payloadData(), payload);
    QCOMPARE(recorder.received.at(0)->targetActionFlag(), QStringLiteral("act"));
    QCOMPARE(recorder.received.at(1)->payloadData(), QByteArray("tail"));
    QCOMPARE(recorder.receivingIndexes, (QList<qint64>{0, pieceSize, 2 * pieceSize, 0}));
    // Two payload-piece requests, 24 bytes each, went out for the two later pieces.
    QCOMPARE(recorder.written, streamOf({JQNetworkPackage::createPayloadPieceRequest(7),
                                         JQNetworkPackage::createPayloadPieceRequest(7)}));
}

void ConnectionTest::garbageBeforeAPackageIsSkipped_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::newRow("three zero bytes") << QByteArray(3, '\0');
    QTest::newRow("start bytes without a valid header") << QByteArray(100, '\x7D');
    // Twenty bytes of a 24-byte header: the first four noise bytes fill it up, so it looks
    // complete by length but is not a valid header. The search must then go on behind its start
    // byte.
    QTest::newRow("a header cut short, then noise")
        << JQNetworkPackage::createPayloadPieceRequest(3)->toByteArray().left(20) + QByteArray(50, '\x01');
    // Start bytes are replaced so that nothing in the noise can look like the beginning of a
    // package, and the whole megabyte has to be discarded.
    QTest::newRow("1 MiB of noise") << lantest::randomBytes(1 << 20, 5).replace('\x7D', '\x7E');
}

void ConnectionTest::garbageBeforeAPackageIsSkipped()
{
    QFETCH(QByteArray, garbage);
    Recorder recorder;
    const Connect connect = standalone(recorder);
    const QByteArray package =
        JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("x"), "abc", {}, 4, -1, false)
            .first()
            ->toByteArray();
    // The garbage comes in a call of its own, so whatever the connection holds back from it must
    // not swallow the package that follows.
    connect->receiveBytes(garbage);
    connect->receiveBytes(package);
    QCOMPARE(recorder.received.size(), 1);
    QCOMPARE(recorder.received.first()->payloadData(), QByteArray("abc"));
    QVERIFY(!connect->isMarkedForDeletion());
}

void ConnectionTest::failedJoinDoesNotStallTheBuffer()
{
    Recorder recorder;
    const Connect connect = standalone(recorder);
    // Cut by 4, the 10 bytes become pieces of 4, 4 and 2, and the 11 bytes below become 4, 4 and
    // 3. The second pieces have equal length and the same flag 5, and differ in the announced
    // total, which alone makes the join fail.
    const auto pieces = JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("a"),
                                                                        QByteArray(10, 'x'), {}, 5, 4, false);
    const auto otherTotal = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("a"), QByteArray(11, 'x'), {}, 5, 4, false);
    const QByteArray request =
        JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("next"), "ok", {}, 6, -1, false)
            .first()
            ->toByteArray();

    connect->receiveBytes(pieces.at(0)->toByteArray());
    // Besides silencing the message, this makes the test fail if the message never comes, so it
    // proves that the join was really attempted and refused.
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkPackage::mixPackage: payloadDataTotalSize not same");
    // A piece that cannot join, and a complete request behind it in the same write.
    connect->receiveBytes(otherTotal.at(1)->toByteArray() + request);

    // Only request 6 is reported. The payload under flag 5 never becomes complete and must not be
    // handed on in part.
    QCOMPARE(recorder.received.size(), 1);
    QCOMPARE(recorder.received.first()->randomFlag(), 6);
    QCOMPARE(recorder.received.first()->payloadData(), QByteArray("ok"));
}

void ConnectionTest::requestWithoutReplyFailsAfterTheWaitAndLateReplyIsDropped()
{
    Pair pair;
    pair.client->connectSettings()->replyWaitTimeMs = 1000;
    int succeeded = 0;
    int failed = 0;
    qint64 failedAfterMs = -1;
    QElapsedTimer clock;
    clock.start();
    const qint32 randomFlag = pair.client->sendPayloadData(
        QStringLiteral("silent"), "hello", {},
        [&](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &) { ++succeeded; },
        [&](const QPointer<JQNetworkConnect> &) {
            ++failed;
            failedAfterMs = clock.elapsed();
        });
    QCOMPARE(randomFlag, 1);
    // The request did reach the server, whose recorder never answers, so the failure below comes
    // from a missing reply and not from a lost request.
    QTRY_COMPARE(pair.serverRecorder.received.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(failed, 1, 10000);
    // Checked once a second: the request fails at the first check after its wait.
    QVERIFY2(failedAfterMs >= 1000 && failedAfterMs <= 3000, qPrintable(QString::number(failedAfterMs)));

    pair.server->replyPayloadData(randomFlag, "late", {});
    // Waits until the late reply has verifiably arrived at the client. Otherwise the checks below
    // could pass simply because it was still under way.
    QTRY_COMPARE(pair.clientRecorder.receivingIndexes.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(succeeded, 0);
    QCOMPARE(failed, 1);
    QCOMPARE(pair.client->waitingReplyCount(), 0);
}

void ConnectionTest::closingFailsEachWaitingRequestOnceThenReportsReadyToDelete()
{
    ManualClock clock; // outlives the connections' timers
    Pair pair;
    pair.client->connectSettings()->clock = &clock;
    QStringList &events = pair.clientRecorder.events;
    // The returned callback copies the name, as it runs long after this call has ended, but refers
    // to the shared list, where readyToDelete is recorded too.
    auto fail = [&events](const QString &name) {
        return [&events, name](const QPointer<JQNetworkConnect> &) { events << name; };
    };
    QCOMPARE(pair.client->sendPayloadData(QStringLiteral("a"), "1", {}, {}, fail(QStringLiteral("fail 1"))),
             1);
    QCOMPARE(pair.client->sendPayloadData(QStringLiteral("b"), "2", {}, {}, fail(QStringLiteral("fail 2"))),
             2);
    // Both requests have been delivered and stay unanswered, so two reply waits are open when the
    // connection closes.
    QTRY_COMPARE(pair.serverRecorder.received.size(), 2);

    pair.client->close();
    // Compared without running the event loop: close() itself must fail the requests, in the order
    // they were sent, before it reports the connection as ready.
    QCOMPARE(events, (QStringList{"fail 1", "fail 2", "readyToDelete"}));
    pair.client->close();
    // The extra second covers the interval between two checks. A wait left behind by close() would
    // now expire and add a second failure to the list.
    clock.advance(pair.client->connectSettings()->replyWaitTimeMs + 1000); // past every reply-wait check
    QCOMPARE(events, (QStringList{"fail 1", "fail 2", "readyToDelete"}));
}

void ConnectionTest::randomFlagsWrapBeforeTheTopOfTheRange()
{
    // With a range of 1 to 3 the top value is not handed out: after 2 the numbering returns to 1,
    // which gives 1, 2, 1, 2.
    Pair pair(1, 3);
    pair.echo();
    QList<qint32> handedOut;
    QList<qint32> replies;
    for (int i = 0; i < 4; ++i) {
        const QByteArray payload = QByteArray::number(i);
        handedOut << pair.client->sendPayloadData(
            QStringLiteral("echo"), payload, {},
            [&, payload](const QPointer<JQNetworkConnect> &,
                         const QSharedPointer<JQNetworkPackage> &package) {
                // Flags repeat here, so the payload has to show that the reply belongs to this
                // very request. A mismatch adds nothing, and the wait below times out.
                if (package->payloadData() == payload) {
                    replies << package->randomFlag();
                }
            },
            {});
        // Each request is answered before the next is sent, so flag 1 is free again by the time it
        // is reused.
        QTRY_COMPARE(replies.size(), i + 1);
    }
    QCOMPARE(handedOut, (QList<qint32>{1, 2, 1, 2}));
    QCOMPARE(replies, (QList<qint32>{1, 2, 1, 2}));
}

void ConnectionTest::repliesCarryTheirRequestsRandomFlag()
{
    Pair pair;
    pair.echo();
    QMap<qint32, QByteArray> replies;
    // Three very different sizes are sent without waiting in between: one of 3 MiB, an empty one
    // and one of 1 MiB. The map is keyed by flag, so the replies may come in any order.
    QList<QByteArray> payloads{lantest::randomBytes(3 * 1048576, 1), QByteArray(), QByteArray(1048576, 'z')};
    QList<qint32> flags;
    for (const QByteArray &payload : payloads) {
        flags << pair.client->sendPayloadData(
            QStringLiteral("echo"), payload, {},
            [&](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &package) {
                replies.insert(package->randomFlag(), package->payloadData());
            },
            {});
    }
    QCOMPARE(flags, (QList<qint32>{1, 2, 3}));
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 3, 30000);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(replies.value(flags.at(i)), payloads.at(i));
    }
    // The server's own requests are numbered in its range.
    QCOMPARE(pair.server->sendPayloadData(QStringLiteral("back"), "x", {}, {}, {}), 1000000000);
    // The echoed replies used up no numbers: the server's first own request still got the minimum
    // of its range, and this one gets the next.
    QCOMPARE(pair.server->sendPayloadData(QStringLiteral("back"), "x", {}, {}, {}), 1000000001);
}

void ConnectionTest::sendAfterCloseReturnsZero()
{
    Pair pair;
    pair.client->close();
    int failed = 0;
    // Zero lies outside both ranges, so callers can tell it from a real flag. putPayloadData()
    // reports the same refusal as false.
    QCOMPARE(pair.client->sendPayloadData(QStringLiteral("a"), "1", {}, {},
                                          [&](const QPointer<JQNetworkConnect> &) { ++failed; }),
             0);
    QCOMPARE(pair.client->replyPayloadData(5, "1", {}), 0);
    QVERIFY(!pair.client->putPayloadData(QStringLiteral("a"), "1", {}));
}

void ConnectionTest::refusalFromAnotherThreadGoesOutBeforeTheClose()
{
    Pair pair;
    // As a processor thread refuses a request: the reply, then the close, both handed over.
    pair.server->connectSettings()->packageReceivedCallback =
        [&pair](const QPointer<JQNetworkConnect> &connect, const QSharedPointer<JQNetworkPackage> &package) {
            pair.serverRecorder.received << package;
            const qint32 randomFlag = package->randomFlag();
            std::unique_ptr<QThread> worker(QThread::create([connect, randomFlag] {
                connect->replyPayloadData(randomFlag, "refused", {});
                connect->closeWhenSent();
            }));
            worker->start();
            // Blocks the server's thread until both calls have been made, so they pile up before
            // its event loop can run either. Neither call may wait for that thread, or the two
            // would block each other.
            worker->wait();
        };
    QByteArray reply;
    pair.client->sendPayloadData(
        QStringLiteral("big"), "1", {},
        [&reply](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &package) {
            reply = package->payloadData();
        },
        {});
    QTRY_COMPARE(reply, QByteArray("refused"));
    // Checked after the reply has arrived: the close does happen, but not at the cost of the bytes
    // queued before it.
    QTRY_COMPARE(pair.serverRecorder.events, QStringList{QStringLiteral("readyToDelete")});
    QVERIFY(pair.server->isMarkedForDeletion());
}

void ConnectionTest::filePieceRequestsKeepTheAnnouncedWindow_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<QList<int>>("pieceLengths");
    // The highest number of requests written but not yet answered. In the last row the file has
    // 12288 bytes, which at 4096 each looks like three pieces, so two requests go out after the
    // first one although eight short pieces follow.
    QTest::addColumn<int>("mostOutstanding");

    const QList<int> ten{4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 1000};
    QTest::newRow("no window announced: one at a time") << 0 << ten << 1;
    QTest::newRow("window of four") << 4 << ten << 4;
    QTest::newRow("wider than ours: ours") << 100 << ten << 4;
    QTest::newRow("fewer pieces left than the window") << 4 << QList<int>{4096, 4096, 10} << 2;
    // Counted on 4096 each, the last requests would never come: one at a time for the rest.
    QTest::newRow("later pieces shorter than the first")
        << 4 << QList<int>{4096, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024} << 2;
}

void ConnectionTest::filePieceRequestsKeepTheAnnouncedWindow()
{
    QFETCH(int, announced);
    QFETCH(QList<int>, pieceLengths);
    QFETCH(int, mostOutstanding);

    QTemporaryDir source;
    QTemporaryDir target;
    QByteArray content;
    for (int i = 0; i < pieceLengths.size(); ++i) {
        // Every piece is filled with its own letter, so a lost, doubled or misplaced piece shows
        // in the final comparison.
        content += QByteArray(pieceLengths.at(i), static_cast<char>('a' + i));
    }
    QFile file(source.filePath("sent.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    Recorder recorder;
    const Connect connect = standalone(recorder);
    connect->connectSettings()->setFilePathProviderToDir(QDir(target.path()));
    const auto requestsWritten = [&recorder]() {
        int count = 0;
        for (int at = 0; at + JQNetworkPackage::headerSize <= recorder.written.size();
             at += JQNetworkPackage::headerSize) {
            count += recorder.written.at(at + 1) == JQNetworkPackage::FilePieceRequest ? 1 : 0;
        }
        return count;
    };

    connect->receiveBytes(
        JQNetworkPackage::createFilePiecePackage(QStringLiteral("a"), QFileInfo(file.fileName()),
                                                 content.left(pieceLengths.first()), {}, 5, false, announced)
            ->toByteArray());
    // The first piece comes unasked, so at this point all requests written are still outstanding.
    int outstandingAtMost = requestsWritten();
    int offset = pieceLengths.first();
    for (int i = 1; i < pieceLengths.size(); ++i) {
        // Before piece i is fed in, i - 1 requests have been answered. With six written and i at
        // 3, four are outstanding. Zero would mean that the transfer has stalled.
        const int outstanding = requestsWritten() - (i - 1);
        QVERIFY2(outstanding > 0, "no request for the next piece");
        outstandingAtMost = qMax(outstandingAtMost, outstanding);
        connect->receiveBytes(
            JQNetworkPackage::createFilePiecePackage(QString(), QFileInfo(),
                                                     content.mid(offset, pieceLengths.at(i)), {}, 5, false)
                ->toByteArray());
        offset += pieceLengths.at(i);
    }

    QCOMPARE(outstandingAtMost, mostOutstanding);
    // Never a request past the last piece.
    QCOMPARE(requestsWritten(), pieceLengths.size() - 1);
    QFile received(target.filePath("sent.bin"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    // Read back without running the event loop, which works because pieces this short are written
    // in place, within receiveBytes().
    QCOMPARE(received.readAll(), content);
}

void ConnectionTest::slowDiskHoldsThePieceRequests_data()
{
    QTest::addColumn<qint64>("unwrittenBytes");
    QTest::addColumn<int>("piecesWhileStalled");

    // 100 KiB pieces, a window of four, ten pieces. Past the cap the next requests wait: what came is
    // the cap and the window of requests already out.
    QTest::newRow("capped at two and a half pieces") << qint64(250 * 1024) << 6;
    QTest::newRow("capped below one piece: each piece waits for its write") << qint64(50 * 1024) << 1;
    QTest::newRow("no cap") << qint64(-1) << 10;
}

void ConnectionTest::slowDiskHoldsThePieceRequests()
{
    QFETCH(qint64, unwrittenBytes);
    QFETCH(int, piecesWhileStalled);

    constexpr int pieceLength = 100 * 1024;
    constexpr int pieceCount = 10;
    const SentFile sent(pieceLength, pieceCount);
    QTemporaryDir target;
    StalledDisk disk;
    Recorder recorder;
    const Connect connect = receiverOnDisk(recorder, target, disk);
    connect->connectSettings()->maximumUnwrittenReceiveBytes = unwrittenBytes;
    connect->connectSettings()->partialPackageTimeoutMs = 50;

    // As our sender does: a piece for every request, while there are pieces left.
    int piecesSent = 0;
    // The first piece goes out unasked, and after that piece n needs n requests: with three sent,
    // the fourth waits for a third request. receiveBytes() may write new requests at once, so the
    // loop runs until the receiver holds them back.
    const auto answerRequests = [&]() {
        while (piecesSent < pieceCount &&
               (piecesSent == 0 || pieceRequestsIn(recorder.written) >= piecesSent)) {
            connect->receiveBytes(sent.piece(piecesSent, pieceLength));
            ++piecesSent;
        }
    };
    answerRequests();
    QCOMPARE(piecesSent, piecesWhileStalled);
    // A peer waiting for requests that our disk holds back is not a silent peer.
    QTest::qWait(200);
    QVERIFY(recorder.received.isEmpty());
    QVERIFY(!connect->isMarkedForDeletion());
    // The next wait the stalled disk starts is long: the test answers the requests only between its polls.
    connect->connectSettings()->partialPackageTimeoutMs = 60000;
    // Longer than a 50 ms wait that may still be running, so it can end and the next one starts
    // with the new value.
    QTest::qWait(100);

    disk.open();
    // Each poll first answers new requests and then looks for the file. Finished writes release
    // further requests through the event loop, so answering just once would leave the transfer
    // stuck.
    QTRY_VERIFY_WITH_TIMEOUT((answerRequests(), recorder.received.size() == 1), 10000);
    QCOMPARE(piecesSent, pieceCount);
    QCOMPARE(pieceRequestsIn(recorder.written), pieceCount - 1);
    QCOMPARE(recorder.received.first()->localFilePath(), target.filePath("sent.bin"));
    QFile received(target.filePath("sent.bin"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll(), sent.content);
}

void ConnectionTest::fileIsAnnouncedBeforeWhatCameAfterIt()
{
    constexpr int pieceLength = 200 * 1024;
    const SentFile sent(pieceLength, 1);
    QTemporaryDir target;
    StalledDisk disk;
    Recorder recorder;
    const Connect connect = receiverOnDisk(recorder, target, disk);

    const QByteArray message =
        JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("done"), "after", {}, 6, -1, false)
            .first()
            ->toByteArray();
    // Both packages arrive in one call. The message is complete at once, yet it must wait because
    // the file before it is still held up by the stalled disk.
    connect->receiveBytes(sent.piece(0, pieceLength) + message);
    QVERIFY(recorder.received.isEmpty());

    disk.open();
    QTRY_COMPARE(recorder.received.size(), 2);
    // Sender's order is kept: the file comes first although the message needed no disk access.
    QCOMPARE(recorder.received.at(0)->packageFlag(), qint8(JQNetworkPackage::FileTransport));
    QCOMPARE(recorder.received.at(1)->payloadData(), QByteArray("after"));
    QFile received(target.filePath("sent.bin"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll(), sent.content);
}

void ConnectionTest::failedWriteRemovesTheFileAndEndsTheConnection_data()
{
    QTest::addColumn<int>("pieceLength");
    // The two lengths take the two write paths, one failing on the writer thread and one inside
    // receiveBytes(). The outcome must be the same.
    QTest::newRow("piece handed to the writer thread") << 256 * 1024;
    QTest::newRow("piece written in place") << 4096;
}

void ConnectionTest::failedWriteRemovesTheFileAndEndsTheConnection()
{
    QFETCH(int, pieceLength);

    const SentFile sent(pieceLength, 3);
    QTemporaryDir target;
    Recorder recorder;
    const Connect connect = standalone(recorder);
    connect->connectSettings()->setFilePathProviderToDir(QDir(target.path()));
    const QString path = target.filePath("sent.bin");

    connect->receiveBytes(sent.piece(0, pieceLength));
    QVERIFY(QFile::exists(path));
    // The first piece fits below the limit; the second crosses it halfway.
    const FileSizeLimit limit(pieceLength + pieceLength / 2);
    // For 4096-byte pieces the limit is 6144, while the second piece would bring the file to 8192.
    // The message must appear for the test to pass.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("cannot write the received file .*sent\\.bin"));
    connect->receiveBytes(sent.piece(1, pieceLength));

    // Polled because a failure on the writer thread reaches the connection only later, through the
    // event loop.
    QTRY_VERIFY(connect->isMarkedForDeletion());
    QCOMPARE(recorder.events, QStringList{QStringLiteral("readyToDelete")});
    QVERIFY(!QFile::exists(path));
    QVERIFY(recorder.received.isEmpty());
    // Nothing more is taken from the peer.
    connect->receiveBytes(sent.piece(2, pieceLength));
    // The third piece must neither create the file again nor lead to a report of it.
    QVERIFY(!QFile::exists(path));
    QVERIFY(recorder.received.isEmpty());
}

ORVANE_TEST_MAIN(ConnectionTest)
#include "tst_connection.moc"
