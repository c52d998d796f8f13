/*
 * Runs one pairing attempt at a time, with a worker thread chosen by the receiver's chip and a
 * single-shot timer that both report through finished. arm() stores the target name and starts the
 * timer; start() builds the worker from that name, so arm() has to come first. The finished signal
 * only reports: stop() is what ends both the timer and the worker.
 */
#include "device/pairingrun.h"

#include "device/devicelog.h"
#include "platform/tolvodevice/devicepairing.h"

#include <QDebug>
#include <QTimer>

namespace
{

const QString kWired = QStringLiteral("wired");
const QString kWireless = QStringLiteral("wireless");

bool isStation(int type)
{
    return type == 5 || type == 6;
}

} // namespace

PairingRun::PairingRun(QObject *parent) : QObject(parent), m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        qCDebug(lcDevice) << "DevicePairManager: pairing with" << m_target << "did not end within"
                          << timeoutMs() << "ms; it counts as failed";
        emit finished(false);
    });
}

PairingRun::~PairingRun()
{
    stopWorker();
}

int PairingRun::timeoutMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ORVANE_PAIRING_TIMEOUT_MS", &ok);
    // An unset, non-numeric, zero or negative value falls back to the default; "5000" gives five
    // seconds.
    return ok && ms > 0 ? ms : kDefaultTimeoutMs;
}

void PairingRun::arm(const QString &target)
{
    m_target = target;
    // Without a receiver, or with a worker that never reports, the pop-up would wait for ever.
    m_timeout->start(timeoutMs());
}

void PairingRun::start(const Receiver &receiver, int slot)
{
    // Ends the previous worker first, which can block the caller for up to kStopWaitMs.
    stopWorker();
    m_worker = createWorker(receiver, slot);
    // The flag and the connection are set before the thread starts, so it cannot run with the flag
    // unset or report before anyone listens.
    m_worker->running = true;
    connect(m_worker, &DevicePairing::sigPairing, this, &PairingRun::onWorkerReport);
    m_worker->start(QThread::HighestPriority);
}

void PairingRun::stop()
{
    m_timeout->stop();
    stopWorker();
}

void PairingRun::onWorkerReport(bool result)
{
    // A report queued by a worker that was stopped since belongs to a pairing already ended.
    if (sender() != m_worker)
        return;
    emit finished(result);
}

// Returns a worker that is not yet started; stopWorker() later disposes of it. The slot matters
// only for chips 7 and 10.
DevicePairing *PairingRun::createWorker(const Receiver &receiver, int slot) const
{
    const QString &connect = receiver.connectType;
    const int pid = receiver.pid;
    DevicePairing *worker = nullptr;
    bool second = false;
    switch (receiver.chip) {
    case 2:
        worker = new DevicePairingForTelink(m_target, connect, nullptr);
        break;
    case 13:
        worker = new DevicePairingForTelink83Mouse(m_target, connect, nullptr);
        break;
    case 7:
    case 10: {
        auto *mouse = new DevicePairingForTelinkMouse(m_target, connect, nullptr);
        mouse->setTargetDeviceId(slot);
        worker = mouse;
        break;
    }
    case 4:
        worker = new DevicePairingNearLink(m_target, connect, nullptr);
        break;
    case 3:
    case 6:
    case 11:
    case 17:
        worker = new DevicePairingForNordicL15(m_target, connect, nullptr);
        // A wired receiver of type 5 or 6 gets its pid as secondPid too, while a wired one of type
        // 4 does not; over wireless oldType decides instead.
        second = (connect == kWired && isStation(receiver.deviceType)) ||
                 (connect == kWireless && receiver.oldType == 5);
        break;
    case 8:
        worker = new DevicePairingForNordicL15(m_target, connect, nullptr);
        break;
    default:
        worker = new DevicePairing(m_target, connect, nullptr);
        // With chip 9 and target "X", only a receiver named exactly "X-4K" sets secondPid.
        second = receiver.chip == 9 && receiver.name == m_target + QStringLiteral("-4K");
        break;
    }
    worker->receiverPid = pid;
    if (second)
        worker->secondPid = pid;
    return worker;
}

void PairingRun::stopWorker()
{
    DevicePairing *worker = m_worker;
    if (!worker)
        return;
    // Cleared before the wait, so a worker that outlasts it is already detached from this object.
    m_worker = nullptr;
    disconnect(worker, &DevicePairing::sigPairing, this, nullptr);
    worker->running = false;
    worker->quit();
    if (worker->wait(kStopWaitMs)) {
        delete worker;
        return;
    }
    // Deleting a running thread would abort the program: it goes once it has ended.
    qCCritical(lcDevice) << "DevicePairManager::stopWorker() the pairing worker did not stop within"
                         << kStopWaitMs << "ms; it is deleted once it ends";
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The thread may have ended between the timed-out wait and the connect, in which case the
    // finished signal was missed. A second deleteLater on the same object does no harm.
    if (worker->isFinished())
        worker->deleteLater();
}
