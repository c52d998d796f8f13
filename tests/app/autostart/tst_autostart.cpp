/*
 * Checks how the XDG autostart entry is quoted, written, kept, re-pointed and removed. The quoting
 * cases call a static function and touch no files, while the others build an XdgAutoStart and
 * compare the desktop entry on disk before and after apply() or refresh(). Cases that write do so
 * below a temporary folder passed as the config folder, so the login entries of whoever runs them
 * stay untouched. The two file helpers prepare an earlier entry and read back the result.
 */
#include "platform/os/autostartxdg.h"
#include "testhome.h"

#include <QApplication>
#include <QTemporaryDir>

namespace
{

// A file that cannot be opened reads as empty, so a missing entry and an empty one compare equal.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, since a fresh temporary config folder has no autostart folder.
// A failed QVERIFY returns from this helper only; the calling test carries on, already marked as
// failed.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// Qt Test runs a slot once per row of the _data slot with the same name, so column names and types
// must match the QFETCH lines.
class TestAutoStart : public QObject
{
    Q_OBJECT

private slots:
    // Expected texts are as they stand in the file: the quoting escapes, then every backslash doubled.
    void execValueIsQuoted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/orvane/orvane"
                               << "\"/opt/orvane/orvane\"";
        QTest::newRow("blank") << "/opt/Orvane Audio/orvane"
                               << "\"/opt/Orvane Audio/orvane\"";
        // For the quote: quoting turns " into \", then doubling gives \\" in the file, which the
        // C++ literal spells with five backslashes before its quote.
        QTest::newRow("reserved") << "/opt/a\"b$c`d/orvane"
                                  << "\"/opt/a\\\\\"b\\\\$c\\\\`d/orvane\"";
        QTest::newRow("field code") << "/opt/100%/orvane"
                                    << "\"/opt/100%%/orvane\"";
        // One backslash in the path becomes two by quoting and four by doubling, hence eight in
        // the literal.
        QTest::newRow("backslash") << "/opt/a\\b/orvane"
                                   << "\"/opt/a\\\\\\\\b/orvane\"";
        // The real line feed becomes a backslash and an n. This backslash stays single, unlike
        // those that come from quoting.
        QTest::newRow("line feed") << "/opt/a\nb/orvane"
                                   << "\"/opt/a\\nb/orvane\"";
    }
    void execValueIsQuoted()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(XdgAutoStart::execValue(path), exec);
    }

    void onWritesEntryOffRemovesIt()
    {
        QTemporaryDir config;
        // The program's .bin suffix does not reach the entry's name, which is orvane.desktop.
        XdgAutoStart autoStart("Orvane Audio", "/opt/Orvane/orvane.bin", config.path());
        const QString entry = config.path() + "/autostart/orvane.desktop";
        QCOMPARE(autoStart.entryPath(), entry);

        autoStart.apply(true);
        // Comparing the whole file also pins the order of the keys and the final newline.
        QCOMPARE(readFile(entry), QByteArray("[Desktop Entry]\nType=Application\nName=Orvane Audio\n"
                                             "Exec=\"/opt/Orvane/orvane.bin\"\n"));
        autoStart.apply(false);
        QVERIFY(!QFile::exists(entry));
        autoStart.apply(false); // already off: nothing to do, nothing logged
        QVERIFY(!QFile::exists(entry));
    }

    void keepsEntryThatAlreadyStartsUs_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("kept");
        // Name and Hidden differ from what apply() would write, so unchanged bytes prove that the
        // file was not rewritten.
        QTest::newRow("same Exec, user additions")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Mine\n"
                          "Exec=\"/opt/Orvane/orvane\"\nHidden=false\n")
            << true;
        QTest::newRow("older location") << QByteArray("[Desktop Entry]\nType=Application\nName=Orvane Audio\n"
                                                      "Exec=\"/usr/local/orvane\"\n")
                                        << false;
    }
    void keepsEntryThatAlreadyStartsUs()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, kept);
        QTemporaryDir config;
        const QString entry = config.path() + "/autostart/orvane.desktop";
        writeFile(entry, existing);
        XdgAutoStart("Orvane Audio", "/opt/Orvane/orvane", config.path()).apply(true);
        QCOMPARE(readFile(entry) == existing, kept);
        // Holds for both rows: kept or replaced, the entry must start this program. The leading
        // line feed ties the match to the start of a line.
        QVERIFY(readFile(entry).contains("\nExec=\"/opt/Orvane/orvane\"\n"));
    }

    // An installed binary sits in <prefix>/bin beside <prefix>/share/orvane; a build tree's has no
    // share/orvane above it.
    void refreshMovesOnlyToAnInstalledProgram_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("movedHere");
        const QByteArray buildTree("[Desktop Entry]\nType=Application\nName=Orvane Audio\n"
                                   "Exec=\"/home/u/orvane/build/orvane\"\n");
        QTest::newRow("installed takes over a build tree's entry") << true << buildTree << true;
        QTest::newRow("build tree leaves the entry alone") << false << buildTree << false;
        // The empty array means that no entry is created beforehand, and the test then expects to
        // read back nothing.
        QTest::newRow("installed, no entry: none written") << true << QByteArray() << false;
    }
    void refreshMovesOnlyToAnInstalledProgram()
    {
        QFETCH(bool, installed);
        QFETCH(QByteArray, existing);
        QFETCH(bool, movedHere);
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.path() + "/bin"));
        if (installed)
            QVERIFY(QDir().mkpath(prefix.path() + "/share/orvane"));
        // Only the folders exist, not the program itself; share/orvane is all that differs between
        // an installed and a build tree layout here.
        const QString program = prefix.path() + "/bin/orvane";
        const QString entry = prefix.path() + "/config/autostart/orvane.desktop";
        if (!existing.isEmpty())
            writeFile(entry, existing);

        XdgAutoStart(QStringLiteral("Orvane Audio"), program, prefix.path() + "/config").refresh();
        if (movedHere)
            QVERIFY(readFile(entry).contains("\nExec=" + XdgAutoStart::execValue(program).toUtf8() + "\n"));
        else
            QCOMPARE(readFile(entry), existing);
    }

    void defaultsToUserConfigFolder()
    {
        // The test home's XDG_CONFIG_HOME, never the real one.
        XdgAutoStart autoStart("Orvane Audio");
        QCOMPARE(autoStart.entryPath(),
                 orvane::test::testHome() + "/.config/autostart/test_app_autostart.desktop");
    }

    void unwritableFolderIsLogged()
    {
        QTemporaryDir config;
        // A plain file in the folder's place makes creating the folder fail, whatever the user's
        // permissions.
        writeFile(config.path() + "/autostart", "a file where the folder should be");
        // Must come before the call. The test also fails if this message never appears.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^XdgAutoStart::apply\\(\\) cannot create"));
        QVERIFY(!XdgAutoStart("Orvane Audio", "/opt/Orvane/orvane", config.path()).apply(true));
    }
};

ORVANE_TEST_MAIN(TestAutoStart)
#include "tst_autostart.moc"
