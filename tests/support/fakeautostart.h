#pragma once
#include "platform/os/autostart.h"

#include <QList>

namespace orvane::test
{

// Records every request instead of touching the session's autostart folder; refuses them all
// while refuse is set.
class FakeAutoStart : public AutoStart
{
public:
    bool apply(bool on) override
    {
        calls.append(on);
        return !refuse;
    }
    void refresh() override { ++refreshes; }

    QList<bool> calls;
    int refreshes = 0;
    bool refuse = false;
};

} // namespace orvane::test
