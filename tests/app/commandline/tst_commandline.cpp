/*
 * Checks how command line arguments become an action, a hidden-start flag, a text and an exit
 * code, first in-process and then with the built program. The parse table feeds CommandLine::parse
 * directly, and two further tests pin the help and version texts it returns. The last test starts
 * the real binary in a prepared home folder and compares its output streams and exit code, which
 * shows that the program acts on the parsed result before it needs a display.
 */
#include "app/commandline.h"
#include "testhome.h"

#include <QApplication>
#include <QProcess>

// Lets the enum travel through QVariant, which addColumn and QFETCH use to carry the expected
// action from the table to the test.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<bool>("hidden");
        // Holds only the first line of the text; the usage that follows an error is checked
        // separately in parse().
        QTest::addColumn<QString>("error");
        using A = CommandLine::Action;
        QTest::newRow("none") << QStringList{} << A::Run << false << "";
        QTest::newRow("-mini") << QStringList{"-mini"} << A::Run << true << "";
        // Any argument containing "-mini" has always meant a hidden start.
        QTest::newRow("-mini inside a word") << QStringList{"x-mini-y"} << A::Run << true << "";
        QTest::newRow("-minimized") << QStringList{"-minimized"} << A::Run << true << "";
        // "xcb" is the separate value of -platform, so the parser must consume it with that
        // option; otherwise it would count as a stray argument, as "file.json" does below.
        QTest::newRow("Qt's options pass")
            << QStringList{"-platform", "xcb", "-style=Fusion", "-reverse", "-mini"} << A::Run << true << "";
        QTest::newRow("--help") << QStringList{"--help"} << A::Help << false << "";
        QTest::newRow("-h") << QStringList{"-h"} << A::Help << false << "";
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << false << "";
        // The two results are independent: -mini still sets the hidden flag although the action is
        // Version.
        QTest::newRow("-v with -mini") << QStringList{"-mini", "-v"} << A::Version << true << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << A::Error << false << "orvane: Unknown option 'bogus'.";
        QTest::newRow("upper case is not -mini")
            << QStringList{"-MINI"} << A::Error << false << "orvane: Unknown option 'MINI'.";
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << A::Error << false << "orvane: Missing value after '-platform'.";
        QTest::newRow("stray argument")
            << QStringList{"file.json"} << A::Error << false << "orvane: unexpected argument 'file.json'.";
        QTest::newRow("error wins over help")
            << QStringList{"--help", "--bogus"} << A::Error << false << "orvane: Unknown option 'bogus'.";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(bool, hidden);
        QFETCH(QString, error);
        const CommandLine line = CommandLine::parse(QStringList{"/usr/bin/orvane"} + arguments);
        QCOMPARE(line.action(), action);
        QCOMPARE(line.hiddenStart(), hidden);
        QCOMPARE(line.exitCode(), action == CommandLine::Action::Error ? 2 : 0);
        // An error text is the message, an empty line and then the usage, so the part before the
        // first line break is the bare message.
        if (action == CommandLine::Action::Error) {
            QCOMPARE(line.text().section('\n', 0, 0), error);
            QVERIFY2(line.text().contains("\n\nUsage: orvane [options]\n"), qPrintable(line.text()));
        } else if (action == CommandLine::Action::Run) {
            QVERIFY(line.text().isEmpty());
        }
    }

    void helpListsEachOptionAsTyped()
    {
        const QString help = CommandLine::parse({"orvane", "--help"}).text();
        const QStringList lines = help.split('\n');
        QVERIFY2(lines.first() == "Usage: orvane [options]", qPrintable(help));
        // Single dash for -mini, as the autostart entries and scripts spell it; the descriptions line up.
        const QStringList options{"  -mini          Start hidden in the tray.",
                                  "  -h, --help     Show this help.", "  -v, --version  Show the version."};
        for (const QString &option : options)
            QVERIFY2(lines.contains(option), qPrintable(help));
        // Qt's own options are named once in a note, not listed as options of ours.
        QVERIFY2(!help.contains("--platform") && !help.contains("--style"), qPrintable(help));
    }

    void versionNamesTheProduct()
    {
        QCOMPARE(CommandLine::parse({"orvane", "--version"}).text(), QString("Orvane 1.0.2\n"));
    }

    // The real program answers without a display and without starting: no window, no settings file.
    void programAnswersBeforeStarting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutStart");
        QTest::addColumn<QString>("stderrStart");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Orvane 1.0.2\n"
                                   << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: "
                                << "";
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                                 << "orvane: Unknown option 'bogus'.\n\nUsage: ";
    }
    void programAnswersBeforeStarting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutStart);
        QFETCH(QString, stderrStart);
        // A folder of its own keeps the final check on .config independent of what other tests
        // leave in the test home.
        const QString home = orvane::test::testHome() + "/commandline";
        QDir().mkpath(home);
        QProcessEnvironment env = orvane::test::homeEnvironment(home);
        // With both variables gone there is no X display to connect to and no platform plugin
        // chosen by the environment, so a program that built its QApplication first could not
        // count on getting as far as printing.
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(orvane::test::orvaneBinaryPath(), arguments);
        // Also false when the binary could not be started, so a missing program fails here and not
        // in the output checks.
        QVERIFY(p.waitForFinished(30000));
        // Comes first because the exit code means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // An empty expectation demands silence on that stream, whereas startsWith("") would accept
        // any output.
        QVERIFY2(stdoutStart.isEmpty() ? out.isEmpty() : out.startsWith(stdoutStart), qPrintable(out));
        QVERIFY2(stderrStart.isEmpty() ? err.isEmpty() : err.startsWith(stderrStart), qPrintable(err));
        QVERIFY(!QFileInfo::exists(home + "/.config/Tolvo"));
    }
};

ORVANE_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
