/*
 * Drives a remap session through its editors and checks the pending entries, the written records
 * and the key cap values. Slider values and dropped characters collect in the writer's pending
 * entry, and setType() followed by setKeyInfo() turns that entry into a record. Loading runs the
 * other way, from the state and keyInfo stored on a cap through onDeviceKeyClicked() into the
 * editors. Every table row gets a new session from init(), so no pending entry carries over.
 */
#include "advancedkeys.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;
using namespace advancedkeys;

// The MT and TGL editors as their panels drive them: characters dropped on the tap, long-press
// and toggle buttons, the long-press slider, Apply, and loading a key that carries one.
class TestMtTgl : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RemapSession> m_s;

    // "tap A", "long B", "tgl C": a palette character dropped on that button.
    void drop(const QString &step)
    {
        KBRemapManager *remap = m_s->remap;
        // The step splits at its first space: "long B" gives the button "long" and the character
        // "B".
        const QString target = step.section(' ', 0, 0);
        // The click handlers below take no character, so it has to be picked before they run.
        QVERIFY(pick(*m_s, step.section(' ', 1)));
        if (target == "tgl") {
            remap->editors()->onTglControlClicked();
            return;
        }
        // Both flags are set on every drop, so "tap A" after "long B" also clears the long-press
        // selection.
        remap->tapHold()->setClickBtnSelected(target == "tap");
        remap->tapHold()->setLongPressBtnSelected(target == "long");
        remap->editors()->onMtControlClicked();
    }

private slots:
    void init()
    {
        m_s = std::make_unique<RemapSession>();
        QVERIFY(openPage(*m_s, RemapSession::builtInKeyboard()));
    }
    void cleanup() { m_s.reset(); }

    void apply_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("interval"); // the slider's value; 0 leaves it alone
        QTest::addColumn<QStringList>("drops");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QJsonObject>("keyInfo"); // empty: Apply stays disabled, nothing written

        QTest::newRow("MT slider at 10")
            << "MT" << 10 << QStringList{"tap A", "long B"} << true << parseObject(R"({"TimeInterval": 10,
                               "SingleClick": {"SKeyType": 0, "KeyCode": 4, "ModifyKeyList": []},
                               "LongPress": {"SKeyType": 0, "KeyCode": 5, "ModifyKeyList": []}})");
        // MT needs both characters: with the long press empty, Apply is expected to stay off.
        QTest::newRow("MT tap alone") << "MT" << 0 << QStringList{"tap A"} << false << QJsonObject();
        // The second long-press drop wins: C (code 6) replaces B (code 5), while the tap keeps A
        // (code 4). The slider is not moved, and 1000 is the interval expected then.
        QTest::newRow("MT long press replaced") << "MT" << 0 << QStringList{"long B", "tap A", "long C"}
                                                << true << parseObject(R"({"TimeInterval": 1000,
                               "SingleClick": {"SKeyType": 0, "KeyCode": 4, "ModifyKeyList": []},
                               "LongPress": {"SKeyType": 0, "KeyCode": 6, "ModifyKeyList": []}})");
        // TGL has a single button, and its one character is expected under both SingleClick and
        // LongPress.
        QTest::newRow("TGL one map twice")
            << "TGL" << 300 << QStringList{"tgl C"} << true << parseObject(R"({"TimeInterval": 300,
                               "SingleClick": {"SKeyType": 0, "KeyCode": 6, "ModifyKeyList": []},
                               "LongPress": {"SKeyType": 0, "KeyCode": 6, "ModifyKeyList": []}})");
    }

    void apply()
    {
        QFETCH(QString, module);
        QFETCH(int, interval);
        QFETCH(QStringList, drops);
        QFETCH(bool, enabled);
        QFETCH(QJsonObject, keyInfo);
        KBRemapManager *remap = m_s->remap;
        remap->resetSubmodules();
        remap->tabs()->setModuleName(module);
        QCOMPARE(remap->tabs()->enabled(), false);
        // The same number selects the pending entry, goes to setType() and is expected as the
        // record's KeyType.
        const int type = module == "MT" ? 10 : 11;
        if (interval != 0) {
            if (type == 10)
                remap->tapHold()->setMtInterval(interval);
            else
                remap->tapHold()->setTglInterval(interval);
            // The interval is already pending before any character is placed, so the drops that
            // follow must keep it for the final record.
            QCOMPARE(remap->writer()->pendingKeyInfos().value(type).value("interval").toInt(), interval);
        }
        for (const QString &step : drops) {
            drop(step);
            // A drop uses up the held character, so none is displayed when the next step picks its
            // own.
            QVERIFY(!remap->held()->displayed());
        }
        QCOMPARE(remap->tabs()->enabled(), enabled);
        if (!enabled)
            return;

        const int tab = m_s->key("Tab");
        // The target key is chosen after the drops, so the pending entry has to survive this
        // click. The type must be set before setKeyInfo(), which takes no argument to say which
        // entry to write.
        remap->onDeviceKeyClicked(tab);
        remap->writer()->setType(type);
        QVERIFY(remap->writer()->setKeyInfo());
        const QJsonArray records = writtenRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.at(0).toObject().value("KeyType").toInt(), type);
        // The whole object is compared, so an extra or missing field fails as well as a wrong
        // value.
        QCOMPARE(records.at(0).toObject().value("KeyInfo").toObject(), keyInfo);
        QCOMPARE(m_s->capValue(tab, "state").toString(), module);
        QCOMPARE(m_s->capValue(tab, "bottomText").toString(), module);
    }

    // The intervals feed the pending entries only when they change.
    void unchangedIntervalLeavesThePendingEntry()
    {
        KBRemapManager *remap = m_s->remap;
        // The seeded entry has no interval; if one turned up after the first setter call, an
        // unchanged value would have been passed on.
        remap->writer()->setPendingKeyInfo(11, {{"click", QVariantMap{{"code", 6}}}});
        QSignalSpy changed(remap->tapHold(), &KBRemapTapHoldState::tglIntervalChanged);
        remap->tapHold()->setTglInterval(remap->tapHold()->tglInterval());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(remap->writer()->pendingKeyInfos().value(11),
                 (QVariantMap{{"click", QVariantMap{{"code", 6}}}}));
        remap->tapHold()->setTglInterval(20);
        QCOMPARE(remap->writer()->pendingKeyInfos().value(11).value("interval").toInt(), 20);
    }

    // A key that carries MT or TGL opens in its editor; the buttons show the characters by name.
    void loadingAKey_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QJsonObject>("keyInfo");
        QTest::addColumn<QStringList>("shown"); // characterControlClicked, in order
        QTest::addColumn<int>("interval");

        QTest::newRow("MT") << "MT" << parseObject(R"({"TimeInterval": 250, "SingleClick": {"KeyCode": 4},
                                               "LongPress": {"KeyCode": 5}})")
                            << QStringList{"A", "B"} << 250;
        QTest::newRow("TGL") << "TGL" << parseObject(R"({"TimeInterval": 40, "SingleClick": {"KeyCode": 6}})")
                             << QStringList{"C"} << 40;
    }

    void loadingAKey()
    {
        QFETCH(QString, state);
        QFETCH(QJsonObject, keyInfo);
        QFETCH(QStringList, shown);
        QFETCH(int, interval);
        KBRemapManager *remap = m_s->remap;
        const int tab = m_s->key("Tab");
        // The click is what loads the key, so state and keyInfo must be on the cap beforehand, and
        // the spy below must exist by then too.
        m_s->setCapValue(tab, "state", state);
        m_s->setCapValue(tab, "keyInfo", keyInfo.toVariantMap());
        QSignalSpy placed(remap->editors(), &KBRemapEditors::characterControlClicked);
        remap->onDeviceKeyClicked(tab);

        QStringList texts;
        for (const QList<QVariant> &call : placed)
            texts << call.at(0).toString();
        texts.removeAll(QString()); // the other editors' resets
        // Order counts here: MT reports the tap character before the long-press one, A then B.
        QCOMPARE(texts, shown);
        QCOMPARE(remap->tabs()->moduleName(), state);
        QCOMPARE(remap->tabs()->enabled(), true);
        QCOMPARE(state == "MT" ? remap->tapHold()->mtInterval() : remap->tapHold()->tglInterval(), interval);
        // After loading, the long-press button is already selected, so the pick and click need no
        // selection call. D has code 7 and takes the place of B, code 5.
        if (state == "MT") {
            // A further drop replaces the long-press character.
            QCOMPARE(remap->tapHold()->longPressBtnSelected(), true);
            QVERIFY(pick(*m_s, "D"));
            remap->editors()->onMtControlClicked();
            QCOMPARE(
                remap->writer()->pendingKeyInfos().value(10).value("longPress").toMap().value("code").toInt(),
                7);
        }
        remap->writer()->setType(state == "MT" ? 10 : 11);
        QVERIFY(remap->writer()->setKeyInfo());
        // The loaded interval has to come back out as it went in, 250 for MT and 40 for TGL; in
        // the MT case it must also survive the replaced character.
        QCOMPARE(writtenRecords().at(0).toObject().value("KeyInfo").toObject().value("TimeInterval").toInt(),
                 interval);
    }
};

ORVANE_TEST_MAIN(TestMtTgl)
#include "tst_mttgl.moc"
