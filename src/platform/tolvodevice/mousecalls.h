#pragma once

#include "platform/tolvodevice/lightingcalls.h"

// Mouse calls: DPI levels and limits, sensor and button settings, power and radio switches.
// Unsupported here, as in DeviceConnection.
class MouseCalls : public LightingCalls
{
    Q_OBJECT
public:
    virtual QVariantMap getDPIKeyInfoList(const QVariantList &keys, int layer);
    virtual QVariantMap getDPIListInfo();
    virtual QVariantMap getCurDPILevelInfo();

    // DPI limits {"code", "DataMap": {"MaxGear", "MinValue", "MaxValue", "Type", "supXY", "StepValue",
    // "MiddleValue", "ScaleValueList"[, "SecMinValue", "SecStepValue"]}}; getDpiStep over "ble".
    virtual QVariantMap getDpiRange();
    virtual QVariantMap getDpiStep();

    // {"DataList": one sensor-mode label per mode id} for that report-rate index.
    virtual QVariantMap getSensorModeNames(int rate);

    // The battery-life text for these performance values; "" when the device cannot say.
    virtual QString estimateBatteryLife(int rate, int mode, int rfStrength, int keyScanRate, int packetType);
    virtual QVariantMap getLowPowerSwitch();
    virtual QVariantMap getSensorModeInfo();
    virtual QVariantMap getRFStrengthenSwitch();

    virtual bool setBtnPressDelay(int delay);
    virtual bool setBtnLiftDelay(int delay);
    virtual bool setGlassOver(int state);
    virtual bool setSensorAngle(int angle);
    virtual bool setWireless8KSwitch(int state);

    // DPI levels count from 1.
    virtual bool setCurDpiLevel(int level);
    virtual bool setDPIListInfo(const QVariantMap &info);
    virtual bool setMotionSync(int state);
    virtual bool setLinearCorrection(int state);
    virtual bool setRippleCorrection(int state);
    virtual bool setSilentHeight(int height);

    // The sensor mode of report-rate index.
    virtual bool setSensorMode(int index, int value);
    virtual bool setRFStrengthenSwitch(int state);
    virtual bool setLowPowerSwitch(int state);

    // The DC-mode low-battery warning of the mouse.
    virtual bool setLowBatteryWarn(bool on);

    // Overview read: the sensor mode's name (empty when none).
    virtual QString getModeText();

protected:
    using LightingCalls::LightingCalls;
};
