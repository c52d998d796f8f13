#pragma once
#include "platform/os/autostart.h"

#include <QList>

namespace orvane::test
{

// Records every request instead of touching the session's autostart folder.
class FakeAutoStart : public AutoStart
{
public:
    void apply(bool on) override { calls.append(on); }
    void refresh() override { ++refreshes; }

    QList<bool> calls;
    int refreshes = 0;
};

} // namespace orvane::test
