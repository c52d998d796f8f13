// Receivers of the simulated library: the wireless device they carry and the cross-screen reads.
// The cross-screen writes are in virtualcrossscreen.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

// Unlike the other reads, this one answers its code as text.
QVariantMap VirtualReceiverOps::getMousePid()
{
    return call(QStringLiteral("getMousePid"), {}, BaseDevice::getMousePid(), [](VirtualDeviceState &d) {
        QVariantMap reply = d.reply(QStringLiteral("MousePid"));
        if (reply.value(QStringLiteral("code")).toInt() == 1)
            reply.insert(QStringLiteral("code"), QStringLiteral("1"));
        return reply;
    });
}

VIRTUAL_ACCEPTED_COMMAND(VirtualReceiverOps, initWirelessKeyboard)

QVector<quint32> VirtualReceiverOps::getDeviceRFBuffer(int count)
{
    // Journaled as a list of numbers; the device answers at most count values.
    const QVariantList values =
        call(QStringLiteral("getDeviceRFBuffer"), {count}, QVariantList(), [count](VirtualDeviceState &d) {
            return d.state.value(entryName("DeviceRFBuffer")).toList().mid(0, qMax(count, 0));
        });
    QVector<quint32> buffer;
    for (const QVariant &v : values)
        buffer.append(v.toUInt());
    return buffer;
}

QVector<qint32> VirtualReceiverOps::getDeviceArray()
{
    const QVariantList values =
        call(QStringLiteral("getDeviceArray"), {}, QVariantList(),
             [](VirtualDeviceState &d) { return d.state.value(entryName("DeviceArray")).toList(); });
    QVector<qint32> array;
    for (const QVariant &v : values)
        array.append(v.toInt());
    return array;
}

int VirtualReceiverOps::getCurrentDeviceId()
{
    return call(QStringLiteral("getCurrentDeviceId"), {}, BaseDevice::getCurrentDeviceId(),
                [](VirtualDeviceState &d) { return plainInt(d, "CurrentDeviceId", -1); });
}

quint32 VirtualReceiverOps::getDeviceRF()
{
    return call(QStringLiteral("getDeviceRF"), {}, BaseDevice::getDeviceRF(),
                [](VirtualDeviceState &d) { return d.state.value(entryName("DeviceRF")).toUInt(); });
}

// State entry "PairInfo": the list of slots as it stands; none without the entry.
QVariantList VirtualReceiverOps::getPairInfo()
{
    return call(QStringLiteral("getPairInfo"), {}, BaseDevice::getPairInfo(),
                [](VirtualDeviceState &d) { return d.state.value(QStringLiteral("PairInfo")).toList(); });
}
