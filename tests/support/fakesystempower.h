#pragma once
#include "platform/os/systempower.h"

namespace orvane::test
{

// Counts restart requests instead of passing them on; installed while it lives.
class FakeSystemPower : public SystemPower
{
public:
    FakeSystemPower() { SystemPower::setInstance(this); }
    ~FakeSystemPower() override { SystemPower::setInstance(nullptr); }
    FakeSystemPower(const FakeSystemPower &) = delete;
    FakeSystemPower &operator=(const FakeSystemPower &) = delete;

    void restartComputer() override { ++restarts; }

    int restarts = 0;
};

} // namespace orvane::test
