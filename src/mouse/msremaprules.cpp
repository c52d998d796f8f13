/*
 * Turns mouse button functions, held in maps keyed by type and code, into three results: the
 * fields a button displays, the reason a wheel turns a function down, and the KeyInfo map a write
 * carries. shownFromDevice starts from what the mouse reports and looks names up in the tables,
 * while shownFromPick starts from a function just assigned and uses the texts that come with it.
 * Both try shortcut for one key with one modifier before they fall back to the combination's text.
 * Nothing is remembered between calls; the results depend on the arguments and on constant tables.
 */
#include "mouse/msremaprules.h"

#include "core/devicecapabilities.h"
#include "macro/macroinfomodel.h"
#include "mouse/charmodel.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace
{
// An absent key and a value that is not a number both give 0, so callers cannot tell a missing
// code from code 0.
int number(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QString textOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// Only shortcut passes an mCode; the other lookups leave it at 0.
KeyCodeInfo lookup(const QVector<KeyCodeInfo> &table, int code, int type, int mCode = 0)
{
    return KeyBoardDataHandler::findKeyCodeInfo(table, code, type, mCode, 0);
}

// The keyboard table names its modifiers by side ("Left Ctrl"); a combination counts and shows them
// without it ("Ctrl+C").
QString withoutSide(const QString &alias)
{
    // The space belongs to the match: "Left Ctrl" loses five characters and becomes "Ctrl", while
    // a plain "Left" stays whole.
    if (alias.startsWith(QLatin1String("Left ")))
        return alias.mid(5);
    if (alias.startsWith(QLatin1String("Right ")))
        return alias.mid(6);
    return alias;
}

// The texts a system shortcut of the table shows on its button.
QString shortcutText(const QString &name)
{
    // Built once, on the first call, and keyed by the table entry's name. A name that is not
    // listed gives an empty string, which shortcut takes to mean icon only.
    static const QHash<QString, QString> texts{
        {QStringLiteral("Close window"), QStringLiteral("Alt+F4")},
        {QStringLiteral("Lock computer"), QStringLiteral("Win+L")},
        {QStringLiteral("Run"), QStringLiteral("Win+R")},
        {QStringLiteral("Show desktop"), QStringLiteral("Win+D")},
        {QStringLiteral("Zoom in"), QStringLiteral("Win++")},
        {QStringLiteral("Zoom out"), QStringLiteral("Win+-")},
        {QStringLiteral("Copy"), QStringLiteral("Ctrl+C")},
        {QStringLiteral("Paste"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("Cut"), QStringLiteral("Ctrl+X")},
        {QStringLiteral("Select all"), QStringLiteral("Ctrl+A")},
    };
    return texts.value(name);
}

QVariantMap state(const char *name)
{
    // Leaves keyFuncName out of the map, unlike showing, which sets it even when the text is
    // empty.
    return {{QStringLiteral("state"), QLatin1String(name)}};
}

QVariantMap showing(const char *name, const QString &function)
{
    return {{QStringLiteral("state"), QLatin1String(name)}, {QStringLiteral("keyFuncName"), function}};
}

// A single key with one modifier that the table knows as a system shortcut shows its icon; null when
// it is none.
QVariantMap shortcut(const QVector<KeyCodeInfo> &table, int code, int modifier)
{
    // System shortcuts are type 15 entries, found by key code and modifier together. An entry with
    // empty keywords counts as no match, and the empty map then tells the caller to show the
    // combination's text instead.
    const KeyCodeInfo entry = lookup(table, code, 15, modifier);
    if (entry.keywords.isEmpty())
        return {};
    QVariantMap shown{{QStringLiteral("keyFuncIcon"), entry.image},
                      {QStringLiteral("state"), QStringLiteral("multimedia")}};
    const QString text = shortcutText(entry.name);
    if (!text.isEmpty())
        shown.insert(QStringLiteral("keyFuncName"), text);
    return shown;
}
} // namespace

namespace MsRemapRules
{
bool isRollerName(const QString &name)
{
    // The whole name has to match, including case. MsRemapWriter::refused also applies
    // rollerRefusal to names that merely contain "Roller", so the two tests are not
    // interchangeable.
    return name == QLatin1String("Roller forward") || name == QLatin1String("Roller back") ||
           name == QLatin1String("Roller left") || name == QLatin1String("Roller right");
}

bool isModifierAlias(const QString &alias)
{
    static const QStringList modifiers{QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                                       QStringLiteral("Win"), QStringLiteral("Cmd")};
    // The side is dropped before the comparison, so "Right Shift" and "Shift" both count as
    // modifiers.
    return modifiers.contains(withoutSide(alias));
}

bool needsFullCombination(int chipType)
{
    // The device name is left empty, so the answer rests on the chip type alone.
    return DeviceCapabilities::of(QString(), chipType).has(DeviceCapabilities::WritesFullCombination);
}

QString combinationName(const QString &alias)
{
    // Only real modifiers lose their side: "Left Ctrl" becomes "Ctrl", but another key whose name
    // starts with "Left " keeps its full name.
    return isModifierAlias(alias) ? withoutSide(alias) : alias;
}

QVariantMap picked(const QVariantMap &control)
{
    // Only these fields are carried over; anything else the control holds is dropped, and a
    // missing one becomes 0 or an empty string.
    QVariantMap out{{QStringLiteral("code"), number(control, "code")},
                    {QStringLiteral("type"), number(control, "type")},
                    {QStringLiteral("stype"), number(control, "stype")},
                    {QStringLiteral("alias"), textOf(control, "alias")},
                    {QStringLiteral("img"), textOf(control, "img")}};
    // A ready-made shortcut has a single code and mCode, but shownFromPick and the writer read
    // lists. Code 6 with mCode 1 becomes codeList [6] and mCodeList [1].
    if (number(control, "type") == 15) {
        out.insert(QStringLiteral("codeList"), QVariantList{number(control, "code")});
        out.insert(QStringLiteral("mCodeList"), QVariantList{number(control, "mCode")});
    }
    return out;
}

QVariantMap shownFromDevice(const MouseKeyInfo &key, int keyType, const QVariantMap &info,
                            const QVector<KeyCodeInfo> &table, const CharModel &ai)
{
    // Buttons that still do their own job show only their name.
    auto function = [&](const KeyCodeInfo &entry) {
        if (entry.type == key.type && entry.code == key.code)
            return state("default");
        return showing("mouse", entry.alias);
    };
    // keyType selects which field of info is read, so each case relies on a different key of the
    // report.
    switch (keyType) {
    case 0:
        return state("disable");
    case 1:
        // Only the first reported code names the button; an empty list looks up code 0.
        return showing(
            "keyboard",
            lookup(table, info.value(QStringLiteral("KeyCodeList")).toList().value(0).toInt(), 1).alias);
    case 2:
        // The name is set to an empty string on purpose, so that text from an earlier function
        // does not stay beside the icon.
        return {{QStringLiteral("keyFuncName"), QString()},
                {QStringLiteral("keyFuncIcon"), lookup(table, number(info, "KeyCode"), 2).image},
                {QStringLiteral("state"), QStringLiteral("multimedia")}};
    case 4: {
        const KeyCodeInfo entry =
            lookup(table, info.value(QStringLiteral("MouseKeyList")).toList().value(0).toInt(), 4);
        // Unlike the lambda above, this also gives the alias when the button is in its default
        // state.
        return showing(entry.type == key.type && entry.code == key.code ? "default" : "mouse", entry.alias);
    }
    case 6:
        return function(lookup(table, number(info, "VerticalRoller"), 6));
    case 7:
        return function(lookup(table, number(info, "HorizontalRoller"), 7));
    case 8:
        // The report carries an id and no name, so keyFuncName is not set here. shownFromPick has
        // the MacroInfo and sets both.
        return {{QStringLiteral("macroID"), number(info, "MacroID")},
                {QStringLiteral("state"), QStringLiteral("macro")}};
    case 15: {
        const QVariantList codes = info.value(QStringLiteral("KeyCodeList")).toList();
        const QVariantList modifiers = info.value(QStringLiteral("ModifyKeyList")).toList();
        int used = 0;
        int code = 0;
        // Zero codes are not counted as keys: codes [0, 6, 0] give used 1 and code 6, which can
        // still match a shortcut.
        for (const QVariant &c : codes) {
            if (c.toInt() != 0) {
                ++used;
                code = c.toInt();
            }
        }
        if (used == 1 && modifiers.size() == 1) {
            const QVariantMap known = shortcut(table, code, modifiers.at(0).toInt());
            if (!known.isEmpty())
                return known;
        }
        QString text;
        // Modifiers come first so that the text reads in the usual order. "Left Ctrl" and "C"
        // build up "Ctrl+C+", and a code without an alias adds neither text nor plus sign.
        for (const QVariant &c : modifiers + codes) {
            const QString alias = combinationName(lookup(table, c.toInt(), 1).alias);
            text += alias;
            if (!alias.isEmpty())
                text += QLatin1Char('+');
        }
        // Removes the last plus sign, giving "Ctrl+C"; an empty text stays empty.
        text.chop(1);
        return showing("mouse", text);
    }
    case 50:
    case 52:
        return function(lookup(table, number(info, "KeyCode"), keyType));
    case 51:
        // Type 51 is shown as "mouse" without a test for the button's own function.
        return showing("mouse", lookup(table, number(info, "KeyCode"), 51).alias);
    case 55: {
        // These names come from the AI model and not from the key table. The subtype takes part in
        // the default test, because entries may share a type and code.
        const CharItem entry = ai.findItem(55, number(info, "Type"), number(info, "SubType"));
        if (entry.type == key.type && entry.code == key.code && entry.stype == key.stype)
            return state("default");
        return showing("mouse", entry.alias);
    }
    default:
        return state("mouse");
    }
}

QVariantMap shownFromPick(const MouseKeyInfo &key, int keyType, const QVariantMap &picked,
                          const MacroInfo &macro, const QString &combination,
                          const QVector<KeyCodeInfo> &table)
{
    // Type 53 shows the default state whatever its code. Otherwise code, type and stype must all
    // equal the button's own, so picking a button's original function by hand also brings it back
    // to "default".
    if (keyType == 53 ||
        (number(picked, "code") == key.code && keyType == key.type && number(picked, "stype") == key.stype))
        return showing("default", textOf(picked, "alias"));
    switch (keyType) {
    case 0:
        return state("disable");
    case 1:
        return showing("keyboard", textOf(picked, "alias"));
    case 2:
        return {{QStringLiteral("keyFuncName"), textOf(picked, "name")},
                {QStringLiteral("keyFuncIcon"), textOf(picked, "img")},
                {QStringLiteral("state"), QStringLiteral("multimedia")}};
    case 4:
    case 6:
    case 7:
    case 50:
    case 51:
    case 52:
    case 55:
        return showing("mouse", textOf(picked, "alias"));
    case 8:
        // Only type 8 reads macro, so callers may pass an empty MacroInfo for the other types.
        return {{QStringLiteral("state"), QStringLiteral("macro")},
                {QStringLiteral("keyFuncName"), macro.name},
                {QStringLiteral("macroID"), macro.id}};
    case 15: {
        const QVariantList codes = picked.value(QStringLiteral("codeList")).toList();
        const QVariantList modifiers = picked.value(QStringLiteral("mCodeList")).toList();
        // The list sizes decide here and zeros are counted, unlike in shownFromDevice: codes [6,
        // 0] with one modifier skip the shortcut and show the combination text.
        if (codes.size() == 1 && modifiers.size() == 1) {
            const QVariantMap known = shortcut(table, codes.at(0).toInt(), modifiers.at(0).toInt());
            if (!known.isEmpty())
                return known;
        }
        return showing("keyboard", combination);
    }
    default:
        return state("mouse");
    }
}

QString rollerRefusal(int chipType, int keyType, const QVariantMap &picked)
{
    // With this capability the wheel takes types 6 and 7 only, and the finer checks below are not
    // reached.
    if (DeviceCapabilities::of(QString(), chipType).has(DeviceCapabilities::ReducedKeyFunctions)) {
        if (keyType != 6 && keyType != 7)
            return QCoreApplication::translate("MSRemapManager",
                                               "Only the roller supports roller-related functions");
        return {};
    }
    // From here on the list names what is refused, so a type or code that is not mentioned is
    // accepted. Type 52 with code 1, for example, passes.
    const int code = number(picked, "code");
    if (keyType == 8)
        return QCoreApplication::translate("MSRemapManager", "The roller doesn't supports macro functions");
    if (keyType == 50)
        return QCoreApplication::translate("MSRemapManager",
                                           "The roller can't be set as DPI-related functions");
    if (keyType == 51 && code == 1)
        return QCoreApplication::translate("MSRemapManager", "The roller can't be set as Sniper button");
    if (keyType == 51 && code == 2)
        return QCoreApplication::translate("MSRemapManager", "The roller can't be set as Fire button");
    if (keyType == 52 && code == 0)
        return QCoreApplication::translate("MSRemapManager", "The roller doesn't supports DIY function");
    if (keyType == 52 && code == 2)
        return QCoreApplication::translate("MSRemapManager", "The roller doesn't supports Config cycle");
    if (keyType == 52 && code == 3)
        return QCoreApplication::translate("MSRemapManager", "The roller doesn't supports Dongle cycle");
    return {};
}

QVariantMap keyInfo(int keyType, const QVariantMap &picked)
{
    const int code = number(picked, "code");
    switch (keyType) {
    case 0:
        // Disabling writes an explicit KeyCode of 0, so the map is not empty and the writer still
        // adds it to the record.
        return {{QStringLiteral("KeyCode"), 0}};
    case 1:
        return {{QStringLiteral("KeyCodeList"), QVariantList{code}}};
    case 2:
    case 50:
    case 51:
    case 52:
    case 53:
        return {{QStringLiteral("KeyCode"), code}};
    case 4:
    case 6:
    case 7:
        // The three mouse types share one layout, with the fields of the other two left neutral.
        // Type 6 with code 1 gives an empty MouseKeyList, VerticalRoller 1 and HorizontalRoller 0.
        return {{QStringLiteral("MouseKeyList"), keyType == 4 ? QVariantList{code} : QVariantList()},
                {QStringLiteral("X"), 0},
                {QStringLiteral("Y"), 0},
                {QStringLiteral("VerticalRoller"), keyType == 6 ? code : 0},
                {QStringLiteral("HorizontalRoller"), keyType == 7 ? code : 0}};
    case 55:
        return {{QStringLiteral("Type"), code}, {QStringLiteral("SubType"), number(picked, "stype")}};
    default:
        // Types 8 and 15 end here too; MsRemapWriter::write replaces the empty map with its own.
        return {};
    }
}
} // namespace MsRemapRules
