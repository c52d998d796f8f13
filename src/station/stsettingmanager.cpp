#include "station/stsettingmanager.h"

#include "core/buildconstants.h"
#include "core/configengine.h"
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
constexpr int kPromptMs = 3000;
constexpr int kUnknownBand = 255;
} // namespace

STSettingManager::STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   QObject *parent)
    : STSettingManager(settings, login, handler, device, prompt, language, QStringLiteral(AppEdition), parent)
{
}

STSettingManager::STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                                   BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                                   const QString &edition, QObject *parent)
    : QObject(parent), m_settings(settings), m_login(login), m_handler(handler), m_device(device),
      m_prompt(prompt), m_language(language), m_edition(edition),
      m_productColorModel(new ProductColorModel(this))
{
    m_machine = new FwUpdateMachine(this, device, handler, language, this);
    connectMachine();
    if (m_device)
        readDeviceInfo();
    loadProductColorTypeConfig();
    if (m_device)
        setNoVisibleJX(!m_deviceName.contains(QLatin1String("JX")) &&
                       !m_deviceName.contains(QLatin1String("XUW")));
}

STSettingManager::~STSettingManager() = default;

void STSettingManager::connectMachine()
{
    using M = FwUpdateMachine;
    connect(m_machine, &M::progressNum, this, &STSettingManager::progressNum);
    connect(m_machine, &M::updateError, this, &STSettingManager::updateError);
    connect(m_machine, &M::downloadRefused, this,
            [this](const QString &message) { this->prompt(QStringLiteral("error"), message); });
    // The page shows the installed versions without being opened again.
    connect(m_machine, &M::updateFinished, this, [this](bool receiver) {
        emit firmwareInstalled(receiver);
        emit emitGetStSetInfoList();
    });
    connect(m_machine, &M::tip, this, [this](M::Tip tip) {
        switch (tip) {
        case M::Tip::Last:
            emit lastFwVersionTip();
            break;
        case M::Tip::Low:
        case M::Tip::LowDevice:
            emit lowFwVersionTip();
            break;
        case M::Tip::None:
            emit noFwVersionTip();
            break;
        case M::Tip::NeedWired:
            emit needWiredTip();
            break;
        }
    });
    connect(m_machine, &M::logCleared, this, [this](M::Log log) {
        log == M::Log::Device ? emit firmwareUpdateLogCleared() : emit dongleUpdateLogCleared();
    });
    connect(m_machine, &M::logPopupOpened, this, [this](M::Log log) {
        log == M::Log::Device ? emit firmwareUpdateLogPopupOpened() : emit dongleUpdateLogPopupOpened();
    });
    connect(m_machine, &M::logAppended, this, [this](M::Log log, const QString &text) {
        log == M::Log::Device ? emit firmwareUpdateLogAppended(text) : emit dongleUpdateLogAppended(text);
    });
}

ConfigEngine *STSettingManager::config() const
{
    return m_settings.data();
}

// The band is offered to logged-in users of the "Zizivivaz" edition.
bool STSettingManager::bandAllowed() const
{
    const int permission = m_login ? m_login->permission() : 3;
    return m_edition == QLatin1String("Zizivivaz") && (permission == 1 || permission == 2);
}

void STSettingManager::prompt(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}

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
        return deviceName.contains(QLatin1String("XUW")) ? QStringLiteral("Dongle_XUTL3")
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

void STSettingManager::readDeviceInfo()
{
    const QVariantMap info = m_device->getDeviceInfo();
    const QString oldName = info.value(QStringLiteral("OldName")).toString();
    setDeviceName(oldName.isEmpty() ? info.value(QStringLiteral("DeviceName")).toString() : oldName);
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    setConnectType(info.value(QStringLiteral("ConnectType")).toString());
    m_receiverName = receiverFolder(m_chipType, m_deviceName);
    setIsWired(m_connectType == QLatin1String("wired") || m_connectType == QLatin1String("ble"));
}

void STSettingManager::loadProductColorTypeConfig()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcDevice) << "STSettingManager::loadProductColorTypeConfig(): Failed.";
        return;
    }
    m_productColorModel->setProductColorList(DeviceProfile::productColorList(profile));
    emit productColorModelChanged();
}

void STSettingManager::loadInfo(int)
{
    if (ConfigEngine *engine = config())
        setProdColorType(engine->value(m_deviceName + QStringLiteral("_prodColorType"), true).toInt());
    m_machine->resetLogKind();
    if (bandAllowed() && !m_hasFrequencyBand)
        setHasFrequencyBand(true);
    emit emitGetStSetInfoList();
}

void STSettingManager::onStSetInfo(QVariantMap retMap)
{
    setIsHaveScreen(retMap.value(QStringLiteral("isHaveScreen")).toBool());
    setIsRestore(retMap.value(QStringLiteral("isBootloader")).toBool());
    setCurChipID(retMap.value(QStringLiteral("CurChipID")).toString());
    setScreenLight(retMap.value(QStringLiteral("screenLight")).toInt());
    setCurFWVersion(retMap.value(QStringLiteral("CurFWVersion")).toString());
    if (m_chipType == 6 || m_chipType == 11) {
        setCurTransFWVersion(retMap.value(QStringLiteral("CurTransparentVersion")).toString());
        setCurScreenVersion(retMap.value(QStringLiteral("curScreenVersion")).toString());
    }

    if (!bandAllowed() || !m_device)
        return;
    int band = m_device->getFrequencyBand();
    if (band == kUnknownBand)
        band = static_cast<int>((m_device->getDeviceRF() >> 12) & 7);
    if (band < 0 || band > 7) {
        qCInfo(lcDevice) << "STSettingManager: frequency band not readable:" << band;
        prompt(QStringLiteral("error"), tr("Failed to read frequency band"));
        band = 0;
    }
    setChannel(band);
}

// The radio takes one byte; the page shows the band that was sent.
void STSettingManager::writeChannel(int channel)
{
    if (!m_device)
        return;
    const int band = channel & 0xFF;
    if (m_device->setFrequencyBand(band)) {
        setChannel(band);
    } else {
        qCInfo(lcDevice) << "STSettingManager: setFrequencyBand refused" << band;
        prompt(QStringLiteral("error"), tr("Failed to write frequency band"));
    }
}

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

void STSettingManager::writeProdColorType(int newColorType)
{
    if (ConfigEngine *engine = config())
        engine->setValue(m_deviceName + QStringLiteral("_prodColorType"), newColorType);
    setProdColorType(newColorType);
}

void STSettingManager::getRemoteFWVersion()
{
    m_machine->getRemoteFWVersion();
}

void STSettingManager::getRemoteDongleVersion()
{
    m_machine->getRemoteDongleVersion();
}

void STSettingManager::openFirmwareUpdateLogPopup()
{
    m_machine->openLog(FwUpdateMachine::Log::Device);
}

void STSettingManager::openDongleUpdateLogPopup()
{
    m_machine->openLog(FwUpdateMachine::Log::Receiver);
}

void STSettingManager::downloadFWUpgradeFile()
{
    m_machine->downloadFWUpgradeFile();
}

void STSettingManager::downloadDongleUpgradeFile()
{
    m_machine->downloadDongleUpgradeFile();
}

QString &STSettingManager::versionSlot(Slot slot)
{
    switch (slot) {
    case Slot::Firmware:
        return m_curFWVersion;
    case Slot::Transparent:
        return m_curTransFWVersion;
    case Slot::Dongle:
        return m_curDongleVersion;
    case Slot::DongleTrans:
        return m_curDongleTransVersion;
    case Slot::Screen:
        break;
    }
    return m_curScreenVersion;
}

void STSettingManager::setLastVersion(bool receiver, const QString &version)
{
    receiver ? setLastDongleVersion(version) : setLastFWVersion(version);
}

QString STSettingManager::openBracket() const
{
    return tr("（");
}

QString STSettingManager::closeBracket() const
{
    return tr("）");
}

// --- Properties ---------------------------------------------------------------------------------

#define ST_SETTER(Type, name, member, signal)                                                                \
    void STSettingManager::name(Type value)                                                                  \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

ST_SETTER(const QString &, setDeviceName, m_deviceName, deviceNameChanged)
ST_SETTER(const QString &, setConnectType, m_connectType, connectTypeChanged)
ST_SETTER(const QString &, setCurFWVersion, m_curFWVersion, curFWVersionChanged)
ST_SETTER(const QString &, setCurTransFWVersion, m_curTransFWVersion, curTransparentVersionChanged)
ST_SETTER(const QString &, setCurDongleVersion, m_curDongleVersion, curDongleVersionChanged)
ST_SETTER(const QString &, setCurDongleTransVersion, m_curDongleTransVersion, curDongleTransVersionChanged)
ST_SETTER(const QString &, setCurScreenVersion, m_curScreenVersion, curScreenVersionChanged)
ST_SETTER(const QString &, setLastFWVersion, m_lastFWVersion, lastFWVersionChanged)
ST_SETTER(const QString &, setLastDongleVersion, m_lastDongleVersion, lastDongleVersionChanged)
ST_SETTER(bool, setNoVisibleJX, m_noVisibleJX, noVisibleJXChanged)
ST_SETTER(bool, setIsRestore, m_isRestore, isNeedRestoreChanged)
ST_SETTER(bool, setIsHaveScreen, m_isHaveScreen, isDeviceHaveScreenChanged)
ST_SETTER(bool, setIsWired, m_isWired, isWiredChanged)
ST_SETTER(int, setChipType, m_chipType, chipTypeChanged)
ST_SETTER(const QString &, setCurChipID, m_curChipID, curChipIDChanged)
ST_SETTER(const QString &, setCurDongleChipID, m_curDongleChipID, curDongleChipIDChanged)
ST_SETTER(int, setProdColorType, m_prodColorType, prodColorTypeChanged)
ST_SETTER(int, setScreenLight, m_screenLight, screenLightChanged)
ST_SETTER(bool, setHasFrequencyBand, m_hasFrequencyBand, hasFrequencyBandChanged)
ST_SETTER(int, setChannel, m_channel, channelChanged)

#undef ST_SETTER
