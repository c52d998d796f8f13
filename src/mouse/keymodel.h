#pragma once
#include "device/mousekeyinfo.h"

#include <QAbstractListModel>
#include <QVector>

// The buttons of the mouse picture, in the order of the device profile's "layout". Roles are the
// plain numbers 0..11.
class KeyModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = 0,
        LayoutIdRole,
        TypeRole,
        STypeRole,
        CodeRole,
        NameRole,
        ImgRole,
        RemapNameRole,
        RemapImgRole,
        XRole,
        YRole,
        AlignLeftRole,
    };

    explicit KeyModel(QObject *parent = nullptr);
    ~KeyModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void setList(const QVector<MouseKeyInfo> &rows);
    // Changes through this reference notify no view; it must not outlive a setList.
    QVector<MouseKeyInfo> &list();

    // The function now assigned to button row index.
    Q_INVOKABLE void modifyAtIndex(int type, QString remapName, QString remapImg, int index);

private:
    QVector<MouseKeyInfo> m_rows;
};
