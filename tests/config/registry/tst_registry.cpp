/*
 * Checks how ConfigConverters makes, replaces and retires the converter of the current device,
 * with a recording class in place of the real converters. Each createConfigManager call swaps the
 * current converter for one of the given type, or for none if that type has no factory. Exports
 * reach the converter through the task engine's emitReadDeviceData, and its own writeDeviceData
 * signal feeds the engine's queue. A replaced converter loses both links at once but is deleted
 * only with the deferred deletes, which the tests run by hand.
 */
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"

#include <QStandardPaths>

namespace
{

// A converter that notes the exports it receives; it may replace itself from inside the delivery.
class RecordingConverter : public ConfigManager
{
public:
    using ConfigManager::ConfigManager;
    // Recording and loading are stubbed out, so nothing in these tests depends on profile
    // contents.
    void saveConfigValue(const QString &, const QVariantMap &) override {}
    QVariantMap currentConfig(const QString &) override { return {}; }
    QVariantMap loadConfig(const QString &) override { return {}; }
    void onDeviceData(QVariantMap dataMap, QString fileName) override
    {
        // Noted before the callback runs, so the name of the export precedes whatever the callback
        // appends.
        exports << fileName;
        Q_UNUSED(dataMap)
        if (onExport)
            onExport();
    }

    QStringList exports;
    // Empty unless a test sets it. It runs inside the delivery, while onDeviceData is still on the
    // stack.
    std::function<void()> onExport;
};

// The unchecked cast holds because initTestCase registers factories for RecordingConverter alone.
// A null converter stays null.
RecordingConverter *current(const ConfigConverters &converters)
{
    return static_cast<RecordingConverter *>(converters.configManager());
}

void runDeferredDeletes()
{
    // No event loop runs between the steps of a test, so objects given to deleteLater() stay alive
    // until this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether a write the converter hands on reaches the task engine's queue (the engine is not started,
// so the queue keeps it).
bool writesReachTasks(ConfigManager *converter, ReadDataHandler &tasks)
{
    // With an empty queue, a connected converter takes the count from 0 to 1, while a disconnected
    // one leaves it at 0.
    const int before = tasks.pendingRequests();
    emit converter->writeDeviceData({{"SleepTime", 3}}, 1);
    const bool reached = tasks.pendingRequests() == before + 1;
    // Emptied again so that the probe request does not stay behind for later checks.
    tasks.clearTaskQueue();
    return reached;
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void converterFollowsTheDeviceType_data();
    void converterFollowsTheDeviceType();
    void onlyTheNewestConverterGetsTheExport();
    void aConverterMayBeReplacedFromItsOwnCode();

private:
    // The order of these members matters: the converters keep to m_profiles and the task handler
    // to m_runner, so each has to be constructed after the object it is given.
    DeviceConfigEngine m_profiles;
    ConfigConverters m_converters{m_profiles};
    TaskInitializer m_runner;
    ReadDataHandler m_tasks{m_runner};
};

void TestRegistry::initTestCase()
{
    // Stands for the keyboard and mouse converters.
    for (int type : {0, 1})
        m_converters.registerConfigManager(
            type, [](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) {
                return new RecordingConverter(profiles, name, chip, parent);
            });
}

void TestRegistry::cleanup()
{
    // No factory is registered for type 99, so this drops the current converter. The members are
    // shared by all tests, and a converter left here would carry into the next one.
    m_converters.createConfigManager(99, QString(), 0, &m_tasks);
    runDeferredDeletes();
}

void TestRegistry::converterFollowsTheDeviceType_data()
{
    // The first type is 0 or 1 in every row, so there is always a converter to replace. Types 2, 3
    // and 5 have no factory.
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<bool>("secondHasOne");
    QTest::newRow("headset after a mouse") << 1 << 3 << false;
    QTest::newRow("station after a keyboard") << 0 << 5 << false;
    QTest::newRow("receiver after a mouse") << 1 << 2 << false;
    QTest::newRow("mouse after a keyboard") << 0 << 1 << true;
}

void TestRegistry::converterFollowsTheDeviceType()
{
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    QFETCH(bool, secondHasOne);
    ConfigConverters *center = &m_converters;
    const QString configs = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs";

    center->createConfigManager(firstType, "First", 11, &m_tasks);
    // A QPointer turns null when its object is destroyed, which lets the last checks tell a
    // retired converter from a deleted one.
    QPointer<ConfigManager> first = center->configManager();
    QVERIFY(first);
    QCOMPARE(first->name(), QStringLiteral("First"));
    QCOMPARE(first->chipType(), 11);
    // The registry is the QObject parent and so owns the converter.
    QCOMPARE(first->parent(), center);
    QVERIFY(writesReachTasks(first, m_tasks));

    center->createConfigManager(secondType, "Second", 0, &m_tasks);
    QCOMPARE(center->configManager() != nullptr, secondHasOne);
    QVERIFY(first); // still there until the event loop runs
    // Still alive, yet already cut off: a late write from the old device's converter must not
    // reach the new device's queue.
    QVERIFY(!writesReachTasks(first, m_tasks));
    runDeferredDeletes();
    QVERIFY(!first);
    // Making converters touches no profile file.
    QVERIFY(!QFileInfo::exists(configs + "/First") && !QFileInfo::exists(configs + "/Second"));
}

void TestRegistry::onlyTheNewestConverterGetsTheExport()
{
    ConfigConverters *center = &m_converters;
    // Selecting a card and then opening the device makes two converters in a row.
    center->createConfigManager(1, "JX230", 11, &m_tasks);
    QPointer<RecordingConverter> selected = current(m_converters);
    center->createConfigManager(1, "JX230", 11, &m_tasks);
    QPointer<RecordingConverter> opened = current(m_converters);
    // Both are alive at this point, so the checks below test the connections and not the deletion.
    QVERIFY(selected && opened && selected != opened);

    // No events are processed between this emit and the checks, so the export has to be delivered
    // directly.
    emit m_tasks.emitReadDeviceData({{"deviceName", "JX230"}}, "cloud one");
    QCOMPARE(opened->exports, QStringList{"cloud one"});
    QCOMPARE(selected->exports, QStringList());
    QVERIFY(writesReachTasks(opened, m_tasks));
    QVERIFY(!writesReachTasks(selected, m_tasks));
}

void TestRegistry::aConverterMayBeReplacedFromItsOwnCode()
{
    ConfigConverters *center = &m_converters;
    center->createConfigManager(0, "Y45", 8, &m_tasks);
    QPointer<RecordingConverter> keyboard = current(m_converters);
    // Type 3 has no factory, so the keyboard converter is dropped while its own onDeviceData is
    // running. Deleting it on the spot would destroy the object and this very lambda in mid-call.
    keyboard->onExport = [this, keyboard] {
        m_converters.createConfigManager(3, "ZW5", 0, &m_tasks);
        // Still alive while its own code runs.
        keyboard->exports << QStringLiteral("after replacement");
    };

    emit m_tasks.emitReadDeviceData({}, "x");
    QCOMPARE(keyboard->exports, (QStringList{"x", "after replacement"}));
    QVERIFY(!center->configManager());
    runDeferredDeletes();
    // The replacement did schedule the deletion; it was only put off until the delivery had
    // returned.
    QVERIFY(!keyboard);
}

ORVANE_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
