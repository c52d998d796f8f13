// The equaliser effects of HpAudioManager: the profile's presets, the user's own effects in
// "<data>/configs/<device>/<device>.json", the current category and the index remembered per category.
#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "headset/headsetlog.h"
#include "headset/hpaudiomanager.h"
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace
{
constexpr int kPromptMs = 3000;

const QString kDefaultEntryName = QStringLiteral("默认音效");

QString categoryKey(int category)
{
    switch (category) {
    case HpAudioManager::Esports:
        return QStringLiteral("esports");
    case HpAudioManager::Standard:
        return QStringLiteral("standard");
    case HpAudioManager::Custom:
        return QStringLiteral("custom");
    default:
        return QString();
    }
}

QJsonArray zeroGains()
{
    QJsonArray gains;
    for (int b = 0; b < HpAudioManager::bandCount; ++b)
        gains.append(0);
    return gains;
}

QStringList namesOf(const QJsonArray &list, bool translated)
{
    QStringList names;
    for (const QJsonValue &value : list) {
        if (!value.isObject())
            continue;
        const QString name = value.toObject().value(QStringLiteral("name")).toString();
        names << (translated ? QCoreApplication::translate("HpAudioManager", name.toUtf8().constData())
                             : name);
    }
    return names;
}

// The preset names the shipped profiles carry, so the catalogues hold them.
[[maybe_unused]] const char *const kPresetNames[] = {
    QT_TRANSLATE_NOOP("HpAudioManager", "Rock sound"),     QT_TRANSLATE_NOOP("HpAudioManager", "Big Screen"),
    QT_TRANSLATE_NOOP("HpAudioManager", "Immersive Game"), QT_TRANSLATE_NOOP("HpAudioManager", "Vinyl"),
    QT_TRANSLATE_NOOP("HpAudioManager", "Vocal Close"),
};
} // namespace

QStringList HpAudioManager::standardEffectsNames() const
{
    return namesOf(m_standardEffects, true);
}

QStringList HpAudioManager::esportsEffectsNames() const
{
    return namesOf(m_esportsEffects, true);
}

QStringList HpAudioManager::customEffectsNames() const
{
    return namesOf(m_customEffects, false);
}

const QJsonArray *HpAudioManager::categoryList(int category) const
{
    switch (category) {
    case Esports:
        return &m_esportsEffects;
    case Standard:
        return &m_standardEffects;
    case Custom:
        return &m_customEffects;
    default:
        return nullptr;
    }
}

void HpAudioManager::loadPresetEffects()
{
    m_currentCategory = 0;
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcHeadset) << "HpAudioManager::loadPresetEffects(): no device profile for" << m_deviceName;
        showError(tr("Failed to get preset sound effects"));
        return;
    }
    const QJsonObject effects = profile.value(QStringLiteral("SoundEffects")).toObject();
    m_standardEffects = effects.value(QStringLiteral("Default")).toArray();
    m_esportsEffects = effects.value(QStringLiteral("ESports")).toArray();
    loadCustomEffects();
    emit standardEffectsNamesChanged();
    emit esportsEffectsNamesChanged();
    emit customEffectsNamesChanged();
}

// The device name becomes two path components, so only a plain name gets a file.
QString HpAudioManager::buildCustomEffectsPath() const
{
    const QString folder =
        SafePath::childPath(ConfigEngine::appDataPath() + QStringLiteral("/configs"), m_deviceName);
    if (folder.isEmpty())
        return QString();
    return SafePath::childPath(folder, m_deviceName + QStringLiteral(".json"));
}

void HpAudioManager::loadCustomEffects()
{
    if (m_customEffectsPath.isEmpty())
        m_customEffectsPath = buildCustomEffectsPath();
    m_customEffects = QJsonArray();
    if (m_customEffectsPath.isEmpty()) {
        qCInfo(lcHeadset) << "HpAudioManager::loadCustomEffects(): no custom-effects file for the name"
                          << m_deviceName;
        return;
    }
    if (!QFileInfo::exists(m_customEffectsPath))
        return;
    QByteArray data;
    AtomicFile::Error error;
    if (!AtomicFile::read(m_customEffectsPath, &data, &error)) {
        qCCritical(lcHeadset).noquote()
            << "HpAudioManager::loadCustomEffects(): cannot read" << m_customEffectsPath << error.text;
        return;
    }
    if (data.isEmpty())
        return; // nothing in it to keep
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // Kept aside: the next silent write would otherwise replace every custom effect in it.
        const QString aside = AtomicFile::setAside(m_customEffectsPath);
        qCCritical(lcHeadset).noquote()
            << "HpAudioManager::loadCustomEffects(): unusable file" << m_customEffectsPath << "kept aside as"
            << (aside.isEmpty() ? QStringLiteral("(rename failed)") : aside);
        return;
    }
    const QJsonObject root = document.object();
    m_customEffects = root.value(QStringLiteral("custom_effects")).toArray();
    if (m_customEffects.isEmpty() ||
        m_customEffects.first().toObject().value(QStringLiteral("name")).toString() != kDefaultEntryName) {
        m_customEffects.prepend(QJsonObject{{QStringLiteral("name"), kDefaultEntryName},
                                            {QStringLiteral("eq_values"), zeroGains()}});
    }
    m_savedIndices = root.value(QStringLiteral("saved_indices")).toObject();
    if (root.contains(QStringLiteral("category"))) {
        const int category = root.value(QStringLiteral("category")).toVariant().toInt();
        if (category != m_currentCategory)
            applyCategory(category);
    }
}

void HpAudioManager::applyCategory(int category)
{
    m_currentCategory = category;
    const QJsonArray *list = categoryList(category);
    if (list && !list->isEmpty()) {
        int index = savedEffectIndex(category);
        if (index < 0 || index >= list->size())
            index = 0;
        setCurrentEffectIndex(index);
        loadEffectEqValues(category, index);
    } else {
        setCurrentEffectIndex(-1);
    }
    emit currentCategoryChanged();
}

int HpAudioManager::savedEffectIndex(int category) const
{
    const QString key = categoryKey(category);
    return key.isEmpty() ? 0 : m_savedIndices.value(key).toInt(0);
}

void HpAudioManager::storeSavedEffectIndex(int category)
{
    const QString key = categoryKey(category);
    if (!key.isEmpty())
        m_savedIndices.insert(key, m_currentEffectIndex);
    writeCustomEffectsFile(Silent);
}

void HpAudioManager::setCurrentCategory(int category)
{
    if (category != m_currentCategory)
        applyCategory(category);
}

void HpAudioManager::loadEffectEqValues(int category, int index)
{
    const QJsonArray *list = categoryList(category);
    if (!list) {
        qCDebug(lcHeadset) << "HpAudioManager::loadEffectEqValues(): Invalid category:" << category;
        return;
    }
    // Missing gains (no element, no "eq_values", a short list) count as 0.
    const QJsonArray gains = list->at(index).toObject().value(QStringLiteral("eq_values")).toArray();
    for (int b = 0; b < bandCount; ++b)
        setEqValue(b, gains.at(b).toInt(0));
    if (index != m_currentEffectIndex)
        setCurrentEffectIndex(index);
    storeSavedEffectIndex(category);
}

void HpAudioManager::saveCurrentEffectToCustom(const QString &name)
{
    QJsonArray gains;
    for (int value : m_eq)
        gains.append(value);
    if (m_currentCategory == Custom && m_currentEffectIndex >= 0 &&
        m_currentEffectIndex < m_customEffects.size()) {
        QJsonObject effect = m_customEffects.at(m_currentEffectIndex).toObject();
        effect.insert(QStringLiteral("eq_values"), gains);
        m_customEffects.replace(m_currentEffectIndex, effect);
        qCDebug(lcHeadset) << "HpAudioManager::saveCurrentEffectToCustom(): Updated effect:"
                           << effect.value(QStringLiteral("name")).toString();
    } else {
        const QString given =
            name.isEmpty() ? QStringLiteral("自设音效%1").arg(m_customEffects.size() + 1) : name;
        m_customEffects.append(
            QJsonObject{{QStringLiteral("name"), given}, {QStringLiteral("eq_values"), gains}});
    }
    writeCustomEffectsFile(Saved);
    emit customEffectsNamesChanged();
}

void HpAudioManager::deleteCustomEffect(int index)
{
    if (index != m_currentEffectIndex) {
        qCDebug(lcHeadset) << "HpAudioManager::deleteCustomEffect(): Index mismatch. Trying to delete:"
                           << index << "but current selected:" << m_currentEffectIndex;
        return;
    }
    if (index < 0 || index >= m_customEffects.size())
        return;
    m_customEffects.removeAt(index);
    if (!m_customEffects.isEmpty()) {
        setCurrentEffectIndex(0);
        loadEffectEqValues(Custom, 0);
    } else {
        setCurrentEffectIndex(-1);
    }
    writeCustomEffectsFile(Deleted);
    emit customEffectsNamesChanged();
}

void HpAudioManager::resetCurrentEffect()
{
    if (m_currentCategory < 0 || m_currentEffectIndex < 0) {
        showError(tr("Initialization failed. Please try again later"));
        return;
    }
    if (m_currentCategory == Custom) {
        for (int b = 0; b < bandCount; ++b)
            setEqValue(b, 0);
        return;
    }
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcHeadset) << "HpAudioManager::resetCurrentEffect(): no device profile for" << m_deviceName;
        showError(tr("Failed to restore preset sound effects"));
        return;
    }
    const QJsonObject effects = profile.value(QStringLiteral("SoundEffects")).toObject();
    QJsonObject effect;
    if (m_currentCategory == Esports)
        effect = effects.value(QStringLiteral("ESports")).toArray().at(m_currentEffectIndex).toObject();
    else if (m_currentCategory == Standard)
        effect = effects.value(QStringLiteral("Default")).toArray().at(m_currentEffectIndex).toObject();
    const QJsonArray gains = effect.value(QStringLiteral("eq_values")).toArray();
    if (gains.size() != bandCount)
        return;
    for (int b = 0; b < bandCount; ++b)
        setEqValue(b, gains.at(b).toInt());
    qCDebug(lcHeadset) << "HpAudioManager::resetCurrentEffect(): Reset effect:"
                       << effect.value(QStringLiteral("name")).toString()
                       << "in category:" << categoryKey(m_currentCategory);
}

void HpAudioManager::writeCustomEffectsFile(Notice notice)
{
    const QString failed = tr("Failed to save custom sound effects");
    if (m_customEffectsPath.isEmpty()) {
        qCInfo(lcHeadset) << "HpAudioManager::writeCustomEffectsFile(): no file for the name" << m_deviceName;
        showError(failed);
        return;
    }
    const QString folder = QFileInfo(m_customEffectsPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCCritical(lcHeadset) << "HpAudioManager::writeCustomEffectsFile(): cannot create" << folder;
        showError(failed);
        return;
    }
    const QJsonObject root{{QStringLiteral("custom_effects"), m_customEffects},
                           {QStringLiteral("saved_indices"), m_savedIndices},
                           {QStringLiteral("category"), m_currentCategory}};
    AtomicFile::Error error;
    if (!AtomicFile::write(m_customEffectsPath, QJsonDocument(root).toJson(QJsonDocument::Indented),
                           &error)) {
        qCCritical(lcHeadset).noquote()
            << "HpAudioManager::writeCustomEffectsFile(): cannot write" << m_customEffectsPath << error.text;
        showError(failed);
        return;
    }
    if (!m_prompt)
        return;
    if (notice == Saved)
        m_prompt->showPrompt(QStringLiteral("success"), tr("success to save custom sound effects"),
                             kPromptMs);
    else if (notice == Deleted)
        m_prompt->showPrompt(QStringLiteral("success"), tr("success to delete custom sound effects"),
                             kPromptMs);
}
