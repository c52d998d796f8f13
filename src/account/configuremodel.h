#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVector>

// The on-device profile slots of the device shown, one row each; an add tile is a row with id -1.
class ConfigureModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { NameRole = Qt::UserRole + 1, IdRole, ConfigTypeRole };

    explicit ConfigureModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void addItem(int id, QString name, int configType);
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void updateItem(int index, int id, QString name);
    Q_INVOKABLE void clear();

    // Plain reads for the manager; -1 and "" outside the list.
    int idAt(int row) const;
    QString nameAt(int row) const;

private:
    struct Row {
        QString name;
        int id = -1;
        int configType = 0;
    };
    QVector<Row> m_rows;
};
