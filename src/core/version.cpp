/*
 * Compares dotted versions part by part as numbers, from the left, and the first difference
 * decides.
 */
#include "core/version.h"

#include <QStringList>

namespace Version
{

bool isNewer(const QString &remote, const QString &current, Empty empty)
{
    if (empty == Empty::NeverOlder && (remote.isEmpty() || current.isEmpty()))
        return false;
    const QStringList remoteParts = remote.split(QLatin1Char('.'));
    const QStringList currentParts = current.split(QLatin1Char('.'));
    const int count = qMax(remoteParts.size(), currentParts.size());
    for (int i = 0; i < count; ++i) {
        // value(i) gives an empty string past the end, which converts to 0, so "1.2" and "1.2.0"
        // are equal and neither is newer.
        const qlonglong r = remoteParts.value(i).toLongLong(nullptr, 10);
        const qlonglong c = currentParts.value(i).toLongLong(nullptr, 10);
        if (r != c)
            return r > c;
    }
    return false;
}

} // namespace Version
