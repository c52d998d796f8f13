/*
 * Defines the task that reads the mouse's cross-screen data from the device and answers it as one
 * map. The device may not be ready at first, so the RF buffer and the RF address are each read
 * again a limited number of times; whatever the last read gave is then reported, even if short or
 * zero.
 */
#include "lan/sharing/crossscreenreads.h"

#include "platform/tolvodevice/basedevice.h"
#include "tasks/taskslog.h"

#include <QDebug>

namespace
{

// The station's RF buffer is only usable once it holds this many values.
constexpr int rfBufferMinimum = 8;
constexpr int rfBufferAttempts = 5;
constexpr int rfBufferRequestSize = 32;
constexpr int rfAddressRetries = 5;

QVariant crossInfo(TaskCall &call)
{
    BaseDevice *device = call.device();
    if (!device)
        return QVariantMap();
    QVector<quint32> buffer;
    // Stops at the first buffer with at least 8 values; after five short ones the last is used as
    // it is.
    for (int attempt = 1; attempt <= rfBufferAttempts; ++attempt) {
        buffer = device->getDeviceRFBuffer(rfBufferRequestSize);
        if (buffer.size() >= rfBufferMinimum)
            break;
        qCDebug(lcTasks).noquote() << QStringLiteral("getDeviceRFBuffer fail %1").arg(attempt);
    }
    QVariantList rfBuffer;
    for (quint32 value : buffer)
        rfBuffer.append(value);

    QVariantList deviceArray;
    for (qint32 value : device->getDeviceArray())
        deviceArray.append(value);

    const int currentId = device->getCurrentDeviceId();
    qCDebug(lcTasks).noquote() << QStringLiteral("当前连接的设备ID %1").arg(currentId);

    quint32 rf = device->getDeviceRF();
    // Zero counts as a failed read. With the first read above, up to six are made.
    for (int retry = 0; rf == 0 && retry < rfAddressRetries; ++retry) {
        rf = device->getDeviceRF();
        if (rf == 0)
            qCDebug(lcTasks).noquote() << QStringLiteral("getDeviceRF fail %1").arg(retry);
    }
    qCDebug(lcTasks).noquote() << QStringLiteral("当前rf地址%1").arg(rf);

    return QVariantMap{{QStringLiteral("rfBuffer"), rfBuffer},
                       {QStringLiteral("deviceArray"), deviceArray},
                       {QStringLiteral("currentID"), currentId},
                       {QStringLiteral("dgRF"), rf}};
}

TaskKind makeCrossInfo()
{
    TaskKind kind{42, QStringLiteral("ReadMsCrossInfo"), TaskRules::latestRead(), {}, &crossInfo};
    kind.rule.single = true;
    // Lets the task run with no device open, where crossInfo answers an empty map.
    kind.runsWithoutDevice = true;
    return kind;
}

} // namespace

namespace CrossScreenReads
{
const TaskKind crossInfo = makeCrossInfo();
} // namespace CrossScreenReads
