/*
 * Drives MSSettingManager against a scenario mouse and checks each action from several sides: the
 * call recorded in the device journal, the manager's property, the saved profile and the toast.
 * Tests that need a device begin with open(), which starts the mice, opens the device, binds the
 * converters and builds the manager, in that order; cleanup() takes the same objects down again.
 * Two tests also run a ReadDataHandler, so that a value reaches the manager by way of loadInfo()
 * and the task engine instead of a direct call.
 */
#include "config/msconfigmanager.h"
#include "core/promptmanager.h"
#include "device/sessionmanagertable.h"
#include "messagelog.h"
#include "mouse/mousereads.h"
#include "mouse/mousesession.h"
#include "mouse/mssettingmanager.h"
#include "mousetesting.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
const QString kName = QStringLiteral("ZK6PRO MAX ZQDW");
const QString kMouse = QStringLiteral("zk6");

// Parsed from disk on each call, so it shows what the last write saved. Text that is not JSON
// gives an empty object, in which contains() is false for any key.
QJsonObject profile()
{
    return QJsonDocument::fromJson(fileBytes(mouseProfileFile(kName))).object();
}

// The folder, not the file: reset() looks at whether it still exists to tell if the profiles were
// deleted.
QString profileDir()
{
    return QFileInfo(mouseProfileFile(kName)).absolutePath();
}
} // namespace

class TestMouseSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The manager is given only the raw pointer, so this reference has to outlive it; cleanup()
    // resets the manager first.
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    MouseConverters m_mouse;
    TaskInitializer m_runner;
    std::unique_ptr<MSSettingManager> m_manager;
    // Null until open() has run, so toasts() may be called only after it.
    std::unique_ptr<QSignalSpy> m_toasts;

    // An entry in fail, such as {"setSleepTime": false}, makes the device refuse that operation;
    // info overrides device fields such as ChipType. Returns null if the mice or the device do not
    // come up, so callers check the result. The manager stays owned by m_manager.
    MSSettingManager *open(const QJsonObject &fail = {}, const QJsonObject &info = {},
                           const QString &edition = QStringLiteral("Audio"))
    {
        if (!startMice(m_dir, kMouse, fail, info))
            return nullptr;
        m_device = openScenarioDevice(kMouse);
        if (!m_device)
            return nullptr;
        m_mouse.bind(kName, 6);
        m_manager = std::make_unique<MSSettingManager>(nullptr, nullptr, nullptr, m_device.data(), &m_prompt,
                                                       nullptr, &m_mouse.converters, edition);
        m_toasts = std::make_unique<QSignalSpy>(&m_prompt, &PromptManager::displayPromptPopup);
        // Drops what opening the device and building the manager put in the journal, so a test can
        // expect exactly one call from its own action.
        VirtualDevices::clearJournal();
        return m_manager.get();
    }

    // Joins the first two signal arguments, so "error" and "Factory reset failed" become "error:
    // Factory reset failed", the form the data tables use.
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
        // Profiles saved by an earlier row would otherwise still hold the key that a refused write
        // must not leave behind.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        MessageLog::clear();
    }
    void cleanup()
    {
        // The spy and the manager go before the converters and the device, because the manager was
        // built with pointers to both.
        m_toasts.reset();
        m_manager.reset();
        m_mouse.release();
        m_device.reset();
        // Objects given to deleteLater() wait for an event loop; this destroys them now, so none
        // lives on into the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void writes_data();
    void writes();
    void reset_data();
    void reset();
    void resetPutsTheFactoryStateBack();
    void sleepPanelRule_data();
    void sleepPanelRule();
    void setInfoTakesWhatItHolds();
    void loadReadsThroughTheTaskEngine();
    void noDeviceWritesNothing();
    void sessionPublishesInOrder();
};

// The profile key and the property have separate columns because they can differ: the low battery
// switch is saved as "switchState" but read as "lowBatteryWarn". The toast is compared only in
// refused rows; accepted rows must show none.
void TestMouseSettings::writes_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("toast");
    QTest::newRow("sleep off") << "writeSleepTime"
                               << "setSleepTime"
                               << "sleepTime"
                               << "sleepTime" << 255 << false << "";
    QTest::newRow("sleep 42") << "writeSleepTime"
                              << "setSleepTime"
                              << "sleepTime"
                              << "sleepTime" << 42 << false << "";
    QTest::newRow("sleep refused") << "writeSleepTime"
                                   << "setSleepTime"
                                   << "sleepTime"
                                   << "sleepTime" << 30 << true << "error: Fail to set wireless sleep time";
    QTest::newRow("low battery on") << "writeLowBatteryWarn"
                                    << "setLowPowerSwitch"
                                    << "switchState"
                                    << "lowBatteryWarn" << 1 << false << "";
    QTest::newRow("low battery refused")
        << "writeLowBatteryWarn"
        << "setLowPowerSwitch"
        << "switchState"
        << "lowBatteryWarn" << 1 << true << "error: Failed to set low battery warning";
}

void TestMouseSettings::writes()
{
    QFETCH(QString, method);
    QFETCH(QString, op);
    QFETCH(QString, key);
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(bool, refused);
    QFETCH(QString, toast);
    QJsonObject fail;
    if (refused)
        fail.insert(op, false);
    MSSettingManager *manager = open(fail);
    QVERIFY(manager);
    const QVariant before = manager->property(property.toLatin1());
    bool result = false;
    // Called by name so that one body serves both writers. If no invokable method fits the name
    // and an int argument, invokeMethod itself returns false and the row fails here.
    QVERIFY(
        QMetaObject::invokeMethod(manager, method.toLatin1(), Q_RETURN_ARG(bool, result), Q_ARG(int, value)));
    const QVector<QJsonObject> calls = journalLines(kMouse, {op});
    // One call in refused rows too, so a refusal must not be retried.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value("args").toArray(), QJsonArray{value});
    QCOMPARE(result, !refused);
    if (refused) {
        QCOMPARE(toasts(), QStringList{toast});
        QCOMPARE(manager->property(property.toLatin1()), before);
        QVERIFY(!profile().contains(key));
    } else {
        QVERIFY(toasts().isEmpty());
        QCOMPARE(manager->property(property.toLatin1()).toInt(), value);
        QCOMPARE(profile().value(key).toInt(), value);
    }
}

// The two accepted rows differ only in edition, which decides whether the profiles survive. The
// two refused rows differ only in chip: 10 still reports success, 0 reports an error, and both
// keep the profiles.
void TestMouseSettings::reset_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("profilesKept");
    QTest::newRow("Audio accepted") << "Audio" << 6 << false << "success: Factory reset successful" << true;
    QTest::newRow("Zizivivaz accepted")
        << "Zizivivaz" << 6 << false << "success: Factory reset successful" << false;
    QTest::newRow("chip 10 refused keeps the toast and the profiles")
        << "Zizivivaz" << 10 << true << "success: Factory reset successful" << true;
    QTest::newRow("chip 0 refused") << "Zizivivaz" << 0 << true << "error: Factory reset failed" << true;
}

void TestMouseSettings::reset()
{
    QFETCH(QString, edition);
    QFETCH(int, chip);
    QFETCH(bool, refused);
    QFETCH(QString, toast);
    QFETCH(bool, profilesKept);
    QJsonObject fail;
    if (refused)
        fail.insert("resetToFactory", false);
    MSSettingManager *manager = open(fail, {{"ChipType", chip}}, edition);
    QVERIFY(manager);
    // Without this, a row that expects the folder to be gone would also pass if it had never
    // existed.
    QVERIFY(QFileInfo::exists(profileDir()));
    // The result follows the toast, not the device: with chip 10 the device refuses, yet true is
    // expected.
    QCOMPARE(manager->resetToDeviceDefaults(), toast.startsWith("success"));
    QCOMPARE(journalOps(kMouse, {"resetToFactory"}).size(), 1);
    QCOMPARE(toasts(), QStringList{toast});
    QCOMPARE(QFileInfo::exists(profileDir()), profilesKept);
}

void TestMouseSettings::resetPutsTheFactoryStateBack()
{
    MSSettingManager *manager = open();
    QVERIFY(manager);
    // Both settings are first moved off the values expected at the end, 1 against 0 here and 30
    // against 10 for sleep, so the final checks can't pass without a reset.
    QVERIFY(m_device->setMotionSync(1));
    QVERIFY(manager->writeSleepTime(30));
    QVERIFY(manager->resetToDeviceDefaults());
    const QVariantMap data = m_device->getParameterListInfo().value("DataMap").toMap();
    QCOMPARE(data.value("MotionSync").toInt(), 0);
    QCOMPARE(manager->readSleepTime(), 10);
}

// The two chip 3 rows show the name deciding: "ZK XUW" has no panel while "jx230" has one, which
// also shows that the match on JX is case-sensitive.
void TestMouseSettings::sleepPanelRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("sleepPanel");
    QTest::newRow("ZK6PRO") << "ZK6PRO MAX ZQDW" << 6 << true;
    QTest::newRow("JX in the name") << "JX230 NL" << 7 << false;
    QTest::newRow("XUW in the name") << "ZK XUW" << 3 << false;
    QTest::newRow("lower-case jx") << "jx230" << 3 << true;
    QTest::newRow("chip 9") << "ZK7PRO MINI" << 9 << false;
}

void TestMouseSettings::sleepPanelRule()
{
    QFETCH(QString, name);
    QFETCH(int, chip);
    QFETCH(bool, sleepPanel);
    MSSettingManager *manager = open({}, {{"DeviceName", name}, {"ChipType", chip}});
    QVERIFY(manager);
    QCOMPARE(manager->deviceName(), name);
    QCOMPARE(manager->noVisibleJX(), sleepPanel);
    QVERIFY(!manager->permission()); // no view, no login
}

void TestMouseSettings::setInfoTakesWhatItHolds()
{
    MSSettingManager *manager = open();
    QVERIFY(manager);
    manager->onMsSetInfo({{"SleepTime", 25}, {"SwitchState", 1}});
    QCOMPARE(manager->sleepTime(), 25);
    QCOMPARE(manager->lowBatteryWarn(), 1);
    // Created after the first map, whose own change of the sleep time would otherwise be counted.
    QSignalSpy sleep(manager, &MSSettingManager::sleepTimeChanged);
    // Carries neither setting. A missing key read from the map would convert to 0, so the values
    // 25 and 1 would visibly change if absence were not checked.
    manager->onMsSetInfo({{"CurFWVersion", "V1.0.9"}});
    QCOMPARE(manager->sleepTime(), 25);
    QCOMPARE(manager->lowBatteryWarn(), 1);
    QCOMPARE(sleep.count(), 0);
}

void TestMouseSettings::loadReadsThroughTheTaskEngine()
{
    MSSettingManager *manager = open();
    QVERIFY(manager);
    // A local, so it is gone before cleanup() releases the manager and device it was given.
    ReadDataHandler tasks(m_runner);
    tasks.start();
    tasks.setDevice(m_device.data());
    tasks.bind(MouseReads::settingsBlock, manager, &MSSettingManager::emitGetMsSetInfoList, manager,
               &MSSettingManager::onMsSetInfo);
    manager->loadInfo(24);
    QTRY_COMPARE(manager->sleepTime(), 10);
}

void TestMouseSettings::noDeviceWritesNothing()
{
    // Built here without a device, which open() can't do; that also leaves m_toasts null, hence
    // the local spy.
    MSSettingManager manager(nullptr, nullptr, nullptr, nullptr, &m_prompt, nullptr, nullptr,
                             QStringLiteral("Zizivivaz"));
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    QVERIFY(!manager.writeSleepTime(10));
    QVERIFY(!manager.writeLowBatteryWarn(1));
    QVERIFY(!manager.resetToDeviceDefaults());
    QCOMPARE(manager.readSleepTime(), -1);
    // A missing device is told by the return values alone, unlike a refusal by the device, which
    // raises an error toast.
    QCOMPARE(toasts.count(), 0);
}

// The mouse entry of the session table: its managers in the order the pages rely on, the
// settings manager answering the task engine's block.
void TestMouseSettings::sessionPublishesInOrder()
{
    // Wanted for the device and converters it sets up; the manager tested below is another one,
    // made by the session table.
    QVERIFY(open());
    SessionManagerTable table;
    MouseSession::registerManagers(table);
    ReadDataHandler tasks(m_runner);
    tasks.start();
    tasks.setDevice(m_device.data());
    SessionServices services;
    services.device = m_device.data();
    services.prompt = &m_prompt;
    services.tasks = &tasks;
    services.deviceName = kName;
    services.connectType = QStringLiteral("wireless");
    services.converters = &m_mouse.converters;
    SessionManagerSet made;
    table.find(1, kName)(services, made);
    QStringList names;
    for (const auto &published : made.published())
        names.append(published.first);
    QCOMPARE(names, (QStringList{"ms_service_manager", "ms_dpi_manager", "ms_performance_manager",
                                 "ms_remap_manager", "ms_parameter_manager", "ms_set_manager"}));
    // Has to precede loadInfo(), since a signal emitted before it is connected is lost.
    const QList<QMetaObject::Connection> pairings = made.connectPairings();
    auto *settings = qobject_cast<MSSettingManager *>(made.published().at(5).second.data());
    QVERIFY(settings);
    settings->loadInfo(24);
    QTRY_COMPARE(settings->sleepTime(), 10);
    // Connections are cut first, then the managers deleted, and last the task engine lets go of
    // the device, which cleanup() releases after this test.
    for (const QMetaObject::Connection &c : pairings)
        QObject::disconnect(c);
    for (const auto &published : made.published())
        delete published.second.data();
    tasks.setDevice(nullptr);
}

ORVANE_TEST_MAIN(TestMouseSettings)
#include "tst_settings.moc"
