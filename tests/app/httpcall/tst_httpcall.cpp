/*
 * Exercises the asynchronous HttpCall against a fake HTTP server held by the test itself, checking
 * both what the callback is given and what the server received. Most cases hand a starter function
 * to answerOf(), which supplies the context object and the callback, runs the event loop until an
 * answer is there and returns it. The cases about a destroyed context and about overlapping calls
 * start HttpCall directly, because they need control of the context's life or several calls at
 * once. Wherever a server is used, it listens before its base address goes into a request.
 */
#include "core/httpcall.h"
#include "fakeservices.h"
#include "manualclock.h"
#include "testhome.h"

#include <QApplication>
#include <QHttpMultiPart>
#include <QNetworkRequest>
#include <QTimer>

#include <functional>
#include <optional>

using orvane::test::FakeRoute;
using orvane::test::FakeServices;

namespace
{

// The Location header is added just when a location is given, so a route built with three
// arguments carries no redirect target.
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

// A route the server takes and never answers.
FakeRoute silentRoute(const QString &path)
{
    FakeRoute r;
    r.path = path;
    r.silent = true;
    return r;
}

QNetworkRequest request(const QString &url)
{
    return QNetworkRequest(QUrl(url));
}

// How long a wait for the fake server on loopback may take before the case fails; a wait ends as
// soon as the answer comes.
constexpr int kServerMs = 10000;

// Starts a call with a context of its own and waits for its answer, which must come exactly once.
std::optional<HttpCall::Result> answerOf(const std::function<void(QObject *, HttpCall::Done)> &start)
{
    // The call is tied to this object, which goes when the function returns. A call still
    // unanswered after the wait is thereby dropped, the behaviour aGoneContextDropsTheCall()
    // checks on its own.
    QObject context;
    std::optional<HttpCall::Result> answer;
    int answers = 0;
    start(&context, [&](const HttpCall::Result &result) {
        answer = result;
        ++answers;
    });
    if (!QTest::qWaitFor([&answers] { return answers > 0; }, kServerMs))
        return std::nullopt;
    // One more pass over the queued events lets a wrongly repeated answer arrive. The count would
    // then be 2 and the caller gets nullopt, just as when no answer came, so its QVERIFY(result)
    // fails in both cases.
    QCoreApplication::processEvents();
    return answers == 1 ? answer : std::nullopt;
}

} // namespace

// Qt Test runs a slot once for each row of its matching _data slot, so every row gets new local
// objects: a server, request list or counter from one row is not seen by the next.
class TestHttpCall : public QObject
{
    Q_OBJECT

private slots:
    // The expected ok follows the status: true for 200 and 302, false for 404 and 500. The body is
    // expected in full in all four rows, so a caller can still read the JSON of a failed answer.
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
        // Each row's answer carries a Location, even the 200. Its value needs the server's base
        // address, which is why listen() comes before the routes in this case.
        services.addRoute(route("/v1/x", status, body, (services.baseUrl() + "/v1/target").toLatin1()));
        services.addRoute(route("/v1/target", 200, "target"));

        const auto result = answerOf([&](QObject *context, HttpCall::Done done) {
            HttpCall::get(request(services.baseUrl() + "/v1/x"), 30000, context, done);
        });
        QVERIFY(result);
        QCOMPARE(result->ok, ok);
        QCOMPARE(result->body, body);
        // Had the 302 been followed, the server would have counted two requests and the body would
        // be "target" instead of "moved".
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

        const auto result = answerOf([&](QObject *context, HttpCall::Done done) {
            HttpCall::post(r, R"({"type":"home_product_list"})", 30000, context, done);
        });
        QVERIFY(result && result->ok);
        QCOMPARE(result->body, QByteArray(R"({"code":0})"));
        bool traced = false;
        // The answer may hold other headers beside X-Trace, so the list is searched for the pair
        // instead of being compared as a whole.
        for (const auto &h : result->headers)
            traced = traced || (h.first == "X-Trace" && h.second == "42");
        QVERIFY(traced);
        // value(0) yields an empty record when no request arrived, so the comparisons below fail
        // in the ordinary way instead of reading past the end of the list.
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
        const auto result = answerOf([&](QObject *context, HttpCall::Done done) {
            // The multipart is created without a parent and nothing here deletes it; the case
            // leaves that to postMultiPart(), which is given the bare pointer.
            auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           R"(form-data; name="file"; filename="p.json")");
            part.setBody(R"({"profile":1})");
            multi->append(part);
            HttpCall::postMultiPart(request(services.baseUrl() + "/upload"), multi, 30000, context, done);
        });
        QVERIFY(result && result->ok);
        const auto sent = services.requests().value(0);
        // Qt appends a boundary to the content type and sets delimiters and part headers around
        // the content, so the header is matched by its start and the body by containing the part.
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(sent.body.contains(R"({"profile":1})"));
    }

    // After a time-out the reply is dropped: its connection closes and nothing of it runs later.
    void timeOutGivesUpOnSilentServer()
    {
        FakeServices services;
        services.addRoute(silentRoute("/silent"));
        QVERIFY(services.listen());
        // The spy is set up before the call, since the connection may close while answerOf() is
        // still running. For the same reason the last check looks at the count first: wait() takes
        // notice of new signals alone.
        QSignalSpy closed(&services, &FakeServices::connectionClosed);
        ManualClock clock;
        // Once the server holds the request, the time-out's time passes at once.
        connect(&services, &FakeServices::requestReceived, &services, [&clock] { clock.advance(300); });

        const auto result = answerOf([&](QObject *context, HttpCall::Done done) {
            // The limit of 300 is measured on the manual clock, which the handler above moves by
            // exactly 300. Reaching the limit is thus enough to end the call, and no real waiting
            // is involved.
            HttpCall::get(request(services.baseUrl() + "/silent"), 300, context, done,
                          Budget::Input::ServiceReply, clock);
        });
        QVERIFY(result);
        QVERIFY(!result->ok);
        QVERIFY(result->body.isEmpty());
        QCOMPARE(services.requests().size(), 1);
        // The real socket closing on the server's side.
        QVERIFY(closed.count() > 0 || closed.wait(kServerMs));
    }

    // A refused address sends nothing, and its failure arrives later like any answer: the caller
    // never sees its callback run inside its own call.
    void refusedAddressAnswersLater_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("no service root") << "v1/ads/openApi/list";
        QTest::newRow("empty") << QString();
        QTest::newRow("other scheme") << "ftp://127.0.0.1/list";
    }
    void refusedAddressAnswersLater()
    {
        QFETCH(QString, url);
        bool returned = false;
        bool answeredInside = false;
        const auto result = answerOf([&](QObject *context, HttpCall::Done done) {
            // done is captured by copy because it is a parameter of the starter function, which
            // has returned by the time a late answer comes. The two flags belong to the test
            // method and outlive the wait, so references do for them.
            HttpCall::get(request(url), 30000, context, [&, done](const HttpCall::Result &r) {
                // returned turns true right after get() comes back. A callback run within get()
                // would still find it false and set answeredInside.
                answeredInside = !returned;
                done(r);
            });
            returned = true;
        });
        QVERIFY(result);
        QVERIFY(!answeredInside);
        QVERIFY(!result->ok);
        QVERIFY(result->body.isEmpty());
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
        // The certificate is trusted for as long as this object lives, so it is held at method
        // level, outside the if, to cover the whole call.
        std::unique_ptr<orvane::test::TrustFixtureCertificate> trust;
        if (trusted)
            trust = std::make_unique<orvane::test::TrustFixtureCertificate>();
        FakeServices services;
        services.addRoute(route("/v1/x", 200, R"({"code":0})"));
        QVERIFY(services.listen(true));
        const auto result = answerOf([&](QObject *context, HttpCall::Done done) {
            HttpCall::get(request(services.baseUrl() + "/v1/x"), 30000, context, done);
        });
        QVERIFY(result);
        QCOMPARE(result->ok, trusted);
        // With an untrusted certificate the TLS handshake fails before any HTTP is sent, so the
        // server must have counted no request at all.
        QCOMPARE(services.requests().size(), trusted ? 1 : 0);
    }

    // What the answer was for goes before it comes: the request is aborted and nothing runs.
    void aGoneContextDropsTheCall()
    {
        FakeServices services;
        services.addRoute(silentRoute("/silent"));
        QVERIFY(services.listen());
        QSignalSpy closed(&services, &FakeServices::connectionClosed);
        int answers = 0;
        {
            // The inner block sets the context's lifetime: it is destroyed at the closing brace
            // while the server still owes its answer.
            QObject context;
            HttpCall::get(request(services.baseUrl() + "/silent"), 0, &context,
                          [&answers](const HttpCall::Result &) { ++answers; });
            // The request must have reached the server before the context goes. Otherwise the call
            // could be dropped before anything was sent, and the close awaited below would prove
            // nothing.
            QTRY_COMPARE_WITH_TIMEOUT(services.requests().size(), 1, kServerMs);
        }
        QVERIFY(closed.count() > 0 || closed.wait(kServerMs));
        // Anything the aborted reply had queued runs here, so a late callback would be counted
        // before the check for 0.
        QCoreApplication::processEvents();
        QCOMPARE(answers, 0);
    }

    // The window's loop goes on while a call waits: a second call started meanwhile answers first.
    void callsDoNotWaitForEachOther()
    {
        FakeServices services;
        FakeRoute outer = route("/outer", 200, "outer");
        // The delay keeps the first call open while the second is sent and answered. If calls were
        // handled one after the other, "outer:outer" would come first in the list.
        outer.delayMs = 300;
        services.addRoute(outer);
        services.addRoute(route("/inner", 200, "inner"));
        QVERIFY(services.listen());
        QObject context;
        QStringList order;
        HttpCall::get(request(services.baseUrl() + "/outer"), 30000, &context,
                      [&order](const HttpCall::Result &r) { order << "outer:" + r.body; });
        HttpCall::get(request(services.baseUrl() + "/inner"), 30000, &context,
                      [&order](const HttpCall::Result &r) { order << "inner:" + r.body; });
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, kServerMs);
        QCOMPARE(order, (QStringList{"inner:inner", "outer:outer"}));
    }
};

ORVANE_TEST_MAIN(TestHttpCall)
#include "tst_httpcall.moc"
