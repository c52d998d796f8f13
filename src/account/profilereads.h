#pragma once
#include "tasks/tasktype.h"

// What the profile panel asks of the task engine: the device's stored profiles and the one in use.
namespace ProfileReads
{
extern const TaskKind configList;     // 14
extern const TaskKind curConfig;      // 16: never superseded
extern const TaskKind writeCurConfig; // 17: "CurConfig"
} // namespace ProfileReads
