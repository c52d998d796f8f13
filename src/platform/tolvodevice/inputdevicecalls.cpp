/*
 * Answers the key, macro, rate and light operations shared by keyboards and mice when the device
 * class does not override them. Map reads return the unsupported reply, integer reads -1 and
 * writes false, with no argument examined.
 */
#include "platform/tolvodevice/inputdevicecalls.h"

QVariantMap InputDeviceCalls::getKeyInfoList(const QVariantList &, int)
{
    // No per-key entries are promised on failure, so check the reply before matching entries to
    // positions in the request.
    return unsupportedReply();
}

QVariantMap InputDeviceCalls::getCurLightModel()
{
    return unsupportedReply();
}

QVariantMap InputDeviceCalls::getMacroInfo()
{
    return unsupportedReply();
}

// A macro's fields lie beside "code", so a missing "DataMap" is no sign of failure for this read.
QVariantMap InputDeviceCalls::getMacro(int)
{
    return unsupportedReply();
}

QVariantMap InputDeviceCalls::getPerformanceMode()
{
    return unsupportedReply();
}

QVariantMap InputDeviceCalls::getReturnRate()
{
    return unsupportedReply();
}

QVariantMap InputDeviceCalls::getKeyLimits()
{
    return unsupportedReply();
}

int InputDeviceCalls::getKeyScanRate()
{
    return -1;
}

int InputDeviceCalls::getSendPackageType()
{
    return -1;
}

bool InputDeviceCalls::setPerformanceMode(int)
{
    return false;
}

bool InputDeviceCalls::setReturnRate(int, int)
{
    return false;
}

bool InputDeviceCalls::setCurLightModel(int)
{
    return false;
}

bool InputDeviceCalls::setMacro(const QVariantMap &)
{
    return false;
}

bool InputDeviceCalls::setMacroName(int, const QString &)
{
    return false;
}

bool InputDeviceCalls::deleteMacro(int)
{
    return false;
}

bool InputDeviceCalls::setKeyLayout(const QVariantMap &)
{
    return false;
}

bool InputDeviceCalls::setKeyScanRate(int)
{
    return false;
}

bool InputDeviceCalls::setSendPackageType(int)
{
    return false;
}

bool InputDeviceCalls::setKeyInfo(const QVariantMap &)
{
    return false;
}
