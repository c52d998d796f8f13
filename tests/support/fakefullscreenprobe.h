#pragma once
#include "platform/os/fullscreenprobe.h"

namespace orvane::test
{

// Answers what the test says and counts the questions; installed while it lives.
class FakeFullScreenProbe : public FullScreenProbe
{
public:
    FakeFullScreenProbe() { FullScreenProbe::setInstance(this); }
    ~FakeFullScreenProbe() override { FullScreenProbe::setInstance(nullptr); }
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
