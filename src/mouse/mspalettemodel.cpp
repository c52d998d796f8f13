/*
 * Fills one palette tab of the mouse remap page from a section of kb_common.json. keys() does the
 * work: it reads the section, leaves out keys the mouse's capabilities rule out, looks the rest up
 * in the key-code table and places them at the scale. setTab() runs it inside a model reset, while
 * setScale() runs it again only to move the rows already shown. setChipType() just stores its
 * value, so it has to come before setTab() for the chip to decide which keys the tab lists.
 */
#include "mouse/mspalettemodel.h"

#include "core/devicecapabilities.h"
#include "mouse/msremaprules.h"

#include <QCoreApplication>

namespace
{
// Palette tabs 0..2: section of kb_common.json, grid unit in pixels, style handed to the controls.
struct PaletteTab {
    const char *section;
    int unit;
    const char *style;
};
constexpr PaletteTab kPaletteTabs[] = {
    {"mouseBasic", 42, "basic"},
    {"mouseMultimedia", 40, "multimedia"},
    {"basic", 32, "keyboard"},
};
// Must equal the number of rows in kPaletteTabs: keys() checks its index against this count before
// it reads the array, so a new row stays unreachable until the count is raised too.
constexpr int kTabCount = 3;
} // namespace

MsPaletteModel::MsPaletteModel(QHash<QString, KeyCodeInfo> table, QString deviceName, QObject *parent)
    : QAbstractListModel(parent), m_table(std::move(table)), m_deviceName(std::move(deviceName))
{
}

int MsPaletteModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

QVariant MsPaletteModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row, so only the upper bound is tested. An index kept from a
    // longer tab gets an empty value.
    if (!index.isValid() || index.row() >= m_keys.size())
        return {};
    const Key &key = m_keys.at(index.row());
    const KeyCodeInfo &e = key.entry;
    switch (role) {
    case KeywordRole:
        return e.keywords;
    case NameRole:
        return e.name;
    case AliasRole:
        return e.alias;
    case ImgRole:
        return e.image;
    case CodeRole:
        return e.code;
    case ModifierRole:
        return e.mCode;
    case TypeRole:
        return e.type;
    case STypeRole:
        return e.stype;
    case TipRole:
        // Translated at each read, not when the tab is built, so rows show the language installed
        // at the time the view asks.
        return QCoreApplication::translate(MsRemapRules::kContext, e.tip.toUtf8().constData());
    case StyleRole:
        // m_tab needs no range check here: a tab outside 0..2 has no keys, and the row test above
        // has already returned.
        return QString::fromLatin1(kPaletteTabs[m_tab].style);
    case XRole:
        return key.rect.x();
    case YRole:
        return key.rect.y();
    case WidthRole:
        return key.rect.width();
    case HeightRole:
        return key.rect.height();
    default:
        return {};
    }
}

QHash<int, QByteArray> MsPaletteModel::roleNames() const
{
    return {{KeywordRole, "keyword"}, {NameRole, "name"},      {AliasRole, "alias"}, {ImgRole, "img"},
            {CodeRole, "code"},       {ModifierRole, "mCode"}, {TypeRole, "type"},   {STypeRole, "stype"},
            {TipRole, "tip"},         {StyleRole, "style"},    {XRole, "x"},         {YRole, "y"},
            {WidthRole, "w"},         {HeightRole, "h"}};
}

void MsPaletteModel::setTab(int tab)
{
    // Showing a tab again builds its controls anew, as a fresh page does.
    m_tab = tab;
    rebuild();
    emit tabChanged();
}

void MsPaletteModel::setScale(float scale)
{
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    // With no keys there is nothing to move; the stored scale is used when setTab() next builds a
    // tab.
    if (m_keys.isEmpty())
        return;
    // The controls stay; only their places move.
    const QVector<Key> placed = keys(m_tab, m_deviceName, m_chipType, m_scale, m_table);
    for (int i = 0; i < placed.size() && i < m_keys.size(); ++i)
        m_keys[i].rect = placed.at(i).rect;
    // Naming only the four place roles lets a view keep everything else it holds for these rows.
    emit dataChanged(index(0), index(m_keys.size() - 1), {XRole, YRole, WidthRole, HeightRole});
}

void MsPaletteModel::setChipType(int chipType)
{
    m_chipType = chipType;
}

void MsPaletteModel::rebuild()
{
    beginResetModel();
    m_keys = keys(m_tab, m_deviceName, m_chipType, m_scale, m_table);
    endResetModel();
}

QVector<MsPaletteModel::Key> MsPaletteModel::keys(int index, const QString &deviceName, int chipType,
                                                  float scale, const QHash<QString, KeyCodeInfo> &table)
{
    QVector<Key> keys;
    // Covers the -1 the model starts with and tabs that have no palette here; both give an empty
    // list.
    if (index < 0 || index >= kTabCount)
        return keys;
    const PaletteTab &tab = kPaletteTabs[index];
    const KeyboardLayoutInfo layout = KeyBoardDataHandler::getKeyboardLayoutInfo(
        QString::fromLatin1(tab.section), QStringLiteral("kb_common.json"));
    const DeviceCapabilities can = DeviceCapabilities::of(deviceName, chipType);
    const bool reduced = can.has(DeviceCapabilities::ReducedKeyFunctions);
    const double u = tab.unit;
    const double s = scale;
    int column = 0;
    for (const KeyItemInfo &key : layout.infoList) {
        const QString &keyword = key.keywords;
        if (keyword == QLatin1String("DPI+"))
            column = 0; // the second row of the basic tab starts here
        if (keyword == QLatin1String("Fn"))
            continue;
        if (keyword == QLatin1String("DIY") && can.has(DeviceCapabilities::NoDiyPaletteKey))
            continue;
        // A keyword the table lacks gives a default-constructed entry. Unless a rule below drops
        // it, such a key is still added and keeps its place.
        const KeyCodeInfo entry = table.value(keyword);
        // Tests the entry's name, not the keyword, so it also catches a key listed under another
        // keyword whose entry is named DIY.
        if (entry.name == QLatin1String("DIY") && (can.has(DeviceCapabilities::NoDiyFunction) || reduced))
            continue;
        if ((keyword == QLatin1String("Sniper button") || keyword == QLatin1String("Fire button")) && reduced)
            continue;
        if ((entry.name == QLatin1String("Dongle cycle") ||
             entry.keywords == QLatin1String("Dongle cycle")) &&
            !can.has(DeviceCapabilities::DongleCycleKey))
            continue;
        // Tab 0 ignores the layout's x and packs its keys: with unit 42 a column is 3 * 42 + 1 =
        // 127 wide, so column 2 starts at 254, or 381 at scale 1.5. The other tabs use the
        // layout's x: unit 40 and x 2 give 80.
        const double x = index == 0 ? (3 * u + 1) * column * s : u * key.x * s;
        keys.append(Key{entry, QRectF(x, u * key.y * s, u * key.w * s, u * key.h * s)});
        // Reached only by keys that are kept, so a dropped key leaves no gap in tab 0. In the
        // other tabs its place stays empty, since x comes from the layout.
        ++column;
    }
    return keys;
}
