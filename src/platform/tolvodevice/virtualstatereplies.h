#pragma once

#include "platform/tolvodevice/virtualdeviceops.h"

// How the simulated operations keep their state: the entries of a device's state map, the replies
// built from them and the definitions that many operations share.
//

// State entries (named after the getter without "get"):
//   plain replies   "TrendLightModelInfo", "CustomLightModelInfo", "CurLightModel", "BackLightSwitch",
//                   "RollerKeyInfoList", "PerformanceMode", "WasdShake", "ConfigInfo", "CurConfig",
//                   "GlobalRTConfigID", "DPIListInfo" (getCurDPILevelInfo answers its "CurDpiGear"),
//                   "ParameterListInfo",
//                   "DgCurLightModel", "DgLightSwitch", "DgLightMode", "ImageName", "PlayOrderList",
//                   "ScreenTimeList", "ScreenBackGround", "FwVersion", "DgFWVersion", "StationVersion",
//                   "LightMcuVersion", "LowPowerSwitch", "ReturnRate", "SensorModeInfo",
//                   "RFStrengthenSwitch", "ScreenState", "RestoreState": a map answers as "DataMap",
//                   a list as "DataList".
//   by id           "DgLightModelInfo", "DgChargeLightModelInfo", "SingleDgLightModelInfo":
//                   {"<id>": reply data};
//                   "Macro": {"<id>": macro record}, which getMacroInfo lists too.
//   by layer, key   "KeyInfoList": {"<layer>": {"<KeyID>": {"KeyType", "KeyInfo"}}}, which
//                   getDPIKeyInfoList answers too;
//                   "TriggerInfoList": {"<KeyID>": {trigger values}}.
//   plain values    "FixedCustomLightNum", "ScreenLight", "KeyScanRate", "SendPackageType",
//                   "CurrentDeviceId", "DeviceRF", "DeviceRFBuffer" (list), "DeviceArray" (list);
//                   hasScreen answers "ScreenInfo"."isScreen".
//   shared          getParameterListInfo shows "SleepTime" of the "SleepTime" entry; getReturnRate
//                   shows "WiredReturnRate" as "ReturnRate" too, unless the state holds one.
// A getter whose entry is missing answers its failure form; docs/device-library.md lists all entries.
// Entries of the settings export and import beyond those above:
//   "SupportParameterInfo"  map of "sup..." flags, "reportList", "silentHeightList"
//   "OtherLightSwitch", "CurSideLightModel", "ChargeLightModelInfo", "AtmosphereLightModelInfo": maps
//   "SideLightModelInfo", "TrendLightModelInfo" (keyboards), "CustomLightModelInfo": lists of effects,
//                   each found by its "ID"
//   "CustomLightModel"      {"<id>": [{"R", "G", "B", "KeyID"}]}: a static effect's per-key colours
//   "GlobalRTConfigID"      {"ID", "InfoList"}: a set's "ID" is its position in "InfoList"
//   "SensorModeInfo"        list of ints, one per report-rate index

namespace virtualstate
{
extern const QString kId;
extern const QString kKeyId;

QString entryName(const char *name);
// A map answers as "DataMap", a list as "DataList"; anything else is unsupported.
QVariantMap replyOf(const QVariant &data);
QVariantMap replyById(const VirtualDeviceState &d, const char *entry, int id);
QVariantMap keyListReply(const VirtualDeviceState &d, const char *entry, const QVariantList &keys, int layer);
int plainInt(const VirtualDeviceState &d, const char *entry, int failure);
bool isKeyboard(const VirtualDeviceState &d);
bool isMouse(const VirtualDeviceState &d);
int indexById(const QVariantList &list, const QVariant &id);
bool putById(VirtualDeviceState &d, const QString &entry, QVariantMap effect, bool replace);
bool mergeTriggerRecords(VirtualDeviceState &d, const QVariantList &records, const QString &idKey);
bool writeKeyRecord(VirtualDeviceState &d, const QVariantMap &record, int layer);
} // namespace virtualstate

// Whether the device has the macro slot id (virtualmacro.cpp).
bool macroSlotExists(const VirtualDeviceState &d, int id);

// Commands the simulation accepts without state of their own (faults and delays still apply).
#define VIRTUAL_ACCEPTED_COMMAND(cls, op)                                                                    \
    bool cls::op()                                                                                           \
    {                                                                                                        \
        return call(QStringLiteral(#op), {}, BaseDevice::op(), [](VirtualDeviceState &) { return true; });   \
    }

#define VIRTUAL_STATE_READ(cls, op, entry)                                                                   \
    QVariantMap cls::op()                                                                                    \
    {                                                                                                        \
        return call(QStringLiteral(#op), {}, BaseDevice::op(),                                               \
                    [](VirtualDeviceState &d) { return d.reply(QStringLiteral(entry)); });                   \
    }

// A setter that stores its one number as a field of a map entry.
#define VIRTUAL_STATE_FIELD(cls, op, entry, field)                                                           \
    bool cls::op(int value)                                                                                  \
    {                                                                                                        \
        return call(QStringLiteral(#op), {value}, BaseDevice::op(value), [value](VirtualDeviceState &d) {    \
            d.merge(QStringLiteral(entry), {{QStringLiteral(field), value}});                                \
            return true;                                                                                     \
        });                                                                                                  \
    }

// A setter that merges its map into a map entry.
#define VIRTUAL_STATE_MERGE(cls, op, entry)                                                                  \
    bool cls::op(const QVariantMap &info)                                                                    \
    {                                                                                                        \
        return call(QStringLiteral(#op), {info}, BaseDevice::op(info), [&info](VirtualDeviceState &d) {      \
            d.merge(QStringLiteral(entry), info);                                                            \
            return true;                                                                                     \
        });                                                                                                  \
    }

#define VIRTUAL_TRIGGER_LIST(cls, op)                                                                        \
    bool cls::op(const QVariantList &list)                                                                   \
    {                                                                                                        \
        return call(QStringLiteral(#op), {QVariant(list)}, BaseDevice::op(list),                             \
                    [&list](VirtualDeviceState &d) { return mergeTriggerRecords(d, list, kId); });           \
    }
