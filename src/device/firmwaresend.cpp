// Sending the unpacked parts of an update to the device, in the order and with the calls and pauses
// its family needs.
#include "core/version.h"
#include "device/devicelog.h"
#include "device/firmwareengine.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
// Keys of the runner's pending map: isPending and takePart find a part only under the exact name
// it was added with.
const QString kMaster = QStringLiteral("mastercontrol");
const QString kSecond = QStringLiteral("transparentcontrol");
const QString kScreen = QStringLiteral("screencontrol");
constexpr int kMasterWaitMs = 4000;
constexpr int kUpdateModeWaitMs = 3000;
constexpr int kLightControlWaitMs = 6000;
constexpr int kPartWaitMs = 3000;
// Receivers at or below this version take the main part after the second one.
const QString kLegacyReceiverVersion = QStringLiteral("0.12");
} // namespace

// Starts at most one part per call. When that part completes with others still pending, the runner
// emits nextTransferDue and the following call picks the next one.
void FirmwareEngine::sendNextPart()
{
    if (m_rules.sequence == FirmwareRules::Sequence::SecondPartFirst)
        sendSecondPartFirst();
    else
        sendScreenFirst();
}

// With both parts pending, the first call sends transparentcontrol and the second mastercontrol;
// with neither pending it does nothing.
void FirmwareEngine::sendSecondPartFirst()
{
    QString part;
    if (m_transfers->isPending(kSecond))
        part = kSecond;
    else if (m_transfers->isPending(kMaster))
        part = kMaster;
    else
        return;
    // The part leaves the pending map and is counted here, before any pause. From now on the local
    // folder is the only copy of its path, so the lambda below has to capture it.
    const QString folder = m_transfers->takePart(part);
    if (folder.isEmpty()) {
        failUpdate();
        return;
    }
    // Only the master part waits here. The second part goes straight on and makes its own pause in
    // sendLightOrTransparent, once the chip is known.
    if (part == kMaster)
        m_transfers->pause(kMasterWaitMs, [this, part, folder] { beginTransfer(part, folder); });
    else
        beginTransfer(part, folder);
}

// The common start of a transfer, once its pause (if any) is over.
void FirmwareEngine::beginTransfer(const QString &part, const QString &folder)
{
    // The device may have gone during the pause. deviceStayed has then already failed the update,
    // so returning is enough.
    if (!deviceStayed())
        return;
    // An answer without a "code" counts as good, because the default is 1; a code of 0 stops the
    // update.
    const QVariantMap info = m_device->getDeviceInfo();
    // A device that left meanwhile answers with a failure instead of its information.
    if (info.value(QStringLiteral("code"), 1).toInt() == 0) {
        qCInfo(lcDevice) << "FirmwareEngine: the device did not answer before the transfer";
        failUpdate();
        return;
    }
    // Connects the device's signals before the start call, so that progress reported during that
    // call is not missed.
    m_transfers->begin(m_device);
    // The receiver and the device report their chips under different keys; a missing key reads as
    // 0.
    const int chip =
        info.value(m_receiver ? QStringLiteral("WirelessChipType") : QStringLiteral("ChipType")).toInt();
    if (part == kMaster)
        sendMaster(folder, info, chip);
    else
        sendLightOrTransparent(folder, info, chip);
}

// False, with the update failed, when the device object is gone.
bool FirmwareEngine::deviceStayed()
{
    if (m_device)
        return true;
    qCInfo(lcDevice) << "FirmwareEngine: the device left before the transfer";
    failUpdate();
    return false;
}

// info is taken by value, so the added Iface stays out of the caller's map.
void FirmwareEngine::sendMaster(const QString &folder, QVariantMap info, int chip)
{
    QVariantMap reply;
    // Tested first, so chips 6 and 11 take this path whether or not the rules ask for
    // masterPrepare.
    if (chip == 6 || chip == 11) {
        info.insert(QStringLiteral("Iface"), 2);
        reply = m_device->startFirmwareUpdate(folder, 14, info);
    } else if (m_rules.masterPrepare && chip == 16) {
        // Chip 16 comes here only with masterPrepare set; without it, it falls to the last branch
        // and is sent as kind 16 with empty options.
        m_device->prepareMasterUpdate(1);
        reply = m_device->startMasterUpdate(folder, info);
    } else {
        if (m_rules.masterPrepare)
            m_device->prepareMasterUpdate(m_masterUpdateFlag ? 1 : 0);
        reply = m_device->startFirmwareUpdate(folder, chip, QVariantMap());
    }
    // No branch looks at its reply: started() judges them all, arming the silence limit on code 1
    // and failing the update otherwise.
    m_transfers->started(reply);
}

void FirmwareEngine::sendLightOrTransparent(const QString &folder, const QVariantMap &info, int chip)
{
    const QString path = folder + QStringLiteral("/transparent");
    if (chip == 6 || chip == 8 || chip == 11) {
        // The lambda copies path and info because this call has returned by the time the pause
        // ends, and it checks the device again for the same reason.
        m_transfers->pause(kUpdateModeWaitMs, [this, path, info] {
            if (!deviceStayed())
                return;
            // The mode is set after the pause, directly before the transfer. Chips 6, 8 and 11 are
            // all sent as kind 11.
            m_device->setUpdateMode(1);
            sendSecondPart(path, info, 11);
        });
    } else if (chip == 0) {
        // Here the order is reversed: the mode is entered first, then comes the longer pause, then
        // the transfer. A refusal ends the update before any waiting.
        if (!m_device->enterUpdateMode()) {
            qCInfo(lcDevice) << "FirmwareEngine: the device refused the update mode";
            return failUpdate();
        }
        QVariantMap options = info;
        // insert replaces a Pid from the device's information with the one the host names, in this
        // copy only.
        options.insert(QStringLiteral("Pid"), m_host->lightControllerPid());
        options.insert(QStringLiteral("Iface"), 2);
        m_transfers->pause(kLightControlWaitMs, [this, path, options] {
            if (deviceStayed())
                sendSecondPart(path, options, 2);
        });
    } else {
        // Failing here matters because no transfer was started: the silence limit is not running
        // and would never end the update.
        qCInfo(lcDevice) << "FirmwareEngine: no second-part transfer for chip" << chip;
        failUpdate();
    }
}

void FirmwareEngine::sendSecondPart(const QString &path, QVariantMap info, int kind)
{
    m_transfers->started(m_device->startFirmwareUpdate(path, kind, info));
}

bool FirmwareEngine::newerThanLegacyReceiver() const
{
    return Version::isNewer(m_host->versionSlot(FirmwareHost::Slot::Firmware), kLegacyReceiverVersion,
                            m_rules.empty) ||
           Version::isNewer(m_host->versionSlot(FirmwareHost::Slot::Dongle), kLegacyReceiverVersion,
                            m_rules.empty);
}

void FirmwareEngine::sendScreenFirst()
{
    // Newer chip-6 firmware takes the master part before the second one, and at once.
    const bool newOrder = m_host->updateChipType() == 6 && newerThanLegacyReceiver();
    // Worked out afresh on each call from the host's current answers. Chip 6 with a receiver at
    // 0.13 gives screen, master, second; chip 11 gives screen, second, master.
    const QStringList order =
        newOrder ? QStringList{kScreen, kMaster, kSecond} : QStringList{kScreen, kSecond, kMaster};
    for (const QString &part : order) {
        if (!m_transfers->isPending(part))
            continue;
        // Taken before the pause, so an empty folder only shows up in sendStationPart, which fails
        // the update.
        const QString folder = m_transfers->takePart(part);
        if (part == kMaster && newOrder)
            sendStationPart(part, folder);
        else
            m_transfers->pause(kPartWaitMs, [this, part, folder] { sendStationPart(part, folder); });
        return;
    }
}

void FirmwareEngine::sendStationPart(const QString &part, const QString &folder)
{
    if (folder.isEmpty()) {
        failUpdate();
        return;
    }
    if (!deviceStayed())
        return;
    m_transfers->begin(m_device);
    QVariantMap reply;
    if (part == kScreen) {
        reply = m_device->startScreenUpdate(
            folder, {{QStringLiteral("Iface"), 2}, {QStringLiteral("IsBoot"), m_host->updateIsRestore()}});
    } else if (part == kMaster) {
        // The chip comes from the host here, not from the device's information as in
        // beginTransfer.
        const int chip = m_host->updateChipType();
        if (chip == 6 || chip == 11)
            reply = m_device->startDongleUpdate(folder, {{QStringLiteral("Iface"), 2}});
        else
            reply = m_device->startFirmwareUpdate(folder, -1, QVariantMap());
    } else {
        // A name containing XUW counts as newer without any version being compared.
        const bool newer =
            m_host->updateDeviceName().contains(QLatin1String("XUW")) || newerThanLegacyReceiver();
        m_device->setUpdateMode(newer ? 1 : 0);
        reply = m_device->startFirmwareUpdate(folder, -1, QVariantMap());
    }
    m_transfers->started(reply);
}
