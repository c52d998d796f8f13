#pragma once
#include "core/deviceprofile.h"
#include "keyboard/lightmodemodel.h"
#include "station/stlighteffectstate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class BaseDevice;

class PromptManager;
class QQuickView;

// The lighting of a station, hub or audio device: the light being edited (0 the light strip, 1 the
// nameplate light, 2 a headset's single light), the effects its profile offers, the effect active on
// the device with its brightness, speed and colours, the light switch, the charging-status mode and
// the backlight synchronisation of strip and nameplate. Reads go through the task engine; writes are
// direct device calls. GUI thread only.
class STLightingManager : public StLightEffectState
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // The names of the capability flags of deviceName (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY deviceNameChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(LightModeModel *lightModeModel READ lightModeModel NOTIFY lightModeModelChanged)
    Q_PROPERTY(bool backlightSync READ backlightSync WRITE setBacklightSync NOTIFY backlightSyncChanged)
    Q_PROPERTY(bool hasNameplate READ hasNameplate WRITE setHasNameplate NOTIFY hasNameplateChanged)
    Q_PROPERTY(bool lightSwitch READ lightSwitch WRITE setLightSwitch NOTIFY lightSwitchChanged)
    Q_PROPERTY(int lightMode READ lightMode WRITE setLightMode NOTIFY lightModeChanged)
public:
    STLightingManager(QQuickView *view, BaseDevice *device, PromptManager *prompt, const QString &deviceName,
                      QObject *parent = nullptr);

    QString deviceName() const { return m_deviceName; }
    QStringList capabilities() const;
    void setDeviceName(const QString &value);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int value);
    LightModeModel *lightModeModel() const { return m_lightModeModel; }
    bool backlightSync() const { return m_backlightSync; }
    void setBacklightSync(bool value);
    bool hasNameplate() const { return m_hasNameplate; }
    void setHasNameplate(bool value);
    bool lightSwitch() const { return m_lightSwitch; }
    int lightMode() const { return m_lightMode; }

    // flag true writes the device first and keeps the property on a refusal; false sets it only.
    Q_INVOKABLE void setLightSwitch(bool value, bool flag = true);
    Q_INVOKABLE void setLightMode(int value, bool flag = true);

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void switchLightType(int lightType);
    Q_INVOKABLE void switchLightMode(int index);
    Q_INVOKABLE void updateCurrentLightMode();
    Q_INVOKABLE void writeBacklightSync();

    // The effect lists of the device profile, then the rows of the current one. The constructor runs
    // both 100 ms after it returns.
    void loadLightModeConfig();
    void updateLightModeModel();

public slots:
    void onGetDgCurLightModel(const QVariantMap &map);
    void onGetDgLightModelInfo(const QVariantMap &map);
    void onGetDgSingleLightModelInfo(const QVariantMap &map);

signals:
    void emitGetDgCurLightModel(int lightType);
    void emitGetDgLightModelInfo(int id, int lightType);
    void emitGetSingleDgLightModelInfo(int id);

    void deviceNameChanged();
    void currentIndexChanged();
    void lightModeModelChanged();
    void backlightSyncChanged();
    void hasNameplateChanged();
    void lightSwitchChanged();
    void lightModeChanged();

private:
    const QVector<LightModeEntry> &currentList() const;
    // The entry of that row of the current list; false, with a debug line, when there is none.
    bool entryAt(int row, LightModeEntry *entry, const char *caller) const;
    bool isGradient(const LightModeEntry &entry) const;
    // After the current effect is known: its parameters are read, or the light counts as off.
    void followEffect(const LightModeEntry &entry, int modelId);
    QVariantMap effectParameters(int id) const;
    // The effect values the station took or answered last, and the way back to them after a refusal.
    void holdEffect();
    void restoreEffect(bool gradient);
    void showError(const QString &text);

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    LightModeModel *m_lightModeModel;
    QString m_deviceName;
    QVector<LightModeEntry> m_stripModes;
    QVector<LightModeEntry> m_nameplateModes;
    int m_currentIndex = 0;
    bool m_backlightSync = false;
    bool m_hasNameplate = false;
    bool m_lightSwitch = false;
    int m_lightMode = 0;
    struct HeldEffect {
        int brightness = 0;
        int speed = 0;
        QString colour;
    };
    HeldEffect m_held;
};
