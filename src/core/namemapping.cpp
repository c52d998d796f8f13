/*
 * Translates model names in two steps: a lookup of the whole name for market "1", then a
 * replacement of edition words inside the result for every market. A name that matches neither
 * comes back unchanged.
 */
#include "namemapping.h"

#include <utility>

NameMapping::NameMapping(const QString &market, QObject *parent)
    : QObject(parent),
      m_market(market), m_globalNames{{QStringLiteral("JX230"), QStringLiteral("JX230L")},
                                      {QStringLiteral("JX230 Mini"), QStringLiteral("JX230M")},
                                      {QStringLiteral("JX230 NL"), QStringLiteral("JX230PRO")},
                                      {QStringLiteral("JX230 PRO"), QStringLiteral("JX230 Infinity")}}
{
}

QString NameMapping::mapProductName(const QString &name) const
{
    QString result = name;
    // The lookup needs the exact full name and runs once, so "JX230 NL" becomes "JX230PRO" and is
    // not looked up again.
    if (m_market == QLatin1String("1"))
        result = m_globalNames.value(name, name);

    // Edition words, every market, applied in this order.
    static const std::pair<const char *, const char *> editionWords[] = {
        {"MASTER", "大师版"},
        {"Q60-L", "Q60 五键版"},
        {"Q60-M", "Q60 三键版"},
    };
    for (const auto &word : editionWords)
        result.replace(QString::fromUtf8(word.first), QString::fromUtf8(word.second));
    return result;
}
