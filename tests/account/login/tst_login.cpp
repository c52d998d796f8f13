// Password login and logout against the fake account service: what the window, the settings file
// and the keyring hold afterwards, and what each refusal shows.
#include "accountfixture.h"
#include "messagelog.h"
#include "testhome.h"

#include <QApplication>
#include <QTcpServer>

using namespace orvane::test;

// Each test builds its own AccountSession, so settings, keyring and recorded requests start
// afresh. s.start() gives the manager, s.run() makes a call and returns its reply, and the checks
// then compare the manager, s.login, the settings file and the fake keyring, which have to agree.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageLog::install(); }

    void loginStoresAccountTokenAndKeyring()
    {
        AccountSession s;
        LoginManager *m = s.start();
        // Attached after the start, so the count below covers the login alone.
        QSignalSpy state(m, &LoginManager::logStateChanged);

        const QVariantMap reply =
            s.run([&] { m->loginUser(QStringLiteral("a@x.io"), QStringLiteral("pw123456")); });

        QCOMPARE(reply.value(QStringLiteral("code")).toInt(), 0);
        // 2 is the permission after this login; refused logins and logouts leave 3.
        QCOMPARE(s.login.permission(), 2);
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.first(), (QVariantList{2, true}));
        QVERIFY(!m->token().isEmpty());
        QCOMPARE(s.login.token(), m->token());
        QVERIFY(s.login.loginSuccess());
        QVERIFY(m->loginSuccess());
        QCOMPARE(m->userAccount(), QStringLiteral("alice"));
        QCOMPARE(m->useEmail(), QStringLiteral("a@x.io"));
        QCOMPARE(m->nickName(), QStringLiteral("Alice"));
        QCOMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("true"));
        QCOMPARE(s.stored(QStringLiteral("UserName")), QStringLiteral("alice"));
        QCOMPARE(s.stored(QStringLiteral("PassWord")), QString());
        QCOMPARE(s.keyring->entries,
                 (QMap<QString, QString>{{QStringLiteral("alice"), QStringLiteral("pw123456")}}));
        // Looks at the whole file, so the password would be found under any other key as well.
        QVERIFY(!s.configBytes().contains("pw123456"));

        const QList<RecordedRequest> sent = s.requestsTo(QStringLiteral("/authLogin/login"));
        QCOMPARE(sent.size(), 1);
        const RecordedRequest &r = sent.first();
        QCOMPARE(r.method, QByteArray("POST"));
        // The headers are compared as exact bytes, so a change in spelling, spacing or charset
        // fails here even if the service would accept it.
        QCOMPARE(r.header("lang"), QByteArray("zh"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
        QVERIFY(r.header("User-Agent").startsWith("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
        QCOMPARE(r.header("Accept"), QByteArray("application/xml, text/xml, */*; q=0.01"));
        QCOMPARE(r.header("Accept-Language"), QByteArray("en-US,en;q=0.9"));
        QCOMPARE(r.header("Connection"), QByteArray("keep-alive"));
        // No token exists yet at a first login, so no bearer may be sent.
        QVERIFY(r.header("Authorization").isEmpty());
        // A line break, four spaces and a quote are what QJsonDocument writes in its indented
        // form; the compact form has none of them.
        QVERIFY2(r.body.contains("\n    \""), r.body.constData()); // indented
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        QCOMPARE(body.value(QStringLiteral("username")).toString(), QStringLiteral("a@x.io"));

        // The same login again writes nothing.
        const QByteArray before = s.configBytes();
        // The entries would look the same after a rewrite with equal values, so the number of
        // writes is compared instead.
        const int writes = s.keyring->writes;
        s.run([&] { m->loginUser(QStringLiteral("a@x.io"), QStringLiteral("pw123456")); });
        QCOMPARE(s.configBytes(), before);
        QCOMPARE(s.keyring->writes, writes);
    }

    void loginWithoutKeyringStoresNothing()
    {
        AccountSession s;
        s.keyring->available = false;
        LoginManager *m = s.start();
        const QByteArray before = s.configBytes();
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        QVERIFY(m->loginSuccess());
        // Not even IsLogin or UserName is written: without a stored password the next start must
        // not take the user for logged in. The current session is logged in all the same.
        QCOMPARE(s.configBytes(), before);
        QVERIFY(s.keyring->entries.isEmpty());
    }

    // Each row is a raw reply body and the tip it has to produce. Known codes have their own text,
    // and other codes are shown by number.
    void loginRefusals_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("tip");
        QTest::newRow("10001") << QByteArray(R"({"code":10001,"msg":"x"})")
                               << QStringLiteral("User does not exist");
        QTest::newRow("10003") << QByteArray(R"({"code":10003})")
                               << QStringLiteral("Incorrect username or password");
        QTest::newRow("10006") << QByteArray(R"({"code":10006})")
                               << QStringLiteral("This account is already in use");
        QTest::newRow("10010") << QByteArray(R"({"code":10010})") << QStringLiteral("Invalid email format");
        QTest::newRow("10020") << QByteArray(R"({"code":10020})")
                               << QStringLiteral("Account is frozen or has been deactivated");
        QTest::newRow("unknown") << QByteArray(R"({"code":12345})") << QStringLiteral("未知错误 (12345)");
        // The data would be good enough for a login, but a missing code counts as -1 and not as 0,
        // so the reply is refused.
        QTest::newRow("no code") << QByteArray(R"({"msg":"ok","data":{"username":"alice","token":"t"}})")
                                 << QStringLiteral("未知错误 (-1)");
        QTest::newRow("code 0 without data")
            << QByteArray(R"({"code":0})") << QStringLiteral("Data parsing failed");
        // Code 0 alone is no login: the reply also needs data with a token that is not empty. This
        // row and its neighbours leave out one part at a time.
        QTest::newRow("code 0 without token")
            << QByteArray(R"({"code":0,"data":{"username":"alice","roleIds":[1]}})")
            << QStringLiteral("Data parsing failed");
        QTest::newRow("code 0 empty token")
            << QByteArray(R"({"code":0,"data":{"username":"alice","token":""}})")
            << QStringLiteral("Data parsing failed");
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringLiteral("Data parsing failed");
    }

    void loginRefusals()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, tip);
        AccountSession s;
        s.script(QStringLiteral("/authLogin/login"), reply);
        LoginManager *m = s.start();
        QSignalSpy state(m, &LoginManager::logStateChanged);
        // Taken after the start, so the comparison at the end sees only what the refused login
        // changed.
        const QByteArray before = s.configBytes();

        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });

        QCOMPARE(m->registerTip(), tip);
        QVERIFY(!m->loginSuccess());
        QVERIFY(!s.login.loginSuccess());
        QCOMPARE(s.login.permission(), 3);
        QVERIFY(s.login.token().isEmpty());
        // A refusal changes no login state, so no signal is sent; the tip is all the window gets.
        QCOMPARE(state.count(), 0);
        QCOMPARE(s.configBytes(), before);
        QVERIFY(s.keyring->entries.isEmpty());
    }

    void loginServerDownShowsNothing()
    {
        AccountSession s;
        // Listening without a port number lets the system pick a free one. Once the server is
        // closed nothing answers there, and the connection fails quickly instead of running into a
        // timeout.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // Set between building the session and s.start(), so that the manager starts with the dead
        // address.
        qputenv("ORVANE_URL_AUTH", QByteArray("http://127.0.0.1:") + QByteArray::number(port));
        LoginManager *m = s.start();
        const QVariantMap reply =
            s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // A network failure is reported under "error" with a description, and the page's tip stays
        // empty.
        QCOMPARE(reply.value(QStringLiteral("error")).toString(), QStringLiteral("network_error"));
        QVERIFY(reply.contains(QStringLiteral("error_description")));
        QVERIFY(m->registerTip().isEmpty());
        QVERIFY(!m->loginSuccess());
    }

    void unsetRootSendsNothing()
    {
        AccountSession s;
        // The variable exists but is empty, which is treated like one that is not set.
        qputenv("ORVANE_URL_AUTH", QByteArray());
        LoginManager *m = s.start();
        MessageLog::clear();
        const QVariantMap reply =
            s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // The same error as for a server that is down, so a caller cannot tell the two apart by
        // this key; the log line and the tip below make the difference.
        QCOMPARE(reply.value(QStringLiteral("error")).toString(), QStringLiteral("network_error"));
        QCOMPARE(
            MessageLog::count(QStringLiteral("LoginManager: service unavailable (ORVANE_URL_AUTH not set)")),
            1);
        QCOMPARE(s.services.requests().size(), 0);
        // Unlike a server that is down, a service that is not configured is named, once, in the page.
        QCOMPARE(m->registerTip(), QStringLiteral("The account service is not configured."));
        QVERIFY(!m->loginSuccess());
    }

    void emptyCredentialsSendNothing()
    {
        AccountSession s;
        LoginManager *m = s.start();
        // The calls are made without s.run(), because the refusal is signalled inside the call:
        // both signals are there as soon as loginUser() returns.
        QSignalSpy replied(m, &LoginManager::replied);
        m->loginUser(QStringLiteral("alice"), QString());
        m->loginUser(QString(), QStringLiteral("pw"));
        QCOMPARE(replied.size(), 2);
        // The second argument of the signal is the reply. Here it is empty, without even an error
        // key, unlike the "busy" and "network_error" replies.
        QVERIFY(replied.at(0).at(1).toMap().isEmpty());
        QVERIFY(replied.at(1).at(1).toMap().isEmpty());
        QVERIFY(!m->isBusy());
        QCOMPARE(s.services.requests().size(), 0);
    }

    void secondCallWhileWaitingIsRefused()
    {
        AccountSession s;
        LoginManager *m = s.start();
        // The registration is answered after 800 ms and the login is tried after 100 ms, so it
        // falls well inside the wait.
        s.script(QStringLiteral("/authLogin/register"), R"({"code":0})", 200, 800);
        QSignalSpy replied(m, &LoginManager::replied);
        QTimer::singleShot(100, m,
                           [&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        s.run([&] {
            m->registerUser(QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("p"),
                            QStringLiteral("n@x.io"));
        });
        // The login is refused at once, while the registration still waits for its answer.
        QCOMPARE(replied.size(), 2);
        // The order shows that the refusal did not queue behind the registration: the login's
        // signal is first, although it was called second. The first argument names the call a
        // reply belongs to.
        QCOMPARE(replied.at(0).at(0).toString(), QStringLiteral("loginUser"));
        QCOMPARE(replied.at(0).at(1).toMap().value(QStringLiteral("error")).toString(),
                 QStringLiteral("busy"));
        QCOMPARE(replied.at(1).at(0).toString(), QStringLiteral("registerUser"));
        // A refused call is dropped, not sent later.
        QCOMPARE(s.requestsTo(QStringLiteral("/authLogin/login")).size(), 0);
        // Free again once the reply is in.
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        QVERIFY(m->loginSuccess());
    }

    void logoutRetriesThreeTimesThenStops()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // Scripted after the login, so only the logout meets the failing service.
        s.script(QStringLiteral("/authLogin/logout"), "down", 503);
        s.run([&] { m->logOutSign(); });
        // One call makes three attempts. The second call below brings the total to 6, so it starts
        // its own count and is not blocked by the attempts already used.
        QCOMPARE(s.requestsTo(QStringLiteral("/authLogin/logout")).size(), 3);
        s.run([&] { m->logOutSign(); });
        QCOMPARE(s.requestsTo(QStringLiteral("/authLogin/logout")).size(), 6);
        // A logout that got no usable answer leaves the user logged in, in the settings too, and
        // shows no tip.
        QVERIFY(m->loginSuccess());
        QVERIFY(m->poPupTip().isEmpty());
        QCOMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("true"));
    }

    void logoutRefusedShowsTipForFourSeconds()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // An answer that arrives but carries a code other than 0 is a refusal. Unlike the failing
        // server above it shows a tip, and the login stays.
        s.script(QStringLiteral("/authLogin/logout"), R"({"code":7,"msg":"no"})");
        s.run([&] { m->logOutSign(); });
        QCOMPARE(m->poPupTip(), QStringLiteral("Failed to log out"));
        QVERIFY(m->loginSuccess());
        // The session's clock is moved by hand, so the test need not wait. One millisecond before
        // kTipClearMs the tip still stands, and the next one clears it.
        s.clock.advance(LoginManager::kTipClearMs - 1);
        QCOMPARE(m->poPupTip(), QStringLiteral("Failed to log out"));
        s.clock.advance(1);
        QVERIFY(m->poPupTip().isEmpty());
    }

    void logoutClearsLoginTokenAndKeyring()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // Copied now, because the logout empties m->token() and the bearer it sent is compared
        // afterwards.
        const QString token = m->token();
        QSignalSpy state(m, &LoginManager::logStateChanged);

        s.run([&] { m->logOutSign(); });

        const QList<RecordedRequest> sent = s.requestsTo(QStringLiteral("/authLogin/logout"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("Authorization"), QByteArray("Bearer ") + token.toUtf8());
        QCOMPARE(sent.first().header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(state.count(), 1);
        // The signal still carries 2, the permission of the login that ended, while permission()
        // is already 3. A receiver has to go by the flag.
        QCOMPARE(state.first(), (QVariantList{2, false}));
        QCOMPARE(s.login.permission(), 3);
        QVERIFY(!s.login.loginSuccess());
        QVERIFY(!m->loginSuccess());
        QVERIFY(s.login.token().isEmpty());
        QVERIFY(m->token().isEmpty());
        QCOMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("false"));
        QCOMPARE(s.stored(QStringLiteral("UserName")), QString());
        QCOMPARE(s.stored(QStringLiteral("PassWord")), QString());
        QVERIFY(s.keyring->entries.isEmpty());
        QCOMPARE(m->userAccount(), QStringLiteral("alice")); // the last account stays on show

        // Without a token no request carries a bearer.
        s.run([&] { m->updatePassword(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")); });
        // first() needs at least one recorded request, so this also relies on the password change
        // being sent without a login.
        QVERIFY(s.requestsTo(QStringLiteral("/authLogin/changePassword"))
                    .first()
                    .header("Authorization")
                    .isEmpty());
    }

    void storedPasswordForm_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << QStringLiteral("pw123456");
        QTest::newRow("ten") << QStringLiteral("0123456789");
        // Characters that take more than one byte in UTF-8 show that the encoding works on bytes
        // without losing text.
        QTest::newRow("utf8") << QStringLiteral("密码pässwört");
        QTest::newRow("empty") << QString();
    }

    void storedPasswordForm()
    {
        QFETCH(QString, password);
        AccountSession s;
        LoginManager *m = s.start();
        const QString stored = m->encodeStoredPassword(password);
        // A fresh session has no keyring entry, so the empty row cannot pick up a password from
        // there.
        QCOMPARE(m->decodeStoredPassword(stored), password.isEmpty() ? QString() : password);
        // Every string contains the empty one, so the empty row has to be let through here.
        QVERIFY(!stored.contains(password) || password.isEmpty());
        // Shorter than the salt: returned whole.
        QCOMPARE(m->decodeStoredPassword(QString::fromLatin1(QByteArray("short").toBase64())),
                 QStringLiteral("short"));
    }
};

ORVANE_TEST_MAIN(TestLogin)
#include "tst_login.moc"
