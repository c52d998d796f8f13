#pragma once
#include "tasks/tasktype.h"

namespace DeviceReads
{
// 11: every firmware version the opened device and its receiver and screen report, a second after
// the device opened; never superseded.
extern const TaskKind firmwareVersions;
} // namespace DeviceReads
