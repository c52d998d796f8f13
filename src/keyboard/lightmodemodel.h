#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

struct LightModeInfo {
    int id = -1;
    QString name;
    int type = -1;
};

// Rows of a lighting effects grid: the effect's device number, its name and its kind. What the
// numbers and kinds mean is the filling manager's business. GUI thread only.
class LightModeModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = 0, NameRole = 1, TypeRole = 2 };

    explicit LightModeModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void append(int id, const QString &name, int type);
    // {-1, "", -1} out of range.
    LightModeInfo getItem(int index) const;
    void setList(const QVector<LightModeInfo> &list);
    void clear();
    bool deleteAtIndex(int index);

private:
    QVector<LightModeInfo> m_rows;
};
