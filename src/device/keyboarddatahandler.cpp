/*
 * Reads JSON profiles and tables and turns them into positioned keys, a key matrix and key-code
 * records. Layouts are walked row by row: a running left edge grows by gaps and key widths, a
 * running top by one unit per row plus vertical offsets. The two profile readers visit the same
 * keys in the same order, so an index stored in the matrix is also a position in the profile's key
 * list. A profile or layout document that cannot be read gives an empty result or false. Key-code
 * lookups work on a table the caller has fetched first, so one read can serve many searches.
 */
#include "device/keyboarddatahandler.h"

#include "core/configengine.h"
#include "core/deviceprofile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

namespace
{

// Positions and sizes may be numbers or texts holding numbers; anything else reads as 0.
double number(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return value.toString().toDouble();
    return 0;
}

// Keywords may be written as numbers in a profile: 1 becomes "1", so it can still be compared with
// the text keywords of the key-code table. Other JSON types give an empty text.
QString text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return value.toVariant().toString();
    return QString();
}

// Hexadecimal texts, with or without "0x"; a missing or unreadable number is 0.
qint32 hexNumber(const QJsonValue &value)
{
    QString digits = value.toString().trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    // "0xE0" arrives here as "E0" and gives 224. "FFFFFFFF" does not fit a signed 32-bit number,
    // so the conversion fails and gives 0.
    const qint32 result = digits.toInt(&ok, 16);
    return ok ? result : 0;
}

// A display text given either as a string or as variants by operating system or keyboard layout.
QString chooseVariant(const QJsonValue &value, const QString &country)
{
    if (value.isString())
        return value.toString();
    // The "windows" text wins even when there is one for the country. Only without it is the
    // country's text tried, then "standard". With country "uk" and the variants "uk" and
    // "standard", the result is "uk"; a country without a text of its own falls back to
    // "standard".
    const QJsonObject variants = value.toObject();
    QString result = variants.value(QLatin1String("windows")).toString();
    if (result.isEmpty())
        result = variants.value(country.isEmpty() ? QStringLiteral("standard") : country).toString();
    if (result.isEmpty())
        result = variants.value(QLatin1String("standard")).toString();
    return result;
}

KeyCodeInfo keyCodeFromJson(const QJsonObject &entry, const QString &country)
{
    KeyCodeInfo info;
    info.keywords = entry.value(QLatin1String("keywords")).toString();
    // The type is decimal, while the three codes below are hexadecimal: "10" means 10 here but 16
    // there.
    info.type = entry.value(QLatin1String("type")).toString().trimmed().toInt();
    info.stype = hexNumber(entry.value(QLatin1String("stype")));
    info.code = hexNumber(entry.value(QLatin1String("code")));
    info.mCode = hexNumber(entry.value(QLatin1String("mCode")));
    info.name = chooseVariant(entry.value(QLatin1String("name")), country);
    info.alias = chooseVariant(entry.value(QLatin1String("alias")), country);
    info.image = entry.value(QLatin1String("image")).toString();
    const QJsonValue tip = entry.value(QLatin1String("tip"));
    info.tip = tip.isString() ? tip.toString() : tip.toObject().value(QLatin1String("windows")).toString();
    // Decided after the name has been chosen, so an entry without a tip shows the name for the
    // same country.
    if (info.tip.isEmpty())
        info.tip = info.name;
    info.sysCode = entry.value(QLatin1String("sys_code"))
                       .toObject()
                       .value(QLatin1String("windows"))
                       .toArray()
                       .toVariantList();
    return info;
}

} // namespace

KeyBoardDataHandler::KeyBoardDataHandler(QObject *parent) : QObject(parent) {}

QString KeyBoardDataHandler::profileFolder()
{
    return DeviceProfile::profileFolder();
}

QString KeyBoardDataHandler::tableFolder()
{
    return QStringLiteral(":/DeviceProfile");
}

// Places every key by summing the gaps and widths before it. Unlike the layout tables, each key
// here is an object that carries its own size, so a width applies to that key alone.
KeyboardConfigInfo KeyBoardDataHandler::getKeyboardConfigInfo(const QString &deviceName)
{
    KeyboardConfigInfo info;
    QJsonObject profile;
    if (!DeviceProfile::readProfile(deviceName, &profile))
        return info;

    info.image = profile.value(QLatin1String("image")).toObject().toVariantMap();
    // The top is not reset between keys or rows. A "y" of 0.25 on one key lowers that key, the
    // rest of its row and all later rows by a quarter unit.
    double top = 0;
    double lastRowTop = 0;
    const QJsonArray layout = profile.value(QLatin1String("layout")).toArray();
    for (const QJsonValue &rowValue : layout) {
        if (!rowValue.isArray())
            continue;
        double left = 0;
        for (const QJsonValue &keyValue : rowValue.toArray()) {
            if (!keyValue.isObject())
                continue;
            const QJsonObject key = keyValue.toObject();
            if (key.contains(QLatin1String("x")))
                left += number(key.value(QLatin1String("x")));
            if (key.contains(QLatin1String("y")))
                top += number(key.value(QLatin1String("y")));
            KeyItemInfo item;
            item.keywords = text(key.value(QLatin1String("keywords")));
            // Going through a variant accepts both a JSON number and a decimal text; a missing key
            // id becomes 0.
            item.key = key.value(QLatin1String("key")).toVariant().toInt();
            item.x = left;
            item.y = top;
            item.w = key.contains(QLatin1String("w")) ? number(key.value(QLatin1String("w"))) : 1;
            item.h = key.contains(QLatin1String("h")) ? number(key.value(QLatin1String("h"))) : 1;
            info.infoList.append(item);
            info.keyList.append(item.key);
            // The next key starts at this one's right edge. With widths 1.5 and 1 and a gap of 0.5
            // before the second key, the keys start at 0 and 2 and the row ends at 3.
            left += item.w;
        }
        info.width = std::max(info.width, left);
        lastRowTop = top;
        top += 1;
    }
    // The last row counts as one unit high, whatever the "h" of its keys. A readable profile
    // without rows therefore has height 1, while an unreadable one keeps 0.
    info.height = lastRowTop + 1;
    return info;
}

// Writes each key's running index into one cell of the grid and -1 into the others. Both counts
// are only raised, so the caller sets them beforehand, normally to 0. When the profile cannot be
// read, grid and counts stay as they were.
bool KeyBoardDataHandler::getKeyMatrix(const QString &deviceName,
                                       qint32 grid[KeyMatrixRows][KeyMatrixColumns], qint32 &rowCount,
                                       qint32 &columnCount)
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(deviceName, &profile))
        return false;

    for (int r = 0; r < KeyMatrixRows; ++r)
        std::fill(grid[r], grid[r] + KeyMatrixColumns, -1);

    // Four columns per key unit. The first key of a row marks its left edge, later keys their middle.
    qint32 index = 0;
    const QJsonArray layout = profile.value(QLatin1String("layout")).toArray();
    for (int r = 0; r < layout.size(); ++r) {
        if (!layout.at(r).isArray())
            continue;
        int column = 0;
        for (const QJsonValue &keyValue : layout.at(r).toArray()) {
            if (!keyValue.isObject())
                continue;
            const QJsonObject key = keyValue.toObject();
            const int gap = key.contains(QLatin1String("x"))
                                ? static_cast<int>(std::trunc(number(key.value(QLatin1String("x"))) * 4))
                                : 0;
            // Width beyond one unit, in quarter-unit columns: 1.25 gives 1 and 2 gives 4. A key
            // narrower than one unit gives a negative number, which shortens the advance below.
            const int extra =
                key.contains(QLatin1String("w"))
                    ? static_cast<int>(std::trunc((number(key.value(QLatin1String("w"))) - 1) * 4))
                    : 0;
            // For a key two units wide that starts at column 4 without a gap, extra is 4 and
            // centre 2, so the index goes into column 6 and the next key starts at column 12.
            const int centre = column != 0 ? extra / 2 : 0;
            const int cell = column + gap + centre;
            // A key outside the grid is not stored, yet its index is still used up below;
            // otherwise all later indexes would slip against the profile's key list.
            if (r < KeyMatrixRows && cell >= 0 && cell < KeyMatrixColumns)
                grid[r][cell] = index;
            column += gap + extra + 4;
            ++index;
        }
        if (r < KeyMatrixRows)
            columnCount = std::max(columnCount, std::min(column, KeyMatrixColumns));
    }
    // Counts all entries of the layout, including those that are no rows, because the grid row is
    // the entry's position in the layout.
    rowCount = std::max(rowCount, std::min(static_cast<int>(layout.size()), KeyMatrixRows));
    return true;
}

QVector<KeyCodeInfo> KeyBoardDataHandler::getKeyCodeList(const QHash<QString, QString> &options)
{
    const QJsonDocument document = Engine::readJson(tableFolder() + QLatin1String("/keycode.json"));
    const QJsonArray entries = document.object()
                                   .value(QLatin1String("key_code_default"))
                                   .toObject()
                                   .value(QLatin1String("key"))
                                   .toArray();
    const QString country = options.value(QStringLiteral("country"));

    // The hash keeps the place of each keyword in the table. A repeated keyword overwrites that
    // place instead of being appended, so the order, on which the first match in findKeyCodeInfo
    // depends, does not change.
    QVector<KeyCodeInfo> table;
    QHash<QString, int> position;
    for (const QJsonValue &value : entries) {
        const KeyCodeInfo info = keyCodeFromJson(value.toObject(), country);
        const auto known = position.constFind(info.keywords);
        if (known != position.constEnd()) {
            table[known.value()] = info;
        } else {
            position.insert(info.keywords, table.size());
            table.append(info);
        }
    }
    return table;
}

// Gives up the table order for quick lookup by keyword. Keywords are already unique in the list,
// so no insertion replaces another.
QHash<QString, KeyCodeInfo> KeyBoardDataHandler::getKeyCodeMap(const QHash<QString, QString> &options)
{
    QHash<QString, KeyCodeInfo> map;
    for (const KeyCodeInfo &info : getKeyCodeList(options))
        map.insert(info.keywords, info);
    return map;
}

KeyCodeInfo KeyBoardDataHandler::findKeyCodeInfo(const QVector<KeyCodeInfo> &table, int code, int type,
                                                 int mCode, std::optional<int> stype)
{
    for (const KeyCodeInfo &info : table) {
        if (info.code == code && info.type == type && info.mCode == mCode && (!stype || info.stype == *stype))
            return info;
    }
    // The codes of this record are all 0, so a miss is recognised by its empty texts, not by its
    // codes.
    return KeyCodeInfo();
}

KeyboardLayoutInfo KeyBoardDataHandler::getKeyboardLayoutInfo(const QString &layoutType,
                                                              const QString &fileName)
{
    KeyboardLayoutInfo info;
    QJsonObject document;
    if (!DeviceProfile::readJsonObject(tableFolder() + QLatin1Char('/') + fileName, &document))
        return info;

    const QJsonValue section = document.value(QLatin1String("type")).toObject().value(layoutType);
    QJsonArray rows;
    // A section is either a plain list of rows or an object that wraps them. Of the wrapped ones
    // only those with func_index 1 give keys and a context; others return just their funcIndex and
    // a height of 1.
    if (section.isObject()) {
        const QJsonObject sectionObject = section.toObject();
        info.funcIndex = sectionObject.value(QLatin1String("func_index")).toInt();
        if (info.funcIndex == 1) {
            rows = sectionObject.value(QLatin1String("layout")).toArray();
            info.context = sectionObject.value(QLatin1String("context")).toObject().toVariantMap();
        }
    } else {
        rows = section.toArray();
    }

    double top = 0;
    double lastRowTop = 0;
    for (const QJsonValue &rowValue : rows) {
        if (!rowValue.isArray())
            continue;
        double left = 0;
        // Settings objects come before the key they describe. Width and height hold for the next
        // text only and then return to 1: {"x": 0.5, "w": 2}, "A", "B" puts A at 0.5 with width 2
        // and B at 2.5 with width 1.
        double w = 1;
        double h = 1;
        for (const QJsonValue &element : rowValue.toArray()) {
            if (element.isObject()) {
                const QJsonObject settings = element.toObject();
                if (settings.contains(QLatin1String("x")))
                    left += number(settings.value(QLatin1String("x")));
                if (settings.contains(QLatin1String("y")))
                    top += number(settings.value(QLatin1String("y")));
                if (settings.contains(QLatin1String("w")))
                    w = number(settings.value(QLatin1String("w")));
                if (settings.contains(QLatin1String("h")))
                    h = number(settings.value(QLatin1String("h")));
            } else if (element.isString()) {
                // Panel keys are known by keywords alone, so their key id stays 0.
                info.infoList.append(KeyItemInfo{element.toString(), 0, left, top, w, h});
                left += w;
                w = 1;
                h = 1;
            }
        }
        info.width = std::max(info.width, left);
        lastRowTop = top;
        top += 1;
    }
    info.height = lastRowTop + 1;
    return info;
}

// Reads only the first row of the chosen section. Objects become maps with text, code and type,
// while plain strings are passed on as they are, so the caller must expect both kinds in one list.
// An unknown keyType gives an empty list.
QVariantList KeyBoardDataHandler::getKeyList(const QString &keyType, const QString &fileName)
{
    QVariantList list;
    QJsonObject document;
    if (!DeviceProfile::readJsonObject(tableFolder() + QLatin1Char('/') + fileName, &document))
        return list;

    QString sectionName;
    if (keyType == QLatin1String("roller"))
        sectionName = QStringLiteral("keyboardRoller");
    else if (keyType == QLatin1String("clicked"))
        sectionName = QStringLiteral("keyboardClicked");
    else
        return list;

    const QJsonArray section = document.value(QLatin1String("type")).toObject().value(sectionName).toArray();
    if (section.isEmpty() || !section.first().isArray())
        return list;
    for (const QJsonValue &element : section.first().toArray()) {
        if (element.isObject()) {
            const QJsonObject item = element.toObject();
            list.append(QVariantMap{{QStringLiteral("text"), item.value(QLatin1String("text")).toString()},
                                    {QStringLiteral("code"), item.value(QLatin1String("code")).toString()},
                                    {QStringLiteral("type"), item.value(QLatin1String("type")).toString()}});
        } else if (element.isString()) {
            list.append(element.toString());
        }
    }
    return list;
}
