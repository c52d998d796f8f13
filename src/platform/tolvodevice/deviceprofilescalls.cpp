/*
 * Answers the profile and identity operations for devices whose back end overrides none of them:
 * map reads return the shared unsupported reply and writes return false without storing anything.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceProfilesCalls::~DeviceProfilesCalls() = default;

QVariantMap DeviceProfilesCalls::getConfigInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceProfilesCalls::getCurConfig()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceProfilesCalls::setCurConfig(int)
{
    return false;
}

bool DeviceProfilesCalls::setDeviceInfo(const QVariantMap &)
{
    return false;
}

bool DeviceProfilesCalls::setCurConfigID(int)
{
    return false;
}

QString DeviceProfilesCalls::getConfigName(int)
{
    return QStringLiteral("");
}

QVariantMap DeviceProfilesCalls::getDeviceParameter()
{
    return BaseDevice::unsupportedReply();
}

// No mode is entered here, so exitConfigMode() has nothing to undo and answers false as well.
bool DeviceProfilesCalls::enterConfigMode()
{
    return false;
}

bool DeviceProfilesCalls::exitConfigMode()
{
    return false;
}

QVariantMap DeviceProfilesCalls::getSupportParameterInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceProfilesCalls::getDefaultConfig()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceProfilesCalls::setDefaultConfig(int)
{
    return false;
}

// The refusal comes before "ID" is read, so false here does not mean that the id is taken or too
// high.
bool DeviceProfilesCalls::addConfig(const QVariantMap &)
{
    return false;
}

bool DeviceProfilesCalls::setConfigName(int, const QString &)
{
    return false;
}

bool DeviceProfilesCalls::deleteConfig(int)
{
    return false;
}
