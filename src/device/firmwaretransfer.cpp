#include "device/firmwaretransfer.h"

#include "device/devicehandler.h"
#include "device/devicelog.h"
#include "platform/tolvodevice/basedevice.h"

FirmwareTransferRunner::FirmwareTransferRunner(DeviceHandler *scanner, QObject *parent)
    : QObject(parent), m_scanner(scanner), m_wait(Firmware::defaultWait())
{
}

FirmwareTransferRunner::~FirmwareTransferRunner()
{
    // A device left mid-transfer must not leave the scan paused for good.
    if (!m_connections.isEmpty())
        setScanning(true);
    cutDevice();
}

void FirmwareTransferRunner::clear()
{
    cutDevice();
    m_pending.clear();
    m_count = 1;
    m_number = 0;
}

void FirmwareTransferRunner::addPending(const QString &name, const QString &folder)
{
    m_pending.insert(name, folder);
}

bool FirmwareTransferRunner::isPending(const QString &name) const
{
    return m_pending.contains(name);
}

void FirmwareTransferRunner::startCounting()
{
    m_number = 0;
    m_count = qMax(1, m_pending.size());
}

QString FirmwareTransferRunner::takePart(const QString &name)
{
    ++m_number;
    return m_pending.take(name);
}

int FirmwareTransferRunner::overallProgress(int percent, int number, int count)
{
    if (count <= 1 || number <= 0)
        return percent;
    return static_cast<int>(static_cast<double>(percent) / count +
                            static_cast<double>(number - 1) * 100.0 / count);
}

void FirmwareTransferRunner::begin(BaseDevice *device)
{
    cutDevice();
    setScanning(false);
    if (!device)
        return;
    m_connections << connect(device, &BaseDevice::emitSendUpdateProgress, this,
                             &FirmwareTransferRunner::onProgress)
                  << connect(device, &BaseDevice::emitUpdateDfuFinished, this,
                             &FirmwareTransferRunner::onTransferFinished, Qt::QueuedConnection)
                  << connect(device, &BaseDevice::updateError, this, &FirmwareTransferRunner::onDeviceError,
                             Qt::QueuedConnection);
}

bool FirmwareTransferRunner::started(const QVariantMap &reply)
{
    if (reply.value(QStringLiteral("code")).toInt() == 1)
        return true;
    qCInfo(lcDevice) << "Firmware: the device did not start the transfer:"
                     << reply.value(QStringLiteral("msg")).toString();
    fail();
    return false;
}

void FirmwareTransferRunner::fail()
{
    setScanning(true);
    cutDevice();
    m_pending.clear();
    emit updateError();
}

void FirmwareTransferRunner::setWait(Firmware::Wait wait)
{
    m_wait = wait ? std::move(wait) : Firmware::defaultWait();
}

void FirmwareTransferRunner::wait(int ms)
{
    m_wait(ms);
}

void FirmwareTransferRunner::onProgress(int percent)
{
    m_lastProgress = overallProgress(percent, m_number, m_count);
    emit progressNum(m_lastProgress);
}

void FirmwareTransferRunner::onTransferFinished()
{
    cutDevice();
    if (!m_pending.isEmpty()) {
        emit nextTransferDue();
        return;
    }
    setScanning(true);
    emit finished();
}

void FirmwareTransferRunner::onDeviceError(int code, QString message)
{
    qCInfo(lcDevice) << "Firmware: the device reported an update error" << code << message;
    fail();
}

void FirmwareTransferRunner::cutDevice()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void FirmwareTransferRunner::setScanning(bool enabled)
{
    if (m_scanner)
        m_scanner->setScanEnabled(enabled);
}
