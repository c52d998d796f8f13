#pragma once
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class BaseDevice;
class ConfigConverters;
class KBServiceManager;
class PromptManager;

// Per-key travel of magnetic-switch keyboards (kb_travelDistance_manager): trigger travel, rapid
// trigger and its sensitivities, the bottom dead zone, the live key depth of the travel page, the
// global rapid-trigger presets of "Zizivivaz" keyboards, WASD anti-shake and travel calibration.
// Values are hundredths of a millimetre; key depths are levels 0..255 of the physical travel.
// Reads go through the task engine, writes straight to the device. GUI thread only.
class KBTravelDistanceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actuationSensitivity READ actuationSensitivity WRITE setActuationSensitivity NOTIFY
                   actuationSensitivityChanged)
    Q_PROPERTY(
        int resetSensitivity READ resetSensitivity WRITE setResetSensitivity NOTIFY resetSensitivityChanged)
    Q_PROPERTY(int travel READ travel WRITE setTravel NOTIFY travelChanged)
    Q_PROPERTY(double minimumSensitivity READ minimumSensitivity WRITE setMinimumSensitivity NOTIFY
                   minimumSensitivityChanged)
    Q_PROPERTY(int maximumSensitivity READ maximumSensitivity WRITE setMaximumSensitivity NOTIFY
                   maximumSensitivityChanged)
    Q_PROPERTY(int pressKeyLevel READ pressKeyLevel WRITE setPressKeyLevel NOTIFY pressKeyLevelChanged)
    Q_PROPERTY(bool conRTriggerSwitch READ conRTriggerSwitch WRITE setConRTriggerSwitch NOTIFY
                   conRTriggerSwitchChanged)
    Q_PROPERTY(bool limitingTriggerSwitch READ limitingTriggerSwitch WRITE setLimitingTriggerSwitch NOTIFY
                   limitingTriggerSwitchChanged)
    Q_PROPERTY(int ttTravel READ ttTravel WRITE setTtTravel NOTIFY ttTravelChanged)
    Q_PROPERTY(int deadLevel READ deadLevel WRITE setDeadLevel NOTIFY deadLevelChanged)
    Q_PROPERTY(int deadZone READ deadZone WRITE setDeadZone NOTIFY deadZoneChanged)
    Q_PROPERTY(int physicalTravel READ physicalTravel WRITE setPhysicalTravel NOTIFY physicalTravelChanged)
    Q_PROPERTY(bool isCalibration READ isCalibration WRITE setIsCalibration NOTIFY isCalibrationChanged)
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(int wasdShake READ wasdShake WRITE setWasdShake NOTIFY wasdShakeChanged)
    Q_PROPERTY(
        bool adapCalibration READ adapCalibration WRITE setAdapCalibration NOTIFY adapCalibrationChanged)
    Q_PROPERTY(
        int globalRTConfigID READ globalRTConfigID WRITE setGlobalRTConfigID NOTIFY globalRTConfigIDChanged)
    Q_PROPERTY(int globalRT0 READ globalRT0 WRITE setGlobalRT0 NOTIFY globalRT0Changed)
    Q_PROPERTY(int globalRT1 READ globalRT1 WRITE setGlobalRT1 NOTIFY globalRT1Changed)
    Q_PROPERTY(int globalRT2 READ globalRT2 WRITE setGlobalRT2 NOTIFY globalRT2Changed)
    Q_PROPERTY(bool symmetric READ symmetric WRITE setSymmetric NOTIFY symmetricChanged)
public:
    static constexpr int maxTriggerTravel = 330;
    static constexpr int maxSensitivityLevel = 255;
    // The full travel until the device tells its own.
    static constexpr double defaultPhysicalTravel = 350;
    static constexpr int customizeSetId = 3;
    static constexpr int guiWaitMs = 200;

    // converters: where the travel settings are recorded in the stored profile; may be null.
    KBTravelDistanceManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                            ConfigConverters *converters, QObject *parent = nullptr);
    ~KBTravelDistanceManager() override;

    Q_INVOKABLE void setKeyboardTopItem(int pageIndex, QQuickItem *parent);
    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setKeyboardType(int type);
    Q_INVOKABLE void getKeyInfoList();
    Q_INVOKABLE void setTriggerTravel(int value);
    Q_INVOKABLE void setSensitivity(int pressValue, int releaseValue);
    Q_INVOKABLE void setCRTSwitch(bool on);
    Q_INVOKABLE void setDeadZone(int newDeadZone);
    Q_INVOKABLE void setSensitivityForSlider(int pressValue, int releaseValue);
    Q_INVOKABLE QVariantList getSelectedKeysInfo() const;
    Q_INVOKABLE void exitCalibOrDemoMode(bool quitCalibMode = true, bool quitDemoMode = true);
    Q_INVOKABLE void writeGlobalRTConfigID(int id);
    Q_INVOKABLE bool setWasdShake(int newWasdShake);
    Q_INVOKABLE void setLimitingSwitch(bool on);
    Q_INVOKABLE bool startCalib();
    Q_INVOKABLE bool saveCalib();

    int actuationSensitivity() const { return m_actuationSensitivity; }
    void setActuationSensitivity(int value);
    int resetSensitivity() const { return m_resetSensitivity; }
    void setResetSensitivity(int value);
    int travel() const { return m_travel; }
    void setTravel(int value);
    double minimumSensitivity() const { return m_minimumSensitivity; }
    void setMinimumSensitivity(double value);
    int maximumSensitivity() const { return m_maximumSensitivity; }
    void setMaximumSensitivity(int value);
    int pressKeyLevel() const { return m_pressKeyLevel; }
    void setPressKeyLevel(int value);
    bool conRTriggerSwitch() const { return m_conRTriggerSwitch; }
    void setConRTriggerSwitch(bool on);
    bool limitingTriggerSwitch() const { return m_limitingTriggerSwitch; }
    void setLimitingTriggerSwitch(bool on);
    int ttTravel() const { return m_ttTravel; }
    void setTtTravel(int value);
    int deadLevel() const { return m_deadLevel; }
    void setDeadLevel(int value);
    int deadZone() const { return m_deadZone; }
    int physicalTravel() const { return int(m_physicalTravel); }
    void setPhysicalTravel(int value);
    bool isCalibration() const { return m_isCalibration; }
    void setIsCalibration(bool on);
    bool wired() const { return m_wired; }
    void setWired(bool on);
    int wasdShake() const { return m_wasdShake; }
    bool adapCalibration() const { return m_adapCalibration; }
    void setAdapCalibration(bool on);
    int globalRTConfigID() const { return m_globalRTConfigID; }
    void setGlobalRTConfigID(int id);
    int globalRT0() const { return m_globalRT[0]; }
    void setGlobalRT0(int value) { setGlobalRT(0, value); }
    int globalRT1() const { return m_globalRT[1]; }
    void setGlobalRT1(int value) { setGlobalRT(1, value); }
    int globalRT2() const { return m_globalRT[2]; }
    void setGlobalRT2(int value) { setGlobalRT(2, value); }
    bool symmetric() const { return m_symmetric; }
    void setSymmetric(bool on);

    int calibrationKind() const { return m_calibrationKind; }
    QSet<int> calibratedKeys() const { return m_calibratedKeys; }
    QVariantMap currentGlobalRTInfo() const { return m_currentGlobalRTInfo; }
    bool demoActive() const { return m_demoActive; }

public slots:
    void onDeviceKeyClicked(QQuickItem *item);
    void onTriggerInfoList(QVariantMap retMap);
    void onEmitCalibrationData(QVariantList dataList);
    void onGetGlobalRTConfigID(QVariantMap retMap);
    void onSetGlobalRTConfigID();
    // The device refused the chosen set.
    void onSetGlobalRTConfigIDFailed();
    void onEmitRTChange(QVariantMap map);
    void onGetWasdShake(QVariantMap result);

signals:
    void actuationSensitivityChanged();
    void resetSensitivityChanged();
    void travelChanged();
    void minimumSensitivityChanged();
    void maximumSensitivityChanged();
    void pressKeyLevelChanged();
    void conRTriggerSwitchChanged();
    void limitingTriggerSwitchChanged();
    void ttTravelChanged();
    void deadLevelChanged();
    void deadZoneChanged();
    void physicalTravelChanged();
    void isCalibrationChanged();
    void wiredChanged();
    void wasdShakeChanged();
    void adapCalibrationChanged();
    void globalRTConfigIDChanged();
    void globalRT0Changed();
    void globalRT1Changed();
    void globalRT2Changed();
    void symmetricChanged();

    void emitGetTriggerInfoList(QVariantList list);
    void emitInDemoMode();
    void emitExitDemoMode();
    void noDeviceKeyClicked();
    void emitGetGlobalRTConfigID();
    void emitSetGlobalRTConfigID(int id);
    void emitGetWasdShake();
    void emitSetWASDShake(int newWasdShake);

private:
    // Which setting a write changes, for the shared per-key and preset paths.
    enum class Setting { Travel, Sensitivity, RapidTrigger, DeadZone };

    BaseDevice *device() const;
    bool isZizivivaz() const;
    bool usesPresets() const;
    QList<QQuickItem *> liveKeyItems() const;
    void clearKeyTexts();
    void resetTravelDefaults();
    void loadPhysicalTravel();
    void loadDeviceInfo();
    void setBothSensitivities(int press, int release);
    void showDisplayedValues(const QVariantMap &values);
    void writeKeyValues(QQuickItem *item, const QVariantMap &values) const;
    void writeToSelectedKeys(Setting setting, const QVariantMap &values);
    void writeToPreset(Setting setting, const QVariantMap &values);
    bool writeGlobalRTConfigInfo(int id, const QVariantMap &info);
    void toast(const QString &state, const QString &text) const;
    void saveProfile(const QString &key, const QVariantMap &value) const;
    void connectReports();
    void disconnectReports();
    // Leaves a running calibration; false when the device refused.
    bool leaveCalibration();
    void beginCalibration();
    void handleCalibrationReport(const QVariantMap &report);
    int travelOfKey(int keyId) const;
    int levelOf(int value) const;
    void setGlobalRT(int index, int value);
    void applyGlobalId(int id);

    QPointer<KBServiceManager> m_service;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    QString m_productSeries;
    QString m_deviceName;

    int m_storedActuation = 7;
    int m_storedReset = 7;
    int m_actuationSensitivity = 7;
    int m_resetSensitivity = 7;
    int m_travel = 30;
    double m_minimumSensitivity = 0.5;
    int m_maximumSensitivity = maxTriggerTravel;
    int m_pressKeyLevel = 0;
    bool m_conRTriggerSwitch = false;
    bool m_limitingTriggerSwitch = false;
    int m_ttTravel = 0;
    int m_deadZone = 10;
    int m_deadLevel = 0;
    double m_physicalTravel = defaultPhysicalTravel;
    bool m_wired = false;
    int m_calibrationKind = 0;
    bool m_isCalibration = false;
    QSet<int> m_calibratedKeys;
    bool m_demoActive = false;
    bool m_enterDemoAfterRead = false;
    bool m_suppressNoKeyPrompt = false;
    bool m_symmetric = true;
    int m_wasdShake = 0;
    bool m_adapCalibration = false;
    int m_globalRTConfigID = 0;
    int m_globalRT[3] = {0, 0, 0};
    QVariantMap m_currentGlobalRTInfo;
};
