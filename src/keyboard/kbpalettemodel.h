#pragma once
#include "device/keyboarddatahandler.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

// The characters of the remap palette shown (kb_remap_manager.palette): what each one writes, where
// it sits in key units, and the palette's marks (the editor it serves, the character in hand, the
// characters a DKS key uses). The page makes one control per row. GUI thread only.
class KBPaletteModel : public QAbstractListModel
{
    Q_OBJECT
    // "basic" or "multimedia"; "" while no palette is shown.
    Q_PROPERTY(QString style READ style NOTIFY styleChanged)
    // The size of one key unit before the window's scale.
    Q_PROPERTY(int unitSize READ unitSize NOTIFY styleChanged)
    // "default", or the editor the palette feeds: "DKS", "MT", "TGL".
    Q_PROPERTY(QString editor READ editor NOTIFY editorChanged)
    // The row of the character taken in hand, -1 for none.
    Q_PROPERTY(int heldIndex READ heldIndex NOTIFY heldIndexChanged)
public:
    enum Role {
        KeywordsRole = Qt::UserRole + 1,
        NameRole,
        AliasRole,
        UrlRole,
        CodeRole,
        TypeRole,
        StypeRole,
        TipRole,
        TextRole,
        SelectedRole,
        XRole,
        YRole,
        WidthRole,
        HeightRole,
    };

    struct Character {
        QString keywords;
        KeyCodeInfo code;
        QString tip;
        KeyItemInfo place;
        bool selected = false;
    };

    explicit KBPaletteModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Fills the palette from its layout; codes by keywords, tips already translated by translate.
    void load(const KeyboardLayoutInfo &layout, bool basic, const QHash<QString, KeyCodeInfo> &codes,
              const std::function<QString(const QString &)> &translate);
    void clear();

    int count() const { return m_rows.size(); }
    // An empty character out of range.
    Character at(int index) const;
    int indexOf(const QString &keywords) const;
    void setSelected(int index, bool on);

    QString style() const { return m_style; }
    int unitSize() const;
    QString editor() const { return m_editor; }
    void setEditor(const QString &editor);
    int heldIndex() const { return m_heldIndex; }
    void setHeldIndex(int index);

signals:
    void styleChanged();
    void editorChanged();
    void heldIndexChanged();

private:
    QVector<Character> m_rows;
    QString m_style;
    QString m_editor = QStringLiteral("default");
    int m_heldIndex = -1;
};
