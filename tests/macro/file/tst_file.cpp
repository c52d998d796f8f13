/*
 * Drives a MacroManager against a virtual keyboard and checks what exporting and importing macros
 * leaves on disk, in the prompts and in the device's journal. Each test calls open() first, which
 * builds device, configuration and manager and connects lambdas that answer for the file dialogs
 * and the task engine. An export goes from selected rows through emitGetMacros to the device and
 * back through onGetMacros, ending as files in m_folder. An import reads m_importFile and ends
 * either as one setMacro on the device or as an error toast. init() and cleanup() clear the stored
 * configurations, dialog answers and objects, so no test depends on another.
 */
#include "config/configmanager.h"
#include "config/kbconfigmanager.h"
#include "core/clock.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "messagelog.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// Compared byte for byte, so the four-space indent, the sorted keys and the final newline all
// count. The event that exactText() stores has no Delay, X or Y; here they must appear as 0.
const QByteArray kExpectedFile = R"({
    "Macro": {
        "CycleNumber": 2,
        "ID": 3,
        "IgnoreDelay": false,
        "InfoList": [
            {
                "Action": 1,
                "Delay": 0,
                "KeyCode": 4,
                "Type": 0,
                "X": 0,
                "Y": 0
            }
        ],
        "Name": "M",
        "PlayType": 1
    },
    "Platform": "Orvane"
}
)";

QByteArray fileText(const QJsonObject &macro, const QJsonValue &platform = QStringLiteral("Orvane"))
{
    // An undefined platform leaves the key out altogether, which is a different case from a wrong
    // value: refusedImports_data() uses both.
    QJsonObject file{{"Macro", macro}};
    if (!platform.isUndefined())
        file.insert("Platform", platform);
    return QJsonDocument(file).toJson();
}

QJsonObject validMacro()
{
    // ID 4 differs from the slot the tests import into, so a slot taken from the file would show.
    // The middle event has no Delay, which lets importIntoRow() check that one is filled in.
    return {{"ID", 4},
            {"Name", "Imported"},
            {"PlayType", 2},
            {"CycleNumber", 3},
            {"IgnoreDelay", true},
            {"InfoList",
             QJsonArray{QJsonObject{{"Type", 0}, {"KeyCode", 5}, {"Action", 1}}, QJsonObject{{"Type", 2}},
                        QJsonObject{{"Type", 0}, {"KeyCode", 5}, {"Action", 0}}}}};
}

QStringList filesBelow(const QString &folder)
{
    // Subfolders and hidden files are included so that a file written to the wrong place or under
    // a dotted name still turns up. The iterator promises no order, hence the sort:
    // "Macro1(1).json" comes before "Macro1.json" because "(" sorts before ".".
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    out.sort();
    return out;
}
} // namespace

class TestMacroFile : public QObject
{
    Q_OBJECT

    PromptManager m_prompt;
    DeviceConfigEngine m_profiles;
    // Built from m_profiles, so it has to stay declared after it.
    ConfigConverters m_converters{m_profiles};
    QSharedPointer<BaseDevice> m_device;
    std::unique_ptr<MacroManager> m_manager;
    std::unique_ptr<QSignalSpy> m_toasts;
    QString m_folder;     // what the folder dialog answers
    QString m_importFile; // what the file dialog answers
    // Counts the several-macro reads, so a cancelled export can be shown to have asked the device
    // for nothing.
    int m_reads = 0;

    void open()
    {
        QVERIFY(startVirtualDevices(scenarioPath(QStringLiteral("macros.json"))));
        m_device = openScenarioDevice(QStringLiteral("kbm"));
        QVERIFY(m_device);
        // "Y45" here and "Default" below give the path importIntoRow() reads back,
        // configs/Y45/Default.json.
        m_converters.createConfigManager(0, QStringLiteral("Y45"), 8, nullptr);
        m_converters.configManager()->createDeviceConfig(QStringLiteral("Default"));
        m_manager =
            std::make_unique<MacroManager>(m_device.data(), &m_prompt, &m_converters, Clock::system());
        // The lambdas read the members when they are called, not now, so a test may set m_folder
        // or m_importFile after open().
        m_manager->setPlatform(
            {[this](const QString &, const QString &) { return m_folder; },
             [this](const QString &, const QString &, const QString &) { return m_importFile; }});
        // Both handlers run inside the emit, as all objects live in one thread: the reply is in
        // before the emit returns, and the tests can check results without waiting.
        MacroManager *manager = m_manager.get();
        BaseDevice *device = m_device.data();
        connect(manager, &MacroManager::emitGetMacroAtIndex, manager,
                [manager, device](int id) { manager->onMacroAtIndex(device->getMacro(id)); });
        // The task engine's several-macro read.
        connect(manager, &MacroManager::emitGetMacros, manager,
                [this, manager, device](const QVariantList &ids) {
                    ++m_reads;
                    QVariantList replies;
                    for (const QVariant &id : ids)
                        replies.append(device->getMacro(id.toInt()));
                    // Code 1 reports a successful read, with the replies in the order of the
                    // requested IDs; cancelAndFailedRead() sends 0 for a failed one.
                    manager->onGetMacros({{"code", 1}, {"DataList", replies}});
                });
        m_manager->setMacroInfoList(m_device->getMacroInfo().value("DataList").toList());
        // The journal is cleared and the spy created last, so tests count only what they cause
        // themselves, not the setup.
        VirtualDevices::clearJournal();
        m_toasts = std::make_unique<QSignalSpy>(&m_prompt, &PromptManager::displayPromptPopup);
    }

    void exportRows(const QList<int> &rows)
    {
        // Takes row numbers, not macro IDs. An export clears the selection again, so a second call
        // exports just the rows it is given.
        for (int row : rows)
            m_manager->macroInfoModel()->setItemSelected(row, true);
        m_manager->exportMacro();
    }

    QStringList lastToast() const
    {
        // Type and text of the latest toast. The empty list makes a comparison fail cleanly where
        // last() on an empty spy would be invalid.
        if (m_toasts->isEmpty())
            return {};
        return {m_toasts->last().at(0).toString(), m_toasts->last().at(1).toString()};
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        m_converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
    }
    void init()
    {
        // A Default.json left by an earlier test would add its macros to the one importIntoRow()
        // expects to find alone.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        m_reads = 0;
        m_folder.clear();
        m_importFile.clear();
    }
    void cleanup()
    {
        // The manager holds a plain pointer to the device, so it must go before m_device lets go
        // of it.
        m_toasts.reset();
        m_manager.reset();
        m_converters.createConfigManager(-1, QString(), 0, nullptr);
        m_device.reset();
    }

    void exactText()
    {
        open();
        QVERIFY(m_device->setMacro(
            {{"ID", 3},
             {"Name", "M"},
             {"PlayType", 1},
             {"CycleNumber", 2},
             {"IgnoreDelay", false},
             {"InfoList", QVariantList{QVariantMap{{"Type", 0}, {"KeyCode", 4}, {"Action", 1}}}}}));
        // Row 0 now carries ID 3: the expected content can only come from reading the device by
        // the row's ID, not by its number.
        m_manager->setMacroInfoList(QVariantList{QVariantMap{{"ID", 3}, {"Name", "M"}}});
        QTemporaryDir folder;
        m_folder = folder.path();
        QSignalSpy ready(m_manager.get(), &MacroManager::readyToExportChanged);
        exportRows({0});
        QFile written(folder.filePath("M.json"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), kExpectedFile);
        // Two changes ending in false: ready once the macros are read, and back again after the
        // files are written.
        QCOMPARE(ready.size(), 2);
        QVERIFY(!m_manager->readyToExport());
        QVERIFY(!m_manager->macroInfoModel()->macroInfoAt(0).selected);
        QCOMPARE(lastToast(), QStringList({"normal", "Succeed to export macros"}));
    }

    // Names already taken get a number; nothing is overwritten.
    void freeNames()
    {
        open();
        m_manager->setMacroInfoList(QVariantList{QVariantMap{{"ID", 0}, {"Name", "Macro1"}},
                                                 QVariantMap{{"ID", 3}, {"Name", "Macro1"}}});
        QTemporaryDir folder;
        m_folder = folder.path();
        exportRows({0, 1});
        QCOMPARE(filesBelow(folder.path()), QStringList({"Macro1(1).json", "Macro1.json"}));
        // Row 1 again, with both earlier names taken, so the number goes on to 2. An overwritten
        // file would show as a missing third name.
        exportRows({1});
        QCOMPARE(filesBelow(folder.path()), QStringList({"Macro1(1).json", "Macro1(2).json", "Macro1.json"}));
        QFile second(folder.filePath("Macro1(1).json"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(
            QJsonDocument::fromJson(second.readAll()).object().value("Macro").toObject().value("ID").toInt(),
            3);
    }

    void hostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent path") << "../x";
        QTest::newRow("sub folder") << "a/b";
        QTest::newRow("parent") << "..";
        QTest::newRow("empty") << "";
        QTest::newRow("control character") << QString(QChar(1));
        QTest::newRow("backslashes") << "..\\..\\x";
        QTest::newRow("hidden") << ".profile";
    }
    // The file lands in the chosen folder as a plain file, and the JSON keeps the macro's name.
    void hostileNames()
    {
        QFETCH(QString, name);
        open();
        // The export folder sits one level down in a folder of its own, so "../x" used unchanged
        // would land in outer, where filesBelow() still finds it.
        QTemporaryDir outer;
        const QString folder = outer.filePath("export");
        QVERIFY(QDir().mkpath(folder));
        m_folder = folder;
        m_manager->setMacroInfoList(QVariantList{QVariantMap{{"ID", 0}, {"Name", name}}});
        exportRows({0});
        QCOMPARE(filesBelow(outer.path()).size(), 1);
        const QString written = filesBelow(outer.path()).first();
        QVERIFY2(written.startsWith("export/") && written.count('/') == 1, qPrintable(written));
        // Needed on its own because filesBelow() lists hidden files too: ".profile" kept as it is
        // would pass the checks above.
        QVERIFY(!QFileInfo(written).fileName().startsWith('.'));
        QFile f(outer.filePath(written));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(
            QJsonDocument::fromJson(f.readAll()).object().value("Macro").toObject().value("Name").toString(),
            name);
    }

    void cancelAndFailedRead()
    {
        open();
        // init() left m_folder empty, which is what a cancelled dialog answers. The selection must
        // be dropped even so.
        m_manager->macroInfoModel()->setItemSelected(1, true);
        m_manager->exportMacro(); // the dialog answers nothing
        QCOMPARE(m_reads, 0);
        QVERIFY(!m_manager->macroInfoModel()->macroInfoAt(1).selected);

        QTemporaryDir folder;
        m_folder = folder.path();
        // Removes the handler from open(); otherwise it would answer too, and successfully.
        disconnect(m_manager.get(), &MacroManager::emitGetMacros, nullptr, nullptr);
        MacroManager *manager = m_manager.get();
        connect(manager, &MacroManager::emitGetMacros, manager, [manager] {
            manager->onGetMacros({{"code", 0}});
        });
        exportRows({1});
        QVERIFY(!m_manager->readyToExport());
        QVERIFY(filesBelow(folder.path()).isEmpty());
    }

    void refusedImports_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("toast");
        QJsonObject noPlayType = validMacro();
        noPlayType.remove("PlayType");
        // Two keys are missing, but the toast must name only "Name", which fixes the order in
        // which keys are checked.
        QJsonObject noNameNorList = validMacro();
        noNameNorList.remove("Name");
        noNameNorList.remove("InfoList");
        QJsonObject tooLong = validMacro();
        QJsonArray events;
        // Well formed in every other respect, with Action alternating 0, 1, 0, 1, so that only the
        // length can be the reason for refusal.
        for (int i = 0; i < 400; ++i)
            events.append(QJsonObject{{"Type", 0}, {"KeyCode", 4}, {"Action", i % 2}});
        tooLong.insert("InfoList", events);
        QTest::newRow("no platform") << fileText(validMacro(), QJsonValue::Undefined)
                                     << "This JSON file is not exported from Orvane";
        QTest::newRow("other platform") << fileText(validMacro(), QStringLiteral("Other"))
                                        << "This JSON file is not exported from Orvane";
        QTest::newRow("no macro") << QByteArray(R"({"Platform": "Orvane"})")
                                  << "\"Macro\" key is not included";
        QTest::newRow("no play type")
            << fileText(noPlayType) << "\"PlayType\" key is not included in \"Macro\" object";
        QTest::newRow("first missing key counts")
            << fileText(noNameNorList) << "\"Name\" key is not included in \"Macro\" object";
        QTest::newRow("not JSON") << QByteArray("{\"Platform\": ")
                                  << "Invalid JSON format and cannot be parsed";
        // Valid JSON, but its top level is not an object, so it gets the same toast as text that
        // does not parse.
        QTest::newRow("an array") << QByteArray("[1, 2]") << "Invalid JSON format and cannot be parsed";
        QTest::newRow("too long for the device")
            << fileText(tooLong) << "Recording reaches the maximum length, please delete elements";
    }
    void refusedImports()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, toast);
        open();
        QTemporaryDir folder;
        m_importFile = folder.filePath("in.json");
        QFile f(m_importFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        // Closed before the import so that the buffered bytes are on disk when the manager reads
        // the file.
        f.close();
        m_manager->importMacro(1);
        QCOMPARE(lastToast(), QStringList({"error", toast}));
        // A refusal must come before any write: the device receives nothing and row 1 keeps the
        // name the scenario gave it.
        QCOMPARE(journalCount("setMacro", "kbm"), 0);
        QCOMPARE(m_manager->macroInfoModel()->macroInfoAt(1).name, QStringLiteral("Macro3"));
    }

    // A file from slot 4 goes into the slot of the row it is imported into, is stored and shown.
    void importIntoRow()
    {
        open();
        // Puts another macro into the editor first; without it the editor checks below could not
        // tell a replaced macro from one loaded into an empty editor.
        m_manager->getMacroAtIndex(0);
        QTemporaryDir folder;
        m_importFile = folder.filePath("in.json");
        QFile f(m_importFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fileText(validMacro()));
        f.close();
        QSignalSpy renamed(m_manager.get(), &MacroManager::macroNameChanged);
        m_manager->importMacro(1);
        QCOMPARE(lastToast(), QStringList({"normal", "Succeed to import macro"}));
        const QVector<QJsonObject> writes = journalLines("kbm", {"setMacro"});
        QCOMPARE(writes.size(), 1);
        const QJsonObject written = writes.at(0).value("args").toArray().at(0).toObject();
        // The file says 4, the row's slot is 1, and the slot wins.
        QCOMPARE(written.value("ID").toInt(), 1);
        QCOMPARE(written.value("Name").toString(), QStringLiteral("Imported"));
        // Event 1 is the one validMacro() gives only a Type.
        QCOMPARE(written.value("InfoList").toArray().at(1).toObject().value("Delay").toInt(), 0);
        QCOMPARE(m_manager->macroInfoModel()->macroInfoAt(1).name, QStringLiteral("Imported"));
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(renamed.at(0), QVariantList({1, "Imported"}));
        // The editor shows the imported macro, not the one it showed before.
        QCOMPARE(m_manager->macroModel()->playback()->macroPlaybackMode(), 2);
        // The three events of validMacro(), as the playback mode 2 above is its PlayType.
        QCOMPARE(m_manager->macroModel()->count(), 3);
        QFile stored(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                     "/configs/Y45/Default.json");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QJsonArray macros = QJsonDocument::fromJson(stored.readAll()).object().value("macro").toArray();
        // Only the imported macro is stored, under the row's ID and not the file's.
        QCOMPARE(macros.size(), 1);
        QCOMPARE(macros.at(0).toObject().value("ID").toInt(), 1);
    }
};

ORVANE_TEST_MAIN(TestMacroFile)
#include "tst_file.moc"
