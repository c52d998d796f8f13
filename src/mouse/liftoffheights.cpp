/*
 * Keeps the list of lift-off heights and finds a height's index in it, comparing with a tolerance
 * so that a list differing only by rounding is not taken as new.
 */
#include "mouse/liftoffheights.h"

#include "core/setifchanged.h"

#include <QtMath>

namespace
{
bool sameHeight(double a, double b)
{
    // Sums such as 1.1 + 0.1 are a few ulps off the listed 1.2.
    return qAbs(a - b) < 1e-6;
}
} // namespace

LiftOffHeights::LiftOffHeights(QObject *parent) : QObject(parent)
{
    // Dividing whole tenths gives eleven entries, each rounded once; adding 0.1 step by step would
    // pile up rounding errors.
    for (int tenth = 10; tenth <= 20; ++tenth)
        m_heights.append(tenth / 10.0);
}

ORVANE_PLAIN_SETTER(LiftOffHeights, int, setSilentHeight, m_index, silentHeightChanged)
ORVANE_PLAIN_SETTER(LiftOffHeights, bool, setReported, m_reported, reportedChanged)

void LiftOffHeights::setSilentHeightList(const QVariantList &list)
{
    // Lists of different length skip the loop, which keeps at(i) within both.
    bool same = list.size() == m_heights.size();
    for (int i = 0; same && i < list.size(); ++i)
        same = sameHeight(list.at(i).toDouble(), m_heights.at(i).toDouble());
    if (same)
        return;
    m_heights = list;
    emit silentHeightListChanged();
}

int LiftOffHeights::indexOf(double height) const
{
    for (int i = 0; i < m_heights.size(); ++i) {
        if (sameHeight(m_heights.at(i).toDouble(), height))
            return i;
    }
    return -1;
}
