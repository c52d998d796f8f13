#pragma once
#include "tasks/tasktype.h"

// What the station's and the headset light's pages ask of the task engine.
namespace StationReads
{
extern const TaskKind curLightModel;        // 31: "LightType" 0 light, 1 charge light, 2 light mode
extern const TaskKind lightModelInfo;       // 32: "ID", "LightType"
extern const TaskKind singleLightModelInfo; // 33: "ID"
extern const TaskKind imageName;            // 34
extern const TaskKind playOrder;            // 35
extern const TaskKind screenTimes;          // 36
extern const TaskKind screenBackground;     // 37
extern const TaskKind settingsBlock;        // 39: versions, screen state and light
} // namespace StationReads
