#pragma once
#include "platform/os/pointersettings.h"

#include <QStringList>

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
        writes.append(QStringLiteral("speed %1").arg(value));
        if (refuse)
            return false;
        speed = value;
        return true;
    }
    bool setWheelScrollLines(int value) override
    {
        writes.append(QStringLiteral("lines %1").arg(value));
        if (refuse)
            return false;
        lines = value;
        return true;
    }

    int speed = 10;
    int lines = 3;
    // Every write refused while set; writes lists them all, refused or not.
    bool refuse = false;
    QStringList writes;
};

} // namespace orvane::test
