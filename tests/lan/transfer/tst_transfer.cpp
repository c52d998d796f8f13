// Payloads and files between two processes on 127.0.0.1: the probe on one side, the probe or the
// Python peer (written from the format tables alone) on the other.
#include "testhome.h"

#include "lantestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

using lantest::EventProcess;

namespace
{

QList<qint64> indexesOf(const QList<QJsonObject> &events, int randomFlag)
{
    QList<qint64> indexes;
    for (const QJsonObject &event : events) {
        if (event.value("randomFlag").toInt() == randomFlag) {
            indexes << event.value("index").toVariant().toLongLong();
        }
    }
    // Progress callbacks run on the next processor thread in turn, so they may print out of order.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

QString address(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

} // namespace

class TransferTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void payloadPiecesInBothDirections_data();
    void payloadPiecesInBothDirections();
    void peerStreamsTheProbeAccepts_data();
    void peerStreamsTheProbeAccepts();
    void forcedCompressionKeepsOnlyShorterBlocks_data();
    void forcedCompressionKeepsOnlyShorterBlocks();
    void fileArrivesWithContentTimeAndPermissions_data();
    void fileArrivesWithContentTimeAndPermissions();

private:
    QString temp_;
};

void TransferTest::initTestCase()
{
    temp_ = lantest::useTempBesideHome();
}

void TransferTest::payloadPiecesInBothDirections_data()
{
    QTest::addColumn<bool>("peerSends");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<qint64>>("indexes");

    const QList<qint64> threePieces{0, 1048576, 2097152};
    QTest::newRow("3 MiB, peer to probe") << true << 3 * 1048576 << threePieces;
    QTest::newRow("3 MiB, probe to peer") << false << 3 * 1048576 << threePieces;
    QTest::newRow("exactly one piece, peer to probe") << true << 1048576 << QList<qint64>{0};
    QTest::newRow("exactly one piece, probe to peer") << false << 1048576 << QList<qint64>{0};
    QTest::newRow("one byte more, probe to peer") << false << 1048577 << QList<qint64>{0, 1048576};
}

void TransferTest::payloadPiecesInBothDirections()
{
    QFETCH(bool, peerSends);
    QFETCH(int, size);
    QFETCH(QList<qint64>, indexes);
    const QString bytes = QString::number(size);

    quint16 port = 0;
    std::unique_ptr<EventProcess> server = peerSends
                                               ? lantest::startProbeServer({"--listen", "127.0.0.1:0"}, &port)
                                               : lantest::startPeerServer({"--listen", "127.0.0.1:0"}, &port);
    QVERIFY(server);
    std::unique_ptr<EventProcess> sender =
        peerSends ? lantest::startPeer({"send", "--connect", address(port), "--payload-bytes", bytes})
                  : lantest::startProbe({"send", "--connect", address(port), "--payload-bytes", bytes});
    QVERIFY(sender);

    const QJsonObject sent = sender->waitForEvent("sent");
    const QJsonObject reply = sender->waitForEvent("reply");
    QVERIFY2(!reply.isEmpty(), sender->standardError().constData());
    QCOMPARE(reply.value("payload").toString(), sent.value("sha256").toString());
    const int randomFlag = sent.value("randomFlag").toInt();
    QCOMPARE(randomFlag, 1);

    const QJsonObject received = server->waitForEvent("received");
    QCOMPARE(received.value("sha256").toString(), sent.value("sha256").toString());
    QCOMPARE(received.value("bytes").toInt(), size);
    QCOMPARE(indexesOf(server->eventsNamed("receiving"), randomFlag), indexes);

    // One 24-byte payload-piece request per later piece, and no other.
    if (peerSends) {
        const QString requestHex = QStringLiteral("7d020100000001ffffffffffffffff01ffffffffffffffff");
        const QList<QJsonObject> requests = sender->eventsNamed("pieceRequest");
        QCOMPARE(requests.size(), indexes.size() - 1);
        for (const QJsonObject &event : sender->eventsNamed("header")) {
            if (event.value("kind").toInt() == 2) {
                QCOMPARE(event.value("hex").toString(), requestHex);
            }
        }
    } else {
        QCOMPARE(server->eventsNamed("pieceRequestSent").size(), indexes.size() - 1);
        // A piece's "sending" line is printed on the connection's thread after the write, the reply
        // on another: on a busy machine the reply can come out first. All are out once it ends.
        QVERIFY(sender->waitForFinished());
        QCOMPARE(indexesOf(sender->eventsNamed("sending"), randomFlag), indexes);
    }
}

void TransferTest::peerStreamsTheProbeAccepts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("size");

    QTest::newRow("three zero bytes before the package") << QStringList{"--prefix-hex", "000000"} << 100;
    QTest::newRow("noise with start bytes before the package")
        << QStringList{"--prefix-hex", "7d7d00017d02ffffffff7d"} << 100;
    // A peer that compresses whatever it sends: zlib grows 2000 random bytes.
    QTest::newRow("compressed block longer than its total") << QStringList{"--compress-always"} << 2000;
    QTest::newRow("compressed pieces") << QStringList{"--compress-always", "--piece-size", "700"} << 2000;
    QTest::newRow("extra data and a payload in the metadata's company")
        << QStringList{"--append", R"({"k":[1,2],"s":"t"})"} << 10;
    QTest::newRow("empty payload") << QStringList{} << 0;
}

void TransferTest::peerStreamsTheProbeAccepts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, size);

    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0"}, &port);
    QVERIFY(server);
    auto peer = lantest::startPeer(
        QStringList{"send", "--connect", address(port), "--payload-bytes", QString::number(size)} +
        arguments);
    const QJsonObject sent = peer->waitForEvent("sent");
    const QJsonObject reply = peer->waitForEvent("reply");
    QVERIFY2(!reply.isEmpty(), peer->standardError().constData());
    QCOMPARE(reply.value("payload").toString(), sent.value("sha256").toString());
    QCOMPARE(server->waitForEvent("received").value("bytes").toInt(), size);
}

void TransferTest::forcedCompressionKeepsOnlyShorterBlocks_data()
{
    QTest::addColumn<QStringList>("payload");
    QTest::addColumn<int>("expectedFlag");
    QTest::addColumn<int>("maximumCurrent");

    QTest::newRow("2000 random bytes go plain") << QStringList{"--payload-bytes", "2000"} << 1 << 2000;
    QTest::newRow("1 MiB of zeros goes compressed")
        << QStringList{"--payload-zeros", "1048576"} << 2 << 1048576 / 100;
}

void TransferTest::forcedCompressionKeepsOnlyShorterBlocks()
{
    QFETCH(QStringList, payload);
    QFETCH(int, expectedFlag);
    QFETCH(int, maximumCurrent);

    quint16 port = 0;
    auto peer = lantest::startPeerServer({"--listen", "127.0.0.1:0"}, &port);
    QVERIFY(peer);
    // Thresholds of 0 make every link and every size qualify for compression.
    auto probe = lantest::startProbe(QStringList{"send", "--connect", address(port),
                                                 "--compression-threshold", "0", "--compression-min", "0"} +
                                     payload);
    const QJsonObject sent = probe->waitForEvent("sent");
    QCOMPARE(probe->waitForEvent("reply").value("payload").toString(), sent.value("sha256").toString());

    const QJsonObject header = peer->waitForEvent(
        "header", 10000, [](const QJsonObject &e) { return e.value("kind").toInt() == 1; });
    const QByteArray raw = QByteArray::fromHex(header.value("hex").toString().toLatin1());
    QCOMPARE(raw.size(), 24);
    QCOMPARE(int(raw.at(15)), expectedFlag);
    QVERIFY(header.value("payloadCurrent").toInt() <= maximumCurrent);
    QCOMPARE(peer->waitForEvent("received").value("sha256").toString(), sent.value("sha256").toString());
}

void TransferTest::fileArrivesWithContentTimeAndPermissions_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<int>("expectedPieces");

    const int rwxr_x___ = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    const int r________ = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    QTest::newRow("100 MiB") << qint64(100) * 1048576 << rwxr_x___ << 100;
    QTest::newRow("empty file") << qint64(0) << r________ << 1;
    QTest::newRow("a piece and a byte") << qint64(1048577) << r________ << 2;
}

void TransferTest::fileArrivesWithContentTimeAndPermissions()
{
    QFETCH(qint64, size);
    QFETCH(int, permissions);
    QFETCH(int, expectedPieces);

    const QString sendDir = temp_ + "/send-" + QTest::currentDataTag();
    const QString receiveDir = temp_ + "/receive-" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(sendDir));
    QVERIFY(QDir().mkpath(receiveDir));
    const QString source = sendDir + "/data.bin";
    QVERIFY(lantest::writeRandomFile(source, size, 99));
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(981173106789); // 2001-02-03, with milliseconds
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QVERIFY(QFile::setPermissions(source, QFileDevice::Permissions(permissions)));
    const QString sha256 = lantest::sha256OfFile(source);

    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--receive-dir", receiveDir}, &port);
    QVERIFY(server);
    // The reply comes once the whole file is in: a generous wait, as for the clipboard's file sender.
    auto sender =
        lantest::startProbe({"send", "--connect", address(port), "--file", source, "--reply-wait", "600000"});
    const QJsonObject reply = sender->waitForEvent("reply", 240000);
    QVERIFY2(!reply.isEmpty(), sender->standardError().constData());
    QCOMPARE(reply.value("payload").toString(), sha256);

    const QString target = receiveDir + "/data.bin";
    const QFileInfo received(target);
    QCOMPARE(received.size(), size);
    QCOMPARE(lantest::sha256OfFile(target), sha256);
    QCOMPARE(received.lastModified().toSecsSinceEpoch(), modified.toSecsSinceEpoch());
    // Owner, group and other bits; Qt's "User" flags describe this process's access, not the file.
    const int fileBits = 0x7077;
    QCOMPARE(int(received.permissions()) & fileBits, permissions & fileBits);
    QCOMPARE(server->waitForEvent("received").value("path").toString(), target);
    // An empty file is one package: no file-piece request, nothing more to send. The last
    // "sending" line may come out after the reply (see payloadPiecesInBothDirections).
    QVERIFY(sender->waitForFinished());
    QCOMPARE(sender->eventsNamed("sending").size(), expectedPieces);
    QVERIFY(QFile::remove(source));
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QFile::remove(target));
}

ORVANE_TEST_MAIN(TransferTest)
#include "tst_transfer.moc"
