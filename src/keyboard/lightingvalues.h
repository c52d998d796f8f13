/*
 * Small helpers that unpack reply maps and convert colours between separate channels and "#RRGGBB"
 * text. Absent keys fall back to 0 or an empty container.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reading the keyboard's lighting replies and the page's colour texts.
namespace LightingValues
{
// Non-zero means success, so an empty reply without "code" counts as a failure.
inline bool isSuccess(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toInt() != 0;
}

inline QVariantMap dataMap(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataMap")).toMap();
}

inline QVariantList dataList(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataList")).toList();
}

inline int intOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

inline QString colourText(int r, int g, int b)
{
    // Channels are expected in 0..255: 255, 10, 0 gives "#FF0A00". The width of 2 only pads, so a
    // larger value would lengthen the text.
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// A text that names no colour ("Rainbow") gives black.
inline QColor colourOf(const QString &text)
{
    const QColor colour(text);
    return colour.isValid() ? colour : QColor(0, 0, 0);
}

// The caller picks the key names; "#FF0A00" with "R", "G", "B" gives 255, 10 and 0.
inline QVariantMap colourFields(const QString &colour, const char *r, const char *g, const char *b)
{
    const QColor c = colourOf(colour);
    return {{QLatin1String(r), c.red()}, {QLatin1String(g), c.green()}, {QLatin1String(b), c.blue()}};
}
} // namespace LightingValues
