#pragma once
#include "station/screenmodels.h"

#include <QVariantList>
#include <QVector>

// The order in which the station shows its pictures, as the pages list it: one {imgID, name, path}
// entry per shown picture. Knows no device; deviceOrder() is what the station is sent.
class ScreenPlayOrder
{
public:
    // The last of the user's picture slots (0 is the home page).
    static constexpr int kLastSlot = 7;

    static QVariantMap entry(int id, const QString &name, const QString &path);

    const QVariantList &entries() const { return m_entries; }
    QVariantList &entries() { return m_entries; }
    // The position of the entry of that slot; -1 when it is not shown.
    int positionOf(int id) const;
    // Sets one field ("name", "path") of the entry of that slot; false when it is not shown.
    bool setField(int id, const QString &field, const QString &value);

    // The station's list: the shown rows in this order, then the slots no row carries, then the
    // hidden rows by slot. shownCount takes the number of shown rows.
    QVariantList deviceOrder(const QVector<CustomDisplayTextInfo> &rows, int *shownCount) const;

private:
    QVariantList m_entries;
};
