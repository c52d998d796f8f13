#pragma once

#include "keyboard/lightingzones.h"
#include "keyboard/lightmodemodel.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class ConfigConverters;
class KBServiceManager;
class KeyLightPreview;

// The lighting page of an opened keyboard (kb_lighting_manager): the key lighting's dynamic, built-in
// static and custom effects with their brightness, speed and colours, per-key colours, and the zone
// shown. The side light and status lights, the effect state and its colours come from the bases.
// Reads of the key lighting go through the task engine; writes and the zone reads go straight to the
// device. Choices are painted as still previews on the key caps. GUI thread only.
class KBLightingManager : public LightingZones
{
    Q_OBJECT
    Q_PROPERTY(LightModeModel *lightModeModel READ lightModeModel CONSTANT)
    Q_PROPERTY(QStringList submoduleNameList READ submoduleNameList WRITE setSubmoduleNameList NOTIFY
                   submoduleNameListChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged)
    Q_PROPERTY(bool isFirmUpgrade READ isFirmUpgrade WRITE setIsFirmUpgrade NOTIFY isFirmUpgradeChanged)
    // Why the effect list could not be read, as its prompt said; empty while none failed.
    Q_PROPERTY(QString readFailure READ readFailure NOTIFY readFailureChanged)

public:
    // converters: where the effects are recorded in the stored profile; may be null.
    KBLightingManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                      ConfigConverters *converters, const QString &deviceName, QObject *parent = nullptr);
    ~KBLightingManager() override;

    LightModeModel *lightModeModel() const { return m_lightModeModel; }
    QString deviceName() const { return m_deviceName; }
    QStringList submoduleNameList() const { return m_submoduleNameList; }
    Q_INVOKABLE void setSubmoduleNameList(const QStringList &value);
    QString moduleName() const { return m_moduleName; }
    bool isFirmUpgrade() const { return m_isFirmUpgrade; }
    Q_INVOKABLE void setIsFirmUpgrade(bool value);
    QString readFailure() const { return m_readFailure; }

    Q_INVOKABLE void showKeyboard();
    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setCurrentLightMode(int currentIndex, bool flag = true);
    Q_INVOKABLE bool saveLightMode();
    Q_INVOKABLE void writeBacklightSwitch();

    // Static and custom effects.
    Q_INVOKABLE void setLightingMatrix();
    Q_INVOKABLE bool isInvalidString(const QString &string);
    Q_INVOKABLE bool addCustomLightMode(const QString &name, int type);
    Q_INVOKABLE void deleteCustomLightMode(int index);

public slots:
    void setModuleName(const QString &newModuleName);
    void onDynamicLightList(QVariantMap retMap);
    void onFixedLightList(QVariantMap retMap);
    void onCurLightModel(QVariantMap retMap);
    void onGetFixedCustomLightNum(int num);
    void onGetBacklightSwitch(QVariantMap retMap);

signals:
    void emitGetDynamicLightList();
    void emitGetFixedLightList();
    void emitGetCurLightModel();
    void emitGetFixedCustomLightNum();
    void emitGetBacklightSwitch();
    void submoduleNameListChanged();
    void moduleNameChanged();
    void isFirmUpgradeChanged();
    void readFailureChanged();

private:
    void applyDynamicEffect(const LightModeInfo &row, int currentIndex);
    void applyStaticEffect(int currentIndex);
    void readKeyLightColors(int id);
    int findFreeCustomId(int count) const;
    bool writeStaticEffect();
    void saveProfile(const QString &key, const QVariantMap &value) const;
    void setReadFailure(const QString &value);

    QPointer<KBServiceManager> m_service;
    ConfigConverters *m_converters = nullptr;
    LightModeModel *m_lightModeModel = nullptr;
    KeyLightPreview *m_preview = nullptr;
    QString m_deviceName;
    int m_deviceType = 0;
    QStringList m_submoduleNameList;
    QString m_moduleName;
    bool m_isFirmUpgrade = false;
    QString m_readFailure;
};
