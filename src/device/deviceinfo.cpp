#include "device/deviceinfo.h"

#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
// Receiver event codes of emitInternetChange.
constexpr int kDeviceConnected = 176;
constexpr int kDevicePaired = 177;
constexpr int kDeviceDisconnected = 179;

// A missing key reads as an empty text; the record's texts that start empty never turn null.
QString text(const QVariantMap &map, const QString &key)
{
    const QString value = map.value(key).toString();
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

DeviceInfo::DeviceInfo(QObject *parent) : QObject(parent)
{
    DeviceDataInfo::registerMetaType();
}

DeviceInfo::~DeviceInfo()
{
    // The device signals from its library's thread. Cut here, not in QObject's destructor: Qt 5.15
    // leaks the slot of a queued connection whose receiver it destroys in the middle of an emission.
    if (m_device)
        disconnect(m_device.data(), nullptr, this, nullptr);
}

BaseDevice *DeviceInfo::getDevice() const
{
    return m_device.data();
}

void DeviceInfo::setDevice(BaseDevice *device)
{
    m_device = BaseDevice::share(device);
}

DeviceDataInfo DeviceInfo::getDeviceDataInfo() const
{
    return m_dataInfo;
}

void DeviceInfo::setDeviceDataInfo(const DeviceDataInfo &dataInfo)
{
    m_dataInfo = dataInfo;
}

void DeviceInfo::open()
{
    m_dataInfo.isOpen = false;
    if (!m_device)
        return;
    BaseDevice *device = m_device.data();
    connect(device, &BaseDevice::emitOpenDeviceSucceed, this, &DeviceInfo::onOpenDeviceSucceed);
    connect(device, &BaseDevice::emitCustomChange, this, &DeviceInfo::onCustomChange);
    connect(device, &BaseDevice::emitInternetChange, this, &DeviceInfo::onInternetChange);
    device->openDevice(m_dataInfo.devicePath, m_dataInfo.deviceReportPath, m_dataInfo.serial,
                       m_dataInfo.connectType);
}

void DeviceInfo::onOpenDeviceSucceed()
{
    m_dataInfo.isOpen = true;
    if (m_device)
        m_device->initDevice();
    emit updateDeviceDataInfo(m_dataInfo);
}

void DeviceInfo::onCustomChange(const QVariantMap &map)
{
    // The same signal carries DPI, lighting and other reports; only battery keys concern the
    // record, and a report without them must not blank the battery.
    const QString status = QStringLiteral("BatStatus");
    const QString value = QStringLiteral("Electricity");
    if (!map.contains(status) && !map.contains(value))
        return;
    if (map.contains(status))
        m_dataInfo.batteryStatus = map.value(status).toInt();
    if (map.contains(value))
        m_dataInfo.batteryValue = text(map, value);
    emit updateDeviceDataInfo(m_dataInfo);
}

void DeviceInfo::onInternetChange(const QVariantMap &map)
{
    const int code = DeviceReply::code(map);
    const int mousePid = map.value(QStringLiteral("MousePid")).toInt();
    m_dataInfo.batteryValue = text(map, QStringLiteral("Electricity"));
    m_dataInfo.batteryStatus = map.value(QStringLiteral("BatStatus")).toInt();
    m_dataInfo.oldDeviceName = text(map, QStringLiteral("OldName"));
    m_dataInfo.oldDeviceType = map.value(QStringLiteral("OldDeviceType")).toInt();

    switch (code) {
    case kDeviceConnected:
        emit updateInternetDeviceDataInfo(m_dataInfo, mousePid, true);
        break;
    case kDevicePaired:
        emit deleteDeviceConfig(text(map, QStringLiteral("DeviceName")), 0);
        emit devicePair();
        emit updateInternetDeviceDataInfo(m_dataInfo, mousePid, true);
        break;
    case kDeviceDisconnected:
        emit updateInternetDeviceDataInfo(m_dataInfo, mousePid, false);
        break;
    default:
        break;
    }
}
