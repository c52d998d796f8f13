/*
 * Checks how volume, lock and enhancement changes on the audio pages become property values and
 * calls to the headset. make() opens a simulated headset, known as "hs", builds a manager over it
 * and clears the journal, so that a test sees only the calls it causes itself. A test then acts
 * through the volume functions, a page load, a device signal or QML, and compares the properties
 * with the journal and the device's own state.
 */
#include "headset/hpaudiomanager.h"
#include "headset/hpequalizer.h"
#include "headset/hptoneenhancements.h"
#include "headset/hpvolume.h"
#include "headsettesting.h"
#include "testhome.h"

#include <QQmlEngine>
#include <QSignalSpy>

using namespace orvane::test;

using Steps = QList<QPair<QString, int>>;
// Test data travels in QVariant, so the list must be a known metatype before a column or QFETCH
// can use it.
Q_DECLARE_METATYPE(Steps)

class TestAudio : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void volumeRules_data();
    void volumeRules();
    void lockValueOtherThanOneUnlocks();
    void zw1PageLoadAlignsChannelsUnderLock();
    void outsideVolumeChangeWritesNothing();
    void qmlWritesEnhancementsButNotLockState();

private:
    HpAudioManager *make(const QString &name, const QVariantMap &state = {});

    QTemporaryDir m_dir;
    TestSettings *m_settings = nullptr;
    // Holds the device for as long as the test runs, since the manager is given just the raw
    // pointer.
    QSharedPointer<BaseDevice> m_device;
};

void TestAudio::init()
{
    m_settings = new TestSettings;
}

void TestAudio::cleanup()
{
    m_device.reset();
    delete m_settings;
    m_settings = nullptr;
}

HpAudioManager *TestAudio::make(const QString &name, const QVariantMap &state)
{
    m_device = openHeadset(m_dir, name, state);
    // QVERIFY cannot be used in a function that returns a value, so a failed open comes back as
    // null and the callers check it.
    if (!m_device)
        return nullptr;
    auto *manager = new HpAudioManager(m_settings, m_device.data(), nullptr, name, m_settings);
    // Calls made while opening and building the manager do not belong to the test.
    VirtualDevices::clearJournal();
    return manager;
}

// lock, main, left and right are the starting state, steps the changes made in order, and
// mainWrites the argument lists of the setMainVolume calls they must cause.
void TestAudio::volumeRules_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("wantMain");
    QTest::addColumn<int>("wantLeft");
    QTest::addColumn<int>("wantRight");
    QTest::addColumn<QVariantList>("mainWrites");

    // The step is 5 - 60 = -55, so the left goes to 5 and the right to 40 - 55 = -15, held at 0.
    QTest::newRow("main down: the quieter channel clamps at 0")
        << 0 << 60 << 60 << 40 << Steps{{"main", 5}} << 5 << 5 << 0 << rows({{5}});
    // The second step is +45 from 5 and 0, giving 50 and 45. The channels started 20 apart and end
    // 5 apart.
    QTest::newRow("main back up: the clamped part of the offset is lost")
        << 0 << 60 << 60 << 40 << Steps{{"main", 5}, {"main", 50}} << 50 << 50 << 45 << rows({{5}, {50}});
    QTest::newRow("a tie moves the left to the value and the right by the step")
        << 0 << 40 << 40 << 40 << Steps{{"main", 45}} << 45 << 45 << 45 << rows({{45}});
    // The left moves by +20, so the right goes from 80 to 100, and the main volume takes the
    // larger of 50 and 100.
    QTest::newRow("lock on: the right follows and clamps, main follows the louder")
        << 1 << 80 << 30 << 80 << Steps{{"left", 50}} << 100 << 50 << 100 << rows({{100}});
    QTest::newRow("lock off: the left raises the main volume")
        << 0 << 80 << 70 << 80 << Steps{{"left", 90}} << 90 << 90 << 80 << rows({{90}});
    // With the left at 20 the right is the louder at 80, so the main volume falls from 90 to 80
    // and no further.
    QTest::newRow("lock off: the left lowers it back to the right")
        << 0 << 80 << 70 << 80 << Steps{{"left", 90}, {"left", 20}} << 80 << 20 << 80 << rows({{90}, {80}});
    QTest::newRow("right channel, lock on, mirrored")
        << 1 << 80 << 80 << 30 << Steps{{"right", 50}} << 100 << 100 << 50 << rows({{100}});
}

void TestAudio::volumeRules()
{
    QFETCH(int, lock);
    QFETCH(int, main);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(Steps, steps);
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    audio->volume()->setLockVolStateValue(lock);
    audio->volume()->setMainVolVal(main);
    audio->volume()->setLeftVolVal(left);
    audio->volume()->setRightVolVal(right);
    // Drops the calls made while setting the starting state, so that mainWrites covers the steps
    // alone.
    VirtualDevices::clearJournal();

    for (const auto &step : steps) {
        if (step.first == "main")
            audio->volume()->setMainVolumnValue(step.second);
        else if (step.first == "left")
            audio->volume()->setLeftVolumnValue(step.second);
        else
            audio->volume()->setRightVolumnValue(step.second);
    }
    QTEST(audio->volume()->mainVolVal(), "wantMain");
    QTEST(audio->volume()->leftVolVal(), "wantLeft");
    QTEST(audio->volume()->rightVolVal(), "wantRight");
    QTEST(callArgs("setMainVolume"), "mainWrites");
    // The device holds what the properties say.
    QCOMPARE(callArgs("setLeftVolume").last().toList().first().toInt(), audio->volume()->leftVolVal());
    // Moving the left channel with the lock off leaves the right alone, so there may be no call,
    // and last() must not be used on an empty list.
    if (!callArgs("setRightVolume").isEmpty())
        QCOMPARE(callArgs("setRightVolume").last().toList().first().toInt(), audio->volume()->rightVolVal());
}

void TestAudio::lockValueOtherThanOneUnlocks()
{
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    audio->volume()->setLockVolStateValue(1);
    audio->volume()->setLockVolStateValue(2);
    QCOMPARE(audio->volume()->lockState(), 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(callArgs("setLockVolState"), (rows({{1}, {2}})));
    audio->volume()->setLeftVolVal(30);
    audio->volume()->setRightVolVal(30);
    // Under lock the right would have followed by +10 to 40.
    audio->volume()->setLeftVolumnValue(40);
    QCOMPARE(audio->volume()->rightVolVal(), 30); // unlocked: the right stays
}

void TestAudio::zw1PageLoadAlignsChannelsUnderLock()
{
    HpAudioManager *audio = make("ZW1", {{"MainVolume", 70}, {"LockVolState", 1}, {"EQState", 1}});
    QVERIFY(audio);
    // The channels start 50 below and 20 above... so that both have to move to reach the device's
    // main volume of 70.
    audio->volume()->setLeftVolVal(20);
    audio->volume()->setRightVolVal(90);
    audio->loadInfo();
    QCOMPARE(audio->volume()->lockState(), 1);
    QCOMPARE(audio->volume()->mainVolVal(), 70);
    QCOMPARE(audio->volume()->leftVolVal(), 70);
    QCOMPARE(audio->volume()->rightVolVal(), 70);
    QCOMPARE(audio->equalizer()->eqState(), 1);
    QCOMPARE(calls().first(), QStringLiteral("getVolumeInfo"));
    // Read from the simulated headset, which shows that the alignment was sent to it and not just
    // kept in the property.
    QCOMPARE(VirtualDevices::state("hs", "RightVolume").toInt(), 70);
}

void TestAudio::outsideVolumeChangeWritesNothing()
{
    HpAudioManager *audio = make("ZW5", {{"MainVolume", 50}});
    QVERIFY(audio);
    QSignalSpy changed(audio->volume(), &HpVolume::mainVolValChanged);
    QVERIFY(VirtualDevices::emitSignal("hs", "systemVolumeChanged", {33}));
    QTRY_COMPARE(audio->volume()->mainVolVal(), 33);
    QCOMPARE(changed.count(), 1);
    // The main volume moved by -17, but the channels must not follow a change that came from
    // outside.
    QCOMPARE(audio->volume()->leftVolVal(), 10);
    QCOMPARE(audio->volume()->rightVolVal(), 10);
    // Sending a reported volume back to the headset would show here as a call whose name starts
    // with "set".
    for (const QString &op : calls())
        QVERIFY2(!op.startsWith("set"), qPrintable(op));
    // The headset itself now answers the new volume.
    QCOMPARE(m_device->getMainVolume(), 33);
}

void TestAudio::qmlWritesEnhancementsButNotLockState()
{
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    QQmlEngine engine;
    // Keeps the JavaScript engine from taking ownership of the manager and deleting it.
    QQmlEngine::setObjectOwnership(audio, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("audio", engine.newQObject(audio));
    const QJSValue result =
        engine.evaluate("audio.enhancements.virtualBassLevel = 7; audio.volume.lockState = 1;");
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(audio->enhancements()->virtualBassLevel(), 7);
    // The lock state set from QML changes the property but is not sent to the headset, whereas the
    // bass level is sent and can be read back from it.
    QCOMPARE(audio->volume()->lockState(), 1);
    QCOMPARE(callArgs("setVirtualBassLevel"), (rows({{7}})));
    QCOMPARE(callArgs("setLockVolState"), QVariantList());
    QCOMPARE(m_device->getVirtualBassLevel(), 7);
}

ORVANE_TEST_MAIN(TestAudio)
#include "tst_audio.moc"
