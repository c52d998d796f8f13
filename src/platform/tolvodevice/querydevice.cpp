/*
 * Answers enumeration queries by asking the one VirtualBackend and journaling each result before
 * returning it. Both queries return a copy taken at that moment, so a device that comes or goes
 * later shows up only in the next call.
 */
#include "platform/tolvodevice/querydevice.h"

#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"

QueryDevice::QueryDevice(int configType) : m_configType(configType)
{
    VirtualBackend::instance(); // the library starts with its first user
}

QVariantList QueryDevice::getDeviceList()
{
    const QVariantList list = VirtualBackend::instance().deviceList();
    DeviceJournal::instance().record(QString(), QStringLiteral("getDeviceList"), {}, list);
    return list;
}

QVariantMap QueryDevice::getDeviceMap()
{
    const QVariantMap map = VirtualBackend::instance().deviceMap();
    DeviceJournal::instance().record(QString(), QStringLiteral("getDeviceMap"), {}, map);
    return map;
}
