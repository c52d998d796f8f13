/*
 * Gives the answers for DPI, report rate, sensor and power settings that stand until a back end
 * overrides them. Map reads share the reply of BaseDevice::unsupportedReply(), which is why
 * basedevice.h is included; text reads give an empty string, integer reads -1 and writes false. No
 * body reaches a device or keeps state, so the calls need no order.
 */
#include "platform/tolvodevice/basedevice.h"

DevicePerformanceCalls::~DevicePerformanceCalls() = default;

QVariantMap DevicePerformanceCalls::getPerformanceMode()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getDPIListInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getCurDPILevelInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getParameterListInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getLowPowerSwitch()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getReturnRate()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getSensorModeInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getRFStrengthenSwitch()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getDpiRange()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DevicePerformanceCalls::getDpiStep()
{
    return BaseDevice::unsupportedReply();
}

// The rate index is not looked at, so an index out of range gets the same reply as a valid one.
QVariantMap DevicePerformanceCalls::getSensorModeNames(int)
{
    return BaseDevice::unsupportedReply();
}

QString DevicePerformanceCalls::estimateBatteryLife(int, int, int, int, int)
{
    return QString();
}

int DevicePerformanceCalls::getKeyScanRate()
{
    // The header reserves -1 for a missing value, so a caller has to test for it before using the
    // result as a rate.
    return -1;
}

int DevicePerformanceCalls::getSendPackageType()
{
    return -1;
}

bool DevicePerformanceCalls::setPerformanceMode(int)
{
    return false;
}

// One bool answers for both rates when which is -1, so false cannot tell which of the two was
// refused; here neither is written.
bool DevicePerformanceCalls::setReturnRate(int, int)
{
    return false;
}

bool DevicePerformanceCalls::setBtnPressDelay(int)
{
    return false;
}

bool DevicePerformanceCalls::setBtnLiftDelay(int)
{
    return false;
}

bool DevicePerformanceCalls::setGlassOver(int)
{
    return false;
}

bool DevicePerformanceCalls::setSensorAngle(int)
{
    return false;
}

bool DevicePerformanceCalls::setWireless8KSwitch(int)
{
    return false;
}

bool DevicePerformanceCalls::setCurDpiLevel(int)
{
    return false;
}

// The map is not inspected, so an empty one and a complete one are refused alike.
bool DevicePerformanceCalls::setDPIListInfo(const QVariantMap &)
{
    return false;
}

bool DevicePerformanceCalls::setMotionSync(int)
{
    return false;
}

bool DevicePerformanceCalls::setLinearCorrection(int)
{
    return false;
}

bool DevicePerformanceCalls::setRippleCorrection(int)
{
    return false;
}

bool DevicePerformanceCalls::setSilentHeight(int)
{
    return false;
}

bool DevicePerformanceCalls::setSensorMode(int, int)
{
    return false;
}

bool DevicePerformanceCalls::setRFStrengthenSwitch(int)
{
    return false;
}

bool DevicePerformanceCalls::setKeyScanRate(int)
{
    return false;
}

bool DevicePerformanceCalls::setSendPackageType(int)
{
    return false;
}

bool DevicePerformanceCalls::setLowPowerSwitch(int)
{
    return false;
}

bool DevicePerformanceCalls::setLowBatteryWarn(bool)
{
    return false;
}

bool DevicePerformanceCalls::resetToFactory()
{
    // False tells the caller that the settings are unchanged, so values it read earlier need no
    // refresh.
    return false;
}

QString DevicePerformanceCalls::getModeText()
{
    return QString();
}
