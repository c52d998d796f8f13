/*
 * Ties a simulated device object to the shared state of a scenario device and runs the operations
 * common to all kinds of device on it. Until openDevice finds a state and stores it in m_state,
 * the object goes by its hint; releaseDevice and the destructor let the state go again.
 * m_bindMutex guards the pointer, while the state's own mutex guards its contents and its list of
 * open objects. The two are taken one after the other here, not nested, so they cannot block each
 * other.
 */
#include "platform/tolvodevice/virtualdevice.h"

#include <QMetaMethod>

namespace
{
QAtomicInt g_live;
} // namespace

// m_state is still null here, so the "created" line names the device by its hint.
VirtualDeviceCore::VirtualDeviceCore(const QString &hint, QObject *parent) : BaseDevice(parent), m_hint(hint)
{
    g_live.ref();
    journal(QStringLiteral("created"), {}, {});
}

VirtualDevice::VirtualDevice(const QString &hint, QObject *parent) : VirtualStationCalls(hint, parent) {}

// Unbinding comes first, so that the device's opened list keeps no pointer to a dead object. The
// "destroyed" line therefore carries the hint, even after a successful open.
VirtualDeviceCore::~VirtualDeviceCore()
{
    unbind();
    journal(QStringLiteral("destroyed"), {}, {});
    g_live.deref();
}

int VirtualDeviceCore::liveCount()
{
    return g_live.loadAcquire();
}

QString VirtualDeviceCore::deviceId() const
{
    QMutexLocker lock(&m_bindMutex);
    return m_state ? m_state->id : m_hint;
}

VirtualDeviceStatePtr VirtualDeviceCore::boundState() const
{
    QMutexLocker lock(&m_bindMutex);
    // The copied shared pointer keeps the state alive for the caller's whole operation, even if
    // another thread unbinds this object meanwhile.
    return isReleased() ? VirtualDeviceStatePtr() : m_state;
}

void VirtualDeviceCore::unbind()
{
    VirtualDeviceStatePtr device;
    {
        QMutexLocker lock(&m_bindMutex);
        // Whoever swaps the pointer out does the cleanup; a second unbind finds null and returns.
        device.swap(m_state);
    }
    if (!device)
        return;
    QMutexLocker lock(&device->mutex);
    // Backwards, as a removal shifts only entries already checked: with matches at 0 and 2 of
    // three, 2 goes first and 0 is still at 0.
    for (int i = device->opened.size() - 1; i >= 0; --i) {
        if (device->opened.at(i).device == this)
            device->opened.remove(i);
    }
}

void VirtualDeviceCore::journal(const QString &op, const QVariantList &args, const QVariant &result) const
{
    DeviceJournal::instance().record(deviceId(), op, args, result);
}

void VirtualDeviceCore::emitScripted(int signalIndex, const QVariantList &args)
{
    const QMetaMethod signal = BaseDevice::staticMetaObject.method(signalIndex);
    if (signal.methodType() != QMetaMethod::Signal || signal.parameterCount() != args.size())
        return;
    journal(QStringLiteral("signal:") + QString::fromLatin1(signal.name()), args, {});
    const QList<QByteArray> types = signal.parameterTypes();
    // The values must already have the declared types, as their raw data is passed on unconverted.
    // Entries left empty count as no argument: a signal with one parameter fills a[0] alone.
    QGenericArgument a[3];
    for (int i = 0; i < args.size() && i < 3; ++i)
        a[i] = QGenericArgument(types.at(i).constData(), args.at(i).constData());
    signal.invoke(this, Qt::DirectConnection, a[0], a[1], a[2]);
}

// --- Operations --------------------------------------------------------------------------------

bool VirtualDeviceCore::openDevice(const QString &path, const QString &reportPath, const QString &serial,
                                   const QString &connectType)
{
    const QVariantList args{path, reportPath, serial, connectType};
    const VirtualDeviceStatePtr device =
        isReleased() ? VirtualDeviceStatePtr()
                     : VirtualBackend::instance().findForOpen(path, serial, connectType);
    if (!device) {
        journal(QStringLiteral("openDevice"), args, false);
        return false;
    }
    VirtualFault fault;
    bool opens = false;
    {
        QMutexLocker lock(&device->mutex);
        fault = device->takeFault(QStringLiteral("openDevice"));
        opens = device->definition.open;
    }
    if (fault.delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(fault.delayMs));
    if (fault.kind != VirtualFault::None) {
        journal(QStringLiteral("openDevice"), args, false);
        return false;
    }

    // The old binding is given up only now, past the failure returns: a failed reopen leaves the
    // object on the device it had.
    unbind();
    const QWeakPointer<BaseDevice> weak = sharedFromThis().toWeakRef();
    {
        QMutexLocker lock(&m_bindMutex);
        m_state = device;
    }
    {
        QMutexLocker lock(&device->mutex);
        device->opened.append({this, weak, !weak.isNull()});
    }
    journal(QStringLiteral("openDevice"), args, true);

    if (opens) {
        if (!weak.isNull()) {
            VirtualBackend::instance().postOpenSucceeded(device, weak);
        } else {
            // Unshared: only this object's own thread may touch it safely.
            const int index = virtualSignalIndex(QStringLiteral("emitOpenDeviceSucceed"), 0);
            QMetaObject::invokeMethod(
                this, [this, index] { emitScripted(index, {}); }, Qt::QueuedConnection);
        }
    }
    return true;
}

bool VirtualDeviceCore::initDevice()
{
    // The base class's answer is an argument, so BaseDevice::initDevice() runs before call() does,
    // even when the body then succeeds.
    return call(QStringLiteral("initDevice"), {}, BaseDevice::initDevice(),
                [](VirtualDeviceState &) { return true; });
}

void VirtualDeviceCore::releaseDevice()
{
    BaseDevice::releaseDevice();
    // Read before unbind(), after which deviceId() would fall back to the hint.
    const QString id = deviceId();
    unbind();
    DeviceJournal::instance().record(id, QStringLiteral("releaseDevice"), {}, {});
}

QVariantMap VirtualDeviceCore::getDeviceInfo()
{
    return call(QStringLiteral("getDeviceInfo"), {}, BaseDevice::getDeviceInfo(),
                [](VirtualDeviceState &d) { return d.info; });
}

QVariantMap VirtualDeviceCore::getSleepTime()
{
    return call(QStringLiteral("getSleepTime"), {}, BaseDevice::getSleepTime(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("SleepTime")); });
}

bool VirtualDeviceCore::setSleepTime(int sleepTime)
{
    return call(QStringLiteral("setSleepTime"), {sleepTime}, BaseDevice::setSleepTime(sleepTime),
                [sleepTime](VirtualDeviceState &d) {
                    d.merge(QStringLiteral("SleepTime"), {{QStringLiteral("SleepTime"), sleepTime}});
                    return true;
                });
}

// The identity the application gives a device (a station that shows the mouse it carries) lives in
// the information map, which every scenario load resets.
bool VirtualDeviceCore::setDeviceInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setDeviceInfo"), {info}, BaseDevice::setDeviceInfo(info),
                [&info](VirtualDeviceState &d) {
                    static const char *const keys[] = {"DeviceName",    "DeviceType", "OldName",
                                                       "OldDeviceType", "Pid",        "DeviceRealName"};
                    for (const char *k : keys) {
                        const QString key = QString::fromLatin1(k);
                        if (info.contains(key))
                            d.info.insert(key, info.value(key));
                    }
                    bool typed = false;
                    const QString oldType = QStringLiteral("OldDeviceType");
                    // toInt() runs before typed is read: "abc" gives 0 with typed false and is
                    // removed, as is -1, while 0 and "3" stay. The test is on the merged map, so a
                    // bad value from an earlier call goes too.
                    if (d.info.contains(oldType) && (d.info.value(oldType).toInt(&typed) < 0 || !typed))
                        d.info.remove(oldType);
                    return true;
                });
}
