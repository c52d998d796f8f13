// A device that leaves in the middle of its firmware update, and a page that goes away meanwhile:
// the update ends with its failure (or, torn down, calls nothing back), the program lives, and
// device scanning, paused from "Update now" on, runs again. The update's pauses are real timers on
// a manual clock.
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/firmwareengine.h"
#include "firmwarepauses.h"
#include "fwupdatetesting.h"
#include "messagelog.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "queuedwork.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// The settings page the engine serves: a wired Y45 with older firmware and an older receiver.
class Page : public FirmwareHost
{
public:
    // Indexed by the numeric value of Slot. The engine gets a reference to the entry, so it can
    // write a version as well as read it.
    QString versions[5] = {"V1.0.2", "V2.0.0", "V1.0", "", ""};

    QString &versionSlot(Slot slot) override { return versions[static_cast<int>(slot)]; }
    void setLastVersion(bool, const QString &) override {}
    QString firmwareFolder(bool receiver) const override
    {
        return receiver ? QStringLiteral("Dongle_Telink") : QStringLiteral("Y45");
    }
    QString updateDeviceName() const override { return QStringLiteral("Y45"); }
    bool updateIsWired() const override { return true; }
    QString updateConnectType() const override { return QStringLiteral("wired"); }
    int updateChipType() const override { return 8; }
    QString openBracket() const override { return QStringLiteral("("); }
    QString closeBracket() const override { return QStringLiteral(")"); }
};

// Names three archives, so an update from this entry has more than one part to transfer; the rows
// about a second part depend on that.
const QJsonObject kAllParts{{"FirmwareVersion", "1.0.3"},    {"FirmwareURL", "app.zip"},
                            {"StackVersion", "1.0.3"},       {"StackURL", "stack.zip"},
                            {"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}};

// Where the device goes, or the page is torn down.
enum class Step { Download, Unpack, MasterWait, PartWait, FirstPart, SecondPart };
// DeviceLeaves unplugs the keyboard and expects one error; PageGoes deletes the engine and expects
// silence.
enum class End { DeviceLeaves, PageGoes };
} // namespace

// Lets QtTest store the enum in a data column and QFETCH read it back. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(End)

class TestFirmwareLeave : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both objects are made afresh for every row, so neither published files nor the device list
    // carry over.
    std::unique_ptr<FirmwareServer> m_server;
    std::unique_ptr<DeviceHandler> m_handler;

    // The keyboard the enumeration thread opened, once it has.
    BaseDevice *listedKeyboard() const
    {
        // An entry's object may already be gone, so the QPointer is tested before use. The entry
        // must also be open, since the engine needs a usable device and not merely a listed path.
        for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
            if (info && info->getDeviceDataInfo().devicePath == QLatin1String("sim/kb1") &&
                info->getDeviceDataInfo().isOpen)
                return info->getDevice();
        }
        return nullptr;
    }
    // Unlike listedKeyboard(), this doesn't ask whether the device is open: the tests use it to
    // see whether a scan has dropped the entry.
    bool listed() const
    {
        for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
            if (info && info->getDeviceDataInfo().devicePath == QLatin1String("sim/kb1"))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MessageLog::install(MessageLog::KeepDebugQuiet);
    }
    void init()
    {
        m_server = std::make_unique<FirmwareServer>();
        QVERIFY(m_server->isListening());
        // With 40 ms per step the simulated transfer lasts long enough to be interrupted in the
        // middle of a part.
        const QJsonObject keyboard{
            {"id", "kb1"},
            {"list",
             QJsonObject{{"path", "sim/kb1"}, {"name", "Y45"}, {"connectType", "wired"}, {"type", 0}}},
            {"info", QJsonObject{{"DeviceName", "Y45"}, {"ChipType", 8}, {"WirelessChipType", 2}}},
            {"update", QJsonObject{{"stepMs", 40}}}};
        const QString file = m_dir.filePath("scenario.json");
        QVERIFY(writeScenario(file, QJsonObject{{"devices", QJsonArray{keyboard}}}));
        // The virtual devices must be running before the handler starts, so that its enumeration
        // finds the keyboard.
        QVERIFY(startVirtualDevices(file));
        m_handler = std::make_unique<DeviceHandler>(0);
        m_handler->start();
        // The device is opened on another thread, so the row can't begin until it shows up as
        // open.
        QTRY_VERIFY_WITH_TIMEOUT(listedKeyboard(), 30000);
        MessageLog::clear();
    }
    void cleanup()
    {
        m_handler.reset();
        m_server.reset();
    }

    void deviceLeavesAtEachStep_data();
    void deviceLeavesAtEachStep();
};

void TestFirmwareLeave::deviceLeavesAtEachStep_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<End>("end");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<bool>("mouseOrder"); // the mouse's order: a pause before every part

    QTest::newRow("download") << Step::Download << End::DeviceLeaves << false << false;
    QTest::newRow("unpack") << Step::Unpack << End::DeviceLeaves << false << false;
    QTest::newRow("master wait") << Step::MasterWait << End::DeviceLeaves << false << false;
    QTest::newRow("second part's wait") << Step::PartWait << End::DeviceLeaves << false << false;
    QTest::newRow("first transfer part") << Step::FirstPart << End::DeviceLeaves << false << false;
    QTest::newRow("second transfer part") << Step::SecondPart << End::DeviceLeaves << false << false;
    // The receiver's published entry names a single archive, so its only transfer part is the
    // first.
    QTest::newRow("receiver") << Step::FirstPart << End::DeviceLeaves << true << false;
    QTest::newRow("mouse order, part wait") << Step::PartWait << End::DeviceLeaves << false << true;
    QTest::newRow("page goes while unpacking") << Step::Unpack << End::PageGoes << false << false;
    QTest::newRow("page goes in the master wait") << Step::MasterWait << End::PageGoes << false << false;
    QTest::newRow("page goes mid-transfer") << Step::FirstPart << End::PageGoes << false << false;
}

void TestFirmwareLeave::deviceLeavesAtEachStep()
{
    QFETCH(Step, step);
    QFETCH(End, end);
    QFETCH(bool, receiver);
    QFETCH(bool, mouseOrder);

    const QString folder = receiver ? QStringLiteral("Dongle_Telink") : QStringLiteral("Y45");
    QVERIFY(m_server->publish(
        folder,
        {receiver ? QJsonObject{{"FirmwareVersion", "1.1"}, {"FirmwareURL", "app.zip"}} : kAllParts}));
    // A large part takes its time to unpack.
    QVERIFY(m_server->archive(folder, "app.zip", {{"app.bin", QByteArray(24 << 20, 'a')}}));
    // Left out of the receiver's published entry, so these two archives matter only in the
    // keyboard's rows.
    QVERIFY(m_server->archive(folder, "stack.zip"));
    QVERIFY(m_server->archive(folder, "transparent.zip"));

    ManualClock clock;
    Page page;
    // Allocated on the heap because the rows end it in different ways: deleteLater() when the page
    // goes, a plain delete otherwise. The page and the clock are declared earlier and outlive it.
    auto *engine = new FirmwareEngine(mouseOrder ? FirmwareRules::mouse() : FirmwareRules::keyboard(), &page,
                                      listedKeyboard(), m_handler.get(), nullptr);
    // Turns null once the engine is deleted, which is how the test sees the teardown and avoids
    // touching the engine or its runner afterwards.
    QPointer<FirmwareEngine> alive(engine);
    engine->setClock(clock);
    FirmwareTransferRunner *runner = engine->transfers();
    QSignalSpy tips(engine, &FirmwareEngine::tip);
    QSignalSpy errors(engine, &FirmwareEngine::updateError);
    QSignalSpy finished(engine, &FirmwareEngine::updateFinished);
    engine->check(receiver);
    // The check has to finish with its tip before the download is asked for.
    QTRY_COMPARE(tips.size(), 1);
    QCOMPARE(tips.first().at(0).value<FirmwareEngine::Tip>(), FirmwareEngine::Tip::Low);

    // Serves as context for the connections below. Their lambdas capture locals by reference, and
    // the connections end together with this object when the function returns.
    QObject watch;
    bool acted = false;
    // Ends the device or the page once, however often the signals behind it fire.
    const auto act = [&] {
        if (acted)
            return;
        // Set before acting, so a signal raised by the unplugging itself can't come back in here.
        acted = true;
        if (end == End::DeviceLeaves)
            QVERIFY(VirtualDevices::unplug("kb1"));
        else
            engine->deleteLater();
    };
    if (step == Step::Unpack) {
        // Several archives may finish downloading; the first such moment at which the engine is
        // unpacking is the one that counts.
        connect(engine->updater(), &UpdateManager::downloadFinished, &watch, [&] {
            if (engine->isUnpacking())
                act();
        });
    }
    if (step == Step::FirstPart || step == Step::SecondPart) {
        const int part = step == Step::FirstPart ? 1 : 2;
        // The part number is captured by value because it belongs to this block, which has ended
        // long before progress arrives.
        connect(engine, &FirmwareEngine::progressNum, &watch, [&, part](int) {
            if (runner->partNumber() == part)
                act();
        });
    }

    engine->downloadArchives(false); // "Update now"
    // Acts straight after the call, before control returns to the event loop, so the downloads
    // can't have completed yet.
    if (step == Step::Download)
        act();
    // Pauses pass until the step is reached; then every timer, the silence limit included.
    const int stepPause = step == Step::MasterWait ? 4000 : 3000;
    orvane::test::runThroughPauses(
        runner, clock,
        [&] {
            // Tests alive before the lines below use the runner, and also stops on an early
            // ending, which the acted check afterwards then reports.
            if (acted || !alive || !errors.isEmpty() || !finished.isEmpty())
                return true;
            // The two waits are told apart by their length alone: 4000 ms is the master wait, 3000
            // ms the wait before another part.
            if ((step == Step::MasterWait || step == Step::PartWait) && runner->pauseMs() == stepPause)
                act();
            return acted;
        },
        nullptr, 20000);
    // Without this a row could pass although nothing was interrupted, for example when the update
    // failed before its step.
    QVERIFY2(acted, "the update never reached the step");
    QVERIFY(finished.isEmpty());

    if (end == End::PageGoes) {
        // deleteLater() takes effect only in the event loop, which this wait keeps running.
        QTRY_VERIFY(!alive);
        QVERIFY(VirtualDevices::unplug("kb1"));
        // Whatever the update waited for is gone with it.
        clock.advance(FirmwareTransferRunner::kSilenceMs);
        // The unplugged keyboard can leave the list only through a scan, so its disappearance
        // proves that scanning resumed even though the engine was deleted mid-update.
        QTRY_VERIFY_WITH_TIMEOUT(!listed(), 10000);
        QCOMPARE(errors.size(), 0);
        return;
    }

    // Scanning stays paused while the update runs on to its failure: the keyboard stays listed.
    QVERIFY(wholeScanPass(*m_handler));
    QElapsedTimer elapsed;
    elapsed.start();
    // Bounded by 20 seconds of real time. When a timer is armed the clock jumps straight to it;
    // otherwise a short real wait lets threads and queued events make progress.
    while (errors.isEmpty() && !elapsed.hasExpired(20000)) {
        // Checked on every turn: the device is physically gone, yet its entry must survive until
        // the update has reported its failure.
        QVERIFY(listed());
        if (clock.armedTimers() > 0)
            clock.advance(clock.nextDueIn());
        else
            QTest::qWait(5);
    }
    QCOMPARE(errors.size(), 1);
    QVERIFY(finished.isEmpty());
    // Only after the error may a scan drop the entry; the checks that follow make sure the failure
    // also left no pending part, no archive and no pause behind.
    QTRY_VERIFY_WITH_TIMEOUT(!listed(), 10000);
    QVERIFY(!engine->transfers()->scanningPaused());
    QVERIFY(!engine->transfers()->hasPending());
    QVERIFY(!engine->hasArchives());
    delete engine;
}

ORVANE_TEST_MAIN(TestFirmwareLeave)
#include "tst_firmwareleave.moc"
