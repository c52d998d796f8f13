/*
 * Turns the test's calls into the hook's key and button signals, and drops them silently unless
 * install() has succeeded and remove() has not been called since. The test steers the outcome of
 * install() through available.
 */
#pragma once
#include "platform/os/globalinputhook.h"

namespace orvane::test
{

// A hook the test drives: sendKey()/sendButton() report only while installed, as the real one does.
class FakeGlobalInputHook : public GlobalInputHook
{
public:
    using GlobalInputHook::GlobalInputHook;

    bool isAvailable(QString *reason = nullptr) const override
    {
        if (!available && reason)
            *reason = unavailableReason;
        return available;
    }
    bool install() override
    {
        // Counts attempts, failed ones included, whereas removals counts only a remove() that
        // ended an installed state.
        ++installs;
        installed = available;
        return installed;
    }
    void remove() override
    {
        if (installed)
            ++removals;
        installed = false;
    }
    bool isInstalled() const override { return installed; }

    void sendKey(int vk, int scan, bool down, int flags = 0)
    {
        // Up is added to a release here, so the test passes down = false and only the other flags.
        if (installed)
            emit key(vk, scan, down, flags | (down ? 0 : Up));
    }
    void sendButton(int code, bool down)
    {
        if (installed)
            emit button(code, down);
    }

    bool available = true;
    QString unavailableReason = QStringLiteral("no keyboard hook in this test");
    bool installed = false;
    int installs = 0;
    int removals = 0;
};

} // namespace orvane::test
