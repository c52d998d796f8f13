/*
 * Keeps the rows in a vector and serves them to views by role. Row numbers are checked before the
 * vector is touched, so an index outside the list yields an empty value, false or no change.
 * Adding, removing and clearing run between the matching begin and end calls, which let views keep
 * their indexes in step; a change within a row goes through setData.
 */
#include "account/configuremodel.h"

ConfigureModel::ConfigureModel(QObject *parent) : QAbstractListModel(parent) {}

int ConfigureModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

QVariant ConfigureModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case IdRole:
        return row.id;
    case ConfigTypeRole:
        return row.configType;
    default:
        return {};
    }
}

bool ConfigureModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return false;
    Row &row = m_rows[index.row()];
    switch (role) {
    case NameRole:
        row.name = value.toString();
        break;
    case IdRole:
        row.id = value.toInt();
        break;
    case ConfigTypeRole:
        row.configType = value.toInt();
        break;
    default:
        return false;
    }
    // Sent even when the new value equals the old one; it names only the role written, so views
    // need not read the others again.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> ConfigureModel::roleNames() const
{
    return {{NameRole, "name"}, {IdRole, "id"}, {ConfigTypeRole, "configType"}};
}

void ConfigureModel::addItem(int id, QString name, int configType)
{
    // First and last are both the new row's position: with three rows present, the fourth goes in
    // at 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({name, id, configType});
    endInsertRows();
}

void ConfigureModel::removeItem(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.removeAt(index);
    endRemoveRows();
}

void ConfigureModel::updateItem(int index, int id, QString name)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Two writes mean two dataChanged signals, and a listener on the first sees the new id beside
    // the old name. The configType stays as it was.
    setData(this->index(index), id, IdRole);
    setData(this->index(index), name, NameRole);
}

void ConfigureModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int ConfigureModel::idAt(int row) const
{
    // An add tile also has id -1, so the result alone does not tell it from a row outside the
    // list.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : -1;
}

QString ConfigureModel::nameAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).name : QString();
}
