#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

class BaseDevice;
class ConfigEngine;
class PromptManager;

// The sound of an open ZW5 or ZW1 headset: main and channel volumes with the balance lock, the
// equaliser switch and its ten bands, the two tone enhancements, and the equaliser effects (the
// profile's presets and the user's own, kept in a per-device file). Writes go straight to the
// device on the GUI thread; their results are not examined, so a property follows what was asked.
class HpAudioManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lockState READ lockState WRITE setLockState NOTIFY lockVolStateChanged)
    Q_PROPERTY(int eqState READ eqState WRITE setEqState NOTIFY eqStateChanged)
    Q_PROPERTY(int mainVolVal READ mainVolVal WRITE setMainVolVal NOTIFY mainVolValChanged)
    Q_PROPERTY(int leftVolVal READ leftVolVal WRITE setLeftVolVal NOTIFY leftVolValChanged)
    Q_PROPERTY(int rightVolVal READ rightVolVal WRITE setRightVolVal NOTIFY rightVolValChanged)
    Q_PROPERTY(int eqVal0 READ eqVal0 WRITE setEqVal0 NOTIFY eqVal0Changed)
    Q_PROPERTY(int eqVal1 READ eqVal1 WRITE setEqVal1 NOTIFY eqVal1Changed)
    Q_PROPERTY(int eqVal2 READ eqVal2 WRITE setEqVal2 NOTIFY eqVal2Changed)
    Q_PROPERTY(int eqVal3 READ eqVal3 WRITE setEqVal3 NOTIFY eqVal3Changed)
    Q_PROPERTY(int eqVal4 READ eqVal4 WRITE setEqVal4 NOTIFY eqVal4Changed)
    Q_PROPERTY(int eqVal5 READ eqVal5 WRITE setEqVal5 NOTIFY eqVal5Changed)
    Q_PROPERTY(int eqVal6 READ eqVal6 WRITE setEqVal6 NOTIFY eqVal6Changed)
    Q_PROPERTY(int eqVal7 READ eqVal7 WRITE setEqVal7 NOTIFY eqVal7Changed)
    Q_PROPERTY(int eqVal8 READ eqVal8 WRITE setEqVal8 NOTIFY eqVal8Changed)
    Q_PROPERTY(int eqVal9 READ eqVal9 WRITE setEqVal9 NOTIFY eqVal9Changed)
    Q_PROPERTY(QStringList standardEffectsNames READ standardEffectsNames NOTIFY standardEffectsNamesChanged)
    Q_PROPERTY(QStringList esportsEffectsNames READ esportsEffectsNames NOTIFY esportsEffectsNamesChanged)
    Q_PROPERTY(QStringList customEffectsNames READ customEffectsNames NOTIFY customEffectsNamesChanged)
    Q_PROPERTY(
        int currentCategory READ currentCategory WRITE setCurrentCategory NOTIFY currentCategoryChanged)
    Q_PROPERTY(int currentEffectIndex READ currentEffectIndex WRITE setCurrentEffectIndex NOTIFY
                   currentEffectIndexChanged)
    Q_PROPERTY(
        bool doNotRemindAgain READ doNotRemindAgain WRITE setDoNotRemindAgain NOTIFY doNotRemindAgainChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int virtualBassState READ virtualBassState WRITE setVirtualBassStateValue NOTIFY
                   virtualBassStateChanged)
    Q_PROPERTY(int virtualBassLevel READ virtualBassLevel WRITE setVirtualBassLevelValue NOTIFY
                   virtualBassLevelChanged)
    Q_PROPERTY(int virtualBassCutOffFrequency READ virtualBassCutOffFrequency WRITE
                   setVirtualBassCutOffFrequencyValue NOTIFY virtualBassCutOffFrequencyChanged)
    Q_PROPERTY(int audioBrilliantState READ audioBrilliantState WRITE setAudioBrilliantStateValue NOTIFY
                   audioBrilliantStateChanged)
    Q_PROPERTY(int audioBrilliantLevel READ audioBrilliantLevel WRITE setAudioBrilliantLevelValue NOTIFY
                   audioBrilliantLevelChanged)
public:
    static constexpr int bandCount = 10;
    // Effect categories: the profile's "ESports" and "Default" presets, the user's own effects.
    enum Category { Esports = 0, Standard = 1, Custom = 2 };

    // settings: the user settings store, where the custom effects are kept; may be null.
    HpAudioManager(ConfigEngine *settings, BaseDevice *device, PromptManager *prompt,
                   const QString &deviceName, QObject *parent = nullptr);

    int lockState() const { return m_lockState; }
    void setLockState(int value);
    int eqState() const { return m_eqState; }
    void setEqState(int value);
    int mainVolVal() const { return m_mainVolVal; }
    int leftVolVal() const { return m_leftVolVal; }
    void setLeftVolVal(int value);
    int rightVolVal() const { return m_rightVolVal; }
    void setRightVolVal(int value);
    int eqVal0() const { return m_eq[0]; }
    void setEqVal0(int value) { setBand(0, value); }
    int eqVal1() const { return m_eq[1]; }
    void setEqVal1(int value) { setBand(1, value); }
    int eqVal2() const { return m_eq[2]; }
    void setEqVal2(int value) { setBand(2, value); }
    int eqVal3() const { return m_eq[3]; }
    void setEqVal3(int value) { setBand(3, value); }
    int eqVal4() const { return m_eq[4]; }
    void setEqVal4(int value) { setBand(4, value); }
    int eqVal5() const { return m_eq[5]; }
    void setEqVal5(int value) { setBand(5, value); }
    int eqVal6() const { return m_eq[6]; }
    void setEqVal6(int value) { setBand(6, value); }
    int eqVal7() const { return m_eq[7]; }
    void setEqVal7(int value) { setBand(7, value); }
    int eqVal8() const { return m_eq[8]; }
    void setEqVal8(int value) { setBand(8, value); }
    int eqVal9() const { return m_eq[9]; }
    void setEqVal9(int value) { setBand(9, value); }
    QStringList standardEffectsNames() const;
    QStringList esportsEffectsNames() const;
    QStringList customEffectsNames() const;
    int currentCategory() const { return m_currentCategory; }
    int currentEffectIndex() const { return m_currentEffectIndex; }
    void setCurrentEffectIndex(int value);
    bool doNotRemindAgain() const { return m_doNotRemindAgain; }
    void setDoNotRemindAgain(bool value);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    int virtualBassState() const { return m_virtualBassState; }
    int virtualBassLevel() const { return m_virtualBassLevel; }
    int virtualBassCutOffFrequency() const { return m_virtualBassCutOffFrequency; }
    int audioBrilliantState() const { return m_audioBrilliantState; }
    int audioBrilliantLevel() const { return m_audioBrilliantLevel; }
    // Where the custom effects are kept; empty when the device name cannot be a folder name.
    QString customEffectsPath() const { return m_customEffectsPath; }

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void setMainVolumnValue(int value);
    Q_INVOKABLE void setLeftVolumnValue(int value);
    Q_INVOKABLE void setRightVolumnValue(int value);
    Q_INVOKABLE void setLockVolStateValue(int value);
    Q_INVOKABLE void setEQStateValue(int value);
    Q_INVOKABLE void setEqValue(int index, int value);
    Q_INVOKABLE QVariantList getEqValues();
    Q_INVOKABLE void setVirtualBassStateValue(int value);
    Q_INVOKABLE void setVirtualBassLevelValue(int value);
    Q_INVOKABLE void setVirtualBassCutOffFrequencyValue(int value);
    Q_INVOKABLE void setAudioBrilliantStateValue(int value);
    Q_INVOKABLE void setAudioBrilliantLevelValue(int value);
    Q_INVOKABLE int getVirtualBassStateValue();
    Q_INVOKABLE int getVirtualBassLevelValue();
    Q_INVOKABLE int getVirtualBassCutOffFrequencyValue();
    Q_INVOKABLE int getAudioBrilliantStateValue();
    Q_INVOKABLE int getAudioBrilliantLevelValue();
    Q_INVOKABLE void readDoNotRemindAgain();
    Q_INVOKABLE void writeDoNotRemindAgain();

    // Effects.
    Q_INVOKABLE void setCurrentCategory(int category);
    Q_INVOKABLE void loadEffectEqValues(int category, int index);
    Q_INVOKABLE void saveCurrentEffectToCustom(const QString &name);
    Q_INVOKABLE void saveCurrentEffectToCustom() { saveCurrentEffectToCustom(QString()); }
    Q_INVOKABLE void deleteCustomEffect(int index);
    Q_INVOKABLE void resetCurrentEffect();

public slots:
    void setMainVolVal(int value);

signals:
    void lockVolStateChanged();
    void eqStateChanged();
    void mainVolValChanged();
    void leftVolValChanged();
    void rightVolValChanged();
    void eqVal0Changed();
    void eqVal1Changed();
    void eqVal2Changed();
    void eqVal3Changed();
    void eqVal4Changed();
    void eqVal5Changed();
    void eqVal6Changed();
    void eqVal7Changed();
    void eqVal8Changed();
    void eqVal9Changed();
    void standardEffectsNamesChanged();
    void esportsEffectsNamesChanged();
    void customEffectsNamesChanged();
    void currentCategoryChanged();
    void currentEffectIndexChanged();
    void doNotRemindAgainChanged();
    void deviceNameChanged();
    void virtualBassStateChanged();
    void virtualBassLevelChanged();
    void virtualBassCutOffFrequencyChanged();
    void audioBrilliantStateChanged();
    void audioBrilliantLevelChanged();

private:
    enum Notice { Silent = -1, Saved = 0, Deleted = 1 };

    ConfigEngine *config() const;
    void setBand(int index, int value);
    void emitBandChanged(int index);
    void showError(const QString &text);

    void loadPresetEffects();
    void loadCustomEffects();
    void applyCategory(int category);
    int savedEffectIndex(int category) const;
    void storeSavedEffectIndex(int category);
    void writeCustomEffectsFile(Notice notice);
    QString buildCustomEffectsPath() const;
    const QJsonArray *categoryList(int category) const;

    QPointer<ConfigEngine> m_settings;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    QString m_customEffectsPath;
    int m_lockState = 0;
    int m_eqState = 0;
    int m_mainVolVal = 10;
    int m_leftVolVal = 10;
    int m_rightVolVal = 10;
    bool m_balanceLocked = false;
    std::array<int, bandCount> m_eq{};
    int m_virtualBassState = 0;
    int m_virtualBassLevel = 2;
    int m_virtualBassCutOffFrequency = 100;
    int m_audioBrilliantState = 0;
    int m_audioBrilliantLevel = 1;
    QJsonArray m_standardEffects;
    QJsonArray m_esportsEffects;
    QJsonArray m_customEffects;
    int m_currentCategory = 0;
    int m_currentEffectIndex = 0;
    bool m_doNotRemindAgain = false;
    QJsonObject m_savedIndices;
};
