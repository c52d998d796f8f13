#pragma once

#include <QVariantList>
#include <QVariantMap>

// The device library's view of the attached devices. One instance, owned by the enumeration
// thread; configType is 2 in the "Zizivivaz" edition, otherwise 1.
class QueryDevice
{
public:
    explicit QueryDevice(int configType);

    int configType() const { return m_configType; }

    // One map per attached device: "path", "path_report", "name", "connectType", "type", "vid",
    // "pid", "serial", "address".
    QVariantList getDeviceList();

    // Product id (lower-case hexadecimal text) -> device name.
    QVariantMap getDeviceMap();

private:
    int m_configType;
};
