// Version reads of the simulated library; the transfers are in virtualfirmware.cpp and
// virtualstationfirmware.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

VIRTUAL_STATE_READ(VirtualFirmwareOps, getFwVersion, "FwVersion")

VIRTUAL_STATE_READ(VirtualFirmwareOps, getDgFWVersion, "DgFWVersion")

VIRTUAL_STATE_READ(VirtualFirmwareOps, getStationVersion, "StationVersion")

VIRTUAL_STATE_READ(VirtualFirmwareOps, getLightMcuVersion, "LightMcuVersion")
