/*
 * Adds the headset sound calls on top of the mouse calls, so one object answers both groups. The
 * overrides replace the base device's versions and work on the simulated state, mostly as getter
 * and setter pairs over one entry each. They are virtual, so callers that hold a base pointer
 * reach them too.
 */
#pragma once

#include "platform/tolvodevice/virtualmousecalls.h"

// Headset sound of the simulated library.
class VirtualHeadsetCalls : public VirtualMouseCalls
{
    Q_OBJECT
public:
    // Headset sound (virtualheadset.cpp).
    QVariantMap getVolumeInfo() override;
    // The sides have setters only; getVolumeInfo reads them together with the main volume.
    bool setLeftVolume(int volume) override;
    bool setRightVolume(int volume) override;
    QVariantList getEqValues() override;
    // Returns false for a band outside 0 to 9.
    bool setEqValue(int band, int gain) override;
    // Answers -1 for a channel with no stored gain.
    int getSurroundValue(int channel) override;
    // The gain comes before the channel, and channels outside 0 to 7 are refused.
    bool setSurroundValue(int gain, int channel) override;
    int getMainVolume() override;
    bool setMainVolume(int value) override;
    int getLockVolState() override;
    bool setLockVolState(int value) override;
    int getEQState() override;
    bool setEQState(int value) override;
    int getVirtualBassState() override;
    bool setVirtualBassState(int value) override;
    int getVirtualBassLevel() override;
    bool setVirtualBassLevel(int value) override;
    int getVirtualBassCutOffFrequency() override;
    bool setVirtualBassCutOffFrequency(int value) override;
    int getAudioBrilliantState() override;
    bool setAudioBrilliantState(int value) override;
    int getAudioBrilliantLevel() override;
    bool setAudioBrilliantLevel(int value) override;
    int getSurroundOnOff() override;
    bool setSurroundOnOff(int value) override;
    int getSpatialAudioOnOff() override;
    bool setSpatialAudioOnOff(int value) override;
    int getVirtualSurroundOnOff() override;
    bool setVirtualSurroundOnOff(int value) override;
    int getRoomType() override;
    bool setRoomType(int value) override;
    int getXearSurroundMode() override;
    bool setXearSurroundMode(int value) override;
    int getMicOnOff() override;
    bool setMicOnOff(int value) override;
    int getENCState() override;
    bool setENCState(int value) override;
    int getENCIntensity() override;
    bool setENCIntensity(int value) override;
    int getMagicOnOff() override;
    bool setMagicOnOff(int value) override;
    int getMagicType() override;
    bool setMagicType(int value) override;
    int getMicInput() override;
    bool setMicInput(int value) override;
    int getMicSensitivityOnOff() override;
    bool setMicSensitivityOnOff(int value) override;
    int getMicSensitivity() override;
    bool setMicSensitivity(int value) override;
    int getSurroundSync() override;
    // Takes a bool, but its getter returns int: 1, 0, or -1 while nothing is stored.
    bool setSurroundSync(bool on) override;
    int getGfsControl() override;
    // Stored as 1 or 0, like setSurroundSync.
    bool setGfsControl(bool on) override;

protected:
    using VirtualMouseCalls::VirtualMouseCalls;
};
