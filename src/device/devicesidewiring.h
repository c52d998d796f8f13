#pragma once

class DeviceListManager;
class DeviceManager;
class DevicePairManager;
class ReadDataHandler;

// The connections the composition root makes between the device side's objects, in one place so
// that the tests of the device side run on the same wiring.
namespace DeviceSideWiring
{

// The session's failures, factory resets and pairing changes take the page home; the list tells the
// session whether anything is attached and when a profile-deletion notice was handled.
void connectListAndSession(DeviceListManager &list, DeviceManager &session);

// While a receiver is being paired the task engine waits; resuming drops the queued reads.
void pauseTasksWhilePairing(DevicePairManager &pairs, ReadDataHandler &tasks);

} // namespace DeviceSideWiring
