#pragma once

#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"

#include <QMutex>
#include <QThread>

// What every operation of a simulated device goes through: the binding to the scenario device's
// shared state, call() with its faults, delays and journal line, and the open and release of the
// device. The families of operations build on it (virtualdeviceops.h).
class VirtualDeviceCore : public BaseDevice
{
public:
    // hint: the scenario device the factory matched, until openDevice binds the real one.
    explicit VirtualDeviceCore(const QString &hint, QObject *parent = nullptr);
    ~VirtualDeviceCore() override;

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

protected:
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
// A scripted reply counts as a failure unless its "code" says success.
inline bool isFailure(const VirtualFault &fault)
{
    return fault.kind == VirtualFault::Fail ||
           (fault.kind == VirtualFault::Given && fault.given.value(QStringLiteral("code")).toInt() == 0);
}
} // namespace virtualdevice_detail

template <typename R, typename Body>
R VirtualDeviceCore::call(const QString &op, const QVariantList &args, const R &failure, Body body)
{
    R result = failure;
    const VirtualDeviceStatePtr device = boundState();
    VirtualFault fault;
    bool present = false;
    int failNumber = 0;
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
            QMutexLocker lock(&device->mutex);
            failNumber = device->countCall(virtualdevice_detail::isFailure(fault));
        } else {
            bool changed = false;
            {
                QMutexLocker lock(&device->mutex);
                if (device->present) {
                    result = body(*device);
                    changed = device->dirty;
                    device->dirty = false;
                    device->countCall(false);
                }
            }
            if (changed)
                VirtualBackend::instance().scheduleSave(device);
        }
    }
    journal(op, args, QVariant::fromValue(result));
    // After the call's own line, so that the journal reads in the order a device would show.
    if (failNumber > 0)
        VirtualBackend::instance().postFailNumber(device->id, failNumber);
    return result;
}
