/*
 * Drives the device pairing flow against simulated devices and checks which worker it starts, how
 * it ends and what it does to the task engine. Each scenario is written as JSON, loaded as virtual
 * devices and enumerated by a DeviceHandler, over which a DevicePairManager runs. The tests then
 * pick a target, unplug devices or set the state by hand, and read the outcome from signals, the
 * pair state and the journal of started workers. The device list fills asynchronously, so a test
 * has to wait for its expected paths before it picks a row or unplugs anything.
 */
#include "../devicelist/devicelistfixture.h"
#include "app/contextpublisher.h"
#include "app/mquickview.h"
#include "core/configengine.h"
#include "device/devicehandler.h"
#include "device/devicelistmanager.h"
#include "device/devicemodel.h"
#include "device/devicepairmanager.h"
#include "mouse/mousereads.h"
#include "platform/tolvodevice/devicepairing.h"
#include "platform/tolvodevice/virtualscenario.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace orvane::test;

namespace
{

// A scenario device: list entry, information map, optional pairing script and slot list.
QJsonObject device(const QString &id, const QString &name, const QString &connectType, int type,
                   const QString &pid, int chip, const QJsonObject &moreInfo = {})
{
    // The chip goes in first, so a ChipType key in moreInfo would replace it.
    QJsonObject info{{"ChipType", chip}};
    for (auto it = moreInfo.begin(); it != moreInfo.end(); ++it)
        info.insert(it.key(), it.value());
    // The path is derived from the id: "rx" is listed as "sim/rx". Tests wait on the path but
    // unplug by the bare id.
    return QJsonObject{{"id", id},
                       {"list", QJsonObject{{"path", "sim/" + id},
                                            {"name", name},
                                            {"connectType", connectType},
                                            {"type", type},
                                            {"pid", pid}}},
                       {"info", info}};
}

// Works on its own copy of the device, so the caller's object stays unscripted. A null result
// stands for a worker that never reports, which leaves the flow running until its timeout.
QJsonObject withPairing(QJsonObject device, const QJsonValue &result, int delayMs)
{
    device.insert("pairing", QJsonObject{{"result", result}, {"delayMs", delayMs}});
    return device;
}

QStringList listedPaths(DeviceHandler &handler)
{
    QStringList paths;
    // The list holds guarded pointers, and an entry whose object has been deleted reads as null
    // and is skipped.
    for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
        if (info)
            paths << info->getDeviceDataInfo().devicePath;
    }
    return paths;
}

// Passes the device through a one-row DeviceModel, so that devicePairing() gets a map with the
// keys the model itself produces. A path that is not listed gives an empty map, so callers wait
// for the path first.
QVariantMap rowOf(DeviceHandler &handler, const QString &path)
{
    for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
        if (info && info->getDeviceDataInfo().devicePath == path) {
            DeviceModel model;
            model.appendDevice(info->getDeviceDataInfo());
            return model.get(0);
        }
    }
    return {};
}

// The tests treat the number of these lines as the number of workers started, and read the
// worker's arguments from the line's "args" object.
QVector<QJsonObject> pairingLines()
{
    return journalLines(QString(), {"pairing"});
}

// A started enumeration thread and a pairing manager over it.
struct Bench {
    // Returns false when the scenario does not start or when the list does not match in time. The
    // virtual devices must be in place before the handler starts enumerating.
    bool start(const QString &file, const QStringList &expectedPaths)
    {
        if (!startVirtualDevices(file))
            return false;
        handler = std::make_unique<DeviceHandler>(1);
        manager = std::make_unique<DevicePairManager>(handler.get());
        handler->start();
        return waitListed(expectedPaths);
    }
    // Takes the list by value because it sorts it. Both sides are sorted, so the order of
    // enumeration does not matter, but the match is exact: an extra, missing or doubled path keeps
    // it waiting until the 5 seconds run out.
    bool waitListed(QStringList paths)
    {
        paths.sort();
        return QTest::qWaitFor(
            [&] {
                QStringList now = listedPaths(*handler);
                now.sort();
                return now == paths;
            },
            5000);
    }
    ~Bench()
    {
        // The manager was built on a raw pointer to the handler, so it goes first. Both are reset
        // here rather than left to the members' own destruction, so that the deferred deletes they
        // post are carried out before the next test starts its devices.
        manager.reset();
        handler.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Both pointers stay null if start() fails early, and the destructor copes with that. Keep
    // this order of declaration: members are destroyed in reverse, manager before handler.
    std::unique_ptr<DeviceHandler> handler;
    std::unique_ptr<DevicePairManager> manager;
};

} // namespace

// Qt Test runs initTestCase() once before the rest and calls each test once per row of its _data
// twin. Tests share only the temporary directory; each one builds its own devices and manager.
class TestPairing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void offeredDevices();
    void workerPerReceiverChip_data();
    void workerPerReceiverChip();
    void flowEndsWithTheWorkersResult_data();
    void flowEndsWithTheWorkersResult();
    void multipleReceiversHoldTheFlow();
    void multiDeviceReceiverPairsTheChosenSlot();
    void badPairingScriptRejected_data();
    void badPairingScriptRejected();
    void listManagerPausesTheTaskEngineWhilePairing();

private:
    QString write(const QString &name, const QJsonArray &devices);
    // Deleted with all scenario files when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestPairing::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Rows of a data-driven test pass the same name, so they write to the same path, for example
// chip.json.
QString TestPairing::write(const QString &name, const QJsonArray &devices)
{
    const QString file = m_dir.filePath(name + ".json");
    writeScenario(file, QJsonObject{{"devices", devices}});
    return file;
}

void TestPairing::offeredDevices()
{
    // Eight devices are listed, and three of them are expected to be left out: the type 5 station
    // S1, the type 2 receiver R1, and M9, which carries OldDeviceType 5. The other five give six
    // names because the wired J640 counts twice.
    const QString file =
        write("offered",
              {device("kb", "K1", "wired", 0, "1", 2), device("ms", "M1", "wired", 1, "2", 2),
               device("hs", "H1", "wired", 3, "3", 2), device("st", "S1", "wired", 5, "4", 3),
               device("rx", "R1", "wireless", 2, "5", 2),
               device("on", "M9", "wired", 1, "6", 3, {{"OldDeviceType", 5}}),
               device("j6", "J640", "wired", 1, "7", 2), device("j5", "J50 Smart", "wireless", 0, "8", 2)});
    Bench bench;
    QVERIFY(
        bench.start(file, {"sim/kb", "sim/ms", "sim/hs", "sim/st", "sim/rx", "sim/on", "sim/j6", "sim/j5"}));
    // The model is read straight after this call without waiting, so init() has to fill it
    // synchronously from the list that is already there.
    bench.manager->init();
    QStringList names;
    DeviceModel *model = bench.manager->deviceModel();
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->get(i).value("deviceName").toString();
    // Filtered lists come sorted by name; the six special models appear whatever their
    // connection, a wired one twice.
    QCOMPARE(names, QStringList({"H1", "J50 Smart", "J640", "J640", "K1", "M1"}));
}

void TestPairing::workerPerReceiverChip_data()
{
    QTest::addColumn<QJsonObject>("receiver");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("targetChip");
    QTest::addColumn<int>("slot");
    // Compared twice: with the name in the journal and with the class name of the live worker
    // object.
    QTest::addColumn<QString>("worker");
    // Either 0 or the receiver's own pid, 4660.
    QTest::addColumn<int>("secondPid");
    // The value -1 marks a worker that is not handed a slot; otherwise it equals the slot column.
    QTest::addColumn<int>("journalSlot");

    // The null result keeps the worker silent, so it still exists when the test inspects it.
    auto rx = [](int chip, const QString &name = "R1", const QJsonObject &more = {}) {
        return withPairing(device("rx", name, "wireless", 2, "4660", chip, more), QJsonValue::Null, 0);
    };
    QTest::newRow("2") << rx(2) << "M1" << 2 << 0 << "DevicePairingForTelink" << 0 << -1;
    QTest::newRow("13") << rx(13) << "M1" << 13 << 0 << "DevicePairingForTelink83Mouse" << 0 << -1;
    QTest::newRow("7 takes the slot") << rx(7) << "M1" << 7 << 2 << "DevicePairingForTelinkMouse" << 0 << 2;
    QTest::newRow("10 takes the slot")
        << rx(10) << "M1" << 10 << 1 << "DevicePairingForTelinkMouse" << 0 << 1;
    QTest::newRow("4") << rx(4) << "M1" << 4 << 0 << "DevicePairingNearLink" << 0 << -1;
    // A type 5 device on a cable acts as the receiver here, and its pid is expected as the second
    // id too. The chip 8 row below uses the same station and expects 0.
    QTest::newRow("3 on a station by cable")
        << withPairing(device("rx", "S1", "wired", 5, "4660", 3), QJsonValue::Null, 0) << "M1" << 3 << 0
        << "DevicePairingForNordicL15" << 4660 << -1;
    // The entry is an ordinary type 2 receiver; what sets it apart from the plain rows is
    // OldDeviceType 5 in its information map, and the second id becomes 4660.
    QTest::newRow("6 through a station")
        << rx(6, "R1", {{"OldDeviceType", 5}}) << "M1" << 6 << 0 << "DevicePairingForNordicL15" << 4660 << -1;
    QTest::newRow("11 plain receiver") << rx(11) << "M1" << 11 << 0 << "DevicePairingForNordicL15" << 0 << -1;
    QTest::newRow("17 plain receiver") << rx(17) << "M1" << 17 << 0 << "DevicePairingForNordicL15" << 0 << -1;
    QTest::newRow("8 never takes a second id")
        << withPairing(device("rx", "S1", "wired", 5, "4660", 8), QJsonValue::Null, 0) << "M1" << 8 << 0
        << "DevicePairingForNordicL15" << 0 << -1;
    // Both chip 9 rows use the same worker. The receiver's name decides the second id: "M1-4K"
    // gives 4660 and "M1-2K" gives 0.
    QTest::newRow("9 with -4K") << rx(9, "M1-4K") << "M1" << 9 << 0 << "DevicePairing" << 4660 << -1;
    QTest::newRow("9 other name") << rx(9, "M1-2K") << "M1" << 9 << 0 << "DevicePairing" << 0 << -1;
    QTest::newRow("0") << rx(0) << "M1" << 0 << 0 << "DevicePairing" << 0 << -1;
}

void TestPairing::workerPerReceiverChip()
{
    QFETCH(QJsonObject, receiver);
    QFETCH(QString, target);
    QFETCH(int, targetChip);
    QFETCH(int, slot);
    // The target's pid is 17 and the receiver's 4660, so a mix-up of the two would show in the
    // journal.
    const QString file = write("chip", {device("ms", target, "wired", 1, "17", targetChip), receiver});
    Bench bench;
    QVERIFY(bench.start(file, {"sim/ms", "sim/rx"}));
    DevicePairManager &pm = *bench.manager;

    pm.devicePairing(rowOf(*bench.handler, "sim/ms"));
    QCOMPARE(pm.chipType(), targetChip);
    // Choosing the target lists every entry afresh; wait for the receiver to be back.
    QVERIFY(bench.waitListed({"sim/ms", "sim/rx"}));

    // This test calls startPairing() directly instead of letting list changes lead there, so it
    // sets the state itself. Chips 7 and 10 pair into a chosen slot and use state 4; the others
    // use state 3.
    pm.setPairState(targetChip == 7 || targetChip == 10 ? 4 : 3);
    pm.setFirstPair(true);
    pm.startPairing(slot);

    QTRY_COMPARE(pairingLines().size(), 1);
    const QJsonObject line = pairingLines().first();
    // The journal names the device by its scenario id, not by its path.
    QCOMPARE(line.value("device").toString(), QString("rx"));
    const QJsonObject args = line.value("args").toObject();
    QTEST(args.value("worker").toString(), "worker");
    QCOMPARE(args.value("receiverPid").toInt(), 4660);
    QTEST(args.value("secondPid").toInt(), "secondPid");
    QTEST(args.value("slot").toInt(), "journalSlot");
    // Must come before the next check, which dereferences the worker; a null one ends the test
    // here.
    QVERIFY(pm.worker());
    QTEST(QString::fromLatin1(pm.worker()->metaObject()->className()), "worker");
}

void TestPairing::flowEndsWithTheWorkersResult_data()
{
    QTest::addColumn<QJsonValue>("scripted");
    QTest::addColumn<bool>("receiverPresent");
    QTest::addColumn<QByteArray>("timeoutMs");
    QTest::addColumn<bool>("result");
    // The expected sequence of sigPairStatus arguments, true for pause and false for resume.
    QTest::addColumn<QList<bool>>("pauses");

    // The task engine is paused only while a worker runs; every ending resumes it.
    QTest::newRow("success") << QJsonValue(true) << true << QByteArray("20000") << true
                             << QList<bool>{true, false};
    QTest::newRow("failure") << QJsonValue(false) << true << QByteArray("20000") << false
                             << QList<bool>{true, false};
    // With a silent script only the 300 ms timeout can end the flow.
    QTest::newRow("silent worker times out")
        << QJsonValue(QJsonValue::Null) << true << QByteArray("300") << false << QList<bool>{true, false};
    // No worker is ever started here, so there is no pause and the list holds just the final
    // resume.
    QTest::newRow("receiver gone times out")
        << QJsonValue(true) << false << QByteArray("300") << false << QList<bool>{false};
}

void TestPairing::flowEndsWithTheWorkersResult()
{
    QFETCH(QJsonValue, scripted);
    QFETCH(bool, receiverPresent);
    QFETCH(QByteArray, timeoutMs);
    // Set before the manager exists, so the value is in place whenever it is read.
    qputenv("ORVANE_PAIRING_TIMEOUT_MS", timeoutMs);
    const QString file =
        write("flow", {device("ms", "M1", "wired", 1, "17", 2),
                       withPairing(device("rx", "R1", "wireless", 2, "4660", 2), scripted, 50)});
    Bench bench;
    QVERIFY(bench.start(file, {"sim/ms", "sim/rx"}));
    DevicePairManager &pm = *bench.manager;
    QSignalSpy statuses(&pm, &DevicePairManager::sigPairStatus);
    QSignalSpy results(&pm, &DevicePairManager::pairingResultChanged);

    pm.init();
    pm.setFirstPair(true);
    pm.devicePairing(rowOf(*bench.handler, "sim/ms"));
    QTRY_COMPARE(pm.pairState(), 2);

    if (!receiverPresent) {
        // Scripted so that the receiver leaves just as the cable is pulled: the search finds none.
        QObject::connect(&pm, &DevicePairManager::pairStateChanged, &pm, [&pm] {
            if (pm.pairState() == 3)
                VirtualDevices::unplug("rx");
        });
    }
    // Pulling the target's cable is what moves the flow on from state 2 to state 3 and the search
    // for the receiver.
    QVERIFY(VirtualDevices::unplug("ms"));
    // The wait is 5 seconds while the success and failure rows have a 20 second timeout, so their
    // result can only come from the worker's scripted answer after 50 ms.
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QTEST(pm.pairingResult(), "result");
    QCOMPARE(pm.pairState(), 0);
    QCOMPARE(pm.worker(), nullptr);
    // Scanning and the task engine resume a moment after the result, which stays on screen.
    const auto seen = [&statuses] {
        QList<bool> out;
        for (const QList<QVariant> &call : qAsConst(statuses))
            out << call.at(0).toBool();
        return out;
    };
    QFETCH(QList<bool>, pauses);
    // Has to wait, because the closing false arrives later than the result; an immediate check
    // could see only the leading true.
    QTRY_COMPARE(seen(), pauses);
    QCOMPARE(pairingLines().size(), receiverPresent ? 1 : 0);

    // Further list changes at rest start nothing.
    pm.slotDeviceListChanged();
    QCOMPARE(pairingLines().size(), receiverPresent ? 1 : 0);
    qunsetenv("ORVANE_PAIRING_TIMEOUT_MS");
}

void TestPairing::multipleReceiversHoldTheFlow()
{
    const QString file =
        write("two", {device("ms", "M1", "wired", 1, "17", 2),
                      withPairing(device("rx", "R1", "wireless", 2, "4660", 2), QJsonValue::Null, 0),
                      withPairing(device("rx2", "R2", "wireless", 2, "4661", 2), QJsonValue::Null, 0)});
    Bench bench;
    QVERIFY(bench.start(file, {"sim/ms", "sim/rx", "sim/rx2"}));
    DevicePairManager &pm = *bench.manager;
    QSignalSpy many(&pm, &DevicePairManager::pairManyDongle);
    QSignalSpy one(&pm, &DevicePairManager::pairOneDongle);

    pm.init();
    pm.setFirstPair(true);
    pm.devicePairing(rowOf(*bench.handler, "sim/ms"));
    QVERIFY(bench.waitListed({"sim/ms", "sim/rx", "sim/rx2"}));
    QTRY_VERIFY(many.count() > 0);
    QCOMPARE(pm.pairState(), 1);
    // Choosing the target refills the list, and a passing moment with one receiver could already
    // have raised this signal. Clearing it makes the count below cover the unplugging alone.
    one.clear();

    QVERIFY(VirtualDevices::unplug("rx2"));
    // One receiver is left, so the flow leaves the holding state 1 for state 2 without the target
    // being chosen again.
    QTRY_COMPARE(one.count(), 1);
    QCOMPARE(pm.pairState(), 2);

    // Pulling the cable starts one worker; later list changes at state 3 start no other.
    QVERIFY(VirtualDevices::unplug("ms"));
    // Both receivers have silent scripts, so the flow stays at state 3 while the extra list
    // changes are tried.
    QTRY_COMPARE(pairingLines().size(), 1);
    QCOMPARE(pm.pairState(), 3);
    pm.slotDeviceListChanged();
    pm.slotDeviceListChanged();
    QCOMPARE(pairingLines().size(), 1);
    QCOMPARE(pairingLines().first().value("args").toObject().value("worker").toString(),
             QString("DevicePairingForTelink"));
}

void TestPairing::multiDeviceReceiverPairsTheChosenSlot()
{
    QJsonObject target = device("ms", "JX230", "wired", 1, "17", 7);
    // Comes back through deviceIdList() in the same order. Slots count from 0, so slot 1, picked
    // below, is the second entry, which is false here.
    target.insert("state", QJsonObject{{"PairInfo", QJsonArray{true, false, false}}});
    const QString file =
        write("multi", {target, withPairing(device("rx", "R1", "wireless", 2, "4660", 7), true, 0)});
    Bench bench;
    QVERIFY(bench.start(file, {"sim/ms", "sim/rx"}));
    DevicePairManager &pm = *bench.manager;
    QSignalSpy results(&pm, &DevicePairManager::pairingResultChanged);

    pm.init();
    pm.setFirstPair(true);
    pm.devicePairing(rowOf(*bench.handler, "sim/ms"));
    QCOMPARE(pm.chipType(), 7);
    QCOMPARE(pm.deviceIdList(), QVariantList({true, false, false}));
    QTRY_COMPARE(pm.pairState(), 2);

    // The flow waits for the user's slot, even when the cable goes first.
    QVERIFY(VirtualDevices::unplug("ms"));
    // Waits until the list shows the target gone; otherwise the state check below could pass
    // before the flow had noticed the unplugging.
    QVERIFY(bench.waitListed({"sim/rx"}));
    QCOMPARE(pm.pairState(), 2);
    // The slot has to be set before the list change is delivered, since that call starts the
    // worker with it. For this chip the call also moves the state from 3 to 4, and the journal
    // then shows slot 1.
    pm.setDeviceId(1);
    pm.setPairState(3);
    pm.slotDeviceListChanged();
    QCOMPARE(pm.pairState(), 4);
    QTRY_COMPARE(pairingLines().size(), 1);
    QCOMPARE(pairingLines().first().value("args").toObject().value("slot").toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QVERIFY(pm.pairingResult());
    QCOMPARE(pm.pairState(), 0);
}

void TestPairing::badPairingScriptRejected_data()
{
    QTest::addColumn<QJsonValue>("pairing");
    QTest::addColumn<bool>("accepted");
    // An empty object is accepted, so both result and delayMs may be left out.
    QTest::newRow("defaults") << QJsonValue(QJsonObject{}) << true;
    QTest::newRow("silent") << QJsonValue(QJsonObject{{"result", QJsonValue::Null}}) << true;
    // The text "true" is not taken for the boolean; a result is true, false or null.
    QTest::newRow("result as text") << QJsonValue(QJsonObject{{"result", "true"}}) << false;
    QTest::newRow("negative delay") << QJsonValue(QJsonObject{{"delayMs", -1}}) << false;
    QTest::newRow("fractional delay") << QJsonValue(QJsonObject{{"delayMs", 1.5}}) << false;
    QTest::newRow("not an object") << QJsonValue(true) << false;
}

void TestPairing::badPairingScriptRejected()
{
    QFETCH(QJsonValue, pairing);
    QJsonObject rx = device("rx", "R1", "wireless", 2, "4660", 2);
    rx.insert("pairing", pairing);
    QString error;
    // Only the parser runs here; no virtual devices are started.
    const auto parsed =
        parseVirtualScenario(QJsonDocument(QJsonObject{{"devices", QJsonArray{rx}}}).toJson(), &error);
    // A mismatch returns from the test, so the check of the error text is reached without a
    // scenario only when a rejection was expected.
    QTEST(parsed.has_value(), "accepted");
    if (!parsed)
        QVERIFY2(error.contains("pairing"), qPrintable(error));
}

void TestPairing::listManagerPausesTheTaskEngineWhilePairing()
{
    // The answer comes after 2500 ms, which leaves the worker running throughout the 300 ms wait
    // below and still fits the 5 second wait for the result.
    QVERIFY(startVirtualDevices(
        write("list", {device("ms", "M1", "wired", 1, "17", 2),
                       withPairing(device("rx", "R1", "wireless", 2, "4660", 2), true, 2500)})));
    // The device side as the composition root makes it (whose test sees pairmanager published).
    auto list = std::make_unique<ListSession>();
    list->make();
    // This pointer, like the handler and the engine below, is borrowed from the session and must
    // not be used after list.reset().
    DevicePairManager *pm = list->pairs.get();
    QVERIFY(pm);
    DeviceHandler *handler = list->devices.get();
    QTRY_COMPARE(listedPaths(*handler).size(), 2);
    QSignalSpy results(pm, &DevicePairManager::pairingResultChanged);

    pm->init();
    pm->setFirstPair(true);
    pm->devicePairing(rowOf(*handler, "sim/ms"));
    QTRY_COMPARE(pm->pairState(), 2);
    QVERIFY(VirtualDevices::unplug("ms"));
    // The request below has to be made while a worker is running, as that is when the engine is
    // paused.
    QTRY_COMPARE(pm->pairState(), 3);
    QVERIFY(pm->worker());

    // A read asked for now waits for the pairing, and is dropped when the engine resumes.
    ReadDataHandler *engineThread = list->tasks.get();
    engineThread->setDevice(handler->getDeviceInfoList().first()->getDevice());
    engineThread->request(MouseReads::settingsBlock);
    // A real wait: the engine's own thread would take a read within a few milliseconds, and a
    // paused one leaves no trace that it has looked.
    QTest::qWait(300);
    // Still one: the paused engine has not taken the request. It falls to 0 only after the result,
    // when the engine resumes.
    QCOMPARE(engineThread->pendingRequests(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QVERIFY(pm->pairingResult());
    // The engine resumes once the result has stayed on screen its moment.
    QTRY_COMPARE(engineThread->pendingRequests(), 0);

    // The session is destroyed first, so that the flush after it also covers deletions posted
    // during its teardown.
    list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it.
ORVANE_TEST_MAIN(TestPairing)
#include "tst_pairing.moc"
