#include "platform/os/systempowerlinux.h"

#include "platform/os/oslog.h"

#include <QAtomicPointer>
#include <QDebug>

void SystemPowerLinux::restartComputer()
{
    qCInfo(lcOs) << "SystemPower::restartComputer() not done: restarts are not offered on this platform";
}

namespace
{
QAtomicPointer<SystemPower> g_installed;
} // namespace

SystemPower *SystemPower::instance()
{
    if (SystemPower *installed = g_installed.loadAcquire())
        return installed;
    static SystemPowerLinux system;
    return &system;
}

void SystemPower::setInstance(SystemPower *power)
{
    g_installed.storeRelease(power);
}
