#include "mouse/mssettingmanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "core/viewstate.h"
#include "device/devicehandler.h"
#include "device/pointercenter.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QQuickView>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kChipAnswersResetLate = 10; // its reset reply comes back false even when it reset
constexpr int kNoAdminPermission = 3;

void record(const QString &key, const QVariant &value)
{
    if (ConfigManager *converter = PointerCenter::instance()->configManager())
        converter->saveConfigValue(key, {{key, value}});
}
} // namespace

MSSettingManager::MSSettingManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device,
                                   PromptManager *prompt, LanguageManager *language, QObject *parent)
    : MSSettingManager(view, handler, device, prompt, language, QStringLiteral(AppEdition), parent)
{
}

MSSettingManager::MSSettingManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device,
                                   PromptManager *prompt, LanguageManager *language, const QString &edition,
                                   QObject *parent)
    : QObject(parent), m_view(view), m_handler(handler), m_device(device), m_prompt(prompt),
      m_language(language), m_edition(edition)
{
    readDeviceInfo();
    if (!m_device)
        return;
    setNoVisibleJX(!(m_deviceName.contains(QLatin1String("JX")) ||
                     m_deviceName.contains(QLatin1String("XUW")) || m_chipType == 9));
    const ViewState *state = viewStateOf(m_view.data());
    setPermission(m_edition == QLatin1String("Zizivivaz") && state && state->loginSuccess() &&
                  state->permission() != kNoAdminPermission);
}

MSSettingManager::~MSSettingManager() = default;

#define MS_SET_SETTER(Setter, member, Type, signal)                                                          \
    void MSSettingManager::Setter(Type value)                                                                \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

MS_SET_SETTER(setDeviceName, m_deviceName, const QString &, deviceNameChanged)
MS_SET_SETTER(setConnectType, m_connectType, const QString &, connectTypeChanged)
MS_SET_SETTER(setSleepTime, m_sleepTime, int, sleepTimeChanged)
MS_SET_SETTER(setIsWired, m_isWired, bool, isWiredChanged)
MS_SET_SETTER(setLowBatteryWarn, m_lowBatteryWarn, int, lowBatteryWarnChanged)
MS_SET_SETTER(setNoVisibleJX, m_noVisibleJX, bool, noVisibleJXChanged)
MS_SET_SETTER(setChipType, m_chipType, int, chipTypeChanged)
MS_SET_SETTER(setPermission, m_permission, bool, permissionChanged)

#undef MS_SET_SETTER

void MSSettingManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    setDeviceName(info.value(QStringLiteral("DeviceName")).toString());
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    setConnectType(info.value(QStringLiteral("ConnectType")).toString());
    // Bluetooth has no receiver in between either.
    setIsWired(m_connectType == QLatin1String("wired") || m_connectType == QLatin1String("ble"));
}

void MSSettingManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    emit emitGetMsSetInfoList();
}

void MSSettingManager::onMsSetInfo(QVariantMap retMap)
{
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
    if (!m_device->setSleepTime(value)) {
        prompt(QStringLiteral("error"), tr("Fail to set wireless sleep time"));
        return false;
    }
    record(QStringLiteral("sleepTime"), value);
    setSleepTime(value);
    return true;
}

int MSSettingManager::readSleepTime()
{
    if (!m_device)
        return -1;
    const QVariantMap reply = m_device->getSleepTime();
    if (reply.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return -1;
    return reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("SleepTime")).toInt();
}

bool MSSettingManager::writeLowBatteryWarn(int value)
{
    if (!m_device)
        return false;
    if (!m_device->setLowPowerSwitch(value)) {
        prompt(QStringLiteral("error"), tr("Failed to set low battery warning"));
        return false;
    }
    record(QStringLiteral("switchState"), value);
    setLowBatteryWarn(value);
    return true;
}

bool MSSettingManager::resetToDeviceDefaults()
{
    if (!m_device)
        return false;
    const bool reset = m_device->resetToFactory();
    if (!reset && m_chipType != kChipAnswersResetLate) {
        prompt(QStringLiteral("error"), tr("Factory reset failed"));
        return false;
    }
    // The stored profiles go only with a reset the device confirmed: otherwise the mouse would
    // keep settings that no profile holds any more.
    if (!reset) {
        qCInfo(lcMouse) << "MSSettingManager: the reset was not confirmed; stored profiles kept";
    } else if (m_edition == QLatin1String("Zizivivaz")) {
        if (ConfigManager *converter = PointerCenter::instance()->configManager()) {
            if (!converter->clearDeviceConfigDir())
                qCCritical(lcMouse) << "MSSettingManager: cannot remove the stored profiles of"
                                    << m_deviceName;
        }
    }
    prompt(QStringLiteral("success"), tr("Factory reset successful"));
    return true;
}

void MSSettingManager::prompt(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}
