/*
 * Runs DeviceHandler against simulated devices and checks the list of wrappers it publishes. A
 * scenario, either a fixture or a JSON file written to a temporary directory, says which devices
 * exist; it has to be loaded before Running starts the handler and waits for the first list to be
 * wrapped and opened. The tests then edit the scenario, plug and unplug by id, or call the
 * handler, and compare the resulting names, the number of list changes and the journal of library
 * calls. Spy and journal keep accumulating, so tests that count from a later point clear them
 * first.
 */
#include "device/devicehandler.h"
#include "device/devicemanager.h"
#include "mouse/mousereads.h"
#include "platform/tolvodevice/basedevice.h"
#include "queuedwork.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace orvane::test;

namespace
{

// Builds one raw list entry. Without a path it derives a distinct one from both arguments, so
// entry("ZK7PRO", "wired") gets "p/ZK7PRO/wired" and a comparison can tell which of two entries
// with the same name survived.
QVariantMap entry(const QString &name, const QString &connectType, const QString &path = QString())
{
    QVariantMap m{{"name", name}, {"path", path.isNull() ? "p/" + name + "/" + connectType : path}};
    // A null connectType leaves the key out altogether, which is how the missing-key row of the
    // filter test gets its input.
    if (!connectType.isNull())
        m.insert("connectType", connectType);
    return m;
}

// Keeps the handler's order, so comparisons against it also check sorting. A wrapper that has
// already been deleted is skipped and shows up as a missing name.
QStringList deviceNames(DeviceHandler &handler)
{
    QStringList names;
    for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
        if (info)
            names << info->getDeviceDataInfo().deviceName;
    }
    return names;
}

// A deleted wrapper counts as not open, but an empty list counts as all open. Wait for the list to
// be filled before relying on this, or check its size as well.
bool allOpen(DeviceHandler &handler)
{
    for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
        if (!info || !info->getDeviceDataInfo().isOpen)
            return false;
    }
    return true;
}

// The result is a plain pointer without the QPointer's guard, so use it at once and look it up
// again after the event loop has run, since a rebuild may have removed the wrapper.
DeviceInfo *wrapperAt(DeviceHandler &handler, const QString &path)
{
    for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
        if (info && info->getDeviceDataInfo().devicePath == path)
            return info;
    }
    return nullptr;
}

// Builds one scenario device. The id names it in the journal and in plug and unplug calls, while
// the handler sees the path derived from it: "hs1" is listed as "sim/hs1".
QJsonObject device(const QString &id, const QString &name, const QString &connectType, int type)
{
    return QJsonObject{
        {"id", id},
        {"list",
         QJsonObject{{"path", "sim/" + id}, {"name", name}, {"connectType", connectType}, {"type", type}}}};
}

// A started handler with the first list wrapped and opened.
struct Running {
    // The spy is attached before start() is called, so the first list change cannot slip past it.
    Running()
        : handler(std::make_unique<DeviceHandler>(1)),
          changed(handler.get(), &DeviceHandler::emitDeviceListChanged)
    {
    }
    // Returns false if either wait times out. The list change has to come first, because allOpen()
    // is also true for the empty list that exists before it. The spy still holds that first signal
    // afterwards.
    bool start()
    {
        handler->start();
        return changed.wait() && QTest::qWaitFor([this] { return allOpen(*handler); });
    }
    // Must stay declared before the spy: members are initialised in declaration order and the spy
    // needs the handler's pointer. Destruction runs in reverse, so the spy goes first.
    std::unique_ptr<DeviceHandler> handler;
    QSignalSpy changed;
};

} // namespace

// Qt Test runs the private slots as tests, apart from cleanup(), which runs after each of them,
// and the _data slots, which supply the rows for the test whose name they extend.
class TestDeviceHandler : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void filter_data();
    void filter();
    void filterOffKeepsEveryEntry();
    void rebuild_data();
    void rebuild();
    void deviceRefusedByTheLibraryIsAskedForAgain();
    void bleDeviceKeptAcrossListReads();
    void hotPlugThroughTheWatchedScenario();
    void plugCyclesLeaveNoObjectsBehind();
    void pausedScanReadsNothingAndResumesWithOneRead();
    void sameSetOfPathsIsNoChange();
    void clearDeviceListReopensEveryDevice();
    void removeWirelessDeviceWithoutOneChangesNothing();
    void deviceThatStopsAnsweringEmptiesTheQueueAndRebuildsTheList();
    void idleThreadWakesOnPlugAndUnplug();
    void idleThreadSleepsWhileNothingChanges();

private:
    // Shared by all tests of the object, which is why each test that writes a scenario uses its
    // own file name. The directory is removed with the object.
    QTemporaryDir m_dir;
};

void TestDeviceHandler::cleanup()
{
    // Objects released with deleteLater() normally wait for the event loop. Delivering those
    // events here destroys them before the next test loads its own scenario.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDeviceHandler::filter_data()
{
    QTest::addColumn<QVariantList>("input");
    QTest::addColumn<QVariantList>("expected");

    const QVariantMap wired = entry("ZK7PRO", "wired");
    const QVariantMap wireless = entry("ZK7PRO", "wireless");
    const QVariantMap fourK = entry("ZK7PRO-4K", "wireless");
    // Only the name changes; the path stays "p/ZK7PRO-4K/wireless". Rows expecting this entry
    // therefore prove that the 4K entry itself survived, and not a plain wireless one of the same
    // name.
    QVariantMap fourKRenamed = fourK;
    fourKRenamed.insert("name", "ZK7PRO");

    // This row and the next feed the same pair in both orders, so the preference for wired cannot
    // depend on which entry comes first.
    QTest::newRow("wired then wireless keeps the wired")
        << QVariantList{wired, wireless} << QVariantList{wired};
    QTest::newRow("wireless then wired keeps the wired")
        << QVariantList{wireless, wired} << QVariantList{wired};
    QTest::newRow("lone 4K wireless loses its suffix") << QVariantList{fourK} << QVariantList{fourKRenamed};
    QTest::newRow("4K after wired is dropped") << QVariantList{wired, fourK} << QVariantList{wired};
    QTest::newRow("4K before wired is dropped") << QVariantList{fourK, wired} << QVariantList{wired};
    QTest::newRow("4K after wireless replaces it")
        << QVariantList{wireless, fourK} << QVariantList{fourKRenamed};
    // Here position does matter: the ble entry comes second and still displaces a wired one.
    QTest::newRow("later ble replaces wired")
        << QVariantList{wired, entry("ZK7PRO", "ble")} << QVariantList{entry("ZK7PRO", "ble")};
    QTest::newRow("usb dropped") << QVariantList{entry("U1", "usb")} << QVariantList{};
    QTest::newRow("missing connectType dropped") << QVariantList{entry("U2", QString())} << QVariantList{};
    // The comparison is by character code and case-sensitive: "C" is 67, "a" is 97 and "b" is 98,
    // hence C, a, b.
    QTest::newRow("sorted by name, upper case first")
        << QVariantList{entry("b", "wired"), entry("a", "wired"), entry("C", "wired")}
        << QVariantList{entry("C", "wired"), entry("a", "wired"), entry("b", "wired")};
}

// The filter is a static function from list to list, so these rows need neither a running handler
// nor a scenario.
void TestDeviceHandler::filter()
{
    QFETCH(QVariantList, input);
    QTEST(DeviceHandler::filterDevices(input), "expected");
}

void TestDeviceHandler::filterOffKeepsEveryEntry()
{
    // The third device is written out by hand because device() always sets a connectType, and this
    // one must lack it.
    QJsonObject scenario{
        {"devices",
         QJsonArray{device("kb1", "Y45", "wired", 0), device("u1", "U1", "usb", 0),
                    QJsonObject{{"id", "u2"}, {"list", QJsonObject{{"path", "sim/u2"}, {"name", "U2"}}}}}}};
    const QString file = m_dir.filePath("filter.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    Running run;
    QVERIFY(run.start());
    QCOMPARE(deviceNames(*run.handler), QStringList{"Y45"});

    // Dropping the filter grows the set of paths from one to three, which is what makes the
    // handler report a change.
    run.handler->setIsFilterDevices(false);
    QVERIFY(run.changed.wait());
    // The names follow the scenario's order. Sorted, they would read U1, U2, Y45, so this also
    // shows that the unfiltered list is left unsorted.
    QCOMPARE(deviceNames(*run.handler), QStringList({"Y45", "U1", "U2"}));
}

void TestDeviceHandler::rebuild_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("factoryCalls");
    QTest::addColumn<QString>("warning");

    // The two columns differ on purpose: the wrapper shows "JX230", while the factory must still
    // be asked for "JX230_x".
    QTest::newRow("suffix cut from the name, device made from the full name")
        << "rebuild-suffix.json" << QStringList{"JX230"} << QStringList{"JX230_x/wireless"} << QString();
    QTest::newRow("two entries with one path get one wrapper")
        << "rebuild-samepath.json" << QStringList{"Y45"} << QStringList{"Y45/wired"} << QString();
    // The refused ZW5 still appears among the factory calls, since the request is made and only
    // its result is missing. The parentheses in the pattern are escaped because it is a regular
    // expression.
    QTest::newRow("no device from the factory, no wrapper")
        << "rebuild-nofactory.json" << QStringList{"Y45"} << QStringList{"Y45/wired", "ZW5/wired"}
        << "DeviceHandler::rebuildDeviceInfoList\\(\\).*ZW5 wired at sim/hs1";
}

void TestDeviceHandler::rebuild()
{
    QFETCH(QString, fixture);
    QFETCH(QString, warning);
    QVERIFY(startVirtualDevices(scenarioPath(fixture)));
    // Has to be registered before the handler starts. Qt Test also fails the test if an expected
    // message never appears, so this checks the message as well as silencing it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(warning));

    Running run;
    QVERIFY(run.start());
    QTEST(deviceNames(*run.handler), "names");
    QStringList calls;
    for (const QJsonObject &line : journalLines(QString(), {"getDevice"})) {
        const QJsonArray args = line.value("args").toArray();
        calls << args.at(0).toString() + "/" + args.at(1).toString();
    }
    // Sorting makes the check independent of the order in which the devices were requested; the
    // expected columns are written in sorted order.
    calls.sort();
    QTEST(calls, "factoryCalls");
    // The whole first list is announced once, also when one of its entries got no wrapper.
    QCOMPARE(run.changed.count(), 1);
}

void TestDeviceHandler::deviceRefusedByTheLibraryIsAskedForAgain()
{
    QVERIFY(startVirtualDevices(scenarioPath("rebuild-nofactory.json")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("ZW5"));
    Running run;
    QVERIFY(run.start());
    QCOMPARE(journalCount("getDevice", "hs1"), 1);

    // One registration covers one message, so the second refusal needs its own.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("ZW5"));
    run.handler->removeWirelessDevice(); // rebuilds at once
    // Going from 1 to 2 shows that a refusal is not remembered: each rebuild asks the factory
    // again. No wait is needed, as the rebuild happens inside the call above.
    QCOMPARE(journalCount("getDevice", "hs1"), 2);
    QCOMPARE(deviceNames(*run.handler), QStringList{"Y45"});
}

void TestDeviceHandler::bleDeviceKeptAcrossListReads()
{
    QVERIFY(startVirtualDevices(scenarioPath("rebuild-ble.json")));
    Running run;
    QVERIFY(run.start());
    QCOMPARE(deviceNames(*run.handler), QStringList({"JX230", "N500", "Y45"}));

    // Each round rebuilds twice with the ble entry in the list: once without the wireless mouse,
    // once after a forced read brings it back.
    for (int round = 0; round < 3; ++round) {
        // Without this the count below would include the changes of earlier rounds.
        run.changed.clear();
        run.handler->removeWirelessDevice();
        QCOMPARE(run.changed.count(), 1);
        // Scanning is already on; calling this again forces a fresh list read.
        run.handler->setScanEnabled(true);
        QVERIFY(run.changed.wait());
    }
    // One read at start and one in each of the 3 rounds make 4. The mouse ms1 is removed and
    // brought back every round, so it is opened 1 + 3 = 4 times, while bt1 keeps its single open
    // and is never released.
    QCOMPARE(journalCount("getDeviceList"), 4);
    QCOMPARE(journalCount("openDevice", "bt1"), 1);
    QCOMPARE(journalCount("releaseDevice", "bt1"), 0);
    QCOMPARE(journalCount("openDevice", "ms1"), 4);
}

void TestDeviceHandler::hotPlugThroughTheWatchedScenario()
{
    const QString file = m_dir.filePath("hotplug.json");
    QJsonObject scenario = readScenario("hotplug.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    Running run;
    QVERIFY(run.start());
    run.changed.clear();
    VirtualDevices::clearJournal();

    // At the moment the list reports the new wrapper, its open has not been answered yet.
    bool openAtListChange = true;
    // The flag starts as true, so it can only end up false if this slot ran and found the new
    // wrapper still closed.
    connect(run.handler.get(), &DeviceHandler::emitDeviceListChanged, this, [&] {
        if (DeviceInfo *info = wrapperAt(*run.handler, "sim/hs1"))
            openAtListChange = info->getDeviceDataInfo().isOpen;
    });

    QJsonArray devices = scenario.value("devices").toArray();
    devices.append(device("hs1", "ZW5", "wired", 3));
    scenario.insert("devices", devices);
    QElapsedTimer clock;
    clock.start();
    // Saving over the watched file is what plugs the device in; the handler itself is not called.
    QVERIFY(writeScenario(file, scenario));
    // initDevice is the last step of the sequence checked below, so once it is journalled the
    // earlier steps are there too.
    QTRY_COMPARE_WITH_TIMEOUT(journalCount("initDevice", "hs1"), 1, 5000);
    qInfo("plugged device initialised %lld ms after the save", clock.elapsed());

    QVERIFY(!openAtListChange);
    QVERIFY(wrapperAt(*run.handler, "sim/hs1")->getDeviceDataInfo().isOpen);
    QCOMPARE(run.changed.count(), 1);
    QStringList order;
    for (const QJsonObject &line : VirtualDevices::journal()) {
        // Entries without a device, such as the list read, are kept along with those of hs1.
        // Whatever the other devices do at the same time stays out of the order.
        const QString device = line.value("device").toString();
        if (device.isEmpty() || device == "hs1")
            order << line.value("op").toString();
    }
    order.removeAll("created");
    // One list read is enough, and the device is initialised only after its open has been reported
    // as successful.
    QCOMPARE(order, QStringList({"getDeviceList", "getDevice", "openDevice", "signal:emitOpenDeviceSucceed",
                                 "initDevice"}));

    // Unplugging releases the device, then destroys it.
    devices.removeLast();
    scenario.insert("devices", devices);
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(run.changed.wait());
    QVERIFY(!wrapperAt(*run.handler, "sim/hs1"));
    // Destruction may come after the list change that drops the wrapper, so it is polled for and
    // not checked at once.
    QTRY_COMPARE(journalCount("destroyed", "hs1"), 1);
    QCOMPARE(journalOps("hs1", {"releaseDevice", "destroyed"}), QStringList({"releaseDevice", "destroyed"}));
}

void TestDeviceHandler::plugCyclesLeaveNoObjectsBehind()
{
    QVERIFY(startVirtualDevices(scenarioPath("hotplug.json")));
    Running run;
    QVERIFY(run.start());
    // Each step waits for its own list change. If the device came back before the handler had
    // noticed it leaving, the set of paths would look unchanged and no signal would come.
    for (int cycle = 0; cycle < 50; ++cycle) {
        QVERIFY(VirtualDevices::unplug("kb1"));
        QVERIFY(run.changed.wait());
        QVERIFY(VirtualDevices::plug("kb1"));
        QVERIFY(run.changed.wait());
    }
    QTRY_VERIFY(allOpen(*run.handler));
    QCOMPARE(run.handler->getDeviceInfoList().size(), 2);
    // Objects left over from the cycles would push the live count above the number of devices
    // present. It is polled because deletion can lag behind the list change.
    QTRY_COMPARE(VirtualDevices::liveObjects(), VirtualDevices::presentDevices().size());
    // One release for each of the 50 unplugs; the device ends the loop plugged in.
    QCOMPARE(journalCount("releaseDevice", "kb1"), 50);
}

void TestDeviceHandler::pausedScanReadsNothingAndResumesWithOneRead()
{
    const QString file = m_dir.filePath("paused.json");
    QJsonObject scenario = readScenario("hotplug.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    Running run;
    QVERIFY(run.start());

    // Pausing comes before clearing the journal, so that reads made while scanning was still on
    // are not counted.
    run.handler->setScanEnabled(false);
    VirtualDevices::clearJournal();
    // Created before the file is saved, so the notice that the new scenario is in force cannot be
    // missed.
    QSignalSpy applied(VirtualDevices::instance(), &VirtualDevices::scenarioApplied);
    QJsonArray devices = scenario.value("devices").toArray();
    devices.append(device("hs1", "ZW5", "wired", 3));
    scenario.insert("devices", devices);
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(applied.wait());
    QVERIFY(orvane::test::wholeScanPass(*run.handler)); // paused, it has looked since the change
    QCOMPARE(journalCount("getDeviceList"), 0);

    run.changed.clear();
    run.handler->setScanEnabled(true);
    QVERIFY(run.changed.wait());
    QTRY_VERIFY(allOpen(*run.handler));
    QVERIFY(orvane::test::wholeScanPass(*run.handler)); // idle again, reading nothing
    // Resuming has to pick up the added device with a single read. The extra pass above gives a
    // surplus read the chance to show.
    QCOMPARE(journalCount("getDeviceList"), 1);
    QCOMPARE(deviceNames(*run.handler), QStringList({"JX230", "Y45", "ZW5"}));
}

// Changes are detected by path alone: a new name or type under a known path is neither announced
// nor carried into the existing wrapper.
void TestDeviceHandler::sameSetOfPathsIsNoChange()
{
    const QString file = m_dir.filePath("renamed.json");
    QJsonObject scenario = readScenario("hotplug.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    Running run;
    QVERIFY(run.start());
    run.changed.clear();

    QSignalSpy applied(VirtualDevices::instance(), &VirtualDevices::scenarioApplied);
    QJsonArray devices = scenario.value("devices").toArray();
    // Qt's JSON values are copies, so the edited inner object has to be put back at every level:
    // list into device, device into array, array into scenario.
    QJsonObject kb = devices.at(0).toObject();
    QJsonObject list = kb.value("list").toObject();
    list.insert("name", "Y45 SE");
    list.insert("type", 1);
    kb.insert("list", list);
    devices.replace(0, kb);
    scenario.insert("devices", devices);
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(applied.wait());

    VirtualDevices::clearJournal();
    run.handler->setScanEnabled(true);
    QTRY_COMPARE(journalCount("getDeviceList"), 1);
    // A second forced read starts only after the first pass has finished and posted any change.
    run.handler->setScanEnabled(true);
    QTRY_COMPARE(journalCount("getDeviceList"), 2);
    // Delivers whatever the first pass posted to this thread; without it a count of 0 could merely
    // mean that the signal was still queued.
    QCoreApplication::processEvents();
    QCOMPARE(run.changed.count(), 0);
    QCOMPARE(deviceNames(*run.handler), QStringList({"JX230", "Y45"}));
}

void TestDeviceHandler::clearDeviceListReopensEveryDevice()
{
    QVERIFY(startVirtualDevices(scenarioPath("hotplug.json")));
    Running run;
    QVERIFY(run.start());
    VirtualDevices::clearJournal();
    run.changed.clear();

    run.handler->clearDeviceList();
    // Checked before the event loop runs again: the emptied list is announced from within the call
    // itself. The second change, awaited below, brings the rebuilt list.
    QCOMPARE(run.changed.count(), 1);
    QVERIFY(run.handler->getDeviceInfoList().isEmpty());
    QVERIFY(run.changed.wait());
    QTRY_VERIFY(allOpen(*run.handler));
    QCOMPARE(run.handler->getDeviceInfoList().size(), 2);
    // Both devices are released before either is opened again.
    QCOMPARE(journalOps(QString(), {"releaseDevice", "openDevice"}),
             QStringList({"releaseDevice", "releaseDevice", "openDevice", "openDevice"}));
}

// The only wrapper in this fixture is wired, so the call finds nothing to remove and must neither
// announce a change nor release the device.
void TestDeviceHandler::removeWirelessDeviceWithoutOneChangesNothing()
{
    QVERIFY(startVirtualDevices(scenarioPath("rebuild-samepath.json")));
    Running run;
    QVERIFY(run.start());
    run.changed.clear();
    VirtualDevices::clearJournal();
    run.handler->removeWirelessDevice();
    QCOMPARE(run.changed.count(), 0);
    QCOMPARE(journalCount("releaseDevice"), 0);
    QCOMPARE(run.handler->getDeviceInfoList().size(), 1);
}

// A device that stops answering reports its failures; the session then drops the queued reads and
// the list is built again, which opens the device afresh.
void TestDeviceHandler::deviceThatStopsAnsweringEmptiesTheQueueAndRebuildsTheList()
{
    QJsonObject mouse = device("ms1", "JX230", "wired", 1);
    // With 3 set here, the third failed call triggers the failure signal, which carries that
    // number. The next line picks getSleepTime as the call that fails.
    mouse.insert("failNumberAfter", 3);
    mouse.insert("fail", QJsonObject{{"getSleepTime", false}});
    const QString file = m_dir.filePath("failnumber.json");
    QVERIFY(writeScenario(file, QJsonObject{{"devices", QJsonArray{mouse}}}));
    QVERIFY(startVirtualDevices(file));
    Running run;
    QVERIFY(run.start());
    // The session is given pointers to the handler and the task queue, and the queue refers to
    // this runner. Declaring them in this order destroys the session first.
    TaskInitializer runner;
    ReadDataHandler tasks(runner); // not started: its queue keeps what is asked
    DeviceManager session(DeviceServices(), run.handler.get(), &tasks,
                          orvane::test::systemServices().pointerSettings);
    QVERIFY(session.initDevice({{"devicePath", "sim/ms1"}, {"deviceName", "JX230"}, {"deviceType", 1}}));
    tasks.request(MouseReads::settingsBlock);
    // Confirms that something is queued, so that the later count of 0 means it was dropped.
    QCOMPARE(tasks.pendingRequests(), 1);
    QSignalSpy reported(&session, &DeviceManager::emitFailNumber);
    VirtualDevices::clearJournal();
    run.changed.clear();

    // Used only for the three calls below; the rebuild they lead to releases the device.
    BaseDevice *mouseObject = session.currentDevice();
    QVERIFY(mouseObject);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(mouseObject->getSleepTime().value("code").toInt(), 0);

    QTRY_COMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), 3);
    QCOMPARE(journalOps("ms1", {"getSleepTime", "signal:emitFailNumber"}),
             (QStringList{"getSleepTime", "getSleepTime", "getSleepTime", "signal:emitFailNumber"}));
    QCOMPARE(tasks.pendingRequests(), 0);
    // A lower bound, because the rebuild may announce more than these two changes.
    QTRY_VERIFY(run.changed.count() >= 2); // emptied, then built again
    QTRY_VERIFY(allOpen(*run.handler));
    QCOMPARE(deviceNames(*run.handler), QStringList{"JX230"});
    // The journal was cleared after the first open, so both counts come from the rebuild.
    QVERIFY(journalCount("releaseDevice", "ms1") >= 1);
    QVERIFY(journalCount("openDevice", "ms1") >= 1);
}

// The idle thread sleeps on the library's presence notice rather than polling: a plug or unplug is
// still read at once, long before the two seconds the thread used to poll at.
void TestDeviceHandler::idleThreadWakesOnPlugAndUnplug()
{
    const QString file = m_dir.filePath("wake.json");
    QVERIFY(writeScenario(file, readScenario("hotplug.json")));
    QVERIFY(startVirtualDevices(file));
    Running run;
    QVERIFY(run.start());
    QVERIFY(orvane::test::wholeScanPass(*run.handler)); // idle now
    // Unplugging goes first because kb1 is present at the start; the second round then brings it
    // back.
    for (const bool plugged : {false, true}) {
        run.changed.clear();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(plugged ? VirtualDevices::plug("kb1") : VirtualDevices::unplug("kb1"));
        QVERIFY(run.changed.wait());
        // The limit is half the two-second interval named above, and the measured time is printed
        // if it is exceeded.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(deviceNames(*run.handler).contains("Y45"), plugged);
    }
}

// With nothing plugged or unplugged the idle thread stays asleep: an idle program spends nothing on it.
void TestDeviceHandler::idleThreadSleepsWhileNothingChanges()
{
    QVERIFY(startVirtualDevices(scenarioPath("hotplug.json")));
    Running run;
    QVERIFY(run.start());
    QVERIFY(orvane::test::wholeScanPass(*run.handler));
    run.changed.clear();
    // Real waits on the enumeration thread, each longer than the two seconds it used to poll at: the
    // first lets it answer the last wake-up above, the second must see it make no pass of its own.
    QTest::qWait(2500);
    // Passes are counted instead of journalled list reads, because a pass can run without reading
    // the list, as in the paused test.
    const int passes = run.handler->passes();
    QTest::qWait(2500);
    QCOMPARE(run.handler->passes(), passes);
    QVERIFY(run.changed.isEmpty());

    // Still awake to a change.
    QVERIFY(VirtualDevices::unplug("kb1"));
    // Shows that the equal pass counts came from a sleeping thread and not from one that had
    // stopped.
    QVERIFY(run.changed.wait());
    QVERIFY(!deviceNames(*run.handler).contains("Y45"));
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
ORVANE_TEST_MAIN(TestDeviceHandler)
#include "tst_devicehandler.moc"
