#pragma once

#include "platform/tolvodevice/stationcalls.h"

// One attached device as the device library hands it out (DeviceFactory::getDevice): every call of
// the layers below, and the signals a device sends on its own. See DeviceConnection for the
// answers of unsupported calls and for ownership.
class BaseDevice : public StationCalls
{
    Q_OBJECT
public:
    explicit BaseDevice(QObject *parent = nullptr);
    ~BaseDevice() override;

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
};
