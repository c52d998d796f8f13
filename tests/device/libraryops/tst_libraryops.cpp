#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>

using namespace orvane::test;

namespace
{

QString fixture()
{
    return QStringLiteral(ORVANE_TEST_SOURCE_DIR "/identity.json");
}

// An opened device object of the fixture.
QSharedPointer<BaseDevice> openDevice(const QString &name, const QString &connectType, const QString &path)
{
    QSharedPointer<BaseDevice> device = BaseDevice::share(DeviceFactory::getDevice(name, connectType));
    if (!device || !device->openDevice(path, QString(), QString(), connectType))
        return {};
    return device;
}

} // namespace

class TestLibraryOps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void identityIsWrittenBack_data();
    void identityIsWrittenBack();
    void profileCallsFollowTheStoredList();
    void readsOfDevicesWithoutThoseEntriesFail();
    void commandsAreJournaled();
};

void TestLibraryOps::init()
{
    QVERIFY(startVirtualDevices(fixture()));
}

void TestLibraryOps::identityIsWrittenBack_data()
{
    QTest::addColumn<QVariantMap>("written");
    QTest::addColumn<QVariantMap>("expected"); // keys of the information map afterwards
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("station shows its mouse")
        << QVariantMap{{"DeviceName", "JX230"}, {"DeviceType", 1}, {"OldName", "XUTL4"},
                       {"OldDeviceType", 5},    {"Pid", 1955},     {"DeviceRealName", "JX230_x"},
                       {"ChipType", 99}}
        << QVariantMap{{"DeviceName", "JX230"}, {"DeviceType", 1}, {"OldName", "XUTL4"},
                       {"OldDeviceType", 5},    {"Pid", 1955},     {"DeviceRealName", "JX230_x"},
                       {"ChipType", 11}}
        << QStringList();
    QTest::newRow("identity restored")
        << QVariantMap{{"DeviceName", "XUTL4"}, {"DeviceRealName", "XUTL4"}, {"DeviceType", 5},
                       {"OldName", ""},         {"OldDeviceType", -1},       {"Pid", ""}}
        << QVariantMap{{"DeviceName", "XUTL4"}, {"DeviceType", 5}, {"OldName", ""}, {"Pid", ""}}
        << QStringList{"OldDeviceType"};
}

void TestLibraryOps::identityIsWrittenBack()
{
    QFETCH(QVariantMap, written);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, absent);
    QSharedPointer<BaseDevice> station = openDevice("XUTL4", "wired", "sim/st1");
    QVERIFY(station);

    QVERIFY(station->setDeviceInfo(written));
    const QVariantMap info = station->getDeviceInfo();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(info.value(it.key()), it.value());
    for (const QString &key : absent)
        QVERIFY2(!info.contains(key), qPrintable(key));
    QCOMPARE(journalCount("setDeviceInfo", "st1"), 1);
}

void TestLibraryOps::profileCallsFollowTheStoredList()
{
    QSharedPointer<BaseDevice> station = openDevice("XUTL4", "wired", "sim/st1");
    QVERIFY(station);

    QCOMPARE(station->getDeviceParameter().value("DataMap").toMap().value("MaxConfigNum").toInt(), 4);
    QCOMPARE(station->getConfigName(6), QStringLiteral("Cloud six"));
    QCOMPARE(station->getConfigName(0), QStringLiteral("Default"));
    QCOMPARE(station->getConfigName(3), QStringLiteral(""));

    QVERIFY(station->setCurConfigID(6));
    QCOMPARE(station->getCurConfig().value("DataMap").toMap().value("ConfigID").toInt(), 6);

    const QVariantMap pid = station->getMousePid();
    QCOMPARE(pid.value("code").userType(), int(QMetaType::QString));
    QCOMPARE(pid.value("code").toString(), QStringLiteral("1"));
    QCOMPARE(pid.value("DataMap").toMap().value("mousePid").toInt(), 1955);
}

void TestLibraryOps::readsOfDevicesWithoutThoseEntriesFail()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("Y45", "wireless", "sim/kb1");
    QVERIFY(keyboard);
    QVERIFY(keyboard->getMousePid().value("code").toString() != QStringLiteral("1"));
    QCOMPARE(keyboard->getDeviceParameter().value("code").toInt(), 0);
    QCOMPARE(keyboard->getConfigName(0), QStringLiteral(""));

    // Once the device has left, the identity cannot be written any more.
    QVERIFY(VirtualDevices::unplug("kb1"));
    QCOMPARE(keyboard->setDeviceInfo({{"DeviceName", "X"}}), false);
}

void TestLibraryOps::commandsAreJournaled()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("Y45", "wireless", "sim/kb1");
    QVERIFY(keyboard);
    QVERIFY(keyboard->initWirelessKeyboard());
    QVERIFY(keyboard->initScreen());
    QVERIFY(keyboard->enterConfigMode());
    QVERIFY(keyboard->exitConfigMode());
    QCOMPARE(journalOps("kb1", {"initWirelessKeyboard", "initScreen", "enterConfigMode", "exitConfigMode"}),
             (QStringList{"initWirelessKeyboard", "initScreen", "enterConfigMode", "exitConfigMode"}));

    // The library's base answers failure for a device that supports none of them.
    BaseDevice bare;
    QCOMPARE(bare.initWirelessKeyboard(), false);
    QCOMPARE(bare.setDeviceInfo({}), false);
    QCOMPARE(bare.getConfigName(1), QStringLiteral(""));
}

ORVANE_TEST_MAIN(TestLibraryOps)
#include "tst_libraryops.moc"
