/*
 * Supplies the fallback answers for mouse calls until a device class overrides them. Map results
 * are the shared unsupported reply, setters report false without looking at the value, and the two
 * text results are empty. Nothing is stored, so a setter that returned false has left nothing for
 * a later getter to read back.
 */
#include "platform/tolvodevice/mousecalls.h"

QVariantMap MouseCalls::getDPIKeyInfoList(const QVariantList &, int)
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getDPIListInfo()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getCurDPILevelInfo()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getLowPowerSwitch()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getSensorModeInfo()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getRFStrengthenSwitch()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getDpiRange()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getDpiStep()
{
    return unsupportedReply();
}

QVariantMap MouseCalls::getSensorModeNames(int)
{
    return unsupportedReply();
}

// A default QString is null, and isEmpty() holds for it, so it meets the declared "" for a device
// that cannot say.
QString MouseCalls::estimateBatteryLife(int, int, int, int, int)
{
    return QString();
}

bool MouseCalls::setBtnPressDelay(int)
{
    return false;
}

bool MouseCalls::setBtnLiftDelay(int)
{
    return false;
}

bool MouseCalls::setGlassOver(int)
{
    return false;
}

bool MouseCalls::setSensorAngle(int)
{
    return false;
}

bool MouseCalls::setWireless8KSwitch(int)
{
    return false;
}

bool MouseCalls::setCurDpiLevel(int)
{
    return false;
}

bool MouseCalls::setDPIListInfo(const QVariantMap &)
{
    return false;
}

bool MouseCalls::setMotionSync(int)
{
    return false;
}

bool MouseCalls::setLinearCorrection(int)
{
    return false;
}

bool MouseCalls::setRippleCorrection(int)
{
    return false;
}

bool MouseCalls::setSilentHeight(int)
{
    return false;
}

bool MouseCalls::setSensorMode(int, int)
{
    return false;
}

bool MouseCalls::setRFStrengthenSwitch(int)
{
    return false;
}

bool MouseCalls::setLowPowerSwitch(int)
{
    return false;
}

bool MouseCalls::setLowBatteryWarn(bool)
{
    return false;
}

// Empty text is the declared answer for no sensor mode; there is no reply code to check here.
QString MouseCalls::getModeText()
{
    return QString();
}
