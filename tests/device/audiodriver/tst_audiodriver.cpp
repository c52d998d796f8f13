/*
 * Drives the headset audio driver installer against a fake Windows, made of a registry, two
 * temporary folders and processes that are recorded instead of run. The step tests set up a
 * Machine, call runStep() with a headset's name and look at what was started; some then end a
 * start through finish() to see whether a restart is asked for. The last two tests go wider: one
 * reaches the installer through the device list, the other runs the real program on Linux and
 * checks that plugging headsets starts no process. Log lines gather in g_log, which is emptied
 * before each test.
 */
#include "../devicelist/devicelistfixture.h"
#include "app/mquickview.h"
#include "core/configengine.h"
#include "device/audiodriverinstaller.h"
#include "device/devicehandler.h"
#include "device/devicelistmanager.h"
#include "fakeaudiodriverplatform.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace orvane::test;

namespace
{

// The fake registry is keyed by full path, so a key below this root is made by appending its name.
const QString kApoRoot = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\SWD\\DRIVERENUM";
// The fake keeps these keys with "64:" or "32:" in front, for the two views of the registry.
const QString kMervalo = "SOFTWARE\\Mervalo";
const QString kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mervalo";

// Globals, because a Qt message handler is a bare function that has no object to write to.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

// Each line is kept and still passed on to the handler that was there before.
void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// The pid is made from the id: the remainder is 0 to 8999, so the sum lies between 1000 and 9999
// and the text always has four digits.
QJsonObject headset(const QString &id, const QString &name)
{
    return QJsonObject{{"id", id},
                       {"list", QJsonObject{{"path", "sim/" + id},
                                            {"name", name},
                                            {"connectType", "wired"},
                                            {"type", 3},
                                            {"pid", QString::number(qHash(id) % 9000 + 1000)}}}};
}

// The processes whose parent is pid.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    // Linux shows each process as a folder of /proc named by its number; the other folders fail
    // the conversion and are passed over.
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 candidate = entry.toLongLong(&numeric);
        QFile stat("/proc/" + entry + "/stat");
        // A process may end between the listing and the opening of its file; it is then left out.
        if (!numeric || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its closing bracket.
        const QByteArray line = stat.readAll();
        // Two characters on from the bracket begins the state. From "12 (a b) S 7 1" the rest is
        // "S 7 1", so field 1 is the parent, 7.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid)
            children << candidate;
    }
    return children;
}

// Makes the folders on the way and a file of one byte. The answer is false when the file cannot be
// opened or written, so callers can put it into QVERIFY.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int logCount(const QString &text)
{
    int n = 0;
    for (const QString &line : qAsConst(g_log))
        n += line.contains(text) ? 1 : 0;
    return n;
}

// A Windows with an application folder holding the ZW5 package and pnputil in System32.
struct Machine {
    // The starting state has the driver package and pnputil, but neither the APO, its installer
    // nor the kernel driver. The methods below add these one by one.
    Machine()
    {
        fake.appFolder = app.path();
        fake.windowsDir = windows.path();
        touch(app.filePath("default/AudioDriver/ZW5/DRIVER/TOLVO_ZW5.Inf"));
        touch(windows.filePath("System32/pnputil.exe"));
    }
    // The APO counts as present through a hardware id that holds 7204, found below the root key.
    void apoPresent() { fake.registry.insert(kApoRoot + "\\ROOT\\0000", {{"HardwareID", "SWD\\PID_7204"}}); }
    // Adds only the installer; the APO itself stays absent until apoPresent().
    void apoInstallerPresent() { touch(app.filePath("default/AudioDriver/ZW5/APO/EasyApoInstall.exe")); }
    // The kernel driver counts as present through its file in the drivers folder.
    void kernelPresent() { touch(windows.filePath("System32/drivers/TOLVO_ZW5.sys")); }

    QTemporaryDir app;
    QTemporaryDir windows;
    std::shared_ptr<FakeAudioDriverPlatform> platform = std::make_shared<FakeAudioDriverPlatform>();
    // Refers to the object that platform owns, so it must be declared after it. The installer gets
    // the shared pointer, and the test goes on changing and reading the same fake.
    FakeAudioDriverPlatform &fake = *platform;
};

} // namespace

class TestAudioDriver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void hardwareIds_data();
    void hardwareIds();
    void apoSearch_data();
    void apoSearch();
    void localVersion_data();
    void localVersion();
    void zw1Step_data();
    void zw1Step();
    void pnputilExit_data();
    void pnputilExit();
    void installUnderWayStartsNoOther();
    void restartOncePerCompletedPair();
    void soundPackageInstallerAsksForRestart_data();
    void soundPackageInstallerAsksForRestart();
    void unsupportedPlatformOnlyLogsOnce();
    void listManagerRunsTheStepForHeadsets();
    void headsetsComeAndGoWithoutAProcessOnLinux();
};

void TestAudioDriver::initTestCase()
{
    g_previous = qInstallMessageHandler(keepLog);
}

void TestAudioDriver::init()
{
    g_log.clear();
}

void TestAudioDriver::hardwareIds_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("ids");
    // "\r\n" leaves an empty part between its two characters, which is dropped, so three ids come
    // out and not four.
    QTest::newRow("split at ; and CR LF") << QVariant("a;b\r\nc") << QStringList({"a", "b", "c"});
    QTest::newRow("empty parts dropped") << QVariant(";a;;\n\n") << QStringList({"a"});
    // The entries of a list are separate ids already, so "x;y" stays one.
    QTest::newRow("multi-string kept whole")
        << QVariant(QStringList({"x;y", "z"})) << QStringList({"x;y", "z"});
}

void TestAudioDriver::hardwareIds()
{
    QFETCH(QVariant, value);
    QTEST(AudioDriverInstaller::hardwareIds(value), "ids");
}

// The search has to go down through subkeys, take single texts and lists, and ignore letter case.
// An id matches when 7204 stands anywhere in it.
void TestAudioDriver::apoSearch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("hardwareId");
    QTest::addColumn<bool>("found");
    QTest::newRow("PID_7204 three keys down") << "\\A\\B\\C" << QVariant("SWD\\MMDEVAPI\\PID_7204") << true;
    // 172049 holds 7204 between its first and last digit, and that is enough for a match.
    QTest::newRow("7204 inside another id") << "\\A" << QVariant("USB\\VID_1234&PID_172049") << true;
    QTest::newRow("lower case") << "\\A" << QVariant("swd\\pid_7204") << true;
    QTest::newRow("second of a multi-string") << "\\A" << QVariant(QStringList({"X", "Y7204"})) << true;
    QTest::newRow("third of a text list") << "\\A\\B" << QVariant("a;b\r\nPID_7204") << true;
    // Near misses: neither 7205 nor 1720 holds the four digits in a row.
    QTest::newRow("other ids only") << "\\A\\B\\C" << QVariant("PID_7205;PID_1720") << false;
    QTest::newRow("no id at all") << "" << QVariant() << false;
}

void TestAudioDriver::apoSearch()
{
    QFETCH(QString, key);
    QFETCH(QVariant, hardwareId);
    Machine m;
    // A key with another id is there in each row, so the search must go on past a key that does
    // not match. In the row without an id it is the only one.
    m.fake.registry.insert(kApoRoot + "\\OTHER", {{"HardwareID", "SWD\\PID_0001"}});
    if (hardwareId.isValid())
        m.fake.registry.insert(kApoRoot + key, {{"HardwareID", hardwareId}});
    AudioDriverInstaller installer(m.platform);
    QTEST(installer.findApoHardwareId(kApoRoot), "found");
}

// The version is what follows "ZW1-", without the ending ".exe": ZW1-1.2.0.exe gives 1.2.0. In the
// folder row touch() makes the folder ZW1-2.0 with a file x in it, and the folder's name gives
// 2.0.
void TestAudioDriver::localVersion_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("version");
    QTest::newRow("installer file") << "ZW1-1.2.0.exe"
                                    << "1.2.0";
    QTest::newRow("folder") << "ZW1-2.0/x"
                            << "2.0";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("another model's installer") << "ZW5-1.0.exe"
                                               << "";
}

void TestAudioDriver::localVersion()
{
    QFETCH(QString, entry);
    QTemporaryDir dir;
    if (!entry.isEmpty())
        QVERIFY(touch(dir.filePath(entry)));
    QTEST(AudioDriverInstaller::localInstallerVersion(dir.path(), "ZW1"), "version");
}

// Each row is one state of the machine with the actions that must follow. The package counts as
// registered when UIAppName is tolvo.exe in either registry view, whatever its letter case. If the
// installed version is not that of the local installer, 1.2.0, the old package is removed first
// and the new one started only after the uninstaller exits with 0.
void TestAudioDriver::zw1Step_data()
{
    QTest::addColumn<QString>("name");
    // Here and in the next two columns an invalid value means that the registry has no such entry.
    QTest::addColumn<QVariant>("appName64");
    QTest::addColumn<QVariant>("appName32");
    QTest::addColumn<QVariant>("installed"); // DisplayVersion; invalid: no Uninstall key
    QTest::addColumn<bool>("installPath");
    QTest::addColumn<int>("uninstallerExit");
    QTest::addColumn<bool>("localInstaller");
    QTest::addColumn<QStringList>("actions");

    const QVariant none;
    const QStringList both{"uninstall", "install ZW1-1.2.0.exe"};
    QTest::newRow("equal versions: nothing")
        << "ZW1" << QVariant("tolvo.exe") << none << QVariant("1.2.0") << true << 0 << true << QStringList();
    QTest::newRow("maker's name in other case")
        << "ZW1" << QVariant("TOLVO.EXE") << none << QVariant("1.2.0") << true << 0 << true << QStringList();
    QTest::newRow("registered in the 32-bit view")
        << "ZW1" << none << QVariant("Tolvo.exe") << QVariant("1.2.0") << true << 0 << true << QStringList();
    QTest::newRow("missing Uninstall key: reinstall")
        << "ZW1" << QVariant("tolvo.exe") << none << none << true << 0 << true << both;
    QTest::newRow("older version: reinstall")
        << "ZW1" << QVariant("tolvo.exe") << none << QVariant(" 1.1.0 ") << true << 0 << true << both;
    QTest::newRow("uninstaller fails: no install")
        << "ZW1" << QVariant("tolvo.exe") << none << QVariant("1.1.0") << true << 1 << true
        << QStringList{"uninstall"};
    // The uninstaller is looked for in the install path. Without one the old package cannot be
    // removed, and no new one is put over it.
    QTest::newRow("no install path: nothing")
        << "ZW1" << QVariant("tolvo.exe") << none << QVariant("1.1.0") << false << 0 << true << QStringList();
    // Another program's name in both views does not count as registered, so the installer runs
    // with no uninstall before it.
    QTest::newRow("not registered: install")
        << "ZW1" << QVariant("other.exe") << QVariant("other.exe") << none << false << 0 << true
        << QStringList{"install ZW1-1.2.0.exe"};
    QTest::newRow("not registered, no installer: nothing")
        << "ZW1" << none << none << none << false << 0 << false << QStringList();
    // With no local installer the old package stays: it is not removed when nothing could take its
    // place.
    QTest::newRow("registered, no installer: nothing")
        << "ZW1" << QVariant("tolvo.exe") << none << QVariant("1.1.0") << true << 0 << false << QStringList();
}

void TestAudioDriver::zw1Step()
{
    QFETCH(QString, name);
    QFETCH(QVariant, appName64);
    QFETCH(QVariant, appName32);
    QFETCH(QVariant, installed);
    QFETCH(bool, installPath);
    QFETCH(int, uninstallerExit);
    QFETCH(bool, localInstaller);
    Machine m;
    if (localInstaller)
        QVERIFY(touch(m.app.filePath("default/AudioDriver/ZW1/ZW1-1.2.0.exe")));
    QTemporaryDir programs;
    // The uninstaller exists in each row; what varies is whether the registry leads to it.
    QVERIFY(touch(programs.filePath("Mervalo/Uninstall.exe")));
    QVariantMap mervalo;
    if (appName64.isValid())
        mervalo.insert("UIAppName", appName64);
    if (installPath)
        mervalo.insert("InstallPath", programs.filePath("Mervalo"));
    m.fake.machine.insert("64:" + kMervalo, mervalo);
    if (appName32.isValid())
        m.fake.machine.insert("32:" + kMervalo, {{"UIAppName", appName32}});
    if (installed.isValid())
        m.fake.machine.insert("64:" + kUninstall, {{"DisplayVersion", installed}});
    // Set before the step, because the step runs the uninstaller and acts on its exit code before
    // it returns.
    m.fake.hiddenAnswer.exitCode = uninstallerExit;

    AudioDriverInstaller installer(m.platform);
    installer.runStep(name);

    // The list is grouped by kind of call and not by time. That the install waits for the
    // uninstaller shows in the row where the uninstaller fails.
    QStringList actions;
    for (const QString &commandLine : qAsConst(m.fake.hiddenCalls)) {
        QCOMPARE(commandLine,
                 "\"" + QDir::toNativeSeparators(programs.filePath("Mervalo/Uninstall.exe")) + "\" /S");
        actions << "uninstall";
    }
    for (const FakeAudioDriverPlatform::Start &s : qAsConst(m.fake.starts)) {
        QCOMPARE(s.arguments, QStringList({"/S", "/quiet"}));
        QVERIFY(s.newConsole);
        actions << "install " + QFileInfo(s.program).fileName();
    }
    QTEST(actions, "actions");
}

// Both 0 and 3010, the Windows code for a success that needs a restart, must lead to a prompt. The
// crash row has exit code 0 as well, so the code alone may not decide.
void TestAudioDriver::pnputilExit_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QProcess::ExitStatus>("status");
    QTest::addColumn<int>("restarts");
    QTest::newRow("0") << 0 << QProcess::NormalExit << 1;
    QTest::newRow("3010: installed, restart needed") << 3010 << QProcess::NormalExit << 1;
    QTest::newRow("1") << 1 << QProcess::NormalExit << 0;
    QTest::newRow("crash") << 0 << QProcess::CrashExit << 0;
}

void TestAudioDriver::pnputilExit()
{
    QFETCH(int, exitCode);
    QFETCH(QProcess::ExitStatus, status);
    Machine m;
    // With the APO present and no kernel driver, pnputil is the only thing left for the ZW5 step
    // to run.
    m.apoPresent();
    AudioDriverInstaller installer(m.platform);
    QSignalSpy restart(&installer, &AudioDriverInstaller::audioDriverNeedRestart);

    installer.runStep("ZW5");
    QCOMPARE(m.fake.starts.size(), 1);
    const FakeAudioDriverPlatform::Start pnputil = m.fake.starts.first();
    QCOMPARE(pnputil.program, QDir::toNativeSeparators(m.windows.filePath("System32/pnputil.exe")));
    QCOMPARE(
        pnputil.arguments,
        QStringList({"/add-driver",
                     QDir::toNativeSeparators(m.app.filePath("default/AudioDriver/ZW5/DRIVER/TOLVO_ZW5.Inf")),
                     "/install"}));
    // Starting pnputil asks for nothing yet; the prompt depends on how it ends.
    QCOMPARE(restart.count(), 0);

    FakeAudioDriverPlatform::finish(pnputil, exitCode, status);
    QTEST(restart.count(), "restarts");
    // The mark must go after a failure or a crash too, or later steps would hold back for an
    // install that is over.
    QVERIFY(!installer.isKernelInstalling());
}

void TestAudioDriver::installUnderWayStartsNoOther()
{
    Machine m;
    m.apoPresent();
    QVERIFY(touch(m.app.filePath("default/AudioDriver/ZW1/ZW1-1.2.0.exe")));
    AudioDriverInstaller installer(m.platform);

    // The two packages are tracked apart: a running ZW5 install does not hold back ZW1, hence two
    // starts.
    installer.runStep("ZW5");
    installer.runStep("ZW1");
    QCOMPARE(m.fake.starts.size(), 2);
    // Rebuilds while both installers run.
    installer.runStep("ZW5");
    installer.runStep("ZW1");
    // A name that holds both models must not start either installer again.
    installer.runStep("ZW5 ZW1");
    QCOMPARE(m.fake.starts.size(), 2);

    // Once they have ended without success, the next rebuild tries again.
    FakeAudioDriverPlatform::finish(m.fake.starts.at(0), 1);
    FakeAudioDriverPlatform::finish(m.fake.starts.at(1), 1);
    installer.runStep("ZW5");
    installer.runStep("ZW1");
    // The two starts from before and one new one for each headset.
    QCOMPARE(m.fake.starts.size(), 4);
}

void TestAudioDriver::restartOncePerCompletedPair()
{
    Machine m;
    // With the APO's installer there but neither the APO nor the kernel driver, the ZW5 step has
    // both halves to install.
    m.apoInstallerPresent();
    AudioDriverInstaller installer(m.platform);
    QSignalSpy restart(&installer, &AudioDriverInstaller::audioDriverNeedRestart);

    installer.runStep("ZW5");
    // The APO installer goes through the shell with its arguments in one text, while pnputil is
    // recorded among the starts.
    QCOMPARE(m.fake.shellCalls, QStringList{QDir::toNativeSeparators(m.app.filePath(
                                                "default/AudioDriver/ZW5/APO/EasyApoInstall.exe")) +
                                            " /S /quiet"});
    QCOMPARE(restart.count(), 0); // the APO is new, the kernel driver still installing

    // Another rebuild meanwhile: the APO is there now, the kernel driver still installing.
    m.apoPresent();
    installer.runStep("ZW5");
    QCOMPARE(restart.count(), 0);

    // The end of the kernel driver's install completes the pair, and only now does the one prompt
    // come.
    FakeAudioDriverPlatform::finish(m.fake.starts.first(), 0);
    QCOMPARE(restart.count(), 1);

    // Both present from now on: no further prompt.
    m.kernelPresent();
    // pnputil never ran for real, so the driver file was added by hand above. Two more steps then
    // find both halves in place.
    installer.runStep("ZW5");
    installer.runStep("ZW5");
    QCOMPARE(restart.count(), 1);
    QCOMPARE(logCount("both already installed before, no need to restart"), 2);
    // Still the pnputil of the first step: neither the rebuild during the install nor the later
    // steps started another.
    QCOMPARE(m.fake.starts.size(), 1);
}

void TestAudioDriver::soundPackageInstallerAsksForRestart_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("restarts");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 0;
}

void TestAudioDriver::soundPackageInstallerAsksForRestart()
{
    QFETCH(int, exitCode);
    Machine m;
    QVERIFY(touch(m.app.filePath("default/AudioDriver/ZW1/ZW1-1.2.0.exe")));
    AudioDriverInstaller installer(m.platform);
    QSignalSpy restart(&installer, &AudioDriverInstaller::audioDriverNeedRestart);
    // The fake registry has no entry for the sound package, so the step goes straight to the
    // installer without an uninstall.
    installer.runStep("ZW1");
    QCOMPARE(m.fake.starts.size(), 1);
    FakeAudioDriverPlatform::finish(m.fake.starts.first(), exitCode);
    QTEST(restart.count(), "restarts");
    QVERIFY(!installer.isSoundPackageInstalling());
}

void TestAudioDriver::unsupportedPlatformOnlyLogsOnce()
{
    Machine m;
    m.fake.supported = false;
    // With this in place the ZW5 step would have work to do if the platform were supported.
    m.apoInstallerPresent();
    AudioDriverInstaller installer(m.platform);
    QSignalSpy restart(&installer, &AudioDriverInstaller::audioDriverNeedRestart);
    // Nine steps in three rounds, with one name that has no audio driver package, must leave a
    // single log line.
    for (int i = 0; i < 3; ++i) {
        installer.runStep("ZW5");
        installer.runStep("ZW1");
        installer.runStep("Y45");
    }
    QCOMPARE(m.fake.calls, 0);
    QCOMPARE(restart.count(), 0);
    QCOMPARE(logCount("audio driver installation is not supported on this platform"), 1);
}

void TestAudioDriver::listManagerRunsTheStepForHeadsets()
{
    QTemporaryDir dir;
    const QString scenario = dir.filePath("headsets.json");
    // H1 is a headset too but has no package in the application folder, so the one start expected
    // below can come only from ZW1.
    QVERIFY(writeScenario(scenario,
                          QJsonObject{{"devices", QJsonArray{headset("zw1", "ZW1"), headset("h1", "H1")}}}));
    QVERIFY(startVirtualDevices(scenario));
    Machine m;
    QVERIFY(touch(m.app.filePath("default/AudioDriver/ZW1/ZW1-1.2.0.exe")));
    auto list = std::make_unique<ListSession>();
    // The fake must be among the services before make(), which builds the manager that uses them.
    list->services.audioDriver = m.platform;
    list->make();
    QSignalSpy restart(list->manager.get(), &DeviceListManager::audioDriverNeedRestart);

    QTRY_COMPARE(m.fake.starts.size(), 1);
    QCOMPARE(QFileInfo(m.fake.starts.first().program).fileName(), QString("ZW1-1.2.0.exe"));
    FakeAudioDriverPlatform::finish(m.fake.starts.first(), 0);
    // The spy listens to the list manager, so this also checks that the installer's signal is
    // passed on.
    QCOMPARE(restart.count(), 1);

    // The session ends while the Machine and its folders still exist. Objects given to
    // deleteLater() would wait for an event loop, so their deletion is carried out here.
    list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAudioDriver::headsetsComeAndGoWithoutAProcessOnLinux()
{
    QTemporaryDir home;
    const QString scenario = home.filePath("headsets.json");
    const QJsonArray both{headset("zw5", "ZW5"), headset("zw1", "ZW1")};
    QVERIFY(writeScenario(scenario, QJsonObject{{"devices", both}}));
    const QString journal = home.filePath("journal.jsonl");
    // A home of its own keeps the program away from the user's settings and puts its log where the
    // end of the test reads it.
    QProcessEnvironment env = homeEnvironment(home.path());
    env.insert("ORVANE_DEVICE_SCENARIO", scenario);
    env.insert("ORVANE_DEVICE_JOURNAL", journal);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    QProcess orvane;
    orvane.setProcessEnvironment(env);
    orvane.setProcessChannelMode(QProcess::ForwardedChannels);
    orvane.start(orvaneBinaryPath(), {});
    QVERIFY(orvane.waitForStarted(10000));
    // A failed check returns from the function at once, and the program has to be ended in that
    // case too.
    auto stop = qScopeGuard([&orvane] {
        orvane.kill();
        orvane.waitForFinished(10000);
    });
    // Counts an operation over the whole journal. A journal that cannot be opened yet reads as
    // empty and gives 0, so polling may begin before the program has written it.
    auto count = [&journal](const QByteArray &op) {
        QFile f(journal);
        f.open(QIODevice::ReadOnly);
        return f.readAll().count("\"op\":\"" + op + "\"");
    };
    // One openDevice for each of the two headsets shows that the first list is complete.
    QTRY_VERIFY_WITH_TIMEOUT(count("openDevice") >= 2, 30000);
    // The start's own checks (the AI assistant's URL handler through xdg-mime) run a child for a
    // while; they end within their time-out. From then on no plug may start one.
    QTRY_COMPARE_WITH_TIMEOUT(childrenOf(orvane.processId()), QList<qint64>(), 30000);

    // Unplugged and plugged in again three times: every plug rebuilds the list with both.
    for (int round = 1; round <= 3; ++round) {
        QVERIFY(writeScenario(scenario, QJsonObject{{"devices", QJsonArray{}}}));
        // The counts are totals since the start, so the targets grow: round 2 waits for 4 releases
        // and then for 6 opens, of which 2 belong to the start.
        QTRY_VERIFY_WITH_TIMEOUT(count("releaseDevice") >= 2 * round, 30000);
        QVERIFY(writeScenario(scenario, QJsonObject{{"devices", both}}));
        QTRY_VERIFY_WITH_TIMEOUT(count("openDevice") >= 2 + 2 * round, 30000);
        // Read at once, with no waiting: a child that was just about to end would count as a
        // failure here.
        QCOMPARE(childrenOf(orvane.processId()), QList<qint64>());
    }
    QCOMPARE(orvane.state(), QProcess::Running);

    QFile log(home.path() + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") +
              ".txt");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The list was built at the start and after each of the three plugs, yet the notice stands in
    // the log once.
    QCOMPARE(text.count("audio driver installation is not supported on this platform"), 1);
    // Nothing was looked for, installed or offered.
    QVERIFY(!text.contains("[ZW5 Driver]"));
    QVERIFY(!text.contains("UIAppName"));
}

ORVANE_TEST_MAIN(TestAudioDriver)
#include "tst_audiodriver.moc"
