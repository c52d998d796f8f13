/*
 * Supplies the fallback answers for lighting calls, used when a device class overrides nothing.
 * Calls that return a map hand back the shared unsupported reply, those that return a bool report
 * false, and the one count is 0. No method here reads its arguments, stores anything or reaches a
 * device, so the calls may come in any order, and a device class gains a feature by overriding the
 * virtual method.
 */
#include "platform/tolvodevice/lightingcalls.h"

QVariantMap LightingCalls::getTrendLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getCustomLightModelInfo()
{
    return unsupportedReply();
}

// A bare count has no room for a reply code, so a caller sees the same 0 for a device without this
// call and for one with no fixed effects.
int LightingCalls::getFixedCustomLightNum()
{
    return 0;
}

QVariantMap LightingCalls::getBackLightSwitch()
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getCustomLightModel(int)
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getOtherLightSwitch()
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getCurSideLightModel()
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getChargeLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getAtmosphereLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap LightingCalls::getSideLightModelInfo()
{
    return unsupportedReply();
}

bool LightingCalls::setTrendLightModelInfo(const QVariantMap &)
{
    return false;
}

bool LightingCalls::setCustomLightModelType(const QVariantMap &)
{
    return false;
}

bool LightingCalls::addCustomLightModel(const QVariantMap &)
{
    return false;
}

bool LightingCalls::setBackLightSwitch(int)
{
    return false;
}

bool LightingCalls::setCurSideLightModel(int)
{
    return false;
}

bool LightingCalls::setChargeLightModelInfo(const QVariantMap &)
{
    return false;
}

bool LightingCalls::setAtmosphereLightModelInfo(const QVariantMap &)
{
    return false;
}

bool LightingCalls::setSideLightModelInfo(const QVariantMap &)
{
    return false;
}

bool LightingCalls::setCustomLightModel(const QVariantMap &)
{
    return false;
}

bool LightingCalls::deleteCustomLightModel(int)
{
    return false;
}

bool LightingCalls::setKeyLightColors(const QVariantMap &)
{
    return false;
}

QVariantMap LightingCalls::getKeyLightColors(int, const QVariantList &)
{
    return unsupportedReply();
}

bool LightingCalls::setSideLightSwitch(int)
{
    return false;
}
