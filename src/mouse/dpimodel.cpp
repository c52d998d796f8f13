/*
 * Holds the DPI levels as rows for the views. setList replaces them all with a reset, append and
 * deleteAtIndex announce a single row so that views can keep the others, and setData changes one
 * field. Editing what list returns has no effect on the model until it is handed back through
 * setList.
 */
#include "mouse/dpimodel.h"

#include "mouse/mouselog.h"

DpiModel::DpiModel(QObject *parent) : QAbstractListModel(parent) {}

DpiModel::~DpiModel() = default;

int DpiModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant DpiModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // Covers the row -1 of an invalid index as well.
    if (row < 0 || row >= m_rows.size()) {
        qCDebug(lcMouse) << "[ERROR]DpiModel::data() Invalid index: " << row;
        return {};
    }
    const DpiInfo &info = m_rows.at(row);
    switch (role) {
    case IdRole:
        return info.id;
    case DpiXRole:
        return info.dpiX;
    case DpiYRole:
        return info.dpiY;
    case OpenXYRole:
        return info.openXY;
    default:
        qCDebug(lcMouse) << "[ERROR]DpiModel::data() Invalid role name: " << role;
        return {};
    }
}

bool DpiModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_rows.size()) {
        qCDebug(lcMouse) << "[ERROR]DpiModel::setData() Invalid index: " << row;
        return false;
    }
    DpiInfo &info = m_rows[row];
    switch (role) {
    case IdRole:
        info.id = value.toInt();
        break;
    case DpiXRole:
        info.dpiX = value.toInt();
        break;
    case DpiYRole:
        info.dpiY = value.toInt();
        break;
    case OpenXYRole:
        info.openXY = value.toBool();
        break;
    default:
        qCDebug(lcMouse) << "[ERROR]DpiModel::setData() Invalid role name: " << role;
        return false;
    }
    // Names the one changed role, so views need not read the rest of the row again.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> DpiModel::roleNames() const
{
    return {{IdRole, "Id"}, {DpiXRole, "DpiX"}, {DpiYRole, "DpiY"}, {OpenXYRole, "OpenXY"}};
}

void DpiModel::setList(const QVector<DpiInfo> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

QVector<DpiInfo> DpiModel::list() const
{
    return m_rows;
}

void DpiModel::append(int dpiX, int dpiY, bool openXY)
{
    const int row = m_rows.size();
    // Both bounds are inclusive, so row, row announces one new row, and Qt wants this before the
    // vector changes. With three rows present, the new one gets position 3 and id 3.
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append({row, dpiX, dpiY, openXY});
    endInsertRows();
}

bool DpiModel::deleteAtIndex(int index)
{
    // The test is <= 0 and not < 0 in order to protect the add cell. Deleting row 1 of the ids 0,
    // 1, 2 leaves 0, 2, so an id is not a row number afterwards.
    if (index <= 0 || index >= m_rows.size()) {
        qCDebug(lcMouse) << "[ERROR]DpiModel::deleteAtIndex() Invalid index: " << index;
        return false;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.remove(index);
    endRemoveRows();
    return true;
}
