// Placeholder until the firmware core lands.
#include "device/fwupdatemachine.h"

void FwUpdateMachine::unpackArchive() {}
void FwUpdateMachine::sendNextPart() {}
void FwUpdateMachine::releaseDevice() {}
