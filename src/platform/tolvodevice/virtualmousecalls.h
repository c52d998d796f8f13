/*
 * Lets callers drive a simulated mouse through virtual functions: every method declared here
 * overrides an inherited one, and the class holds no data of its own. Setters answer whether the
 * change was taken, and most getters answer a map. The bodies in virtualmouse.cpp hand call() the
 * operation's name, its arguments, the BaseDevice result and a lambda that works on the device's
 * state, so a new operation there needs all four.
 */
#pragma once

#include "platform/tolvodevice/virtuallightingcalls.h"

// Mouse calls of the simulated library: DPI, sensor and button settings, power and radio switches.
class VirtualMouseCalls : public VirtualLightingCalls
{
    Q_OBJECT
public:
    bool setBtnPressDelay(int delay) override;
    bool setBtnLiftDelay(int delay) override;
    bool setGlassOver(int state) override;
    bool setSensorAngle(int angle) override;
    bool setWireless8KSwitch(int state) override;
    bool setCurDpiLevel(int level) override;
    bool setDPIListInfo(const QVariantMap &info) override;
    bool setMotionSync(int state) override;
    bool setLinearCorrection(int state) override;
    bool setRippleCorrection(int state) override;
    bool setSilentHeight(int height) override;
    bool setSensorMode(int index, int value) override;
    bool setRFStrengthenSwitch(int state) override;
    bool setLowPowerSwitch(int state) override;
    QVariantMap getDPIKeyInfoList(const QVariantList &keys, int layer) override;
    QVariantMap getDPIListInfo() override;
    QVariantMap getCurDPILevelInfo() override;
    QVariantMap getLowPowerSwitch() override;
    QVariantMap getSensorModeInfo() override;
    QVariantMap getRFStrengthenSwitch() override;
    QString getModeText() override;

    // Mouse DPI limits, sensor-mode labels and the battery estimate (virtualmouse.cpp).
    QVariantMap getDpiRange() override;
    QVariantMap getDpiStep() override;
    // The rate is an index and not a frequency; it is turned into text to find the labels, so rate
    // 3 looks under the key "3".
    QVariantMap getSensorModeNames(int rate) override;
    QString estimateBatteryLife(int rate, int mode, int rfStrength, int keyScanRate, int packetType) override;
    bool setLowBatteryWarn(bool on) override;

protected:
    using VirtualLightingCalls::VirtualLightingCalls;
};
