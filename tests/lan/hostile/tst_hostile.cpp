// Hostile peers against orvane-lanprobe serve: escaping file names, planted symlinks and announced
// sizes meant to exhaust memory. The probe must live on, write nothing outside its receive folder
// and close the connections that break a cap.
#include "testhome.h"

#include "lan/probe/procstatus.h"
#include "lantestsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QtEndian>

#include <zlib.h>

#include <memory>
#include <vector>

#include <unistd.h>

using lantest::EventProcess;

namespace
{

QByteArray header(qint8 kind, qint32 randomFlag, qint32 metaTotal, qint32 metaCurrent, qint8 payloadEncoding,
                  qint32 payloadTotal, qint32 payloadCurrent)
{
    QByteArray out(24, '\0');
    char *d = out.data();
    d[0] = 0x7D;
    d[1] = kind;
    qToLittleEndian<qint32>(randomFlag, d + 2);
    d[6] = 1;
    qToLittleEndian<qint32>(metaTotal, d + 7);
    qToLittleEndian<qint32>(metaCurrent, d + 11);
    d[15] = payloadEncoding;
    qToLittleEndian<qint32>(payloadTotal, d + 16);
    qToLittleEndian<qint32>(payloadCurrent, d + 20);
    return out;
}

// A piece in qCompress form that claims `plainLength` zero bytes, built without holding them.
QByteArray compressedZeros(qint64 plainLength)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(plainLength), out.data());
    z_stream stream = {};
    deflateInit(&stream, 9);
    const QByteArray zeros(1024 * 1024, '\0');
    char buffer[64 * 1024];
    qint64 left = plainLength;
    int flush = Z_NO_FLUSH;
    do {
        const qint64 chunk = qMin<qint64>(left, zeros.size());
        left -= chunk;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = static_cast<uInt>(chunk);
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof(buffer);
            deflate(&stream, flush);
            out.append(buffer, static_cast<int>(sizeof(buffer) - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

// User and system time of a process, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Raw sockets of an attacker, optionally from another loopback address than the honest peer's.
struct Attacker {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;

    bool open(int count, quint16 port, const QString &from = QString())
    {
        for (int i = 0; i < count; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            if (!from.isEmpty() && !socket->bind(QHostAddress(from))) {
                return false;
            }
            socket->connectToHost(QHostAddress::LocalHost, port);
            sockets.push_back(std::move(socket));
        }
        // A server that cannot accept leaves some connecting for long: they keep what is written.
        const bool settled = QTest::qWaitFor(
            [&]() {
                for (const auto &socket : sockets) {
                    if (socket->state() == QAbstractSocket::ConnectingState ||
                        socket->state() == QAbstractSocket::HostLookupState) {
                        return false;
                    }
                }
                return true;
            },
            5000);
        Q_UNUSED(settled)
        return connectedCount() > 0;
    }

    void writeToEach(const QByteArray &bytes)
    {
        for (const auto &socket : sockets) {
            socket->write(bytes);
        }
    }

    int connectedCount() const
    {
        int count = 0;
        for (const auto &socket : sockets) {
            count += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        }
        return count;
    }

    // Until the kernel took every socket's bytes, or the socket closed.
    bool waitUntilWritten(int timeoutMs)
    {
        return QTest::qWaitFor(
            [&]() {
                for (const auto &socket : sockets) {
                    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() > 0) {
                        return false;
                    }
                }
                return true;
            },
            timeoutMs);
    }

    bool waitUntilAllClosed(int timeoutMs)
    {
        return QTest::qWaitFor([&]() { return connectedCount() == 0; }, timeoutMs);
    }
};

QStringList filesBelow(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(root).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

} // namespace

class HostileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void receivedFileNames_data();
    void receivedFileNames();
    void announcedSizesCloseTheConnection_data();
    void announcedSizesCloseTheConnection();
    void inflatingPiecesStayBounded_data();
    void inflatingPiecesStayBounded();
    void announcedFileLeavesNothingBehind_data();
    void announcedFileLeavesNothingBehind();
    void silentPeersDoNotLockOut_data();
    void silentPeersDoNotLockOut();
    void peerThatNeverReadsStaysBounded();
    void garbageStreamIsSurvived();

private:
    bool probeStillAnswers(quint16 port);
    QString temp_;
};

void HostileTest::initTestCase()
{
    temp_ = lantest::useTempBesideHome();
}

bool HostileTest::probeStillAnswers(quint16 port)
{
    auto peer = lantest::startPeer({"send", "--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--action",
                                    "echo", "--payload-text", "still there"});
    return peer && !peer->waitForEvent("reply", 30000).isEmpty();
}

void HostileTest::receivedFileNames_data()
{
    QTest::addColumn<QString>("nameHex");
    QTest::addColumn<QString>("landsAs");
    QTest::addColumn<bool>("plantSymlink");

    auto row = [](const char *tag, const QByteArray &name, const char *landsAs, bool plant = false) {
        QTest::newRow(tag) << QString::fromLatin1(name.toHex()) << QString::fromLatin1(landsAs) << plant;
    };
    row("parent", "../x", "x");
    row("through a folder", "a/../../x", "x");
    row("absolute", "/abs/x", "x");
    row("backslashes", "..\\..\\x", "x");
    row("plain", "x", "x");
    row("hidden name", ".x", ".x");
    row("empty", "", "");
    row("dot", ".", "");
    row("dot dot", "..", "");
    row("trailing slash", "x/", "");
    row("NUL inside", QByteArray("a\0b", 3), "");
    row("300 bytes", QByteArray(300, 'a'), "");
    row("255 bytes", QByteArray(255, 'a'), QByteArray(255, 'a').constData());
    row("symlink planted under the name", "x", "", true);
}

void HostileTest::receivedFileNames()
{
    QFETCH(QString, nameHex);
    QFETCH(QString, landsAs);
    QFETCH(bool, plantSymlink);

    const QString sandbox = temp_ + "/names-" + QString::number(qHash(QTest::currentDataTag()));
    const QString receive = sandbox + "/recv";
    QVERIFY(QDir().mkpath(receive));
    QStringList expected{"recv"};
    if (plantSymlink) {
        QFile outside(sandbox + "/outside");
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("original");
        outside.close();
        QVERIFY(QFile::link("../outside", receive + "/x"));
        expected << "outside"
                 << "recv/x";
    }
    if (!landsAs.isEmpty()) {
        expected << "recv/" + landsAs;
    }
    expected.sort();

    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--receive-dir", receive}, &port);
    QVERIFY(server);
    QStringList peerArguments{"send-file",  "--connect", QStringLiteral("127.0.0.1:%1").arg(port),
                              "--name-hex", nameHex,     "--data-bytes",
                              "10",         "--ping"};
    if (!landsAs.isEmpty()) {
        peerArguments << "--expect-reply";
    }
    auto peer = lantest::startPeer(peerArguments);
    // The ping behind the file is answered after the file was written or refused (both happen as the
    // bytes are read); the answers themselves may come in either order.
    QVERIFY(!peer->waitForEvent("reply", 30000,
                                [](const QJsonObject &e) { return e.value("randomFlag").toInt() == 2; })
                 .isEmpty());
    const bool fileAnswered =
        !peer->waitForEvent("reply", landsAs.isEmpty() ? 0 : 30000,
                            [](const QJsonObject &e) { return e.value("randomFlag").toInt() == 1; })
             .isEmpty();
    QCOMPARE(fileAnswered, !landsAs.isEmpty());

    QCOMPARE(filesBelow(sandbox), expected);
    if (!landsAs.isEmpty()) {
        QCOMPARE(QFileInfo(receive + "/" + landsAs).size(), qint64(10));
    }
    if (plantSymlink) {
        QVERIFY(QFileInfo(receive + "/x").isSymLink());
        QFile outside(sandbox + "/outside");
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("original"));
    }
    QVERIFY(probeStillAnswers(port));
}

void HostileTest::announcedSizesCloseTheConnection_data()
{
    QTest::addColumn<QStringList>("peerArguments");

    auto raw = [](const QByteArray &bytes) {
        return QStringList{"raw", "--hex", QString::fromLatin1(bytes.toHex())};
    };

    QTest::newRow("both current sizes 0x7FFFFFFF")
        << raw(header(1, 1, 0x7FFFFFFF, 0x7FFFFFFF, 1, 0x7FFFFFFF, 0x7FFFFFFF) + QByteArray(1000, 'm'));
    QTest::newRow("declared 2 GiB payload")
        << raw(header(1, 1, -1, -1, 1, 0x7FFFFFFF, 1048576) + QByteArray(4096, 'p'));
    QTest::newRow("metadata past its cap")
        << raw(header(1, 1, 2 * 1048576, 10, 1, -1, -1) + QByteArray(10, '{'));

    QByteArray prefix(4, '\0');
    qToBigEndian<quint32>(0x7FFFFFF0, prefix.data());
    const QByteArray bomb = prefix + qCompress(QByteArray(1000, '\0'), 9).mid(4);
    QTest::newRow("compressed prefix 0x7FFFFFF0") << raw(header(1, 1, -1, -1, 2, 1000, bomb.size()) + bomb);

    QByteArray transfers;
    for (int flag = 1; flag <= 17; ++flag) {
        transfers += header(1, flag, -1, -1, 1, 100, 10) + QByteArray(10, 't');
    }
    QTest::newRow("seventeen transfers at once") << raw(transfers);

    QTest::newRow("file of 70 GB announced")
        << QStringList{"send-file", "--name", "big", "--data-bytes", "10", "--declared-size", "70000000000"};
    QTest::newRow("file longer than announced")
        << QStringList{"send-file", "--name", "long", "--data-bytes", "10", "--declared-size", "5"};
}

void HostileTest::announcedSizesCloseTheConnection()
{
    QFETCH(QStringList, peerArguments);

    const QString receive = temp_ + "/sizes-" + QString::number(qHash(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(receive));
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--receive-dir", receive}, &port);
    QVERIFY(server);
    const qint64 startRss =
        server->eventsNamed("listening").value(0).value("vmHWMKiB").toVariant().toLongLong();

    QStringList arguments = peerArguments;
    arguments.insert(1, "--connect");
    arguments.insert(2, QStringLiteral("127.0.0.1:%1").arg(port));
    auto peer = lantest::startPeer(arguments);
    QVERIFY2(!peer->waitForEvent("closed", 30000).isEmpty(), "the probe did not close the connection");

    const QJsonObject closed = server->waitForEvent("closed", 30000);
    QVERIFY(!closed.isEmpty());
    const qint64 peakRss = closed.value("vmHWMKiB").toVariant().toLongLong();
    QVERIFY2(peakRss - startRss < 64 * 1024,
             qPrintable(QStringLiteral("%1 -> %2 KiB").arg(startRss).arg(peakRss)));
    QVERIFY(probeStillAnswers(port));
    QVERIFY(server->eventsNamed("received").size() <= 1); // only the check's own request
}

void HostileTest::inflatingPiecesStayBounded_data()
{
    QTest::addColumn<int>("connections");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QString>("closedFor");

    // First pieces of 256 MiB transfers whose prefix claims just under the total: each would inflate
    // to a quarter gigabyte and wait for its next piece.
    QTest::newRow("sixteen inflating first pieces") << 1 << true << "";
    QTest::newRow("three connections of sixteen") << 3 << true << "";
    // Plain first pieces of 1 MiB, announcing 4 GiB in all: the announced totals pass the budget.
    QTest::newRow("sixteen plain first pieces") << 1 << false << "maximumPendingBytesPerConnection";
}

void HostileTest::inflatingPiecesStayBounded()
{
    QFETCH(int, connections);
    QFETCH(bool, compressed);
    QFETCH(QString, closedFor);

    constexpr qint32 total = 256 * 1024 * 1024;
    const QByteArray piece = compressed ? compressedZeros(total - 1) : QByteArray(1024 * 1024, 'p');
    QByteArray stream;
    for (int flag = 1; flag <= 16; ++flag) {
        stream += header(1, flag, -1, -1, compressed ? 2 : 1, total, piece.size()) + piece;
    }

    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    Attacker attacker;
    QVERIFY(attacker.open(connections, port));
    attacker.writeToEach(stream);
    QVERIFY2(attacker.waitUntilAllClosed(120000), "the probe did not close the connections");

    const qint64 peak = probe::peakRssKiB(server->processId());
    QVERIFY2(peak > 0 && peak < 1024 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peak)));
    QVERIFY(probeStillAnswers(port));
    if (!closedFor.isEmpty()) {
        QVERIFY(server->standardError().contains(closedFor.toLatin1()));
    }
}

void HostileTest::announcedFileLeavesNothingBehind_data()
{
    QTest::addColumn<QStringList>("serverArguments");

    // 64 GiB is within the file cap: the pieces that come are written, and the cut-off transfer
    // must not stay on disk.
    QTest::newRow("64 GiB announced, then cut off") << QStringList();
    QTest::newRow("more than the free space") << QStringList{"--free-space-margin", "1152921504606846976"};
}

void HostileTest::announcedFileLeavesNothingBehind()
{
    QFETCH(QStringList, serverArguments);

    const QString receive = temp_ + "/file-" + QString::number(qHash(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(receive));
    quint16 port = 0;
    auto server = lantest::startProbeServer(
        QStringList{"--listen", "127.0.0.1:0", "--receive-dir", receive} + serverArguments, &port);
    QVERIFY(server);

    auto peer = lantest::startPeer({"send-file", "--connect", QStringLiteral("127.0.0.1:%1").arg(port),
                                    "--name", "big", "--data-bytes", "3145728", "--declared-size",
                                    "68719476736", "--timeout", "3"});
    QVERIFY(peer->waitForFinished(60000));
    QVERIFY(!server->waitForEvent("closed", 30000).isEmpty());
    QCOMPARE(filesBelow(receive), QStringList());
    QVERIFY(server->eventsNamed("received").isEmpty());
    QVERIFY(probeStillAnswers(port));
}

void HostileTest::silentPeersDoNotLockOut_data()
{
    QTest::addColumn<int>("attackerAddresses");
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<bool>("answeredWhileHeld");
    QTest::addColumn<bool>("halfPackage"); // each sends part of a package; else nothing at all
    QTest::addColumn<int>("descriptors");

    // One attacker address: the per-address cap keeps the rest of the server free.
    QTest::newRow("300 silent peers from one address")
        << 1 << QStringList{"--partial-timeout", "15000"} << true << true << 256;
    // Ten addresses fill the total cap (kept below the descriptor limit, so accepting does not fail);
    // the time-out for unfinished packages gives the server back.
    QTest::newRow("300 silent peers from ten addresses")
        << 10 << QStringList{"--partial-timeout", "6000"} << false << true << 256;
    // Eight addresses fill the total with sockets that never speak: a peer from another address still
    // gets one of the places kept for addresses holding few, and the silent ones go at their time-out.
    QTest::newRow("300 sockets that never speak from eight addresses")
        << 8 << QStringList{"--silent-timeout", "15000"} << true << false << 1024;
}

void HostileTest::silentPeersDoNotLockOut()
{
    QFETCH(int, attackerAddresses);
    QFETCH(QStringList, serverArguments);
    QFETCH(bool, answeredWhileHeld);
    QFETCH(bool, halfPackage);
    QFETCH(int, descriptors);

    // halfPackage: a header and part of its payload, then silence.
    const QStringList serve = QStringList{QStringLiteral("--nofile=%1:%1").arg(descriptors),
                                          "--",
                                          ORVANE_LANPROBE_PATH,
                                          "serve",
                                          "--listen",
                                          "127.0.0.1:0"} +
                              serverArguments;
    auto server = std::make_unique<EventProcess>();
    QVERIFY(server->start("prlimit", serve));
    const quint16 port = static_cast<quint16>(server->waitForEvent("listening").value("port").toInt());
    QVERIFY(port != 0);

    Attacker attacker;
    for (int address = 0; address < attackerAddresses; ++address) {
        QVERIFY(attacker.open(300 / attackerAddresses, port, QStringLiteral("127.0.0.%1").arg(address + 2)));
    }
    if (halfPackage) {
        attacker.writeToEach(header(1, 1, -1, -1, 1, 100, 100) + QByteArray(10, 'h'));
        QVERIFY(attacker.waitUntilWritten(10000));
    }
    // The server's threads take the half packages (or the bare connections) in; nothing marks when all
    // of them have. Measured from then on, the held connections must cost nothing.
    QTest::qWait(1500);

    const qint64 before = cpuTicks(server->processId());
    QElapsedTimer clock;
    clock.start();
    // The measuring window: the server process's CPU time over 2 s of holding the connections.
    QTest::qWait(2000);
    const qint64 used = cpuTicks(server->processId()) - before;
    const double share = double(used) / double(sysconf(_SC_CLK_TCK)) / (clock.elapsed() / 1000.0);
    QVERIFY2(share < 0.05, qPrintable(QStringLiteral("%1 of one core").arg(share)));

    // An honest request from another address; with the total cap filled, once the time-out freed room.
    if (!answeredWhileHeld) {
        QVERIFY(attacker.waitUntilAllClosed(30000));
    }
    QElapsedTimer honest;
    honest.start();
    QVERIFY2(probeStillAnswers(port), server->standardError().right(3000).constData());
    if (answeredWhileHeld) {
        QVERIFY2(honest.elapsed() < 5000, qPrintable(QString::number(honest.elapsed())));
        QVERIFY(attacker.connectedCount() > 0);
    }
    // The held ones are closed by the time-out, the refused ones at once.
    QVERIFY(attacker.waitUntilAllClosed(30000));
}

void HostileTest::peerThatNeverReadsStaysBounded()
{
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    const qint64 start = probe::peakRssKiB(server->processId());

    // Echo requests of 64 KiB: every one asks for as much back, and the replies are never read.
    const QByteArray meta = R"({"appendData":{},"targetActionFlag":"echo"})";
    const QByteArray payload = lantest::randomBytes(64 * 1024, 7);
    QTcpSocket socket;
    socket.setReadBufferSize(4096);
    socket.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(socket.waitForConnected(10000));
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    qint32 flag = 1;
    while (clock.elapsed() < 8000 && socket.state() == QAbstractSocket::ConnectedState) {
        if (socket.bytesToWrite() < 1024 * 1024) {
            const QByteArray request =
                header(1, flag++, meta.size(), meta.size(), 1, payload.size(), payload.size()) + meta +
                payload;
            socket.write(request);
            sent += request.size();
        }
        // Until the socket has room again; the server reads none of it, so this is mostly the 8 s.
        (void)QTest::qWaitFor(
            [&socket]() {
                return socket.bytesToWrite() < 1024 * 1024 ||
                       socket.state() != QAbstractSocket::ConnectedState;
            },
            100);
    }
    const qint64 growth = probe::peakRssKiB(server->processId()) - start;
    QVERIFY2(growth < 128 * 1024,
             qPrintable(QStringLiteral("%1 KiB more after %2 bytes sent").arg(growth).arg(sent)));
    socket.abort();
    QVERIFY(probeStillAnswers(port));
}

void HostileTest::garbageStreamIsSurvived()
{
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0"}, &port);
    QVERIFY(server);
    const qint64 start = probe::peakRssKiB(server->processId());

    // Random bytes hold start bytes and, now and then, headers that pass the checks.
    Attacker attacker;
    QVERIFY(attacker.open(4, port));
    for (int round = 0; round < 16; ++round) {
        attacker.writeToEach(lantest::randomBytes(1024 * 1024, 100 + round));
        QVERIFY(attacker.waitUntilWritten(30000));
    }
    QVERIFY(probeStillAnswers(port));
    const qint64 growth = probe::peakRssKiB(server->processId()) - start;
    QVERIFY2(growth < 256 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(growth)));
}

ORVANE_TEST_MAIN(HostileTest)
#include "tst_hostile.moc"
