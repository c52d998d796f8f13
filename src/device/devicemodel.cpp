/*
 * Holds the known devices as a flat Qt list model that QML reads by role name and other code by
 * index or path. Rows are added and removed between the begin and end calls that keep attached
 * views in step, while single fields change through setData, which announces just the changed
 * role. The published count is a separate number from the list's size, so each change to the rows
 * must update it as well. A new field has to be added to get, field, roleNames and, if it is to be
 * editable, setData.
 */
#include "device/devicemodel.h"

#include "device/devicelog.h"

#include <QDebug>

namespace
{
// A list of 3 accepts 0 to 2; an empty list accepts nothing.
bool inRange(int index, int size)
{
    return index >= 0 && index < size;
}
} // namespace

DeviceModel::DeviceModel(QObject *parent) : QAbstractListModel(parent)
{
    DeviceDataInfo::registerMetaType();
}

// Returns a copy of one row as a map, empty for a bad index. Its keys lack the underscore of the
// role names, and pid and vid can be read here but have no role.
QVariantMap DeviceModel::get(int index) const
{
    if (!inRange(index, m_devices.size()))
        return {};
    const DeviceDataInfo &d = m_devices.at(index);
    return {
        {QStringLiteral("pid"), d.pid},
        {QStringLiteral("vid"), d.vid},
        {QStringLiteral("devicePath"), d.devicePath},
        {QStringLiteral("deviceReportPath"), d.deviceReportPath},
        {QStringLiteral("deviceName"), d.deviceName},
        {QStringLiteral("deviceType"), d.deviceType},
        {QStringLiteral("connectType"), d.connectType},
        {QStringLiteral("connectState"), d.connectState},
        {QStringLiteral("batteryValue"), d.batteryValue},
        {QStringLiteral("imageSource"), d.imageSource},
        {QStringLiteral("typeImageSource"), d.typeImageSource},
        {QStringLiteral("isOpen"), d.isOpen},
        {QStringLiteral("batteryStatus"), d.batteryStatus},
        {QStringLiteral("curConfigName"), d.curConfigName},
        {QStringLiteral("oldDeviceName"), d.oldDeviceName},
        {QStringLiteral("oldDeviceType"), d.oldDeviceType},
        {QStringLiteral("imageSourceDark"), d.imageSourceDark},
        {QStringLiteral("subTitle"), d.subTitle},
        {QStringLiteral("imageUrls"), d.imageUrls},
        {QStringLiteral("jumpUrls"), d.jumpUrls},
    };
}

// Emits countChanged even when the number stays the same; callers that want no needless signal
// must test first, as clear does.
void DeviceModel::setCount(int count)
{
    m_count = count;
    emit countChanged();
}

void DeviceModel::appendDevice(const DeviceDataInfo &info)
{
    // The new row's index is the size before the append: with 3 devices it is row 3.
    const int row = m_devices.size();
    beginInsertRows(QModelIndex(), row, row);
    m_devices.append(info);
    setCount(m_count + 1);
    endInsertRows();
}

// An index equal to the size is allowed and appends, which is why inRange, which would refuse it,
// is not used here.
void DeviceModel::insertDevice(int index, const DeviceDataInfo &info)
{
    if (index < 0 || index > m_devices.size()) {
        qCCritical(lcDevice) << "insert error,index=" << index;
        return;
    }
    beginInsertRows(QModelIndex(), index, index);
    m_devices.insert(index, info);
    setCount(m_count + 1);
    endInsertRows();
}

void DeviceModel::removeDevice(int index)
{
    // Checked before beginRemoveRows, because views must not be told of a row that does not exist.
    if (!inRange(index, m_devices.size())) {
        qCCritical(lcDevice) << "DeviceModel::removeDevice() Invalid index: " << index;
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_devices.removeAt(index);
    setCount(m_count - 1);
    endRemoveRows();
}

// Removes only the first match and returns at once, since the removal shifts the rows the loop is
// counting. An unknown path changes nothing.
void DeviceModel::removeDeviceByPath(const QString &devicePath)
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).devicePath == devicePath) {
            removeDevice(i);
            return;
        }
    }
}

// Replaces a whole row by resetting the model, so views rebuild and persistent indexes become
// invalid. For a single field, setData is the lighter way.
bool DeviceModel::updateDevice(int index, const DeviceDataInfo &info)
{
    if (!inRange(index, m_devices.size()))
        return false;
    beginResetModel();
    m_devices[index] = info;
    endResetModel();
    return true;
}

void DeviceModel::clear()
{
    // An empty list would give a last row of -1 below, which is not a valid range for
    // beginRemoveRows.
    if (m_devices.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_devices.size() - 1);
    m_devices.clear();
    if (m_count != 0)
        setCount(0);
    endRemoveRows();
}

// For callers that have a row number but no QModelIndex. A bad row is ignored and the result of
// setData is dropped.
void DeviceModel::setDataAt(int row, const QVariant &value, int role)
{
    if (inRange(row, m_devices.size()))
        setData(index(row), value, role);
}

// Returns a copy, so changing it does not change the model; a bad index gives a
// default-constructed entry.
DeviceDataInfo DeviceModel::deviceAt(int index) const
{
    return inRange(index, m_devices.size()) ? m_devices.at(index) : DeviceDataInfo();
}

// A flat list has no children, so Qt expects 0 for a valid parent.
int DeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_devices.size();
}

// The single place that maps roles to fields for reading; a role without a case gives an invalid
// QVariant.
QVariant DeviceModel::field(const DeviceDataInfo &d, int role)
{
    switch (role) {
    case DevicePathRole:
        return d.devicePath;
    case DeviceReportPathRole:
        return d.deviceReportPath;
    case DeviceNameRole:
        return d.deviceName;
    case DeviceTypeRole:
        return d.deviceType;
    case ConnectTypeRole:
        return d.connectType;
    case ConnectStateRole:
        return d.connectState;
    case BatteryValueRole:
        return d.batteryValue;
    case ImageSourceRole:
        return d.imageSource;
    case TypeImageSourceRole:
        return d.typeImageSource;
    case IsOpenRole:
        return d.isOpen;
    case BatteryStatusRole:
        return d.batteryStatus;
    case CurConfigNameRole:
        return d.curConfigName;
    case OldDeviceNameRole:
        return d.oldDeviceName;
    case OldDeviceTypeRole:
        return d.oldDeviceType;
    case ImageSourceDarkRole:
        return d.imageSourceDark;
    case SubTitleRole:
        return d.subTitle;
    case ImageUrlsRole:
        return d.imageUrls;
    case JumpUrlsRole:
        return d.jumpUrls;
    default:
        return {};
    }
}

QVariant DeviceModel::data(const QModelIndex &index, int role) const
{
    // The model test refuses an index that belongs to another model, such as a proxy, whose row
    // number could mean a different device here.
    if (!index.isValid() || index.model() != this || !inRange(index.row(), m_devices.size()))
        return {};
    return field(m_devices.at(index.row()), role);
}

// Changes one field of one row. False means either that the write was refused or that the value
// was already there.
bool DeviceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (m_devices.isEmpty() || !index.isValid() || index.model() != this ||
        !inRange(index.row(), m_devices.size()))
        return false;
    // Relies on the enum keeping the writable roles between these two. The switch has no case for
    // the dark image, subtitle and URL lists; an existing row gets new ones through updateDevice.
    if (role < DevicePathRole || role > OldDeviceTypeRole)
        return false;
    // Setting an equal value emits nothing, which spares the views a refresh.
    if (data(index, role) == value)
        return false;

    DeviceDataInfo row = m_devices.at(index.row());
    switch (role) {
    case DevicePathRole:
        row.devicePath = value.toString();
        break;
    case DeviceReportPathRole:
        row.deviceReportPath = value.toString();
        break;
    case DeviceNameRole:
        row.deviceName = value.toString();
        break;
    case DeviceTypeRole:
        row.deviceType = value.toInt();
        break;
    case ConnectTypeRole:
        row.connectType = value.toString();
        break;
    case ConnectStateRole:
        row.connectState = value.toString();
        break;
    case BatteryValueRole:
        row.batteryValue = value.toString();
        break;
    case ImageSourceRole:
        row.imageSource = value.toString();
        break;
    case TypeImageSourceRole:
        row.typeImageSource = value.toString();
        break;
    case IsOpenRole:
        row.isOpen = value.toBool();
        break;
    case BatteryStatusRole:
        row.batteryStatus = value.toInt();
        break;
    case CurConfigNameRole:
        row.curConfigName = value.toString();
        break;
    case OldDeviceNameRole:
        row.oldDeviceName = value.toString();
        break;
    case OldDeviceTypeRole:
        row.oldDeviceType = value.toInt();
        break;
    }
    m_devices[index.row()] = row;
    // Naming the role lets views update only the bindings that use it.
    emit dataChanged(index, index, {role});
    return true;
}

// These are the names QML delegates bind to, so renaming one breaks them without a compile error
// in C++.
QHash<int, QByteArray> DeviceModel::roleNames() const
{
    return {
        {DevicePathRole, "_devicePath"},
        {DeviceReportPathRole, "_deviceReportPath"},
        {DeviceNameRole, "_deviceName"},
        {DeviceTypeRole, "_deviceType"},
        {ConnectTypeRole, "_connectType"},
        {ConnectStateRole, "_connectState"},
        {BatteryValueRole, "_batteryValue"},
        {ImageSourceRole, "_imageSource"},
        {TypeImageSourceRole, "_typeImageSource"},
        {IsOpenRole, "_isOpen"},
        {BatteryStatusRole, "_batteryStatus"},
        {CurConfigNameRole, "_curConfigName"},
        {OldDeviceNameRole, "_oldDeviceName"},
        {OldDeviceTypeRole, "_oldDeviceType"},
        {ImageSourceDarkRole, "_imageSourceDark"},
        {SubTitleRole, "_subTitle"},
        {ImageUrlsRole, "_imageUrls"},
        {JumpUrlsRole, "_jumpUrls"},
    };
}
