/*
 * Serves the key caps to the view as a flat list, one row per cap with its rectangle and a map of
 * named values. Rectangles are stored unscaled and multiplied by the current scale whenever they
 * are read, so a scale change needs no new layout. Managers read and change the named values by
 * row, and a real change is announced both to the view and by name.
 */
#include "keyboard/keycapmodel.h"

KeyCapModel::KeyCapModel(QObject *parent) : QAbstractListModel(parent) {}

// A flat list has no children, so a valid parent has no rows.
int KeyCapModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant KeyCapModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case ValuesRole:
        return row.values;
    case XRole:
        return row.place.x() * m_scale;
    case YRole:
        return row.place.y() * m_scale;
    case WidthRole:
        return row.place.width() * m_scale;
    case HeightRole:
        return row.place.height() * m_scale;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> KeyCapModel::roleNames() const
{
    return {{ValuesRole, "values"},
            {XRole, "capX"},
            {YRole, "capY"},
            {WidthRole, "capWidth"},
            {HeightRole, "capHeight"}};
}

// Rows are paired by position up to the shorter list: 80 places with 78 value maps give 78 rows.
// paneChanged follows the end of the reset, so its listeners already see the new rows.
void KeyCapModel::reset(const Pane &pane, const QVector<QRectF> &places, const QVector<QVariantMap> &values)
{
    beginResetModel();
    m_rows.clear();
    for (int i = 0; i < places.size() && i < values.size(); ++i)
        m_rows.append(Row{places.at(i), values.at(i)});
    m_pane = pane;
    endResetModel();
    emit paneChanged();
}

void KeyCapModel::setScale(double scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    // Only the geometry roles are announced, as the named values do not depend on the scale. An
    // empty model has no last row to point to.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {XRole, YRole, WidthRole, HeightRole});
}

void KeyCapModel::setDisplayMode(int mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit displayModeChanged();
}

// A bad row or an unknown name gives an invalid QVariant, which callers read as 0 or an empty
// string.
QVariant KeyCapModel::value(int row, const QString &name) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).values.value(name) : QVariant();
}

// Returns the scaled rectangle, matching what the view gets: x 40 at scale 1.5 gives 60.
QRectF KeyCapModel::place(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QRectF();
    const QRectF &place = m_rows.at(row).place;
    return QRectF(place.x() * m_scale, place.y() * m_scale, place.width() * m_scale,
                  place.height() * m_scale);
}

void KeyCapModel::setValue(int row, const QString &name, const QVariant &value)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QVariantMap &values = m_rows[row].values;
    const auto it = values.constFind(name);
    // An equal value stops here and emits nothing. A name not yet in the map counts as a change.
    if (it != values.constEnd() && it.value() == value)
        return;
    // The value is stored before either signal, so listeners read the new one. The view is told
    // that the whole map changed; valueChanged adds which name it was.
    values.insert(name, value);
    emit dataChanged(index(row), index(row), {ValuesRole});
    emit valueChanged(row, name);
}
