/*
 * Supplies the failing defaults for lighting: effects, custom light models, side, charge and
 * atmosphere lights, switches and key colors. Reads return BaseDevice::unsupportedReply(), apart
 * from one plain count, and writes return false and ignore their argument. No lighting state is
 * kept here, so a back end that overrides a write should override the matching read as well, or
 * callers cannot see the change.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceLightingCalls::~DeviceLightingCalls() = default;

QVariantMap DeviceLightingCalls::getTrendLightModelInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getCustomLightModelInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getCurLightModel()
{
    return BaseDevice::unsupportedReply();
}

// A bare count has no room for an error code, so 0 stands both for "no fixed custom lights" and
// for "not supported".
int DeviceLightingCalls::getFixedCustomLightNum()
{
    return 0;
}

QVariantMap DeviceLightingCalls::getBackLightSwitch()
{
    return BaseDevice::unsupportedReply();
}

// Takes the number of a single model, whereas getCustomLightModelInfo() takes no argument.
QVariantMap DeviceLightingCalls::getCustomLightModel(int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getOtherLightSwitch()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getCurSideLightModel()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getChargeLightModelInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getAtmosphereLightModelInfo()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceLightingCalls::getSideLightModelInfo()
{
    return BaseDevice::unsupportedReply();
}

// Takes a plain number although getCurLightModel() returns a map, so the result of the read cannot
// be passed back as it is. The back light switch and the current side light model have the same
// asymmetry.
bool DeviceLightingCalls::setCurLightModel(int)
{
    return false;
}

bool DeviceLightingCalls::setTrendLightModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceLightingCalls::setCustomLightModelType(const QVariantMap &)
{
    return false;
}

// Adding, changing and deleting a custom model are separate operations, and each one fails by
// itself here: overriding one does not enable the others.
bool DeviceLightingCalls::addCustomLightModel(const QVariantMap &)
{
    return false;
}

bool DeviceLightingCalls::setBackLightSwitch(int)
{
    return false;
}

bool DeviceLightingCalls::setCurSideLightModel(int)
{
    return false;
}

bool DeviceLightingCalls::setChargeLightModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceLightingCalls::setAtmosphereLightModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceLightingCalls::setSideLightModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceLightingCalls::setCustomLightModel(const QVariantMap &)
{
    return false;
}

bool DeviceLightingCalls::deleteCustomLightModel(int)
{
    return false;
}

bool DeviceLightingCalls::setKeyLightColors(const QVariantMap &)
{
    return false;
}

// Unlike setKeyLightColors(), which takes a single map, the read takes a number and a list. Both
// are ignored here, so even an empty list gets the failure reply and not an empty success.
QVariantMap DeviceLightingCalls::getKeyLightColors(int, const QVariantList &)
{
    return BaseDevice::unsupportedReply();
}

bool DeviceLightingCalls::setSideLightSwitch(int)
{
    return false;
}
