/*
 * Gives the release-note and update code a shared folder, the service address and a cleared
 * download target. An unconfigured service is logged and returned as an empty address, on which
 * callers stop.
 */
#include "softwarefiles.h"

#include "core/applog.h"
#include "core/configengine.h"
#include "core/serviceurls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SoftwareFiles::folder()
{
    return ConfigEngine::appDataPath() + QStringLiteral("/software");
}

QString SoftwareFiles::serviceBase(const char *caller)
{
    const QString base = ServiceUrls::base(ServiceUrls::Service::Software);
    if (base.isEmpty())
        qCInfo(lcApp).noquote() << QLatin1String(caller) + QStringLiteral(" service unavailable (") +
                                       QLatin1String(
                                           ServiceUrls::variableName(ServiceUrls::Service::Software)) +
                                       QStringLiteral(" not set)");
    return base;
}

// False only when an old copy cannot be removed. An existing copy proves its folder exists, so the
// folder is made only in the other case.
bool SoftwareFiles::prepareTarget(const QString &file)
{
    if (QFile::exists(file)) {
        if (!QFile::remove(file)) {
            qCDebug(lcApp).noquote() << "Failed to remove" + file;
            return false;
        }
    } else {
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
    return true;
}
