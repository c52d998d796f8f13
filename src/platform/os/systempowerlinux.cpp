/*
 * Answers a restart request with a log entry alone and returns normally to the caller.
 */
#include "platform/os/systempowerlinux.h"

#include "platform/os/oslog.h"

#include <QDebug>

void SystemPowerLinux::restartComputer()
{
    qCInfo(lcOs) << "SystemPower::restartComputer() not done: restarts are not offered on this platform";
}
