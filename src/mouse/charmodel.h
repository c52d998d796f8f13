#pragma once
#include "mouse/charitem.h"

#include <QAbstractListModel>
#include <QVector>

// The functions the remap page's AI palette offers, one row per assignable key. Roles are the
// plain numbers 0..8.
class CharModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        KeywordRole = 0,
        NameRole,
        AliasRole,
        TypeRole,
        STypeRole,
        CodeRole,
        ModifierCodeRole,
        ImageRole,
        TipRole,
    };

    explicit CharModel(QObject *parent = nullptr);
    ~CharModel() override;

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void setItemList(const QVector<CharItem> &items);
    // The first row with these three values; a default row when none has them.
    CharItem findItem(int type, int code, int stype) const;

private:
    QVector<CharItem> m_items;
};
