/*
 * Gives QML device pages a context to load in without real devices: PageSetup puts the names they
 * look up into the engine's root context, and TestRows turns a test's plain maps into model
 * records.
 */
#include "pagesetup.h"

#include "device/devicemanager.h"
#include "platform/os/pointersettingslinux.h"

#include <QQmlContext>
#include <QQmlEngine>

void TestRows::add(const QVariantMap &row)
{
    // A map with only a deviceName becomes a wired record of type 0, with an empty battery value
    // and an oldDeviceType of -1.
    DeviceDataInfo info;
    info.devicePath = row.value("devicePath").toString();
    info.deviceName = row.value("deviceName").toString();
    info.deviceType = row.value("deviceType", 0).toInt();
    info.connectType = row.value("connectType", "wired").toString();
    info.batteryValue = row.value("batteryValue", "").toString();
    info.batteryStatus = row.value("batteryStatus", 0).toInt();
    info.typeImageSource = row.value("typeImageSource").toString();
    info.oldDeviceName = row.value("oldDeviceName", "").toString();
    info.oldDeviceType = row.value("oldDeviceType", -1).toInt();
    info.subTitle = row.value("subTitle").toString();
    info.imageUrls = row.value("imageUrls").toStringList();
    info.jumpUrls = row.value("jumpUrls").toStringList();
    m_model.appendDevice(info);
}

void TestRows::setBattery(int row, const QString &value, int status)
{
    m_model.setDataAt(row, value, DeviceModel::BatteryValueRole);
    m_model.setDataAt(row, status, DeviceModel::BatteryStatusRole);
}

void PageSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_shell.qmlEngineAvailable(engine);
    QQmlContext *context = engine->rootContext();
    // A name set to null reads as null in a binding, where an undefined one would raise a
    // ReferenceError. Coming after the shell's setup, this also replaces a value set there under
    // the same name.
    for (const QString &name : DeviceManager::contextNames())
        context->setContextProperty(name, QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty("sessionUnderTest",
                                new DeviceManager(DeviceServices(), nullptr, nullptr,
                                                  std::make_shared<PointerSettingsLinux>(), engine));
    context->setContextProperty("rowsUnderTest", new TestRows(engine));
}
