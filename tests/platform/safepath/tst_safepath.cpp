// Hostile names from devices, profiles, servers and scenarios against the one module that turns them
// into path components. Each row names the place whose names it stands for.
#include "platform/os/safepath.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using SafePath::DotFiles;
using SafePath::Form;

// Runs names that try to climb out of a folder, hide or break a path through SafePath, and checks
// both the names it accepts and the form it gives to the rest. Qt Test calls each `_data` slot
// first, then runs the slot of the same name once per row. The yes-or-no check isPlainComponent()
// also serves as the yardstick for what toPlainComponent() returns in its replaced and encoded
// forms. An encoded name then goes on to childPath(), as a caller would use it to build a file
// path. No state is shared between tests: those that need a folder make their own temporary one.
class TestSafePath : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a table with its test by the `_data` suffix alone, so the two must be renamed
    // together; a table without its partner is never run.
    void isPlainComponent_data();
    void isPlainComponent();
    void replacedForm_data();
    void replacedForm();
    void encodedFormStaysInItsFolder_data();
    void encodedFormStaysInItsFolder();
    void lastComponent_data();
    void lastComponent();
    void childPath_data();
    void childPath();
    void childPathRefusesALink();
};

void TestSafePath::isPlainComponent_data()
{
    // The values streamed into a row follow the order of these columns, and QFETCH finds them by
    // the same name and type; a mismatch stops the test at run time, not at compile time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dotFilesRefused");
    QTest::addColumn<bool>("plain");

    QTest::newRow("plain name") << "setup.exe" << false << true;
    QTest::newRow("dot file where allowed") << ".hidden" << false << true;
    QTest::newRow("dot file where refused") << ".hidden" << true << false;
    // Dots count against a name where they lead it or are all of it, so this one passes even with
    // dot files refused.
    QTest::newRow("dots inside a name") << "a..b" << true << true;

    // Download folders and file names (HttpDownload).
    QTest::newRow("download: empty folder") << "" << false << false;
    QTest::newRow("download: dot") << "." << false << false;
    QTest::newRow("download: dot-dot") << ".." << false << false;
    QTest::newRow("download: two components") << "a/b" << false << false;
    QTest::newRow("download: absolute") << "/abs" << false << false;
    // A backslash is refused although POSIX file systems allow it within a name, since elsewhere
    // it separates folders.
    QTest::newRow("download: backslash") << "..\\x" << false << false;

    // Audio driver installer folders, named after the device (dot files refused).
    QTest::newRow("audio driver: plain device") << "ZW1" << true << true;
    // Begins and ends with a harmless name, so a check of the first or last component alone would
    // let it through.
    QTest::newRow("audio driver: name that climbs out of the folder") << "ZW1/../../ZW1" << true << false;

    // Device profile names (DeviceProfile::profilePath).
    QTest::newRow("profile: parent folder") << "../Outside" << false << false;
    QTest::newRow("profile: backslash") << "..\\Outside" << false << false;
    QTest::newRow("profile: slash") << "a/b" << false << false;
    // The NUL is appended as a QChar because a QString built from a C string ends at the first
    // NUL, and the row would then test a harmless name.
    QTest::newRow("profile: NUL") << QStringLiteral("Row Test") + QChar(0) << false << false;
    QTest::newRow("profile: dots only") << ".." << false << false;
    QTest::newRow("profile resource: parent folder") << "../Y45" << false << false;
    // Refused even if the path would resolve back into the same folder: the name must be one
    // component, wherever it leads.
    QTest::newRow("profile resource: back into the folder") << "../Device/Y45" << false << false;
    QTest::newRow("profile resource: slash") << "a/b" << false << false;
}

void TestSafePath::isPlainComponent()
{
    QFETCH(QString, name);
    QFETCH(bool, dotFilesRefused);
    QFETCH(bool, plain);
    // The table holds a bool and the enum is chosen here, so the column needs no type beyond those
    // Qt already stores.
    QCOMPARE(SafePath::isPlainComponent(name, dotFilesRefused ? DotFiles::Refused : DotFiles::Allowed),
             plain);
}

void TestSafePath::replacedForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("component");

    // Spaces and capitals stay as they are: a name that is already plain must come back unchanged.
    QTest::newRow("plain") << "ZK5 MAX V2"
                           << "ZK5 MAX V2";

    // Device and profile names of the stored profiles (DeviceConfigEngine).
    QTest::newRow("profiles: parent and slash") << "../x"
                                                << "_._x";
    QTest::newRow("profiles: parent alone") << ".."
                                            << "_.";
    QTest::newRow("profiles: hostile device") << "a\\b"
                                              << "a_b";
    // Each separator becomes "_", and so does a leading dot, while later dots stay:
    // "../../etc/passwd" gives "_", ".", "_", "..", "_etc_passwd". With no separator left, the
    // inner ".." can't climb.
    QTest::newRow("profiles: hostile profile") << "../../etc/passwd"
                                               << "_._.._etc_passwd";
    QTest::newRow("profiles: absolute device") << "/tmp"
                                               << "_tmp";
    QTest::newRow("profiles: absolute profile") << "/etc/passwd"
                                                << "_etc_passwd";
    QTest::newRow("profiles: dot names, device") << ".hidden"
                                                 << "_hidden";
    QTest::newRow("profiles: dot names, profile") << "."
                                                  << "_";
    // Each control character gets its own "_", so the two at the end of this name give "kb__".
    QTest::newRow("profiles: control characters, device") << QString("kb\x01\n") << "kb__";
    QTest::newRow("profiles: control characters, profile") << QString("p\t") << "p_";
    // An empty name still has to yield a usable component, or the path built from it would be the
    // folder itself.
    QTest::newRow("profiles: empty names") << ""
                                           << "_";
    QTest::newRow("profile folder removal: parent") << ".."
                                                    << "_.";
    QTest::newRow("profile folder removal: dot") << "."
                                                 << "_";
    QTest::newRow("upload copies: unnamed hostile device") << "../.."
                                                           << "_._..";
    QTest::newRow("upload copies: hostile name") << "../../configs/Y45/Default"
                                                 << "_._.._configs_Y45_Default";

    // The mouse converter's profile and upload names.
    QTest::newRow("mouse: device climbing up") << "../x"
                                               << "_._x";
    QTest::newRow("mouse: upload name with a folder") << "a/b"
                                                      << "a_b";
    QTest::newRow("mouse: upload name of the parent folder") << ".."
                                                             << "_.";
    QTest::newRow("mouse: device of the parent folder, no upload name") << ".."
                                                                        << "_.";
    QTest::newRow("mouse: profile climbing up") << "../../evil"
                                                << "_._.._evil";
    QTest::newRow("mouse: backslash and control characters, device") << "a\\b\n"
                                                                     << "a_b_";
    QTest::newRow("mouse: hidden profile") << ".hidden"
                                           << "_hidden";
    QTest::newRow("mouse: control character in the upload name") << "c\td"
                                                                 << "c_d";
    QTest::newRow("mouse: absolute upload name") << "/tmp/evil"
                                                 << "_tmp_evil";
}

void TestSafePath::replacedForm()
{
    QFETCH(QString, name);
    QFETCH(QString, component);
    QCOMPARE(SafePath::toPlainComponent(name, Form::Replaced), component);
    // Holds the table to the stricter rule as well: an expected value that is no plain component,
    // or that starts with a dot, fails here even if the conversion returns it.
    QVERIFY(SafePath::isPlainComponent(component, DotFiles::Refused));
}

void TestSafePath::encodedFormStaysInItsFolder_data()
{
    // Virtual device ids name their state files.
    QTest::addColumn<QString>("id");
    QTest::newRow("device id: parent folder") << "../escape";
    QTest::newRow("device id: two levels up") << "../../escape";
    QTest::newRow("device id: dot dot alone") << "..";
    QTest::newRow("device id: slash inside") << "a/b";
    QTest::newRow("device id: backslash") << "a\\b";
    QTest::newRow("device id: absolute") << "/tmp/escape";
    QTest::newRow("device id: hidden") << ".hidden";
    QTest::newRow("device id: NUL inside") << QString("a") + QChar(0) + "b";
}

void TestSafePath::encodedFormStaysInItsFolder()
{
    QFETCH(QString, id);
    QTemporaryDir dir;
    // The result is judged without its ".json" ending, which could otherwise make a name such as
    // ".." look like an ordinary file name.
    const QString name = SafePath::toPlainComponent(id, Form::Encoded);
    QVERIFY2(SafePath::isPlainComponent(name, DotFiles::Refused), qPrintable(name));
    // The name stays apart from a plain id that looks like it once "/" or "\" became "_".
    QVERIFY(name != SafePath::toPlainComponent("a_b", Form::Encoded));
    // A plain id keeps its spelling. Together with the check above, this keeps "a/b" and "a_b" in
    // separate files, where the replaced form would give "a_b" for both.
    QCOMPARE(SafePath::toPlainComponent("a_b", Form::Encoded), QString("a_b"));

    const QString path = SafePath::childPath(dir.path(), name + ".json");
    // Compares the folder that holds the file, so a separator or ".." left in the name would show
    // as a different parent.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
}

void TestSafePath::lastComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("component");
    QTest::newRow("plain") << "report.txt"
                           << "report.txt";
    QTest::newRow("parent") << "../x"
                            << "x";
    QTest::newRow("through a folder") << "a/../../x"
                                      << "x";
    QTest::newRow("backslash path") << "..\\..\\x"
                                    << "x";
    // Nothing follows the last slash, so the result is empty; the folder name before it is not
    // used instead.
    QTest::newRow("ends in a slash") << "a/"
                                     << "";
    // This form answers an unusable last component with an empty string, where the replaced form
    // would give "_.", so a caller has to check for empty.
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("NUL") << QString("a") + QChar(0) << "";
    QTest::newRow("255 bytes") << QString(255, 'x') << QString(255, 'x');
    QTest::newRow("256 bytes") << QString(256, 'x') << "";
    // The limit counts UTF-8 bytes, not characters: 128 letters of two bytes make 256, one more
    // than the 255 accepted above.
    QTest::newRow("128 two-byte letters") << QString(128, QChar(0xE9)) << "";
    // The rest of the names peers send for received files (lan.hostile sends them all end to end).
    QTest::newRow("received file: absolute") << "/abs/x"
                                             << "x";
    // A leading dot is kept in this form, unlike in the replaced one, which turns ".hidden" into
    // "_hidden".
    QTest::newRow("received file: hidden name") << ".x"
                                                << ".x";
    QTest::newRow("received file: empty") << ""
                                          << "";
    QTest::newRow("received file: dot") << "."
                                        << "";
}

void TestSafePath::lastComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, component);
    QCOMPARE(SafePath::toPlainComponent(name, Form::LastComponent), component);
}

void TestSafePath::childPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "state.json" << true;
    // childPath() accepts dot files, so a caller that must refuse them has to check the name
    // first.
    QTest::newRow("dot file") << ".state" << true;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("climbing") << "../x" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash") << "..\\x" << false;
}

void TestSafePath::childPath()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    // The slash added to the folder checks that the join doesn't double it: "/tmp/d/" and
    // "state.json" must give "/tmp/d/state.json".
    const QString path = SafePath::childPath(dir.path() + "/", name);
    if (!accepted) {
        QCOMPARE(path, QString());
        return;
    }
    QCOMPARE(path, QDir::cleanPath(dir.path()) + "/" + name);
    // Without a folder even an accepted name gives no path; otherwise it would land in the working
    // directory or at the root.
    QCOMPARE(SafePath::childPath(QString(), name), QString());
}

void TestSafePath::childPathRefusesALink()
{
    QTemporaryDir dir;
    // The links' targets lie in a second folder, so following a link would really leave the first
    // one.
    QTemporaryDir outside;
    QFile target(outside.filePath("target.json"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    // QFile::link() takes the target first and the link's own path second. The link's name,
    // "state.json", is the one accepted as plain above, so the refusal can only come from the
    // link.
    QVERIFY(QFile::link(target.fileName(), dir.filePath("state.json")));
    QCOMPARE(SafePath::childPath(dir.path(), "state.json"), QString());
    // A link that points nowhere is refused too: writing through it would create its target.
    QVERIFY(QFile::link(outside.filePath("gone.json"), dir.filePath("dangling.json")));
    // QFile::exists() follows links and reports false for this one, so a test for existence alone
    // would take the name for a free one.
    QCOMPARE(SafePath::childPath(dir.path(), "dangling.json"), QString());
}

// The .moc include below is needed because a Q_OBJECT class is declared in a .cpp file, and it has
// to come after the class.
ORVANE_TEST_MAIN(TestSafePath)
#include "tst_safepath.moc"
