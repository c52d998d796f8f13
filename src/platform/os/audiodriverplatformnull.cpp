/*
 * Gives fixed answers for a system without driver support, apart from the application folder,
 * which is the real one.
 */
#include "platform/os/audiodriverplatformnull.h"

#include <QCoreApplication>

QString AudioDriverPlatformNull::applicationFolder() const
{
    return QCoreApplication::applicationDirPath();
}

AudioDriverPlatform::RegistryText AudioDriverPlatformNull::readMachineText(const QString &, const QString &,
                                                                           RegistryView, int) const
{
    RegistryText missing;
    // The failure is carried by openError, so empty text alone need not be read as one.
    missing.openError = 2;
    return missing;
}

QProcess *AudioDriverPlatformNull::startHidden(const QString &, const QStringList &, bool, QObject *,
                                               bool *started)
{
    *started = false;
    // Nothing was created, so the caller has no process to own.
    return nullptr;
}
