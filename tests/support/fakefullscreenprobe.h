#pragma once
#include "platform/os/fullscreenprobe.h"

namespace orvane::test
{

// Answers what the test says and counts the questions; handed in through PlatformServices.
class FakeFullScreenProbe : public FullScreenProbe
{
public:
    FakeFullScreenProbe() = default;
    FakeFullScreenProbe(const FakeFullScreenProbe &) = delete;
    FakeFullScreenProbe &operator=(const FakeFullScreenProbe &) = delete;

    bool isForegroundFullScreen() override
    {
        ++asked;
        return fullScreen;
    }

    bool fullScreen = false;
    int asked = 0;
};

} // namespace orvane::test
