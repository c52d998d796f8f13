/*
 * Answers from the constants compiled into the program, with no state of its own, and picks the
 * icon from the edition's name.
 */
#include "appinfo.h"

#include "core/buildconstants.h"

AppInfo::AppInfo(QObject *parent) : QObject(parent) {}

QString AppInfo::currentVersion() const
{
    return QStringLiteral(AppVersion);
}

QString AppInfo::versionType() const
{
    return QStringLiteral(AppVersionType);
}

QString AppInfo::buildTime() const
{
    // A space-padded day would leave a gap: "202403 5" becomes "20240305".
    return QStringLiteral(AppBuildDate).replace(QLatin1Char(' '), QLatin1Char('0'));
}

QString AppInfo::productSeries() const
{
    return QStringLiteral(AppEdition);
}

QString AppInfo::appIconFor(const QString &edition)
{
    if (edition == QLatin1String("General") || edition == QLatin1String("Audio"))
        return QStringLiteral("qrc:/Image/Log/com.tolvo.tolvodriver.ico");
    if (edition == QLatin1String("Office"))
        return QStringLiteral("qrc:/Image/Log/com.tolvo.office.ico");
    // Any other edition name, an empty one included, gets this icon.
    return QStringLiteral("qrc:/Image/Log/com.tolvo.game.ico");
}
