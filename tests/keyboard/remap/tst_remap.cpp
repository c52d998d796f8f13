/*
 * Tests the remap page's manager in a keyboard session on a simulated library. A test drives the
 * manager as the page would, then compares what came out: the calls in the device journal, the
 * records kept for the profile, the values of the caps and the toasts. Each run of a slot has a
 * RemapSession of its own, and openPage clears the journal and the toasts after loading, so that
 * later checks see the test's own steps. Slots ending in _data supply the rows for the slot they
 * are named after.
 */
#include "macro/macromanager.h"
#include "manualclock.h"
#include "remapsession.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;

namespace
{
// Text that does not parse, or that holds something other than an object, gives an empty object
// instead of an error, so a slip in a row shows up as a failed comparison.
QJsonObject parseObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QJsonArray parseArray(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// The arguments of one journal line in call order, empty when the line has none. For
// getKeyInfoList the first is the list of layout keys and the second the layer; for setKeyInfo the
// first is the whole record.
QJsonArray argsOf(const QJsonObject &line)
{
    return line.value(QStringLiteral("args")).toArray();
}

// The key writes that reached the device, each as its record.
QJsonArray writtenRecords()
{
    // The journal holds the call itself, not its success, so a write the keyboard refused is in
    // this list too. The refused row of paletteWrites relies on that.
    QJsonArray out;
    for (const QJsonObject &line : journalLines("kb1", {"setKeyInfo"}))
        out.append(argsOf(line).at(0));
    return out;
}

// A snapshot of the named values of one cap. Taken before and after a step, two of them compare in
// one go, and a difference in a single name fails the test.
QVariantMap caps(const RemapSession &s, int cap, const QStringList &names)
{
    QVariantMap out;
    for (const QString &name : names)
        out.insert(name, s.capValue(cap, name));
    return out;
}

// The values that readsThatChangeNothing expects a dropped reply to leave as they were.
const QStringList kCapTexts{"centerText", "tglText", "state", "url", "bottomText", "tglTextRsocd"};
} // namespace

// KBRemapManager in a real keyboard session: loading, layers and tabs, the key write and its
// records, the read-back that redraws the caps, and the refusals.
class TestRemap : public QObject
{
    Q_OBJECT

private:
    // Null outside a running slot: init fills it and cleanup empties it.
    std::unique_ptr<RemapSession> m_s;

    // The new name also selects the model: layersAndTabs shows "RM KB" as a keyboard with an empty
    // tab list. Clearing KeyInfoList removes the assignments of the built-in keyboard, so a cap
    // that is not in its default state got there through the test.
    static QJsonObject smallKeyboard()
    {
        // Nothing assigned yet: every key carries its own function.
        return RemapSession::withState(RemapSession::renamed(RemapSession::builtInKeyboard(), "RM KB"),
                                       "KeyInfoList", QJsonObject());
    }

    // Opens a keyboard and loads its remap page with the Basic palette.
    void openPage(const QJsonObject &kb)
    {
        // The order matters: the clearing comes last because opening and loading fill the journal
        // with reads of their own, and a test that counts calls would count those as well.
        QVERIFY(m_s->open(kb));
        QVERIFY(m_s->load());
        m_s->remap->tabs()->setCharactersPanelIndex(0);
        m_s->toasts->clear();
        VirtualDevices::clearJournal();
    }

    // Goes through the palette control and its clicked signal, so the page's own handler runs as
    // it would for the mouse. A character the palette does not show fails with its name;
    // paletteWrites changes the palette tab before it clicks the mute character.
    void clickCharacter(const QString &keywords)
    {
        QQuickItem *control = m_s->character(keywords);
        QVERIFY2(control, qPrintable(keywords));
        RemapSession::clickCharacter(control);
    }

private slots:
    // Qt Test calls init before and cleanup after each data row, not just each slot, so a layer, a
    // held character or a stored record from one row cannot reach the next.
    void init() { m_s = std::make_unique<RemapSession>(); }
    void cleanup() { m_s.reset(); }

    // What the remap page and its panels call on the manager and its objects must be callable from QML;
    // the tab, layer and palette-tab choices go through the manager's tabs.
    void pageCallsAreInvokable()
    {
        const QMetaObject *manager = &KBRemapManager::staticMetaObject;
        const QMetaObject *writer = &KBRemapKeyWriter::staticMetaObject;
        const QMetaObject *editors = &KBRemapEditors::staticMetaObject;
        const QMetaObject *bindings = &KBRemapBindings::staticMetaObject;
        const QMetaObject *tabs = &KBRemapTabsState::staticMetaObject;
        // indexOfMethod knows only signals, slots and invokable methods, and matches the
        // normalized signature: types alone, without names, spaces or const references. Anything
        // else gives -1, as would a plain C++ method. loadInfo is looked up in both its lengths
        // because the meta-object lists each as a method of its own.
        const QPair<const QMetaObject *, const char *> calls[] = {
            {manager, "loadInfo(int)"},
            {manager, "loadInfo(int,bool)"},
            {manager, "setKeyboardTopItem(int)"},
            {manager, "onCharacterControlClicked(int)"},
            {manager, "resetSubmodules()"},
            {manager, "translate(QString)"},
            {manager, "dragDuplicateRect()"},
            {writer, "setKeyInfo()"},
            {writer, "restoreKeyInfo()"},
            {editors, "removeCharacter(int,int)"},
            {editors, "dragSlider(int,int)"},
            {editors, "onRoundBtnClicked(int)"},
            {editors, "onMtControlClicked()"},
            {editors, "onTglControlClicked()"},
            {bindings, "dragMacroControl(int)"},
            {bindings, "onMacroControlClicked(int)"},
            {bindings, "onProfileControlClicked(int,int,QString)"},
            {bindings, "retranslateProfileNames()"},
            {tabs, "setCharactersPanelIndex(int)"},
            {tabs, "setLayerID(int)"},
            {tabs, "setModuleName(QString)"},
        };
        for (const auto &call : calls)
            QVERIFY2(call.first->indexOfMethod(call.second) >= 0,
                     qPrintable(QStringLiteral("%1::%2").arg(call.first->className(), call.second)));
    }

    // The page hands the manager and its parts values, never one of its items.
    void pageCallsTakeNoItems()
    {
        // Starts with the manager and adds the type of each of its own properties that has a
        // meta-object, which plain values such as int or QString lack. A new part exposed as a
        // property is therefore checked without a change here.
        QList<const QMetaObject *> objects{&KBRemapManager::staticMetaObject};
        const QMetaObject &manager = KBRemapManager::staticMetaObject;
        for (int i = manager.propertyOffset(); i < manager.propertyCount(); ++i) {
            if (const QMetaObject *part = QMetaType::metaObjectForType(manager.property(i).userType()))
                objects.append(part);
        }
        // Keeps the loop below from passing with little to look at. If the property types stopped
        // resolving, the list would shrink to the manager alone; it must hold at least nine
        // objects, the manager and eight parts.
        QVERIFY(objects.size() > 8);
        for (const QMetaObject *object : qAsConst(objects)) {
            for (int i = object->methodOffset(); i < object->methodCount(); ++i) {
                const QMetaMethod method = object->method(i);
                // The return type is joined to the signature, so a method that hands an item back
                // is caught as well as one that takes one. Starting at methodOffset leaves out
                // what the class inherits.
                const QByteArray call = QByteArray(method.typeName()) + ' ' + method.methodSignature();
                QVERIFY2(!call.contains("QQuickItem"),
                         qPrintable(object->className() + QString("::") + call));
            }
        }
    }

    // --- Loading, layers and tabs ----------------------------------------------------------------

    void loading_data()
    {
        // startLayer is the layer chosen before the load and layer the one expected after it. Mode
        // 0 ends on layer 0, mode 1 on layer 2, and mode 2 on layer 0 even when the page was on 3.
        // Mode 5 is none of these, so layer 1 stays.
        QTest::addColumn<int>("systemMode");
        QTest::addColumn<int>("startLayer");
        QTest::addColumn<bool>("calledFromClass");
        QTest::addColumn<int>("layer");
        QTest::addColumn<QStringList>("ops");

        const QStringList full{"getDeviceInfo", "getSystemMode", "getKeyInfoList", "getMacroInfo"};
        QTest::newRow("Windows") << 0 << 0 << false << 0 << full;
        QTest::newRow("Mac") << 1 << 0 << false << 2 << full;
        QTest::newRow("both") << 2 << 3 << false << 0 << full;
        QTest::newRow("unknown mode keeps the layer") << 5 << 1 << false << 1 << full;
        // The keyboard is in mode 1 here, yet a load called from the class does not ask for it:
        // getSystemMode is missing from the reads, the layer stays 0 instead of going to 2, and
        // the manager still reports mode 0.
        QTest::newRow("called from the class")
            << 1 << 0 << true << 0 << QStringList{"getDeviceInfo", "getKeyInfoList", "getMacroInfo"};
    }

    void loading()
    {
        QFETCH(int, systemMode);
        QFETCH(int, startLayer);
        QFETCH(bool, calledFromClass);
        QFETCH(int, layer);
        QFETCH(QStringList, ops);
        // The mode is set in the keyboard's state before it opens, so the manager can learn it
        // only through its own getSystemMode read.
        QVERIFY(m_s->open(RemapSession::withState(RemapSession::builtInKeyboard(), "SystemMode",
                                                  QJsonObject{{"SystemMode", systemMode}})));
        if (startLayer != 0) {
            // The layer's own read ends with the macro list; only the load's reads count.
            m_s->remap->tabs()->setLayerID(startLayer);
            QVERIFY(QTest::qWaitFor([] { return journalCount("getConfigInfo") > 0; }, 5000));
        }
        VirtualDevices::clearJournal();

        QVERIFY(m_s->load(calledFromClass));
        QCOMPARE(m_s->remap->tabs()->layerID(), layer);
        QCOMPARE(journalOps("kb1", {"getDeviceInfo", "getSystemMode", "getKeyInfoList", "getMacroInfo"}),
                 ops);
        // Rebuilds the argument the manager has to send: the layoutKey of each cap in row order.
        // The read must ask for the whole keyboard on the layer the load settled on, and the count
        // of more than 80 rules out a match between two nearly empty lists.
        QJsonArray keys;
        for (int cap = 0; cap < m_s->service->caps()->rowCount(); ++cap)
            keys.append(m_s->capValue(cap, "layoutKey").toInt());
        QVERIFY(keys.size() > 80);
        const QVector<QJsonObject> reads = journalLines("kb1", {"getKeyInfoList"});
        QCOMPARE(argsOf(reads.last()), (QJsonArray{keys, layer}));
        QCOMPARE(m_s->remap->tabs()->moduleName(), QStringLiteral("Common"));
        // Outside the class case the mode is kept as the device gave it, so the row with mode 5
        // expects 5 here. A notification is treated differently: systemModeFromTheDevice expects
        // an out-of-range 9 to become 0.
        QCOMPARE(m_s->remap->keyboard()->systemMode(), calledFromClass ? 0 : systemMode);
    }

    void layersAndTabs_data()
    {
        // tabs is the list expected on toLayer. The module falls back to Common whenever the list
        // differs between the two layers, not only when the current tab disappears, and the rows
        // cover both reasons.
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<int>("fromLayer");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("toLayer");
        QTest::addColumn<QStringList>("changes"); // signals in the order they came
        QTest::addColumn<QString>("moduleAfter");
        QTest::addColumn<QStringList>("tabs");

        const QStringList all{"Common", "Profile", "DKS", "MT", "TGL", "RS", "SOCD", "Macro"};
        QStringList withoutDks = all;
        withoutDks.removeOne("DKS");
        // Layer 1 has no DKS tab, so the module has to leave it, and its signal comes before the
        // layer's.
        QTest::newRow("DKS to Win Fn")
            << "Y45" << 0 << "DKS" << 1 << QStringList{"module", "layer"} << "Common" << withoutDks;
        // Layers 1 and 3 offer the same tabs, so MT stays chosen and only the layer signal comes.
        QTest::newRow("same tabs keep the module")
            << "Y45" << 1 << "MT" << 3 << QStringList{"layer"} << "MT" << withoutDks;
        // MT exists on both layers, but layer 0 adds DKS. The changed list is enough to send the
        // module back to Common.
        QTest::newRow("back to Win Default")
            << "Y45" << 1 << "MT" << 0 << QStringList{"module", "layer"} << "Common" << all;
        // A keyboard without a tab list has an empty one on both layers, so nothing changes but
        // the layer.
        QTest::newRow("unlisted keyboard")
            << "RM KB" << 0 << "Common" << 1 << QStringList{"layer"} << "Common" << QStringList();
    }

    void layersAndTabs()
    {
        QFETCH(QString, deviceName);
        QFETCH(int, fromLayer);
        QFETCH(QString, module);
        QFETCH(int, toLayer);
        QFETCH(QStringList, changes);
        QFETCH(QString, moduleAfter);
        QFETCH(QStringList, tabs);
        openPage(RemapSession::renamed(RemapSession::builtInKeyboard(), deviceName));
        KBRemapManager *remap = m_s->remap;
        // The layer goes first because changing it can reset the module. In the rows that start on
        // layer 1, choosing MT before the move would leave Common as the starting module.
        remap->tabs()->setLayerID(fromLayer);
        remap->tabs()->setModuleName(module);
        VirtualDevices::clearJournal();

        // Both signals append to one list, which shows their relative order; two separate spies
        // would show only their counts. The connections are made after the starting layer and
        // module are set, so those changes are not recorded.
        QStringList order;
        QObject::connect(remap->tabs(), &KBRemapTabsState::moduleNameChanged, remap,
                         [&order] { order << "module"; });
        QObject::connect(remap->tabs(), &KBRemapTabsState::layerIDChanged, remap,
                         [&order] { order << "layer"; });
        remap->tabs()->setLayerID(toLayer);
        QCOMPARE(order, changes);
        QCOMPARE(remap->tabs()->moduleName(), moduleAfter);
        QCOMPARE(remap->tabs()->submoduleNameList(), tabs);
        // An earlier layer's read may still come first; the last one is the new layer's.
        QVERIFY(QTest::qWaitFor(
            [toLayer] {
                const QVector<QJsonObject> reads = journalLines("kb1", {"getKeyInfoList"});
                return !reads.isEmpty() && argsOf(reads.last()).at(1).toInt() == toLayer;
            },
            5000));
    }

    // --- A macro deleted while keys play it ----------------------------------------------------------

    // Keys of any layer that play a macro are named before it goes, get their own codes back first,
    // and the slot is freed after the device's pause; a key the keyboard keeps stops the deletion.
    void deleteBoundMacro_data()
    {
        // bound is split at the "@": "Q@3" is the Q key on layer 3. users is the text the macro
        // manager should give for the same keys, in which layers 0, 1 and 3 read Win Default, Win
        // Fn and Mac Fn.
        QTest::addColumn<QStringList>("bound"); // "<keywords>@<layer>"
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("users");
        QTest::newRow("A on Win Default") << QStringList{"A@0"} << false << QStringList{"A (Win Default)"};
        QTest::newRow("keys on three layers") << QStringList{"A@0", "F1@1", "Q@3"} << false
                                              << QStringList{"A (Win Default)", "F1 (Win Fn)", "Q (Mac Fn)"};
        QTest::newRow("no key plays it") << QStringList() << false << QStringList();
        QTest::newRow("the keyboard keeps A") << QStringList{"A@0"} << true << QStringList{"A (Win Default)"};
    }

    void deleteBoundMacro()
    {
        QFETCH(QStringList, bound);
        QFETCH(bool, refused);
        QFETCH(QStringList, users);
        // The clock has to be in place before open, which passes it on with the session's
        // services. Set afterwards, it would not reach the managers, and the advances below would
        // not move the pause.
        ManualClock clock;
        m_s->clock = &clock;
        QJsonObject kb = RemapSession::builtInKeyboard();
        if (refused)
            kb = RemapSession::failing(kb, "setKeyInfo");
        QVERIFY(m_s->open(kb));
        // The keys were given macro 1 before, as the page would.
        QVariantMap layers;
        QVector<QPair<int, int>> keys; // cap, layer
        for (const QString &b : bound) {
            const int cap = m_s->key(b.section('@', 0, 0));
            const int layer = b.section('@', 1).toInt();
            QVERIFY(cap >= 0);
            keys.append({cap, layer});
            // toMap returns a copy, so the layer's map is taken out, extended and put back; keys
            // on one layer add up instead of replacing each other. For "A@0" the result is {"0":
            // {"<layoutKey of A>": {"KeyType": 8, ...}}}.
            QVariantMap onLayer = layers.value(QString::number(layer)).toMap();
            onLayer.insert(
                m_s->capValue(cap, "layoutKey").toString(),
                QVariantMap{{"KeyType", 8},
                            {"KeyInfo", QVariantMap{{"SKeyType", 1}, {"MacroID", 1}, {"CycleNumber", 1}}}});
            layers.insert(QString::number(layer), onLayer);
        }
        // This falls between open and load on purpose: the layout keys come from the caps, which
        // exist only once the session is open, and the load has to find the assignments when it
        // reads the keys.
        QVERIFY(VirtualDevices::setState("kb1", "KeyInfoList", layers));
        QVERIFY(m_s->load());
        MacroManager *macros = m_s->remap->macroManager();
        // Macro 1 sits in row 0. The calls below take the row, not the macro's ID.
        QCOMPARE(macros->macroInfoModel()->rowOfId(1), 0);
        if (bound.contains("A@0"))
            QCOMPARE(m_s->capValue(m_s->key("A"), "state").toString(), QStringLiteral("macro"));

        // The names cover layers the page is not showing: with layer 0 on screen, F1 on layer 1
        // and Q on layer 3 are still found.
        QCOMPARE(macros->macroUsers(0), users);
        VirtualDevices::clearJournal();
        macros->deleteMacroInfoAtIndex(0);
        // The keys now, the slot after the pause.
        const QStringList released(
            QVector<QString>(refused ? 1 : keys.size(), QStringLiteral("setKeyInfo")).toList());
        // Without a refusal there is one setKeyInfo for each bound key. With one, the first failed
        // write ends the deletion, so a single call is expected. In both cases deleteMacro has not
        // been sent yet.
        QCOMPARE(journalOps("kb1", {"setKeyInfo", "deleteMacro"}), released);
        // Stops one millisecond short of the pause to show that the slot is still held, then moves
        // the last one to show it is freed at exactly kSlotPauseMs. After a refusal the same
        // advance must bring no deleteMacro, and the macro stays in the list.
        clock.advance(MacroManager::kSlotPauseMs - 1);
        QCOMPARE(journalCount("deleteMacro", "kb1"), 0);
        clock.advance(1);
        QCOMPARE(journalOps("kb1", {"setKeyInfo", "deleteMacro"}),
                 refused ? released : released + QStringList{"deleteMacro"});
        QCOMPARE(macros->macroInfoModel()->rowCount(), refused ? 1 : 0);
        if (refused)
            return;
        // Each key got its own code back on its own layer; the shown layer's cap shows it.
        const QJsonArray records = writtenRecords();
        // Record i is compared with key i, so a row of the data has to list its keys in the order
        // the manager writes them. The row with three layers goes 0, 1, 3.
        for (int i = 0; i < keys.size(); ++i) {
            const QJsonObject record = records.at(i).toObject();
            QCOMPARE(record.value("LayoutID").toInt(), keys.at(i).second);
            QCOMPARE(record.value("KeyType").toInt(), 1);
            QCOMPARE(record.value("KeyInfo").toObject().value("KeyCodeList").toArray(),
                     QJsonArray{m_s->capValue(keys.at(i).first, "keyCode").toInt()});
        }
        if (bound.contains("A@0"))
            QCOMPARE(m_s->capValue(m_s->key("A"), "state").toString(), QStringLiteral("default"));
        // Asks the device itself instead of the caps, which show one layer only. None of the three
        // keys may still be of type 8, the macro type given above, on any of the four layers.
        for (int layer = 0; layer < 4; ++layer) {
            for (const QVariant &entry : m_s->device
                                             ->getKeyInfoList({m_s->capValue(m_s->key("A"), "layoutKey"),
                                                               m_s->capValue(m_s->key("F1"), "layoutKey"),
                                                               m_s->capValue(m_s->key("Q"), "layoutKey")},
                                                              layer)
                                             .value("DataList")
                                             .toList())
                QVERIFY(entry.toMap().value("KeyType").toInt() != 8);
        }
    }

    // --- Writes from the palette -------------------------------------------------------------------

    void paletteWrites_data()
    {
        // The character is written to the Esc key. records is what setKeyInfo sent, cap the values
        // Esc should show afterwards, and only the names listed there are compared.
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<QVariantMap>("cap");
        QTest::addColumn<QStringList>("toasts");

        // F1 has code 58. The cap takes the new label in its centre, and its own label, Esc, moves
        // to tglText.
        QTest::newRow("F1 on Esc") << "F1" << false
                                   << parseArray(R"([{"ID": 0, "KeyID": 0, "LayoutID": 0, "KeyType": 1,
                               "KeyInfo": {"SKeyType": 0, "KeyCodeList": [58], "ModifyKeyList": []}}])")
                                   << QVariantMap{{"centerText", "F1"},
                                                  {"state", "remap"},
                                                  {"tglText", "Esc"}}
                                   << QStringList();
        // Code 41 is the one Esc carries anyway. The write still goes out, but the cap counts as
        // default, not as remapped.
        QTest::newRow("Esc's own code")
            << "Esc" << false << parseArray(R"([{"ID": 0, "KeyID": 0, "LayoutID": 0, "KeyType": 1,
                               "KeyInfo": {"SKeyType": 0, "KeyCodeList": [41], "ModifyKeyList": []}}])")
            << QVariantMap{{"centerText", "Esc"}, {"state", "default"}} << QStringList();
        QTest::newRow("mute") << "📢✕" << false
                              << parseArray(R"([{"ID": 0, "KeyID": 0, "LayoutID": 0, "KeyType": 2,
                                                 "KeyInfo": {"KeyCode": 226}}])")
                              << QVariantMap{{"url", "mute"}, {"state", "multimedia"}} << QStringList();
        // The call reaches the device and fails, so the record is in the journal while the cap
        // keeps its old label. The profile must stay empty too: a record kept here would claim an
        // assignment the keyboard does not have.
        QTest::newRow("refused") << "F1" << true
                                 << parseArray(R"([{"ID": 0, "KeyID": 0, "LayoutID": 0, "KeyType": 1,
                                                    "KeyInfo": {"SKeyType": 0, "KeyCodeList": [58],
                                                                "ModifyKeyList": []}}])")
                                 << QVariantMap{{"centerText", "Esc"}, {"state", "default"}}
                                 << QStringList{"error: Failed to set key"};
    }

    void paletteWrites()
    {
        QFETCH(QString, character);
        QFETCH(bool, refused);
        QFETCH(QJsonArray, records);
        QFETCH(QVariantMap, cap);
        QFETCH(QStringList, toasts);
        QJsonObject kb = RemapSession::builtInKeyboard();
        if (refused)
            kb = RemapSession::failing(kb, "setKeyInfo");
        openPage(kb);
        m_s->remap->tabs()->setCharactersPanelIndex(character == "📢✕" ? 1 : 0);
        const int esc = m_s->key("Esc");
        // With nothing in hand, a click on a key makes it the target of the next character. That
        // shows a tip, as refusals expects for a key that may change, so the toasts are cleared
        // before the write is judged.
        m_s->remap->onDeviceKeyClicked(esc);
        QCOMPARE(m_s->remap->writer()->currentKey(), esc);
        m_s->toasts->clear();

        clickCharacter(character);
        QCOMPARE(writtenRecords(), records);
        QCOMPARE(m_s->toastTexts(), toasts);
        // Because the key was chosen first, the character is written at once and is not left in
        // hand.
        QCOMPARE(m_s->remap->held()->displayed(), false);
        for (auto it = cap.cbegin(); it != cap.cend(); ++it)
            QCOMPARE(m_s->capValue(esc, it.key()).toString(), it.value().toString());
        const QJsonArray stored = m_s->records.profile.value("key").toArray();
        if (refused) {
            QVERIFY(stored.isEmpty());
            return;
        }
        QCOMPARE(stored.size(), 1);
        // The kept record is not a copy of the sent one. It has no ID, and in a key record of type
        // 1 the field sent as SKeyType is stored as SkeyType, so code that compares the two forms
        // has to allow for both.
        const QJsonObject element = stored.first().toObject();
        QVERIFY(!element.contains("ID"));
        QCOMPARE(element.value("KeyID").toInt(), 0);
        if (records.first().toObject().value("KeyType").toInt() == 1)
            QVERIFY(element.value("KeyInfo").toObject().contains("SkeyType"));
    }

    void storedRecordsPerLayer()
    {
        openPage(RemapSession::builtInKeyboard());
        KBRemapManager *remap = m_s->remap;
        const int esc = m_s->key("Esc");
        // Writes the same character to the same key on two layers. The target is set in each round
        // because, without one, the click would only pick F1 up, as inHandUntilAKeyIsClicked
        // shows.
        for (int layer : {1, 0}) {
            remap->tabs()->setLayerID(layer);
            remap->writer()->setCurrentKey(esc);
            clickCharacter("F1");
        }
        const QJsonArray stored = m_s->records.profile.value("key").toArray();
        // The layer is part of what tells records apart: if the key alone did, the second write
        // would replace the first and one record would be left. They stay in the order written,
        // layer 1 and then layer 0.
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).toObject().value("LayoutID").toInt(), 1);
        QCOMPARE(stored.at(1).toObject().value("LayoutID").toInt(), 0);
        // The device holds it on each layer as well.
        QCOMPARE(
            m_s->device->getKeyInfoList({0}, 1).value("DataList").toList().value(0).toMap().value("KeyType"),
            QVariant(1));
    }

    void inHandUntilAKeyIsClicked()
    {
        openPage(RemapSession::builtInKeyboard());
        KBRemapManager *remap = m_s->remap;
        // The reverse order of paletteWrites: the character comes first and no key is chosen, so
        // it is held and its palette control is marked as dragged, but nothing is written.
        clickCharacter("A");
        QVERIFY(remap->held()->displayed());
        QCOMPARE(remap->held()->displayText(), QStringLiteral("A"));
        QVERIFY(m_s->character("A")->property("dragged").toBool());
        QCOMPARE(m_s->toastTexts(), QStringList{"tip: Right-click to deselect"});
        QVERIFY(writtenRecords().isEmpty());

        // No key to write to: the character stays in hand.
        m_s->toasts->clear();
        QCOMPARE(remap->writer()->setKeyInfo(), false);
        QCOMPARE(
            m_s->toastTexts(),
            QStringList{"normal: Please select any key on the keyboard, then choose the macro function you "
                        "want to map"});
        QVERIFY(remap->held()->displayed());
        QVERIFY(writtenRecords().isEmpty());

        const int tab = m_s->key("Tab");
        // With a character in hand, the click on a key writes straight away. Afterwards both the
        // held character and the target are gone, so a second click on a key would not repeat the
        // write.
        remap->onDeviceKeyClicked(tab);
        QCOMPARE(writtenRecords().size(), 1);
        QCOMPARE(m_s->capValue(tab, "centerText").toString(), QStringLiteral("A"));
        QVERIFY(!remap->held()->displayed());
        QCOMPARE(remap->writer()->currentKey(), -1);
    }

    // --- Records and cap texts by type -------------------------------------------------------------

    void records_data()
    {
        // pending uses the names of the palette's entry and keyInfo those of the device record, so
        // each row shows the translation between the two. cap lists only the values worth checking
        // for that type.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantMap>("pending"); // empty: no pending entry for the type
        QTest::addColumn<int>("height");          // the RS and SOCD trigger value
        QTest::addColumn<QJsonValue>("keyInfo");  // undefined: the record carries none
        QTest::addColumn<QVariantMap>("cap");

        const QVariantMap a{{"code", 4}, {"name", "A"}, {"url", ""}};
        const QVariantMap b{{"code", 5}, {"name", "B"}, {"url", ""}};
        const QVariantMap c{{"code", 6}, {"name", "C"}, {"url", ""}};
        const QVariantMap pair{{"correlationKeyID", 65}, {"keyType", 1}, {"keyCode", 4}};
        // The record carries the height unchanged while the cap shows it converted: 200 is 2.00 mm
        // and level 146. The numbers in these rows agree with 0.73 levels per unit, rounded: 200 ×
        // 0.73 = 146 and 100 × 0.73 = 73.
        QTest::newRow("RS at 200")
            << 13 << pair << 200
            << QJsonValue(parseObject(R"({"CorrelationKeyID": 65, "KeyType": 1, "KeyCode": 4,
                                                               "RapidTrigger": 0, "TriggerValue": 200})"))
            << QVariantMap{{"state", "RS"}, {"bottomText", "RS"}, {"tglTextRsocd", "146(≈2.00mm)"}};
        // Checks the rounding: 49 × 0.73 = 35.77, shown as 36, while the millimetres keep two
        // decimals, 0.49.
        QTest::newRow("RS at 49") << 13 << pair << 49
                                  << QJsonValue(
                                         parseObject(R"({"CorrelationKeyID": 65, "KeyType": 1, "KeyCode": 4,
                                                              "RapidTrigger": 0, "TriggerValue": 49})"))
                                  << QVariantMap{{"state", "RS"}, {"tglTextRsocd", "36(≈0.49mm)"}};
        QTest::newRow("SOCD")
            << 14
            << QVariantMap{{"correlationKeyID", 64}, {"keyType", 1}, {"keyCode", 26}, {"priorityTrigger", 1}}
            << 100 << QJsonValue(parseObject(R"({"ModeType": 1, "RapidTrigger": 0, "BottomTogetherTrigger": 0,
                                                          "CorrelationKeyID": 64, "KeyType": 1, "KeyCode": 26,
                                                          "PriorityTrigger": 1, "TriggerValue": 100})"))
            << QVariantMap{{"state", "SOCD"}, {"tglTextRsocd", "73(≈1.00mm)"}};
        // TGL has a single character, but the record has two places for one: code 4 goes into both
        // SingleClick and LongPress. MT, in the next row, fills them from two separate entries.
        QTest::newRow("TGL") << 11 << QVariantMap{{"click", a}, {"interval", 1000}} << 0
                             << QJsonValue(parseObject(R"({"TimeInterval": 1000,
                                  "SingleClick": {"SKeyType": 0, "KeyCode": 4, "ModifyKeyList": []},
                                  "LongPress": {"SKeyType": 0, "KeyCode": 4, "ModifyKeyList": []}})"))
                             << QVariantMap{{"state", "TGL"}, {"tglText", "A"}, {"bottomText", "TGL"}};
        QTest::newRow("MT") << 10 << QVariantMap{{"click", a}, {"longPress", b}, {"interval", 500}} << 0
                            << QJsonValue(parseObject(R"({"TimeInterval": 500,
                                 "SingleClick": {"SKeyType": 0, "KeyCode": 4, "ModifyKeyList": []},
                                 "LongPress": {"SKeyType": 0, "KeyCode": 5, "ModifyKeyList": []}})"))
                            << QVariantMap{{"state", "MT"}, {"bottomText", "MT"}};
        // The slot names count from 1 and KeyID from 0, so slots "2" and "3" become KeyID 1 and 2.
        // The empty slots 1 and 4 are left out of KeyList instead of being sent with code 0, and
        // the cap joins the names with a slash.
        QTest::newRow("DKS slots 2 and 3")
            << 12 << QVariantMap{{"2", b}, {"3", c}} << 0
            << QJsonValue(
                   parseObject(R"({"PressOne": 20, "PressTwo": 330, "ReleaseOne": 330, "ReleaseTwo": 20,
                 "KeyList": [
                   {"KeyID": 1, "KeyCode": 5, "PositionOnePress": 0, "PositionOneRelease": 0,
                    "PositionTwoPress": 0, "PositionTwoRelease": 0, "PositionThreePress": 0,
                    "PositionThreeRelease": 0, "PositionFourPress": 0, "PositionFourRelease": 0},
                   {"KeyID": 2, "KeyCode": 6, "PositionOnePress": 0, "PositionOneRelease": 0,
                    "PositionTwoPress": 0, "PositionTwoRelease": 0, "PositionThreePress": 0,
                    "PositionThreeRelease": 0, "PositionFourPress": 0, "PositionFourRelease": 0}]})"))
            << QVariantMap{{"state", "DKS"}, {"tglText", "B/C"}};
        QTest::newRow("function with a picture")
            << 9 << QVariantMap{{"code", 39}, {"name", "Next"}, {"url", "nextProfile"}} << 0
            << QJsonValue(QJsonObject{{"KeyCode", 39}})
            << QVariantMap{{"state", "multimedia"}, {"url", "nextProfile"}, {"tglText", "Esc"}};
        // Without a picture the cap falls back to the name as centre text, and its state is
        // "remap" instead of "multimedia", although the type is 9 as in the row before.
        QTest::newRow("function without a picture")
            << 9 << QVariantMap{{"code", 0x14}, {"name", "Win lock"}, {"url", ""}} << 0
            << QJsonValue(QJsonObject{{"KeyCode", 0x14}})
            << QVariantMap{{"state", "remap"}, {"centerText", "Win lock"}};
        // Index counts from 0, so Profile 3 is sent as 2.
        QTest::newRow("profile switch")
            << 9 << QVariantMap{{"code", 36}, {"name", "Profile 3"}, {"url", "profile3"}, {"profileIndex", 2}}
            << 0 << QJsonValue(QJsonObject{{"KeyCode", 36}, {"Index", 2}})
            << QVariantMap{{"state", "multimedia"}, {"url", "profile3"}};
        QTest::newRow("mouse button")
            << 4 << QVariantMap{{"code", 0xF0}, {"name", "Left click"}, {"url", "mouse_button_left"}} << 0
            << QJsonValue(parseObject(R"({"MouseKeyList": [240], "X": 0, "Y": 0, "VerticalRoller": 0,
                                           "HorizontalRoller": 0})"))
            << QVariantMap{{"state", "multimedia"}, {"url", "mouse_button_left"}};
        // For this type a missing entry is not a refusal: the record goes out with code 0. A macro
        // is handled differently, see macroWriteRefused.
        QTest::newRow("no pending entry writes zero codes")
            << 3 << QVariantMap() << 0 << QJsonValue(QJsonObject{{"KeyCode", 0}})
            << QVariantMap{{"state", "multimedia"}, {"url", ""}};
        // The record must have no KeyInfo field at all; an empty object would not equal the
        // undefined value. The cap keeps its own label after this write, whereas a read of a
        // disabled key blanks it, as in readBack.
        QTest::newRow("disabled") << 0 << QVariantMap() << 0 << QJsonValue(QJsonValue::Undefined)
                                  << QVariantMap{{"state", "default"}, {"centerText", "Esc"}};
    }

    void records()
    {
        QFETCH(int, type);
        QFETCH(QVariantMap, pending);
        QFETCH(int, height);
        QFETCH(QJsonValue, keyInfo);
        QFETCH(QVariantMap, cap);
        openPage(smallKeyboard());
        KBRemapManager *remap = m_s->remap;
        const int esc = m_s->key("Esc");
        // Both heights are set because the row's type decides which one is used: type 13 takes the
        // RS height and type 14 the SOCD height.
        remap->pairs()->setRsActuationHeight(height);
        remap->pairs()->setSocdActuationHeight(height);
        // The entry is left out, not set to an empty map, so the rows without one test the case
        // where the type has no pending entry.
        if (!pending.isEmpty())
            remap->writer()->setPendingKeyInfo(type, pending);
        remap->writer()->setType(type);
        remap->writer()->setCurrentKey(esc);

        QVERIFY(remap->writer()->setKeyInfo());
        const QJsonArray records = writtenRecords();
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first().toObject();
        QCOMPARE(record.value("KeyType").toInt(), type);
        // Compares the whole object, so an extra field in the record fails as much as a missing
        // one.
        QCOMPARE(record.value("KeyInfo"), keyInfo);
        for (auto it = cap.cbegin(); it != cap.cend(); ++it)
            QCOMPARE(m_s->capValue(esc, it.key()).toString(), it.value().toString());
        // A write leaves the target for its caller.
        QCOMPARE(remap->writer()->currentKey(), esc);
    }

    // A macro row the macro list does not hold gives no key info: nothing is written.
    void macroWriteRefused()
    {
        openPage(smallKeyboard());
        // No macro at that row of the list: nothing to write.
        m_s->remap->writer()->setPendingKeyInfo(8, {{"currentIndex", 5}});
        m_s->remap->writer()->setType(8);
        m_s->remap->writer()->setCurrentKey(m_s->key("Esc"));
        QCOMPARE(m_s->remap->writer()->setKeyInfo(), false);
        QVERIFY(writtenRecords().isEmpty());
        QVERIFY(m_s->records.profile.value("key").toArray().isEmpty());
    }

    // --- Read-back ---------------------------------------------------------------------------------

    void readBack_data()
    {
        // entries is the DataList of a device reply, and urlBefore is put on the cap first to tell
        // a picture left alone from one newly set. The slot checks funcType against the last
        // entry, so the entry for the key under test has to come last.
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("urlBefore");
        QTest::addColumn<QVariantMap>("cap");

        QTest::newRow("mute") << parseArray(R"([{"ID": 2, "KeyType": 2, "KeyInfo": {"KeyCode": 226}}])")
                              << "Tab"
                              << ""
                              << QVariantMap{{"state", "multimedia"}, {"url", "mute"}, {"tglText", "Tab"}};
        // A multimedia code without a picture is shown like a remapped key: the name in the
        // centre, an empty url and the state "remap".
        QTest::newRow("show all windows has no picture")
            << parseArray(R"([{"ID": 2, "KeyType": 2, "KeyInfo": {"KeyCode": 671}}])") << "Tab"
            << "" << QVariantMap{{"state", "remap"}, {"centerText", "Desktop"}, {"url", ""}};
        QTest::newRow("profile 3")
            << parseArray(R"([{"ID": 2, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 2}}])") << "Tab"
            << "" << QVariantMap{{"state", "multimedia"}, {"url", "profile3"}};
        // No profile belongs to index 7, so the picture the cap already had stays. Starting from
        // "profile1" shows that it is neither cleared nor replaced.
        QTest::newRow("profile index out of range")
            << parseArray(R"([{"ID": 2, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 7}}])") << "Tab"
            << "profile1" << QVariantMap{{"state", "multimedia"}, {"url", "profile1"}};
        QTest::newRow("own code") << parseArray(R"([{"ID": 2, "KeyType": 1,
                                                    "KeyInfo": {"SKeyType": 0, "KeyCodeList": [43]}}])")
                                  << "Tab"
                                  << "" << QVariantMap{{"state", "default"}, {"centerText", "Tab"}};
        QTest::newRow("other code") << parseArray(R"([{"ID": 2, "KeyType": 1,
                                                      "KeyInfo": {"SKeyType": 0, "KeyCodeList": [58]}}])")
                                    << "Tab"
                                    << ""
                                    << QVariantMap{
                                           {"state", "remap"}, {"centerText", "F1"}, {"tglText", "Tab"}};
        // The empty first slot leaves no gap in the text: codes 0, 4 and 5 give "A/B", not "/A/B".
        QTest::newRow("DKS skips empty slots")
            << parseArray(R"([{"ID": 2, "KeyType": 12, "KeyInfo": {"KeyList": [
                             {"KeyCode": 0}, {"KeyCode": 4}, {"KeyCode": 5}]}}])")
            << "Tab"
            << "" << QVariantMap{{"state", "DKS"}, {"tglText", "A/B"}, {"centerText", "Tab"}};
        QTest::newRow("macro") << parseArray(R"([{"ID": 2, "KeyType": 8, "KeyInfo": {"MacroID": 3}}])")
                               << "Tab"
                               << "" << QVariantMap{{"state", "macro"}, {"centerText", "Macro"}};
        QTest::newRow("disabled") << parseArray(R"([{"ID": 2, "KeyType": 0, "KeyInfo": {}}])") << "Tab"
                                  << "" << QVariantMap{{"state", "default"}, {"centerText", ""}};
        // The two bad entries stand before the good one, so the test also fails if the loop stops
        // at the first ID it cannot place instead of going on to Tab.
        QTest::newRow("an ID outside the keys is skipped")
            << parseArray(R"([{"ID": 999, "KeyType": 1, "KeyInfo": {"SKeyType": 0, "KeyCodeList": [4]}},
                             {"ID": -1, "KeyType": 1, "KeyInfo": {"SKeyType": 0, "KeyCodeList": [4]}},
                             {"ID": 2, "KeyType": 1, "KeyInfo": {"SKeyType": 0, "KeyCodeList": [58]}}])")
            << "Tab"
            << "" << QVariantMap{{"state", "remap"}, {"centerText", "F1"}};
    }

    void readBack()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(QString, keywords);
        QFETCH(QString, urlBefore);
        QFETCH(QVariantMap, cap);
        openPage(smallKeyboard());
        const int item = m_s->key(keywords);
        m_s->setCapValue(item, "url", urlBefore);
        QSignalSpy macroReads(m_s->remap->bindings(), &KBRemapBindings::emitGetMacroInfoList);
        for (const QJsonValue &entry : entries) {
            // Each entry with a bad ID should give one warning, which has to be announced before
            // the call that causes it; Qt Test also fails the row if an announced warning does not
            // come. The rows use IDs 2, 999 and -1, so a bound of 7 tells them apart.
            const int id = entry.toObject().value("ID").toInt();
            if (id < 0 || id > 7)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no key at"));
        }

        // Calls the reply handler directly, without a read. Code 1 marks success, and a reply that
        // names no layer is applied to the layer shown.
        m_s->remap->onKeyInfoList({{"code", 1}, {"DataList", entries.toVariantList()}});
        for (auto it = cap.cbegin(); it != cap.cend(); ++it)
            QCOMPARE(m_s->capValue(item, it.key()).toString(), it.value().toString());
        QCOMPARE(m_s->capValue(item, "funcType").toInt(), entries.last().toObject().value("KeyType").toInt());
        // A reply that was applied asks for the macro list exactly once, however many entries it
        // had.
        QCOMPARE(macroReads.size(), 1);
        QVERIFY(m_s->toasts->isEmpty());
    }

    void rsPairsFromTheDevice()
    {
        openPage(smallKeyboard());
        KBRemapManager *remap = m_s->remap;
        // IDs 3 and 4 are the W and A keys, as the caps checked below confirm. Two RS entries for
        // that pair turn the second RS button on and leave the first off.
        m_s->remap->onKeyInfoList(
            {{"code", 1},
             {"DataList",
              parseArray(R"([{"ID": 3, "KeyType": 13, "KeyInfo": {"RapidTrigger": 1, "TriggerValue": 200}},
                                        {"ID": 4, "KeyType": 13, "KeyInfo": {"RapidTrigger": 1, "TriggerValue": 200}}])")
                  .toVariantList()}});
        QCOMPARE(remap->pairs()->rsBtn2On(), true);
        QCOMPARE(remap->pairs()->rsBtn1On(), false);
        // The shared settings of the pair come from the entries as well: RapidTrigger 1 switches
        // the quick trigger on, and TriggerValue 200 gives the same level 146 as in the written
        // record.
        QCOMPARE(remap->pairs()->rsQuickTriggerBtnOn(), true);
        QCOMPARE(remap->pairs()->rsLevel(), 146);
        QCOMPARE(m_s->capValue(m_s->key("W"), "tglTextRsocd").toString(), QStringLiteral("146(≈2.00mm)"));
        QCOMPARE(m_s->capValue(m_s->key("A"), "state").toString(), QStringLiteral("RS"));
    }

    void readsThatChangeNothing_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QStringList>("toasts");
        // A change that would be plain to see on Tab if it were applied, so unchanged caps prove
        // that the reply was dropped.
        const QVariantList tabIsMute =
            parseArray(R"([{"ID": 2, "KeyType": 2, "KeyInfo": {"KeyCode": 226}}])").toVariantList();
        // The reply holds usable data, but code 0 marks it as failed. The data must be ignored and
        // the user told.
        QTest::newRow("failed read") << QVariantMap{{"code", 0}, {"DataList", tabIsMute}}
                                     << QStringList{"error: Failed to get key information"};
        // The page went on to another layer before this answer came: that layer's read is queued,
        // and a macro read asked for now would supersede it.
        QTest::newRow("layer the page has left")
            << QVariantMap{{"code", 1}, {"LayerID", 1}, {"DataList", tabIsMute}} << QStringList();
    }

    void readsThatChangeNothing()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(QStringList, toasts);
        openPage(smallKeyboard());
        // The second row depends on this: its reply names layer 1 and is stale only while the page
        // is on another layer.
        QCOMPARE(m_s->remap->tabs()->layerID(), 0);
        const int tab = m_s->key("Tab");
        const QVariantMap before = caps(*m_s, tab, kCapTexts);
        QSignalSpy macroReads(m_s->remap->bindings(), &KBRemapBindings::emitGetMacroInfoList);
        m_s->remap->onKeyInfoList(reply);
        QCOMPARE(m_s->toastTexts(), toasts);
        QCOMPARE(caps(*m_s, tab, kCapTexts), before);
        // No macro read may follow a dropped reply, unlike one that was applied.
        QCOMPARE(macroReads.size(), 0);
    }

    // A layer read draws every cap: a key remapped on one layer shows its own label on another.
    void unassignedKeysShowTheirOwnLabel()
    {
        openPage(smallKeyboard());
        // F1 goes on Tab on layer 0 only, and the keyboard started without assignments, so layer 1
        // has nothing for Tab. Its cap must be reset there, or F1 would stay on screen from the
        // layer before.
        m_s->remap->writer()->setCurrentKey(m_s->key("Tab"));
        clickCharacter("F1");
        QCOMPARE(m_s->capValue(m_s->key("Tab"), "centerText").toString(), QStringLiteral("F1"));
        VirtualDevices::clearJournal();
        m_s->remap->tabs()->setLayerID(1);
        // getConfigInfo comes after the key and macro reads in the chain, so once it appears the
        // new layer's keys have been read. The journal was cleared first so that an earlier call
        // does not end the wait.
        QVERIFY(QTest::qWaitFor([] { return journalCount("getConfigInfo") > 0; }, 5000));
        QCOMPARE(m_s->capValue(m_s->key("Tab"), "centerText").toString(), QStringLiteral("Tab"));
        QCOMPARE(m_s->capValue(m_s->key("Tab"), "state").toString(), QStringLiteral("default"));
    }

    // --- Refusals and restoring -------------------------------------------------------------------

    void refusals_data()
    {
        // props are set on the cap before the click, which puts the key in the state to be judged
        // without a real assignment. profileFunctionRefused makes the library fail
        // setProfileFunction.
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QVariantMap>("props");
        QTest::addColumn<bool>("profileFunctionRefused");
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("Fn") << "Fn" << QVariantMap() << false
                            << QStringList{"normal: The Fn key cannot be modified"};
        // Type 9 alone does not lock a key. It is refused only when the device also refuses
        // setProfileFunction and the picture is not a profile's; the next two rows change one of
        // these conditions each, and both let the click through.
        QTest::newRow("factory function")
            << "W" << QVariantMap{{"funcType", 9}, {"url", "led"}} << true
            << QStringList{"normal: The function keys in the factory configuration "
                           "cannot be modified"};
        QTest::newRow("profile key may change") << "W" << QVariantMap{{"funcType", 9}, {"url", "profile2"}}
                                                << true << QStringList{"tip: Right-click to deselect"};
        QTest::newRow("function allowed by the device")
            << "W" << QVariantMap{{"funcType", 9}, {"url", "led"}} << false
            << QStringList{"tip: Right-click to deselect"};
        QTest::newRow("RS") << "W" << QVariantMap{{"state", "RS"}} << false
                            << QStringList{
                                   "normal: Please disable the RS function for the W key before remapping "
                                   "it.(RS)"};
        QTest::newRow("SOCD") << "A" << QVariantMap{{"state", "SOCD"}} << false
                              << QStringList{"normal: Please disable the SOCD function for the A key before "
                                             "remapping it.(SOCD)"};
    }

    void refusals()
    {
        QFETCH(QString, keywords);
        QFETCH(QVariantMap, props);
        QFETCH(bool, profileFunctionRefused);
        QFETCH(QStringList, toasts);
        QJsonObject kb = smallKeyboard();
        if (profileFunctionRefused)
            kb = RemapSession::failing(kb, "setProfileFunction");
        openPage(kb);
        const int item = m_s->key(keywords);
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            m_s->setCapValue(item, it.key(), it.value());
        m_s->remap->onDeviceKeyClicked(item);
        QCOMPARE(m_s->toastTexts(), toasts);
        // The toast tells the two outcomes apart: an accepted key gives a "tip", a refused one a
        // "normal" message. A new row has to keep to that, since the rest of the slot branches on
        // it.
        const bool refused = !toasts.first().startsWith("tip");
        QCOMPARE(m_s->remap->writer()->currentKey() == item, !refused);
        if (!refused)
            return;
        // With a character in hand the refused key is not written either.
        m_s->toasts->clear();
        // Puts a character in hand by way of the manager's parts, without the palette. The click
        // must give the same message, write nothing and keep the character, so that it can still
        // go to another key.
        m_s->remap->writer()->setPendingKeyInfo(1, {{"code", 4}});
        m_s->remap->held()->setDisplayed(true);
        m_s->remap->onDeviceKeyClicked(item);
        QCOMPARE(m_s->toastTexts(), toasts);
        QVERIFY(writtenRecords().isEmpty());
        QVERIFY(m_s->remap->held()->displayed());
    }

    void restore_data()
    {
        QTest::addColumn<bool>("onACap");
        QTest::newRow("a remapped key") << true;
        QTest::newRow("a hover on no cap") << false;
    }

    void restore()
    {
        QFETCH(bool, onACap);
        openPage(smallKeyboard());
        KBRemapManager *remap = m_s->remap;
        const int tab = m_s->key("Tab");
        remap->writer()->setCurrentKey(tab);
        clickCharacter("F1");
        // A key other than the one to be restored is selected, which shows that restoreKeyInfo
        // works on the hovered key and leaves the selection as it found it.
        const int selected = m_s->key("W");
        remap->writer()->setCurrentKey(selected);
        VirtualDevices::clearJournal();

        // Rows run from 0 to rowCount - 1, so the count itself is the first number that belongs to
        // no cap.
        const int stranger = m_s->service->caps()->rowCount();
        remap->writer()->setHoveredKey(onACap ? tab : stranger);
        if (!onACap)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no key"));
        QCOMPARE(remap->writer()->restoreKeyInfo(), onACap);
        QCOMPARE(remap->writer()->currentKey(), selected);
        // With no cap under the pointer the call returns false before it reaches the device: the
        // journal has no line of any kind, and the F1 given to Tab earlier stays.
        if (!onACap) {
            QVERIFY(journalLines("kb1").isEmpty());
            QCOMPARE(m_s->capValue(tab, "centerText").toString(), QStringLiteral("F1"));
            return;
        }
        // Restoring is an ordinary key write with the key's own code, 43 for Tab, not a separate
        // delete call. The cap then reads as default for the reason given at Esc's own code in
        // paletteWrites.
        QCOMPARE(writtenRecords(), parseArray(R"([{"ID": 2, "KeyID": 15, "LayoutID": 0, "KeyType": 1,
                                                   "KeyInfo": {"SKeyType": 0, "KeyCodeList": [43],
                                                               "ModifyKeyList": []}}])"));
        QCOMPARE(m_s->capValue(tab, "centerText").toString(), QStringLiteral("Tab"));
        QCOMPARE(m_s->capValue(tab, "state").toString(), QStringLiteral("default"));
    }

    void fnLimit_data()
    {
        // fnKeys is the number of Fn caps before the click. With three, the click makes the fourth
        // and is allowed; with four, it would make a fifth and is refused.
        QTest::addColumn<int>("fnKeys");
        QTest::addColumn<bool>("refused");
        QTest::newRow("three") << 3 << false;
        QTest::newRow("four") << 4 << true;
    }

    void fnLimit()
    {
        QFETCH(int, fnKeys);
        QFETCH(bool, refused);
        openPage(smallKeyboard());
        // The keyboard's own Fn key heads the list because it counts towards the limit too. The
        // caps only get the label "Fn" and nothing is assigned on the device, so the limit is
        // judged by what the caps show.
        const QStringList keys{"Fn", "W", "A", "S"};
        for (int i = 0; i < fnKeys; ++i)
            m_s->setCapValue(m_s->key(keys.at(i)), "centerText", "Fn");
        m_s->remap->writer()->setCurrentKey(m_s->key("Tab"));
        clickCharacter("Fn");
        if (refused) {
            // The refusal comes before the write, so the journal stays empty, unlike a refusal by
            // the device.
            QCOMPARE(m_s->toastTexts(), QStringList{"normal: No more than 4 keys can be set as Fn keys."});
            QVERIFY(writtenRecords().isEmpty());
        } else {
            QCOMPARE(writtenRecords().size(), 1);
            QCOMPARE(writtenRecords().first().toObject().value("KeyType").toInt(), 9);
        }
    }

    // --- System mode changes on the keyboard ---------------------------------------------------------

    void systemModeFromTheDevice_data()
    {
        // The last two rows expect mode 0 and layer 0, where the page starts: a notification
        // counts only while the remap page is shown and only if it carries SystemMode.
        QTest::addColumn<QString>("shownModule");
        QTest::addColumn<QVariantMap>("custom");
        QTest::addColumn<int>("systemMode");
        QTest::addColumn<int>("layer");
        QTest::newRow("Mac on the remap page") << "Remap" << QVariantMap{{"SystemMode", 1}} << 1 << 2;
        // An unknown mode in a notification becomes 0, whereas a load keeps the number it read.
        QTest::newRow("out of range reads as Windows") << "Remap" << QVariantMap{{"SystemMode", 9}} << 0 << 0;
        QTest::newRow("another page") << "Lighting" << QVariantMap{{"SystemMode", 1}} << 0 << 0;
        QTest::newRow("another notification") << "Remap" << QVariantMap{{"Battery", 50}} << 0 << 0;
    }

    void systemModeFromTheDevice()
    {
        QFETCH(QString, shownModule);
        QFETCH(QVariantMap, custom);
        QFETCH(int, systemMode);
        QFETCH(int, layer);
        openPage(smallKeyboard());
        // The manager learns which page is open from this property of the view, so it has to be
        // set before the notification is handed over.
        m_s->view->setProperty("moduleName", shownModule);
        m_s->remap->onEmitCustomChange(custom);
        QCOMPARE(m_s->remap->keyboard()->systemMode(), systemMode);
        QCOMPARE(m_s->remap->tabs()->layerID(), layer);
        // The mode is taken from the notification itself; asking the device again would show up
        // here.
        QCOMPARE(journalCount("getSystemMode"), 0);
    }
};

// The moc file is included after this because the class with Q_OBJECT is defined in a source file,
// not in a header.
ORVANE_TEST_MAIN(TestRemap)
#include "tst_remap.moc"
