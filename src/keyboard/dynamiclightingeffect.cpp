/*
 * Computes the preview colour of each key cap for a set of lighting effects. The gradient,
 * rainbow, sky and letter painters read the device's key grid, turn a cell's row, column or count
 * into a colour, and store it under the key index found in the cell. The game painters need no
 * grid: they go through the cap list and choose blue or white by name or key code. A painter that
 * finds no grid returns an empty map. The static painters share no state with the object's own
 * grid, which loadKeyMatrix() fills.
 */
#include "keyboard/dynamiclightingeffect.h"

#include "keyboard/keyboardlog.h"

#include <algorithm>
#include <array>
#include <functional>

namespace
{
using Grid = qint32[KeyBoardDataHandler::KeyMatrixRows][KeyBoardDataHandler::KeyMatrixColumns];
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// The cells hold nothing defined until readGrid() returns true, so each painter leaves before
// touching them when it fails.
struct KeyGrid {
    Grid cells;
    qint32 rows = 0;
    qint32 columns = 0;
};

// The grid of the device profile, read afresh; false when there is nothing to paint on.
bool readGrid(const QString &deviceName, KeyGrid &grid)
{
    // A lookup that succeeds but reports no rows counts as no grid, which also keeps zero rows out
    // of the painters' arithmetic.
    if (!KeyBoardDataHandler::getKeyMatrix(deviceName, grid.cells, grid.rows, grid.columns))
        return false;
    return grid.rows > 0;
}

// A cell naming no key cap is skipped rather than trusted.
void paintKey(KeyColours &colours, int keyCount, qint32 index, const QColor &colour)
{
    // Grid cells come from the device profile and may name more keys than the page has caps;
    // indices run from 0 to keyCount - 1.
    if (index < 0 || index >= keyCount)
        return;
    colours.insert(index, colour);
}

int channel(int start, int end, double x)
{
    // The conversion cuts off the fraction: from 255 to 0 at x = 0.5 the result is 127.5, stored
    // as 127.
    return int((end - start) * x + start);
}

// Between the two colours at x; a channel leaving 0..255 gives no colour at all.
QColor blend(const QColor &start, const QColor &end, double x)
{
    const int r = channel(start.red(), end.red(), x);
    const int g = channel(start.green(), end.green(), x);
    const int b = channel(start.blue(), end.blue(), x);
    // An x above 1 can come from the horizontal gradient: with 15 columns a band is 1 wide, so
    // column 14 gives x = 1.4, and a channel going from 0 to 255 reaches 357.
    auto valid = [](int c) { return c >= 0 && c <= 255; };
    if (!valid(r) || !valid(g) || !valid(b))
        return QColor();
    // Within range the three channels are blended independently; the colour is fully opaque.
    return QColor(r, g, b);
}

// Walks the full width of the array rather than grid.columns, and passes over negative cells,
// which hold no key. The callback runs before this returns, so callers may capture locals by
// reference.
void forEachCell(const KeyGrid &grid, const std::function<void(int row, int column, qint32 key)> &fn)
{
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < KeyBoardDataHandler::KeyMatrixColumns; ++c) {
            if (grid.cells[r][c] >= 0)
                fn(r, c, grid.cells[r][c]);
        }
    }
}

// The result is keyed by position in the list, so keys must be in the same order as the caps on
// the page. Each cap gets a colour, white when it is not picked out.
KeyColours paintKeySet(const QVector<KeyCapName> &keys, const std::function<bool(const KeyCapName &)> &isBlue)
{
    KeyColours colours;
    for (int i = 0; i < keys.size(); ++i)
        colours.insert(i, isBlue(keys.at(i)) ? kBlue : kWhite);
    return colours;
}

bool nameIn(const KeyCapName &key, const char *letters, const QStringList &names)
{
    // The letters are searched as a substring, which suits caps named by a single letter; longer
    // names belong in the list, where the whole name must match.
    return QString::fromLatin1(letters).contains(key.name) || names.contains(key.name);
}

bool codeIn(const KeyCapName &key, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), key.keyCode) != codes.end();
}
} // namespace

DynamicLightingEffect::DynamicLightingEffect(QObject *parent) : QThread(parent)
{
    // -1 marks a cell without a key, so the grid reads as empty until a device is loaded.
    for (auto &row : m_grid)
        std::fill(std::begin(row), std::end(row), -1);
}

DynamicLightingEffect::~DynamicLightingEffect()
{
    m_running = false;
    m_animating = false;
    // Waits for the thread to end before the members go; for a thread that was never started it
    // returns at once.
    wait();
}

void DynamicLightingEffect::loadKeyMatrix(const QString &deviceName)
{
    // Zeroed first so that the previous device's size does not outlive a failed lookup.
    m_rowCount = 0;
    m_columnCount = 0;
    if (!KeyBoardDataHandler::getKeyMatrix(deviceName, m_grid, m_rowCount, m_columnCount))
        qCInfo(lcKeyboard) << "Lighting preview: no key grid for" << deviceName;
}

KeyColours DynamicLightingEffect::paintVerticalGradient(const QString &deviceName, int keyCount,
                                                        const QColor &start, const QColor &end)
{
    KeyColours colours;
    KeyGrid grid;
    if (!readGrid(deviceName, grid))
        return colours;
    // A single row has no way down: it shows the start colour.
    forEachCell(grid, [&](int row, int, qint32 key) {
        // The last row reaches the end colour exactly: with 6 rows, row 5 gives 5 / 5 = 1.0. The
        // cast to double avoids an integer division that would give 0 for the rows before it.
        const double x = grid.rows > 1 ? double(row) / (grid.rows - 1) : 0.0;
        paintKey(colours, keyCount, key, blend(start, end, x));
    });
    return colours;
}

KeyColours DynamicLightingEffect::paintHorizontalGradient(const QString &deviceName, int keyCount,
                                                          const QColor &start, const QColor &end)
{
    KeyColours colours;
    KeyGrid grid;
    if (!readGrid(deviceName, grid))
        return colours;
    // Ten steps across; a grid narrower than ten columns has no steps and shows the start colour.
    const int band = grid.columns / 10;
    forEachCell(grid, [&](int, int column, qint32 key) {
        // The inner division is an integer one on purpose, giving neighbouring columns the same
        // step: with 20 columns the band is 2, so columns 18 and 19 both give 0.9.
        const double x = band > 0 ? (column / band) / 10.0 : 0.0;
        paintKey(colours, keyCount, key, blend(start, end, x));
    });
    return colours;
}

KeyColours DynamicLightingEffect::paintRainbow(const QString &deviceName, int keyCount)
{
    KeyColours colours;
    static const std::array<QColor, 8> bands{QColor(255, 0, 0),  QColor(255, 92, 0),  QColor(250, 255, 0),
                                             QColor(20, 255, 0), QColor(0, 255, 209), QColor(0, 194, 255),
                                             QColor(36, 0, 255), QColor(235, 0, 255)};
    KeyGrid grid;
    if (!readGrid(deviceName, grid))
        return colours;
    const int width = grid.columns / 8;
    forEachCell(grid, [&](int, int column, qint32 key) {
        // Under eight columns every cell lies in the last band.
        const int k = width > 0 ? std::min(column / width, 7) : 7;
        paintKey(colours, keyCount, key, bands.at(k));
    });
    return colours;
}

KeyColours DynamicLightingEffect::paintBlueSky(const QString &deviceName, int keyCount)
{
    KeyColours colours;
    KeyGrid grid;
    if (!readGrid(deviceName, grid))
        return colours;
    for (int r = 0; r < grid.rows; ++r) {
        // Counts the keys met so far in the row, not columns, so gaps in the grid do not shift the
        // pattern. In row 0 the second to fifth keys turn white.
        int count = 0;
        for (int c = 0; c < KeyBoardDataHandler::KeyMatrixColumns; ++c) {
            const qint32 key = grid.cells[r][c];
            if (key < 0)
                continue;
            const bool white = (r == 0 && count >= 1 && count <= 4) ||
                               (r == 1 && count >= 10 && count <= 13) ||
                               (r == 3 && count >= 5 && count <= 8) || (r == 5 && count == 3);
            paintKey(colours, keyCount, key, white ? kWhite : kBlue);
            // Advances even when paintKey() skips the index, so the keys after it keep their
            // places.
            ++count;
        }
    }
    return colours;
}

KeyColours DynamicLightingEffect::paintLetterV(const QString &deviceName, int keyCount)
{
    KeyColours colours;
    // One entry per row, from the bottom row up, listing the positions of blue keys counted from
    // 0: in the bottom row only the fourth key is blue.
    static const QVector<QVector<int>> blueCounts{{3},          {4, 5, 6},    {4, 5, 6, 7},
                                                  {4, 5, 7, 8}, {4, 5, 8, 9}, {3, 4, 5, 8, 9, 10}};
    KeyGrid grid;
    if (!readGrid(deviceName, grid))
        return colours;
    for (int r = grid.rows - 1; r >= 0; --r) {
        const int k = grid.rows - r; // 1 for the bottom row
        int count = 0;
        for (int c = 0; c < KeyBoardDataHandler::KeyMatrixColumns; ++c) {
            const qint32 key = grid.cells[r][c];
            if (key < 0)
                continue;
            // Rows above the sixth from the bottom have no entry and stay white; the size test
            // must come first because at() needs a valid index.
            const bool blue = k <= blueCounts.size() && blueCounts.at(k - 1).contains(count);
            paintKey(colours, keyCount, key, blue ? kBlue : kWhite);
            ++count;
        }
    }
    return colours;
}

KeyColours DynamicLightingEffect::paintMoba(const QVector<KeyCapName> &keys)
{
    // Caps with two legends are named with the upper one, a line break and the lower one, and must
    // be spelled that way here to match.
    static const QStringList names{QStringLiteral("Esc"),  QStringLiteral("~\n`"), QStringLiteral("!\n1"),
                                   QStringLiteral("@\n2"), QStringLiteral("#\n3"), QStringLiteral("$\n4"),
                                   QStringLiteral("%\n5"), QStringLiteral("^\n6"), QStringLiteral("Space"),
                                   QStringLiteral("Tab")};
    return paintKeySet(keys, [](const KeyCapName &key) {
        return nameIn(key, "QWERDFGVB", names) || codeIn(key, {224, 226});
    });
}

KeyColours DynamicLightingEffect::paintFps(const QVector<KeyCapName> &keys)
{
    static const QStringList names{QStringLiteral("!\n1"), QStringLiteral("@\n2"), QStringLiteral("#\n3"),
                                   QStringLiteral("$\n4"), QStringLiteral("%\n5"), QStringLiteral("Space"),
                                   QStringLiteral("Tab"),  QStringLiteral("F1"),   QStringLiteral("F2"),
                                   QStringLiteral("F3")};
    // The list is static, so the lambda can use it without a capture.
    return paintKeySet(keys, [](const KeyCapName &key) {
        return nameIn(key, "QWERASDGB", names) || codeIn(key, {224, 225, 226});
    });
}

KeyColours DynamicLightingEffect::paintCar(const QVector<KeyCapName> &keys)
{
    static const QStringList names{QStringLiteral("↑"), QStringLiteral("↓"), QStringLiteral("←"),
                                   QStringLiteral("→")};
    // The arrows are matched by their symbols, so these strings must stay identical to the cap
    // names.
    return paintKeySet(keys, [](const KeyCapName &key) {
        return nameIn(key, "ASDWR", names) || codeIn(key, {224, 225, 226});
    });
}
