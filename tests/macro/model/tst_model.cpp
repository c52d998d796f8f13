/*
 * Exercises the event list behind the macro editor: the buffer space each row costs, the pairing
 * of presses with releases, the clean-up before a save, and the conversion to and from the
 * device's form. The tests write rows as short strings, which rows() turns into events and texts()
 * turns back for comparison. Most tests fill the model with resetMacroList(), do one operation,
 * and compare both the rows and usedLength(). The playback mode must be set before that operation,
 * because on a mouse it decides how rows are paired and cleaned up.
 */
#include "core/clock.h"
#include "core/promptmanager.h"
#include "macro/macromanager.h"
#include "macro/macromodel.h"
#include "messagelog.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// A row as the tests write it: "A+" a press, "A-" a release, "d20" a delay, "m600,0" a move,
// "w1" a vertical wheel step.
MacroEvent row(const QString &text)
{
    MacroEvent e;
    // Rows start out marked as edited, so saveAndUndo() can show that a save clears the mark.
    e.changed = true;
    // The digit is required so that a key name beginning with "d" is still read as a key. The
    // comma does the same for "m" below.
    if (text.startsWith('d') && text.size() > 1 && text.at(1).isDigit()) {
        e.type = MacroEvent::Delay;
        e.delay = text.mid(1).toInt();
    } else if (text.startsWith('m') && text.contains(',')) {
        e.type = MacroEvent::Move;
        const QStringList xy = text.mid(1).split(',');
        e.coordinateX = xy.at(0).toInt();
        e.coordinateY = xy.at(1).toInt();
    } else if (text.startsWith('w')) {
        e.type = MacroEvent::VerticalWheel;
        // The sign is kept: "w-1" gives -1 and the name "backwheel", "w1" gives 1 and
        // "forwardwheel".
        e.keyCode = text.mid(1).toInt();
        e.name = e.keyCode > 0 ? QStringLiteral("forwardwheel") : QStringLiteral("backwheel");
    } else {
        // The code depends only on the kind of row: every key gets 4 and every button 240,
        // whatever its name. "B-" therefore carries the same code as "A-", and tests that use
        // these rows compare names.
        e.type = text.startsWith(QLatin1String("Left")) ? MacroEvent::Button : MacroEvent::Key;
        e.name = text.left(text.size() - 1);
        e.keyPressed = text.endsWith('+');
        e.keyCode = e.type == MacroEvent::Button ? 240 : 4;
    }
    return e;
}

QVector<MacroEvent> rows(const QStringList &texts)
{
    QVector<MacroEvent> out;
    for (const QString &t : texts)
        out.append(row(t));
    return out;
}

// Leaves out key codes and the edited mark. Row types without a case of their own are written like
// keys.
QStringList texts(const MacroModel &model)
{
    QStringList out;
    for (const MacroEvent &e : model.events()) {
        switch (e.type) {
        case MacroEvent::Delay:
            out.append(QStringLiteral("d%1").arg(e.delay));
            break;
        case MacroEvent::Move:
            out.append(QStringLiteral("m%1,%2").arg(e.coordinateX).arg(e.coordinateY));
            break;
        case MacroEvent::VerticalWheel:
            out.append(QStringLiteral("w%1").arg(e.keyCode));
            break;
        default:
            out.append(e.name + (e.keyPressed ? '+' : '-'));
        }
    }
    return out;
}
} // namespace

class TestMacroModel : public QObject
{
    Q_OBJECT

    PromptManager m_prompt;
    // The model gets this device as a raw pointer, so it is kept here until cleanup(), when the
    // test's local model is already gone.
    QSharedPointer<BaseDevice> m_device;

    // To be called once in a test, since a second call replaces the device that the first model
    // points to. A device that cannot be opened gives a null model, which the callers check.
    std::unique_ptr<MacroModel> model(const QString &id)
    {
        m_device = openScenarioDevice(id);
        if (!m_device)
            return {};
        return std::make_unique<MacroModel>(m_device.data(), &m_prompt);
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        // Started once for all tests, with the shared scenario unchanged.
        QVERIFY(startVirtualDevices(scenarioPath(QStringLiteral("macros.json"))));
    }
    void cleanup() { m_device.reset(); }

    // A limit of 10: the macro itself takes 4, a key event 3; delays cost only in the first row.
    void bufferLimit()
    {
        auto m = model(QStringLiteral("kbsmall"));
        QVERIFY(m);
        QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
        QCOMPARE(m->bufferLimit(), 10);
        QVERIFY(m->append(0, "A", 4, true, 0, 0, 0));
        QVERIFY(m->append(2, "", 0, false, 50, 0, 0)); // free after the first row
        QVERIFY(m->append(0, "A", 4, false, 0, 0, 0));
        // The sum is 4 for the macro, 3 for the press, 0 for the delay in the second row and 3 for
        // the release.
        QCOMPARE(m->usedLength(), 10);
        QVERIFY(toasts.isEmpty());
        // One more key would make 13 against a limit of 10. It is refused with the list left as it
        // was, and inserting in the middle is refused in the same way.
        QVERIFY(!m->append(0, "B", 5, true, 0, 0, 0));
        QCOMPARE(m->count(), 3);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("normal"));
        QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("Recording reaches the maximum length"));
        QVERIFY(!m->insertAtIndex(0, "B", 5, true, 0, 0, 0, 0));
        QCOMPARE(m->count(), 3);
    }

    void delayCost_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("cost");
        QTest::newRow("first row of an empty list") << QStringList() << 0 << 3;
        QTest::newRow("inserted at 1") << QStringList{"A+"} << 1 << 0;
        // The delay becomes the first row and pushes the press to the second, so it has to be paid
        // for.
        QTest::newRow("inserted at 0") << QStringList{"A+"} << 0 << 3;
    }
    void delayCost()
    {
        QFETCH(QStringList, before);
        QFETCH(int, position);
        QFETCH(int, cost);
        auto m = model(QStringLiteral("kbm"));
        QVERIFY(m);
        m->resetMacroList(rows(before));
        // Comparing with the length before the insertion leaves out what the macro and the earlier
        // rows cost.
        const int used = m->usedLength();
        QVERIFY(m->insertAtIndex(2, "", 0, false, 10, 0, 0, position));
        QCOMPARE(m->usedLength() - used, cost);
        QVERIFY(m->unsaved());
    }

    void deletePairs_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("used");
        // These rows cost 4 + 3 + 3 + 0 + 3 = 13: the delay in front counts, the one between the
        // keys does not. An emptied list still costs the 4 of the macro itself.
        const QStringList aWithDelays{"d10", "A+", "d50", "A-"};
        QTest::newRow("keyboard press takes its release and both delays")
            << "kbm" << 1 << aWithDelays << 1 << QStringList() << 4;
        QTest::newRow("keyboard release takes its press")
            << "kbm" << 1 << aWithDelays << 3 << QStringList() << 4;
        QTest::newRow("mouse mode 1 pairs as well") << "msm" << 1 << aWithDelays << 1 << QStringList() << 4;
        // Without pairing only the press goes. The delay in front, the release and the macro
        // remain: 3 + 3 + 4 = 10.
        QTest::newRow("mouse mode 2 deletes the row alone")
            << "msm" << 2 << aWithDelays << 1 << QStringList{"d10", "d50", "A-"} << 10;
        // The deleted delay is not in the first row, so the length stays at 13.
        QTest::newRow("a delay goes alone")
            << "kbm" << 1 << aWithDelays << 2 << QStringList{"d10", "A+", "A-"} << 13;
        // With no release to look for, the press still takes the delay before it. "B-" is left, at
        // 4 + 3 = 7.
        QTest::newRow("press without release")
            << "kbm" << 1 << QStringList{"B-", "d5", "A+"} << 2 << QStringList{"B-"} << 7;
    }
    void deletePairs()
    {
        QFETCH(QString, device);
        QFETCH(int, mode);
        QFETCH(QStringList, before);
        QFETCH(int, deleted);
        QFETCH(QStringList, after);
        QFETCH(int, used);
        auto m = model(device);
        QVERIFY(m);
        // Deleting looks at the mode, so it has to be set first. On the keyboard rows it is 1
        // throughout.
        m->playback()->setMacroPlaybackMode(mode);
        m->resetMacroList(rows(before));
        m->deleteAtIndex(deleted);
        QCOMPARE(texts(*m), after);
        QCOMPARE(m->count(), after.size());
        QCOMPARE(m->usedLength(), used);
    }

    void modifyPartner_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("after");
        // The partner is found across the delay between the two rows.
        QTest::newRow("another key renames the release") << 0 << "B" << QStringList{"B+", "d5", "B-"};
        // A wheel step has no release, so the old one would be left without a press. The delay
        // stays where it was.
        QTest::newRow("a wheel step drops the release") << 5 << "forwardwheel" << QStringList{"w1", "d5"};
    }
    void modifyPartner()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QStringList, after);
        auto m = model(QStringLiteral("kbm"));
        QVERIFY(m);
        m->resetMacroList(rows({"A+", "d5", "A-"}));
        // The row at index 0 is changed. The fourth argument has a meaning for a key only, as a
        // wheel step is neither pressed nor released.
        m->modifyAtIndex(type, name, type == 0 ? 5 : 1, true, 0, 0, 0, 0);
        QCOMPARE(texts(*m), after);
        QVERIFY(m->unsaved());
    }

    void normalise_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("addedBytes");
        // The sum of 40000 is cut to 30000. The length does not change, because the second delay
        // was free and the first is still there.
        QTest::newRow("delays merge and stop at 30 s")
            << "kbm" << 1 << QStringList{"d20000", "d20000"} << QStringList{"d30000"} << -0;
        // The sum of 1200 is cut to 999, and the row that disappears gives back 6.
        QTest::newRow("moves merge and stop at 999")
            << "kbm" << 1 << QStringList{"m600,0", "m600,0"} << QStringList{"m999,0"} << -6;
        // The press is put directly before its release and costs 3 like any key event.
        QTest::newRow("a lone release gets its press")
            << "kbm" << 1 << QStringList{"B-"} << QStringList{"B+", "B-"} << 3;
        QTest::newRow("open presses stay open")
            << "kbm" << 1 << QStringList{"B+", "d5"} << QStringList{"B+", "d5"} << 0;
        // The added 20 ms delay is free, as it is not in the first row.
        QTest::newRow("mouse mode 2 ending on a release gets a delay")
            << "msm" << 2 << QStringList{"Left+", "d10", "Left-"}
            << QStringList{"Left+", "d10", "Left-", "d20"} << 0;
        // A delay after the last press has nothing to separate, so it goes. It was free, and the
        // length stays the same.
        QTest::newRow("mouse mode 2 ending on a press loses its delay")
            << "msm" << 2 << QStringList{"Left+", "d10"} << QStringList{"Left+"} << 0;
        QTest::newRow("mouse mode 2 wheel after a key gets a delay between")
            << "msm" << 2 << QStringList{"Left+", "w1"} << QStringList{"Left+", "d20", "w1"} << 0;
    }
    void normalise()
    {
        QFETCH(QString, device);
        QFETCH(int, mode);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, addedBytes);
        auto m = model(device);
        QVERIFY(m);
        m->playback()->setMacroPlaybackMode(mode);
        m->resetMacroList(rows(before));
        // Filling the model does not normalise the rows, so the length here is the one before the
        // clean-up.
        const int used = m->usedLength();
        m->filterThenUpdateView();
        QCOMPARE(texts(*m), after);
        QCOMPARE(m->count(), after.size());
        QCOMPARE(m->usedLength() - used, addedBytes);
    }

    // Save refuses a list the buffer cannot hold; undo brings back the last saved state at once.
    void saveAndUndo()
    {
        auto m = model(QStringLiteral("kbsmall"));
        QVERIFY(m);
        QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
        m->resetMacroList(rows({"A+", "A-"}));
        // Makes these two rows and the current playback settings the state that undo() returns to.
        m->commitMacroList();
        m->playback()->setTimesOfCycle(3);
        QVERIFY(m->unsaved());
        // Unsaved is judged against the committed values, so setting the count back to 1 is enough
        // to clear it.
        m->playback()->setTimesOfCycle(1);
        QVERIFY(!m->unsaved());

        // The limit of 10 is already used up, but a delay behind the first row is free and so
        // still fits.
        QVERIFY(m->insertAtIndex(2, "", 0, false, 10, 0, 0, 1));
        m->playback()->setMacroPlaybackMode(3);
        // A single step takes back both the inserted row and the changed mode.
        m->undo();
        QCOMPARE(texts(*m), QStringList({"A+", "A-"}));
        QCOMPARE(m->playback()->macroPlaybackMode(), 1);
        QVERIFY(!m->unsaved());

        // A lone release on a full buffer: normalising adds its press, and then it is too long.
        m->resetMacroList(rows({"A+", "A-", "B-"}));
        // With the added press the list would need 4 + 4 * 3 = 16 against a limit of 10. The popup
        // is an error here, not the "normal" one shown when a single row is refused.
        QVERIFY(!m->saveMacroList());
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("error"));
        QCOMPARE(toasts.last().at(1).toString(),
                 QStringLiteral("Recording reaches the maximum length, please delete elements"));

        m->resetMacroList(rows({"A+", "A-"}));
        // Changing a key in place costs nothing extra, so the list stays at exactly 10 and can be
        // saved.
        m->modifyAtIndex(0, "B", 5, true, 0, 0, 0, 0);
        QVERIFY(m->saveMacroList());
        QVERIFY(!m->unsaved());
        QVERIFY(!m->getMacroListElement(0).changed);
    }

    void encoding()
    {
        auto m = model(QStringLiteral("kbm"));
        QVERIFY(m);
        // One row of each kind that the encoding treats differently: key, delay, move, wheel and
        // button.
        QVector<MacroEvent> list = rows({"A+", "d20", "m3,-4", "w-1", "Left-"});
        list[3].type = MacroEvent::VerticalWheel;
        m->resetMacroList(list);
        // Each entry holds only the fields of its type, and an extra one would fail the
        // comparison. A wheel step has no "Action", because its direction is in the sign of
        // "KeyCode".
        const QVariantList expected{
            QVariantMap{{"Type", 0}, {"KeyCode", 4}, {"Action", 1}},
            QVariantMap{{"Type", 2}, {"Delay", 20}},
            QVariantMap{{"Type", 3}, {"X", 3}, {"Y", -4}},
            QVariantMap{{"Type", 5}, {"KeyCode", -1}},
            QVariantMap{{"Type", 1}, {"KeyCode", 240}, {"Action", 0}},
        };
        QCOMPARE(m->getMacroList(), expected);
    }

    void decoding_data()
    {
        QTest::addColumn<QVariantMap>("event");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("keypad 0") << QVariantMap{{"Type", 0}, {"KeyCode", 98}, {"Action", 1}} << 0 << "Num 0"
                                  << 98 << true;
        QTest::newRow("keypad 5") << QVariantMap{{"Type", 0}, {"KeyCode", 93}, {"Action", 0}} << 0 << "Num 5"
                                  << 93 << false;
        QTest::newRow("key A") << QVariantMap{{"Type", 0}, {"KeyCode", 4}, {"Action", 1}} << 0 << "A" << 4
                               << true;
        QTest::newRow("left button") << QVariantMap{{"Type", 1}, {"KeyCode", 240}, {"Action", 1}} << 1
                                     << "Left" << 240 << true;
        // A step of 0 points nowhere, so it keeps its type and gets no name.
        QTest::newRow("wheel without direction")
            << QVariantMap{{"Type", 5}, {"KeyCode", 0}} << 5 << "" << 0 << false;
        QTest::newRow("wheel back") << QVariantMap{{"Type", 5}, {"KeyCode", -1}} << 5 << "backwheel" << -1
                                    << false;
        // Type 4 is the horizontal wheel, where a positive step means right. Type 5 is the
        // vertical one.
        QTest::newRow("wheel right") << QVariantMap{{"Type", 4}, {"KeyCode", 1}} << 4 << "rightwheel" << 1
                                     << false;
        // The type is kept as it came, but the code 7 is dropped for -1, since nothing tells how
        // to read it.
        QTest::newRow("unknown type") << QVariantMap{{"Type", 9}, {"KeyCode", 7}} << 9 << "" << -1 << false;
    }
    void decoding()
    {
        QFETCH(QVariantMap, event);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, keyCode);
        QFETCH(bool, pressed);
        m_device = openScenarioDevice(QStringLiteral("kbm"));
        // Decoding needs neither the converters nor the clock, so a null pointer and the system
        // clock will do. The manager is local and gone before cleanup() releases the device.
        MacroManager manager(m_device.data(), &m_prompt, nullptr, Clock::system());
        const QVector<MacroEvent> decoded = manager.decodeMacroList({event});
        QCOMPARE(decoded.size(), 1);
        QCOMPARE(decoded.at(0).type, type);
        QCOMPARE(decoded.at(0).name, name);
        QCOMPARE(decoded.at(0).keyCode, keyCode);
        QCOMPARE(decoded.at(0).keyPressed, pressed);
        // Rows read from the device are not edits, so a macro that was just opened has nothing to
        // mark as changed.
        QVERIFY(!decoded.at(0).changed);
    }
};

// As the class is defined in a source file, the moc output included below has to follow it.
ORVANE_TEST_MAIN(TestMacroModel)
#include "tst_model.moc"
