/*
 * Checks how the list of applications and their device bindings is read from its JSON store,
 * converted from an older layout and saved again, and what becomes of a store that cannot be read.
 * A case usually writes the bytes it needs, starts a fixture with virtual devices and lets the
 * manager load the file. Results are then compared on both sides: the model in memory, flattened
 * to text lines, and the files on disk, including copies set aside next to the store. The store
 * folder outlives a fixture, so it is emptied before each new one is built.
 */
#include "profilefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace orvane::test;

namespace
{

QString storePath()
{
    return AppProfiles::gameAppConfigsPath();
}

// The folder has to be made first, because init() removes it and QFile does not create missing
// folders. A failed check in here leaves just this helper: the test is marked as failed, but its
// caller runs on.
void writeStore(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened reads as empty bytes, so comparing with real content also fails
// when the file is missing.
QByteArray readStore(const QString &path = storePath())
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files beside the store whose names start with the store's name and marker.
QStringList besideStore(const QString &marker)
{
    const QFileInfo store(storePath());
    // For the marker ".old-" the pattern is the store's full file name followed by ".old-*", so
    // the store itself does not match.
    return QDir(store.absolutePath()).entryList({store.fileName() + marker + "*"}, QDir::Files);
}

// Takes the copies set aside away together with the store. If they stayed, the tests that expect
// exactly one backup would count those of earlier cases too.
void clearStoreFolder()
{
    QDir(QFileInfo(storePath()).absolutePath()).removeRecursively();
}

// The list as "appName: device/type/id/name, ..." lines.
QStringList listed(const AppModel *model)
{
    QStringList out;
    for (const AppConfigInfo &app : model->apps()) {
        QStringList bindings;
        for (const SubConfigInfo &b : app.config->bindings())
            bindings << QStringLiteral("%1/%2/%3/%4")
                            .arg(b.deviceName)
                            .arg(b.deviceType)
                            .arg(b.configID)
                            .arg(b.configName);
        // An application without bindings still gives a line: its name, a colon and a blank, as in
        // "h: ".
        out << app.appName + ": " + bindings.join(", ");
    }
    return out;
}

// The older layout keeps one keyboard slot and one mouse slot per application and no device name.
// A binding needs that name, so the keyboard part waits for a current keyboard: keyboardConfigId 2
// and keyboardName "P2" become Y45/0/2/P2 once Y45 is chosen. The mouse slot 1 is not expected in
// the converted list.
const QByteArray olderFile = R"({"app":[{"appName":"g","appIcon":"","appPath":"/x/g","keyboardConfigId":2,)"
                             R"("keyboardName":"P2","mouseConfigId":1,"configed":true}]})";

// Builds a store in the current layout with the single application "g". The order of the bindings
// matters, since listed() is expected to give them back in the same order.
QByteArray appsFile(const QJsonArray &bindings)
{
    return QJsonDocument(QJsonObject{{"apps", QJsonArray{QJsonObject{{"appName", "g"},
                                                                     {"appPath", "/x/g"},
                                                                     {"appIcon", ""},
                                                                     {"windowTitle", ""},
                                                                     {"devices", bindings}}}}})
        .toJson();
}

// Holds the four values in the order listed() prints them, so binding("Y45", 0, 2, "P2") reads
// back as Y45/0/2/P2.
QJsonObject binding(const QString &device, int type, int id, const QString &name)
{
    return {{"deviceName", device}, {"deviceType", type}, {"configID", id}, {"configName", name}};
}

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as around each plain test, so the
// rows of one table do not see each other's files. A slot ending in _data fills the table for the
// slot named without that ending.
class TestAppStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storeLivesInTheApplicationsConfigFolder();
    void olderFileWaitsForAKeyboard_data();
    void olderFileWaitsForAKeyboard();
    void fileReads_data();
    void fileReads();
    void corruptFiles_data();
    void corruptFiles();
    void saveBeforeConversionKeepsTheOlderFile();
    void droppedProfileStaysOutAfterTheNextSave();
    void renamedProfileIsReadBack();
    void savesKeepOneBindingPerDevice();
    void outOfRangeRowsChangeNothing();
    void rereadReleasesTheDetailsList();
    void programsAreAddedFromTheirFile();
    void fuzzyComparePaths_data();
    void fuzzyComparePaths();

private:
    // Lives for one case or data row; the tests call start() on it before they use its manager.
    std::unique_ptr<ProfileFixture> f;
};

void TestAppStore::init()
{
    // Comes before the new fixture, so nothing saved by the previous case can be loaded into this
    // one.
    clearStoreFolder();
    f = std::make_unique<ProfileFixture>();
}

void TestAppStore::cleanup()
{
    f.reset();
}

void TestAppStore::storeLivesInTheApplicationsConfigFolder()
{
    QCOMPARE(storePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                              "/Tolvo/Orvane/configs/game_app_configs.json");
    // init() deletes the store's folder recursively, so the path must lie in the test home and not
    // in the real configuration folder of whoever runs the tests.
    QVERIFY(storePath().startsWith(testHome()));
}

void TestAppStore::olderFileWaitsForAKeyboard_data()
{
    QTest::addColumn<QString>("deviceId"); // "" for none
    QTest::addColumn<QStringList>("apps");

    QTest::newRow("no device") << "" << QStringList();
    QTest::newRow("mouse current") << "ms1" << QStringList();
    QTest::newRow("keyboard current") << "kb1" << QStringList{"g: Y45/0/2/P2"};
}

void TestAppStore::olderFileWaitsForAKeyboard()
{
    QFETCH(QString, deviceId);
    QFETCH(QStringList, apps);
    writeStore(olderFile);
    QVERIFY(f->start({y45(), slotDevice("ms1", "JX230", 1, 3, {0, 1}, 0, 0)}));
    if (deviceId == "kb1")
        QVERIFY(f->choose("kb1", "Y45", 0));
    else if (deviceId == "ms1")
        QVERIFY(f->choose("ms1", "JX230", 1));

    QCOMPARE(listed(f->manager->apps()->appModel()), apps);
    // No keyboard is current, so the conversion is still pending: the file keeps its bytes, there
    // is no backup, and the store does not count as loaded.
    if (apps.isEmpty()) {
        QCOMPARE(readStore(), olderFile);
        QVERIFY(besideStore(".old-").isEmpty());
        QCOMPARE(f->manager->apps()->gameAppConfigsLoaded(), false);
        return;
    }
    const QJsonObject root = QJsonDocument::fromJson(readStore()).object();
    // The older "app" key must be gone, not kept beside the new list.
    QCOMPARE(root.keys(), QStringList{"apps"});
    const QJsonObject app = root.value("apps").toArray().first().toObject();
    // QJsonObject gives its keys sorted, hence the alphabetical order. No windowTitle key is
    // expected, as the older entry had no title to carry over.
    QCOMPARE(app.keys(), (QStringList{"appIcon", "appName", "appPath", "devices"}));
    QCOMPARE(app.value("devices").toArray(), QJsonArray{binding("Y45", 0, 2, "P2")});
    const QStringList backups = besideStore(".old-");
    QCOMPARE(backups.size(), 1);
    // The backup's name has to end in exactly 14 digits after the marker, with nothing behind
    // them.
    QVERIFY(QRegularExpression("\\.old-\\d{14}$").match(backups.first()).hasMatch());
    QCOMPARE(readStore(QFileInfo(storePath()).absolutePath() + "/" + backups.first()), olderFile);
}

void TestAppStore::fileReads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("apps");

    QTest::newRow("current format") << appsFile({binding("Y45", 0, 1, "P1"), binding("JX230", 1, 0, "M")})
                                    << QStringList{"g: Y45/0/1/P1, JX230/1/0/M"};
    QTest::newRow("empty list") << QByteArray(R"({"apps":[]})") << QStringList();
    // The number and the string in "apps" and the number in "devices" are dropped, while their
    // valid neighbours stay. The binding that remains lacks a type and a name, which read as 0 and
    // empty text: "Y45/0/1/".
    QTest::newRow("wrongly typed entries are skipped")
        << QByteArray(R"({"apps":[1,"x",{"appName":"g","devices":[2,{"deviceName":"Y45","configID":1}]}]})")
        << QStringList{"g: Y45/0/1/"};
    // A field of the wrong type does not drop its entry but falls back to the default. The name 5
    // becomes empty text and the configID "1", being text, becomes 0, which gives ": /0/0/".
    QTest::newRow("wrongly typed fields read empty")
        << QByteArray(R"({"apps":[{"appName":5,"devices":[{"deviceName":7,"configID":"1"}]}]})")
        << QStringList{": /0/0/"};
    QTest::newRow("apps not a list") << QByteArray(R"({"apps":{"appName":"g"}})") << QStringList();
}

void TestAppStore::fileReads()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, apps);
    writeStore(content);
    // No device is chosen here: unlike the older layout, the current one loads without a current
    // keyboard.
    QVERIFY(f->start({y45()}));

    QCOMPARE(listed(f->manager->apps()->appModel()), apps);
    // Reading never rewrites a current-format file.
    QCOMPARE(readStore(), content);
}

void TestAppStore::corruptFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    // Valid JSON is not enough: a store whose root is not an object is treated like one that
    // cannot be parsed.
    QTest::newRow("a list") << QByteArray("[1,2]");
    QTest::newRow("not JSON") << QByteArray("{\"apps\": [");
    QTest::newRow("a number") << QByteArray("7");
}

void TestAppStore::corruptFiles()
{
    QFETCH(QByteArray, content);
    // A good store is loaded first, so that there is a list in memory which the failed read could
    // wrongly clear.
    writeStore(appsFile({binding("Y45", 0, 1, "P1")}));
    QVERIFY(f->start({y45()}));
    QCOMPARE(f->manager->apps()->appModel()->rowCount(), 1);

    writeStore(content);
    f->manager->apps()->readGameAppConfigs();

    // Set aside, never overwritten; the list in memory stays.
    QVERIFY(!QFileInfo::exists(storePath()));
    const QStringList aside = besideStore(".corrupt-");
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readStore(QFileInfo(storePath()).absolutePath() + "/" + aside.first()), content);
    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"g: Y45/0/1/P1"});
}

// A program added while a mouse is current writes the new list; the older bindings stay aside.
void TestAppStore::saveBeforeConversionKeepsTheOlderFile()
{
    writeStore(olderFile);
    QVERIFY(f->start({slotDevice("ms1", "JX230", 1, 3, {0, 1}, 0, 0)}));
    QVERIFY(f->choose("ms1", "JX230", 1));
    f->manager->apps()->addGameConfiguration("h", "/x/h", "", "", false);

    const QStringList backups = besideStore(".old-");
    QCOMPARE(backups.size(), 1);
    QCOMPARE(readStore(QFileInfo(storePath()).absolutePath() + "/" + backups.first()), olderFile);
    // The older "g" is not merged into the new list; it survives only in the backup.
    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"h: "});
    QCOMPARE(QJsonDocument::fromJson(readStore()).object().keys(), QStringList{"apps"});
}

void TestAppStore::droppedProfileStaysOutAfterTheNextSave()
{
    // Each binding differs from the dropped one in at most one respect: JX230/1/3 in device,
    // Y45/1/3 in type and Y45/0/1 in slot. With the Y45 keyboard current, deleting slot 3 may
    // remove just Y45/0/3.
    writeStore(appsFile({binding("Y45", 0, 3, "P3"), binding("JX230", 1, 3, "M3"), binding("Y45", 1, 3, "T"),
                         binding("Y45", 0, 1, "P1")}));
    QVERIFY(f->start({y45()}));
    QVERIFY(f->choose("kb1", "Y45", 0));

    f->manager->apps()->deleteGameConfigById(3);
    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"g: JX230/1/3/M3, Y45/1/3/T, Y45/0/1/P1"});

    // A later save writes what the list holds: the dropped binding does not come back.
    f->manager->apps()->addGameConfiguration("h", "/x/h", "", "", false);
    // New applications go to the end of the list, so the first entry is still "g".
    const QJsonArray devices = QJsonDocument::fromJson(readStore())
                                   .object()
                                   .value("apps")
                                   .toArray()
                                   .first()
                                   .toObject()
                                   .value("devices")
                                   .toArray();
    QCOMPARE(devices, (QJsonArray{binding("JX230", 1, 3, "M3"), binding("Y45", 1, 3, "T"),
                                  binding("Y45", 0, 1, "P1")}));
}

void TestAppStore::renamedProfileIsReadBack()
{
    writeStore(appsFile({binding("Y45", 0, 2, "P2"), binding("JX230", 1, 2, "M2")}));
    QVERIFY(f->start({y45()}));
    QVERIFY(f->choose("kb1", "Y45", 0));
    // The default is set by list index, not by slot ID, so ID 2 is looked up first. The rename
    // below then applies to slot 2.
    QVERIFY(f->manager->setDeviceDefaultConfig(f->manager->selection()->findConfigIndexById(2)));

    QVERIFY(f->manager->setDeviceConfigName("Raid"));
    // The mouse binding uses slot 2 as well but belongs to another device, so it keeps its name
    // "M2".
    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"g: Y45/0/2/Raid, JX230/1/2/M2"});
    QCOMPARE(f->manager->curConfigName(), QStringLiteral("Raid"));
    QCOMPARE(ProfileFixture::calls("kb1", {"setConfigName"}), QStringList{"setConfigName [2,\"Raid\"]"});
}

void TestAppStore::savesKeepOneBindingPerDevice()
{
    writeStore(appsFile({binding("Y45", 0, 1, "P1")}));
    QVERIFY(f->start({y45(), slotDevice("ms1", "JX230", 1, 3, {0, 1}, 0, 0)}));
    QVERIFY(f->choose("kb1", "Y45", 0));

    // Row 0 already has a Y45 binding, so P1 is replaced by P2 in place. With the mouse current,
    // the same call finds no JX230 binding and adds one behind it.
    f->manager->apps()->updateGameAppConfigure(0, 2, "P2");
    QVERIFY(f->choose("ms1", "JX230", 1));
    f->manager->apps()->updateGameAppConfigure(0, 1, "M1");

    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"g: Y45/0/2/P2, JX230/1/1/M1"});
    // Reading the file again shows that both updates were saved and not just held in memory.
    f->manager->apps()->readGameAppConfigs();
    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"g: Y45/0/2/P2, JX230/1/1/M1"});
}

void TestAppStore::outOfRangeRowsChangeNothing()
{
    const QByteArray content = appsFile({binding("Y45", 0, 1, "P1")});
    writeStore(content);
    QVERIFY(f->start({y45()}));
    QVERIFY(f->choose("kb1", "Y45", 0));

    // The list has row 0 alone, so 1 is just past the end and -1 lies before it.
    f->manager->apps()->updateGameAppConfigure(1, 2, "P2");
    f->manager->apps()->updateGameAppConfigure(-1, 2, "P2");
    QCOMPARE(f->manager->apps()->appModel()->getConfig(1), nullptr);
    // First a valid application with a missing binding (row 1 of one), then a missing application
    // with a binding number that would otherwise be valid.
    f->manager->apps()->setAppID(0);
    f->manager->apps()->deleteBindingConfig(1);
    f->manager->apps()->setAppID(4);
    f->manager->apps()->deleteBindingConfig(0);

    QCOMPARE(listed(f->manager->apps()->appModel()), QStringList{"g: Y45/0/1/P1"});
    QCOMPARE(readStore(), content);
}

void TestAppStore::rereadReleasesTheDetailsList()
{
    writeStore(appsFile({binding("Y45", 0, 1, "P1")}));
    QVERIFY(f->start({y45()}));
    f->manager->apps()->setSubConfigModel(f->manager->apps()->appModel()->getConfig(0));
    QVERIFY(f->manager->apps()->subConfigModel());
    // Created after the first setSubConfigModel(), so that change is not counted.
    QSignalSpy changed(f->manager->apps(), &AppProfiles::subConfigModelChanged);

    // Reading again rebuilds the list, so the details must let go of the configuration they showed
    // from the old one.
    f->manager->apps()->readGameAppConfigs();
    QCOMPARE(f->manager->apps()->subConfigModel(), nullptr);
    QCOMPARE(changed.count(), 1);

    f->manager->apps()->setSubConfigModel(f->manager->apps()->appModel()->getConfig(0));
    f->manager->apps()->deleteGameAppConfigInfo(0);
    QCOMPARE(f->manager->apps()->subConfigModel(), nullptr);
    // One signal from the reread, one from setting the model again and one from deleting its
    // application make 3.
    QCOMPARE(changed.count(), 3);
}

void TestAppStore::programsAreAddedFromTheirFile()
{
    QVERIFY(f->start({y45()}));
    QTemporaryDir programs;
    // The name has two dots and the link another name altogether, which shows where the
    // application name comes from: "fg" is the target's file name up to the first dot.
    const QString program = programs.filePath("fg.game.bin");
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString link = programs.filePath("launcher");
    QVERIFY(QFile::link(program, link));

    QString chosen = link;
    QStringList warnings;
    // Stands in for the file dialog. The lambda captures by reference, so a later assignment to
    // chosen changes what the next call returns.
    f->manager->apps()->setProgramChooser([&chosen] { return chosen; });
    f->manager->apps()->setWarningShower(
        [&warnings](const QString &title, const QString &text) { warnings << title + text; });
    QSignalSpy repeated(f->manager->apps(), &AppProfiles::repeatAddGame);

    f->manager->apps()->addGameAppFromFile();
    QCOMPARE(f->manager->apps()->appModel()->rowCount(), 1);
    const AppConfigInfo app = f->manager->apps()->appModel()->apps().first();
    QCOMPARE(app.appName, QStringLiteral("fg"));
    // The stored path stays that of the link, although the name was taken from its target.
    QCOMPARE(app.appPath, link);
    QVERIFY(!app.appIcon.isEmpty());
    QCOMPARE(app.windowTitle, QStringLiteral(""));
    QVERIFY(warnings.isEmpty());

    // The same program written in other letters and separators.
    chosen = " " + link.toUpper().replace('/', '\\') + " ";
    // The path matches the stored one apart from case, separators and outer blanks, so the call
    // reports a repeat and adds no row.
    f->manager->apps()->addGameAppFromFile();
    QCOMPARE(repeated.count(), 1);
    // An empty choice, as from a cancelled dialog, must leave the list alone.
    chosen = QString();
    f->manager->apps()->addGameAppFromFile();
    QCOMPARE(f->manager->apps()->appModel()->rowCount(), 1);
    QCOMPARE(QJsonDocument::fromJson(readStore()).object().value("apps").toArray().size(), 1);
}

void TestAppStore::fuzzyComparePaths_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("separators and case") << "C:\\Games\\LoL.EXE"
                                         << "c:/games/lol.exe " << true;
    QTest::newRow("surrounding blanks") << "\t/x/g "
                                        << "/x/g" << true;
    // Blanks are dropped at the ends only; one inside the path still tells two programs apart.
    QTest::newRow("inner blank differs") << "/x/g h"
                                         << "/x/gh" << false;
    QTest::newRow("other program") << "/x/g"
                                   << "/x/h" << false;
    QTest::newRow("both empty") << ""
                                << "  " << true;
}

void TestAppStore::fuzzyComparePaths()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QVERIFY(f->start({y45()}));
    // Checked in both directions, since the comparison must not depend on which side needs
    // normalising.
    QCOMPARE(f->manager->apps()->fuzzyComparePaths(a, b), equal);
    QCOMPARE(f->manager->apps()->fuzzyComparePaths(b, a), equal);
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
ORVANE_TEST_MAIN(TestAppStore)
#include "tst_appstore.moc"
