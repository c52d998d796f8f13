#pragma once
#include "tasks/tasktype.h"

// What the keyboard pages ask of the task engine; the numbers are the keyboard's own.
namespace KeyboardReads
{
extern const TaskKind triggerList;      // 1: the keys' trigger travel, "Keylist"
extern const TaskKind dynamicLights;    // 2
extern const TaskKind fixedLights;      // 3
extern const TaskKind performanceMode;  // 7
extern const TaskKind settingsBlock;    // 8: versions, light controller, report rate, sleep time
extern const TaskKind inDemoMode;       // 9
extern const TaskKind exitDemoMode;     // 10
extern const TaskKind writeWasdShake;   // 12: "NewWasdShake"
extern const TaskKind wasdShake;        // 13
extern const TaskKind remapConfig;      // 15: the profile list for the remap page
extern const TaskKind curLightModel;    // 18
extern const TaskKind customLightCount; // 19: an int
extern const TaskKind globalRtConfig;   // 26
extern const TaskKind writeGlobalRt;    // 27: "ID"; replies true when the device took it
extern const TaskKind backlightSwitch;  // 38
extern const TaskKind rollerKeys;       // 40
} // namespace KeyboardReads
