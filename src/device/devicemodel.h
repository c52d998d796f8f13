#pragma once

#include "device/devicedatainfo.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

// The rows of a device list (home page, tray menu, pairing page): one DeviceDataInfo per row, kept
// in the order the owner adds them. Roles are numbered from 0, not from Qt::UserRole, because the
// owners address them by those numbers.
class DeviceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        DevicePathRole = 0,
        DeviceReportPathRole,
        DeviceNameRole,
        DeviceTypeRole,
        ConnectTypeRole,
        ConnectStateRole,
        BatteryValueRole,
        ImageSourceRole,
        TypeImageSourceRole,
        IsOpenRole,
        BatteryStatusRole,
        CurConfigNameRole,
        OldDeviceNameRole,
        OldDeviceTypeRole,
        ImageSourceDarkRole,
        SubTitleRole,
        ImageUrlsRole,
        JumpUrlsRole,
        RoleCount
    };

    explicit DeviceModel(QObject *parent = nullptr);

    // The row's fields under keys without "_"; an empty map outside 0..count-1.
    Q_INVOKABLE QVariantMap get(int index) const;
    // Kept for QML as given; the model itself never reads it.
    Q_INVOKABLE void setCurrentIndex(int index) { m_currentIndex = index; }
    Q_INVOKABLE int currentIndex() const { return m_currentIndex; }

    int count() const { return m_count; }

    void appendDevice(const DeviceDataInfo &info);
    void insertDevice(int index, const DeviceDataInfo &info);
    void removeDevice(int index);
    // Removes the first row with exactly this path.
    void removeDeviceByPath(const QString &devicePath);
    // Replaces the whole row; signalled as a model reset. False for a bad index.
    bool updateDevice(int index, const DeviceDataInfo &info);
    void clear();
    void setDataAt(int row, const QVariant &value, int role);
    DeviceDataInfo deviceAt(int index) const;
    QList<DeviceDataInfo> deviceList() const { return m_devices; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Roles 0 to 13; an unchanged value answers false and signals nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    static QVariant field(const DeviceDataInfo &info, int role);
    void setCount(int count);

    QList<DeviceDataInfo> m_devices;
    int m_currentIndex = -1;
    int m_count = 0;
};
