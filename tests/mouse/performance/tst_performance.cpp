/*
 * Runs a performance manager against a virtual mouse and compares what it shows with what the
 * device journal and the stored profile recorded. A device test calls open() to start a scenario
 * with chosen faults and state, and most then call loaded(), which builds the manager and waits
 * until its first block has arrived through the task engine. Clearing the journal after that point
 * separates a test's own writes from the load's traffic. init() removes the stored profiles and
 * cleanup() takes the objects down in dependency order, so one row leaves nothing for the next.
 * The version, protocol and battery tests are tables that need no manager object.
 */
#include "config/configmanager.h"
#include "config/msconfigmanager.h"
#include "core/promptmanager.h"
#include "messagelog.h"
#include "mouse/mousereads.h"
#include "mouse/msperformancemanager.h"
#include "mousetesting.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// The device id used for opening the mouse, filtering the journal and emitting its signals. It has
// to be the id of the first device in mice.json, because open() puts faults and state on that one.
const QString kMouse = QStringLiteral("zk6");
// The operations counted as writes. A new setter of the manager must be added here, or the checks
// that expect no write would pass without seeing it.
const QStringList kSetters{"setReturnRate",      "setSensorMode",  "setRFStrengthenSwitch", "setKeyScanRate",
                           "setSendPackageType", "setCurDpiLevel", "setDPIListInfo"};

// The folder name has to equal the name open() passes to bind(). If the two differ, the helpers
// below read a file that the manager does not write.
QString profileFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/configs/ZK6PRO MAX ZQDW/Default.json");
}

// Gives an empty array when the file cannot be opened, so a before and after comparison also holds
// when no profile exists at either time.
QByteArray profileBytes()
{
    QFile f(profileFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing or unparsable file becomes an empty object, and toInt() on an absent key is 0. Checks
// for a stored value therefore use non-zero numbers, such as 3 for the rate.
QJsonObject profile()
{
    return QJsonDocument::fromJson(profileBytes()).object();
}

// Takes the newest matching journal line, so earlier calls of the same operation do not matter.
// With no such call the result is an empty array, which fails the comparison instead of reading
// past the end.
QJsonArray argsOf(const QString &op)
{
    const QVector<QJsonObject> lines = journalLines(kMouse, {op});
    return lines.isEmpty() ? QJsonArray() : lines.last().value("args").toArray();
}
} // namespace

// One object serves every test and data row, so state lives in the members between init() and
// cleanup(). Members are destroyed in reverse order of declaration, which puts the manager and the
// read handler before the runner, prompts, converters and device they were built with.
class TestMousePerformance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The manager and the read handler get only the raw pointer from data(), so this reference has
    // to be held until both are gone.
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    MouseConverters m_mouse;
    // Declared before m_tasks because the handler is constructed on it.
    TaskInitializer m_runner;
    std::unique_ptr<ReadDataHandler> m_tasks;
    std::unique_ptr<MSPerformanceManager> m_manager;

    // mice.json's mouse with the given faults and state entries (a null value removes one), opened
    // and bound to its profile.
    void open(const QJsonObject &fail = {}, const QJsonObject &state = {})
    {
        // The scenario is edited in memory and saved as a copy in the temporary directory, so the
        // shared mice.json stays the same for other tests.
        QJsonObject scenario = readScenario(QStringLiteral("mice.json"));
        QJsonArray devices = scenario.value("devices").toArray();
        QJsonObject mouse = devices.at(0).toObject();
        // An empty argument leaves whatever "fail" entry the scenario itself has, instead of
        // replacing it with an empty one.
        if (!fail.isEmpty())
            mouse.insert("fail", fail);
        // The entries are merged over the scenario's own. For example {"BatteryLife": null}
        // deletes that entry and keeps the others.
        QJsonObject entries = mouse.value("state").toObject();
        for (auto it = state.begin(); it != state.end(); ++it) {
            if (it.value().isNull())
                entries.remove(it.key());
            else
                entries.insert(it.key(), it.value());
        }
        // Qt's JSON getters return copies, so each changed level must be put back into its parent:
        // entries into the mouse, the mouse into the array, the array into the scenario. Leaving
        // out one step would lose the edit.
        mouse.insert("state", entries);
        devices[0] = mouse;
        scenario.insert("devices", devices);
        const QString file = m_dir.filePath(QStringLiteral("mice.json"));
        QVERIFY(writeScenario(file, scenario));
        // The virtual devices must be running from the edited file before the mouse can be opened
        // from them.
        QVERIFY(startVirtualDevices(file));
        m_device = openScenarioDevice(kMouse);
        QVERIFY(m_device);
        m_mouse.bind(QStringLiteral("ZK6PRO MAX ZQDW"), 6);
    }

    // The manager as a session makes it, its block read through the task engine.
    MSPerformanceManager *loaded()
    {
        // Starting the handler, giving it the device and binding the manager come before
        // loadInfo(), so that the read request finds a receiver.
        m_tasks = std::make_unique<ReadDataHandler>(m_runner);
        m_tasks->start();
        m_tasks->setDevice(m_device.data());
        m_manager = std::make_unique<MSPerformanceManager>(m_device.data(), &m_prompt, &m_mouse.converters);
        // Pairs the manager's request signal with the slot that takes the answer. loadInfo()
        // itself returns before the block is there, since the read runs on another thread.
        m_tasks->bind(MouseReads::performance, m_manager.get(),
                      &MSPerformanceManager::emitGetMsPerformanceInfoList, m_manager.get(),
                      &MSPerformanceManager::onMsPerformanceInfo);
        // Cleared before the load and not after it, so a test can look at what loading itself did
        // to the device.
        VirtualDevices::clearJournal();
        // The spy has to exist before loadInfo(), or a quick answer could be missed. This signal
        // serves as the mark that the block has been handled to its end.
        QSignalSpy visible(m_manager.get(), &MSPerformanceManager::visiblePackageTypeChanged);
        m_manager->loadInfo(22);
        // QTRY_COMPARE contains a plain return, which does not compile in a function returning a
        // pointer, so it sits in a lambda of its own. It also runs the event loop, which lets the
        // answer from the other thread be delivered.
        [&] { QTRY_COMPARE(visible.count(), 1); }();
        return m_manager.get();
    }

    // Journal order is kept and reads are filtered out, so an empty list means that none of the
    // listed setters was called.
    QStringList setters() const { return journalOps(kMouse, kSetters); }

private slots:
    // The message log must be installed before the tests run, because
    // rateOutsideTheModesKeepsTheMode() counts a logged line.
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        // Without this a profile written by the previous test or data row would still be there and
        // could satisfy a check on stored values.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        MessageLog::clear();
    }
    void cleanup()
    {
        // The manager goes first because it holds the raw device pointer and the converters, then
        // the handler bound to it, then the converters, and the device last.
        m_manager.reset();
        m_tasks.reset();
        m_mouse.release();
        m_device.reset();
        // Objects passed to deleteLater() wait for an event. A null receiver with this event type
        // deletes those of this thread now, before the next test starts its own devices.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void newerVersion_data();
    void newerVersion();
    void protocolRule_data();
    void protocolRule();
    void blockReadWritesNothing();
    void choicesReachDeviceAndProfile();
    void refusalsKeepTheOldChoice_data();
    void refusalsKeepTheOldChoice();
    void blockWritesBackADifferingKeyScanRate();
    void failedBlockStopsAtTheRate();
    void estimates_data();
    void estimates();
    void rateOutsideTheModesKeepsTheMode();
    void mouseChangesItsRate();
};

// Each version is compared with 0.74, part by part as whole numbers. A missing part counts 0, so
// 0.74.1 is newer while 0.74.0 is equal and therefore not newer.
void TestMousePerformance::newerVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("newer");
    QTest::newRow("0.75") << "0.75" << true;
    QTest::newRow("0.74.1") << "0.74.1" << true;
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("equal") << "0.74" << false;
    QTest::newRow("trailing zero") << "0.74.0" << false;
    // The parts after the point are 8 and 74, and 8 is smaller. A decimal comparison would give
    // the opposite answer.
    QTest::newRow("0.8 is 8, not 80") << "0.8" << false;
    QTest::newRow("empty") << "" << false;
    // A part that is not a number counts 0.
    QTest::newRow("x.75 is 0.75") << "x.75" << true;
    QTest::newRow("0.x is 0.0") << "0.x" << false;
}

void TestMousePerformance::newerVersion()
{
    QFETCH(QString, a);
    QFETCH(bool, newer);
    QCOMPARE(MSPerformanceManager::isNewerVersion(a, QStringLiteral("0.74")), newer);
}

// For the first edition, chips 17 and 3 are offered the protocol and chip 4 is not, even with a
// high version. Chip 6 depends on the connection, version and name. The last two rows show the
// other edition giving opposite answers for chips 17 and 6.
void TestMousePerformance::protocolRule_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("connectType");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("offered");
    QTest::newRow("chip 6, wireless, V0.75") << "Audio" << 6 << "wireless"
                                             << "V0.75"
                                             << "ZK6" << true;
    QTest::newRow("chip 6, wireless, V0.74") << "Audio" << 6 << "wireless"
                                             << "V0.74"
                                             << "ZK6" << false;
    // Same chip, connection and version as the refused row above, so the name alone makes the
    // difference here.
    QTest::newRow("chip 6, V0.74, PRO V2") << "Audio" << 6 << "wireless"
                                           << "V0.74"
                                           << "ZK6 PRO V2" << true;
    // Same version as the first row, but wired: a new enough version does not help without the
    // wireless connection.
    QTest::newRow("chip 6, wired, V0.75") << "Audio" << 6 << "wired"
                                          << "V0.75"
                                          << "ZK6" << false;
    QTest::newRow("chip 6, pro v2 lower case") << "Audio" << 6 << "wired"
                                               << ""
                                               << "ZK6 pro v2" << false;
    QTest::newRow("chip 17, any version") << "Audio" << 17 << "wired"
                                          << ""
                                          << "X" << true;
    QTest::newRow("chip 3") << "Audio" << 3 << "wired"
                            << ""
                            << "X" << true;
    QTest::newRow("chip 4") << "Audio" << 4 << "wireless"
                            << "V9.9"
                            << "X" << false;
    QTest::newRow("Zizivivaz chip 17") << "Zizivivaz" << 17 << "wired"
                                       << ""
                                       << "X" << false;
    QTest::newRow("Zizivivaz chip 6") << "Zizivivaz" << 6 << "wired"
                                      << ""
                                      << "X" << true;
}

void TestMousePerformance::protocolRule()
{
    QFETCH(QString, edition);
    QFETCH(int, chip);
    QFETCH(QString, connectType);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QFETCH(bool, offered);
    QCOMPARE(MSPerformanceManager::protocolOffered(edition, chip, connectType, version, name), offered);
}

// Pins the values that mice.json yields after a plain load. Other tests rely on them as their
// starting point, above all rate 3, mode 3 and key scan rate 3.
void TestMousePerformance::blockReadWritesNothing()
{
    open();
    MSPerformanceManager *performance = loaded();
    QCOMPARE(performance->returnRate(), 3);
    // The list is indexed by report rate and holds the mode for each rate. Rate 3 selects entry 3,
    // which is mode 3, and rates 1 and 2 share mode 1.
    QCOMPARE(performance->modeList(), (QVector<int>{0, 1, 1, 3, 4, 4, 5}));
    QCOMPARE(performance->modeID(), 3);
    QCOMPARE(performance->keyScanRate(), 3);
    QCOMPARE(performance->sendPackageType(), 0);
    QCOMPARE(performance->rfStrengthSwitch(), 0);
    QVERIFY(!performance->identity()->wired());
    QVERIFY(!performance->hideRFStrength());
    QVERIFY(performance->visiblePackageType());
    QCOMPARE(performance->battery()->batteryLife(), QStringLiteral("120 hours"));
    QCOMPARE(performance->sensorModeList().size(), 6);
    QCOMPARE(performance->sensorModeList().at(3), QStringLiteral("Hypercore"));
    // Taking values over from the block must not send them back to the mouse.
    QVERIFY(setters().isEmpty());
    // The block is read on the engine's thread.
    for (const QJsonObject &line : journalLines(kMouse, {"getReturnRate", "getSensorModeInfo"}))
        QVERIFY(line.value("thread").toString() != QLatin1String("gui"));
}

// Walks through each choice in turn. The steps depend on each other, since the counts and the mode
// list carry over from one to the next.
void TestMousePerformance::choicesReachDeviceAndProfile()
{
    open();
    MSPerformanceManager *performance = loaded();
    QSignalSpy rates(performance, &MSPerformanceManager::returnRateChanged);
    VirtualDevices::clearJournal();

    // Rate 2 makes the current mode follow the list: entry 2 is still 1 at this point.
    performance->setReturnRate(2);
    QCOMPARE(argsOf("setReturnRate"), (QJsonArray{0, 2}));
    QCOMPARE(performance->modeID(), 1);
    // Arguments are the rate and its mode. Entry 2 of the list changes from 1 to 2, and the
    // profile records the pair.
    QVERIFY(performance->setSensorMode(2, 2));
    QCOMPARE(argsOf("setSensorMode"), (QJsonArray{2, 2}));
    QCOMPARE(profile().value("sensorMode").toObject(), (QJsonObject{{"id", 2}, {"modeID", 2}}));
    QCOMPARE(performance->modeList().at(2), 2);

    performance->setReturnRate(3);
    QCOMPARE(argsOf("setReturnRate"), (QJsonArray{0, 3}));
    QCOMPARE(profile().value("returnRate").toInt(), 3);
    QCOMPARE(performance->modeID(), 3);
    // The same rate again still notifies and writes.
    performance->setReturnRate(3);
    // Three calls with 2, 3 and 3 give three signals and three writes, so the rate setter does not
    // filter out equal values and setSensorMode() adds no rate signal.
    QCOMPARE(rates.count(), 3);
    QCOMPARE(journalCount("setReturnRate", kMouse), 3);

    performance->setRfStrengthSwitch(1);
    QCOMPARE(argsOf("setRFStrengthenSwitch"), QJsonArray{1});
    QCOMPARE(profile().value("rfStrength").toInt(), 1);
    performance->setKeyScanRate(5);
    QCOMPARE(argsOf("setKeyScanRate"), QJsonArray{5});
    // Unlike the report rate, a key scan rate equal to the current one is dropped before it
    // reaches the device.
    performance->setKeyScanRate(5);
    QCOMPARE(journalCount("setKeyScanRate", kMouse), 1);
    performance->setSendPackageType(1);
    QCOMPARE(argsOf("setSendPackageType"), QJsonArray{1});
    // Neither is part of the stored profile.
    QVERIFY(!profile().contains("keyScanRate"));
    QVERIFY(!profile().contains("sendPackageType"));
    // Choices are written on the GUI thread, whereas the block read runs on the engine's thread.
    for (const QJsonObject &line : journalLines(kMouse, kSetters))
        QCOMPARE(line.value("thread").toString(), QStringLiteral("gui"));
}

void TestMousePerformance::refusalsKeepTheOldChoice_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("toast");
    QTest::newRow("report rate") << "setReturnRate"
                                 << "Failed to set wired rate of return";
    QTest::newRow("sensor mode") << "setSensorMode"
                                 << "模式和回报率设置失败";
    QTest::newRow("RF strength") << "setRFStrengthenSwitch"
                                 << "Failed to set RFStrengthSwitch";
    QTest::newRow("key scan rate") << "setKeyScanRate"
                                   << "Failed to set key scan rate";
    QTest::newRow("packet type") << "setSendPackageType"
                                 << "Setup failed";
}

// Each row makes the mouse refuse one setter once, then repeats the same choice. The first attempt
// must leave both manager and profile as they were, and the second must go through.
void TestMousePerformance::refusalsKeepTheOldChoice()
{
    QFETCH(QString, op);
    QFETCH(QString, toast);
    // The limit of one failure lets the same operation succeed on the second attempt without
    // restarting the device.
    open(QJsonObject{{op, QJsonObject{{"times", 1}}}});
    MSPerformanceManager *performance = loaded();
    const QByteArray stored = profileBytes();
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    VirtualDevices::clearJournal();

    // The values differ from the loaded ones, so no setter can skip the call as unchanged. Only
    // setSensorMode() reports a result; the other branches return true, and their refusal has to
    // be seen in the toast and the kept values.
    auto attempt = [&] {
        if (op == "setReturnRate")
            performance->setReturnRate(4);
        else if (op == "setSensorMode")
            return performance->setSensorMode(3, 4);
        else if (op == "setRFStrengthenSwitch")
            performance->setRfStrengthSwitch(1);
        else if (op == "setKeyScanRate")
            performance->setKeyScanRate(6);
        else
            performance->setSendPackageType(1);
        return true;
    };
    const bool accepted = attempt();
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0), (QVariantList{"error", toast}));
    QVERIFY(op != "setSensorMode" || !accepted);
    QCOMPARE(performance->returnRate(), 3);
    QCOMPARE(performance->modeID(), 3);
    QCOMPARE(performance->modeList().at(3), 3);
    QCOMPARE(performance->rfStrengthSwitch(), 0);
    QCOMPARE(performance->keyScanRate(), 3);
    QCOMPARE(performance->sendPackageType(), 0);
    QCOMPARE(profileBytes(), stored);

    // The device takes the same choice the second time: it must reach it.
    QVERIFY(attempt());
    // The journal holds the refused call as well as the accepted one. If the manager had stored
    // the refused value, a setter that drops equal values, such as the key scan rate's, would not
    // have made the second call.
    QCOMPARE(journalCount(op, kMouse), 2);
    QCOMPARE(toasts.count(), 1);
    // The checks above showed these properties at their old values, so just the accepted choice
    // can make one of these conditions true.
    QVERIFY(performance->returnRate() == 4 || performance->modeList().at(3) == 4 ||
            performance->rfStrengthSwitch() == 1 || performance->keyScanRate() == 6 ||
            performance->sendPackageType() == 1);
}

// Hands blocks straight to the slot, without the task engine. The loaded key scan rate is 3, so a
// block with 4 is written to the mouse once, and repeating the block writes nothing.
void TestMousePerformance::blockWritesBackADifferingKeyScanRate()
{
    open();
    MSPerformanceManager *performance = loaded();
    VirtualDevices::clearJournal();
    QVariantMap block{{"ConnectType", "wireless"}, {"rateVariantList", QVariantList{0, 1, 1, 3, 4, 4, 5}},
                      {"returnRate", 3},           {"rfStrength", 0},
                      {"keyScanRate", 4},          {"VersionSec", "V0.75"}};
    performance->onMsPerformanceInfo(block);
    QCOMPARE(argsOf("setKeyScanRate"), QJsonArray{4});
    performance->onMsPerformanceInfo(block);
    QCOMPARE(journalCount("setKeyScanRate", kMouse), 1);
    // No packet type in the block reads 0, without a write.
    QCOMPARE(performance->sendPackageType(), 0);
    // A block without the entry keeps the last value, 4, and causes no write. The final check
    // covers the whole sequence: one setter call in total.
    block.remove("keyScanRate");
    performance->onMsPerformanceInfo(block);
    QCOMPARE(performance->keyScanRate(), 4);
    QCOMPARE(setters(), QStringList{"setKeyScanRate"});
}

// The manager is built here and fed by hand, because loaded() waits for a signal that marks a
// complete block.
void TestMousePerformance::failedBlockStopsAtTheRate()
{
    open({}, QJsonObject{{"ReturnRate", QJsonValue::Null}});
    m_manager = std::make_unique<MSPerformanceManager>(m_device.data(), &m_prompt, &m_mouse.converters);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    // The connection and the mode list are taken over before the rate is examined. A rate of -1
    // then raises the toast and ends the handling, so the packet type stays at -1 although the
    // block carries 1.
    m_manager->onMsPerformanceInfo({{"ConnectType", "wired"},
                                    {"rateVariantList", QVariantList{0, 1}},
                                    {"returnRate", -1},
                                    {"SendPackageType", 1}});
    QCOMPARE(toasts.at(0), (QVariantList{"error", "Failed to get polling rate"}));
    QVERIFY(m_manager->identity()->wired());
    QCOMPARE(m_manager->modeList(), (QVector<int>{0, 1}));
    QCOMPARE(m_manager->sendPackageType(), -1);
    QVERIFY(!m_manager->visiblePackageType());
}

// Rows are built around the values 3, 3, 0, 3, 0. Those from "mode 6" on push one of them past its
// range and expect an empty text, while 6, 5, 1, 6, 1 is still accepted.
void TestMousePerformance::estimates_data()
{
    QTest::addColumn<QVector<int>>("values"); // rate, mode, rf, scan, packet
    QTest::addColumn<bool>("stated");         // the scenario's "BatteryLife"
    QTest::addColumn<QString>("text");
    QTest::newRow("stated") << QVector<int>{3, 3, 0, 3, 0} << true << "120 hours";
    // The rate is checked even when the scenario states a battery life, so 7 gives no text instead
    // of "120 hours".
    QTest::newRow("stated, rate out of range") << QVector<int>{7, 3, 0, 3, 0} << true << "";
    QTest::newRow("125 Hz office") << QVector<int>{0, 0, 0, -1, -1} << false << "400 hours";
    // The same five values as the "stated" row. With the stated life removed the estimate is
    // computed, and gives 140 hours instead of 120.
    QTest::newRow("1000 Hz hypercore") << QVector<int>{3, 3, 0, 3, 0} << false << "140 hours";
    QTest::newRow("8000 Hz fury, maximum RF, 8 kHz scan")
        << QVector<int>{6, 5, 1, 6, 1} << false << "30 hours";
    QTest::newRow("no rate yet") << QVector<int>{-1, 0, 0, -1, -1} << false << "";
    QTest::newRow("mode 6") << QVector<int>{3, 6, 0, 3, 0} << false << "";
    QTest::newRow("RF 2") << QVector<int>{3, 3, 2, 3, 0} << false << "";
    QTest::newRow("scan rate 7") << QVector<int>{3, 3, 0, 7, 0} << false << "";
    QTest::newRow("packet 2") << QVector<int>{3, 3, 0, 3, 2} << false << "";
}

void TestMousePerformance::estimates()
{
    QFETCH(QVector<int>, values);
    QFETCH(bool, stated);
    QFETCH(QString, text);
    // A null entry makes open() remove the stated life, which forces the device to calculate.
    open({}, stated ? QJsonObject() : QJsonObject{{"BatteryLife", QJsonValue::Null}});
    QCOMPARE(m_device->estimateBatteryLife(values[0], values[1], values[2], values[3], values[4]), text);
}

// With four modes the list covers rates 0 to 3. Rate 6 is still accepted and shown, but has no
// entry, so the mode stays 3 and one message is logged.
void TestMousePerformance::rateOutsideTheModesKeepsTheMode()
{
    open();
    MSPerformanceManager *performance = loaded();
    performance->setModeList({0, 1, 2, 3});
    VirtualDevices::clearJournal();
    performance->setReturnRate(6);
    QCOMPARE(performance->returnRate(), 6);
    QCOMPARE(performance->modeID(), 3);
    QCOMPARE(performance->sensorModeList().at(5), QStringLiteral("Fury 26K"));
    QCOMPARE(MessageLog::count(QStringLiteral("setReturnRate: value out of range: 6")), 1);
    // A mode the device took while no list was read is the device's answer all the same.
    performance->setModeList({});
    QVERIFY(performance->setSensorMode(1, 0));
    QCOMPARE(profile().value("sensorMode").toObject(), (QJsonObject{{"id", 1}, {"modeID", 0}}));
}

// A rate reported by the mouse itself updates the manager without being written back to the device
// or saved in the profile.
void TestMousePerformance::mouseChangesItsRate()
{
    open();
    MSPerformanceManager *performance = loaded();
    QSignalSpy rates(performance, &MSPerformanceManager::returnRateChanged);
    const QByteArray stored = profileBytes();
    VirtualDevices::clearJournal();
    // The first signal repeats the current rate 3 and the second brings 5. One change signal after
    // both shows that the repeated value was ignored. Entry 5 of the mode list then gives mode 4.
    QVERIFY(VirtualDevices::emitSignal(kMouse, "emitCustomChange", {QVariantMap{{"ReturnRate", 3}}}));
    QVERIFY(VirtualDevices::emitSignal(kMouse, "emitCustomChange", {QVariantMap{{"ReturnRate", 5}}}));
    QTRY_COMPARE(performance->returnRate(), 5);
    QCOMPARE(rates.count(), 1);
    QCOMPARE(performance->modeID(), 4);
    QVERIFY(setters().isEmpty());
    QCOMPARE(profileBytes(), stored);
}

// The class with Q_OBJECT is defined in this source, so the moc output has to be included after it
// for its meta-object code to be compiled.
ORVANE_TEST_MAIN(TestMousePerformance)
#include "tst_performance.moc"
