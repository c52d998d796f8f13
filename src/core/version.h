#pragma once
#include <QString>

namespace Version
{

// True when remote is a later dotted version than current ("1.10" > "1.9"). A missing part or one
// that is not a number counts 0; an empty version is never newer, nor older.
bool isNewer(const QString &remote, const QString &current);

} // namespace Version
