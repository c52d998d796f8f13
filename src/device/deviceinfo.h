#pragma once

#include "device/devicedatainfo.h"

#include <QObject>
#include <QSharedPointer>
#include <QVariantMap>

class BaseDevice;

// One attached device: owns the library's device object, keeps its record and turns the
// device's change reports into record updates and signals. Lives on the enumeration thread's
// owner (the GUI thread); holders keep a QPointer<DeviceInfo>.
class DeviceInfo : public QObject
{
    Q_OBJECT
public:
    explicit DeviceInfo(QObject *parent = nullptr);
    ~DeviceInfo() override;

    // The device object, valid while this wrapper lives. Other threads take a weak reference
    // (BaseDevice::sharedFromThis) before they let go of the GUI thread.
    BaseDevice *getDevice() const;
    // Takes ownership; the device is deleted with the wrapper, on the device's own thread.
    void setDevice(BaseDevice *device);

    DeviceDataInfo getDeviceDataInfo() const;
    void setDeviceDataInfo(const DeviceDataInfo &dataInfo);

    // Connects the device's reports and asks it to open; isOpen turns true when it answers.
    void open();

signals:
    void updateDeviceDataInfo(DeviceDataInfo dataInfo);
    void updateInternetDeviceDataInfo(DeviceDataInfo dataInfo, int mousePid, bool connnectStatus);
    void devicePair();
    void deleteDeviceConfig(QString deviceName, int configID);

private slots:
    void onOpenDeviceSucceed();
    void onCustomChange(const QVariantMap &map);
    void onInternetChange(const QVariantMap &map);

private:
    QSharedPointer<BaseDevice> m_device;
    DeviceDataInfo m_dataInfo;
};
