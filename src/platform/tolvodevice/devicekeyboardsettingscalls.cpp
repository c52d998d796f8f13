/*
 * Supplies the failing defaults for keyboard settings: reads return BaseDevice::unsupportedReply()
 * and writes return false without looking at the value. There is no state, so a refused write
 * leaves nothing behind for a later read to return.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceKeyboardSettingsCalls::~DeviceKeyboardSettingsCalls() = default;

QVariantMap DeviceKeyboardSettingsCalls::getWasdShake()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeyboardSettingsCalls::setWasdShake(int)
{
    return false;
}

// False covers both "not in demo mode" and "has no demo mode"; a caller cannot tell them apart.
// DeviceConnection declares the same function, and exitDemoMode() too, so one override in a class
// derived from both serves the two.
bool DeviceKeyboardSettingsCalls::inDemoMode()
{
    return false;
}

bool DeviceKeyboardSettingsCalls::exitDemoMode()
{
    return false;
}

QVariantMap DeviceKeyboardSettingsCalls::getWinLock()
{
    return BaseDevice::unsupportedReply();
}

// This setting and setAutoTopSpeed() have no matching read in this class, so the bool result is
// the sole answer a caller gets.
bool DeviceKeyboardSettingsCalls::setAutoSupernucleus(int)
{
    return false;
}

bool DeviceKeyboardSettingsCalls::setAutoTopSpeed(int)
{
    return false;
}

QVariantMap DeviceKeyboardSettingsCalls::getWasdSwap()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeyboardSettingsCalls::setWasdSwap(int)
{
    return false;
}

bool DeviceKeyboardSettingsCalls::setWinLock(int)
{
    return false;
}

QVariantMap DeviceKeyboardSettingsCalls::getFullKeyLock()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeyboardSettingsCalls::setFullKeyLock(int)
{
    return false;
}

QVariantMap DeviceKeyboardSettingsCalls::getFilterLevel()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeyboardSettingsCalls::setFilterLevel(int)
{
    return false;
}

QVariantMap DeviceKeyboardSettingsCalls::getEvaluationMode()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeyboardSettingsCalls::setEvaluationMode(int)
{
    return false;
}

bool DeviceKeyboardSettingsCalls::restoreFactoryConfig()
{
    return false;
}
