/*
 * Opens BaseDevice objects from DeviceFactory on virtual devices described by a JSON fixture, then
 * compares three things: what a call returns, what later reads report, and what the journal
 * recorded. Qt Test runs init() before every test function and every data row, so each case starts
 * from a freshly started fixture, which the journal counts of exactly 1 depend on. A test that
 * needs other device state calls VirtualDevices::setState after that start. Devices are opened by
 * a path such as sim/st1, while state and journal calls take the bare id st1.
 */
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
    // Adjacent string literals are joined at compile time, so the directory macro has to expand to
    // a string literal and not to a variable.
    return QStringLiteral(ORVANE_TEST_SOURCE_DIR "/identity.json");
}

// An opened device object of the fixture.
QSharedPointer<BaseDevice> openDevice(const QString &name, const QString &connectType, const QString &path)
{
    QSharedPointer<BaseDevice> device = BaseDevice::share(DeviceFactory::getDevice(name, connectType));
    // A null result covers both a factory that returned nothing and an open that failed; the null
    // check has to come first because the second operand dereferences the pointer. Callers test
    // the result with QVERIFY before using it.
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
    void keyboardNamesTheActiveRapidTriggerSetTwice();
    void profileSlotWrites_data();
    void profileSlotWrites();
    void defaultSlotIsAnsweredUnderEveryName_data();
    void defaultSlotIsAnsweredUnderEveryName();
};

void TestLibraryOps::init()
{
    // If this check fails, Qt Test skips the test function that would have followed, so the tests
    // need not check the start themselves.
    QVERIFY(startVirtualDevices(fixture()));
}

void TestLibraryOps::identityIsWrittenBack_data()
{
    QTest::addColumn<QVariantMap>("written");
    QTest::addColumn<QVariantMap>("expected"); // keys of the information map afterwards
    // Keys that must be missing from the map altogether; an expected value could not tell a
    // missing key from an invalid one.
    QTest::addColumn<QStringList>("absent");
    // ChipType is written as 99 but read back as 11: the device keeps its own chip type whatever
    // the caller sends, while the other six values come back as written.
    QTest::newRow("station shows its mouse")
        << QVariantMap{{"DeviceName", "JX230"}, {"DeviceType", 1}, {"OldName", "XUTL4"},
                       {"OldDeviceType", 5},    {"Pid", 1955},     {"DeviceRealName", "JX230_x"},
                       {"ChipType", 99}}
        << QVariantMap{{"DeviceName", "JX230"}, {"DeviceType", 1}, {"OldName", "XUTL4"},
                       {"OldDeviceType", 5},    {"Pid", 1955},     {"DeviceRealName", "JX230_x"},
                       {"ChipType", 11}}
        << QStringList();
    // An OldDeviceType of -1 makes the key disappear instead of being stored, whereas an empty
    // OldName or Pid stays in the map as an empty string.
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
    // Compares just the listed keys, so the information map may hold further entries without
    // failing the test.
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
    // Names are looked up by the stored id and not by position: id 6 is found although
    // MaxConfigNum is 4, and id 3, which is not in the list, gives an empty string.
    QCOMPARE(station->getConfigName(6), QStringLiteral("Cloud six"));
    QCOMPARE(station->getConfigName(0), QStringLiteral("Default"));
    QCOMPARE(station->getConfigName(3), QStringLiteral(""));

    // The library counts slots from 1 here: 6 makes slot 5 current.
    QVERIFY(station->setCurConfigID(6));
    QCOMPARE(station->getCurConfig().value("DataMap").toMap().value("ConfigID").toInt(), 5);

    const QVariantMap pid = station->getMousePid();
    // The type is checked before the value because toString() would also turn a number 1 into "1";
    // here the code has to be a string.
    QCOMPARE(pid.value("code").userType(), int(QMetaType::QString));
    QCOMPARE(pid.value("code").toString(), QStringLiteral("1"));
    QCOMPARE(pid.value("DataMap").toMap().value("mousePid").toInt(), 1955);
}

void TestLibraryOps::readsOfDevicesWithoutThoseEntriesFail()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("Y45", "wireless", "sim/kb1");
    QVERIFY(keyboard);
    // Here a refused read shows as a code other than the string "1", so the test does not fix
    // which failure code comes back.
    QVERIFY(keyboard->getMousePid().value("code").toString() != QStringLiteral("1"));
    QCOMPARE(keyboard->getDeviceParameter().value("code").toInt(), 0);
    QCOMPARE(keyboard->getConfigName(0), QStringLiteral(""));

    // Once the device has left, the identity cannot be written any more.
    QVERIFY(VirtualDevices::unplug("kb1"));
    // The shared pointer still holds the object after the unplug; the write reports the loss
    // through its return value.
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
    // The comparison covers order as well as presence, so the four calls have to reach the journal
    // in the order in which they were made.
    QCOMPARE(journalOps("kb1", {"initWirelessKeyboard", "initScreen", "enterConfigMode", "exitConfigMode"}),
             (QStringList{"initWirelessKeyboard", "initScreen", "enterConfigMode", "exitConfigMode"}));

    // The library's base answers failure for a device that supports none of them.
    BaseDevice bare;
    QCOMPARE(bare.initWirelessKeyboard(), false);
    QCOMPARE(bare.setDeviceInfo({}), false);
    QCOMPARE(bare.getConfigName(1), QStringLiteral(""));
}

void TestLibraryOps::keyboardNamesTheActiveRapidTriggerSetTwice()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("Y45", "wireless", "sim/kb1");
    QVERIFY(keyboard);
    // The seeded state has no CurrentID and an ID of 0, so a 2 under either name afterwards can
    // come only from the write below. A missing key would read as 0.
    QVERIFY(VirtualDevices::setState("kb1", "GlobalRTConfigID",
                                     QVariantMap{{"ID", 0}, {"InfoList", QVariantList()}}));

    QVERIFY(keyboard->setGlobalRTConfigID(2));
    const QVariantMap data = keyboard->getGlobalRTConfigID().value("DataMap").toMap();
    QCOMPARE(data.value("ID").toInt(), 2);
    QCOMPARE(data.value("CurrentID").toInt(), 2);
}

// Station slots 0 and 6 of four, 0 current; each row is one write and what the device holds after.
void TestLibraryOps::profileSlotWrites_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariantList>("slotsAfter"); // "ID:Name"
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("defaultAfter");
    // The list expected after a refused write, which must leave the stored slots as they were.
    const QVariantList before{"0:Default", "6:Cloud six"};
    // A new slot goes to the end of the list and is not sorted in: 2 follows 6.
    QTest::newRow("add a free id") << "addConfig" << 2 << true
                                   << QVariantList{"0:Default", "6:Cloud six", "2:P"} << 0 << 0;
    QTest::newRow("add a taken id") << "addConfig" << 0 << false << before << 0 << 0;
    // New ids are held against the limit of four slots, so 4 is refused, even though the stored
    // list already contains id 6.
    QTest::newRow("add at the limit") << "addConfig" << 4 << false << before << 0 << 0;
    QTest::newRow("add a negative id") << "addConfig" << -1 << false << before << 0 << 0;
    // Choosing a default also makes that slot current: both values go from 0 to 6.
    QTest::newRow("default a listed id") << "setDefaultConfig" << 6 << true << before << 6 << 6;
    QTest::newRow("default an unlisted id") << "setDefaultConfig" << 3 << false << before << 0 << 0;
    QTest::newRow("rename a listed id")
        << "setConfigName" << 6 << true << QVariantList{"0:Default", "6:P"} << 0 << 0;
    QTest::newRow("rename an unlisted id") << "setConfigName" << 1 << false << before << 0 << 0;
    QTest::newRow("delete a listed id") << "deleteConfig" << 6 << true << QVariantList{"0:Default"} << 0 << 0;
    QTest::newRow("delete an unlisted id") << "deleteConfig" << 2 << false << before << 0 << 0;
}

void TestLibraryOps::profileSlotWrites()
{
    QFETCH(QString, op);
    QFETCH(int, id);
    QFETCH(bool, accepted);
    QFETCH(QVariantList, slotsAfter);
    QFETCH(int, currentAfter);
    QFETCH(int, defaultAfter);
    // Puts the default at 0 so that a defaultAfter of 0 in the rows means unchanged.
    QVERIFY(VirtualDevices::setState("st1", "DefaultConfig", QVariantMap{{"ID", 0}}));
    QSharedPointer<BaseDevice> station = openDevice("XUTL4", "wired", "sim/st1");
    QVERIFY(station);

    bool result = false;
    // The last branch takes whatever name is left, so a row with a new operation needs its own
    // branch here or it would delete a slot.
    if (op == "addConfig")
        result = station->addConfig({{"ID", id}, {"Name", "P"}});
    else if (op == "setDefaultConfig")
        result = station->setDefaultConfig(id);
    else if (op == "setConfigName")
        result = station->setConfigName(id, "P");
    else
        result = station->deleteConfig(id);
    // The reads below run for refused writes too, which shows that a false result goes with
    // unchanged state.
    QCOMPARE(result, accepted);

    QVariantList listed;
    for (const QVariant &v : station->getConfigInfo().value("DataList").toList())
        listed << QStringLiteral("%1:%2")
                      .arg(v.toMap().value("ID").toInt())
                      .arg(v.toMap().value("Name").toString());
    QCOMPARE(listed, slotsAfter);
    const QVariantMap current = station->getCurConfig().value("DataMap").toMap();
    QCOMPARE(current.value("ConfigID").toInt(), currentAfter);
    QCOMPARE(current.value("DefaultIID").toInt(), defaultAfter);
    // Refused writes are journaled as well: the rows with accepted set to false also expect one
    // entry.
    QCOMPARE(journalCount(op, "st1"), 1);
}

void TestLibraryOps::defaultSlotIsAnsweredUnderEveryName_data()
{
    QTest::addColumn<QVariantMap>("entry");
    // The stored entry names the slot ConfigID in one row and ID in the other; the answer has to
    // carry both names in either case.
    QTest::newRow("keyboard form") << QVariantMap{{"ConfigID", 6}, {"State", 1}};
    QTest::newRow("mouse form") << QVariantMap{{"ID", 6}};
}

void TestLibraryOps::defaultSlotIsAnsweredUnderEveryName()
{
    QFETCH(QVariantMap, entry);
    QVERIFY(VirtualDevices::setState("st1", "DefaultConfig", entry));
    QSharedPointer<BaseDevice> station = openDevice("XUTL4", "wired", "sim/st1");
    QVERIFY(station);

    const QVariantMap data = station->getDefaultConfig().value("DataMap").toMap();
    QCOMPARE(data.value("ID").toInt(), 6);
    QCOMPARE(data.value("ConfigID").toInt(), 6);
    // Further fields of the stored entry, such as State, must survive the completion of the names.
    for (auto it = entry.cbegin(); it != entry.cend(); ++it)
        QCOMPARE(data.value(it.key()), it.value());
    QCOMPARE(station->getCurConfig().value("DataMap").toMap().value("DefaultIID").toInt(), 6);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it.
ORVANE_TEST_MAIN(TestLibraryOps)
#include "tst_libraryops.moc"
