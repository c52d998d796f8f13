/*
 * Answers failure for the operations common to all device kinds, so a back end overrides just
 * those its devices support. Map reads return unsupportedReply(), the rest return false or an
 * empty name, and arguments are ignored. The state kept here is the released flag, which
 * releaseDevice() sets and isReleased() reads, possibly from different threads. share() wraps a
 * raw device in a shared pointer whose deleter picks the thread on which the object dies.
 */
#include "platform/tolvodevice/deviceconnection.h"

#include "platform/tolvodevice/basedevice.h"

#include <QThread>

DeviceConnection::DeviceConnection(QObject *parent) : QObject(parent) {}

DeviceConnection::~DeviceConnection() = default;

QSharedPointer<BaseDevice> DeviceConnection::share(BaseDevice *device)
{
    // The deleter runs on whichever thread drops the last reference, so the choice of thread is
    // made there and not when the pointer is created.
    return QSharedPointer<BaseDevice>(device, [](BaseDevice *d) {
        // A worker thread may hold the last reference; the object belongs to its own thread.
        if (!d)
            return;
        QThread *own = d->thread();
        // Direct deletion is for a device without a thread, one owned by the current thread, or
        // one whose thread is not running. In that last case no event loop would process a
        // deleteLater(), and the object would linger. While another thread runs the device,
        // deletion is queued to it, so that no event handler of the object is interrupted halfway.
        if (!own || own == QThread::currentThread() || !own->isRunning())
            delete d;
        else
            d->deleteLater();
    });
}

QVariantMap DeviceConnection::unsupportedReply()
{
    return {{QStringLiteral("code"), 0}, {QStringLiteral("msg"), QStringLiteral("unsupported")}};
}

bool DeviceConnection::isReleased() const
{
    // Acquire pairs with the release store in releaseDevice(): a thread that sees the flag set
    // also sees what the releasing thread wrote before setting it.
    return m_released.loadAcquire() != 0;
}

bool DeviceConnection::openDevice(const QString &, const QString &, const QString &, const QString &)
{
    // False means the request was not taken, and no success signal is emitted here, so a caller
    // must not wait for one.
    return false;
}

bool DeviceConnection::initDevice()
{
    return false;
}

void DeviceConnection::releaseDevice()
{
    // The flag is private and is not set back, so a released object stays released. An override
    // has to call this version too, or isReleased() keeps answering false.
    m_released.storeRelease(1);
}

QVariantMap DeviceConnection::getDeviceInfo()
{
    // A successful information map has no "code", so the presence of that key marks the failure.
    // Reading "code" as a number does not help: a missing key also converts to 0.
    return unsupportedReply();
}

QVariantMap DeviceConnection::getSleepTime()
{
    return unsupportedReply();
}

bool DeviceConnection::setSleepTime(int)
{
    return false;
}

bool DeviceConnection::inDemoMode()
{
    return false;
}

bool DeviceConnection::exitDemoMode()
{
    return false;
}

QVariantMap DeviceConnection::getConfigInfo()
{
    return unsupportedReply();
}

QVariantMap DeviceConnection::getCurConfig()
{
    return unsupportedReply();
}

bool DeviceConnection::setCurConfig(int)
{
    return false;
}

bool DeviceConnection::setDeviceInfo(const QVariantMap &)
{
    return false;
}

bool DeviceConnection::setCurConfigID(int)
{
    return false;
}

QString DeviceConnection::getConfigName(int)
{
    return QStringLiteral("");
}

QVariantMap DeviceConnection::getDeviceParameter()
{
    return unsupportedReply();
}

bool DeviceConnection::enterConfigMode()
{
    return false;
}

bool DeviceConnection::exitConfigMode()
{
    return false;
}

QVariantMap DeviceConnection::getParameterListInfo()
{
    return unsupportedReply();
}

QVariantMap DeviceConnection::getFwVersion()
{
    return unsupportedReply();
}

QVariantMap DeviceConnection::getSupportParameterInfo()
{
    return unsupportedReply();
}

bool DeviceConnection::resetToFactory()
{
    return false;
}

QVariantMap DeviceConnection::getDefaultConfig()
{
    return unsupportedReply();
}

bool DeviceConnection::setDefaultConfig(int)
{
    return false;
}

bool DeviceConnection::addConfig(const QVariantMap &)
{
    return false;
}

bool DeviceConnection::setConfigName(int, const QString &)
{
    return false;
}

bool DeviceConnection::deleteConfig(int)
{
    return false;
}

bool DeviceConnection::setUpdateMode(int)
{
    return false;
}

bool DeviceConnection::enterUpdateMode()
{
    return false;
}

QVariantMap DeviceConnection::startFirmwareUpdate(const QString &, int, const QVariantMap &)
{
    return unsupportedReply();
}

QVariantMap DeviceConnection::startDongleUpdate(const QString &, const QVariantMap &)
{
    return unsupportedReply();
}
