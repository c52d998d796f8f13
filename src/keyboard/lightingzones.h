#pragma once

#include "keyboard/lightingeffectstate.h"
#include "keyboard/lightingrecords.h"

#include <QPointer>

class BaseDevice;
class LightModeModel;
class PromptManager;

// The side light and the status lights (charging, atmosphere) of the lighting page. Their reads and
// writes go straight to the device; the effect shown is the page's one effect state. The key
// lighting derives from here and shares the device, the records and the chosen effect.
class LightingZones : public LightingEffectState
{
    Q_OBJECT
    Q_PROPERTY(LightModeModel *sideLightModeModel READ sideLightModeModel CONSTANT)
    Q_PROPERTY(int chargeLight READ chargeLight WRITE setChargeLight NOTIFY chargeLightChanged)
    Q_PROPERTY(
        int atmosphereLight READ atmosphereLight WRITE setAtmosphereLight NOTIFY atmosphereLightChanged)
    Q_PROPERTY(int sideLight READ sideLight WRITE setSideLight NOTIFY sideLightChanged)

public:
    LightingZones(BaseDevice *device, PromptManager *prompt, QObject *parent = nullptr);
    ~LightingZones() override;

    LightModeModel *sideLightModeModel() const { return m_sideLightModeModel; }
    int chargeLight() const { return m_chargeLight; }
    Q_INVOKABLE void setChargeLight(int value);
    int atmosphereLight() const { return m_atmosphereLight; }
    Q_INVOKABLE void setAtmosphereLight(int value);
    int sideLight() const { return m_sideLight; }

    Q_INVOKABLE void setSideCurrentLightMode(int currentIndex, bool flag = true);
    Q_INVOKABLE bool saveSideLightMode();
    Q_INVOKABLE bool setSideLightSwitch(int value);
    Q_INVOKABLE void initChargeDynamicLightMode();
    Q_INVOKABLE void initAtmosphereDynamicLightMode();
    Q_INVOKABLE bool saveChargeLightMode();
    Q_INVOKABLE bool saveAtmosphereLightMode();

public slots:
    void setSideLight(int value);

signals:
    void chargeLightChanged();
    void atmosphereLightChanged();
    void sideLightChanged();

protected:
    void loadSideLightInfo();
    void toast(const QString &state, const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    LightingRecords m_records;
    int m_curModelId = -1;

private:
    void readCurSideLightModel();
    void readOtherLightSwitch();
    bool saveStatusLight(bool charge);
    // Shows a status light's effect read from the device; false when the read failed.
    bool showStatusLight(const QVariantMap &reply, bool hasSpeed, const QString &failure);

    LightModeModel *m_sideLightModeModel = nullptr;
    int m_chargeLight = 0;
    int m_atmosphereLight = 0;
    int m_sideLight = 1;
};
