#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVector>

// The cloud profiles of the device model the profile panel shows, one row per stored file.
class CloudProfileModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Fixed numbers: the pages read the rows by these names.
    enum Role { IdRole = 0, DeviceRole = 1, ProfileRole = 2, DateRole = 3, PathRole = 4 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void addItem(int id, const QString &device, const QString &profile, const QString &date,
                 const QString &path);
    void clear();
    void removeAtIndex(int index);
    // The row holding that id; -1 when none does.
    int rowOfId(int id) const;

private:
    struct Row {
        int id = 0;
        QString device;
        QString profile;
        QString date;
        QString path;
    };
    QVector<Row> m_rows;
};
