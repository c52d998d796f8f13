// The parts of an update: unpacking the archives and sending each part to the device in the
// order and with the calls its family needs.
#include "core/archive.h"
#include "core/configengine.h"
#include "core/version.h"
#include "device/devicelog.h"
#include "device/firmwaretransfer.h"
#include "device/fwupdatemachine.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QFileInfo>

namespace
{
// These names have to match the ones evaluateVersionFile() passes to addPending(), or a registered
// part is not found when its turn comes.
const QString kMaster = QStringLiteral("mastercontrol");
const QString kTransparent = QStringLiteral("transparentcontrol");
const QString kScreen = QStringLiteral("screencontrol");

struct Unpacked {
    const char *kind;
    const char *folder;
    const char *failed;
    const char *done;
};

// The rows follow the stages: stage 2 is row 0 (stack) and stage 5 is row 3 (screen). Any other
// stage gives null, and unpackArchive() then does nothing.
const Unpacked *unpackedForStage(int stage)
{
    static const Unpacked table[] = {
        {"stack", "stack", "Stack extraction failed!", "Stack extraction successful!"},
        {"app", "app", "APP extraction failed!", "APP extraction successful!"},
        {"transparent", "transparent", "transparent extraction failed!",
         "transparent extraction successful!"},
        {"screen", "screen", "screen extraction failed!", nullptr},
    };
    return stage >= 2 && stage <= 5 ? &table[stage - 2] : nullptr;
}

// Works on its own copy of the map, so the device info it is called with stays unchanged for other
// uses; a key already there is replaced.
QVariantMap with(QVariantMap map, const char *key, const QVariant &value)
{
    map.insert(QLatin1String(key), value);
    return map;
}
} // namespace

// Unpacks the archive of the current stage into its subfolder of the staging folder, then either
// fetches the next one or, once the list is empty, starts sending. Nothing goes to the device
// before the last archive is handled.
void FwUpdateMachine::unpackArchive()
{
    const Unpacked *part = unpackedForStage(m_stage);
    if (!part)
        return;
    const bool headset = m_host->family() == FwUpdateHost::Family::Headset;
    if (QFileInfo::exists(m_downloadPath)) {
        const QString target = m_stagingFolder + QLatin1Char('/') + QLatin1String(part->folder);
        // An empty result means that the archive was not unpacked, which ends the run.
        if (Archive::extractDir(m_downloadPath, target).isEmpty()) {
            qCInfo(lcDevice).noquote() << part->failed;
            // Nothing of the run goes to the device; the pop-up learns it failed.
            m_downloadList.clear();
            m_runner->fail();
            return;
        }
        const QString kind = QLatin1String(part->kind);
        // The success line is logged for each stack, for app only with a headset's own firmware,
        // and for transparent except with a station's receiver. The screen has no such line.
        const bool logged = part->done && (kind != QLatin1String("app") || (headset && !m_receiverFlow)) &&
                            (kind != QLatin1String("transparent") || headset || !m_receiverFlow);
        if (logged)
            qCInfo(lcDevice).noquote() << part->done;
    }
    const QString kind = QLatin1String(part->kind);
    // This moves the run forward: fetchNextArchive() takes the first kind still listed and would
    // fetch the same archive again.
    m_downloadList.remove(kind);
    if (!m_downloadList.isEmpty()) {
        fetchNextArchive(m_receiverFlow);
        return;
    }
    // Set when app was the last archive: sendHeadsetPart() later passes it to
    // prepareMasterUpdate() as 1 for the headset's own firmware and 0 for its receiver.
    if (headset && kind == QLatin1String("app"))
        m_masterUpdateFlag = !m_receiverFlow;
    sendNextPart();
}

// Sends one part per call. unpackArchive() makes the first call and the runner's nextTransferDue
// signal the later ones; with no part pending nothing happens. A headset gets its transparent part
// before the master part, a station its screen first.
void FwUpdateMachine::sendNextPart()
{
    if (m_host->family() == FwUpdateHost::Family::Headset) {
        if (m_runner->isPending(kTransparent))
            sendHeadsetPart(kTransparent);
        else if (m_runner->isPending(kMaster))
            sendHeadsetPart(kMaster);
        return;
    }
    const QStringList order = stationNewOrder() ? QStringList{kScreen, kMaster, kTransparent}
                                                : QStringList{kScreen, kTransparent, kMaster};
    for (const QString &part : order) {
        if (!m_runner->isPending(part))
            continue;
        const bool noWait = part == kMaster && stationNewOrder();
        // Taken off the pending parts before it is sent, so the next call goes on to the part
        // after it.
        m_runner->takePart(part);
        if (!noWait)
            m_runner->wait(3000);
        sendStationPart(part);
        return;
    }
}

// The newer station firmware takes the master part before the transparent one, without a pause.
bool FwUpdateMachine::stationNewOrder() const
{
    const QString fw = m_host->versionSlot(FwUpdateHost::Slot::Firmware);
    const QString dongle = m_host->versionSlot(FwUpdateHost::Slot::Dongle);
    // Either version above 0.12 is enough, but only with chip type 6: firmware 0.11 with receiver
    // 0.13 gives the new order there, and the old one with chip type 11.
    return m_host->updateChipType() == 6 &&
           (Version::isNewer(fw, QStringLiteral("0.12")) || Version::isNewer(dongle, QStringLiteral("0.12")));
}

void FwUpdateMachine::sendHeadsetPart(const QString &part)
{
    if (m_stagingFolder.isEmpty()) {
        m_runner->fail();
        return;
    }
    m_runner->takePart(part);
    if (part == kMaster)
        m_runner->wait(4000);
    // Looked at after the pause, since the device may have gone away meanwhile and the QPointer is
    // then null.
    if (!m_device) {
        m_runner->fail();
        return;
    }
    const QVariantMap info = m_device->getDeviceInfo();
    // A missing entry reads as 0 and so takes the path of chip 0.
    const int chip =
        info.value(m_receiverFlow ? QStringLiteral("WirelessChipType") : QStringLiteral("ChipType")).toInt();
    m_runner->begin(m_device);
    const QString folder = m_stagingFolder;
    const QString transparentFolder = folder + QStringLiteral("/transparent");
    QVariantMap reply;
    if (part == kTransparent) {
        if (chip == 0) {
            // Chip 0 has to accept update mode first and gets six seconds before the transfer
            // starts. Its info goes out with an empty Pid and Iface 2, while the chips in the next
            // branch get it unchanged.
            if (!m_device->enterUpdateMode()) {
                qCInfo(lcDevice) << "FwUpdateMachine: the headset refused update mode";
                m_runner->fail();
                return;
            }
            m_runner->wait(6000);
            reply = m_device->startFirmwareUpdate(transparentFolder, 2,
                                                  with(with(info, "Pid", QString()), "Iface", 2));
        } else if (chip == 6 || chip == 8 || chip == 11) {
            m_runner->wait(3000);
            m_device->setUpdateMode(1);
            reply = m_device->startFirmwareUpdate(transparentFolder, 11, info);
        } else {
            qCInfo(lcDevice) << "FwUpdateMachine: no transparent update for chip" << chip;
            m_runner->fail();
            return;
        }
    } else if (chip == 6 || chip == 11) {
        // The master part is sent from the staging folder itself, which holds the stack and app
        // subfolders; the transparent part above is sent from its own subfolder.
        reply = m_device->startFirmwareUpdate(folder, 14, with(info, "Iface", 2));
    } else if (chip == 16) {
        m_device->prepareMasterUpdate(1);
        reply = m_device->startMasterUpdate(folder, info);
    } else {
        // Chips without a branch of their own pass their chip number on as the second argument of
        // startFirmwareUpdate().
        m_device->prepareMasterUpdate(m_masterUpdateFlag ? 1 : 0);
        reply = m_device->startFirmwareUpdate(folder, chip, QVariantMap());
    }
    m_runner->started(reply);
}

void FwUpdateMachine::sendStationPart(const QString &part)
{
    // sendNextPart() may have paused just before this call, so the device is checked here and not
    // earlier.
    if (m_stagingFolder.isEmpty() || !m_device) {
        m_runner->fail();
        return;
    }
    m_runner->begin(m_device);
    const QString folder = m_stagingFolder;
    QVariantMap reply;
    if (part == kScreen) {
        reply = m_device->startScreenUpdate(
            folder, {{QStringLiteral("Iface"), 2}, {QStringLiteral("IsBoot"), m_host->updateIsRestore()}});
    } else if (part == kMaster) {
        const int chip = m_host->updateChipType();
        // On chips 6 and 11 the master part goes through startDongleUpdate(), on the others
        // through the general firmware call.
        if (chip == 6 || chip == 11)
            reply = m_device->startDongleUpdate(folder, {{QStringLiteral("Iface"), 2}});
        else
            reply = m_device->startFirmwareUpdate(folder, -1, QVariantMap());
    } else {
        // Unlike stationNewOrder(), this does not look at the chip type: firmware 0.13 on chip 11
        // is sent in the old order but still in update mode 1. The mode is set before the transfer
        // starts.
        const bool newer =
            m_host->updateDeviceName().contains(QLatin1String("XUW")) ||
            Version::isNewer(m_host->versionSlot(FwUpdateHost::Slot::Firmware), QStringLiteral("0.12")) ||
            Version::isNewer(m_host->versionSlot(FwUpdateHost::Slot::Dongle), QStringLiteral("0.12"));
        m_device->setUpdateMode(newer ? 1 : 0);
        reply = m_device->startFirmwareUpdate(folder, -1, QVariantMap());
    }
    m_runner->started(reply);
}
