#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

// One label/value row of an overview panel.
struct OverviewItem {
    QString key;
    QString value;
    QString state; // display variant: "remap" and "multimedia" are drawn specially
    QString url;   // base name of a key picture
};

// The rows of one overview panel section; filled by the overview managers, read by QML.
class OverviewModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { KeyRole = 0, ValueRole, StateRole, UrlRole };

    explicit OverviewModel(QObject *parent = nullptr);

    void addItem(const QString &key, const QString &value, const QString &state, const QString &url);
    // Signalled as a reset, also when there is nothing to remove.
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Stores the text and signals the change even when the text is the same.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVector<OverviewItem> m_items;
};
