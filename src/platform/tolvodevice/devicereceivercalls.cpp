/*
 * Answers the receiver operations without contacting one: containers come back empty, the device
 * id is -1, the RF address 0, and writes fail.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceReceiverCalls::~DeviceReceiverCalls() = default;

QVariantMap DeviceReceiverCalls::getMousePid()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceReceiverCalls::initWirelessKeyboard()
{
    return false;
}

QVector<quint32> DeviceReceiverCalls::getDeviceRFBuffer(int)
{
    // Empty is below the 8 values the header requires, so callers treat the buffer as not read
    // whatever count they asked for.
    return {};
}

QVector<qint32> DeviceReceiverCalls::getDeviceArray()
{
    return {};
}

int DeviceReceiverCalls::getCurrentDeviceId()
{
    return -1;
}

quint32 DeviceReceiverCalls::getDeviceRF()
{
    return 0;
}

QVariantList DeviceReceiverCalls::getPairInfo()
{
    return {};
}

bool DeviceReceiverCalls::setDeviceArray(const QVector<qint32> &)
{
    return false;
}

bool DeviceReceiverCalls::setCurrentDeviceId(int)
{
    return false;
}
