// Hostile peers against orvane-lanprobe serve: escaping file names, planted symlinks and announced
// sizes meant to exhaust memory. The probe must live on, write nothing outside its receive folder
// and close the connections that break a cap.
#include "testhome.h"

#include "lantestsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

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
    auto peer = lantest::startPeer(
        {"send", "--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--payload-text", "still there"});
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

ORVANE_TEST_MAIN(HostileTest)
#include "tst_hostile.moc"
