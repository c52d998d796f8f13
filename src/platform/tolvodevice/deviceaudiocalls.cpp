/*
 * Supplies the audio layer's neutral answers, so that a call without a real implementation still
 * returns something recognisable. Numbers come back as -1, setters report false, the equaliser
 * list is empty, and the volume map is taken from BaseDevice, which is why that header is
 * included. No device is contacted and no value is kept between calls.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceAudioCalls::~DeviceAudioCalls() = default;

QVariantMap DeviceAudioCalls::getVolumeInfo()
{
    // Using BaseDevice's reply keeps the unsupported map the same for both classes; a map built
    // here could drift from what callers check for.
    return BaseDevice::unsupportedReply();
}

bool DeviceAudioCalls::setLeftVolume(int)
{
    return false;
}

bool DeviceAudioCalls::setRightVolume(int)
{
    return false;
}

// Unlike the int getters, this one has no -1 to return: the empty list is the sign, and a loop
// over it simply does nothing.
QVariantList DeviceAudioCalls::getEqValues()
{
    return {};
}

// False says only that nothing was applied. It does not tell a bad index or value from a missing
// feature, as neither argument is read.
bool DeviceAudioCalls::setEqValue(int, int)
{
    return false;
}

int DeviceAudioCalls::getSurroundValue(int)
{
    return -1;
}

bool DeviceAudioCalls::setSurroundValue(int, int)
{
    return false;
}

// A caller that shows this number should test for -1 first, or it could end up as a volume below
// zero.
int DeviceAudioCalls::getMainVolume()
{
    return -1;
}

bool DeviceAudioCalls::setMainVolume(int)
{
    return false;
}

int DeviceAudioCalls::getLockVolState()
{
    return -1;
}

bool DeviceAudioCalls::setLockVolState(int)
{
    return false;
}

int DeviceAudioCalls::getEQState()
{
    return -1;
}

bool DeviceAudioCalls::setEQState(int)
{
    return false;
}

int DeviceAudioCalls::getVirtualBassState()
{
    return -1;
}

bool DeviceAudioCalls::setVirtualBassState(int)
{
    return false;
}

int DeviceAudioCalls::getVirtualBassLevel()
{
    return -1;
}

bool DeviceAudioCalls::setVirtualBassLevel(int)
{
    return false;
}

// -1 cannot be mistaken for a frequency, whatever unit an implementation uses.
int DeviceAudioCalls::getVirtualBassCutOffFrequency()
{
    return -1;
}

bool DeviceAudioCalls::setVirtualBassCutOffFrequency(int)
{
    return false;
}

int DeviceAudioCalls::getAudioBrilliantState()
{
    return -1;
}

bool DeviceAudioCalls::setAudioBrilliantState(int)
{
    return false;
}

int DeviceAudioCalls::getAudioBrilliantLevel()
{
    return -1;
}

bool DeviceAudioCalls::setAudioBrilliantLevel(int)
{
    return false;
}

// An on/off question answered as int has room for three results; with a bool, "unsupported" would
// look like "off".
int DeviceAudioCalls::getSurroundOnOff()
{
    return -1;
}

bool DeviceAudioCalls::setSurroundOnOff(int)
{
    return false;
}

int DeviceAudioCalls::getSpatialAudioOnOff()
{
    return -1;
}

bool DeviceAudioCalls::setSpatialAudioOnOff(int)
{
    return false;
}

int DeviceAudioCalls::getVirtualSurroundOnOff()
{
    return -1;
}

bool DeviceAudioCalls::setVirtualSurroundOnOff(int)
{
    return false;
}

int DeviceAudioCalls::getRoomType()
{
    return -1;
}

bool DeviceAudioCalls::setRoomType(int)
{
    return false;
}

int DeviceAudioCalls::getXearSurroundMode()
{
    return -1;
}

bool DeviceAudioCalls::setXearSurroundMode(int)
{
    return false;
}

// Test this result against a definite value: -1 is non-zero and would count as on in a bare
// condition.
int DeviceAudioCalls::getMicOnOff()
{
    return -1;
}

bool DeviceAudioCalls::setMicOnOff(int)
{
    return false;
}

int DeviceAudioCalls::getENCState()
{
    return -1;
}

bool DeviceAudioCalls::setENCState(int)
{
    return false;
}

int DeviceAudioCalls::getENCIntensity()
{
    return -1;
}

bool DeviceAudioCalls::setENCIntensity(int)
{
    return false;
}

int DeviceAudioCalls::getMagicOnOff()
{
    return -1;
}

bool DeviceAudioCalls::setMagicOnOff(int)
{
    return false;
}

int DeviceAudioCalls::getMagicType()
{
    return -1;
}

bool DeviceAudioCalls::setMagicType(int)
{
    return false;
}

int DeviceAudioCalls::getMicInput()
{
    return -1;
}

bool DeviceAudioCalls::setMicInput(int)
{
    return false;
}

int DeviceAudioCalls::getMicSensitivityOnOff()
{
    return -1;
}

bool DeviceAudioCalls::setMicSensitivityOnOff(int)
{
    return false;
}

// The level and its on/off switch are separate calls, and both give -1 here, so neither has to be
// asked before the other.
int DeviceAudioCalls::getMicSensitivity()
{
    return -1;
}

bool DeviceAudioCalls::setMicSensitivity(int)
{
    return false;
}

int DeviceAudioCalls::getSurroundSync()
{
    return -1;
}

// The parameter is a bool, as in setGfsControl, while the other setters take int; a derived
// version must match it exactly to replace this one.
bool DeviceAudioCalls::setSurroundSync(bool)
{
    return false;
}

int DeviceAudioCalls::getGfsControl()
{
    return -1;
}

// setGfsControl(true) returns false: the result reports whether the call took effect, not the new
// state.
bool DeviceAudioCalls::setGfsControl(bool)
{
    return false;
}
