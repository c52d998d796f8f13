#pragma once

#include "keyboard/lightmodemodel.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class BaseDevice;
class ConfigConverters;
class DynamicLightingEffect;
class KBServiceManager;
class PromptManager;

struct DynamicLightInfo {
    int id = -1;
    QString name;
    int brightness = 0;
    int speed = 0;
    int colorType = 0;
    int r = 0;
    int g = 0;
    int b = 0;
};

struct StaticLightInfo {
    int id = -1;
    QString name;
    int gradientType = 1;
    int brightness = 0;
    int startR = 0, startG = 0, startB = 0;
    int endR = 0, endG = 0, endB = 0;
    int colorType = 0;
    int r = 0, g = 0, b = 0;
};

struct LightModeConfig {
    int index = -1;
    QString text;
    bool hasSpeed = false;
    bool hasBrightness = false;
    bool hasChangeableColor = false;
};

// The lighting page of an opened keyboard (kb_lighting_manager): the key lighting's dynamic, built-in
// static and custom effects with their brightness, speed and colours, per-key colours, and the side
// light and status light zones. Reads of the key lighting go through the task engine; writes and the
// zone reads go straight to the device. Choices are painted as still previews on the key caps.
// GUI thread only.
class KBLightingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LightModeModel *lightModeModel READ lightModeModel CONSTANT)
    Q_PROPERTY(LightModeModel *sideLightModeModel READ sideLightModeModel CONSTANT)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QStringList submoduleNameList READ submoduleNameList WRITE setSubmoduleNameList NOTIFY
                   submoduleNameListChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged)
    Q_PROPERTY(bool hasSpeed READ hasSpeed WRITE setHasSpeed NOTIFY hasSpeedChanged)
    Q_PROPERTY(bool hasBrightness READ hasBrightness WRITE setHasBrightness NOTIFY hasBrightnessChanged)
    Q_PROPERTY(bool hasChangeableColor READ hasChangeableColor WRITE setHasChangeableColor NOTIFY
                   hasChangeableColorChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int colorType READ colorType WRITE setColorType NOTIFY colorTypeChanged)
    Q_PROPERTY(
        QString monochromeColor READ monochromeColor WRITE setMonochromeColor NOTIFY monochromeColorChanged)
    Q_PROPERTY(int gradientType READ gradientType WRITE setGradientType NOTIFY gradientTypeChanged)
    Q_PROPERTY(
        bool endColorDefined READ endColorDefined WRITE setEndColorDefined NOTIFY endColorDefinedChanged)
    Q_PROPERTY(QString startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QString endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int countOfNonDeletableElements READ countOfNonDeletableElements WRITE
                   setCountOfNonDeletableElements NOTIFY countOfNonDeletableElementsChanged)
    Q_PROPERTY(bool endColorSet READ endColorSet WRITE setEndColorSet NOTIFY endColorSetChanged)
    Q_PROPERTY(int chargeLight READ chargeLight WRITE setChargeLight NOTIFY chargeLightChanged)
    Q_PROPERTY(
        int atmosphereLight READ atmosphereLight WRITE setAtmosphereLight NOTIFY atmosphereLightChanged)
    Q_PROPERTY(int sideLight READ sideLight WRITE setSideLight NOTIFY sideLightChanged)
    Q_PROPERTY(bool isFirmUpgrade READ isFirmUpgrade WRITE setIsFirmUpgrade NOTIFY isFirmUpgradeChanged)
    Q_PROPERTY(
        bool backlightSwitch READ backlightSwitch WRITE setBacklightSwitch NOTIFY backlightSwitchChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(QString lightModeName READ lightModeName WRITE setLightModeName NOTIFY lightModeNameChanged)

public:
    // converters: where the effects are recorded in the stored profile; may be null.
    KBLightingManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                      ConfigConverters *converters, const QString &deviceName, QObject *parent = nullptr);
    ~KBLightingManager() override;

    LightModeModel *lightModeModel() const { return m_lightModeModel; }
    LightModeModel *sideLightModeModel() const { return m_sideLightModeModel; }
    QString deviceName() const { return m_deviceName; }
    int type() const { return m_type; }
    Q_INVOKABLE void setType(int value);
    QStringList submoduleNameList() const { return m_submoduleNameList; }
    Q_INVOKABLE void setSubmoduleNameList(const QStringList &value);
    QString moduleName() const { return m_moduleName; }
    bool hasSpeed() const { return m_hasSpeed; }
    Q_INVOKABLE void setHasSpeed(bool value);
    bool hasBrightness() const { return m_hasBrightness; }
    Q_INVOKABLE void setHasBrightness(bool value);
    bool hasChangeableColor() const { return m_hasChangeableColor; }
    Q_INVOKABLE void setHasChangeableColor(bool value);
    int brightness() const { return m_brightness; }
    Q_INVOKABLE void setBrightness(int value);
    int speed() const { return m_speed; }
    Q_INVOKABLE void setSpeed(int value);
    int colorType() const { return m_colorType; }
    Q_INVOKABLE void setColorType(int value);
    QString monochromeColor() const { return m_monochromeColor; }
    Q_INVOKABLE void setMonochromeColor(const QString &value);
    int gradientType() const { return m_gradientType; }
    Q_INVOKABLE void setGradientType(int value);
    bool endColorDefined() const { return m_endColorDefined; }
    Q_INVOKABLE void setEndColorDefined(bool value);
    QString startColor() const { return m_startColor; }
    Q_INVOKABLE void setStartColor(const QString &value);
    QString endColor() const { return m_endColor; }
    Q_INVOKABLE void setEndColor(const QString &value);
    QString latestColor() const { return m_latestColor; }
    Q_INVOKABLE void setLatestColor(const QString &value);
    int index() const { return m_index; }
    Q_INVOKABLE void setIndex(int value);
    int countOfNonDeletableElements() const { return m_countOfNonDeletableElements; }
    Q_INVOKABLE void setCountOfNonDeletableElements(int value);
    bool endColorSet() const { return m_endColorSet; }
    Q_INVOKABLE void setEndColorSet(bool value);
    int chargeLight() const { return m_chargeLight; }
    Q_INVOKABLE void setChargeLight(int value);
    int atmosphereLight() const { return m_atmosphereLight; }
    Q_INVOKABLE void setAtmosphereLight(int value);
    int sideLight() const { return m_sideLight; }
    bool isFirmUpgrade() const { return m_isFirmUpgrade; }
    Q_INVOKABLE void setIsFirmUpgrade(bool value);
    bool backlightSwitch() const { return m_backlightSwitch; }
    Q_INVOKABLE void setBacklightSwitch(bool value);
    int configType() const { return m_configType; }
    Q_INVOKABLE void setConfigType(int value);
    QString lightModeName() const { return m_lightModeName; }
    Q_INVOKABLE void setLightModeName(const QString &value);

    Q_INVOKABLE void setKeyboardTopItem(int pageIndex, QQuickItem *parent);
    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setCurrentLightMode(int currentIndex, bool flag = true);
    Q_INVOKABLE bool saveLightMode();
    Q_INVOKABLE void writeBacklightSwitch();

    // Static and custom effects.
    Q_INVOKABLE void setLightingMatrix();
    Q_INVOKABLE bool isInvalidString(const QString &string);
    Q_INVOKABLE bool addCustomLightMode(const QString &name, int type);
    Q_INVOKABLE void deleteCustomLightMode(int index);

    // Side light and status light.
    Q_INVOKABLE void setSideCurrentLightMode(int currentIndex, bool flag = true);
    Q_INVOKABLE bool saveSideLightMode();
    Q_INVOKABLE bool setSideLightSwitch(int value);
    Q_INVOKABLE void initChargeDynamicLightMode();
    Q_INVOKABLE void initAtmosphereDynamicLightMode();
    Q_INVOKABLE bool saveChargeLightMode();
    Q_INVOKABLE bool saveAtmosphereLightMode();

public slots:
    void setModuleName(const QString &newModuleName);
    void setSideLight(int value);
    void onDynamicLightList(QVariantMap retMap);
    void onFixedLightList(QVariantMap retMap);
    void onCurLightModel(QVariantMap retMap);
    void onGetFixedCustomLightNum(int num);
    void onGetBacklightSwitch(QVariantMap retMap);
    void onDeviceKeyClicked(QQuickItem *item);

signals:
    void emitGetDynamicLightList();
    void emitGetFixedLightList();
    void emitGetCurLightModel();
    void emitGetFixedCustomLightNum();
    void emitGetBacklightSwitch();
    void typeChanged();
    void submoduleNameListChanged();
    void moduleNameChanged();
    void hasSpeedChanged();
    void hasBrightnessChanged();
    void hasChangeableColorChanged();
    void brightnessChanged();
    void speedChanged();
    void colorTypeChanged();
    void monochromeColorChanged();
    void gradientTypeChanged();
    void endColorDefinedChanged();
    void startColorChanged();
    void endColorChanged();
    void latestColorChanged();
    void indexChanged();
    void countOfNonDeletableElementsChanged();
    void endColorSetChanged();
    void chargeLightChanged();
    void atmosphereLightChanged();
    void sideLightChanged();
    void isFirmUpgradeChanged();
    void backlightSwitchChanged();
    void configTypeChanged();
    void lightModeNameChanged();

private:
    void loadLightModeConfig();
    void rebuildLightModeModel();
    void applyDynamicEffect(const LightModeInfo &row, int currentIndex);
    void applyStaticEffect(int currentIndex);
    void paintStaticPreview(const StaticLightInfo &record);
    void paintAllKeys(const QColor &colour);
    void readKeyLightColors(int id);
    int findFreeCustomId(int count) const;
    bool writeStaticEffect();
    void loadSideLightInfo();
    void readCurSideLightModel();
    void readOtherLightSwitch();
    void rebuildSideLightModeModel();
    bool saveStatusLight(bool charge);
    int dynamicRecord(int row, int id) const;
    int staticRecord(int row, int id) const;
    void toast(const QString &state, const QString &text) const;
    void saveProfile(const QString &key, const QVariantMap &value) const;
    QList<QPointer<QQuickItem>> keyItems() const;
    QVariantMap colourFields(const QString &colour, const char *r, const char *g, const char *b) const;

    QPointer<KBServiceManager> m_service;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    QPointer<LightModeModel> m_lightModeModel;
    QPointer<LightModeModel> m_sideLightModeModel;
    DynamicLightingEffect *m_lightingEffect = nullptr;
    QString m_deviceName;
    int m_deviceType = 0;
    QVector<DynamicLightInfo> m_dynamicLightList;
    QVector<StaticLightInfo> m_staticLightList;
    QMap<int, LightModeConfig> m_lightModeConfigs;
    QMap<int, LightModeConfig> m_sideLightModeConfigs;
    QVariantList m_keyLayoutList;
    int m_curModelId = -1;
    int m_type = 1;
    QStringList m_submoduleNameList;
    QString m_moduleName;
    bool m_hasSpeed = true;
    bool m_hasBrightness = true;
    bool m_hasChangeableColor = true;
    int m_brightness = 0;
    int m_speed = 0;
    int m_colorType = 0;
    QString m_monochromeColor;
    int m_gradientType = 1;
    bool m_endColorDefined = true;
    QString m_startColor;
    QString m_endColor;
    QString m_latestColor;
    int m_index = 0;
    int m_countOfNonDeletableElements = 0;
    bool m_endColorSet = false;
    int m_chargeLight = 0;
    int m_atmosphereLight = 0;
    int m_sideLight = 1;
    bool m_isFirmUpgrade = false;
    bool m_backlightSwitch = true;
    int m_configType = 0;
    QString m_lightModeName;
};
