/*
 * Holds the cloud profile rows in a flat list that views read by role. Changes go through methods
 * that announce them to attached views, so the rows must not be altered in another way. Row
 * numbers move when a row is removed; a caller that waits for an answer keeps the id and asks
 * rowOfId() for the row afterwards.
 */
#include "account/cloudprofilemodel.h"

#include <QDebug>

int CloudProfileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CloudProfileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    // The roles start at 0, the number of Qt::DisplayRole, so a view asking for display text gets
    // the id.
    switch (role) {
    case IdRole:
        return row.id;
    case DeviceRole:
        return row.device;
    case ProfileRole:
        return row.profile;
    case DateRole:
        return row.date;
    case PathRole:
        return row.path;
    default:
        return {};
    }
}

bool CloudProfileModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return false;
    Row &row = m_rows[index.row()];
    switch (role) {
    case IdRole:
        row.id = value.toInt();
        break;
    case DeviceRole:
        row.device = value.toString();
        break;
    case ProfileRole:
        row.profile = value.toString();
        break;
    case DateRole:
        row.date = value.toString();
        break;
    case PathRole:
        row.path = value.toString();
        break;
    default:
        return false;
    }
    // Only the changed role is named, so views need not fetch the others again.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> CloudProfileModel::roleNames() const
{
    return {{IdRole, "ID"},
            {DeviceRole, "device"},
            {ProfileRole, "profile"},
            {DateRole, "date"},
            {PathRole, "path"}};
}

void CloudProfileModel::addItem(int id, const QString &device, const QString &profile, const QString &date,
                                const QString &path)
{
    // The new row's number is the size before the append: with 3 rows it is 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(Row{id, device, profile, date, path});
    endInsertRows();
}

void CloudProfileModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CloudProfileModel::removeAtIndex(int index)
{
    if (index < 0 || index >= m_rows.size()) {
        qDebug().noquote() << "[ERROR]CloudProfileModel::removeAtIndex() Invalid index: " << index;
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.remove(index);
    endRemoveRows();
}

int CloudProfileModel::rowOfId(int id) const
{
    // The first row wins if an id occurs twice.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == id)
            return row;
    }
    return -1;
}
