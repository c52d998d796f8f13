/*
 * Supplies the failing defaults for key assignment, macros, trigger values and calibration. Reads
 * return BaseDevice::unsupportedReply(), and writes return false without examining their lists or
 * records. exitCalibration() differs, since its result is a status number. Nothing is stored
 * between calls, so the calibration steps fail independently of their order.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceKeysCalls::~DeviceKeysCalls() = default;

QVariantMap DeviceKeysCalls::getKeyInfoList(const QVariantList &, int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceKeysCalls::getDPIKeyInfoList(const QVariantList &, int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceKeysCalls::getTriggerInfoList(const QVariantList &)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceKeysCalls::getRollerKeyInfoList()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeysCalls::setRollerKeyInfo(const QVariantMap &)
{
    return false;
}

QVariantMap DeviceKeysCalls::getMacroInfo()
{
    return BaseDevice::unsupportedReply();
}

// The failure reply has "code" and "msg" at the top level, where a successful reply has the
// macro's own fields, so check "code" before reading any of them.
QVariantMap DeviceKeysCalls::getMacro(int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceKeysCalls::getGlobalRTConfigID()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeysCalls::setGlobalRTConfigID(int)
{
    return false;
}

QVariantMap DeviceKeysCalls::getKeyLimits()
{
    return BaseDevice::unsupportedReply();
}

// Overload of the read that takes key ids. A class that overrides just one of the two hides the
// other from calls made through that class, unless it adds a using declaration.
QVariantMap DeviceKeysCalls::getTriggerInfoList()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceKeysCalls::setGlobalRTConfigInfo(const QVariantMap &)
{
    return false;
}

bool DeviceKeysCalls::setTriggerInfoList(const QVariantList &)
{
    return false;
}

bool DeviceKeysCalls::setMacro(const QVariantMap &)
{
    return false;
}

bool DeviceKeysCalls::setMacroName(int, const QString &)
{
    return false;
}

bool DeviceKeysCalls::deleteMacro(int)
{
    return false;
}

bool DeviceKeysCalls::setKeyLayout(const QVariantMap &)
{
    return false;
}

bool DeviceKeysCalls::setTriggerTravelList(const QVariantList &)
{
    return false;
}

bool DeviceKeysCalls::setContRapidTriggerList(const QVariantList &)
{
    return false;
}

bool DeviceKeysCalls::setSensitivityList(const QVariantList &)
{
    return false;
}

bool DeviceKeysCalls::setDeadZoneList(const QVariantList &)
{
    return false;
}

bool DeviceKeysCalls::setKeyInfo(const QVariantMap &)
{
    return false;
}

QVariantMap DeviceKeysCalls::getSystemMode()
{
    return BaseDevice::unsupportedReply();
}

// Despite the name it takes no value and changes nothing here: the result answers a question, and
// false means those keys may not be reassigned.
bool DeviceKeysCalls::setProfileFunction()
{
    return false;
}

bool DeviceKeysCalls::setTriggerTravel(const QHash<int, int> &, int)
{
    return false;
}

// The two numbers are press and then release, both int, so swapped arguments compile unnoticed. In
// units of 0.01 mm, 25 means 0.25 mm.
bool DeviceKeysCalls::setSensitivity(const QHash<int, int> &, int, int)
{
    return false;
}

bool DeviceKeysCalls::setContRapidTrigger(const QHash<int, int> &, bool)
{
    return false;
}

bool DeviceKeysCalls::setDeadZone(const QHash<int, int> &, int)
{
    return false;
}

bool DeviceKeysCalls::startCalibration(int, int, int)
{
    return false;
}

bool DeviceKeysCalls::startCalibrationSampling()
{
    return false;
}

bool DeviceKeysCalls::saveCalibration(const QSet<int> &)
{
    return false;
}

int DeviceKeysCalls::exitCalibration()
{
    // Success is 0 here, so the usual false would convert to 0 and report success; -1 keeps the
    // failure visible.
    return -1;
}
