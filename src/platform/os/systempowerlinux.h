#pragma once
#include "platform/os/systempower.h"

// The only request for a restart comes after a headset driver installation, which does not exist
// on Linux: the request is logged and the computer keeps running.
class SystemPowerLinux : public SystemPower
{
public:
    void restartComputer() override;
};
