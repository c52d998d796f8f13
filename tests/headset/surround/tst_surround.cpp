/*
 * Checks the surround page's manager against a virtual headset, by the state the manager shows and
 * by the device calls recorded in the journal. Submodule 0 is the panner, 1 is spatial audio and 2
 * is virtual 7.1. A test opens a headset with a given starting state through make(), acts on the
 * manager, then compares its getters with the names and arguments of the calls. Since calls are
 * compared exactly, surplus reads or writes fail a test as surely as absent ones.
 */
#include "headset/hpsurroundmanager.h"
#include "headsettesting.h"
#include "testhome.h"

#include <QSignalSpy>

using namespace orvane::test;

class TestSurround : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pageLoadPicksSubmodule_data();
    void pageLoadPicksSubmodule();
    void syncedPannerWritesEveryChannel();
    void syncWritesOnlyChanges();
    void roomType();
    void switchingSubmoduleReadsIt();
    void onOffActsOnCurrentSubmodule_data();
    void onOffActsOnCurrentSubmodule();
    void zw5ModeSignalledOnEveryLoad();

private:
    HpSurroundManager *make(const QString &name, const QVariantMap &state);

    QTemporaryDir m_dir;
    TestSettings *m_settings = nullptr;
    // Keeps the headset alive while a manager works on it, because the manager is handed only the
    // bare pointer.
    QSharedPointer<BaseDevice> m_device;
};

void TestSurround::init()
{
    m_settings = new TestSettings;
}

void TestSurround::cleanup()
{
    m_device.reset();
    delete m_settings;
    m_settings = nullptr;
}

HpSurroundManager *TestSurround::make(const QString &name, const QVariantMap &state)
{
    m_device = openHeadset(m_dir, name, state);
    // Gives null when the headset does not open, so each test verifies the result before using it.
    return m_device ? new HpSurroundManager(m_settings, m_device.data(), name, m_settings) : nullptr;
}

void TestSurround::pageLoadPicksSubmodule_data()
{
    QTest::addColumn<int>("panner");
    QTest::addColumn<int>("spatial");
    QTest::addColumn<int>("virtual71");
    QTest::addColumn<int>("submodule");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("gainReads");

    // All three switches are on here and the panner still wins. It is also the case that reads
    // gains, one for each of the 8 channels.
    QTest::newRow("panner on") << 1 << 1 << 1 << 0 << true << 8;
    QTest::newRow("spatial audio on") << 0 << 1 << 0 << 1 << true << 0;
    // Without the panner, virtual 7.1 (2) goes before spatial audio (1), although both report on.
    QTest::newRow("spatial audio and virtual 7.1: virtual 7.1 wins") << 0 << 1 << 1 << 2 << true << 0;
    QTest::newRow("virtual 7.1 on") << 0 << 0 << 1 << 2 << true << 0;
    // With nothing on, the page falls back to submodule 0 and still reads the 8 gains, but shows
    // surround as off.
    QTest::newRow("all off: the panner, switched off") << 0 << 0 << 0 << 0 << false << 8;
}

void TestSurround::pageLoadPicksSubmodule()
{
    QFETCH(int, panner);
    QFETCH(int, spatial);
    QFETCH(int, virtual71);
    // The gains are keyed by channel number: channel 0 comes back through l() as -3 and channel 7
    // through rb() as 2.
    HpSurroundManager *surround = make("ZW1", {{"SurroundOnOff", panner},
                                               {"SpatialAudioOnOff", spatial},
                                               {"VirtualSurroundOnOff", virtual71},
                                               {"RoomType", 3},
                                               {"SurroundSync", 0},
                                               {"SurroundValue", QVariantMap{{"0", -3}, {"7", 2}}}});
    QVERIFY(surround);
    surround->loadInfo();
    QTEST(surround->currentSubmoduleIndex(), "submodule");
    QTEST(surround->surroundSoundOn(), "on");
    // callArgs() holds one entry for each call of that name, so its size is the number of gain
    // reads.
    QTEST(callArgs("getSurroundValue").size(), "gainReads");
    if (surround->currentSubmoduleIndex() == 0) {
        QCOMPARE(surround->l(), -3);
        QCOMPARE(surround->rb(), 2);
    }
    // The room type is shown as the option unchanged: 3 on the device is option 3.
    if (surround->currentSubmoduleIndex() == 1)
        QCOMPARE(surround->spatialAudioOption(), 3);
}

void TestSurround::syncedPannerWritesEveryChannel()
{
    HpSurroundManager *surround = make("ZW1", {});
    QVERIFY(surround);
    surround->writeSyncSurroundPanner(-5);
    QVariantList want;
    // The expected arguments are value first, then channel: {-5, 0}, {-5, 1} and so on up to {-5,
    // 7}, in that order.
    for (int channel = 0; channel < 8; ++channel)
        want.append(QVariant(QVariantList{-5, channel}));
    QCOMPARE(callArgs("setSurroundValue"), want);
    QCOMPARE(surround->l(), -5);
    QCOMPARE(surround->rb(), -5);
    QCOMPARE(surround->syncSurroundPanner(), -5);
    // The shared gain is kept in the settings too, besides being sent to the device.
    QCOMPARE(m_settings->value("SurroundPanner", false).toInt(), -5);
}

void TestSurround::syncWritesOnlyChanges()
{
    HpSurroundManager *surround = make("ZW1", {});
    QVERIFY(surround);
    surround->setSync(true);
    // The repeated value must not reach the device, so the journal below holds a single write.
    surround->setSync(true);
    QCOMPARE(callArgs("setSurroundSync"), (rows({{true}})));
    QCOMPARE(m_device->getSurroundSync(), 1);
}

void TestSurround::roomType()
{
    HpSurroundManager *surround = make("ZW1", {});
    QVERIFY(surround);
    QSignalSpy changed(surround, &HpSurroundManager::spatialAudioOptionChanged);
    // This call changes only the value the manager shows. The device is written by
    // setRoomTypeValue(), which updates the shown value as well, hence two change signals: to 3,
    // then to 2.
    surround->writeSpatialAudioOption(3);
    QCOMPARE(surround->spatialAudioOption(), 3);
    QCOMPARE(callArgs("setRoomType").size(), 0);
    surround->setRoomTypeValue(2);
    QCOMPARE(callArgs("setRoomType"), (rows({{2}})));
    QCOMPARE(surround->spatialAudioOption(), 2);
    QCOMPARE(changed.count(), 2);
}

void TestSurround::switchingSubmoduleReadsIt()
{
    HpSurroundManager *surround = make("ZW1", {{"SpatialAudioOnOff", 1}, {"RoomType", 2}});
    QVERIFY(surround);
    QSignalSpy switched(surround, &HpSurroundManager::currentSubmoduleIndexChanged);
    surround->setCurrentSubmoduleIndex(1);
    // The whole journal is compared: the switch is read first, then the room type. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(calls(), (QStringList{"getSpatialAudioOnOff", "getRoomType"}));
    QCOMPARE(surround->spatialAudioOption(), 2);
    // Choosing the submodule that is already current must neither signal nor read again, so both
    // counts stay as they were.
    surround->setCurrentSubmoduleIndex(1);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(calls().size(), 2);
}

void TestSurround::onOffActsOnCurrentSubmodule_data()
{
    QTest::addColumn<int>("submodule");
    QTest::addColumn<QString>("op");
    QTest::newRow("panner") << 0 << "setSurroundOnOff";
    QTest::newRow("spatial audio") << 1 << "setSpatialAudioOnOff";
    QTest::newRow("virtual 7.1") << 2 << "setVirtualSurroundOnOff";
}

void TestSurround::onOffActsOnCurrentSubmodule()
{
    QFETCH(int, submodule);
    QFETCH(QString, op);
    HpSurroundManager *surround = make("ZW1", {});
    QVERIFY(surround);
    surround->setCurrentSubmoduleIndex(submodule);
    // Choosing a submodule can read the device. Clearing the journal here leaves only the on/off
    // write to compare.
    VirtualDevices::clearJournal();
    surround->setSurroundOnOffValue(0);
    QCOMPARE(calls(), QStringList{op});
    QCOMPARE(surround->surroundSoundOn(), false);
}

void TestSurround::zw5ModeSignalledOnEveryLoad()
{
    HpSurroundManager *surround = make("ZW5", {{"XearSurroundMode", 0}, {"GfsControl", 1}, {"RoomType", 2}});
    QVERIFY(surround);
    // The spy is connected before loadInfo(), as the signal is expected during the load itself,
    // even with the device reporting mode 0. The load must not write that mode back.
    QSignalSpy mode(surround, &HpSurroundManager::currentZw5SubmoduleIndexChanged);
    surround->loadInfo();
    QCOMPARE(mode.count(), 1);
    QCOMPARE(surround->gfsControlOn(), true);
    QCOMPARE(surround->spatialAudioOption(), 2);
    QCOMPARE(callArgs("setXearSurroundMode").size(), 0);
    // Reading the enhancement writes it back only because it changed.
    QCOMPARE(callArgs("setGfsControl"), (rows({{true}})));
}

ORVANE_TEST_MAIN(TestSurround)
#include "tst_surround.moc"
