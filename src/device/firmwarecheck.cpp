/*
 * Finds out whether newer firmware is published for the selected device or its receiver, and
 * whether the installed one is too old to use. checkForUpdate makes the device current; after a
 * pause continueFirmwareCheck has the versions read by the task engine or directly, and both
 * answers arrive in onGetFwVersion. That starts the download of the device's version file, whose
 * end may start the receiver's, and comparing the entries with m_installed sets the marks. The
 * steps share one download signal and one pause, so m_fetch and the connected slot tell which step
 * an answer belongs to.
 */
#include "core/buildconstants.h"
#include "core/pause.h"

#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/devicereply.h"
#include "core/serviceurls.h"
#include "core/setifchanged.h"
#include "core/updatemanager.h"
#include "core/version.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicelog.h"
#include "device/devicemanager.h"
#include "device/firmwarecheck.h"
#include "device/firmwareupdate.h"
#include "device/versionsread.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace
{

using DeviceReply::number;
using DeviceReply::text;

constexpr int kInternetCafeSettleMs = 300;
constexpr int kVersionReadSettleMs = 200;

// Gives the reply's values the keys onGetFwVersion reads. No receiver or screen keys are set here;
// retryGetDeviceVersion adds the receiver's itself for a wireless device.
QVariantMap directVersionMap(const QVariantMap &fwReply)
{
    const QVariantMap data = fwReply.value(QStringLiteral("DataMap")).toMap();
    return {{QStringLiteral("CurFWVersion"), text(data, "Version")},
            {QStringLiteral("CurTransparentVersion"), text(data, "VersionSec")},
            {QStringLiteral("CurChipID"), text(data, "ChipID")}};
}

// The published entries of a version file; empty when it is missing or not JSON.
QJsonArray versionEntries(const QString &path)
{
    return Engine::readJson(path).object().value(QLatin1String("Device")).toArray();
}

// An entry naming none of the three versions is skipped, and this is asked before
// publishedForThisVersion, so such an entry cannot end the scan.
bool takesPart(const QJsonObject &entry)
{
    return entry.contains(QLatin1String("FirmwareVersion")) ||
           entry.contains(QLatin1String("TransparentVersion")) ||
           entry.contains(QLatin1String("ScreenVersion"));
}

QString entryText(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

// False when the entry ends the scan: it needs a newer application or is not published.
bool publishedForThisVersion(const QJsonObject &entry)
{
    // A SoftVersion lets the entry through only when this application is newer than it; an empty
    // one ends the scan, because isNewerVersion is false for an empty side.
    if (entry.contains(QLatin1String("SoftVersion")) &&
        !FirmwareCheck::isNewerVersion(QStringLiteral(AppVersion), entryText(entry, "SoftVersion")))
        return false;
    if (entry.contains(QLatin1String("IsPush")) && entryText(entry, "IsPush") != QLatin1String("1"))
        return false;
    return true;
}

// True for a version made up of zeros, dots and V alone: "V0.0.0" matches, "0.0.4" does not, nor
// does an empty text, since the pattern needs at least one character.
bool onlyZeros(const QString &version)
{
    static const QRegularExpression zeros(QStringLiteral("^[0.V]+$"));
    return zeros.match(version).hasMatch();
}

// Local path prepared for a download; empty when an old copy cannot be removed.
QString prepareLocalVersionFile(const QString &relative)
{
    const QString path = ConfigEngine::appDataPath() + relative;
    // The old copy goes first, so a file found here after the fetch comes from that fetch.
    if (QFile::exists(path)) {
        if (!QFile::remove(path)) {
            qCDebug(lcDevice) << "Failed to remove" << path;
            return QString();
        }
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    return path;
}

} // namespace

// The session is the parent, so this object goes with it and m_session is a plain pointer, while
// the handler and the task engine are held by QPointer. The pause runs on the session's clock when
// one is supplied, otherwise on the system's.
FirmwareCheck::FirmwareCheck(DeviceManager *session, DeviceHandler *handler, ReadDataHandler *tasks)
    : QObject(session), m_session(session), m_handler(handler), m_tasks(tasks),
      m_updateManager(new UpdateManager(this)),
      m_settle(new Pause(session->m_shared.clock ? *session->m_shared.clock : Clock::system(), this))
{
    if (m_tasks)
        m_tasks->bind(DeviceReads::firmwareVersions, this, &FirmwareCheck::emitGetFwVersion, this,
                      &FirmwareCheck::onGetFwVersion);
}

BaseDevice *FirmwareCheck::device() const
{
    return m_session->currentDevice();
}

// Disconnects whatever slot of this object was listening before connecting the next, so a finished
// download reaches one step only. With null nothing listens, as at the start of a new check.
void FirmwareCheck::listenForDownload(void (FirmwareCheck::*slot)(bool))
{
    disconnect(m_updateManager, &UpdateManager::downloadFinished, this, nullptr);
    if (slot)
        connect(m_updateManager, &UpdateManager::downloadFinished, this, slot);
}

void FirmwareCheck::continueFirmwareCheck(BaseDevice *checked, const QVariantMap &info)
{
    // Wired devices of this series and type, except those with "_73" in the real name, bypass the
    // task engine: they wait another 300 ms, so 500 ms after checkForUpdate, and are then read
    // directly.
    const bool internetCafe = m_productSeries == QLatin1String("Zizivivaz") && m_installed.deviceType == 1 &&
                              text(info, "ConnectType") == QLatin1String("wired") &&
                              !m_installed.realName.contains(QLatin1String("_73"));
    if (!internetCafe) {
        emit emitGetFwVersion();
        return;
    }

    const QPointer<BaseDevice> settled(checked);
    m_settle->start(kInternetCafeSettleMs, [this, settled, info] { readVersionsDirectly(settled, info); });
}

void FirmwareCheck::readVersionsDirectly(BaseDevice *checked, const QVariantMap &info)
{
    // The device may have gone, or another may have become current, while the pause ran; its
    // versions would then be stored for the wrong device.
    if (!checked || device() != checked) {
        setIsDeviceResponsive(false);
        return;
    }
    const QVariantMap fw = device()->getFwVersion();
    if (!DeviceReply::ok(fw, DeviceReply::Success::CodeOne)) {
        qCDebug(lcDevice) << "checkUpdate getFwVersion error";
        setIsDeviceResponsive(false);
        return;
    }
    const QVariantMap versions = directVersionMap(fw);
    qCDebug(lcDevice) << " checkUpdate getFwVersion success: " << text(versions, "CurFWVersion");
    setIsDeviceResponsive(true);
    // requiresForcedUpgrade judges the firmware stored by onGetFwVersion and the session's device
    // type, so both must be set before it runs.
    onGetFwVersion(versions);
    m_versionMap = versions;
    m_session->setDeviceType(number(info, "DeviceType"));
    requiresForcedUpgrade();
}

// Reads the versions again without the task engine or a pause. It returns at once when the device
// already answered; each failure emits communicationFailure and leaves m_installed as it was. No
// version file is fetched here, so the new-version marks stay untouched.
bool FirmwareCheck::retryGetDeviceVersion()
{
    if (m_marks.isDeviceResponsive)
        return true;
    if (!device()) {
        qCDebug(lcDevice) << "retry error device empty";
        emit communicationFailure();
        return false;
    }
    const QVariantMap info = device()->getDeviceInfo();
    const QVariantMap fw = device()->getFwVersion();
    if (!DeviceReply::ok(fw, DeviceReply::Success::CodeOne)) {
        qCDebug(lcDevice) << "getFwVersion error";
        emit communicationFailure();
        return false;
    }
    QVariantMap versions = directVersionMap(fw);
    qCDebug(lcDevice) << "getFwVersion success :" << text(versions, "CurFWVersion");

    // Over a wireless link the receiver must answer too, or the whole retry fails. Its versions
    // join the map under the same keys onGetFwVersion reads.
    if (text(info, "ConnectType") == QLatin1String("wireless")) {
        const QVariantMap dongle = device()->getDgFWVersion();
        if (!DeviceReply::ok(dongle, DeviceReply::Success::CodeOne)) {
            qCDebug(lcDevice) << "getDgFWVersion error";
            emit communicationFailure();
            return false;
        }
        const QVariantMap data = dongle.value(QStringLiteral("DataMap")).toMap();
        versions.insert(QStringLiteral("CurDongleVersion"), text(data, "Version"));
        versions.insert(QStringLiteral("CurDongleTransVersion"), text(data, "VersionSec"));
        versions.insert(QStringLiteral("curDongleChipID"), text(data, "ChipID"));
        qCDebug(lcDevice) << "getDgFWVersion success :" << text(data, "Version");
    }

    m_installed.wirelessChipType = number(info, "WirelessChipType");
    m_installed.firmware = text(versions, "CurFWVersion");
    m_installed.transparent = text(versions, "CurTransparentVersion");
    m_installed.dongle = text(versions, "CurDongleVersion");
    m_installed.dongleTrans = text(versions, "CurDongleTransVersion");
    m_installed.dongleChipId = text(versions, "curDongleChipID");
    applyReceiverChipRule();

    setIsDeviceResponsive(true);
    requiresForcedUpgrade();
    qCDebug(lcDevice) << "m_isForceUpgrede: " << (m_marks.isForceUpgrade ? "true" : "false");
    qCDebug(lcDevice) << "m_isDeviceResponsive: " << (m_marks.isDeviceResponsive ? "true" : "false");
    qCDebug(lcDevice) << "retryGetDeviceVersion: " << m_installed.firmware;
    if (m_marks.isForceUpgrade) {
        qCDebug(lcDevice) << "fwmap: " << versions;
        m_versionMap = versions;
        // The mouse settings page picks the map up when it exists (its manager is a later family's).
        if (QObject *settings = m_session->m_managers.find(QStringLiteral("ms_set_manager")))
            QMetaObject::invokeMethod(settings, "onMsSetInfo", Q_ARG(QVariantMap, versions));
    }
    return true;
}

// Replaces the kind chosen by receiverKindFor when the chip type is one whose receivers are told
// apart by chip id: "120" gives Dongle_NordicH20, "20" gives Dongle_NordicLM20 and, for example,
// "15" gives Dongle_NordicL15. An id of "0" or none keeps the earlier kind.
void FirmwareCheck::applyReceiverChipRule()
{
    if (!DeviceCapabilities::ofChip(m_installed.wirelessChipType).has(DeviceCapabilities::ReceiverByChipId))
        return;
    if (m_installed.dongleChipId != QLatin1String("0") && !m_installed.dongleChipId.isEmpty()) {
        if (m_installed.dongleChipId == QLatin1String("120"))
            m_receiverKind = QStringLiteral("Dongle_NordicH20");
        else if (m_installed.dongleChipId == QLatin1String("20"))
            m_receiverKind = QStringLiteral("Dongle_NordicLM20");
        else
            m_receiverKind = QStringLiteral("Dongle_NordicL") + m_installed.dongleChipId;
    }
    if (m_session->deviceName().contains(QLatin1String("XUW368MAXTest")))
        m_receiverKind = QStringLiteral("Dongle_XUTL3");
}

// Stores the answer, settles the receiver kind and starts the fetch of the device's version file.
// Each matching rule overwrites the kind left by the one before: the type table used in
// checkForUpdate, the chip id, one particular model, then the old device name.
void FirmwareCheck::onGetFwVersion(QVariantMap retMap)
{
    m_installed.firmware = text(retMap, "CurFWVersion");
    m_installed.transparent = text(retMap, "CurTransparentVersion");
    m_installed.dongle = text(retMap, "CurDongleVersion");
    m_installed.dongleTrans = text(retMap, "CurDongleTransVersion");
    m_installed.dongleChipId = text(retMap, "curDongleChipID");
    m_installed.screen = text(retMap, "curScreenVersion");
    m_installed.hasScreen = retMap.value(QStringLiteral("isHaveScreen")).toBool();
    if (!device())
        return;

    m_installed.wirelessChipType = number(device()->getDeviceInfo(), "WirelessChipType");
    applyReceiverChipRule();
    // Compared with the V still in front, as it was just stored; later steps remove it.
    if (m_installed.wirelessChipType == 2 && m_installed.firmware == QLatin1String("V0.0.4") &&
        m_session->deviceName() == QLatin1String("N200diy-98"))
        m_receiverKind = QStringLiteral("Dongle_Telink_WJZ");
    // Old types 5 and 6 take their old name as the folder, so an empty OldName leaves no receiver
    // kind and the receiver's fetch ends without a download.
    if (m_installed.oldDeviceType == 5 || m_installed.oldDeviceType == 6)
        m_receiverKind = m_installed.oldName;

    listenForDownload(&FirmwareCheck::onDownloadRemoteFwVersionFinished);
    fetchRemoteFwVersion();
}

void FirmwareCheck::fetchRemoteFwVersion()
{
    const QString path = prepareLocalVersionFile(QStringLiteral("/fw/version.json"));
    if (path.isEmpty())
        return;
    // m_fetch is filled in before the early exits below, because onDownloadRemoteFwVersionFinished
    // ignores a call while kind is not 1.
    m_fetch.localPath = path;
    m_fetch.name = device() ? text(device()->getDeviceInfo(), "DeviceName") : QString();
    m_fetch.kind = 1;
    const QString base = ServiceUrls::base(ServiceUrls::Service::Firmware);
    if (base.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteFwVersion(): service unavailable";
        // Reported as a failed download instead of just returning, so that a wireless device still
        // goes on to its receiver's file.
        onDownloadRemoteFwVersionFinished(false);
        return;
    }
    // Without its repository name the address would name the repository's root.
    if (m_installed.realName.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteFwVersion(): the device reports no DeviceRealName";
        onDownloadRemoteFwVersionFinished(false);
        return;
    }
    m_updateManager->downloadFile(Firmware::versionFileAddress(base, m_installed.realName), path,
                                  Budget::Input::VersionFile);
}

void FirmwareCheck::fetchRemoteDongleVersion()
{
    const QString path = prepareLocalVersionFile(QStringLiteral("/Dongle/version.json"));
    if (path.isEmpty())
        return;
    m_fetch.localPath = path;
    m_fetch.receiverKind = m_receiverKind;
    m_fetch.kind = 2;
    const QString base = ServiceUrls::base(ServiceUrls::Service::Firmware);
    if (base.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteDongleVersion(): service unavailable";
        onDownloadRemoteDongleVersionFinished(false);
        return;
    }
    if (m_receiverKind.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteDongleVersion(): no receiver kind for this device";
        onDownloadRemoteDongleVersionFinished(false);
        return;
    }
    m_updateManager->downloadFile(Firmware::versionFileAddress(base, m_receiverKind), path,
                                  Budget::Input::VersionFile);
}

// Compares the device's file with the installed versions, then moves on to the receiver for
// wireless devices and old types 5 and 6. A failed download skips the comparison, not the
// receiver.
void FirmwareCheck::onDownloadRemoteFwVersionFinished(bool state)
{
    if (m_fetch.kind != 1)
        return;
    // The listener is switched before the fetch starts, so the end of the receiver's download does
    // not come back to this slot.
    auto fetchReceiver = [this] {
        listenForDownload(&FirmwareCheck::onDownloadRemoteDongleVersionFinished);
        fetchRemoteDongleVersion();
    };
    if (state && m_installed.firmware.isEmpty()) {
        fetchReceiver();
        return;
    }
    if (state) {
        for (const QJsonValue &value : versionEntries(m_fetch.localPath)) {
            const QJsonObject entry = value.toObject();
            if (!takesPart(entry))
                continue;
            if (!publishedForThisVersion(entry))
                break;
            // The stored texts themselves lose their V, so "V1.02" is compared as "1.02" from here
            // on; for later entries the removal finds nothing.
            m_installed.firmware.remove(QLatin1Char('V'));
            m_installed.transparent.remove(QLatin1Char('V'));
            m_installed.screen.remove(QLatin1Char('V'));
            if (onlyZeros(m_installed.firmware))
                continue;
            // One newer part is enough, and the screen counts only on a device that has one.
            if (isNewerVersion(entryText(entry, "FirmwareVersion"), m_installed.firmware) ||
                isNewerVersion(entryText(entry, "TransparentVersion"), m_installed.transparent) ||
                (m_installed.hasScreen &&
                 isNewerVersion(entryText(entry, "ScreenVersion"), m_installed.screen))) {
                // The file belongs to a device that is no longer the checked one.
                if (m_fetch.name != (device() ? text(device()->getDeviceInfo(), "DeviceName") : QString()))
                    return;
                if (m_session->deviceType() == 5 || m_session->deviceType() == 6)
                    setDongleUpdated(true);
                else
                    setFirmwareUpdated(true);
            } else {
                setFirmwareUpdated(false);
            }
        }
    }
    if (m_session->connectType() == QLatin1String("wireless") || m_installed.oldDeviceType == 5 ||
        m_installed.oldDeviceType == 6)
        fetchReceiver();
}

void FirmwareCheck::onDownloadRemoteDongleVersionFinished(bool state)
{
    if (m_fetch.kind != 2 || !state || m_installed.dongle.isEmpty())
        return;
    for (const QJsonValue &value : versionEntries(m_fetch.localPath)) {
        const QJsonObject entry = value.toObject();
        if (!takesPart(entry))
            continue;
        if (entry.contains(QLatin1String("IsPush")) && entryText(entry, "IsPush") != QLatin1String("1")) {
            qCDebug(lcDevice) << "onDownloadRemoteDongleVersionFinished";
            break;
        }
        if (!publishedForThisVersion(entry))
            break;
        m_installed.dongle.remove(QLatin1Char('V'));
        m_installed.dongleTrans.remove(QLatin1Char('V'));
        m_installed.screen.remove(QLatin1Char('V'));
        if (onlyZeros(m_installed.dongle))
            continue;
        // An empty text on either side counts as not newer, so a receiver without a screen version
        // needs no separate test.
        if (isNewerVersion(entryText(entry, "FirmwareVersion"), m_installed.dongle) ||
            isNewerVersion(entryText(entry, "TransparentVersion"), m_installed.dongleTrans) ||
            isNewerVersion(entryText(entry, "ScreenVersion"), m_installed.screen)) {
            if (m_fetch.receiverKind != m_receiverKind)
                break;
            setDongleUpdated(true);
        } else {
            setDongleUpdated(false);
        }
    }
}

void FirmwareCheck::onFirmwareInstalled(bool receiver)
{
    // A station's own firmware is marked as its receiver's (see the version check above).
    if (receiver || m_session->deviceType() == 5 || m_session->deviceType() == 6)
        setDongleUpdated(false);
    else
        setFirmwareUpdated(false);
}

bool FirmwareCheck::isNewerVersion(const QString &a, const QString &b)
{
    return Version::isNewer(a, b);
}

// Sets the flag from the stored firmware version, so it has to follow a version read. Chips exempt
// by capability and device type 0 clear the flag; an empty version leaves it as it was.
void FirmwareCheck::requiresForcedUpgrade()
{
    if (DeviceCapabilities::ofChip(m_session->chipType()).has(DeviceCapabilities::NoForcedUpgrade) ||
        m_session->deviceType() == 0) {
        qCDebug(lcDevice) << "m_chipType: " << m_session->chipType()
                          << " m_deviceType: " << m_session->deviceType();
        setIsForceUpgrade(false);
        qCDebug(lcDevice) << "requiresForceUpgrade error";
        return;
    }
    if (m_installed.firmware.isEmpty())
        return;
    m_installed.firmware.remove(QLatin1Char('V'));
    qCDebug(lcDevice) << "requiresForcedUpgrade fwVersion: " << m_installed.firmware;
    // Firmware older than 0.35 must be upgraded before the device is used.
    setIsForceUpgrade(isNewerVersion(QStringLiteral("0.35"), m_installed.firmware));
}

// Makes the device count as unread: with isDeviceResponsive false, retryGetDeviceVersion asks it
// again. The new-version marks keep their values.
void FirmwareCheck::clearFirmwareState()
{
    m_installed.firmware.clear();
    m_installed.transparent.clear();
    m_installed.dongle.clear();
    m_installed.dongleTrans.clear();
    setIsForceUpgrade(false);
    setIsDeviceResponsive(false);
}

// The first choice of the receiver's folder, made before any version is read; onGetFwVersion can
// replace it. Chip type 12 with device type 3 gives Dongle_Bolutek, with another device type an
// empty text, for which the receiver's fetch ends without a download.
QString FirmwareCheck::receiverKindFor(int wirelessChipType, int deviceType, const QString &deviceName)
{
    switch (wirelessChipType) {
    case 0:
        if (deviceType == 0)
            return QStringLiteral("Dongle_Realtek");
        if (deviceType == 1)
            return QStringLiteral("Dongle_Realtek_mouse");
        return QString();
    case 12:
        return deviceType == 3 ? QStringLiteral("Dongle_Bolutek") : QString();
    case 2:
        return deviceType == 0 ? QStringLiteral("Dongle_Telink") : QString();
    case 3:
        return QStringLiteral("Dongle_NordicH20");
    case 17:
        return QStringLiteral("Dongle_NordicLM20");
    case 4:
        return QStringLiteral("Dongle_NearLink");
    case 11:
        return DeviceCapabilities::ofModel(deviceName).has(DeviceCapabilities::Xutl3Receiver)
                   ? QStringLiteral("Dongle_XUTL3")
                   : QStringLiteral("Dongle_NordicL5");
    case 7:
        return DeviceCapabilities::ofModel(deviceName).has(DeviceCapabilities::AiReceiver)
                   ? QStringLiteral("Dongle_Telink_MSAI")
                   : QStringLiteral("Dongle_Telink82");
    case 9: {
        return DeviceCapabilities::ofModel(deviceName).has(DeviceCapabilities::GameReceiver)
                   ? QStringLiteral("Dongle_Nordic52_Game")
                   : QStringLiteral("Dongle_Nordic52");
    }
    case 10:
        return QStringLiteral("Dongle_NearLink21E");
    default:
        return QString();
    }
}

// Starts a check afresh: old marks and waiting steps are dropped first, then the session and
// m_installed take the new device's facts, and the version read follows 200 ms later. It stops
// early for an empty path, a device that is unlisted or released, and the model NQF3.
void FirmwareCheck::checkForUpdate(QVariantMap map)
{
    setFirmwareUpdated(false);
    setDongleUpdated(false);
    setIsForceUpgrade(false);
    setIsDeviceResponsive(false);
    // A download of an earlier check that completes later is no longer heard, nor does a step of
    // it still waiting go on.
    listenForDownload(nullptr);
    m_settle->stop();

    // A list change passes through an empty selection: no device is read for it.
    const QString path = text(map, "devicePath");
    if (path.isEmpty() || !m_handler)
        return;
    DeviceInfo *found = nullptr;
    // A list entry may be null, lack its device or hold a released one; it is then passed over
    // even when its path matches.
    for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
        if (info && info->getDeviceDataInfo().devicePath == path && info->getDevice() &&
            !info->getDevice()->isReleased()) {
            found = info;
            break;
        }
    }
    if (!found)
        return;
    const DeviceDataInfo record = found->getDeviceDataInfo();
    BaseDevice *checked = found->getDevice();
    // The session is switched before the pause, since the later steps ask device() and give up
    // when it is another one.
    m_session->setCurrentDevice(checked);
    m_session->m_facts.deviceName = record.deviceName; // deliberately without deviceNameChanged
    m_installed.deviceType = record.deviceType;

    if (m_session->deviceName() == QLatin1String("NQF3"))
        return;

    const QVariantMap info = checked->getDeviceInfo();
    m_installed.realName = text(info, "DeviceRealName");
    m_session->setChipType(number(info, "ChipType"));
    // -1 stands for a device that reports no old type, so it cannot be taken for type 0.
    m_installed.oldDeviceType =
        info.contains(QStringLiteral("OldDeviceType")) ? number(info, "OldDeviceType") : -1;
    m_installed.oldName = text(info, "OldName");
    m_installed.wirelessChipType = number(info, "WirelessChipType");
    m_session->setConnectType(text(info, "ConnectType"));
    m_receiverKind =
        receiverKindFor(m_installed.wirelessChipType, m_installed.deviceType, m_session->deviceName());

    if (m_tasks)
        m_tasks->setDevice(checked);
    // The device needs a moment after being addressed before its versions can be read.
    const QPointer<BaseDevice> settled(checked);
    // Both tests are needed: the device may be destroyed during the pause, or another may have
    // become current.
    m_settle->start(kVersionReadSettleMs, [this, settled, info] {
        if (settled && device() == settled)
            continueFirmwareCheck(settled, info);
    });
}

// The signal goes out only on a change, so clearing a mark that is already clear stays silent; the
// other three mark setters work alike.
void FirmwareCheck::setFirmwareUpdated(bool value)
{
    if (setIfChanged(m_marks.firmwareUpdated, value))
        emit firmwareUpdatedChanged();
}

void FirmwareCheck::setDongleUpdated(bool value)
{
    if (setIfChanged(m_marks.dongleUpdated, value))
        emit dongleUpdatedChanged();
}

void FirmwareCheck::setIsForceUpgrade(bool value)
{
    if (setIfChanged(m_marks.isForceUpgrade, value))
        emit isForceUpgradeChanged();
}

void FirmwareCheck::setIsDeviceResponsive(bool value)
{
    if (setIfChanged(m_marks.isDeviceResponsive, value))
        emit isDeviceResponsiveChanged();
}
