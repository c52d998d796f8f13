/*
 * Carries the state of one update while its parts go to the device one by one. After the pending
 * parts are added, the owner calls startCounting once, then takePart, begin and started for each
 * part; from there the device's signals drive it. A completed part either asks the owner for the
 * next or ends the update, and failures pass through fail. Scanning stays off across all parts,
 * while the device connections and the silence limit belong to a single part.
 */
#include "device/firmwaretransfer.h"

#include "core/pause.h"
#include "device/devicehandler.h"
#include "device/devicelog.h"
#include "platform/tolvodevice/basedevice.h"

FirmwareTransferRunner::FirmwareTransferRunner(DeviceHandler *scanner, QObject *parent)
    : QObject(parent), m_scanner(scanner)
{
    makeTimers(Clock::system());
}

FirmwareTransferRunner::~FirmwareTransferRunner()
{
    // A session that ends mid-update must not leave the scan paused for good.
    cutDevice();
    resumeScanning();
}

void FirmwareTransferRunner::setClock(Clock &clock)
{
    // Deleting the timers also ends a running silence limit, and the new one stays idle until
    // started(), so set the clock before a transfer runs.
    delete m_pause;
    delete m_silence;
    makeTimers(clock);
}

void FirmwareTransferRunner::makeTimers(Clock &clock)
{
    m_pause = new Pause(clock, this);
    m_silence = new Timer(clock, this);
    m_silence->setSingleShot(true);
    connect(m_silence, &Timer::timeout, this, [this] {
        qCInfo(lcDevice) << "Firmware: the device reported nothing for" << kSilenceMs
                         << "ms; it has left, the update failed";
        fail();
    });
}

void FirmwareTransferRunner::clear()
{
    // An update dropped for a new one leaves nothing paused.
    cutDevice();
    resumeScanning();
    m_pause->stop();
    m_pending.clear();
    // These values make overallProgress return the device's percent unchanged.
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
    // Call this after the last addPending: the count stays fixed while takePart empties the map.
    m_count = qMax(1, m_pending.size());
}

QString FirmwareTransferRunner::takePart(const QString &name)
{
    // Counts even when the name is not pending, so check isPending first.
    ++m_number;
    return m_pending.take(name);
}

int FirmwareTransferRunner::overallProgress(int percent, int number, int count)
{
    if (count <= 1 || number <= 0)
        return percent;
    // At 30 percent of part 3 of 4 this is 7.5 + 50 = 57.5, reported as 57.
    return static_cast<int>(static_cast<double>(percent) / count +
                            static_cast<double>(number - 1) * 100.0 / count);
}

void FirmwareTransferRunner::pauseScanning()
{
    // begin() calls this for every part; the flag lets scanning be switched off once and switched
    // on only by the runner that stopped it.
    if (m_scanPaused)
        return;
    m_scanPaused = true;
    setScanning(false);
}

void FirmwareTransferRunner::resumeScanning()
{
    if (!m_scanPaused)
        return;
    m_scanPaused = false;
    setScanning(true);
}

void FirmwareTransferRunner::begin(BaseDevice *device)
{
    // Without this cut, a second begin on the same device would deliver each signal twice.
    cutDevice();
    pauseScanning();
    if (!device)
        return;
    // Completion and error are queued, so even when the device emits them inside its start call,
    // started() has run before they are handled.
    m_connections << connect(device, &BaseDevice::emitSendUpdateProgress, this,
                             &FirmwareTransferRunner::onProgress)
                  << connect(device, &BaseDevice::emitUpdateDfuFinished, this,
                             &FirmwareTransferRunner::onTransferFinished, Qt::QueuedConnection)
                  << connect(device, &BaseDevice::updateError, this, &FirmwareTransferRunner::onDeviceError,
                             Qt::QueuedConnection);
}

bool FirmwareTransferRunner::started(const QVariantMap &reply)
{
    // A reply without a code reads as 0 and fails the transfer.
    if (reply.value(QStringLiteral("code")).toInt() == 1) {
        m_silence->start(kSilenceMs);
        return true;
    }
    qCInfo(lcDevice) << "Firmware: the device did not start the transfer:"
                     << reply.value(QStringLiteral("msg")).toString();
    fail();
    return false;
}

void FirmwareTransferRunner::fail()
{
    // Everything is put back before updateError goes out, so a listener may start a new update
    // from its slot.
    m_pause->stop();
    resumeScanning();
    cutDevice();
    m_pending.clear();
    emit updateError();
}

void FirmwareTransferRunner::pause(int ms, std::function<void()> then)
{
    m_pause->start(ms, std::move(then));
}

int FirmwareTransferRunner::pauseMs() const
{
    return m_pause->isActive() ? m_pause->interval() : -1;
}

int FirmwareTransferRunner::pauseRemaining() const
{
    return m_pause->remainingTime();
}

void FirmwareTransferRunner::onProgress(int percent)
{
    // Each report restarts the limit, but only if it is running: progress that arrives before
    // started() does not arm it.
    if (m_silence->isActive())
        m_silence->start();
    m_lastProgress = overallProgress(percent, m_number, m_count);
    emit progressNum(m_lastProgress);
}

void FirmwareTransferRunner::onTransferFinished()
{
    // The silence limit must end with the part, or it could fire during the owner's pause before
    // the next one.
    cutDevice();
    if (!m_pending.isEmpty()) {
        emit nextTransferDue();
        return;
    }
    resumeScanning();
    emit finished();
}

void FirmwareTransferRunner::onDeviceError(int code, QString message)
{
    qCInfo(lcDevice) << "Firmware: the device reported an update error" << code << message;
    fail();
}

void FirmwareTransferRunner::cutDevice()
{
    m_silence->stop();
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void FirmwareTransferRunner::setScanning(bool enabled)
{
    if (m_scanner)
        m_scanner->setScanEnabled(enabled);
}
