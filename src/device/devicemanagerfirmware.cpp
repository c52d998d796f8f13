// The firmware version check and the overview entry points of DeviceManager.
#include "core/buildconstants.h"

#include "core/configengine.h"
#include "core/devicereply.h"
#include "core/serviceurls.h"
#include "core/updatemanager.h"
#include "device/devicelog.h"
#include "device/devicemanager.h"
#include "device/firmwareupdate.h"
#include "device/overviewmanager.h"
#include "device/stationoverviewmanager.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

namespace
{

using DeviceReply::number;
using DeviceReply::text;

// The sleep blocks the calling thread for this long, so the event loop stands still meanwhile.
constexpr unsigned long kInternetCafeSettleMs = 300;

// Renames the fields of a direct getFwVersion reply to the keys that onGetFwVersion and
// retryGetDeviceVersion read. No receiver or screen keys are put in; retryGetDeviceVersion adds
// the receiver's for wireless devices.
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
    // Each conversion falls back to an empty value, so JSON without a Device array also gives no
    // entries and the callers' loops change no flag.
    return Engine::readJson(path).object().value(QLatin1String("Device")).toArray();
}

// One of the three keys is enough, and only its presence counts. The scans skip other entries
// before the publishing test, so such an entry can't end a scan.
bool takesPart(const QJsonObject &entry)
{
    return entry.contains(QLatin1String("FirmwareVersion")) ||
           entry.contains(QLatin1String("TransparentVersion")) ||
           entry.contains(QLatin1String("ScreenVersion"));
}

// A missing key or a value that is not a JSON string reads as empty text. The flag IsPush
// therefore has to be written as "1" in quotes; a bare number 1 reads as empty and counts as not
// published.
QString entryText(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

// False when the entry ends the scan: it needs a newer application or is not published.
bool publishedForThisVersion(const QJsonObject &entry)
{
    // An entry without SoftVersion sets no limit on the application's version.
    if (entry.contains(QLatin1String("SoftVersion")) &&
        !DeviceManager::isNewerVersion(QStringLiteral(AppVersion), entryText(entry, "SoftVersion")))
        return false;
    // A missing IsPush counts as published; when the key is there, only the text "1" passes.
    if (entry.contains(QLatin1String("IsPush")) && entryText(entry, "IsPush") != QLatin1String("1"))
        return false;
    return true;
}

// Tells a version that carries no real number: "V0.0.0" matches, "V0.0.4" does not. Empty text
// does not match either, because the pattern needs at least one character, so callers test for
// that separately.
bool onlyZeros(const QString &version)
{
    static const QRegularExpression zeros(QStringLiteral("^[0.V]+$"));
    return zeros.match(version).hasMatch();
}

} // namespace

// Picks how the versions are obtained. Most devices are left to the receivers of emitGetFwVersion;
// a wired Zizivivaz device of checked type 1 whose real name lacks "_73" is read here directly,
// and its result is fed into onGetFwVersion.
void DeviceManager::continueFirmwareCheck(BaseDevice *device, const QVariantMap &info)
{
    const bool internetCafe = m_productSeries == QLatin1String("Zizivivaz") && m_checkedDeviceType == 1 &&
                              text(info, "ConnectType") == QLatin1String("wired") &&
                              !m_realName.contains(QLatin1String("_73"));
    if (!internetCafe) {
        emit emitGetFwVersion();
        return;
    }

    QThread::msleep(kInternetCafeSettleMs);
    // info describes device, so the read goes on only while that same object is still the current
    // one; otherwise the check ends as not responsive.
    if (!m_device || m_device != device) {
        setIsDeviceResponsive(false);
        return;
    }
    const QVariantMap fw = m_device->getFwVersion();
    if (!DeviceReply::ok(fw, DeviceReply::Success::CodeOne)) {
        qCDebug(lcDevice) << "checkUpdate getFwVersion error";
        setIsDeviceResponsive(false);
        return;
    }
    const QVariantMap versions = directVersionMap(fw);
    qCDebug(lcDevice) << " checkUpdate getFwVersion success: " << text(versions, "CurFWVersion");
    setIsDeviceResponsive(true);
    // Fills the version fields and starts the version file download. When no download can be
    // started, the finish handler already runs inside this call, before the device type is set
    // below.
    onGetFwVersion(versions);
    m_versionMap = versions;
    setDeviceType(number(info, "DeviceType"));
    requiresForcedUpgrade();
}

// Reads the versions again after a check that got no answer. A device already marked responsive is
// not read at all. Each failed step emits communicationFailure and returns false; true means the
// device has answered, whether or not an upgrade is forced.
bool DeviceManager::retryGetDeviceVersion()
{
    if (m_isDeviceResponsive)
        return true;
    if (!m_device) {
        qCDebug(lcDevice) << "retry error device empty";
        emit communicationFailure();
        return false;
    }
    const QVariantMap info = m_device->getDeviceInfo();
    const QVariantMap fw = m_device->getFwVersion();
    if (!DeviceReply::ok(fw, DeviceReply::Success::CodeOne)) {
        qCDebug(lcDevice) << "getFwVersion error";
        emit communicationFailure();
        return false;
    }
    QVariantMap versions = directVersionMap(fw);
    qCDebug(lcDevice) << "getFwVersion success :" << text(versions, "CurFWVersion");

    // Only a wireless connection has a receiver to ask, and its failure fails the whole retry even
    // though the device's own version was read.
    if (text(info, "ConnectType") == QLatin1String("wireless")) {
        const QVariantMap dongle = m_device->getDgFWVersion();
        if (!DeviceReply::ok(dongle, DeviceReply::Success::CodeOne)) {
            qCDebug(lcDevice) << "getDgFWVersion error";
            emit communicationFailure();
            return false;
        }
        const QVariantMap data = dongle.value(QStringLiteral("DataMap")).toMap();
        versions.insert(QStringLiteral("CurDongleVersion"), text(data, "Version"));
        versions.insert(QStringLiteral("CurDongleTransVersion"), text(data, "VersionSec"));
        // This key starts with a small c, unlike its neighbours. Map keys are case-sensitive, so
        // the reads below and in onGetFwVersion must spell it the same way.
        versions.insert(QStringLiteral("curDongleChipID"), text(data, "ChipID"));
        qCDebug(lcDevice) << "getDgFWVersion success :" << text(data, "Version");
    }

    // The fields are written only after all reads have succeeded, so a failed retry keeps the
    // earlier values. The chip type and the receiver's chip id must be in place before
    // applyReceiverChipRule uses them.
    m_wirelessChipType = number(info, "WirelessChipType");
    m_fwVersion = text(versions, "CurFWVersion");
    m_transparentVersion = text(versions, "CurTransparentVersion");
    m_dongleVersion = text(versions, "CurDongleVersion");
    m_dongleTransVersion = text(versions, "CurDongleTransVersion");
    m_dongleChipId = text(versions, "curDongleChipID");
    applyReceiverChipRule();

    setIsDeviceResponsive(true);
    requiresForcedUpgrade();
    qCDebug(lcDevice) << "m_isForceUpgrede: " << (m_isForceUpgrade ? "true" : "false");
    qCDebug(lcDevice) << "m_isDeviceResponsive: " << (m_isDeviceResponsive ? "true" : "false");
    qCDebug(lcDevice) << "retryGetDeviceVersion: " << m_fwVersion;
    if (m_isForceUpgrade) {
        qCDebug(lcDevice) << "fwmap: " << versions;
        // Here the map is stored only for a forced upgrade, while continueFirmwareCheck stores it
        // after each successful direct read.
        m_versionMap = versions;
        // The mouse settings page picks the map up when it exists (its manager is a later family's).
        if (QObject *settings = publishedManager(QStringLiteral("ms_set_manager")))
            QMetaObject::invokeMethod(settings, "onMsSetInfo", Q_ARG(QVariantMap, versions));
    }
    return true;
}

// Derives m_receiverKind, which names the version file that fetchRemoteDongleVersion asks for.
// Wireless chip types other than these four keep the kind set before.
void DeviceManager::applyReceiverChipRule()
{
    const int chip = m_wirelessChipType;
    if (chip != 3 && chip != 6 && chip != 11 && chip != 17)
        return;
    // An empty or "0" id says nothing about the receiver, so the kind stays as it was. Ids "120"
    // and "20" have names of their own; any other is appended, so "15" gives Dongle_NordicL15.
    if (m_dongleChipId != QLatin1String("0") && !m_dongleChipId.isEmpty()) {
        if (m_dongleChipId == QLatin1String("120"))
            m_receiverKind = QStringLiteral("Dongle_NordicH20");
        else if (m_dongleChipId == QLatin1String("20"))
            m_receiverKind = QStringLiteral("Dongle_NordicLM20");
        else
            m_receiverKind = QStringLiteral("Dongle_NordicL") + m_dongleChipId;
    }
    // Comes last so that the name wins over the chip id; it applies even when the id is empty or
    // "0", but still only for the four chip types.
    if (m_deviceName.contains(QLatin1String("XUW368MAXTest")))
        m_receiverKind = QStringLiteral("Dongle_XUTL3");
}

// Takes over a set of versions and starts the online comparison. The fields are overwritten even
// without a current device, but then no download follows.
void DeviceManager::onGetFwVersion(QVariantMap retMap)
{
    m_fwVersion = text(retMap, "CurFWVersion");
    m_transparentVersion = text(retMap, "CurTransparentVersion");
    m_dongleVersion = text(retMap, "CurDongleVersion");
    m_dongleTransVersion = text(retMap, "CurDongleTransVersion");
    m_dongleChipId = text(retMap, "curDongleChipID");
    m_screenVersion = text(retMap, "curScreenVersion");
    m_hasScreen = retMap.value(QStringLiteral("isHaveScreen")).toBool();
    if (!m_device)
        return;

    // The chip rule reads m_wirelessChipType, so it is refreshed first. The two tests after the
    // rule override its result, and the last one that applies wins.
    m_wirelessChipType = number(m_device->getDeviceInfo(), "WirelessChipType");
    applyReceiverChipRule();
    // The version is compared with its leading V, so this has to happen before the version scan
    // strips that letter from m_fwVersion.
    if (m_wirelessChipType == 2 && m_fwVersion == QLatin1String("V0.0.4") &&
        m_deviceName == QLatin1String("N200diy-98"))
        m_receiverKind = QStringLiteral("Dongle_Telink_WJZ");
    // For these two old types the version file is looked up under the old name, whatever the rules
    // above chose.
    if (m_oldDeviceType == 5 || m_oldDeviceType == 6)
        m_receiverKind = m_oldName;

    // Leaves exactly one handler on the signal. Without the disconnect, a second check would run
    // this handler twice per download, and the receiver handler of an earlier check would still be
    // attached.
    disconnect(m_updateManager, &UpdateManager::downloadFinished, this, nullptr);
    connect(m_updateManager, &UpdateManager::downloadFinished, this,
            &DeviceManager::onDownloadRemoteFwVersionFinished);
    fetchRemoteFwVersion();
}

// Returns a path at which no file exists, so a failed download can't leave an earlier file to be
// read as the new one. An empty result means the old file could not be removed, and the callers
// then stop.
QString DeviceManager::prepareLocalVersionFile(const QString &relative)
{
    const QString path = ConfigEngine::appDataPath() + relative;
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

// First of two downloads that run one after the other. Path, name and kind are set before anything
// can finish, because the handler depends on them, also when it is called directly below.
void DeviceManager::fetchRemoteFwVersion()
{
    const QString path = prepareLocalVersionFile(QStringLiteral("/fw/version.json"));
    if (path.isEmpty())
        return;
    m_localVersionPath = path;
    // Kept so that the handler can tell whether another device became current during the download.
    m_nameAtFetch = m_device ? text(m_device->getDeviceInfo(), "DeviceName") : QString();
    m_downloadKind = 1;
    const QString base = ServiceUrls::base(ServiceUrls::Service::Firmware);
    if (base.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteFwVersion(): service unavailable";
        // Reporting a failure instead of just returning lets the handler skip the file and still
        // go on to the receiver.
        onDownloadRemoteFwVersionFinished(false);
        return;
    }
    // Without its repository name the address would name the repository's root.
    if (m_realName.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteFwVersion(): the device reports no DeviceRealName";
        onDownloadRemoteFwVersionFinished(false);
        return;
    }
    m_updateManager->downloadFile(Firmware::versionFileAddress(base, m_realName), path,
                                  Budget::Input::VersionFile);
}

// Second download, started by the firmware handler once it is done with its own file, since
// m_localVersionPath is shared and is pointed at the receiver's file here.
void DeviceManager::fetchRemoteDongleVersion()
{
    const QString path = prepareLocalVersionFile(QStringLiteral("/Dongle/version.json"));
    if (path.isEmpty())
        return;
    m_localVersionPath = path;
    m_receiverKindAtFetch = m_receiverKind;
    // From here on the firmware handler ignores finished downloads and the receiver handler
    // accepts them.
    m_downloadKind = 2;
    const QString base = ServiceUrls::base(ServiceUrls::Service::Firmware);
    if (base.isEmpty()) {
        qCDebug(lcDevice) << "DeviceManager::fetchRemoteDongleVersion(): service unavailable";
        // With false the receiver handler returns at once, so the check ends with the receiver's
        // flag unchanged.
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

// Compares the device's versions with the downloaded file, then starts the receiver's check where
// one is due. Each compared entry sets a flag again, so the order of the entries matters and an
// unpublished one hides those after it.
void DeviceManager::onDownloadRemoteFwVersionFinished(bool state)
{
    if (m_downloadKind != 1)
        return;
    auto fetchReceiver = [this] {
        // The handlers are swapped before the next download starts, because both downloads report
        // through the same signal.
        disconnect(m_updateManager, &UpdateManager::downloadFinished, this, nullptr);
        connect(m_updateManager, &UpdateManager::downloadFinished, this,
                &DeviceManager::onDownloadRemoteDongleVersionFinished);
        fetchRemoteDongleVersion();
    };
    // Without a current version there is nothing to compare, so the receiver is checked straight
    // away, whatever the connection type.
    if (state && m_fwVersion.isEmpty()) {
        fetchReceiver();
        return;
    }
    if (state) {
        for (const QJsonValue &value : versionEntries(m_localVersionPath)) {
            const QJsonObject entry = value.toObject();
            if (!takesPart(entry))
                continue;
            if (!publishedForThisVersion(entry))
                break;
            // Changes the fields themselves: "V1.0.4" stays "1.0.4" after the scan.
            m_fwVersion.remove(QLatin1Char('V'));
            m_transparentVersion.remove(QLatin1Char('V'));
            m_screenVersion.remove(QLatin1Char('V'));
            // The version does not change within the loop, so an all-zero one passes over every
            // entry and leaves the flags alone.
            if (onlyZeros(m_fwVersion))
                continue;
            // One newer part is enough; the screen's version counts only for a device that has a
            // screen.
            if (isNewerVersion(entryText(entry, "FirmwareVersion"), m_fwVersion) ||
                isNewerVersion(entryText(entry, "TransparentVersion"), m_transparentVersion) ||
                (m_hasScreen && isNewerVersion(entryText(entry, "ScreenVersion"), m_screenVersion))) {
                // The file belongs to a device that is no longer the checked one.
                if (m_nameAtFetch != (m_device ? text(m_device->getDeviceInfo(), "DeviceName") : QString()))
                    return;
                if (m_deviceType == 5 || m_deviceType == 6)
                    setDongleUpdated(true);
                else
                    setFirmwareUpdated(true);
            } else {
                setFirmwareUpdated(false);
            }
        }
    }
    // Also reached after a failed download or a scan that stopped early, so the receiver's check
    // does not depend on the firmware file.
    if (m_connectType == QLatin1String("wireless") || m_oldDeviceType == 5 || m_oldDeviceType == 6)
        fetchReceiver();
}

// Does for the receiver what the firmware handler does for the device. A failed download, or a
// receiver without a known version, leaves its flag as it was.
void DeviceManager::onDownloadRemoteDongleVersionFinished(bool state)
{
    if (m_downloadKind != 2 || !state || m_dongleVersion.isEmpty())
        return;
    for (const QJsonValue &value : versionEntries(m_localVersionPath)) {
        const QJsonObject entry = value.toObject();
        if (!takesPart(entry))
            continue;
        // publishedForThisVersion would stop at this entry too; testing it here first adds the log
        // line.
        if (entry.contains(QLatin1String("IsPush")) && entryText(entry, "IsPush") != QLatin1String("1")) {
            qCDebug(lcDevice) << "onDownloadRemoteDongleVersionFinished";
            break;
        }
        if (!publishedForThisVersion(entry))
            break;
        m_dongleVersion.remove(QLatin1Char('V'));
        m_dongleTransVersion.remove(QLatin1Char('V'));
        m_screenVersion.remove(QLatin1Char('V'));
        if (onlyZeros(m_dongleVersion))
            continue;
        if (isNewerVersion(entryText(entry, "FirmwareVersion"), m_dongleVersion) ||
            isNewerVersion(entryText(entry, "TransparentVersion"), m_dongleTransVersion) ||
            isNewerVersion(entryText(entry, "ScreenVersion"), m_screenVersion)) {
            // The file was fetched for another receiver kind, so its newer version must not mark
            // the present one.
            if (m_receiverKindAtFetch != m_receiverKind)
                break;
            setDongleUpdated(true);
        } else {
            setDongleUpdated(false);
        }
    }
}

// Clears the update mark without reading the device again. For example, type 5 with receiver false
// still clears the receiver's mark.
void DeviceManager::onFirmwareInstalled(bool receiver)
{
    // A station's own firmware is marked as its receiver's (see the version check above).
    if (receiver || m_deviceType == 5 || m_deviceType == 6)
        setDongleUpdated(false);
    else
        setFirmwareUpdated(false);
}

OverviewManager *DeviceManager::overviewManager() const
{
    return m_overviewManager;
}

void DeviceManager::initDeviceOverviewInfo()
{
    // Nothing is open: the pop-up keeps what it showed.
    if (!m_overviewManager || !m_device)
        return;
    m_overviewManager->setDevice(m_device);
}

// Needs both the station's manager and a current device, and otherwise leaves the shown values
// untouched.
void DeviceManager::initStationOverviewInfo()
{
    if (!m_stationOverviewManager || !m_device)
        return;
    m_stationOverviewManager->setDevice(m_device);
}
