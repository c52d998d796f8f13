#pragma once

#include <QString>

// The icon names of the home list's rows.
namespace DeviceIcons
{
// The type icon of a device row by device type and connection ("wired", "wireless", "ble");
// "qrc:/Image/Icon/" goes before it and the home page adds state and theme. "" for types without one.
QString typeIconName(int deviceType, const QString &connectType);
} // namespace DeviceIcons
