#pragma once
#include <QString>

// The window in front and the program behind it, for switching profiles by application. One
// watcher thread asks; an implementation may keep its connection on that thread.
class ForegroundWindowSource
{
public:
    virtual ~ForegroundWindowSource() = default;

    // False where the session cannot say which window is in front (Wayland, no display).
    virtual bool available() const = 0;
    // The active window; 0 when none.
    virtual quint64 activeWindow() = 0;
    // The window's title, at most 255 characters.
    virtual QString title(quint64 window) = 0;
    // The process that owns the window; 0 when unknown.
    virtual qint64 pid(quint64 window) = 0;
    // The program file of a process; "" when it cannot be read.
    virtual QString imagePath(qint64 pid) = 0;

    // Blocks the watcher thread until the active window may have changed or wake() was called, and
    // returns true; returns false at once where this source cannot report changes, and the watcher
    // then looks again after its pass interval.
    virtual bool waitForChange() { return false; }
    // Ends the wait under way, or the next one; from any thread.
    virtual void wake() {}
};
