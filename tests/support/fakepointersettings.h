#pragma once
#include "platform/os/pointersettings.h"

namespace orvane::test
{

// Pointer values held in memory; handed in through PlatformServices.
class FakePointerSettings : public PointerSettings
{
public:
    FakePointerSettings() = default;
    FakePointerSettings(const FakePointerSettings &) = delete;
    FakePointerSettings &operator=(const FakePointerSettings &) = delete;

    int pointerSpeed() override { return speed; }
    int wheelScrollLines() override { return lines; }
    bool setPointerSpeed(int value) override
    {
        speed = value;
        return true;
    }
    bool setWheelScrollLines(int value) override
    {
        lines = value;
        return true;
    }

    int speed = 10;
    int lines = 3;
};

} // namespace orvane::test
