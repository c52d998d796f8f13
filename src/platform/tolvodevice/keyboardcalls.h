#pragma once

#include "platform/tolvodevice/inputdevicecalls.h"

#include <QHash>
#include <QSet>

// Keyboard calls: rapid trigger and key travel, calibration, system mode, locks and switches, the
// knob. Unsupported here, as in DeviceConnection.
class KeyboardCalls : public InputDeviceCalls
{
    Q_OBJECT
public:
    // {"code", "DataList"}: one entry per requested key id, "KeyID" and its trigger values.
    virtual QVariantMap getTriggerInfoList(const QVariantList &keys);
    virtual QVariantMap getRollerKeyInfoList();

    // One knob action's assignment {"KeyType", "KeyCode", "RollerType" 1..5, "KeyInfo"}.
    virtual bool setRollerKeyInfo(const QVariantMap &record);

    // {"code", "DataMap": {"aShake", "wShake", "sShake", "dShake"}}
    virtual QVariantMap getWasdShake();
    virtual bool setWasdShake(int newWasdShake);
    virtual bool initWirelessKeyboard();

    // {"code", "DataMap": {"ID", "InfoList"}}: the global rapid-trigger sets and the active one.
    virtual QVariantMap getGlobalRTConfigID();
    virtual bool setGlobalRTConfigID(int id);

    // {"code", "DataList"}: the trigger values of every key, "KeyID" first.
    virtual QVariantMap getTriggerInfoList();
    virtual bool setGlobalRTConfigInfo(const QVariantMap &config);
    virtual bool setTriggerInfoList(const QVariantList &list);
    virtual bool setTriggerTravelList(const QVariantList &list);
    virtual bool setContRapidTriggerList(const QVariantList &list);
    virtual bool setSensitivityList(const QVariantList &list);
    virtual bool setDeadZoneList(const QVariantList &list);

    // Per-key travel of magnetic-switch keyboards. keys: on-screen key id -> the device's key number;
    // values in 0.01 mm.
    virtual bool setTriggerTravel(const QHash<int, int> &keys, int travel);
    virtual bool setSensitivity(const QHash<int, int> &keys, int press, int release);
    virtual bool setContRapidTrigger(const QHash<int, int> &keys, bool on);
    virtual bool setDeadZone(const QHash<int, int> &keys, int deadZone);

    // Travel calibration: emitCalibrationData carries the reports once sampling has started.
    virtual bool startCalibration(int first, int second, int third);
    virtual bool startCalibrationSampling();
    virtual bool saveCalibration(const QSet<int> &keys);

    // 0 on success.
    virtual int exitCalibration();

    // Keyboards: {"code", "DataMap": {"SystemMode": 0 Windows, 1 Mac, 2 both}}.
    virtual QVariantMap getSystemMode();

    // Whether the keys carrying a factory keyboard function may be reassigned.
    virtual bool setProfileFunction();

    // Overview read: {"DataMap": {"State"}}.
    virtual QVariantMap getWinLock();
    virtual bool setAutoSupernucleus(int value);
    virtual bool setAutoTopSpeed(int value);

    // {"code", "DataMap": {"State"}} (the filter level: {"Value"}).
    virtual QVariantMap getWasdSwap();
    virtual bool setWasdSwap(int value);
    virtual bool setWinLock(int value);
    virtual QVariantMap getFullKeyLock();
    virtual bool setFullKeyLock(int value);
    virtual QVariantMap getFilterLevel();
    virtual bool setFilterLevel(int value);
    virtual QVariantMap getEvaluationMode();
    virtual bool setEvaluationMode(int value);

    // The factory reset of keyboards whose profile has configuration type 3.
    virtual bool restoreFactoryConfig();

protected:
    using InputDeviceCalls::InputDeviceCalls;
};
