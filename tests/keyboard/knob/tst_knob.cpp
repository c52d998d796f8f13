/*
 * Drives a keyboard remapping session against a virtual "Z40" and checks what its knob actions
 * send, show and report. The tests start by opening the scenario and running the page's read
 * chain, so the five texts begin with the device's own assignments. Toasts and journal are then
 * cleared, which leaves just the traces of the action under test. Choices go out through
 * setRollerKeyInfo, made-up replies come in through onKeyRollerInfoList, and the last test follows
 * one choice into the saved state and back out through a second session.
 */
#include "advancedkeys.h"
#include "queuedwork.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;
using namespace advancedkeys;

namespace
{
QString knobScenario()
{
    return scenarioPath("keyboard-knobs.json");
}

QJsonArray knobRecords()
{
    QJsonArray out;
    // The journal holds the call whether or not the device accepted it, so a refused write yields
    // a record here too.
    for (const QJsonObject &line : journalLines("kbz", {"setRollerKeyInfo"}))
        out.append(line.value("args").toArray().at(0));
    return out;
}

// The position in the array is the RollerType of the records: 1 is rotate left, 2 rotate right, 5
// the press. Slot 0 keeps the numbers aligned. The strings must match the property names letter
// for letter, because property() answers an unknown name with an invalid value instead of a build
// error.
const char *const kTexts[] = {
    "", "leftRollerText", "rightRollerText", "forwordRollerText", "backRollerText", "clickRollerText"};

QStringList texts(const KBRemapManager *remap)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << remap->knobs()->property(kTexts[i]).toString();
    return out;
}
} // namespace

// The knob actions of "Z40": the option lists, the record each choice writes and the text it
// shows, the refusals, and the texts read back from the device.
class TestKnob : public QObject
{
    Q_OBJECT

private:
    // init builds a new session for every data row, so a row cannot see the choices of the one
    // before.
    std::unique_ptr<RemapSession> m_s;

    // The page's read chain as far as the knob: the profile list, then the knob's assignments.
    void readKnob()
    {
        // Counted before the request, since the journal may already hold earlier reads; the wait
        // is for one more than that, not for the first.
        const int before = journalCount("getRollerKeyInfoList", "kbz");
        m_s->remap->bindings()->onConfigInfoList(m_s->device->getConfigInfo());
        QVERIFY(
            QTest::qWaitFor([before] { return journalCount("getRollerKeyInfoList", "kbz") > before; }, 5000));
        QVERIFY(orvane::test::drainTasks(*m_s->tasks)); // the reply comes back queued
    }

    void openZ40(bool fresh = true)
    {
        // With fresh set to false the restart test keeps the state that the first session saved;
        // the other tests take the default.
        QVERIFY(m_s->openScenario(knobScenario(), "kbz", "Z40", fresh));
        QVERIFY(m_s->load());
        readKnob();
        // Cleared last, after the load and the knob read, so that neither their toasts nor their
        // calls end up in a test's expectations.
        m_s->toasts->clear();
        VirtualDevices::clearJournal();
    }

private slots:
    void init() { m_s = std::make_unique<RemapSession>(); }
    void cleanup() { m_s.reset(); }

    void optionListsAndReadBack()
    {
        openZ40();
        KBRemapManager *remap = m_s->remap;
        // Rotations and the press have separate lists, and an index counts within its own. With 14
        // rotation entries the last index is 13, so index 14 for type 1 gives an empty pair below.
        // With 17 press entries index 16 is the last one: type 3 and 0x82, which is the 130 in the
        // "Sleep press" record.
        QCOMPARE(remap->knobs()->rollerList().size(), 14);
        QCOMPARE(remap->knobs()->clickedList().size(), 17);
        QCOMPARE(remap->knobs()->rollerList().at(3).toString(), QStringLiteral("Scroll Down"));
        QCOMPARE(remap->knobs()->isSupportClickKnob(), true);
        QCOMPARE(QPointF(remap->knobs()->lRx(), remap->knobs()->lRy()).isNull(), false);
        QCOMPARE(texts(remap), (QStringList{"Vol-", "Vol+", "Scroll Up", "Scroll Down", "Mute"}));
        QCOMPARE(remap->knobs()->rollerKeyAt(0, 1), (QVariantList{"15", "0x57"}));
        QCOMPARE(remap->knobs()->rollerKeyAt(16, 5), (QVariantList{"3", "0x82"}));
        QCOMPARE(remap->knobs()->rollerKeyAt(14, 1), QVariantList());
    }

    void choices_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rollerType");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QJsonValue>("record"); // null: nothing written
        QTest::addColumn<QString>("text");      // the action's text afterwards
        QTest::addColumn<QStringList>("toasts");

        // The wheel direction sits in the sign-like pair 253 and 3: the scroll left and zoom out
        // rows write 253, while readBack_data shows scroll right and zoom in as 3. Scroll rows
        // differ just in which roller field carries the number.
        QTest::newRow("Scroll Down for rotate right")
            << 3 << 2 << false
            << QJsonValue(parseObject(R"({"KeyType": 4, "KeyCode": 255, "RollerType": 2, "KeyInfo":
                  {"MouseKeyList": [255], "X": 0, "Y": 0, "VerticalRoller": 253, "HorizontalRoller": 0}})"))
            << "Scroll Down" << QStringList();
        QTest::newRow("Zoom out backward")
            << 1 << 4 << false
            << QJsonValue(parseObject(R"({"KeyType": 15, "KeyCode": 45, "RollerType": 4, "KeyInfo":
                  {"X": 0, "Y": 0, "mouse_key": 0, "verRoller": 253}})"))
            << "Zoom out" << QStringList();
        QTest::newRow("Double Click press")
            << 5 << 5 << false
            << QJsonValue(parseObject(R"({"KeyType": 5, "KeyCode": 240, "RollerType": 5, "KeyInfo":
                  {"SKeyType": 1, "ClickCount": 2, "PressTime": 32, "RelaseTime": 32, "MouseKeyList": [240]}})"))
            << "Double Click" << QStringList();
        QTest::newRow("Scroll Left forward")
            << 4 << 3 << false
            << QJsonValue(parseObject(R"({"KeyType": 4, "KeyCode": 255, "RollerType": 3, "KeyInfo":
                  {"MouseKeyList": [255], "X": 0, "Y": 0, "VerticalRoller": 0, "HorizontalRoller": 253}})"))
            << "Scroll Left" << QStringList();
        // The text is the one shown for the stored action, "Light+", and not the row's label. The
        // key code appears twice in the record, outside and inside KeyInfo.
        QTest::newRow("LED+ rotate left")
            << 8 << 1 << false
            << QJsonValue(
                   parseObject(R"({"KeyType": 9, "KeyCode": 5, "RollerType": 1, "KeyInfo": {"KeyCode": 5}})"))
            << "Light+" << QStringList();
        QTest::newRow("Sleep press")
            << 16 << 5 << false
            << QJsonValue(parseObject(
                   R"({"KeyType": 3, "KeyCode": 130, "RollerType": 5, "KeyInfo": {"KeyCode": 130}})"))
            << "Sleep" << QStringList();
        // The record is still expected because the call does reach the device; what must not
        // change is the text, which stays at the scenario's "Vol+".
        QTest::newRow("a refused write keeps the text")
            << 3 << 2 << true
            << QJsonValue(parseObject(R"({"KeyType": 4, "KeyCode": 255, "RollerType": 2, "KeyInfo":
                  {"MouseKeyList": [255], "X": 0, "Y": 0, "VerticalRoller": 253, "HorizontalRoller": 0}})"))
            << "Vol+" << QStringList{"error: Failed to set Roller key"};
        // Index 99 is past the end of the list and -1 before its start. Both must stop ahead of
        // the device call, so the record is null, the text is the scenario's and no toast appears.
        QTest::newRow("index 99 writes nothing")
            << 99 << 2 << false << QJsonValue() << "Vol+" << QStringList();
        QTest::newRow("index -1 writes nothing")
            << -1 << 5 << false << QJsonValue() << "Mute" << QStringList();
    }

    void choices()
    {
        QFETCH(int, index);
        QFETCH(int, rollerType);
        QFETCH(bool, refused);
        QFETCH(QJsonValue, record);
        QFETCH(QString, text);
        QFETCH(QStringList, toasts);
        // The refusal is written into a copy of the scenario, in the session's own folder, by
        // marking setRollerKeyInfo as failing on its first device. openZ40 takes a fixed path, so
        // its steps are repeated here with the new one.
        if (refused) {
            QJsonObject scenario = readScenario("keyboard-knobs.json");
            QJsonArray devices = scenario.value("devices").toArray();
            QJsonObject z40 = RemapSession::failing(devices.at(0).toObject(), "setRollerKeyInfo");
            devices.replace(0, z40);
            scenario.insert("devices", devices);
            const QString path = m_s->dir.filePath("knobs.json");
            QVERIFY(writeScenario(path, scenario));
            QVERIFY(m_s->openScenario(path, "kbz", "Z40"));
            QVERIFY(m_s->load());
            readKnob();
            m_s->toasts->clear();
            VirtualDevices::clearJournal();
        } else {
            openZ40();
        }
        KBRemapManager *remap = m_s->remap;
        // True needs both a valid index and an accepted write. The refused row has a record and
        // yet expects false.
        QCOMPARE(remap->setRollerKeyInfo(index, rollerType), !refused && record.isObject());
        const QJsonArray records = knobRecords();
        // Comparing the whole array also catches a second write or an extra field in the record.
        QCOMPARE(records, record.isObject() ? QJsonArray{record} : QJsonArray());
        QCOMPARE(remap->knobs()->property(kTexts[rollerType]).toString(), text);
        QCOMPARE(m_s->toastTexts(), toasts);
    }

    void readBack_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("toasts");

        const QStringList scenario{"Vol-", "Vol+", "Scroll Up", "Scroll Down", "Mute"};
        // With keyRollerType false the entry is passed over, so rotate left keeps "Vol-".
        QTest::newRow("an entry that is no knob action")
            << parseObject(R"({"code": 1, "DataList": [{"ID": 1, "KeyType": 2, "KeyInfo": {"KeyCode": 226},
                               "keyRollerType": false, "KeyName": "LeftRoller"}]})")
            << scenario << QStringList();
        // Type 9 with code 5 is "Light+" when chosen for rotate left, but on the press it changes
        // nothing and "Mute" stays.
        QTest::newRow("a keyboard function on the press")
            << parseObject(R"({"code": 1, "DataList": [{"ID": 5, "KeyType": 9, "KeyInfo": {"KeyCode": 5},
                               "keyRollerType": true, "KeyName": "ClickRoller"}]})")
            << scenario << QStringList();
        // The reply names knob actions 1, 2 and 5, so forward and backward keep the texts that
        // openZ40 read from the scenario.
        QTest::newRow("zoom and wheel steps")
            << parseObject(R"({"code": 1, "DataList": [
                  {"ID": 1, "KeyType": 15, "KeyInfo": {"sKeyCode": 3}, "keyRollerType": true, "KeyName": "LeftRoller"},
                  {"ID": 2, "KeyType": 4, "KeyInfo": {"MouseKeyList": [1], "VerticalRoller": 0, "HorizontalRoller": 3},
                   "keyRollerType": true, "KeyName": "RightRoller"},
                  {"ID": 5, "KeyType": 5, "KeyInfo": {"SKeyType": 1, "ClickCount": 2},
                   "keyRollerType": true, "KeyName": "ClickRoller"}]})")
            << QStringList{"Zoom In", "Scroll Right", "Scroll Up", "Scroll Down", "Double Click"}
            << QStringList();
        QTest::newRow("a failed read") << parseObject(R"({"code": 0, "DataList": []})") << scenario
                                       << QStringList{"error: Failed to get Rollerkey information"};
    }

    void readBack()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, toasts);
        openZ40();
        // The handler is called directly, without a device read, so the reply's content is the one
        // thing that varies between rows.
        m_s->remap->onKeyRollerInfoList(reply.toVariantMap());
        // The leading :: is needed because the fetched list hides the helper of the same name.
        QCOMPARE(::texts(m_s->remap), texts);
        QCOMPARE(m_s->toastTexts(), toasts);
    }

    // A choice lives on the device: its saved state holds it, and a new session reads it back.
    void choiceSurvivesARestart()
    {
        openZ40();
        QVERIFY(m_s->remap->setRollerKeyInfo(1, 4));
        // The file is read right after this, so the pending state has to be on disk first.
        VirtualDevices::flush();
        QFile saved(QDir(VirtualDevices::stateFolder()).filePath("kbz.json"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonObject state = QJsonDocument::fromJson(saved.readAll()).object();
        // Without this flag a state file that has no BackRoller entry would let the loop, and the
        // test, pass unchecked.
        bool found = false;
        for (const QJsonValue &entry : state.value("RollerKeyInfoList").toArray()) {
            const QJsonObject e = entry.toObject();
            if (e.value("KeyName").toString() == "BackRoller") {
                QCOMPARE(e.value("KeyType").toInt(), 15);
                // The write carried 253 as verRoller; the stored entry, like the replies in
                // readBack_data, holds it as sKeyCode.
                QCOMPARE(e.value("KeyInfo").toObject().value("sKeyCode").toInt(), 253);
                found = true;
            }
        }
        QVERIFY2(found, saved.fileName().toUtf8().constData());

        // The new session is constructed before the assignment destroys the old one, so the two
        // overlap for a moment.
        m_s = std::make_unique<RemapSession>();
        openZ40(false);
        QCOMPARE(m_s->remap->knobs()->backRollerText(), QStringLiteral("Zoom out"));
    }
};

ORVANE_TEST_MAIN(TestKnob)
#include "tst_knob.moc"
