#pragma once
#include "tasks/tasktype.h"

// What the mouse pages ask of the task engine; the numbers are the mouse's own.
namespace MouseReads
{
extern const TaskKind dpiList;       // 20
extern const TaskKind settingsBlock; // 21: versions, sleep time, low-battery warning
extern const TaskKind performance;   // 22: report rate, sensor modes, RF, scan rate, package type
extern const TaskKind parameters;    // 23
extern const TaskKind dpiLevel;      // 24
extern const TaskKind dpiKeyList;    // 25: the buttons' DPI functions, "Keylist" of "LayerID"
} // namespace MouseReads
