/*
 * Drives the DKS editor through short text steps and checks the state they leave behind. Each data
 * row gets a fresh session: run() turns one step into one call on the editor or the writer, and
 * editor() then compares a map of expected values with the pending slots, the names shown, the
 * written record or a property of a state object. Steps build on each other, so their order within
 * a row matters. A second test calls the press and release rules directly on flag maps, with no
 * session calls of its own.
 */
#include "advancedkeys.h"
#include "keyboard/dksrules.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;
using namespace advancedkeys;

// The DKS editor as the panel drives it: characters picked from the palette and dropped on the
// four round buttons, sliders snapped to points, names removed, a DKS key loaded, and Apply.
class TestDks : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup(), which Qt Test runs around each data row, so no
    // slot or slider position carries over from one row to the next.
    std::unique_ptr<RemapSession> m_s;

    // One editing step: "pick A", "drop 2", "slide 1 3", "remove 3 0", "load <KeyInfo JSON>",
    // "apply".
    void run(const QString &step)
    {
        // Only the first words are used as arguments. A load step holds JSON with spaces of its
        // own, so it is cut up here too, and its branch goes back to the uncut step.
        const QStringList words = step.split(QLatin1Char(' '));
        KBRemapManager *remap = m_s->remap;
        if (words.at(0) == "pick") {
            // A failing check in this helper returns from run() alone. The caller has to ask
            // currentTestFailed() before it goes on to the next step.
            QVERIFY2(pick(*m_s, words.at(1)), qPrintable(step));
        } else if (words.at(0) == "drop") {
            remap->editors()->onRoundBtnClicked(words.at(1).toInt());
        } else if (words.at(0) == "slide") {
            remap->editors()->dragSlider(words.at(1).toInt(), words.at(2).toInt());
        } else if (words.at(0) == "remove") {
            remap->editors()->removeCharacter(words.at(1).toInt(), words.at(2).toInt());
        } else if (words.at(0) == "load") {
            // A key whose read-back was a DKS assignment, clicked with nothing in hand.
            const int key = m_s->key("Tab");
            // Both values must be on the cap before the click below, since the click is what makes
            // the editor load them.
            m_s->setCapValue(key, "state", "DKS");
            // The 5 skips "load " with its space and leaves the JSON whole, line breaks included.
            m_s->setCapValue(key, "keyInfo", parseObject(step.mid(5).toUtf8().constData()).toVariantMap());
            remap->onDeviceKeyClicked(key);
        } else if (words.at(0) == "apply") {
            // The type is chosen before the write. The same 12 is the key under which editor()
            // reads the pending slots and the KeyType it expects in the record.
            remap->writer()->setType(12);
            remap->writer()->setKeyInfo();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    void init()
    {
        m_s = std::make_unique<RemapSession>();
        // When the page does not open, the failed check makes Qt Test skip the row, so the steps
        // do not run against a half-built session.
        QVERIFY(openPage(*m_s, RemapSession::builtInKeyboard()));
        m_s->remap->tabs()->setModuleName("DKS");
    }

    void cleanup() { m_s.reset(); }

    void editor_data()
    {
        // Steps run from left to right. The expected values are read once, after the last step, so
        // a row cannot check a state in between.
        QTest::addColumn<QStringList>("steps");
        // "<slot>.<flag>" a flag of a pending slot, "slots" the pending slots, "names<k>" the names
        // round button k shows, "record" the key write; anything else a manager property.
        QTest::addColumn<QVariantMap>("expected");

        // A drop alone gives a tap: press and release both sit at point 2, and point 1 stays
        // untouched. A has code 4, the first free slot is "1", and the hand is empty again
        // afterwards.
        QTest::newRow("a tap on button 2") << QStringList{"pick A", "drop 2"}
                                           << QVariantMap{{"1.positionTwoPress", 1},
                                                          {"1.positionTwoRelease", 1},
                                                          {"1.positionOneRelease", 0},
                                                          {"1.code", 4},
                                                          {"count", 1},
                                                          {"enabled", true},
                                                          {"roundBtn2Activated", true},
                                                          {"displayed", false},
                                                          {"names2", QStringList{"A"}}};
        // The drop puts press and release at point 1. The slide to 3 moves the release, so flag
        // one goes to 0 and flag three to 1, while the press stays where it was.
        QTest::newRow("button 1 snapped to point 3")
            << QStringList{"pick A", "drop 1", "slide 1 3"}
            << QVariantMap{
                   {"1.positionOnePress", 1}, {"1.positionOneRelease", 0}, {"1.positionThreeRelease", 1}};
        // After the first three steps A is pressed at 2 and released at 4. The hold from 1 then
        // ends at point 2, where A already has a press, so no release is set at 2 and the one at 4
        // must survive.
        QTest::newRow("a hold 2 to 4, then slider 1 at point 2")
            << QStringList{"pick A", "drop 2", "slide 2 4", "pick A", "drop 1", "slide 1 2"}
            << QVariantMap{{"1.positionOnePress", 1},    {"1.positionOneRelease", 0},
                           {"1.positionTwoPress", 1},    {"1.positionTwoRelease", 0},
                           {"1.positionFourRelease", 1}, {"count", 1}};
        // Here slider 1 is moved to point 2 before button 1 holds anything. Bringing it back to 1
        // after the drop must put a release at 1 without taking away the one that belongs to the
        // tap at 2.
        QTest::newRow("a tap at 2, then slider 1 back at point 1")
            << QStringList{"pick A", "drop 2", "slide 1 2", "pick A", "drop 1", "slide 1 1"}
            << QVariantMap{{"1.positionTwoRelease", 1}, {"1.positionOneRelease", 1}};
        // Four characters spread over three buttons use up the slots, so E gets none and button 4
        // stays inactive. The refused drop must still empty the hand, hence displayed is false.
        QTest::newRow("a fifth character is refused")
            << QStringList{"pick A", "drop 1", "pick B", "drop 1", "pick C",
                           "drop 2", "pick D", "drop 3", "pick E", "drop 4"}
            << QVariantMap{{"count", 4},
                           {"slots", QStringList{"1", "2", "3", "4"}},
                           {"roundBtn4Activated", false},
                           {"displayed", false},
                           {"names1", QStringList{"A", "B"}}};
        // All four slots are taken, yet A may go on button 3 because it reuses slot 1 and only
        // adds a press there. The second drop of A on button 3 changes nothing.
        QTest::newRow("a chosen character goes on another button, not twice on one")
            << QStringList{"pick A", "drop 1", "pick B", "drop 1", "pick C", "drop 1",
                           "pick D", "drop 1", "pick A", "drop 3", "pick A", "drop 3"}
            << QVariantMap{{"count", 4}, {"1.positionThreePress", 1}, {"names3", QStringList{"A"}}};
        // With its last press gone the slot goes too. The slider, which had been moved to 4, must
        // return to the button's own point 3.
        QTest::newRow("removing button 3's only name")
            << QStringList{"pick A", "drop 3", "slide 3 4", "remove 3 0"}
            << QVariantMap{
                   {"roundBtn3Activated", false}, {"releasePosition3", 3},  {"count", 0}, {"enabled", false},
                   {"slots", QStringList()},      {"names3", QStringList()}};
        // A has presses at 1 and 2 in one slot. Taking away the first leaves the second, so the
        // slot, the count of 1 and the name on button 2 stay.
        QTest::newRow("removing one press keeps the slot")
            << QStringList{"pick A", "drop 1", "pick A", "drop 2", "remove 1 0"}
            << QVariantMap{
                   {"1.positionOnePress", 0}, {"1.positionTwoPress", 1},     {"count", 1},
                   {"enabled", true},         {"roundBtn1Activated", false}, {"names2", QStringList{"A"}}};
        // The second number is the zero-based place in the button's list, so "remove 1 1" takes B
        // out of A, B, C and leaves no gap between A and C.
        QTest::newRow("removing a middle name moves the later ones up")
            << QStringList{"pick A", "drop 1", "pick B", "drop 1", "pick C", "drop 1", "remove 1 1"}
            << QVariantMap{{"count", 2}, {"names1", QStringList{"A", "C"}}, {"roundBtn1Activated", true}};
        // C on button 4 was never applied. Loading a key must clear it, or the editor would mix
        // the old names with those of the loaded key.
        QTest::newRow("a loaded key replaces the names shown")
            << QStringList{"pick C", "drop 4",
                           R"(load {"KeyList": [{"KeyID": 0, "KeyCode": 4, "PositionOnePress": 1,
                                                 "PositionOneRelease": 1}]})"}
            << QVariantMap{{"names1", QStringList{"A"}},
                           {"names4", QStringList()},
                           {"roundBtn4Activated", false},
                           {"count", 1}};
        // The entry with code 0 is left out, and the others keep their numbers: KeyID 0 and 2
        // become slots "1" and "3", and go back as 0 and 2 in the record. The PressOne to
        // ReleaseTwo values are not in the loaded JSON but must be in what is written.
        QTest::newRow("a loaded key list with a zero code, applied")
            << QStringList{R"(load {"KeyList": [
                   {"KeyID": 0, "KeyCode": 4, "PositionOnePress": 1, "PositionOneRelease": 0,
                    "PositionTwoPress": 0, "PositionTwoRelease": 0, "PositionThreePress": 0,
                    "PositionThreeRelease": 1, "PositionFourPress": 0, "PositionFourRelease": 0},
                   {"KeyID": 1, "KeyCode": 0},
                   {"KeyID": 2, "KeyCode": 5, "PositionOnePress": 0, "PositionOneRelease": 0,
                    "PositionTwoPress": 1, "PositionTwoRelease": 1, "PositionThreePress": 0,
                    "PositionThreeRelease": 0, "PositionFourPress": 0, "PositionFourRelease": 0}]})",
                           "apply"}
            << QVariantMap{{"slots", QStringList{"1", "3"}},
                           {"count", 2},
                           {"enabled", true},
                           {"moduleName", "DKS"},
                           {"releasePosition1", 3},
                           {"releasePosition2", 2},
                           {"names1", QStringList{"A"}},
                           {"names2", QStringList{"B"}},
                           {"record", parseObject(R"({"PressOne": 20, "PressTwo": 330, "ReleaseOne": 330,
                      "ReleaseTwo": 20, "KeyList": [
                      {"KeyID": 0, "KeyCode": 4, "PositionOnePress": 1, "PositionOneRelease": 0,
                       "PositionTwoPress": 0, "PositionTwoRelease": 0, "PositionThreePress": 0,
                       "PositionThreeRelease": 1, "PositionFourPress": 0, "PositionFourRelease": 0},
                      {"KeyID": 2, "KeyCode": 5, "PositionOnePress": 0, "PositionOneRelease": 0,
                       "PositionTwoPress": 1, "PositionTwoRelease": 1, "PositionThreePress": 0,
                       "PositionThreeRelease": 0, "PositionFourPress": 0, "PositionFourRelease": 0}]})")
                                          .toVariantMap()}};
    }

    void editor()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVariantMap, expected);
        for (const QString &step : steps) {
            // Stops at the first failed step. Otherwise later steps would act on a state the row
            // did not intend and hide the real cause.
            run(step);
            if (QTest::currentTestFailed())
                return;
        }
        KBRemapManager *remap = m_s->remap;
        const QVariantMap dks = remap->writer()->pendingKeyInfos().value(12);
        // The map is sorted by key, so checks run in that order and not in the order the row lists
        // them.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString &what = it.key();
            QVariant actual;
            if (what == "slots") {
                actual = QStringList(dks.keys());
            } else if (what.startsWith("names")) {
                const int position = what.mid(5).toInt();
                // The number after "names" is used as it stands, with no shift to zero. Each
                // button gives four places, and the unused ones are empty strings that are taken
                // out before the comparison.
                QStringList names = remap->dks()->names().value(position).toStringList();
                QCOMPARE(names.size(), 4);
                names.removeAll(QString());
                actual = names;
            } else if (what == "record") {
                const QJsonArray records = writtenRecords();
                // Exactly one record is expected, so a second write by the same Apply fails the
                // row.
                QCOMPARE(records.size(), 1);
                QCOMPARE(records.at(0).toObject().value("KeyType").toInt(), 12);
                actual = records.at(0).toObject().value("KeyInfo").toObject().toVariantMap();
            } else if (what.contains('.')) {
                // "1.positionTwoPress" splits at the dot into slot "1" and flag
                // "positionTwoPress". A missing slot gives an empty map and so an invalid value,
                // which does not match an expected number.
                actual = dks.value(what.section('.', 0, 0)).toMap().value(what.section('.', 1));
            } else {
                // The editor's points and count, the character in hand and the tabs live on state objects.
                const QByteArray name = what.toLatin1();
                // The manager is the fallback. If more than one state object had a property of
                // this name, the last in the list would be read.
                QObject *owner = remap;
                for (QObject *state :
                     {static_cast<QObject *>(remap->dks()), static_cast<QObject *>(remap->held()),
                      static_cast<QObject *>(remap->tabs())}) {
                    if (state->metaObject()->indexOfProperty(name) >= 0)
                        owner = state;
                }
                actual = owner->property(name);
            }
            // Prints both values first, because the failure message below carries only the key.
            if (actual != it.value())
                qWarning() << what << actual << "expected" << it.value();
            QVERIFY2(actual == it.value(), qPrintable(what));
        }
        // Every slot's character is marked on the palette, and nothing else.
        int selected = 0;
        // Counts over the whole palette, so a mark left behind by a removed or replaced character
        // is caught as well as a missing one.
        for (QQuickItem *control : m_s->characterControls())
            selected += control->property("selected").toBool() ? 1 : 0;
        QCOMPARE(selected, remap->dks()->count());
    }

    // The rules by themselves, where the editor cannot reach them in one step.
    void releaseRules_data()
    {
        QTest::addColumn<QVariantMap>("slot");
        QTest::addColumn<int>("point");
        // The return value of removePress(): true while the slot still has a press, false when the
        // last one has gone and the slot can be dropped.
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QVariantMap>("after");

        QTest::newRow("last press leaves")
            << QVariantMap{{"positionTwoPress", 1}, {"positionTwoRelease", 1}} << 2 << false << QVariantMap();
        // The hold from 1 ends where the press at 2 begins, so it has no release flag of its own.
        // Once that press goes, the release at 3 that belonged to it must be replaced by one at 2.
        QTest::newRow("press 2 of a 1-to-2 hold hands the release to point 2")
            << QVariantMap{{"positionOnePress", 1}, {"positionTwoPress", 1}, {"positionThreeRelease", 1}} << 2
            << true << QVariantMap{{"positionTwoRelease", 1}, {"positionThreeRelease", 0}};
        // The hold from 3 ended at the press at 4. When that press goes, the release at 4 stays
        // and now closes the hold from 3.
        QTest::newRow("press 4 with a hold from 3 moves its release to 4")
            << QVariantMap{{"positionThreePress", 1}, {"positionFourPress", 1}, {"positionFourRelease", 1}}
            << 4 << true << QVariantMap{{"positionFourRelease", 1}, {"positionThreeRelease", 0}};
    }

    void releaseRules()
    {
        QFETCH(QVariantMap, slot);
        QFETCH(int, point);
        QFETCH(bool, kept);
        QFETCH(QVariantMap, after);
        dks::Flags flags = dks::flagsOf(slot);
        QCOMPARE(dks::removePress(flags, point), kept);
        QVariantMap written;
        dks::writeFlags(written, flags);
        // Only the flags named in the row are compared, so the first row checks just the return
        // value. A flag that was not written reads as 0.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(written.value(it.key()).toInt(), it.value().toInt());
    }
};

ORVANE_TEST_MAIN(TestDks)
#include "tst_dks.moc"
