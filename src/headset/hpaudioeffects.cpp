/*
 * Keeps a headset's equaliser effects in three lists and turns a chosen entry into band gains on
 * the shared HpEqualizer. Construction reads the presets from the device profile and then the
 * user's file, which also holds the last category and the index remembered for each one. Switching
 * category or opening the page leads to loadEffectEqValues, which sets the bands, moves the index
 * and stores the choice. Saving and deleting change the user's list, and writeCustomEffectsFile is
 * the one place that writes the file and tells the user how it went.
 */
#include "headset/hpaudioeffects.h"

#include "core/budget.h"
#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "headset/headsetlog.h"
#include "headset/hpequalizer.h"
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace
{
constexpr int kPromptMs = 3000;

// Stored in the user's file and compared on load, so with another text here existing files would
// gain a second default entry.
const QString kDefaultEntryName = QStringLiteral("默认音效");

// These words are the keys of "saved_indices" in the user's file, so renaming one loses the index
// remembered under it. An unknown category gives an empty key, which callers must test.
QString categoryKey(int category)
{
    switch (category) {
    case HpAudioEffects::Esports:
        return QStringLiteral("esports");
    case HpAudioEffects::Standard:
        return QStringLiteral("standard");
    case HpAudioEffects::Custom:
        return QStringLiteral("custom");
    default:
        return QString();
    }
}

QJsonArray zeroGains()
{
    QJsonArray gains;
    for (int b = 0; b < HpEqualizer::bandCount; ++b)
        gains.append(0);
    return gains;
}

// Presets are translated at each call, so the result follows the language in force, while the
// user's own names stay as typed.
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

HpAudioEffects::HpAudioEffects(HpEqualizer *equalizer, PromptManager *prompt, const QString &deviceName,
                               QObject *parent)
    : QObject(parent), m_equalizer(equalizer), m_prompt(prompt), m_deviceName(deviceName)
{
    // The user's file may already select an effect here and set bands, so the equaliser must be
    // fully built before this object.
    loadPresetEffects();
}

void HpAudioEffects::showError(const QString &text)
{
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}

ORVANE_PLAIN_SETTER(HpAudioEffects, int, setCurrentEffectIndex, m_currentEffectIndex,
                    currentEffectIndexChanged)

void HpAudioEffects::load()
{
    const QJsonArray *list = categoryList(m_currentCategory);
    if (!list || list->isEmpty())
        return;
    // The remembered index can outlive its list: with 4 effects left, a stored 6 falls back to 0.
    int index = savedEffectIndex(m_currentCategory);
    if (index < 0 || index >= list->size())
        index = 0;
    loadEffectEqValues(m_currentCategory, index);
}

QStringList HpAudioEffects::standardEffectsNames() const
{
    return namesOf(m_standardEffects, true);
}

QStringList HpAudioEffects::esportsEffectsNames() const
{
    return namesOf(m_esportsEffects, true);
}

QStringList HpAudioEffects::customEffectsNames() const
{
    return namesOf(m_customEffects, false);
}

// The pointer leads into this object and shows later changes to the list. It is null for a
// category outside 0 to 2, so callers check it first.
const QJsonArray *HpAudioEffects::categoryList(int category) const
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

void HpAudioEffects::loadPresetEffects()
{
    m_currentCategory = 0;
    QJsonObject profile;
    // Without a profile the custom effects are not loaded either, and the file path stays empty,
    // so a later save ends in the error prompt.
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcHeadset) << "HpAudioEffects::loadPresetEffects(): no device profile for" << m_deviceName;
        showError(QCoreApplication::translate("HpAudioManager", "Failed to get preset sound effects"));
        return;
    }
    const QJsonObject effects = profile.value(QStringLiteral("SoundEffects")).toObject();
    m_standardEffects = effects.value(QStringLiteral("Default")).toArray();
    m_esportsEffects = effects.value(QStringLiteral("ESports")).toArray();
    // Must follow the two preset lists, because a category saved in the file is applied at once.
    // With a saved category 1 and the standard list still empty, the selection would become -1.
    loadCustomEffects();
    emit standardEffectsNamesChanged();
    emit esportsEffectsNamesChanged();
    emit customEffectsNamesChanged();
}

// The device name becomes two path components, so only a plain name gets a file.
QString HpAudioEffects::buildCustomEffectsPath() const
{
    const QString folder =
        SafePath::childPath(ConfigEngine::appDataPath() + QStringLiteral("/configs"), m_deviceName);
    if (folder.isEmpty())
        return QString();
    return SafePath::childPath(folder, m_deviceName + QStringLiteral(".json"));
}

void HpAudioEffects::loadCustomEffects()
{
    if (m_customEffectsPath.isEmpty())
        m_customEffectsPath = buildCustomEffectsPath();
    // Cleared first, so each early return below leaves an empty list.
    m_customEffects = QJsonArray();
    if (m_customEffectsPath.isEmpty()) {
        qCInfo(lcHeadset) << "HpAudioEffects::loadCustomEffects(): no custom-effects file for the name"
                          << m_deviceName;
        return;
    }
    // The normal state before the first save. The default entry is not added here, only after a
    // stored object has been read.
    if (!QFileInfo::exists(m_customEffectsPath))
        return;
    if (QFileInfo(m_customEffectsPath).size() == 0)
        return; // nothing in it to keep
    Budget::Check check;
    const QJsonDocument document =
        Budget::readJsonFile(m_customEffectsPath, Budget::of(Budget::Input::EffectsFile), &check);
    if (check.isUnreadable()) {
        qCCritical(lcHeadset).noquote()
            << "HpAudioEffects::loadCustomEffects(): cannot read" << m_customEffectsPath << check.logText();
        return;
    }
    if (!document.isObject()) {
        // Kept aside: the next silent write would otherwise replace every custom effect in it.
        Budget::setAside(m_customEffectsPath,
                         check.ok() ? QStringLiteral("holds no JSON object") : check.logText(),
                         "HpAudioEffects::loadCustomEffects(): unusable file");
        return;
    }
    const QJsonObject root = document.object();
    m_customEffects = root.value(QStringLiteral("custom_effects")).toArray();
    // The flat default entry belongs at position 0, the place a deletion or an index out of range
    // falls back to.
    if (m_customEffects.isEmpty() ||
        m_customEffects.first().toObject().value(QStringLiteral("name")).toString() != kDefaultEntryName) {
        m_customEffects.prepend(QJsonObject{{QStringLiteral("name"), kDefaultEntryName},
                                            {QStringLiteral("eq_values"), zeroGains()}});
    }
    // Needed before applyCategory, which looks up the remembered index in this object.
    m_savedIndices = root.value(QStringLiteral("saved_indices")).toObject();
    if (root.contains(QStringLiteral("category"))) {
        // Going through QVariant accepts the number as text too: "2" gives 2, where a direct
        // toInt() on the JSON value would give 0.
        const int category = root.value(QStringLiteral("category")).toVariant().toInt();
        if (category != m_currentCategory)
            applyCategory(category);
    }
}

void HpAudioEffects::applyCategory(int category)
{
    // Set before the effect is loaded, because that step writes the file and the new category has
    // to be in it.
    m_currentCategory = category;
    const QJsonArray *list = categoryList(category);
    if (list && !list->isEmpty()) {
        int index = savedEffectIndex(category);
        if (index < 0 || index >= list->size())
            index = 0;
        setCurrentEffectIndex(index);
        loadEffectEqValues(category, index);
    } else {
        // An empty or unknown category has nothing to choose: -1 marks that, and neither the bands
        // nor the file are touched.
        setCurrentEffectIndex(-1);
    }
    // Sent last, so a listener reads a category and an index that belong together.
    emit currentCategoryChanged();
}

// Answers 0 both for an unknown category and when nothing is remembered. The value is not checked
// against the list, which is left to the callers.
int HpAudioEffects::savedEffectIndex(int category) const
{
    const QString key = categoryKey(category);
    return key.isEmpty() ? 0 : m_savedIndices.value(key).toInt(0);
}

// Stores m_currentEffectIndex, so that index must already belong to the given category. For an
// unknown category no key is added, but the file is still written.
void HpAudioEffects::storeSavedEffectIndex(int category)
{
    const QString key = categoryKey(category);
    if (!key.isEmpty())
        m_savedIndices.insert(key, m_currentEffectIndex);
    writeCustomEffectsFile(Silent);
}

// Choosing the current category again does nothing, so bands adjusted by hand since then are kept.
void HpAudioEffects::setCurrentCategory(int category)
{
    if (category != m_currentCategory)
        applyCategory(category);
}

void HpAudioEffects::loadEffectEqValues(int category, int index)
{
    const QJsonArray *list = categoryList(category);
    if (!list) {
        qCDebug(lcHeadset) << "HpAudioEffects::loadEffectEqValues(): Invalid category:" << category;
        return;
    }
    // Missing gains (no element, no "eq_values", a short list) count as 0.
    const QJsonArray gains = list->at(index).toObject().value(QStringLiteral("eq_values")).toArray();
    // Sets each band, so nothing of the previous effect remains: gains of [3, -2] put 3 on band 0,
    // -2 on band 1 and 0 on the others.
    for (int b = 0; b < HpEqualizer::bandCount; ++b)
        m_equalizer->setEqValue(b, gains.at(b).toInt(0));
    if (index != m_currentEffectIndex)
        setCurrentEffectIndex(index);
    // Has to come after the index is updated, since the current index is what gets stored.
    storeSavedEffectIndex(category);
}

void HpAudioEffects::saveCurrentEffectToCustom(const QString &name)
{
    QJsonArray gains;
    for (int value : m_equalizer->gains())
        gains.append(value);
    // With one of the user's own effects selected, its gains are overwritten in place and the
    // given name is ignored. In the preset categories, or with nothing selected, a new entry is
    // added instead.
    if (m_currentCategory == Custom && m_currentEffectIndex >= 0 &&
        m_currentEffectIndex < m_customEffects.size()) {
        QJsonObject effect = m_customEffects.at(m_currentEffectIndex).toObject();
        effect.insert(QStringLiteral("eq_values"), gains);
        m_customEffects.replace(m_currentEffectIndex, effect);
        qCDebug(lcHeadset) << "HpAudioEffects::saveCurrentEffectToCustom(): Updated effect:"
                           << effect.value(QStringLiteral("name")).toString();
    } else {
        // The number is the list size plus one: with 2 entries stored, an unnamed effect gets the
        // number 3.
        const QString given =
            name.isEmpty() ? QStringLiteral("自设音效%1").arg(m_customEffects.size() + 1) : name;
        // The new entry goes to the end, and the current category and index stay where they were.
        m_customEffects.append(
            QJsonObject{{QStringLiteral("name"), given}, {QStringLiteral("eq_values"), gains}});
    }
    writeCustomEffectsFile(Saved);
    emit customEffectsNamesChanged();
}

void HpAudioEffects::deleteCustomEffect(int index)
{
    // Only the selected effect can be deleted, so the index passed in acts as a check that the
    // caller and this object agree.
    if (index != m_currentEffectIndex) {
        qCDebug(lcHeadset) << "HpAudioEffects::deleteCustomEffect(): Index mismatch. Trying to delete:"
                           << index << "but current selected:" << m_currentEffectIndex;
        return;
    }
    if (index < 0 || index >= m_customEffects.size())
        return;
    m_customEffects.removeAt(index);
    if (!m_customEffects.isEmpty()) {
        setCurrentEffectIndex(0);
        // Puts the first remaining effect on the bands, so the equaliser does not keep the gains
        // of the deleted one.
        loadEffectEqValues(Custom, 0);
    } else {
        setCurrentEffectIndex(-1);
    }
    // When entries remain, the load above has already stored the list silently, and this write
    // brings the notice. When none remain, it is the only write.
    writeCustomEffectsFile(Deleted);
    emit customEffectsNamesChanged();
}

void HpAudioEffects::resetCurrentEffect()
{
    // An index of -1 is what an empty category leaves behind, so there is no effect to restore.
    if (m_currentCategory < 0 || m_currentEffectIndex < 0) {
        showError(
            QCoreApplication::translate("HpAudioManager", "Initialization failed. Please try again later"));
        return;
    }
    // The user's effects have no shipped values to return to, so the bands go flat. The stored
    // gains stay as they are until the effect is saved.
    if (m_currentCategory == Custom) {
        for (int b = 0; b < HpEqualizer::bandCount; ++b)
            m_equalizer->setEqValue(b, 0);
        return;
    }
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcHeadset) << "HpAudioEffects::resetCurrentEffect(): no device profile for" << m_deviceName;
        showError(QCoreApplication::translate("HpAudioManager", "Failed to restore preset sound effects"));
        return;
    }
    const QJsonObject effects = profile.value(QStringLiteral("SoundEffects")).toObject();
    QJsonObject effect;
    if (m_currentCategory == Esports)
        effect = effects.value(QStringLiteral("ESports")).toArray().at(m_currentEffectIndex).toObject();
    else if (m_currentCategory == Standard)
        effect = effects.value(QStringLiteral("Default")).toArray().at(m_currentEffectIndex).toObject();
    const QJsonArray gains = effect.value(QStringLiteral("eq_values")).toArray();
    // Stricter than loadEffectEqValues: a list of another length changes no band instead of being
    // filled up with zeros. An unknown category or a missing entry ends here too, with a length of
    // 0.
    if (gains.size() != HpEqualizer::bandCount)
        return;
    for (int b = 0; b < HpEqualizer::bandCount; ++b)
        m_equalizer->setEqValue(b, gains.at(b).toInt());
    qCDebug(lcHeadset) << "HpAudioEffects::resetCurrentEffect(): Reset effect:"
                       << effect.value(QStringLiteral("name")).toString()
                       << "in category:" << categoryKey(m_currentCategory);
}

void HpAudioEffects::writeCustomEffectsFile(Notice notice)
{
    const QString failed =
        QCoreApplication::translate("HpAudioManager", "Failed to save custom sound effects");
    if (m_customEffectsPath.isEmpty()) {
        qCInfo(lcHeadset) << "HpAudioEffects::writeCustomEffectsFile(): no file for the name" << m_deviceName;
        showError(failed);
        return;
    }
    const QString folder = QFileInfo(m_customEffectsPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCCritical(lcHeadset) << "HpAudioEffects::writeCustomEffectsFile(): cannot create" << folder;
        showError(failed);
        return;
    }
    // The whole state is written each time, under the keys loadCustomEffects reads back, so a
    // change to one side needs the other.
    const QJsonObject root{{QStringLiteral("custom_effects"), m_customEffects},
                           {QStringLiteral("saved_indices"), m_savedIndices},
                           {QStringLiteral("category"), m_currentCategory}};
    AtomicFile::Error error;
    if (!AtomicFile::write(m_customEffectsPath, QJsonDocument(root).toJson(QJsonDocument::Indented),
                           &error)) {
        qCCritical(lcHeadset).noquote()
            << "HpAudioEffects::writeCustomEffectsFile(): cannot write" << m_customEffectsPath << error.text;
        showError(failed);
        return;
    }
    // By now the file is written, so without a prompt manager only the message is lost.
    if (!m_prompt)
        return;
    // Silent matches neither branch, so routine index changes show nothing on success, while the
    // failures above are shown for it as well.
    if (notice == Saved)
        m_prompt->showPrompt(
            QStringLiteral("success"),
            QCoreApplication::translate("HpAudioManager", "success to save custom sound effects"), kPromptMs);
    else if (notice == Deleted)
        m_prompt->showPrompt(
            QStringLiteral("success"),
            QCoreApplication::translate("HpAudioManager", "success to delete custom sound effects"),
            kPromptMs);
}
