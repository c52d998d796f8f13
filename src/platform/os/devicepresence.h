#pragma once

#include <QtGlobal>

#include <functional>

// How many devices the system sees: a number that changes whenever the set of present devices
// changes, so a watcher only reads the costly device list when the number moves. The device back
// end answers it; without a back end, or when the back end fails, the answer is 0.
class DevicePresence
{
public:
    using Source = std::function<int()>;

    static int count();

    // Installs the back end's answer (an empty function removes it). Thread-safe.
    static void setSource(Source source);

    // So a watcher can sleep instead of polling: the back end calls notifyChanged() whenever the
    // count moves, and anyone may call it to wake the watchers (they look again and find nothing
    // new). waitForChange() returns at once when a notification came after changes() answered
    // seen, else at the next one or after timeoutMs (never, when it is negative). Thread-safe.
    static quint64 changes();
    static void notifyChanged();
    static void waitForChange(quint64 seen, int timeoutMs);
};
