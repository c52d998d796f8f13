/*
 * Describes a language row and the model that holds a vector of such rows for QML. QML reaches a
 * row's fields through the three roles, while C++ adds, removes and replaces whole rows and reads
 * them back through languages(). The model holds its rows by value, so a change has to go through
 * its methods for views to hear of it.
 */
#pragma once
#include <QAbstractListModel>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// One row of the language list.
struct LanguageInfo {
    bool checkable = true;
    QString lang; // display name, compared by the QML as the language token
    bool checked = false;
    // Carried along for C++ readers; writing LangRole changes lang and leaves this as it was.
    QLocale locale;
};

// The languages of the Settings page. Roles are numbered 0, 1, 2 (not from Qt::UserRole).
class LanguageModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // setData accepts roles by the range CheckableRole to CheckedRole, so these two have to stay
    // the lowest and highest. The numbers coincide with Qt's own roles: 0 is also Qt::DisplayRole
    // and 2 is Qt::EditRole.
    enum Role { CheckableRole = 0, LangRole = 1, CheckedRole = 2 };

    explicit LanguageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    void appendLanguage(const LanguageInfo &info);
    void appendLanguage(bool checkable, const QString &lang, bool checked, const QLocale &locale);
    void insertLanguage(int index, const LanguageInfo &info);
    void insertLanguage(int index, bool checkable, const QString &lang, bool checked, const QLocale &locale);
    void removeLanguage(int index);
    void replaceLanguage(int index, const LanguageInfo &info);

    // The reference shows later changes to the model too, but a pointer to a single row may dangle
    // after an insertion or removal.
    const QVector<LanguageInfo> &languages() const { return m_languages; }

private:
    QVector<LanguageInfo> m_languages;
    QStringList m_headers;
};
