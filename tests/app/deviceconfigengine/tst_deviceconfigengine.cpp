/*
 * Runs DeviceConfigEngine on real files below a test home and judges it by its answers and by what
 * is left on disk. Each case opens a profile with createUserConfig, which sets the current path;
 * saving, reading, deleting and removing then work from that path, so the opening has to come
 * first. One engine object and the files it writes carry over from case to case, and init only
 * puts the settings file back. Where a case must show that nothing else was touched, it takes the
 * set of files before the call and compares it afterwards.
 */
#include "core/deviceconfigengine.h"
#include "testhome.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

namespace
{

QString cfg()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// Every file below the test home, as paths relative to it.
QSet<QString> filesInHome()
{
    // Hidden and System make a stray dot file or a dangling link show up as well. Folders are not
    // listed, so an empty folder left behind does not appear in the set.
    QSet<QString> files;
    const QDir home(orvane::test::testHome());
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(home.relativeFilePath(it.next()));
    return files;
}

// Gives a path the same form as the entries of filesInHome(), so that the two can be compared.
QString relativeToHome(const QString &path)
{
    return QDir(orvane::test::testHome()).relativeFilePath(path);
}

// A file that cannot be opened gives a null array, which compares equal to an empty one; callers
// therefore compare with content that is not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders and replaces what the file held, since WriteOnly truncates. False
// means that the file did not open or did not take all the bytes.
bool writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Taking a QJsonObject lets a caller pass a braced list of members: doc({{"a", 1}}) is the
// document {"a":1}.
QJsonDocument doc(const QJsonObject &o)
{
    return QJsonDocument(o);
}

// Names of the files set aside in the folder, without their path; the list is empty when the
// folder does not exist.
QStringList corruptCopies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files);
}

} // namespace

// A slot ending in _data supplies the rows for the slot named like it without that ending. All
// cases share m_engine, so a case starts with the current path and the files of the cases before
// it.
class TestDeviceConfigEngine : public QObject
{
    Q_OBJECT

    DeviceConfigEngine m_engine;

private slots:
    void init();
    void namesStayInsideTheirFolder_data();
    void namesStayInsideTheirFolder();
    void savedDocumentIsReadBack();
    void openingGivesTheCurrentDocument_data();
    void openingGivesTheCurrentDocument();
    void deleteAnswers();
    void removeConfigDirTakesOnlyTheDeviceFolder_data();
    void removeConfigDirTakesOnlyTheDeviceFolder();
    void uploadCopies_data();
    void uploadCopies();
    void unreadableFilesAreKeptAside();
    void syncFlagIsPerDevice();
};

// Qt Test calls this before each test function and before each of its data rows. Profiles written
// by earlier rows stay where they are.
void TestDeviceConfigEngine::init()
{
    // The user settings file lives in the same folder as the device folders.
    QVERIFY(writeAll(cfg() + "/configs/config.json", "{\"Language\": \"en\"}"));
}

void TestDeviceConfigEngine::namesStayInsideTheirFolder_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "ZK5 MAX V2"
                           << "Default"
                           << "configs/ZK5 MAX V2/Default.json";
}

// The profile must not exist beforehand: a file that was already there would drop out of the set
// difference and the comparison would fail.
void TestDeviceConfigEngine::namesStayInsideTheirFolder()
{
    QFETCH(QString, device);
    QFETCH(QString, profile);
    QFETCH(QString, file);
    DeviceConfigEngine *engine = &m_engine;
    const QSet<QString> before = filesInHome();

    engine->createUserConfig(device, profile);

    const QString expected = relativeToHome(cfg() + "/" + file);
    // The subtraction shows added files only. A file lost on the way is caught by the full
    // comparison after removeConfigDir().
    QCOMPARE(filesInHome() - before, QSet<QString>{expected});
    QCOMPARE(relativeToHome(engine->currentConfigPath()), expected);
    // A new profile holds an empty JSON object, not zero bytes, so it can be parsed straight away.
    QCOMPARE(readAll(engine->currentConfigPath()), QByteArray("{}"));

    // Removing the folder of such a profile takes nothing but that folder.
    QVERIFY(engine->removeConfigDir());
    QCOMPARE(filesInHome(), before);
    QVERIFY(QFileInfo::exists(cfg() + "/configs/config.json"));
    QVERIFY(QFileInfo(cfg() + "/configs").isDir());
}

void TestDeviceConfigEngine::savedDocumentIsReadBack()
{
    DeviceConfigEngine *engine = &m_engine;
    engine->createUserConfig("Y45", "Default");
    engine->saveConfig(doc({{"sleepTime", 10}}));
    // toInt() gives 0 for a missing member, so the values used here are not 0 and a lost member
    // cannot pass.
    QCOMPARE(engine->currentConfigDocument().object().value("sleepTime").toInt(), 10);
    // Indented, one member a line.
    QVERIFY(readAll(engine->currentConfigPath()).contains("\n    \"sleepTime\": 10"));

    // Changed on disk behind the engine's back: nothing is cached.
    QVERIFY(writeAll(engine->currentConfigPath(), "{\"sleepTime\": 3}"));
    QCOMPARE(engine->currentConfigDocument().object().value("sleepTime").toInt(), 3);

    // Opening it again keeps what it holds.
    engine->createUserConfig("Y45", "Default");
    // createUserConfig writes "{}" only for a profile without a file; had it written here, the 3
    // would have become 0.
    QCOMPARE(engine->currentConfigDocument().object().value("sleepTime").toInt(), 3);
    QCOMPARE(engine->readConfigDocument(engine->currentConfigPath()).object().value("sleepTime").toInt(), 3);
}

// Opening a profile hands back what a read of the current document gives, from its one read.
void TestDeviceConfigEngine::openingGivesTheCurrentDocument_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<QByteArray>("expected"); // null: a null document
    QTest::newRow("new") << QByteArray() << QByteArray("{}");
    // Both columns are parsed before they are compared, so the different spacing does not matter.
    QTest::newRow("stored") << QByteArray(R"({"sleepTime": 3})") << QByteArray(R"({"sleepTime":3})");
    QTest::newRow("not JSON") << QByteArray(R"({"dpi": [1, 2)") << QByteArray();
    // The string value is 3 * 1024 * 1024 = 3145728 bytes, and with the 9 bytes around it the file
    // has 3145737. It is valid JSON, so only its size can be the reason to set it aside and start
    // again from "{}".
    QTest::newRow("over budget") << QByteArray(R"({"x": ")") + QByteArray(3 * 1024 * 1024, 'a') + R"("})"
                                 << QByteArray("{}");
}

void TestDeviceConfigEngine::openingGivesTheCurrentDocument()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    const QString path = cfg() + "/configs/Y45/Default.json";
    // A profile left by the row before would hide the "new" case. The result is not checked
    // because the file may not exist.
    QFile::remove(path);
    if (!content.isNull())
        QVERIFY(writeAll(path, content));
    // ignoreMessage has to be set up before the call that logs. It is also a check: Qt Test fails
    // the case if the message does not come.
    if (content.size() > 1024 * 1024)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("over budget.*; moved to"));

    const QJsonDocument opened = m_engine.createUserConfig("Y45", "Default");

    const QJsonDocument wanted = expected.isNull() ? QJsonDocument() : QJsonDocument::fromJson(expected);
    QCOMPARE(opened, wanted);
    // A separate read after the opening must agree with what the opening returned, also for the
    // null document and for the file that was moved aside.
    QCOMPARE(m_engine.currentConfigDocument(), wanted);
}

// Goes through the answers one at a time: an empty device or profile, a profile without a file, a
// path outside, and then two real deletions. The order matters, since the file has to survive the
// refused calls before it is deleted.
void TestDeviceConfigEngine::deleteAnswers()
{
    DeviceConfigEngine *engine = &m_engine;
    engine->createUserConfig("JX230", "Default");
    const QString current = engine->currentConfigPath();

    QTest::ignoreMessage(QtDebugMsg, "deleteConfig error");
    QCOMPARE(engine->deleteConfig("x", ""), false);
    QTest::ignoreMessage(QtDebugMsg, "deleteConfig error");
    QCOMPARE(engine->deleteConfig("", "Default"), false);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^deviceConfig is not exist"));
    QCOMPARE(engine->deleteConfig("JX230", "Missing"), false);
    QVERIFY(QFileInfo::exists(current));

    // A file outside the profile folders is never deleted.
    const QString outside = orvane::test::testHome() + "/outside.json";
    QVERIFY(writeAll(outside, "{}"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused"));
    QCOMPARE(engine->deleteDeviceConfig(outside), false);
    QVERIFY(QFileInfo::exists(outside));

    QCOMPARE(engine->deleteConfig("JX230", "Default"), true);
    QVERIFY(!QFileInfo::exists(current));
    // Deleting does not reset the current path, which goes on naming the file that is gone.
    QCOMPARE(engine->currentConfigPath(), current);

    engine->createUserConfig("JX230", "Default");
    // Without an argument the current profile is deleted. The call works here because the profile
    // was made again just before; the second call finds no file and answers false.
    QCOMPARE(engine->deleteDeviceConfig(), true);
    QVERIFY(!QFileInfo::exists(current));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^deviceConfig is not exist"));
    QCOMPARE(engine->deleteDeviceConfig(), false);
}

void TestDeviceConfigEngine::removeConfigDirTakesOnlyTheDeviceFolder_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("plain") << "NQF3";
}

void TestDeviceConfigEngine::removeConfigDirTakesOnlyTheDeviceFolder()
{
    QFETCH(QString, device);
    DeviceConfigEngine *engine = &m_engine;
    engine->createUserConfig("Neighbour", "Default");
    const QString neighbour = engine->currentConfigPath();
    engine->createUserConfig(device, "Default");
    // With two profiles in the folder, removal has to take the whole folder and not just the
    // current file.
    engine->createUserConfig(device, "Second");
    // The neighbour was opened first, so the current path now belongs to the device under test and
    // its folder is the one to go.
    const QString folder = QFileInfo(engine->currentConfigPath()).absolutePath();

    QVERIFY(engine->removeConfigDir());
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(neighbour));
    QVERIFY(QFileInfo::exists(cfg() + "/configs/config.json"));
    // Already gone: still fine.
    QVERIFY(engine->removeConfigDir());

    // The path still names the missing file; saving fails until the profile is made again.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^deviceConfig is not created"));
    // saveConfig does not create a missing file: it logs and leaves the disk alone. Only
    // createUserConfig brings the profile back, after which the same save succeeds.
    engine->saveConfig(doc({{"a", 1}}));
    QVERIFY(!QFileInfo::exists(engine->currentConfigPath()));
    engine->createUserConfig(device, "Second");
    engine->saveConfig(doc({{"a", 1}}));
    QCOMPARE(engine->currentConfigDocument().object().value("a").toInt(), 1);
}

void TestDeviceConfigEngine::uploadCopies_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // The name gets "_upload.json" appended and the file goes below temp, apart from configs:
    // "cloud one" becomes "cloud one_upload.json".
    QTest::newRow("named") << "ZK5 MAX V2"
                           << "cloud one"
                           << "temp/ZK5 MAX V2/cloud one_upload.json";
    QTest::newRow("unnamed takes the device") << "ZK5 MAX V2"
                                              << ""
                                              << "temp/ZK5 MAX V2/ZK5 MAX V2_upload.json";
}

void TestDeviceConfigEngine::uploadCopies()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, file);
    DeviceConfigEngine *engine = &m_engine;
    engine->createUserConfig("Y45", "Default");
    engine->saveConfig(doc({{"profile", true}}));
    // Taken after the profile is saved, so that the profile does not count as a new file.
    const QSet<QString> before = filesInHome();

    QVERIFY(engine->createUploadConfig(doc({{"export", 1}}), folder, name));
    QVERIFY(engine->createUploadConfig(doc({{"export", 2}}), folder, name)); // overwritten in place

    const QString expected = relativeToHome(cfg() + "/" + file);
    QCOMPARE(filesInHome() - before, QSet<QString>{expected});
    QCOMPARE(relativeToHome(engine->uploadConfigPath()), expected);
    // The value 2 comes from the second call, which shows that the first copy was replaced and not
    // kept.
    QCOMPARE(engine->readConfigDocument(engine->uploadConfigPath()).object().value("export").toInt(), 2);
    // The upload copy never becomes the current profile.
    QCOMPARE(engine->currentConfigDocument().object().value("profile").toBool(), true);
}

// Broken JSON stays in place while it is only opened and read. It is moved aside at the moment
// something would overwrite it, so the old bytes are still there under a new name.
void TestDeviceConfigEngine::unreadableFilesAreKeptAside()
{
    DeviceConfigEngine *engine = &m_engine;
    const QString folder = cfg() + "/configs/Z40";
    QVERIFY(writeAll(folder + "/Default.json", "{\"dpi\": [1, 2"));

    engine->createUserConfig("Z40", "Default");
    // A null document tells the caller that the content could not be parsed, unlike "{}" for a new
    // profile.
    QVERIFY(engine->currentConfigDocument().isNull());
    QCOMPARE(readAll(folder + "/Default.json"), QByteArray("{\"dpi\": [1, 2")); // not touched by opening

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("holds no JSON object; moved to"));
    engine->saveConfig(doc({{"sleepTime", 5}}));
    QCOMPARE(engine->currentConfigDocument().object().value("sleepTime").toInt(), 5);
    const QStringList aside = corruptCopies(folder);
    QCOMPARE(aside.size(), 1);
    QVERIFY(aside.first().startsWith("Default.json.corrupt-"));
    QCOMPARE(readAll(folder + "/" + aside.first()), QByteArray("{\"dpi\": [1, 2"));

    // A readable file is simply replaced.
    engine->saveConfig(doc({{"sleepTime", 6}}));
    // The count stays at 1 because the file now holds a JSON object, and replacing such a file
    // leaves no copy.
    QCOMPARE(corruptCopies(folder).size(), 1);

    // The upload copy is treated the same way.
    QVERIFY(writeAll(cfg() + "/temp/Z40/Z40_upload.json", "garbage"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("holds no JSON object; moved to"));
    QVERIFY(engine->createUploadConfig(doc({{"x", 1}}), "Z40", ""));
    QCOMPARE(corruptCopies(cfg() + "/temp/Z40").size(), 1);
}

// Opening a profile decides the flag anew from what that profile holds, and setSyncPending
// overrides it until then. The case switches between devices to show that a value set for one does
// not stay for the next.
void TestDeviceConfigEngine::syncFlagIsPerDevice()
{
    DeviceConfigEngine *engine = &m_engine;
    QVERIFY(writeAll(cfg() + "/configs/Kept Mouse/Default.json", "{\"dpi\": 1}"));

    // A new, empty profile has nothing to write to its device.
    engine->createUserConfig("New Keyboard", "Default");
    QCOMPARE(engine->syncPending(), false);

    // Another device with a stored profile still waits for its write.
    engine->createUserConfig("Kept Mouse", "Default");
    QCOMPARE(engine->syncPending(), true);
    engine->setSyncPending(false);
    QCOMPARE(engine->syncPending(), false);

    QVERIFY(writeAll(cfg() + "/configs/Second Mouse/Default.json", "{\"dpi\": 2}"));
    engine->createUserConfig("Second Mouse", "Default");
    QCOMPARE(engine->syncPending(), true);

    // This profile now has a file, but it holds only "{}", so opening it a second time still
    // leaves nothing pending.
    engine->createUserConfig("New Keyboard", "Default");
    QCOMPARE(engine->syncPending(), false);
    engine->setSyncPending(true);
    QCOMPARE(engine->syncPending(), true);
}

// The class uses Q_OBJECT inside a .cpp file, so the output of moc is included after it; without
// that the program does not link.
ORVANE_TEST_MAIN(TestDeviceConfigEngine)
#include "tst_deviceconfigengine.moc"
