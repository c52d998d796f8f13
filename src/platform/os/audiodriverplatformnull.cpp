#include "platform/os/audiodriverplatformnull.h"

#include <QAtomicPointer>
#include <QCoreApplication>

QString AudioDriverPlatformNull::applicationFolder() const
{
    return QCoreApplication::applicationDirPath();
}

AudioDriverPlatform::RegistryText AudioDriverPlatformNull::readMachineText(const QString &, const QString &,
                                                                           RegistryView, int) const
{
    RegistryText missing;
    missing.openError = 2;
    return missing;
}

QProcess *AudioDriverPlatformNull::startHidden(const QString &, const QStringList &, bool, QObject *,
                                               bool *started)
{
    *started = false;
    return nullptr;
}

namespace
{
QAtomicPointer<AudioDriverPlatform> g_installed;
} // namespace

AudioDriverPlatform *AudioDriverPlatform::instance()
{
    if (AudioDriverPlatform *installed = g_installed.loadAcquire())
        return installed;
    static AudioDriverPlatformNull system;
    return &system;
}

void AudioDriverPlatform::setInstance(AudioDriverPlatform *platform)
{
    g_installed.storeRelease(platform);
}
