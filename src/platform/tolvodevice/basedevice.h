#pragma once

#include "platform/tolvodevice/deviceaudiocalls.h"
#include "platform/tolvodevice/devicefirmwarecalls.h"
#include "platform/tolvodevice/devicekeyboardsettingscalls.h"
#include "platform/tolvodevice/devicekeyscalls.h"
#include "platform/tolvodevice/devicelightingcalls.h"
#include "platform/tolvodevice/deviceperformancecalls.h"
#include "platform/tolvodevice/deviceprofilescalls.h"
#include "platform/tolvodevice/devicereceivercalls.h"
#include "platform/tolvodevice/devicestationcalls.h"

#include <QAtomicInt>
#include <QEnableSharedFromThis>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// One attached device as the device library hands it out (DeviceFactory::getDevice).
//
// Every operation answers failure here: a reply map {"code": 0, "msg": "unsupported"}, false, -1,
// 0 or an empty list. A back end overrides the operations its devices support. Reply maps carry
// "code" 1 on success and 0 on failure, the data under "DataMap" or "DataList". The operations are
// declared by family in the Device*Calls bases; callers reach them all through BaseDevice.
//
// Ownership: the holder keeps the device in a QSharedPointer made by share(), so that the last
// owner, on whatever thread, has it deleted on the device's own thread. Objects on the device's
// thread may keep a QPointer; other threads keep a weak reference (sharedFromThis()).
class BaseDevice : public QObject,
                   public QEnableSharedFromThis<BaseDevice>,
                   public DeviceProfilesCalls,
                   public DeviceReceiverCalls,
                   public DeviceLightingCalls,
                   public DeviceKeysCalls,
                   public DeviceKeyboardSettingsCalls,
                   public DevicePerformanceCalls,
                   public DeviceStationCalls,
                   public DeviceFirmwareCalls,
                   public DeviceAudioCalls
{
    Q_OBJECT
public:
    explicit BaseDevice(QObject *parent = nullptr);
    ~BaseDevice() override;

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

signals:
    void emitOpenDeviceSucceed();
    void emitCustomChange(QVariantMap map);
    void emitInternetChange(QVariantMap map);
    void emitConfigChange(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitRTChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);
    void emitCalibrationData(QVariantList list);
    void emitStatusLightSwitch(int state);
    void emitLightChange(int mode);
    void emitResDefaultSet();
    void emitFailNumber(int failNumber);
    void emitSendUpdateProgress(int progress);
    void emitUpdateDfuFinished();
    void updateError(int code, QString msg);
    void updatePictureCompleted();
    // A headset's volume changed outside the application.
    void systemVolumeChanged(int volume);

private:
    QAtomicInt m_released;
};
