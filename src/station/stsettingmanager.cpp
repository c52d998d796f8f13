/*
 * Backs a settings page by reading a device's identity once at construction and its changeable
 * values on request. loadInfo emits a request, and the reply reaches onStSetInfo, which fills the
 * properties and then reads the radio band directly from the device if the user may see it. Screen
 * brightness and band are written to the device first, and their properties follow only when it
 * accepts. The firmware part lives in the base class, which gets the folder names and the screen
 * and restore state through the overridden methods.
 */
#include "station/stsettingmanager.h"

#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/deviceprofile.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/devicehandler.h"
#include "device/devicelog.h"
#include "device/productcolormodel.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QJsonObject>

namespace
{
constexpr int kUnknownBand = 255;
} // namespace

// Passes the build's own edition on to the other constructor, which takes the edition as an
// argument.
STSettingManager::STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   QObject *parent)
    : STSettingManager(settings, login, handler, device, prompt, language, QStringLiteral(AppEdition), parent)
{
}

STSettingManager::STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   const QString &edition, QObject *parent)
    : FirmwareOffer(FirmwareRules::station(), settings, device, handler, language, prompt, Platform(),
                    parent),
      m_login(login), m_device(device), m_edition(edition)
{
    // Must come first, because the capability lookup below needs the device name that it sets.
    if (m_device)
        readDeviceInfo();
    loadProductColorTypeConfig();
    if (m_device)
        setNoVisibleJX(!DeviceCapabilities::ofModel(deviceName()).has(DeviceCapabilities::NoSleepSetting));
}

STSettingManager::~STSettingManager() = default;

// The page shows the installed versions without being opened again.
void STSettingManager::firmwareUpdated()
{
    // Sends the same request as loadInfo, so the reply refreshes the versions through onStSetInfo,
    // while the product colour and band flag are left alone.
    emit emitGetStSetInfoList();
}

// The band is offered to logged-in users of the "Zizivivaz" edition.
bool STSettingManager::bandAllowed() const
{
    // Without a login object the permission counts as 3, which is not among the accepted values 1
    // and 2.
    const int permission = m_login ? m_login->permission() : 3;
    return m_edition == QLatin1String("Zizivivaz") && (permission == 1 || permission == 2);
}

QStringList STSettingManager::capabilities() const
{
    return DeviceCapabilities::ofModel(deviceName()).names();
}

// Chip type 6 is the only one where the device name matters, as two receivers share it. Types not
// listed, such as 1 and 5, give an empty string.
QString STSettingManager::receiverFolder(int chipType, const QString &deviceName)
{
    switch (chipType) {
    case 0:
        return QStringLiteral("Dongle_Realtek_mouse");
    case 2:
        return QStringLiteral("Dongle_Telink");
    case 3:
        return QStringLiteral("Dongle_NordicH20");
    case 4:
        return QStringLiteral("Dongle_NearLink");
    case 6:
        return DeviceCapabilities::ofModel(deviceName).has(DeviceCapabilities::Xutl3Receiver)
                   ? QStringLiteral("Dongle_XUTL3")
                   : QStringLiteral("Dongle_NordicL");
    case 7:
        return QStringLiteral("Dongle_Telink82");
    case 8:
        return QStringLiteral("Dongle_CH585");
    case 9:
        return QStringLiteral("Dongle_Nordic52");
    case 10:
        return QStringLiteral("Dongle_NearLink21E");
    default:
        return {};
    }
}

// The caller must have checked m_device, as it is used here without a test.
void STSettingManager::readDeviceInfo()
{
    const QVariantMap info = m_device->getDeviceInfo();
    const QString oldName = info.value(QStringLiteral("OldName")).toString();
    // OldName takes precedence, so the capability and folder lookups go by it whenever the device
    // reports one.
    setDeviceName(oldName.isEmpty() ? info.value(QStringLiteral("DeviceName")).toString() : oldName);
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    setConnectType(info.value(QStringLiteral("ConnectType")).toString());
    // Reads chip type and name back from the properties, so it has to follow their setters.
    m_receiverName = receiverFolder(chipType(), deviceName());
    // Bluetooth LE is put on the same footing as a cable here: only other connection types leave
    // isWired false.
    setIsWired(connectType() == QLatin1String("wired") || connectType() == QLatin1String("ble"));
}

// The page index is ignored. The band flag is only ever switched on here, so a user who loses the
// permission keeps it until something else clears it.
void STSettingManager::loadInfo(int)
{
    loadProdColorType();
    firmwareEngine()->resetLogKind();
    if (bandAllowed() && !m_hasFrequencyBand)
        setHasFrequencyBand(true);
    emit emitGetStSetInfoList();
}

// Keys missing from the reply read as false, 0 or empty text and overwrite the earlier values.
void STSettingManager::onStSetInfo(QVariantMap retMap)
{
    setIsHaveScreen(retMap.value(QStringLiteral("isHaveScreen")).toBool());
    setIsRestore(retMap.value(QStringLiteral("isBootloader")).toBool());
    setCurChipID(retMap.value(QStringLiteral("CurChipID")).toString());
    setScreenLight(retMap.value(QStringLiteral("screenLight")).toInt());
    setCurFWVersion(retMap.value(QStringLiteral("CurFWVersion")).toString());
    // Chips without this capability keep their previous transparent and screen versions, since the
    // reply's values are not taken for them.
    if (DeviceCapabilities::ofChip(chipType()).has(DeviceCapabilities::TransparentFirmware)) {
        setCurTransFWVersion(retMap.value(QStringLiteral("CurTransparentVersion")).toString());
        setCurScreenVersion(retMap.value(QStringLiteral("curScreenVersion")).toString());
    }

    if (!bandAllowed() || !m_device)
        return;
    // When the device answers 255, the band is taken from bits 12 to 14 of the RF value: 0xB000 >>
    // 12 is 11, and 11 & 7 gives band 3. The mask keeps this fallback within 0 to 7, so the range
    // check below can only reject a direct answer.
    int band = m_device->getFrequencyBand();
    if (band == kUnknownBand)
        band = static_cast<int>((m_device->getDeviceRF() >> 12) & 7);
    if (band < 0 || band > 7) {
        qCInfo(lcDevice) << "STSettingManager: frequency band not readable:" << band;
        prompt(QStringLiteral("error"), tr("Failed to read frequency band"));
        // The page gets band 0 to show after the error; the device itself is not written.
        band = 0;
    }
    setChannel(band);
}

// The radio takes one byte; the page shows the band that was sent.
void STSettingManager::writeChannel(int channel)
{
    if (!m_device)
        return;
    // Only the low byte is kept, so 258 is sent, and shown, as 2.
    const int band = channel & 0xFF;
    if (m_device->setFrequencyBand(band)) {
        setChannel(band);
    } else {
        qCInfo(lcDevice) << "STSettingManager: setFrequencyBand refused" << band;
        prompt(QStringLiteral("error"), tr("Failed to write frequency band"));
    }
}

// Without a device it returns false and shows no prompt; a refusal by the device is logged and
// shown, and the old brightness stays on the page.
bool STSettingManager::writeScreenLight(int value)
{
    if (!m_device)
        return false;
    const bool ok = m_device->setScreenLight(value);
    if (ok) {
        setScreenLight(value);
    } else {
        qCInfo(lcDevice) << "STSettingManager: setScreenLight refused" << value;
        prompt(QStringLiteral("error"), tr("Fail to set screen light"));
    }
    return ok;
}

// Only sends the command and reports the outcome; no property is changed here.
bool STSettingManager::resetToDeviceDefaults()
{
    if (!m_device)
        return false;
    const bool ok = m_device->resetStation();
    if (ok) {
        prompt(QStringLiteral("success"), tr("Factory reset successful"));
    } else {
        qCInfo(lcDevice) << "STSettingManager: resetStation failed";
        prompt(QStringLiteral("error"), tr("Factory reset failed"));
    }
    return ok;
}

// --- Properties ---------------------------------------------------------------------------------

#define ST_SETTER(Type, name, member, signal)                                                                \
    void STSettingManager::name(Type value)                                                                  \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

// The signal goes out only when the value differs, so repeated replies with the same data do not
// disturb bindings. The signal of isRestore is called isNeedRestoreChanged.
ST_SETTER(bool, setIsRestore, m_isRestore, isNeedRestoreChanged)
ST_SETTER(bool, setIsHaveScreen, m_isHaveScreen, isDeviceHaveScreenChanged)
ST_SETTER(const QString &, setCurDongleChipID, m_curDongleChipID, curDongleChipIDChanged)
ST_SETTER(int, setScreenLight, m_screenLight, screenLightChanged)
ST_SETTER(bool, setHasFrequencyBand, m_hasFrequencyBand, hasFrequencyBandChanged)
ST_SETTER(int, setChannel, m_channel, channelChanged)

#undef ST_SETTER
