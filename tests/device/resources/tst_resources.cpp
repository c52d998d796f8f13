// The compiled-in device data: key-code table, key-choice tables, device profiles and their pictures.
#include "core/deviceprofile.h"
#include "device/interactivemanager.h"
#include "device/keyboarddatahandler.h"
#include "testhome.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>
#include <tuple>

namespace
{

// The key functions the system names, in table order.
const char *const Keywords[] = {
    "Disable key",
    "Esc",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "PrintScreen",
    "ScrollLock",
    "PauseBreak",
    "~_`",
    "!_1",
    "@_2",
    "#_3",
    "$_4",
    "%_5",
    "^_6",
    "&_7",
    "*_8",
    "(_9",
    ")_0",
    "__-",
    "+_=",
    "BackSpace",
    "Insert",
    "Home",
    "PgUp",
    "NumLock",
    "/",
    "*",
    "-",
    "Tab",
    "Q",
    "W",
    "E",
    "R",
    "T",
    "Y",
    "U",
    "I",
    "O",
    "P",
    "{_[",
    "}_]",
    "|_\\",
    "Delete",
    "End",
    "PgDn",
    "7_Home",
    "8_↑",
    "9_PgUp",
    "+",
    "CapsLock",
    "A",
    "S",
    "D",
    "F",
    "G",
    "H",
    "J",
    "K",
    "L",
    ":_;",
    "\"_'",
    "Enter",
    "4_←",
    "5",
    "6_→",
    "Shift_L",
    "Z",
    "X",
    "C",
    "V",
    "B",
    "N",
    "M",
    "<_,",
    ">_.",
    "?_/",
    "Shift_R",
    "↑",
    "1_End",
    "2_↓",
    "3_PgDn",
    "NumEnter",
    "Ctrl_L",
    "Win_L",
    "Alt_L",
    "Space_L",
    "Space_R",
    "Alt_R",
    "Win_R",
    "Menu",
    "Ctrl_R",
    "←",
    "↓",
    "→",
    "0_Ins",
    "._Del",
    "ISO_#",
    "ISO_\\",
    "RO",
    "Katakana",
    "RMB",
    "Transfor",
    "NoTransfor",
    "Kana",
    "Alphanumeric",
    "Kanji",
    "OnePerson",
    "上移",
    "下移",
    "左移",
    "右移",
    "►►|",
    "|◄◄",
    "Stop",
    "►||",
    "📢✕",
    "📢➕",
    "📢➖",
    "📱",
    "✉",
    "🏠",
    "Browser_Back",
    "Browser_Forward",
    "Browser_Refresh",
    "Browser_Stop",
    "Browser_Search",
    "Browser_Favorites",
    "PC",
    "Music",
    "Bright +",
    "Bright -",
    "Desktop",
    "Launchpad",
    "Power",
    "Sleep",
    "Wakeup",
    "左击",
    "右击",
    "中键",
    "左侧",
    "右侧",
    "上滚",
    "下滚",
    "左滚",
    "右滚",
    "Fn",
    "LEDMode_Forward",
    "LEDMode_Retreat",
    "LED_Mode",
    "LED_Inc",
    "LED_Dec",
    "LED_circulate",
    "LED_SI",
    "LED_SD",
    "LED_SC",
    "LED_LR",
    "LED_UD",
    "LED_Color+",
    "LED_Color-",
    "LED_Color",
    "LED_RD",
    "TOG_LED",
    "Toggle_MAC",
    "Toggle_WIN",
    "WIN_Lock",
    "Reset",
    "USB",
    "24G",
    "BT1",
    "BT2",
    "BT3",
    "Show_Battery_Level",
    "Toggle_Axle",
    "RT",
    "SideLED_Mode",
    "SideLED_Color",
    "ChargLED_Switch",
    "Show Battery Level",
    "Close window",
    "Lock computer",
    "Run",
    "Show desktop",
    "Zoom in",
    "Zoom out",
    "Copy",
    "Paste",
    "Cut",
    "Select all",
    "DPI+",
    "DPI-",
    "DPI cycle+",
    "DPI cycle-",
    "Fire button",
    "Sniper button",
    "Macro switch",
    "DIY",
    "Config cycle",
    "Dongle cycle",
    "Light mode switch",
    "AI Quick Access Window",
    "Tolvo AI assistant",
    "Speech recognition",
};

// Handed to each key-code lookup in these tests, so the list, the map and the keyword set describe
// the same variant of the table.
const QHash<QString, QString> Standard{{QStringLiteral("country"), QStringLiteral("standard")}};

QString characterPicture(const QString &image, const char *theme)
{
    // For example, "profile1" with the theme "day" gives
    // ":/Image/Function/Remap/Characters/profile1_day.svg".
    return QStringLiteral(":/Image/Function/Remap/Characters/%1_%2.svg").arg(image, QLatin1String(theme));
}

bool isSvg(const QString &path)
{
    // Existence alone would accept a damaged file, so the renderer has to parse it as well.
    return QFile::exists(path) && QSvgRenderer(path).isValid();
}

bool isPicture(const QString &path)
{
    // QImage is null both for a missing file and for one it cannot decode, so one test covers
    // both.
    return !QImage(path).isNull();
}

// Two keys of one layout that cover the same area, as "A/B".
QStringList overlaps(const QList<KeyItemInfo> &keys)
{
    QStringList found;
    for (int i = 0; i < keys.size(); ++i) {
        const QRectF a(keys[i].x, keys[i].y, keys[i].w, keys[i].h);
        // Starting after i compares each pair once and keeps a key from being compared with
        // itself.
        for (int j = i + 1; j < keys.size(); ++j) {
            const QRectF b(keys[j].x, keys[j].y, keys[j].w, keys[j].h);
            // Neighbours may share an edge: a key at x 0 with width 2.25 and the next at x 2.25
            // intersect with width 0. The small threshold keeps rounding in such sums from being
            // reported as an overlap. Both sides must exceed it, because keys of one row always
            // share their height.
            if (a.intersected(b).width() > 1e-9 && a.intersected(b).height() > 1e-9)
                found << keys[i].keywords + QLatin1Char('/') + keys[j].keywords;
        }
    }
    return found;
}

// The table read once for the checks that only look things up in it.
const QHash<QString, KeyCodeInfo> &keyCodeTable()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Tests that care about order or repeated entries read the list instead, since a hash
    // keeps neither.
    static const QHash<QString, KeyCodeInfo> table = KeyBoardDataHandler::getKeyCodeMap(Standard);
    return table;
}

QSet<QString> keywordSet()
{
    // The list is held in a variable because both iterators must come from the same list; two
    // calls to keys() would give iterators into two different ones.
    const QList<QString> keywords = keyCodeTable().keys();
    return QSet<QString>(keywords.cbegin(), keywords.cend());
}

QJsonObject profileOf(const QString &name)
{
    // The result of the read is dropped here. profiles() checks it for the same keyboard names
    // that keyboardProfiles() passes in.
    QJsonObject profile;
    DeviceProfile::readProfile(name, &profile);
    return profile;
}

QSet<int> modeIndexes(const QJsonArray &modes)
{
    QSet<int> indexes;
    // A missing or non-numeric index becomes -1. That lies outside the ranges the callers
    // subtract, so such a mode is left over and fails the comparison.
    for (const QJsonValue &mode : modes)
        indexes.insert(mode.toObject().value(QLatin1String("index")).toInt(-1));
    return indexes;
}

// Both ends are included: range(0, 2) holds 0, 1 and 2.
QSet<int> range(int from, int to)
{
    QSet<int> set;
    for (int i = from; i <= to; ++i)
        set.insert(i);
    return set;
}

} // namespace

// Qt Test runs a slot with a matching _data slot once for each row that slot adds, and the row's
// name appears in the failure message. Rows can therefore be added without touching the checks.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void keyCodeKeywords();
    void keyCodeValues_data();
    void keyCodeValues();
    void keyCodesAreUnambiguous();
    void systemCodes_data();
    void systemCodes();
    void keyPictures();
    void moduleIcons();

    void layoutSections_data();
    void layoutSections();
    void basicKeyboard();
    void knobLists();

    void profiles_data();
    void profiles();
    void keyboardProfiles_data();
    void keyboardProfiles();
    void scenarioDevicesHaveProfiles();
};

void TestResources::keyCodeKeywords()
{
    QStringList expected;
    // The names contain arrows, symbols and Chinese text, so they have to be decoded as UTF-8 to
    // equal the table's strings.
    for (const char *keyword : Keywords)
        expected << QString::fromUtf8(keyword);
    QStringList actual;
    QMap<int, int> perType;
    // The list is read rather than the map, because the order is part of the check and a map would
    // hide a repeated keyword.
    for (const KeyCodeInfo &info : KeyBoardDataHandler::getKeyCodeList(Standard)) {
        actual << info.keywords;
        ++perType[info.type];
    }
    // Comparing the size first makes a missing or extra entry show as a plain count.
    QCOMPARE(actual.size(), 212);
    QCOMPARE(actual, expected);
    // Pairs of type and number of entries; the numbers add up to the 212 above. An entry moved to
    // another type changes two counts, and a type not listed here makes the maps differ.
    const QMap<int, int> counts{{0, 1},  {1, 120}, {2, 22}, {3, 3},  {4, 5},  {6, 2}, {7, 2},
                                {9, 33}, {15, 10}, {50, 4}, {51, 3}, {52, 4}, {55, 3}};
    QCOMPARE(perType, counts);
}

void TestResources::keyCodeValues_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stype");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mCode");

    // Values given for the table.
    QTest::newRow("Disable key") << "Disable key" << 0 << 0 << 0x00 << 0;
    QTest::newRow("Esc") << "Esc" << 1 << 0 << 0x29 << 0;
    QTest::newRow("A") << "A" << 1 << 0 << 0x04 << 0;
    QTest::newRow("Ctrl_L") << "Ctrl_L" << 1 << 0 << 0xE0 << 0;
    // The space bar has a single HID usage, 0x2C, so stype 1 is what sets this entry apart from
    // one with the same type and code.
    QTest::newRow("Space_R") << "Space_R" << 1 << 1 << 0x2C << 0;
    QTest::newRow("next track") << "►►|" << 2 << 0 << 0xB5 << 0;
    QTest::newRow("Browser_Back") << "Browser_Back" << 2 << 0 << 0x224 << 0;
    QTest::newRow("Power") << "Power" << 3 << 0 << 0x81 << 0;
    QTest::newRow("Sleep") << "Sleep" << 3 << 0 << 0x82 << 0;
    QTest::newRow("left button") << "左击" << 4 << 0 << 0xF0 << 0;
    QTest::newRow("right side button") << "右侧" << 4 << 0 << 0xF4 << 0;
    // The wheel entries use the same two codes on both axes and differ by type: 6 for up and down,
    // 7 for left and right. Up and right are 0x01, down and left are 0xFF.
    QTest::newRow("wheel up") << "上滚" << 6 << 0 << 0x01 << 0;
    QTest::newRow("wheel down") << "下滚" << 6 << 0 << 0xFF << 0;
    QTest::newRow("wheel left") << "左滚" << 7 << 0 << 0xFF << 0;
    QTest::newRow("wheel right") << "右滚" << 7 << 0 << 0x01 << 0;
    QTest::newRow("Fn") << "Fn" << 9 << 0 << 0x01 << 0;
    QTest::newRow("LED_Mode") << "LED_Mode" << 9 << 0 << 0x04 << 0;
    // A shortcut is split over the last two columns: 0x3D is the HID usage of F4 and 0xE2 that of
    // left Alt, so this row is Alt+F4. Rows of other types keep mCode at 0.
    QTest::newRow("Close window") << "Close window" << 15 << 0 << 0x3D << 0xE2;
    QTest::newRow("DPI+") << "DPI+" << 50 << 0 << 0x05 << 0;
    QTest::newRow("DPI-") << "DPI-" << 50 << 0 << 0x06 << 0;
    // The codes the DPI page and the remap rules compare; the names are what they show.
    QTest::newRow("DPI cycle+") << "DPI cycle+" << 50 << 0 << 0x03 << 0;
    QTest::newRow("DPI cycle-") << "DPI cycle-" << 50 << 0 << 0x04 << 0;
    QTest::newRow("Fire button") << "Fire button" << 51 << 0 << 0x02 << 0;
    QTest::newRow("Sniper button") << "Sniper button" << 51 << 0 << 0x01 << 0;
    QTest::newRow("DIY") << "DIY" << 52 << 0 << 0x00 << 0;
    QTest::newRow("Config cycle") << "Config cycle" << 52 << 0 << 0x02 << 0;
    QTest::newRow("Light mode switch") << "Light mode switch" << 52 << 0 << 0x01 << 0;
    QTest::newRow("AI Quick Access Window") << "AI Quick Access Window" << 55 << 0 << 0x00 << 0;
    QTest::newRow("assistant key") << "Tolvo AI assistant" << 55 << 1 << 0x01 << 0;
    // HID usages.
    QTest::newRow("F12") << "F12" << 1 << 0 << 0x45 << 0;
    QTest::newRow("NumEnter") << "NumEnter" << 1 << 0 << 0x58 << 0;
    QTest::newRow("Menu") << "Menu" << 1 << 0 << 0x65 << 0;
    // These two are written in decimal: 89 is 0x59, the usage right after NumEnter's 0x58, and 98
    // is 0x62.
    QTest::newRow("keypad 1 (89)") << "1_End" << 1 << 0 << 89 << 0;
    QTest::newRow("keypad 0 (98)") << "0_Ins" << 1 << 0 << 98 << 0;
    QTest::newRow("Katakana") << "Katakana" << 1 << 0 << 0x88 << 0;
    QTest::newRow("Kana") << "Kana" << 1 << 0 << 0x90 << 0;
    QTest::newRow("Wakeup") << "Wakeup" << 3 << 0 << 0x83 << 0;
    QTest::newRow("Mute") << "📢✕" << 2 << 0 << 0xE2 << 0;
    // Shortcuts: modifier usage + key usage.
    QTest::newRow("Lock computer") << "Lock computer" << 15 << 0 << 0x0F << 0xE3;
    QTest::newRow("Show desktop") << "Show desktop" << 15 << 0 << 0x07 << 0xE3;
    QTest::newRow("Zoom in") << "Zoom in" << 15 << 0 << 0x57 << 0xE3;
    QTest::newRow("Zoom out") << "Zoom out" << 15 << 0 << 0x2D << 0xE3;
    QTest::newRow("Copy") << "Copy" << 15 << 0 << 0x06 << 0xE0;
    QTest::newRow("Select all") << "Select all" << 15 << 0 << 0x04 << 0xE0;
}

void TestResources::keyCodeValues()
{
    QFETCH(QString, keywords);
    QFETCH(int, type);
    QFETCH(int, stype);
    QFETCH(int, code);
    QFETCH(int, mCode);

    // value() returns a default record for an unknown keyword, so without this check a missing
    // entry would show as wrong numbers instead of by its name.
    QVERIFY2(keyCodeTable().contains(keywords), qPrintable(keywords));
    const KeyCodeInfo info = keyCodeTable().value(keywords);
    QCOMPARE(info.type, type);
    QCOMPARE(info.stype, stype);
    QCOMPARE(info.code, code);
    QCOMPARE(info.mCode, mCode);
    QVERIFY(!info.name.isEmpty());
    QVERIFY(!info.alias.isEmpty());
}

// A lookup by codes must find one entry, and a recorded key must name one entry.
void TestResources::keyCodesAreUnambiguous()
{
    QHash<QString, QString> byCodes;
    QHash<QString, QString> bySystemCode;
    for (const KeyCodeInfo &info : KeyBoardDataHandler::getKeyCodeList(Standard)) {
        // All four numbers form the key. "Close window" gives "15/0/61/226", and the slashes keep
        // 1 followed by 12 apart from 11 followed by 2.
        const QString codes =
            QStringLiteral("%1/%2/%3/%4").arg(info.type).arg(info.stype).arg(info.code).arg(info.mCode);
        QVERIFY2(!byCodes.contains(codes),
                 qPrintable(info.keywords + QLatin1String(" and ") + byCodes.value(codes)));
        byCodes.insert(codes, info.keywords);

        // An entry without a system code still has to say so with the text "null"; an empty list
        // fails.
        QVERIFY2(!info.sysCode.isEmpty(), qPrintable(info.keywords));
        for (const QVariant &text : info.sysCode) {
            // Lower case makes "NULL" equal to "null" and "0x0D" equal to "0x0d", so a difference
            // in spelling cannot hide a repeated code.
            const QString systemCode = text.toString().toLower();
            // Only types 1 and 2 may carry a system code; the other types must hold the
            // placeholder in each of their texts.
            if (info.type != 1 && info.type != 2)
                QVERIFY2(systemCode == QLatin1String("null"), qPrintable(info.keywords));
            // The placeholder occurs in many entries, so it has to be skipped before the
            // uniqueness check.
            if (systemCode == QLatin1String("null"))
                continue;
            // Accepts three forms: "0x70", the same with a second part after a colon, and with a
            // third part made of two values, as in "0x0d:0x1c:0x00,0x80". The groups are nested,
            // so the third part cannot appear without the second.
            QVERIFY2(QRegularExpression(
                         QStringLiteral("^0x[0-9a-f]{2}(:0x[0-9a-f]{2}(:0x[0-9a-f]{2},0x[0-9a-f]{2})?)?$"))
                         .match(systemCode)
                         .hasMatch(),
                     qPrintable(info.keywords));
            QVERIFY2(!bySystemCode.contains(systemCode),
                     qPrintable(info.keywords + QLatin1String(" and ") + bySystemCode.value(systemCode)));
            bySystemCode.insert(systemCode, info.keywords);
        }
    }
}

void TestResources::systemCodes_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QVariantList>("sysCode");

    QTest::newRow("F1") << "F1" << QVariantList{"0x70"};
    // Enter and NumEnter share 0x0D and 0x1C and differ only in the last pair. The uniqueness
    // check compares whole texts, so it counts them as two codes.
    QTest::newRow("Enter") << "Enter" << QVariantList{"0x0D:0x1C:0x00,0x80"};
    QTest::newRow("NumEnter") << "NumEnter" << QVariantList{"0x0D:0x1C:0x01,0x81"};
    QTest::newRow("A") << "A" << QVariantList{"0x41"};
    QTest::newRow("Shift_R") << "Shift_R" << QVariantList{"0xA1"};
    QTest::newRow("Space_R shares its key code") << "Space_R" << QVariantList{"NULL"};
    QTest::newRow("Power") << "Power" << QVariantList{"NULL"};
    QTest::newRow("Play/Pause") << "►||" << QVariantList{"0xB3"};
    QTest::newRow("Bright +") << "Bright +" << QVariantList{"NULL"};
}

void TestResources::systemCodes()
{
    QFETCH(QString, keywords);
    QFETCH(QVariantList, sysCode);

    // Compares the text exactly as the table spells it, capitals included, whereas
    // keyCodesAreUnambiguous() lowers the case first.
    QCOMPARE(keyCodeTable().value(keywords).sysCode, sysCode);
}

void TestResources::keyPictures()
{
    QStringList images{"nextProfile", "previousProfile", "profile1", "profile2", "profile3", "profile4"};
    for (const KeyCodeInfo &info : KeyBoardDataHandler::getKeyCodeList(Standard)) {
        // An entry may have no picture; only those that name one are checked.
        if (!info.image.isEmpty())
            images << info.image;
    }
    // Six names are put in by hand, so a larger list proves that the table added at least one.
    // Without this the loop could pass without testing a single picture from the table.
    QVERIFY(images.size() > 6);
    for (const QString &image : qAsConst(images)) {
        QVERIFY2(isSvg(characterPicture(image, "day")), qPrintable(characterPicture(image, "day")));
        QVERIFY2(isSvg(characterPicture(image, "dark")), qPrintable(characterPicture(image, "dark")));
    }
}

void TestResources::moduleIcons()
{
    // Every module a rule can offer, plus the Screen module that only the table names.
    QSet<QString> stems{QStringLiteral("screen")};
    // Each line holds the type, name, chip and connect arguments for getModuleList(). The answers
    // are merged into one set, so a module shared by several devices counts once. JX230 is asked
    // about with two pairs of chip and connection.
    const QList<std::tuple<int, const char *, int, const char *>> devices{
        {0, "Y45", 8, "wired"}, {1, "JX230", 0, "wireless"}, {1, "JX230", 2, "wired"},
        {3, "ZW1", 0, "wired"}, {3, "ZW5 Pro", 0, "wired"},  {4, "H1 PLUS", 0, "wired"}};
    for (const auto &[type, name, chip, connect] : devices) {
        for (const QVariant &entry : InteractiveManager::getModuleList(QStringLiteral("Audio"), type, name,
                                                                       chip, connect, nullptr, 0))
            stems.insert(entry.toMap().value(QStringLiteral("img")).toString());
    }
    for (const char *stem : {"screenDevice", "playShow"}) // the station screen modules
        stems.insert(QString::fromLatin1(stem));
    // The exact count keeps the loop from passing on a short list: if getModuleList() returned
    // nothing, only the three stems added by hand would be left. A new module icon needs this
    // number changed.
    QCOMPARE(stems.size(), 15);
    for (const QString &stem : qAsConst(stems)) {
        // Each stem needs a normal and a pressed picture for both day and dark, so the 15 stems
        // stand for 60 files. The stem "screen" starts with
        // ":/Image/Function/screen_normal_day.svg".
        for (const char *suffix :
             {"_normal_day.svg", "_normal_dark.svg", "_pressed_day.svg", "_pressed_dark.svg"}) {
            const QString path = QStringLiteral(":/Image/Function/") + stem + QLatin1String(suffix);
            QVERIFY2(isSvg(path), qPrintable(path));
        }
    }
}

void TestResources::layoutSections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("keys");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    // Width and height are in key units, the scale in which basicKeyboard() expects Esc to be 1
    // wide.
    QTest::newRow("basic") << "basic" << 105 << 26.0 << 6.0;
    QTest::newRow("extended") << "extended" << 28 << 23.0 << 2.0;
    QTest::newRow("mouseBasic") << "mouseBasic" << 19 << 30.0 << 2.0;
    QTest::newRow("mouseMultimedia") << "mouseMultimedia" << 22 << 22.0 << 1.0;
    QTest::newRow("ai") << "ai" << 3 << 9.0 << 1.0;
}

void TestResources::layoutSections()
{
    QFETCH(QString, section);
    QFETCH(int, keys);
    QFETCH(double, width);
    QFETCH(double, height);

    const KeyboardLayoutInfo info =
        KeyBoardDataHandler::getKeyboardLayoutInfo(section, QStringLiteral("kb_common.json"));
    QCOMPARE(info.infoList.size(), keys);
    QCOMPARE(info.width, width);
    QCOMPARE(info.height, height);
    QCOMPARE(overlaps(info.infoList), QStringList());
    const QSet<QString> known = keywordSet();
    QSet<QString> seen;
    for (const KeyItemInfo &key : info.infoList) {
        // A key on the page must also be in the key-code table, otherwise its keyword would lead
        // to no codes.
        QVERIFY2(known.contains(key.keywords), qPrintable(key.keywords));
        // A keyword may appear once per section. The set starts empty for each row, so two
        // sections may share a key.
        QVERIFY2(!seen.contains(key.keywords), qPrintable(key.keywords));
        seen.insert(key.keywords);
        // The keys of these two sections share one width. The 3 keys of "ai" fill its 9 units
        // exactly, and the 19 of "mouseBasic" take 57 of the 60 units in its 30 by 2 area.
        if (section == QLatin1String("mouseBasic") || section == QLatin1String("ai"))
            QCOMPARE(key.w, 3.0);
    }
}

void TestResources::basicKeyboard()
{
    const KeyboardLayoutInfo info =
        KeyBoardDataHandler::getKeyboardLayoutInfo(QStringLiteral("basic"), QStringLiteral("kb_common.json"));
    QHash<QString, KeyItemInfo> keys;
    // Indexing by keyword loses nothing as long as keywords are unique within the section, which
    // layoutSections() checks.
    for (const KeyItemInfo &key : info.infoList)
        keys.insert(key.keywords, key);
    // Positions count from zero. A key of one unit at 25, 5 ends at 26 by 6, the size
    // layoutSections_data() gives for this section.
    QCOMPARE(keys.value("Fn").x, 25.0);
    QCOMPARE(keys.value("Fn").y, 5.0);
    // The widths have to fit together along a row: from Ctrl_L to Ctrl_R there are seven keys of
    // 1.25 and a Space_L of 6.25, which makes 15. Changing one means making up the difference in
    // another.
    const QList<QPair<const char *, double>> widths{
        {"BackSpace", 2},  {"Tab", 1.5},      {"|_\\", 1.5},    {"CapsLock", 1.75}, {"Enter", 2.25},
        {"Shift_L", 2.25}, {"Shift_R", 2.75}, {"Ctrl_L", 1.25}, {"Win_L", 1.25},    {"Alt_L", 1.25},
        {"Space_L", 6.25}, {"Alt_R", 1.25},   {"Win_R", 1.25},  {"Menu", 1.25},     {"Ctrl_R", 1.25},
        {"0_Ins", 2},      {"Esc", 1}};
    for (const auto &width : widths)
        QCOMPARE(keys.value(QString::fromUtf8(width.first)).w, width.second);
    // These two keypad keys span two rows, while the main Enter stays one row high.
    QCOMPARE(keys.value("+").h, 2.0);
    QCOMPARE(keys.value("NumEnter").h, 2.0);
    QCOMPARE(keys.value("Enter").h, 1.0);
}

void TestResources::knobLists()
{
    KeyBoardDataHandler handler;
    const QVariantList roller =
        handler.getKeyList(QStringLiteral("roller"), QStringLiteral("kb_common.json"));
    const QVariantList clicked =
        handler.getKeyList(QStringLiteral("clicked"), QStringLiteral("kb_common.json"));
    QCOMPARE(roller.size(), 14);
    // Type and code are stored as text, the code in hexadecimal and the type in decimal, which is
    // why the loop below parses them with different bases.
    QCOMPARE(roller.first(), QVariant(QVariantMap{{"text", "Zoom In"}, {"code", "0x57"}, {"type", "15"}}));
    QCOMPARE(clicked.size(), 17);
    QVERIFY(clicked.contains(QVariantMap{{"text", "Double Click"}, {"code", "0xF0"}, {"type", "5"}}));
    // Section names are case-sensitive, and an unknown name gives an empty list rather than some
    // default one.
    QVERIFY(handler.getKeyList(QStringLiteral("Roller"), QStringLiteral("kb_common.json")).isEmpty());
    QVERIFY(handler.getKeyList(QStringLiteral("knob"), QStringLiteral("kb_common.json")).isEmpty());

    // Each knob function is a function of the key-code table, but the double click and the wheel turns,
    // which the knob sends as mouse functions (type 4, codes 1 and 0xff) and the table keeps as wheels.
    const QVector<KeyCodeInfo> table = KeyBoardDataHandler::getKeyCodeList(Standard);
    for (const QVariant &item : roller + clicked) {
        const QVariantMap map = item.toMap();
        const int type = map.value("type").toString().toInt();
        // With base 16, toInt() accepts the "0x" prefix, so "0xF0" becomes 240.
        const int code = map.value("code").toString().toInt(nullptr, 16);
        if (type == 5 || (type == 4 && (code == 0x01 || code == 0xFF)))
            continue;
        // Only type and code are matched, since the wording may differ: "Zoom In" with type 15 and
        // code 0x57 finds the table's "Zoom in".
        const bool known = std::any_of(table.cbegin(), table.cend(), [&](const KeyCodeInfo &info) {
            return info.type == type && info.code == code;
        });
        QVERIFY2(known, qPrintable(map.value("text").toString()));
    }
}

void TestResources::profiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    // The names are listed by hand, so a new profile is tested only once it has a row. A keyboard
    // also needs one in keyboardProfiles_data().
    const QStringList keyboards{"Y45",         "Y32",         "U32",         "W32",     "Z40",       "T32",
                                "XUB700-98RT", "XUB700-83RT", "XUB700-75RT", "Y45 Air", "N200diy-98"};
    const QStringList mice{"ZK7PRO",          "ZK7PRO MINI", "ZK7AIR LITE", "N500PRO",    "JX230",
                           "JX230 NL",        "JX230AI",     "XUW368",      "XUW388",     "XUW318",
                           "XUW338",          "XUW320",      "XUW328",      "J530 Smart", "ZK6PRO MAX ZQDW",
                           "ZK6Air MAX ZQDW", "J50 Smart"};
    // newRow() keeps its own copy of the tag, so the temporary buffer behind qPrintable() may go
    // away after the call.
    for (const QString &name : keyboards)
        QTest::newRow(qPrintable(name)) << name << "keyboard";
    for (const QString &name : mice)
        QTest::newRow(qPrintable(name)) << name << "mouse";
    for (const char *name : {"ZW1", "ZW5"})
        QTest::newRow(name) << name << "headset";
    for (const char *name : {"NQF3", "H1 PLUS", "H3 PLUS", "NQF4 PLUS"})
        QTest::newRow(name) << name << "station";
    QTest::newRow("2.4G Receiver") << "2.4G Receiver"
                                   << "receiver";
}

void TestResources::profiles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);

    QJsonObject profile;
    QVERIFY(DeviceProfile::readProfile(name, &profile));
    // The profile must carry the name it was asked for, which catches one made from another
    // device's profile with the old name left in.
    QCOMPARE(profile.value("deviceName").toString(), name);

    // Pictures: the device list's, and one per product colour for the pages.
    const QJsonObject image = profile.value("image").toObject();
    const QString src = image.value("src").toString();
    QVERIFY(!src.isEmpty());
    QVERIFY2(isPicture(":/Image/Device/" + src + ".png"), qPrintable(src));
    const QVector<ProductColorInfo> colors = DeviceProfile::productColorList(profile);
    QVERIFY(colors.size() >= 1 && colors.size() <= 9);
    // Accepts "#" followed by exactly six or exactly eight hexadecimal digits; seven digits or a
    // colour name fail.
    const QRegularExpression color(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    for (int i = 0; i < colors.size(); ++i) {
        // Keys run from 1 without gaps, because the same number ends the picture's file name: a
        // src of "abc" needs abc_1.png for the first colour and abc_2.png for the second.
        QCOMPARE(colors[i].key, i + 1);
        QVERIFY(!colors[i].name.isEmpty());
        QVERIFY(color.match(colors[i].rectColor).hasMatch() && color.match(colors[i].textColor).hasMatch());
        QVERIFY2(isPicture(QStringLiteral(":/Image/Device/%1_%2.png").arg(src).arg(i + 1)), qPrintable(src));
    }

    const QSet<QString> known = keywordSet();
    const QJsonArray layout = profile.value("layout").toArray();
    if (kind == QLatin1String("keyboard")) {
        // Subtracting the allowed range leaves only the strays: indexes 100, 105 and 112 would
        // leave 112. An empty list passes here, and keyboardProfiles() is where a keyboard must
        // have light modes.
        QCOMPARE(modeIndexes(profile.value("lightMode").toArray()) - range(100, 111), QSet<int>());
        QCOMPARE(modeIndexes(profile.value("sidelightMode").toArray()) - range(0, 2), QSet<int>());
        // The arrays are compared element by element, so the order of the four layers is fixed as
        // well as their names.
        QCOMPARE(profile.value("keyboardLayoutHierarchy").toArray(),
                 QJsonArray({"Win Default", "Win Fn", "Mac Default", "Mac Fn"}));
        // isDouble() is true for any JSON number, so a missing padding and a number written as
        // text both fail.
        for (const char *padding : {"top", "bottom", "left", "right"})
            QVERIFY(image.value(padding).isDouble());
    } else if (kind == QLatin1String("mouse")) {
        QSet<int> ids;
        for (const QJsonValue &value : layout) {
            const QJsonObject button = value.toObject();
            // A button without a numeric key gets -1 and fails the range check on the next line.
            const int id = button.value("key").toInt(-1);
            QVERIFY(id >= 0 && id <= 13 && !ids.contains(id));
            ids.insert(id);
            QVERIFY2(known.contains(button.value("keywords").toString()),
                     qPrintable(button.value("keywords").toString()));
            // Small negative positions are valid, since x may go down to -95, so the default for a
            // missing value has to lie well outside the range.
            const int x = button.value("x").toInt(-1000);
            const int y = button.value("y").toInt(-1000);
            QVERIFY(x >= -95 && x <= 820 && y >= 6 && y <= 235);
            QVERIFY(button.value("alignLeft").isBool());
        }
        // Also keeps an empty layout from passing, as the loop above would then check nothing.
        QVERIFY(ids.size() >= 5);
    } else if (kind == QLatin1String("headset")) {
        // A missing value reads as 0, so the profile has to state the 2 itself.
        QCOMPARE(profile.value("defaultLightType").toInt(), 2);
        QCOMPARE(modeIndexes(profile.value("lightMode").toArray()) - range(0, 4), QSet<int>());
        const QJsonObject effects = profile.value("SoundEffects").toObject();
        for (const char *group : {"Default", "ESports"}) {
            const QJsonArray presets = effects.value(group).toArray();
            QVERIFY(!presets.isEmpty());
            for (const QJsonValue &preset : presets) {
                QVERIFY(!preset.toObject().value("name").toString().isEmpty());
                const QJsonArray gains = preset.toObject().value("eq_values").toArray();
                QCOMPARE(gains.size(), 10);
                // toInt() returns 0 for a number with a fraction, so a gain of 2.5 is compared
                // with 0 and fails, while 3.0 passes.
                for (const QJsonValue &gain : gains)
                    QVERIFY(gain.isDouble() && gain.toDouble() == gain.toInt());
            }
        }
    } else if (kind == QLatin1String("station")) {
        QVERIFY(image.value("width").toInt() > 0 && image.value("height").toInt() > 0);
        const QSet<int> modes = modeIndexes(profile.value("lightMode").toArray());
        QVERIFY(!modes.isEmpty());
        // The main light must have at least one mode. The nameplate list on the next line may be
        // empty, but what it holds must lie in the same range of 1 to 6.
        QCOMPARE(modes - range(1, 6), QSet<int>());
        QCOMPARE(modeIndexes(profile.value("NameplateLightMode").toArray()) - range(1, 6), QSet<int>());
    }
    // The receiver has no branch of its own above, so besides the name, picture and colour checks
    // this is what it is tested for.
    if (kind != QLatin1String("keyboard") && kind != QLatin1String("mouse"))
        QVERIFY(layout.isEmpty());
}

void TestResources::keyboardProfiles_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Y45", "Y32", "U32", "W32", "Z40", "T32", "XUB700-98RT", "XUB700-83RT",
                             "XUB700-75RT", "Y45 Air", "N200diy-98"})
        QTest::newRow(name) << name;
}

void TestResources::keyboardProfiles()
{
    QFETCH(QString, name);

    const KeyboardConfigInfo info = KeyBoardDataHandler::getKeyboardConfigInfo(name);
    // A lower bound on the key count, so that the loops below cannot pass on an empty or cut-off
    // layout.
    QVERIFY(info.infoList.size() >= 60);
    QVERIFY(info.width <= 19.5);
    QVERIFY(info.height <= 6.25);
    QCOMPARE(overlaps(info.infoList), QStringList());
    const QSet<QString> known = keywordSet();
    QSet<int> ids;
    for (const KeyItemInfo &key : info.infoList) {
        QVERIFY2(known.contains(key.keywords), qPrintable(key.keywords));
        // Key numbers may have gaps up to 126 but must not repeat within a keyboard.
        QVERIFY(key.key >= 0 && key.key <= 126 && !ids.contains(key.key));
        ids.insert(key.key);
    }

    // The lighting preview finds every key once in the grid.
    qint32 grid[KeyBoardDataHandler::KeyMatrixRows][KeyBoardDataHandler::KeyMatrixColumns];
    qint32 rows = 0;
    qint32 columns = 0;
    QVERIFY(KeyBoardDataHandler::getKeyMatrix(name, grid, rows, columns));
    QVERIFY(rows <= 6 && columns <= 78);
    QList<int> cells;
    // The walk covers the whole array, including cells beyond the reported rows and columns, and
    // the array is not initialised here. getKeyMatrix() therefore has to set every cell, with -1
    // where there is no key.
    for (const auto &row : grid) {
        for (qint32 cell : row) {
            if (cell != -1)
                cells << cell;
        }
    }
    // Once sorted, the cells must read 0, 1, 2 and so on up to the number of keys less one. With
    // three keys, 0, 1, 1 has the right size but fails at index 2, so a key drawn twice cannot
    // make up for a missing one.
    std::sort(cells.begin(), cells.end());
    QCOMPARE(cells.size(), info.infoList.size());
    for (int i = 0; i < cells.size(); ++i)
        QCOMPARE(cells[i], i);

    // Every lighting zone the rules offer has its light modes; a knob has its place on the page.
    const QJsonObject profile = profileOf(name);
    const QStringList zones = InteractiveManager::getLightZoneList(0, name);
    QVERIFY(!zones.isEmpty());
    QVERIFY(!profile.value("lightMode").toArray().isEmpty());
    // Comparing the two conditions checks both directions: side-light modes without the zone fail,
    // and so does the zone without modes.
    QCOMPARE(!profile.value("sidelightMode").toArray().isEmpty(),
             zones.contains(QStringLiteral("SideLights")));
    // Only the presence of the entry counts, not its value; a profile that has it must hold both
    // rectangles as objects.
    if (profile.contains("isSupport"))
        QVERIFY(profile.value("lrRotateRec").isObject() && profile.value("fbRotateRec").isObject());
}

void TestResources::scenarioDevicesHaveProfiles()
{
    QFile file(QStringLiteral(":/VirtualDevices/default.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
    QStringList names;
    for (const QJsonValue &device : scenario.value("devices").toArray())
        names << device.toObject().value("list").toObject().value("name").toString();
    // Looping over a JSON object yields its values. The device name is the part before the first
    // underscore, so "A_B_C" gives "A", and a text without one is taken whole.
    for (const QJsonValue &name : scenario.value("deviceMap").toObject())
        names << name.toString().section(QLatin1Char('_'), 0, 0);
    // Names from both places are counted together, repeats included, so a scenario whose structure
    // no longer matches these lookups fails here instead of passing with nothing to check.
    QVERIFY(names.size() >= 5);
    for (const QString &name : qAsConst(names)) {
        QJsonObject profile;
        QVERIFY2(DeviceProfile::readProfile(name, &profile), qPrintable(name));
    }
}

ORVANE_TEST_MAIN(TestResources)
#include "tst_resources.moc"
