/*
 * Checks the keyboard settings manager against a virtual keyboard: what it sends, what it stores
 * in the profile or the user's configuration, and what it shows after a refusal. open() starts a
 * session on a keyboard with known values and returns its manager, and shown() then loads the page
 * and waits for the settings to arrive. The cases compare the manager's properties with the
 * journal of calls and the list of saved values. A refused call is in the journal too, so the
 * number of calls and the number of saves can differ.
 */
#include "core/deviceconfigengine.h"
#include "device/productcolormodel.h"
#include "kbsettingstesting.h"
#include "keyboard/kbsetmanager.h"
#include "keyboard/keyboardreads.h"
#include "kindreplies.h"
#include "queuedwork.h"
#include "testhome.h"

#include <QtTest>

using namespace orvane::test;

// The keyboard settings manager of a keyboard session: product colour, sleep time, report rate,
// factory reset and the hidden switches, checked against what reached the virtual keyboard and what
// was stored.
class TestKeyboardSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory handed to the session
    // outlasts it.
    std::unique_ptr<KeyboardSession> m_session;

    // Starts a new session in place of the previous one and returns its settings manager, or null
    // if the session cannot be opened. "fail" names the calls the keyboard refuses, and "state"
    // replaces parts of the default state.
    KBSetManager *open(const QString &name, const QString &connect, const QJsonObject &fail = {},
                       const QJsonObject &state = {})
    {
        m_session = std::make_unique<KeyboardSession>();
        QJsonObject fullState{{"SleepTime", QJsonObject{{"SleepTime", 10}}},
                              {"ReturnRate", QJsonObject{{"WiredReturnRate", 1}, {"WirelessReturnRate", 1}}},
                              {"FwVersion", QJsonObject{{"Version", "V1.0.2"}}}};
        // An entry is replaced as a whole and not merged: a "ReturnRate" given by a test must
        // bring both of its rates.
        for (auto it = state.begin(); it != state.end(); ++it)
            fullState.insert(it.key(), it.value());
        if (!m_session->open(m_dir, keyboardDevice(name, connect, {{"ChipType", 8}}, fullState, fail)))
            return nullptr;
        return m_session->manager<KBSetManager>("kb_set_manager");
    }

    // The page was shown: the settings block has arrived.
    bool shown(KBSetManager *settings)
    {
        // The listener has to exist before loadInfo() is called, or a quick reply could be missed.
        orvane::test::KindReplies replies(m_session->tasks(), KeyboardReads::settingsBlock);
        settings->loadInfo(4);
        // Once the block has arrived, the remaining tasks are finished too, so that no late read
        // changes a value while a test is checking it.
        return QTest::qWaitFor([&replies] { return !replies.isEmpty(); }, 15000) &&
               orvane::test::drainTasks(*m_session->tasks());
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { m_session.reset(); }

    void productColour();
    void sleepTimeWrites();
    void reportRate_data();
    void reportRate();
    void factoryReset_data();
    void factoryReset();
    void hiddenSwitches_data();
    void hiddenSwitches();
};

// The chosen colour lives in the user's configuration file and not on the keyboard: it must
// survive a reload of the page and be kept per device name.
void TestKeyboardSettings::productColour()
{
    KBSetManager *settings = open("Y45 Air", "wired");
    QVERIFY(settings);
    ProductColorModel *colours = settings->productColorModel();
    QVERIFY(colours);
    QCOMPARE(colours->rowCount(), 3);
    // The role is looked up by its name, so the test does not depend on the role's number.
    QCOMPARE(colours->data(colours->index(1), colours->roleNames().key("colorName")).toString(),
             QString("White"));
    QVERIFY(shown(settings));
    QCOMPARE(settings->prodColorType(), 0);

    QSignalSpy changes(settings, &KBSetManager::prodColorTypeChanged);
    settings->writeProdColorType(2);
    // Writing the same colour again must not signal another change.
    settings->writeProdColorType(2);
    QCOMPARE(changes.size(), 1);
    ConfigEngine *config = &m_session->settings;
    QFile file(config->userConfigFilePath());
    // The file itself is read, so the choice has to be on disk already when writeProdColorType()
    // returns.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("Y45 Air_prodColorType").toInt(), 2);

    // Shown again: the stored choice comes back; no profile: no colours, no crash.
    settings->setProdColorType(0);
    // The property was just set to 0 without writing it. Getting 2 back shows that the load takes
    // the stored value and that the plain setter does not store.
    QVERIFY(shown(settings));
    QCOMPARE(settings->prodColorType(), 2);
    KBSetManager other(&m_session->view, nullptr, nullptr, nullptr, nullptr, &m_session->settings,
                       &m_session->converters);
    // The model exists even without a device; it is merely empty, so callers need no null check
    // for it.
    QCOMPARE(other.productColorModel()->rowCount(), 0);
}

void TestKeyboardSettings::sleepTimeWrites()
{
    // "times" 1 makes only the first call fail, so the same value can be tried again with success.
    KBSetManager *settings = open("Y45", "wireless", {{"setSleepTime", QJsonObject{{"times", 1}}}});
    QVERIFY(shown(settings));
    QCOMPARE(settings->sleepTime(), 10);

    QVERIFY(!settings->writeSleepTime(11));
    QCOMPARE(m_session->toasts(), QStringList{"error: Fail to set wireless sleep time"});
    QCOMPARE(settings->sleepTime(), 10);
    // Starts with 11 again: the refused value must not count as written, or this second attempt
    // would send nothing.
    for (int minutes : {11, 12, 13})
        QVERIFY(settings->writeSleepTime(minutes));
    // Four calls but three saves: the refused 11 reached the keyboard and was not stored in the
    // profile.
    QCOMPARE(callArgs("setSleepTime"), QList<QJsonArray>({{11}, {11}, {12}, {13}}));
    QCOMPARE(m_session->savedKeys(), QStringList({"sleepTime", "sleepTime", "sleepTime"}));
    QCOMPARE(m_session->saved.last().second, QVariantMap({{"sleepTime", 13}}));
    QCOMPARE(settings->sleepTime(), 13);
}

void TestKeyboardSettings::reportRate_data()
{
    QTest::addColumn<QString>("connect");
    QTest::addColumn<bool>("refused");
    // The call carries the connection first (1 for wireless, 0 for wired) and then the rate.
    QTest::addColumn<QJsonArray>("written");
    QTest::addColumn<int>("shownAfter");

    QTest::newRow("wireless") << "wireless" << false << QJsonArray{1, 2} << 2;
    QTest::newRow("wired") << "wired" << false << QJsonArray{0, 2} << 2;
    QTest::newRow("refused") << "wireless" << true << QJsonArray{1, 2} << 1;
}

void TestKeyboardSettings::reportRate()
{
    QFETCH(QString, connect);
    QFETCH(bool, refused);
    QFETCH(QJsonArray, written);
    QFETCH(int, shownAfter);

    KBSetManager *settings =
        open("Y45 Air", connect, refused ? QJsonObject{{"setReturnRate", false}} : QJsonObject());
    QVERIFY(settings);
    // -1 means that no rate has been read yet. After the load it is 1, as stored on the keyboard.
    QCOMPARE(settings->usbReport(), -1);
    QVERIFY(shown(settings));
    QCOMPARE(settings->usbReport(), 1);
    VirtualDevices::clearJournal();

    QCOMPARE(settings->setUsbRp(2), !refused);
    QCOMPARE(callArgs("setReturnRate"), QList<QJsonArray>{written});
    // A refused rate leaves the old one showing, so the property must not move ahead of the
    // keyboard's answer.
    QCOMPARE(settings->usbReport(), refused ? 1 : shownAfter);
    QCOMPARE(m_session->savedKeys(), refused ? QStringList() : QStringList{"returnRate"});
    if (!refused)
        QCOMPARE(m_session->saved.first().second, QVariantMap({{"returnRate", 2}}));
    // Unlike the sleep time, a refused report rate brings no message; the caller learns of it only
    // from the return value.
    QVERIFY(m_session->toasts().isEmpty());
}

void TestKeyboardSettings::factoryReset_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("profilesKept");
    QTest::addColumn<QString>("toast");

    // The device name decides which call resets the keyboard, and the edition decides whether the
    // profiles are removed.
    QTest::newRow("configuration type 3")
        << "CT3 KB"
        << "Audio" << false << "restoreFactoryConfig" << true << "success: Factory reset successful";
    QTest::newRow("other type, Audio")
        << "Y45"
        << "Audio" << false << "resetToFactory" << true << "success: Factory reset successful";
    QTest::newRow("Zizivivaz removes profiles")
        << "Y45"
        << "Zizivivaz" << false << "resetToFactory" << false << "success: Factory reset successful";
    // This edition removes profiles, but only after a successful reset: when the keyboard refuses,
    // the profile file has to remain.
    QTest::newRow("refused") << "Y45"
                             << "Zizivivaz" << true << "resetToFactory" << true
                             << "error: Factory reset failed";
}

void TestKeyboardSettings::factoryReset()
{
    QFETCH(QString, name);
    QFETCH(QString, edition);
    QFETCH(bool, refused);
    QFETCH(QString, op);
    QFETCH(bool, profilesKept);
    QFETCH(QString, toast);

    QVERIFY(open(name, "wired", refused ? QJsonObject{{op, false}} : QJsonObject(),
                 {{"SleepTime", QJsonObject{{"SleepTime", 10}}}}));
    // A value other than the default of 10, so that the later read tells a reset keyboard (10)
    // from an untouched one (30).
    m_session->device->setSleepTime(30);
    m_session->profiles.createUserConfig(name, "Default");
    QVERIFY(m_session->profiles.createConfigFile());
    const QString profile = m_session->profiles.currentConfigPath();
    VirtualDevices::clearJournal();

    // Built by hand because the edition is passed to the constructor. It works on the same device,
    // prompt and settings as the session's own manager.
    KBSetManager settings(&m_session->view, nullptr, m_session->device.data(), &m_session->prompt, nullptr,
                          &m_session->settings, &m_session->converters, edition, KBSetManager::Platform());
    QCOMPARE(settings.resetToDeviceDefaults(), !refused);
    // Both reset calls are looked for, so the test also fails if the wrong one is sent in
    // addition.
    QCOMPARE(journalOps("kb1", {"restoreFactoryConfig", "resetToFactory"}), QStringList{op});
    QCOMPARE(QFileInfo::exists(profile), profilesKept);
    QCOMPARE(m_session->toasts(), QStringList{toast});
    QCOMPARE(settings.readSleepTime(), refused ? 30 : 10);
    // Clears away the profile that some rows keep, so that it is not left over for the next row.
    m_session->profiles.deleteDeviceConfig(profile);
}

void TestKeyboardSettings::hiddenSwitches_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("op");
    // The rows with a property name move that property before the write. The others have only
    // their setter and getter to check.
    QTest::addColumn<QString>("property"); // the property the setter moves first, or ""
    QTest::addColumn<bool>("refused");

    QTest::newRow("WASD swap") << "setWASDSwitch"
                               << "getWASDSwitch"
                               << "setWasdSwap"
                               << "" << false;
    QTest::newRow("Win lock") << "setWinLock"
                              << "getWinLock"
                              << "setWinLock"
                              << "" << false;
    QTest::newRow("6-key rollover") << "setFullKeyLock"
                                    << "getFullKeyLock"
                                    << "setFullKeyLock"
                                    << "" << false;
    QTest::newRow("filter level") << "setFilterLvl"
                                  << "getFilterLevel"
                                  << "setFilterLevel"
                                  << "filterLevel" << false;
    QTest::newRow("measurement mode") << "setEvlMode"
                                      << "getEvlMode"
                                      << "setEvaluationMode"
                                      << "evaluationMode" << false;
    QTest::newRow("filter level refused") << "setFilterLvl"
                                          << "getFilterLevel"
                                          << "setFilterLevel"
                                          << "filterLevel" << true;
}

// Calls setter and getter by name through the meta-object, as QML would. invokeMethod() returns
// false if no method fits the name and the argument types, hence the checks around it.
void TestKeyboardSettings::hiddenSwitches()
{
    QFETCH(QString, setter);
    QFETCH(QString, getter);
    QFETCH(QString, op);
    QFETCH(QString, property);
    QFETCH(bool, refused);

    KBSetManager *settings = open("Y45", "wired", refused ? QJsonObject{{op, false}} : QJsonObject());
    QVERIFY(settings);
    int before = 0;
    QVERIFY(QMetaObject::invokeMethod(settings, getter.toLatin1(), Q_RETURN_ARG(int, before)));
    QCOMPARE(before, -1); // nothing stored on the keyboard yet

    bool written = false;
    QVERIFY(
        QMetaObject::invokeMethod(settings, setter.toLatin1(), Q_RETURN_ARG(bool, written), Q_ARG(int, 1)));
    QCOMPARE(written, !refused);
    QCOMPARE(callArgs(op), QList<QJsonArray>{QJsonArray{1}});
    int after = 0;
    QVERIFY(QMetaObject::invokeMethod(settings, getter.toLatin1(), Q_RETURN_ARG(int, after)));
    // After a refusal the keyboard still has nothing stored, so the getter goes on returning -1.
    QCOMPARE(after, refused ? -1 : 1);
    // Holds for the refused row as well: the property was moved before the write and stays at 1,
    // although the getter still gives -1.
    if (!property.isEmpty())
        QCOMPARE(settings->property(property.toLatin1()).toInt(), 1);
    // These switches live on the keyboard only; none of them may end up in the profile.
    QVERIFY(m_session->saved.isEmpty());
}

ORVANE_TEST_MAIN(TestKeyboardSettings)
#include "tst_settings.moc"
