#include "mouse/mssettingmanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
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
constexpr int kPromptMs = 3000;
constexpr int kChipAnswersResetLate = 10; // its reset reply comes back false even when it reset
constexpr int kNoAdminPermission = 3;
constexpr int kTransferWaitMs = 3000;
const QString kMaster = QStringLiteral("mastercontrol");
const QString kSecond = QStringLiteral("transparentcontrol");
// Receivers at or below this version take the main part before the second one.
const QString kLegacyReceiverVersion = QStringLiteral("0.12");

void record(const ConfigConverters *converters, const QString &key, const QVariant &value)
{
    if (ConfigManager *converter = currentConverter(converters))
        converter->saveConfigValue(key, {{key, value}});
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

QString entryText(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

QString withoutV(QString version)
{
    return version.remove(QLatin1Char('V'));
}

// A mouse's versions compare with an unreported one reading 0: a part without a version is offered
// its update, and a chip-6 mouse without a second version is told to update its receiver first.
bool newer(const QString &remote, const QString &current)
{
    return Version::isNewer(remote, current, Version::Empty::ReadsZero);
}

QString firmwareBase()
{
    return ServiceUrls::base(ServiceUrls::Service::Firmware);
}

// The receiver's folder of a mouse by its chip type, before the receiver reports its chip id.
QString receiverKindAtStart(int chipType, const QString &deviceName)
{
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
    : QObject(parent), m_settings(settings), m_login(login), m_handler(handler), m_device(device),
      m_prompt(prompt), m_language(language), m_converters(converters), m_edition(edition),
      m_platform(platform), m_flow(new FirmwareUpdateFlow(handler, this)),
      m_productColorModel(new ProductColorModel(this))
{
    FirmwareUpdateFlow::Hooks hooks;
    hooks.canCheck = [this](FirmwareUpdateFlow::Target target) { return canCheck(target); };
    hooks.versionFile = [this](FirmwareUpdateFlow::Target target, const QJsonArray &entries) {
        onVersionFile(target, entries);
    };
    hooks.nextTransfer = [this] { startNextTransfer(); };
    m_flow->setHooks(hooks);
    connect(m_flow, &FirmwareUpdateFlow::progressNum, this, &MSSettingManager::progressNum);
    connect(m_flow, &FirmwareUpdateFlow::updateError, this, &MSSettingManager::updateError);
    connect(m_flow, &FirmwareUpdateFlow::downloadRefused, this,
            [this](const QString &message) { this->prompt(QStringLiteral("error"), message); });
    connect(m_flow, &FirmwareUpdateFlow::versionFileFailed, this, &MSSettingManager::onVersionFileFailed);
    connect(m_flow, &FirmwareUpdateFlow::logFileReady, this, &MSSettingManager::onLogFile);
    // The page shows what the mouse runs now.
    connect(m_flow->transfers(), &FirmwareTransferRunner::finished, this, [this] {
        emit firmwareInstalled(m_flow->target() == FirmwareUpdateFlow::Target::Receiver);
        emit emitGetMsSetInfoList();
    });
    readDeviceInfo();
    loadProductColorTypeConfig();
    if (!m_device)
        return;
    setNoVisibleJX(!(m_deviceName.contains(QLatin1String("JX")) ||
                     m_deviceName.contains(QLatin1String("XUW")) || m_chipType == 9));
    setPermission(m_edition == QLatin1String("Zizivivaz") && m_login && m_login->loginSuccess() &&
                  m_login->permission() != kNoAdminPermission);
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
MS_SET_SETTER(setCurFWVersion, m_curFWVersion, const QString &, curFWVersionChanged)
MS_SET_SETTER(setCurTransFWVersion, m_curTransFWVersion, const QString &, curTransparentVersionChanged)
MS_SET_SETTER(setCurDongleVersion, m_curDongleVersion, const QString &, curDongleVersionChanged)
MS_SET_SETTER(setCurDongleTransVersion, m_curDongleTransVersion, const QString &,
              curDongleTransVersionChanged)
MS_SET_SETTER(setLastFWVersion, m_lastFWVersion, const QString &, lastFWVersionChanged)
MS_SET_SETTER(setLastDongleVersion, m_lastDongleVersion, const QString &, lastDongleVersionChanged)
MS_SET_SETTER(setCurChipID, m_curChipID, const QString &, curChipIDChanged)
MS_SET_SETTER(setProdColorType, m_prodColorType, int, prodColorTypeChanged)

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
    m_realName = text(info, "DeviceRealName");
    m_oldDeviceType = info.value(QStringLiteral("OldDeviceType"), -1).toInt();
    m_receiverKind = receiverKindAtStart(m_chipType, m_deviceName);
    if (m_chipType == 3 || m_chipType == 6 || m_chipType == 17)
        applyReceiverRules();
}

// The receiver's folder from the chip id the receiver reports ("0": unknown, the folder stays).
void MSSettingManager::applyReceiverRules()
{
    if (m_dongleChipId != QLatin1String("0")) {
        if (m_dongleChipId == QLatin1String("120"))
            m_receiverKind = QStringLiteral("Dongle_NordicH20");
        else if (m_dongleChipId == QLatin1String("20"))
            m_receiverKind = QStringLiteral("Dongle_NordicLM20");
        else
            m_receiverKind = QStringLiteral("Dongle_NordicL") + m_dongleChipId;
    }
    if (m_deviceName.contains(QLatin1String("XUW")))
        m_receiverKind = QStringLiteral("Dongle_XUTL3");
}

void MSSettingManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    m_flow->resetLogSelector();
    loadProdColorType();
    emit emitGetMsSetInfoList();
}

void MSSettingManager::onMsSetInfo(QVariantMap retMap)
{
    const bool secondPartOnly = m_isWired ? m_oldDeviceType == 5 : (m_chipType == 6 || m_chipType == 11);
    if (secondPartOnly) {
        setCurFWVersion(QString());
        setCurTransFWVersion(text(retMap, "CurTransparentVersion"));
    } else {
        setCurFWVersion(text(retMap, "CurFWVersion"));
        if (m_isWired && (m_chipType == 6 || m_chipType == 11))
            setCurTransFWVersion(text(retMap, "CurTransparentVersion"));
    }
    setCurChipID(text(retMap, "CurChipID"));
    setCurDongleVersion(text(retMap, "CurDongleVersion"));
    m_dongleChipId = text(retMap, "curDongleChipID");
    if (m_chipType == 3 || m_chipType == 6 || m_chipType == 11 || m_chipType == 17) {
        setCurDongleTransVersion(text(retMap, "CurDongleTransVersion"));
        applyReceiverRules();
    }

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
    record(m_converters, QStringLiteral("sleepTime"), value);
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
    record(m_converters, QStringLiteral("switchState"), value);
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
        if (ConfigManager *converter = currentConverter(m_converters)) {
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

// --- Product colour -------------------------------------------------------------------------------

ProductColorModel *MSSettingManager::productColorModel() const
{
    return m_productColorModel.data();
}

void MSSettingManager::loadProductColorTypeConfig()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcMouse) << "MSSettingManager::loadProductColorTypeConfig(): Failed.";
        return;
    }
    if (m_productColorModel)
        m_productColorModel->setProductColorList(DeviceProfile::productColorList(profile));
    emit productColorModelChanged();
}

void MSSettingManager::loadProdColorType()
{
    if (ConfigEngine *config = m_settings.data())
        setProdColorType(config->value(m_deviceName + QStringLiteral("_prodColorType"), true).toInt());
}

void MSSettingManager::writeProdColorType(int newColorType)
{
    if (ConfigEngine *config = m_settings.data())
        config->setValue(m_deviceName + QStringLiteral("_prodColorType"), newColorType);
    setProdColorType(newColorType);
}

// --- Version check --------------------------------------------------------------------------------

void MSSettingManager::getRemoteFWVersion()
{
    if (m_chipType == 6 && newer(QStringLiteral("1.8"), withoutV(m_curTransFWVersion)))
        information(
            tr("Important reminder: The receiver firmware needs to be upgraded first!"),
            tr("To ensure the wireless function remains operational after the upgrade, please ensure to "
               "upgrade the receiver firmware to the latest version before proceeding with the mouse "
               "firmware upgrade."));
    qCInfo(lcMouse).noquote() << "m_savePath: " +
                                     FirmwareUpdateFlow::dataPath(QStringLiteral("/fw/version.json"));
    m_flow->startCheck(FirmwareUpdateFlow::Target::Device, m_realName);
}

void MSSettingManager::getRemoteDongleVersion()
{
    m_flow->startCheck(FirmwareUpdateFlow::Target::Receiver, m_receiverKind);
}

bool MSSettingManager::canCheck(FirmwareUpdateFlow::Target target)
{
    if (target == FirmwareUpdateFlow::Target::Receiver)
        return !m_curDongleVersion.isEmpty();
    if (m_curFWVersion.isEmpty() && m_curTransFWVersion.isEmpty()) {
        qCInfo(lcMouse) << "curFwVersion and curTransParentVersion is empty";
        return false;
    }
    return true;
}

void MSSettingManager::onVersionFileFailed(FirmwareUpdateFlow::Target target)
{
    // Over Bluetooth a missing version file is expected and not worth a message.
    if (target == FirmwareUpdateFlow::Target::Device && m_connectType == QLatin1String("ble"))
        return;
    emit noFwVersionTip();
}

void MSSettingManager::onVersionFile(FirmwareUpdateFlow::Target target, const QJsonArray &entries)
{
    const bool receiver = target == FirmwareUpdateFlow::Target::Receiver;
    const QString folder = receiver ? m_receiverKind : m_realName;
    const QString base = firmwareBase();
    const QString current = withoutV(receiver ? m_curDongleVersion : m_curFWVersion);
    const QString currentTransparent = withoutV(receiver ? m_curDongleTransVersion : m_curTransFWVersion);
    auto offer = [&](const QString &part, const QJsonObject &entry, const char *urlKey) {
        const QString url = Firmware::archiveAddress(base, folder, entryText(entry, urlKey));
        if (url.isEmpty())
            qCInfo(lcMouse) << "MSSettingManager: unusable archive path" << entryText(entry, urlKey);
        else
            m_flow->setArchive(part, url);
    };

    bool told = false;
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const bool applies = !entry.contains(QLatin1String("SoftVersion")) ||
                             newer(QStringLiteral(AppVersion), entryText(entry, "SoftVersion"));
        if (applies) {
            // The device target looks only at the parts the mouse reports a version of.
            const bool mainKnown = receiver || !m_curFWVersion.isEmpty();
            const QString firmware = mainKnown ? entryText(entry, "FirmwareVersion") : QString();
            if (mainKnown && entry.contains(QLatin1String("FirmwareVersion"))) {
                if (receiver)
                    setLastDongleVersion(firmware);
                else
                    setLastFWVersion(firmware);
                if (newer(firmware, current))
                    offer(QStringLiteral("app"), entry, "FirmwareURL");
            }
            if (mainKnown && entry.contains(QLatin1String("StackVersion")) &&
                newer(entryText(entry, "StackVersion"), current))
                offer(QStringLiteral("stack"), entry, "StackURL");
            if (entry.contains(QLatin1String("TransparentVersion"))) {
                const QString transparent = entryText(entry, "TransparentVersion");
                if (receiver) {
                    setLastDongleVersion(firmware + QLatin1Char('-') + transparent);
                    if (newer(transparent, currentTransparent))
                        offer(QStringLiteral("transparent"), entry, "TransparentURL");
                } else if (!currentTransparent.isEmpty()) {
                    setLastFWVersion(firmware + QLatin1Char('-') + transparent);
                    if (newer(transparent, currentTransparent))
                        offer(QStringLiteral("transparent"), entry, "TransparentURL");
                }
            }
        }
        if (!m_flow->hasArchives()) {
            m_flow->setStage(FirmwareUpdateFlow::Idle);
            if (i == 0)
                emit lastFwVersionTip();
            continue;
        }
        m_flow->prepareUpdate();
        if (told)
            continue;
        told = true;
        if (receiver) {
            emit lowFwVersionTip();
        } else if (!m_isWired || m_oldDeviceType == 5 || m_oldDeviceType == 6) {
            emit needWiredTip();
            return;
        } else if (m_connectType == QLatin1String("ble")) {
            emit needWiredTip();
        } else {
            emit lowFwVersionTip();
        }
    }
}

// --- Download and transfer ------------------------------------------------------------------------

void MSSettingManager::downloadFWUpgradeFile()
{
    m_flow->downloadNextArchive(false);
}

void MSSettingManager::downloadDongleUpgradeFile()
{
    m_flow->downloadNextArchive(true);
}

bool MSSettingManager::newerThanLegacyReceiver() const
{
    return newer(m_curFWVersion, kLegacyReceiverVersion) || newer(m_curDongleVersion, kLegacyReceiverVersion);
}

void MSSettingManager::startNextTransfer()
{
    FirmwareTransferRunner *transfers = m_flow->transfers();
    // Newer chip-6 receivers take the main part first, and at once.
    if (m_chipType == 6 && newerThanLegacyReceiver()) {
        if (transfers->isPending(kMaster)) {
            runMainTransfer();
        } else if (transfers->isPending(kSecond)) {
            transfers->wait(kTransferWaitMs);
            runSecondPartTransfer();
        }
        return;
    }
    if (transfers->isPending(kSecond)) {
        transfers->wait(kTransferWaitMs);
        runSecondPartTransfer();
    } else if (transfers->isPending(kMaster)) {
        transfers->wait(kTransferWaitMs);
        runMainTransfer();
    }
}

void MSSettingManager::runMainTransfer()
{
    FirmwareTransferRunner *transfers = m_flow->transfers();
    const QString folder = transfers->takePart(kMaster);
    if (folder.isEmpty() || !m_device) {
        m_flow->failUpdate();
        return;
    }
    transfers->begin(m_device);
    const QVariantMap reply = m_chipType == 6 || m_chipType == 11
                                  ? m_device->startDongleUpdate(folder, {{QStringLiteral("Iface"), 2}})
                                  : m_device->startFirmwareUpdate(folder, -1, QVariantMap());
    transfers->started(reply);
}

void MSSettingManager::runSecondPartTransfer()
{
    FirmwareTransferRunner *transfers = m_flow->transfers();
    const QString folder = transfers->takePart(kSecond);
    if (folder.isEmpty() || !m_device) {
        m_flow->failUpdate();
        return;
    }
    transfers->begin(m_device);
    m_device->setUpdateMode(m_deviceName.contains(QLatin1String("XUW")) || newerThanLegacyReceiver() ? 1 : 0);
    transfers->started(m_device->startFirmwareUpdate(folder, -1, QVariantMap()));
}

// --- Update logs ----------------------------------------------------------------------------------

void MSSettingManager::openFirmwareUpdateLogPopup()
{
    emit firmwareUpdateLogCleared();
    m_flow->fetchLog(
        FirmwareUpdateFlow::DeviceLog,
        Firmware::address(firmwareBase(), m_realName, QStringLiteral("firmware_update_log.json"), false),
        FirmwareUpdateFlow::dataPath(QStringLiteral("/fw/firmware_update_log.json")));
    emit firmwareUpdateLogPopupOpened();
}

void MSSettingManager::openDongleUpdateLogPopup()
{
    emit dongleUpdateLogCleared();
    m_flow->fetchLog(
        FirmwareUpdateFlow::ReceiverLog,
        Firmware::address(firmwareBase(), m_receiverKind, QStringLiteral("dongle_update_log.json"), false),
        FirmwareUpdateFlow::dataPath(QStringLiteral("/Dongle/dongle_update_log.json")));
    emit dongleUpdateLogPopupOpened();
}

void MSSettingManager::onLogFile(int selector, const QString &file)
{
    const QString language = m_language ? m_language->optLanguageName() : QString();
    for (const QString &piece :
         Firmware::logPieces(file, language, Firmware::logHeadingStart(1.0), tr("（"), tr("）"))) {
        if (selector == FirmwareUpdateFlow::DeviceLog)
            emit firmwareUpdateLogAppended(piece);
        else
            emit dongleUpdateLogAppended(piece);
    }
}

void MSSettingManager::noUpdatingPop()
{
    information(tr("prompt"), tr("Y45 and Y32 firmware updates are currently not supported on MAC"));
}

void MSSettingManager::information(const QString &title, const QString &text) const
{
    if (m_platform.information)
        m_platform.information(title, text);
    else
        QMessageBox::information(nullptr, title, text);
}
