#pragma once
#include "device/keyboarddatahandler.h"

#include <QAbstractListModel>
#include <QHash>
#include <QRectF>
#include <QVector>

// The functions one palette tab of the mouse remap page offers, each placed in the tab's grid at
// the window's scale. Tabs 0..2 are the basic, multimedia and keyboard palettes; any other tab
// (the AI shortcuts, which have their own model) leaves it empty. The page makes the controls.
class MsPaletteModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged FINAL)

public:
    enum Role {
        KeywordRole = Qt::UserRole + 1,
        NameRole,
        AliasRole,
        ImgRole,
        CodeRole,
        ModifierRole,
        TypeRole,
        STypeRole,
        TipRole,
        StyleRole,
        XRole,
        YRole,
        WidthRole,
        HeightRole
    };

    // One control of a palette tab: the key-code entry it offers and its place in the container.
    struct Key {
        KeyCodeInfo entry;
        QRectF rect;
    };

    MsPaletteModel(QHash<QString, KeyCodeInfo> table, QString deviceName, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int tab() const { return m_tab; }
    void setTab(int tab);
    void setScale(float scale);
    void setChipType(int chipType);

    // The controls tab index gets for this model and chip, in order, placed at scale.
    static QVector<Key> keys(int index, const QString &deviceName, int chipType, float scale,
                             const QHash<QString, KeyCodeInfo> &table);

signals:
    void tabChanged();

private:
    void rebuild();

    QHash<QString, KeyCodeInfo> m_table;
    QString m_deviceName;
    QVector<Key> m_keys;
    int m_tab = -1;
    int m_chipType = 0;
    float m_scale = 1.0f;
};
