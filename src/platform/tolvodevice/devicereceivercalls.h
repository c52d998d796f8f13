#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Receivers: the wireless device they carry, pairing slots and the cross-screen order: one family of
// BaseDevice's operations. Each answers failure here, as BaseDevice says; a back end overrides those its
// devices support.
class DeviceReceiverCalls
{
public:
    virtual ~DeviceReceiverCalls();

    // The wireless device a receiver or station carries: {"code": "1" (text) when valid,
    // "DataMap": {"mousePid"}}.
    virtual QVariantMap getMousePid();
    virtual bool initWirelessKeyboard();

    // Cross-screen: the receiver's RF buffer (fewer than 8 values: not read), the order of the
    // devices, the device connected now and the receiver's RF address (0: not available).
    virtual QVector<quint32> getDeviceRFBuffer(int count);
    virtual QVector<qint32> getDeviceArray();
    virtual int getCurrentDeviceId();
    virtual quint32 getDeviceRF();
    // The new left-to-right order, and the switch of the mouse to the receiver in that slot.
    virtual bool setDeviceArray(const QVector<qint32> &order);
    virtual bool setCurrentDeviceId(int id);

    // The receiver's device-id slots, one entry each; a true entry marks a slot already paired.
    virtual QVariantList getPairInfo();
};
