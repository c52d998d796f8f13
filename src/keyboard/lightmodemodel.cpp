/*
 * Holds a flat list of effect rows and exposes it to views by named roles. Row changes are wrapped
 * in the begin/end calls of QAbstractListModel, so attached views stay in step with m_rows.
 */
#include "keyboard/lightmodemodel.h"

#include <QDebug>

LightModeModel::LightModeModel(QObject *parent) : QAbstractListModel(parent) {}

int LightModeModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant LightModeModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        qDebug() << "[ERROR]LightModeModel::data() Invalid index: " << index.row();
        return {};
    }
    const LightModeInfo &row = m_rows.at(index.row());
    // The role numbers 0 to 2 coincide with Qt's display, decoration and edit roles, so a view
    // asking for the display role gets the id.
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case TypeRole:
        return row.type;
    default:
        qDebug() << "[ERROR]LightModeModel::data() Invalid role name: " << role;
        return {};
    }
}

bool LightModeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != IdRole && role != NameRole && role != TypeRole) {
        qDebug() << "[ERROR]LightModeModel::setData() Invalid role name: " << role;
        return false;
    }
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        qDebug() << "LightModeModel::setData() row out of range:" << index.row();
        return false;
    }
    LightModeInfo &row = m_rows[index.row()];
    if (role == IdRole)
        row.id = value.toInt();
    else if (role == NameRole)
        row.name = value.toString();
    else
        row.type = value.toInt();
    // Only the changed role is announced; the signal is sent even when the new value equals the
    // old.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> LightModeModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {TypeRole, "type"}};
}

void LightModeModel::append(int id, const QString &name, int type)
{
    // The range is inclusive and must be given before the change: with 3 rows, the new one is
    // announced as 3 to 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({id, name, type});
    endInsertRows();
}

// Returns a copy, which stays valid after the list is replaced.
LightModeInfo LightModeModel::getItem(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return {};
    return m_rows.at(index);
}

void LightModeModel::setList(const QVector<LightModeInfo> &list)
{
    // A reset makes views discard their indexes and read all rows again, so selections have to be
    // set anew by the caller.
    beginResetModel();
    m_rows = list;
    endResetModel();
}

void LightModeModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

bool LightModeModel::deleteAtIndex(int index)
{
    if (index < 0 || index >= m_rows.size()) {
        qDebug() << "LightModeModel::deleteAtIndex() index out of range:" << index;
        return false;
    }
    // Announced while the row still exists, as Qt requires.
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.removeAt(index);
    endRemoveRows();
    return true;
}
