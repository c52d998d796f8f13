/*
 * Declares the keyboard operations of a simulated device as overrides, layered on
 * VirtualInputCalls and extended in turn by VirtualLightingCalls. Reads answer a QVariantMap and
 * setters a bool. As setRollerKeyInfo shows, an override hands call() its name, its arguments, the
 * BaseDevice result and a function working on the VirtualDeviceState; that function returns false
 * before storing anything when it refuses a request. Constructors are inherited, so a data member
 * added here needs a default initializer.
 */
#pragma once

#include "platform/tolvodevice/virtualinputcalls.h"

// Keyboard calls of the simulated library: rapid trigger, travel and calibration, settings, the knob.
class VirtualKeyboardCalls : public VirtualInputCalls
{
    Q_OBJECT
public:
    // Both overloads of this name have to be declared in this class: overriding just one would
    // hide the other from callers that use this type.
    QVariantMap getTriggerInfoList() override;
    bool setGlobalRTConfigInfo(const QVariantMap &config) override;
    bool setTriggerInfoList(const QVariantList &list) override;
    bool setTriggerTravelList(const QVariantList &list) override;
    bool setContRapidTriggerList(const QVariantList &list) override;
    bool setSensitivityList(const QVariantList &list) override;
    bool setDeadZoneList(const QVariantList &list) override;

    // Per-key travel and calibration (virtualkeyboard.cpp).
    bool setTriggerTravel(const QHash<int, int> &keys, int travel) override;
    bool setSensitivity(const QHash<int, int> &keys, int press, int release) override;
    bool setContRapidTrigger(const QHash<int, int> &keys, bool on) override;
    bool setDeadZone(const QHash<int, int> &keys, int deadZone) override;
    bool startCalibration(int first, int second, int third) override;
    bool startCalibrationSampling() override;
    bool saveCalibration(const QSet<int> &keys) override;
    int exitCalibration() override;

    // Key assignment of keyboards (virtualremap.cpp).
    QVariantMap getSystemMode() override;
    bool setProfileFunction() override;

    // Reads and commands of the task engine (virtualdevice.cpp; the knob: virtualknob.cpp).
    QVariantMap getTriggerInfoList(const QVariantList &keys) override;
    QVariantMap getRollerKeyInfoList() override;
    // Takes "RollerType" 1 to 5 and needs a "KeyType"; refused when the state has no
    // "RollerKeyInfoList". An element with the same "KeyName" is replaced and keeps its "ID",
    // otherwise one is appended.
    bool setRollerKeyInfo(const QVariantMap &record) override;
    QVariantMap getWasdShake() override;
    bool setWasdShake(int newWasdShake) override;
    bool initWirelessKeyboard() override;
    QVariantMap getGlobalRTConfigID() override;
    bool setGlobalRTConfigID(int id) override;
    QVariantMap getWinLock() override;

    // Keyboard settings (virtualfirmware.cpp).
    bool setAutoSupernucleus(int value) override;
    bool setAutoTopSpeed(int value) override;
    QVariantMap getWasdSwap() override;
    bool setWasdSwap(int value) override;
    bool setWinLock(int value) override;
    QVariantMap getFullKeyLock() override;
    bool setFullKeyLock(int value) override;
    QVariantMap getFilterLevel() override;
    bool setFilterLevel(int value) override;
    QVariantMap getEvaluationMode() override;
    bool setEvaluationMode(int value) override;
    bool restoreFactoryConfig() override;

protected:
    using VirtualInputCalls::VirtualInputCalls;
};
