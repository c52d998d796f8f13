#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

class HpEqualizer;
class PromptManager;

// The equaliser effects of an open headset (hp_audio_manager.effects): the profile's presets, the
// user's own in "<data>/configs/<device>/<device>.json", the current category and the index
// remembered per category. Choosing an effect sets the equaliser's bands.
class HpAudioEffects : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList standardEffectsNames READ standardEffectsNames NOTIFY standardEffectsNamesChanged)
    Q_PROPERTY(QStringList esportsEffectsNames READ esportsEffectsNames NOTIFY esportsEffectsNamesChanged)
    Q_PROPERTY(QStringList customEffectsNames READ customEffectsNames NOTIFY customEffectsNamesChanged)
    Q_PROPERTY(
        int currentCategory READ currentCategory WRITE setCurrentCategory NOTIFY currentCategoryChanged)
    Q_PROPERTY(int currentEffectIndex READ currentEffectIndex WRITE setCurrentEffectIndex NOTIFY
                   currentEffectIndexChanged)
public:
    // Effect categories: the profile's "ESports" and "Default" presets, the user's own effects.
    enum Category { Esports = 0, Standard = 1, Custom = 2 };

    // equalizer: not null, outlives this.
    HpAudioEffects(HpEqualizer *equalizer, PromptManager *prompt, const QString &deviceName,
                   QObject *parent = nullptr);

    QStringList standardEffectsNames() const;
    QStringList esportsEffectsNames() const;
    QStringList customEffectsNames() const;
    int currentCategory() const { return m_currentCategory; }
    int currentEffectIndex() const { return m_currentEffectIndex; }
    void setCurrentEffectIndex(int value);
    // Where the custom effects are kept; empty when the device name cannot be a folder name.
    QString customEffectsPath() const { return m_customEffectsPath; }

    Q_INVOKABLE void setCurrentCategory(int category);
    Q_INVOKABLE void loadEffectEqValues(int category, int index);
    Q_INVOKABLE void saveCurrentEffectToCustom(const QString &name);
    Q_INVOKABLE void saveCurrentEffectToCustom() { saveCurrentEffectToCustom(QString()); }
    Q_INVOKABLE void deleteCustomEffect(int index);
    Q_INVOKABLE void resetCurrentEffect();

    // The page opens: the current category's remembered effect sets the bands again.
    void load();

signals:
    void standardEffectsNamesChanged();
    void esportsEffectsNamesChanged();
    void customEffectsNamesChanged();
    void currentCategoryChanged();
    void currentEffectIndexChanged();

private:
    enum Notice { Silent = -1, Saved = 0, Deleted = 1 };

    void showError(const QString &text);
    void loadPresetEffects();
    void loadCustomEffects();
    void applyCategory(int category);
    int savedEffectIndex(int category) const;
    void storeSavedEffectIndex(int category);
    void writeCustomEffectsFile(Notice notice);
    QString buildCustomEffectsPath() const;
    const QJsonArray *categoryList(int category) const;

    HpEqualizer *const m_equalizer; // a sibling under the same manager
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    QString m_customEffectsPath;
    QJsonArray m_standardEffects;
    QJsonArray m_esportsEffects;
    QJsonArray m_customEffects;
    int m_currentCategory = 0;
    int m_currentEffectIndex = 0;
    QJsonObject m_savedIndices;
};
