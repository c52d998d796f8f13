/*
 * Collects up to three picked keys and turns them into a display text and a writable function.
 * refusal only tests a pick and set does not test again, so a caller has to ask refusal first.
 * Slots are walked in ascending order, whatever order they were filled in.
 */
#include "mouse/mscombination.h"

#include "mouse/msremaprules.h"

#include <QCoreApplication>
#include <QVariantList>

namespace
{
constexpr int kSlots = 3;

QString aliasOf(const QVariantMap &picked)
{
    return picked.value(QStringLiteral("alias")).toString();
}
} // namespace

QString MsCombination::refusal(int slot, const QVariantMap &picked, int modifierLimit, int codeLimit) const
{
    // The pick is tried in a copy, where it replaces what the slot held. With a codeLimit of 1 and
    // a letter in slot 2, another letter for slot 2 counts as one and fits, while the same letter
    // for slot 1 makes two and is refused.
    QMap<int, QVariantMap> filled = m_slots;
    filled.insert(slot, picked);
    int modifiers = 0;
    int others = 0;
    for (const QVariantMap &key : qAsConst(filled)) {
        if (MsRemapRules::isModifierAlias(aliasOf(key)))
            ++modifiers;
        else
            ++others;
    }
    if (modifiers > modifierLimit)
        return QCoreApplication::translate("MSRemapManager", "Cannot add more standard keyboard keys.");
    if (others > codeLimit)
        return QCoreApplication::translate("MSRemapManager", "Cannot add more function keys.");
    return {};
}

void MsCombination::set(int slot, const QVariantMap &picked)
{
    m_slots.insert(slot, picked);
    m_applicable = true;
}

void MsCombination::remove(int slot)
{
    m_slots.remove(slot);
    if (m_slots.isEmpty())
        m_applicable = false;
}

QString MsCombination::text() const
{
    QString text;
    for (int slot = 0; slot < kSlots; ++slot) {
        const QVariantMap picked = m_slots.value(slot);
        if (picked.isEmpty())
            continue;
        const QString alias = MsRemapRules::combinationName(aliasOf(picked));
        text += alias;
        // A key without a display name adds no plus sign, so no doubled sign appears.
        if (!alias.isEmpty())
            text += QLatin1Char('+');
    }
    // Drops the trailing plus: Ctrl in slot 0 and C in slot 2 build "Ctrl+C+", which becomes
    // "Ctrl+C". On an empty text chop does nothing.
    text.chop(1);
    return text;
}

QVariantMap MsCombination::function() const
{
    QVariantList modifiers;
    QVariantList codes;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto it = m_slots.constFind(slot);
        if (it == m_slots.constEnd() || it->isEmpty())
            continue;
        const int code = it->value(QStringLiteral("code")).toInt();
        // Modifiers and other keys go into separate lists, each in slot order.
        if (MsRemapRules::isModifierAlias(aliasOf(*it)))
            modifiers.append(code);
        else
            codes.append(code);
    }
    return {{QStringLiteral("mCodeList"), modifiers},
            {QStringLiteral("codeList"), codes},
            {QStringLiteral("type"), 15},
            {QStringLiteral("img"), QString()}};
}

QStringList MsCombination::texts() const
{
    QStringList texts;
    for (int slot = 0; slot < kSlots; ++slot)
        texts << aliasOf(m_slots.value(slot));
    return texts;
}
