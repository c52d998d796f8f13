/*
 * Exercises HttpServerSyncHandler, whose calls return the answer directly and run an event loop
 * while they wait. The fake server and the test's own handlers do their work inside that loop, so
 * a single blocking call can be answered, timed out, interrupted by application exit or joined by
 * a second call. Some cases use the static functions, which return a Result; others use a handler
 * object built on a clock, which returns success and writes headers and body into the caller's
 * variables. The server has to listen before a call is made, as nothing after the call runs until
 * it returns.
 */
#include "core/httpserversynchandler.h"
#include "fakeservices.h"
#include "manualclock.h"
#include "testhome.h"

#include <QApplication>
#include <QHttpMultiPart>
#include <QNetworkRequest>
#include <QTimer>

using orvane::test::FakeRoute;
using orvane::test::FakeServices;

namespace
{

// An empty location means that no Location header is sent; the redirect case passes one, the
// others leave it out.
FakeRoute route(const QString &path, int status, const QByteArray &body, const QByteArray &location = {})
{
    FakeRoute r;
    r.path = path;
    r.status = status;
    r.body = body;
    if (!location.isEmpty())
        r.headers.append({QByteArray("Location"), location});
    return r;
}

QNetworkRequest request(const QString &url)
{
    return QNetworkRequest(QUrl(url));
}

// How long a wait for the fake server on loopback may take before the case fails; a wait ends as
// soon as its signal comes.
constexpr int kServerMs = 10000;

} // namespace

// Handlers connected to the server's signals run while a call is blocking, nested inside it on the
// same stack. The time-out, exit and nesting cases all rely on this to act in the middle of a
// wait.
class TestHttpSync : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << 200 << QByteArray(R"({"code":0,"msg":"ok","data":[]})") << true;
        QTest::newRow("404 with JSON") << 404 << QByteArray(R"({"code":404,"msg":"gone"})") << false;
        QTest::newRow("500 with JSON") << 500 << QByteArray(R"({"code":500,"msg":"boom"})") << false;
        // Redirects are not followed: the 3xx answer is the result.
        QTest::newRow("302") << 302 << QByteArray("moved") << true;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        FakeServices services;
        QVERIFY(services.listen());
        // Each row's answer names /v1/target as its Location, which requires the base address and
        // so a server that is already listening. A followed redirect would show up as the body
        // "target" and a second request.
        services.addRoute(route("/v1/x", status, body, (services.baseUrl() + "/v1/target").toLatin1()));
        services.addRoute(route("/v1/target", 200, "target"));

        const auto result = HttpServerSyncHandler::syncGet(request(services.baseUrl() + "/v1/x"), 30000);
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.body, body);
        QCOMPARE(services.requests().size(), 1);
    }

    void postSendsBodyAndReturnsHeaders()
    {
        FakeServices services;
        FakeRoute answer = route("/v1/ads/openApi/list", 200, R"({"code":0})");
        answer.headers.append({QByteArray("X-Trace"), QByteArray("42")});
        services.addRoute(answer);
        QVERIFY(services.listen());
        QNetworkRequest r = request(services.baseUrl() + "/v1/ads/openApi/list");
        r.setRawHeader("Content-Type", "application/json;charset=UTF-8");
        r.setRawHeader("lang", "zh");

        HttpServerSyncHandler handler(Clock::system());
        HttpServerSyncHandler::HeaderPairs headers;
        // The body starts out non-empty so that the comparison below proves it was replaced:
        // appending to it would give "stale" followed by the JSON.
        QByteArray body = "stale";
        QVERIFY(handler.post(r, R"({"type":"home_product_list"})", headers, body, 30000));
        QCOMPARE(body, QByteArray(R"({"code":0})"));
        bool traced = false;
        for (const auto &h : headers)
            traced = traced || (h.first == "X-Trace" && h.second == "42");
        QVERIFY(traced);
        // An empty request list gives an empty record here, so a request that never arrived fails
        // the comparisons without an invalid access.
        const auto sent = services.requests().value(0);
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.body, QByteArray(R"({"type":"home_product_list"})"));
        QCOMPARE(sent.header("lang"), QByteArray("zh"));
    }

    void postsMultiPart()
    {
        FakeServices services;
        services.addRoute(route("/upload", 200, R"({"code":0})"));
        QVERIFY(services.listen());
        // The multipart is held by a shared pointer, so the test keeps its own reference across
        // the call and the object is deleted when the last holder lets go.
        QSharedPointer<QHttpMultiPart> multi(new QHttpMultiPart(QHttpMultiPart::FormDataType));
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       R"(form-data; name="file"; filename="p.json")");
        part.setBody(R"({"profile":1})");
        multi->append(part);

        const auto result =
            HttpServerSyncHandler::syncPostMultiPart(request(services.baseUrl() + "/upload"), multi, 30000);
        QVERIFY(result.ok);
        const auto sent = services.requests().value(0);
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(sent.body.contains(R"({"profile":1})"));
    }

    // After a time-out the reply is dropped: its connection closes and nothing of it runs later.
    void timeOutGivesUpOnSilentServer()
    {
        FakeServices services;
        FakeRoute silent;
        silent.path = "/silent";
        silent.silent = true;
        services.addRoute(silent);
        QVERIFY(services.listen());
        QSignalSpy closed(&services, &FakeServices::connectionClosed);
        ManualClock clock;
        // Once the server holds the request, the time-out's time passes at once.
        connect(&services, &FakeServices::requestReceived, &services, [&clock] { clock.advance(300); });

        HttpServerSyncHandler handler(clock);
        // The old content must be gone after a time-out as well. Otherwise a caller that looked at
        // the body alone could take an earlier answer for this one.
        QByteArray body = "stale";
        // The handler counts its limit on the manual clock. The advance by 300 happens inside this
        // call, as soon as the server reports the request, and just reaches the limit of 300.
        QVERIFY(!handler.get(request(services.baseUrl() + "/silent"), body, 300));
        QVERIFY(body.isEmpty());
        QCOMPARE(services.requests().size(), 1);
        // The real socket closing on the server's side.
        QVERIFY(closed.count() > 0 || closed.wait(kServerMs));
    }

    void refusesAddressWithoutWaiting_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("no service root") << "v1/ads/openApi/list";
        QTest::newRow("empty") << QString();
        QTest::newRow("other scheme") << "ftp://127.0.0.1/list";
    }
    void refusesAddressWithoutWaiting()
    {
        QFETCH(QString, url);
        bool loopRan = false;
        // A timer of 0 ms fires as soon as any event loop runs, so it serves as a probe: if
        // loopRan is still false after the call, the address was refused without waiting. The
        // probe refers to a local variable and must therefore fire before the method ends.
        QTimer::singleShot(0, this, [&] { loopRan = true; });
        const auto result = HttpServerSyncHandler::syncGet(request(url), 30000);
        QVERIFY(!result.ok);
        QVERIFY(result.body.isEmpty());
        QVERIFY2(!loopRan, "an event loop ran for a refused address");
        QCoreApplication::processEvents(); // the probe's timer runs now, not in the next case
    }

    void tlsIsChecked_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("self-signed") << false;
        QTest::newRow("trusted") << true;
    }
    void tlsIsChecked()
    {
        QFETCH(bool, trusted);
        // Trust lasts as long as this object, so it is declared outside the if and stays in place
        // during the call.
        std::unique_ptr<orvane::test::TrustFixtureCertificate> trust;
        if (trusted)
            trust = std::make_unique<orvane::test::TrustFixtureCertificate>();
        FakeServices services;
        services.addRoute(route("/v1/x", 200, R"({"code":0})"));
        QVERIFY(services.listen(true));
        const auto result = HttpServerSyncHandler::syncGet(request(services.baseUrl() + "/v1/x"), 30000);
        QCOMPARE(result.ok, trusted);
        // An untrusted certificate breaks off the TLS handshake, and no HTTP request gets as far
        // as the server's list.
        QCOMPARE(services.requests().size(), trusted ? 1 : 0);
    }

    void applicationExitEndsTheWait_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exit 0") << 0;
        QTest::newRow("exit 1") << 1;
    }
    void applicationExitEndsTheWait()
    {
        QFETCH(int, exitCode);
        FakeServices services;
        FakeRoute silent;
        silent.path = "/silent";
        silent.silent = true;
        services.addRoute(silent);
        QVERIFY(services.listen());
        // Exit is asked for when the server holds the request, which is certain to be in the
        // middle of the wait. The silent route gives no answer that could end the call first.
        connect(&services, &FakeServices::requestReceived, this,
                [exitCode] { QCoreApplication::exit(exitCode); });

        bool returned = false;
        HttpServerSyncHandler::Result result;
        // The result starts as ok, so the check for failure below can pass only if syncGet()
        // returned and its result was assigned.
        result.ok = true;
        // The call is started from a timer so that it runs inside exec(). QCoreApplication::exit()
        // has no effect unless an event loop is running, and here it must end both the call's own
        // wait and the application's loop.
        QTimer::singleShot(0, this, [&] {
            result = HttpServerSyncHandler::syncGet(request(services.baseUrl() + "/silent"), 0);
            returned = true;
        });
        QCoreApplication::exec();
        QVERIFY(returned);
        QVERIFY(!result.ok);
        QVERIFY(result.body.isEmpty());
    }

    // A call made while another waits returns first; both get their own answers.
    void nestedCallsReturnInOrder()
    {
        FakeServices services;
        FakeRoute outer = route("/outer", 200, "outer");
        outer.delayMs = 100;
        services.addRoute(outer);
        services.addRoute(route("/inner", 200, "inner"));
        QVERIFY(services.listen());
        QStringList order;
        connect(&services, &FakeServices::requestReceived, this, [&](int index) {
            // The inner request raises this signal too. Without the check on the path the handler
            // would start another inner call for each one it made, without end.
            if (services.requests().at(index).path != "/outer")
                return;
            // This call runs on top of the outer one's wait, so the outer call cannot return
            // before it does, even if its answer is due after 100 ms. The list thus receives
            // "inner:inner" first and "outer:outer" once the outer call is back.
            const auto inner = HttpServerSyncHandler::syncGet(request(services.baseUrl() + "/inner"), 30000);
            order << "inner:" + inner.body;
        });
        const auto outerResult =
            HttpServerSyncHandler::syncGet(request(services.baseUrl() + "/outer"), 30000);
        order << "outer:" + outerResult.body;
        QCOMPARE(order, (QStringList{"inner:inner", "outer:outer"}));
        QVERIFY(outerResult.ok);
    }
};

ORVANE_TEST_MAIN(TestHttpSync)
#include "tst_httpsync.moc"
