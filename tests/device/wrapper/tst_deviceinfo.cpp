/*
 * Tests the wrapper that turns what a device object reports into record changes and signals for
 * the rest of the application, over a simulated receiver. openReceiver() builds and opens a
 * wrapper, and Recorder writes its signals down as short strings. Tests make the device "rx1"
 * raise a signal through VirtualDevices, let the event loop deliver it, and compare the recorded
 * events, the wrapper's record and the journal of device calls. The remaining tests concern
 * lifetime: when the device is destroyed, on which thread, and what happens when a wrapper goes
 * while another thread is still reporting.
 */
#include "device/deviceinfo.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

using namespace orvane::test;

namespace
{

// A wrapper over the fixture's receiver, opened as the enumeration rebuild opens it.
std::unique_ptr<DeviceInfo> openReceiver()
{
    auto info = std::make_unique<DeviceInfo>();
    DeviceDataInfo data;
    data.devicePath = "sim/rx1";
    data.deviceName = "2.4G Receiver";
    data.connectType = "wired";
    data.deviceType = 2;
    info->setDeviceDataInfo(data);
    info->setDevice(DeviceFactory::getDevice("2.4G Receiver", "wired"));
    // This only starts the opening. The record still says isOpen == false when the function
    // returns, and a test that needs an open device must let the event loop run until that
    // changes.
    info->open();
    return info;
}

// Writes down what a wrapper emits, in order.
class Recorder : public QObject
{
public:
    // Each signal becomes one string, such as "internet:1955:true", so that a single list
    // comparison checks order, arguments and the absence of extra signals.
    explicit Recorder(DeviceInfo *info)
    {
        connect(info, &DeviceInfo::updateDeviceDataInfo, this, [this](const DeviceDataInfo &d) {
            events << "update";
            lastUpdate = d;
        });
        connect(info, &DeviceInfo::updateInternetDeviceDataInfo, this,
                [this](const DeviceDataInfo &d, int pid, bool connected) {
                    events << QStringLiteral("internet:%1:%2").arg(pid).arg(connected ? "true" : "false");
                    lastInternet = d;
                });
        connect(info, &DeviceInfo::devicePair, this, [this] { events << "devicePair"; });
        connect(info, &DeviceInfo::deleteDeviceConfig, this, [this](const QString &name, int id) {
            events << QStringLiteral("deleteDeviceConfig:%1:%2").arg(name).arg(id);
        });
    }
    QStringList events;
    DeviceDataInfo lastUpdate;
    // The record as the signal carried it, kept apart so that it can be compared with the one the
    // wrapper stores.
    DeviceDataInfo lastInternet;
};

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnlyWhenTheDeviceSaysSo();
    void deviceReports_data();
    void deviceReports();
    void destroyingTheWrapperDestroysItsDevice();
    void lastReferenceOnAnotherThreadDeletesOnTheDevicesThread();
    void wrapperGoneMidReportLeavesNothingBehind();
};

void TestDeviceInfo::init()
{
    QVERIFY(startVirtualDevices(scenarioPath("receiver.json")));
}

void TestDeviceInfo::cleanup()
{
    // Objects given to deleteLater() go only when their DeferredDelete event is delivered. Doing
    // that here finishes them before the next init() starts the devices again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDeviceInfo::opensOnlyWhenTheDeviceSaysSo()
{
    auto info = openReceiver();
    // The spy is attached before the event loop runs, so the answer to open() cannot slip past it.
    QSignalSpy updated(info.get(), &DeviceInfo::updateDeviceDataInfo);
    QVERIFY(!info->getDeviceDataInfo().isOpen);
    QVERIFY(updated.wait());
    QCOMPARE(updated.count(), 1);
    QVERIFY(info->getDeviceDataInfo().isOpen);
    QVERIFY(updated.at(0).at(0).value<DeviceDataInfo>().isOpen);
    // initDevice has to follow the device's own success signal. Seeing it straight after
    // openDevice would mean that the wrapper did not wait for the answer.
    QCOMPARE(journalOps("rx1", {"openDevice", "signal:emitOpenDeviceSucceed", "initDevice"}),
             QStringList({"openDevice", "signal:emitOpenDeviceSucceed", "initDevice"}));
}

// A row gives the device signal to raise, its report, the wrapper events expected in order, and
// the battery and old-device fields the record must hold afterwards.
void TestDeviceInfo::deviceReports_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantMap>("report");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("batteryStatus");
    QTest::addColumn<QString>("batteryValue");
    QTest::addColumn<QString>("oldDeviceName");
    QTest::addColumn<int>("oldDeviceType");

    // Every row starts from a wrapper that was told {"BatStatus": 1, "Electricity": "80"}.
    const QVariantMap full{{"MousePid", 1955},
                           {"BatStatus", 2},
                           {"Electricity", "60"},
                           {"OldName", "JX230"},
                           {"OldDeviceType", 1}};
    // The extra entries are inserted last, so they win over a key of the same name in the common
    // report.
    auto with = [&full](int code, const QVariantMap &extra = {}) {
        QVariantMap m = full;
        m.insert("code", code);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    QTest::newRow("176 device connected")
        << "emitInternetChange" << with(176) << QStringList{"internet:1955:true"} << 2 << "60"
        << "JX230" << 1;
    QTest::newRow("177 newly paired")
        << "emitInternetChange" << with(177, {{"DeviceName", "JX230"}})
        << QStringList{"deleteDeviceConfig:JX230:0", "devicePair", "internet:1955:true"} << 2 << "60"
        << "JX230" << 1;
    // A missing DeviceName reaches the signal as an empty string, hence the two colons in a row in
    // the expected event.
    QTest::newRow("177 without a name")
        << "emitInternetChange" << with(177)
        << QStringList{"deleteDeviceConfig::0", "devicePair", "internet:1955:true"} << 2 << "60"
        << "JX230" << 1;
    // No event is expected, yet the battery goes from 1 and "80" to 2 and "60": the record is
    // written even where nothing is announced.
    QTest::newRow("178 updates the record quietly")
        << "emitInternetChange" << with(178) << QStringList{} << 2 << "60"
        << "JX230" << 1;
    QTest::newRow("179 device gone") << "emitInternetChange" << with(179)
                                     << QStringList{"internet:1955:false"} << 2 << "60"
                                     << "JX230" << 1;
    // A report through emitInternetChange overwrites fields it lacks: the battery falls from 1 and
    // "80" to 0 and "", and the pid reads as 0. The emitCustomChange rows below differ: they keep
    // what is missing, and oldDeviceType stays at -1.
    QTest::newRow("no OldDeviceType reads as 0")
        << "emitInternetChange" << QVariantMap{{"code", 179}} << QStringList{"internet:0:false"} << 0 << ""
        << "" << 0;
    QTest::newRow("battery report") << "emitCustomChange"
                                    << QVariantMap{{"BatStatus", 3}, {"Electricity", "45"}}
                                    << QStringList{"update"} << 3 << "45"
                                    << "" << -1;
    QTest::newRow("battery value only keeps the status")
        << "emitCustomChange" << QVariantMap{{"Electricity", "55"}} << QStringList{"update"} << 1 << "55"
        << "" << -1;
    QTest::newRow("report without battery keys keeps the battery")
        << "emitCustomChange" << QVariantMap{{"DPI", 800}} << QStringList{} << 1 << "80"
        << "" << -1;
}

void TestDeviceInfo::deviceReports()
{
    QFETCH(QString, signal);
    QFETCH(QVariantMap, report);
    QFETCH(QStringList, expected);

    auto info = openReceiver();
    // Waiting for the open first keeps its own "update" signal out of the recorder, which is
    // attached on the next line.
    QTRY_VERIFY(info->getDeviceDataInfo().isOpen);
    Recorder recorder(info.get());
    QVERIFY(VirtualDevices::emitSignal("rx1", "emitCustomChange",
                                       {QVariantMap{{"BatStatus", 1}, {"Electricity", "80"}}}));
    // The battery baseline produces one "update". It is awaited and cleared so that the row's
    // report starts from an empty list.
    QTRY_COMPARE(recorder.events.size(), 1);
    recorder.events.clear();

    QVERIFY(VirtualDevices::emitSignal("rx1", signal, {report}));
    // A report that changes nothing is only known to be handled once a later one arrives.
    QVERIFY(VirtualDevices::emitSignal("rx1", "emitOpenDeviceSucceed"));
    // The closing emitOpenDeviceSucceed adds one "update" of its own. For code 178 the list must
    // therefore reach size 1, for code 177 size 4, and that last entry is removed before the
    // comparison.
    QTRY_VERIFY(recorder.events.endsWith("update") && recorder.events.size() == expected.size() + 1);
    recorder.events.removeLast();
    QCOMPARE(recorder.events, expected);

    const DeviceDataInfo record = info->getDeviceDataInfo();
    QTEST(record.batteryStatus, "batteryStatus");
    QTEST(record.batteryValue, "batteryValue");
    // An empty and a null QString compare equal, so the check above cannot tell them apart.
    QVERIFY(!record.batteryValue.isNull());
    QTEST(record.oldDeviceName, "oldDeviceName");
    QTEST(record.oldDeviceType, "oldDeviceType");
    // The copy sent with the signal must already hold the new values, not those from before the
    // report.
    if (!expected.isEmpty() && expected.last().startsWith("internet")) {
        QCOMPARE(recorder.lastInternet.batteryValue, record.batteryValue);
        QCOMPARE(recorder.lastInternet.oldDeviceType, record.oldDeviceType);
    }
}

void TestDeviceInfo::destroyingTheWrapperDestroysItsDevice()
{
    // The count is compared with its value at the start, so objects that were there before do not
    // matter.
    const int before = VirtualDevices::liveObjects();
    auto info = openReceiver();
    // A QPointer does not keep the device alive; it turns null when the object is destroyed.
    QPointer<BaseDevice> device = info->getDevice();
    QVERIFY(device);
    QCOMPARE(VirtualDevices::liveObjects(), before + 1);
    info.reset();
    // The open's answer may still be on its way on the device's worker, which holds a reference
    // until it is delivered: the device goes with the last holder.
    QTRY_VERIFY(device.isNull());
    QCOMPARE(VirtualDevices::liveObjects(), before);
    QCOMPARE(journalOps("rx1").last(), QString("destroyed"));
}

void TestDeviceInfo::lastReferenceOnAnotherThreadDeletesOnTheDevicesThread()
{
    auto info = openReceiver();
    QPointer<BaseDevice> device = info->getDevice();
    QThread *destroyedOn = nullptr;
    // The direct connection runs the lambda on whichever thread destroys the device, which is what
    // the test wants to know. A queued one would report the receiver's thread instead.
    connect(
        device.data(), &QObject::destroyed, this, [&destroyedOn] { destroyedOn = QThread::currentThread(); },
        Qt::DirectConnection);

    // A worker (the task engine, say) holds the device while the wrapper goes away.
    QWeakPointer<BaseDevice> weak = device->sharedFromThis().toWeakRef();
    // Filled and released on the worker, so that the last strong reference is dropped there and
    // not on the test's thread.
    QSharedPointer<BaseDevice> held;
    QThread worker;
    QObject workerContext;
    workerContext.moveToThread(&worker);
    worker.start();
    // The blocking call returns once the worker has run the lambda, so the worker surely holds the
    // device before the wrapper is reset.
    QMetaObject::invokeMethod(
        &workerContext, [&] { held = weak.toStrongRef(); }, Qt::BlockingQueuedConnection);

    info.reset();
    QVERIFY(device);
    QMetaObject::invokeMethod(
        &workerContext, [&] { held.reset(); }, Qt::BlockingQueuedConnection);
    // The worker has let go, but the deletion has to happen on the test's thread. QTRY_VERIFY runs
    // the event loop that lets it.
    QTRY_VERIFY(device.isNull());
    QCOMPARE(destroyedOn, QThread::currentThread());
    // A QThread must have finished before its object is destroyed.
    worker.quit();
    worker.wait();
}

// Reports keep coming from the library's thread while wrappers come and go. A connection slot Qt
// leaks when its receiver goes in the middle of an emission shows in the sanitizer build's leak check.
void TestDeviceInfo::wrapperGoneMidReportLeavesNothingBehind()
{
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread reports([&stop, &sent] {
        while (!stop.load()) {
            VirtualDevices::emitSignal("rx1", "emitCustomChange", {QVariantMap{{"Electricity", "50"}}});
            ++sent;
        }
    });
    // A failing QVERIFY returns from the function early, and destroying a std::thread that is
    // still joinable ends the program. The guard is declared after the thread, so it stops and
    // joins it first on every way out.
    const auto stopReports = qScopeGuard([&] {
        stop.store(true);
        reports.join();
    });
    // The reporting thread may start late on a busy machine: the wrappers keep coming until it has
    // sent and its reports have reached some of them (10 s at most).
    int reached = 0;
    QElapsedTimer time;
    time.start();
    // At least 300 wrappers are made. After that the loop goes on only while nothing has been sent
    // or no wrapper was reached, and less than 10 s have passed.
    for (int i = 0; i < 300 || ((sent.load() == 0 || reached == 0) && time.elapsed() < 10000); ++i) {
        // The wrapper is destroyed at the end of each pass, possibly while the other thread is in
        // the middle of an emission.
        auto info = openReceiver();
        QCoreApplication::processEvents();
        if (info->getDeviceDataInfo().batteryValue == "50")
            ++reached;
    }
    QVERIFY(sent.load() > 0);
    QVERIFY(reached > 0);
}

ORVANE_TEST_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
