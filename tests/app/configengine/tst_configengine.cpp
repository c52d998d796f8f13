/*
 * Drives ConfigEngine against real files: creating the user file, reading and writing keys,
 * setting damaged or mistyped files aside, and surviving full disks and odd links. The usual path
 * is to put bytes into config.json, open a store with setAppPaths(), call value() or setValue(),
 * and then compare the returned value, the signals, the log and the bytes on disk. Expected log
 * lines are announced before the call that produces them. The tests share one config folder, which
 * init() empties, and main() prepares the mount namespace and home before Qt starts.
 */
#include "core/configengine.h"
#include "mountnamespace.h"
#include "platform/os/atomicfile.h"
#include "testhome.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Gives empty bytes for a missing or unopenable file too, so a comparison with non-empty content
// also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders and replaces old content. The file closes on return, so a store
// opened afterwards sees the complete bytes.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The layout in which the engine saves. QJsonObject keeps its keys sorted, so the order in which a
// test lists or sets them does not affect the bytes.
QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// "configs" must agree with configDir() below, since the tests look for the user file there.
QMap<QString, QString> paths()
{
    return {{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")},
            {QStringLiteral("AppVersion"), QStringLiteral("1.0.2")}};
}
} // namespace

class TestConfigEngine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the files of an earlier one.
    void init();

    void firstStartCreatesEmptyObject();
    void value_data();
    void value();
    void equalWritesBothWriteAndSignal();
    void handEditAfterFirstWriteIsOverwritten();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void damagedFileFoundByReadIsSetAside();
    void unreadableFileIsLoggedAsSuch_data();
    void unreadableFileIsLoggedAsSuch();
    void readJson();
    void wrongKinds_data();
    void wrongKinds();
    void fullDiskKeepsSettings();
    void linkedUserFile_data();
    void linkedUserFile();

private:
    QString configDir() const { return ConfigEngine::appConfigPath() + QStringLiteral("/configs"); }
    QString userFile() const { return configDir() + QStringLiteral("/config.json"); }
    // Names of the damaged files that were moved away; the user file itself does not match the
    // pattern.
    QStringList asideFiles() const
    {
        return QDir(configDir()).entryList({QStringLiteral("config.json.corrupt-*")}, QDir::Files);
    }
};

void TestConfigEngine::init()
{
    QDir(configDir()).removeRecursively();
}

void TestConfigEngine::firstStartCreatesEmptyObject()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    QCOMPARE(store.userConfigFilePath(), userFile());
    // The new file is the bare two characters, not the indented form that later saves use.
    QCOMPARE(readFile(userFile()), QByteArray("{}"));
    QCOMPARE(store.appPath("AppVersion"), QStringLiteral("1.0.2"));
    // A path name that was not passed to setAppPaths() gives an empty string, not an error.
    QCOMPARE(store.appPath("AppLanguagePath"), QString());
}

void TestConfigEngine::value_data()
{
    QTest::addColumn<QByteArray>("userContent");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("useDefault");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<QByteArray>("fileAfter"); // empty: the file is not written
    QTest::addColumn<int>("changes");

    // Undefined means the key was not found. It differs from a stored null, which is a value and
    // blocks the default.
    const QJsonValue undefined(QJsonValue::Undefined);
    // The rows rely on built-in defaults of "dark" for Theme and 7 for Volume, and on Missing
    // having none. Reading is not free of side effects: with useDefault set, a key absent from the
    // user file is saved there and signalled once.
    QTest::newRow("default copied into the user file")
        << QByteArray("{}") << "Theme" << true << QJsonValue("dark") << indented({{"Theme", "dark"}}) << 1;
    QTest::newRow("copied default keeps its type")
        << QByteArray(R"({"Theme":"light"})") << "Volume" << true << QJsonValue(7)
        << indented({{"Theme", "light"}, {"Volume", 7}}) << 1;
    // The same start as the first row, but without permission to use the default: nothing is
    // returned, written or signalled.
    QTest::newRow("user file only") << QByteArray("{}") << "Theme" << false << undefined << QByteArray() << 0;
    QTest::newRow("in neither file") << QByteArray("{}") << "Missing" << true << undefined << QByteArray()
                                     << 0;
    QTest::newRow("stored null is not replaced") << QByteArray(R"({"Theme":null})") << "Theme" << true
                                                 << QJsonValue(QJsonValue::Null) << QByteArray() << 0;
    QTest::newRow("user value wins") << QByteArray(R"({"Theme":"light"})") << "Theme" << true
                                     << QJsonValue("light") << QByteArray() << 0;
}

void TestConfigEngine::value()
{
    QFETCH(QByteArray, userContent);
    QFETCH(QString, key);
    QFETCH(bool, useDefault);
    QFETCH(QJsonValue, expected);
    QFETCH(QByteArray, fileAfter);
    QFETCH(int, changes);

    writeFile(userFile(), userContent);
    ConfigEngine store;
    store.setAppPaths(paths());
    // Attached after setAppPaths(), so it counts only what value() itself causes.
    QSignalSpy spy(&store, &ConfigEngine::configChanged);

    QCOMPARE(store.value(key, useDefault), expected);
    QCOMPARE(spy.count(), changes);
    if (changes)
        QCOMPARE(spy.first().first().toString(), key);
    // Where no write is expected, the file must still hold the exact input. {"Theme":"light"}
    // stays on one line, while any save would have re-indented it.
    QCOMPARE(readFile(userFile()), fileAfter.isEmpty() ? userContent : fileAfter);
}

void TestConfigEngine::equalWritesBothWriteAndSignal()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    QSignalSpy spy(&store, &ConfigEngine::configChanged);

    store.setValue("Theme", "light");
    // Removing the file makes the second write visible: if setting an equal value were skipped,
    // the file would stay missing.
    QVERIFY(QFile::remove(userFile()));
    store.setValue("Theme", "light");

    QCOMPARE(spy.count(), 2);
    QCOMPARE(readFile(userFile()), indented({{"Theme", "light"}}));
}

void TestConfigEngine::handEditAfterFirstWriteIsOverwritten()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    store.setValue("Theme", "light");
    // Changes the file behind the store's back, after the store has already loaded and saved its
    // own copy.
    writeFile(userFile(), R"({"Theme":"light","ByHand":"yes"})");

    // The answer comes from memory, so ByHand is not found. The next save writes that memory
    // whole: the file goes from Theme and ByHand to Theme and Volume, and the hand edit is gone.
    QCOMPARE(store.value("ByHand", false), QJsonValue(QJsonValue::Undefined));
    store.setValue("Volume", 3);
    QCOMPARE(readFile(userFile()), indented({{"Theme", "light"}, {"Volume", 3}}));
}

void TestConfigEngine::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // Valid JSON, but the top level must be an object, so it counts as damaged all the same.
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("truncated") << QByteArray(R"({"SkinMode":)");
    QTest::newRow("not JSON") << QByteArray("\xff\xfe garbage");
}

void TestConfigEngine::damagedFileIsSetAside()
{
    QFETCH(QByteArray, content);
    writeFile(userFile(), content);
    // Has to stand before setAppPaths(), which logs the line. It is also a check, since Qt Test
    // fails the test when an announced message does not arrive. The new name is the old path plus
    // ".corrupt-" and fourteen digits.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QRegularExpression::escape(userFile()) + ".*moved to " +
                                            QRegularExpression::escape(userFile()) + "\\.corrupt-\\d{14}$"));

    ConfigEngine store;
    store.setAppPaths(paths());

    // The store goes on with a fresh empty object, and the old bytes survive unchanged under the
    // new name.
    QCOMPARE(readFile(userFile()), QByteArray("{}"));
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(configDir() + '/' + aside.first()), content);
}

void TestConfigEngine::damagedFileFoundByReadIsSetAside()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    // The file was good when the store opened and is damaged only now. The first value() reads it
    // again, so the damage is met there and not in setAppPaths().
    writeFile(userFile(), "[1, 2");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("moved to .*config\\.json\\.corrupt-"));

    // After the move the key is absent, so the default answers and is written: the new file holds
    // Theme and not just an empty object.
    QCOMPARE(store.value("Theme", true), QJsonValue("dark"));

    QCOMPARE(readFile(userFile()), indented({{"Theme", "dark"}}));
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(configDir() + '/' + aside.first()), QByteArray("[1, 2"));
}

void TestConfigEngine::unreadableFileIsLoggedAsSuch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no permission") << "mode 000"
                                   << "Permission denied";
    // Root reads any file; a read that fails shows the same way.
    QTest::newRow("a read error") << "link to /proc/self/mem"
                                  << "Input/output error";
}

// A file that cannot be read is set aside under its real reason, not as one that holds no JSON.
void TestConfigEngine::unreadableFileIsLoggedAsSuch()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(configDir()));
    if (kind == "mode 000") {
        // File permissions do not stop root from reading, so this row could not produce its error
        // there.
        if (::geteuid() == 0)
            QSKIP("root reads a file of mode 000");
        writeFile(userFile(), R"({"SkinMode": "1"})");
        // An empty permission set is mode 000. Moving the file still works, because a rename needs
        // rights on the folder and not on the file.
        QVERIFY(QFile::setPermissions(userFile(), {}));
    } else {
        // Opening this link succeeds, but reading from offset 0 fails because nothing is mapped at
        // address zero. That exercises the branch where the read fails after a good open.
        QVERIFY(QFile::link("/proc/self/mem", userFile()));
    }
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(
                                                               userFile() + " cannot be read: " + reason) +
                                                           "; moved to .*\\.corrupt-\\d{14}$"));

    ConfigEngine store;
    store.setAppPaths(paths());

    QCOMPARE(readFile(userFile()), QByteArray("{}"));
    QCOMPARE(asideFiles().size(), 1);
}

void TestConfigEngine::readJson()
{
    // Starts with values that a parse of these files would not leave behind, so the two checks
    // after the missing file prove that readJson() did not touch the struct.
    QJsonParseError error{42, QJsonParseError::GarbageAtEnd};
    QVERIFY(Engine::readJson(configDir() + "/missing.json", &error).isNull());
    QCOMPARE(error.offset, 42);
    QCOMPARE(error.error, QJsonParseError::GarbageAtEnd);

    writeFile(configDir() + "/bad.json", "{\"a\":");
    QVERIFY(Engine::readJson(configDir() + "/bad.json", &error).isNull());
    QVERIFY(error.error != QJsonParseError::NoError);

    // An array is fine for readJson(); the demand for an object applies only to the user's
    // settings file.
    writeFile(configDir() + "/good.json", "[1]");
    QCOMPARE(Engine::readJson(configDir() + "/good.json", &error).array().first().toInt(), 1);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TestConfigEngine::wrongKinds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    // "read" is what value() returns and "stored" is what the file holds afterwards. Undefined in
    // "stored" marks the rows whose file is set aside, and wrongKinds() branches on it.
    QTest::addColumn<QJsonValue>("read");
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QString>("logLine");

    // Converted where the meaning stays; the file then holds the kind its readers expect.
    QTest::newRow("boolean for a switch")
        << QByteArray(R"({"MinimizeOnClose": false})") << "MinimizeOnClose" << QJsonValue("false")
        << QJsonValue("false") << "held a boolean for MinimizeOnClose - read as text \"false\"$";
    QTest::newRow("number for a version")
        << QByteArray(R"({"PreviousRecordedVersion": 1.25})") << "PreviousRecordedVersion"
        << QJsonValue("1.25") << QJsonValue("1.25")
        << "held a number for PreviousRecordedVersion - read as text \"1.25\"$";
    QTest::newRow("integer for a colour")
        << QByteArray(R"({"TrayIconColor": 2})") << "TrayIconColor" << QJsonValue("2") << QJsonValue("2")
        << "held a number for TrayIconColor - read as text \"2\"$";
    // Already the right kind: nothing to say.
    QTest::newRow("number for the scale") << QByteArray(R"({"UserScale": 1.25})") << "UserScale"
                                          << QJsonValue(1.25) << QJsonValue(1.25) << QString();
    // Empty text is accepted even for a key that otherwise holds a number, and it is not turned
    // into 0 or replaced.
    QTest::newRow("empty text stays")
        << QByteArray(R"({"UserScale": ""})") << "UserScale" << QJsonValue("") << QJsonValue("") << QString();
    QTest::newRow("null stays") << QByteArray(R"({"togglePower": null})") << "togglePower"
                                << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null) << QString();
    // No reading keeps the meaning: the whole file goes aside, the default answers.
    QTest::newRow("number for a switch")
        << QByteArray(R"({"StartUpAuto": 1, "Language": "zh_CN"})") << "StartUpAuto"
        << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined)
        << "holds a number for \"StartUpAuto\", which cannot be read as its setting; moved to .*corrupt-";
    // The second key is valid, yet it leaves with the rest: the file is moved as a whole, not
    // cleaned key by key.
    QTest::newRow("number for a language")
        << QByteArray(R"({"Language": 7, "SkinMode": "1"})") << "Language"
        << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined)
        << "holds a number for \"Language\", which cannot be read as its setting; moved to .*corrupt-";
    QTest::newRow("text that is no number for the panner")
        << QByteArray(R"({"SurroundPanner": "large"})") << "SurroundPanner"
        << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined)
        << "holds text for \"SurroundPanner\", which cannot be read as its setting; moved to .*corrupt-";
}

void TestConfigEngine::wrongKinds()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QJsonValue, read);
    QFETCH(QJsonValue, stored);
    QFETCH(QString, logLine);

    writeFile(userFile(), content);
    // A conversion is only informational, while a file set aside is critical. Rows with an empty
    // logLine announce nothing.
    if (!logLine.isEmpty())
        QTest::ignoreMessage(stored.isUndefined() ? QtCriticalMsg : QtInfoMsg, QRegularExpression(logLine));

    ConfigEngine store;
    store.setAppPaths(paths());
    // Asked without the default, so a set-aside file gives undefined here instead of the built-in
    // value, and the default is not written into the new file.
    QCOMPARE(store.value(key, false), read);

    // Read from disk and not through the store, to show that the converted value was saved. For
    // {"MinimizeOnClose": false} the file now holds the text "false".
    const QJsonObject onDisk = QJsonDocument::fromJson(readFile(userFile())).object();
    QCOMPARE(onDisk.value(key), stored);
    if (stored.isUndefined()) {
        // Kept whole for the user to look at, never replaced silently.
        QCOMPARE(readFile(userFile()), QByteArray("{}"));
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(configDir() + '/' + aside.first()), content);
    } else {
        QVERIFY(asideFiles().isEmpty());
    }
}

// A full disk costs no setting: the old file stays byte for byte, no temporary file is left, the
// failure is logged and the user hears of it once until a save succeeds again.
void TestConfigEngine::fullDiskKeepsSettings()
{
    QVERIFY(QDir().mkpath(configDir()));
    if (!orvane::test::mountTinyFileSystem(configDir(), 256))
        QSKIP("no mount namespace here for a tiny file system");
    // Runs on early returns as well, so a failed check does not leave the tiny file system mounted
    // over the folder that later tests use.
    const auto unmount = qScopeGuard([this] { orvane::test::unmountFileSystem(configDir()); });

    const QByteArray old = indented({{"SkinMode", "1"}, {"Language", "zh_CN"}});
    // Must be written while there is still room; fillUp() then takes the rest.
    writeFile(userFile(), old);
    // Writes blocks of 4096 bytes until one does not fit. Unbuffered matters: a buffered write
    // could report success for bytes that never reach the disk.
    const auto fillUp = [this] {
        QFile filler(configDir() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'f')) == 4096) {
        }
    };
    fillUp();

    ConfigEngine store;
    // Connected before setAppPaths(), so a failure during opening would be counted too.
    QSignalSpy failed(&store, &ConfigEngine::saveFailed);
    store.setAppPaths(paths());
    const QString line =
        "^config is not created: " + QRegularExpression::escape(userFile()) + " - No space left";
    // One announcement covers one message, so the two failed saves need two. Both are logged, but
    // saveFailed is expected only once.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(line));
    store.setValue("Language", "en_US");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(line));
    store.setValue("SkinMode", "0");

    QCOMPARE(readFile(userFile()), old);
    // Hidden entries are included because a leftover temporary file could have a dot name.
    QCOMPARE(QDir(configDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"config.json", "filler"}));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Could not save settings: disk full"));
    // This run goes on with what the user chose.
    QCOMPARE(store.value("Language", false), QJsonValue("en_US"));

    // With space back, saving an unrelated key writes the whole memory, so the Language that
    // failed earlier reaches the disk as well.
    QVERIFY(QFile::remove(configDir() + "/filler"));
    store.setValue("Volume", 1);
    QCOMPARE(QJsonDocument::fromJson(readFile(userFile())).object().value("Language"), QJsonValue("en_US"));
    // The successful save re-armed the notice: the next failure raises the count from 1 to 2.
    fillUp();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(line));
    store.setValue("Volume", 2);
    QCOMPARE(failed.count(), 2);
}

void TestConfigEngine::linkedUserFile_data()
{
    QTest::addColumn<QString>("kind");
    // True only where the link leads to a regular file inside HOME; the others must reject the
    // save.
    QTest::addColumn<bool>("written");

    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("link to a FIFO") << "fifo" << false;
    QTest::newRow("link to a file outside HOME") << "outside" << false;
    QTest::newRow("link to a regular file beside it") << "beside" << true;
}

// A start with config.json pointing somewhere odd: it never hangs (a FIFO with no writer would hold
// an ordinary read for ever, failing the row by the test's time-out) and writes only where it may.
void TestConfigEngine::linkedUserFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);

    QVERIFY(QDir().mkpath(configDir()));
    // Removed with its content when the test returns. The check below makes sure it lies outside
    // HOME, since otherwise the "outside" row would test nothing.
    QTemporaryDir outside(QDir::tempPath() + "/orvane-outside-XXXXXX");
    QVERIFY(outside.isValid());
    QVERIFY(!outside.path().startsWith(QDir::homePath()));
    QString target;
    if (kind == "zero") {
        target = "/dev/zero";
    } else if (kind == "fifo") {
        target = configDir() + "/pipe";
        // Nobody opens the other end, so an ordinary blocking open for reading would wait here.
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    } else {
        target = (kind == "beside" ? configDir() : outside.path()) + "/real.json";
        writeFile(target, R"({"SkinMode": "1"})");
    }
    QVERIFY(QFile::link(target, userFile()));

    if (!written) {
        // The outside file is a regular one, so it is refused only for writing. /dev/zero and the
        // FIFO are refused for reading as well.
        if (kind != "outside")
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("is not read: not a regular file$"));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^config is not created: " +
                                                QRegularExpression::escape(userFile()) + " - .*"));
    }
    ConfigEngine store;
    store.setAppPaths(paths());
    store.setValue("Language", "zh_CN");

    // A save must go through the link or not happen at all; replacing the link with a plain file
    // would cut the user's arrangement.
    QVERIFY(QFileInfo(userFile()).isSymLink());
    if (kind == "zero") {
        // Makes sure that the device node is still a character device and was not replaced by a
        // settings file.
        struct stat st;
        QVERIFY(::stat("/dev/zero", &st) == 0 && S_ISCHR(st.st_mode));
    } else if (kind != "fifo") {
        // Beside: the old SkinMode is kept and Language is added. Outside: SkinMode is still "1"
        // and Language is absent, so the target was not written.
        const QJsonObject object = QJsonDocument::fromJson(readFile(target)).object();
        QCOMPARE(object.value("SkinMode"), QJsonValue("1"));
        QCOMPARE(object.value("Language"), written ? QJsonValue("zh_CN") : QJsonValue(QJsonValue::Undefined));
    }
    // An odd link is not treated as damage, so it is not moved away.
    QVERIFY(asideFiles().isEmpty());
}

// The full-disk case mounts a tiny file system: that needs a mount namespace of its own, entered
// before any thread exists.
int main(int argc, char *argv[])
{
    // The order matters: the namespace first, then the private home, and only then Qt, so that no
    // settings path is looked up in the real home.
    orvane::test::enterMountNamespace();
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    TestConfigEngine tc;
    // A hand-written main() has to add this itself, as QTEST_MAIN would; it tells Qt Test where
    // the sources lie.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_configengine.moc"
