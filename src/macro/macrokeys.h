#pragma once
#include "device/keyboarddatahandler.h"

#include <QString>
#include <QVector>

// Finding recorded keys in the key-code table by their Windows codes, and naming them.
namespace MacroKeys
{

// Whether one "sys_code"."windows" text of the table matches a key event: "vk", "vk:scan" or
// "vk:scan:downFlags,upFlags" in hexadecimal; "NULL" and empty texts match nothing.
bool sysCodeMatches(const QString &sysCode, int vk, int scan, bool down, int flags);

// The row of the keyboard-key or mouse-button entry (type 1 or 4) matching the event; -1 for none.
int findBySysCode(const QVector<KeyCodeInfo> &table, int vk, int scan, bool down, int flags);

// The keypad digits read "Num 1" .. "Num 0" (codes 89..98); other keys their alias.
QString keyName(int keyCode, const QString &alias);

} // namespace MacroKeys
