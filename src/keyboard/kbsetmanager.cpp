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
constexpr int kPromptMs = 3000;
constexpr int kMainTransferWaitMs = 4000;
constexpr int kUpdateModeWaitMs = 3000;
constexpr int kLightControlWaitMs = 6000;
const QString kMaster = QStringLiteral("mastercontrol");
const QString kSecond = QStringLiteral("transparentcontrol");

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

void record(const ConfigConverters *converters, const QString &key, const QVariantMap &data)
{
    if (ConfigManager *converter = currentConverter(converters))
        converter->saveConfigValue(key, data);
}

QString firmwareBase()
{
    return ServiceUrls::base(ServiceUrls::Service::Firmware);
}
} // namespace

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
    : QObject(parent), m_view(view), m_device(device), m_prompt(prompt), m_language(language),
      m_settings(settings), m_converters(converters), m_edition(edition), m_platform(platform),
      m_flow(new FirmwareUpdateFlow(handler, this)), m_productColorModel(new ProductColorModel(this))
{
    FirmwareUpdateFlow::Hooks hooks;
    hooks.canCheck = [this](FirmwareUpdateFlow::Target target) { return canCheck(target); };
    hooks.versionFile = [this](FirmwareUpdateFlow::Target target, const QJsonArray &entries) {
        onVersionFile(target, entries);
    };
    hooks.nextTransfer = [this] { startNextTransfer(); };
    m_flow->setHooks(hooks);
    connect(m_flow, &FirmwareUpdateFlow::progressNum, this, &KBSetManager::progressNum);
    connect(m_flow, &FirmwareUpdateFlow::updateError, this, &KBSetManager::updateError);
    connect(m_flow, &FirmwareUpdateFlow::downloadRefused, this,
            [this](const QString &message) { this->prompt(QStringLiteral("error"), message); });
    connect(m_flow, &FirmwareUpdateFlow::versionFileFailed, this, &KBSetManager::noFwVersionTip);
    connect(m_flow, &FirmwareUpdateFlow::logFileReady, this, &KBSetManager::onLogFile);
    // The page shows what the keyboard runs now.
    connect(m_flow->transfers(), &FirmwareTransferRunner::finished, this, [this] {
        emit firmwareInstalled(m_flow->target() == FirmwareUpdateFlow::Target::Receiver);
        if (m_device)
            emit emitGetKBSetInfoList();
    });
    readDeviceInfo();
    loadProductColorTypeConfig();
}

KBSetManager::~KBSetManager() = default;

#define KB_SET_SETTER(Setter, member, Type, signal)                                                          \
    void KBSetManager::Setter(Type value)                                                                    \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

KB_SET_SETTER(setWasdSwitchState, m_wasdSwitchState, int, wasdSwitchStateChanged)
KB_SET_SETTER(setWinLockState, m_winLockState, int, winLockStateChanged)
KB_SET_SETTER(setFullKeyLockState, m_fullKeyLockState, int, fullKeyLockStateChanged)
KB_SET_SETTER(setSleepTime, m_sleepTime, int, sleepTimeChanged)
KB_SET_SETTER(setIsWired, m_isWired, bool, isWiredChanged)
KB_SET_SETTER(setFilterLevel, m_filterLevel, int, filterLevelChanged)
KB_SET_SETTER(setEvaluationMode, m_evaluationMode, int, evaluationModeChanged)
KB_SET_SETTER(setUsbReport, m_usbReport, int, usbReportChanged)
KB_SET_SETTER(setDeviceName, m_deviceName, const QString &, deviceNameChanged)
KB_SET_SETTER(setCurFWVersion, m_curFWVersion, const QString &, curFWVersionChanged)
KB_SET_SETTER(setCurTransFWVersion, m_curTransFWVersion, const QString &, curTransparentVersionChanged)
KB_SET_SETTER(setCurDongleVersion, m_curDongleVersion, const QString &, curDongleVersionChanged)
KB_SET_SETTER(setCurDongleTransVersion, m_curDongleTransVersion, const QString &,
              curDongleTransVersionChanged)
KB_SET_SETTER(setLastFWVersion, m_lastFWVersion, const QString &, lastFWVersionChanged)
KB_SET_SETTER(setLastDongleVersion, m_lastDongleVersion, const QString &, lastDongleVersionChanged)
KB_SET_SETTER(setProdColorType, m_prodColorType, int, prodColorTypeChanged)

#undef KB_SET_SETTER

ProductColorModel *KBSetManager::productColorModel() const
{
    return m_productColorModel.data();
}

void KBSetManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    setDeviceName(text(info, "DeviceName"));
    m_connectType = text(info, "ConnectType");
    m_chipType = info.value(QStringLiteral("ChipType")).toInt();
    m_wirelessChipType = info.value(QStringLiteral("WirelessChipType")).toInt();
    m_receiverKind = DeviceManager::receiverKindFor(m_wirelessChipType, 0, m_deviceName);
    setIsWired(m_connectType == QLatin1String("wired"));
}

void KBSetManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    m_flow->resetLogSelector();
    loadProdColorType();
    if (m_device)
        emit emitGetKBSetInfoList();
}

// --- Settings -------------------------------------------------------------------------------------

bool KBSetManager::setWASDSwitch(int value)
{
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
    const int previous = m_usbReport;
    setUsbReport(value);
    if (!m_device->setReturnRate(m_isWired ? 0 : 1, value)) {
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
    if (!DeviceProfile::readProfile(m_deviceName, &profile))
        qCDebug(lcKeyboard) << "KBSetManager::resetToDeviceDefaults(): no device profile for" << m_deviceName;
    const int configType = profile.value(QLatin1String("configType")).toInt();
    const bool reset = configType == 3 ? m_device->restoreFactoryConfig() : m_device->resetToFactory();
    if (!reset) {
        qCInfo(lcKeyboard) << "KBSetManager::resetToDeviceDefaults(): the keyboard refused the reset";
        prompt(QStringLiteral("error"), tr("Factory reset failed"));
        return false;
    }
    if (m_edition == QLatin1String("Zizivivaz")) {
        if (ConfigManager *converter = currentConverter(m_converters)) {
            if (!converter->clearDeviceConfigDir())
                qCCritical(lcKeyboard)
                    << "KBSetManager: cannot remove the stored profiles of" << m_deviceName;
        }
    }
    prompt(QStringLiteral("success"), tr("Factory reset successful"));
    return true;
}

int KBSetManager::readState(QVariantMap (BaseDevice::*getter)(), const char *key)
{
    if (!m_device)
        return -1;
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
    return readState(&BaseDevice::getFilterLevel, "Value");
}

int KBSetManager::getEvlMode()
{
    return readState(&BaseDevice::getEvaluationMode, "State");
}

// --- Product colour -------------------------------------------------------------------------------

void KBSetManager::loadProductColorTypeConfig()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcKeyboard) << "KBSetManager::loadProductColorTypeConfig(): Failed.";
        return;
    }
    if (m_productColorModel)
        m_productColorModel->setProductColorList(DeviceProfile::productColorList(profile));
    emit productColorModelChanged();
}

void KBSetManager::loadProdColorType()
{
    ConfigEngine *config = m_settings.data();
    if (!config)
        return;
    setProdColorType(config->value(m_deviceName + QStringLiteral("_prodColorType"), true).toInt());
}

void KBSetManager::writeProdColorType(int newColorType)
{
    if (ConfigEngine *config = m_settings.data())
        config->setValue(m_deviceName + QStringLiteral("_prodColorType"), newColorType);
    setProdColorType(newColorType);
}

// --- Versions -------------------------------------------------------------------------------------

void KBSetManager::onKBSetInfo(QVariantMap retMap)
{
    setCurFWVersion(text(retMap, "CurFWVersion"));
    const QString transparent = text(retMap, "CurTransparentVersion");
    if (!transparent.isEmpty())
        setCurTransFWVersion(transparent);
    m_lightMcuPid = text(retMap, "LightMCUPid");
    setCurDongleVersion(text(retMap, "CurDongleVersion"));
    setCurDongleTransVersion(text(retMap, "CurDongleTransVersion"));
    if (retMap.contains(QStringLiteral("UsbReport")))
        setUsbReport(retMap.value(QStringLiteral("UsbReport")).toInt());
    if (retMap.contains(QStringLiteral("SleepTime")))
        setSleepTime(retMap.value(QStringLiteral("SleepTime")).toInt());
    if (m_chipType == 2 && text(retMap, "CurFWVersion") == QLatin1String("V0.0.4") &&
        m_deviceName == QLatin1String("N200diy-98"))
        m_receiverKind = QStringLiteral("Dongle_Telink_WJZ");
}

QString KBSetManager::formatVersion(int version)
{
    const int high = (version >> 8) & 0xff;
    const int low = version & 0xff;
    return QString::number(high, 16) + QLatin1Char('.') + QString::number(low, 16);
}

void KBSetManager::getRemoteFWVersion()
{
    m_flow->startCheck(FirmwareUpdateFlow::Target::Device, m_deviceName);
}

void KBSetManager::getRemoteDongleVersion()
{
    m_flow->startCheck(FirmwareUpdateFlow::Target::Receiver, m_receiverKind);
}

bool KBSetManager::canCheck(FirmwareUpdateFlow::Target target)
{
    if (target == FirmwareUpdateFlow::Target::Receiver)
        return !m_curDongleVersion.isEmpty();
    if (m_curFWVersion.isEmpty() && m_curTransFWVersion.isEmpty()) {
        qCInfo(lcKeyboard) << "curFwVersion and curTransParentVersion is empty";
        return false;
    }
    return true;
}

void KBSetManager::onVersionFile(FirmwareUpdateFlow::Target target, const QJsonArray &entries)
{
    const bool receiver = target == FirmwareUpdateFlow::Target::Receiver;
    const QString folder = receiver ? m_receiverKind : m_deviceName;
    const QString base = firmwareBase();
    const QString current = withoutV(receiver ? m_curDongleVersion : m_curFWVersion);
    const QString currentTransparent = withoutV(receiver ? m_curDongleTransVersion : m_curTransFWVersion);
    auto offer = [&](const QString &part, const QJsonObject &entry, const char *urlKey) {
        const QString url = Firmware::archiveAddress(base, folder, entryText(entry, urlKey));
        if (url.isEmpty())
            qCInfo(lcKeyboard) << "KBSetManager: unusable archive path" << entryText(entry, urlKey);
        else
            m_flow->setArchive(part, url);
    };

    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const bool applies = !entry.contains(QLatin1String("SoftVersion")) ||
                             Version::isNewer(QStringLiteral(AppVersion), entryText(entry, "SoftVersion"));
        if (applies) {
            const QString firmware = entryText(entry, "FirmwareVersion");
            if (entry.contains(QLatin1String("FirmwareVersion"))) {
                if (receiver)
                    setLastDongleVersion(firmware);
                else
                    setLastFWVersion(firmware);
                if (Version::isNewer(firmware, current))
                    offer(QStringLiteral("app"), entry, "FirmwareURL");
            }
            if (entry.contains(QLatin1String("StackVersion")) &&
                Version::isNewer(entryText(entry, "StackVersion"), current))
                offer(QStringLiteral("stack"), entry, "StackURL");
            if (!receiver && entry.contains(QLatin1String("lightControlVersion"))) {
                const QString light = entryText(entry, "lightControlVersion");
                setLastFWVersion(firmware + QLatin1Char('-') + formatVersion(light.toInt()));
                if (!currentTransparent.isEmpty() && Version::isNewer(light, currentTransparent))
                    offer(QStringLiteral("transparent"), entry, "lightControlURL");
            }
            if (entry.contains(QLatin1String("TransparentVersion"))) {
                const QString transparent = entryText(entry, "TransparentVersion");
                if (receiver) {
                    setLastDongleVersion(firmware + QLatin1Char('-') + transparent);
                    if (Version::isNewer(transparent, currentTransparent))
                        offer(QStringLiteral("transparent"), entry, "TransparentURL");
                } else if (!currentTransparent.isEmpty()) {
                    setLastFWVersion(firmware + QLatin1Char('-') + transparent);
                    if (Version::isNewer(transparent, currentTransparent))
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
        if (i != 0)
            continue;
        if (!receiver && !m_isWired) {
            emit needWiredTip();
            return;
        }
        emit lowFwVersionTip();
    }
}

// --- Download and transfer ------------------------------------------------------------------------

void KBSetManager::downloadFWUpgradeFile()
{
    m_flow->downloadNextArchive(false);
}

void KBSetManager::downloadDongleUpgradeFile()
{
    m_flow->downloadNextArchive(true);
}

void KBSetManager::startNextTransfer()
{
    FirmwareTransferRunner *transfers = m_flow->transfers();
    if (transfers->isPending(kSecond))
        runSecondPartTransfer();
    else if (transfers->isPending(kMaster))
        runMainTransfer();
}

// The common start of a transfer: false when it cannot go on (the update has failed then).
bool KBSetManager::beginTransfer(const QString &name, QString *folder, QVariantMap *info)
{
    FirmwareTransferRunner *transfers = m_flow->transfers();
    *folder = transfers->takePart(name);
    if (folder->isEmpty()) {
        m_flow->failUpdate();
        return false;
    }
    if (name == kMaster)
        transfers->wait(kMainTransferWaitMs);
    if (!m_device) {
        qCInfo(lcKeyboard) << "KBSetManager: the keyboard left before the transfer";
        m_flow->failUpdate();
        return false;
    }
    *info = m_device->getDeviceInfo();
    m_connectType = text(*info, "ConnectType");
    transfers->begin(m_device);
    return true;
}

void KBSetManager::runMainTransfer()
{
    QString folder;
    QVariantMap info;
    if (!beginTransfer(kMaster, &folder, &info))
        return;
    const bool receiver = m_flow->target() == FirmwareUpdateFlow::Target::Receiver;
    const int chip =
        info.value(receiver ? QStringLiteral("WirelessChipType") : QStringLiteral("ChipType")).toInt();
    QVariantMap reply;
    if (chip == 6 || chip == 11) {
        info.insert(QStringLiteral("Iface"), 2);
        reply = m_device->startFirmwareUpdate(folder, 14, info);
    } else {
        reply = m_device->startFirmwareUpdate(folder, chip, QVariantMap());
    }
    m_flow->transfers()->started(reply);
}

void KBSetManager::runSecondPartTransfer()
{
    QString folder;
    QVariantMap info;
    if (!beginTransfer(kSecond, &folder, &info))
        return;
    FirmwareTransferRunner *transfers = m_flow->transfers();
    const bool receiver = m_flow->target() == FirmwareUpdateFlow::Target::Receiver;
    const int chip =
        info.value(receiver ? QStringLiteral("WirelessChipType") : QStringLiteral("ChipType")).toInt();
    const QString path = folder + QStringLiteral("/transparent");
    if (chip == 6 || chip == 8 || chip == 11) {
        transfers->wait(kUpdateModeWaitMs);
        if (!m_device)
            return m_flow->failUpdate();
        m_device->setUpdateMode(1);
        transfers->started(m_device->startFirmwareUpdate(path, 11, info));
    } else if (chip == 0) {
        if (!m_device->enterUpdateMode()) {
            qCInfo(lcKeyboard) << "KBSetManager: the light controller refused the update mode";
            return m_flow->failUpdate();
        }
        transfers->wait(kLightControlWaitMs);
        if (!m_device)
            return m_flow->failUpdate();
        info.insert(QStringLiteral("Pid"), m_lightMcuPid);
        info.insert(QStringLiteral("Iface"), 2);
        transfers->started(m_device->startFirmwareUpdate(path, 2, info));
    } else {
        qCInfo(lcKeyboard) << "KBSetManager: no second-part transfer for chip" << chip;
        m_flow->failUpdate();
    }
}

// --- Update logs ----------------------------------------------------------------------------------

void KBSetManager::openFirmwareUpdateLogPopup()
{
    emit firmwareUpdateLogCleared();
    m_flow->fetchLog(
        FirmwareUpdateFlow::DeviceLog,
        Firmware::address(firmwareBase(), m_deviceName, QStringLiteral("firmware_update_log.json")),
        FirmwareUpdateFlow::dataPath(QStringLiteral("/fw/firmware_update_log.json")));
    emit firmwareUpdateLogPopupOpened();
}

void KBSetManager::openDongleUpdateLogPopup()
{
    emit dongleUpdateLogCleared();
    m_flow->fetchLog(
        FirmwareUpdateFlow::ReceiverLog,
        Firmware::address(firmwareBase(), m_receiverKind, QStringLiteral("dongle_update_log.json")),
        FirmwareUpdateFlow::dataPath(QStringLiteral("/Dongle/dongle_update_log.json")));
    emit dongleUpdateLogPopupOpened();
}

void KBSetManager::onLogFile(int selector, const QString &file)
{
    const QString language = m_language ? m_language->optLanguageName() : QString();
    const bool device = selector == FirmwareUpdateFlow::DeviceLog;
    const QString heading = Firmware::logHeadingStart(device ? windowScale() : 1.0);
    for (const QString &piece : Firmware::logPieces(file, language, heading, tr("（"), tr("）"))) {
        if (device)
            emit firmwareUpdateLogAppended(piece);
        else
            emit dongleUpdateLogAppended(piece);
    }
}

void KBSetManager::noUpdatingPop()
{
    information(tr("prompt"), tr("Y45 and Y32 firmware updates are currently not supported on MAC"));
}

double KBSetManager::windowScale() const
{
    bool ok = false;
    const double scale = m_view ? m_view->property("scale").toDouble(&ok) : 1.0;
    return ok && scale > 0 ? scale : 1.0;
}

void KBSetManager::prompt(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}

void KBSetManager::information(const QString &title, const QString &text) const
{
    if (m_platform.information)
        m_platform.information(title, text);
    else
        QMessageBox::information(nullptr, title, text);
}
