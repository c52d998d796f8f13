// The password between runs: in the keyring (a fake one, the real Secret Service in a private
// D-Bus session, or none at all), never in a file, and what the next start reads of it.
#include "accountfixture.h"
#include "messagelog.h"
#include "testhome.h"

#include <QApplication>
#include <QDirIterator>
#include <QProcess>

using namespace orvane::test;

namespace
{
// Splits the program into two setups: noSessionStoresNothing skips itself when the variable is
// set, realKeyringRoundTrip when it is not. Being set is enough, even to an empty value.
bool underRealKeyring()
{
    return qEnvironmentVariableIsSet("ORVANE_TEST_KEYRING");
}

// Files below the test's home that contain the text.
QStringList filesHolding(const QByteArray &text)
{
    QStringList hits;
    // Hidden and system files have to be asked for, or a password in a dot directory would go
    // unnoticed.
    QDirIterator it(testHome(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // The search is for raw bytes, so an encoded password is not a hit, and a file that cannot
        // be opened is passed over.
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
            hits << f.fileName();
    }
    return hits;
}

// A second process that only reads the keyring's entry.
QString readInNewProcess(const QString &user)
{
    // Starts this same executable again, and main() answers the option before it sets up any test.
    // A fresh process has no password in memory, so what it prints came from the keyring.
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-keyring"), user});
    // A child that hangs or does not start gives a text of its own, so it cannot pass for a
    // missing entry, which reads as an empty string.
    if (!p.waitForFinished(10000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

// The first two tests log in through managers built without a store argument, which reach the real
// keyring code. The later ones use s.start(), whose keyring is the fake in s.keyring, so they can
// fill it, hold it back or switch it off.
class TestCredentials : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageLog::install(); }

    void noSessionStoresNothing()
    {
        if (underRealKeyring())
            QSKIP("runs without a D-Bus session");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        KeychainCredentialStore store;
        QObject context;
        int answers = 0;
        // Starts as true, so the check below passes only if the callback really reported a
        // failure.
        bool stored = true;
        store.store(QStringLiteral("alice"), QStringLiteral("pw123456"), &context, [&](bool ok) {
            stored = ok;
            ++answers;
        });
        QCOMPARE(answers, 0); // the answer comes later, never inside the call
        // The extra 1500 ms leave room for a store that gives up only when kAnswerMs has run out.
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, KeychainCredentialStore::kAnswerMs + 1500);
        QVERIFY(!stored);

        AccountSession s;
        // The message is counted to exactly one below, so earlier lines have to go first.
        MessageLog::clear();
        {
            LoginManager m(&s.engine, &s.login);
            m.loginUser(QStringLiteral("alice"), QStringLiteral("pw123456"));
            // The login succeeds before the keyring has answered; a missing keyring costs the
            // remembering, not the login.
            QTRY_VERIFY(m.loginSuccess());
            // Until the keyring refused the password, as it refused the one above.
            QTRY_COMPARE_WITH_TIMEOUT(
                MessageLog::count("LoginManager: no keyring, the login is not remembered"), 1,
                KeychainCredentialStore::kAnswerMs + 1500);
        }
        // Searched after the block has ended, so that anything the manager writes while it is
        // destroyed is covered too.
        QCOMPARE(filesHolding("pw123456"), QStringList());
        LoginManager next(&s.engine, &s.login);
        QCOMPARE(next.decodeStoredPassword(QString()), QString());
    }

    void realKeyringRoundTrip()
    {
        if (!underRealKeyring())
            QSKIP("needs the private keyring session (account.credentials.keyring)");
        AccountSession s;
        {
            LoginManager m(&s.engine, &s.login);
            m.loginUser(QStringLiteral("alice"), QStringLiteral("pw123456"));
            QTRY_VERIFY(m.loginSuccess());
            // Remembered once the keyring took the password.
            QTRY_COMPARE(s.stored(QStringLiteral("UserName")), QStringLiteral("alice"));
            // The setting stays empty even for a remembered login; the password is in the keyring
            // alone.
            QCOMPARE(s.stored(QStringLiteral("PassWord")), QString());
        }
        QCOMPARE(readInNewProcess(QStringLiteral("alice")), QStringLiteral("pw123456"));
        QCOMPARE(filesHolding("pw123456"), QStringList());

        LoginManager next(&s.engine, &s.login);
        // An empty stored form makes decodeStoredPassword() return what was read from the keyring.
        // That answer arrives after the constructor, hence the retries.
        QTRY_COMPARE(next.decodeStoredPassword(QString()), QStringLiteral("pw123456"));
        next.loginUser(QStringLiteral("alice"), next.decodeStoredPassword(QString()));
        // Waits for isBusy() to clear as well, because a call made while another is waiting can be
        // refused as busy, and the logout would then be lost.
        QTRY_VERIFY(next.loginSuccess() && !next.isBusy());
        next.logOutSign();
        QTRY_COMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("false"));
        // The entry goes some time after the setting changes. Each retry evaluates the whole
        // expression again and so starts a new reader process.
        QTRY_COMPARE(readInNewProcess(QStringLiteral("alice")), QString());
    }

    void startReadsTheEntry_data()
    {
        QTest::addColumn<QString>("isLogin");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("logged in with entry") << "true" << true << "pw123456";
        QTest::newRow("logged in without entry") << "true" << false << "";
        // The flag is compared with its case: "True" counts as logged out, and the entry is not
        // handed out although it exists.
        QTest::newRow("True is not true") << "True" << true << "";
        QTest::newRow("logged out") << "false" << true << "";
    }

    void startReadsTheEntry()
    {
        QFETCH(QString, isLogin);
        QFETCH(bool, entry);
        QFETCH(QString, expected);
        AccountSession s;
        // Settings and entry have to be in place before s.start(), since the manager looks at them
        // while it starts.
        s.engine.setValue(QStringLiteral("IsLogin"), isLogin);
        s.engine.setValue(QStringLiteral("UserName"), QStringLiteral("alice"));
        if (entry)
            s.keyring->entries.insert(QStringLiteral("alice"), QStringLiteral("pw123456"));
        LoginManager *m = s.start();
        QCOMPARE(m->decodeStoredPassword(QString()), expected);
    }

    // A logout before the keyring took the password wins: the login is not remembered, and no
    // entry stays.
    void logoutWhileTheKeyringAnswers()
    {
        AccountSession s;
        // While held, the fake collects its answers in pending and gives them out at release().
        s.keyring->held = true;
        LoginManager *m = s.start();
        s.run([m] { m->loginUser(QStringLiteral("alice"), QStringLiteral("pw123456")); });
        QVERIFY(m->loginSuccess());
        // The login is complete while the write still waits, which is the gap the logout below
        // falls into.
        QCOMPARE(s.keyring->pending.size(), 1);
        s.run([m] { m->logOutSign(); });
        QCOMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("false"));

        // The late success must not bring the login back: IsLogin stays "false", UserName stays
        // empty, and the password just accepted is removed again.
        s.keyring->release();
        QCOMPARE(s.stored(QStringLiteral("IsLogin")), QStringLiteral("false"));
        QCOMPARE(s.stored(QStringLiteral("UserName")), QString());
        QCOMPARE(s.keyring->entries, (QMap<QString, QString>()));
        QCOMPARE(m->decodeStoredPassword(QString()), QString());
    }

    void legacyPasswordLeavesTheFile_data()
    {
        QTest::addColumn<bool>("keyring");
        QTest::newRow("keyring") << true;
        QTest::newRow("no keyring") << false;
    }

    void legacyPasswordLeavesTheFile()
    {
        QFETCH(bool, keyring);
        AccountSession s;
        s.keyring->available = keyring;
        s.engine.setValue(QStringLiteral("IsLogin"), QStringLiteral("true"));
        s.engine.setValue(QStringLiteral("UserName"), QStringLiteral("alice"));
        {
            // Serves only to produce the encoded form. It gets a fake store with a state of its
            // own, so s.keyring is untouched, and it is gone before the manager under test starts.
            LoginManager probe(
                &s.engine, &s.login,
                std::make_unique<FakeCredentialStore>(std::make_shared<FakeCredentialStore::State>()),
                s.clock);
            s.engine.setValue(QStringLiteral("PassWord"),
                              probe.encodeStoredPassword(QStringLiteral("pw123456")));
        }
        LoginManager *m = s.start();
        // Holds for both rows: without a keyring the old password is dropped from the settings
        // rather than kept there, so the last check expects an empty password.
        QCOMPARE(s.stored(QStringLiteral("PassWord")), QString());
        QCOMPARE(s.keyring->entries.value(QStringLiteral("alice")),
                 keyring ? QStringLiteral("pw123456") : QString());
        QCOMPARE(m->decodeStoredPassword(QString()), keyring ? QStringLiteral("pw123456") : QString());
    }
};

int main(int argc, char *argv[])
{
    // The reader branch for readInNewProcess(). It comes before the test setup and returns without
    // running a test.
    if (argc == 3 && qstrcmp(argv[1], "--read-keyring") == 0) {
        QCoreApplication app(argc, argv);
        KeychainCredentialStore store;
        QString password;
        // quit() works here because the answer comes after read() has returned, when exec() is
        // running; called before exec() it would have no effect and the process would hang.
        store.read(QString::fromUtf8(argv[2]), &app, [&password](bool, const QString &read) {
            password = read;
            QCoreApplication::quit();
        });
        app.exec();
        QTextStream(stdout) << password << Qt::endl;
        return 0;
    }
    // Done before the QApplication exists, so that whatever it looks up below the home directory
    // already finds the test's own.
    isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    TestCredentials tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_credentials.moc"
