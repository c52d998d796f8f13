/*
 * Checks the values a default-constructed DeviceDataInfo starts with, and that a filled one
 * arrives unchanged by copy construction, by assignment, through a DeviceInfo and through a signal
 * queued between threads. Both tests flatten the record into a list of variants with the same
 * helper and compare the lists. The rows for the defaults name a field by its position in that
 * list, so a new field needs a place in the helper, a value in the filled sample and a row of its
 * own.
 */
#include "device/devicedatainfo.h"
#include "device/deviceinfo.h"
#include "testhome.h"

#include <QThread>

namespace
{

// The record's fields in declaration order, so a field left out of a copy shows by position.
QVariantList fields(const DeviceDataInfo &d)
{
    return {d.pid,
            d.vid,
            d.devicePath,
            d.deviceReportPath,
            d.serial,
            d.deviceName,
            d.deviceType,
            d.connectType,
            d.connectState,
            d.batteryValue,
            d.imageSource,
            d.imageSourceDark,
            d.typeImageSource,
            d.isOpen,
            d.batteryStatus,
            d.curConfigName,
            d.oldDeviceName,
            d.subTitle,
            d.imageUrls,
            d.jumpUrls,
            d.oldDeviceType};
}

DeviceDataInfo filled()
{
    // Each value differs from the default listed in defaults_data(), so a field lost on the way
    // shows as a mismatch. Fields of the same type also differ from each other, so two swapped
    // fields show too.
    DeviceDataInfo d;
    d.pid = "a001";
    d.vid = "3554";
    d.devicePath = "sim/kb1";
    d.deviceReportPath = "sim/kb1/report";
    d.serial = "S-1";
    d.deviceName = "Y45";
    d.deviceType = 0;
    d.connectType = "ble";
    d.connectState = "connected";
    d.batteryValue = "80";
    d.imageSource = "qrc:/Image/Device/y45.png";
    d.imageSourceDark = "dark.png";
    d.typeImageSource = "qrc:/Image/Icon/ble.svg";
    d.isOpen = true;
    d.batteryStatus = 2;
    d.curConfigName = "Game";
    d.oldDeviceName = "JX230";
    d.subTitle = "sub";
    d.imageUrls = QStringList{"a.png", "b.png"};
    d.jumpUrls = QStringList{"https://a", "https://b"};
    d.oldDeviceType = 1;
    return d;
}

class Sender : public QObject
{
    Q_OBJECT
signals:
    // A queued connection stores the argument through Qt's meta-type system, so this signal
    // crosses threads only if the record type is known there.
    void carry(DeviceDataInfo dataInfo);
};

} // namespace

class TestDeviceDataInfo : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void carriesEveryField_data();
    void carriesEveryField();
};

void TestDeviceDataInfo::defaults_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("expected");
    // Qt treats a null and an empty QString as equal, so comparing values cannot tell them apart.
    // This column carries the difference.
    QTest::addColumn<bool>("isNullText");

    const QVariant nullText = QString();
    const char *nullTexts[] = {"pid", "vid", "devicePath", "deviceReportPath", "serial", "deviceName"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(nullTexts[i]) << i << nullText << true;
    QTest::newRow("deviceType") << 6 << QVariant(-1) << false;
    QTest::newRow("connectType") << 7 << nullText << true;
    QTest::newRow("connectState") << 8 << nullText << true;
    QTest::newRow("batteryValue empty, not null") << 9 << QVariant(QStringLiteral("")) << false;
    QTest::newRow("imageSource") << 10 << nullText << true;
    QTest::newRow("imageSourceDark") << 11 << nullText << true;
    QTest::newRow("typeImageSource") << 12 << nullText << true;
    QTest::newRow("isOpen") << 13 << QVariant(false) << false;
    QTest::newRow("batteryStatus") << 14 << QVariant(0) << false;
    QTest::newRow("curConfigName") << 15 << nullText << true;
    QTest::newRow("oldDeviceName empty, not null") << 16 << QVariant(QStringLiteral("")) << false;
    QTest::newRow("subTitle") << 17 << nullText << true;
    QTest::newRow("imageUrls") << 18 << QVariant(QStringList()) << false;
    QTest::newRow("jumpUrls") << 19 << QVariant(QStringList()) << false;
    QTest::newRow("oldDeviceType") << 20 << QVariant(-1) << false;
}

void TestDeviceDataInfo::defaults()
{
    QFETCH(int, field);
    QFETCH(QVariant, expected);
    QFETCH(bool, isNullText);

    const QVariantList values = fields(DeviceDataInfo());
    // The rows use indexes 0 to 20, so at() below relies on this size.
    QCOMPARE(values.size(), 21);
    const QVariant actual = values.at(field);
    QCOMPARE(actual, expected);
    if (actual.userType() == QMetaType::QString)
        QCOMPARE(actual.toString().isNull(), isNullText);
}

void TestDeviceDataInfo::carriesEveryField_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("copy") << "copy";
    QTest::newRow("assignment") << "assignment";
    QTest::newRow("wrapper") << "wrapper";
    QTest::newRow("queued signal across threads") << "queued";
}

void TestDeviceDataInfo::carriesEveryField()
{
    QFETCH(QString, route);
    const DeviceDataInfo source = filled();
    DeviceDataInfo result;

    if (route == "copy") {
        const DeviceDataInfo copy(source);
        result = copy;
    } else if (route == "assignment") {
        DeviceDataInfo target;
        target = source;
        result = target;
    } else if (route == "wrapper") {
        DeviceInfo info;
        info.setDeviceDataInfo(source);
        result = info.getDeviceDataInfo();
    } else {
        QThread thread;
        Sender sender;
        // The sender must live in the worker thread. Otherwise the lambda and the signal would
        // both run directly in the test thread and nothing would be queued.
        sender.moveToThread(&thread);
        QObject receiver;
        bool received = false;
        connect(&sender, &Sender::carry, &receiver, [&](const DeviceDataInfo &d) {
            // A failed comparison returns from the lambda before received is set, so the wait
            // below fails as well.
            QCOMPARE(QThread::currentThread(), receiver.thread());
            result = d;
            received = true;
        });
        thread.start();
        QMetaObject::invokeMethod(&sender, [&sender, source] { emit sender.carry(source); });
        // Waiting here runs the test thread's event loop, which delivers the queued call to the
        // receiver.
        QTRY_VERIFY(received);
        thread.quit();
        // The thread must have ended before it and the sender go out of scope, as Qt aborts when a
        // running QThread is destroyed.
        thread.wait();
    }
    QCOMPARE(fields(result), fields(source));
    QVERIFY(!result.serial.isEmpty());
}

ORVANE_TEST_MAIN(TestDeviceDataInfo)
#include "tst_devicedatainfo.moc"
