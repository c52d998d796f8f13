/*
 * Checks addresses before a transfer: one test for a usable http or https address, one for a
 * redirect that leaves https.
 */
#include "transferaddress.h"

namespace TransferAddress
{

bool isAcceptable(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isDowngrade(const QUrl &from, const QUrl &to)
{
    // Any target scheme other than https counts as a downgrade, while a start from http never
    // does.
    return from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
}

} // namespace TransferAddress
