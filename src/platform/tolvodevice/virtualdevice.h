#pragma once

#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"

#include <QMutex>
#include <QThread>

// A device of the simulated library. Every operation runs through call(): the device must be open
// and present, scripted faults and delays apply, the body works on the device's shared state
// under its mutex, and the call is journaled. Each operation's behaviour lives in one place,
// virtualdevice.cpp.
class VirtualDevice : public BaseDevice
{
    Q_OBJECT
public:
    // hint: the scenario device the factory matched, until openDevice binds the real one.
    explicit VirtualDevice(const QString &hint, QObject *parent = nullptr);
    ~VirtualDevice() override;

    static int liveCount();
    QString deviceId() const;

    // Emits a BaseDevice signal on the calling thread, journaled as "signal:<name>".
    void emitScripted(int signalIndex, const QVariantList &args);

    bool openDevice(const QString &path, const QString &reportPath, const QString &serial,
                    const QString &connectType) override;
    bool initDevice() override;
    void releaseDevice() override;
    QVariantMap getDeviceInfo() override;
    QVariantMap getSleepTime() override;
    bool setSleepTime(int sleepTime) override;
    QVariantMap getScreenInfo() override;

private:
    VirtualDeviceStatePtr boundState() const;
    void unbind();
    void journal(const QString &op, const QVariantList &args, const QVariant &result) const;

    // failure: the base class's answer. Body: R(VirtualDeviceState &) under the device's mutex.
    template <typename R, typename Body>
    R call(const QString &op, const QVariantList &args, const R &failure, Body body);

    mutable QMutex m_bindMutex;
    VirtualDeviceStatePtr m_state;
    QString m_hint;
};

namespace virtualdevice_detail
{
template <typename R> R faultAnswer(const VirtualFault &, const R &failure)
{
    return failure;
}
template <> inline QVariantMap faultAnswer(const VirtualFault &fault, const QVariantMap &failure)
{
    return fault.kind == VirtualFault::Given ? fault.given : failure;
}
} // namespace virtualdevice_detail

template <typename R, typename Body>
R VirtualDevice::call(const QString &op, const QVariantList &args, const R &failure, Body body)
{
    R result = failure;
    const VirtualDeviceStatePtr device = boundState();
    VirtualFault fault;
    bool present = false;
    if (device) {
        QMutexLocker lock(&device->mutex);
        present = device->present;
        if (present)
            fault = device->takeFault(op);
    }
    if (present) {
        if (fault.delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(fault.delayMs));
        if (fault.kind != VirtualFault::None) {
            result = virtualdevice_detail::faultAnswer(fault, failure);
        } else {
            bool changed = false;
            {
                QMutexLocker lock(&device->mutex);
                if (device->present) {
                    result = body(*device);
                    changed = device->dirty;
                    device->dirty = false;
                }
            }
            if (changed)
                VirtualBackend::instance().scheduleSave(device);
        }
    }
    journal(op, args, QVariant::fromValue(result));
    return result;
}
