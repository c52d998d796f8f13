/*
 * Layers the overrides of a simulated device's operations onto VirtualDeviceCore as a chain of
 * subclasses, from profiles through lighting, keys and performance to headset sound. The classes
 * add no fields: what an operation reads or changes belongs to the scenario device's shared state,
 * which the core's call() hands to its body. A virtual call lands on the most derived override, so
 * a layer that repeats an operation of the core replaces the core's version. The inherited
 * constructors keep the core's protected access, so a layer can be built only as the base of
 * another class.
 */
#pragma once

#include "platform/tolvodevice/virtualdevicecore.h"

// The operations of a simulated device, one family per class. Each class only adds its family's
// overrides to the one before it; the order of the chain means nothing. Every operation runs
// through VirtualDeviceCore::call().

// On-device profiles: virtualprofilesops.cpp, the slots in virtualprofiles.cpp.
class VirtualProfilesOps : public VirtualDeviceCore
{
public:
    using VirtualDeviceCore::VirtualDeviceCore;

    // VirtualDeviceCore declares every operation of this class too. These overrides take their
    // place in a virtual call, and the core's versions then run only when named with their class,
    // as in VirtualDeviceCore::getConfigInfo().
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getConfigInfo() override;
    QVariantMap getCurConfig() override;
    bool setCurConfig(int configId) override;
    // The core's setDeviceInfo copies six known keys and drops an OldDeviceType that is negative
    // or no number. An override that does not call it has to keep that rule itself: given
    // OldDeviceType -1, the core leaves the information map without the entry.
    bool setDeviceInfo(const QVariantMap &info) override;
    bool setCurConfigID(int configId) override;
    // faultAnswer() hands out a scripted reply only where the result is a QVariantMap. With a
    // QString result, as here, call() gives the caller the base class's answer instead, though the
    // reply's "code" still decides whether the call counts as failed.
    QString getConfigName(int id) override;
    QVariantMap getDeviceParameter() override;
    bool enterConfigMode() override;
    bool exitConfigMode() override;
    QVariantMap getDefaultConfig() override;
    bool setDefaultConfig(int configId) override;
    bool addConfig(const QVariantMap &configInfo) override;
    bool setConfigName(int configId, const QString &name) override;
    bool deleteConfig(int configId) override;
};

// Receivers and cross-screen: virtualreceiverops.cpp, the writes in virtualcrossscreen.cpp.
class VirtualReceiverOps : public VirtualProfilesOps
{
public:
    using VirtualProfilesOps::VirtualProfilesOps;

    // For a map result, call() passes a scripted reply to the caller as it stands. A reply with
    // "code" 1 is not counted as a failure; one with "code" 0, or with no "code" at all, is, since
    // a missing value reads as 0.
    QVariantMap getMousePid() override;
    bool initWirelessKeyboard() override;
    QVector<quint32> getDeviceRFBuffer(int count) override;
    QVector<qint32> getDeviceArray() override;
    int getCurrentDeviceId() override;
    quint32 getDeviceRF() override;
    // The arguments of call() are a QVariantList, and a QVector<qint32> has no implicit conversion
    // to QVariant. It has to be wrapped or turned into a QVariantList before it can be journaled.
    bool setDeviceArray(const QVector<qint32> &order) override;
    bool setCurrentDeviceId(int id) override;
    QVariantList getPairInfo() override;
};

// Lighting: virtuallightingops.cpp, custom effects in virtuallighting.cpp.
class VirtualLightingOps : public VirtualReceiverOps
{
public:
    using VirtualReceiverOps::VirtualReceiverOps;

    // A body given to call() runs under the device's mutex. If it needs another entry, it should
    // read that from the VirtualDeviceState it receives: calling a sibling getter would ask for
    // the same mutex again, in the middle of the first operation.
    QVariantMap getCustomLightModel(int id) override;
    QVariantMap getOtherLightSwitch() override;
    QVariantMap getCurSideLightModel() override;
    QVariantMap getChargeLightModelInfo() override;
    QVariantMap getAtmosphereLightModelInfo() override;
    QVariantMap getSideLightModelInfo() override;
    // A write is scheduled for saving only if the state's dirty flag is set when its body ends:
    // call() then clears the flag, lets go of the mutex and calls scheduleSave(). A body that
    // changes an entry without setting the flag leaves the change in memory until something else
    // saves the state.
    bool setCurLightModel(int modelId) override;
    bool setTrendLightModelInfo(const QVariantMap &info) override;
    bool setCustomLightModelType(const QVariantMap &effect) override;
    bool addCustomLightModel(const QVariantMap &effect) override;
    bool setBackLightSwitch(int state) override;
    bool setCurSideLightModel(int modelId) override;
    bool setChargeLightModelInfo(const QVariantMap &info) override;
    bool setAtmosphereLightModelInfo(const QVariantMap &info) override;
    bool setSideLightModelInfo(const QVariantMap &info) override;
    bool setCustomLightModel(const QVariantMap &effect) override;
    bool deleteCustomLightModel(int id) override;
    bool setKeyLightColors(const QVariantMap &colors) override;
    QVariantMap getKeyLightColors(int id, const QVariantList &keys) override;
    bool setSideLightSwitch(int state) override;
    QVariantMap getTrendLightModelInfo() override;
    QVariantMap getCustomLightModelInfo() override;
    QVariantMap getCurLightModel() override;
    int getFixedCustomLightNum() override;
    QVariantMap getBackLightSwitch() override;
};

// Keys, macros and trigger values: virtualkeysops.cpp; travel and calibration in virtualkeyboard.cpp,
// macro slots in virtualmacro.cpp, the knob in virtualknob.cpp, the system mode in virtualremap.cpp and
// the key limits in virtualmouse.cpp.
class VirtualKeysOps : public VirtualLightingOps
{
public:
    using VirtualLightingOps::VirtualLightingOps;

    // Shares its name with the overload below that takes keys. Both must stay declared in this
    // class: overriding only one would hide the other from calls made through VirtualKeysOps or a
    // class derived from it.
    QVariantMap getTriggerInfoList() override;
    bool setGlobalRTConfigInfo(const QVariantMap &config) override;
    bool setTriggerInfoList(const QVariantList &list) override;
    bool setMacro(const QVariantMap &macro) override;
    bool setMacroName(int id, const QString &name) override;
    bool deleteMacro(int id) override;
    bool setKeyLayout(const QVariantMap &record) override;
    bool setTriggerTravelList(const QVariantList &list) override;
    bool setContRapidTriggerList(const QVariantList &list) override;
    bool setSensitivityList(const QVariantList &list) override;
    bool setDeadZoneList(const QVariantList &list) override;
    bool setTriggerTravel(const QHash<int, int> &keys, int travel) override;
    bool setSensitivity(const QHash<int, int> &keys, int press, int release) override;
    bool setContRapidTrigger(const QHash<int, int> &keys, bool on) override;
    bool setDeadZone(const QHash<int, int> &keys, int deadZone) override;
    bool startCalibration(int first, int second, int third) override;
    bool startCalibrationSampling() override;
    bool saveCalibration(const QSet<int> &keys) override;
    int exitCalibration() override;
    bool setKeyInfo(const QVariantMap &record) override;
    QVariantMap getSystemMode() override;
    bool setProfileFunction() override;

    QVariantMap getKeyInfoList(const QVariantList &keys, int layer) override;
    QVariantMap getDPIKeyInfoList(const QVariantList &keys, int layer) override;
    QVariantMap getTriggerInfoList(const QVariantList &keys) override;
    QVariantMap getRollerKeyInfoList() override;
    bool setRollerKeyInfo(const QVariantMap &record) override;
    QVariantMap getMacroInfo() override;
    QVariantMap getMacro(int id) override;
    QVariantMap getGlobalRTConfigID() override;
    bool setGlobalRTConfigID(int id) override;
    QVariantMap getKeyLimits() override;
};

// Keyboard settings: virtualkeyboardsettingsops.cpp, virtualfirmware.cpp and the demo mode in
// virtualkeyboard.cpp.
class VirtualKeyboardSettingsOps : public VirtualKeysOps
{
public:
    using VirtualKeysOps::VirtualKeysOps;

    QVariantMap getWasdShake() override;
    bool setWasdShake(int newWasdShake) override;
    // The core has its own inDemoMode() and exitDemoMode(). Both are overridden here, so the
    // question and the way out are answered by the same layer; replacing just one would pair it
    // with the core's version of the other.
    bool inDemoMode() override;
    bool exitDemoMode() override;
    QVariantMap getWinLock() override;

    bool setAutoSupernucleus(int value) override;
    bool setAutoTopSpeed(int value) override;
    QVariantMap getWasdSwap() override;
    bool setWasdSwap(int value) override;
    bool setWinLock(int value) override;
    QVariantMap getFullKeyLock() override;
    bool setFullKeyLock(int value) override;
    QVariantMap getFilterLevel() override;
    bool setFilterLevel(int value) override;
    QVariantMap getEvaluationMode() override;
    bool setEvaluationMode(int value) override;
    bool restoreFactoryConfig() override;
};

// DPI and performance: virtualperformanceops.cpp; limits, sensor modes and the battery estimate in
// virtualmouse.cpp.
class VirtualPerformanceOps : public VirtualKeyboardSettingsOps
{
public:
    using VirtualKeyboardSettingsOps::VirtualKeyboardSettingsOps;

    bool setPerformanceMode(int modeId) override;
    bool setReturnRate(int which, int rate) override;
    bool setBtnPressDelay(int delay) override;
    bool setBtnLiftDelay(int delay) override;
    bool setGlassOver(int state) override;
    bool setSensorAngle(int angle) override;
    bool setWireless8KSwitch(int state) override;
    bool setCurDpiLevel(int level) override;
    bool setDPIListInfo(const QVariantMap &info) override;
    bool setMotionSync(int state) override;
    bool setLinearCorrection(int state) override;
    bool setRippleCorrection(int state) override;
    bool setSilentHeight(int height) override;
    bool setSensorMode(int index, int value) override;
    bool setRFStrengthenSwitch(int state) override;
    bool setKeyScanRate(int rate) override;
    bool setSendPackageType(int type) override;
    bool setLowPowerSwitch(int state) override;
    QVariantMap getPerformanceMode() override;
    QVariantMap getDPIListInfo() override;
    QVariantMap getCurDPILevelInfo() override;
    QVariantMap getParameterListInfo() override;
    QVariantMap getLowPowerSwitch() override;
    QVariantMap getReturnRate() override;
    QVariantMap getSensorModeInfo() override;
    QVariantMap getRFStrengthenSwitch() override;
    int getKeyScanRate() override;
    int getSendPackageType() override;
    QString getModeText() override;

    QVariantMap getDpiRange() override;
    QVariantMap getDpiStep() override;
    QVariantMap getSensorModeNames(int rate) override;
    // Five int parameters in a row, so the compiler accepts them in any order: a caller that swaps
    // rate and keyScanRate gets no warning.
    QString estimateBatteryLife(int rate, int mode, int rfStrength, int keyScanRate, int packetType) override;
    bool setLowBatteryWarn(bool on) override;
    bool resetToFactory() override;
};

// Station: virtualstationops.cpp (reads), virtualstation.cpp (lighting and screen writes),
// virtualstationsettings.cpp.
class VirtualStationOps : public VirtualPerformanceOps
{
public:
    using VirtualPerformanceOps::VirtualPerformanceOps;

    // A delay scripted for an operation is slept on the calling thread, with the device's mutex
    // free. With 500 ms on a read run through call(), the caller waits that long, while other
    // threads can still work with the device.
    QVariantMap getScreenInfo() override;
    // After a delay, call() looks at the device's presence a second time. If it was unplugged
    // meanwhile, the body does not run, the call is not counted and the caller gets the base
    // class's answer.
    bool initScreen() override;
    QVariantMap getDgCurLightModel() override;
    QVariantMap getDgLightSwitch() override;
    QVariantMap getDgLightMode() override;
    QVariantMap getDgLightModelInfo(int id) override;
    QVariantMap getDgChargeLightModelInfo(int id) override;
    QVariantMap getSingleDgLightModelInfo(int id) override;
    QVariantMap getImageName() override;
    QVariantMap getPlayOrderList() override;
    QVariantMap getScreenTimeList() override;
    QVariantMap getScreenBackGround() override;
    QVariantMap getScreenState() override;
    QVariantMap getRestoreState() override;
    bool hasScreen() override;
    int getScreenLight() override;
    bool setScreenLight(int value) override;
    bool setFrequencyBand(int band) override;
    int getFrequencyBand() override;
    bool resetStation() override;
    bool setDgStripModel(int modelId) override;
    bool setDgNameplateModel(int modelId) override;
    bool setDgStripModelInfo(const QVariantMap &info) override;
    bool setDgNameplateModelInfo(const QVariantMap &info) override;
    bool setDgSingleLightModelInfo(const QVariantMap &info) override;
    bool setDgCurLightModel(const QVariantMap &info) override;
    bool setDgLightMode(const QVariantMap &mode) override;
    bool setDgLightSwitch(const QVariantMap &state) override;
    bool setPlayOrderList(const QVariantList &order, int shownCount) override;
    bool setScreenTime(int id, int seconds) override;
    bool setScreenDeviceParam(int wallpaper) override;
    bool setImageName(int id, const QString &name) override;
    bool deleteImage(int id) override;
    bool preparePicture() override;
    bool sendPicture(const QString &filePath, int id) override;
};

// Versions and transfers: virtualfirmwareops.cpp, virtualfirmware.cpp, virtualstationfirmware.cpp.
class VirtualFirmwareOps : public VirtualStationOps
{
public:
    using VirtualStationOps::VirtualStationOps;

    QVariantMap getFwVersion() override;
    QVariantMap getDgFWVersion() override;
    QVariantMap getStationVersion() override;
    QVariantMap getLightMcuVersion() override;
    bool prepareMasterUpdate(int flag) override;
    // A body holds the device's mutex until it returns, so waiting for a whole transfer inside one
    // would stall the other operations on that device. Work that outlasts the call has to run
    // outside the body.
    QVariantMap startScreenUpdate(const QString &path, const QVariantMap &options) override;
    QVariantMap startMasterUpdate(const QString &path, const QVariantMap &options) override;
    bool setUpdateMode(int mode) override;
    bool enterUpdateMode() override;
    QVariantMap startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options) override;
    QVariantMap startDongleUpdate(const QString &path, const QVariantMap &options) override;
};

// Headset sound: virtualheadset.cpp.
class VirtualAudioOps : public VirtualFirmwareOps
{
public:
    using VirtualFirmwareOps::VirtualFirmwareOps;

    QVariantMap getVolumeInfo() override;
    bool setLeftVolume(int volume) override;
    bool setRightVolume(int volume) override;
    QVariantList getEqValues() override;
    bool setEqValue(int band, int gain) override;
    int getSurroundValue(int channel) override;
    // The gain comes first and the channel second, the reverse of setEqValue(), where the band
    // precedes the gain. All are int, so setSurroundValue(2, 5) means gain 2 on channel 5, and the
    // swapped call compiles just as well.
    bool setSurroundValue(int gain, int channel) override;
    // VirtualDevices::emitSignal() stores the volume of a "systemVolumeChanged" signal as
    // "MainVolume" before the signal goes out, so a getter that reads this entry can already
    // answer the new volume to a slot that asks.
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
    // The getter answers int while its setter takes bool, as with getGfsControl(). A number passed
    // to the setter collapses to true or false: setSurroundSync(3) arrives as true.
    int getSurroundSync() override;
    bool setSurroundSync(bool on) override;
    int getGfsControl() override;
    bool setGfsControl(bool on) override;
};
