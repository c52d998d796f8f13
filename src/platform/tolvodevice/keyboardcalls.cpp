/*
 * Answers the keyboard operations, from key triggers and calibration to locks and modes, for
 * keyboards whose class does not provide them. Map reads give the unsupported reply, and writes
 * and actions give false, except exitCalibration(), which gives -1. No state is kept, so a refused
 * step has no effect on the next one.
 */
#include "platform/tolvodevice/keyboardcalls.h"

QVariantMap KeyboardCalls::getTriggerInfoList(const QVariantList &)
{
    return unsupportedReply();
}

QVariantMap KeyboardCalls::getRollerKeyInfoList()
{
    return unsupportedReply();
}

bool KeyboardCalls::setRollerKeyInfo(const QVariantMap &)
{
    return false;
}

QVariantMap KeyboardCalls::getWasdShake()
{
    return unsupportedReply();
}

bool KeyboardCalls::setWasdShake(int)
{
    return false;
}

bool KeyboardCalls::initWirelessKeyboard()
{
    return false;
}

QVariantMap KeyboardCalls::getGlobalRTConfigID()
{
    return unsupportedReply();
}

bool KeyboardCalls::setGlobalRTConfigID(int)
{
    return false;
}

// This overload shares its name with the one taking a key list. A derived class that declares only
// one of them hides the other for calls made through its own type.
QVariantMap KeyboardCalls::getTriggerInfoList()
{
    return unsupportedReply();
}

bool KeyboardCalls::setGlobalRTConfigInfo(const QVariantMap &)
{
    return false;
}

// One bool covers the whole list, so false does not point to a particular entry; an empty list is
// refused too.
bool KeyboardCalls::setTriggerInfoList(const QVariantList &)
{
    return false;
}

bool KeyboardCalls::setTriggerTravelList(const QVariantList &)
{
    return false;
}

bool KeyboardCalls::setContRapidTriggerList(const QVariantList &)
{
    return false;
}

bool KeyboardCalls::setSensitivityList(const QVariantList &)
{
    return false;
}

bool KeyboardCalls::setDeadZoneList(const QVariantList &)
{
    return false;
}

QVariantMap KeyboardCalls::getSystemMode()
{
    return unsupportedReply();
}

bool KeyboardCalls::setProfileFunction()
{
    return false;
}

QVariantMap KeyboardCalls::getWinLock()
{
    return unsupportedReply();
}

bool KeyboardCalls::setTriggerTravel(const QHash<int, int> &, int)
{
    return false;
}

bool KeyboardCalls::setSensitivity(const QHash<int, int> &, int, int)
{
    return false;
}

bool KeyboardCalls::setContRapidTrigger(const QHash<int, int> &, bool)
{
    return false;
}

bool KeyboardCalls::setDeadZone(const QHash<int, int> &, int)
{
    return false;
}

bool KeyboardCalls::startCalibration(int, int, int)
{
    return false;
}

bool KeyboardCalls::startCalibrationSampling()
{
    return false;
}

bool KeyboardCalls::saveCalibration(const QSet<int> &)
{
    return false;
}

int KeyboardCalls::exitCalibration()
{
    // The result is an int, unlike the bool of the other calibration steps, and -1 converts to
    // true. Testing it as a condition would take this refusal for success.
    return -1;
}

bool KeyboardCalls::setAutoSupernucleus(int)
{
    return false;
}

bool KeyboardCalls::setAutoTopSpeed(int)
{
    return false;
}

QVariantMap KeyboardCalls::getWasdSwap()
{
    return unsupportedReply();
}

// Support needs both halves of such a pair: with only the write overridden, a setting could be
// stored while getWasdSwap() still reports it as unsupported.
bool KeyboardCalls::setWasdSwap(int)
{
    return false;
}

bool KeyboardCalls::setWinLock(int)
{
    return false;
}

QVariantMap KeyboardCalls::getFullKeyLock()
{
    return unsupportedReply();
}

bool KeyboardCalls::setFullKeyLock(int)
{
    return false;
}

QVariantMap KeyboardCalls::getFilterLevel()
{
    return unsupportedReply();
}

bool KeyboardCalls::setFilterLevel(int)
{
    return false;
}

QVariantMap KeyboardCalls::getEvaluationMode()
{
    return unsupportedReply();
}

bool KeyboardCalls::setEvaluationMode(int)
{
    return false;
}

// False means that nothing was restored, so the keyboard's present configuration still holds.
bool KeyboardCalls::restoreFactoryConfig()
{
    return false;
}
