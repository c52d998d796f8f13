/*
 * Drives the remap manager of an open keyboard page by direct calls and emitted signals, then
 * checks profile names, keycap values and the records written to the device. Replies and control
 * clicks enter through bindings(), and names come out through keyboard(). A clicked profile
 * control goes to the key selected in writer(), or to held() when none is selected, so the order
 * of key and control clicks decides the outcome. The device journal adds up over a test, so it is
 * cleared wherever earlier calls would spoil a count.
 */
#include "advancedkeys.h"
#include "keyboard/keypairs.h"
#include "macro/macromanager.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QTranslator>
#include <QtTest>

using namespace orvane::test;
using namespace advancedkeys;

// The on-device profile names the Profile panel shows (hostile lists too), the profile-switch
// controls on keys, and the keys that carry a macro.
class TestProfileKeys : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RemapSession> m_s;

private slots:
    // Runs before each data row, so names, selection and a control in hand never carry over.
    void init()
    {
        m_s = std::make_unique<RemapSession>();
        QVERIFY(openPage(*m_s, RemapSession::builtInKeyboard()));
    }
    void cleanup() { m_s.reset(); }

    void names_data()
    {
        QTest::addColumn<QJsonArray>("ids"); // each entry {"ID": id, "Name": "P<id>"}
        QTest::addColumn<QStringList>("names");

        // A name stands at the position of its ID, gaps stay empty and the list is filled up to
        // four entries: IDs 0 and 2 give P0, empty, P2, empty.
        QTest::newRow("IDs 0 and 2") << QJsonArray{0, 2} << QStringList{"P0", "", "P2", ""};
        QTest::newRow("more than four kept")
            << QJsonArray{0, 1, 2, 3, 4} << QStringList{"P0", "P1", "P2", "P3", "P4"};
        QTest::newRow("nothing") << QJsonArray() << QStringList{"", "", "", ""};
        // The second 0 is dropped. Appending it would put another P0 in position 1.
        QTest::newRow("a repeated ID") << QJsonArray{0, 0} << QStringList{"P0", "", "", ""};
        // IDs must ascend: after 2, ID 1 is skipped and its position stays empty.
        QTest::newRow("a descending ID") << QJsonArray{2, 1} << QStringList{"", "", "P2", ""};
        // An ID past the limit is dropped, leaving the four empty entries, instead of stretching
        // the list to reach it.
        QTest::newRow("a huge ID") << QJsonArray{100000} << QStringList{"", "", "", ""};
        // 255 is still accepted and gives 256 entries, the first 255 of them empty.
        QTest::newRow("the largest ID") << QJsonArray{255} << [] {
            QStringList names;
            for (int i = 0; i < 255; ++i)
                names << QString();
            return names << "P255";
        }();
        // The negative ID is skipped without stopping the valid one after it.
        QTest::newRow("a negative ID") << QJsonArray{-1, 1} << QStringList{"", "P1", "", ""};
    }

    void names()
    {
        QFETCH(QJsonArray, ids);
        QFETCH(QStringList, names);
        QVariantList list;
        for (const QJsonValue &id : ids)
            list << QVariantMap{{"ID", id.toInt()}, {"Name", "P" + QString::number(id.toInt())}};
        // The time limit guards against filling the list up to an enormous ID, which could still
        // end in the right names.
        QElapsedTimer clock;
        clock.start();
        m_s->remap->bindings()->onConfigInfoList({{"code", 1}, {"DataList", list}});
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(m_s->remap->keyboard()->profileNameList(), names);
    }

    // A language change names the profiles again from the reply kept, with no device read.
    void retranslateWithoutARead()
    {
        KBRemapManager *remap = m_s->remap;
        // Without a reply the list stays empty. It does not become four empty names.
        remap->bindings()->retranslateProfileNames(); // no reply yet: nothing
        QCOMPARE(remap->keyboard()->profileNameList(), QStringList());
        remap->bindings()->onConfigInfoList(m_s->device->getConfigInfo());
        // Cleared after the direct getConfigInfo() call above, so the counts below cover the
        // retranslation alone.
        VirtualDevices::clearJournal();
        QSignalSpy changed(remap->keyboard(), &KBRemapKeyboardState::profileNameListChanged);
        // Emptied by hand, so that the names compared below can only come from the reply kept.
        remap->keyboard()->setProfileNameList({});
        remap->bindings()->retranslateProfileNames();
        QCOMPARE(remap->keyboard()->profileNameList(),
                 (QStringList{"Default", "Profile 2", "Profile 3", ""}));
        QCOMPARE(journalCount("getConfigInfo"), 0);
        // The built-in keyboard has no knob: nothing else is asked either.
        QCOMPARE(journalCount("getRollerKeyInfoList"), 0);
    }

    // The keyboard's first profile is named as the title bar names it, in each shipped language.
    void firstProfileInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("デフォルト");
        QTest::newRow("ko_KR") << "ko_KR" << QString::fromUtf8("기본값");
        QTest::newRow("zh_TW") << "zh_TW" << QString::fromUtf8("預設");
        QTest::newRow("zh_CN") << "zh_CN" << QString::fromUtf8("默认");
    }

    void firstProfileInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QTranslator catalogue;
        // The catalogue's file name is built from the locale, such as orvane_ja_JP.
        QVERIFY(catalogue.load(QStringLiteral("orvane_") + locale, QStringLiteral(ORVANE_CATALOGUE_DIR)));
        // Installed before the reply is handled, because the names are made in the language
        // current at that moment.
        QCoreApplication::installTranslator(&catalogue);
        m_s->remap->bindings()->onConfigInfoList(m_s->device->getConfigInfo());
        const QStringList names = m_s->remap->keyboard()->profileNameList();
        const QString titleBar = QCoreApplication::translate("ConfigureManager", "Default");
        // Both texts have been taken by now. The translator goes before the comparisons, since a
        // failed one leaves the function at once.
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(names.value(0), name);
        QCOMPARE(titleBar, name);
    }

    void profileControls_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QVariant>("profileIndex"); // invalid: the control has none
        QTest::addColumn<QString>("url");
        QTest::addColumn<QJsonObject>("keyInfo");

        // Profiles count from 0 in the record, so Profile 3 has Index 2. The code is the KeyCode
        // in hexadecimal: 0x24 is 36.
        QTest::newRow("Profile 3") << 0x24 << QVariant(2) << "profile3"
                                   << parseObject(R"({"KeyCode": 36, "Index": 2})");
        // Next and previous name no profile, so their KeyInfo has no Index at all, although the
        // click passes 0.
        QTest::newRow("next profile")
            << 0x27 << QVariant() << "nextProfile" << parseObject(R"({"KeyCode": 39})");
        QTest::newRow("previous profile")
            << 0x28 << QVariant() << "previousProfile" << parseObject(R"({"KeyCode": 40})");
    }

    // With a key selected a profile control is written at once; without, it goes in hand.
    void profileControls()
    {
        QFETCH(int, code);
        QFETCH(QVariant, profileIndex);
        QFETCH(QString, url);
        QFETCH(QJsonObject, keyInfo);
        KBRemapManager *remap = m_s->remap;
        // A control without a profile passes the panel's default.
        const int index = profileIndex.isValid() ? profileIndex.toInt() : 0;

        // No key is selected yet, so the control is held with its picture and no record is
        // written.
        remap->bindings()->onProfileControlClicked(code, index, url);
        QVERIFY(remap->held()->displayed());
        QCOMPARE(remap->held()->displayImage(), url);
        QVERIFY(writtenRecords().isEmpty());
        const int tab = m_s->key("Tab");
        remap->onDeviceKeyClicked(tab); // the drop

        const int esc = m_s->key("Esc");
        // With nothing in hand any more, this click selects Esc, and the next control click writes
        // to it directly.
        remap->onDeviceKeyClicked(esc);
        remap->bindings()->onProfileControlClicked(code, index, url);
        const QJsonArray records = writtenRecords();
        // The journal was not cleared in between: one record is the drop on Tab, the other the
        // direct write on Esc.
        QCOMPARE(records.size(), 2);
        for (const QJsonValue &record : records) {
            QCOMPARE(record.toObject().value("KeyType").toInt(), 9);
            // Compares the whole object, so an Index added to next or previous would fail. Both
            // ways of assigning must write the same content.
            QCOMPARE(record.toObject().value("KeyInfo").toObject(), keyInfo);
        }
        QCOMPARE(m_s->capValue(esc, "url").toString(), url);
        QCOMPARE(m_s->capValue(esc, "state").toString(), QStringLiteral("multimedia"));
        QCOMPARE(remap->writer()->currentKey(), esc);
    }

    // Keys carrying a macro follow it: a save writes each of them again, a rename relabels them.
    void macroOnKeys()
    {
        KBRemapManager *remap = m_s->remap;
        MacroManager *macros = remap->macroManager();
        QVERIFY(macros);
        const int tab = m_s->key("Tab");
        const int capsLock = m_s->key("CapsLock");
        const int other = m_s->key("Q");
        // The values are set on the keycaps alone, without a device write. Tab and CapsLock carry
        // macro 1, and Q carries macro 7 to show that other macros are left alone.
        for (int key : {tab, capsLock, other}) {
            m_s->setCapValue(key, "state", "macro");
            m_s->setCapValue(key, "macroID", key == other ? 7 : 1);
        }
        // Esc carries no macro. It is selected to show that writing other keys again leaves the
        // selection where it was.
        const int esc = m_s->key("Esc");
        remap->onDeviceKeyClicked(esc);
        VirtualDevices::clearJournal();

        // A rename changes labels only, so the journal must stay empty after it.
        emit macros->macroNameChanged(1, "Renamed");
        QCOMPARE(m_s->capValue(tab, "tglText").toString(), QStringLiteral("Renamed"));
        QCOMPARE(m_s->capValue(capsLock, "tglText").toString(), QStringLiteral("Renamed"));
        QVERIFY(m_s->capValue(other, "tglText").toString() != QStringLiteral("Renamed"));
        QCOMPARE(journalCount("setKeyInfo"), 0);

        emit macros->macroChanged(0, 1);
        const QJsonArray records = writtenRecords();
        QCOMPARE(records.size(), 2);
        // A set, because the order in which the two keys are written does not matter. Records name
        // keys by layoutKey, not by the keycap row that key() returns.
        QSet<int> keys;
        for (const QJsonValue &record : records) {
            QCOMPARE(record.toObject().value("KeyType").toInt(), 8);
            QCOMPARE(record.toObject().value("KeyInfo").toObject().value("MacroID").toInt(), 1);
            keys << record.toObject().value("KeyID").toInt();
        }
        QCOMPARE(keys, (QSet<int>{m_s->capValue(tab, "layoutKey").toInt(),
                                  m_s->capValue(capsLock, "layoutKey").toInt()}));
        QCOMPARE(remap->writer()->currentKey(), esc);
    }

    // A macro row binds to the selected key; with none selected nothing is written or held.
    void macroRowBindsTheSelectedKey()
    {
        KBRemapManager *remap = m_s->remap;
        VirtualDevices::clearJournal();
        // Unlike a profile control, a macro row is not taken in hand when no key is selected.
        remap->bindings()->onMacroControlClicked(0);
        QCOMPARE(journalCount("setKeyInfo"), 0);
        QVERIFY(!remap->held()->displayed());

        const int esc = m_s->key("Esc");
        remap->onDeviceKeyClicked(esc);
        remap->bindings()->onMacroControlClicked(0);
        const QJsonArray records = writtenRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().toObject().value("KeyType").toInt(), 8);
        QCOMPARE(records.first().toObject().value("KeyID").toInt(), m_s->capValue(esc, "layoutKey").toInt());
        // The click passes row 0, but the record carries the ID of the macro in that row, which is
        // 1.
        QCOMPARE(records.first().toObject().value("KeyInfo").toObject().value("MacroID").toInt(), 1);
        QCOMPARE(m_s->capValue(esc, "state").toString(), QStringLiteral("macro"));
    }

    // The selected key may go while the macro is written again: nothing is left pointing at it.
    void macroSavedAfterTheSelectionWent()
    {
        KBRemapManager *remap = m_s->remap;
        // The row count is one past the last keycap, so the selection points at a key that does
        // not exist. It must end as -1 and not be put back as it was.
        remap->writer()->setCurrentKey(m_s->service->caps()->rowCount());
        emit remap->macroManager()->macroChanged(0, 1);
        QCOMPARE(remap->writer()->currentKey(), -1);
    }
};

ORVANE_TEST_MAIN(TestProfileKeys)
#include "tst_profilekeys.moc"
