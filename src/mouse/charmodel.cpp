/*
 * Offers a list of CharItem rows to views and QML, one role per field. setItemList replaces all
 * rows, data and setData reach one field of one row, and findItem looks a row up by the three
 * numbers of its assignment. The rows live in m_items, and the changes made here are announced to
 * the views.
 */
#include "mouse/charmodel.h"

#include "mouse/mouselog.h"

CharModel::CharModel(QObject *parent) : QAbstractListModel(parent) {}

CharModel::~CharModel() = default;

int CharModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant CharModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid QModelIndex has row -1, so it is caught here before at() would assert.
    if (row < 0 || row >= m_items.size()) {
        qCDebug(lcMouse) << "[ERROR]CharModel::data() Invalid index: " << row;
        return {};
    }
    const CharItem &item = m_items.at(row);
    // The role numbers overlap Qt's own: Qt::DisplayRole is 0, so a view that asks for it gets the
    // keyword.
    switch (role) {
    case KeywordRole:
        return item.keyword;
    case NameRole:
        return item.name;
    case AliasRole:
        return item.alias;
    case TypeRole:
        return item.type;
    case STypeRole:
        return item.stype;
    case CodeRole:
        return item.code;
    case ModifierCodeRole:
        return item.modifierCode;
    case ImageRole:
        return item.image;
    case TipRole:
        return item.tip;
    default:
        qCDebug(lcMouse) << "[ERROR]CharModel::data() Invalid role name: " << role;
        return {};
    }
}

bool CharModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size()) {
        qCDebug(lcMouse) << "[ERROR]CharModel::setData() Invalid index: " << row;
        return false;
    }
    // The non-const access detaches the vector, so a list still shared with the caller of
    // setItemList is not changed.
    CharItem &item = m_items[row];
    switch (role) {
    case KeywordRole:
        item.keyword = value.toString();
        break;
    case NameRole:
        item.name = value.toString();
        break;
    case AliasRole:
        item.alias = value.toString();
        break;
    case TypeRole:
        item.type = value.toInt();
        break;
    case STypeRole:
        item.stype = value.toInt();
        break;
    case CodeRole:
        item.code = value.toInt();
        break;
    case ModifierCodeRole:
        item.modifierCode = value.toInt();
        break;
    case ImageRole:
        item.image = value.toString();
        break;
    case TipRole:
        item.tip = value.toString();
        break;
    default:
        qCDebug(lcMouse) << "[ERROR]CharModel::setData() Invalid role name: " << role;
        return false;
    }
    // Sent even when the new value equals the old one; an unknown role has returned before this.
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> CharModel::roleNames() const
{
    return {{KeywordRole, "keyword"},
            {NameRole, "name"},
            {AliasRole, "alias"},
            {TypeRole, "type"},
            {STypeRole, "stype"},
            {CodeRole, "code"},
            {ModifierCodeRole, "modifierCode"},
            {ImageRole, "image"},
            {TipRole, "tip"}};
}

void CharModel::setItemList(const QVector<CharItem> &items)
{
    // A reset makes views drop their indexes and read all rows again, so the new list may have any
    // length.
    beginResetModel();
    m_items = items;
    endResetModel();
}

// All three values must match. The result is a copy, which stays valid after a later setItemList.
CharItem CharModel::findItem(int type, int code, int stype) const
{
    for (const CharItem &item : m_items) {
        if (item.type == type && item.code == code && item.stype == stype)
            return item;
    }
    // A miss shows in the defaults: type, stype and code are all -1 and the strings are empty.
    return CharItem();
}
