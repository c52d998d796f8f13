#include "platform/tolvodevice/devicepairing.h"

#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualbackend.h"

#include <QElapsedTimer>

namespace
{
// How often a waiting run looks at its run flag.
constexpr unsigned long kPollMs = 10;
} // namespace

DevicePairing::DevicePairing(const QString &deviceName, const QString &connectType, QObject *parent)
    : QThread(parent), m_deviceName(deviceName), m_connectType(connectType)
{
    setObjectName(QStringLiteral("DevicePairing"));
}

DevicePairing::~DevicePairing()
{
    running = false;
    wait();
}

// The simulated radio follows the receiver's scenario entry "pairing": it reports its result after
// the scripted delay, or stays silent until it is stopped.
void DevicePairing::run()
{
    QString receiverId;
    const VirtualPairingSpec script =
        VirtualBackend::instance().pairingFor(receiverPid, m_connectType, &receiverId);
    const QVariantMap args{{QStringLiteral("worker"), QString::fromLatin1(metaObject()->className())},
                           {QStringLiteral("receiverPid"), receiverPid},
                           {QStringLiteral("secondPid"), secondPid},
                           {QStringLiteral("slot"), m_targetDeviceId}};
    const QVariant planned = script.result == VirtualPairingSpec::Silent
                                 ? QVariant()
                                 : QVariant(script.result == VirtualPairingSpec::Success);
    DeviceJournal::instance().recordNamed(receiverId, QStringLiteral("pairing"), args, planned);

    QElapsedTimer clock;
    clock.start();
    while (running && (script.result == VirtualPairingSpec::Silent || clock.elapsed() < script.delayMs))
        QThread::msleep(kPollMs);
    if (!running || script.result == VirtualPairingSpec::Silent)
        return;
    emit sigPairing(script.result == VirtualPairingSpec::Success);
}
