// The AI-assistant launcher against a fake assistant service on loopback: the installer query,
// the download into aiSortware/, and the installed check through the scheme's desktop entry.

#include "account/aiassistantmanager.h"
#include "fakeservices.h"
#include "platform/os/urlschemehandlers.h"
#include "platform/os/urlschemehandlerslinux.h"
#include "testhome.h"

#include <QApplication>
#include <QDir>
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
    QString handlerProgram(const QString &) override
    {
        return m_file.isEmpty()
                   ? QString()
                   : UrlSchemeHandlersLinux::programOfExec(UrlSchemeHandlersLinux::execOfDesktopFile(m_file));
    }

private:
    QString m_file;
};

QString installerFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/aiSortware";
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
    route.path = "/v1/update/latestKadrion/win/" + word;
    route.body = R"({"code": 200, "data": "http://h/x.exe"})";
    m_services->addRoute(route);
    AiAssistantManager manager(nullptr, nullptr);

    const QString address = manager.getAiAssistantUrl(architecture);

    QCOMPARE(m_services->requests().size(), word.isEmpty() ? 0 : 1);
    QCOMPARE(address, word.isEmpty() ? QString() : QStringLiteral("http://h/x.exe"));
}

void TestAi::queryCarriesTheTime()
{
    serveLatest(R"({"code": 200, "data": "http://h/x.exe"})");
    AiAssistantManager manager(nullptr, nullptr);
    manager.getAiAssistantUrl("x86_64");
    QTest::qWait(5);
    manager.getAiAssistantUrl("x86_64");
    const QList<RecordedRequest> sent = m_services->requests();
    QCOMPARE(sent.size(), 2);
    for (const RecordedRequest &request : sent) {
        QCOMPARE(request.method, QByteArray("GET"));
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
    QTest::newRow("code 0") << QByteArray(R"({"code": 0, "data": "{base}/dl/setup.exe"})") << qint64(-1)
                            << false << false;
    QTest::newRow("no code") << QByteArray(R"({"data": "{base}/dl/setup.exe"})") << qint64(-1) << false
                             << false;
    QTest::newRow("local file") << QByteArray(R"({"code": 200, "data": "file:///bin/sh"})") << qint64(-1)
                                << false << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << qint64(-1) << false << false;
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
    const bool requested =
        m_services->requestCount("/dl/setup.exe") > 0 ||
        QTest::qWaitFor([&] { return m_services->requestCount("/dl/setup.exe") > 0; }, 500);
    QCOMPARE(requested, downloaded || failed);
    if (failed) {
        // The server goes away after half of what it announced.
        QTest::qWait(300);
        m_services.reset();
    }
    if (requested)
        QVERIFY(QTest::qWaitFor([&] { return !succeeded.isEmpty() || !errors.isEmpty(); }, 10000));
    QTest::qWait(50);

    QCOMPARE(succeeded.size(), downloaded ? 1 : 0);
    QCOMPARE(errors.size(), failed ? 1 : 0);
    QFile saved(installerFolder() + "/setup.exe");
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
    QTest::newRow("plain path") << "/opt/assistant --open %u"
                                << "/opt/assistant";
    QTest::newRow("escaped quote inside quotes") << R"("/opt/a\\"b" %u)"
                                                 << R"(/opt/a"b)";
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
    entry.write(QStringLiteral("[Desktop Action x]\nExec=/elsewhere\n[Desktop Entry]\nType=Application\n"
                               "Exec=\"%1\" %u\n")
                    .arg(program)
                    .toUtf8());
    entry.close();

    {
        AiAssistantManager manager(std::make_shared<FixtureHandlers>(desktop), nullptr);
        manager.checkInstalled();
        QVERIFY(!manager.installed());
    }
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        AiAssistantManager manager(std::make_shared<FixtureHandlers>(desktop), nullptr);
        QSignalSpy changed(&manager, &AiAssistantManager::installedChanged);
        QVERIFY(changed.wait(2000)); // the check 100 ms after start
        QVERIFY(manager.installed());
    }
    AiAssistantManager none(std::make_shared<FixtureHandlers>(QString()), nullptr);
    none.checkInstalled();
    QVERIFY(!none.installed());
}

ORVANE_TEST_MAIN(TestAi)
#include "tst_ai.moc"
