/*
 * Follows the program's start from its demands on the environment to the end of the event loop.
 * Some tests build an AppRoot in this process and examine its window, scaling and QML engine;
 * others run the real binary in a home folder of its own and judge it by exit code, output, log
 * and settings file. Tests that keep a binary running wait for a log line marking its progress
 * before they send a signal or start a second one. The functions of Startup are also called
 * directly, with tables of cases.
 */
#include "app/approot.h"
#include "app/startup.h"
#include "app/viewhandler.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "testhome.h"
#include "testservices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Each line has a time with milliseconds, a level, the text, and the source position with the
// function in brackets. The pattern is anchored at both ends, so a message broken over two lines
// fails, as does one with a level not listed.
const QRegularExpression
    lineFormat(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (Debug|Info|Critical|Fatal): .* \(.*:\d+, .*\)$)");
// The captured pid tells one process from another when both write to the same log. Edition and
// version are part of the pattern: after a change of either, no line matches until it is changed
// here as well.
const QRegularExpression startLine(R"( Info: main\(\) start: edition Audio, version 1\.0\.2, pid (\d+) \()");

// A missing file gives an empty array, which parses to an empty JSON object, so callers that poll
// for a key need no separate case for it.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a finished run left behind. Exit codes on Unix lie between 0 and 255, so -1 cannot be
// mistaken for one.
struct Run {
    int code = -1; // -1: crashed or still running after the wait (then killed)
    QByteArray output;
};

// The real binary in the given environment, through a launcher (e.g. unshare) when one is given.
Run runBinary(const QProcessEnvironment &env, const QStringList &launcher = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The first entry is the program to start and the rest are its arguments. Without a launcher
    // that is the binary with no arguments; with one, the binary becomes the launcher's last
    // argument.
    const QStringList command = launcher + QStringList{orvane::test::orvaneBinaryPath()};
    p.start(command.first(), command.mid(1));
    Run run;
    if (!p.waitForStarted(10000))
        return run;
    const bool finished = p.waitForFinished(30000);
    // Read before the kill, so a run that hangs still hands back what it had printed.
    run.output = p.readAll();
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    } else if (p.exitStatus() == QProcess::NormalExit) {
        // exitCode() is taken only after a normal exit; after a crash the code stays at -1.
        run.code = p.exitCode();
    }
    return run;
}

// Whether this machine lets us make user namespaces (some containers do not).
bool userNamespaces()
{
    // Tries it for real by running "true" as root of a new namespace. A machine without the
    // unshare program also gives false, because waitForFinished fails for a process that never
    // started.
    QProcess p;
    p.start("unshare", {"--user", "--map-root-user", "true"});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A home of its own for a run of the real binary.
QString newHome(const QString &name)
{
    // The same name leads to the same folder again, as for the rows of environmentRefused. Tests
    // that must not meet each other's settings or instance id take different names.
    const QString home = orvane::test::testHome() + '/' + name;
    QDir().mkpath(home + "/runtime");
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return home;
}
} // namespace

// The slots run in the order of their declaration, so their order here is part of the test.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowIdentity();
    void softwareRendererWithoutGpu_data();
    void softwareRendererWithoutGpu();
    void setScaleKeepsTheWindowOnScreen_data();
    void setScaleKeepsTheWindowOnScreen();
    void firstScalingCentresTheWindow();
    void movingKeepsTheSize();
    void productNamesReachQml();
    void missingDependencyIsLogged_data();
    void missingDependencyIsLogged();

    void homeFromTheAccount_data();
    void homeFromTheAccount();
    void environmentRefused_data();
    void environmentRefused();
    void homeFromTheAccountOfARun();

    void secondStartHandsOver();
    void terminationSignalQuitsCleanly();

    // Ends the event loop: keep last.
    void closeEndsTheEventLoop();
};

void TestStartup::mainWindowIdentity()
{
    AppRoot root(orvane::test::systemServices(), Clock::system());
    ViewHandler &view = *root.window();
    QCOMPARE(view.title(), QStringLiteral("Orvane Audio"));
    QVERIFY(view.flags() & Qt::FramelessWindowHint);
    QCOMPARE(view.baseSize(), QSize(1446, 906));
    // The language applied at construction nudges the window by a pixel; the stored size stays.
    QCOMPARE(view.currentSize(), QSize(1446, 906));
    QCOMPARE(view.radius(), 20);
    QCOMPARE(view.shadowWeight(), 3);
    // A fresh window reports scale 1.1 while its current size is still the base size and not 1.1
    // times it.
    QCOMPARE(view.scale(), 1.1f);
    QVERIFY(view.configEngine());
    QCOMPARE(view.configEngine()->userConfigFilePath(),
             ConfigEngine::appConfigPath() + QStringLiteral("/configs/config.json"));
    // The file has to hold a JSON object as soon as AppRoot is constructed; no event loop has run
    // by this point.
    QVERIFY(Engine::readJson(view.configEngine()->userConfigFilePath()).isObject());
    // The language manager has to act on the engine the window uses, or a change of language would
    // not reach the texts on screen.
    QCOMPARE(root.languageManager()->retranslated(), view.engine());
}

// GL without a render node is llvmpipe on the CPU: Qt Quick's software renderer draws instead.
void TestStartup::softwareRendererWithoutGpu_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("software");
    QTest::newRow("no GPU folder") << QStringList{} << false << true;
    QTest::newRow("empty GPU folder") << QStringList{} << true << true;
    // card0 is a display node: its presence alone does not mean that rendering on a GPU is
    // possible.
    QTest::newRow("display controller only") << QStringList{"card0"} << true << true;
    QTest::newRow("render node") << QStringList{"card0", "renderD128"} << true << false;
    // The kernel numbers render nodes from renderD128 upwards, so a test for that one name would
    // miss a machine whose only node is the second.
    QTest::newRow("second render node only") << QStringList{"renderD129"} << true << false;
}

void TestStartup::softwareRendererWithoutGpu()
{
    QFETCH(QStringList, devices);
    QFETCH(bool, folderExists);
    QFETCH(bool, software);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + "/dri";
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    for (const QString &device : devices) {
        // Ordinary files stand in for the device nodes, so only their names can decide. A check of
        // the file type would fail the rows that expect a render node.
        QFile node(folder + '/' + device);
        QVERIFY(node.open(QIODevice::WriteOnly));
    }
    QCOMPARE(Startup::lacksGpuRenderNode(folder), software);
}

void TestStartup::setScaleKeepsTheWindowOnScreen_data()
{
    QTest::addColumn<float>("requested");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");

    // The offscreen screen is 800 x 600; the window's base size 1446 x 906.
    const float fitted = 800.0f / 1446.0f - 0.1f;
    QTest::newRow("fits") << 0.5f << 0.5f << QSize(723, 453);
    // 0.55 times 1446 is 795.3, which is within 800, and the size is cut to 795 x 498.
    QTest::newRow("just fits") << 0.55f << 0.55f << QSize(795, 498);
    // 0.56 times 1446 is 809.8, wider than the screen, so the fitted scale replaces it: 800 / 1446
    // - 0.1, about 0.453. The height, 906 times that, is 410.6 and is cut to 410, not rounded up.
    QTest::newRow("too wide") << 0.56f << fitted << QSize(655, 410);
    // 0.49 is taken as 0.8, which would make the window 1157 wide, so it is fitted to the screen
    // as well. The fitted scale is itself below 0.5 and is not raised again.
    QTest::newRow("below 0.5 counts as 0.8") << 0.49f << fitted << QSize(655, 410);
    QTest::newRow("large") << 2.0f << fitted << QSize(655, 410);
}

void TestStartup::setScaleKeepsTheWindowOnScreen()
{
    QFETCH(float, requested);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    AppRoot root(orvane::test::systemServices(), Clock::system());
    ViewHandler &view = *root.window();
    QVERIFY(view.screen());
    QCOMPARE(view.screen()->size(), QSize(800, 600));
    // The spies are made after the window, so signals sent during construction are not counted.
    QSignalSpy factor(&view, &ViewHandler::scaleFactorChanged);
    QSignalSpy changed(&view, &ViewHandler::scaleChanged);

    view.setScale(requested);

    QVERIFY(qFuzzyCompare(view.scale(), scale));
    QCOMPARE(view.currentSize(), size);
    QCOMPARE(view.size(), size);
    // Even when the requested scale is replaced by the fitted one, listeners hear of one change
    // only, and it carries the final value.
    QCOMPARE(factor.count(), 1);
    QCOMPARE(factor.first().first().toFloat(), view.scale());
    QCOMPARE(changed.count(), 1);
}

void TestStartup::firstScalingCentresTheWindow()
{
    AppRoot root(orvane::test::systemServices(), Clock::system());
    ViewHandler &view = *root.window();
    // Far enough from the centre that staying put and being centred give different results.
    view.setPosition(5, 7);
    root.applyStoredWindowSettings();
    view.setScale(0.5f);
    // At 0.5 the window is 723 x 453, so its corner on the 800 x 600 screen belongs at (38, 73),
    // with both halves cut to whole pixels.
    QCOMPARE(view.position(), QPoint((800 - 723) / 2, (600 - 453) / 2));

    // Stands for a user's own move after the start. The next scaling changes the size to 795 x 498
    // but has to leave the position alone; centring again would put the window at (2, 51).
    view.setPosition(5, 7);
    view.setScale(0.55f);
    QCOMPARE(view.position(), QPoint(5, 7));
}

void TestStartup::movingKeepsTheSize()
{
    AppRoot root(orvane::test::systemServices(), Clock::system());
    ViewHandler &view = *root.window();
    view.setScale(0.5f);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Changes the size without going through setScale, so the window no longer matches its scale.
    // The move that follows has to bring back 723 x 453, the size for 0.5. Both results are polled
    // for because move and resize events come through the event loop.
    view.resize(300, 200);
    view.setPosition(20, 30);
    QTRY_COMPARE(view.position(), QPoint(20, 30));
    QTRY_COMPARE(view.size(), QSize(723, 453));
}

void TestStartup::productNamesReachQml()
{
    AppRoot root(orvane::test::systemServices(), Clock::system());
    ViewHandler &view = *root.window();
    QQmlComponent component(view.engine());
    component.setData("import QtQml 2.15\nQtObject { property string shown: window.getProductName('Q60-M') }",
                      QUrl());
    // The name "window" in the QML text is looked up in the context given here, so the window's
    // own root context is needed. create() leaves the object to the caller, hence the unique_ptr.
    std::unique_ptr<QObject> object(component.create(view.rootContext()));
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("shown").toString(), QString::fromUtf8("Q60 三键版"));
}

void TestStartup::missingDependencyIsLogged_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("logged");
    // The import fails, so the scene cannot be created at all. In the other row the scene is
    // created and only its picture stays empty.
    QTest::newRow("module") << QByteArray("import QtQuick 2.15\nimport Orvane.NotShipped 1.0\nItem {}\n")
                            << "^ViewHandler: QML module missing: .*Orvane.NotShipped.* is not installed";
    // A picture of a format no plugin reads, as an SVG is without the Qt SVG package.
    QTest::newRow("image format")
        << QByteArray("import QtQuick 2.15\nImage { source: \"picture.unknown\" }\n")
        << "^ViewHandler: image format missing: .*picture.unknown.*Unsupported image format";
}

void TestStartup::missingDependencyIsLogged()
{
    // What the installation lacks leaves the scene or its pictures empty, and the log, which drops
    // warnings, still says why.
    QFETCH(QByteArray, qml);
    QFETCH(QString, logged);
    QTemporaryDir dir;
    // The picture has to exist: a missing file would give another error than an unsupported
    // format. It is written for both rows, although only one scene refers to it.
    QFile picture(dir.filePath("picture.unknown"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("not a picture of any format");
    picture.close();
    QFile file(dir.filePath("Scene.qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(qml);
    file.close();
    AppRoot root(orvane::test::systemServices(), Clock::system());
    // Has to be announced before setSource, which logs the line. Qt Test fails the test if the
    // line never comes, so this is the check itself and not just a filter.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(logged));
    // A local picture is read while the scene is created: the line is there when setSource returns.
    root.window()->setSource(QUrl::fromLocalFile(file.fileName()));
}

void TestStartup::homeFromTheAccount_data()
{
    QTest::addColumn<QByteArray>("home");    // HOME as set; "-" for unset
    QTest::addColumn<QByteArray>("account"); // the account's home; "@" for an existing folder
    QTest::addColumn<QByteArray>("used");    // HOME afterwards; "@" for that folder, "-" for unset
    QTest::addColumn<bool>("refused");
    // A HOME that is set wins over the account's entry and keeps its value.
    QTest::newRow("HOME set") << QByteArray("/home/someone") << QByteArray("@") << QByteArray("/home/someone")
                              << false;
    QTest::newRow("HOME unset") << QByteArray("-") << QByteArray("@") << QByteArray("@") << false;
    QTest::newRow("HOME empty") << QByteArray("") << QByteArray("@") << QByteArray("@") << false;
    QTest::newRow("no account entry") << QByteArray("-") << QByteArray("") << QByteArray("-") << true;
    // An account home that is missing or relative is refused like no entry at all, and HOME stays
    // unset instead of getting a value that cannot be used.
    QTest::newRow("account home missing")
        << QByteArray("-") << QByteArray("/nonexistent/home") << QByteArray("-") << true;
    QTest::newRow("account home relative")
        << QByteArray("-") << QByteArray("home") << QByteArray("-") << true;
}

void TestStartup::homeFromTheAccount()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, account);
    QFETCH(QByteArray, used);
    QFETCH(bool, refused);
    const QByteArray testHome = qgetenv("HOME");
    // The rest of this process depends on the test home, so HOME is put back on each way out, a
    // failed check included.
    auto restore = qScopeGuard([&testHome] { qputenv("HOME", testHome); });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray existing = QFile::encodeName(folder.path());
    if (home == "-")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);

    QString error;
    // The account lookup is passed in as a function, so the cases do not depend on the machine's
    // user database. An empty result stands for an account without an entry.
    const QString note = Startup::ensureHome(&error, [&] { return account == "@" ? existing : account; });
    const QByteArray expected = used == "@" ? existing : used;
    QCOMPARE(qEnvironmentVariableIsSet("HOME"), used != "-");
    if (used != "-")
        QCOMPARE(qgetenv("HOME"), expected);
    QCOMPARE(!error.isEmpty(), refused);
    if (refused)
        QVERIFY2(error.contains("HOME is not set"), qPrintable(error));
    // A note is due only when HOME was replaced, that is, when it was unset or empty and the
    // account's folder was accepted. The conditional binds more loosely than ||, so both tests of
    // home together choose the branch.
    QCOMPARE(!note.isEmpty(), home.isEmpty() || home == "-" ? !refused : false);
}

// What the program needs of its environment is checked before Qt would abort or write below "/":
// one line that names the missing piece, and exit code 1.
void TestStartup::environmentRefused_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("line");
    QTest::newRow("no X display") << "no display"
                                  << "Orvane cannot start: DISPLAY is not set, so there is no X display";
    QTest::newRow("no X server at DISPLAY") << "no server"
                                            << "Orvane cannot start: no X server answers at DISPLAY=:5987.";
    QTest::newRow("HOME unset, no account entry")
        << "no account"
        << "Orvane cannot start: HOME is not set and the user account names no home folder.";
}

void TestStartup::environmentRefused()
{
    QFETCH(QString, situation);
    QFETCH(QString, line);
    QProcessEnvironment env = orvane::test::homeEnvironment(newHome("refused"));
    // A platform such as offscreen would let the program start without an X server, so the
    // variable has to go along with the display ones.
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    QStringList launcher;
    // "no display" has no branch of its own: the environment as stripped above is already that
    // case.
    if (situation == "no server") {
        // A server with this display number would have its socket here. If there were one, the row
        // could not show what it is meant to.
        QVERIFY(!QFileInfo::exists("/tmp/.X11-unix/X5987"));
        env.insert("DISPLAY", ":5987");
    } else if (situation == "no account") {
        if (!userNamespaces())
            QSKIP("no user namespaces here: an account without an entry cannot be made");
        // An id the user database does not know; HOME unset.
        launcher = QStringList{"unshare", "--user", "--map-user=54321", "--map-group=54321"};
        // Lets the run do without a display, so that only the missing home can be the reason for
        // the refusal.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("HOME");
    }
    const Run run = runBinary(env, launcher);
    QCOMPARE(run.code, 1);
    const QStringList lines = QString::fromLocal8Bit(run.output).split('\n', Qt::SkipEmptyParts);
    // runBinary merges both output streams, so a further message on either, such as one from Qt
    // about its platform plugin, fails this.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(line), run.output.constData());
}

// HOME unset: the settings go below the account's home folder (a folder of the test's, mounted
// there in a namespace of its own), not below "/".
void TestStartup::homeFromTheAccountOfARun()
{
    if (!userNamespaces())
        QSKIP("no user namespaces here to stand a folder in for the account's home");
    const QString folder = newHome("account");
    // Inside the namespace we are root; its account home is the one to stand in for.
    const QString accountHome = QStringLiteral("/root");
    if (!QFileInfo(accountHome).isDir())
        QSKIP("no /root folder to mount over");
    QProcessEnvironment env = orvane::test::homeEnvironment(folder);
    // The XDG folders have to go as well, because Qt prefers them to those it derives from the
    // home folder.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(name);
    QProcess orvane;
    orvane.setProcessEnvironment(env);
    orvane.setProcessChannelMode(QProcess::ForwardedChannels);
    // The paths reach the script as $1 to $3, with the extra "sh" as $0, so characters special to
    // the shell in them do no harm. Neither unshare nor exec leaves a parent process behind: the
    // binary keeps the pid QProcess knows, and terminate() reaches it.
    orvane.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c",
                             "mount --bind \"$1\" \"$2\" && exec \"$3\" -mini", "sh", folder, accountHome,
                             orvane::test::orvaneBinaryPath()});
    QVERIFY(orvane.waitForStarted(10000));
    auto stop = qScopeGuard([&orvane] {
        orvane.kill();
        orvane.waitForFinished(10000);
    });
    const QString logFile =
        folder + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") + ".txt";
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logFile).contains("ViewHandler::hideToTray()"), 60000);
    // The note names /root, the path as seen inside the namespace. From outside, the same files
    // lie in the test's folder, where they are read here.
    QVERIFY(readFile(logFile).contains(
        "Info: Startup: HOME was not set; the account's home folder /root is used"));
    orvane.terminate();
    QVERIFY(orvane.waitForFinished(60000));
    QCOMPARE(orvane.exitCode(), 0);
    const QJsonObject settings =
        QJsonDocument::fromJson(readFile(folder + "/.config/Tolvo/Orvane/configs/config.json")).object();
    // Found in the mounted folder, this value shows that the settings were written below the
    // account's home.
    QCOMPARE(settings.value("StartUpAuto"), QJsonValue("false"));
}

void TestStartup::secondStartHandsOver()
{
    const QString home = newHome("handover");
    const QString configs = home + "/.config/Tolvo/Orvane/configs";
    QDir().mkpath(configs);
    // A settings file cut off in mid-value is put in place before the first start. It has to be
    // set aside once, with its content kept, and the second start may not do so again.
    QFile damaged(configs + "/config.json");
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"SkinMode":)");
    damaged.close();

    QProcess first;
    first.setProcessEnvironment(orvane::test::homeEnvironment(home));
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(orvane::test::orvaneBinaryPath(), {"-mini"});
    QVERIFY(first.waitForStarted(10000));
    auto stopFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(10000);
    });
    // The settings file is rewritten once the first instance holds the id; "StartUpAuto" is the
    // last key its window writes at start.
    QTRY_VERIFY_WITH_TIMEOUT(
        QJsonDocument::fromJson(readFile(configs + "/config.json")).object().contains("StartUpAuto"), 60000);
    // That is before the window loads its page: it answers once -mini has hidden it, the last step
    // before its event loop (with no tray here, it logs that it minimises instead).
    const QString logFile =
        home + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") + ".txt";
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logFile).contains("ViewHandler::hideToTray()"), 60000);

    QByteArray output;
    // Returns when the second start has ended. Exit code 0 means that it handed over and did not
    // give up on an unanswered message.
    QCOMPARE(orvane::test::runOrvane({}, home, 60000, &output), 0);
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logFile).contains("another start asked for the window: shown"), 30000);
    QCOMPARE(first.state(), QProcess::Running);

    // Both processes write to this one log, so checking the format of each line also shows that
    // their lines did not run into each other.
    const QStringList lines = QString::fromUtf8(readFile(logFile)).split('\n', Qt::SkipEmptyParts);
    QSet<QString> pids;
    int critical = 0;
    for (const QString &line : lines) {
        QVERIFY2(lineFormat.match(line).hasMatch(), qPrintable(line));
        const auto start = startLine.match(line);
        if (start.hasMatch())
            pids.insert(start.captured(1));
        if (line.contains(" Critical: "))
            ++critical;
    }
    // A set counts each process once, so two entries mean that both starts logged their start
    // line.
    QCOMPARE(pids.size(), 2);
    QCOMPARE(critical, 1);

    // The pattern matches the whole name, so config.json itself is not counted among the copies.
    const QStringList aside = QDir(configs).entryList({"config.json.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(configs + '/' + aside.first()), QByteArray(R"({"SkinMode":)"));
}

// The end of the session (SIGTERM) takes the program down the way Quit does: the settings it holds
// are written and it ends normally, saying why.
void TestStartup::terminationSignalQuitsCleanly()
{
    const QString home = newHome("terminated");
    QProcess orvane;
    QProcessEnvironment env = orvane::test::homeEnvironment(home);
    orvane.setProcessEnvironment(env);
    orvane.setProcessChannelMode(QProcess::ForwardedChannels);
    orvane.start(orvane::test::orvaneBinaryPath(), {"-mini"});
    QVERIFY(orvane.waitForStarted(10000));
    auto stop = qScopeGuard([&orvane] {
        orvane.kill();
        orvane.waitForFinished(10000);
    });
    const QString logFile =
        home + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") + ".txt";
    // -mini hides the window as the last step before the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logFile).contains("ViewHandler::hideToTray()"), 60000);

    // Sends SIGTERM, which is signal 15 on Linux, the number the log line below has to name.
    orvane.terminate();
    QVERIFY(orvane.waitForFinished(60000));
    QCOMPARE(orvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvane.exitCode(), 0);
    QVERIFY(readFile(logFile).contains("Startup: signal 15 received; the program quits"));
    const QJsonObject settings =
        QJsonDocument::fromJson(readFile(home + "/.config/Tolvo/Orvane/configs/config.json")).object();
    // Read after the process has ended, so whatever it wrote while quitting is on disk. This value
    // is a real JSON false, unlike StartUpAuto, which is stored as the string "false".
    QCOMPARE(settings.value("SurroundDoNotRemindAgain"), QJsonValue(false));
}

// Quitting the application ends the event loops running in the main thread, the local one here
// included, so exec() returns 0. The thread then stays marked as quitting and a QEventLoop started
// later would return at once, which is why no test may follow.
void TestStartup::closeEndsTheEventLoop()
{
    AppRoot root(orvane::test::systemServices(), Clock::system());
    ViewHandler &view = *root.window();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QEventLoop loop;
    // Closes the window from inside the running loop. Closed before exec(), it would ask to quit
    // while there was no loop to end.
    QTimer::singleShot(0, &view, [&view] { view.close(); });
    QTimer::singleShot(60000, &loop, [&loop] { loop.exit(1); }); // only if quitting failed
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!view.isVisible());
}

ORVANE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
