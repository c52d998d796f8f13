/*
 * Answers the headset sound calls with fixed values that depend on the return type: setters give
 * false, int getters give -1, the equaliser list is empty and the volume map is
 * unsupportedReply(). Arguments are ignored and nothing is remembered, so a getter answers the
 * same before and after its setter is called. Callers can therefore recognise an unsupported call
 * from its result alone.
 */
#include "platform/tolvodevice/basedevice.h"

// Headset sound: unsupported here, as every other operation of the base class.

QVariantMap BaseDevice::getVolumeInfo()
{
    return unsupportedReply();
}

bool BaseDevice::setLeftVolume(int)
{
    return false;
}

bool BaseDevice::setRightVolume(int)
{
    return false;
}

// An empty list means there are no values to show; callers must check the size before they index
// into it.
QVariantList BaseDevice::getEqValues()
{
    return {};
}

bool BaseDevice::setEqValue(int, int)
{
    return false;
}

// The argument does not matter here: even one that makes no sense gets -1, so the result says
// nothing about its validity.
int BaseDevice::getSurroundValue(int)
{
    return -1;
}

bool BaseDevice::setSurroundValue(int, int)
{
    return false;
}

int BaseDevice::getMainVolume()
{
    return -1;
}

// setMainVolume(50) returns false and keeps nothing, so getMainVolume() still gives -1 afterwards.
bool BaseDevice::setMainVolume(int)
{
    return false;
}

int BaseDevice::getLockVolState()
{
    return -1;
}

bool BaseDevice::setLockVolState(int)
{
    return false;
}

// -1 stays apart from 0, which a caller could otherwise take for a real state.
int BaseDevice::getEQState()
{
    return -1;
}

bool BaseDevice::setEQState(int)
{
    return false;
}

int BaseDevice::getVirtualBassState()
{
    return -1;
}

bool BaseDevice::setVirtualBassState(int)
{
    return false;
}

int BaseDevice::getVirtualBassLevel()
{
    return -1;
}

bool BaseDevice::setVirtualBassLevel(int)
{
    return false;
}

int BaseDevice::getVirtualBassCutOffFrequency()
{
    return -1;
}

bool BaseDevice::setVirtualBassCutOffFrequency(int)
{
    return false;
}

int BaseDevice::getAudioBrilliantState()
{
    return -1;
}

bool BaseDevice::setAudioBrilliantState(int)
{
    return false;
}

int BaseDevice::getAudioBrilliantLevel()
{
    return -1;
}

bool BaseDevice::setAudioBrilliantLevel(int)
{
    return false;
}

int BaseDevice::getSurroundOnOff()
{
    return -1;
}

bool BaseDevice::setSurroundOnOff(int)
{
    return false;
}

int BaseDevice::getSpatialAudioOnOff()
{
    return -1;
}

bool BaseDevice::setSpatialAudioOnOff(int)
{
    return false;
}

int BaseDevice::getVirtualSurroundOnOff()
{
    return -1;
}

bool BaseDevice::setVirtualSurroundOnOff(int)
{
    return false;
}

int BaseDevice::getRoomType()
{
    return -1;
}

bool BaseDevice::setRoomType(int)
{
    return false;
}

int BaseDevice::getXearSurroundMode()
{
    return -1;
}

bool BaseDevice::setXearSurroundMode(int)
{
    return false;
}

// As -1 converts to true, a plain if on this result would take an unsupported microphone switch
// for one that is on; compare with the expected value instead.
int BaseDevice::getMicOnOff()
{
    return -1;
}

bool BaseDevice::setMicOnOff(int)
{
    return false;
}

int BaseDevice::getENCState()
{
    return -1;
}

bool BaseDevice::setENCState(int)
{
    return false;
}

int BaseDevice::getENCIntensity()
{
    return -1;
}

bool BaseDevice::setENCIntensity(int)
{
    return false;
}

int BaseDevice::getMagicOnOff()
{
    return -1;
}

bool BaseDevice::setMagicOnOff(int)
{
    return false;
}

int BaseDevice::getMagicType()
{
    return -1;
}

bool BaseDevice::setMagicType(int)
{
    return false;
}

int BaseDevice::getMicInput()
{
    return -1;
}

bool BaseDevice::setMicInput(int)
{
    return false;
}

int BaseDevice::getMicSensitivityOnOff()
{
    return -1;
}

bool BaseDevice::setMicSensitivityOnOff(int)
{
    return false;
}

int BaseDevice::getMicSensitivity()
{
    return -1;
}

bool BaseDevice::setMicSensitivity(int)
{
    return false;
}

int BaseDevice::getSurroundSync()
{
    return -1;
}

// Takes a bool, unlike most setters here, while its getter returns an int so that -1 remains
// possible. A derived class has to keep the bool, since a version with int would be a separate
// overload.
bool BaseDevice::setSurroundSync(bool)
{
    return false;
}

int BaseDevice::getGfsControl()
{
    return -1;
}

bool BaseDevice::setGfsControl(bool)
{
    return false;
}
