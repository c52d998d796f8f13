/*
 * Keeps an ordered list of text rows and serves it to item views and QML through four roles. Rows
 * are appended one at a time or dropped all together, and an existing row can be edited in place.
 * These changes are announced through the Qt model signals, so attached views follow them without
 * polling.
 */
#include "device/overviewmodel.h"

#include "device/devicelog.h"

#include <QDebug>

OverviewModel::OverviewModel(QObject *parent) : QAbstractListModel(parent) {}

void OverviewModel::addItem(const QString &key, const QString &value, const QString &state,
                            const QString &url)
{
    const int row = m_items.size();
    // The new row's index is the size before the append: with three rows stored, row 3 is
    // announced as both first and last. The announcement has to come before m_items changes.
    beginInsertRows(QModelIndex(), row, row);
    m_items.append({key, value, state, url});
    endInsertRows();
}

void OverviewModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int OverviewModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant OverviewModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid QModelIndex has row -1 and ends here too.
    if (row < 0 || row >= m_items.size()) {
        qCDebug(lcDevice) << "[ERROR]OverviewModel::data() Invalid index: " << row;
        return {};
    }
    const OverviewItem &item = m_items.at(row);
    switch (role) {
    case KeyRole:
        return item.key;
    case ValueRole:
        return item.value;
    case StateRole:
        return item.state;
    case UrlRole:
        return item.url;
    default:
        qCDebug(lcDevice) << "[ERROR]OverviewModel::data() Invalid role name: " << role;
        return {};
    }
}

bool OverviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size()) {
        qCDebug(lcDevice) << "[ERROR]OverviewModel::setData() Invalid index: " << row;
        return false;
    }
    OverviewItem &item = m_items[row];
    switch (role) {
    case KeyRole:
        item.key = value.toString();
        break;
    case ValueRole:
        item.value = value.toString();
        break;
    case StateRole:
        item.state = value.toString();
        break;
    case UrlRole:
        item.url = value.toString();
        break;
    default:
        qCDebug(lcDevice) << "[ERROR]OverviewModel::setData() Invalid role name: " << role;
        return false;
    }
    // Naming the one role lets views refresh just that text.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> OverviewModel::roleNames() const
{
    // Roles count from 0, so KeyRole equals Qt::DisplayRole and a plain view shows the key.
    return {{KeyRole, "key"}, {ValueRole, "value"}, {StateRole, "state"}, {UrlRole, "url"}};
}
