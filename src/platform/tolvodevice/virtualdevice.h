#pragma once

#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"

#include <QMutex>
#include <QThread>

// A device of the simulated library. Every operation runs through call(): the device must be open
// and present, scripted faults and delays apply, the body works on the device's shared state
// under its mutex, and the call is journaled. Each operation's behaviour lives in one place,
// virtualdevice.cpp.
class VirtualDevice : public BaseDevice
{
    Q_OBJECT
public:
    // hint: the scenario device the factory matched, until openDevice binds the real one.
    explicit VirtualDevice(const QString &hint, QObject *parent = nullptr);
    ~VirtualDevice() override;

    static int liveCount();
    QString deviceId() const;

    // Emits a BaseDevice signal on the calling thread, journaled as "signal:<name>".
    void emitScripted(int signalIndex, const QVariantList &args);

    bool openDevice(const QString &path, const QString &reportPath, const QString &serial,
                    const QString &connectType) override;
    bool initDevice() override;
    void releaseDevice() override;
    QVariantMap getDeviceInfo() override;
    QVariantMap getSleepTime() override;
    bool setSleepTime(int sleepTime) override;
    QVariantMap getScreenInfo() override;

    // Settings export and import.
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getCustomLightModel(int id) override;
    QVariantMap getOtherLightSwitch() override;
    QVariantMap getCurSideLightModel() override;
    QVariantMap getChargeLightModelInfo() override;
    QVariantMap getAtmosphereLightModelInfo() override;
    QVariantMap getSideLightModelInfo() override;
    QVariantMap getTriggerInfoList() override;
    bool setPerformanceMode(int modeId) override;
    bool setReturnRate(int which, int rate) override;
    bool setCurLightModel(int modelId) override;
    bool setTrendLightModelInfo(const QVariantMap &info) override;
    bool setCustomLightModelType(const QVariantMap &effect) override;
    bool addCustomLightModel(const QVariantMap &effect) override;
    bool setBackLightSwitch(int state) override;
    bool setCurSideLightModel(int modelId) override;
    bool setChargeLightModelInfo(const QVariantMap &info) override;
    bool setAtmosphereLightModelInfo(const QVariantMap &info) override;
    bool setSideLightModelInfo(const QVariantMap &info) override;
    bool setGlobalRTConfigInfo(const QVariantMap &config) override;
    bool setTriggerInfoList(const QVariantList &list) override;
    bool setMacro(const QVariantMap &macro) override;
    // Macro slots (virtualmacro.cpp).
    bool setMacroName(int id, const QString &name) override;
    bool deleteMacro(int id) override;
    bool setKeyLayout(const QVariantMap &record) override;
    bool setTriggerTravelList(const QVariantList &list) override;
    bool setContRapidTriggerList(const QVariantList &list) override;
    bool setSensitivityList(const QVariantList &list) override;
    bool setDeadZoneList(const QVariantList &list) override;
    // Per-key travel and calibration (virtualkeyboard.cpp).
    bool setTriggerTravel(const QHash<int, int> &keys, int travel) override;
    bool setSensitivity(const QHash<int, int> &keys, int press, int release) override;
    bool setContRapidTrigger(const QHash<int, int> &keys, bool on) override;
    bool setDeadZone(const QHash<int, int> &keys, int deadZone) override;
    bool startCalibration(int first, int second, int third) override;
    bool startCalibrationSampling() override;
    bool saveCalibration(const QSet<int> &keys) override;
    int exitCalibration() override;
    // Keyboard lighting (virtuallighting.cpp).
    bool setCustomLightModel(const QVariantMap &effect) override;
    bool deleteCustomLightModel(int id) override;
    bool setKeyLightColors(const QVariantMap &colors) override;
    QVariantMap getKeyLightColors(int id, const QVariantList &keys) override;
    bool setSideLightSwitch(int state) override;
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
    bool setKeyInfo(const QVariantMap &record) override;
    // Key assignment of keyboards (virtualremap.cpp).
    QVariantMap getSystemMode() override;
    bool setProfileFunction() override;

    // Reads and commands of the task engine.
    QVariantMap getKeyInfoList(const QVariantList &keys, int layer) override;
    QVariantMap getDPIKeyInfoList(const QVariantList &keys, int layer) override;
    QVariantMap getTriggerInfoList(const QVariantList &keys) override;
    QVariantMap getTrendLightModelInfo() override;
    QVariantMap getCustomLightModelInfo() override;
    QVariantMap getCurLightModel() override;
    int getFixedCustomLightNum() override;
    QVariantMap getBackLightSwitch() override;
    QVariantMap getRollerKeyInfoList() override;
    bool setRollerKeyInfo(const QVariantMap &record) override;
    QVariantMap getMacroInfo() override;
    QVariantMap getMacro(int id) override;
    QVariantMap getPerformanceMode() override;
    QVariantMap getWasdShake() override;
    bool setWasdShake(int newWasdShake) override;
    bool inDemoMode() override;
    bool exitDemoMode() override;
    QVariantMap getConfigInfo() override;
    QVariantMap getCurConfig() override;
    bool setCurConfig(int configId) override;
    bool setDeviceInfo(const QVariantMap &info) override;
    bool setCurConfigID(int configId) override;
    QString getConfigName(int id) override;
    QVariantMap getDeviceParameter() override;
    QVariantMap getMousePid() override;
    bool initScreen() override;
    bool initWirelessKeyboard() override;
    bool enterConfigMode() override;
    bool exitConfigMode() override;
    QVariantMap getGlobalRTConfigID() override;
    bool setGlobalRTConfigID(int id) override;
    QVariantMap getDPIListInfo() override;
    QVariantMap getCurDPILevelInfo() override;
    QVariantMap getParameterListInfo() override;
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
    QVector<quint32> getDeviceRFBuffer(int count) override;
    QVector<qint32> getDeviceArray() override;
    int getCurrentDeviceId() override;
    quint32 getDeviceRF() override;
    // Cross-screen writes (virtualcrossscreen.cpp).
    bool setDeviceArray(const QVector<qint32> &order) override;
    bool setCurrentDeviceId(int id) override;
    QVariantMap getFwVersion() override;
    QVariantMap getDgFWVersion() override;
    QVariantMap getStationVersion() override;
    QVariantMap getLightMcuVersion() override;
    QVariantMap getLowPowerSwitch() override;
    QVariantMap getReturnRate() override;
    QVariantMap getSensorModeInfo() override;
    QVariantMap getRFStrengthenSwitch() override;
    QVariantMap getScreenState() override;
    QVariantMap getRestoreState() override;
    bool hasScreen() override;
    int getScreenLight() override;
    // Station settings (virtualstationsettings.cpp).
    bool setScreenLight(int value) override;
    bool setFrequencyBand(int band) override;
    int getFrequencyBand() override;
    bool resetStation() override;
    // Screen and master-controller transfers (virtualstationfirmware.cpp).
    bool prepareMasterUpdate(int flag) override;
    QVariantMap startScreenUpdate(const QString &path, const QVariantMap &options) override;
    QVariantMap startMasterUpdate(const QString &path, const QVariantMap &options) override;
    int getKeyScanRate() override;
    int getSendPackageType() override;
    QVariantList getPairInfo() override;
    QVariantMap getDefaultConfig() override;
    QVariantMap getWinLock() override;
    QString getModeText() override;
    // Profile slots: virtualprofiles.cpp.
    bool setDefaultConfig(int configId) override;
    bool addConfig(const QVariantMap &configInfo) override;
    bool setConfigName(int configId, const QString &name) override;
    bool deleteConfig(int configId) override;

    // Mouse DPI limits, sensor-mode labels and the battery estimate (virtualmouse.cpp).
    QVariantMap getDpiRange() override;
    QVariantMap getDpiStep() override;
    QVariantMap getKeyLimits() override;
    QVariantMap getSensorModeNames(int rate) override;
    QString estimateBatteryLife(int rate, int mode, int rfStrength, int keyScanRate, int packetType) override;
    bool setLowBatteryWarn(bool on) override;
    bool resetToFactory() override;

    // Headset sound (virtualheadset.cpp).
    QVariantMap getVolumeInfo() override;
    bool setLeftVolume(int volume) override;
    bool setRightVolume(int volume) override;
    QVariantList getEqValues() override;
    bool setEqValue(int band, int gain) override;
    int getSurroundValue(int channel) override;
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
    bool setSurroundSync(bool on) override;
    int getGfsControl() override;
    bool setGfsControl(bool on) override;

    // Keyboard settings and firmware transfers (virtualfirmware.cpp).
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
    bool setUpdateMode(int mode) override;
    bool enterUpdateMode() override;
    QVariantMap startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options) override;
    QVariantMap startDongleUpdate(const QString &path, const QVariantMap &options) override;
    // Station lighting and screen writes (virtualstation.cpp).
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

private:
    VirtualDeviceStatePtr boundState() const;
    void unbind();
    void journal(const QString &op, const QVariantList &args, const QVariant &result) const;

    // failure: the base class's answer. Body: R(VirtualDeviceState &) under the device's mutex.
    template <typename R, typename Body>
    R call(const QString &op, const QVariantList &args, const R &failure, Body body);

    mutable QMutex m_bindMutex;
    VirtualDeviceStatePtr m_state;
    QString m_hint;
};

namespace virtualdevice_detail
{
template <typename R> R faultAnswer(const VirtualFault &, const R &failure)
{
    return failure;
}
template <> inline QVariantMap faultAnswer(const VirtualFault &fault, const QVariantMap &failure)
{
    return fault.kind == VirtualFault::Given ? fault.given : failure;
}
// A scripted reply counts as a failure unless its "code" says success.
inline bool isFailure(const VirtualFault &fault)
{
    return fault.kind == VirtualFault::Fail ||
           (fault.kind == VirtualFault::Given && fault.given.value(QStringLiteral("code")).toInt() == 0);
}
} // namespace virtualdevice_detail

template <typename R, typename Body>
R VirtualDevice::call(const QString &op, const QVariantList &args, const R &failure, Body body)
{
    R result = failure;
    const VirtualDeviceStatePtr device = boundState();
    VirtualFault fault;
    bool present = false;
    int failNumber = 0;
    if (device) {
        QMutexLocker lock(&device->mutex);
        present = device->present;
        if (present)
            fault = device->takeFault(op);
    }
    if (present) {
        if (fault.delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(fault.delayMs));
        if (fault.kind != VirtualFault::None) {
            result = virtualdevice_detail::faultAnswer(fault, failure);
            QMutexLocker lock(&device->mutex);
            failNumber = device->countCall(virtualdevice_detail::isFailure(fault));
        } else {
            bool changed = false;
            {
                QMutexLocker lock(&device->mutex);
                if (device->present) {
                    result = body(*device);
                    changed = device->dirty;
                    device->dirty = false;
                    device->countCall(false);
                }
            }
            if (changed)
                VirtualBackend::instance().scheduleSave(device);
        }
    }
    journal(op, args, QVariant::fromValue(result));
    // After the call's own line, so that the journal reads in the order a device would show.
    if (failNumber > 0)
        VirtualBackend::instance().postFailNumber(device->id, failNumber);
    return result;
}
