/*
 * Supplies the failing defaults for version reads and firmware transfers: maps come from
 * BaseDevice::unsupportedReply(), steps that return bool answer false. The class holds no state,
 * and no transfer is started here, so no progress or finish report follows a refused start.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceFirmwareCalls::~DeviceFirmwareCalls() = default;

// DeviceConnection declares this function with the same signature, as it does the update mode
// calls and the firmware and dongle starts. In a class derived from both, one override serves both
// bases.
QVariantMap DeviceFirmwareCalls::getFwVersion()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceFirmwareCalls::getDgFWVersion()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceFirmwareCalls::getStationVersion()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceFirmwareCalls::getLightMcuVersion()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceFirmwareCalls::prepareMasterUpdate(int)
{
    return false;
}

QVariantMap DeviceFirmwareCalls::startScreenUpdate(const QString &, const QVariantMap &)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceFirmwareCalls::startMasterUpdate(const QString &, const QVariantMap &)
{
    return BaseDevice::unsupportedReply();
}

bool DeviceFirmwareCalls::setUpdateMode(int)
{
    return false;
}

bool DeviceFirmwareCalls::enterUpdateMode()
{
    return false;
}

QVariantMap DeviceFirmwareCalls::startFirmwareUpdate(const QString &, int, const QVariantMap &)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceFirmwareCalls::startDongleUpdate(const QString &, const QVariantMap &)
{
    return BaseDevice::unsupportedReply();
}
