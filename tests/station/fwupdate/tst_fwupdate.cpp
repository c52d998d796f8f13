/*
 * Runs the station's firmware check and update against a simulated device and a local firmware
 * server. A test feeds the installed versions in through onStSetInfo, publishes version entries,
 * starts a check, and reads the tips given and the archives fetched. The update tests go on to the
 * transfer, with the pauses between parts run on a manual clock, and compare the journaled device
 * calls. A check has to finish before downloadFWUpgradeFile, which works on what that check
 * fetched.
 */
#include "core/configengine.h"
#include "core/updatemanager.h"
#include "device/firmwareengine.h"
#include "firmwarepauses.h"
#include "fwupdatetesting.h"
#include "messagelog.h"
#include "queuedwork.h"
#include "settingsdevicetesting.h"
#include "station/stsettingmanager.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// Turns a value into compact JSON text so that expected and journaled calls can be compared.
// Numbers read back from the journal have another variant type than the literals in the tests, but
// 1 is written the same either way. The array around the value is there because QJsonDocument
// takes an array or object only.
QString json(const QVariant &value)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact));
}

// The tail has to bring its own leading slash, as in "/fw".
QString dataFolder(const QString &tail)
{
    return ConfigEngine::appDataPath() + tail;
}

// Rebuilds the update calls from the "dev" journal in the order they were made, each as the
// operation name followed by its arguments: setUpdateMode with 1 becomes the list "setUpdateMode",
// 1.
QVariantList transferCalls()
{
    QVariantList out;
    for (const QJsonObject &line : journalLines(
             "dev", {"setUpdateMode", "startFirmwareUpdate", "startDongleUpdate", "startScreenUpdate"})) {
        QVariantList call{line.value("op").toString()};
        call += line.value("args").toArray().toVariantList();
        // The QVariant wrapper keeps the call as one nested element. Appending the bare list would
        // pick the overload that joins lists and run all calls together.
        out.append(QVariant(call));
    }
    return out;
}

// Describes a wired NQF4 PLUS unless told otherwise; the tips rows change the connection to reach
// the cable and Bluetooth cases.
SettingsDevice station(const QString &connect = "wired", int chip = 6)
{
    SettingsDevice d;
    d.name = "NQF4 PLUS";
    d.type = 5;
    d.chipType = chip;
    d.connectType = connect;
    d.extra.insert("update", QVariantMap{{"stepMs", 2}});
    return d;
}

// An entry with all three parts. partOrders starts from an older version of each, while the
// restore test reports exactly these versions as installed.
const QJsonObject kAll{{"FirmwareVersion", "0.14"},   {"FirmwareURL", "app.zip"},
                       {"TransparentVersion", "1.1"}, {"TransparentURL", "transparent.zip"},
                       {"ScreenVersion", "3.1"},      {"ScreenURL", "screen.zip"}};
} // namespace

// The fixture is rebuilt for each test and each data row by init and cleanup. The manager keeps
// pointers into the user state and the device, so both must outlive it.
class TestStationFwUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the settings and login objects whose addresses make passes to the manager.
    std::unique_ptr<UserState> m_user;
    std::unique_ptr<FirmwareServer> m_server;
    QSharedPointer<BaseDevice> m_device;
    // The same clock goes to the firmware engine and to runThroughPauses, so a pause ends when the
    // test moves the clock and not after real seconds.
    ManualClock m_clock;
    std::unique_ptr<STSettingManager> m_manager;
    // Collects the pauses of one update in milliseconds; partOrders compares them with its waits
    // column.
    QList<int> m_waits;

    // Opens the device and builds the manager on it. The result stays owned by m_manager and lives
    // until cleanup; it is null when the device can't be opened, so callers verify it first.
    STSettingManager *make(const SettingsDevice &d)
    {
        m_device = openSettingsDevice(m_dir, d);
        if (!m_device)
            return nullptr;
        m_manager = std::make_unique<STSettingManager>(&m_user->settings, &m_user->login, nullptr,
                                                       m_device.data(), nullptr, nullptr);
        m_manager->firmwareEngine()->setClock(m_clock);
        return m_manager.get();
    }

    // Runs one check and returns the names of the tips it gave, in order and with repeats, which
    // lets a row tell one request for the cable from two.
    QStringList tipsOf(STSettingManager *m, const std::function<void()> &check)
    {
        QStringList tips;
        // The lambdas write into the local list by reference, so the connections are kept and cut
        // before returning; a tip arriving later would otherwise write into a list that is gone.
        QList<QMetaObject::Connection> c;
        c << connect(m, &STSettingManager::lastFwVersionTip, this, [&] { tips << "lastFwVersionTip"; })
          << connect(m, &STSettingManager::lowFwVersionTip, this, [&] { tips << "lowFwVersionTip"; })
          << connect(m, &STSettingManager::noFwVersionTip, this, [&] { tips << "noFwVersionTip"; })
          << connect(m, &STSettingManager::needWiredTip, this, [&] { tips << "needWiredTip"; });
        // Set up before the check starts, so a download that finishes early is still counted.
        QSignalSpy fetched(m->firmwareEngine()->updater(), &UpdateManager::downloadFinished);
        check();
        // A check that fetches is over once the download is handled; one that fetches nothing has
        // given its tip, if any, at once, and the bound is what it waits for nothing.
        static_cast<void>(QTest::qWaitFor([&fetched] { return !fetched.isEmpty(); }, 3000));
        // A tip passed on through the event queue may still be pending when the download signal
        // has come, so the queue is emptied before the tips are read.
        orvane::test::deliverQueued();
        for (const auto &connection : c)
            disconnect(connection);
        return tips;
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    // Qt Test calls this before each data row too, so a row starts with a fresh user state, a
    // server without published entries and no archives left by an earlier row.
    void init()
    {
        m_user = std::make_unique<UserState>();
        m_server = std::make_unique<FirmwareServer>();
        QVERIFY(m_server->isListening());
        QDir(dataFolder("/fw")).removeRecursively();
        QDir(dataFolder("/Dongle")).removeRecursively();
        m_waits.clear();
    }
    // The manager goes first because it holds plain pointers to the device and to the settings and
    // login in the user state.
    void cleanup()
    {
        m_manager.reset();
        m_device.reset();
        m_server.reset();
        m_user.reset();
    }

    void tips_data();
    void tips();
    void partOrders_data();
    void partOrders();
    void restoreFetchesTheScreenAnyway();
    void receiverFlowNeedsAReceiverVersion();
};

// The station runs 0.13 in all rows, so an entry with 0.14 is newer. The downloads column names
// the parts fetched, which is how a tip without a download is told from one with it.
void TestStationFwUpdate::tips_data()
{
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QStringList>("downloads");
    const QJsonObject newer{{"FirmwareVersion", "0.14"}, {"FirmwareURL", "app.zip"}};
    // SoftVersion ties the entry to an application newer than this one, so the check has to pass
    // over it even though its firmware is newer.
    const QJsonObject forNewerApp{
        {"SoftVersion", "1.0.2"}, {"FirmwareVersion", "0.14"}, {"FirmwareURL", "app.zip"}};
    const QJsonObject screenOnly{{"ScreenVersion", "3.1"}, {"ScreenURL", "screen.zip"}};
    QTest::newRow("wired") << "wired" << QJsonArray{newer} << QStringList{"lowFwVersionTip"}
                           << QStringList{"app"};
    QTest::newRow("over a receiver: the cable first, and only once")
        << "wireless" << QJsonArray{newer, newer} << QStringList{"needWiredTip"} << QStringList{"app"};
    // Each entry counts as the first again, and again asks for the cable.
    QTest::newRow("Bluetooth: every entry asks for the cable")
        << "ble" << QJsonArray{newer, newer} << QStringList{"needWiredTip", "needWiredTip"}
        << QStringList{"app"};
    // The wired row below gets noFwVersionTip for the same missing file; over Bluetooth the check
    // stays silent.
    QTest::newRow("Bluetooth, no version file: nothing")
        << "ble" << QJsonArray() << QStringList() << QStringList();
    QTest::newRow("no version file") << "wired" << QJsonArray() << QStringList{"noFwVersionTip"}
                                     << QStringList();
    // A version file exists here but nothing in it applies, which counts as up to date and not as
    // a missing version.
    QTest::newRow("only an entry for a newer application: already the latest")
        << "wired" << QJsonArray{forNewerApp} << QStringList{"lastFwVersionTip"} << QStringList();
    // An entry that is passed over must not end the search: the second one is still found and
    // fetched.
    QTest::newRow("an entry for a newer application, then one for this one")
        << "wired" << QJsonArray{forNewerApp, newer} << QStringList{"lowFwVersionTip"} << QStringList{"app"};
    // The screen reports no version: whatever is published is newer.
    QTest::newRow("a screen without a version is offered its firmware")
        << "wired" << QJsonArray{screenOnly} << QStringList{"lowFwVersionTip"} << QStringList{"screen"};
}

void TestStationFwUpdate::tips()
{
    QFETCH(QString, connect);
    QFETCH(QJsonArray, entries);
    auto *m = make(station(connect));
    QVERIFY(m);
    // Reports a screen but no screen version, which is what the last row depends on.
    m->onStSetInfo({{"CurFWVersion", "0.13"}, {"isHaveScreen", true}});
    // With no entries nothing is published at all, so the check meets a missing file and not an
    // empty list.
    if (!entries.isEmpty())
        QVERIFY(m_server->publish("NQF4 PLUS", entries));
    QTEST(tipsOf(m, [m] { m->getRemoteFWVersion(); }), "tips");
    QTEST(QStringList(m->firmwareEngine()->archives().keys()), "downloads");
}

// The installed firmware decides the order of the parts: 0.13 and 0.12 stand on either side of the
// change. All parts are sent from one unpacked folder.
void TestStationFwUpdate::partOrders_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QVariantList>("calls");
    QTest::addColumn<QList<int>>("waits");
    const QString folder = dataFolder("/fw/firmwareUpgrade");
    const QVariantMap screen{{"Iface", 2}, {"IsBoot", false}};
    // In this order the transparent part comes last and in mode 1. Three parts with two waits: one
    // before the screen, one before the transparent part.
    QTest::newRow("0.13: screen, master, transparent; no pause before the master")
        << "0.13"
        << QVariantList{QVariantList{"startScreenUpdate", folder, screen},
                        QVariantList{"startDongleUpdate", folder, QVariantMap{{"Iface", 2}}},
                        QVariantList{"setUpdateMode", 1},
                        QVariantList{"startFirmwareUpdate", folder, -1, QVariantMap()}}
        << QList<int>{3000, 3000};
    QTest::newRow("0.12: screen, transparent in mode 0, master; a pause before each")
        << "0.12"
        << QVariantList{QVariantList{"startScreenUpdate", folder, screen}, QVariantList{"setUpdateMode", 0},
                        QVariantList{"startFirmwareUpdate", folder, -1, QVariantMap()},
                        QVariantList{"startDongleUpdate", folder, QVariantMap{{"Iface", 2}}}}
        << QList<int>{3000, 3000, 3000};
}

void TestStationFwUpdate::partOrders()
{
    QFETCH(QString, firmware);
    auto *m = make(station());
    QVERIFY(m);
    // Each installed version is one step behind kAll, so all three parts are due.
    m->onStSetInfo({{"CurFWVersion", firmware},
                    {"CurTransparentVersion", "1.0"},
                    {"curScreenVersion", "3.0"},
                    {"isHaveScreen", true}});
    m->setCurDongleVersion("0.12");
    QVERIFY(m_server->publish("NQF4 PLUS", {kAll}));
    for (const char *archive : {"app.zip", "transparent.zip", "screen.zip"})
        QVERIFY(m_server->archive("NQF4 PLUS", archive));
    // Calls made while the manager was set up are dropped; what follows belongs to the check and
    // the update.
    VirtualDevices::clearJournal();
    QSignalSpy low(m, &STSettingManager::lowFwVersionTip);
    QSignalSpy progress(m, &STSettingManager::progressNum);
    QSignalSpy errors(m, &STSettingManager::updateError);
    QSignalSpy installed(m, &STSettingManager::firmwareInstalled);
    m->getRemoteFWVersion();
    // wait() counts only signals that arrive while it runs, so the tip has to come from the event
    // loop and not from inside getRemoteFWVersion.
    QVERIFY(low.wait());
    // One text joins the published versions in the order firmware, transparent, screen.
    QCOMPARE(m->lastFWVersion(), QString("0.14-1.1-3.1"));
    m->downloadFWUpgradeFile();
    // Steps through the pauses until the progress reaches 100, noting each pause in m_waits. The
    // empty check guards last(), which must not be called on an empty spy.
    QVERIFY(runThroughPauses(
        m->firmwareEngine()->transfers(), m_clock,
        [&progress] { return !progress.isEmpty() && progress.last().at(0).toInt() == 100; }, &m_waits));
    QCOMPARE(errors.count(), 0);
    // The session takes the "new version" mark off once the last part is in.
    QTRY_COMPARE(installed.count(), 1);
    QCOMPARE(installed.first().at(0).toBool(), false);
    QFETCH(QVariantList, calls);
    QCOMPARE(json(transferCalls()), json(calls));
    QTEST(m_waits, "waits");
    // Three parts share the bar: the second starts at 33, the last ends at 100.
    QList<int> values;
    for (const QList<QVariant> &p : progress)
        values.append(p.at(0).toInt());
    QVERIFY(values.contains(33));
    // The third part starts at two thirds of the bar, cut to a whole number.
    QVERIFY(values.contains(66));
}

// Installed and published versions are equal, so a plain comparison would offer nothing. The
// bootloader flag makes the screen part due all the same, and just that part: its archive is the
// only one served.
void TestStationFwUpdate::restoreFetchesTheScreenAnyway()
{
    auto *m = make(station());
    QVERIFY(m);
    m->onStSetInfo({{"CurFWVersion", "0.14"},
                    {"CurTransparentVersion", "1.1"},
                    {"curScreenVersion", "3.1"},
                    {"isHaveScreen", true},
                    {"isBootloader", true}});
    QVERIFY(m_server->publish("NQF4 PLUS", {kAll}));
    QVERIFY(m_server->archive("NQF4 PLUS", "screen.zip"));
    QCOMPARE(tipsOf(m, [m] { m->getRemoteFWVersion(); }), QStringList{"lowFwVersionTip"});
    QCOMPARE(m->firmwareEngine()->archives().keys(), QStringList{"screen"});
    QSignalSpy progress(m, &STSettingManager::progressNum);
    m->downloadFWUpgradeFile();
    QVERIFY(runThroughPauses(m->firmwareEngine()->transfers(), m_clock, [&progress] {
        return !progress.isEmpty() && progress.last().at(0).toInt() == 100;
    }));
    // IsBoot is true here, where the normal update in partOrders sends false; the device learns
    // from it that the screen is in its bootloader.
    QCOMPARE(json(argsOf("startScreenUpdate")),
             json(QVariantList{QVariantList{dataFolder("/fw/firmwareUpgrade"),
                                            QVariantMap{{"Iface", 2}, {"IsBoot", true}}}}));
}

// The station never reads its receiver's version itself: the receiver check says nothing.
void TestStationFwUpdate::receiverFlowNeedsAReceiverVersion()
{
    auto *m = make(station());
    QVERIFY(m);
    m->onStSetInfo({{"CurFWVersion", "0.13"}});
    // Receiver firmware is published under its own name, not under the station's.
    QVERIFY(m_server->publish("Dongle_NordicL",
                              {QJsonObject{{"FirmwareVersion", "0.9"}, {"FirmwareURL", "app.zip"}}}));
    // A newer version is published, but with no installed version to compare there is no tip.
    // Nothing is downloaded either, so tipsOf waits out its full three seconds.
    QCOMPARE(tipsOf(m, [m] { m->getRemoteDongleVersion(); }), QStringList());
    m->setCurDongleVersion("0.8");
    QCOMPARE(tipsOf(m, [m] { m->getRemoteDongleVersion(); }), QStringList{"lowFwVersionTip"});
    QCOMPARE(m->lastDongleVersion(), QString("0.9"));
    // A receiver without a second version is offered the published one.
    QVERIFY(m_server->publish("Dongle_NordicL", {QJsonObject{{"FirmwareVersion", "0.8"},
                                                             {"TransparentVersion", "0.2"},
                                                             {"TransparentURL", "transparent.zip"}}}));
    QCOMPARE(tipsOf(m, [m] { m->getRemoteDongleVersion(); }), QStringList{"lowFwVersionTip"});
    // The firmware part equals the installed 0.8 and is not fetched. The app archive of the check
    // before is no longer listed, so the list belongs to the latest check.
    QCOMPARE(m->firmwareEngine()->archives().keys(), QStringList{"transparent"});
}

// Supplies main(); the moc include after it is needed because the Q_OBJECT class is declared in
// this .cpp file.
ORVANE_TEST_MAIN(TestStationFwUpdate)
#include "tst_fwupdate.moc"
