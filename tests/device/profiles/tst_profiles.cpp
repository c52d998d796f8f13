// Readers of the device profiles, the key-code table and the layout tables, on small fixtures.
#include "core/deviceprofile.h"
#include "device/keyboarddatahandler.h"
#include "testhome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QResource>
#include <QtTest>

namespace
{

// Taken from the handler so that the test grids have the array type getKeyMatrix and markedCells
// work on.
constexpr int Rows = KeyBoardDataHandler::KeyMatrixRows;
constexpr int Columns = KeyBoardDataHandler::KeyMatrixColumns;

// Mounts one fixture set of tables at ":/DeviceProfile" while it lives.
class TableSet
{
public:
    // Registers the compiled resource file at run time. Tests must check isMounted, since a failed
    // registration would look like a set of empty tables. The object has to outlive the reads that
    // depend on it.
    explicit TableSet(const QString &name)
        : m_file(QStringLiteral(FIXTURE_RCC_DIR "/") + name + QStringLiteral(".rcc"))
    {
        m_mounted = QResource::registerResource(m_file, QStringLiteral("/DeviceProfile"));
    }
    // Unmounting keeps one test's tables out of the next; the "no tables" row of
    // missingOrBrokenTables depends on it. Qt needs the same file and root as at registration,
    // which is why the path is kept.
    ~TableSet()
    {
        if (m_mounted)
            QResource::unregisterResource(m_file, QStringLiteral("/DeviceProfile"));
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_file;
    bool m_mounted = false;
};

// Writes a key as text so that a failed comparison shows it readably: keywords F1 at x 2, y 0, one
// unit wide and high, becomes "F1@2,0 1x1". Empty keywords leave the text starting with "@".
QString describe(const KeyItemInfo &item)
{
    return QStringLiteral("%1@%2,%3 %4x%5")
        .arg(item.keywords)
        .arg(item.x)
        .arg(item.y)
        .arg(item.w)
        .arg(item.h);
}

// Keeps the order of the items, so comparing two results also checks the sequence of the keys.
QStringList describe(const QList<KeyItemInfo> &items)
{
    QStringList result;
    for (const KeyItemInfo &item : items)
        result << describe(item);
    return result;
}

// Cells that hold a key index, as "row:column=index".
QStringList markedCells(const qint32 grid[Rows][Columns])
{
    // Goes through the grid row by row and takes -1 as the mark of an empty cell. "0:8=1" means
    // that row 0, column 8 holds index 1. Any other leftover value is listed too, which exposes
    // cells that were not cleared.
    QStringList cells;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            if (grid[r][c] != -1)
                cells << QStringLiteral("%1:%2=%3").arg(r).arg(c).arg(grid[r][c]);
        }
    }
    return cells;
}

// A null value gives no option at all, which differs from passing an option with an empty text.
// The "no option" row of keyCodeTexts needs the first case.
QHash<QString, QString> country(const QString &value)
{
    if (value.isNull())
        return {};
    return {{QStringLiteral("country"), value}};
}

// Builds an expected row of getKeyList. The code and type stay texts, such as "0x57" and "15", and
// are not turned into numbers.
QVariantMap knob(const QString &text, const QString &code, const QString &type)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("code"), code}, {QStringLiteral("type"), type}};
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which runs once per row.
// The profile tests ask for a device by name and mount nothing; the tests of key codes, layout
// sections and knob lists mount a TableSet of their own.
class TestProfiles : public QObject
{
    Q_OBJECT

private slots:
    void keyboardConfig_data();
    void keyboardConfig();
    void pictureMap_data();
    void pictureMap();
    void keyMatrix_data();
    void keyMatrix();
    void unusableProfile_data();
    void unusableProfile();
    void productColors();
    void malformedColoursAreLeftEmpty_data();
    void malformedColoursAreLeftEmpty();

    void keyCodeTexts_data();
    void keyCodeTexts();
    void keyCodeNumbers_data();
    void keyCodeNumbers();
    void repeatedKeywordKeepsItsPlace();
    void missingOrBrokenTables_data();
    void missingOrBrokenTables();
    void lookupFollowsFileOrderUnderAnyHashSeed();

    void layoutSections_data();
    void layoutSections();
    void knobLists_data();
    void knobLists();
};

// Positions and sizes are in key units. The expected width is the right end of the widest row, and
// the height is the top of the last row plus one.
void TestProfiles::keyboardConfig_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QVariantList>("keyIds");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    // F1 starts at 2 because a gap of one unit follows Esc, so the width is 2 + 1 = 3 although
    // there are two keys.
    QTest::newRow("gap before a key")
        << "Row Test" << QStringList{"Esc@0,0 1x1", "F1@2,0 1x1"} << QVariantList{1, 2} << 3.0 << 1.0;
    QTest::newRow("byte-order mark") << "Bom Test" << QStringList{"Esc@0,0 1x1", "F1@2,0 1x1"}
                                     << QVariantList{1, 2} << 3.0 << 1.0;
    // The first row adds up to 1 + 1 + 2.25 + 1 = 5.25 and the second to 1.5 + 1 = 2.5; the larger
    // one is the width.
    QTest::newRow("wide keys") << "Wide Test" << QStringList{"@0,0 1x1",    "@1,0 1x1",   "@2,0 2.25x1",
                                                             "@4.25,0 1x1", "@0,1 1.5x1", "@1.5,1 1x1"}
                               << QVariantList{1, 2, 3, 4, 5, 6} << 5.25 << 2.0;
    // The quarter gap after the first row shifts the rows that follow: they start at 1.25, 2.25
    // and so on to 5.25, which gives a height of 6.25.
    QTest::newRow("quarter gap stays, tall key does not grow the height")
        << "Six Rows"
        << QStringList{"Esc@0,0 1x1",  "~_`@0,1.25 1x1",      "!_1@1,1.25 1x1",     "Tab@0,2.25 1x1",
                       "+@1,2.25 1x2", "CapsLock@0,3.25 1x1", "Shift_L@0,4.25 1x1", "Ctrl_L@0,5.25 1x1"}
        << QVariantList{0, 21, 22, 42, 43, 63, 84, 105} << 2.0 << 6.25;
    // A profile that loads but yields no keys has height 1, while one that cannot be read has
    // height 0, as the last row expects.
    QTest::newRow("mouse profile") << "Mouse Test" << QStringList() << QVariantList() << 0.0 << 1.0;
    // The second key has no size, so it adds nothing to the width: 1 + 2 + 0 = 3. It still takes a
    // place in both lists, which keeps keys and ids in step.
    QTest::newRow("texts holding numbers, odd members")
        << "Text Numbers" << QStringList{"5@1,0 2x1", "Q@3,0 0x0", "A@0,1 1x1"} << QVariantList{7, 0, 9}
        << 3.0 << 2.0;
    QTest::newRow("layout not an array") << "No Layout" << QStringList() << QVariantList() << 0.0 << 1.0;
    QTest::newRow("missing profile") << "Nobody" << QStringList() << QVariantList() << 0.0 << 0.0;
}

void TestProfiles::keyboardConfig()
{
    QFETCH(QString, deviceName);
    QFETCH(QStringList, keys);
    QFETCH(QVariantList, keyIds);
    QFETCH(double, width);
    QFETCH(double, height);

    const KeyboardConfigInfo info = KeyBoardDataHandler::getKeyboardConfigInfo(deviceName);
    QCOMPARE(describe(info.infoList), keys);
    // The ids are boxed as QVariant because the test table holds a QVariantList; the comparison
    // then covers their number, order and values.
    QVariantList ids;
    for (qint32 id : info.keyList)
        ids << id;
    QCOMPARE(ids, keyIds);
    // QCOMPARE allows a tiny relative difference between doubles, but an expected 0.0 matches
    // nothing except an exact zero.
    QCOMPARE(info.width, width);
    QCOMPARE(info.height, height);
}

void TestProfiles::pictureMap_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QVariantMap>("image");

    QTest::newRow("keyboard paddings")
        << "Row Test"
        << QVariantMap{{"src", "row"}, {"top", 10}, {"bottom", 12}, {"left", 14}, {"right", 16}};
    QTest::newRow("two blanks, station")
        << "NQF4 PLUS" << QVariantMap{{"src", "two-blanks-station"}, {"width", 652}, {"height", 350}};
    QTest::newRow("two blanks, mouse") << "ZK6PRO MAX ZQDW" << QVariantMap{{"src", "two-blanks-mouse"}};
    // An image member of the wrong kind gives an empty map, while the same profile still delivers
    // its keys in keyboardConfig.
    QTest::newRow("image not an object") << "Text Numbers" << QVariantMap();
}

void TestProfiles::pictureMap()
{
    QFETCH(QString, deviceName);
    QFETCH(QVariantMap, image);

    const QVariantMap actual = KeyBoardDataHandler::getKeyboardConfigInfo(deviceName).image;
    // Comparing the key lists first catches members that are missing or extra; the loop alone
    // would not notice an extra one. QVariantMap sorts its keys, so the order in the file plays no
    // part.
    QCOMPARE(actual.keys(), image.keys());
    // Values are compared as text, since a number read from JSON may be held in another type than
    // the int written in the row.
    for (auto it = image.cbegin(); it != image.cend(); ++it)
        QCOMPARE(actual.value(it.key()).toString(), it.value().toString());
}

// A grid column is a quarter of a key unit, so a key at x 2 is marked in column 8 and a width of 3
// units makes 12 columns. The "before" columns hold the counts passed in, which the call may
// raise.
void TestProfiles::keyMatrix_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("columnsBefore");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    QTest::newRow("gap before a key") << "Row Test" << 0 << 0 << QStringList{"0:0=0", "0:8=1"} << 1 << 12;
    // Counts of 3 and 50 passed in are larger than the 1 and 12 this profile needs, so they must
    // come back unchanged.
    QTest::newRow("counts only raised") << "Row Test" << 3 << 50 << QStringList{"0:0=0", "0:8=1"} << 3 << 50;
    // The third key starts at unit 2, column 8, but its mark sits at column 10, two further in,
    // because the key is 2.25 wide. The wide first key of the second row keeps column 0. The
    // column count is 5.25 * 4 = 21.
    QTest::newRow("wide key mid-row, wide first key")
        << "Wide Test" << 0 << 0 << QStringList{"0:0=0", "0:4=1", "0:10=2", "0:17=3", "1:0=4", "1:6=5"} << 2
        << 21;
    // Rows are counted as they come in the layout: the key at y 1.25 is in grid row 1, and the key
    // two units high is marked once.
    QTest::newRow("y and h ignored, eight rows stay")
        << "Six Rows" << 8 << 0
        << QStringList{"0:0=0", "1:0=1", "1:4=2", "2:0=3", "2:4=4", "3:0=5", "4:0=6", "5:0=7"} << 8 << 8;
    // With no key cells to mark, the rows still rise to 7 and the columns stay at 0.
    QTest::newRow("mouse profile raises rows to its buttons")
        << "Mouse Test" << 0 << 0 << QStringList() << 7 << 0;
    // The indices run 0, 1, 2 without a hole, so they match the positions in the list of keys and
    // not those of the raw layout elements.
    QTest::newRow("skipped elements take no index")
        << "Text Numbers" << 0 << 0 << QStringList{"0:4=0", "0:10=1", "2:0=2"} << 3 << 12;
    // The marks stop at row 9, while the reported column count goes on to 100, beyond the last
    // marked column 84.
    QTest::newRow("rows and columns beyond the grid")
        << "Big Test" << 0 << 0 << QStringList{"0:0=0", "1:0=1", "2:0=2", "3:0=3", "4:0=4",  "5:0=5",
                                               "6:0=6", "7:0=7", "8:0=8", "9:0=9", "9:84=10"}
        << 10 << 100;
    QTest::newRow("layout not an array") << "No Layout" << 2 << 5 << QStringList() << 2 << 5;
}

void TestProfiles::keyMatrix()
{
    QFETCH(QString, deviceName);
    QFETCH(int, rowsBefore);
    QFETCH(int, columnsBefore);
    QFETCH(QStringList, cells);
    QFETCH(int, rows);
    QFETCH(int, columns);

    qint32 grid[Rows][Columns];
    // 7 stands for old content. A successful call has to overwrite it everywhere, since
    // markedCells would list a leftover as an extra "row:column=7".
    for (auto &row : grid)
        std::fill(std::begin(row), std::end(row), 7);
    qint32 rowCount = rowsBefore;
    qint32 columnCount = columnsBefore;
    // The result is true even for profiles without keys or with a layout of the wrong kind; it is
    // false for those in unusableProfile.
    QVERIFY(KeyBoardDataHandler::getKeyMatrix(deviceName, grid, rowCount, columnCount));
    QCOMPARE(markedCells(grid), cells);
    QCOMPARE(rowCount, rows);
    QCOMPARE(columnCount, columns);
}

// Three ways for a profile to be unreadable, which must look the same to the caller.
void TestProfiles::unusableProfile_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::newRow("missing") << "Nobody";
    QTest::newRow("parse error") << "Broken Test";
    QTest::newRow("top level not an object") << "Array Test";
}

void TestProfiles::unusableProfile()
{
    QFETCH(QString, deviceName);

    const KeyboardConfigInfo info = KeyBoardDataHandler::getKeyboardConfigInfo(deviceName);
    QVERIFY(info.infoList.isEmpty() && info.keyList.isEmpty() && info.image.isEmpty());
    QCOMPARE(info.width, 0.0);
    QCOMPARE(info.height, 0.0);

    qint32 grid[Rows][Columns];
    // Here the 7 must survive: a failed call leaves the caller's grid and both counts as they
    // were, unlike a successful one, which clears the grid first.
    for (auto &row : grid)
        std::fill(std::begin(row), std::end(row), 7);
    qint32 rowCount = 3;
    qint32 columnCount = 4;
    QVERIFY(!KeyBoardDataHandler::getKeyMatrix(deviceName, grid, rowCount, columnCount));
    QCOMPARE(rowCount, 3);
    QCOMPARE(columnCount, 4);
    for (const auto &row : grid)
        QVERIFY(std::all_of(std::begin(row), std::end(row), [](qint32 cell) { return cell == 7; }));
}

void TestProfiles::productColors()
{
    // The values of an entry that nothing has filled in. Key -1 tells it apart from the entry with
    // key 0 further down.
    const ProductColorInfo missing;
    QCOMPARE(missing.key, -1);
    QCOMPARE(missing.name, QString());
    QCOMPARE(missing.rectColor, QStringLiteral("#000000"));
    QCOMPARE(missing.textColor, QStringLiteral("#FFFFFF"));

    QJsonObject profile;
    QVERIFY(DeviceProfile::readProfile(QStringLiteral("Colors Test"), &profile));
    const QVector<ProductColorInfo> colors = DeviceProfile::productColorList(profile);
    QCOMPARE(colors.size(), 3);
    QCOMPARE(colors[0].key, 1);
    // The list keeps an entry even when one of its colours is missing, so the sizes and positions
    // checked here hold for incomplete entries too.
    QCOMPARE(colors[0].name, QStringLiteral("Black"));
    QCOMPARE(colors[0].rectColor, QStringLiteral("#1A1A1A"));
    QCOMPARE(colors[0].textColor, QStringLiteral("#FFFFFF"));
    QCOMPARE(colors[1].rectColor, QString()); // a missing colour is empty, not the default "#000000"
    QCOMPARE(colors[1].textColor, QStringLiteral("#000000"));
    QCOMPARE(colors[2].key, 0);
    // Eight digits are kept as written, with the alpha in front as Qt reads them: 80 is the alpha
    // and F5B5C8 the colour.
    QCOMPARE(colors[2].rectColor, QStringLiteral("#80F5B5C8"));
    QCOMPARE(colors[2].textColor, QString());

    // Reuses the filled object on purpose: the second read must replace its content, or the
    // colours of the first profile would still be there.
    QVERIFY(DeviceProfile::readProfile(QStringLiteral("Row Test"), &profile));
    QVERIFY(DeviceProfile::productColorList(profile).isEmpty());
}

// Accepted is a hash followed by exactly six or eight hexadecimal digits, with upper and lower
// case left alone. Colour names are refused although QColor would know them.
void TestProfiles::malformedColoursAreLeftEmpty_data()
{
    QTest::addColumn<QJsonValue>("colour");
    QTest::addColumn<QString>("kept");
    QTest::newRow("six digits") << QJsonValue("#F5B5C8") << "#F5B5C8";
    QTest::newRow("eight digits, alpha first") << QJsonValue("#80f5b5c8") << "#80f5b5c8";
    QTest::newRow("no hash") << QJsonValue("F5B5C8") << "";
    QTest::newRow("seven digits") << QJsonValue("#FF5B5C8") << "";
    QTest::newRow("not hexadecimal") << QJsonValue("#GGB5C8") << "";
    QTest::newRow("a name") << QJsonValue("pink") << "";
    QTest::newRow("a number") << QJsonValue(16119240) << "";
}

void TestProfiles::malformedColoursAreLeftEmpty()
{
    QFETCH(QJsonValue, colour);
    QFETCH(QString, kept);
    const QJsonObject profile{
        {"ProductColorType",
         QJsonArray{
             QJsonObject{{"key", 3}, {"name", "Pink"}, {"rectColor", colour}, {"textColor", "#000000"}}}}};
    // Must be set before the call. QTest fails the test if the announced message does not appear,
    // so this proves that a refused colour is reported along with the entry's name.
    if (kept.isEmpty())
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("product colour \"Pink\" has no usable rectColor"));
    const QVector<ProductColorInfo> colors = DeviceProfile::productColorList(profile);
    // A bad colour costs the entry that one member; the entry itself and its text colour remain.
    QCOMPARE(colors.size(), 1);
    QCOMPARE(colors[0].rectColor, kept);
    QCOMPARE(colors[0].textColor, QStringLiteral("#000000"));
}

// Shows how the country option picks the texts of a key. A name may contain a line break, as in
// "^\n6", for the two signs on one key.
void TestProfiles::keyCodeTexts_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("tip");

    QTest::newRow("layout variant, standard") << "^_6"
                                              << "standard"
                                              << "^\n6"
                                              << "6"
                                              << "^\n6";
    // Leaving the option out must give the same texts as asking for "standard".
    QTest::newRow("layout variant, no option") << "^_6" << QString() << "^\n6"
                                               << "6"
                                               << "^\n6";
    QTest::newRow("layout variant, jpn") << "^_6"
                                         << "jpn"
                                         << "&\n6"
                                         << "6 (JIS)"
                                         << "&\n6";
    // This key gives the same texts for both countries, unlike the one above, whose name and alias
    // change with "jpn".
    QTest::newRow("system variant, standard") << "Win_L"
                                              << "standard"
                                              << "Win"
                                              << "Left Win"
                                              << "Left win";
    QTest::newRow("system variant, jpn") << "Win_L"
                                         << "jpn"
                                         << "Win"
                                         << "Left Win"
                                         << "Left win";
    QTest::newRow("country present") << "Only standard"
                                     << "uk"
                                     << "Std UK" << QString() << "Std UK";
    // A country without texts of its own falls back to the standard ones and does not leave the
    // name empty.
    QTest::newRow("country absent falls back") << "Only standard"
                                               << "kor"
                                               << "Std" << QString() << "Std";
    QTest::newRow("tip as text") << "Shortcut"
                                 << "standard"
                                 << "Shortcut" << QString() << "Alt+F4";
}

void TestProfiles::keyCodeTexts()
{
    QFETCH(QString, keywords);
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(QString, alias);
    QFETCH(QString, tip);

    TableSet tables(QStringLiteral("cases"));
    QVERIFY(tables.isMounted());
    // The lookup returns a default entry for unknown keywords, so comparing the keywords first
    // shows whether the key was found at all.
    const KeyCodeInfo info = KeyBoardDataHandler::getKeyCodeMap(country(option)).value(keywords);
    QCOMPARE(info.keywords, keywords);
    QCOMPARE(info.name, name);
    QCOMPARE(info.alias, alias);
    QCOMPARE(info.tip, tip);
}

// The expected numbers are plain integers, whichever way the table writes them; the row names tell
// the spelling that is tried. The sysCode entries stay texts, "NULL" included.
void TestProfiles::keyCodeNumbers_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stype");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mCode");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QVariantList>("sysCode");

    QTest::newRow("stype 0") << "^_6" << 1 << 0 << 0x23 << 0 << QString() << QVariantList{"0x36"};
    QTest::newRow("stype 00") << "Win_L" << 1 << 0 << 0xE3 << 0 << QString() << QVariantList{"0x5B"};
    QTest::newRow("stype 0x00, code 0xB5")
        << "Plain" << 2 << 0 << 181 << 0 << "next_track" << QVariantList{"0x0D:0x1C:0x01,0x81", "NULL"};
    QTest::newRow("type 15 with mCode")
        << "Shortcut" << 15 << 0 << 0x3D << 0xE2 << QString() << QVariantList();
    // Numbers that cannot be read become 0, and the entry stays in the table.
    QTest::newRow("unreadable numbers") << "Garbled" << 0 << 0 << 0 << 0 << QString() << QVariantList();
}

void TestProfiles::keyCodeNumbers()
{
    QFETCH(QString, keywords);
    QFETCH(int, type);
    QFETCH(int, stype);
    QFETCH(int, code);
    QFETCH(int, mCode);
    QFETCH(QString, image);
    QFETCH(QVariantList, sysCode);

    TableSet tables(QStringLiteral("cases"));
    QVERIFY(tables.isMounted());
    const KeyCodeInfo info =
        KeyBoardDataHandler::getKeyCodeMap(country(QStringLiteral("standard"))).value(keywords);
    // Needed above all for the "unreadable numbers" row: its zeros equal those of a default entry,
    // so without this line a missing key would pass.
    QCOMPARE(info.keywords, keywords);
    QCOMPARE(info.type, type);
    QCOMPARE(info.stype, stype);
    QCOMPARE(info.code, code);
    QCOMPARE(info.mCode, mCode);
    QCOMPARE(info.image, image);
    QCOMPARE(info.sysCode, sysCode);
}

// When keywords occur twice, the later entry's values take over the slot of the earlier one, so
// the list neither grows nor changes order.
void TestProfiles::repeatedKeywordKeepsItsPlace()
{
    TableSet tables(QStringLiteral("cases"));
    QVERIFY(tables.isMounted());
    const auto options = country(QStringLiteral("standard"));

    QStringList order;
    const QVector<KeyCodeInfo> list = KeyBoardDataHandler::getKeyCodeList(options);
    for (const KeyCodeInfo &info : list)
        order << info.keywords;
    // The element that is not an object reads as an empty entry.
    QCOMPARE(order, (QStringList{"^_6", "Win_L", "Only standard", "Plain", "Shortcut", "Garbled", "Repeated",
                                 "After", QString()}));
    // Position 6 is still ahead of "After", yet the name and code are those of the second entry.
    QCOMPARE(list.at(6).name, QStringLiteral("second"));
    QCOMPARE(list.at(6).code, 3);

    const QHash<QString, KeyCodeInfo> map = KeyBoardDataHandler::getKeyCodeMap(options);
    // Nine entries, as in the list: the repeated one counts once, and the empty one is stored
    // under empty keywords.
    QCOMPARE(map.size(), 9);
    QCOMPARE(map.value(QStringLiteral("Repeated")).name, QStringLiteral("second"));
}

void TestProfiles::missingOrBrokenTables_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("no tables") << QString();
    QTest::newRow("damaged tables") << "broken";
}

void TestProfiles::missingOrBrokenTables()
{
    QFETCH(QString, set);

    // Holds the set only if the row names one, and unmounts it however the test ends, since a
    // failed QVERIFY returns at once.
    QScopedPointer<TableSet> tables(set.isEmpty() ? nullptr : new TableSet(set));
    if (tables)
        QVERIFY(tables->isMounted());
    const auto options = country(QStringLiteral("standard"));
    QVERIFY(KeyBoardDataHandler::getKeyCodeList(options).isEmpty());
    QVERIFY(KeyBoardDataHandler::getKeyCodeMap(options).isEmpty());
    const KeyboardLayoutInfo layout =
        KeyBoardDataHandler::getKeyboardLayoutInfo(QStringLiteral("gap"), QStringLiteral("kb_common.json"));
    QVERIFY(layout.infoList.isEmpty());
    QCOMPARE(layout.width, 0.0);
    // Without a usable table the height is 0. A table that can be read but lacks the section gives
    // 1, as layoutSections expects.
    QCOMPARE(layout.height, 0.0);
    KeyBoardDataHandler handler;
    QVERIFY(handler.getKeyList(QStringLiteral("roller"), QStringLiteral("kb_common.json")).isEmpty());
}

// Two entries share code, type, mCode and stype: the one earlier in the file must answer, in every process.
void TestProfiles::lookupFollowsFileOrderUnderAnyHashSeed()
{
    TableSet tables(QStringLiteral("shared"));
    QVERIFY(tables.isMounted());
    const auto options = country(QStringLiteral("standard"));
    // The seed changes the order in which a QHash is walked. The list is built anew for each seed,
    // so a reader that passed its entries through a hash would sooner or later swap the two.
    for (int seed = 0; seed < 16; ++seed) {
        qSetGlobalQHashSeed(seed);
        const QVector<KeyCodeInfo> list = KeyBoardDataHandler::getKeyCodeList(options);
        QCOMPARE(KeyBoardDataHandler::findKeyCodeInfo(list, 0x1B, 9, 0, 0).keywords,
                 QStringLiteral("Show_Battery_Level"));
        // Leaving out the last argument must lead to the same entry; checking the alias here
        // covers another of its members.
        QCOMPARE(KeyBoardDataHandler::findKeyCodeInfo(list, 0x1B, 9, 0).alias,
                 QStringLiteral("Show battery level"));
    }
    // In Qt, -1 brings back a random seed, so the tests that follow do not run with a fixed one.
    qSetGlobalQHashSeed(-1);

    const QVector<KeyCodeInfo> list = KeyBoardDataHandler::getKeyCodeList(options);
    // The last argument tells apart two entries that agree in the others: 1 finds Space_R, and
    // leaving it out finds Space_L.
    QCOMPARE(KeyBoardDataHandler::findKeyCodeInfo(list, 0x2C, 1, 0, 1).keywords, QStringLiteral("Space_R"));
    QCOMPARE(KeyBoardDataHandler::findKeyCodeInfo(list, 0x2C, 1, 0).keywords, QStringLiteral("Space_L"));
    // No entry has 2 there, so the result is an empty one and not the nearest match.
    const KeyCodeInfo none = KeyBoardDataHandler::findKeyCodeInfo(list, 0x2C, 1, 0, 2);
    QVERIFY(none.keywords.isEmpty() && none.name.isEmpty() && none.alias.isEmpty());
    QCOMPARE(none.type, 0);
}

// Uses the same key units as keyboardConfig_data, but reads named sections of a shared layout
// table.
void TestProfiles::layoutSections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("funcIndex");
    QTest::addColumn<QVariantMap>("context");

    QTest::newRow("gap") << "gap" << QStringList{"Esc@0,0 1x1", "F1@2,0 1x1", "F2@3,0 1x1"} << 4.0 << 1.0 << 0
                         << QVariantMap();
    // The width of 2 counts for BackSpace alone. Insert starts at 2 and is 1 wide again, so the
    // total is 3.
    QTest::newRow("width resets after a key")
        << "wide" << QStringList{"BackSpace@0,0 2x1", "Insert@2,0 1x1"} << 3.0 << 1.0 << 0 << QVariantMap();
    QTest::newRow("tall key") << "tall"
                              << QStringList{"7_Home@0,0 1x1", "+@1,0 1x2", "9_PgUp@2,0 1x1", "4_←@0,1 1x1"}
                              << 3.0 << 2.0 << 0 << QVariantMap();
    // The offset of 0.5 before B carries on: the next row starts at 0.5 + 1 = 1.5, which makes the
    // height 2.5.
    QTest::newRow("offset, skipped row, trailing settings")
        << "offset" << QStringList{"A@0,0 1x1", "B@1,0.5 1x1", "C@0,1.5 1x1"} << 2.0 << 2.5 << 0
        << QVariantMap();
    // With func_index 2 the section yields its index but neither keys nor context; with 1, in the
    // next row, it yields both.
    QTest::newRow("object, func_index 2") << "object2" << QStringList() << 0.0 << 1.0 << 2 << QVariantMap();
    QTest::newRow("object, func_index 1") << "object1" << QStringList{"Esc@0,0 1x1", "F1@1,0 1x1"} << 2.0
                                          << 1.0 << 1 << QVariantMap{{"title", "Panel"}};
    QTest::newRow("missing section") << "nothing" << QStringList() << 0.0 << 1.0 << 0 << QVariantMap();
}

void TestProfiles::layoutSections()
{
    QFETCH(QString, section);
    QFETCH(QStringList, keys);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, funcIndex);
    QFETCH(QVariantMap, context);

    TableSet tables(QStringLiteral("cases"));
    QVERIFY(tables.isMounted());
    const KeyboardLayoutInfo info =
        KeyBoardDataHandler::getKeyboardLayoutInfo(section, QStringLiteral("kb_common.json"));
    QCOMPARE(describe(info.infoList), keys);
    // Keys from a layout section carry no number of their own here, in contrast to the ids that
    // come with a device profile.
    for (const KeyItemInfo &item : info.infoList)
        QCOMPARE(item.key, 0);
    QCOMPARE(info.width, width);
    QCOMPARE(info.height, height);
    QCOMPARE(info.funcIndex, funcIndex);
    QCOMPARE(info.context, context);
}

// An element that is not an object, such as "Loose", stays in the list at its place. If the first
// element is not a row, the list is empty.
void TestProfiles::knobLists_data()
{
    QTest::addColumn<QString>("keyType");
    QTest::addColumn<QVariantList>("list");

    QTest::newRow("roller") << "roller"
                            << QVariantList{knob("Zoom In", "0x57", "15"), QStringLiteral("Loose"),
                                            knob(QString(), "0x01", QString())};
    QTest::newRow("first element not a row") << "clicked" << QVariantList();
    // The type is matched exactly, so "Roller" does not find the list of "roller" and gets the
    // same empty result as an unknown type.
    QTest::newRow("case matters") << "Roller" << QVariantList();
    QTest::newRow("unknown type") << "knob" << QVariantList();
}

void TestProfiles::knobLists()
{
    QFETCH(QString, keyType);
    QFETCH(QVariantList, list);

    TableSet tables(QStringLiteral("cases"));
    QVERIFY(tables.isMounted());
    // getKeyList is called on an object, unlike the other readers, which these tests call on the
    // class.
    KeyBoardDataHandler handler;
    QCOMPARE(handler.getKeyList(keyType, QStringLiteral("kb_common.json")), list);
}

ORVANE_TEST_MAIN(TestProfiles)
#include "tst_profiles.moc"
