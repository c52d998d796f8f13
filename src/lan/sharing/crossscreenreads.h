#pragma once
#include "tasks/tasktype.h"

// What the cross-screen page asks of the task engine.
namespace CrossScreenReads
{
// 42: the receiver's RF buffer, the order of its devices, this PC's slot and its RF address. Queued
// once at a time; answers an empty map when no device is open.
extern const TaskKind crossInfo;
} // namespace CrossScreenReads
