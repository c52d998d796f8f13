/*
 * Carries one button assignment from the page to the mouse. write checks the row, lets refused
 * veto the function, builds a record with its KeyInfo, and sends it to the device. Only when the
 * device accepts it do the stored profile and the button's display follow, so the three do not
 * drift apart after a failed write. Refusals and device failures are shown through prompt, and
 * both end in a false result.
 */
#include "mouse/msremapwriter.h"

#include "config/configmanager.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"
#include "mouse/mouselog.h"
#include "mouse/msremapbuttons.h"
#include "mouse/msremaprules.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kMouseLayer = 0;

QVariantList intList(const QVariant &value)
{
    // Each entry is converted to a number, and one that cannot be converted becomes 0. A value
    // that is not a list gives an empty list.
    QVariantList out;
    for (const QVariant &v : value.toList())
        out.append(v.toInt());
    return out;
}
} // namespace

// The table is kept by reference, and the buttons and converters as plain pointers, so their
// owners must outlive the writer. The device, prompt manager and macro manager are guarded
// pointers and are tested before use.
MsRemapWriter::MsRemapWriter(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters,
                             MacroManager *macros, MsRemapButtons *buttons, const QVector<KeyCodeInfo> &table)
    : m_device(device), m_promptManager(promptManager), m_converters(converters), m_macros(macros),
      m_buttons(buttons), m_table(table)
{
}

bool MsRemapWriter::refused(int row, int keyType, const QVariantMap &picked, int chipType) const
{
    // at needs a valid row, which write has checked before it calls this.
    const MouseKeyInfo key = m_buttons->list().at(row);
    // Wheel functions fit only the four exact roller names; this covers the opposite direction of
    // the check below.
    if ((keyType == 6 || keyType == 7) && !MsRemapRules::isRollerName(key.name)) {
        prompt(QStringLiteral("normal"),
               QCoreApplication::translate("MSRemapManager",
                                           "Only the roller supports roller-related functions"));
        return true;
    }
    if (key.name.contains(QLatin1String("Roller"))) {
        const QString refusal = MsRemapRules::rollerRefusal(chipType, keyType, picked);
        if (!refusal.isEmpty()) {
            prompt(QStringLiteral("normal"), refusal);
            return true;
        }
    }
    const QString left = QStringLiteral("Left");
    // Applies when a single button shows "Left" and it is the one being changed; with two such
    // buttons, either may be reassigned. The test reads the displayed name, so it depends on show
    // keeping the buttons up to date.
    if (m_buttons->countShowing(left) == 1 &&
        m_buttons->shown(row).value(QStringLiteral("keyFuncName")).toString() == left) {
        prompt(QStringLiteral("normal"),
               QCoreApplication::translate("MSRemapManager",
                                           "Please retain at least one key as the \"Mouse left\" function"));
        return true;
    }
    return false;
}

bool MsRemapWriter::write(int row, int keyType, const QVariantMap &picked, int chipType,
                          const QString &combination)
{
    if (!m_device || !m_buttons)
        return false;
    // This has to come before refused, which indexes the button list without a check of its own.
    if (row < 0 || row >= m_buttons->rowCount()) {
        qCDebug(lcMouse) << "MSRemapManager::setKeyFunction no button row" << row;
        return false;
    }
    if (refused(row, keyType, picked, chipType))
        return false;
    const MouseKeyInfo key = m_buttons->list().at(row);
    // This same map goes to the device and into the stored profile, so a field added here reaches
    // both.
    QVariantMap record{{QStringLiteral("ID"), row},
                       {QStringLiteral("KeyID"), key.layoutID},
                       {QStringLiteral("LayoutID"), kMouseLayer},
                       {QStringLiteral("KeyType"), keyType}};
    QVariantMap info = MsRemapRules::keyInfo(keyType, picked);
    // Stays empty except for type 8; shownFromPick does not read it for the other types.
    MacroInfo macro;
    if (keyType == 8) {
        // An empty answer: no such macro, or one without events (the macro manager said so).
        const int index = picked.value(QStringLiteral("index")).toInt();
        // A macro is looked up by its list index, not by its id. Without a macro manager the map
        // stays empty, and the write ends like one for an unknown macro.
        info = m_macros ? m_macros->getMacroRemapInfo(index) : QVariantMap();
        if (info.isEmpty())
            return false;
        if (m_macros && m_macros->macroInfoModel())
            macro = m_macros->macroInfoModel()->macroInfoAt(index);
    } else if (keyType == 15) {
        const QVariantList codes = intList(picked.value(QStringLiteral("codeList")));
        const QVariantList modifiers = intList(picked.value(QStringLiteral("mCodeList")));
        const int chip = m_device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
        // Chips that need the full combination must have at least one key and one modifier. On
        // other chips, a modifier alone goes through.
        if (MsRemapRules::needsFullCombination(chip) && (codes.isEmpty() || modifiers.isEmpty())) {
            prompt(QStringLiteral("normal"),
                   QCoreApplication::translate(
                       "MSRemapManager",
                       "The combination keys need to be set completely before they can take effect"));
            return false;
        }
        info = {{QStringLiteral("KeyCodeList"), codes}, {QStringLiteral("ModifyKeyList"), modifiers}};
    }
    // The KeyInfo entry is left out when there is nothing to put in it, as for a type that keyInfo
    // does not know.
    if (!info.isEmpty())
        record.insert(QStringLiteral("KeyInfo"), info);

    // The device comes first: if it refuses, the function returns before the profile or the button
    // has changed.
    if (!m_device->setKeyInfo(record)) {
        qCInfo(lcMouse) << "MSRemapManager::setKeyFunction setKeyInfo failed for button" << row;
        prompt(QStringLiteral("error"), QCoreApplication::translate("MSRemapManager", "Failed to set key"));
        return false;
    }
    // Without a current converter the assignment still counts as a success; it is just not stored.
    if (ConfigManager *converter = currentConverter(m_converters))
        converter->saveConfigValue(QStringLiteral("key"), record);
    m_buttons->show(row, MsRemapRules::shownFromPick(key, keyType, picked, macro, combination, m_table));
    return true;
}

void MsRemapWriter::prompt(const QString &state, const QString &text) const
{
    if (m_promptManager)
        m_promptManager->showPrompt(state, text, kPromptMs);
}
