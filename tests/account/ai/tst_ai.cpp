// The AI-assistant launcher against a fake assistant service on loopback: the installer query,
// the download into aiSortware/, and the installed check through the scheme's desktop entry.

#include "account/aiassistantmanager.h"
#include "core/httpcall.h"
#include "fakeservices.h"
#include "platform/os/urlschemehandlers.h"
#include "platform/os/urlschemehandlerslinux.h"
#include "testhome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane::test;

namespace
{
// Answers with the program of one desktop file, as the Linux back end does once xdg-mime named it.
class FixtureHandlers : public UrlSchemeHandlers
{
public:
    explicit FixtureHandlers(QString desktopFile) : m_file(std::move(desktopFile)) {}
    // The scheme is ignored. The file goes through the Linux back end's own two static functions,
    // so its parsing is tested without a child process; an empty file name means that no handler
    // is registered.
    QString handlerProgram(const QString &) override
    {
        ++queries;
        return m_file.isEmpty()
                   ? QString()
                   : UrlSchemeHandlersLinux::programOfExec(UrlSchemeHandlersLinux::execOfDesktopFile(m_file));
    }

    int queries = 0;

private:
    QString m_file;
};

// A stand-in xdg-mime first on PATH: runs the given shell body, with its environment's bus address
// written to bus.txt beside it.
class FakeXdgMime
{
public:
    // PATH is changed for the whole process, so a child started while this object lives finds the
    // script first; make it before the query under test.
    explicit FakeXdgMime(const QString &body)
    {
        QFile script(m_dir.filePath("xdg-mime"));
        if (!script.open(QIODevice::WriteOnly))
            return;
        // "${NAME-unset}" without a colon gives "unset" just for a missing variable; an empty one
        // stays empty. The address is written before the body runs, so it is there even when the
        // body hangs. The printf's %s is left alone, as arg() replaces % followed by a digit.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s' \"${DBUS_SESSION_BUS_ADDRESS-unset}\" > '%1'\n%2\n")
                .arg(busFile(), body)
                .toUtf8());
        // Closed before use: Linux does not run a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_path);
    }
    // The destructor's body runs before the members go, so PATH no longer names the folder by the
    // time QTemporaryDir deletes it.
    ~FakeXdgMime() { qputenv("PATH", m_path); }
    QString busFile() const { return m_dir.filePath("bus.txt"); }
    QString busAddress() const
    {
        QFile file(busFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// The assistant's desktop entry in the isolated data folder, naming an existing program.
QString installAssistantEntry(const QTemporaryDir &dir)
{
    // The program lies in the caller's folder and goes with it, so dir has to outlive the checks.
    // It stays an empty file: existing is enough here.
    const QString program = dir.filePath("assistant");
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.close();
    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
    QDir().mkpath(applications);
    QFile entry(applications + "/tolvo-ai-assistant.desktop");
    if (!entry.open(QIODevice::WriteOnly))
        return {};
    entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nExec=%1 %u\n").arg(program).toUtf8());
    return program;
}

// init() deletes this folder with its contents before each test, so an installer found in it was
// saved by the test that looks.
QString installerFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/aiSortware";
}

// The installer's address the manager fetches, once its answer is in.
QString addressFrom(AiAssistantManager &manager, const QString &architecture)
{
    QString address;
    bool answered = false;
    // Also called, with an empty address, for an architecture that has no installer; without that
    // answer the wait below would fail.
    manager.fetchAiAssistantUrl(architecture, [&](const QString &fetched) {
        address = fetched;
        answered = true;
    });
    // The lambda gives QVERIFY a void function to return from. A failed wait is recorded against
    // the test, but leaves just the lambda.
    [&] { QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 10000)); }();
    return address;
}
} // namespace

class TestAi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void architectures_data();
    void architectures();
    void queryCarriesTheTime();
    void installerDownloads_data();
    void installerDownloads();
    void execLines_data();
    void execLines();
    void installedFollowsTheHandlerProgram();
    void linuxQueryAnswersLater();
    void linuxQueryEndsAtItsTimeOut();
    void queryStartsNoBus_data();
    void queryStartsNoBus();

private:
    void serveLatest(const QByteArray &body);
    std::unique_ptr<FakeServices> m_services;
};

void TestAi::init()
{
    m_services = std::make_unique<FakeServices>();
    QVERIFY(m_services->listen());
    qputenv("ORVANE_URL_AI", m_services->baseUrl().toUtf8());
    QDir(installerFolder()).removeRecursively();
}

void TestAi::cleanup()
{
    m_services.reset();
}

void TestAi::serveLatest(const QByteArray &body)
{
    FakeRoute route;
    route.path = "/v1/update/latestKadrion/win/x64";
    route.body = body;
    m_services->addRoute(route);
}

void TestAi::architectures_data()
{
    QTest::addColumn<QString>("architecture");
    QTest::addColumn<QString>("word"); // empty: no query
    QTest::newRow("x86_64") << "x86_64"
                            << "x64";
    QTest::newRow("amd64") << "amd64"
                           << "x64";
    QTest::newRow("i386") << "i386"
                          << "x86";
    QTest::newRow("i686") << "i686"
                          << "x86";
    QTest::newRow("aarch64") << "aarch64"
                             << "arm64";
    QTest::newRow("arm") << "arm"
                         << "arm64";
    QTest::newRow("armv7") << "armv7"
                           << "arm64";
    // The match minds case: "arm" gives arm64, "ARM" gives no word and so no query.
    QTest::newRow("ARM, other case") << "ARM"
                                     << "";
    QTest::newRow("riscv64") << "riscv64"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAi::architectures()
{
    QFETCH(QString, architecture);
    QFETCH(QString, word);
    FakeRoute route;
    // For an empty word the route ends in "/win/". A query sent without a word would thus be
    // answered and counted, and the count of 0 below would fail.
    route.path = "/v1/update/latestKadrion/win/" + word;
    route.body = R"({"code": 200, "data": "http://h/x.exe"})";
    m_services->addRoute(route);
    AiAssistantManager manager(nullptr, nullptr);

    const QString address = addressFrom(manager, architecture);

    QCOMPARE(m_services->requests().size(), word.isEmpty() ? 0 : 1);
    QCOMPARE(address, word.isEmpty() ? QString() : QStringLiteral("http://h/x.exe"));
}

void TestAi::queryCarriesTheTime()
{
    serveLatest(R"({"code": 200, "data": "http://h/x.exe"})");
    AiAssistantManager manager(nullptr, nullptr);
    addressFrom(manager, "x86_64");
    // The query is stamped to the millisecond: the second one goes out in a later one.
    const qint64 stamped = QDateTime::currentMSecsSinceEpoch();
    // Read after the first answer, stamped is no earlier than the first query's time. With a first
    // stamp of 1000 and stamped 1003, the wait ends at 1004 or later, so the two queries must
    // differ.
    QVERIFY(QTest::qWaitFor([stamped] { return QDateTime::currentMSecsSinceEpoch() > stamped; }));
    addressFrom(manager, "x86_64");
    const QList<RecordedRequest> sent = m_services->requests();
    QCOMPARE(sent.size(), 2);
    for (const RecordedRequest &request : sent) {
        QCOMPARE(request.method, QByteArray("GET"));
        // Thirteen digits are milliseconds since 1970; seconds would have ten. The anchors also
        // rule out a second parameter.
        QVERIFY2(QRegularExpression("^t=[0-9]{13}$").match(request.query).hasMatch(),
                 qPrintable(request.query));
        QCOMPARE(request.header("lang"), QByteArray("zh"));
        QVERIFY(request.header("Authorization").isEmpty());
    }
    QVERIFY(sent.at(0).query != sent.at(1).query);
}

void TestAi::installerDownloads_data()
{
    QTest::addColumn<QByteArray>("reply"); // "{base}": the fake's own address
    QTest::addColumn<qint64>("announced"); // -1: the real length
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<bool>("failed");
    QTest::newRow("saved") << QByteArray(R"({"code": 200, "data": "{base}/dl/setup.exe"})") << qint64(-1)
                           << true << false;
    // Just code 200 makes the address count; 0 and a missing code are both refused, though the
    // address is good.
    QTest::newRow("code 0") << QByteArray(R"({"code": 0, "data": "{base}/dl/setup.exe"})") << qint64(-1)
                            << false << false;
    QTest::newRow("no code") << QByteArray(R"({"data": "{base}/dl/setup.exe"})") << qint64(-1) << false
                             << false;
    // A file: address is not to be fetched: neither a saved copy nor an error signal is expected.
    QTest::newRow("local file") << QByteArray(R"({"code": 200, "data": "file:///bin/sh"})") << qint64(-1)
                                << false << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << qint64(-1) << false << false;
    // The body has 1000 bytes while 2000 are announced, so the client still waits for the other
    // half when the connection ends.
    QTest::newRow("cut at half") << QByteArray(R"({"code": 200, "data": "{base}/dl/setup.exe"})")
                                 << qint64(2000) << false << true;
}

void TestAi::installerDownloads()
{
    QFETCH(QByteArray, reply);
    QFETCH(qint64, announced);
    QFETCH(bool, downloaded);
    QFETCH(bool, failed);
    serveLatest(reply);
    const QByteArray installer(1000, 'Z');
    FakeRoute file;
    file.path = "/dl/setup.exe";
    file.body = installer;
    file.contentLength = announced;
    m_services->addRoute(file);
    AiAssistantManager manager(nullptr, nullptr);
    QSignalSpy succeeded(&manager, &AiAssistantManager::downloadSuccessed);
    QSignalSpy errors(&manager, &AiAssistantManager::downloadError);

    manager.downloadAiAssistant();
    // The installer's address comes first; its download, if any, is asked for once that is read (on a
    // fast run both may be in before the first look).
    QTRY_VERIFY(!m_services->requests().isEmpty());
    QVERIFY(m_services->requests().at(0).path != QLatin1String("/dl/setup.exe"));
    const bool requested = downloaded || failed;
    if (requested) {
        // Wait for the request itself: were the service dropped earlier, the error would come from
        // a failed connection and not from a cut transfer.
        QTRY_VERIFY_WITH_TIMEOUT(m_services->requestCount("/dl/setup.exe") > 0, 10000);
    } else {
        // The address's answer has been handled once its call is gone.
        QTRY_VERIFY_WITH_TIMEOUT(
            manager.findChildren<HttpCall *>(QString(), Qt::FindDirectChildrenOnly).isEmpty(), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(m_services->requestCount("/dl/setup.exe"), 0);
    }
    if (failed) {
        // The server goes away with half of what it announced sent: it wrote and flushed that when the
        // request came.
        m_services.reset();
    }
    if (requested)
        QVERIFY(QTest::qWaitFor([&] { return !succeeded.isEmpty() || !errors.isEmpty(); }, 10000));
    // A second report would already be posted.
    QCoreApplication::processEvents();

    QCOMPARE(succeeded.size(), downloaded ? 1 : 0);
    QCOMPARE(errors.size(), failed ? 1 : 0);
    QFile saved(installerFolder() + "/setup.exe");
    // After a cut transfer nothing may remain under the final name, where it would pass for a
    // whole installer.
    QCOMPARE(saved.exists(), downloaded);
    if (downloaded) {
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), installer);
        // Saved, not started, and not taken for an installed assistant.
        QVERIFY(!manager.installed());
        QCOMPARE(manager.progressValue(), 1000);
    }
}

void TestAi::execLines_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("program"); // "<sh>": the shell found on PATH
    QTest::newRow("quoted path and field code") << R"("/opt/a b/assistant" %u)"
                                                << "/opt/a b/assistant";
    // A path with slashes is taken as it stands, with no check that it exists; a bare name is
    // looked up on PATH and gives nothing when it is not there.
    QTest::newRow("plain path") << "/opt/assistant --open %u"
                                << "/opt/assistant";
    QTest::newRow("escaped quote inside quotes") << R"("/opt/a\\"b" %u)"
                                                 << R"(/opt/a"b)";
    // \s turns into a space before the line is split, so the value reads /opt/a b %u and the first
    // word is /opt/a.
    QTest::newRow("escaped space of the value") << R"(/opt/a\sb %u)"
                                                << "/opt/a";
    QTest::newRow("name on PATH") << "sh -c x"
                                  << "<sh>";
    QTest::newRow("name not on PATH") << "no-such-program-here %u"
                                      << "";
    QTest::newRow("unclosed quote") << R"("/opt/assistant %u)"
                                    << "";
    QTest::newRow("field code only") << "%u"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAi::execLines()
{
    QFETCH(QString, exec);
    QFETCH(QString, program);
    if (program == "<sh>")
        program = QStandardPaths::findExecutable("sh");
    QCOMPARE(UrlSchemeHandlersLinux::programOfExec(exec), program);
}

void TestAi::installedFollowsTheHandlerProgram()
{
    QTemporaryDir dir;
    const QString program = dir.filePath("assistant");
    const QString desktop = dir.filePath("tolvo-ai-assistant.desktop");
    QFile entry(desktop);
    QVERIFY(entry.open(QIODevice::WriteOnly));
    // The action group comes first with an Exec of its own. Taking the first Exec found would give
    // /elsewhere, and the check after the program is created would fail.
    entry.write(QStringLiteral("[Desktop Action x]\nExec=/elsewhere\n[Desktop Entry]\nType=Application\n"
                               "Exec=\"%1\" %u\n")
                    .arg(program)
                    .toUtf8());
    entry.close();

    {
        // The entry is there but its program is not yet: a registered handler alone does not count
        // as installed.
        AiAssistantManager manager(std::make_shared<FixtureHandlers>(desktop), nullptr);
        manager.checkInstalled();
        QVERIFY(!manager.installed());
    }
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        // Nothing is asked until the control reads the property, and then once.
        auto handlers = std::make_shared<FixtureHandlers>(desktop);
        AiAssistantManager manager(handlers, nullptr);
        QSignalSpy changed(&manager, &AiAssistantManager::installedChanged);
        QCoreApplication::processEvents();
        QCOMPARE(handlers->queries, 0);
        // The first read starts the query. FixtureHandlers answers within the call, so the signal
        // is counted with no wait; the second read finds the result and asks no more.
        manager.property("installed");
        QCOMPARE(changed.count(), 1);
        QVERIFY(manager.property("installed").toBool());
        QCOMPARE(handlers->queries, 1);
    }
    AiAssistantManager none(std::make_shared<FixtureHandlers>(QString()), nullptr);
    none.checkInstalled();
    QVERIFY(!none.installed());
}

// The desktop's answer through a real child process: the call returns at once, the answer follows.
void TestAi::linuxQueryAnswersLater()
{
    QTemporaryDir dir;
    const QString program = installAssistantEntry(dir);
    QVERIFY(!program.isEmpty());
    FakeXdgMime xdgMime(QStringLiteral("echo tolvo-ai-assistant.desktop"));

    auto handlers = std::make_shared<UrlSchemeHandlersLinux>();
    // A text that is neither a program nor the empty answer, so it shows whether the callback has
    // run.
    QString answer = "none yet";
    QObject context;
    handlers->queryHandlerProgram("tolvo-ai-assistant", &context,
                                  [&answer](const QString &p) { answer = p; });
    QCOMPARE(answer, QString("none yet"));
    QTRY_COMPARE(answer, program);

    AiAssistantManager manager(handlers, nullptr);
    QSignalSpy changed(&manager, &AiAssistantManager::installedChanged);
    // The first read gives false and starts the query; the real answer comes with
    // installedChanged.
    QVERIFY(!manager.installed());
    QVERIFY(changed.wait());
    QVERIFY(manager.installed());
}

void TestAi::linuxQueryEndsAtItsTimeOut()
{
    // exec puts sleep in the shell's place, so killing the child ends the sleep too and leaves no
    // orphan. Its 30 s are longer than the 10 s limit, so the answer cannot come from the child
    // ending by itself.
    FakeXdgMime xdgMime(QStringLiteral("exec sleep 30"));
    UrlSchemeHandlersLinux handlers;
    QString answer = "none yet";
    QObject context;
    QElapsedTimer started;
    started.start();
    handlers.queryHandlerProgram("tolvo-ai-assistant", &context, [&answer](const QString &p) { answer = p; });
    // The hung child is killed at the 2 s time-out.
    QTRY_COMPARE_WITH_TIMEOUT(answer, QString(), 10000);
    QVERIFY(started.elapsed() < 10000);
    // The process may already be deleted or still await deletion; either way it must not be
    // running.
    QVERIFY(context.findChildren<QProcess *>().isEmpty() ||
            context.findChildren<QProcess *>().first()->state() == QProcess::NotRunning);
}

// Without a session bus, libdbus in the child would autolaunch a daemon that outlives us.
void TestAi::queryStartsNoBus_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<QString>("seen");
    QTest::newRow("bus address set") << "unix:path=/tmp/some-bus" << false << "unix:path=/tmp/some-bus";
    // The runtime folder holds a file named bus, so the child's address is left unset.
    QTest::newRow("bus in the runtime folder") << "" << true << "unset";
    // With neither a set address nor a runtime bus, the child is given "disabled:" as its address.
    QTest::newRow("no bus") << "" << false << "disabled:";
}

void TestAi::queryStartsNoBus()
{
    QFETCH(QString, address);
    QFETCH(bool, runtimeBus);
    QFETCH(QString, seen);
    QTemporaryDir runtime;
    if (runtimeBus) {
        QFile bus(runtime.filePath("bus"));
        QVERIFY(bus.open(QIODevice::WriteOnly));
    }
    const QByteArray oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    if (address.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    // Set in each row, so that a bus in the user's own runtime folder does not decide the result.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    FakeXdgMime xdgMime(QStringLiteral("echo none.desktop"));
    UrlSchemeHandlersLinux handlers;
    bool answered = false;
    QObject context;
    handlers.queryHandlerProgram("tolvo-ai-assistant", &context,
                                 [&answered](const QString &) { answered = true; });
    QTRY_VERIFY(answered);
    // The same address has to show for both ways of asking: this one is the asynchronous query's,
    // the next check follows the blocking call, whose script run writes the file anew.
    QCOMPARE(xdgMime.busAddress(), seen);
    QCOMPARE(handlers.handlerProgram("tolvo-ai-assistant"), QString());
    QCOMPARE(xdgMime.busAddress(), seen);

    // qgetenv() gives an empty array for an unset variable, so an empty old value is put back by
    // unsetting it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);
    if (oldAddress.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    if (oldRuntime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
}

ORVANE_TEST_MAIN(TestAi)
#include "tst_ai.moc"
