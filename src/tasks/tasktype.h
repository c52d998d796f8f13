#pragma once
#include <QVariantMap>

// The number that names a request in the task engine's queue. Managers and stored requests use the
// plain numbers, so the values are fixed.
enum class TaskType : int {
    ReadKeyInfoList = 0,
    ReadTriggerInfoList = 1,
    ReadDynamicLightList = 2,
    ReadFixedLightList = 3,
    ReadMacroInfoList = 4,
    ReadMacro = 5,
    ReadMacros = 6,
    ReadPerformanceMode = 7,
    ReadKBSetInfoList = 8,
    InDemoMode = 9,
    ExitDemoMode = 10,
    ReadFwVersion = 11,
    WriteWASDShake = 12,
    ReadWASDShake = 13,
    ReadConfigInfo = 14,
    ReadRemapConfig = 15,
    ReadCurConfigInfo = 16,
    WriteCurConfig = 17,
    ReadCurLightModel = 18,
    ReadFixedCustomLightNum = 19,
    ReadCurDPIListInfo = 20,
    ReadMsSetInfoList = 21,
    ReadMsPerformance = 22,
    ReadMsParameter = 23,
    ReadCurDPILevelInfo = 24,
    ReadDPIKeyInfoList = 25,
    ReadGlobalRTConfigID = 26,
    WriteGlobalRTConfigID = 27,
    ReadDeviceData = 28,
    WriteDeviceData = 29,
    SyncDeviceData = 30,
    ReadDgCurLightModel = 31,
    ReadDgLightModelInfo = 32,
    ReadSingleDgLightModelInfo = 33,
    ReadImageName = 34,
    ReadPlayOrderList = 35,
    ReadScreenTimeList = 36,
    ReadScreenBackGround = 37,
    ReadBacklightSwitch = 38,
    ReadStSetInfoList = 39,
    ReadRollerKeyInfoList = 40,
    ReadHpSetInfoList = 41,
    ReadMsCrossInfo = 42,
};

// How one TaskType takes part in the latest-request rule.
struct TaskRule {
    bool known = false;
    bool setsLatest = false;        // enqueuing it makes it the latest requested type
    bool tracksLayer = false;       // it also sets the latest requested layer, and staleness compares it
    bool dropWhenStale = false;     // given up before it runs once a newer request superseded it
    bool withholdWhenStale = false; // its reply is withheld when superseded while it ran
    bool keptOnResume = false;      // a command or settings write: survives the discard on resume
};

namespace TaskTypes
{

constexpr int count = 43;

// The rule of a type; an unknown number gets a rule with known == false.
TaskRule rule(int type);
inline TaskRule rule(TaskType type)
{
    return rule(static_cast<int>(type));
}

// A request of this type is superseded: the type is no longer the latest requested one or, for the
// layered key reads, its "LayerID" is no longer the latest requested layer.
bool isStale(const QVariantMap &request, int latestType, int latestLayer);

// The request map {"TaskType": type, keys...}.
QVariantMap request(TaskType type, const QVariantMap &keys = {});

int typeOf(const QVariantMap &request);

} // namespace TaskTypes
