#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Key assignment, macros, trigger travel and calibration: one family of BaseDevice's operations. Each
// answers failure here, as BaseDevice says; a back end overrides those its devices support.
class DeviceKeysCalls
{
public:
    virtual ~DeviceKeysCalls();

    // Key-list reads: {"code", "DataList"} with one entry per requested key id, in request order,
    // {"ID": position in the request, "KeyID", "KeyType", "KeyInfo"}.
    virtual QVariantMap getKeyInfoList(const QVariantList &keys, int layer);
    virtual QVariantMap getDPIKeyInfoList(const QVariantList &keys, int layer);
    // {"code", "DataList"}: one entry per requested key id, "KeyID" and its trigger values.
    virtual QVariantMap getTriggerInfoList(const QVariantList &keys);
    virtual QVariantMap getRollerKeyInfoList();
    // One knob action's assignment {"KeyType", "KeyCode", "RollerType" 1..5, "KeyInfo"}.
    virtual bool setRollerKeyInfo(const QVariantMap &record);
    // {"code", "DataList": [{"ID", "Name"}]}, one entry per stored macro.
    virtual QVariantMap getMacroInfo();
    // The macro's fields at the top level beside "code", not under "DataMap".
    virtual QVariantMap getMacro(int id);
    // {"code", "DataMap": {"ID", "InfoList"}}: the global rapid-trigger sets and the active one.
    virtual QVariantMap getGlobalRTConfigID();
    virtual bool setGlobalRTConfigID(int id);
    // {"code", "DataMap": {"MaxCodeNum", "MaxModifyNum"}}: most ordinary and modifier keys in one
    // key combination.
    virtual QVariantMap getKeyLimits();
    // {"code", "DataList"}: the trigger values of every key, "KeyID" first.
    virtual QVariantMap getTriggerInfoList();
    virtual bool setGlobalRTConfigInfo(const QVariantMap &config);
    virtual bool setTriggerInfoList(const QVariantList &list);
    virtual bool setMacro(const QVariantMap &macro);
    // Macro slots by id: the name the macro list shows, and freeing the slot.
    virtual bool setMacroName(int id, const QString &name);
    virtual bool deleteMacro(int id);
    // One key-assignment record, written to the layer its "LayoutID" names.
    virtual bool setKeyLayout(const QVariantMap &record);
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
    // One key's assignment record, written to the record's "LayoutID" layer (mice: 0).
    virtual bool setKeyInfo(const QVariantMap &record);
    // Keyboards: {"code", "DataMap": {"SystemMode": 0 Windows, 1 Mac, 2 both}}.
    virtual QVariantMap getSystemMode();
    // Whether the keys carrying a factory keyboard function may be reassigned.
    virtual bool setProfileFunction();
};
