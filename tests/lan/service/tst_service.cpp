// orvane-lanprobe serve (a JQNetworkServer with the probe's processor) against the Python peer and
// against orvane-lanprobe send (JQNetworkClients), on 127.0.0.1.
#include "testhome.h"

#include "lantestsupport.h"

#include <QJsonDocument>

using lantest::EventProcess;

namespace
{

// The servers listen on port 0, so the port is known only once one has started, and each test
// builds its address afterwards.
QString address(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

} // namespace

class ServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callBackRequestComesFromTheServersRange();
    void callBackRequestReachesTheProbeClientAsARequest();
    void strictServerDropsWhatIsNotAnAction_data();
    void strictServerDropsWhatIsNotAnAction();
    void eightClientsLoadOneServer();
    void refusedPeerFailsItsRequestOnce();

private:
    QString temp_;
};

void ServiceTest::initTestCase()
{
    // QtTest calls this before the test functions, so the children they start later inherit the
    // changed TMPDIR.
    temp_ = lantest::useTempBesideHome();
}

void ServiceTest::callBackRequestComesFromTheServersRange()
{
    quint16 port = 0;
    // Port 0 lets the system pick a free port, which startProbeServer reads from the server's
    // "listening" event and stores in port.
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    auto peer = lantest::startPeer(
        {"send", "--connect", address(port), "--action", "callBack", "--payload-text", "from the peer"});
    const QJsonObject reply = peer->waitForEvent("reply");
    QVERIFY2(!reply.isEmpty(), peer->standardError().constData());
    QCOMPARE(reply.value("randomFlag").toInt(), 1);
    // Two hex digits are one byte, so mid(4, 8) skips two bytes and takes the next four, which
    // hold randomFlag with the lowest byte first: 1 becomes 01000000.
    QCOMPARE(reply.value("hex").toString().mid(4, 8), QString("01000000"));

    // With a timeout of 0, waitForEvent looks only at lines already read. The request line must
    // therefore have been printed before the reply, or have arrived in the same read.
    const QJsonObject request = peer->waitForEvent("request", 0);
    QCOMPARE(request.value("action").toString(), QString("probeCallBack"));
    QCOMPARE(request.value("randomFlag").toInt(), 1000000000);
    // 1000000000 is 0x3b9aca00, and its bytes from lowest to highest are 00 ca 9a 3b.
    QCOMPARE(request.value("hex").toString().mid(4, 8), QString("00ca9a3b"));
}

void ServiceTest::callBackRequestReachesTheProbeClientAsARequest()
{
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    auto client = lantest::startProbe({"send", "--connect", address(port), "--action", "callBack",
                                       "--payload-bytes", "10", "--repeat", "3"});
    // Waiting for the end also reads the remaining output, so the counts below cover everything
    // the client printed.
    QVERIFY(client->waitForFinished(60000));
    QCOMPARE(client->exitCode(), 0);
    const QList<QJsonObject> requests = client->eventsNamed("request");
    QCOMPARE(requests.size(), 3);
    QList<int> requestFlags;
    for (const QJsonObject &request : requests) {
        QCOMPARE(request.value("action").toString(), QString("probeCallBack"));
        requestFlags << request.value("randomFlag").toInt();
    }
    // Both flag lists are sorted before comparing, because the test fixes which numbers are used
    // and not the order in which the events arrive.
    std::sort(requestFlags.begin(), requestFlags.end());
    QCOMPARE(requestFlags, (QList<int>{1000000000, 1000000001, 1000000002})); // the server's own numbers
    QList<int> replyFlags;
    for (const QJsonObject &reply : client->eventsNamed("reply")) {
        replyFlags << reply.value("randomFlag").toInt();
    }
    std::sort(replyFlags.begin(), replyFlags.end());
    // The client's own requests count from 1 while the server's count from 1000000000, so calls
    // running in both directions on one connection keep separate numbers.
    QCOMPARE(replyFlags, (QList<int>{1, 2, 3}));
    QVERIFY(client->eventsNamed("failed").isEmpty());
}

void ServiceTest::strictServerDropsWhatIsNotAnAction_data()
{
    // Each row becomes one run of the test function below, with its own server and port.
    QTest::addColumn<QString>("action");
    QTest::newRow("a public slot that is not listed") << "notListed";
    QTest::newRow("deleteLater") << "deleteLater";
    QTest::newRow("the clipboard's text action") << "SetClipboardToText";
}

void ServiceTest::strictServerDropsWhatIsNotAnAction()
{
    QFETCH(QString, action);

    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict"}, &port);
    QVERIFY(server);
    // The dropped request (payload "abc", randomFlag 1), then an echo in the same write.
    auto peer = lantest::startPeer({"send", "--connect", address(port), "--before", action, "--action",
                                    "echo", "--payload-text", "after"});
    const QJsonObject reply = peer->waitForEvent("reply");
    QCOMPARE(reply.value("payload").toString(), QString("after"));
    // The dropped request used number 1, so flag 2 shows that this reply answers the echo. It also
    // shows that the connection survived the drop.
    QCOMPARE(reply.value("randomFlag").toInt(), 2);
    // The checks for missing events mean something only after the peer has ended and all its
    // output has been read.
    QVERIFY(peer->waitForFinished());
    QVERIFY(peer->eventsNamed("request").isEmpty()); // nothing came back for the dropped one
    QCOMPARE(peer->eventsNamed("reply").size(), 1);
    if (action == "SetClipboardToText") {
        // sentHeader events come in sending order, so the first belongs to the request given with
        // --before. The expected text is 48 hex digits, or 24 bytes, with randomFlag 1 in the
        // third to sixth byte.
        QCOMPARE(peer->eventsNamed("sentHeader").first().value("hex").toString(),
                 QString("7d0101000000013900000039000000010300000003000000"));
        QCOMPARE(peer->eventsNamed("sentHeader").first().value("bytes").toInt(), 84);
    }
    QByteArray log;
    // QTRY_VERIFY evaluates its expression repeatedly, and standardError() hands out each piece of
    // the log only once. Appending to log keeps the earlier pieces, so a message split across two
    // reads is still found.
    QTRY_VERIFY((log += server->standardError())
                    .contains("JQNetworkServer::onPackageReceived: processor is enable, but package "
                              "targetActionFlag not match: " +
                              action.toLatin1()));

    // A probe client asking for it fails once, after its reply wait.
    auto client = lantest::startProbe({"send", "--connect", address(port), "--action", action, "--reply-wait",
                                       "1000", "--payload-bytes", "3"});
    QVERIFY(client->waitForFinished(30000));
    QCOMPARE(client->exitCode(), 1);
    QCOMPARE(client->eventsNamed("failed").size(), 1);
    QVERIFY(client->eventsNamed("reply").isEmpty());
}

void ServiceTest::eightClientsLoadOneServer()
{
    // One file per client: files of one name would overwrite each other in the receive folder.
    for (int c = 0; c < 8; ++c) {
        QVERIFY(lantest::writeRandomFile(QStringLiteral("%1/twenty-%2.bin").arg(temp_).arg(c), 20 * 1048576,
                                         static_cast<quint64>(c)));
    }
    // The %1 is left unfilled here: the probe receives the pattern, not the path of one file.
    const QString file = temp_ + "/twenty-%1.bin";
    const QString receive = temp_ + "/load";
    QVERIFY(QDir().mkpath(receive));
    quint16 port = 0;
    auto server = lantest::startProbeServer({"--listen", "127.0.0.1:0", "--receive-dir", receive}, &port);
    QVERIFY(server);
    // All 168 requests are sent at once; under sanitizers the last replies come long after the default
    // 30 s reply wait would have failed them.
    auto clients = lantest::startProbe({"send", "--connect", address(port), "--clients", "8", "--repeat",
                                        "20", "--action", "echo", "--sizes", "0,1024,5242880", "--file", file,
                                        "--file-action", "fileSha256", "--reply-wait", "600000"});
    QVERIFY(clients->waitForFinished(600000));
    // value(0) gives an empty object if the probe printed no "done" event, so the comparisons
    // below fail instead of reading past the end of the list.
    const QJsonObject done = clients->eventsNamed("done").value(0);
    // Each client makes 20 echo requests and one file request, so 8 * 21 = 168 must succeed. The
    // details are printed before the QCOMPARE lines because a failing QCOMPARE leaves the function
    // at once.
    if (done.value("succeeded").toInt() != 8 * 21) {
        // Which requests failed, and what the two sides said of their connections.
        QStringList failed;
        for (const QJsonObject &event : clients->eventsNamed("failed"))
            failed << QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
        qInfo().noquote() << "failed requests:" << failed.join(' ');
        qInfo().noquote() << "client events: remoteClosed" << clients->eventsNamed("remoteClosed").size();
        qInfo().noquote() << "client log:" << clients->standardError().right(4000);
        qInfo().noquote() << "server log:" << server->standardError().right(4000);
    }
    QCOMPARE(done.value("succeeded").toInt(), 8 * 21);
    QCOMPARE(done.value("failed").toInt(), 0);
    QCOMPARE(clients->exitCode(), 0);

    const QList<QJsonObject> replies = clients->eventsNamed("reply");
    QCOMPARE(replies.size(), 8 * 21);
    int files = 0;
    for (const QJsonObject &reply : replies) {
        QVERIFY2(reply.value("match").toBool(), qPrintable(QJsonDocument(reply).toJson()));
        // Of the 168 replies, 160 answer echoes and 8 answer files, one per client.
        files += reply.value("action").toString() == "fileSha256" ? 1 : 0;
    }
    QCOMPARE(files, 8);

    // Accepted in turn on the four socket threads: two connections on each.
    QMap<QString, int> perThread;
    // operator[] starts a thread name not seen before at 0, so the map ends with one entry per
    // thread that accepted something. Eight connections in turn over four threads must give four
    // entries of 2.
    for (const QJsonObject &accepted : server->eventsNamed("accepted")) {
        ++perThread[accepted.value("thread").toString()];
    }
    QCOMPARE(perThread.size(), 4);
    for (int count : perThread) {
        QCOMPARE(count, 2);
    }
}

void ServiceTest::refusedPeerFailsItsRequestOnce()
{
    quint16 port = 0;
    auto server =
        lantest::startProbeServer({"--listen", "127.0.0.1:0", "--strict", "--allow", "127.0.0.2"}, &port);
    QVERIFY(server);
    auto client =
        lantest::startProbe({"send", "--connect", address(port), "--action", "echo", "--payload-bytes", "5"});
    QVERIFY(client->waitForFinished(30000));
    QCOMPARE(client->exitCode(), 1);
    // Collects the client's whole event output, so that a wrong number of failures is reported
    // together with what happened.
    QByteArray seen;
    for (const QJsonObject &event : client->events()) {
        seen += QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    }
    QVERIFY2(client->eventsNamed("failed").size() == 1, (seen + client->standardError()).constData());
    QVERIFY(client->eventsNamed("reply").isEmpty());
    // The server is still running, so its event is waited for instead of being expected among the
    // lines already read.
    QCOMPARE(server->waitForEvent("refused").value("peer").toString(), QString("127.0.0.1"));
    QVERIFY(server->eventsNamed("accepted").isEmpty());
}

ORVANE_TEST_MAIN(ServiceTest)
#include "tst_service.moc"
