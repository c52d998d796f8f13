/*
 * Backs the keyboard settings page. Settings go from the page to BaseDevice at once, and the read
 * methods ask the device and return a plain number. The versions travel another way:
 * emitGetKBSetInfoList() asks for them and onKBSetInfo() takes the reply, along with the report
 * rate and sleep time if present. The values that QML binds to sit in m_values, while the firmware
 * update is left to the base class, which gets the folder, light controller id and log scale from
 * overrides here. Without a device, writes return false and reads return -1.
 */
#include "keyboard/kbsetmanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "core/serviceurls.h"
#include "core/setifchanged.h"
#include "core/version.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/devicemanager.h"
#include "device/productcolormodel.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QJsonObject>
#include <QMessageBox>
#include <QQuickView>

namespace
{
QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

void record(const ConfigConverters *converters, const QString &key, const QVariantMap &data)
{
    // Without a current converter nothing is stored, and the caller isn't told.
    if (ConfigManager *converter = currentConverter(converters))
        converter->saveConfigValue(key, data);
}
} // namespace

// Supplies the build's edition text and a default Platform; the longer constructor does all the
// work.
KBSetManager::KBSetManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device,
                           PromptManager *prompt, LanguageManager *language, ConfigEngine *settings,
                           ConfigConverters *converters, QObject *parent)
    : KBSetManager(view, handler, device, prompt, language, settings, converters, QStringLiteral(AppEdition),
                   Platform(), parent)
{
}

KBSetManager::KBSetManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device,
                           PromptManager *prompt, LanguageManager *language, ConfigEngine *settings,
                           ConfigConverters *converters, const QString &edition, const Platform &platform,
                           QObject *parent)
    : FirmwareOffer(FirmwareRules::keyboard(), settings, device, handler, language, prompt, platform, parent),
      m_view(view), m_device(device), m_converters(converters), m_edition(edition)
{
    readDeviceInfo();
    loadProductColorTypeConfig();
}

KBSetManager::~KBSetManager() = default;

// The page shows what the keyboard runs now.
void KBSetManager::firmwareUpdated()
{
    if (m_device)
        emit emitGetKBSetInfoList();
}

// These setters change the page's value and announce it, but send nothing to the keyboard. The
// similarly named setWinLock(), setFilterLvl() and others do the sending.
#define KB_SET_SETTER(Setter, member, Type, signal)                                                          \
    void KBSetManager::Setter(Type value)                                                                    \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

KB_SET_SETTER(setWasdSwitchState, m_values.wasdSwitchState, int, wasdSwitchStateChanged)
KB_SET_SETTER(setWinLockState, m_values.winLockState, int, winLockStateChanged)
KB_SET_SETTER(setFullKeyLockState, m_values.fullKeyLockState, int, fullKeyLockStateChanged)
KB_SET_SETTER(setSleepTime, m_values.sleepTime, int, sleepTimeChanged)
KB_SET_SETTER(setFilterLevel, m_values.filterLevel, int, filterLevelChanged)
KB_SET_SETTER(setEvaluationMode, m_values.evaluationMode, int, evaluationModeChanged)
KB_SET_SETTER(setUsbReport, m_values.usbReport, int, usbReportChanged)

#undef KB_SET_SETTER

void KBSetManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    // The name and connect type are stored before the lines below read them back through
    // deviceName() and connectType(), for the receiver kind and the wired test.
    setDeviceName(text(info, "DeviceName"));
    setConnectType(text(info, "ConnectType"));
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    const int wirelessChipType = info.value(QStringLiteral("WirelessChipType")).toInt();
    m_receiverKind = DeviceManager::receiverKindFor(wirelessChipType, 0, deviceName());
    setIsWired(connectType() == QLatin1String("wired"));
}

void KBSetManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    firmwareEngine()->resetLogKind();
    loadProdColorType();
    // Only a request: the properties change later, when onKBSetInfo() receives the reply.
    if (m_device)
        emit emitGetKBSetInfoList();
}

// --- Settings -------------------------------------------------------------------------------------

bool KBSetManager::setWASDSwitch(int value)
{
    // m_values isn't touched, so wasdSwitchState doesn't follow this call by itself; the two lock
    // methods below work the same way.
    return m_device && m_device->setWasdSwap(value);
}

bool KBSetManager::setWinLock(int value)
{
    return m_device && m_device->setWinLock(value);
}

bool KBSetManager::setFullKeyLock(int value)
{
    return m_device && m_device->setFullKeyLock(value);
}

bool KBSetManager::setFilterLvl(int value)
{
    // The property takes the value before the device is asked, so the return value alone tells
    // whether the keyboard accepted it.
    setFilterLevel(value);
    return m_device && m_device->setFilterLevel(value);
}

bool KBSetManager::setEvlMode(int value)
{
    setEvaluationMode(value);
    return m_device && m_device->setEvaluationMode(value);
}

bool KBSetManager::writeSleepTime(int value)
{
    if (!m_device)
        return false;
    // The device goes first: after a refusal neither the stored configuration nor the property has
    // changed, and the user sees an error.
    if (!m_device->setSleepTime(value)) {
        prompt(QStringLiteral("error"), tr("Fail to set wireless sleep time"));
        return false;
    }
    record(m_converters, QStringLiteral("sleepTime"), {{QStringLiteral("sleepTime"), value}});
    setSleepTime(value);
    return true;
}

bool KBSetManager::setUsbRp(int value)
{
    if (!m_device)
        return false;
    // Kept for the way back. If the rate is 3 and the keyboard refuses 5, the property goes 3, 5,
    // 3 with a signal for each change, and nothing is recorded.
    const int previous = m_values.usbReport;
    setUsbReport(value);
    // The first argument tells the connection: 0 for wired, 1 for anything else.
    if (!m_device->setReturnRate(isWired() ? 0 : 1, value)) {
        // The page shows what the keyboard reports, not what it refused.
        qCInfo(lcKeyboard) << "KBSetManager::setUsbRp(): the keyboard refused report rate" << value;
        setUsbReport(previous);
        return false;
    }
    record(m_converters, QStringLiteral("returnRate"), {{QStringLiteral("returnRate"), value}});
    return true;
}

bool KBSetManager::resetToDeviceDefaults()
{
    if (!m_device)
        return false;
    QJsonObject profile;
    // An unreadable profile is logged but doesn't stop the reset.
    if (!DeviceProfile::readProfile(deviceName(), &profile))
        qCDebug(lcKeyboard) << "KBSetManager::resetToDeviceDefaults(): no device profile for" << deviceName();
    // A missing configType reads as 0, which leads to resetToFactory(); only the value 3 selects
    // restoreFactoryConfig().
    const int configType = profile.value(QLatin1String("configType")).toInt();
    const bool reset = configType == 3 ? m_device->restoreFactoryConfig() : m_device->resetToFactory();
    if (!reset) {
        qCInfo(lcKeyboard) << "KBSetManager::resetToDeviceDefaults(): the keyboard refused the reset";
        prompt(QStringLiteral("error"), tr("Factory reset failed"));
        return false;
    }
    // Reached only after the keyboard has accepted the reset, so a refusal leaves the stored
    // profiles in place. If removing them fails, that is logged and the reset still counts as
    // successful.
    if (m_edition == QLatin1String("Zizivivaz")) {
        if (ConfigManager *converter = currentConverter(m_converters)) {
            if (!converter->clearDeviceConfigDir())
                qCCritical(lcKeyboard)
                    << "KBSetManager: cannot remove the stored profiles of" << deviceName();
        }
    }
    prompt(QStringLiteral("success"), tr("Factory reset successful"));
    return true;
}

// Calls the given BaseDevice getter and takes one number out of its reply. A result of -1 means no
// device or a code other than "1"; a good reply that lacks the key gives 0. For example, code "1"
// with a DataMap holding State 1 returns 1. Nothing is written to m_values.
int KBSetManager::readState(QVariantMap (BaseDevice::*getter)(), const char *key)
{
    if (!m_device)
        return -1;
    // QPointer has no ->* operator, hence data().
    const QVariantMap reply = (m_device.data()->*getter)();
    if (reply.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return -1;
    return reply.value(QStringLiteral("DataMap")).toMap().value(QLatin1String(key)).toInt();
}

int KBSetManager::getWASDSwitch()
{
    return readState(&BaseDevice::getWasdSwap, "State");
}

int KBSetManager::getWinLock()
{
    return readState(&BaseDevice::getWinLock, "State");
}

int KBSetManager::getFullKeyLock()
{
    return readState(&BaseDevice::getFullKeyLock, "State");
}

int KBSetManager::readSleepTime()
{
    return readState(&BaseDevice::getSleepTime, "SleepTime");
}

int KBSetManager::getFilterLevel()
{
    // The filter level comes under "Value", unlike the switches, which use "State"; a wrong key
    // would read as 0 rather than fail.
    return readState(&BaseDevice::getFilterLevel, "Value");
}

int KBSetManager::getEvlMode()
{
    return readState(&BaseDevice::getEvaluationMode, "State");
}

// --- Versions -------------------------------------------------------------------------------------

void KBSetManager::onKBSetInfo(QVariantMap retMap)
{
    setCurFWVersion(text(retMap, "CurFWVersion"));
    // An empty transparent version keeps the one already shown, whereas the other versions are
    // overwritten even by an empty text.
    const QString transparent = text(retMap, "CurTransparentVersion");
    if (!transparent.isEmpty())
        setCurTransFWVersion(transparent);
    m_lightMcuPid = text(retMap, "LightMCUPid");
    setCurDongleVersion(text(retMap, "CurDongleVersion"));
    setCurDongleTransVersion(text(retMap, "CurDongleTransVersion"));
    // Checked with contains(), because toInt() would turn an absent entry into 0 and overwrite a
    // known rate; the sleep time below is guarded likewise.
    if (retMap.contains(QStringLiteral("UsbReport")))
        setUsbReport(retMap.value(QStringLiteral("UsbReport")).toInt());
    if (retMap.contains(QStringLiteral("SleepTime")))
        setSleepTime(retMap.value(QStringLiteral("SleepTime")).toInt());
    // Replaces the kind that readDeviceInfo() derived, when chip type, firmware version and device
    // name all match. From then on firmwareFolder() returns this folder for the receiver; a later
    // reply that doesn't match won't restore the earlier one.
    if (chipType() == 2 && text(retMap, "CurFWVersion") == QLatin1String("V0.0.4") &&
        deviceName() == QLatin1String("N200diy-98"))
        m_receiverKind = QStringLiteral("Dongle_Telink_WJZ");
}

// Only the device's log follows the window scale.
double KBSetManager::logScale(bool device) const
{
    if (!device)
        return 1.0;
    bool ok = false;
    const double scale = m_view ? m_view->property("scale").toDouble(&ok) : 1.0;
    // With no view, ok stays false, so that case, a property that is no number and a scale of zero
    // or less all end at 1.0.
    return ok && scale > 0 ? scale : 1.0;
}
