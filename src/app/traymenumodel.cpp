/*
 * Keeps the tray menu's rows in one flat list for QML. Every change is wrapped in the begin and
 * end calls that keep attached views in step. Switch states are changed either for one row, with a
 * small notice, or across all rows, with a full reset.
 */
#include "app/traymenumodel.h"

TrayMenuModel::TrayMenuModel(QObject *parent) : QAbstractListModel(parent) {}

void TrayMenuModel::addItem(const QString &group, int buttonIndex, const QString &typeImage,
                            const QString &name, const QString &battery, const QString &connectType,
                            int batteryStatus, const QString &curConfigName, bool isActive)
{
    // Taken before appending, because beginInsertRows() needs the new row's number while the list
    // is still unchanged.
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(
        {group, buttonIndex, typeImage, name, battery, connectType, batteryStatus, curConfigName, isActive});
    endInsertRows();
}

void TrayMenuModel::insertItem(const QString &group, int buttonIndex, const QString &typeImage,
                               const QString &name, const QString &battery, const QString &connectType,
                               int batteryStatus, const QString &curConfigName, bool isActive)
{
    // New rows go directly below the first, or to row 0 in an empty model. Inserting C and then D
    // into A, B gives A, D, C, B.
    const int row = qMin(m_rows.size(), 1);
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, {group, buttonIndex, typeImage, name, battery, connectType, batteryStatus,
                        curConfigName, isActive});
    endInsertRows();
}

void TrayMenuModel::removeItem(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.remove(index);
    endRemoveRows();
}

void TrayMenuModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void TrayMenuModel::updateActiveState(int index, bool isActive)
{
    // An unchanged state sends no notice.
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).isActive == isActive)
        return;
    m_rows[index].isActive = isActive;
    const QModelIndex at = createIndex(index, 0);
    emit dataChanged(at, at, {IsActiveRole});
}

void TrayMenuModel::setActiveDeviceByName(const QString &deviceName)
{
    beginResetModel();
    // Every row with this name is switched on and the others off, so a name found nowhere switches
    // all off.
    for (Row &row : m_rows)
        row.isActive = row.name == deviceName;
    endResetModel();
    if (!m_rows.isEmpty())
        emit dataChanged(createIndex(0, 0), createIndex(m_rows.size() - 1, 0), {IsActiveRole});
}

void TrayMenuModel::updateActiveStates(int activeIndex, bool checked)
{
    beginResetModel();
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].isActive = i == activeIndex && checked;
    endResetModel();
}

int TrayMenuModel::rowCount(const QModelIndex &) const
{
    // The parent is ignored, as the rows have no children.
    return m_rows.size();
}

QVariant TrayMenuModel::data(const QModelIndex &index, int role) const
{
    // Checked because a view may ask with an index that is no longer valid.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case GroupRole:
        return r.group;
    case ButtonIndexRole:
        return r.buttonIndex;
    case TypeImageRole:
        return r.typeImage;
    case NameRole:
        return r.name;
    case BatteryRole:
        return r.battery;
    case ConnectTypeRole:
        return r.connectType;
    case BatteryStatusRole:
        return r.batteryStatus;
    case CurConfigNameRole:
        return r.curConfigName;
    case IsActiveRole:
        return r.isActive;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrayMenuModel::roleNames() const
{
    // QML delegates use these exact spellings, mixed styles included, so renaming one breaks its
    // bindings.
    return {{GroupRole, "group"},
            {ButtonIndexRole, "buttonIndex"},
            {TypeImageRole, "type_image"},
            {NameRole, "name"},
            {BatteryRole, "battery"},
            {ConnectTypeRole, "connect_type"},
            {BatteryStatusRole, "batteryStatus"},
            {CurConfigNameRole, "curConfigName"},
            {IsActiveRole, "isActive"}};
}
