#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// DPI, report rates and the other performance settings: one family of BaseDevice's operations. Each answers
// failure here, as BaseDevice says; a back end overrides those its devices support.
class DevicePerformanceCalls
{
public:
    virtual ~DevicePerformanceCalls();

    virtual QVariantMap getPerformanceMode();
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
    virtual QVariantMap getParameterListInfo();
    virtual QVariantMap getLowPowerSwitch();
    virtual QVariantMap getReturnRate();
    virtual QVariantMap getSensorModeInfo();
    virtual QVariantMap getRFStrengthenSwitch();
    // -1 when the device has no such value.
    virtual int getKeyScanRate();
    virtual int getSendPackageType();

    virtual bool setPerformanceMode(int modeId);
    // which: 0 the wired rate, 1 the wireless rate, -1 both.
    virtual bool setReturnRate(int which, int rate);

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
    virtual bool setKeyScanRate(int rate);
    virtual bool setSendPackageType(int type);
    virtual bool setLowPowerSwitch(int state);
    // The DC-mode low-battery warning of the mouse.
    virtual bool setLowBatteryWarn(bool on);
    // Back to the settings the device left the factory with.
    virtual bool resetToFactory();
    // Overview read of mice: the sensor mode's name (empty when none).
    virtual QString getModeText();
};
