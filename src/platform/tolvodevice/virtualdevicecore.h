#pragma once

#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"

#include <QMutex>
#include <QThread>

// The bottom of a device of the simulated library: its binding to a scenario device and call(),
// through which every operation runs: the device must be open and present, scripted faults and
// delays apply, the body works on the device's shared state under its mutex, and the call is
// journaled. It holds the operations every kind of device shares; one layer per family of calls
// follows (VirtualInputCalls up to VirtualStationCalls), and VirtualDevice is the last.
class VirtualDeviceCore : public BaseDevice
{
    Q_OBJECT
public:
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
    bool setDeviceInfo(const QVariantMap &info) override;
    QVariantMap getSleepTime() override;
    bool setSleepTime(int sleepTime) override;
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getParameterListInfo() override;
    QVariantMap getFwVersion() override;
    bool enterConfigMode() override;
    bool exitConfigMode() override;
    // Demo mode (virtualkeyboard.cpp) and the factory reset (virtualmouse.cpp).
    bool inDemoMode() override;
    bool exitDemoMode() override;
    bool resetToFactory() override;

    // Profile slots: virtualprofiles.cpp.
    QVariantMap getConfigInfo() override;
    QVariantMap getCurConfig() override;
    bool setCurConfig(int configId) override;
    bool setCurConfigID(int configId) override;
    QString getConfigName(int id) override;
    QVariantMap getDeviceParameter() override;
    QVariantMap getDefaultConfig() override;
    bool setDefaultConfig(int configId) override;
    bool addConfig(const QVariantMap &configInfo) override;
    bool setConfigName(int configId, const QString &name) override;
    bool deleteConfig(int configId) override;

    // Firmware transfers (virtualfirmware.cpp).
    bool setUpdateMode(int mode) override;
    bool enterUpdateMode() override;
    QVariantMap startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options) override;
    QVariantMap startDongleUpdate(const QString &path, const QVariantMap &options) override;

protected:
    // hint: the scenario device the factory matched, until openDevice binds the real one.
    explicit VirtualDeviceCore(const QString &hint, QObject *parent = nullptr);

    // failure: the base class's answer. Body: R(VirtualDeviceState &) under the device's mutex.
    template <typename R, typename Body>
    R call(const QString &op, const QVariantList &args, const R &failure, Body body);

private:
    VirtualDeviceStatePtr boundState() const;
    void unbind();
    void journal(const QString &op, const QVariantList &args, const QVariant &result) const;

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
