#pragma once

#include "keyboard/travelpresets.h"

#include <QVariantList>
#include <QVariantMap>

// Per-key travel of magnetic-switch keyboards (kb_travelDistance_manager): trigger travel, rapid
// trigger and its sensitivities and the bottom dead zone of the selected keys, read and written per
// key, and WASD anti-shake. The values shown, calibration and live key depth, and the global
// rapid-trigger presets come from the bases. Values are hundredths of a millimetre; key depths are
// levels 0..255 of the physical travel. Reads go through the task engine, writes straight to the
// device. GUI thread only.
class KBTravelDistanceManager : public TravelPresets
{
    Q_OBJECT
    Q_PROPERTY(int wasdShake READ wasdShake WRITE setWasdShake NOTIFY wasdShakeChanged)
public:
    static constexpr int maxTriggerTravel = TravelKeys::kMaxTriggerTravel;
    static constexpr int maxSensitivityLevel = TravelKeys::kMaxSensitivityLevel;
    static constexpr double defaultPhysicalTravel = TravelKeys::kDefaultPhysicalTravel;
    static constexpr int customizeSetId = TravelKeys::kCustomizeSetId;
    static constexpr int guiWaitMs = TravelKeys::kGuiWaitMs;

    // converters: where the travel settings are recorded in the stored profile; may be null.
    // clock: what the keyboard's answer waits run on.
    KBTravelDistanceManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                            ConfigConverters *converters, Clock &clock, QObject *parent = nullptr);
    ~KBTravelDistanceManager() override;

    Q_INVOKABLE void showKeyboard();
    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setKeyboardType(int type);
    Q_INVOKABLE void getKeyInfoList();
    Q_INVOKABLE void setTriggerTravel(int value);
    Q_INVOKABLE void setSensitivity(int pressValue, int releaseValue);
    Q_INVOKABLE void setCRTSwitch(bool on);
    Q_INVOKABLE void setDeadZone(int newDeadZone) override;
    Q_INVOKABLE QVariantList getSelectedKeysInfo() const;
    Q_INVOKABLE bool setWasdShake(int newWasdShake);

    int wasdShake() const { return m_wasdShake; }

public slots:
    void onTriggerInfoList(QVariantMap retMap);
    void onGetWasdShake(QVariantMap result);

signals:
    void wasdShakeChanged();
    void emitGetTriggerInfoList(QVariantList list);
    void noDeviceKeyClicked();
    void emitGetWasdShake();
    void emitSetWASDShake(int newWasdShake);

protected:
    void readCustomSet() override;

private:
    // Shows the values of the key cap clicked.
    void showKey(int cap);
    void resetTravelDefaults();
    void writeToSelectedKeys(TravelKeys::Setting setting, const QVariantMap &values);
    void write(TravelKeys::Setting setting, const QVariantMap &values);

    bool m_suppressNoKeyPrompt = false;
    int m_wasdShake = 0;
};
