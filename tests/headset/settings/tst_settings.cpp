/*
 * Tests HpSettingsManager on a virtual device: what it derives from the connection and chip, how
 * the colour choice is stored, and how versions are read. Most tests build the manager directly
 * through make(); the session test lets the registered headset session build it and runs the read
 * through the task engine. Both use the user state that init() renews for each data row, and the
 * device must outlive the managers that point to it.
 */
#include "device/productcolormodel.h"
#include "device/sessionmanagertable.h"
#include "headset/headsetsession.h"
#include "headset/hpsettingsmanager.h"
#include "messagelog.h"
#include "settingsdevicetesting.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

class TestHeadsetSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<UserState> m_user;
    QSharedPointer<BaseDevice> m_device;

    // The manager gets plain pointers to m_user and m_device. Tests hold it in a local, so it is
    // gone before cleanup() resets both. An empty result means the device did not open.
    std::unique_ptr<HpSettingsManager> make(const SettingsDevice &d)
    {
        m_device = openSettingsDevice(m_dir, d);
        if (!m_device)
            return {};
        return std::make_unique<HpSettingsManager>(&m_user->settings, nullptr, m_device.data(), nullptr,
                                                   nullptr);
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        m_user = std::make_unique<UserState>();
        // Emptied for each row, so a message count covers one test alone.
        MessageLog::clear();
    }
    void cleanup()
    {
        m_device.reset();
        m_user.reset();
    }

    void deviceInformation_data();
    void deviceInformation();
    void colourChoiceIsStoredAndReadBack();
    void profileWithoutColoursIsLogged();
    void sessionReadsVersionsThroughTheTaskEngine();
    void withoutADeviceNothingIsRead();
};

void TestHeadsetSettings::deviceInformation_data()
{
    QTest::addColumn<QString>("connect");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("wired");
    QTest::addColumn<QString>("receiver");
    QTest::newRow("cable") << "wired" << 0 << true << "";
    // Chip 6 appears again below with "wireless": the connection type decides isWired(), not the
    // chip.
    QTest::newRow("Bluetooth LE counts as wired") << "ble" << 6 << true << "";
    QTest::newRow("receiver, chip 16") << "wireless" << 16 << false << "Dongle_Cmedia";
    QTest::newRow("receiver, chip 12") << "wireless" << 12 << false << "Dongle_Bolutek";
    // A receiver name needs both a wireless connection and a known chip; otherwise it stays empty.
    QTest::newRow("receiver, other chip") << "wireless" << 6 << false << "";
}

void TestHeadsetSettings::deviceInformation()
{
    QFETCH(QString, connect);
    QFETCH(int, chip);
    SettingsDevice d;
    d.name = "ZW5";
    d.chipType = chip;
    d.connectType = connect;
    auto manager = make(d);
    QVERIFY(manager);
    QCOMPARE(manager->deviceName(), QString("ZW5"));
    QTEST(manager->isWired(), "wired");
    QTEST(manager->receiverName(), "receiver");
}

void TestHeadsetSettings::colourChoiceIsStoredAndReadBack()
{
    SettingsDevice d;
    d.name = "ZW5";
    auto manager = make(d);
    QVERIFY(manager);
    QCOMPARE(manager->productColorModel()->rowCount(), 3);

    QSignalSpy changed(manager.get(), &HpSettingsManager::prodColorTypeChanged);
    manager->writeProdColorType(2);
    QCOMPARE(manager->prodColorType(), 2);
    QCOMPARE(changed.count(), 1);
    // The key begins with the device name, so each model keeps its own colour.
    QCOMPARE(userSettings(&m_user->settings).value("ZW5_prodColorType"), QJsonValue(2));
    // The page's next load shows the stored choice; nothing reaches the device.
    auto again =
        std::make_unique<HpSettingsManager>(&m_user->settings, nullptr, m_device.data(), nullptr, nullptr);
    again->loadInfo(43);
    QCOMPARE(again->prodColorType(), 2);
    QCOMPARE(journalOps("dev", {"setDeviceInfo"}), QStringList());
}

void TestHeadsetSettings::profileWithoutColoursIsLogged()
{
    SettingsDevice d;
    d.name = "ZW9 Unknown";
    auto manager = make(d);
    QVERIFY(manager);
    QCOMPARE(manager->productColorModel()->rowCount(), 0);
    // Building the manager is enough to log this, and just once; the colour model is left with no
    // rows.
    QCOMPARE(MessageLog::count("HpSettingsManager::loadProductColorTypeConfig(): Failed."), 1);
}

// The session makes the settings manager last of the ZW5 set and pairs it with the settings read.
void TestHeadsetSettings::sessionReadsVersionsThroughTheTaskEngine()
{
    SettingsDevice d;
    d.name = "ZW5";
    d.connectType = "wireless";
    // Version and VersionSec of each entry end up in separate getters: FwVersion fills the
    // firmware pair and DgFWVersion the dongle pair checked below.
    d.state = {{"FwVersion", QVariantMap{{"Version", "V1.0.1"}, {"VersionSec", "1.0.0"}}},
               {"DgFWVersion", QVariantMap{{"Version", "2.1"}, {"VersionSec", "0.3"}}}};
    m_device = openSettingsDevice(m_dir, d);
    QVERIFY(m_device);
    SessionManagerTable table;
    registerHeadsetSessions(table);
    TaskInitializer runner;
    ReadDataHandler tasks(runner);
    tasks.start();
    // The task engine needs the device before loadInfo() asks for a read.
    tasks.setDevice(m_device.data());
    SessionServices services;
    services.settings = &m_user->settings;
    services.login = &m_user->login;
    services.device = m_device.data();
    services.tasks = &tasks;
    services.deviceName = d.name;
    SessionManagerSet made;
    // Looks up the session for type 3 and this name, and runs it at once; it fills made with the
    // managers in the order they are published.
    table.find(3, d.name)(services, made);
    QStringList names;
    for (const auto &published : made.published())
        names.append(published.first);
    QCOMPARE(names, (QStringList{"hp_audio_manager", "hp_surround_manager", "hp_microphone_manager",
                                 "hp_settings_manager"}));
    // The pairings must be connected before loadInfo(), which asks for its data by a signal; with
    // no receiver the versions would stay unread.
    const QList<QMetaObject::Connection> pairings = made.connectPairings();
    // Relies on the order just checked: the settings manager is the last one published.
    auto *settings = qobject_cast<HpSettingsManager *>(made.published().last().second.data());
    QVERIFY(settings);
    QVERIFY(!settings->isWired());
    settings->loadInfo(43);
    // The answer arrives later through the event loop, so this line waits for it. The three checks
    // after it do not wait and rely on their values coming with the first.
    QTRY_COMPARE(settings->curFWVersion(), QString("V1.0.1"));
    QCOMPARE(settings->curTransFWVersion(), QString("1.0.0"));
    QCOMPARE(settings->curDongleVersion(), QString("2.1"));
    QCOMPARE(settings->curDongleTransVersion(), QString("0.3"));
    // Taken down in order: the pairings first, then the managers, which the test deletes itself,
    // and last the engine's pointer to the device, while the device still exists.
    for (const QMetaObject::Connection &c : pairings)
        QObject::disconnect(c);
    for (const auto &published : made.published())
        delete published.second.data();
    tasks.setDevice(nullptr);
}

void TestHeadsetSettings::withoutADeviceNothingIsRead()
{
    // With a null device loadInfo() returns without asking for a read, the name is empty and
    // isWired() answers true.
    HpSettingsManager manager(&m_user->settings, nullptr, nullptr, nullptr, nullptr);
    QSignalSpy reads(&manager, &HpSettingsManager::emitGetHpSetInfoList);
    manager.loadInfo(43);
    QCOMPARE(reads.count(), 0);
    QVERIFY(manager.deviceName().isEmpty());
    QVERIFY(manager.isWired());
}

ORVANE_TEST_MAIN(TestHeadsetSettings)
#include "tst_settings.moc"
