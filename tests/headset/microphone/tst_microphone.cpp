/*
 * Checks how HpMicrophoneManager translates between its own values and the ops of a virtual
 * headset. A test seeds the device state through make(), calls loadInfo() or a setter, then
 * compares the getters with what the journal holds. Opening the headset clears that journal, so a
 * test sees just what its own manager caused.
 */
#include "headset/hpmicrophonemanager.h"
#include "headsettesting.h"
#include "testhome.h"

using namespace orvane::test;

class TestMicrophone : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { m_device.reset(); }
    void muteIsInverted_data();
    void muteIsInverted();
    void switchSendsInverted_data();
    void switchSendsInverted();
    void inputLevelRange_data();
    void inputLevelRange();
    void pageLoadReadsAll();

private:
    HpMicrophoneManager *make(const QVariantMap &state = {});

    QTemporaryDir m_dir;
    QSharedPointer<BaseDevice> m_device;
};

HpMicrophoneManager *TestMicrophone::make(const QVariantMap &state)
{
    m_device = openHeadset(m_dir, "ZW1", state);
    // The manager is a child of the test object, so tests don't delete it. Null means the scenario
    // did not open, hence the check in each caller.
    return m_device ? new HpMicrophoneManager(m_device.data(), this) : nullptr;
}

void TestMicrophone::muteIsInverted_data()
{
    QTest::addColumn<int>("deviceValue");
    QTest::addColumn<int>("micState");
    QTest::newRow("1 is muted") << 1 << 0;
    QTest::newRow("0 is on") << 0 << 1;
    // The mapping compares with 1 and is not a plain logical not, which would turn 2 into 0.
    QTest::newRow("2 is on") << 2 << 1;
}

void TestMicrophone::muteIsInverted()
{
    QFETCH(int, deviceValue);
    HpMicrophoneManager *mic = make({{"MicOnOff", deviceValue}});
    QVERIFY(mic);
    mic->loadInfo();
    QTEST(mic->micState(), "micState");
}

void TestMicrophone::switchSendsInverted_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sent");
    QTest::newRow("on") << 1 << 0;
    QTest::newRow("off") << 0 << 1;
    // 5 goes out as 1, like off, while micState() keeps the 5 it was given.
    QTest::newRow("anything else") << 5 << 1;
}

void TestMicrophone::switchSendsInverted()
{
    QFETCH(int, value);
    QFETCH(int, sent);
    HpMicrophoneManager *mic = make();
    QVERIFY(mic);
    mic->setMicOnOffValue(value);
    QCOMPARE(callArgs("setMicOnOff"), (rows({{sent}})));
    QCOMPARE(mic->micState(), value);
}

void TestMicrophone::inputLevelRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("sent");
    QTest::newRow("above 100") << 101 << false;
    QTest::newRow("below 0") << -1 << false;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("0") << 0 << true;
}

void TestMicrophone::inputLevelRange()
{
    QFETCH(int, value);
    QFETCH(bool, sent);
    HpMicrophoneManager *mic = make();
    QVERIFY(mic);
    mic->setMicInputValue(value);
    QCOMPARE(callArgs("setMicInput"), sent ? rows({{value}}) : QVariantList());
    // 10 is what the manager holds before loadInfo(), so a refused 101 or -1 changes neither the
    // device nor the shown level.
    QCOMPARE(mic->micInputVal(), sent ? value : 10);
}

void TestMicrophone::pageLoadReadsAll()
{
    HpMicrophoneManager *mic = make({{"MicOnOff", 0},
                                     {"ENCState", 1},
                                     {"ENCIntensity", 30},
                                     {"MagicOnOff", 1},
                                     {"MagicType", 3},
                                     {"MicInput", 70},
                                     {"MicSensitivityOnOff", 0},
                                     {"MicSensitivity", 25}});
    QVERIFY(mic);
    mic->loadInfo();
    // calls() lists setters too, so this also shows that loading writes nothing back.
    QCOMPARE(calls(),
             (QStringList{"getMicOnOff", "getENCState", "getENCIntensity", "getMagicOnOff", "getMagicType",
                          "getMicInput", "getMicSensitivityOnOff", "getMicSensitivity"}));
    // MicOnOff 0 reads as 1, but MicSensitivityOnOff 0 below stays 0: of these switches just the
    // mute is inverted.
    QCOMPARE(mic->micState(), 1);
    QCOMPARE(mic->ENCState(), 1);
    QCOMPARE(mic->encVal(), 30);
    QCOMPARE(mic->magicState(), 1);
    QCOMPARE(mic->magicType(), 3);
    QCOMPARE(mic->micInputVal(), 70);
    QCOMPARE(mic->micSenState(), 0);
    QCOMPARE(mic->micSenVal(), 25);
}

ORVANE_TEST_MAIN(TestMicrophone)
#include "tst_microphone.moc"
