/*
 * Keeps one map of shown fields per button beside the row list of the base model, with equal
 * length and order. Reads of the four added roles go through fieldOf to a map key, and other roles
 * go to KeyModel. setButtons replaces both lists, after which show merges changes into a row and
 * notifies the views.
 */
#include "mouse/msremapbuttons.h"

namespace
{
QVariantMap fresh()
{
    return {{QStringLiteral("state"), QStringLiteral("default")},
            {QStringLiteral("keyFuncName"), QString()},
            {QStringLiteral("keyFuncIcon"), QString()},
            {QStringLiteral("macroID"), 0}};
}

// Null means the role is not one of the four added here, which is how data() knows to pass it on
// to KeyModel.
const char *fieldOf(int role)
{
    switch (role) {
    case MsRemapButtons::FuncStateRole:
        return "state";
    case MsRemapButtons::FuncNameRole:
        return "keyFuncName";
    case MsRemapButtons::FuncIconRole:
        return "keyFuncIcon";
    case MsRemapButtons::MacroIdRole:
        return "macroID";
    default:
        return nullptr;
    }
}
} // namespace

QVariant MsRemapButtons::data(const QModelIndex &index, int role) const
{
    if (const char *field = fieldOf(role))
        return index.isValid() && index.row() < m_shown.size()
                   ? m_shown.at(index.row()).value(QLatin1String(field))
                   : QVariant();
    return KeyModel::data(index, role);
}

QHash<int, QByteArray> MsRemapButtons::roleNames() const
{
    QHash<int, QByteArray> names = KeyModel::roleNames();
    names.insert(FuncStateRole, "funcState");
    names.insert(FuncNameRole, "funcName");
    names.insert(FuncIconRole, "funcIcon");
    names.insert(MacroIdRole, "macroId");
    return names;
}

void MsRemapButtons::setButtons(const QVector<MouseKeyInfo> &rows)
{
    // Filled before setList, so that a role read while the list is being replaced already finds a
    // map for each new row.
    m_shown = QVector<QVariantMap>(rows.size(), fresh());
    setList(rows);
}

void MsRemapButtons::show(int row, const QVariantMap &fields)
{
    if (row < 0 || row >= m_shown.size() || fields.isEmpty())
        return;
    QVariantMap &shown = m_shown[row];
    // Merges key by key: showing only keyFuncName keeps the row's state and macroID, which the
    // macro renaming relies on.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        shown.insert(it.key(), it.value());
    emit dataChanged(index(row), index(row), {FuncStateRole, FuncNameRole, FuncIconRole, MacroIdRole});
}

QVariantMap MsRemapButtons::shown(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : QVariantMap();
}

int MsRemapButtons::countShowing(const QString &name) const
{
    int count = 0;
    for (const QVariantMap &shown : m_shown)
        count += shown.value(QStringLiteral("keyFuncName")).toString() == name ? 1 : 0;
    return count;
}
