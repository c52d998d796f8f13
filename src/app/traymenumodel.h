/*
 * Holds a flat list of rows in one vector, offered to views through the QAbstractListModel
 * overrides and to C++ callers as copies through rowAt(). QML can change the rows too, through the
 * Q_INVOKABLE methods; insertItem() is not one of them. Whatever changes m_rows has to be
 * announced with the base class's matching signals, or attached views go stale.
 */
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

// The rows of the tray menu: commands ("0") and one card per connected device ("1").
class TrayMenuModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // One above Qt::UserRole (256), so these run from 257 to 265, clear of Qt's own roles; a
        // role added in the middle renumbers those after it.
        GroupRole = 257,
        ButtonIndexRole,
        TypeImageRole,
        NameRole,
        BatteryRole,
        ConnectTypeRole,
        BatteryStatusRole,
        CurConfigNameRole,
        IsActiveRole,
    };

    struct Row {
        QString group;
        int buttonIndex = 0;
        QString typeImage;
        QString name;
        QString battery;
        QString connectType; // the connection picture's URL
        int batteryStatus = 0;
        QString curConfigName;
        bool isActive = false;
    };

    explicit TrayMenuModel(QObject *parent = nullptr);

    Q_INVOKABLE void addItem(const QString &group, int buttonIndex, const QString &typeImage,
                             const QString &name, const QString &battery, const QString &connectType,
                             int batteryStatus, const QString &curConfigName, bool isActive);
    // Right after the first row (the first row of an empty model).
    void insertItem(const QString &group, int buttonIndex, const QString &typeImage, const QString &name,
                    const QString &battery, const QString &connectType, int batteryStatus,
                    const QString &curConfigName, bool isActive);
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateActiveState(int index, bool isActive);
    Q_INVOKABLE void setActiveDeviceByName(const QString &deviceName);
    Q_INVOKABLE void updateActiveStates(int activeIndex, bool checked);

    // An index out of range, such as -1, gives a default Row: empty texts, zeros and isActive
    // false.
    Row rowAt(int index) const { return m_rows.value(index); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVector<Row> m_rows;
};
