#pragma once

#include "platform/tolvodevice/mousecalls.h"

// Headset sound. Unsupported here, as in DeviceConnection.
class HeadsetCalls : public MouseCalls
{
    Q_OBJECT
public:
    // Plain values: -1 when the device has no such value. Channel volumes and the main volume are
    // 0-100; equaliser bands 0-9 (30 Hz to 16 kHz) in dB; surround channels 0-7 (L, R, C, W, LS,
    // RS, LB, RB). The microphone switch is inverted on the device: 1 means muted.
    // {"code", "DataMap": {"MainVolume", "LeftVolume", "RightVolume"}}
    virtual QVariantMap getVolumeInfo();
    virtual bool setLeftVolume(int volume);
    virtual bool setRightVolume(int volume);

    // The ten band gains in band order; empty when the device has none.
    virtual QVariantList getEqValues();
    virtual bool setEqValue(int band, int gain);
    virtual int getSurroundValue(int channel);
    virtual bool setSurroundValue(int gain, int channel);
    virtual int getMainVolume();
    virtual bool setMainVolume(int value);
    virtual int getLockVolState();
    virtual bool setLockVolState(int value);
    virtual int getEQState();
    virtual bool setEQState(int value);
    virtual int getVirtualBassState();
    virtual bool setVirtualBassState(int value);
    virtual int getVirtualBassLevel();
    virtual bool setVirtualBassLevel(int value);
    virtual int getVirtualBassCutOffFrequency();
    virtual bool setVirtualBassCutOffFrequency(int value);
    virtual int getAudioBrilliantState();
    virtual bool setAudioBrilliantState(int value);
    virtual int getAudioBrilliantLevel();
    virtual bool setAudioBrilliantLevel(int value);
    virtual int getSurroundOnOff();
    virtual bool setSurroundOnOff(int value);
    virtual int getSpatialAudioOnOff();
    virtual bool setSpatialAudioOnOff(int value);
    virtual int getVirtualSurroundOnOff();
    virtual bool setVirtualSurroundOnOff(int value);
    virtual int getRoomType();
    virtual bool setRoomType(int value);
    virtual int getXearSurroundMode();
    virtual bool setXearSurroundMode(int value);
    virtual int getMicOnOff();
    virtual bool setMicOnOff(int value);
    virtual int getENCState();
    virtual bool setENCState(int value);
    virtual int getENCIntensity();
    virtual bool setENCIntensity(int value);
    virtual int getMagicOnOff();
    virtual bool setMagicOnOff(int value);
    virtual int getMagicType();
    virtual bool setMagicType(int value);
    virtual int getMicInput();
    virtual bool setMicInput(int value);
    virtual int getMicSensitivityOnOff();
    virtual bool setMicSensitivityOnOff(int value);
    virtual int getMicSensitivity();
    virtual bool setMicSensitivity(int value);
    virtual int getSurroundSync();
    virtual bool setSurroundSync(bool on);
    virtual int getGfsControl();
    virtual bool setGfsControl(bool on);

protected:
    using MouseCalls::MouseCalls;
};
