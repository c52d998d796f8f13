// Key assignment of keyboards in the simulated library: the system mode the remap page reads to
// choose its layers, and the permission to reassign factory function keys.
//
// State entries of a device:
//   "SystemMode": {"SystemMode": 0 Windows, 1 Mac, 2 both}   answered as "DataMap"
// setProfileFunction takes every call unless the scenario scripts a fault for it.
#include "platform/tolvodevice/virtualdevice.h"

QVariantMap VirtualKeyboardCalls::getSystemMode()
{
    return call(QStringLiteral("getSystemMode"), {}, BaseDevice::getSystemMode(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("SystemMode")); });
}

bool VirtualKeyboardCalls::setProfileFunction()
{
    return call(QStringLiteral("setProfileFunction"), {}, BaseDevice::setProfileFunction(),
                [](VirtualDeviceState &) { return true; });
}
