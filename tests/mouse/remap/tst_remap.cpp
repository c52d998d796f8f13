/*
 * Exercises a mouse's button remapping from the reply that describes the buttons to the key
 * writes, the stored profile and the text each button shows. open() cuts a scenario down to one
 * device with the test's faults, and loaded() builds the manager over it and answers its key-list
 * request directly, so that no test has to wait for a thread. Macro requests are only counted;
 * tests that need macros pass the list in themselves. Time-dependent steps run on a manual clock
 * that a test advances. The journal is cleared after loading, which leaves the writes a test
 * causes.
 */
#include "config/configmanager.h"
#include "config/msconfigmanager.h"
#include "core/clock.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "device/keyboarddatahandler.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "manualclock.h"
#include "messagelog.h"
#include "mouse/msremapmanager.h"
#include "mousetesting.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace orvane::test;

namespace
{
// Rows of the JX230 profile.
enum Button {
    // The values serve as row numbers of the key model, and for this mouse they also match the ID
    // sent in a key write. The order must follow the layout: LeftButton is 0 and WheelDown is 8.
    LeftButton,
    RightButton,
    MiddleButton,
    ForwardButton,
    BackButton,
    DpiButton,
    DiyButton,
    WheelUp,
    WheelDown
};

// The folder is named after the device, so the caller passes the same name the converters were
// bound to. An unreadable file gives an empty array, which makes two reads of a missing profile
// equal.
QByteArray profileBytes(const QString &device)
{
    QFile f(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
            QStringLiteral("/configs/%1/Default.json").arg(device));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing file, broken JSON or an absent "key" entry all end as an empty array, so a search
// through it finds nothing.
QJsonArray profileKeys(const QString &device)
{
    return QJsonDocument::fromJson(profileBytes(device)).object().value("key").toArray();
}

// A palette control's function as the page hands it over.
QVariantMap control(const QString &keyword)
{
    // The lookup is by keyword in the table of the "standard" country, so the keywords in the test
    // data must be spelled as that table has them, including the Chinese ones.
    const KeyCodeInfo e =
        KeyBoardDataHandler::getKeyCodeMap({{QStringLiteral("country"), QStringLiteral("standard")}})
            .value(keyword);
    // The names on the left are the ones the click and drop handlers receive from the page. The
    // table's image field travels under the name "img".
    return {{"code", e.code},   {"type", e.type}, {"stype", e.stype},
            {"alias", e.alias}, {"img", e.image}, {"mCode", e.mCode}};
}

} // namespace

// One instance runs every test, so the members hold the current device between init() and
// cleanup(). The manager is declared after the clock, device, prompts and converters it uses and
// is therefore destroyed before them.
class TestMouseRemap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The macro manager's pauses run on it.
    ManualClock m_clock;
    // The manager works with the raw pointer, so this reference has to last until the manager has
    // been reset.
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    MouseConverters m_mouse;
    std::unique_ptr<MSRemapManager> m_manager;
    // Set by open(). The journal and the virtual state are looked up under this id.
    QString m_id;
    // Taken from the scenario's own device list by open(). It selects the button layout, the
    // converters' binding and the profile folder, so these three cannot drift apart.
    QString m_name;
    // Raised by the connection made in loaded() and set back in init(), because the fixture object
    // outlives each test.
    int m_macroRequests = 0;

    // One device of a scenario (the built-in one when file is empty), with faults, state entries (a
    // null value removes one) and information fields of the test's, opened and bound to its profile.
    void open(const QString &file, const QString &id, const QJsonObject &fail = {},
              const QJsonObject &state = {}, const QJsonObject &info = {})
    {
        // An empty file name selects the built-in scenario, read in place by a small function. If
        // that file cannot be read, the object is empty, no device is found and the size check
        // further down fails.
        QJsonObject scenario = file.isEmpty()
                                   ? QJsonDocument::fromJson([] {
                                         QFile f(builtInScenarioPath());
                                         return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                                     }())
                                         .object()
                                   : readScenario(file);
        // Only the wanted device is kept, so opening and journalling cannot involve another mouse
        // of the same scenario.
        QJsonArray kept;
        for (const QJsonValue &v : scenario.value("devices").toArray()) {
            QJsonObject device = v.toObject();
            if (device.value("id").toString() != id)
                continue;
            if (!fail.isEmpty())
                device.insert("fail", fail);
            // Test entries are laid over the scenario's state. {"KeyLimits": null}, for instance,
            // removes the limits and leaves the remaining entries alone.
            QJsonObject entries = device.value("state").toObject();
            for (auto it = state.begin(); it != state.end(); ++it) {
                if (it.value().isNull())
                    entries.remove(it.key());
                else
                    entries.insert(it.key(), it.value());
            }
            device.insert("state", entries);
            // Information fields are only added or replaced. A null value here is stored as null
            // and does not remove the field, unlike in the state above.
            QJsonObject fields = device.value("info").toObject();
            for (auto it = info.begin(); it != info.end(); ++it)
                fields.insert(it.key(), it.value());
            device.insert("info", fields);
            m_name = device.value("list").toObject().value("name").toString();
            kept.append(device);
        }
        // Catches an id the scenario lacks as well as an id that appears twice.
        QCOMPARE(kept.size(), 1);
        // A new object is written instead of the edited original, so other top-level entries of
        // the scenario are not carried over.
        QJsonObject single{{"devices", kept}};
        const QString path = m_dir.filePath(QStringLiteral("scenario.json"));
        QVERIFY(writeScenario(path, single));
        QVERIFY(startVirtualDevices(path));
        m_id = id;
        m_device = openScenarioDevice(id);
        QVERIFY(m_device);
        // Binding needs the name found above and must come before a manager is created, since the
        // manager is given these converters.
        QVERIFY(m_mouse.bind(m_name, 0));
    }

    // The manager over m_device, answering its key-list request as the task engine would; loadInfo
    // has run.
    MSRemapManager *loaded(BaseDevice *device = nullptr)
    {
        // Replacing the pointer destroys any manager of an earlier call. The manual clock is
        // passed here, so pauses in the macro manager end only when a test advances it.
        m_manager =
            std::make_unique<MSRemapManager>(nullptr, nullptr, device ? device : m_device.data(), &m_prompt,
                                             &m_mouse.converters, nullptr, m_name, m_clock);
        MSRemapManager *remap = m_manager.get();
        BaseDevice *answering = device ? device : m_device.data();
        // Sender and receiver live in the same thread, so the lambda runs inside the emit. The
        // reply has been processed by the time loadInfo() returns, which is why the tests can
        // check the buttons at once.
        connect(remap, &MSRemapManager::sig_getKeyInfoList, remap,
                [remap, answering](QVariantList keys, int layer) {
                    remap->slot_KeyInfoListChanged(answering->getKeyInfoList(keys, layer));
                });
        // Counts the request without answering it. A test that needs macros calls
        // slot_macroInfoListChanged() with the device's list.
        connect(remap, &MSRemapManager::sig_getMacroInfoList, this, [this] { ++m_macroRequests; });
        // The page moves to the next slot when one is filled.
        connect(remap, &MSRemapManager::combCharAdded, remap,
                [remap](QString, int slot) { remap->setCombCurrentIndex(slot + 1); });
        // The connections above must be in place first, because the key list and the macros are
        // requested during this call.
        remap->loadInfo();
        // Drops the reads made by loading, so later counts start from zero.
        VirtualDevices::clearJournal();
        return remap;
    }

    // What button row shows: state, function text, function icon.
    QStringList shown(int row)
    {
        // Returns the three texts in a fixed order that the expected lists in the data tables
        // follow. Tests that do not care about the icon cut the list with mid(0, 2).
        const QVariantMap key = m_manager->keyModel()->shown(row);
        return {key.value("state").toString(), key.value("keyFuncName").toString(),
                key.value("keyFuncIcon").toString()};
    }

    QVector<QVariantMap> keyWrites() const
    {
        // Collects the first argument of each journalled setKeyInfo in call order. Calls the
        // device refused are included, so the size counts attempts and not successes.
        QVector<QVariantMap> out;
        for (const QJsonObject &line : journalLines(m_id, {"setKeyInfo"}))
            out.append(line.value("args").toArray().at(0).toObject().toVariantMap());
        return out;
    }

    // Drops the control onto the button as the page does: the drag's function on the button's row.
    bool drop(const QString &keyword, int row)
    {
        // The result is true whatever happens to the drop, and exists so that calls can stand in
        // QVERIFY. Whether the drop was accepted shows in the prompts, the writes and the button's
        // text.
        m_manager->onKeyDropped(row, control(keyword));
        return true;
    }

private slots:
    // Several tests count logged messages, so the log has to be installed before any of them runs.
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        // Bindings saved by one test would otherwise be found in the profile by the next.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        // The sideBarFile() rows write this file, and a leftover would add AI entries to later
        // tests.
        QFile::remove(MSRemapManager::sideBarFilePath());
        MessageLog::clear();
        m_macroRequests = 0;
    }
    void cleanup()
    {
        // The manager is released while the converters and the device it points to still exist.
        m_manager.reset();
        m_mouse.release();
        m_device.reset();
        // Runs the pending deleteLater() requests of this thread now, so that no object of this
        // test is left when the next device starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void layoutRows_data();
    void layoutRows();
    void keyListReplies_data();
    void keyListReplies();
    void replyIdsNamingNoButtonAreSkipped();
    void theNextMousesMacroManagerStays();
    void failedReadsRefuseAssignments_data();
    void failedReadsRefuseAssignments();
    void limitsWithoutDataMapAreZero();
    void tabsAndMacroRequest_data();
    void tabsAndMacroRequest();
    void dropReachesDeviceAndProfile();
    void refusals_data();
    void refusals();
    void leftMayMoveOnceAnotherButtonIsLeft();
    void restore_data();
    void restore();
    void combination_data();
    void combination();
    void sideBarFile_data();
    void sideBarFile();
    void aiSideBarEntryIsWritten();
    void macroBinding_data();
    void macroBinding();
    void deleteBoundMacro_data();
    void deleteBoundMacro();
};

// Each row names a device and one row of its layout. Coordinates and the side on which the label
// is aligned are part of the expectation, so moving a label in the layout means changing these
// numbers.
void TestMouseRemap::layoutRows_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector<int>>("numbers"); // id, layoutID, type, code, stype, x, y
    QTest::addColumn<QStringList>("texts");    // name, img
    QTest::addColumn<bool>("alignLeft");

    QTest::newRow("left") << "JX230" << 0 << QVector<int>{0, 0, 4, 0xF0, 0, 200, 40}
                          << QStringList{"Left", "Left"} << false;
    QTest::newRow("DIY") << "JX230" << 6 << QVector<int>{6, 6, 52, 0, 0, 640, 235}
                         << QStringList{"DIY", "DIY"} << true;
    QTest::newRow("wheel up") << "JX230" << 7 << QVector<int>{7, 7, 6, 1, 0, 640, 75}
                              << QStringList{"Roller forward", "Scroll up"} << true;
    QTest::newRow("wheel down") << "JX230" << 8 << QVector<int>{8, 8, 6, 255, 0, 200, 95}
                                << QStringList{"Roller back", "Scroll down"} << false;
    // Row 6 depends on the device: type 55 here, but type 52 on the mouse of the rows above.
    QTest::newRow("AI key") << "JX230AI" << 6 << QVector<int>{6, 6, 55, 0, 0, 640, 235}
                            << QStringList{"AI Quick Access Window", "AI Quick Access"} << true;
}

void TestMouseRemap::layoutRows()
{
    QFETCH(QString, device);
    QFETCH(int, row);
    QFETCH(QVector<int>, numbers);
    QFETCH(QStringList, texts);
    QFETCH(bool, alignLeft);
    // No device is passed, so what the model holds can come from the layout chosen by the device
    // name alone. Nothing is loaded, and the clock plays no part.
    MSRemapManager remap(nullptr, nullptr, nullptr, &m_prompt, &m_mouse.converters, nullptr, device,
                         Clock::system());
    KeyModel *model = remap.keyModel();
    // Guards the at() call below, which requires a valid index.
    QVERIFY(row < model->rowCount());
    const MouseKeyInfo key = model->list().at(row);
    QCOMPARE((QVector<int>{key.id, key.layoutID, key.type, key.code, key.stype, key.x, key.y}), numbers);
    QCOMPARE((QStringList{key.name, key.img}), texts);
    QCOMPARE(key.alignLeft, alignLeft);
}

// Each row is one entry of a key-list reply and the state, text and icon the button should then
// show. A button whose reply equals its own function is "default"; the same function on another
// button gets a state of its own.
void TestMouseRemap::keyListReplies_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("keyType");
    QTest::addColumn<QVariantMap>("info");
    QTest::addColumn<QStringList>("shown"); // state, keyFuncName, keyFuncIcon

    QTest::newRow("left stays left") << 0 << 4 << QVariantMap{{"MouseKeyList", QVariantList{0xF0}}}
                                     << QStringList{"default", "Left", ""};
    // The codes run on from left, 0xF0, so 0xF2 is the middle button. The right button's own code
    // is 0xF1 (241), so this counts as a changed button.
    QTest::newRow("right as middle") << 1 << 4 << QVariantMap{{"MouseKeyList", QVariantList{0xF2}}}
                                     << QStringList{"mouse", "Middle", ""};
    QTest::newRow("disabled") << 2 << 0 << QVariantMap() << QStringList{"disable", "", ""};
    QTest::newRow("keyboard key") << 2 << 1 << QVariantMap{{"KeyCodeList", QVariantList{6}}}
                                  << QStringList{"keyboard", "C", ""};
    QTest::newRow("multimedia key") << 2 << 2 << QVariantMap{{"KeyCode", 0xE2}}
                                    << QStringList{"multimedia", "", "mute"};
    // The zeros fill unused places and are ignored. What remains, key 6 with modifier 224, matches
    // a known shortcut, which brings the icon "copy" along.
    QTest::newRow("shortcut of the table")
        << 3 << 15
        << QVariantMap{{"KeyCodeList", QVariantList{6, 0, 0}}, {"ModifyKeyList", QVariantList{224}}}
        << QStringList{"multimedia", "Ctrl+C", "copy"};
    // Keys 4 and 5 with modifier 224 are not in the shortcut table, so the text is joined from the
    // parts, modifiers first, and there is no icon.
    QTest::newRow("joined keys") << 3 << 15
                                 << QVariantMap{{"KeyCodeList", QVariantList{4, 5}},
                                                {"ModifyKeyList", QVariantList{224}}}
                                 << QStringList{"mouse", "Ctrl+A+B", ""};
    // Row 7 has code 1 in the layout, so a roller value of 1 is its own function. The next row
    // sends 255, the code of the other wheel direction, and the button shows that name.
    QTest::newRow("wheel keeps its own")
        << 7 << 6 << QVariantMap{{"VerticalRoller", 1}} << QStringList{"default", "", ""};
    QTest::newRow("wheel turned round")
        << 7 << 6 << QVariantMap{{"VerticalRoller", 255}} << QStringList{"mouse", "Roller back", ""};
    QTest::newRow("DPI button keeps its own")
        << 5 << 50 << QVariantMap{{"KeyCode", 3}} << QStringList{"default", "", ""};
    QTest::newRow("DIY as DPI cycle-")
        << 6 << 50 << QVariantMap{{"KeyCode", 4}} << QStringList{"mouse", "DPI cycle-", ""};
    QTest::newRow("fire button") << 1 << 51 << QVariantMap{{"KeyCode", 2}}
                                 << QStringList{"mouse", "Fire button", ""};
    // The reply carries only the macro's id. The name stays empty until the macro list arrives,
    // which this test does not deliver.
    QTest::newRow("macro, named later")
        << 4 << 8 << QVariantMap{{"MacroID", 1}} << QStringList{"macro", "", ""};
    // A type without a meaning here still marks the button as changed, but leaves its text empty.
    QTest::newRow("unknown type") << 4 << 77 << QVariantMap() << QStringList{"mouse", "", ""};
}

// Sends a reply with a single entry to a loaded manager, bypassing the device, so that types the
// virtual mouse does not hold can be tried as well.
void TestMouseRemap::keyListReplies()
{
    QFETCH(int, row);
    QFETCH(int, keyType);
    QFETCH(QVariantMap, info);
    QFETCH(QStringList, shown);
    open(QString(), "ms1");
    MSRemapManager *remap = loaded();
    // A fresh button, then the reply.
    remap->keyModel()->show(row, {{"state", "default"}, {"keyFuncName", ""}, {"keyFuncIcon", ""}});
    remap->slot_KeyInfoListChanged(
        {{"code", 1},
         {"DataList", QVariantList{QVariantMap{{"ID", row}, {"KeyType", keyType}, {"KeyInfo", info}}}}});
    // The fetched column hides the member function of the same name, so this-> is needed.
    QCOMPARE(this->shown(row), shown);
}

// The names QML reads, as the scene's context keeps them.
class NamesPublisher : public QmlPublisher
{
public:
    // Publishing replaces whatever object had the name before, without telling it.
    void publish(const QString &name, QObject *object) override { names[name] = object; }
    void withdraw(const QString &name, QObject *object) override
    {
        // Only the object currently published can withdraw the name. A late withdrawal by an older
        // object is ignored, which is what lets two managers overlap.
        if (names.value(name) == object)
            names[name] = nullptr;
    }
    // value() gives a null pointer for an unknown name, so a name never published and one
    // withdrawn look the same to the checks.
    QHash<QString, QObject *> names;
};

// Opening another mouse makes its managers before the first one's go: the first one's leaves the
// new macro manager published, or the new Macro tab opens onto nothing.
void TestMouseRemap::theNextMousesMacroManagerStays()
{
    open(QString(), "ms1");
    NamesPublisher publisher;
    auto first = std::make_unique<MSRemapManager>(nullptr, &publisher, m_device.data(), &m_prompt,
                                                  &m_mouse.converters, nullptr, m_name, m_clock);
    // Created while the first manager still exists, so its macro manager takes over the published
    // name.
    auto next = std::make_unique<MSRemapManager>(nullptr, &publisher, m_device.data(), &m_prompt,
                                                 &m_mouse.converters, nullptr, m_name, m_clock);
    // The first manager now withdraws its own object, which is no longer the one under that name,
    // and the entry must stay.
    first.reset();
    QCOMPARE(publisher.names.value("ms_macro_manager"), next->macroManager());
    // The last manager is the current owner of the name, so this time the withdrawal empties it.
    next.reset();
    QCOMPARE(publisher.names.value("ms_macro_manager"), nullptr);
}

void TestMouseRemap::replyIdsNamingNoButtonAreSkipped()
{
    open(QString(), "ms1");
    MSRemapManager *remap = loaded();
    // Messages from loading are dropped, because exactly one line is expected below.
    MessageLog::clear();
    // The unknown ID 99 comes before the valid ID 1 on purpose: button 1 changes only if the loop
    // continues after skipping the bad entry.
    remap->slot_KeyInfoListChanged(
        {{"code", 1},
         {"DataList",
          QVariantList{QVariantMap{{"ID", 99}, {"KeyType", 51}, {"KeyInfo", QVariantMap{{"KeyCode", 2}}}},
                       QVariantMap{{"ID", 1}, {"KeyType", 51}, {"KeyInfo", QVariantMap{{"KeyCode", 2}}}}}}});
    QCOMPARE(shown(1), (QStringList{"mouse", "Fire button", ""}));
    QCOMPARE(MessageLog::startingWith("MSRemapManager::slot_KeyInfoListChanged no key item for ID").size(),
             1);
    // A row naming no button writes nothing.
    remap->restoreKey(40);
    // Row -1 is what a drop beside the buttons could pass. Neither it nor row 40 may index the
    // model, and selecting a valid row is not a write either.
    remap->onKeyDropped(-1, control("Fire button"));
    remap->setCurrentIndex(1);
    QCOMPARE(keyWrites().size(), 0);
}

// Either of the two reads behind the button page can fail: the key list once through a fault, or
// the limits through a removed state entry. Both have to end in the same prompt.
void TestMouseRemap::failedReadsRefuseAssignments_data()
{
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<QJsonObject>("state");
    QTest::newRow("key list") << QJsonObject{{"getKeyInfoList", QJsonObject{{"times", 1}}}} << QJsonObject();
    QTest::newRow("key limits") << QJsonObject() << QJsonObject{{"KeyLimits", QJsonValue::Null}};
}

// After a failed read the manager does not know the real assignments, so a change must reach
// neither the device nor the profile.
void TestMouseRemap::failedReadsRefuseAssignments()
{
    QFETCH(QJsonObject, fail);
    QFETCH(QJsonObject, state);
    open(QString(), "ms1", fail, state);
    // Created before loaded(), since the prompt appears while loading.
    QSignalSpy prompts(&m_prompt, &PromptManager::displayPromptPopup);
    MSRemapManager *remap = loaded();
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.at(0), (QList<QVariant>{"error", "Failed to get key information"}));
    const QByteArray before = profileBytes(m_name);
    // Tries both ways to assign a function, a click for the selected button and a drop on another
    // one.
    remap->setCurrentIndex(RightButton);
    remap->onCharControlClicked(control("Fire button"));
    QVERIFY(drop("Fire button", MiddleButton));
    QCOMPARE(keyWrites().size(), 0);
    QCOMPARE(profileBytes(m_name), before);
    // The macro list is not requested after a failed read either.
    QCOMPARE(m_macroRequests, 0);
}

// The faulty reply makes both limits 0, so the first key of each kind is already one too many.
// Loading itself continues, and the refusal appears on the click.
void TestMouseRemap::limitsWithoutDataMapAreZero()
{
    open(QString(), "ms1", {{"getKeyLimits", QJsonObject{{"code", 1}}}});
    MSRemapManager *remap = loaded();
    // On this tab a click collects a key for the combination instead of assigning it to the
    // selected button.
    remap->setSubmoduleName(QStringLiteral("Combination"));
    QSignalSpy prompts(&m_prompt, &PromptManager::displayPromptPopup);
    // "C" is checked against the limit for function keys and "Ctrl_L" against the one for
    // modifiers, so the two clicks give different prompts.
    remap->onCharControlClicked(control("C"));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.at(0), (QList<QVariant>{"error", "Cannot add more function keys."}));
    remap->onCharControlClicked(control("Ctrl_L"));
    QCOMPARE(prompts.at(1), (QList<QVariant>{"error", "Cannot add more standard keyboard keys."}));
    // Both keys were refused, so the combination is still empty and cannot be applied.
    QVERIFY(!remap->applyBtnEnabled());
}

void TestMouseRemap::tabsAndMacroRequest_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<int>("macroRequests");

    // Every device here starts with these three categories; the AI mouse gets a fourth appended to
    // them.
    const QStringList common{"Basic", "Extended", "Keyboard"};
    QTest::newRow("JX230") << ""
                           << "ms1" << QStringList{"Common", "Combination", "Macro"} << common << 1;
    QTest::newRow("JX230AI") << "mice.json"
                             << "ai1" << QStringList{"Common", "Combination"}
                             << (common + QStringList{"AI shortcut key"}) << 1;
    // Neither a Macro tab nor a request for macros. The next row also lacks the tab, but its
    // macros are still requested, so the tab list cannot be used to predict the request.
    QTest::newRow("ZK7PRO over ble") << "mice.json"
                                     << "zk7" << QStringList{"Common", "Combination"} << common << 0;
    QTest::newRow("chip 13") << "mice.json"
                             << "xuw" << QStringList{"Common", "Combination"} << common << 1;
}

void TestMouseRemap::tabsAndMacroRequest()
{
    QFETCH(QString, file);
    QFETCH(QString, id);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, categories);
    QFETCH(int, macroRequests);
    open(file, id);
    MSRemapManager *remap = loaded();
    QCOMPARE(remap->submoduleNames(), tabs);
    QCOMPARE(remap->commonModuleNames(), categories);
    // Loading has to leave the first tab selected, with name and number agreeing.
    QCOMPARE(remap->submoduleName(), QStringLiteral("Common"));
    QCOMPARE(remap->submoduleID(), 0);
    QCOMPARE(m_macroRequests, macroRequests);
}

// Follows one drop through its four results: the call to the device, the state the device keeps,
// the profile entry and the text on the button.
void TestMouseRemap::dropReachesDeviceAndProfile()
{
    open(QString(), "ms1");
    loaded();
    // Confirms the starting state, so that the later text must come from the drop.
    QCOMPARE(shown(RightButton), (QStringList{"default", "Right", ""}));
    QVERIFY(drop("Fire button", RightButton));
    // ID and KeyID both name button 1. The type and the key info are what the control "Fire
    // button" is translated to.
    const QVariantMap expected{
        {"ID", 1}, {"KeyID", 1}, {"LayoutID", 0}, {"KeyType", 51}, {"KeyInfo", QVariantMap{{"KeyCode", 2}}}};
    QCOMPARE(keyWrites(), QVector<QVariantMap>{expected});
    // The virtual state is nested by layer and then by key, so this reads key "1" of layer "0".
    // Only the type and info are kept there, without the ids of the call.
    const QVariantMap stored =
        VirtualDevices::state(m_id, "KeyInfoList").toMap().value("0").toMap().value("1").toMap();
    QCOMPARE(stored, (QVariantMap{{"KeyType", 51}, {"KeyInfo", QVariantMap{{"KeyCode", 2}}}}));
    // Stays false when the profile has no entry for KeyID 1, so a missing entry fails the test
    // just like a wrong one.
    bool recorded = false;
    for (const QJsonValue &key : profileKeys(m_name)) {
        const QJsonObject o = key.toObject();
        if (o.value("KeyID").toInt() == 1)
            recorded = o.value("KeyType").toInt() == 51 &&
                       o.value("KeyInfo").toObject() == QJsonObject{{"KeyCode", 2}};
    }
    QVERIFY(recorded);
    QCOMPARE(shown(RightButton), (QStringList{"mouse", "Fire button", ""}));
}

// Each row is a drop that must be turned down with one prompt. Rules the manager checks itself
// give a "normal" prompt, while a refusal by the device gives an "error".
void TestMouseRemap::refusals_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("deviceRefuses");
    QTest::addColumn<QStringList>("prompt");

    const QString roller = QStringLiteral("Only the roller supports roller-related functions");
    QTest::newRow("wheel step on a button")
        << "上滚" << int(RightButton) << 0 << false << QStringList{"normal", roller};
    QTest::newRow("side step on a button")
        << "左滚" << int(MiddleButton) << 0 << false << QStringList{"normal", roller};
    // This row sets chip 13, where an ordinary button function may not go on the wheel. The other
    // rows use chip 0.
    QTest::newRow("chip 13: a button on the wheel")
        << "右击" << int(WheelUp) << 13 << false << QStringList{"normal", roller};
    QTest::newRow("DPI on the wheel")
        << "DPI+" << int(WheelUp) << 0 << false
        << QStringList{"normal", "The roller can't be set as DPI-related functions"};
    QTest::newRow("sniper on the wheel") << "Sniper button" << int(WheelUp) << 0 << false
                                         << QStringList{"normal", "The roller can't be set as Sniper button"};
    QTest::newRow("fire on the wheel") << "Fire button" << int(WheelDown) << 0 << false
                                       << QStringList{"normal", "The roller can't be set as Fire button"};
    QTest::newRow("DIY on the wheel") << "DIY" << int(WheelDown) << 0 << false
                                      << QStringList{"normal", "The roller doesn't supports DIY function"};
    QTest::newRow("config cycle on the wheel")
        << "Config cycle" << int(WheelDown) << 0 << false
        << QStringList{"normal", "The roller doesn't supports Config cycle"};
    QTest::newRow("dongle cycle on the wheel")
        << "Dongle cycle" << int(WheelDown) << 0 << false
        << QStringList{"normal", "The roller doesn't supports Dongle cycle"};
    const QString left = QStringLiteral("Please retain at least one key as the \"Mouse left\" function");
    QTest::newRow("the only left") << "Fire button" << int(LeftButton) << 0 << false
                                   << QStringList{"normal", left};
    // Even putting the left function on the button that already has it is refused while it is the
    // only one, so the rule does not look at what the drop would assign.
    QTest::newRow("left onto the only left")
        << "左击" << int(LeftButton) << 0 << false << QStringList{"normal", left};
    // No rule forbids this drop, so it is sent and comes back refused.
    QTest::newRow("device refuses") << "Fire button" << int(RightButton) << 0 << true
                                    << QStringList{"error", "Failed to set key"};
}

void TestMouseRemap::refusals()
{
    QFETCH(QString, keyword);
    QFETCH(int, row);
    QFETCH(int, chip);
    QFETCH(bool, deviceRefuses);
    QFETCH(QStringList, prompt);
    // With the fault set to false each setKeyInfo fails, not just the first. The chip is
    // overridden in the device's information fields.
    open(QString(), "ms1", deviceRefuses ? QJsonObject{{"setKeyInfo", false}} : QJsonObject(), {},
         {{"ChipType", chip}});
    loaded();
    // Text and profile are recorded before the drop, because a refusal has to leave both
    // unchanged.
    const QStringList before = shown(row);
    const QByteArray profile = profileBytes(m_name);
    QSignalSpy prompts(&m_prompt, &PromptManager::displayPromptPopup);
    QVERIFY(drop(keyword, row));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE((QStringList{prompts.at(0).at(0).toString(), prompts.at(0).at(1).toString()}), prompt);
    // A drop stopped by a rule never gets to the mouse. A drop the mouse refuses has been sent
    // once.
    QCOMPARE(keyWrites().size(), deviceRefuses ? 1 : 0);
    QCOMPARE(profileBytes(m_name), profile);
    QCOMPARE(shown(row), before);
}

// The order matters: the right button takes the left function first, and only then may the left
// button give it up. The reverse order is the refused "only left" case.
void TestMouseRemap::leftMayMoveOnceAnotherButtonIsLeft()
{
    open(QString(), "ms1");
    loaded();
    QVERIFY(drop("左击", RightButton));
    QCOMPARE(shown(RightButton), (QStringList{"mouse", "Left", ""}));
    QVERIFY(drop("Fire button", LeftButton));
    QCOMPARE(shown(LeftButton), (QStringList{"mouse", "Fire button", ""}));
    QCOMPARE(keyWrites().size(), 2);
}

// Lists the complete body of the write for each kind of button. Mouse and wheel functions carry
// the coordinate and roller fields too, set to 0 where they do not apply.
void TestMouseRemap::restore_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariantMap>("written");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("right button") << int(RightButton)
                                  << QVariantMap{{"ID", 1},
                                                 {"KeyID", 1},
                                                 {"LayoutID", 0},
                                                 {"KeyType", 4},
                                                 {"KeyInfo", QVariantMap{{"MouseKeyList", QVariantList{241}},
                                                                         {"X", 0},
                                                                         {"Y", 0},
                                                                         {"VerticalRoller", 0},
                                                                         {"HorizontalRoller", 0}}}}
                                  << QStringList{"default", "Right", ""};
    // This button is not given its layout type 52. Restoring writes type 50 with code 4 instead,
    // so afterwards it shows "DPI cycle-" in state "mouse" and not "default".
    QTest::newRow("JX DIY button") << int(DiyButton)
                                   << QVariantMap{{"ID", 6},
                                                  {"KeyID", 6},
                                                  {"LayoutID", 0},
                                                  {"KeyType", 50},
                                                  {"KeyInfo", QVariantMap{{"KeyCode", 4}}}}
                                   << QStringList{"mouse", "DPI cycle-", ""};
    // A wheel direction is expressed by the roller field, 255 for this one, and its button list
    // stays empty.
    QTest::newRow("wheel") << int(WheelDown)
                           << QVariantMap{{"ID", 8},
                                          {"KeyID", 8},
                                          {"LayoutID", 0},
                                          {"KeyType", 6},
                                          {"KeyInfo", QVariantMap{{"MouseKeyList", QVariantList{}},
                                                                  {"X", 0},
                                                                  {"Y", 0},
                                                                  {"VerticalRoller", 255},
                                                                  {"HorizontalRoller", 0}}}}
                           << QStringList{"default", "Roller back", ""};
}

void TestMouseRemap::restore()
{
    QFETCH(int, row);
    QFETCH(QVariantMap, written);
    QFETCH(QStringList, shown);
    open(QString(), "ms1");
    MSRemapManager *remap = loaded();
    // Gives the right button something to undo. In the other rows the restored button is
    // untouched, and the write is expected all the same.
    QVERIFY(drop("Sniper button", RightButton));
    // The drop above is a key write as well and would be counted otherwise.
    VirtualDevices::clearJournal();
    remap->restoreKey(row);
    QCOMPARE(keyWrites(), QVector<QVariantMap>{written});
    QCOMPARE(this->shown(row), shown);
    // The device keeps it: a reload shows the same.
    remap->loadInfo();
    // Compares state and text only; the icon is left out after a reload.
    QCOMPARE(this->shown(row).mid(0, 2), shown.mid(0, 2));
}

// Clicks are collected one after another and written only when applied. An empty "written" map
// means that no key write may happen in that row.
void TestMouseRemap::combination_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QJsonObject>("limits");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QVariantMap>("written"); // empty: nothing written
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("prompt");

    const QJsonObject three{{"MaxCodeNum", 3}, {"MaxModifyNum", 3}};
    // Modifier 224 with key 6 is a shortcut the table knows, so the button shows the "multimedia"
    // state and the copy icon. The next row's combination is not, and is shown as plain
    // "keyboard".
    QTest::newRow("Ctrl C") << 0 << three << QStringList{"Ctrl_L", "C"} << true
                            << QVariantMap{{"KeyCodeList", QVariantList{6}},
                                           {"ModifyKeyList", QVariantList{224}}}
                            << QStringList{"multimedia", "Ctrl+C", "copy"} << QStringList();
    QTest::newRow("Ctrl Shift V") << 2 << three << QStringList{"Ctrl_L", "Shift_L", "V"} << true
                                  << QVariantMap{{"KeyCodeList", QVariantList{25}},
                                                 {"ModifyKeyList", QVariantList{224, 225}}}
                                  << QStringList{"keyboard", "Ctrl+Shift+V", ""} << QStringList();
    const QString incomplete =
        QStringLiteral("The combination keys need to be set completely before they can take effect");
    // These four chips need a function key in the combination. Applying modifiers alone gives a
    // prompt and no write.
    for (int chip : {0, 7, 9, 10})
        QTest::newRow(qPrintable(QStringLiteral("modifiers alone, chip %1").arg(chip)))
            << chip << three << QStringList{"Shift_L", "Ctrl_L"} << true << QVariantMap() << QStringList()
            << QStringList{"normal", incomplete};
    // This chip accepts the same clicks. The key list is written empty and the modifiers keep the
    // order of the clicks: Shift 225 before Ctrl 224.
    QTest::newRow("modifiers alone, chip 2")
        << 2 << three << QStringList{"Shift_L", "Ctrl_L"} << true
        << QVariantMap{{"KeyCodeList", QVariantList{}}, {"ModifyKeyList", QVariantList{225, 224}}}
        << QStringList{"keyboard", "Shift+Ctrl", ""} << QStringList();
    // With a limit of one, "C" is taken and "V" is refused on the click itself, before anything is
    // applied.
    QTest::newRow("one function key")
        << 2 << QJsonObject{{"MaxCodeNum", 1}, {"MaxModifyNum", 3}} << QStringList{"C", "V"} << false
        << QVariantMap() << QStringList() << QStringList{"error", "Cannot add more function keys."};
    QTest::newRow("one modifier") << 2 << QJsonObject{{"MaxCodeNum", 3}, {"MaxModifyNum", 1}}
                                  << QStringList{"Ctrl_L", "Shift_L"} << false << QVariantMap()
                                  << QStringList()
                                  << QStringList{"error", "Cannot add more standard keyboard keys."};
}

void TestMouseRemap::combination()
{
    QFETCH(int, chip);
    QFETCH(QJsonObject, limits);
    QFETCH(QStringList, clicks);
    QFETCH(bool, apply);
    QFETCH(QVariantMap, written);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, prompt);
    // The limits go into the device's state and the chip into its information, so both are read by
    // the manager in its normal way.
    open(QString(), "ms1", {}, {{"KeyLimits", limits}}, {{"ChipType", chip}});
    MSRemapManager *remap = loaded();
    remap->setSubmoduleName(QStringLiteral("Combination"));
    QCOMPARE(remap->submoduleID(), 1);
    QSignalSpy prompts(&m_prompt, &PromptManager::displayPromptPopup);
    QSignalSpy added(remap, &MSRemapManager::combCharAdded);
    for (const QString &keyword : clicks)
        remap->onCharControlClicked(control(keyword));
    // True in each row, because at least the first click was accepted. Modifiers alone also enable
    // the button; whether they suffice is decided on applying.
    QVERIFY(remap->applyBtnEnabled());
    if (apply)
        remap->onApplyBtnClicked(RightButton);
    QCOMPARE(keyWrites().size(), written.isEmpty() ? 0 : 1);
    if (!written.isEmpty()) {
        QCOMPARE(keyWrites().at(0).value("KeyType").toInt(), 15);
        QCOMPARE(keyWrites().at(0).value("KeyInfo").toMap(), written);
        QCOMPARE(this->shown(RightButton), shown);
    }
    if (prompt.isEmpty()) {
        QCOMPARE(prompts.count(), 0);
        // One signal for each accepted click. The handler in loaded() uses it to move on to the
        // next slot.
        QCOMPARE(added.count(), clicks.size());
    } else {
        QCOMPARE(prompts.count(), 1);
        QCOMPARE((QStringList{prompts.at(0).at(0).toString(), prompts.at(0).at(1).toString()}), prompt);
        // Whether the refusal came on a click or on applying, the button keeps its own function.
        QCOMPARE(this->shown(RightButton).at(0), QStringLiteral("default"));
    }
}

// A null array stands for a file that does not exist. Only text that is not JSON is logged; an
// object without the list, or with an empty one, is accepted quietly.
void TestMouseRemap::sideBarFile_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("logged");

    QTest::newRow("missing") << QByteArray() << QStringList() << false;
    QTest::newRow("one entry") << QByteArray(R"({"sideBarAis": [{"name": "N", "keycode": 2}]})")
                               << QStringList{"N"} << false;
    QTest::newRow("not JSON") << QByteArray("{not json") << QStringList() << true;
    QTest::newRow("no values") << QByteArray("{}") << QStringList() << false;
    QTest::newRow("empty list") << QByteArray(R"({"sideBarAis": []})") << QStringList() << false;
    // The number and the object without a name are skipped one by one. The entry with a name but
    // no keycode is kept, so a bad element does not spoil the list.
    QTest::newRow("nameless and odd elements")
        << QByteArray(R"({"sideBarAis": [3, {"keycode": 1}, {"name": "M"}]})") << QStringList{"M"} << false;
}

void TestMouseRemap::sideBarFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, extra);
    QFETCH(bool, logged);
    // isNull() separates "no file" from a file with empty content, which isEmpty() would not.
    if (!content.isNull()) {
        // Opening a file for writing does not create its folder, so the path has to be made first.
        QVERIFY(QDir().mkpath(QFileInfo(MSRemapManager::sideBarFilePath()).absolutePath()));
        // Declared inside the block so that it is closed, and its content flushed, before the
        // manager reads the file.
        QFile f(MSRemapManager::sideBarFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    open("mice.json", "ai1");
    MSRemapManager *remap = loaded();
    CharModel *model = remap->charModel();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->data(model->index(row), CharModel::NameRole).toString();
    // The built-in entries come first and keep their order; entries from the file are appended.
    QCOMPARE(names, QStringList({"AI Quick Access", "AI assistant", "Speech"}) + extra);
    QCOMPARE(MessageLog::startingWith("Failed to parse third-party-ai.json: ").size(), logged ? 1 : 0);
    if (extra == QStringList{"N"}) {
        // The entry's keycode 2 is used as the subtype under type 55, which is how the name can be
        // found again from a key reply.
        const CharItem n = model->findItem(55, 0, 2);
        QCOMPARE(n.alias, QStringLiteral("N"));
    }
}

void TestMouseRemap::aiSideBarEntryIsWritten()
{
    // The file must be complete before the manager is created, as in sideBarFile().
    QVERIFY(QDir().mkpath(QFileInfo(MSRemapManager::sideBarFilePath()).absolutePath()));
    QFile f(MSRemapManager::sideBarFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"sideBarAis": [{"name": "N", "keycode": 2}]})");
    // The object lives until the end of the test, so it is closed by hand. Without this the text
    // could still sit in its buffer when the file is read.
    f.close();
    open("mice.json", "ai1");
    MSRemapManager *remap = loaded();
    // The AI button shows its own function, then takes N.
    QCOMPARE(shown(6).at(0), QStringLiteral("default"));
    remap->setCurrentIndex(6);
    // Written out by hand because the entry comes from the file and not from the key table that
    // control() searches.
    remap->onCharControlClicked({{"code", 0}, {"type", 55}, {"stype", 2}, {"alias", "N"}, {"img", ""}});
    QCOMPARE(keyWrites().size(), 1);
    QCOMPARE(keyWrites().at(0).value("KeyType").toInt(), 55);
    // The control's code 0 becomes "Type" and its stype 2 becomes "SubType".
    QCOMPARE(keyWrites().at(0).value("KeyInfo").toMap(), (QVariantMap{{"Type", 0}, {"SubType", 2}}));
    QCOMPARE(shown(6), (QStringList{"mouse", "N", ""}));
    // Read back, the button names the side-bar entry.
    remap->loadInfo();
    // After a reload the name can only come from matching the device's numbers with the side-bar
    // entries, since the mouse stores no text.
    QCOMPARE(shown(6).mid(0, 2), (QStringList{"mouse", "N"}));
}

// The two rows differ in their events only: a macro with two events can be bound, and one without
// any is refused.
void TestMouseRemap::macroBinding_data()
{
    QTest::addColumn<QVariantList>("events");
    QTest::addColumn<bool>("written");
    QTest::newRow("macro with events")
        << QVariantList{QVariantMap{{"Type", 1}, {"KeyCode", 240}, {"Action", 1}},
                        QVariantMap{{"Type", 1}, {"KeyCode", 240}, {"Action", 0}}}
        << true;
    QTest::newRow("blank macro") << QVariantList() << false;
}

// "Bind" on a macro row writes the macro's key info to the selected button, which then shows the
// macro's name and follows a rename.
void TestMouseRemap::macroBinding()
{
    QFETCH(QVariantList, events);
    QFETCH(bool, written);
    open("", "ms1");
    // The macro is put on the device first, so getMacroInfo() below already contains it.
    QVERIFY(m_device->setMacro({{"ID", 5},
                                {"Name", "Burst"},
                                {"PlayType", 3},
                                {"CycleNumber", 2},
                                {"IgnoreDelay", false},
                                {"InfoList", events}}));
    MSRemapManager *remap = loaded();
    // The request made during loading is only counted, so the list is delivered here. Without it
    // the model has no macro row to click.
    remap->slot_macroInfoListChanged(m_device->getMacroInfo());
    // The macro goes to the selected button, so the selection has to come before the click.
    remap->setCurrentIndex(MiddleButton);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    remap->onMacroControlClicked(1); // ids 1 and 5, in id order
    if (!written) {
        // The blank macro is stopped before the device is called, and the button stays as it was.
        QVERIFY(keyWrites().isEmpty());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("Remapping a blank macro is not supported"));
        QCOMPARE(shown(MiddleButton).at(0), QStringLiteral("default"));
        return;
    }
    QCOMPARE(keyWrites().size(), 1);
    QCOMPARE(keyWrites().at(0).value("KeyType").toInt(), 8);
    // The write combines the id with the macro's own playing settings: play type 3 appears as
    // "SKeyType", and the cycle number 2 is passed on.
    QCOMPARE(keyWrites().at(0).value("KeyInfo").toMap(),
             (QVariantMap{{"SKeyType", 3}, {"MacroID", 5}, {"CycleNumber", 2}}));
    QCOMPARE(shown(MiddleButton).mid(0, 2), (QStringList{"macro", "Burst"}));
    // Row 1 is the macro bound above. The button must follow the new name without being bound
    // again.
    remap->macroManager()->setMacroName(1, QStringLiteral("Renamed"));
    QCOMPARE(shown(MiddleButton).at(1), QStringLiteral("Renamed"));
}

// "users" lists the names of the buttons the page would warn about. In the last row the device
// refuses key writes, so the macro must survive.
void TestMouseRemap::deleteBoundMacro_data()
{
    QTest::addColumn<QVector<int>>("bound");
    QTest::addColumn<QJsonObject>("fail");
    QTest::addColumn<QStringList>("users");
    QTest::newRow("Forward plays it")
        << QVector<int>{ForwardButton} << QJsonObject() << QStringList{"Forward"};
    QTest::newRow("Forward and Back play it")
        << QVector<int>{ForwardButton, BackButton} << QJsonObject() << QStringList{"Forward", "Back"};
    QTest::newRow("no button plays it") << QVector<int>() << QJsonObject() << QStringList();
    QTest::newRow("the mouse keeps Forward's macro")
        << QVector<int>{ForwardButton} << QJsonObject{{"setKeyInfo", false}} << QStringList{"Forward"};
}

// Deleting a macro that buttons play names them first, gives them their own functions back and only
// then, after the device's pause, frees the slot: a macro added later in that slot plays on no
// button. A button the mouse keeps stops the deletion.
void TestMouseRemap::deleteBoundMacro()
{
    QFETCH(QVector<int>, bound);
    QFETCH(QJsonObject, fail);
    QFETCH(QStringList, users);
    open("", "ms1", fail);
    const QVariantList events{QVariantMap{{"Type", 1}, {"KeyCode", 240}, {"Action", 1}},
                              QVariantMap{{"Type", 1}, {"KeyCode", 240}, {"Action", 0}}};
    // Slot 1 is the one deleted and refilled later, so the id is fixed here and looked up again
    // further down.
    QVERIFY(m_device->setMacro({{"ID", 1},
                                {"Name", "Burst"},
                                {"PlayType", 1},
                                {"CycleNumber", 1},
                                {"IgnoreDelay", false},
                                {"InfoList", events}}));
    MSRemapManager *remap = loaded();
    // The buttons were given the macro before, as "Bind" gives it; the page reads them again.
    QVariantMap layers = VirtualDevices::state(m_id, "KeyInfoList").toMap();
    // The nested maps are copies, so the changed layer has to be put back and the whole state
    // written again.
    QVariantMap keys = layers.value("0").toMap();
    // Binding through the manager would fail in the row where the mouse refuses key writes, so the
    // state is edited directly. Device keys are named by layoutID, not by row.
    for (int row : bound)
        keys.insert(
            QString::number(remap->keyModel()->list().at(row).layoutID),
            QVariantMap{{"KeyType", 8},
                        {"KeyInfo", QVariantMap{{"SKeyType", 1}, {"MacroID", 1}, {"CycleNumber", 1}}}});
    layers.insert("0", keys);
    QVERIFY(VirtualDevices::setState(m_id, "KeyInfoList", layers));
    // The second load picks up the edited state, and the macro list after it supplies the names
    // for the bound ids.
    remap->loadInfo();
    remap->slot_macroInfoListChanged(m_device->getMacroInfo());
    MacroManager *macros = remap->macroManager();
    // Rows and ids are different numbers, so the row is looked up. A negative result means the
    // macro is not in the list.
    const int row = macros->macroInfoModel()->rowOfId(1);
    QVERIFY(row >= 0);
    for (int b : bound)
        QCOMPARE(shown(b).mid(0, 2), (QStringList{"macro", "Burst"}));

    QCOMPARE(macros->macroUsers(row), users);
    QSignalSpy removed(macros, &MacroManager::macroRemoved);
    VirtualDevices::clearJournal();
    macros->deleteMacroInfoAtIndex(row);
    const bool refused = !fail.isEmpty();
    // One release for each bound button, and none when no button plays the macro. A refusal stops
    // at the first button, so a single attempt is expected there.
    const QStringList released(
        QVector<QString>(refused ? 1 : bound.size(), QStringLiteral("setKeyInfo")).toList());
    // Right after the call only the buttons have been released. The macro is still on the device,
    // waiting for the pause.
    QCOMPARE(journalOps(m_id, {"setKeyInfo", "deleteMacro"}), released);
    // One millisecond short of the pause nothing may be deleted; the next millisecond completes
    // it. No real time passes.
    m_clock.advance(MacroManager::kSlotPauseMs - 1);
    QCOMPARE(journalCount("deleteMacro", m_id), 0);
    m_clock.advance(1);
    QCOMPARE(journalOps(m_id, {"setKeyInfo", "deleteMacro"}),
             refused ? released : released + QStringList{"deleteMacro"});
    QCOMPARE(removed.size(), refused ? 0 : 1);
    if (refused) {
        // With the button still playing it, the macro has to keep its place in the list.
        QCOMPARE(shown(ForwardButton).at(0), QStringLiteral("macro"));
        QCOMPARE(macros->macroInfoModel()->rowOfId(1), row);
        return;
    }
    // Each button got its own function back and shows it.
    for (int i = 0; i < bound.size(); ++i) {
        // The layout entry holds the button's original type and code, independent of what is bound
        // to it, so it gives the expected values of the release write.
        const MouseKeyInfo own = remap->keyModel()->list().at(bound.at(i));
        QCOMPARE(keyWrites().at(i).value("KeyType").toInt(), own.type);
        QCOMPARE(keyWrites().at(i).value("KeyInfo").toMap().value("MouseKeyList").toList(),
                 QVariantList{own.code});
        QCOMPARE(shown(bound.at(i)).at(0), QStringLiteral("default"));
    }
    // New macros fill the free slots, the freed one among them: no button plays it.
    while (macros->macroInfoModel()->rowOfId(1) < 0) {
        QVERIFY(macros->createMacro());
        m_clock.advance(MacroManager::kSlotPauseMs);
    }
    // Asks the device itself and not the model, for every button of the layout. Type 8 is a macro
    // binding, so one left behind would now play the new macro in slot 1.
    QVariantList all;
    for (const MouseKeyInfo &key : remap->keyModel()->list())
        all.append(key.layoutID);
    for (const QVariant &entry : m_device->getKeyInfoList(all, 0).value("DataList").toList())
        QVERIFY(entry.toMap().value("KeyType").toInt() != 8);
}

// As this source defines a Q_OBJECT class, its moc output is included at the end, after the full
// class definition.
ORVANE_TEST_MAIN(TestMouseRemap)
#include "tst_remap.moc"
