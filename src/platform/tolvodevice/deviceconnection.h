#pragma once

#include <QAtomicInt>
#include <QEnableSharedFromThis>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class BaseDevice;

// The part of a device every kind shares: opening and leaving, its information, sleep time, profile
// slots, modes and firmware transfers. Through the layers above it, one attached device as the
// device library hands it out (BaseDevice).
//
// Every operation answers failure here: a reply map {"code": 0, "msg": "unsupported"}, false, -1,
// 0 or an empty list. A back end overrides the operations its devices support. Reply maps carry
// "code" 1 on success and 0 on failure, the data under "DataMap" or "DataList".
//
// Ownership: the holder keeps the device in a QSharedPointer made by share(), so that the last
// owner, on whatever thread, has it deleted on the device's own thread. Objects on the device's
// thread may keep a QPointer; other threads keep a weak reference (sharedFromThis()).
class DeviceConnection : public QObject, public QEnableSharedFromThis<BaseDevice>
{
    Q_OBJECT
public:
    ~DeviceConnection() override;

    // Takes ownership of device (may be null).
    static QSharedPointer<BaseDevice> share(BaseDevice *device);

    // The answer of a map-returning operation that the device does not support.
    static QVariantMap unsupportedReply();

    // True once releaseDevice() was called: the device has left and answers nothing any more.
    bool isReleased() const;

    // Opens the device found at path (a "ble" device by its serial); emitOpenDeviceSucceed()
    // follows when the device answers. The result says only whether the request was taken.
    virtual bool openDevice(const QString &path, const QString &reportPath, const QString &serial,
                            const QString &connectType);

    // Called once after the open succeeded.
    virtual bool initDevice();

    // The device left the list.
    virtual void releaseDevice();

    // Flat map: "DeviceName", "DeviceType", "ChipType", "ConnectType", ... ("OldDeviceType"
    // absent when none); no "code".
    virtual QVariantMap getDeviceInfo();

    // {"code", "DataMap": {"SleepTime": minutes}}
    virtual QVariantMap getSleepTime();
    virtual bool setSleepTime(int sleepTime);
    virtual bool inDemoMode();
    virtual bool exitDemoMode();

    // {"code", "DataList": [{"ID", "Name"}]}: the profiles stored on the device.
    virtual QVariantMap getConfigInfo();

    // {"code", "DataMap": {"ConfigID"}}: the active profile.
    virtual QVariantMap getCurConfig();
    virtual bool setCurConfig(int configId);

    // Writes back the identity keys of the information map: "DeviceName", "DeviceType", "OldName",
    // "OldDeviceType" (-1: none), "Pid" and "DeviceRealName".
    virtual bool setDeviceInfo(const QVariantMap &info);

    // Makes slot configId - 1 current (the library counts slots from 1 here).
    virtual bool setCurConfigID(int configId);

    // The name of the stored profile with that id; "" when none.
    virtual QString getConfigName(int id);

    // {"code", "DataMap": {"MaxConfigNum"}}
    virtual QVariantMap getDeviceParameter();
    virtual bool enterConfigMode();
    virtual bool exitConfigMode();
    virtual QVariantMap getParameterListInfo();

    // Versions: {"code", "DataMap": {"Version", "VersionSec", "ChipID"}} (the light controller's
    // with "Version" and "Pid").
    virtual QVariantMap getFwVersion();

    // {"code", "DataMap"}: the feature flags ("sup..."), "reportList" and "silentHeightList".
    virtual QVariantMap getSupportParameterInfo();

    // Back to the settings the device left the factory with.
    virtual bool resetToFactory();

    // Overview read: keyboards {"DataMap": {"ConfigID"}}, mice {"ID"}.
    virtual QVariantMap getDefaultConfig();

    // On-device profile slots. Each refuses an id that is not listed ("ConfigInfo"); addConfig
    // takes {"ID", "Name"} and refuses a taken id or one at or above "MaxConfigNum". The default
    // slot also becomes the current one.
    virtual bool setDefaultConfig(int configId);
    virtual bool addConfig(const QVariantMap &configInfo);
    virtual bool setConfigName(int configId, const QString &name);
    virtual bool deleteConfig(int configId);

    // Firmware transfers. A start answers {"code": 1} when the transfer runs; it then reports
    // emitSendUpdateProgress, and emitUpdateDfuFinished or updateError, from the library's thread.
    virtual bool setUpdateMode(int mode);
    virtual bool enterUpdateMode();
    virtual QVariantMap startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options);
    virtual QVariantMap startDongleUpdate(const QString &path, const QVariantMap &options);

protected:
    explicit DeviceConnection(QObject *parent = nullptr);

private:
    QAtomicInt m_released;
};
