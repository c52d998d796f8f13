#include "platform/tolvodevice/virtualdevice.h"

// Cross-screen writes of the simulated library. They write the entries the getters read:
//   "DeviceArray"       setDeviceArray: the whole order, replaced
//   "CurrentDeviceId"   setCurrentDeviceId: the slot the mouse now talks to; nothing else moves

bool VirtualDevice::setDeviceArray(const QVector<qint32> &order)
{
    QVariantList list;
    for (const qint32 id : order)
        list.append(id);
    return call(QStringLiteral("setDeviceArray"), list, BaseDevice::setDeviceArray(order),
                [list](VirtualDeviceState &d) {
                    d.put(QStringLiteral("DeviceArray"), list);
                    return true;
                });
}

bool VirtualDevice::setCurrentDeviceId(int id)
{
    return call(QStringLiteral("setCurrentDeviceId"), {id}, BaseDevice::setCurrentDeviceId(id),
                [id](VirtualDeviceState &d) {
                    d.put(QStringLiteral("CurrentDeviceId"), id);
                    return true;
                });
}
