#include "headset/hpsettingsmanager.h"

#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/devicehandler.h"
#include "device/productcolormodel.h"
#include "headset/headsetlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QJsonObject>

HpSettingsManager::HpSettingsManager(ConfigEngine *settings, DeviceHandler *handler, BaseDevice *device,
                                     LanguageManager *language, PromptManager *prompt, QObject *parent)
    : QObject(parent), m_settings(settings), m_handler(handler), m_device(device), m_language(language),
      m_prompt(prompt), m_productColorModel(new ProductColorModel(this))
{
    m_machine = new FwUpdateMachine(this, device, handler, language, this);
    connectMachine();
    if (m_device)
        readDeviceInfo();
    loadProductColorTypeConfig();
}

HpSettingsManager::~HpSettingsManager() = default;

void HpSettingsManager::connectMachine()
{
    using M = FwUpdateMachine;
    connect(m_machine, &M::progressNum, this, &HpSettingsManager::progressNum);
    connect(m_machine, &M::updateError, this, &HpSettingsManager::updateError);
    connect(m_machine, &M::downloadRefused, this, [this](const QString &message) {
        if (m_prompt)
            m_prompt->showPrompt(QStringLiteral("error"), message, 3000);
    });
    // The page shows the installed versions without being opened again.
    connect(m_machine, &M::updateFinished, this, [this](bool receiver) {
        emit firmwareInstalled(receiver);
        if (m_device)
            emit emitGetHpSetInfoList();
    });
    connect(m_machine, &M::tip, this, [this](M::Tip tip) {
        switch (tip) {
        case M::Tip::Last:
            emit lastFwVersionTip();
            break;
        case M::Tip::Low:
            emit lowFwVersionTip();
            break;
        case M::Tip::LowDevice:
            emit lowFwVersionDeviceTip();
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

ConfigEngine *HpSettingsManager::config() const
{
    return m_settings.data();
}

void HpSettingsManager::readDeviceInfo()
{
    const QVariantMap info = m_device->getDeviceInfo();
    setDeviceName(info.value(QStringLiteral("DeviceName")).toString());
    m_connectType = info.value(QStringLiteral("ConnectType")).toString();
    m_chipType = info.value(QStringLiteral("ChipType")).toInt();
    if (m_chipType == 12)
        m_receiverName = QStringLiteral("Dongle_Bolutek");
    else if (m_chipType == 16)
        m_receiverName = QStringLiteral("Dongle_Cmedia");
    setIsWired(m_connectType == QLatin1String("wired") || m_connectType == QLatin1String("ble"));
}

void HpSettingsManager::loadProductColorTypeConfig()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcHeadset) << "HpSettingsManager::loadProductColorTypeConfig(): Failed.";
        return;
    }
    m_productColorModel->setProductColorList(DeviceProfile::productColorList(profile));
    emit productColorModelChanged();
}

void HpSettingsManager::loadInfo(int)
{
    m_machine->resetLogKind();
    if (ConfigEngine *engine = config())
        setProdColorType(engine->value(m_deviceName + QStringLiteral("_prodColorType"), true).toInt());
    else
        setProdColorType(0);
    if (m_device)
        emit emitGetHpSetInfoList();
}

void HpSettingsManager::onHpSetInfo(QVariantMap retMap)
{
    setCurFWVersion(retMap.value(QStringLiteral("CurFWVersion")).toString());
    setCurTransFWVersion(retMap.value(QStringLiteral("CurTransparentVersion")).toString());
    setCurDongleVersion(retMap.value(QStringLiteral("CurDongleVersion")).toString());
    setCurDongleTransVersion(retMap.value(QStringLiteral("CurDongleTransVersion")).toString());
}

void HpSettingsManager::writeProdColorType(int newColorType)
{
    if (ConfigEngine *engine = config())
        engine->setValue(m_deviceName + QStringLiteral("_prodColorType"), newColorType);
    setProdColorType(newColorType);
}

void HpSettingsManager::getRemoteFWVersion()
{
    m_machine->getRemoteFWVersion();
}

void HpSettingsManager::getRemoteDongleVersion()
{
    m_machine->getRemoteDongleVersion();
}

void HpSettingsManager::openFirmwareUpdateLogPopup()
{
    m_machine->openLog(FwUpdateMachine::Log::Device);
}

void HpSettingsManager::openDongleUpdateLogPopup()
{
    m_machine->openLog(FwUpdateMachine::Log::Receiver);
}

void HpSettingsManager::downloadFWUpgradeFile()
{
    m_machine->downloadFWUpgradeFile();
}

void HpSettingsManager::downloadDongleUpgradeFile()
{
    m_machine->downloadDongleUpgradeFile();
}

QString &HpSettingsManager::versionSlot(Slot slot)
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
    static QString none;
    none.clear();
    return none;
}

void HpSettingsManager::setLastVersion(bool receiver, const QString &version)
{
    receiver ? setLastDongleVersion(version) : setLastFWVersion(version);
}

QString HpSettingsManager::openBracket() const
{
    return tr("（");
}

QString HpSettingsManager::closeBracket() const
{
    return tr("）");
}

// --- Properties ---------------------------------------------------------------------------------

void HpSettingsManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_deviceName, value))
        emit deviceNameChanged();
}

void HpSettingsManager::setProdColorType(int value)
{
    if (setIfChanged(m_prodColorType, value))
        emit prodColorTypeChanged();
}

void HpSettingsManager::setCurFWVersion(const QString &value)
{
    if (setIfChanged(m_curFWVersion, value))
        emit curFWVersionChanged();
}

void HpSettingsManager::setCurTransFWVersion(const QString &value)
{
    if (setIfChanged(m_curTransFWVersion, value))
        emit curTransFWVersionChanged();
}

void HpSettingsManager::setCurDongleVersion(const QString &value)
{
    if (setIfChanged(m_curDongleVersion, value))
        emit curDongleVersionChanged();
}

void HpSettingsManager::setCurDongleTransVersion(const QString &value)
{
    if (setIfChanged(m_curDongleTransVersion, value))
        emit curDongleTransVersionChanged();
}

void HpSettingsManager::setLastFWVersion(const QString &value)
{
    if (setIfChanged(m_lastFWVersion, value))
        emit lastFWVersionChanged();
}

void HpSettingsManager::setLastDongleVersion(const QString &value)
{
    if (setIfChanged(m_lastDongleVersion, value))
        emit lastDongleVersionChanged();
}

void HpSettingsManager::setIsWired(bool value)
{
    if (setIfChanged(m_isWired, value))
        emit isWiredChanged();
}
