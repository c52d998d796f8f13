#pragma once
#include "core/deviceprofile.h"
#include "keyboard/lightmodemodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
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
class STLightingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(LightModeModel *lightModeModel READ lightModeModel NOTIFY lightModeModelChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(QString lightStripLatestColor READ lightStripLatestColor WRITE setLightStripLatestColor NOTIFY
                   lightStripLatestColorChanged)
    Q_PROPERTY(bool hasSpeed READ hasSpeed WRITE setHasSpeed NOTIFY hasSpeedChanged)
    Q_PROPERTY(bool hasBrightness READ hasBrightness WRITE setHasBrightness NOTIFY hasBrightnessChanged)
    Q_PROPERTY(bool hasChangeableColor READ hasChangeableColor WRITE setHasChangeableColor NOTIFY
                   hasChangeableColorChanged)
    Q_PROPERTY(bool lightStripHasChangeableColor READ lightStripHasChangeableColor WRITE
                   setLightStripHasChangeableColor NOTIFY lightStripHasChangeableColorChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int gradientType READ gradientType WRITE setGradientType NOTIFY gradientTypeChanged)
    Q_PROPERTY(int lightStripGradientType READ lightStripGradientType WRITE setLightStripGradientType NOTIFY
                   lightStripGradientTypeChanged)
    Q_PROPERTY(int lightOff READ lightOff WRITE setLightOff NOTIFY lightOffChanged)
    Q_PROPERTY(bool endColorSet READ endColorSet WRITE setEndColorSet NOTIFY endColorSetChanged)
    Q_PROPERTY(QString startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QString endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
    Q_PROPERTY(int imgWidth READ imgWidth WRITE setImgWidth NOTIFY imgWidthChanged)
    Q_PROPERTY(int imgHeight READ imgHeight WRITE setImgHeight NOTIFY imgHeightChanged)
    Q_PROPERTY(bool backlightSync READ backlightSync WRITE setBacklightSync NOTIFY backlightSyncChanged)
    Q_PROPERTY(bool hasNameplate READ hasNameplate WRITE setHasNameplate NOTIFY hasNameplateChanged)
    Q_PROPERTY(int lightType READ lightType WRITE setLightType NOTIFY lightTypeChanged)
    Q_PROPERTY(bool lightSwitch READ lightSwitch WRITE setLightSwitch NOTIFY lightSwitchChanged)
    Q_PROPERTY(int lightMode READ lightMode WRITE setLightMode NOTIFY lightModeChanged)
public:
    STLightingManager(QQuickView *view, BaseDevice *device, PromptManager *prompt, const QString &deviceName,
                      QObject *parent = nullptr);

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int value);
    LightModeModel *lightModeModel() const { return m_lightModeModel; }
    QString latestColor() const { return m_latestColor; }
    void setLatestColor(const QString &value);
    QString lightStripLatestColor() const { return m_lightStripLatestColor; }
    void setLightStripLatestColor(const QString &value);
    bool hasSpeed() const { return m_hasSpeed; }
    void setHasSpeed(bool value);
    bool hasBrightness() const { return m_hasBrightness; }
    void setHasBrightness(bool value);
    bool hasChangeableColor() const { return m_hasChangeableColor; }
    void setHasChangeableColor(bool value);
    bool lightStripHasChangeableColor() const { return m_lightStripHasChangeableColor; }
    void setLightStripHasChangeableColor(bool value);
    int speed() const { return m_speed; }
    void setSpeed(int value);
    int brightness() const { return m_brightness; }
    void setBrightness(int value);
    int gradientType() const { return m_gradientType; }
    void setGradientType(int value);
    int lightStripGradientType() const { return m_lightStripGradientType; }
    void setLightStripGradientType(int value);
    int lightOff() const { return m_lightOff; }
    void setLightOff(int value);
    bool endColorSet() const { return m_endColorSet; }
    Q_INVOKABLE void setEndColorSet(bool value);
    QString startColor() const { return m_startColor; }
    Q_INVOKABLE void setStartColor(const QString &value);
    QString endColor() const { return m_endColor; }
    Q_INVOKABLE void setEndColor(const QString &value);
    int imgWidth() const { return m_imgWidth; }
    void setImgWidth(int value);
    int imgHeight() const { return m_imgHeight; }
    void setImgHeight(int value);
    bool backlightSync() const { return m_backlightSync; }
    void setBacklightSync(bool value);
    bool hasNameplate() const { return m_hasNameplate; }
    void setHasNameplate(bool value);
    int lightType() const { return m_lightType; }
    void setLightType(int value);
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

    // "#RRGGBB", upper case.
    static QString colourText(int r, int g, int b);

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
    void latestColorChanged();
    void lightStripLatestColorChanged();
    void hasSpeedChanged();
    void hasBrightnessChanged();
    void hasChangeableColorChanged();
    void lightStripHasChangeableColorChanged();
    void speedChanged();
    void brightnessChanged();
    void gradientTypeChanged();
    void lightStripGradientTypeChanged();
    void lightOffChanged();
    void endColorSetChanged();
    void startColorChanged();
    void endColorChanged();
    void imgWidthChanged();
    void imgHeightChanged();
    void backlightSyncChanged();
    void hasNameplateChanged();
    void lightTypeChanged();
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
    void showError(const QString &text);

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    LightModeModel *m_lightModeModel;
    QString m_deviceName;
    QVector<LightModeEntry> m_stripModes;
    QVector<LightModeEntry> m_nameplateModes;
    QString m_latestColor;
    bool m_hasSpeed = true;
    bool m_hasBrightness = true;
    bool m_hasChangeableColor = true;
    int m_speed = 0;
    int m_brightness = 0;
    int m_currentIndex = 0;
    int m_gradientType = 0;
    int m_lightOff = 0;
    bool m_endColorSet = false;
    QString m_startColor;
    QString m_endColor;
    int m_imgWidth = 0;
    int m_imgHeight = 0;
    bool m_backlightSync = false;
    bool m_hasNameplate = false;
    int m_lightType = 0;
    bool m_lightSwitch = false;
    int m_lightMode = 0;
    QString m_lightStripLatestColor;
    int m_lightStripGradientType = 0;
    bool m_lightStripHasChangeableColor = false;
};
