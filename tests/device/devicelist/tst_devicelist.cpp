/*
 * Drives a device list manager over simulated devices and compares its rows, signals and settings,
 * and the journal of device calls, with expected values. A test writes a scenario, lets the
 * session enumerate it, then rewrites the scenario or emits a device signal and reads the results.
 * Settings that steer the start, such as the clock, the account, the permission and the power
 * layer, have to be in place before the session is made, because its build step hands them on.
 * Device signals and rebuilds arrive through the event loop, so checks that something did not
 * happen first let pending events through.
 */
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "device/deviceicons.h"
#include "device/devicepairmanager.h"
#include "devicelistfixture.h"
#include "fakesystempower.h"
#include "manualclock.h"
#include "queuedwork.h"
#include "testhome.h"

#include <QDirIterator>
#include <QStandardPaths>

using namespace orvane::test;

namespace
{

// The mixed list: what is shown, what is skipped.
QJsonObject mixedScenario()
{
    // The order matters, since tests drop devices by index: 0 is the mouse, 1 the wireless
    // keyboard, 2 the receiver. Of the five entries only the first two become rows; the receiver,
    // the placeholder name and the product id "0" are the three ways to be skipped.
    return scenarioOf({scenarioDevice("ms1", "JX230", "wired", 1, "1234"),
                       scenarioDevice("kb1", "Y45", "wireless", 0, "a001"),
                       scenarioDevice("rx1", "2.4G Receiver", "wired", 2, "a002"),
                       scenarioDevice("ai1", "AIKeyboard", "wired", 0, "a003"),
                       scenarioDevice("z1", "Z40", "wired", 0, "0")});
}

// A station of type 5 followed by a wired keyboard, with one device map entry under mapKey. The
// key is a parameter so that tests can try spellings that should not match; the keyboard sits at
// index 1 so it can be removed to force a rebuild that leaves the station alone.
QJsonObject stationScenario(const QString &mapKey, const QJsonObject &stationState)
{
    return scenarioOf({scenarioDevice("st1", "XUTL4", "wired", 5, "4660", stationState),
                       scenarioDevice("kb1", "Y45", "wired", 0, "a001")},
                      {{mapKey, "JX230_x"}});
}

// State of a station that reports a mouse. The id 1955 is 7a3 in hexadecimal (7*256 + 10*16 + 3),
// which is how it meets the "7a3" key of the device map.
QJsonObject carriesMouse()
{
    return {{"MousePid", QJsonObject{{"mousePid", 1955}}}};
}

// A converter that only keeps its name: the stored-profile deletion is under test.
class NamedConverter : public ConfigManager
{
public:
    using ConfigManager::ConfigManager;
    void saveConfigValue(const QString &, const QVariantMap &) override {}
    QVariantMap currentConfig(const QString &) override { return {}; }
    QVariantMap loadConfig(const QString &) override { return {}; }
};

// Has to agree with the "configs" path that the session's constructor gives its settings engine;
// otherwise the file comparisons would look into the wrong folder.
QString configsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs";
}

// Full paths of the files in the folder and its subfolders. A missing folder gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order, so sorting is what allows two snapshots to be compared as
    // whole lists.
    files.sort();
    return files;
}

// First argument of the latest journalled call of op on the device, as a map.
QVariantMap lastJournalArgs(const QString &device, const QString &op)
{
    const QVector<QJsonObject> lines = journalLines(device, {op});
    // last() must not be called on an empty vector. With an empty map the caller's comparisons
    // fail with a readable message instead.
    if (lines.isEmpty())
        return {};
    return lines.last().value("args").toArray().first().toObject().toVariantMap();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own session, so no rows, settings or connections
// carry over from one to the next.
class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void rowsSkipAndRelay();
    void openedDeviceLeaving();
    void batteryUpdatesRowsInPlace();
    void modelQuirks_data();
    void modelQuirks();
    void stationShowsItsMouse_data();
    void stationShowsItsMouse();
    void wirelessDeviceJoinsAndLeaves_data();
    void wirelessDeviceJoinsAndLeaves();
    void loginSwitchesBoundProfiles_data();
    void loginSwitchesBoundProfiles();
    void profileNamesOfTheRows();
    void pictureAndParameters();
    void profileNoticeDeletesOnlyTheOpenDevicesProfile();
    void automaticLogin_data();
    void automaticLogin();
    void restartGoesThroughThePowerLayer();
    void rebuildWaitsLeaveTheWindowLive();
    void batteryAcrossARelisting_data();
    void batteryAcrossARelisting();
};

// Checks which devices get rows and icons, then rebuilds once and emits device signals, to show
// that a rebuild does not connect the relays a second time.
void TestDeviceList::rowsSkipAndRelay()
{
    ListSession s;
    QVERIFY(s.loadScenario(mixedScenario()));
    QVERIFY(s.start());

    // Receivers, placeholders and entries without a product id never become rows.
    QCOMPARE(s.rowNames(), (QStringList{"JX230", "Y45"}));
    // The icon name joins the kind of device and its connection: type 1 and "wired" give
    // ms_wired_, type 0 and "wireless" give kb_wireless_.
    QCOMPARE(s.model()->deviceAt(0).typeImageSource, QStringLiteral("qrc:/Image/Icon/ms_wired_"));
    QCOMPARE(s.model()->deviceAt(1).typeImageSource, QStringLiteral("qrc:/Image/Icon/kb_wireless_"));
    // No profile: the picture is named after the model.
    QCOMPARE(s.model()->deviceAt(0).imageSource, QStringLiteral("qrc:/Image/Device/JX230.png"));
    // The wireless keyboard is initialised once per rebuild, so this count also tells how many
    // rebuilds there have been: 1 here, 2 after the edit below.
    QCOMPARE(journalCount("initWirelessKeyboard", "kb1"), 1);

    // A second rebuild: the receiver leaves.
    QJsonObject fewer = mixedScenario();
    QJsonArray devices = fewer.value("devices").toArray();
    // Index 2 is the receiver, which had no row. The names therefore stay the same although the
    // list is rebuilt.
    devices.removeAt(2);
    fewer.insert("devices", devices);
    QVERIFY(s.editScenario(fewer));
    QCOMPARE(s.rowNames(), (QStringList{"JX230", "Y45"}));
    QCOMPARE(journalCount("initWirelessKeyboard", "kb1"), 2);
    // Counted over all devices: the same 2 as for kb1 alone, so no other device was initialised as
    // a wireless keyboard.
    QCOMPARE(journalCount("initWirelessKeyboard"), 2);

    // Each on-device change reaches the switch pop-up once, however many rebuilds there were.
    QSignalSpy config(s.manager.get(), &DeviceListManager::emitConfigChange);
    QSignalSpy dpi(s.manager.get(), &DeviceListManager::emitDpiChange);
    QSignalSpy rt(s.manager.get(), &DeviceListManager::rtChanged);
    QSignalSpy rate(s.manager.get(), &DeviceListManager::emitReturnRateChange);
    QVERIFY(VirtualDevices::emitSignal("kb1", "emitConfigChange", {QVariantMap{{"ConfigID", 2}}}));
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitDpiChange", {QVariantMap{{"DpiCurrentLevel", 3}}}));
    QVERIFY(VirtualDevices::emitSignal("kb1", "emitRTChange", {QVariantMap{{"RT", 1}}}));
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitReturnRateChange", {QVariantMap{{"Rate", 3}}}));
    // The four signals come from two devices, so the wait is on their sum rather than on an
    // assumed order of arrival.
    QTRY_COMPARE(config.count() + dpi.count() + rt.count() + rate.count(), 4);
    // One more turn of the loop gives a doubled relay the chance to show up before the exact
    // counts are read.
    QCoreApplication::processEvents();
    QCOMPARE(config.count(), 1);
    QCOMPARE(config.at(0).at(0).toMap().value("ConfigID").toInt(), 2);
    QCOMPARE(dpi.count(), 1);
    QCOMPARE(rt.count(), 1);
    QCOMPARE(rate.count(), 1);

    // Devices that are not shown relay nothing.
    QVERIFY(VirtualDevices::emitSignal("ai1", "emitConfigChange", {QVariantMap{{"ConfigID", 9}}}));
    // An unchanged count would prove nothing while the signal could still be queued, so the queue
    // is delivered first.
    orvane::test::deliverQueued();
    QCOMPARE(config.count(), 1);
}

// Unplugging a device announces a disconnection only when it is the opened one, and that
// announcement comes before the list change.
void TestDeviceList::openedDeviceLeaving()
{
    ListSession s;
    QVERIFY(s.loadScenario(mixedScenario()));
    QVERIFY(s.start());
    // The opened device is identified by its path, which scenarioDevice() forms as "sim/" plus the
    // id.
    s.manager->setCurrentPath("sim/kb1");

    // Both signals write into one list; two separate spies would give the counts but not which
    // signal came first.
    QStringList order;
    connect(s.manager.get(), &DeviceListManager::deviceDisconnection, this,
            [&] { order << "disconnection"; });
    connect(s.manager.get(), &DeviceListManager::deviceListChanged, this, [&] { order << "listChanged"; });

    // Another device leaves: the opened one is still there.
    QJsonObject scenario = mixedScenario();
    QJsonArray devices = scenario.value("devices").toArray();
    // Takes out the mouse. The keyboard moves up to index 0, which is why the second removal below
    // uses the same index and hits a different device.
    devices.removeAt(0);
    scenario.insert("devices", devices);
    QVERIFY(s.editScenario(scenario));
    QCOMPARE(order, QStringList{"listChanged"});

    // The opened keyboard is unplugged.
    order.clear();
    devices.removeAt(0);
    scenario.insert("devices", devices);
    QVERIFY(s.editScenario(scenario));
    QCOMPARE(order, (QStringList{"disconnection", "listChanged"}));
    QVERIFY(!s.rowNames().contains("Y45"));
}

// A battery report changes the device's row through dataChanged, one role at a time, and reaches
// the tray as well, without resetting the model.
void TestDeviceList::batteryUpdatesRowsInPlace()
{
    ListSession s;
    QVERIFY(s.loadScenario(mixedScenario()));
    QVERIFY(s.start());

    // Tray and row events share one list so that their order can be compared: the tray is told
    // first, then the row changes twice.
    QStringList events;
    QList<QVector<int>> roles;
    connect(s.manager.get(), &DeviceListManager::trayDeviceInfo, this, [&](const DeviceDataInfo &info) {
        events << "tray:" + info.devicePath + ":" + info.batteryValue;
    });
    connect(s.model(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &index, const QModelIndex &, const QVector<int> &r) {
                events << "row" + QString::number(index.row());
                roles << r;
            });
    // A reset would make attached views rebuild their rows, so a battery report must not cause
    // one.
    QSignalSpy reset(s.model(), &QAbstractItemModel::modelReset);

    QVERIFY(VirtualDevices::emitSignal("kb1", "emitCustomChange",
                                       {QVariantMap{{"BatStatus", 2}, {"Electricity", "55"}}}));
    // Three events are due from a single report: one for the tray and one for each of the two
    // changed roles. The extra loop turn afterwards would reveal a fourth.
    QTRY_COMPARE(events.size(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(events, (QStringList{"tray:sim/kb1:55", "row1", "row1"}));
    QCOMPARE(roles, (QList<QVector<int>>{{6}, {10}}));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(s.model()->get(1).value("batteryValue").toString(), QStringLiteral("55"));
    QCOMPARE(s.model()->get(1).value("batteryStatus").toInt(), 2);
    // The mouse sent no report, so its row must still have no level.
    QCOMPARE(s.model()->get(0).value("batteryValue").toString(), QString(""));
}

// Expected calls are written as "operation:arguments", with commas between the arguments. A call
// without arguments keeps the colon, as in "enterConfigMode:".
void TestDeviceList::modelQuirks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QStringList>("ops");
    QTest::newRow("test firmware") << "XUW368MAXTest" << 3
                                   << QStringList{"setSensorMode:3,3", "setSensorMode:4,3",
                                                  "setReturnRate:0,3"};
    // Permission 1 is a logged-in user and 3 a guest. The same model is used in both rows, so only
    // the permission can make the difference.
    QTest::newRow("config mode when logged in") << "XUB700-98RT" << 1 << QStringList{"enterConfigMode:"};
    QTest::newRow("no config mode as a guest") << "XUB700-98RT" << 3 << QStringList();
}

// Some models get extra calls when they are opened, depending on the name and on who is logged in.
// The calls are read from the journal and compared in order.
void TestDeviceList::modelQuirks()
{
    QFETCH(QString, name);
    QFETCH(int, permission);
    QFETCH(QStringList, ops);
    ListSession s;
    // Set before the start, because the calls under test are made while the session starts.
    s.login.setPermission(permission);
    QVERIFY(s.loadScenario(scenarioOf({scenarioDevice("d1", name, "wired", 1, "77")})));
    QVERIFY(s.start());

    QStringList seen;
    // Only these three operations are asked for, so other calls made while opening the device do
    // not disturb the comparison.
    for (const QJsonObject &line :
         journalLines("d1", {"setSensorMode", "setReturnRate", "enterConfigMode"})) {
        QStringList args;
        for (const QJsonValue &a : line.value("args").toArray())
            args << QString::number(a.toInt());
        seen << line.value("op").toString() + ":" + args.join(",");
    }
    QCOMPARE(seen, ops);
}

// The station becomes a mouse only if it reports an id and the map has that id as lower-case
// hexadecimal without a leading zero. For 1955 that is "7a3"; "07a3" and "7A3" name the same
// number but do not match.
void TestDeviceList::stationShowsItsMouse_data()
{
    QTest::addColumn<QString>("mapKey");
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<bool>("shownAsMouse");
    QTest::newRow("mouse in the device map") << "7a3" << carriesMouse() << true;
    QTest::newRow("key with a leading zero") << "07a3" << carriesMouse() << false;
    QTest::newRow("key in capitals") << "7A3" << carriesMouse() << false;
    QTest::newRow("no mouse reported") << "7a3" << QJsonObject() << false;
    // The screen state is independent of the mouse: the row still shows the mouse, and in addition
    // initScreen is expected once.
    QTest::newRow("screen started") << "7a3"
                                    << QJsonObject{{"MousePid", QJsonObject{{"mousePid", 1955}}},
                                                   {"ScreenInfo", QJsonObject{{"isScreen", true}}}}
                                    << true;
}

// A station carrying a known mouse is listed as that mouse, while the row and the device both keep
// the station's own identity as the old one.
void TestDeviceList::stationShowsItsMouse()
{
    QFETCH(QString, mapKey);
    QFETCH(QJsonObject, state);
    QFETCH(bool, shownAsMouse);
    ListSession s;
    QVERIFY(s.loadScenario(stationScenario(mapKey, state)));
    QVERIFY(s.start());

    const int row = s.rowOf("sim/st1");
    // rowOf() gives -1 for a path that is not listed, so this guards the get() that follows.
    QVERIFY(row >= 0);
    const QVariantMap r = s.model()->get(row);
    const bool screen = state.value("ScreenInfo").toObject().value("isScreen").toBool();
    QCOMPARE(journalCount("initScreen", "st1"), screen ? 1 : 0);
    // Without a match the row keeps the station's identity. An old type of -1 means there is no
    // previous identity, and nothing is written to the device.
    if (!shownAsMouse) {
        QCOMPARE(r.value("deviceName").toString(), QStringLiteral("XUTL4"));
        QCOMPARE(r.value("deviceType").toInt(), 5);
        QCOMPARE(r.value("oldDeviceType").toInt(), -1);
        QCOMPARE(r.value("typeImageSource").toString(), QStringLiteral("qrc:/Image/Icon/hub_wired_"));
        QCOMPARE(journalCount("setDeviceInfo", "st1"), 0);
        return;
    }
    // The map entry "JX230_x" is shown as "JX230"; the full entry survives as DeviceRealName in
    // what is written to the station.
    QCOMPARE(r.value("deviceName").toString(), QStringLiteral("JX230"));
    QCOMPARE(r.value("deviceType").toInt(), 1);
    // The scenario connects the station by wire, yet the row says wireless, since it now describes
    // the mouse behind the station. The icon follows the same rule.
    QCOMPARE(r.value("connectType").toString(), QStringLiteral("wireless"));
    QCOMPARE(r.value("typeImageSource").toString(), QStringLiteral("qrc:/Image/Icon/ms_wireless_"));
    QCOMPARE(r.value("oldDeviceName").toString(), QStringLiteral("XUTL4"));
    QCOMPARE(r.value("oldDeviceType").toInt(), 5);

    // The identity sent to the station must agree with the row, including the old name and type
    // that lead back to the station.
    const QVariantMap written = lastJournalArgs("st1", "setDeviceInfo");
    QCOMPARE(written.value("DeviceRealName").toString(), QStringLiteral("JX230_x"));
    QCOMPARE(written.value("Pid").toInt(), 1955);
    QCOMPARE(written.value("DeviceName").toString(), QStringLiteral("JX230"));
    QCOMPARE(written.value("DeviceType").toInt(), 1);
    QCOMPARE(written.value("OldName").toString(), QStringLiteral("XUTL4"));
    QCOMPARE(written.value("OldDeviceType").toInt(), 5);

    // Another rebuild keeps the mouse in the station's row without asking the station again.
    QJsonObject scenario = stationScenario(mapKey, state);
    QJsonArray devices = scenario.value("devices").toArray();
    // Index 1 is the keyboard. Removing it forces a rebuild that does not touch the station.
    devices.removeAt(1);
    scenario.insert("devices", devices);
    QVERIFY(s.editScenario(scenario));
    QCOMPARE(s.rowNames(), QStringList{"JX230"});
    // One request in total, from the start. A second would mean the rebuild had asked for the
    // mouse again instead of keeping what it knew.
    QCOMPARE(journalCount("getMousePid", "st1"), 1);
}

// The battery column also selects how the test waits. Empty means that nothing is announced, "-1"
// that only the battery setting changes, and other texts are the expected setting as JSON, quotes
// included. The identityWrites column counts from the start of the session, so a station that
// begins with a mouse already has one.
void TestDeviceList::wirelessDeviceJoinsAndLeaves_data()
{
    QTest::addColumn<QJsonObject>("stationState");
    QTest::addColumn<QVariantMap>("event");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("connectType");
    QTest::addColumn<int>("oldType");
    QTest::addColumn<int>("identityWrites");
    QTest::addColumn<QString>("battery");

    // The station starts without a mouse, so the single identity write comes from the join itself.
    QTest::newRow("mouse joins") << QJsonObject()
                                 << QVariantMap{{"code", 176}, {"MousePid", 1955}, {"Electricity", "70"}}
                                 << "JX230" << 1 << "wireless" << 5 << 1 << "\"70\"";
    // Not in the device map: the station already shows under its own name.
    QTest::newRow("unknown device joins")
        << QJsonObject() << QVariantMap{{"code", 176}, {"MousePid", 77}, {"Electricity", "70"}} << "XUTL4"
        << 5 << "wired" << -1 << 0 << "";
    QTest::newRow("joins without an id") << QJsonObject() << QVariantMap{{"code", 176}, {"MousePid", 0}}
                                         << "XUTL4" << 5 << "wired" << -1 << 0 << "-1";
    // Two writes: the start stores the mouse's identity, then the leave event with code 179 puts
    // the station's own back.
    QTest::newRow("mouse leaves, station restored")
        << carriesMouse()
        << QVariantMap{{"code", 179}, {"OldName", "XUTL4"}, {"OldDeviceType", 5}, {"Electricity", ""}}
        << "XUTL4" << 5 << "wired" << -1 << 2 << "\"\"";
    // With an old type of 2 the row is not restored: it goes on showing the mouse and only takes
    // over the 2 as its old type. The one identity write is the one from the start.
    QTest::newRow("leaves a receiver of type 2")
        << carriesMouse()
        << QVariantMap{{"code", 179}, {"OldName", "XUTL4"}, {"OldDeviceType", 2}, {"Electricity", "9"}}
        << "JX230" << 1 << "wireless" << 2 << 1 << "\"9\"";
    // An old type of -1 offers nothing to return to, so the mouse's name and type stay in the row.
    QTest::newRow("leaves without a previous type")
        << carriesMouse()
        << QVariantMap{{"code", 179}, {"OldName", ""}, {"OldDeviceType", -1}, {"Electricity", "9"}} << "JX230"
        << 1 << "wireless" << -1 << 1 << "\"9\"";
}

// Sends one join or leave event to a running station and checks the row, the battery setting, the
// picture notice and the identity written to the device.
void TestDeviceList::wirelessDeviceJoinsAndLeaves()
{
    QFETCH(QJsonObject, stationState);
    QFETCH(QVariantMap, event);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, connectType);
    QFETCH(int, oldType);
    QFETCH(int, identityWrites);
    QFETCH(QString, battery);
    ListSession s;
    QVERIFY(s.loadScenario(stationScenario("7a3", stationState)));
    QVERIFY(s.start());
    QSignalSpy pictures(s.manager.get(), &DeviceListManager::deviceImgChanged);
    QSignalSpy reset(s.model(), &QAbstractItemModel::modelReset);
    // A marker that no event in the table carries, so an untouched setting can be told from one
    // that was written, even with an empty text.
    s.engine.setValue("battery", "unset");

    // In the case without any announcement this relay is the only sign that the event got through;
    // without it the checks could run too early and pass for nothing.
    QSignalSpy relayed(s.manager->deviceHandler(), &DeviceHandler::updateInternetDeviceDataInfo);
    QVERIFY(VirtualDevices::emitSignal("st1", "emitInternetChange", {event}));
    if (battery == "-1") {
        // The setting is the only thing that changes here, so it is what the wait looks at.
        // Neither the model nor the picture may react.
        QTRY_COMPARE(s.engine.value("battery", false).toInt(), -1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(pictures.count(), 0);
    } else if (battery.isEmpty()) {
        // Nothing to announce; the relay of the event is all there is to wait for.
        QTRY_COMPARE(relayed.count(), 1);
        QCOMPARE(pictures.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(s.engine.value("battery", false).toString(), QStringLiteral("unset"));
    } else {
        QTRY_COMPARE(pictures.count(), 1);
        // Comparing as JSON keeps the type visible: the text gives ["70"], a number would give
        // [70]. The array is there because a JSON document holds an array or an object, not a bare
        // value.
        QCOMPARE(QJsonDocument(QJsonArray{s.engine.value("battery", false)}).toJson(QJsonDocument::Compact),
                 "[" + battery.toUtf8() + "]");
    }
    // The row is looked up by path, since its name may have just changed.
    const QVariantMap r = s.model()->get(s.rowOf("sim/st1"));
    QCOMPARE(r.value("deviceName").toString(), name);
    QCOMPARE(r.value("deviceType").toInt(), type);
    QCOMPARE(r.value("connectType").toString(), connectType);
    QCOMPARE(r.value("oldDeviceType").toInt(), oldType);
    QCOMPARE(journalCount("setDeviceInfo", "st1"), identityWrites);

    // Picks out the restored station. The other rows that end as XUTL4 expect no identity write at
    // all.
    if (name == "XUTL4" && oldType == -1 && identityWrites == 2) {
        // The station's own identity is written back, with no previous identity left.
        const QVariantMap written = lastJournalArgs("st1", "setDeviceInfo");
        QCOMPARE(written.value("DeviceName").toString(), QStringLiteral("XUTL4"));
        QCOMPARE(written.value("DeviceRealName").toString(), QStringLiteral("XUTL4"));
        QCOMPARE(written.value("DeviceType").toInt(), 5);
        QCOMPARE(written.value("OldDeviceType").toInt(), -1);
        QCOMPARE(written.value("Pid").toString(), QString(""));
    }
}

// The expected order is b1, b3, b2, which differs from the order in the scenario. The device
// without a bound profile, p1, must not appear.
void TestDeviceList::loginSwitchesBoundProfiles_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<bool>("in");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<int>("notices");
    QTest::newRow("login") << 1 << true
                           << QStringList{"b1:setCurConfig:1", "b3:enterConfigMode:", "b2:setCurConfig:4"}
                           << 2;
    // Logging out undoes the login: both devices switched by number return to profile 0, and the
    // third leaves config mode.
    QTest::newRow("logout") << 2 << false
                            << QStringList{"b1:setCurConfig:0", "b3:exitConfigMode:", "b2:setCurConfig:0"}
                            << 2;
    // Permission 3 is the guest level. Even with the login flag set, no device is called and no
    // notice is relayed.
    QTest::newRow("guest permission") << 3 << true << QStringList() << 0;
}

// Emits a login state change by hand and compares the calls it causes on the devices that have a
// profile bound to the login.
void TestDeviceList::loginSwitchesBoundProfiles()
{
    QFETCH(int, permission);
    QFETCH(bool, in);
    QFETCH(QStringList, ops);
    QFETCH(int, notices);
    // Declared before the session so that it is destroyed after it; the session's switcher and
    // services hold a plain pointer to it.
    RecordingLogin login;
    ListSession s;
    s.account = &login;
    QVERIFY(s.loadScenario(scenarioOf({scenarioDevice("b1", "LoginOne", "wired", 1, "11"),
                                       scenarioDevice("b2", "LoginTwo", "wired", 0, "12"),
                                       scenarioDevice("b3", "LoginThree", "wired", 0, "13"),
                                       scenarioDevice("p1", "Plain", "wired", 0, "14")})));
    QVERIFY(s.start());
    QSignalSpy relayed(s.loginProfiles.get(), &LoginProfileSwitcher::logStateChanged);
    // Opening the devices may already have journalled calls of the same kinds. Only those caused
    // by the login change should count.
    VirtualDevices::clearJournal();

    // The journal is read straight after this line without a wait, so the test also requires the
    // switching to be complete when the signal returns.
    emit login.logStateChanged(permission, in);

    QStringList seen;
    for (const QJsonObject &line :
         journalLines(QString(), {"setCurConfig", "enterConfigMode", "exitConfigMode"})) {
        const QJsonArray args = line.value("args").toArray();
        // A call without arguments leaves the last part empty, giving for example
        // "b3:enterConfigMode:".
        seen << line.value("device").toString() + ":" + line.value("op").toString() + ":" +
                    (args.isEmpty() ? QString() : QString::number(args.first().toInt()));
    }
    QCOMPARE(seen, ops);
    QCOMPARE(relayed.count(), notices);
    // Each relayed notice must carry the permission and flag unchanged.
    for (const QList<QVariant> &args : relayed) {
        QCOMPARE(args.at(0).toInt(), permission);
        QCOMPARE(args.at(1).toBool(), in);
    }
}

// Three cases of filling in the profile name: a keyboard with several profiles, a mouse that
// reports a maximum of 0, and a mouse with no state at all.
void TestDeviceList::profileNamesOfTheRows()
{
    ListSession s;
    // The ids are 0 and 2, so id and position differ. The keyboard's current id 2 has to be found
    // by its ID to give "Racing"; as a position it would be past the end.
    const QJsonArray configs{QJsonObject{{"ID", 0}, {"Name", "Default"}},
                             QJsonObject{{"ID", 2}, {"Name", "Racing"}}};
    QVERIFY(s.loadScenario(scenarioOf({scenarioDevice("kb1", "Y45", "wired", 0, "a001",
                                                      {{"DeviceParameter", QJsonObject{{"MaxConfigNum", 4}}},
                                                       {"CurConfig", QJsonObject{{"ConfigID", 2}}},
                                                       {"ConfigInfo", configs}}),
                                       scenarioDevice("ms1", "JX230", "wired", 1, "1234",
                                                      {{"DeviceParameter", QJsonObject{{"MaxConfigNum", 0}}},
                                                       {"CurConfig", QJsonObject{{"ConfigID", 0}}},
                                                       {"ConfigInfo", configs}}),
                                       scenarioDevice("ms2", "Z40", "wired", 1, "2222")})));
    QVERIFY(s.start());
    // A value set beforehand shows whether the row was skipped. An overwritten name would read
    // "Default" or be empty.
    s.model()->setDataAt(s.rowOf("sim/ms1"), "kept", DeviceModel::CurConfigNameRole);

    s.manager->initCurConfig();
    QCOMPARE(s.model()->get(s.rowOf("sim/kb1")).value("curConfigName").toString(), QStringLiteral("Racing"));
    QCOMPARE(s.model()->get(s.rowOf("sim/ms1")).value("curConfigName").toString(), QStringLiteral("kept"));
    QCOMPARE(s.model()->get(s.rowOf("sim/ms2")).value("curConfigName").toString(), QString());
    // With a maximum of 0 the mouse is not even asked for its profile names.
    QCOMPARE(journalCount("getConfigName", "ms1"), 0);
}

// Covers the picture name, the parameters loaded when a row is selected, and the names of the type
// icons.
void TestDeviceList::pictureAndParameters()
{
    ListSession s;
    QVERIFY(s.loadScenario(scenarioOf({scenarioDevice("b1", "LoginOne", "wired", 1, "11"),
                                       scenarioDevice("p1", "Plain", "wired", 0, "14")})));
    QVERIFY(s.start());
    DeviceListManager *m = s.manager.get();

    // The picture name comes from the model's profile, so it need not equal the model name.
    QCOMPARE(m->getDeviceImg("ZK5 MAX V2"), QStringLiteral("ZK5MAXV2-pic"));
    // Has to stand before the call that logs the message. Qt Test also fails the test if the
    // message does not appear, so this checks the failed load as well.
    QTest::ignoreMessage(QtDebugMsg, "loadDeviceConfig(): Failed.");
    // Without a profile the name is handed back as it came, including its space.
    QCOMPARE(m->getDeviceImg("Nowhere 1"), QStringLiteral("Nowhere 1"));
    QCOMPARE(s.model()->deviceAt(0).imageSource, QStringLiteral("qrc:/Image/Device/LoginOne-pic.png"));

    QSignalSpy index(m, &DeviceListManager::currentIndexChanged);
    QSignalSpy series(m, &DeviceListManager::productSeriesChanged);
    m->setCurrentIndex(0);
    QCOMPARE(index.count(), 1);
    QCOMPARE(m->productSeries(), QStringLiteral("Zizivivaz"));
    QCOMPARE(m->configType(), 1);
    m->setCurrentIndex(0); // unchanged: no signal, no read
    QCOMPARE(index.count(), 1);
    // One notice for the series: selecting the same index again must not load the parameters a
    // second time.
    QCOMPARE(series.count(), 1);

    // A row without a profile leaves the properties as they were.
    QTest::ignoreMessage(QtDebugMsg, "DeviceListManager::loadDeviceParams(): Failed.");
    m->setCurrentIndex(1);
    QCOMPARE(m->productSeries(), QStringLiteral("Zizivivaz"));
    QCOMPARE(m->configType(), 1);
    m->setCurrentIndex(-1);
    // Three real changes, to 0, to 1 and to -1; the repeated 0 did not count.
    QCOMPARE(index.count(), 3);
    QCOMPARE(m->reCurConfigure(), QString(""));
    // Type 4 is given a wired icon although "wireless" is passed, unlike type 3, whose connection
    // goes into the name. Type 6 has no icon, and the result is empty.
    QCOMPARE(DeviceIcons::typeIconName(4, "wireless"), QStringLiteral("hub_wired_"));
    QCOMPARE(DeviceIcons::typeIconName(3, "ble"), QStringLiteral("hp_ble_"));
    QCOMPARE(DeviceIcons::typeIconName(6, "wired"), QString(""));
}

// A profile notice, code 177, deletes a stored profile only if it comes from the device whose
// converter is open. Both devices own a file named Default.json, so a deletion in the wrong folder
// would be noticed.
void TestDeviceList::profileNoticeDeletesOnlyTheOpenDevicesProfile()
{
    ListSession s;
    QVERIFY(s.loadScenario(scenarioOf({scenarioDevice("ms1", "JX230", "wired", 1, "1234"),
                                       scenarioDevice("kb1", "Y45", "wired", 0, "a001")})));
    QVERIFY(s.start());
    // Becomes the answer of currentProfileName(), which the fixture's manager overrides.
    s.manager->profileName = QStringLiteral("Default");
    // Types 0 and 1 are the keyboard and the mouse of this scenario. The factory returns a
    // converter with empty overrides, since only files matter here.
    for (int type : {0, 1})
        s.converters.registerConfigManager(
            type, [](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) {
                return new NamedConverter(profiles, name, chip, parent);
            });

    s.profiles.createUserConfig("Y45", "Default");
    // Makes the mouse the open device for the converters. The next line creates its profile
    // through that converter, while the keyboard's was created directly in the store.
    s.converters.createConfigManager(1, "JX230", 0, s.tasks.get());
    s.converters.configManager()->createDeviceConfig("Default");
    // Both files must exist at this point, or the later comparisons could pass without anything
    // having been deleted.
    const QStringList before = filesBelow(configsFolder());
    QVERIFY(before.contains(configsFolder() + "/JX230/Default.json"));
    QVERIFY(before.contains(configsFolder() + "/Y45/Default.json"));

    // The keyboard's notice while the mouse is open: its profile name is not the keyboard's.
    QSignalSpy pairing(s.manager->deviceHandler(), &DeviceHandler::devicePairChanged);
    QVERIFY(VirtualDevices::emitSignal("kb1", "emitInternetChange",
                                       {QVariantMap{{"code", 177}, {"DeviceName", "Y45"}}}));
    // Waiting for the relayed notice shows that it was handled, so the unchanged files are a real
    // result and not just an early look.
    QVERIFY(pairing.wait());
    QCOMPARE(filesBelow(configsFolder()), before);

    QVERIFY(VirtualDevices::emitSignal("ms1", "emitInternetChange",
                                       {QVariantMap{{"code", 177}, {"DeviceName", "JX230"}}}));
    QVERIFY(pairing.wait());
    // Compares the complete list, so exactly one file may be gone: the mouse's profile, with the
    // keyboard's still there.
    QStringList expected = before;
    expected.removeOne(configsFolder() + "/JX230/Default.json");
    QCOMPARE(filesBelow(configsFolder()), expected);

    s.converters.createConfigManager(99, QString(), 0, nullptr);
}

// Only the text "true" switches the automatic login on. A boolean true does not, and neither does
// a missing account login.
void TestDeviceList::automaticLogin_data()
{
    QTest::addColumn<QJsonValue>("isLogin");
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<int>("logins");
    QTest::newRow("stored as text") << QJsonValue("true") << true << 1;
    QTest::newRow("stored as a boolean") << QJsonValue(true) << true << 0;
    QTest::newRow("off") << QJsonValue("false") << true << 0;
    QTest::newRow("no login manager") << QJsonValue("true") << false << 0;
}

// The login is due 1000 ms after the start. With a manual clock both sides of that limit can be
// tested: 999 ms must do nothing, one more must sign in.
void TestDeviceList::automaticLogin()
{
    QFETCH(QJsonValue, isLogin);
    QFETCH(bool, withManager);
    QFETCH(int, logins);
    // The login and the clock come before the session, so they outlive the pointers it keeps to
    // them.
    RecordingLogin login;
    ManualClock clock;
    ListSession s;
    s.clock = &clock;
    s.account = withManager ? &login : nullptr;
    s.engine.setValue("IsLogin", isLogin);
    s.engine.setValue("UserName", "ann");
    s.engine.setValue("PassWord", "c2VjcmV0");
    QVERIFY(s.loadScenario(scenarioOf({scenarioDevice("kb1", "Y45", "wired", 0, "a001")})));

    // make() instead of start(), because start() waits for the list, and this test has to look at
    // the login before any time has passed.
    s.make();
    QCoreApplication::processEvents();
    QCOMPARE(login.logins.size(), 0); // not at once
    clock.advance(999);
    deliverQueued();
    QCOMPARE(login.logins.size(), 0); // nor before its second

    if (logins > 0) {
        clock.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(login.logins.size(), logins, 5000);
        // The prefix is added by the recording login, which proves that the stored password went
        // through decodeStoredPassword() before being used.
        QCOMPARE(login.logins.first(), (QStringList{"ann", "decoded:c2VjcmV0"}));
    } else {
        // Brings the clock to 1300 ms, well past the limit, so a login that was merely late would
        // still be caught.
        clock.advance(301);
        deliverQueued();
        QCOMPARE(login.logins.size(), 0);
    }
}

// Asking the manager to restart must end in exactly one call to the power layer it was given.
void TestDeviceList::restartGoesThroughThePowerLayer()
{
    auto power = std::make_shared<FakeSystemPower>();
    ListSession s;
    // build() copies this pointer into the manager's parts, so it has to be replaced before
    // make(). Otherwise the request would go to the layer from systemServices().
    s.services.power = power;
    QVERIFY(s.loadScenario(scenarioOf({})));
    s.make();
    s.manager->restartComputer();
    QCOMPARE(power->restarts, 1);
}

// Five Bluetooth devices: the rebuild still settles 1000 ms on each, in order, but the window's
// loop runs meanwhile. An event posted while the rebuild runs (as a second start's hand-over would
// arrive) is handled long before the rebuild's last step.
void TestDeviceList::rebuildWaitsLeaveTheWindowLive()
{
    // Five names: the duplicate filter keeps one entry per name.
    const QStringList names{"BT-A", "BT-B", "BT-C", "BT-D", "BT-E"};
    QJsonArray devices;
    for (int i = 0; i < names.size(); ++i) {
        QJsonObject device = scenarioDevice(QStringLiteral("bt%1").arg(i), names.at(i), "ble", 1,
                                            QStringLiteral("19%1").arg(i));
        // Bluetooth devices are told apart by their serial.
        QJsonObject list = device.value("list").toObject();
        list.insert("serial", QStringLiteral("serial-%1").arg(i));
        device.insert("list", list);
        devices.append(device);
    }
    ManualClock time;
    ListSession s;
    // The settle waits run on this clock, so the five seconds of waiting pass without taking real
    // time.
    s.clock = &time;
    QVERIFY(s.loadScenario(scenarioOf(devices)));
    s.make();
    // The manager exists only after make(), so the spy cannot be attached earlier. start() is no
    // use here: it waits for the finished list, while this test has to act in the middle of the
    // rebuild.
    s.listChanged = std::make_unique<QSignalSpy>(s.manager.get(), &DeviceListManager::deviceListChanged);

    // The rebuild has begun once the first row is there.
    QVERIFY(QTest::qWaitFor([&] { return s.model()->count() > 0; }, 10000));
    // A row is there but no list change was announced: the rebuild is still under way, which is
    // the state the rest of the test depends on.
    QCOMPARE(s.listChanged->count(), 0);
    const qint64 firstRowAt = time.elapsedMs();
    QElapsedTimer wall; // a wait that slept on this thread would show here
    wall.start();
    qint64 handledAfterMs = -1;
    qint64 handledAfterWallMs = -1;
    int rowsWhenHandled = -1;
    // Queued delivery is essential: the call runs only when the event loop gets its turn. A direct
    // call would succeed even if the rebuild were blocking the thread.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            handledAfterMs = time.elapsedMs() - firstRowAt;
            handledAfterWallMs = wall.elapsed();
            rowsWhenHandled = s.model()->count();
        },
        Qt::QueuedConnection);

    // Each settle ends when its time has come; the loop runs between them.
    bool first = true;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The first check leaves the clock alone, so the loop turns once at the old time and
            // can handle the posted event. After that each check jumps to the next due timer; with
            // none armed there is nothing to jump to, and it only waits.
            if (!first && s.listChanged->isEmpty() && time.armedTimers() > 0)
                time.advance(time.nextDueIn());
            first = false;
            return !s.listChanged->isEmpty();
        },
        15000));
    // Still -1 if the event was not handled at all, which the upper limit below would let through.
    QVERIFY(handledAfterMs >= 0);
    QVERIFY2(handledAfterMs < 1000, qPrintable(QString::number(handledAfterMs)));
    // The manual clock cannot show a wait that really blocks this thread, so real time is limited
    // separately.
    QVERIFY2(handledAfterWallMs < 500, qPrintable(QString::number(handledAfterWallMs)));
    // Fewer than five rows means that the event was handled before the last device had been
    // listed.
    QVERIFY(rowsWhenHandled < 5);
    // One announcement for the whole rebuild, not one per device or per wait.
    QCOMPARE(s.listChanged->count(), 1);
    // The waits are kept: at least four more settles after the first row.
    QVERIFY2(time.elapsedMs() - firstRowAt >= 3900,
             qPrintable(QString::number(time.elapsedMs() - firstRowAt)));
    // The settles must not change the order: rows appear as the scenario lists them.
    QCOMPARE(s.rowNames(), names);
    QCOMPARE(journalCount("setDeviceInfo"), 5);
}

void TestDeviceList::batteryAcrossARelisting_data()
{
    QTest::addColumn<bool>("pairing"); // else the mouse's receiver is pulled out and put back
    QTest::addColumn<QString>("battery");
    QTest::addColumn<int>("status");
    // The pairing page sets the wireless mouse aside and lists it again: it is the same mouse.
    QTest::newRow("pairing's Continue") << true << "80" << 1;
    // A mouse that really left reports its level anew; no stale level meanwhile.
    QTest::newRow("unplugged and back") << false << "" << 0;
}

// Reports a level for a wireless mouse, makes it disappear and return in one of two ways, and
// checks whether the new row still has that level.
void TestDeviceList::batteryAcrossARelisting()
{
    QFETCH(bool, pairing);
    QFETCH(QString, battery);
    QFETCH(int, status);
    const QJsonObject scenario = scenarioOf({scenarioDevice("kb1", "Y45", "wired", 0, "a001"),
                                             scenarioDevice("ms1", "JX230", "wireless", 1, "7a3")});
    ListSession s;
    QVERIFY(s.loadScenario(scenario));
    QVERIFY(s.start());
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitCustomChange",
                                       {QVariantMap{{"BatStatus", 1}, {"Electricity", "80"}}}));
    // The level must have reached the row first, otherwise an empty value later could not be told
    // from one that was never there.
    QTRY_COMPARE(s.model()->get(s.rowOf("sim/ms1")).value("batteryValue").toString(), QStringLiteral("80"));

    // Finds the current wrapper by path. Entries are guarded pointers that may have become null,
    // so each is checked before use.
    const auto wrapperOf = [&s](const QString &path) -> DeviceInfo * {
        for (const QPointer<DeviceInfo> &info : s.manager->deviceHandler()->getDeviceInfoList()) {
            if (info && info->getDeviceDataInfo().devicePath == path)
                return info.data();
        }
        return nullptr;
    };
    // A guarded pointer turns null when the old wrapper is deleted. A plain address could be given
    // to the new wrapper, and the two would then look the same.
    const QPointer<DeviceInfo> before = wrapperOf("sim/ms1");
    QVERIFY(before);
    if (pairing) {
        // Pairing is begun for the keyboard, while the device being watched is the mouse that is
        // set aside meanwhile.
        s.pairs->devicePairing({{"deviceName", "Y45"}, {"deviceType", 0}});
    } else {
        QJsonObject without = scenario;
        QJsonArray devices = without.value("devices").toArray();
        // Index 1 is the mouse. Its absence is confirmed before the same scenario is written back,
        // so it has truly left the list in between.
        devices.removeAt(1);
        without.insert("devices", devices);
        QVERIFY(s.editScenario(without));
        QCOMPARE(s.rowOf("sim/ms1"), -1);
        QVERIFY(s.editScenario(scenario));
    }
    // The mouse is listed again with a wrapper of its own.
    QTRY_VERIFY(wrapperOf("sim/ms1") && wrapperOf("sim/ms1") != before.data() && s.rowOf("sim/ms1") >= 0 &&
                s.allOpen());
    // Looked up again by path, as the row may have moved. Pairing must keep 80 and status 1; a
    // real absence must leave an empty level and status 0.
    const QVariantMap row = s.model()->get(s.rowOf("sim/ms1"));
    QCOMPARE(row.value("batteryValue").toString(), battery);
    QCOMPARE(row.value("batteryStatus").toInt(), status);
}

// The test class is declared in this source file, so the moc output has to be included here, after
// the class is complete.
ORVANE_TEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
