#include "account/configuremanager.h"

#include "account/accountlog.h"
#include "account/appgamemanager.h"
#include "account/profilereads.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/deviceprofile.h"
#include "core/devicereply.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kAddSettleMs = 500;
constexpr int kDeleteRetryMs = 200;
constexpr int kDeleteAttempts = 4;

using DeviceReply::dataList;
using DeviceReply::dataMap;
} // namespace

ConfigureManager::ConfigureManager(QmlPublisher *publisher, const LoginState *login,
                                   ConfigConverters *converters, DeviceHandler *deviceHandler,
                                   ReadDataHandler *readDataHandler, PromptManager *promptManager,
                                   std::shared_ptr<ForegroundWindowSource> foregroundWindow, Clock &clock,
                                   QObject *parent)
    : ProfilePanel(parent), m_publisher(publisher), m_login(login), m_converters(converters),
      m_deviceHandler(deviceHandler), m_readDataHandler(readDataHandler), m_promptManager(promptManager),
      m_clock(clock), m_edition(QStringLiteral(AppEdition))
{
    m_appModel = new AppModel(nullptr);
    m_cloudProfileModel = new CloudProfileModel(this);
    if (readDataHandler) {
        connect(readDataHandler, &ReadDataHandler::readProgressChanged, this,
                [this](int percent, const QString &) { emit progressChanged(percent); });
        connect(readDataHandler, &ReadDataHandler::writeProgressChanged, this,
                [this](int percent, const QString &, int writeType) { onWriteProgress(percent, writeType); });
        connect(readDataHandler, &ReadDataHandler::readDataError, this, [this](const QString &message) {
            setError(message);
            emit errorOccur();
        });
        connect(readDataHandler, &ReadDataHandler::writeDataError, this, [this](const QString &message) {
            setError(message);
            emit errorOccur();
        });
        readDataHandler->bind(ProfileReads::configList, this, &ConfigureManager::emitGetDeviceConfigInfo,
                              this, &ConfigureManager::onDeviceConfigInfo);
        readDataHandler->bind(ProfileReads::curConfig, this, &ConfigureManager::emitGetDeviceCurConfigInfo,
                              this, &ConfigureManager::onDeviceCurConfigInfo);
        readDataHandler->requestOn(ProfileReads::writeCurConfig, this,
                                   &ConfigureManager::emitSetDeviceCurConfigInfo);
    }

    m_appGameManager = new AppGameManager(std::move(foregroundWindow), clock, nullptr);
    // Connected before the thread starts: the program in front at start-up is reported at once.
    connect(m_appGameManager, &AppGameManager::sendPath, this, &ConfigureManager::onAppPathReported);
    connect(m_appGameManager, &AppGameManager::sendTitle, this, &ConfigureManager::onAppTitleReported);
    if (m_publisher)
        m_publisher->publish(QStringLiteral("appmanager"), m_appGameManager);
    readGameAppConfigs();
    m_appGameManager->start(QThread::InheritPriority);
}

ConfigureManager::~ConfigureManager()
{
    if (m_publisher)
        m_publisher->publish(QStringLiteral("appmanager"), nullptr);
    delete m_appGameManager;
    delete m_configModel.data();
    delete m_appModel;
}

// --- Properties ----------------------------------------------------------------------------------

void ConfigureManager::setSelectedIndex(int value)
{
    if (m_selectedIndex == value)
        return;
    m_selectedIndex = value;
    emit selectedIndexChanged();
}

void ConfigureManager::setCurConfigName(const QString &value)
{
    if (m_curConfigName == value)
        return;
    m_curConfigName = value;
    emit curConfigNameChanged();
}

void ConfigureManager::setDefaultConfigID(int id)
{
    setDefaultIndex(findConfigIndexById(id));
    if (m_defaultConfigID == id)
        return;
    m_defaultConfigID = id;
    emit defaultConfigIDChanged();
}

void ConfigureManager::setDefaultIndex(int value)
{
    if (m_defaultIndex == value)
        return;
    m_defaultIndex = value;
    emit defaultIndexChanged();
}

void ConfigureManager::setShowKeyboardList(bool value)
{
    if (m_showKeyboardList == value)
        return;
    m_showKeyboardList = value;
    emit showKeyboardListChanged();
}

void ConfigureManager::setShowMouseList(bool value)
{
    if (m_showMouseList == value)
        return;
    m_showMouseList = value;
    emit showMouseListChanged();
}

void ConfigureManager::setDeviceName(const QString &value)
{
    if (m_deviceName == value)
        return;
    m_deviceName = value;
    emit deviceNameChanged();
}

void ConfigureManager::setDeviceType(int value)
{
    if (m_deviceType == value)
        return;
    m_deviceType = value;
    emit deviceTypeChanged();
}

void ConfigureManager::setCurrentDeviceID(int value)
{
    if (m_currentDeviceID == value)
        return;
    m_currentDeviceID = value;
    emit currentDeviceIDChanged();
}

void ConfigureManager::setSubConfigModel(SubConfigModel *model)
{
    m_subConfigModelSet = model != nullptr;
    if (m_subConfigModel.data() == model)
        return;
    m_subConfigModel = model;
    emit subConfigModelChanged();
}

void ConfigureManager::setAppID(int value)
{
    if (m_appID == value)
        return;
    m_appID = value;
    emit appIDChanged();
}

void ConfigureManager::setMaxConfigNum(int value)
{
    if (m_maxConfigNum == value)
        return;
    m_maxConfigNum = value;
    emit maxConfigNumChanged();
}

void ConfigureManager::setConfigType(int value)
{
    if (m_configType == value)
        return;
    m_configType = value;
    emit configTypeChanged();
}

void ConfigureManager::setProductSeries(const QString &value)
{
    if (m_productSeries == value)
        return;
    m_productSeries = value;
    emit productSeriesChanged();
}

void ConfigureManager::setConnectType(const QString &value)
{
    if (m_connectType == value)
        return;
    m_connectType = value;
    emit connectTypeChanged();
}

// --- Helpers -------------------------------------------------------------------------------------

void ConfigureManager::showPrompt(const QString &state, const QString &text)
{
    if (m_promptManager)
        m_promptManager->showPrompt(state, text, kPromptMs);
}

void ConfigureManager::clearSlots()
{
    setCurConfigName(QStringLiteral(""));
    m_configIds.clear();
    if (m_configModel)
        m_configModel->clear();
}

// The device needs time between some commands; the window keeps answering meanwhile.
void ConfigureManager::waitWithoutBlocking(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString ConfigureManager::nameOfId(int id)
{
    return m_configModel ? m_configModel->nameAt(findConfigIndexById(id)) : QString();
}

bool ConfigureManager::editionOffsetApplies()
{
    if (m_edition != QLatin1String("Zizivivaz") || !m_device)
        return false;
    if (!m_login || !m_login->loginSuccess() || m_login->permission() == 3)
        return false;
    return m_device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt() == 11;
}

// --- Choosing the device -------------------------------------------------------------------------

void ConfigureManager::initDevice(QVariantMap map)
{
    setCurConfigName(QStringLiteral(""));
    setDeviceName(QStringLiteral(""));
    m_configIds.clear();
    if (m_device)
        disconnect(m_device.data(), &BaseDevice::emitCustomChange, this,
                   &ConfigureManager::onEmitCustomChange);
    if (m_configModel)
        m_configModel->clear();

    const int type = map.value(QStringLiteral("deviceType")).toInt();
    if (type >= 3 && type <= 6) {
        // No profiles here; a reply still on its way for the previous device is not this one's.
        m_device = nullptr;
        return;
    }

    m_devicePath = map.value(QStringLiteral("devicePath")).toString();
    setDeviceName(map.value(QStringLiteral("deviceName")).toString());
    setDeviceType(type);
    setConnectType(map.value(QStringLiteral("connectType")).toString());
    m_curConfigId = -1;
    m_lastReportedConfigId = -1;

    m_device = nullptr;
    if (m_deviceHandler) {
        for (const QPointer<DeviceInfo> &info : m_deviceHandler->getDeviceInfoList()) {
            if (info && info->getDeviceDataInfo().devicePath == m_devicePath) {
                m_device = info->getDevice();
                break;
            }
        }
    }
    if (!m_device) {
        clearSlots();
        return;
    }
    connect(m_device.data(), &BaseDevice::emitCustomChange, this, &ConfigureManager::onEmitCustomChange);

    if (m_readDataHandler)
        m_readDataHandler->setDevice(m_device.data());

    const QVariantMap parameters = m_device->getDeviceParameter();
    if (DeviceReply::code(parameters) == 0) {
        clearSlots();
        return;
    }
    setMaxConfigNum(dataMap(parameters).value(QStringLiteral("MaxConfigNum")).toInt());

    QJsonObject profile;
    if (DeviceProfile::readProfile(m_deviceName, &profile)) {
        setProductSeries(profile.value(QStringLiteral("productSeries")).toString());
        setConfigType(profile.value(QStringLiteral("configType")).toInt());
    }

    if (m_maxConfigNum < 2)
        clearSlots();

    // The page only uses the model now published; the previous one goes once nothing binds to it.
    ConfigureModel *previous = m_configModel.data();
    m_configModel = new ConfigureModel(this);
    if (m_publisher)
        m_publisher->publish(QStringLiteral("deviceConfigModel"), m_configModel.data());
    if (previous)
        previous->deleteLater();

    setShowKeyboardList(true);

    const int chipType = m_device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
    if (m_converters)
        m_converters->createConfigManager(m_deviceType, m_deviceName, chipType, m_readDataHandler.data());

    m_configIds.clear();
    emit emitGetDeviceConfigInfo();

    if (!m_gameAppConfigsLoaded && !m_deviceName.isEmpty())
        readGameAppConfigs();
}

void ConfigureManager::setCurrentDeviceInfo(QVariantMap map)
{
    m_devicePath = map.value(QStringLiteral("devicePath")).toString();
    setDeviceType(map.value(QStringLiteral("deviceType")).toInt());
}

// --- Slot reads ----------------------------------------------------------------------------------

void ConfigureManager::rebuildList(const QVariantList &list)
{
    if (!m_configModel)
        return;
    m_configModel->clear();
    m_configIds.clear();
    const bool loggedOut = [this] { return !m_login || m_login->permission() == 3; }();
    if (m_maxConfigNum > 1 && m_configType != 1 && m_configType != 2 && (m_configType != 3 || loggedOut))
        m_configModel->addItem(-1, QStringLiteral(""), -1);
    for (const QVariant &entry : list) {
        const QVariantMap slot = entry.toMap();
        const int id = slot.value(QStringLiteral("ID")).toInt();
        m_configIds.insert(id);
        m_configModel->addItem(id, slot.value(QStringLiteral("Name")).toString(), 0);
    }
}

void ConfigureManager::onDeviceConfigInfo(QVariantMap retMap)
{
    // Asked for a device the panel has left: its follow-up read would go to another one.
    if (!m_device)
        return;
    if (DeviceReply::code(retMap) == 0) {
        qCDebug(lcAccount) << retMap.value(QStringLiteral("msg")).toString();
        return;
    }
    rebuildList(dataList(retMap));
    emit emitGetDeviceCurConfigInfo();
}

void ConfigureManager::onDeviceCurConfigInfo(QVariantMap retMap)
{
    if (!m_device)
        return;
    if (DeviceReply::code(retMap) == 0) {
        showPrompt(QStringLiteral("error"), tr("Failed to get the current configuration"));
        return;
    }
    const QVariantMap data = dataMap(retMap);
    int id = data.value(QStringLiteral("ConfigID")).toInt();
    if (editionOffsetApplies()) {
        m_device->setCurConfigID(id + 5);
        id += 4;
    }
    m_curConfigId = id;
    setSelectedIndex(findConfigIndexById(id));
    setCurConfigName(m_configModel ? m_configModel->nameAt(m_selectedIndex) : QString());
    setDefaultConfigID(data.value(QStringLiteral("DefaultIID")).toInt());
}

int ConfigureManager::findConfigIndexById(int id)
{
    if (!m_configModel)
        return -1;
    for (int row = 0; row < m_configModel->rowCount(); ++row) {
        if (m_configModel->idAt(row) == id)
            return row;
    }
    return -1;
}

// --- Slot operations -----------------------------------------------------------------------------

bool ConfigureManager::setDeviceDefaultConfig(int index)
{
    if (index < 0 || !m_configModel || index >= m_configModel->rowCount())
        return false;
    const int id = m_configModel->idAt(index);
    if (id == m_curConfigId)
        return true;
    if (m_device && m_device->setDefaultConfig(id)) {
        m_curConfigId = id;
        setDefaultConfigID(id);
        setSelectedIndex(index);
        setCurConfigName(m_configModel->nameAt(index));
        return true;
    }
    showPrompt(QStringLiteral("error"), tr("Failed to set the default configuration"));
    return false;
}

bool ConfigureManager::setCurSelectedConfig(int index, bool isDeviceChange)
{
    const int id = index;
    if (id == m_curConfigId || !m_configIds.contains(id))
        return true;
    if (!m_device) {
        showPrompt(QStringLiteral("error"), tr("Failed to set the current configuration"));
        return false;
    }
    if (!isDeviceChange)
        emit emitSetDeviceCurConfigInfo(id);
    else
        m_device->setCurConfigID(id + 1);
    m_curConfigId = id;
    setSelectedIndex(findConfigIndexById(id));
    setCurConfigName(nameOfId(id));
    changeTip();
    return true;
}

void ConfigureManager::onEmitCustomChange(QVariantMap customData)
{
    const QVariantMap parameters = getDeviceSupportParaInfo();
    if (dataMap(parameters).value(QStringLiteral("MaxConfigNum")).toInt() <= 1 ||
        customData.value(QStringLiteral("DeviceName")).toString() != m_deviceName)
        return;
    if (m_configIds.isEmpty()) {
        emit emitGetDeviceConfigInfo();
        return;
    }
    const int id = customData.value(QStringLiteral("CurConfigID")).toInt();
    if (id == m_lastReportedConfigId)
        return;
    m_lastReportedConfigId = id;
    if (id == m_curConfigId)
        return;
    // The device settles before it takes the next command.
    const QPointer<BaseDevice> device = m_device;
    m_clock.singleShot(kFollowDelayMs, this, [this, device, id] {
        if (device && device == m_device)
            setCurSelectedConfig(id, true);
    });
}

bool ConfigureManager::addDeviceConfigInfo(QVariantMap configInfo)
{
    if (!m_device || m_busy)
        return false;
    if (m_configModel && m_configModel->rowCount() == 1) {
        emit emitGetDeviceConfigInfo();
        showPrompt(QStringLiteral("error"), tr("Failed to add configuration"));
        return false;
    }
    const int rows = m_configModel ? m_configModel->rowCount() : 0;
    if (dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt() < rows) {
        showPrompt(QStringLiteral("normal"), tr("Number of custom configurations reached the limit"));
        return false;
    }
    const int id = getAvailableKeyboardID();
    if (id == -1)
        return false;

    configInfo.insert(QStringLiteral("ID"), id);
    // Only a slot the device created becomes ours; a refusal leaves no phantom current slot.
    if (!m_device->addConfig(configInfo)) {
        showPrompt(QStringLiteral("error"), tr("Failed to add configuration"));
        return false;
    }
    m_configIds.insert(id);
    m_curConfigId = id;
    if (!m_device->setDefaultConfig(id)) {
        showPrompt(QStringLiteral("error"), tr("Failed to set the current configuration"));
        return true;
    }

    m_busy = true;
    waitWithoutBlocking(kAddSettleMs);
    m_busy = false;
    if (!m_device)
        return false;
    const QVariantMap list = m_device->getConfigInfo();
    if (DeviceReply::code(list) == 0)
        return false;
    rebuildList(dataList(list));
    if (m_configType == 1 || m_configType == 2)
        m_curConfigId = 0;
    setSelectedIndex(findConfigIndexById(m_curConfigId));
    setCurConfigName(nameOfId(m_curConfigId));
    setDefaultConfigID(m_curConfigId);
    return true;
}

int ConfigureManager::getAvailableKeyboardID()
{
    const int max = dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt();
    for (int id = 0; id < max; ++id) {
        if (!m_configIds.contains(id))
            return id;
    }
    return -1;
}

bool ConfigureManager::getMaxConfigure()
{
    if (!m_device)
        return false;
    const int max = dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt();
    if (max < 2)
        return false;
    if (m_configModel && m_configModel->rowCount() > max) {
        showPrompt(QStringLiteral("normal"), tr("Number of custom configurations reached the limit"));
        return false;
    }
    return true;
}

bool ConfigureManager::setDeviceConfigName(QString name)
{
    const int id = getDeviceCurConfig();
    qCDebug(lcAccount) << "id为" << id;
    if (!m_device || !m_device->setConfigName(id, name))
        return false;
    const int row = findConfigIndexById(id);
    if (row == -1 || !m_configModel)
        return false;
    m_configModel->updateItem(row, id, name);
    setCurConfigName(name);
    updateGameConfigName(id, name);
    return true;
}

int ConfigureManager::lowestOtherSlot(int id) const
{
    int lowest = -1;
    for (int other : m_configIds) {
        if (other != id && (lowest == -1 || other < lowest))
            lowest = other;
    }
    return lowest;
}

bool ConfigureManager::deleteDeviceConfigInfo(int index)
{
    if (index < 0 || !m_configModel || index >= m_configModel->rowCount() || !m_device || m_busy)
        return false;
    const int id = m_configModel->idAt(index);

    if (id == m_curConfigId || id == m_defaultConfigID) {
        // The lowest remaining slot takes over, so deleting slot 0 never makes it default again.
        const int next = lowestOtherSlot(id);
        if (next == -1) {
            qCInfo(lcAccount) << "ConfigureManager::deleteDeviceConfigInfo(): the last slot is kept";
            return false;
        }
        if (!m_device->setDefaultConfig(next)) {
            showPrompt(QStringLiteral("error"), tr("Failed to set the current configuration"));
            return false;
        }
        m_curConfigId = next;
        setDefaultConfigID(next);
        setSelectedIndex(findConfigIndexById(next));
        setCurConfigName(nameOfId(next));
    }

    bool deleted = false;
    m_busy = true;
    for (int attempt = 1; attempt <= kDeleteAttempts && m_device; ++attempt) {
        if (m_device->deleteConfig(id)) {
            deleted = true;
            break;
        }
        if (attempt < kDeleteAttempts) {
            qCDebug(lcAccount).noquote()
                << QStringLiteral("删除失败，重试中... 尝试次数: ") + QString::number(attempt + 1);
            waitWithoutBlocking(kDeleteRetryMs);
        }
    }
    m_busy = false;
    if (!deleted) {
        qCInfo(lcAccount).noquote() << QStringLiteral("删除配置失败，已重试 4 次，退出删除操作");
        return false;
    }

    deleteGameConfigById(id);
    if (!m_configModel)
        return true;
    m_configModel->removeItem(findConfigIndexById(id));
    m_configIds.remove(id);
    setSelectedIndex(findConfigIndexById(m_curConfigId));
    setDefaultIndex(findConfigIndexById(m_defaultConfigID));
    changeTip();
    return true;
}

int ConfigureManager::getDeviceCurConfig()
{
    if (!m_device)
        return -1;
    int id = dataMap(m_device->getCurConfig()).value(QStringLiteral("ConfigID")).toInt();
    if (editionOffsetApplies()) {
        m_device->setCurConfigID(id + 5);
        id += 5;
    }
    return id;
}

int ConfigureManager::getDeviceDefaultConfigID()
{
    if (!m_device)
        return -1;
    return dataMap(m_device->getDefaultConfig()).value(QStringLiteral("ID")).toInt();
}

QVariantMap ConfigureManager::getDeviceSupportParaInfo()
{
    return m_device ? m_device->getDeviceParameter() : QVariantMap();
}

void ConfigureManager::changeTip()
{
    if (dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt() <= 1)
        return;
    m_clock.singleShot(kTipDelayMs, this, [this] { emit changeConfigureTip(); });
}

void ConfigureManager::slotResDefaultSet()
{
    m_configIds.clear();
    setCurConfigName(QStringLiteral(""));
}

void ConfigureManager::onLogStateChanged(int permission, bool in)
{
    Q_UNUSED(in)
    if (permission != 3 && (m_configType == 1 || m_configType == 2))
        emit emitGetDeviceConfigInfo();
}
