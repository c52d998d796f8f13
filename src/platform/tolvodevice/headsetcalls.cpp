/*
 * Answers every headset sound operation as unsupported, for devices that do not override it. The
 * volume map is the shared unsupported reply, the equaliser list is empty, integer reads give -1
 * and writes give false. Reads and writes are not linked by any stored value.
 */
#include "platform/tolvodevice/headsetcalls.h"

QVariantMap HeadsetCalls::getVolumeInfo()
{
    return unsupportedReply();
}

bool HeadsetCalls::setLeftVolume(int)
{
    return false;
}

bool HeadsetCalls::setRightVolume(int)
{
    return false;
}

QVariantList HeadsetCalls::getEqValues()
{
    // An empty list keeps a missing equaliser apart from a flat one, whose ten gains would all be
    // 0 dB. Check the size before indexing by band.
    return {};
}

bool HeadsetCalls::setEqValue(int, int)
{
    return false;
}

int HeadsetCalls::getSurroundValue(int)
{
    return -1;
}

// The gain comes first and the channel second, the reverse of setEqValue(). Both are int, so the
// compiler accepts a swap: a gain of 3 on LS, channel 4, is setSurroundValue(3, 4).
bool HeadsetCalls::setSurroundValue(int, int)
{
    return false;
}

int HeadsetCalls::getMainVolume()
{
    return -1;
}

bool HeadsetCalls::setMainVolume(int)
{
    return false;
}

int HeadsetCalls::getLockVolState()
{
    // As a condition -1 counts as true, so compare with it before reading this or another switch
    // here as on or off.
    return -1;
}

bool HeadsetCalls::setLockVolState(int)
{
    return false;
}

int HeadsetCalls::getEQState()
{
    return -1;
}

bool HeadsetCalls::setEQState(int)
{
    return false;
}

int HeadsetCalls::getVirtualBassState()
{
    return -1;
}

bool HeadsetCalls::setVirtualBassState(int)
{
    return false;
}

int HeadsetCalls::getVirtualBassLevel()
{
    return -1;
}

bool HeadsetCalls::setVirtualBassLevel(int)
{
    return false;
}

int HeadsetCalls::getVirtualBassCutOffFrequency()
{
    return -1;
}

bool HeadsetCalls::setVirtualBassCutOffFrequency(int)
{
    return false;
}

int HeadsetCalls::getAudioBrilliantState()
{
    return -1;
}

bool HeadsetCalls::setAudioBrilliantState(int)
{
    return false;
}

int HeadsetCalls::getAudioBrilliantLevel()
{
    return -1;
}

bool HeadsetCalls::setAudioBrilliantLevel(int)
{
    return false;
}

int HeadsetCalls::getSurroundOnOff()
{
    return -1;
}

bool HeadsetCalls::setSurroundOnOff(int)
{
    return false;
}

int HeadsetCalls::getSpatialAudioOnOff()
{
    return -1;
}

bool HeadsetCalls::setSpatialAudioOnOff(int)
{
    return false;
}

int HeadsetCalls::getVirtualSurroundOnOff()
{
    return -1;
}

bool HeadsetCalls::setVirtualSurroundOnOff(int)
{
    return false;
}

int HeadsetCalls::getRoomType()
{
    return -1;
}

bool HeadsetCalls::setRoomType(int)
{
    return false;
}

int HeadsetCalls::getXearSurroundMode()
{
    return -1;
}

bool HeadsetCalls::setXearSurroundMode(int)
{
    return false;
}

int HeadsetCalls::getMicOnOff()
{
    // The switch is inverted, with 1 for muted, so a plain nonzero test would show a missing
    // microphone switch as muted.
    return -1;
}

bool HeadsetCalls::setMicOnOff(int)
{
    return false;
}

int HeadsetCalls::getENCState()
{
    return -1;
}

bool HeadsetCalls::setENCState(int)
{
    return false;
}

int HeadsetCalls::getENCIntensity()
{
    return -1;
}

bool HeadsetCalls::setENCIntensity(int)
{
    return false;
}

int HeadsetCalls::getMagicOnOff()
{
    return -1;
}

bool HeadsetCalls::setMagicOnOff(int)
{
    return false;
}

int HeadsetCalls::getMagicType()
{
    return -1;
}

bool HeadsetCalls::setMagicType(int)
{
    return false;
}

int HeadsetCalls::getMicInput()
{
    return -1;
}

bool HeadsetCalls::setMicInput(int)
{
    return false;
}

int HeadsetCalls::getMicSensitivityOnOff()
{
    return -1;
}

bool HeadsetCalls::setMicSensitivityOnOff(int)
{
    return false;
}

int HeadsetCalls::getMicSensitivity()
{
    return -1;
}

bool HeadsetCalls::setMicSensitivity(int)
{
    return false;
}

int HeadsetCalls::getSurroundSync()
{
    return -1;
}

// The write takes a bool while the read returns an int with room for -1. Passing a failed read
// straight back would turn -1 into true and ask for the sync to be switched on.
bool HeadsetCalls::setSurroundSync(bool)
{
    return false;
}

int HeadsetCalls::getGfsControl()
{
    return -1;
}

bool HeadsetCalls::setGfsControl(bool)
{
    return false;
}
