#pragma once
#include <QString>
#include <QVariantMap>

// The press and release flags of one DKS slot and the rules the DKS editor keeps them by. Points
// are numbered 1 to 4: down at 0.2 mm, down at the bottom, up from the bottom, up at 0.2 mm.
namespace dks
{
struct Flags {
    int press[5] = {0, 0, 0, 0, 0};   // [1..4]
    int release[5] = {0, 0, 0, 0, 0}; // [1..4]
};

// The slot keys of the pending DKS info: "positionOnePress", "positionOneRelease", ...
QString pressKey(int point);
QString releaseKey(int point);

Flags flagsOf(const QVariantMap &slot);
void writeFlags(QVariantMap &slot, const Flags &flags);

// The slider of the button at point p now ends at point n (n >= p).
void applyRelease(Flags &flags, int p, int n);
// The slider of the button at point p leaves point old.
void undoRelease(Flags &flags, int p, int old);
// The character leaves the button at point p. Returns false when no press is left: the slot goes.
bool removePress(Flags &flags, int p);
// Where the slider of button k ends for a slot loaded from the device; current when nowhere.
int loadedReleasePosition(const Flags &flags, int k, int current);
} // namespace dks
