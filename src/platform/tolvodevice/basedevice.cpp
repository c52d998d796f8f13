/*
 * Passes the parent down to StationCalls; BaseDevice adds no state.
 */
#include "platform/tolvodevice/basedevice.h"

BaseDevice::BaseDevice(QObject *parent) : StationCalls(parent) {}

BaseDevice::~BaseDevice() = default;
