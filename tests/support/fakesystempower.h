#pragma once
#include "platform/os/systempower.h"

namespace orvane::test
{

// Counts restart requests instead of passing them on; handed in through PlatformServices.
class FakeSystemPower : public SystemPower
{
public:
    FakeSystemPower() = default;
    FakeSystemPower(const FakeSystemPower &) = delete;
    FakeSystemPower &operator=(const FakeSystemPower &) = delete;

    void restartComputer() override { ++restarts; }

    int restarts = 0;
};

} // namespace orvane::test
