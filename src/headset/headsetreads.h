#pragma once
#include "tasks/tasktype.h"

// What the headset pages ask of the task engine.
namespace HeadsetReads
{
extern const TaskKind settingsBlock; // 41: the headset's and its receiver's versions
} // namespace HeadsetReads
