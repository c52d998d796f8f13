/*
 * Keeps the page's performance mode and automatic switches in step with the keyboard. loadInfo()
 * reads the connection type and asks for the mode by signal; onGetPerformanceMode() translates the
 * result into page numbering. Changes made by the user go to the device first, and only a
 * successful write reaches the properties, so a refused one leaves the page showing the previous
 * state and raises a prompt. The charging state comes separately, from the device's own change
 * reports.
 */
#include "keyboard/kbperformancemanager.h"

#include "config/configmanager.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kChargingFrom = 2; // "BatStatus" above 1: on the cable and charging

// Page mode (1 Hyper Core, 2 Fire, 3 Standard) to the device's value, -1 for none.
int deviceModeOf(int pageMode)
{
    switch (pageMode) {
    case 1:
        return 1;
    case 2:
        return 0;
    case 3:
        return 2;
    default:
        return -1;
    }
}

// The inverse of deviceModeOf: page mode 2 is written as device mode 0, and a device mode 0 read
// back gives page mode 2 again.
int pageModeOf(int deviceMode)
{
    switch (deviceMode) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return -1;
    }
}

// Does nothing when currentConverter finds no converter, so callers need not check whether a
// profile is there to write to.
void record(const ConfigConverters *converters, const QString &key, const QVariantMap &data)
{
    if (ConfigManager *converter = currentConverter(converters))
        converter->saveConfigValue(key, data);
}
} // namespace

KBPerformanceManager::KBPerformanceManager(KBServiceManager *service, BaseDevice *device,
                                           PromptManager *prompt, ConfigConverters *converters,
                                           QObject *parent)
    : QObject(parent), m_service(service), m_device(device), m_prompt(prompt), m_converters(converters)
{
    // The signal is tied to this object's lifetime, so no report arrives after it is destroyed.
    if (m_device)
        connect(m_device, &BaseDevice::emitCustomChange, this, &KBPerformanceManager::onEmitCustomChange);
}

// These setters change only the property and signal a real change; nothing is sent to the
// keyboard. setPerformanceMode and the write methods are the ones that reach the device.
#define KB_PERFORMANCE_SETTER(Setter, member, Type, signal)                                                  \
    void KBPerformanceManager::Setter(Type value)                                                            \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

KB_PERFORMANCE_SETTER(setMode, m_mode, int, modeChanged)
KB_PERFORMANCE_SETTER(setAutoSupernucleus, m_autoSupernucleus, bool, autoSupernucleusChanged)
KB_PERFORMANCE_SETTER(setAutoTopSpeed, m_autoTopSpeed, bool, autoTopSpeedChanged)
KB_PERFORMANCE_SETTER(setWired, m_wired, bool, wiredChanged)
KB_PERFORMANCE_SETTER(setCharged, m_charged, bool, chargedChanged)

#undef KB_PERFORMANCE_SETTER

void KBPerformanceManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    if (m_device)
        setWired(m_device->getDeviceInfo().value(QStringLiteral("ConnectType")).toString() ==
                 QLatin1String("wired"));
    emit emitGetPerformanceMode();
}

void KBPerformanceManager::onGetPerformanceMode(QVariantMap map)
{
    // A missing "code" also reads as 0 and so counts as a failure; the properties then keep their
    // values.
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        error(tr("Failed to get performance mode"));
        return;
    }
    const QVariantMap data = map.value(QStringLiteral("DataMap")).toMap();
    // The -1 default matters: a missing ModeID would otherwise read as 0, which is a real device
    // mode (page mode 2). An unknown mode leaves the current one in place.
    const int mode = pageModeOf(data.value(QStringLiteral("ModeID"), -1).toInt());
    if (mode > 0)
        setMode(mode);
    setAutoSupernucleus(data.value(QStringLiteral("AutoSupernucleus")).toInt() != 0);
}

void KBPerformanceManager::setPerformanceMode(int mode)
{
    // Page modes outside 1 to 3 give -1 and are dropped before anything is written.
    const int deviceMode = deviceModeOf(mode);
    if (deviceMode < 0 || !m_device)
        return;
    if (!m_device->setPerformanceMode(deviceMode)) {
        error(tr("Failed to set wired automatic entry into super core mode"));
        return;
    }
    record(m_converters, QStringLiteral("performanceMode"), {{QStringLiteral("ModelID"), deviceMode}});
    // Choosing a mode by hand while powered turns the automatic switch off.
    if (m_wired || m_charged)
        writeAutoSupernucleus(0);
    // Reached even if turning the automatic switch off failed, since the device has already
    // accepted the mode; that failure shows its own prompt.
    setMode(mode);
}

void KBPerformanceManager::writeAutoSupernucleus(int value)
{
    // Skips the device when the cached state already matches. setPerformanceMode can therefore
    // pass 0 each time, and a switch that is already off costs no write.
    if ((value == 1 && m_autoSupernucleus) || (value == 0 && !m_autoSupernucleus) || !m_device)
        return;
    if (!m_device->setAutoSupernucleus(value)) {
        error(tr("Failed to set 'Auto-on for wired or charging'"));
        return;
    }
    record(m_converters, QStringLiteral("autoSupernucleus"), {{QStringLiteral("AutoSupernucleus"), value}});
    setAutoSupernucleus(value != 0);
}

void KBPerformanceManager::writeAutoTopSpeed(int value)
{
    if ((value == 1 && m_autoTopSpeed) || (value == 0 && !m_autoTopSpeed) || !m_device)
        return;
    if (!m_device->setAutoTopSpeed(value)) {
        error(tr("Failed to set 'Connect the power cable to turn on'"));
        return;
    }
    setAutoTopSpeed(value != 0);
}

void KBPerformanceManager::onEmitCustomChange(QVariantMap customData)
{
    // Only a report that carries the battery state says anything about charging.
    const auto battery = customData.constFind(QStringLiteral("BatStatus"));
    if (battery == customData.constEnd())
        return;
    // A BatStatus of 1 gives false, 2 gives true.
    setCharged(battery->toInt() >= kChargingFrom);
}

void KBPerformanceManager::error(const QString &text) const
{
    qCInfo(lcKeyboard).noquote() << "KBPerformanceManager:" << text;
    // The prompt manager may be gone by now; the log line above is written either way.
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}
