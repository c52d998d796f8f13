/*
 * Maps the edition text to fixed names, with "Orvane" for unmatched or empty text.
 */
#include "edition.h"

namespace Edition
{

QString appUserModelId(const QString &edition)
{
    // "Audio" yields "Orvane" here, but "Orvane Audio" from singleInstanceId.
    return edition == QLatin1String("Office") ? QStringLiteral("Orvane Office") : QStringLiteral("Orvane");
}

QString singleInstanceId(const QString &edition)
{
    if (edition == QLatin1String("Office"))
        return QStringLiteral("Orvane Office");
    if (edition == QLatin1String("Audio"))
        return QStringLiteral("Orvane Audio");
    return QStringLiteral("Orvane");
}

QString windowTitle(const QString &edition)
{
    // Changing an instance name also changes the title.
    return singleInstanceId(edition);
}

} // namespace Edition
