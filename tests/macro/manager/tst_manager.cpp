/*
 * Drives a MacroManager against a virtual keyboard built from a scenario and checks what reaches
 * the device, the stored profile, the user and the editor. Every test that touches the manager
 * starts with open(), which loads the device's macro list and then clears the journal, so later
 * assertions see only the test's own calls. Creating and deleting are delayed by a pause on
 * m_clock, so those tests must advance it before they look for a write. Keys come from a fake
 * hook, device faults from the scenario's "fail" object, and cleanup() takes the objects down in
 * dependency order.
 */
#include "config/configmanager.h"
#include "config/kbconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "fakeglobalinputhook.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "manualclock.h"
#include "messagelog.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// Sent together through the fake hook, this code and scan code must come out as the row name "A"
// in the editor.
constexpr int kA = 0x41;
constexpr int kScanA = 0x1E;

// Reads the profile from disk and not through the config manager, so a change that was made in
// memory but never written fails the test. The folder and file name must match the "Y45" and
// "Default" that open() passes.
QJsonArray storedMacros()
{
    QFile f(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
            QStringLiteral("/configs/Y45/Default.json"));
    // A profile that was never written counts as one without macros, so storedIds().isEmpty()
    // holds in both cases.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Malformed JSON, a missing "macro" key or a value that is not an array all end up as an empty
    // array here.
    return QJsonDocument::fromJson(f.readAll()).object().value("macro").toArray();
}

// Keeps the order of the file, so a comparison with a list checks the order as well as the set. An
// entry without an "ID" would read as 0.
QList<int> storedIds()
{
    QList<int> ids;
    for (const QJsonValue &v : storedMacros())
        ids.append(v.toObject().value("ID").toInt());
    return ids;
}

// Builds the list form that setMacroInfoList() takes. The position in the list is the row and the
// first value is the id, which lets a test make the two differ, as with id 1 in row 0.
QVariantList infoList(const QList<QPair<int, QString>> &rows)
{
    QVariantList list;
    for (const auto &r : rows)
        list.append(QVariantMap{{"ID", r.first}, {"Name", r.second}});
    return list;
}
} // namespace

class TestMacroManager : public QObject
{
    Q_OBJECT

    // The delays between recorded keys are measured on it.
    ManualClock m_clock;
    // Holds the edited copy of the scenario, so a test's faults never touch the shared
    // macros.json.
    QTemporaryDir m_dir;
    PromptManager m_prompt;
    DeviceConfigEngine m_profiles;
    // Built from m_profiles, so it has to stay declared after it.
    ConfigConverters m_converters{m_profiles};
    QSharedPointer<BaseDevice> m_device;
    // Gets raw pointers to the device, the prompt and the converters and uses m_clock, so it has
    // to be destroyed before them.
    std::unique_ptr<MacroManager> m_manager;
    std::shared_ptr<FakeGlobalInputHook> m_hook;
    // Created as the last step of open(), so a popup raised during the set-up is not taken for the
    // test's own.
    std::unique_ptr<QSignalSpy> m_toasts;

    // The keyboard "kbm" of macros.json, with faults of the test's, its stored profile, and a manager
    // whose reads the test answers as the task engine would.
    void open(const QJsonObject &fail = {})
    {
        QJsonObject scenario = readScenario(QStringLiteral("macros.json"));
        // QJsonArray and QJsonObject are values: the array and the keyboard taken out here are
        // copies, so both have to be put back before the scenario is written.
        QJsonArray devices = scenario.value("devices").toArray();
        QJsonObject kbm = devices.at(0).toObject();
        // Without faults from the test, whatever the scenario itself says under "fail" stays as it
        // is.
        if (!fail.isEmpty())
            kbm.insert("fail", fail);
        devices.replace(0, kbm);
        scenario.insert("devices", devices);
        const QString path = m_dir.filePath(QStringLiteral("macros.json"));
        QVERIFY(writeScenario(path, scenario));
        QVERIFY(startVirtualDevices(path));
        m_device = openScenarioDevice(QStringLiteral("kbm"));
        QVERIFY(m_device);
        // The name given here is the folder below "configs" where storedMacros() looks.
        m_converters.createConfigManager(0, QStringLiteral("Y45"), 8, nullptr);
        QVERIFY(m_converters.configManager());
        m_converters.configManager()->createDeviceConfig(QStringLiteral("Default"));
        m_manager = std::make_unique<MacroManager>(m_device.data(), &m_prompt, &m_converters, m_clock);
        m_hook = std::make_shared<FakeGlobalInputHook>();
        m_manager->setInputHook(m_hook);
        MacroManager *manager = m_manager.get();
        BaseDevice *device = m_device.data();
        // The manager asks for a macro by signal. Both sides live in one thread, so the lambda
        // answers inside the emit and getMacroAtIndex() returns with the editor already filled,
        // which lets the tests check at once. The manager is also the context object, so the
        // connection ends with it.
        connect(manager, &MacroManager::emitGetMacroAtIndex, manager,
                [manager, device](int id) { manager->onMacroAtIndex(device->getMacro(id)); });
        m_manager->setMacroInfoList(m_device->getMacroInfo().value("DataList").toList());
        // Has to follow the reads above, or they would show up in the journal that the tests count
        // and compare.
        VirtualDevices::clearJournal();
        m_toasts = std::make_unique<QSignalSpy>(&m_prompt, &PromptManager::displayPromptPopup);
    }

    // Gives the kind and the text of the newest popup, or an empty list when there was none.
    // Callers that use value(1) then get an empty string, which their data rows use for "no
    // toast".
    QStringList lastToast() const
    {
        if (m_toasts->isEmpty())
            return {};
        return {m_toasts->last().at(0).toString(), m_toasts->last().at(1).toString()};
    }

    // Only the newest call of the operation counts. An empty result means that the device was
    // never asked, which rename() relies on for the refused blank name.
    QVariantList lastArgs(const QString &op) const
    {
        const QVector<QJsonObject> lines = journalLines(QStringLiteral("kbm"), {op});
        return lines.isEmpty() ? QVariantList() : lines.last().value("args").toArray().toVariantList();
    }

    QStringList names() const
    {
        QStringList out;
        for (const MacroInfo &row : m_manager->macroInfoModel()->macroInfos())
            out.append(row.name);
        return out;
    }

    // Delay rows appear without their length, so a test that cares about the time has to read the
    // delay from the row itself.
    QStringList editorRows() const
    {
        QStringList out;
        for (const MacroEvent &e : m_manager->macroModel()->events())
            out.append(e.type == MacroEvent::Delay ? QStringLiteral("delay")
                                                   : e.name + (e.keyPressed ? '+' : '-'));
        return out;
    }

private slots:
    void initTestCase()
    {
        // unavailableHook() counts logged messages, so the log must be in place before the first
        // test.
        MessageLog::install(MessageLog::KeepDebugQuiet);
        // Registered once for the whole run, before the first open() asks the converters for a
        // config manager.
        m_converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
    }
    void init()
    {
        // A profile left by the test before would make storedIds() report macros that this test
        // never saved.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        MessageLog::clear();
    }
    void cleanup()
    {
        // The spy and the manager go first, while the prompt, the hook and the device they were
        // set up with still exist. The device goes last, because the manager and the lambda in
        // open() hold it by raw pointer.
        m_toasts.reset();
        m_manager.reset();
        m_hook.reset();
        m_converters.createConfigManager(-1, QString(), 0, nullptr);
        m_device.reset();
    }

    void create_data()
    {
        // An empty list leaves the device's own list from open() in place, while any other list
        // replaces it.
        QTest::addColumn<QVariantList>("list");
        QTest::addColumn<QJsonObject>("fail");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("writtenId");
        QTest::addColumn<QString>("writtenName");
        QTest::addColumn<QStringList>("toast");
        // The device's list leaves slot 2 as the lowest free id, and "Macro2" as the first free
        // name.
        QTest::newRow("first free slot, first free name")
            << QVariantList() << QJsonObject() << true << 2 << "Macro2" << QStringList();
        // Ids 0 to 4 fill all five slots, so the request is turned down at once with a warning and
        // nothing is scheduled.
        QTest::newRow("every slot taken")
            << infoList({{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}}) << QJsonObject() << false << -1
            << "" << QStringList{"warn", "Number of macros reached the limit"};
        // This also fails before the pause starts, but without a popup.
        QTest::newRow("parameters not read")
            << QVariantList() << QJsonObject{{"getDeviceParameter", QJsonObject{{"code", 0}}}} << false << -1
            << "" << QStringList();
        // The write happens after the pause, so createMacro() has already returned true when the
        // device refuses. The user learns of the failure from the popup alone, and neither the
        // list nor the profile may keep the macro.
        QTest::newRow("device refuses the write")
            << QVariantList() << QJsonObject{{"setMacro", false}} << true << -1 << ""
            << QStringList{"normal", "Failed to add macro"};
    }
    void create()
    {
        QFETCH(QVariantList, list);
        QFETCH(QJsonObject, fail);
        QFETCH(bool, started);
        QFETCH(int, writtenId);
        QFETCH(QString, writtenName);
        QFETCH(QStringList, toast);
        open(fail);
        if (!list.isEmpty())
            m_manager->setMacroInfoList(list);
        // Taken before the new macro is appended, so it serves both as the count that a failure
        // must leave and as the row that macroCreated must report.
        const int rows = m_manager->macroInfoModel()->rowCount();
        QSignalSpy created(m_manager.get(), &MacroManager::macroCreated);
        QCOMPARE(m_manager->createMacro(), started);
        // The slot is written once the device's pause is over, on the clock.
        m_clock.advance(MacroManager::kSlotPauseMs - 1);
        // One millisecond before the end of the pause nothing may have been sent yet.
        QCOMPARE(journalCount("setMacro", "kbm"), 0);
        m_clock.advance(1);
        // A refused write is journaled too, so the count is 1 whenever the creation was started,
        // even if it failed on the device.
        QCOMPARE(journalCount("setMacro", "kbm"), started ? 1 : 0);
        QCOMPARE(lastToast(), toast);
        // Covers requests turned down at once as well as a write the device refused: no row, no
        // stored macro and no signal may remain.
        if (writtenId < 0) {
            QCOMPARE(m_manager->macroInfoModel()->rowCount(), rows);
            QVERIFY(storedIds().isEmpty());
            QVERIFY(created.isEmpty());
            return;
        }
        // A new macro goes to the device without events. It is stored in the profile at the same
        // time, not only at the first save.
        const QVariantMap written = lastArgs("setMacro").value(0).toMap();
        QCOMPARE(written.value("ID").toInt(), writtenId);
        QCOMPARE(written.value("Name").toString(), writtenName);
        QCOMPARE(written.value("InfoList").toList().size(), 0);
        QCOMPARE(names().last(), writtenName);
        QCOMPARE(storedIds(), QList<int>{writtenId});
        QVERIFY(m_manager->recordEnabled());
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.at(0).at(0).toInt(), rows);
    }

    // One slot change at a time: what is asked for during the pause is refused, not queued.
    void oneSlotChangeAtATime()
    {
        open();
        QVERIFY(m_manager->createMacro());
        QVERIFY(!m_manager->createMacro());
        // The creation is still waiting for its pause, so the deletion is refused with an error
        // popup.
        m_manager->deleteMacroInfoAtIndex(0);
        QCOMPARE(lastToast(), QStringList({"error", "Failed to delete selected macro"}));
        m_clock.advance(MacroManager::kSlotPauseMs);
        // Had the deletion been queued, a "deleteMacro" would follow the "setMacro" here.
        QCOMPARE(journalOps("kbm", {"setMacro", "deleteMacro"}), QStringList{"setMacro"});
        // The same call works once the pause is over, so a refusal leaves nothing locked.
        m_manager->deleteMacroInfoAtIndex(0);
        m_clock.advance(MacroManager::kSlotPauseMs);
        QCOMPARE(journalOps("kbm", {"setMacro", "deleteMacro"}), QStringList({"setMacro", "deleteMacro"}));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonObject>("fail");
        // The arguments expected at the device. An empty list means that the name is refused
        // before the device is asked.
        QTest::addColumn<QVariantList>("sent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        QTest::newRow("blanks")
            << "   " << QJsonObject() << QVariantList() << "Macro3"
            << "Macro name cannot be empty (including spaces, carriage returns, line breaks, "
               "or other whitespace characters)";
        // Only a name made of nothing but whitespace is refused. Blanks around other characters
        // are sent and shown untouched.
        QTest::newRow("kept as typed, by id") << " A " << QJsonObject() << QVariantList{1, " A "} << " A "
                                              << "";
        QTest::newRow("device refuses")
            << "B" << QJsonObject{{"setMacroName", false}} << QVariantList{1, "B"} << "Macro3"
            << "Failed to modify macro name";
    }
    void rename()
    {
        QFETCH(QString, name);
        QFETCH(QJsonObject, fail);
        QFETCH(QVariantList, sent);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        open(fail);
        // Row 0 holds id 1: the device must hear the id.
        m_manager->setMacroInfoList(infoList({{1, "Macro3"}, {0, "Macro1"}}));
        QSignalSpy renamed(m_manager.get(), &MacroManager::macroNameChanged);
        m_manager->setMacroName(0, name);
        QCOMPARE(lastArgs("setMacroName"), sent);
        QCOMPARE(names().first(), shown);
        QCOMPARE(lastToast().value(1), toast);
        QCOMPARE(renamed.size(), toast.isEmpty() ? 1 : 0);
        // The device keeps its own order, where id 1 is at index 1, although the list set above
        // shows it in row 0.
        if (toast.isEmpty())
            QCOMPARE(
                m_device->getMacroInfo().value("DataList").toList().at(1).toMap().value("Name").toString(),
                name);
    }

    // A macro read back: "CycleNumber" 0 shows 1, keypad keys are named, nothing is unsaved.
    void openMacro()
    {
        open();
        QSignalSpy enabled(m_manager.get(), &MacroManager::recordEnabledChanged);
        m_manager->getMacroAtIndex(1);
        MacroModel *editor = m_manager->macroModel();
        QCOMPARE(editor->playback()->timesOfCycle(), 1);
        QCOMPARE(editor->playback()->macroPlaybackMode(), 2);
        QVERIFY(editor->playback()->ignored());
        QCOMPARE(editor->count(), 3);
        QCOMPARE(editor->getMacroListElement(0).name, QStringLiteral("Num 0"));
        QVERIFY(!editor->unsaved());
        QVERIFY(m_manager->recordEnabled());
        QCOMPARE(enabled.size(), 2); // off until the macro came, then on
        // There is no row 7, so no read starts and recording is not switched off and on again: the
        // count stays at 2.
        m_manager->getMacroAtIndex(7);
        QCOMPARE(enabled.size(), 2);
    }

    void save_data()
    {
        QTest::addColumn<QString>("change");
        // How often macroChanged must fire. The ignore flag is saved like the rest but does not
        // raise the signal, while the cycle count and the playback mode do.
        QTest::addColumn<int>("macroChanged");
        QTest::newRow("ignore flag only") << "ignore" << 0;
        QTest::newRow("cycle count") << "cycles" << 1;
        QTest::newRow("playback mode") << "mode" << 1;
    }
    void save()
    {
        QFETCH(QString, change);
        QFETCH(int, macroChanged);
        open();
        m_manager->getMacroAtIndex(2); // id 3: mode 3, 4 cycles
        MacroModel *editor = m_manager->macroModel();
        if (change == "ignore")
            editor->playback()->setIgnored(true);
        else if (change == "cycles")
            editor->playback()->setTimesOfCycle(9);
        else
            editor->playback()->setMacroPlaybackMode(1);
        QSignalSpy changed(m_manager.get(), &MacroManager::macroChanged);
        QVERIFY(m_manager->saveMacroAtIndex(2));
        QCOMPARE(changed.size(), macroChanged);
        // The signal carries the row first and then the id, here row 2 and id 3.
        if (macroChanged)
            QCOMPARE(changed.at(0), QVariantList({2, 3}));
        QCOMPARE(lastArgs("setMacro").value(0).toMap().value("ID").toInt(), 3);
        // Only the saved macro enters the profile, although the device lists others as well.
        QCOMPARE(storedIds(), QList<int>{3});
        QVERIFY(!editor->unsaved());
        QVERIFY(!m_manager->saveMacroAtIndex(5));
    }

    void bind_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QString>("toast");
        QTest::newRow("macro with events")
            << 2 << QVariantMap{{"SKeyType", 3}, {"MacroID", 3}, {"CycleNumber", 4}} << "";
        // A blank macro and a missing row both give an empty map. Only the blank one raises a
        // popup, as there the user picked something that exists.
        QTest::newRow("blank macro") << 0 << QVariantMap() << "Remapping a blank macro is not supported";
        QTest::newRow("no such row") << 9 << QVariantMap() << "";
    }
    void bind()
    {
        QFETCH(int, row);
        QFETCH(QVariantMap, info);
        QFETCH(QString, toast);
        open();
        QCOMPARE(m_manager->getMacroRemapInfo(row), info);
        QCOMPARE(lastToast().value(1), toast);
    }

    // Deleting drops the macro from the device, after the device's pause, and from the stored
    // profile; the last one turns recording off.
    void deleteMacro()
    {
        open();
        // A single row whose id differs from its position shows that the device gets the id, and
        // that deleting it leaves the list empty.
        m_manager->setMacroInfoList(infoList({{3, "Keys"}}));
        m_manager->getMacroAtIndex(0);
        // Saved first, so that the stored profile has an entry for the deletion to remove.
        QVERIFY(m_manager->saveMacroAtIndex(0));
        QCOMPARE(storedIds(), QList<int>{3});
        QSignalSpy removed(m_manager.get(), &MacroManager::macroRemoved);
        m_manager->deleteMacroInfoAtIndex(0);
        m_clock.advance(MacroManager::kSlotPauseMs - 1);
        QCOMPARE(journalCount("deleteMacro", "kbm"), 0);
        // The row stays visible during the pause and goes only once the device has dropped the
        // macro.
        QCOMPARE(m_manager->macroInfoModel()->rowCount(), 1);
        m_clock.advance(1);
        QCOMPARE(lastArgs("deleteMacro"), QVariantList{3});
        QCOMPARE(m_manager->macroInfoModel()->rowCount(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), 0);
        QVERIFY(!m_manager->recordEnabled());
        QVERIFY(storedIds().isEmpty());
        for (const QVariant &left : m_device->getMacroInfo().value("DataList").toList())
            QVERIFY(left.toMap().value("ID").toInt() != 3);

        // With the list empty, row 0 no longer exists: the request fails with a popup and the
        // journal still shows a single deletion.
        m_manager->deleteMacroInfoAtIndex(0);
        m_clock.advance(MacroManager::kSlotPauseMs);
        QCOMPARE(lastToast(), QStringList({"error", "Failed to delete selected macro"}));
        QCOMPARE(journalCount("deleteMacro", "kbm"), 1);
    }

    // The keys that play a macro are named before it is deleted and get their own functions back
    // first; a key the device does not let go keeps the macro where it is.
    void deleteReleasesItsKeysFirst_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<bool>("released");
        // The expected journal order: one "setKeyInfo" for each key, and "deleteMacro" only after
        // the last of them and only if the keys were released.
        QTest::addColumn<QStringList>("ops");
        QTest::newRow("no key plays it") << QStringList() << true << QStringList{"deleteMacro"};
        QTest::newRow("two keys play it")
            << QStringList{"A", "B"} << true << QStringList{"setKeyInfo", "setKeyInfo", "deleteMacro"};
        QTest::newRow("a key keeps it") << QStringList{"A"} << false << QStringList{"setKeyInfo"};
    }
    void deleteReleasesItsKeysFirst()
    {
        QFETCH(QStringList, users);
        QFETCH(bool, released);
        QFETCH(QStringList, ops);
        open();
        // The callbacks hold this list by reference, so they must have run before the function
        // returns. The clock is advanced below for that.
        QList<int> asked;
        BaseDevice *device = m_device.data();
        // The first callback names the keys that play the macro and the second gives them back.
        // The second writes to the device itself, so the journal can prove that the keys come
        // before the deletion, and its return value decides whether the deletion goes on.
        m_manager->setBindings({[&asked, users](int id) {
                                    asked.append(id);
                                    return users;
                                },
                                [&asked, users, released, device](int id) {
                                    asked.append(id);
                                    for (int key = 0; key < users.size(); ++key)
                                        device->setKeyInfo(
                                            {{"ID", key},
                                             {"KeyID", key},
                                             {"LayoutID", 0},
                                             {"KeyType", 1},
                                             {"KeyInfo", QVariantMap{{"KeyCodeList", QVariantList{4}}}}});
                                    return released;
                                }});
        QCOMPARE(m_manager->macroUsers(1), users);
        // A row that does not exist has no id to ask about. The callback must not run, or the list
        // of asked ids below would be longer.
        QCOMPARE(m_manager->macroUsers(7), QStringList());
        m_manager->deleteMacroInfoAtIndex(1);
        m_clock.advance(MacroManager::kSlotPauseMs);
        // Asked about by id, not by row.
        QCOMPARE(asked, QList<int>({1, 1}));
        QCOMPARE(journalOps("kbm", {"setKeyInfo", "deleteMacro"}), ops);
        QCOMPARE(names().contains("Macro3"), !released);
        QCOMPARE(lastToast(),
                 released ? QStringList() : QStringList({"error", "Failed to delete selected macro"}));
    }

    // Keys from the hook become rows with the time between them; repeats and unknown keys do not.
    void recording()
    {
        open();
        // Opens a macro without events, so the editor holds only the recorded rows and recording
        // is enabled.
        m_manager->getMacroAtIndex(0);
        QSignalSpy recordingChanged(m_manager->recorder(), &MacroRecorder::isRecordingChanged);
        m_manager->recorder()->keyListenner(true);
        QVERIFY(m_manager->recorder()->isRecording());
        QVERIFY(m_hook->installed);
        m_hook->sendKey(kA, kScanA, true);
        m_hook->sendKey(0xFF, 0x00, true); // no table entry
        m_hook->sendButton(1, true);       // buttons come from the page, not the hook
        m_clock.advance(30);
        m_hook->sendKey(kA, kScanA, false);
        // Enter and keypad Enter share the key and scan code, and the last argument, 0x01, tells
        // them apart.
        m_hook->sendKey(0x0D, 0x1C, true, 0x01); // keypad Enter
        m_manager->recorder()->keyListenner(false);
        QVERIFY(!m_hook->installed);
        m_hook->sendKey(kA, kScanA, true);
        // The first key has no delay before it, while each later one gets a delay row, even keypad
        // Enter, for which the clock did not move.
        QCOMPARE(editorRows(), QStringList({"A+", "delay", "A-", "delay", "Num Enter+"}));
        QCOMPARE(m_manager->macroModel()->getMacroListElement(1).delay, 30);
        QCOMPARE(m_manager->macroModel()->getMacroListElement(4).keyCode, 88);
        QCOMPARE(recordingChanged.size(), 2);
    }

    // One key replaces a row; an unknown key leaves the capture on.
    void capture()
    {
        open();
        m_manager->getMacroAtIndex(2); // A press, A release
        // With false as the second argument the key replaces the row at the given index alone,
        // without a delay row.
        m_manager->recorder()->recordSingelKeyEvent(0, false);
        QVERIFY(m_manager->recorder()->isRecording());
        m_hook->sendKey(0xFF, 0x00, true);
        QVERIFY(m_manager->recorder()->isRecording());
        m_hook->sendKey(0x42, 0x30, true);
        QVERIFY(!m_manager->recorder()->isRecording());
        QVERIFY(!m_hook->installed);
        // Row 0 was a press of A, so its release in row 1 is renamed along with it.
        QCOMPARE(editorRows(), QStringList({"B+", "B-"}));

        // Two placeholders filled by one key.
        QVERIFY(m_manager->macroModel()->insertAtIndex(0, "", 0, true, 0, 0, 0, 2));
        QVERIFY(m_manager->macroModel()->insertAtIndex(0, "", 0, false, 0, 0, 0, 3));
        // With true, one key fills the press at row 2 and the release at row 3. The hook sends a
        // release, yet both rows are filled: the direction comes from the placeholders, not from
        // the event.
        m_manager->recorder()->recordSingelKeyEvent(2, true);
        m_hook->sendKey(0x43, 0x2E, false);
        QCOMPARE(editorRows(), QStringList({"B+", "B-", "C+", "C-"}));
    }

    // Without a hook recording still starts, says why keys are missing, and takes no keys.
    void unavailableHook()
    {
        open();
        // Set before the recording starts, since the manager tries the hook at that moment.
        m_hook->available = false;
        m_manager->getMacroAtIndex(0);
        m_manager->recorder()->keyListenner(true);
        QVERIFY(m_manager->recorder()->isRecording());
        QCOMPARE(lastToast(),
                 QStringList({"warn", "Keyboard keys cannot be recorded in this desktop session"}));
        QCOMPARE(MessageLog::startingWith("MacroManager: keyboard keys are not recorded").size(), 1);
        m_hook->sendKey(kA, kScanA, true);
        QCOMPARE(m_manager->macroModel()->count(), 0);
        // Delays and mouse buttons do not depend on the hook, so they can still be added while it
        // is unavailable.
        m_manager->recorder()->appendDelay();
        QVERIFY(m_manager->macroModel()->append(1, "Left", 240, true, 0, 0, 0));
        m_manager->recorder()->keyListenner(false);
        QVERIFY(!m_manager->recorder()->isRecording());
    }

    // A full buffer ends a recording.
    void fullBufferStops()
    {
        open();
        m_manager->getMacroAtIndex(0);
        m_manager->recorder()->keyListenner(true);
        const int limit = m_manager->macroModel()->bufferLimit();
        // Alternates presses and releases of one key. The bound on i ends the loop even if the
        // recording never stops by itself.
        for (int i = 0; m_manager->recorder()->isRecording() && i < limit; ++i)
            m_hook->sendKey(kA, kScanA, i % 2 == 0);
        QVERIFY(!m_manager->recorder()->isRecording());
        QVERIFY(!m_hook->installed);
        // The event that no longer fits is left out, so the recorded list stays within the limit.
        QVERIFY(m_manager->macroModel()->usedLength() <= limit);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below,
// after the class.
ORVANE_TEST_MAIN(TestMacroManager)
#include "tst_manager.moc"
