#pragma once

#include "core/deviceprofile.h"

#include <QAbstractListModel>
#include <QVector>

// The product colour variants of the open model, for the colour swatches of the settings pages.
// Read-only for QML.
class ProductColorModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = 0, ColorNameRole, RectColorRole, TextColorRole };

    explicit ProductColorModel(QObject *parent = nullptr);

    // Replaces every row inside one reset.
    void setProductColorList(const QVector<ProductColorInfo> &colors);
    // The first row with that key; {-1, "", "#000000", "#FFFFFF"} when none has it.
    ProductColorInfo getProductColorInfo(int key) const;
    QVector<ProductColorInfo> productColorList() const { return m_colors; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVector<ProductColorInfo> m_colors;
};
