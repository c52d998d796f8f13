/*
 * Drives the RS and SOCD switches of a remapping session on a virtual keyboard and checks which
 * key records reach that keyboard. A case opens a keyboard page, brings the pairs into a starting
 * state, empties the journal, makes the change under test and then compares the journal with the
 * expected writes. The session is rebuilt around each test row, so pairs, heights and unplugged
 * keyboards do not carry over. The remaining cases check how slider levels convert to heights and
 * which travel limits a load leaves behind.
 */
#include "advancedkeys.h"
#include "keyboard/keypairs.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;
using namespace advancedkeys;

// RS and SOCD pairs as their panels switch them: the key writes each transition sends (from the
// journal), the options that re-write pairs that are on, the travel limits and the slider levels.
class TestRsSocd : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup(), so a row starts with its pairs switched off.
    std::unique_ptr<RemapSession> m_s;

    // "rs1 on", "socd2 off", "mode 2", "priority1 1", "height 30", "quick on".
    void act(const QString &step)
    {
        KBRemapManager *remap = m_s->remap;
        // The first word picks the setter and the rest is its value: "priority1 1" gives
        // "priority1" and "1".
        const QString what = step.section(' ', 0, 0);
        const QString value = step.section(' ', 1);
        // Only the literal "on" counts as on. The steps that take a number ignore this flag and
        // use toInt().
        const bool on = value == "on";
        if (what == "rs1")
            remap->pairs()->setRsBtn1On(on);
        else if (what == "rs2")
            remap->pairs()->setRsBtn2On(on);
        else if (what == "socd1")
            remap->pairs()->setSocdBtn1On(on);
        else if (what == "socd2")
            remap->pairs()->setSocdBtn2On(on);
        else if (what == "mode")
            remap->pairs()->setSocdMode(value.toInt());
        else if (what == "priority1")
            remap->pairs()->setPriorityTrigger1(value.toInt());
        else if (what == "height")
            remap->pairs()->setRsActuationHeight(value.toInt());
        else if (what == "quick")
            remap->pairs()->setSocdQuickTriggerBtnOn(on);
        else
            QFAIL(qPrintable("unknown step " + step));
    }

    // The accepted key writes as "<cap>:<KeyType>", SOCD with ":<PriorityTrigger>".
    QStringList writes() const
    {
        // Journal records name a key by its number, so the caps' layoutKey values are turned into
        // a lookup that lets the expected lists use readable names such as "W".
        QHash<int, QString> capOf;
        for (int cap = 0; cap < m_s->service->caps()->rowCount(); ++cap)
            capOf.insert(m_s->capValue(cap, "layoutKey").toInt(), m_s->capValue(cap, "alias").toString());
        QStringList out;
        for (const QJsonObject &line : journalLines("kb1", {"setKeyInfo"})) {
            // A refused write is in the journal as well. It is skipped here, so the expected lists
            // hold only what the keyboard accepted.
            if (!line.value("result").toBool())
                continue;
            const QJsonObject record = line.value("args").toArray().at(0).toObject();
            QString text = capOf.value(record.value("KeyID").toInt()) + ":" +
                           QString::number(record.value("KeyType").toInt());
            // Only records of type 14 get the third part, so an RS write reads "W:13" and a SOCD
            // write "W:14:1".
            if (record.value("KeyType").toInt() == 14)
                text += ":" +
                        QString::number(record.value("KeyInfo").toObject().value("PriorityTrigger").toInt());
            out << text;
        }
        return out;
    }

private slots:
    void init() { m_s = std::make_unique<RemapSession>(); }
    void cleanup() { m_s.reset(); }

    void transitions_data()
    {
        // The writes of "before" are not compared, only those of "steps". The switches are read at
        // the very end and so show the effect of both.
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("switches"); // rs1 rs2 socd1 socd2 as 0/1

        QTest::newRow("RS on W-S") << "Y45" << QStringList() << QStringList{"rs1 on"}
                                   << QStringList{"W:13", "S:13"} << "1000";
        // The order matters: "rs2 off" gives A and D their own function back (type 1) before "rs1
        // on" writes the new pair.
        QTest::newRow("RS W-S while A-D is on: A and D restored first")
            << "Y45" << QStringList{"rs2 on"} << QStringList{"rs2 off", "rs1 on"}
            << QStringList{"A:1", "D:1", "W:13", "S:13"} << "1000";
        // The SOCD records replace the RS ones directly. There is no "W:1" or "S:1" in between,
        // yet the RS switch ends up off.
        QTest::newRow("SOCD on W-S takes RS off without a restore")
            << "Y45" << QStringList{"rs1 on"} << QStringList{"socd1 on"} << QStringList{"W:14:1", "S:14:0"}
            << "0010";
        // The mode is part of what both pairs are written with, so W-S and then A-D are sent
        // again, with their priorities unchanged.
        QTest::newRow("a mode with both SOCD pairs on writes four keys")
            << "Y45" << QStringList{"socd1 on", "socd2 on"} << QStringList{"mode 2"}
            << QStringList{"W:14:1", "S:14:0", "A:14:1", "D:14:0"} << "0011";
        // Moving the priority swaps the two flags: W goes from 1 to 0 and S from 0 to 1, and both
        // keys are sent.
        QTest::newRow("priority to S") << "Y45" << QStringList{"socd1 on"} << QStringList{"priority1 1"}
                                       << QStringList{"W:14:0", "S:14:1"} << "0010";
        QTest::newRow("an RS height re-writes the pair that is on")
            << "Y45" << QStringList{"rs2 on"} << QStringList{"height 30"} << QStringList{"A:13", "D:13"}
            << "0100";
        QTest::newRow("an option with no pair on writes nothing")
            << "Y45" << QStringList() << QStringList{"quick on", "mode 3"} << QStringList() << "0000";
        QTest::newRow("SOCD off restores both keys")
            << "Y45" << QStringList{"socd2 on"} << QStringList{"socd2 off"} << QStringList{"A:1", "D:1"}
            << "0000";
        // Neither RS nor SOCD may switch on when one key of the pair is absent; S alone is not
        // written either.
        QTest::newRow("no W on the layout: the pair is refused")
            << "NW KB" << QStringList() << QStringList{"rs1 on", "socd1 on"} << QStringList() << "0000";
        QTest::newRow("A-D still works without W")
            << "NW KB" << QStringList() << QStringList{"rs2 on"} << QStringList{"A:13", "D:13"} << "0100";
    }

    // Runs the steps of a row through act() and compares both the order of the accepted writes and
    // the final state of the four switches.
    void transitions()
    {
        QFETCH(QString, keyboard);
        QFETCH(QStringList, before);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, written);
        QFETCH(QString, switches);
        QVERIFY(openPage(*m_s, RemapSession::renamed(RemapSession::builtInKeyboard(), keyboard)));
        for (const QString &step : before)
            act(step);
        // Drops the writes made by opening the page and by "before", so that only the steps under
        // test are compared.
        VirtualDevices::clearJournal();
        for (const QString &step : steps)
            act(step);
        QCOMPARE(writes(), written);
        KBRemapManager *remap = m_s->remap;
        // The four switches are joined into one string, so a failed comparison shows at once which
        // of them is wrong.
        const QString actual = QStringLiteral("%1%2%3%4")
                                   .arg(int(remap->pairs()->rsBtn1On()))
                                   .arg(int(remap->pairs()->rsBtn2On()))
                                   .arg(int(remap->pairs()->socdBtn1On()))
                                   .arg(int(remap->pairs()->socdBtn2On()));
        QCOMPARE(actual, switches);
    }

    // What one RS key carries: its own function and its partner's number.
    void rsRecord()
    {
        QVERIFY(openPage(*m_s, RemapSession::builtInKeyboard()));
        m_s->remap->pairs()->setRsBtn1On(true);
        // The first key of the pair comes first: record 0 is W and record 1 is S, each naming the
        // other as its partner.
        const QJsonArray records = writtenRecords();
        QCOMPARE(records.size(), 2);
        const int w = m_s->key("W");
        const int s = m_s->key("S");
        const QJsonObject first = records.at(0).toObject();
        QCOMPARE(first.value("KeyID").toInt(), m_s->capValue(w, "layoutKey").toInt());
        const QJsonObject info = first.value("KeyInfo").toObject();
        QCOMPARE(info.value("CorrelationKeyID").toInt(), m_s->capValue(s, "layoutKey").toInt());
        QCOMPARE(info.value("KeyType").toInt(), 1);
        QCOMPARE(info.value("KeyCode").toInt(), m_s->capValue(w, "keyCode").toInt());
        // 49 is the height in force before the slider has been touched. It belongs to level 36: 36
        // * 350 / 255 = 49.4, rounded to 49, which the label shows as 0.49 mm.
        QCOMPARE(info.value("TriggerValue").toInt(), 49);
        QCOMPARE(m_s->capValue(w, "state").toString(), QStringLiteral("RS"));
        QCOMPARE(m_s->capValue(w, "tglTextRsocd").toString(), QStringLiteral("36(≈0.49mm)"));
        QCOMPARE(records.at(1).toObject().value("KeyInfo").toObject().value("CorrelationKeyID").toInt(),
                 m_s->capValue(w, "layoutKey").toInt());
    }

    // Switching a pair off while a key cannot be written back leaves the switch on.
    void failedRestoreKeepsThePairOn_data()
    {
        QTest::addColumn<int>("failingWrite"); // 1: W, 2: S
        QTest::addColumn<QStringList>("written");
        // With the keyboard gone before the first write, nothing is accepted. In the second row W
        // is already restored when S fails, and that write is not undone.
        QTest::newRow("W fails") << 1 << QStringList();
        QTest::newRow("S fails") << 2 << QStringList{"W:1"};
    }

    // A pair counts as off only when both keys are restored. After a failure the property is still
    // true, but a change signal is needed all the same, so that a switch already moved to off
    // reads the value again.
    void failedRestoreKeepsThePairOn()
    {
        QFETCH(int, failingWrite);
        QFETCH(QStringList, written);
        QVERIFY(openPage(*m_s, RemapSession::builtInKeyboard()));
        m_s->remap->pairs()->setRsBtn1On(true);
        VirtualDevices::clearJournal();
        // Attached after the pair was switched on, so it counts only what the attempt to switch
        // off emits.
        QSignalSpy changed(m_s->remap->pairs(), &KBRemapPairsState::rsBtn1OnChanged);
        // The keyboard goes away once the writes before the failing one are through.
        int saves = 0;
        // Runs after a save. For failingWrite 2 the first save makes saves 1, which equals 2 - 1,
        // and the keyboard is unplugged between W and S.
        const auto unplugAfter = [&saves, failingWrite](const QVariantMap &) {
            if (++saves == failingWrite - 1)
                VirtualDevices::unplug("kb1");
        };
        // The callback cannot cover a failing first write: it counts up before comparing, so saves
        // never equals 0. The keyboard is unplugged up front instead.
        if (failingWrite == 1)
            VirtualDevices::unplug("kb1");
        else
            m_s->records.afterSave = unplugAfter;
        m_s->remap->pairs()->setRsBtn1On(false);
        QCOMPARE(writes(), written);
        QCOMPARE(m_s->remap->pairs()->rsBtn1On(), true);
        QCOMPARE(changed.count(), 1); // the panel's switch goes back on
    }

    void slider_data()
    {
        // The rows fit level * travel / 255, rounded to the nearest whole number: 22 * 350 / 255 =
        // 30.2 gives 30, and 204 * 350 / 255 is exactly 280.
        QTest::addColumn<int>("travel");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("height");
        QTest::newRow("36 at 350") << 350 << 36 << 49;
        QTest::newRow("lowest allowed, 22") << 350 << 22 << 30;
        QTest::newRow("highest allowed, 204") << 350 << 204 << 280;
        // Shows that the result is rounded and not cut off: 128 * 400 / 255 = 200.8 gives 201.
        QTest::newRow("128 at 400") << 400 << 128 << 201;
    }

    // The slider's level becomes the height the pairs are written with.
    void slider()
    {
        QFETCH(int, travel);
        QFETCH(int, level);
        QFETCH(int, height);
        QVERIFY(openPage(*m_s, RemapSession::withState(RemapSession::builtInKeyboard(), "DeviceParameter",
                                                       QJsonObject{{"PhysicalTravel", travel},
                                                                   {"MaxTriggerTravel", 330},
                                                                   {"MinTriggerTravel", 1}})));
        KBRemapManager *remap = m_s->remap;
        QCOMPARE(remap->pairs()->physicalTravel(), travel);
        QCOMPARE(remap->pairs()->levelToHeight(level), height);
        // The way back must give the same level, or the slider would jump after a height is
        // stored: 201 * 255 / 400 = 128.1 gives 128.
        QCOMPARE(keypairs::heightToLevel(height, travel), level);
        remap->pairs()->setRsActuationHeight(100); // no pair on: nothing written
        QVERIFY(writtenRecords().isEmpty());
        remap->pairs()->setRsBtn1On(true);
        // Switching the pair on has just written two records with height 100. They are dropped, so
        // the records checked below come from the height change alone.
        VirtualDevices::clearJournal();
        remap->pairs()->setRsActuationHeight(remap->pairs()->levelToHeight(level));
        const QJsonArray records = writtenRecords();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).toObject().value("KeyInfo").toObject().value("TriggerValue").toInt(), height);
        // Levels outside the allowed range are pulled to its ends and not refused: 10 becomes the
        // lowest level and 250 the highest.
        QCOMPARE(keypairs::clampLevel(10), keypairs::kMinLevel);
        QCOMPARE(keypairs::clampLevel(250), keypairs::kMaxLevel);
    }

    void travelLimits_data()
    {
        QTest::addColumn<QJsonValue>("parameters"); // the state entry; a map with "code" 0: a failed read
        QTest::addColumn<QList<int>>("limits");     // travel, max, min after the load
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("read") << QJsonValue(QJsonObject{{"PhysicalTravel", 400},
                                                        {"MaxTriggerTravel", 380},
                                                        {"MinTriggerTravel", 10}})
                              << QList<int>{400, 380, 10} << QStringList();
        // The null value makes travelLimits() set up a failing read. The limits stay at 350, 330
        // and 1, and the user is told.
        QTest::newRow("failed read") << QJsonValue() << QList<int>{350, 330, 1}
                                     << QStringList{"error: Failed to get device parameters"};
        // A travel of 0 discards the whole reply: the maximum of 380 and the minimum of 10 are not
        // taken over either, and there is no message.
        QTest::newRow("travel 0 changes nothing")
            << QJsonValue(
                   QJsonObject{{"PhysicalTravel", 0}, {"MaxTriggerTravel", 380}, {"MinTriggerTravel", 10}})
            << QList<int>{350, 330, 1} << QStringList();
    }

    void travelLimits()
    {
        QFETCH(QJsonValue, parameters);
        QFETCH(QList<int>, limits);
        QFETCH(QStringList, toasts);
        QJsonObject kb = RemapSession::builtInKeyboard();
        // A null entry stands for a read that fails with code 0. Other values become the
        // keyboard's stored parameters.
        kb = parameters.isUndefined() || parameters.isNull()
                 ? RemapSession::failing(kb, "getDeviceParameter", QJsonObject{{"code", 0}})
                 : RemapSession::withState(kb, "DeviceParameter", parameters);
        QVERIFY(m_s->open(kb));
        QVERIFY(m_s->load());
        KBRemapManager *remap = m_s->remap;
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QList<int>{remap->pairs()->physicalTravel(), remap->pairs()->maxActuationHeight(),
                             remap->pairs()->minActuationHeight()}),
                 limits);
        QCOMPARE(m_s->toastTexts(), toasts);
        // The conversion uses the travel just loaded: 49 * 255 / 400 = 31.2 gives 31, while 49 *
        // 255 / 350 = 35.7 gives 36.
        QCOMPARE(remap->pairs()->heightToLevel(49), limits.at(0) == 400 ? 31 : 36);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc file has to be included
// below, after the class.
ORVANE_TEST_MAIN(TestRsSocd)
#include "tst_rssocd.moc"
