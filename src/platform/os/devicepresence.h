#pragma once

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
};
