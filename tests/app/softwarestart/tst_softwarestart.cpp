// The real binary at start: preferences written, the software version fetched or not.
#include "fakeservices.h"
#include "testhome.h"

#include <QApplication>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using orvane::test::FakeServices;

namespace
{

// An empty array stands for a missing file, so a condition polled by waitFor simply stays false
// until the program has written it.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString logFile(const QString &home)
{
    return home + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") + ".txt";
}

// Waits for the condition while the program runs. Fails at once when the program ends, and at the
// deadline without QTRY's extra wait, showing the program's log either way.
bool waitFor(const std::function<bool()> &condition, QProcess &orvane, const QString &home, int timeoutMs)
{
    // qWaitFor returns true when the condition holds or when the program has ended, so the
    // condition is evaluated again to tell the two apart. One that came true just before the end
    // still counts as success. qWaitFor also runs the event loop, through which QProcess learns of
    // the end.
    if (QTest::qWaitFor([&] { return condition() || orvane.state() == QProcess::NotRunning; }, timeoutMs) &&
        condition())
        return true;
    // noquote() prints the log's line breaks as they are instead of escaping them, and right()
    // limits the text to the last 4000 bytes.
    qInfo().noquote() << (orvane.state() == QProcess::NotRunning ? "orvane ended early;" : "time-out;")
                      << "its log:\n"
                      << readFile(logFile(home)).right(4000);
    return false;
}

// mkpath creates the home along with the first folder and accepts those that exist. The runtime
// folder gets mode 0700, as the XDG rules ask for one that only its owner can enter.
QString newHome(const QString &name)
{
    const QString home = orvane::test::testHome() + '/' + name;
    for (const char *d : {".config", ".local/share", ".cache", "runtime"})
        QDir().mkpath(home + '/' + d);
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return home;
}

// Removes the service addresses first, so one inherited from the surrounding environment cannot
// reach the program. With an empty softwareRoot none is left, and the program logs the software
// service as unavailable.
QProcessEnvironment environment(const QString &home, const QString &softwareRoot)
{
    QProcessEnvironment env = orvane::test::homeEnvironment(home);
    // keys() returns a list of its own, so entries can be removed while the loop runs over it.
    for (const QString &name : env.keys())
        if (name.startsWith("ORVANE_URL_"))
            env.remove(name);
    if (!softwareRoot.isEmpty())
        env.insert("ORVANE_URL_SOFTWARE", softwareRoot);
    return env;
}

// The real program, started with env and killed when the test ends, however it ends.
class Running
{
public:
    explicit Running(const QProcessEnvironment &env)
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(orvane::test::orvaneBinaryPath(), {});
    }
    // A failed QVERIFY returns from the test, so the kill sits in the destructor. In
    // versionFetchedAtStart this object is made after FakeServices and is therefore destroyed
    // first, so the program ends before its server does.
    ~Running()
    {
        process.kill();
        process.waitForFinished(10000);
    }
    QProcess process;
};

} // namespace

class TestSoftwareStart : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWithoutService()
    {
        const QString home = newHome("first");
        Running running(environment(home, {}));
        QProcess &orvane = running.process;
        QVERIFY(orvane.waitForStarted(10000));
        const QString config = home + "/.config/Tolvo/Orvane/configs/config.json";
        const QString log = logFile(home);
        // Shows that the start got as far as the version fetch. Without this, the missing
        // version.json checked at the end could also mean that nothing had been tried yet.
        QVERIFY(waitFor(
            [&] { return readFile(log).contains("service unavailable (ORVANE_URL_SOFTWARE not set)"); },
            orvane, home, 60000));

        // The values are JSON strings even for on and off; a real JSON true would not compare
        // equal to "true".
        const QJsonObject expected{{"StartUpAuto", "false"},    {"PopWindow", "false"},
                                   {"OrvanePopup", "true"},     {"WindowsPopup", "false"},
                                   {"MinimizeOnClose", "true"}, {"MinimizeOnStartUp", "false"},
                                   {"TrayIconColor", "0"},      {"HomepageAdDisplay", "true"}};
        // The settings file follows the store within its write-behind interval.
        const auto written = [&] {
            // A file that is missing or only half written parses to an empty object and counts as
            // not written yet. Only the keys are waited for; the values are compared afterwards,
            // so a wrong one fails with both values shown and not as a time-out.
            const QJsonObject onDisk = QJsonDocument::fromJson(readFile(config)).object();
            const QStringList keys = expected.keys();
            return std::all_of(keys.begin(), keys.end(),
                               [&](const QString &k) { return onDisk.contains(k); });
        };
        QVERIFY(waitFor(written, orvane, home, 60000));
        const QJsonObject stored = QJsonDocument::fromJson(readFile(config)).object();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(stored.value(it.key()), it.value());
        // StartUpAuto is "false", so the first start may not leave an autostart entry.
        QVERIFY(!QFile::exists(home + "/.config/autostart/orvane.desktop"));
        QVERIFY(!QFile::exists(home + "/.local/share/Tolvo/Orvane/software/version.json"));
    }

    void versionFetchedAtStart()
    {
        const QByteArray versionFile = R"({"Version":"1.0.3","IsPush":"1"})";
        QTemporaryDir root;
        // Serves twice: as the file's place below the served root and as the path the request has
        // to carry.
        const QString path = "/TolvoDriver/Software/repositoryAudioWin/version.json";
        QDir().mkpath(root.path() + QFileInfo(path).path());
        QFile served(root.path() + path);
        QVERIFY(served.open(QIODevice::WriteOnly));
        served.write(versionFile);
        // Flushes the content to disk before the program can ask for it.
        served.close();
        FakeServices services;
        services.setRoot(root.path());
        QVERIFY(services.listen());

        const QString home = newHome("fetch");
        Running running(environment(home, services.baseUrl()));
        QProcess &orvane = running.process;
        QVERIFY(orvane.waitForStarted(10000));
        const QString local = home + "/.local/share/Tolvo/Orvane/software/version.json";
        // Compares the whole content, so the local copy has to equal the served file byte for
        // byte.
        QVERIFY(waitFor([&] { return readFile(local) == versionFile; }, orvane, home, 60000));

        QCOMPARE(services.requests().size(), 1);
        const auto request = services.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, path);
        // Both headers are compared in full, including the zip types that are sent for a JSON
        // file, so a change to either in the program has to be made here too.
        QCOMPARE(request.header("Accept"),
                 QByteArray("application/zip, application/x-zip-compressed, application/x-zip"));
        QCOMPARE(
            request.header("User-Agent"),
            QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/58.0.3029.110 Safari/537.36"));
    }

    // The pop-up controls' modules are a large part of a start's imports, and the first frame (the
    // title bar over the page's cover) needs none: they load after it, with the window's Escape
    // shortcut.
    void popupControlsLoadAfterTheFirstFrame()
    {
        const QString home = newHome("imports");
        QProcessEnvironment env = environment(home, {});
        // Makes the QML engine log its imports as it resolves them, so the order of loading
        // becomes the order of lines in the log.
        env.insert("QML_IMPORT_TRACE", "1");
        Running running(env);
        QProcess &orvane = running.process;
        QVERIFY(orvane.waitForStarted(10000));
        // The wording is Qt's own trace format. If Qt changed it, the wait below would time out
        // although the program was right.
        const QByteArray shortcut =
            R"(QQmlImports(qrc:/EscapeShortcut.qml)::addLibraryImport: "QtQuick.Templates")";
        QVERIFY(waitFor([&] { return readFile(logFile(home)).contains(shortcut); }, orvane, home, 60000));
        const QByteArray log = readFile(logFile(home));
        // Keeps what was logged before the marker first appears. waitFor has just seen the marker;
        // were it missing, left(-1) would return the whole log.
        const QByteArray before = log.left(log.indexOf(shortcut));
        // Has to come before the negative checks: an empty stretch of log would pass those without
        // proving anything.
        QVERIFY(before.contains(R"(QQmlImports(qrc:/Component/WindowTitleBar.qml))"));
        for (const char *module :
             {R"(addLibraryImport: "QtQuick.Controls")", R"(addLibraryImport: "QtQuick.Templates")"})
            QVERIFY2(!before.contains(module), module);
    }
};

ORVANE_TEST_MAIN(TestSoftwareStart)
#include "tst_softwarestart.moc"
