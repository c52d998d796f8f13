#pragma once

#include <QAtomicInt>
#include <QEnableSharedFromThis>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// One attached device as the device library hands it out (DeviceFactory::getDevice).
//
// Every operation answers failure here: a reply map {"code": 0, "msg": "unsupported"}, false, -1,
// 0 or an empty list. A back end overrides the operations its devices support. Reply maps carry
// "code" 1 on success and 0 on failure, the data under "DataMap" or "DataList".
//
// Ownership: the holder keeps the device in a QSharedPointer made by share(), so that the last
// owner, on whatever thread, has it deleted on the device's own thread. Objects on the device's
// thread may keep a QPointer; other threads keep a weak reference (sharedFromThis()).
class BaseDevice : public QObject, public QEnableSharedFromThis<BaseDevice>
{
    Q_OBJECT
public:
    explicit BaseDevice(QObject *parent = nullptr);
    ~BaseDevice() override;

    // Takes ownership of device (may be null).
    static QSharedPointer<BaseDevice> share(BaseDevice *device);

    // The answer of a map-returning operation that the device does not support.
    static QVariantMap unsupportedReply();

    // True once releaseDevice() was called: the device has left and answers nothing any more.
    bool isReleased() const;

    // Opens the device found at path (a "ble" device by its serial); emitOpenDeviceSucceed()
    // follows when the device answers. The result says only whether the request was taken.
    virtual bool openDevice(const QString &path, const QString &reportPath, const QString &serial,
                            const QString &connectType);
    // Called once after the open succeeded.
    virtual bool initDevice();
    // The device left the list.
    virtual void releaseDevice();

    // Flat map: "DeviceName", "DeviceType", "ChipType", "ConnectType", ... ("OldDeviceType"
    // absent when none); no "code".
    virtual QVariantMap getDeviceInfo();

    // {"code", "DataMap": {"SleepTime": minutes}}
    virtual QVariantMap getSleepTime();
    virtual bool setSleepTime(int sleepTime);

    // {"code", "DataMap": {"isScreen": whether the station has a screen}}
    virtual QVariantMap getScreenInfo();

    // --- Reads and commands of the task engine ---------------------------------------------------
    // Key-list reads: {"code", "DataList"} with one entry per requested key id, in request order,
    // {"ID": position in the request, "KeyID", "KeyType", "KeyInfo"}.
    virtual QVariantMap getKeyInfoList(const QVariantList &keys, int layer);
    virtual QVariantMap getDPIKeyInfoList(const QVariantList &keys, int layer);
    // {"code", "DataList"}: one entry per requested key id, "KeyID" and its trigger values.
    virtual QVariantMap getTriggerInfoList(const QVariantList &keys);
    virtual QVariantMap getTrendLightModelInfo();
    virtual QVariantMap getCustomLightModelInfo();
    virtual QVariantMap getCurLightModel();
    // The number of fixed custom light effects.
    virtual int getFixedCustomLightNum();
    virtual QVariantMap getBackLightSwitch();
    virtual QVariantMap getRollerKeyInfoList();
    // One knob action's assignment {"KeyType", "KeyCode", "RollerType" 1..5, "KeyInfo"}.
    virtual bool setRollerKeyInfo(const QVariantMap &record);
    // {"code", "DataList": [{"ID", "Name"}]}, one entry per stored macro.
    virtual QVariantMap getMacroInfo();
    // The macro's fields at the top level beside "code", not under "DataMap".
    virtual QVariantMap getMacro(int id);
    virtual QVariantMap getPerformanceMode();
    // {"code", "DataMap": {"aShake", "wShake", "sShake", "dShake"}}
    virtual QVariantMap getWasdShake();
    virtual bool setWasdShake(int newWasdShake);
    virtual bool inDemoMode();
    virtual bool exitDemoMode();
    // {"code", "DataList": [{"ID", "Name"}]}: the profiles stored on the device.
    virtual QVariantMap getConfigInfo();
    // {"code", "DataMap": {"ConfigID"}}: the active profile.
    virtual QVariantMap getCurConfig();
    virtual bool setCurConfig(int configId);
    // Writes back the identity keys of the information map: "DeviceName", "DeviceType", "OldName",
    // "OldDeviceType" (-1: none), "Pid" and "DeviceRealName".
    virtual bool setDeviceInfo(const QVariantMap &info);
    // Makes slot configId - 1 current (the library counts slots from 1 here).
    virtual bool setCurConfigID(int configId);
    // The name of the stored profile with that id; "" when none.
    virtual QString getConfigName(int id);
    // {"code", "DataMap": {"MaxConfigNum"}}
    virtual QVariantMap getDeviceParameter();
    // The wireless device a receiver or station carries: {"code": "1" (text) when valid,
    // "DataMap": {"mousePid"}}.
    virtual QVariantMap getMousePid();
    virtual bool initScreen();
    virtual bool initWirelessKeyboard();
    virtual bool enterConfigMode();
    virtual bool exitConfigMode();
    // {"code", "DataMap": {"ID", "InfoList"}}: the global rapid-trigger sets and the active one.
    virtual QVariantMap getGlobalRTConfigID();
    virtual bool setGlobalRTConfigID(int id);
    virtual QVariantMap getDPIListInfo();
    virtual QVariantMap getCurDPILevelInfo();
    // DPI limits {"code", "DataMap": {"MaxGear", "MinValue", "MaxValue", "Type", "supXY", "StepValue",
    // "MiddleValue", "ScaleValueList"[, "SecMinValue", "SecStepValue"]}}; getDpiStep over "ble".
    virtual QVariantMap getDpiRange();
    virtual QVariantMap getDpiStep();
    // {"code", "DataMap": {"MaxCodeNum", "MaxModifyNum"}}: most ordinary and modifier keys in one
    // key combination.
    virtual QVariantMap getKeyLimits();
    // {"DataList": one sensor-mode label per mode id} for that report-rate index.
    virtual QVariantMap getSensorModeNames(int rate);
    // The battery-life text for these performance values; "" when the device cannot say.
    virtual QString estimateBatteryLife(int rate, int mode, int rfStrength, int keyScanRate, int packetType);
    virtual QVariantMap getParameterListInfo();

    // Station lighting and screen.
    virtual QVariantMap getDgCurLightModel();
    virtual QVariantMap getDgLightSwitch();
    virtual QVariantMap getDgLightMode();
    virtual QVariantMap getDgLightModelInfo(int id);
    virtual QVariantMap getDgChargeLightModelInfo(int id);
    virtual QVariantMap getSingleDgLightModelInfo(int id);
    virtual QVariantMap getImageName();
    virtual QVariantMap getPlayOrderList();
    virtual QVariantMap getScreenTimeList();
    virtual QVariantMap getScreenBackGround();
    // Station lighting writes: the light strip's and the nameplate light's effect and its
    // parameters {"ID", "Brightness", "Speed", "R", "G", "B"}, one end LED of a gradient effect
    // {"ID", "LED_NUM", "R", "G", "B", "Brightness"}, a headset light {"ModelID", "Speed", "R", "G",
    // "B"}, the charging-status mode {"Mode"} and the light switch {"ONOFF"}.
    virtual bool setDgStripModel(int modelId);
    virtual bool setDgNameplateModel(int modelId);
    virtual bool setDgStripModelInfo(const QVariantMap &info);
    virtual bool setDgNameplateModelInfo(const QVariantMap &info);
    virtual bool setDgSingleLightModelInfo(const QVariantMap &info);
    virtual bool setDgCurLightModel(const QVariantMap &info);
    virtual bool setDgLightMode(const QVariantMap &mode);
    virtual bool setDgLightSwitch(const QVariantMap &state);
    // Station screen writes. order: [{"ImgID"}] for every slot 0-7, the shown ones first.
    virtual bool setPlayOrderList(const QVariantList &order, int shownCount);
    virtual bool setScreenTime(int id, int seconds);
    virtual bool setScreenDeviceParam(int wallpaper);
    virtual bool setImageName(int id, const QString &name);
    virtual bool deleteImage(int id);
    virtual bool preparePicture();
    // Starts sending the picture file to slot id; updatePictureCompleted() follows when it is
    // stored. False when the file cannot be used.
    virtual bool sendPicture(const QString &filePath, int id);

    // Cross-screen: the receiver's RF buffer (fewer than 8 values: not read), the order of the
    // devices, the device connected now and the receiver's RF address (0: not available).
    virtual QVector<quint32> getDeviceRFBuffer(int count);
    virtual QVector<qint32> getDeviceArray();
    virtual int getCurrentDeviceId();
    virtual quint32 getDeviceRF();
    // The new left-to-right order, and the switch of the mouse to the receiver in that slot.
    virtual bool setDeviceArray(const QVector<qint32> &order);
    virtual bool setCurrentDeviceId(int id);

    // Versions: {"code", "DataMap": {"Version", "VersionSec", "ChipID"}} (the light controller's
    // with "Version" and "Pid").
    virtual QVariantMap getFwVersion();
    virtual QVariantMap getDgFWVersion();
    virtual QVariantMap getStationVersion();
    virtual QVariantMap getLightMcuVersion();
    virtual QVariantMap getLowPowerSwitch();
    virtual QVariantMap getReturnRate();
    virtual QVariantMap getSensorModeInfo();
    virtual QVariantMap getRFStrengthenSwitch();
    // {"code", "DataMap": {"Version"}}; fails while the screen runs its restore firmware.
    virtual QVariantMap getScreenState();
    // {"code", "DataMap": {"isRestore"}}
    virtual QVariantMap getRestoreState();
    virtual bool hasScreen();
    virtual int getScreenLight();
    // Station settings: screen brightness 0-100, the radio band (0-7; 255 when the station does
    // not know it) and the factory reset.
    virtual bool setScreenLight(int value);
    virtual bool setFrequencyBand(int band);
    virtual int getFrequencyBand();
    virtual bool resetStation();
    // Transfers of a station's screen and of a master controller, answered and reported like
    // startFirmwareUpdate; prepareMasterUpdate readies the controller for its part.
    virtual bool prepareMasterUpdate(int flag);
    virtual QVariantMap startScreenUpdate(const QString &path, const QVariantMap &options);
    virtual QVariantMap startMasterUpdate(const QString &path, const QVariantMap &options);
    // -1 when the device has no such value.
    virtual int getKeyScanRate();
    virtual int getSendPackageType();
    // --- Settings export and import --------------------------------------------------------------
    // {"code", "DataMap"}: the feature flags ("sup..."), "reportList" and "silentHeightList".
    virtual QVariantMap getSupportParameterInfo();
    // {"code", "DataList": [{"R", "G", "B", "KeyID"}]}: the per-key colours of a static custom effect.
    virtual QVariantMap getCustomLightModel(int id);
    virtual QVariantMap getOtherLightSwitch();
    virtual QVariantMap getCurSideLightModel();
    virtual QVariantMap getChargeLightModelInfo();
    virtual QVariantMap getAtmosphereLightModelInfo();
    virtual QVariantMap getSideLightModelInfo();
    // {"code", "DataList"}: the trigger values of every key, "KeyID" first.
    virtual QVariantMap getTriggerInfoList();

    virtual bool setPerformanceMode(int modeId);
    // which: 0 the wired rate, 1 the wireless rate, -1 both.
    virtual bool setReturnRate(int which, int rate);
    virtual bool setCurLightModel(int modelId);
    virtual bool setTrendLightModelInfo(const QVariantMap &info);
    // A static custom effect's per-key colours ("SolidInfoList"), before the effect is added.
    virtual bool setCustomLightModelType(const QVariantMap &effect);
    virtual bool addCustomLightModel(const QVariantMap &effect);
    virtual bool setBackLightSwitch(int state);
    virtual bool setCurSideLightModel(int modelId);
    virtual bool setChargeLightModelInfo(const QVariantMap &info);
    virtual bool setAtmosphereLightModelInfo(const QVariantMap &info);
    virtual bool setSideLightModelInfo(const QVariantMap &info);
    // Keyboard lighting: custom effects and their per-key colours, the side light switch.
    virtual bool setCustomLightModel(const QVariantMap &effect);
    virtual bool deleteCustomLightModel(int id);
    virtual bool setKeyLightColors(const QVariantMap &colors);
    virtual QVariantMap getKeyLightColors(int id, const QVariantList &keys);
    virtual bool setSideLightSwitch(int state);
    virtual bool setGlobalRTConfigInfo(const QVariantMap &config);
    virtual bool setTriggerInfoList(const QVariantList &list);
    virtual bool setMacro(const QVariantMap &macro);
    // Macro slots by id: the name the macro list shows, and freeing the slot.
    virtual bool setMacroName(int id, const QString &name);
    virtual bool deleteMacro(int id);
    // One key-assignment record, written to the layer its "LayoutID" names.
    virtual bool setKeyLayout(const QVariantMap &record);
    virtual bool setTriggerTravelList(const QVariantList &list);
    virtual bool setContRapidTriggerList(const QVariantList &list);
    virtual bool setSensitivityList(const QVariantList &list);
    virtual bool setDeadZoneList(const QVariantList &list);

    // Per-key travel of magnetic-switch keyboards. keys: on-screen key id -> the device's key number;
    // values in 0.01 mm.
    virtual bool setTriggerTravel(const QHash<int, int> &keys, int travel);
    virtual bool setSensitivity(const QHash<int, int> &keys, int press, int release);
    virtual bool setContRapidTrigger(const QHash<int, int> &keys, bool on);
    virtual bool setDeadZone(const QHash<int, int> &keys, int deadZone);
    // Travel calibration: emitCalibrationData carries the reports once sampling has started.
    virtual bool startCalibration(int first, int second, int third);
    virtual bool startCalibrationSampling();
    virtual bool saveCalibration(const QSet<int> &keys);
    // 0 on success.
    virtual int exitCalibration();

    virtual bool setBtnPressDelay(int delay);
    virtual bool setBtnLiftDelay(int delay);
    virtual bool setGlassOver(int state);
    virtual bool setSensorAngle(int angle);
    virtual bool setWireless8KSwitch(int state);
    // DPI levels count from 1.
    virtual bool setCurDpiLevel(int level);
    virtual bool setDPIListInfo(const QVariantMap &info);
    virtual bool setMotionSync(int state);
    virtual bool setLinearCorrection(int state);
    virtual bool setRippleCorrection(int state);
    virtual bool setSilentHeight(int height);
    // The sensor mode of report-rate index.
    virtual bool setSensorMode(int index, int value);
    virtual bool setRFStrengthenSwitch(int state);
    virtual bool setKeyScanRate(int rate);
    virtual bool setSendPackageType(int type);
    virtual bool setLowPowerSwitch(int state);
    // The DC-mode low-battery warning of the mouse.
    virtual bool setLowBatteryWarn(bool on);
    // Back to the settings the device left the factory with.
    virtual bool resetToFactory();
    // One key's assignment record, written to the record's "LayoutID" layer (mice: 0).
    virtual bool setKeyInfo(const QVariantMap &record);
    // Keyboards: {"code", "DataMap": {"SystemMode": 0 Windows, 1 Mac, 2 both}}.
    virtual QVariantMap getSystemMode();
    // Whether the keys carrying a factory keyboard function may be reassigned.
    virtual bool setProfileFunction();

    // Overview reads. Keyboards: {"DataMap": {"ConfigID"}} (mice {"ID"}) and {"State"}; mice: the
    // sensor mode's name (empty when none).
    virtual QVariantMap getDefaultConfig();
    virtual QVariantMap getWinLock();
    virtual QString getModeText();

    // On-device profile slots. Each refuses an id that is not listed ("ConfigInfo"); addConfig
    // takes {"ID", "Name"} and refuses a taken id or one at or above "MaxConfigNum". The default
    // slot also becomes the current one.
    virtual bool setDefaultConfig(int configId);
    virtual bool addConfig(const QVariantMap &configInfo);
    virtual bool setConfigName(int configId, const QString &name);
    virtual bool deleteConfig(int configId);

    // The receiver's device-id slots, one entry each; a true entry marks a slot already paired.
    virtual QVariantList getPairInfo();

    // --- Headset sound ---------------------------------------------------------------------------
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

    // --- Keyboard settings (basedevicefirmware.cpp) ------------------------------------------------
    virtual bool setAutoSupernucleus(int value);
    virtual bool setAutoTopSpeed(int value);
    // {"code", "DataMap": {"State"}} (the filter level: {"Value"}).
    virtual QVariantMap getWasdSwap();
    virtual bool setWasdSwap(int value);
    virtual bool setWinLock(int value);
    virtual QVariantMap getFullKeyLock();
    virtual bool setFullKeyLock(int value);
    virtual QVariantMap getFilterLevel();
    virtual bool setFilterLevel(int value);
    virtual QVariantMap getEvaluationMode();
    virtual bool setEvaluationMode(int value);
    // The factory reset of keyboards whose profile has configuration type 3.
    virtual bool restoreFactoryConfig();

    // --- Firmware transfers (basedevicefirmware.cpp) -----------------------------------------------
    // A start answers {"code": 1} when the transfer runs; it then reports emitSendUpdateProgress,
    // and emitUpdateDfuFinished or updateError, from the library's thread.
    virtual bool setUpdateMode(int mode);
    virtual bool enterUpdateMode();
    virtual QVariantMap startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options);
    virtual QVariantMap startDongleUpdate(const QString &path, const QVariantMap &options);

signals:
    void emitOpenDeviceSucceed();
    void emitCustomChange(QVariantMap map);
    void emitInternetChange(QVariantMap map);
    void emitConfigChange(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitRTChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);
    void emitCalibrationData(QVariantList list);
    void emitStatusLightSwitch(int state);
    void emitLightChange(int mode);
    void emitResDefaultSet();
    void emitFailNumber(int failNumber);
    void emitSendUpdateProgress(int progress);
    void emitUpdateDfuFinished();
    void updateError(int code, QString msg);
    void updatePictureCompleted();
    // A headset's volume changed outside the application.
    void systemVolumeChanged(int volume);

private:
    QAtomicInt m_released;
};
