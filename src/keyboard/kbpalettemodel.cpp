/*
 * Turns a keyboard layout into the rows of a character palette and serves them through the list
 * model calls. load() joins each place of the layout with its key code and translated tip, swaps
 * the rows inside a model reset, then brings the style, editor and held row into line with them.
 * Later changes are narrow: a selection mark updates one row, while the editor and held index are
 * properties with their own signals. A row number is a position in the loaded layout, so it means
 * nothing after another load.
 */
#include "keyboard/kbpalettemodel.h"

namespace
{
constexpr int kBasicUnitSize = 32;
constexpr int kMultimediaUnitSize = 40;
} // namespace

KBPaletteModel::KBPaletteModel(QObject *parent) : QAbstractListModel(parent) {}

int KBPaletteModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant KBPaletteModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Character &c = m_rows.at(index.row());
    switch (role) {
    case KeywordsRole:
        return c.keywords;
    case NameRole:
        return c.code.name;
    case AliasRole:
        return c.code.alias;
    case UrlRole:
        return c.code.image;
    case CodeRole:
        return c.code.code;
    case TypeRole:
        return c.code.type;
    case StypeRole:
        return c.code.stype;
    case TipRole:
        return c.tip;
    case TextRole:
        // What a screen reader says for it: the legend, or the tip of a picture.
        return c.code.image.isEmpty() || c.code.tip.isEmpty() ? c.code.name : c.tip;
    case SelectedRole:
        return c.selected;
    case XRole:
        return c.place.x;
    case YRole:
        return c.place.y;
    case WidthRole:
        return c.place.w;
    case HeightRole:
        return c.place.h;
    default:
        return {};
    }
}

QHash<int, QByteArray> KBPaletteModel::roleNames() const
{
    return {{KeywordsRole, "keywords"}, {NameRole, "name"},         {AliasRole, "alias"}, {UrlRole, "url"},
            {CodeRole, "code"},         {TypeRole, "type"},         {StypeRole, "stype"}, {TipRole, "tip"},
            {TextRole, "text"},         {SelectedRole, "selected"}, {XRole, "unitX"},     {YRole, "unitY"},
            {WidthRole, "unitWidth"},   {HeightRole, "unitHeight"}};
}

void KBPaletteModel::load(const KeyboardLayoutInfo &layout, bool basic,
                          const QHash<QString, KeyCodeInfo> &codes,
                          const std::function<QString(const QString &)> &translate)
{
    // Built aside, so that the reset below covers only the swap.
    QVector<Character> rows;
    rows.reserve(layout.infoList.size());
    for (const KeyItemInfo &place : layout.infoList) {
        Character c;
        c.keywords = place.keywords;
        // A keyword missing from codes yields a default KeyCodeInfo. The row stays, which keeps
        // row numbers equal to positions in the layout.
        c.code = codes.value(place.keywords);
        c.tip = translate(c.code.tip);
        c.place = place;
        rows.append(c);
    }
    // An empty layout has no style, whatever basic says; clear() relies on this to return the
    // style to "".
    const QString style = rows.isEmpty() ? QString()
                          : basic        ? QStringLiteral("basic")
                                         : QStringLiteral("multimedia");
    beginResetModel();
    m_rows = rows;
    endResetModel();
    // styleChanged also announces unitSize. It goes out after the reset, so a listener already
    // finds the new rows.
    if (style != m_style) {
        m_style = style;
        emit styleChanged();
    }
    // New controls come unmarked.
    setEditor(QStringLiteral("default"));
    setHeldIndex(-1);
}

void KBPaletteModel::clear()
{
    load({}, true, {}, [](const QString &text) { return text; });
}

KBPaletteModel::Character KBPaletteModel::at(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : Character();
}

int KBPaletteModel::indexOf(const QString &keywords) const
{
    // With duplicate keywords the first row wins.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).keywords == keywords)
            return i;
    }
    return -1;
}

void KBPaletteModel::setSelected(int index, bool on)
{
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).selected == on)
        return;
    m_rows[index].selected = on;
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed, {SelectedRole});
}

int KBPaletteModel::unitSize() const
{
    // The empty style takes the basic size too. A character 2 units wide comes to 64 in the basic
    // palette and 80 in the multimedia one, before the window's scale.
    return m_style == QLatin1String("multimedia") ? kMultimediaUnitSize : kBasicUnitSize;
}

void KBPaletteModel::setEditor(const QString &editor)
{
    if (editor == m_editor)
        return;
    m_editor = editor;
    emit editorChanged();
}

void KBPaletteModel::setHeldIndex(int index)
{
    if (index == m_heldIndex)
        return;
    m_heldIndex = index;
    emit heldIndexChanged();
}
