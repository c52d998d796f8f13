/*
 * Holds two list models for QML: the applications, and for each one the profiles its devices use.
 * An AppModel row points to a SubConfigModel, which ConfigRole and getConfig lend out and which is
 * deleted with the row, by removeAtIndex, clear or the destructor. Changes to the rows are wrapped
 * in Qt's begin and end calls or followed by dataChanged, which attached views rely on to stay in
 * step.
 */
#include "account/appmodel.h"

#include "account/accountlog.h"

SubConfigModel::SubConfigModel(QObject *parent) : QAbstractListModel(parent) {}

int SubConfigModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invalid root index has rows, an item has none.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant SubConfigModel::data(const QModelIndex &index, int role) const
{
    // An invalid QModelIndex has row -1, so this test catches it too.
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        qCWarning(lcAccount) << "[ERROR]SubConfigModel::data() Invalid index: " << index.row();
        return {};
    }
    const SubConfigInfo &row = m_rows.at(index.row());
    switch (role) {
    case DeviceNameRole:
        return row.deviceName;
    case DeviceTypeRole:
        return row.deviceType;
    case ConfigIDRole:
        return row.configID;
    case ConfigNameRole:
        return row.configName;
    default:
        qCWarning(lcAccount) << "[ERROR]SubConfigModel::data() Invalid role: " << role;
        return {};
    }
}

// A call without a role passes Qt::EditRole, which is 2 and so means ConfigIDRole here; the other
// fields need their role named.
bool SubConfigModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return false;
    SubConfigInfo &row = m_rows[index.row()];
    switch (role) {
    case DeviceNameRole:
        row.deviceName = value.toString();
        break;
    case DeviceTypeRole:
        row.deviceType = value.toInt();
        break;
    case ConfigIDRole:
        row.configID = value.toInt();
        break;
    case ConfigNameRole:
        row.configName = value.toString();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

// These names are what QML delegates bind to. A new role needs an entry here as well as its cases
// in data and setData.
QHash<int, QByteArray> SubConfigModel::roleNames() const
{
    return {{DeviceNameRole, "deviceName"},
            {DeviceTypeRole, "deviceType"},
            {ConfigIDRole, "configID"},
            {ConfigNameRole, "configName"}};
}

void SubConfigModel::addConfig(const QString &deviceName, int deviceType, int configID,
                               const QString &configName)
{
    // First and last are both the new row's index: with two rows present, 2 and 2. The call has to
    // come before the append, while rowCount still gives the old number.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({deviceName, deviceType, configID, configName});
    endInsertRows();
}

void SubConfigModel::setConfig(const QString &deviceName, int deviceType, int configID,
                               const QString &configName)
{
    bool matched = false;
    // The loop goes on after a match, since addConfig does not keep a device from having several
    // rows. With rows (A,1), (B,1), (A,1), setting (A,1) changes the first and third; setting
    // (A,2) matches none and appends a fourth.
    for (int i = 0; i < m_rows.size(); ++i) {
        SubConfigInfo &row = m_rows[i];
        if (row.deviceName != deviceName || row.deviceType != deviceType)
            continue;
        row.configID = configID;
        row.configName = configName;
        // Name and type are what the row was found by, so only the other two roles are announced.
        emit dataChanged(index(i), index(i), {ConfigIDRole, ConfigNameRole});
        matched = true;
    }
    if (!matched)
        addConfig(deviceName, deviceType, configID, configName);
}

void SubConfigModel::removeAtIndex(int index)
{
    // Tested before beginRemoveRows, which must not be given a range outside the list.
    if (index < 0 || index >= m_rows.size()) {
        qCWarning(lcAccount).nospace() << "[ERROR]SubConfigModel::removeAtIndex() Invalid index: " << index;
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.removeAt(index);
    endRemoveRows();
}

AppModel::AppModel(QObject *parent) : QAbstractListModel(parent)
{
    // Makes the pointer type known by name at run time, so that QML can receive it from getConfig.
    // Doing so again for a further AppModel changes nothing.
    qRegisterMetaType<SubConfigModel *>("SubConfigModel*");
}

AppModel::~AppModel()
{
    // qAsConst keeps the loop from detaching, which would copy the rows if the vector were shared.
    // Such a copy, taken from apps(), holds the same pointers and not models of its own, so they
    // end here too.
    for (const AppConfigInfo &row : qAsConst(m_rows))
        delete row.config;
}

int AppModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant AppModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        qCWarning(lcAccount) << "[ERROR]AppModel::data() Invalid index: " << index.row();
        return {};
    }
    const AppConfigInfo &row = m_rows.at(index.row());
    switch (role) {
    case AppNameRole:
        return row.appName;
    case AppIconRole:
        return row.appIcon;
    case AppPathRole:
        return row.appPath;
    case WindowTitleRole:
        return row.windowTitle;
    case ConfigRole:
        // The pointer is lent: the row still owns the model, and it is gone once the row is.
        return QVariant::fromValue(row.config);
    default:
        qCWarning(lcAccount) << "[ERROR]AppModel::data() Invalid role: " << role;
        return {};
    }
}

bool AppModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return false;
    AppConfigInfo &row = m_rows[index.row()];
    switch (role) {
    case AppNameRole:
        row.appName = value.toString();
        break;
    case AppIconRole:
        row.appIcon = value.toString();
        break;
    case AppPathRole:
        row.appPath = value.toString();
        break;
    case WindowTitleRole:
        row.windowTitle = value.toString();
        break;
    // ConfigRole ends up here as well: a row's binding list cannot be swapped through setData, so
    // the one given to addApp stays the one that is deleted.
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> AppModel::roleNames() const
{
    return {{AppNameRole, "appName"},
            {AppIconRole, "appIcon"},
            {AppPathRole, "appPath"},
            {WindowTitleRole, "windowTitle"},
            {ConfigRole, "config"}};
}

// config has to come from new and be in no other row, since each row deletes its own. Null is
// allowed, as deleting null does nothing.
void AppModel::addApp(const QString &appName, const QString &appIcon, const QString &appPath,
                      const QString &windowTitle, SubConfigModel *config)
{
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({appName, appIcon, appPath, windowTitle, config});
    endInsertRows();
}

SubConfigModel *AppModel::getConfig(int row) const
{
    if (row < 0 || row >= m_rows.size()) {
        qCWarning(lcAccount).nospace() << "AppModel::getConfig() Invalid row: " << row;
        return nullptr;
    }
    return m_rows.at(row).config;
}

void AppModel::clear()
{
    beginResetModel();
    // Deleted while the rows still hold the pointers; after m_rows.clear() nothing would lead to
    // the models any more.
    for (const AppConfigInfo &row : qAsConst(m_rows))
        delete row.config;
    m_rows.clear();
    endResetModel();
}

void AppModel::removeAtIndex(int index)
{
    if (index < 0 || index >= m_rows.size()) {
        qCWarning(lcAccount).nospace() << "[ERROR]AppModel::removeAtIndex() Invalid index: " << index;
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    // Kept aside because removeAt drops the pointer. The model is deleted only after
    // endRemoveRows, when views have been told that the row is gone, so none is still showing it.
    SubConfigModel *config = m_rows.at(index).config;
    m_rows.removeAt(index);
    endRemoveRows();
    delete config;
}
