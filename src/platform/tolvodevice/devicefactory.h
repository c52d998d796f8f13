#pragma once

#include <QString>

class BaseDevice;

class DeviceFactory
{
public:
    // A new device object for a list entry's "name" (unchanged) and "connectType", owned by the
    // caller; null when the library has none for it.
    static BaseDevice *getDevice(const QString &name, const QString &connectType);
};
