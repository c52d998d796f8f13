#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One row of the device list: an attached device or a home-page advertisement (deviceType 99).
// A plain value, copied field by field, carried by queued signals too.
struct DeviceDataInfo {
    Q_GADGET
public:
    QString pid;
    QString vid;
    QString devicePath; // the device's identity; wrappers are found by it
    QString deviceReportPath;
    QString serial;      // identifies a "ble" device
    QString deviceName;  // model name before its first "_"
    int deviceType = -1; // every producer sets it
    QString connectType; // "wired", "wireless" or "ble"
    QString connectState;
    QString batteryValue = QStringLiteral(""); // as reported ("Electricity"); empty, not null
    QString imageSource;
    QString imageSourceDark;
    QString typeImageSource; // connection-type icon
    bool isOpen = false;     // the device reported a successful open
    int batteryStatus = 0;   // "BatStatus"
    QString curConfigName;
    QString oldDeviceName = QStringLiteral(""); // "OldName"; empty, not null
    QString subTitle;
    QStringList imageUrls;
    QStringList jumpUrls;   // index for index with imageUrls
    int oldDeviceType = -1; // "OldDeviceType"; -1 = none

    // Makes the record known to queued connections under its own name.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(DeviceDataInfo)
