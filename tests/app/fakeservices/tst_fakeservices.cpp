#include "fakeservices.h"
#include "testhome.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

using orvane::test::FakeRoute;
using orvane::test::FakeServices;

namespace
{

// The status stays 0 when no HTTP answer came, and location is empty when the answer has no such
// header.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray location;
};

// Sends one request and blocks, with the event loop running, for up to 10 seconds, so a server in
// the same process can answer meanwhile. The X-Probe header is there for recordsAndLogsRequests to
// find again.
Answer fetch(const QString &url, const QByteArray &method = "GET", const QByteArray &body = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("X-Probe", "yes");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    (void)QTest::qWaitFor([reply] { return reply->isFinished(); },
                          10000); // an unfinished reply has no status
    Answer a;
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.body = reply->readAll();
    a.location = reply->rawHeader("Location");
    // The reply goes before the manager it came from, which is destroyed at the end of the
    // function.
    delete reply;
    return a;
}

// A request line that QNetworkAccessManager would normalise away.
QByteArray rawGet(quint16 port, const QByteArray &target)
{
    QTcpSocket socket;
    QSignalSpy connected(&socket, &QTcpSocket::connected);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!connected.wait())
        return {};
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // The spy may be made after the write: the answer is only read once wait() runs the event
    // loop. The loop below ends with the blank line after the headers or when a wait times out.
    QSignalSpy readyRead(&socket, &QTcpSocket::readyRead);
    QByteArray answer;
    while (!answer.contains("\r\n\r\n") && readyRead.wait())
        answer += socket.readAll();
    // Keeps the status line only, such as "HTTP/1.1 404 Not Found".
    return answer.left(answer.indexOf("\r\n"));
}

// QVERIFY leaves only this helper when it fails. The test is marked as failed, but its caller runs
// on.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestFakeServices : public QObject
{
    Q_OBJECT

private slots:
    void servesFilesBelowRootOnly_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::newRow("file") << QByteArray("/a/version.json") << QByteArray("HTTP/1.1 200 OK");
        QTest::newRow("missing") << QByteArray("/a/none.json") << QByteArray("HTTP/1.1 404 Not Found");
        QTest::newRow("folder") << QByteArray("/a") << QByteArray("HTTP/1.1 404 Not Found");
        QTest::newRow("dot-dot") << QByteArray("/../secret.txt") << QByteArray("HTTP/1.1 404 Not Found");
        // Decoded, this is /a/../../secret.txt: one step back to the root and one above it, where
        // the test puts secret.txt.
        QTest::newRow("encoded dot-dot")
            << QByteArray("/a/%2e%2e/%2e%2e/secret.txt") << QByteArray("HTTP/1.1 404 Not Found");
    }
    void servesFilesBelowRootOnly()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, statusLine);
        QTemporaryDir dir;
        writeFile(dir.filePath("root/a/version.json"), R"({"Version":"1.0.3"})");
        // The file really exists next to the root, so a 404 shows that the server refused to leave
        // the root and not that there was nothing to find.
        writeFile(dir.filePath("secret.txt"), "secret");
        FakeServices services;
        services.setRoot(dir.filePath("root"));
        QVERIFY(services.listen());
        QCOMPARE(rawGet(services.port(), target), statusLine);
    }

    void routesFromFileWinOverFiles()
    {
        QTemporaryDir dir;
        // The same path exists as a file and as a route. The 302 below can only come from the
        // route.
        writeFile(dir.filePath("root/old.json"), "file");
        writeFile(dir.filePath("routes.json"), R"([
            {"path": "/old.json", "status": 302, "headers": {"Location": "{base}/new.json"}},
            {"path": "/new.json", "method": "GET", "body": {"code": 0}},
            {"path": "/new.json", "method": "POST", "status": 500, "body": "posted"}
        ])");
        FakeServices services;
        services.setRoot(dir.filePath("root"));
        QString error;
        // Loaded before listen(), yet the answer must carry the address in use: "{base}/new.json"
        // arrives as baseUrl() followed by /new.json.
        QVERIFY2(services.loadRoutes(dir.filePath("routes.json"), &error), qPrintable(error));
        QVERIFY(services.listen());

        const Answer redirect = fetch(services.baseUrl() + "/old.json");
        QCOMPARE(redirect.status, 302);
        QCOMPARE(redirect.location, (services.baseUrl() + "/new.json").toLatin1());
        // A JSON object as body is sent in compact form, so {"code": 0} arrives without the space,
        // while a string body such as "posted" is sent without its quotes.
        QCOMPARE(fetch(services.baseUrl() + "/new.json").body, QByteArray(R"({"code":0})"));
        // Same path as the request before, but the method selects the other route.
        const Answer posted = fetch(services.baseUrl() + "/new.json", "POST", "x");
        QCOMPARE(posted.status, 500);
        QCOMPARE(posted.body, QByteArray("posted"));
    }

    // A route without a path matches nothing, so loading fails, and the error text has to name the
    // missing member.
    void badRoutesFileIsReported()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("routes.json"), R"([{"status": 200}])");
        FakeServices services;
        QString error;
        QVERIFY(!services.loadRoutes(dir.filePath("routes.json"), &error));
        QVERIFY(error.contains("path"));
    }

    void recordsAndLogsRequests()
    {
        QTemporaryDir dir;
        FakeServices services;
        QVERIFY(services.setLogFile(dir.filePath("req.log")));
        QVERIFY(services.listen());
        fetch(services.baseUrl() + "/v1/x?key=1&b=%20", "POST", R"({"a":1})");
        fetch(services.baseUrl() + "/second", "GET");

        QCOMPARE(services.requests().size(), 2);
        const auto first = services.requests().first();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.path, QString("/v1/x"));
        // The query is kept apart from the path and stays percent-encoded, so "%20" is not turned
        // into a space.
        QCOMPARE(first.query, QString("key=1&b=%20"));
        // Sent as X-Probe and asked for in lower case: the lookup ignores case, as HTTP header
        // names do.
        QCOMPARE(first.header("x-probe"), QByteArray("yes"));
        QCOMPARE(first.body, QByteArray(R"({"a":1})"));

        // The server is still alive here, so each entry must have reached the file by the time its
        // request was answered.
        QFile log(dir.filePath("req.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log holds one JSON object a line. Trimming drops the last line break, which would
        // otherwise give a third, empty entry.
        const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QJsonObject line = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(line.value("method").toString(), QString("POST"));
        QCOMPARE(line.value("path").toString(), QString("/v1/x"));
        QCOMPARE(line.value("query").toString(), QString("key=1&b=%20"));
        QCOMPARE(line.value("headers").toObject().value("X-Probe").toString(), QString("yes"));
        QCOMPARE(line.value("body").toString(), QString(R"({"a":1})"));
    }

    void bodyPiecesArriveWhole_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("content-length") << false;
        QTest::newRow("chunked") << true;
    }
    void bodyPiecesArriveWhole()
    {
        QFETCH(bool, chunked);
        FakeServices services;
        FakeRoute route;
        route.path = "/pieces";
        // In chunked encoding a chunk of length zero ends the body. If the empty piece were sent
        // as it is, the client would stop after "ab" instead of getting "abcdef".
        route.chunks = {"ab", "", "cd", "ef"};
        route.chunked = chunked;
        services.addRoute(route);
        QVERIFY(services.listen());
        QCOMPARE(fetch(services.baseUrl() + "/pieces").body, QByteArray("abcdef"));
    }

    void commandLineServesAndLogs()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("root/TolvoDriver/Software/repositoryAudioWin/version.json"),
                  R"({"Version":"1.0.3","IsPush":"1"})");
        QProcess process;
        process.start(FAKE_SERVICES_BINARY,
                      {"--root", dir.filePath("root"), "--log", dir.filePath("req.log")});
        QVERIFY(process.waitForStarted(5000));
        // Waits for a whole line, as the output may come in parts. It also ends on a timeout or
        // when the program exits; base is then empty and the check below fails.
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        const QString base = QString::fromUtf8(process.readLine()).trimmed();
        QVERIFY2(base.startsWith("http://127.0.0.1:"), qPrintable(base));

        const Answer a = fetch(base + "/TolvoDriver/Software/repositoryAudioWin/version.json");
        // kill() gives the program no chance to flush on exit, so the log line has to be on disk
        // already.
        process.kill();
        process.waitForFinished(5000);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, QByteArray(R"({"Version":"1.0.3","IsPush":"1"})"));
        QFile log(dir.filePath("req.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Compares raw text, so the log must be compact JSON with its slashes not escaped.
        QVERIFY(log.readAll().contains(R"("path":"/TolvoDriver/Software/repositoryAudioWin/version.json")"));
    }
};

ORVANE_TEST_MAIN(TestFakeServices)
#include "tst_fakeservices.moc"
