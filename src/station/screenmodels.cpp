/*
 * Implements three flat list models that keep their rows in a vector and present them to Qt views
 * by role. Appending, removing and clearing are bracketed by the begin and end calls Qt requires,
 * and edits to a field are followed by dataChanged for that row and role. PicModel also maintains
 * a count and a current index as bindable properties, updated after the rows have changed.
 * ScreenPictureModel gives its rows ids, so callers can address a picture whose row has shifted.
 */
#include "station/screenmodels.h"

#include "station/stationlog.h"

namespace
{
// These values coincide with Qt's DisplayRole, DecorationRole and EditRole, so a stock view asking
// for display text gets the id. The other two models start above Qt::UserRole and have no such
// overlap.
constexpr int kIdRole = 0;
constexpr int kNameRole = 1;
constexpr int kPicPathRole = 2;
} // namespace

// --- PicModel --------------------------------------------------------------------------------------

QHash<int, QByteArray> PicModel::roleNames() const
{
    return {{kIdRole, "id"}, {kNameRole, "name"}, {kPicPathRole, "picPath"}};
}

int PicModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means the children of a row, and a flat list has none, so the answer there
    // must be 0.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant PicModel::data(const QModelIndex &index, int role) const
{
    // An invalid QModelIndex has row -1, so this check covers it as well as a row past the end.
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        qCDebug(lcStation) << "[ERROR]PicModel::data() Invalid index: " << index.row();
        return {};
    }
    const PicInfo &row = m_rows.at(index.row());
    switch (role) {
    case kIdRole:
        return row.id;
    case kNameRole:
        return row.name;
    case kPicPathRole:
        return row.picPath;
    default:
        qCDebug(lcStation) << "[ERROR]PicModel::data() Invalid role name: " << role;
        return {};
    }
}

bool PicModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        qCDebug(lcStation) << "[ERROR]PicModel::setData() Invalid index: " << index.row();
        return false;
    }
    PicInfo &row = m_rows[index.row()];
    switch (role) {
    case kIdRole:
        row.id = value.toInt();
        break;
    case kNameRole:
        row.name = value.toString();
        break;
    case kPicPathRole:
        row.picPath = value.toString();
        break;
    default:
        qCDebug(lcStation) << "[ERROR]PicModel::setData() Invalid role name: " << role;
        return false;
    }
    // The index is rebuilt from the row so that the signal carries one belonging to this model,
    // whatever index the caller passed.
    const QModelIndex at = this->index(index.row());
    emit dataChanged(at, at, {role});
    // The carousel binds to the current row's fields through this signal.
    emit currentIndexChanged();
    return true;
}

QVariantMap PicModel::get(int index) const
{
    if (index < 0 || index >= m_rows.size()) {
        qCDebug(lcStation) << "[ERROR]PicModel::get() Invalid index: " << index;
        return {};
    }
    const PicInfo &row = m_rows.at(index);
    return {{QStringLiteral("id"), row.id},
            {QStringLiteral("name"), row.name},
            {QStringLiteral("picPath"), row.picPath}};
}

// Stores and announces the number without touching the rows. Since the property is writable, it
// can differ from rowCount() until the next append, removeAt or clear sets it again.
void PicModel::setCount(int value)
{
    if (m_count == value)
        return;
    m_count = value;
    emit countChanged();
}

// There is no range check: removeAt passes -1 through here on purpose, and the index may be set
// before its row exists. An unchanged value emits nothing, which keeps two-way bindings from
// looping.
void PicModel::setCurrentIndex(int value)
{
    if (m_currentIndex == value)
        return;
    m_currentIndex = value;
    emit currentIndexChanged();
}

void PicModel::append(int id, const QString &name, const QString &picPath)
{
    // First and last are both the old size, the position the new row will take: with 2 rows it is
    // 2, and the count then becomes 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({id, name, picPath});
    endInsertRows();
    // Set after endInsertRows so that a countChanged handler already finds the new row.
    setCount(m_rows.size());
}

void PicModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    setCount(0);
}

bool PicModel::removeAt(int row)
{
    if (row < 0 || row >= m_rows.size()) {
        qCDebug(lcStation) << "[ERROR]PicModel::removeAt() Invalid index: " << row;
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    setCount(m_rows.size());
    // The selection follows the removed row, not the former current index: removing row 3 selects
    // row 2.
    setCurrentIndex(row - 1);
    // Removing row 0 has just set the index to -1, so it moves on to 0. The detour makes
    // currentIndexChanged fire even if the index was 0 before, so bindings reload the picture that
    // is now in row 0.
    if (row == 0 && m_currentIndex != 0)
        setCurrentIndex(0);
    return true;
}

// --- CustomDisplayTextModel ------------------------------------------------------------------------

QHash<int, QByteArray> CustomDisplayTextModel::roleNames() const
{
    return {{ItemIdRole, "itemId"},
            {NameRole, "name"},
            {IsShowRole, "isShow"},
            {PicPathRole, "picPath"},
            {TimeRole, "time"}};
}

int CustomDisplayTextModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CustomDisplayTextModel::data(const QModelIndex &index, int role) const
{
    // Unlike PicModel, this model returns an empty value for a bad row or role without logging.
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const CustomDisplayTextInfo &row = m_rows.at(index.row());
    switch (role) {
    case ItemIdRole:
        return row.itemId;
    case NameRole:
        return row.name;
    case IsShowRole:
        return row.isShow;
    case PicPathRole:
        return row.picPath;
    case TimeRole:
        return row.time;
    default:
        return {};
    }
}

bool CustomDisplayTextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return false;
    CustomDisplayTextInfo &row = m_rows[index.row()];
    switch (role) {
    case ItemIdRole:
        row.itemId = value.toInt();
        break;
    case NameRole:
        row.name = value.toString();
        break;
    case IsShowRole:
        row.isShow = value.toBool();
        break;
    case PicPathRole:
        row.picPath = value.toString();
        break;
    case TimeRole:
        row.time = value.toInt();
        break;
    default:
        return false;
    }
    const QModelIndex at = this->index(index.row());
    emit dataChanged(at, at, {role});
    return true;
}

void CustomDisplayTextModel::append(int itemId, const QString &name, bool isShow, const QString &picPath,
                                    int time)
{
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({itemId, name, isShow, picPath, time});
    endInsertRows();
}

void CustomDisplayTextModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// The three setters go through setData for its range check and signal. For a row outside the
// model, index(row) is invalid and has row -1, so setData refuses it and nothing changes.
void CustomDisplayTextModel::setTimeAt(int row, int time)
{
    setData(index(row), time, TimeRole);
}

void CustomDisplayTextModel::setPicPathAt(int row, const QString &path)
{
    setData(index(row), path, PicPathRole);
}

void CustomDisplayTextModel::setShowAt(int row, bool show)
{
    setData(index(row), show, IsShowRole);
}

void CustomDisplayTextModel::removeAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

// --- ScreenPictureModel ----------------------------------------------------------------------------

QHash<int, QByteArray> ScreenPictureModel::roleNames() const
{
    return {{PicturePathRole, "picturePath"},
            {PictureIdRole, "pictureId"},
            {PictureNameRole, "pictureName"},
            {IsUploadedRole, "isUploaded"},
            {IsShowRole, "isShow"}};
}

int ScreenPictureModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ScreenPictureModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const ScreenPictureInfo &row = m_rows.at(index.row());
    switch (role) {
    case PicturePathRole:
        return row.picturePath;
    case PictureIdRole:
        return row.pictureId;
    case PictureNameRole:
        return row.pictureName;
    case IsUploadedRole:
        return row.isUploaded;
    case IsShowRole:
        return row.isShow;
    default:
        return {};
    }
}

// Just the path and the name can be edited this way. The id stays fixed because lookups depend on
// it, the uploaded flag changes through setUploadedById, and isShow keeps the value given to
// addPicture.
bool ScreenPictureModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return false;
    if (role == PicturePathRole)
        m_rows[index.row()].picturePath = value.toString();
    else if (role == PictureNameRole)
        m_rows[index.row()].pictureName = value.toString();
    else
        return false;
    changed(index.row(), role);
    return true;
}

void ScreenPictureModel::addPicture(const QString &picturePath, const QString &pictureName, bool isUploaded,
                                    bool isShow)
{
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    // The id comes from a running counter, not from the row, so removal does not free it: after
    // adding 1, 2 and 3 and removing 2, the next picture gets 4.
    m_rows.append({picturePath, m_nextId++, pictureName, isUploaded, isShow});
    endInsertRows();
}

void ScreenPictureModel::clear()
{
    beginResetModel();
    m_rows.clear();
    // Numbering restarts, so an id kept from before clear() may now match a different picture.
    m_nextId = 1;
    endResetModel();
}

// Turns an id into its present row by a linear search. Use the result at once, since a removal
// shifts the rows behind it.
int ScreenPictureModel::rowOf(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).pictureId == id)
            return i;
    }
    return -1;
}

// Call this after the field is stored, because views may read the row back while the signal is
// being delivered.
void ScreenPictureModel::changed(int row, int role)
{
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {role});
}

QString ScreenPictureModel::picturePathById(int id) const
{
    const int row = rowOf(id);
    // An unknown id gives an empty string, which looks the same as a picture stored with an empty
    // path.
    return row < 0 ? QString() : m_rows.at(row).picturePath;
}

QString ScreenPictureModel::pictureNameById(int id) const
{
    const int row = rowOf(id);
    return row < 0 ? QString() : m_rows.at(row).pictureName;
}

void ScreenPictureModel::removeById(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void ScreenPictureModel::setPicturePathById(int id, const QString &path)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    m_rows[row].picturePath = path;
    changed(row, PicturePathRole);
}

void ScreenPictureModel::setPictureNameById(int id, const QString &name)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    m_rows[row].pictureName = name;
    changed(row, PictureNameRole);
}

void ScreenPictureModel::setUploadedById(int id, bool flag)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    m_rows[row].isUploaded = flag;
    changed(row, IsUploadedRole);
}

void ScreenPictureModel::setUploadedByName(const QString &name, bool flag)
{
    // An unknown name becomes id 0, which matches no row because ids start at 1, so the call does
    // nothing. With duplicate names, just the first row is flagged.
    setUploadedById(idByName(name), flag);
}

int ScreenPictureModel::idByName(const QString &name) const
{
    for (const ScreenPictureInfo &row : m_rows) {
        if (row.pictureName == name)
            return row.pictureId;
    }
    return 0;
}
