/*
 * Matches a recorded key event against the Windows code texts of the key-code table, and names the
 * keypad digits. findBySysCode walks the table and hands each code text to sysCodeMatches, which
 * compares only as many parts as the text spells out. No state is kept between calls.
 */
#include "macro/macrokeys.h"

#include <QStringList>

namespace MacroKeys
{

namespace
{
constexpr int kKeypad1 = 89;
constexpr int kKeypad0 = 98;

bool hexValue(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok, 16);
    return ok;
}
} // namespace

bool sysCodeMatches(const QString &sysCode, int vk, int scan, bool down, int flags)
{
    const QString text = sysCode.toLower();
    if (text.isEmpty() || text == QLatin1String("null"))
        return false;
    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    int value = 0;
    if (parts.isEmpty() || !hexValue(parts.at(0), &value) || value != vk)
        return false;
    if (parts.size() == 1)
        return true;
    if (!hexValue(parts.at(1), &value) || value != scan)
        return false;
    if (parts.size() == 2)
        return true;
    // The flags differ between press and release: with "1d:1d:0,80" a press must carry 0 and a
    // release hexadecimal 80, which is 128. A text with one flag therefore never matches a
    // release.
    const QStringList flagTexts = parts.at(2).split(QLatin1Char(','));
    const int which = down ? 0 : 1;
    if (which >= flagTexts.size())
        return false;
    return hexValue(flagTexts.at(which), &value) && value == flags;
}

int findBySysCode(const QVector<KeyCodeInfo> &table, int vk, int scan, bool down, int flags)
{
    for (int i = 0; i < table.size(); ++i) {
        const KeyCodeInfo &entry = table.at(i);
        if (entry.type != 1 && entry.type != 4)
            continue;
        for (const QVariant &code : entry.sysCode) {
            if (sysCodeMatches(code.toString(), vk, scan, down, flags))
                return i;
        }
    }
    return -1;
}

QString keyName(int keyCode, const QString &alias)
{
    // Code 89 gives "Num 1" and 97 gives "Num 9"; 98 is handled apart, since the same sum would
    // give "Num 10".
    if (keyCode >= kKeypad1 && keyCode < kKeypad0)
        return QStringLiteral("Num %1").arg(keyCode - kKeypad1 + 1);
    if (keyCode == kKeypad0)
        return QStringLiteral("Num 0");
    return alias;
}

} // namespace MacroKeys
