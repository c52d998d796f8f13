#include "platform/tolvodevice/virtualdevice.h"

// Cross-screen calls of the simulated library. The writes change the entries the reads answer:
//   "DeviceArray"       setDeviceArray: the whole order, replaced
//   "CurrentDeviceId"   setCurrentDeviceId: the slot the mouse now talks to; nothing else moves

bool VirtualStationCalls::setDeviceArray(const QVector<qint32> &order)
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

bool VirtualStationCalls::setCurrentDeviceId(int id)
{
    return call(QStringLiteral("setCurrentDeviceId"), {id}, BaseDevice::setCurrentDeviceId(id),
                [id](VirtualDeviceState &d) {
                    d.put(QStringLiteral("CurrentDeviceId"), id);
                    return true;
                });
}

QVector<quint32> VirtualStationCalls::getDeviceRFBuffer(int count)
{
    // Journaled as a list of numbers; the device answers at most count values.
    const QVariantList values =
        call(QStringLiteral("getDeviceRFBuffer"), {count}, QVariantList(), [count](VirtualDeviceState &d) {
            return d.state.value(QStringLiteral("DeviceRFBuffer")).toList().mid(0, qMax(count, 0));
        });
    QVector<quint32> buffer;
    for (const QVariant &v : values)
        buffer.append(v.toUInt());
    return buffer;
}

QVector<qint32> VirtualStationCalls::getDeviceArray()
{
    const QVariantList values =
        call(QStringLiteral("getDeviceArray"), {}, QVariantList(),
             [](VirtualDeviceState &d) { return d.state.value(QStringLiteral("DeviceArray")).toList(); });
    QVector<qint32> array;
    for (const QVariant &v : values)
        array.append(v.toInt());
    return array;
}

quint32 VirtualStationCalls::getDeviceRF()
{
    return call(QStringLiteral("getDeviceRF"), {}, BaseDevice::getDeviceRF(),
                [](VirtualDeviceState &d) { return d.state.value(QStringLiteral("DeviceRF")).toUInt(); });
}
