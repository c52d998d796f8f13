#include "platform/tolvodevice/basedevice.h"

#include <QThread>

BaseDevice::BaseDevice(QObject *parent) : QObject(parent) {}

BaseDevice::~BaseDevice() = default;

QSharedPointer<BaseDevice> BaseDevice::share(BaseDevice *device)
{
    return QSharedPointer<BaseDevice>(device, [](BaseDevice *d) {
        // A worker thread may hold the last reference; the object belongs to its own thread.
        if (!d)
            return;
        QThread *own = d->thread();
        if (!own || own == QThread::currentThread() || !own->isRunning())
            delete d;
        else
            d->deleteLater();
    });
}

QVariantMap BaseDevice::unsupportedReply()
{
    return {{QStringLiteral("code"), 0}, {QStringLiteral("msg"), QStringLiteral("unsupported")}};
}

bool BaseDevice::isReleased() const
{
    return m_released.loadAcquire() != 0;
}

bool BaseDevice::openDevice(const QString &, const QString &, const QString &, const QString &)
{
    return false;
}

bool BaseDevice::initDevice()
{
    return false;
}

void BaseDevice::releaseDevice()
{
    m_released.storeRelease(1);
}

QVariantMap BaseDevice::getDeviceInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getSleepTime()
{
    return unsupportedReply();
}

bool BaseDevice::setSleepTime(int)
{
    return false;
}
