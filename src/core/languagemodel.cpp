/*
 * Keeps the languages in one flat list and serves them to views and QML as a Qt list model. Reads
 * go through data and writes through setData, each picking one LanguageInfo field by role; the
 * locale has no role and is read through languages(). Inserting and removing wrap the change in
 * Qt's begin and end calls so attached views keep step, while appendLanguage resets the whole
 * model. The begin call has to come before the list changes.
 */
#include "core/languagemodel.h"

#include "core/applog.h"

#include <QDebug>

LanguageModel::LanguageModel(QObject *parent) : QAbstractListModel(parent) {}

int LanguageModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children, so only the root reports
    // the list's size.
    return parent.isValid() ? 0 : m_languages.size();
}

bool LanguageModel::hasChildren(const QModelIndex &) const
{
    return false;
}

bool LanguageModel::canFetchMore(const QModelIndex &) const
{
    return false;
}

void LanguageModel::fetchMore(const QModelIndex &) {}

QVariant LanguageModel::data(const QModelIndex &index, int role) const
{
    // An index can be valid and yet stale, its row past the end after a removal, so the row is
    // checked before at() is reached.
    if (!index.isValid() || index.row() >= m_languages.size()) {
        qCCritical(lcApp).noquote().nospace()
            << "[ERROR]LanguageModel::data() Invalid index: " << index.row();
        return {};
    }
    const LanguageInfo &info = m_languages.at(index.row());
    switch (role) {
    case CheckableRole:
        return info.checkable;
    case LangRole:
        return info.lang;
    case CheckedRole:
        return info.checked;
    default:
        qCCritical(lcApp).noquote().nospace() << "[ERROR]LanguageModel::data() Invalid role name: " << role;
        return {};
    }
}

bool LanguageModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The role range is tested before data() runs, because data() logs a critical message for a
    // role it doesn't know. An equal value returns false without dataChanged, so writing back what
    // was just read wakes no view.
    if (!index.isValid() || index.row() >= m_languages.size() || role < CheckableRole || role > CheckedRole ||
        data(index, role) == value)
        return false;
    LanguageInfo &info = m_languages[index.row()];
    switch (role) {
    case CheckableRole:
        info.checkable = value.toBool();
        break;
    case LangRole:
        info.lang = value.toString();
        break;
    // Only CheckedRole arrives here, since the check above lets through just 0 to 2.
    default:
        info.checked = value.toBool();
        break;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags LanguageModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QVariant LanguageModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != 0 || section < 0 || section >= m_headers.size())
        return {};
    return m_headers.at(section);
}

bool LanguageModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int)
{
    if (section < 0 || section >= m_headers.size() || m_headers.at(section) == value.toString())
        return false;
    m_headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool LanguageModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_languages.size() || count <= 0)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_languages.insert(row, LanguageInfo{true, QString(), false, QLocale()});
    endInsertRows();
    return true;
}

bool LanguageModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Only rows that exist are announced and removed.
    const int first = qMax(row, 0);
    // With 5 rows, row 3 and count 10 give first 3 and last min(12, 4) = 4, so two rows go. A
    // count of 0 puts last below first, and nothing is announced.
    const int last = qMin(row + count - 1, m_languages.size() - 1);
    if (parent.isValid() || first > last)
        return true;
    beginRemoveRows(parent, first, last);
    m_languages.remove(first, last - first + 1);
    endRemoveRows();
    return true;
}

QHash<int, QByteArray> LanguageModel::roleNames() const
{
    return {{CheckableRole, "_checkable"}, {LangRole, "_lang"}, {CheckedRole, "_checked"}};
}

void LanguageModel::appendLanguage(const LanguageInfo &info)
{
    beginResetModel();
    m_languages.append(info);
    endResetModel();
}

void LanguageModel::appendLanguage(bool checkable, const QString &lang, bool checked, const QLocale &locale)
{
    appendLanguage(LanguageInfo{checkable, lang, checked, locale});
}

// An index equal to the size is accepted and puts the row at the end, without the model reset that
// appendLanguage causes.
void LanguageModel::insertLanguage(int index, const LanguageInfo &info)
{
    if (index < 0 || index > m_languages.size())
        return;
    beginInsertRows(QModelIndex(), index, index);
    m_languages.insert(index, info);
    endInsertRows();
}

void LanguageModel::insertLanguage(int index, bool checkable, const QString &lang, bool checked,
                                   const QLocale &locale)
{
    insertLanguage(index, LanguageInfo{checkable, lang, checked, locale});
}

void LanguageModel::removeLanguage(int index)
{
    if (index < 0 || index >= m_languages.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_languages.remove(index);
    endRemoveRows();
}

// Views see a removal followed by an insertion, not a dataChanged, so whatever they hold for the
// old row is not carried over.
void LanguageModel::replaceLanguage(int index, const LanguageInfo &info)
{
    removeLanguage(index);
    insertLanguage(index, info);
}
