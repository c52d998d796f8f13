// QR-code login and binding against the fake account and QR-login services: the order of the
// requests, the poll's pace, what a scan logs in or binds, and what stays out of the log.
#include "accountfixture.h"
#include "messagelog.h"
#include "testhome.h"

#include <QApplication>
#include <QUrlQuery>

using namespace orvane::test;

namespace
{
// The ticket is the last path segment of the code's address. The tests need it to tell the fake
// service which code was scanned.
QString ticketOf(const LoginManager *m)
{
    return m->wechatQRUrl().section(QLatin1Char('/'), -1);
}
} // namespace

// Each test has its own session with fake services, a fake clock and a manager. A manager call is
// wrapped in run so that its requests are answered before the checks; poll brings the next status
// request, script replaces the answer of one path, and requestsTo reads back what was asked. Tests
// that leave a code waiting stop the polling at the end.
class TestQr : public QObject
{
    Q_OBJECT

private slots:
    // Installed once before the first test, since the log check after a scan needs the messages
    // captured from the start of the login.
    void initTestCase() { MessageLog::install(); }

    void scanLogsInInOrder()
    {
        AccountSession s;
        LoginManager *m = s.start();
        // Kept for the comparison at the end: a login by scan must leave the stored configuration
        // as it was, byte for byte.
        const QByteArray config = s.configBytes();
        QSignalSpy loggedIn(m, &LoginManager::weixinLoginSuccess);
        // Limits the later search for secrets to what this login writes.
        MessageLog::clear();

        s.run([&] { m->getWechatQRcode(); });
        const QString ticket = ticketOf(m);
        QVERIFY(!ticket.isEmpty());
        QCOMPARE(m->wechatQRUrl(), s.services.baseUrl() + QStringLiteral("/connect/qrcode/") + ticket);
        // The service keeps the state issued with the ticket. It must come back unchanged in the
        // result request and in the login body.
        const QString state = s.services.accounts()->tickets().value(ticket).state;
        QVERIFY(!state.isEmpty());

        // Nothing before the first tick; two 408 polls, then the scan.
        s.clock.advance(LoginManager::kPollIntervalMs - 1);
        QCOMPARE(s.requestsTo(QStringLiteral("/connect/l/qrconnect")).size(), 0);
        // Completes the interval, so the first status request falls on exactly this millisecond.
        s.clock.advance(1);
        s.settle();
        s.poll();
        QCOMPARE(s.requestsTo(QStringLiteral("/connect/l/qrconnect")).size(), 2);
        // Status 405 hands over the scan's code "abc", which the next poll picks up.
        QVERIFY(s.services.accounts()->setScan(ticket, 405, QStringLiteral("abc")));
        // This third poll carries the whole chain: status, auth result and login are all done when
        // it returns.
        s.poll();
        QCOMPARE(loggedIn.count(), 1);

        QStringList order;
        for (const RecordedRequest &r : s.services.requests())
            order << r.path;
        // Polls are taken out because their number depends on how long the scan takes; the order
        // of the other four requests is fixed.
        order.removeAll(QStringLiteral("/connect/l/qrconnect"));
        QCOMPARE(order, (QStringList{QStringLiteral("/v1/vxAuth/getAuthUrl/xml"),
                                     QStringLiteral("/_fake/qr/page/") + ticket,
                                     QStringLiteral("/v1/vxAuth/getAuthResult"),
                                     QStringLiteral("/v1/vxAuth/login")}));
        QCOMPARE(s.requestsTo(QStringLiteral("/_fake/qr/page/") + ticket).first().header("Content-Type"),
                 QByteArray("application/xml"));
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthUrl/xml")).first().header("Content-Type"),
                 QByteArray("application/json"));
        const QList<RecordedRequest> polls = s.requestsTo(QStringLiteral("/connect/l/qrconnect"));
        QCOMPARE(polls.size(), 3);
        for (const RecordedRequest &p : polls) {
            QCOMPARE(p.header("Referer"), (s.services.baseUrl() + QStringLiteral("/")).toUtf8());
            // The query is the same for each poll, including the ones sent after a 408 answer.
            QCOMPARE(p.query, QStringLiteral("uuid=%1&last=404").arg(ticket));
        }
        const RecordedRequest result = s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthResult")).first();
        QCOMPARE(result.query, QStringLiteral("code=abc&state=%1").arg(state));
        QCOMPARE(result.header("lang"), QByteArray("zh"));
        // No token exists before the login, so the result request must go out without a bearer.
        QVERIFY(result.header("Authorization").isEmpty());
        const QJsonObject login =
            QJsonDocument::fromJson(s.requestsTo(QStringLiteral("/v1/vxAuth/login")).first().body).object();
        QCOMPARE(login.value(QStringLiteral("state")).toString(), state);
        // The user id is taken from the auth result and passed on to the login, so zero would mean
        // it was lost between the two steps.
        QVERIFY(login.value(QStringLiteral("id")).toInt() > 0);

        QCOMPARE(m->registerTip(), QStringLiteral("登录成功"));
        QVERIFY(m->loginSuccess());
        QVERIFY(m->weixinLogin());
        QVERIFY(!m->weixinBind());
        // The shared login state has to follow the manager, with the same token, since other parts
        // read it from there.
        QVERIFY(s.login.loginSuccess());
        QCOMPARE(s.login.token(), m->token());
        QVERIFY(!m->token().isEmpty());
        QCOMPARE(s.configBytes(), config);

        // Polling stopped with the result.
        s.poll();
        s.poll();
        QCOMPARE(s.requestsTo(QStringLiteral("/connect/l/qrconnect")).size(), 3);

        // The scan's code, the state and the token can each be used to act for the user, so none
        // may appear in the log. The offending line is printed on failure.
        for (const QString &line : MessageLog::startingWith(QString())) {
            QVERIFY2(!line.contains(QLatin1String("abc")), qPrintable(line));
            QVERIFY2(!line.contains(state), qPrintable(line));
            QVERIFY2(!line.contains(m->token()), qPrintable(line));
        }
    }

    void pollsGoToTheLongPollHost()
    {
        AccountSession s;
        // A second server stands in for the host that answers status requests, so the count on
        // each side shows where a poll went.
        FakeServices pollHost;
        FakeRoute waiting;
        waiting.path = QStringLiteral("/connect/l/qrconnect");
        // A 408 means still waiting, so polling goes on until the test stops it.
        waiting.body = "window.wx_errcode=408;";
        pollHost.addRoute(waiting);
        // The server has to be listening before its address is handed over through the
        // environment.
        QVERIFY(pollHost.listen());
        qputenv("ORVANE_URL_QR_POLL", pollHost.baseUrl().toUtf8());
        LoginManager *m = s.start();
        s.run([&] { m->getWechatQRcode(); });
        s.poll();
        QCOMPARE(pollHost.requestCount(QStringLiteral("/connect/l/qrconnect")), 1);
        // The poll goes to the other host, but the Referer still names the QR-login service.
        QCOMPARE(pollHost.requests().first().header("Referer"),
                 (s.services.baseUrl() + QStringLiteral("/")).toUtf8());
        QCOMPARE(s.requestsTo(QStringLiteral("/connect/l/qrconnect")).size(), 0);
        m->stopScanPolling();
        // The environment is shared by the whole process, so a variable left set would send the
        // polls of later tests to a server that is gone.
        qunsetenv("ORVANE_URL_QR_POLL");
    }

    void expiredCodeBringsANewTicket()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->getWechatQRcode(); });
        const QString first = m->wechatQRUrl();
        // Status 402 marks the code as expired. The manager then asks for a new one by itself,
        // which makes two address requests in all.
        QVERIFY(s.services.accounts()->setScan(ticketOf(m), 402, QString()));
        s.poll();
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthUrl/xml")).size(), 2);
        QVERIFY(!m->wechatQRUrl().isEmpty());
        QVERIFY(m->wechatQRUrl() != first);
        // The new code is being polled just like the first, so it has to be stopped here.
        m->stopScanPolling();
    }

    void pageWithoutUuidKeepsTheOldCode()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->getWechatQRcode(); });
        const QString first = m->wechatQRUrl();
        // Ends the polling of the first code. Any status request counted below would then come
        // from the second, failed attempt.
        m->stopScanPolling();
        // The address answer is in order and the fault lies one step later, in a page that holds
        // no ticket.
        s.script(QStringLiteral("/v1/vxAuth/getAuthUrl/xml"),
                 R"({"code":0,"data":{"url":"{base}/empty","state":"s1"}})");
        s.script(QStringLiteral("/empty"), "<html><body>no ticket</body></html>");
        s.run([&] { m->getWechatQRcode(); });
        // The earlier code stays on show, in contrast to a failed address request, which empties
        // it.
        QCOMPARE(m->wechatQRUrl(), first);
        s.poll();
        QCOMPARE(s.requestsTo(QStringLiteral("/connect/l/qrconnect")).size(), 0);
    }

    // Each row spoils one thing in the answer: the HTTP status, the JSON, the code or a field of
    // the data. All must end the same way.
    void authUrlFailures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("transport") << QByteArray() << 500;
        QTest::newRow("not JSON") << QByteArray("x") << 200;
        QTest::newRow("no code") << QByteArray(R"({"data":{"url":"u","state":"s"}})") << 200;
        QTest::newRow("code 1") << QByteArray(R"({"code":1,"data":{"url":"u","state":"s"}})") << 200;
        QTest::newRow("no data") << QByteArray(R"({"code":0})") << 200;
        QTest::newRow("no state") << QByteArray(R"({"code":0,"data":{"url":"u"}})") << 200;
    }

    void authUrlFailures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        AccountSession s;
        LoginManager *m = s.start();
        // A good code is fetched first, so that the empty address afterwards proves it was cleared
        // and not merely never set.
        s.run([&] { m->getWechatQRcode(); });
        QVERIFY(!m->wechatQRUrl().isEmpty());
        m->stopScanPolling();
        s.script(QStringLiteral("/v1/vxAuth/getAuthUrl/xml"), reply, status);
        s.run([&] { m->getWechatQRcode(); });
        QVERIFY(m->wechatQRUrl().isEmpty());
        // The service is there but failed: no reason to give beyond the empty code.
        QVERIFY(m->qrNotice().isEmpty());
    }

    // A service that is not configured is named as the reason for the missing code, and nothing is
    // asked; once it is configured the notice goes with the next request.
    void unconfiguredServiceIsTheReason_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("account service") << QByteArray("ORVANE_URL_AUTH");
        QTest::newRow("QR-login service") << QByteArray("ORVANE_URL_QR");
    }

    void unconfiguredServiceIsTheReason()
    {
        QFETCH(QByteArray, variable);
        AccountSession s;
        LoginManager *m = s.start();
        // The variable is changed after the manager has started, so the setting must be looked up
        // at each request and not kept from the start.
        const QByteArray kept = qgetenv(variable.constData());
        qputenv(variable.constData(), QByteArray());
        s.run([&] { m->getWechatQRcode(); });
        // Put back before the first check, because a failed check returns at once and would leave
        // the variable changed for later tests.
        qputenv(variable.constData(), kept);
        QVERIFY(m->wechatQRUrl().isEmpty());
        QCOMPARE(m->qrNotice(),
                 QStringLiteral("No QR code can be shown: the account service is not configured."));
        // With just the QR-login service unset, the account service is not asked either: both
        // settings are checked before the first request.
        QCOMPARE(s.services.requests().size(), 0);
        // The same manager recovers without a restart, and the notice disappears together with the
        // missing code.
        s.run([&] { m->getWechatQRcode(); });
        QVERIFY(!m->wechatQRUrl().isEmpty());
        QVERIFY(m->qrNotice().isEmpty());
    }

    void slowStatusDoesNotOverlap()
    {
        AccountSession s;
        // The last argument delays the answer, which keeps the first status request open while
        // further ticks fall due.
        s.script(QStringLiteral("/connect/l/qrconnect"), "window.wx_errcode=408;", 200, 2000);
        LoginManager *m = s.start();
        s.run([&] { m->getWechatQRcode(); });
        // Two more ticks fall due while the first status request waits for its answer.
        QTimer::singleShot(0, m, [&s] { s.clock.advance(2 * LoginManager::kPollIntervalMs); });
        // The zero timer fires inside the event loop that runs while this call waits, so the clock
        // jumps two intervals with the request still open. The count must then be 1, not 3.
        s.poll();
        QCOMPARE(s.requestsTo(QStringLiteral("/connect/l/qrconnect")).size(), 1);
        m->stopScanPolling();
    }

    void authResultCodes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("tip");
        // True where the failure makes the code useless and a new one is fetched at once.
        QTest::addColumn<bool>("newCode");
        QTest::newRow("2") << QByteArray(R"({"code":2})") << QStringLiteral("Not scanned") << true;
        QTest::newRow("10101") << QByteArray(R"({"code":10101})")
                               << QStringLiteral("WeChat authorization expired") << true;
        QTest::newRow("10103") << QByteArray(R"({"code":10103})")
                               << QStringLiteral("Failed to fetch WeChat user info") << true;
        QTest::newRow("unknown") << QByteArray(R"({"code":55})") << QStringLiteral("未知错误 (55)") << false;
        // A missing code counts as -1, so the usable id in the data is not taken.
        QTest::newRow("no code") << QByteArray(R"({"data":[{"id":4}]})") << QStringLiteral("未知错误 (-1)")
                                 << false;
        // Code 0 without an entry leaves no id to log in with: there is no message, no new code
        // and no login.
        QTest::newRow("empty data") << QByteArray(R"({"code":0,"data":[]})") << QString() << false;
    }

    void authResultCodes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, tip);
        QFETCH(bool, newCode);
        AccountSession s;
        s.script(QStringLiteral("/v1/vxAuth/getAuthResult"), reply);
        LoginManager *m = s.start();
        s.run([&] { m->getWechatQRcode(); });
        QVERIFY(s.services.accounts()->setScan(ticketOf(m), 405, QStringLiteral("k")));
        s.poll();
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthResult")).size(), 1);
        QCOMPARE(m->registerTip(), tip);
        // One address request belongs to the first code; a second appears when the result made the
        // manager renew it.
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthUrl/xml")).size(), newCode ? 2 : 1);
        QVERIFY(!m->loginSuccess());
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/login")).size(), 0);
        m->stopScanPolling();
    }

    void bindOriginalAccount()
    {
        AccountSession s;
        LoginManager *m = s.start();
        QSignalSpy loggedIn(m, &LoginManager::weixinLoginSuccess);
        QSignalSpy bound(m, &LoginManager::bindSuccessful);
        s.run([&] { m->getWechatQRcode(); });
        s.services.accounts()->setScan(ticketOf(m), 405, QStringLiteral("q1"));
        s.poll();
        // Without bind mode the scan logs the user in first; the bind to an existing account is a
        // separate step after it.
        QCOMPARE(loggedIn.count(), 1);

        // An empty password is turned down before anything is sent.
        s.run([&] { m->wechatBindUser(1, QStringLiteral("bob"), QString()); });
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/bind")).size(), 0);

        s.run([&] { m->wechatBindUser(1, QStringLiteral("bob"), QStringLiteral("pw2")); });
        QCOMPARE(bound.count(), 1);
        const RecordedRequest r = s.requestsTo(QStringLiteral("/v1/vxAuth/bind")).first();
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer ") + m->token().toUtf8());
        // The body is compact JSON, on one line.
        QVERIFY(!r.body.contains('\n'));
        QCOMPARE(s.stored(QStringLiteral("UserName")), QStringLiteral("bob"));
        QCOMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("true"));
        // The password goes to the keyring and the configuration gets an empty value, while the
        // user name and the login mark are stored there.
        QCOMPARE(s.stored(QStringLiteral("PassWord")), QString());
        QCOMPARE(s.keyring->entries,
                 (QMap<QString, QString>{{QStringLiteral("bob"), QStringLiteral("pw2")}}));
        QVERIFY(m->weixinBind());
        QCOMPARE(m->userAccount(), QStringLiteral("bob"));
    }

    void bindWechatKeepsStoredLoginThenLogoutDropsBearer()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // Both stores are noted after the password login. Binding by scan must change neither,
        // since the user stays logged in as alice.
        const QByteArray config = s.configBytes();
        const auto keyring = s.keyring->entries;
        QSignalSpy bound(m, &LoginManager::bindSuccessful);
        // Set before the code is requested, so that the scan binds to the logged-in account and
        // does not log in anew.
        m->setScanBind(true);
        s.run([&] { m->getWechatQRcode(); });
        s.services.accounts()->setScan(ticketOf(m), 405, QStringLiteral("b1"));
        s.poll();
        QCOMPARE(bound.count(), 1);
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/login")).size(), 0);
        const RecordedRequest bind = s.requestsTo(QStringLiteral("/v1/vxAuth/bind")).first();
        // Just the state is sent; a user name or password in the body would belong to the other
        // way of binding.
        QCOMPARE(QJsonDocument::fromJson(bind.body).object().keys(), QStringList{QStringLiteral("state")});
        QVERIFY(m->weixinBind());
        QCOMPARE(s.configBytes(), config);
        QCOMPARE(s.keyring->entries, keyring);

        // A later auth result while bind mode 2 stands: with a token, the bearer; after logout, none.
        s.run([&] { m->logOutSign(); });
        // Logging out also ends bind mode. If it stayed on, the next scan would try to bind with
        // no one logged in.
        QVERIFY(!m->scanBind());
        QSignalSpy loggedIn(m, &LoginManager::weixinLoginSuccess);
        s.run([&] { m->getWechatQRcode(); });
        s.services.accounts()->setScan(ticketOf(m), 405, QStringLiteral("b2"));
        s.poll();
        QCOMPARE(loggedIn.count(), 1);
        const QList<RecordedRequest> results = s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthResult"));
        QCOMPARE(results.size(), 2);
        // The two results are the bind scan and the scan after logout. The last has no bearer, so
        // the old token is gone from the requests too.
        QVERIFY(results.last().header("Authorization").isEmpty());
    }

    void qrLoginRefusals_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("tip");
        QTest::newRow("10001") << QByteArray(R"({"code":10001})")
                               << QStringLiteral("User ID cannot be empty");
        QTest::newRow("10006") << QByteArray(R"({"code":10006})")
                               << QStringLiteral("This account is already in use");
        QTest::newRow("10020") << QByteArray(R"({"code":10020})")
                               << QStringLiteral("User is frozen or deactivated");
        // For a code without a message of its own the service's text is shown.
        QTest::newRow("msg") << QByteArray(R"({"code":3,"msg":"M"})") << QStringLiteral("M");
        // With neither a code nor a text, the general message is shown without a number, unlike
        // the auth result, which adds (-1).
        QTest::newRow("no code") << QByteArray(R"({"msg":""})") << QStringLiteral("未知错误");
    }

    void qrLoginRefusals()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, tip);
        AccountSession s;
        s.script(QStringLiteral("/v1/vxAuth/login"), reply);
        LoginManager *m = s.start();
        s.run([&] { m->getWechatQRcode(); });
        s.services.accounts()->setScan(ticketOf(m), 405, QStringLiteral("z"));
        s.poll();
        // The auth result succeeds here and the login is refused, so the login request is made
        // once before the code is renewed.
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/login")).size(), 1);
        QCOMPARE(m->registerTip(), tip);
        QCOMPARE(s.requestsTo(QStringLiteral("/v1/vxAuth/getAuthUrl/xml")).size(), 2); // a fresh code
        QVERIFY(!m->loginSuccess());
        m->stopScanPolling();
    }
};

ORVANE_TEST_MAIN(TestQr)
#include "tst_qr.moc"
