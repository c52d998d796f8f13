/*
 * Holds the mouse buttons as rows, each with its place in the picture, its own name and image and
 * those of the function assigned to it. setList fills the model, modifyAtIndex records a new
 * assignment, and setData writes one field. Those three tell the views about the change. list
 * hands out the rows themselves, so whoever writes through it has to see to the notice.
 */
#include "mouse/keymodel.h"

#include "mouse/mouselog.h"

KeyModel::KeyModel(QObject *parent) : QAbstractListModel(parent) {}

KeyModel::~KeyModel() = default;

int KeyModel::rowCount(const QModelIndex &parent) const
{
    // Buttons have no child rows, so a valid parent counts none.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant KeyModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_rows.size()) {
        qCDebug(lcMouse) << "[ERROR]KeyModel::data() Invalid index: " << row;
        return {};
    }
    const MouseKeyInfo &key = m_rows.at(row);
    // Role 0 is both IdRole and Qt::DisplayRole, so a view asking for the display text gets the
    // id.
    switch (role) {
    case IdRole:
        return key.id;
    case LayoutIdRole:
        return key.layoutID;
    case TypeRole:
        return key.type;
    case STypeRole:
        return key.stype;
    case CodeRole:
        return key.code;
    case NameRole:
        return key.name;
    case ImgRole:
        return key.img;
    case RemapNameRole:
        return key.remapName;
    case RemapImgRole:
        return key.remapImg;
    case XRole:
        return key.x;
    case YRole:
        return key.y;
    case AlignLeftRole:
        return key.alignLeft;
    default:
        qCDebug(lcMouse) << "[ERROR]KeyModel::data() Invalid role name: " << role;
        return {};
    }
}

bool KeyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_rows.size()) {
        qCDebug(lcMouse) << "[ERROR]KeyModel::setData() Invalid index: " << row;
        return false;
    }
    // A reference into m_rows, so the assignments below change the stored row directly.
    MouseKeyInfo &key = m_rows[row];
    switch (role) {
    case IdRole:
        key.id = value.toInt();
        break;
    case LayoutIdRole:
        key.layoutID = value.toInt();
        break;
    case TypeRole:
        key.type = value.toInt();
        break;
    case STypeRole:
        key.stype = value.toInt();
        break;
    case CodeRole:
        key.code = value.toInt();
        break;
    case NameRole:
        key.name = value.toString();
        break;
    case ImgRole:
        key.img = value.toString();
        break;
    case RemapNameRole:
        key.remapName = value.toString();
        break;
    case RemapImgRole:
        key.remapImg = value.toString();
        break;
    case XRole:
        key.x = value.toInt();
        break;
    case YRole:
        key.y = value.toInt();
        break;
    case AlignLeftRole:
        key.alignLeft = value.toBool();
        break;
    default:
        // Returns before dataChanged, so a role that is not known changes and announces nothing.
        qCDebug(lcMouse) << "[ERROR]KeyModel::setData() Invalid role name: " << role;
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> KeyModel::roleNames() const
{
    // These strings are the names QML delegates bind to; renaming one breaks the bindings that use
    // it, with no error when the C++ is built.
    return {{IdRole, "id"},
            {LayoutIdRole, "layoutID"},
            {TypeRole, "type"},
            {STypeRole, "stype"},
            {CodeRole, "code"},
            {NameRole, "name"},
            {ImgRole, "img"},
            {RemapNameRole, "remapName"},
            {RemapImgRole, "remapImg"},
            {XRole, "x"},
            {YRole, "y"},
            {AlignLeftRole, "alignLeft"}};
}

void KeyModel::setList(const QVector<MouseKeyInfo> &rows)
{
    // The assignment replaces the vector's contents, so references to single rows taken through
    // list() end here.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

QVector<MouseKeyInfo> &KeyModel::list()
{
    // Returns the member and not a copy, so a caller can change the length too, and rowCount
    // follows at once while the views have not been told.
    return m_rows;
}

void KeyModel::modifyAtIndex(int type, QString remapName, QString remapImg, int index)
{
    // The index comes from QML as a plain int, so both ends are checked before the reset begins.
    if (index < 0 || index >= m_rows.size()) {
        qCDebug(lcMouse) << "[ERROR]KeyModel::modifyAtIndex() Invalid index: " << index;
        return;
    }
    // A full reset and not dataChanged: views rebuild all their rows, even though a single button
    // changed.
    beginResetModel();
    MouseKeyInfo &key = m_rows[index];
    // Only these three fields are written; stype and code keep what they held before.
    key.type = type;
    key.remapName = remapName;
    key.remapImg = remapImg;
    endResetModel();
}
