// Registration, password change and the three e-mail recovery steps: each code's message, what
// is stored, and when the pop-up message clears.
#include "accountfixture.h"
#include "messagelog.h"
#include "testhome.h"

#include <QApplication>

using namespace orvane::test;

// Each test logs in or calls the manager through a session of its own. Where a test scripts an
// answer, that answer replaces the fake service's for one path; the other paths keep working, so a
// real login can come before a scripted refusal.
class TestRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageLog::install(); }

    void registrationAgainstTheService()
    {
        AccountSession s;
        LoginManager *m = s.start();
        // Registering must not touch the stored configuration, so its bytes are kept for
        // comparison.
        const QByteArray before = s.configBytes();
        // Returns the reply once it has arrived, so the checks below need no waiting of their own.
        const QVariantMap reply = s.run([&] {
            m->registerUser(QStringLiteral("carol"), QStringLiteral("pw9"), QStringLiteral("pw9"),
                            QStringLiteral("c@x.io"));
        });
        QCOMPARE(reply.value(QStringLiteral("code")).toInt(), 0);
        QVERIFY(m->regisSuccess());
        // A successful registration does not log the user in; that takes a separate login.
        QVERIFY(!m->loginSuccess());
        QCOMPARE(s.configBytes(), before);
        const RecordedRequest r = s.requestsTo(QStringLiteral("/authLogin/register")).first();
        QCOMPARE(r.header("lang"), QByteArray("zh"));
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        // The user group is filled in by the manager, as the caller passes just the name, the two
        // passwords and the e-mail address.
        QCOMPARE(body.value(QStringLiteral("userGroup")).toString(), QStringLiteral("tolvo"));
        QCOMPARE(body.value(QStringLiteral("rePassword")).toString(), QStringLiteral("pw9"));
        QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("c@x.io"));

        // The new account can log in.
        s.run([&] { m->loginUser(QStringLiteral("carol"), QStringLiteral("pw9")); });
        // The login is answered by the same fake service, so it proves that the account was really
        // created there with this password.
        QVERIFY(m->loginSuccess());
    }

    void registrationRefusals_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("tip");
        // Builds an answer that holds nothing but the code, such as {"code":7} for 7, so the
        // message has to come from the manager's own table.
        const auto row = [](const char *name, int code, const char *tip) {
            QTest::newRow(name) << QByteArray("{\"code\":") + QByteArray::number(code) + "}" << 200
                                << QString::fromUtf8(tip);
        };
        row("7", 7, "Invalid user group parameter");
        row("10005", 10005, "Registration failed");
        row("10006", 10006, "This account is already in use");
        row("10009", 10009, "Passwords do not match");
        row("10010", 10010, "Invalid email format");
        row("10013", 10013, "Username cannot be empty");
        row("10014", 10014, "Password cannot be empty");
        row("10021", 10021, "Phone number length cannot exceed 20 characters");
        row("10022", 10022, "Email length cannot exceed 50 characters");
        row("10023", 10023, "Nickname length cannot exceed 50 characters");
        row("10024", 10024, "Username length cannot exceed 50 characters");
        row("10025", 10025, "Password length cannot exceed 20 characters");
        row("10026", 10026, "Invalid platform parameter");
        row("10029", 10029, "Verification code cannot be empty");
        row("10036", 10036, "Invalid phone or email format");
        row("10045", 10045, "Phone number already in use");
        row("10050", 10050, "Username too long");
        row("10056", 10056, "Nickname contains sensitive words");
        // A code outside the table is shown with its number, which keeps an unexpected answer
        // traceable.
        row("unknown", 4242, "未知错误 (4242)");
        // A missing code is treated as -1, and the text sent along is not shown.
        QTest::newRow("no code") << QByteArray(R"({"msg":"?"})") << 200 << QStringLiteral("未知错误 (-1)");
        // The HTTP status counts before the body: a 500 is a failure even though the code inside
        // says success.
        QTest::newRow("HTTP 500 with code 0")
            << QByteArray(R"({"code":0})") << 500 << QStringLiteral("Data parsing failed");
        QTest::newRow("not JSON") << QByteArray("oops") << 200 << QStringLiteral("Data parsing failed");
    }

    void registrationRefusals()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, tip);
        AccountSession s;
        s.script(QStringLiteral("/authLogin/register"), reply, status);
        LoginManager *m = s.start();
        const QVariantMap result = s.run([&] {
            m->registerUser(QStringLiteral("x"), QStringLiteral("p"), QStringLiteral("p"),
                            QStringLiteral("x@x.io"));
        });
        QCOMPARE(m->registerTip(), tip);
        QVERIFY(!m->regisSuccess());
        // Answers that could not be used come back as an empty map. The refusals with a readable
        // code are checked by their message alone.
        if (tip == QLatin1String("Data parsing failed"))
            QVERIFY(result.isEmpty());
    }

    void registrationUnreachable()
    {
        AccountSession s;
        // Points the account service at a local port where no server is expected, before the
        // manager starts, so the connection itself fails.
        qputenv("ORVANE_URL_AUTH", QByteArrayLiteral("http://127.0.0.1:9"));
        LoginManager *m = s.start();
        QVERIFY(s.run([&] {
                     m->registerUser(QStringLiteral("x"), QStringLiteral("p"), QStringLiteral("p"),
                                     QString());
                 }).isEmpty());
        // An unreachable service gives the same message as an unreadable answer.
        QCOMPARE(m->registerTip(), QStringLiteral("Data parsing failed"));
        QVERIFY(!m->regisSuccess());
    }

    void passwordChangeUpdatesKeyring()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        // Read before the change, so that the header is compared with the token in force when the
        // request was made.
        const QString token = m->token();
        s.run([&] {
            m->updatePassword(QStringLiteral("pw123456"), QStringLiteral("newpw77"),
                              QStringLiteral("newpw77"));
        });

        const RecordedRequest r = s.requestsTo(QStringLiteral("/authLogin/changePassword")).first();
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer ") + token.toUtf8());
        QVERIFY(r.header("lang").isEmpty());
        QVERIFY(!r.body.contains('\n')); // compact
        QCOMPARE(m->poPupTip(), QStringLiteral("Update successful"));
        QVERIFY(m->tureTip());
        // The keyring must follow the change, or the next login from stored data would use the old
        // password.
        QCOMPARE(s.keyring->entries.value(QStringLiteral("alice")), QStringLiteral("newpw77"));
        // The new password is kept out of the configuration, while the user name stays there.
        QCOMPARE(s.stored(QStringLiteral("PassWord")), QString());
        QCOMPARE(s.stored(QStringLiteral("UserName")), QStringLiteral("alice"));
        // The text and the success mark are cleared by the same timer, so a later message cannot
        // inherit an old mark.
        s.clock.advance(LoginManager::kTipClearMs);
        QVERIFY(m->poPupTip().isEmpty());
        QVERIFY(!m->tureTip());
    }

    void passwordChangeCodes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("tip");
        QTest::newRow("1") << QByteArray(R"({"code":1})") << QStringLiteral("Update failed");
        QTest::newRow("10007") << QByteArray(R"({"code":10007})")
                               << QStringLiteral("New password is the same as the old one");
        QTest::newRow("10008") << QByteArray(R"({"code":10008})")
                               << QStringLiteral("You are not a member, please register first");
        QTest::newRow("10009") << QByteArray(R"({"code":10009})")
                               << QStringLiteral("The passwords you entered do not match");
        QTest::newRow("10011") << QByteArray(R"({"code":10011})") << QStringLiteral("User login timeout");
        QTest::newRow("10012") << QByteArray(R"({"code":10012})")
                               << QStringLiteral("Incorrect original password");
        // Works as in the registration: an unknown code is shown with its number and a missing one
        // as -1.
        QTest::newRow("unknown") << QByteArray(R"({"code":77})") << QStringLiteral("未知错误 (77)");
        QTest::newRow("no code") << QByteArray(R"({})") << QStringLiteral("未知错误 (-1)");
        QTest::newRow("not JSON") << QByteArray("x") << QStringLiteral("UpdatePassword response Error:");
    }

    void passwordChangeCodes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, tip);
        AccountSession s;
        LoginManager *m = s.start();
        // The login runs against the unscripted service, so there is a token and a keyring entry
        // before the refusal is tried.
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        s.script(QStringLiteral("/authLogin/changePassword"), reply);
        s.run(
            [&] { m->updatePassword(QStringLiteral("pw123456"), QStringLiteral("n"), QStringLiteral("n")); });
        QCOMPARE(m->poPupTip(), tip);
        QVERIFY(!m->tureTip());
        // A refused change must keep the old password in the keyring, since that is still the
        // valid one for the account.
        QCOMPARE(s.keyring->entries.value(QStringLiteral("alice")), QStringLiteral("pw123456"));
    }

    void passwordChangeUnreachable()
    {
        AccountSession s;
        LoginManager *m = s.start();
        // An empty body with status 502 counts as a transport failure, which takes another path
        // than a refusal with a code.
        s.script(QStringLiteral("/authLogin/changePassword"), "", 502);
        const QVariantMap r =
            s.run([&] { m->updatePassword(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")); });
        // The returned map carries an error mark here, while a failed registration returns an
        // empty one.
        QCOMPARE(r.value(QStringLiteral("error")).toString(), QStringLiteral("network_error"));
        QCOMPARE(m->poPupTip(), QStringLiteral("UpdatePassword Network Error:"));
        s.clock.advance(2 * LoginManager::kTipClearMs); // no clearing timer after a transport failure
        QCOMPARE(m->poPupTip(), QStringLiteral("UpdatePassword Network Error:"));
    }

    void emailSteps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("tip");
        // Expected value of the success mark, which goes with the message. In the validate step it
        // also decides whether the verification counts as passed.
        QTest::addColumn<bool>("success");
        QTest::newRow("receive 0") << "receive" << QByteArray(R"({"code":0})")
                                   << QStringLiteral("Verification code sent successfully") << true;
        QTest::newRow("receive 10047") << "receive" << QByteArray(R"({"code":10047})")
                                       << QStringLiteral("This email is not linked to an account") << false;
        QTest::newRow("receive 20002") << "receive" << QByteArray(R"({"code":20002})")
                                       << QStringLiteral("Exceeded verification code sending limit") << false;
        // A code without a text of its own shows the service's message. If that is empty, the
        // general one is used, without a number.
        QTest::newRow("receive 99 msg")
            << "receive" << QByteArray(R"({"code":99,"msg":"X"})") << QStringLiteral("X") << false;
        QTest::newRow("receive 99 no msg")
            << "receive" << QByteArray(R"({"code":99,"msg":""})") << QStringLiteral("未知错误") << false;
        // A missing code is a failure too, and the service's text is still used.
        QTest::newRow("receive no code")
            << "receive" << QByteArray(R"({"msg":"M"})") << QStringLiteral("M") << false;
        QTest::newRow("validate 0") << "validate" << QByteArray(R"({"code":0})")
                                    << QStringLiteral("Verification successful") << true;
        QTest::newRow("validate 1") << "validate" << QByteArray(R"({"code":1})")
                                    << QStringLiteral("validation failed") << false;
        // An address that is already verified is reported as a failure, so this answer does not
        // mark the verification as passed.
        QTest::newRow("validate 20004") << "validate" << QByteArray(R"({"code":20004})")
                                        << QStringLiteral("Already verified, no need to repeat") << false;
        QTest::newRow("find 0") << "find" << QByteArray(R"({"code":0})")
                                << QStringLiteral("Update successful") << true;
        QTest::newRow("find 10015") << "find" << QByteArray(R"({"code":10015})") << QStringLiteral("Expired")
                                    << false;
        QTest::newRow("find no code") << "find" << QByteArray(R"({})") << QStringLiteral("未知错误") << false;
    }

    void emailSteps()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, reply);
        QFETCH(QString, tip);
        QFETCH(bool, success);
        AccountSession s;
        // The three steps use different paths, so the answer is scripted for the one path that the
        // step under test will call.
        const QString path = step == QLatin1String("receive") ? QStringLiteral("/authLogin/findPassword")
                             : step == QLatin1String("validate")
                                 ? QStringLiteral("/authLogin/validatePassword")
                                 : QStringLiteral("/authLogin/newPassword");
        s.script(path, reply);
        LoginManager *m = s.start();
        if (step == QLatin1String("receive"))
            s.run([&] { m->receiveCode(QStringLiteral("a@x.io")); });
        else if (step == QLatin1String("validate"))
            s.run([&] { m->vaildateCode(QStringLiteral("a@x.io"), QStringLiteral("123456")); });
        else
            s.run([&] {
                m->findPassword(QStringLiteral("a@x.io"), QStringLiteral("123456"), QStringLiteral("np"));
            });
        QCOMPARE(m->poPupTip(), tip);
        QCOMPARE(m->tureTip(), success);
        // Success in the receive or find step must not set the verification mark; otherwise
        // requesting a code would be enough to pass the check.
        QCOMPARE(m->verifySuccess(), step == QLatin1String("validate") && success);
    }

    void emailStepTipClearsAfterFourSeconds()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->receiveCode(QStringLiteral("a@x.io")); });
        QCOMPARE(m->poPupTip(), QStringLiteral("Verification code sent successfully"));
        // One millisecond before the time is up the text must still stand; the next millisecond
        // removes it together with the mark.
        s.clock.advance(LoginManager::kTipClearMs - 1);
        QCOMPARE(m->poPupTip(), QStringLiteral("Verification code sent successfully"));
        s.clock.advance(1);
        QVERIFY(m->poPupTip().isEmpty());
        QVERIFY(!m->tureTip());
    }

    void recoveryAgainstTheService()
    {
        AccountSession s;
        LoginManager *m = s.start();
        s.run([&] { m->receiveCode(QStringLiteral("a@x.io")); });
        // The wrong code comes first, to show that a failed try does not block the right one that
        // follows.
        s.run([&] { m->vaildateCode(QStringLiteral("a@x.io"), QStringLiteral("000000")); });
        QCOMPARE(m->poPupTip(), QStringLiteral("Incorrect verification code"));
        s.run([&] { m->vaildateCode(QStringLiteral("a@x.io"), QStringLiteral("123456")); });
        QVERIFY(m->verifySuccess());
        s.run([&] {
            m->findPassword(QStringLiteral("a@x.io"), QStringLiteral("123456"), QStringLiteral("fresh1"));
        });
        QCOMPARE(m->poPupTip(), QStringLiteral("Update successful"));
        // Setting the new password leaves the verification mark in place.
        QVERIFY(m->verifySuccess());
        // The address belongs to alice's account, so her login with the new password proves that
        // the recovery reached the service.
        s.run([&] { m->loginUser(QStringLiteral("alice"), QStringLiteral("fresh1")); });
        QVERIFY(m->loginSuccess());
    }

    void emailStepTransportFailureKeepsText()
    {
        AccountSession s;
        s.script(QStringLiteral("/authLogin/validatePassword"), "", 500);
        LoginManager *m = s.start();
        s.run([&] { m->vaildateCode(QStringLiteral("a@x.io"), QStringLiteral("1")); });
        QCOMPARE(m->poPupTip(), QStringLiteral("VerificationCode post network error"));
        // Twice the clearing time passes and the text stays: after a transport failure no clearing
        // timer is started.
        s.clock.advance(2 * LoginManager::kTipClearMs);
        QCOMPARE(m->poPupTip(), QStringLiteral("VerificationCode post network error"));
    }
};

ORVANE_TEST_MAIN(TestRegister)
#include "tst_register.moc"
