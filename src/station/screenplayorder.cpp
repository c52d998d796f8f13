/*
 * Keeps the shown pictures in order and merges them with the display rows into the full list for
 * the station. The entries carry the slot as "imgID" while the station's list uses "ImgID"; map
 * keys are compared with case, so the two must not be mixed.
 */
#include "station/screenplayorder.h"

#include <QSet>

#include <algorithm>

namespace
{
QString key(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

QVariantMap ScreenPlayOrder::entry(int id, const QString &name, const QString &path)
{
    return {{key("imgID"), id}, {key("name"), name}, {key("path"), path}};
}

int ScreenPlayOrder::positionOf(int id) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).toMap().value(key("imgID")).toInt() == id)
            return i;
    }
    return -1;
}

bool ScreenPlayOrder::setField(int id, const QString &field, const QString &value)
{
    const int position = positionOf(id);
    if (position < 0)
        return false;
    // toMap() gives a copy, so the changed map has to be put back into the list.
    QVariantMap changed = m_entries.at(position).toMap();
    changed.insert(field, value);
    m_entries[position] = changed;
    return true;
}

QVariantList ScreenPlayOrder::deviceOrder(const QVector<CustomDisplayTextInfo> &rows, int *shownCount) const
{
    QSet<int> shown;
    QList<int> hidden;
    QSet<int> carried;
    for (const CustomDisplayTextInfo &row : rows) {
        carried.insert(row.itemId);
        if (row.isShow)
            shown.insert(row.itemId);
        else
            hidden.append(row.itemId);
    }
    *shownCount = shown.size();
    QList<int> remaining;
    for (int id = 0; id <= kLastSlot; ++id)
        remaining.append(id);
    // With slots 0 and 3 shown, 5 hidden and the entries in the order 3, 0, the result is 3, 0, 1,
    // 2, 4, 6, 7, 5 and the count is 2.
    QVariantList order;
    for (const QVariant &v : qAsConst(m_entries)) {
        const int id = v.toMap().value(key("imgID")).toInt();
        if (!shown.contains(id))
            continue;
        order.append(QVariantMap{{key("ImgID"), id}});
        // Once taken out, a second entry of the same slot is skipped.
        shown.remove(id);
        remaining.removeAll(id);
    }
    for (const int id : qAsConst(remaining)) {
        if (!carried.contains(id))
            order.append(QVariantMap{{key("ImgID"), id}});
    }
    std::sort(hidden.begin(), hidden.end());
    for (const int id : qAsConst(hidden))
        order.append(QVariantMap{{key("ImgID"), id}});
    return order;
}
