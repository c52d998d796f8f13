#pragma once

#include "platform/tolvodevice/virtualdeviceops.h"

// A device of the simulated library. Every operation runs through call(): the device must be open
// and present, scripted faults and delays apply, the body works on the device's shared state
// under its mutex, and the call is journaled. Each operation's behaviour lives in one place, in
// the file of its family (virtualdeviceops.h names them).
class VirtualDevice : public VirtualAudioOps
{
    Q_OBJECT
public:
    // hint: the scenario device the factory matched, until openDevice binds the real one.
    explicit VirtualDevice(const QString &hint, QObject *parent = nullptr);
};
