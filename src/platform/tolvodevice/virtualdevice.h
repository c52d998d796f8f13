#pragma once

#include "platform/tolvodevice/virtualstationcalls.h"

// A device of the simulated library, as the virtual back end makes it: every family's calls of
// the layers below. Each operation's behaviour lives in one place, the layer of its family.
class VirtualDevice : public VirtualStationCalls
{
    Q_OBJECT
public:
    // hint: the scenario device the factory matched, until openDevice binds the real one.
    explicit VirtualDevice(const QString &hint, QObject *parent = nullptr);
};
