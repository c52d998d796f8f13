/*
 * Translates the flags of four key travel points between a QVariantMap slot and a Flags struct,
 * and edits them as the sliders change. A press flag marks where a button's action starts, a
 * release flag where a hold ends. flagsOf() and writeFlags() are the two ends of an edit, with
 * applyRelease(), undoRelease() or removePress() working on the struct in between. Points index
 * the arrays directly, from 1.
 */
#include "keyboard/dksrules.h"

namespace dks
{
namespace
{
// Entry 0 serves points outside 1 to 4, so the lookup stays within the array.
const char *const kPointNames[] = {"", "One", "Two", "Three", "Four"};

bool validPoint(int point)
{
    return point >= 1 && point <= 4;
}
} // namespace

QString pressKey(int point)
{
    return QStringLiteral("position%1Press").arg(QLatin1String(kPointNames[validPoint(point) ? point : 0]));
}

QString releaseKey(int point)
{
    return QStringLiteral("position%1Release").arg(QLatin1String(kPointNames[validPoint(point) ? point : 0]));
}

Flags flagsOf(const QVariantMap &slot)
{
    Flags flags;
    for (int k = 1; k <= 4; ++k) {
        // A missing key reads as 0 and a nonzero number becomes 1, so the later comparisons with 1
        // hold.
        flags.press[k] = slot.value(pressKey(k)).toInt() != 0 ? 1 : 0;
        flags.release[k] = slot.value(releaseKey(k)).toInt() != 0 ? 1 : 0;
    }
    return flags;
}

void writeFlags(QVariantMap &slot, const Flags &flags)
{
    for (int k = 1; k <= 4; ++k) {
        slot.insert(pressKey(k), flags.press[k]);
        slot.insert(releaseKey(k), flags.release[k]);
    }
}

void applyRelease(Flags &f, int p, int n)
{
    if (n == 1) {
        f.release[1] = 1;
        return;
    }
    if (!validPoint(n))
        return;
    // A hold that starts at n and runs on keeps going through it.
    if (p < n && f.press[n] == 1 && f.release[n] == 0)
        return;
    f.release[n] = 1;
}

void undoRelease(Flags &f, int p, int old)
{
    if (old == 1) {
        f.release[1] = 0;
        return;
    }
    if (!validPoint(old))
        return;
    // A tap at old placed from that point's own button stays.
    if (p < old && f.press[old] == 1 && f.release[old] == 1)
        return;
    f.release[old] = 0;
}

bool removePress(Flags &f, int p)
{
    if (!validPoint(p))
        return true;
    int *P = f.press;
    int *R = f.release;
    P[p] = 0;
    // The release flags are not tidied here, because the caller drops the whole slot.
    if (P[1] == 0 && P[2] == 0 && P[3] == 0 && P[4] == 0)
        return false;
    switch (p) {
    case 1:
        R[1] = 0;
        // Clears the nearest release the removed hold could have ended at, but does not look past
        // the next press: with P[4] = 1 and R[3] = 1, R[3] goes.
        if (P[2] == 0 && R[2] == 1)
            R[2] = 0;
        else if (P[2] == 0 && P[3] == 0 && R[3] == 1)
            R[3] = 0;
        else if (P[2] == 0 && P[3] == 0 && P[4] == 0 && R[4] == 1)
            R[4] = 0;
        break;
    case 2:
        if (R[2] == 1 && ((P[1] == 1 && R[1] == 1) || P[1] == 0))
            R[2] = 0;
        if (P[3] == 0 && R[3] == 1)
            R[3] = 0;
        else if (P[3] == 0 && P[4] == 0 && R[4] == 1)
            R[4] = 0;
        // A hold from 1 that ran into the removed press now ends at 2.
        if (P[1] == 1 && R[1] == 0)
            R[2] = 1;
        break;
    case 3:
        if (R[3] == 1 &&
            ((P[2] == 1 && R[2] == 1) || (P[1] == 1 && (R[1] == 1 || R[2] == 1)) || (P[1] == 0 && P[2] == 0)))
            R[3] = 0;
        if (P[4] == 0 && R[4] == 1)
            R[4] = 0;
        if (P[2] == 1 && R[2] == 0)
            R[3] = 1;
        break;
    case 4:
        if (R[4] == 1 &&
            ((P[3] == 1 && R[3] == 1) || (P[2] == 1 && (R[2] == 1 || R[3] == 1)) ||
             (P[1] == 1 && (R[1] == 1 || R[2] == 1 || R[3] == 1)) || (P[1] == 0 && P[2] == 0 && P[3] == 0)))
            R[4] = 0;
        // Must follow the clearing above: with P[1], R[1] and P[3] set and R[3] = 0, R[4] is
        // cleared there and set again here to end the hold from 3.
        if (P[3] == 1 && R[3] == 0)
            R[4] = 1;
        break;
    default:
        break;
    }
    return true;
}

int loadedReleasePosition(const Flags &f, int k, int current)
{
    if (k == 4)
        return 4;
    if (!validPoint(k))
        return current;
    if (f.release[k] == 1)
        return k;
    // With no release at k, the first later flag of either kind ends the hold: press[1] and
    // press[3] alone give 3 for k = 1.
    for (int j = k + 1; j <= 4; ++j) {
        if (f.press[j] == 1 || f.release[j] == 1)
            return j;
    }
    return current;
}
} // namespace dks
