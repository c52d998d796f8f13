/*
 * Gives these calls fixed refusals: false where a bool is returned, unsupportedReply() where a map
 * is. The bodies ignore their arguments and store nothing, so order and repetition do not matter.
 */
#include "platform/tolvodevice/basedevice.h"

// Keyboard settings and firmware transfers: unsupported unless a back end says otherwise.

bool BaseDevice::setAutoSupernucleus(int)
{
    return false;
}

bool BaseDevice::setAutoTopSpeed(int)
{
    return false;
}

// The map carries the refusal itself, so a caller has to examine the reply before reading a
// setting from it.
QVariantMap BaseDevice::getWasdSwap()
{
    return unsupportedReply();
}

bool BaseDevice::setWasdSwap(int)
{
    return false;
}

bool BaseDevice::setWinLock(int)
{
    return false;
}

QVariantMap BaseDevice::getFullKeyLock()
{
    return unsupportedReply();
}

bool BaseDevice::setFullKeyLock(int)
{
    return false;
}

QVariantMap BaseDevice::getFilterLevel()
{
    return unsupportedReply();
}

bool BaseDevice::setFilterLevel(int)
{
    return false;
}

QVariantMap BaseDevice::getEvaluationMode()
{
    return unsupportedReply();
}

bool BaseDevice::setEvaluationMode(int)
{
    return false;
}

bool BaseDevice::restoreFactoryConfig()
{
    return false;
}

bool BaseDevice::setUpdateMode(int)
{
    return false;
}

bool BaseDevice::enterUpdateMode()
{
    return false;
}

// The path is not opened or checked, so even a missing file gets the same unsupported reply.
QVariantMap BaseDevice::startFirmwareUpdate(const QString &, int, const QVariantMap &)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::startDongleUpdate(const QString &, const QVariantMap &)
{
    return unsupportedReply();
}
