/*
 * Backs the mouse settings page: it fills properties from the device, writes sleep time and
 * battery warning, resets the mouse and starts the firmware check. The constructor reads the
 * device's identity first, because the capability checks used everywhere else depend on device
 * name and chip type. Later reports arrive in onMsSetInfo, which updates versions, receiver folder
 * and settings. Writes go to the device, then to the stored profile, then to the property, so a
 * refused write leaves the shown value alone.
 */
#include "mouse/mssettingmanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/deviceprofile.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "core/serviceurls.h"
#include "core/setifchanged.h"
#include "core/version.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/devicemanager.h"
#include "device/productcolormodel.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QJsonObject>
#include <QMessageBox>

namespace
{
// The one permission value that keeps the permission property false for a user who is logged in.
constexpr int kNoAdminPermission = 3;

void record(const ConfigConverters *converters, const QString &key, const QVariant &value)
{
    // The key serves twice, as the name of the setting and as the field inside its map:
    // "sleepTime" with 5 is saved as {sleepTime: 5}. Without a current converter nothing is
    // stored.
    if (ConfigManager *converter = currentConverter(converters))
        converter->saveConfigValue(key, {{key, value}});
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

QString withoutV(QString version)
{
    // Takes out every capital V, so "V1.8" becomes "1.8". The parameter is a copy, and the
    // caller's string stays as it was.
    return version.remove(QLatin1Char('V'));
}

// A mouse's versions compare with an unreported one reading 0: a part without a version is offered
// its update, and a mouse that updates its receiver first is told so when it reports no second version.
bool newer(const QString &remote, const QString &current)
{
    return Version::isNewer(remote, current, Version::Empty::ReadsZero);
}

// The receiver's folder of a mouse by its chip type, before the receiver reports its chip id.
QString receiverKindAtStart(int chipType, const QString &deviceName)
{
    // The empty result of the default case means that no folder is known from the chip type;
    // applyReceiverRules may still set one.
    switch (chipType) {
    case 0:
    case 4:
    case 7:
    case 9:
    case 10:
        return DeviceManager::receiverKindFor(chipType, 1, deviceName);
    case 2:
        return QStringLiteral("Dongle_Telink");
    case 8:
        return QStringLiteral("Dongle_NordicL5");
    default:
        return QString();
    }
}
} // namespace

MSSettingManager::MSSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   ConfigConverters *converters, QObject *parent)
    : MSSettingManager(settings, login, handler, device, prompt, language, converters,
                       QStringLiteral(AppEdition), parent)
{
}

MSSettingManager::MSSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   ConfigConverters *converters, const QString &edition, QObject *parent)
    : MSSettingManager(settings, login, handler, device, prompt, language, converters, edition, Platform(),
                       parent)
{
}

MSSettingManager::MSSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   ConfigConverters *converters, const QString &edition,
                                   const Platform &platform, QObject *parent)
    : FirmwareOffer(FirmwareRules::mouse(), settings, device, handler, language, prompt, platform, parent),
      m_login(login), m_device(device), m_converters(converters), m_edition(edition)
{
    // Has to run before the calls to can below, which read the device name and chip type set here.
    readDeviceInfo();
    loadProductColorTypeConfig();
    // Without a device the sleep and permission flags keep their initial values.
    if (!m_device)
        return;
    // The flag is stored inverted: a mouse with the NoSleepSetting capability gets false.
    setNoVisibleJX(!can(DeviceCapabilities::NoSleepSetting));
    // All conditions must hold: the matching edition, a login object, a successful login and a
    // permission other than 3. The order also keeps a null m_login from being used.
    setPermission(m_edition == QLatin1String("Zizivivaz") && m_login && m_login->loginSuccess() &&
                  m_login->permission() != kNoAdminPermission);
}

MSSettingManager::~MSSettingManager() = default;

bool MSSettingManager::can(DeviceCapabilities::Capability flag) const
{
    // Worked out anew at each call, so it follows the current device name and chip type.
    return DeviceCapabilities::of(deviceName(), chipType()).has(flag);
}

// The page shows what the mouse runs now.
void MSSettingManager::firmwareUpdated()
{
    // Uses the same signal as loadInfo, so the fresh values come in by the same route as when the
    // page opens.
    emit emitGetMsSetInfoList();
}

// The generated setters emit their signal only when the value really changes, so repeated reports
// of the same value do not disturb the page.
#define MS_SET_SETTER(Setter, member, Type, signal)                                                          \
    void MSSettingManager::Setter(Type value)                                                                \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

MS_SET_SETTER(setSleepTime, m_sleepTime, int, sleepTimeChanged)
MS_SET_SETTER(setLowBatteryWarn, m_lowBatteryWarn, int, lowBatteryWarnChanged)
MS_SET_SETTER(setPermission, m_permission, bool, permissionChanged)

#undef MS_SET_SETTER

void MSSettingManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    // Name and chip type are set before the receiver lines at the end of this function, which
    // depend on both.
    setDeviceName(info.value(QStringLiteral("DeviceName")).toString());
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    setConnectType(info.value(QStringLiteral("ConnectType")).toString());
    // Bluetooth has no receiver in between either.
    setIsWired(connectType() == QLatin1String("wired") || connectType() == QLatin1String("ble"));
    m_realName = text(info, "DeviceRealName");
    // An unreported type becomes -1, so it cannot be mistaken for type 5, which onMsSetInfo tests
    // for.
    m_oldDeviceType = info.value(QStringLiteral("OldDeviceType"), -1).toInt();
    m_receiverKind = receiverKindAtStart(chipType(), deviceName());
    if (can(DeviceCapabilities::ReceiverByChipIdAtStart))
        applyReceiverRules();
}

// The receiver's folder from the chip id the receiver reports ("0": unknown, the folder stays).
void MSSettingManager::applyReceiverRules()
{
    // "120" and "20" have folder names of their own; any other id is appended, so "15" gives
    // "Dongle_NordicL15".
    if (m_dongleChipId != QLatin1String("0")) {
        if (m_dongleChipId == QLatin1String("120"))
            m_receiverKind = QStringLiteral("Dongle_NordicH20");
        else if (m_dongleChipId == QLatin1String("20"))
            m_receiverKind = QStringLiteral("Dongle_NordicLM20");
        else
            m_receiverKind = QStringLiteral("Dongle_NordicL") + m_dongleChipId;
    }
    // Comes last because it overrides whatever the chip id led to, even when the id is "0".
    if (can(DeviceCapabilities::Xutl3Receiver))
        m_receiverKind = QStringLiteral("Dongle_XUTL3");
}

void MSSettingManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    firmwareEngine()->resetLogKind();
    // The colour type is reloaded before the signal asks for the device's settings, whose answer
    // is handled in onMsSetInfo.
    loadProdColorType();
    emit emitGetMsSetInfoList();
}

void MSSettingManager::onMsSetInfo(QVariantMap retMap)
{
    const bool transparent = can(DeviceCapabilities::TransparentFirmware);
    // Decides whether only the second firmware version counts. Over a cable or Bluetooth that
    // holds for old device type 5, otherwise for mice with transparent firmware.
    const bool secondPartOnly = isWired() ? m_oldDeviceType == 5 : transparent;
    if (secondPartOnly) {
        // The main version is cleared, so that one from an earlier report is not left on display.
        setCurFWVersion(QString());
        setCurTransFWVersion(text(retMap, "CurTransparentVersion"));
    } else {
        setCurFWVersion(text(retMap, "CurFWVersion"));
        if (isWired() && transparent)
            setCurTransFWVersion(text(retMap, "CurTransparentVersion"));
    }
    setCurChipID(text(retMap, "CurChipID"));
    setCurDongleVersion(text(retMap, "CurDongleVersion"));
    // Must be stored before applyReceiverRules runs below, since that picks the folder from it.
    m_dongleChipId = text(retMap, "curDongleChipID");
    if (can(DeviceCapabilities::ReceiverByChipId)) {
        setCurDongleTransVersion(text(retMap, "CurDongleTransVersion"));
        applyReceiverRules();
    }

    // Sleep time and warning change only if the report contains them; a report without them keeps
    // the last known values instead of setting 0.
    const auto sleep = retMap.constFind(QStringLiteral("SleepTime"));
    if (sleep != retMap.constEnd())
        setSleepTime(sleep->toInt());
    const auto warn = retMap.constFind(QStringLiteral("SwitchState"));
    if (warn != retMap.constEnd())
        setLowBatteryWarn(warn->toInt());
}

bool MSSettingManager::writeSleepTime(int value)
{
    if (!m_device)
        return false;
    // If the device refuses, neither the profile nor the property is touched, and the page keeps
    // the value that is still in force.
    if (!m_device->setSleepTime(value)) {
        prompt(QStringLiteral("error"), tr("Fail to set wireless sleep time"));
        return false;
    }
    record(m_converters, QStringLiteral("sleepTime"), value);
    setSleepTime(value);
    return true;
}

int MSSettingManager::readSleepTime()
{
    if (!m_device)
        return -1;
    const QVariantMap reply = m_device->getSleepTime();
    // -1 stands for no answer: either there is no device or its reply code is not "1". A
    // successful reply without a SleepTime entry reads as 0.
    if (reply.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return -1;
    return reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("SleepTime")).toInt();
}

bool MSSettingManager::writeLowBatteryWarn(int value)
{
    if (!m_device)
        return false;
    // Same order as writeSleepTime: device, stored profile, property.
    if (!m_device->setLowPowerSwitch(value)) {
        prompt(QStringLiteral("error"), tr("Failed to set low battery warning"));
        return false;
    }
    record(m_converters, QStringLiteral("switchState"), value);
    setLowBatteryWarn(value);
    return true;
}

bool MSSettingManager::resetToDeviceDefaults()
{
    if (!m_device)
        return false;
    const bool reset = m_device->resetToFactory();
    // A mouse that answers the reset late may return false here although it is resetting, so for
    // such a model this is not treated as a failure.
    if (!reset && !can(DeviceCapabilities::AnswersResetLate)) {
        prompt(QStringLiteral("error"), tr("Factory reset failed"));
        return false;
    }
    // The stored profiles go only with a reset the device confirmed: otherwise the mouse would
    // keep settings that no profile holds any more.
    if (!reset) {
        qCInfo(lcMouse) << "MSSettingManager: the reset was not confirmed; stored profiles kept";
    } else if (m_edition == QLatin1String("Zizivivaz")) {
        // Only this edition removes its stored profiles. If the removal fails it is logged, and
        // the result stays true because the device itself has been reset.
        if (ConfigManager *converter = currentConverter(m_converters)) {
            if (!converter->clearDeviceConfigDir())
                qCCritical(lcMouse) << "MSSettingManager: cannot remove the stored profiles of"
                                    << deviceName();
        }
    }
    prompt(QStringLiteral("success"), tr("Factory reset successful"));
    return true;
}

// --- Version check --------------------------------------------------------------------------------

void MSSettingManager::getRemoteFWVersion()
{
    // Kept as a callable because it runs at one of two moments: at once, or as the callback of the
    // reminder. For a mouse that updates its receiver first, version "V1.7" is below 1.8 and
    // brings up the reminder, as does an empty version, which reads as 0; "V1.8" goes straight to
    // the check.
    const auto check = [this] {
        qCInfo(lcMouse).noquote() << "m_savePath: " +
                                         FirmwareEngine::dataPath(QStringLiteral("/fw/version.json"));
        // The base class name is needed: without it this function would call itself.
        FirmwareOffer::getRemoteFWVersion();
    };
    // The check goes on once the reminder is closed.
    if (can(DeviceCapabilities::UpdatesReceiverFirst) &&
        newer(QStringLiteral("1.8"), withoutV(curTransFWVersion())))
        information(
            tr("Important reminder: The receiver firmware needs to be upgraded first!"),
            tr("To ensure the wireless function remains operational after the upgrade, please ensure to "
               "upgrade the receiver firmware to the latest version before proceeding with the mouse "
               "firmware upgrade."),
            check);
    else
        check();
}
