// Keyboard settings of the simulated library over plain state entries; the others are in
// virtualfirmware.cpp and virtualkeyboard.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

// Reads the entry that setWasdShake below fills, so the answer carries one field per key and not a
// single value.
VIRTUAL_STATE_READ(VirtualKeyboardSettingsOps, getWasdShake, "WasdShake")

VIRTUAL_STATE_READ(VirtualKeyboardSettingsOps, getWinLock, "WinLock")

bool VirtualKeyboardSettingsOps::setWasdShake(int newWasdShake)
{
    // The single value is spread over the four per-key fields, because that is how the entry is
    // stored: setWasdShake(1) sets aShake, wShake, sShake and dShake to 1.
    return call(QStringLiteral("setWasdShake"), {newWasdShake}, BaseDevice::setWasdShake(newWasdShake),
                [newWasdShake](VirtualDeviceState &d) {
                    d.merge(entryName("WasdShake"), {{QStringLiteral("aShake"), newWasdShake},
                                                     {QStringLiteral("wShake"), newWasdShake},
                                                     {QStringLiteral("sShake"), newWasdShake},
                                                     {QStringLiteral("dShake"), newWasdShake}});
                    return true;
                });
}
