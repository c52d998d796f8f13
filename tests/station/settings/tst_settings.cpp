/*
 * Checks the station settings manager against a virtual device: what it reports, what it sends and
 * which toast a refusal raises. Most tests describe a device with station(), build a manager on it
 * with make(), act, then compare the manager's properties, the device's journal and the toasts.
 * User state, device and toast spy live in the fixture and are renewed around the tests, while the
 * manager belongs to the test function and ends before they do. The two session tests go through
 * the session table instead, and the final one lets the task engine do the reading.
 */
#include "core/promptmanager.h"
#include "device/productcolormodel.h"
#include "device/sessionmanagertable.h"
#include "headset/headsetsession.h"
#include "messagelog.h"
#include "settingsdevicetesting.h"
#include "station/stationsession.h"
#include "station/stsettingmanager.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

class TestStationSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Managers are given pointers to its settings and login, so it has to outlive them.
    std::unique_ptr<UserState> m_user;
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    std::unique_ptr<QSignalSpy> m_toasts;

    // Opens d as the current device and builds a manager on it. The result is null when the device
    // cannot be opened, hence the QVERIFY after the calls. The manager gets a raw device pointer,
    // so a second call within a test must wait until the first manager is gone.
    std::unique_ptr<STSettingManager> make(const SettingsDevice &d, const QString &edition = "Audio")
    {
        m_device = openSettingsDevice(m_dir, d);
        if (!m_device)
            return {};
        auto manager = std::make_unique<STSettingManager>(&m_user->settings, &m_user->login, nullptr,
                                                          m_device.data(), &m_prompt, nullptr, edition);
        // The spy starts after construction, so it records what the test's own actions raise.
        m_toasts = std::make_unique<QSignalSpy>(&m_prompt, &PromptManager::displayPromptPopup);
        return manager;
    }

    // The common starting point, a type 5 station with chip 6; tests change single fields before
    // make(). An entry in fail such as {"setScreenLight", false} scripts that call to be refused.
    static SettingsDevice station(const QVariantMap &state = {}, const QVariantMap &fail = {})
    {
        SettingsDevice d;
        d.name = "NQF4 PLUS";
        d.type = 5;
        d.chipType = 6;
        d.state = state;
        d.fail = fail;
        return d;
    }

    // Needs make() to have run, since that creates the spy read here. An entry reads like "error:
    // Factory reset failed".
    QStringList toasts() const
    {
        QStringList out;
        for (const QList<QVariant> &toast : *m_toasts)
            out.append(toast.at(0).toString() + ": " + toast.at(1).toString());
        return out;
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        // Fresh user state keeps a stored colour or permission from leaking into the next test,
        // and the cleared log lets a test count exact lines.
        m_user = std::make_unique<UserState>();
        MessageLog::clear();
    }
    void cleanup()
    {
        m_toasts.reset();
        m_device.reset();
        m_user.reset();
    }

    void deviceInformation_data();
    void deviceInformation();
    void settingsReadTakesVersionsByChipType_data();
    void settingsReadTakesVersionsByChipType();
    void screenLight_data();
    void screenLight();
    void factoryReset_data();
    void factoryReset();
    void frequencyBandRead_data();
    void frequencyBandRead();
    void frequencyBandWrite_data();
    void frequencyBandWrite();
    void bandPanelNeedsEditionAndLogin_data();
    void bandPanelNeedsEditionAndLogin();
    void colourChoiceIsStored();
    void withoutADeviceNothingReachesIt();
    void sessionsPublishInOrder_data();
    void sessionsPublishInOrder();
    void sessionReadsThroughTheTaskEngine();
};

// The receiver follows the chip, and chip 11 has none. The name can change it: chip 6 gives
// Dongle_NordicL for NQF4 PLUS but Dongle_XUTL3 for XUW3. Both "wired" and "ble" are expected to
// count as wired, "wireless" is not.
void TestStationSettings::deviceInformation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QString>("wantName");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("wired");
    QTest::addColumn<bool>("noVisibleJX");
    QTest::newRow("station, chip 6") << "NQF4 PLUS"
                                     << "" << 6 << "wired"
                                     << "NQF4 PLUS"
                                     << "Dongle_NordicL" << true << true;
    QTest::newRow("XUW name, chip 6") << "XUW3"
                                      << "" << 6 << "wireless"
                                      << "XUW3"
                                      << "Dongle_XUTL3" << false << false;
    QTest::newRow("old name wins") << "Hub"
                                   << "JX Base" << 9 << "ble"
                                   << "JX Base"
                                   << "Dongle_Nordic52" << true << false;
    QTest::newRow("chip 0") << "NQF3"
                            << "" << 0 << "wired"
                            << "NQF3"
                            << "Dongle_Realtek_mouse" << true << true;
    QTest::newRow("chip 10") << "NQF3"
                             << "" << 10 << "wired"
                             << "NQF3"
                             << "Dongle_NearLink21E" << true << true;
    QTest::newRow("chip 11: none") << "NQF3"
                                   << "" << 11 << "wired"
                                   << "NQF3"
                                   << "" << true << true;
}

void TestStationSettings::deviceInformation()
{
    QFETCH(QString, name);
    QFETCH(QString, oldName);
    QFETCH(int, chip);
    QFETCH(QString, connect);
    SettingsDevice d = station();
    d.name = name;
    d.chipType = chip;
    d.connectType = connect;
    // An old name travels in the info block, which repeats the name, type, chip and connection so
    // that both descriptions of the device agree.
    if (!oldName.isEmpty())
        d.extra.insert("info", QVariantMap{{"DeviceName", name},
                                           {"OldName", oldName},
                                           {"DeviceType", 5},
                                           {"ChipType", chip},
                                           {"ConnectType", connect}});
    auto manager = make(d);
    QVERIFY(manager);
    QTEST(manager->deviceName(), "wantName");
    QTEST(manager->receiverName(), "receiver");
    QTEST(manager->isWired(), "wired");
    QTEST(manager->noVisibleJX(), "noVisibleJX");
    QCOMPARE(manager->chipType(), chip);
    QCOMPARE(manager->connectType(), connect);
}

// The same answer is fed in for each chip, so the rows differ just in what the manager keeps:
// chips 6 and 11 take the transparent and screen versions, chip 3 leaves both empty.
void TestStationSettings::settingsReadTakesVersionsByChipType_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("transparent");
    QTest::addColumn<QString>("screen");
    QTest::newRow("chip 6: all three") << 6 << "1.0.1"
                                       << "3.2";
    QTest::newRow("chip 11: all three") << 11 << "1.0.1"
                                        << "3.2";
    QTest::newRow("chip 3: firmware only") << 3 << ""
                                           << "";
}

void TestStationSettings::settingsReadTakesVersionsByChipType()
{
    QFETCH(int, chip);
    SettingsDevice d = station();
    d.chipType = chip;
    auto manager = make(d);
    QVERIFY(manager);
    // Hands the answer straight to the slot, without a device read, so the expected values are
    // exactly the ones listed here.
    manager->onStSetInfo({{"CurFWVersion", "V1.0.3"},
                          {"CurTransparentVersion", "1.0.1"},
                          {"curScreenVersion", "3.2"},
                          {"CurChipID", "7"},
                          {"isHaveScreen", true},
                          {"isBootloader", true},
                          {"screenLight", 60}});
    QCOMPARE(manager->curFWVersion(), QString("V1.0.3"));
    QTEST(manager->curTransFWVersion(), "transparent");
    QTEST(manager->curScreenVersion(), "screen");
    QCOMPARE(manager->curChipID(), QString("7"));
    QVERIFY(manager->isHaveScreen());
    QVERIFY(manager->isRestore());
    QCOMPARE(manager->screenLight(), 60);
    // The "Audio" edition never reads the band.
    QCOMPARE(journalOps("dev", {"getFrequencyBand", "getDeviceRF"}), QStringList());
}

void TestStationSettings::screenLight_data()
{
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("taken") << QVariantMap() << true << 40 << QStringList();
    QTest::newRow("refused") << QVariantMap{{"setScreenLight", false}} << false << 70
                             << QStringList{"error: Fail to set screen light"};
}

void TestStationSettings::screenLight()
{
    QFETCH(QVariantMap, fail);
    auto manager = make(station({{"ScreenLight", 70}}, fail));
    QVERIFY(manager);
    // Sets the manager's own value without a device call; the journal check below would otherwise
    // find 70 ahead of 40. It gives the refused row a known value to stay at.
    manager->setScreenLight(70);
    QFETCH(bool, ok);
    QCOMPARE(manager->writeScreenLight(40), ok);
    // Holds for the refused row too: the call reaches the device, and just the shown value stays
    // at 70.
    QCOMPARE(argsOf("setScreenLight"), (QVariantList{QVariantList{40}}));
    QTEST(manager->screenLight(), "shown");
    QTEST(toasts(), "toasts");
}

void TestStationSettings::factoryReset_data()
{
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("toasts");
    QTest::addColumn<int>("lightAfter");
    QTest::newRow("done") << QVariantMap() << true << QStringList{"success: Factory reset successful"} << 50;
    QTest::newRow("fails") << QVariantMap{{"resetStation", false}} << false
                           << QStringList{"error: Factory reset failed"} << 90;
}

void TestStationSettings::factoryReset()
{
    QFETCH(QVariantMap, fail);
    auto manager = make(station({{"ScreenLight", 50}}, fail));
    QVERIFY(manager);
    // Moves the light off its starting 50, directly on the device, so a reset can be told from no
    // reset: 50 afterwards when it worked, still 90 when it failed.
    QVERIFY(m_device->setScreenLight(90));
    QFETCH(bool, ok);
    QCOMPARE(manager->resetToDeviceDefaults(), ok);
    QTEST(toasts(), "toasts");
    // A reset restores the station's own state; nothing else is read back.
    QTEST(m_device->getScreenLight(), "lightAfter");
    // A failed reset is not tried again.
    QCOMPARE(journalCount("resetStation", "dev"), 1);
}

void TestStationSettings::frequencyBandRead_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("toasts");
    // Three ways a read can end. A known band is taken as it is. Without one the RF address
    // serves: 0x5000 is binary 101 followed by twelve zeros, so bits 12 to 14 give 5. Band 9 is
    // refused, and the channel falls to 0 with an error toast.
    QTest::newRow("band known") << QVariantMap{{"FrequencyBand", 3}} << 3 << QStringList();
    QTest::newRow("unknown band: bits 12-14 of the RF address")
        << QVariantMap{{"DeviceRF", 0x5000}} << 5 << QStringList();
    QTest::newRow("out of range") << QVariantMap{{"FrequencyBand", 9}} << 0
                                  << QStringList{"error: Failed to read frequency band"};
}

void TestStationSettings::frequencyBandRead()
{
    QFETCH(QVariantMap, state);
    // The band is read for this edition with a login, so the permission is set before the manager
    // is built.
    m_user->setPermission(1);
    auto manager = make(station(state), "Zizivivaz");
    QVERIFY(manager);
    // A value none of the rows expects, so 3, 5 or 0 afterwards must come from the read and not
    // from what was there before.
    manager->setChannel(6);
    // The arrival of the settings answer is what sets off the band read; the fields in it do not
    // matter here.
    manager->onStSetInfo({{"CurFWVersion", "1.0"}});
    QTEST(manager->channel(), "channel");
    QTEST(toasts(), "toasts");
}

void TestStationSettings::frequencyBandWrite_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("band 4") << 4 << QVariantMap() << 4 << 4 << QStringList();
    // The page shows the band the station took, not the wider value.
    QTest::newRow("258 sends and shows band 2") << 258 << QVariantMap() << 2 << 2 << QStringList();
    QTest::newRow("refused") << 4 << QVariantMap{{"setFrequencyBand", false}} << 4 << 1
                             << QStringList{"error: Failed to write frequency band"};
}

void TestStationSettings::frequencyBandWrite()
{
    QFETCH(int, value);
    QFETCH(QVariantMap, fail);
    auto manager = make(station({}, fail), "Zizivivaz");
    QVERIFY(manager);
    // The refused row expects this 1 to remain, as the channel changes only when the station takes
    // the write.
    manager->setChannel(1);
    manager->writeChannel(value);
    QFETCH(int, sent);
    // One call with the narrowed value is expected in each row, the refused one included.
    QCOMPARE(argsOf("setFrequencyBand"), (QVariantList{QVariantList{sent}}));
    QTEST(manager->channel(), "channel");
    QTEST(toasts(), "toasts");
}

// The panel needs both conditions: permission 1 or 2 counts as logged in, 3 does not, and the
// "Audio" edition has no panel even with permission 1.
void TestStationSettings::bandPanelNeedsEditionAndLogin_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("permission");
    QTest::addColumn<bool>("panel");
    QTest::newRow("Zizivivaz, permission 1") << "Zizivivaz" << 1 << true;
    QTest::newRow("Zizivivaz, permission 2") << "Zizivivaz" << 2 << true;
    QTest::newRow("Zizivivaz, nobody logged in") << "Zizivivaz" << 3 << false;
    QTest::newRow("Audio, permission 1") << "Audio" << 1 << false;
}

void TestStationSettings::bandPanelNeedsEditionAndLogin()
{
    QFETCH(QString, edition);
    QFETCH(int, permission);
    m_user->setPermission(permission);
    auto manager = make(station(), edition);
    QVERIFY(manager);
    QSignalSpy reads(manager.get(), &STSettingManager::emitGetStSetInfoList);
    manager->loadInfo(28);
    QTEST(manager->hasFrequencyBand(), "panel");
    // The settings are requested once per load whether or not the panel is there.
    QCOMPARE(reads.count(), 1);
    // Once on, a logout does not take the panel away.
    m_user->setPermission(3);
    // The second load is compared with the same column, so rows that began without the panel must
    // also stay without it.
    manager->loadInfo(28);
    QTEST(manager->hasFrequencyBand(), "panel");
}

void TestStationSettings::colourChoiceIsStored()
{
    auto manager = make(station());
    QVERIFY(manager);
    QCOMPARE(manager->productColorModel()->rowCount(), 2);
    manager->writeProdColorType(2);
    QCOMPARE(manager->prodColorType(), 2);
    // The choice is stored under the device name plus "_prodColorType", so it is kept per device
    // name.
    QCOMPARE(userSettings(&m_user->settings).value("NQF4 PLUS_prodColorType"), QJsonValue(2));
    // Changes the shown value without storing it. When the load brings back 2, that 2 can only
    // have come from the settings.
    manager->setProdColorType(0);
    manager->loadInfo(28);
    QCOMPARE(manager->prodColorType(), 2);
}

void TestStationSettings::withoutADeviceNothingReachesIt()
{
    // Built by hand with a null device, because make() returns no manager without one. For the
    // same reason the toasts need a local spy.
    STSettingManager manager(&m_user->settings, &m_user->login, nullptr, nullptr, &m_prompt, nullptr,
                             "Zizivivaz");
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    QSignalSpy reads(&manager, &STSettingManager::emitGetStSetInfoList);
    QVERIFY(!manager.writeScreenLight(40));
    QVERIFY(!manager.resetToDeviceDefaults());
    manager.writeChannel(3);
    // With no device the band write leaves the channel at 0 and, like the two refused calls above
    // it, raises no toast.
    QCOMPARE(manager.channel(), 0);
    QCOMPARE(toasts.count(), 0);
    manager.loadInfo(28);
    // The read request still goes out without a device; only the colour setting reports a failure,
    // once, in the log.
    QCOMPARE(reads.count(), 1);
    QCOMPARE(MessageLog::count("STSettingManager::loadProductColorTypeConfig(): Failed."), 1);
}

// The expected lists are in publishing order, which the test compares as well as the names. Types
// 5 and 6 get the same three managers, the type 4 hub lacks sr_device_manager, and for type 3 the
// name decides: ZW5 gets the hp_ managers, HS20 the shared station ones.
void TestStationSettings::sessionsPublishInOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("published");
    QTest::newRow("station") << 5 << "NQF4 PLUS"
                             << QStringList{"sr_device_manager", "st_lighting_manager", "st_setting_manager"};
    QTest::newRow("station, type 6") << 6 << "NQF3"
                                     << QStringList{"sr_device_manager", "st_lighting_manager",
                                                    "st_setting_manager"};
    QTest::newRow("hub") << 4 << "XUTL5" << QStringList{"st_lighting_manager", "st_setting_manager"};
    QTest::newRow("other headset") << 3 << "HS20"
                                   << QStringList{"sound_effects_manager", "st_lighting_manager",
                                                  "st_setting_manager"};
    QTest::newRow("ZW5: the headset's own settings")
        << 3 << "ZW5"
        << QStringList{"hp_audio_manager", "hp_surround_manager", "hp_microphone_manager",
                       "hp_settings_manager"};
}

void TestStationSettings::sessionsPublishInOrder()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    SessionManagerTable table;
    // Both families are registered in one table, so the lookup by type and name has to choose
    // between them.
    registerHeadsetSessions(table);
    registerStationSessions(table);
    SessionServices services;
    services.settings = &m_user->settings;
    services.login = &m_user->login;
    services.deviceName = name;
    SessionManagerSet made;
    // The lookup yields a factory, which is called at once and fills made with its managers. No
    // device or tasks are set in services, as the names are all that is checked.
    table.find(type, name)(services, made);
    QStringList names;
    for (const auto &published : made.published())
        names.append(published.first);
    QTEST(names, "published");
    // The set only lists the managers; the test deletes them itself.
    for (const auto &published : made.published())
        delete published.second.data();
}

void TestStationSettings::sessionReadsThroughTheTaskEngine()
{
    // The state holds one source for each value checked below: Version and VersionSec of
    // DgFWVersion give the firmware and transparent versions, ScreenState the screen version. The
    // chip 6 default matters, since chip 3 would drop the last two.
    m_device = openSettingsDevice(
        m_dir, station({{"DgFWVersion", QVariantMap{{"Version", "0.13"}, {"VersionSec", "1.0"}}},
                        {"ScreenInfo", QVariantMap{{"isScreen", true}}},
                        {"ScreenState", QVariantMap{{"Version", "3.0"}}},
                        {"ScreenLight", 70}}));
    QVERIFY(m_device);
    SessionManagerTable table;
    registerStationSessions(table);
    TaskInitializer runner;
    ReadDataHandler tasks(runner);
    // The engine is started and given its device before the managers are made and a read is asked
    // for.
    tasks.start();
    tasks.setDevice(m_device.data());
    SessionServices services;
    services.settings = &m_user->settings;
    services.login = &m_user->login;
    services.device = m_device.data();
    services.tasks = &tasks;
    services.deviceName = "NQF4 PLUS";
    SessionManagerSet made;
    table.find(5, "NQF4 PLUS")(services, made);
    // Joins the managers' requests to the engine and must come before loadInfo(), or the request
    // would find no reader. The connections are kept so they can be undone at the end.
    const QList<QMetaObject::Connection> pairings = made.connectPairings();
    // A station publishes its settings manager last, as the order test above pins down; the cast
    // and QVERIFY catch a change in that order.
    auto *settings = qobject_cast<STSettingManager *>(made.published().last().second.data());
    QVERIFY(settings);
    settings->loadInfo(28);
    // The answer comes back through the event loop, so this waits for the firmware version. The
    // plain compares after it rely on the other values arriving in the same answer.
    QTRY_COMPARE(settings->curFWVersion(), QString("0.13"));
    QCOMPARE(settings->curTransFWVersion(), QString("1.0"));
    QCOMPARE(settings->curScreenVersion(), QString("3.0"));
    QVERIFY(settings->isHaveScreen());
    QCOMPARE(settings->screenLight(), 70);
    // Taken down in reverse: the pairings go first so no answer is delivered to a deleted manager,
    // then the managers, and last the engine lets go of the device while it still exists.
    for (const QMetaObject::Connection &c : pairings)
        QObject::disconnect(c);
    for (const auto &published : made.published())
        delete published.second.data();
    tasks.setDevice(nullptr);
}

ORVANE_TEST_MAIN(TestStationSettings)
#include "tst_settings.moc"
