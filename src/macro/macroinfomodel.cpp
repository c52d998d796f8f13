/*
 * Holds the list of macros as rows of id, name and selected flag, and offers them to Qt views
 * through roles. Selection changes go through setData, which announces them with dataChanged,
 * while adding, removing and replacing rows use the begin and end calls that Qt models require
 * around such changes. The model also answers which id and which default name are still free,
 * judging by the rows it currently holds.
 */
#include "macro/macroinfomodel.h"

#include "macro/macrolog.h"

#include <QSet>

MacroInfoModel::MacroInfoModel(QObject *parent) : QAbstractListModel(parent) {}

int MacroInfoModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has children only under the invalid root index; a row itself reports none.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MacroInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isValidRow(index.row())) {
        qCDebug(lcMacro) << "[ERROR]MacroInfoModel::data() Invalid index: " << index.row();
        return {};
    }
    const MacroInfo &row = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case SelectedRole:
        return row.selected;
    default:
        qCDebug(lcMacro) << "[ERROR]MacroInfoModel::data() Invalid role name: " << role;
        return {};
    }
}

bool MacroInfoModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !isValidRow(index.row())) {
        qCDebug(lcMacro) << "[ERROR]MacroInfoModel::setData() Invalid index: " << index.row();
        return false;
    }
    MacroInfo &row = m_rows[index.row()];
    switch (role) {
    case IdRole:
        row.id = value.toInt();
        break;
    case NameRole:
        row.name = value.toString();
        break;
    case SelectedRole:
        row.selected = value.toBool();
        break;
    default:
        qCDebug(lcMacro) << "[ERROR]MacroInfoModel::setData() Invalid role name: " << role;
        return false;
    }
    // Sent even when the new value equals the old one. An id set here is not compared with those
    // of other rows.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> MacroInfoModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {SelectedRole, "selected"}};
}

void MacroInfoModel::setItemSelected(int index, bool selected)
{
    // A row out of range gives an invalid index, which setData logs and rejects.
    setData(this->index(index, 0), selected, SelectedRole);
}

void MacroInfoModel::deselect()
{
    for (int row = 0; row < m_rows.size(); ++row)
        setData(index(row, 0), false, SelectedRole);
}

// A row out of range gives a default-constructed MacroInfo, so check the row first where the
// difference matters.
MacroInfo MacroInfoModel::macroInfoAt(int row) const
{
    return isValidRow(row) ? m_rows.at(row) : MacroInfo();
}

// Selected flags come from the given rows; earlier selections are not carried over.
void MacroInfoModel::resetMacroInfos(const QVector<MacroInfo> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void MacroInfoModel::appendMacroInfo(int id, const QString &name)
{
    // First and last are both the size before the append: with three rows, the new one is
    // announced as row 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({id, name, false});
    endInsertRows();
}

// Gives the first match, or -1 when no row has the id.
int MacroInfoModel::rowOfId(int id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == id)
            return row;
    }
    return -1;
}

bool MacroInfoModel::removeMacroInfoAt(int row)
{
    if (!isValidRow(row))
        return false;
    // Later rows move up by one, so row numbers kept from before no longer fit; rowOfId finds a
    // macro again.
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    return true;
}

bool MacroInfoModel::setMacroName(int row, const QString &name)
{
    if (!isValidRow(row)) {
        qCDebug(lcMacro) << "[ERROR]MacroInfoModel::setMacroName() Invalid index: " << row;
        return true;
    }
    // A reset makes views read all rows again and invalidates model indexes held outside; the
    // selected flags stay, as they live in the rows.
    beginResetModel();
    m_rows[row].name = name;
    endResetModel();
    return true;
}

// The lowest unused id from 0 to maxCount - 1, or -1 when none is left. With ids 0, 1 and 3 and a
// maxCount of 5 it gives 2.
int MacroInfoModel::firstFreeId(int maxCount) const
{
    QSet<int> taken;
    for (const MacroInfo &row : m_rows)
        taken.insert(row.id);
    for (int id = 0; id < maxCount; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return -1;
}

QString MacroInfoModel::nextDefaultName() const
{
    QSet<QString> taken;
    for (const MacroInfo &row : m_rows)
        taken.insert(row.name);
    // Needs no upper bound: the rows are finite, so a free name turns up after at most one try
    // more than there are rows. Gaps are filled first: with Macro1 and Macro3 taken, the result is
    // Macro2.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Macro%1").arg(n);
        if (!taken.contains(name))
            return name;
    }
}
