// The LAN's key pairs and TLS on 127.0.0.1: a key pair made once and kept private, paired computers
// kept across starts, the pairing code, signatures, connections admitted only between paired keys, and
// what they carry arriving whole.
#include "testhome.h"

#include "lan/network/jqnetworkclient.h"
#include "lan/network/jqnetworkpackage.h"
#include "lan/network/jqnetworkserver.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>

#include <sys/stat.h>

class EchoProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    EchoProcessor() : JQNetworkProcessor({"echo"}) {}
    QAtomicInt calls{0};

public slots:
    void echo(const QByteArray &received, QByteArray &send)
    {
        calls.fetchAndAddOrdered(1);
        send = "echo:" + received;
    }
};

namespace
{

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QByteArray ask(const QSharedPointer<JQNetworkClient> &client, quint16 port, const QByteArray &payload)
{
    QSemaphore done;
    QByteArray result;
    client->sendPayloadData(
        "127.0.0.1", port, "echo", payload, {},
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

// Two computers paired with each other; the first answers "echo" over TLS.
struct PairedEchoServer {
    bool start()
    {
        if (!serverKeys.pair(clientKeys.certificatePem(), QStringLiteral("client")) ||
            !clientKeys.pair(serverKeys.certificatePem(), QStringLiteral("server")))
            return false;
        server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
        server->connectSettings()->tls = serverKeys.tlsSettings();
        server->registerProcessor(&processor);
        return server->begin();
    }

    QTemporaryDir serverDir;
    QTemporaryDir clientDir;
    LanKeyring serverKeys{serverDir.path()};
    LanKeyring clientKeys{clientDir.path()};
    // Outlives the server, whose threads may still be inside its handler when a test ends.
    EchoProcessor processor;
    QSharedPointer<JQNetworkServer> server;
};

} // namespace

class TlsTest : public QObject
{
    Q_OBJECT

private slots:
    void keyPairIsMadeOnceAndKeptPrivate();
    void unreadableKeyIsKeptAsideAndReplaced();
    void pairedComputersAreKept();
    void pairingCodeAndCommitment_data();
    void pairingCodeAndCommitment();
    void pairingDigitsAndNonces();
    void signaturesProveTheKey();
    void onlyPairedKeysConnect_data();
    void onlyPairedKeysConnect();
    void requestBeforeTheCloseIsHandled();
    void payloadsArriveWholeAndInOrder_data();
    void payloadsArriveWholeAndInOrder();
};

void TlsTest::keyPairIsMadeOnceAndKeptPrivate()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config/lan"));
    QByteArray fingerprint;
    {
        LanKeyring keyring(folder);
        QVERIFY(keyring.isValid());
        fingerprint = keyring.fingerprint();
        QCOMPARE(fingerprint.size(), 32);
        QCOMPARE(fingerprint, LanCrypto::fingerprint(keyring.publicKey()));
        QCOMPARE(LanCrypto::publicKeyOfCertificate(keyring.certificatePem()), keyring.publicKey());
    }
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(folder + QStringLiteral("/identity.key")), mode_t(0600));
    // The next start finds the same key pair.
    LanKeyring again(folder);
    QCOMPARE(again.fingerprint(), fingerprint);
    // The certificate names this key and the name every computer shares.
    const QSslCertificate certificate(again.certificatePem());
    QCOMPARE(certificate.subjectInfo(QSslCertificate::CommonName),
             QStringList{LanCrypto::peerName(fingerprint)});
    QVERIFY(certificate.subjectAlternativeNames()
                .values(QSsl::DnsEntry)
                .contains(QStringLiteral("orvane.invalid")));
    QVERIFY(certificate.isSelfSigned());
}

void TlsTest::unreadableKeyIsKeptAsideAndReplaced()
{
    QTemporaryDir dir;
    QByteArray before;
    {
        LanKeyring keyring(dir.path());
        before = keyring.fingerprint();
    }
    QFile key(dir.filePath(QStringLiteral("identity.key")));
    QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("-----BEGIN PRIVATE KEY-----\nbroken\n-----END PRIVATE KEY-----\n");
    key.close();
    LanKeyring keyring(dir.path());
    QVERIFY(keyring.isValid());
    QVERIFY(keyring.fingerprint() != before);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("identity.key.corrupt-*")}).size(), 1);
}

void TlsTest::pairedComputersAreKept()
{
    QTemporaryDir a;
    QTemporaryDir b;
    LanKeyring other(b.path());
    {
        LanKeyring keyring(a.path());
        QSignalSpy changed(&keyring, &LanKeyring::pairedChanged);
        QVERIFY(!keyring.pair(keyring.certificatePem(), QStringLiteral("me"))); // not with itself
        QVERIFY(!keyring.pair("no certificate", QStringLiteral("x")));
        QVERIFY(keyring.pair(other.certificatePem(), QStringLiteral("pc-b")));
        QCOMPARE(changed.size(), 1);
    }
    {
        LanKeyring keyring(a.path());
        QVERIFY(keyring.isPaired(other.fingerprint()));
        QCOMPARE(keyring.pairedPeers().size(), 1);
        QCOMPARE(keyring.pairedPeers().at(0).name, QStringLiteral("pc-b"));
        QCOMPARE(modeOf(a.filePath(QStringLiteral("paired.json"))), mode_t(0600));
        QVERIFY(keyring.forget(other.fingerprint()));
        QVERIFY(!keyring.forget(other.fingerprint()));
    }
    LanKeyring keyring(a.path());
    QVERIFY(!keyring.isPaired(other.fingerprint()));
}

void TlsTest::pairingCodeAndCommitment_data()
{
    // Small fixed keys and nonces: digits the same on every run. The base case is what both computers
    // work out; each other row changes one thing a computer in the middle could change.
    QTest::addColumn<QByteArray>("initiatorKey");
    QTest::addColumn<QByteArray>("responderKey");
    QTest::addColumn<QByteArray>("initiatorNonce");
    QTest::addColumn<QByteArray>("responderNonce");
    QTest::addColumn<bool>("sameCode");
    const QByteArray a = "key of A";
    const QByteArray b = "key of B";
    const QByteArray na(LanCrypto::pairingNonceBytes, 'a');
    const QByteArray nb(LanCrypto::pairingNonceBytes, 'b');
    QTest::newRow("both computers") << a << b << na << nb << true;
    QTest::newRow("another responder key") << a << QByteArray("key of M") << na << nb << false;
    QTest::newRow("another initiator key") << QByteArray("key of M") << b << na << nb << false;
    QTest::newRow("keys in the other roles") << b << a << na << nb << false;
    QTest::newRow("another initiator nonce") << a << b << QByteArray(16, 'c') << nb << false;
    QTest::newRow("another responder nonce") << a << b << na << QByteArray(16, 'c') << false;
    QTest::newRow("nonces swapped") << a << b << nb << na << false;
}

void TlsTest::pairingCodeAndCommitment()
{
    QFETCH(QByteArray, initiatorKey);
    QFETCH(QByteArray, responderKey);
    QFETCH(QByteArray, initiatorNonce);
    QFETCH(QByteArray, responderNonce);
    QFETCH(bool, sameCode);
    const QByteArray a = "key of A";
    const QByteArray b = "key of B";
    const QByteArray na(LanCrypto::pairingNonceBytes, 'a');
    const QByteArray nb(LanCrypto::pairingNonceBytes, 'b');
    const QString code = LanCrypto::pairingCode(a, b, na, nb);
    QCOMPARE(LanCrypto::pairingCode(initiatorKey, responderKey, initiatorNonce, responderNonce) == code,
             sameCode);
    // The responder's commitment holds only for its own nonce and the keys in their roles.
    const QByteArray commitment = LanCrypto::pairingCommitment(a, b, nb);
    QCOMPARE(LanCrypto::pairingCommitment(initiatorKey, responderKey, responderNonce) == commitment,
             initiatorKey == a && responderKey == b && responderNonce == nb);
}

void TlsTest::pairingDigitsAndNonces()
{
    const QByteArray a = "key of A";
    const QByteArray b = "key of B";
    const QByteArray na(LanCrypto::pairingNonceBytes, 'a');
    const QByteArray nb(LanCrypto::pairingNonceBytes, 'b');
    const QString code = LanCrypto::pairingCode(a, b, na, nb);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(code).hasMatch(), qPrintable(code));
    QCOMPARE(LanCrypto::pairingCommitment(a, b, nb).size(), 32);
    // A nonce of the wrong length gives no digits at all.
    QCOMPARE(LanCrypto::pairingCode(a, b, na.left(15), nb), QString());
    // Every attempt draws a fresh nonce.
    QCOMPARE(LanCrypto::pairingNonce().size(), LanCrypto::pairingNonceBytes);
    QVERIFY(LanCrypto::pairingNonce() != LanCrypto::pairingNonce());
}

void TlsTest::signaturesProveTheKey()
{
    QTemporaryDir a;
    QTemporaryDir b;
    LanKeyring keyring(a.path());
    LanKeyring other(b.path());
    const QByteArray data = "{\"dutyMark\":\"9abcdef0-1-pc-a\"}";
    const QByteArray signature = keyring.sign(data);
    QVERIFY(LanCrypto::verify(keyring.publicKey(), data, signature));
    QVERIFY(!LanCrypto::verify(keyring.publicKey(), "{\"dutyMark\":\"9abcdef0-1-pc-x\"}", signature));
    QVERIFY(!LanCrypto::verify(other.publicKey(), data, signature));
    QVERIFY(!LanCrypto::verify(keyring.publicKey(), data, QByteArray()));
}

void TlsTest::onlyPairedKeysConnect_data()
{
    QTest::addColumn<bool>("serverTrustsClient");
    QTest::addColumn<bool>("clientTrustsServer");
    QTest::addColumn<bool>("clientTls");
    QTest::addColumn<QString>("announcedAtClient"); // "": nothing announced there, "client", "other"
    QTest::addColumn<bool>("clientPresent");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("paired both ways") << true << true << true << QString() << true << true;
    QTest::newRow("paired, the key announced there") << true << true << true << "client" << true << true;
    QTest::newRow("server does not know the client") << false << true << true << QString() << true << false;
    QTest::newRow("client does not know the server") << true << false << true << QString() << true << false;
    QTest::newRow("client in clear") << true << true << false << QString() << true << false;
    QTest::newRow("another key announced at the client's address")
        << true << true << true << "other" << true << false;
    QTest::newRow("paired key of a computer not on the LAN")
        << true << true << true << QString() << false << false;
}

void TlsTest::onlyPairedKeysConnect()
{
    QFETCH(bool, serverTrustsClient);
    QFETCH(bool, clientTrustsServer);
    QFETCH(bool, clientTls);
    QFETCH(QString, announcedAtClient);
    QFETCH(bool, clientPresent);
    QFETCH(bool, admitted);
    QTemporaryDir serverDir;
    QTemporaryDir clientDir;
    QTemporaryDir otherDir;
    LanKeyring serverKeys(serverDir.path());
    LanKeyring clientKeys(clientDir.path());
    LanKeyring otherKeys(otherDir.path());
    if (serverTrustsClient)
        QVERIFY(serverKeys.pair(clientKeys.certificatePem(), QStringLiteral("client")));
    QVERIFY(serverKeys.pair(otherKeys.certificatePem(), QStringLiteral("other")));
    if (clientTrustsServer)
        QVERIFY(clientKeys.pair(serverKeys.certificatePem(), QStringLiteral("server")));

    const QByteArray announced = announcedAtClient == QLatin1String("client")  ? clientKeys.fingerprint()
                                 : announcedAtClient == QLatin1String("other") ? otherKeys.fingerprint()
                                                                               : QByteArray();
    // Outlives the server, whose threads may still be inside its handler when the test ends.
    EchoProcessor processor;
    const auto server = JQNetworkServer::createServer(0, QHostAddress::LocalHost);
    server->connectSettings()->tls =
        serverKeys.tlsSettings([announced](const QHostAddress &) { return announced; },
                               [clientPresent](const QByteArray &) { return clientPresent; });
    server->registerProcessor(&processor);
    QVERIFY(server->begin());

    const auto client = JQNetworkClient::createClient(false);
    if (clientTls)
        client->connectSettings()->tls = clientKeys.tlsSettings();
    QVERIFY(client->begin());
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = ask(client, server->serverPort(), "secret");
    QCOMPARE(reply, admitted ? QByteArray("echo:secret") : QByteArray("failed"));
    QCOMPARE(processor.calls.loadAcquire(), admitted ? 1 : 0);
    // A refusal ends in the handshake, not at the end of the connect wait (10 s).
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

// A peer that sends its last request and closes at once: the bytes the TLS socket decrypts before it
// reports the close are read, as in clear, not dropped with the connection.
void TlsTest::requestBeforeTheCloseIsHandled()
{
    PairedEchoServer paired;
    QVERIFY(paired.start());

    const auto tls = paired.clientKeys.tlsSettings();
    const int requests = 20;
    for (int i = 0; i < requests; ++i) {
        QSslSocket socket;
        QSslConfiguration configuration = tls->configuration();
        // Reports the session tickets, which it otherwise reads unseen.
        configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
        socket.setSslConfiguration(configuration);
        QSignalSpy tickets(&socket, &QSslSocket::newSessionTicketReceived);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), paired.server->serverPort(),
                                      tls->peerVerifyName(QStringLiteral("127.0.0.1")));
        // Like our own peers, this one reads what the server sends after the handshake before it closes:
        // a socket closed with bytes unread is reset, and its kernel drops what it had not sent yet.
        QVERIFY(tickets.wait(10000));
        const auto package = JQNetworkPackage::createPackagesFromPayloadData(
            QStringLiteral("echo"), QByteArray(64 * 1024, 'x'), {}, i + 1, -1, false);
        QCOMPARE(package.size(), 1);
        socket.write(package.first()->toByteArray());
        QSignalSpy closed(&socket, &QAbstractSocket::disconnected);
        socket.disconnectFromHost();
        QVERIFY(closed.count() > 0 || closed.wait(10000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(paired.processor.calls.loadAcquire(), requests, 10000);
}

void TlsTest::payloadsArriveWholeAndInOrder_data()
{
    // Sizes sent at once on one connection, around the slices a TLS socket is handed (256 KiB) and
    // the pieces a payload is cut into (1 MiB).
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("one byte") << QList<int>{1};
    QTest::newRow("a slice and its neighbours") << QList<int>{256 * 1024 - 1, 256 * 1024, 256 * 1024 + 1};
    QTest::newRow("pieces of several payloads at once")
        << QList<int>{3 * 1024 * 1024 + 17, 700 * 1024, 5, 2 * 1024 * 1024};
}

// Requests written while earlier ones are still going out: each comes back byte for byte, none mixed
// into another.
void TlsTest::payloadsArriveWholeAndInOrder()
{
    QFETCH(QList<int>, sizes);
    QRandomGenerator random(7);
    QVector<QByteArray> payloads;
    for (const int size : sizes) {
        QByteArray payload(size, Qt::Uninitialized);
        for (char &c : payload)
            c = char(random.generate());
        payloads << payload;
    }
    // Before the client, which may still call back while it goes.
    QMutex mutex;
    QVector<QByteArray> replies(payloads.size());
    QSemaphore done;
    PairedEchoServer paired;
    QVERIFY(paired.start());
    const auto client = JQNetworkClient::createClient(false);
    client->connectSettings()->tls = paired.clientKeys.tlsSettings();
    QVERIFY(client->begin());
    for (int i = 0; i < payloads.size(); ++i) {
        client->sendPayloadData(
            "127.0.0.1", paired.server->serverPort(), "echo", payloads.at(i), {},
            [&, i](const QPointer<JQNetworkConnect> &, const QSharedPointer<JQNetworkPackage> &package) {
                QMutexLocker locker(&mutex);
                replies[i] = package->payloadData();
                done.release();
            },
            [&, i](const QPointer<JQNetworkConnect> &) {
                QMutexLocker locker(&mutex);
                replies[i] = "failed";
                done.release();
            });
    }
    QVERIFY(done.tryAcquire(payloads.size(), 60000));
    QMutexLocker locker(&mutex);
    for (int i = 0; i < payloads.size(); ++i) {
        QVERIFY2(replies.at(i) == "echo:" + payloads.at(i),
                 qPrintable(QStringLiteral("request %1 of %2 bytes came back as %3 bytes")
                                .arg(i)
                                .arg(payloads.at(i).size())
                                .arg(replies.at(i).size())));
    }
}

ORVANE_TEST_MAIN(TlsTest)
#include "tst_tls.moc"
