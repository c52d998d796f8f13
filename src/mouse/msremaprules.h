#pragma once
#include "device/keyboarddatahandler.h"
#include "device/mousekeyinfo.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

class CharModel;
struct MacroInfo;

// The mouse remap page's rules as data in, data out: what a button shows for what the device
// reports or for a function just assigned, which functions the wheel refuses, and the key info a
// function writes. A function ("picked") is a map of code, type, stype, alias and img; a key
// combination adds codeList and mCodeList, a macro carries its index. What a button shows is a
// map of the fields that change: "state", "keyFuncName", "keyFuncIcon", "macroID".
namespace MsRemapRules
{
// The translation context of the page's function names.
inline constexpr char kContext[] = "MSRemapManager";

bool isRollerName(const QString &name);
bool isModifierAlias(const QString &alias);
bool needsFullCombination(int chipType);
// How a combination names a key: modifiers without their side ("Ctrl").
QString combinationName(const QString &alias);

// A palette control's function as the page hands it over (code, type, stype, alias, img, mCode).
QVariantMap picked(const QVariantMap &control);
// What button key shows when the device reports keyType with info.
QVariantMap shownFromDevice(const MouseKeyInfo &key, int keyType, const QVariantMap &info,
                            const QVector<KeyCodeInfo> &table, const CharModel &ai);
// What button key shows once keyType with picked is written; combination: the slots' text.
QVariantMap shownFromPick(const MouseKeyInfo &key, int keyType, const QVariantMap &picked,
                          const MacroInfo &macro, const QString &combination,
                          const QVector<KeyCodeInfo> &table);
// Why a wheel refuses keyType with picked on a mouse of chipType; empty when it takes it.
QString rollerRefusal(int chipType, int keyType, const QVariantMap &picked);
// The "KeyInfo" of a write of keyType with picked; macros (8) and combinations (15) are built by
// their writer.
QVariantMap keyInfo(int keyType, const QVariantMap &picked);
} // namespace MsRemapRules
