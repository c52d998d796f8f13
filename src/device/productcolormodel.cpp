/*
 * Holds a flat list of colour variants and serves it to item views through named roles. A new list
 * arrives as a whole and replaces the old one inside a model reset; lookups by row and by key read
 * that same list.
 */
#include "device/productcolormodel.h"

#include "device/devicelog.h"

#include <QDebug>

ProductColorModel::ProductColorModel(QObject *parent) : QAbstractListModel(parent) {}

void ProductColorModel::setProductColorList(const QVector<ProductColorInfo> &colors)
{
    beginResetModel();
    m_colors = colors;
    endResetModel();
}

ProductColorInfo ProductColorModel::getProductColorInfo(int key) const
{
    for (const ProductColorInfo &info : m_colors) {
        if (info.key == key)
            return info;
    }
    return ProductColorInfo();
}

int ProductColorModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a row of this list, and rows have no children.
    return parent.isValid() ? 0 : m_colors.size();
}

QVariant ProductColorModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid QModelIndex has row -1 and ends here too, with an empty QVariant.
    if (row < 0 || row >= m_colors.size()) {
        qCDebug(lcDevice) << "[ERROR]ProductColorModel::data() Invalid index: " << row;
        return {};
    }
    const ProductColorInfo &info = m_colors.at(row);
    switch (role) {
    case IdRole:
        return info.key;
    case ColorNameRole:
        return info.name;
    case RectColorRole:
        return info.rectColor;
    case TextColorRole:
        return info.textColor;
    default:
        qCDebug(lcDevice) << "[ERROR]ProductColorModel::data() Invalid role name: " << role;
        return {};
    }
}

QHash<int, QByteArray> ProductColorModel::roleNames() const
{
    // The roles count from 0, so IdRole equals Qt::DisplayRole: a view asking for display text
    // gets the key.
    return {{IdRole, "id"},
            {ColorNameRole, "colorName"},
            {RectColorRole, "rectColor"},
            {TextColorRole, "textColor"}};
}
