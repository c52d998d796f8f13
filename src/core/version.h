#pragma once
#include <QString>

namespace Version
{

// What an empty version means to a comparison.
enum class Empty {
    // Never newer, nor older: a device that reports nothing is offered nothing.
    NeverOlder,
    // One part that reads 0: any version with a non-zero part is newer than an unreported one, so a
    // part the device does not report a version of is offered its update.
    ReadsZero,
};

// True when remote is a later dotted version than current ("1.10" > "1.9"). A missing part or one
// that is not a number counts 0.
bool isNewer(const QString &remote, const QString &current, Empty empty = Empty::NeverOlder);

} // namespace Version
