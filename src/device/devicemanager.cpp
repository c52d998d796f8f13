#include "device/devicemanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/devicereply.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/mqmllistmodel.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "core/setifchanged.h"
#include "core/updatemanager.h"
#include "core/version.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicelog.h"
#include "device/interactivemanager.h"
#include "device/overviewmanager.h"
#include "device/sessionmanagertable.h"
#include "device/stationoverviewmanager.h"
#include "device/versionsread.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickView>
#include <QThread>

namespace
{
using DeviceReply::number;
using DeviceReply::text;

// Modules that open by default for a device type; other types keep the page they have.
int defaultPageIndex(int deviceType)
{
    switch (deviceType) {
    case 0:
        return 0;
    case 1:
        return 20;
    case 5:
        return 25;
    default:
        return -1;
    }
}

constexpr unsigned long kVersionReadSettleMs = 200;
constexpr unsigned long kFailNumberSettleMs = 200;
} // namespace

DeviceManager::DeviceManager(const DeviceServices &services, DeviceHandler *handler, ReadDataHandler *tasks,
                             std::shared_ptr<PointerSettings> pointer, QObject *parent)
    : QObject(parent), m_view(services.view), m_publisher(services.publisher), m_settings(services.settings),
      m_login(services.login), m_converters(services.converters), m_sessions(services.sessions),
      m_clock(services.clock), m_handler(handler), m_tasks(tasks), m_prompt(services.prompt),
      m_language(services.language), m_pointer(pointer)
{
    m_updateManager = new UpdateManager(this);
    m_overviewManager = new OverviewManager(services.settings, std::move(pointer), this);
    m_stationOverviewManager = new StationOverviewManager(this);
    publish(QStringLiteral("overview_manager"), m_overviewManager);
    publish(QStringLiteral("station_overview_manager"), m_stationOverviewManager);
    if (m_tasks) {
        m_tasks->bind(DeviceReads::firmwareVersions, this, &DeviceManager::emitGetFwVersion, this,
                      &DeviceManager::onGetFwVersion);
        connect(m_tasks, &ReadDataHandler::writeProgressChanged, this,
                &DeviceManager::onWriteProgressChanged);
        connect(m_tasks, &ReadDataHandler::writeDataError, this, &DeviceManager::onWriteDataError);
    }
    // A rebuild of the list is where a device that left is released.
    if (m_handler)
        connect(m_handler, &DeviceHandler::emitDeviceListChanged, this,
                &DeviceManager::dropSessionOfGoneDevice);

    // QML guards the per-type names; they must exist, as null, before any session.
    for (const QString &name : contextNames())
        publish(name, nullptr);
}

DeviceManager::~DeviceManager()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_pairings))
        disconnect(connection);
    m_pairings.clear();
    deleteManagers(false);
    delete m_barTitleProxy.data();
}

const QStringList &DeviceManager::contextNames()
{
    static const QStringList names{
        QStringLiteral("kb_service_manager"),     QStringLiteral("kb_lighting_manager"),
        QStringLiteral("kb_performance_manager"), QStringLiteral("kb_travelDistance_manager"),
        QStringLiteral("kb_remap_manager"),       QStringLiteral("kb_set_manager"),
        QStringLiteral("ms_service_manager"),     QStringLiteral("ms_dpi_manager"),
        QStringLiteral("ms_performance_manager"), QStringLiteral("ms_remap_manager"),
        QStringLiteral("ms_parameter_manager"),   QStringLiteral("ms_set_manager"),
        QStringLiteral("ms_crossScreen_manager"), QStringLiteral("sr_device_manager"),
        QStringLiteral("st_lighting_manager"),    QStringLiteral("st_setting_manager"),
        QStringLiteral("sound_effects_manager"),  QStringLiteral("hp_audio_manager"),
        QStringLiteral("hp_surround_manager"),    QStringLiteral("hp_microphone_manager"),
        QStringLiteral("hp_settings_manager"),
    };
    return names;
}

// --- Session ------------------------------------------------------------------------------------

bool DeviceManager::initDevice(QVariantMap row)
{
    unbindingSignal();
    releaseManagers();

    setDeviceName(text(row, "deviceName"));
    setDeviceType(number(row, "deviceType"));
    if (m_stationEnter) {
        // The station the row's device sits on, through the same device object.
        setDeviceName(text(row, "oldDeviceName"));
        setDeviceType(number(row, "oldDeviceType"));
        setStationEnter(false);
    }

    if (!findDevice(text(row, "devicePath"))) {
        qCDebug(lcDevice) << "*********getDevice  error*********" << row;
        emit initFailed();
        return false;
    }
    BaseDevice *device = m_device;
    m_sessionDevice = device;
    m_sessionHeld = true;
    m_sessionGone = connect(device, &QObject::destroyed, this, &DeviceManager::dropSessionOfGoneDevice);

    setChipType(number(device->getDeviceInfo(), "ChipType"));
    m_resDefaultSetRelay =
        connect(device, &BaseDevice::emitResDefaultSet, this, &DeviceManager::emitResDefaultSet);
    setInited(true);
    if (m_tasks)
        m_tasks->setDevice(device);
    if (m_converters)
        m_converters->createConfigManager(number(row, "deviceType"), text(row, "deviceName"),
                                          number(device->getDeviceInfo(), "ChipType"), m_tasks);

    if (!openStoredProfile(device))
        return false;

    if (!createManagers(device)) {
        qCDebug(lcDevice) << "*********m_deviceType  error*********:" << m_deviceType;
        emit initFailed();
        return false;
    }

    m_failNumberRelay = connect(device, &BaseDevice::emitFailNumber, this, &DeviceManager::onFailNumber);
    return true;
}

bool DeviceManager::openStoredProfile(BaseDevice *device)
{
    const bool hasProfile = m_deviceType == 0 || m_deviceType == 1 || m_deviceType == 6;
    if (!hasProfile || m_deviceName == QLatin1String("ZK8 TL"))
        return true;

    const QVariantMap reply = device->getCurConfig();
    if (!DeviceReply::ok(reply, DeviceReply::Success::CodeOne)) {
        qCDebug(lcDevice) << "curConfig:" << text(reply, "msg");
        return true;
    }
    const QVariantMap current = reply.value(QStringLiteral("DataMap")).toMap();
    int id = number(current, "ConfigID");
    if (QLatin1String(AppEdition) == QLatin1String("Zizivivaz")) {
        // Logged-in users have their own profiles five places further on.
        if (m_login && m_login->loginSuccess() && m_login->permission() != 3 &&
            number(device->getDeviceInfo(), "ChipType") == 11) {
            id += 5;
            device->setCurConfigID(id);
            emit logStateChanged(m_login->permission(), true);
        }
    }
    const QString idText = text(current, "ConfigID");
    QString name = device->getConfigName(id);

    ConfigManager *converter = m_converters ? m_converters->configManager() : nullptr;
    if (!converter)
        return true;
    if (name.isEmpty()) {
        const QVariantMap list = device->getConfigInfo();
        if (!DeviceReply::ok(list, DeviceReply::Success::CodeNonZero)) {
            qCDebug(lcDevice) << "*********getConfigInfo  error*********";
            emit initFailed();
            return false;
        }
        for (const QVariant &entry : list.value(QStringLiteral("DataList")).toList()) {
            const QVariantMap config = entry.toMap();
            if (number(config, "ID") == idText.toInt())
                name = text(config, "Name");
        }
    }
    converter->createDeviceConfig(name);
    return true;
}

bool DeviceManager::createManagers(BaseDevice *device)
{
    if (m_deviceType < 0 || m_deviceType > 6 || m_deviceType == 2)
        return false;
    const SessionManagerTable::Factory factory =
        m_sessions ? m_sessions->find(m_deviceType, m_deviceName) : SessionManagerTable::Factory();
    if (!factory)
        return true; // the family's pages are not there yet: the shell shows placeholders

    SessionServices services;
    services.view = m_view;
    services.handler = m_handler;
    services.device = device;
    services.prompt = m_prompt;
    services.language = m_language;
    services.tasks = m_tasks;
    services.deviceName = m_deviceName;
    services.connectType = m_connectType;
    services.session = this;
    services.pointer = m_pointer;
    services.inputHook = m_inputHook;
    services.publisher = m_publisher;
    services.settings = m_settings;
    services.login = m_login;
    services.converters = m_converters;
    services.clock = m_clock;

    SessionManagerSet made;
    factory(services, made);
    for (const auto &manager : made.published()) {
        if (!manager.second || !contextNames().contains(manager.first)) {
            qCCritical(lcDevice).noquote()
                << "DeviceManager::createManagers() not published:" << manager.first;
            continue;
        }
        m_managers.append(manager);
        publish(manager.first, manager.second);
    }
    m_pairings += made.connectPairings();
    return true;
}

void DeviceManager::unbindingSignal()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_pairings))
        disconnect(connection);
    m_pairings.clear();
    disconnect(m_failNumberRelay);
    disconnect(m_resDefaultSetRelay);
}

void DeviceManager::releaseManagers()
{
    setInited(false);
    deleteManagers(true);
    disconnect(m_sessionGone);
    m_sessionDevice.clear();
    m_sessionHeld = false;
}

void DeviceManager::deleteManagers(bool deferred)
{
    // In the order of the names: keyboard, mouse, station, headset.
    for (const QString &name : contextNames()) {
        for (int i = 0; i < m_managers.size(); ++i) {
            if (m_managers.at(i).first != name)
                continue;
            QObject *manager = m_managers.at(i).second;
            m_managers.removeAt(i);
            if (!manager)
                break;
            // QML must never reach a manager on its way out, nor it the task engine.
            publish(name, nullptr);
            if (m_tasks) {
                disconnect(m_tasks, nullptr, manager, nullptr);
                disconnect(manager, nullptr, m_tasks, nullptr);
            }
            disconnect(this, nullptr, manager, nullptr);
            if (deferred)
                manager->deleteLater();
            else
                delete manager;
            break;
        }
    }
    for (const auto &manager : qAsConst(m_managers)) {
        if (manager.second)
            deferred ? manager.second->deleteLater() : delete manager.second.data();
    }
    m_managers.clear();
}

void DeviceManager::dropSessionOfGoneDevice()
{
    const bool sessionGone = m_sessionHeld && (!m_sessionDevice || m_sessionDevice->isReleased());
    const bool deviceGone = m_deviceHeld && (!m_device || m_device->isReleased());
    if (sessionGone) {
        unbindingSignal();
        releaseManagers();
    }
    if (deviceGone) {
        m_deviceHeld = false;
        m_device.clear();
        if (m_tasks) {
            m_tasks->setDevice(nullptr);
            m_tasks->clearTaskQueue();
        }
    }
}

bool DeviceManager::findDevice(const QString &path)
{
    if (!m_handler)
        return false;
    for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
        if (!info || info->getDeviceDataInfo().devicePath != path)
            continue;
        BaseDevice *device = info->getDevice();
        if (!device || device->isReleased())
            continue;
        setCurrentDevice(device);
        return true;
    }
    return false;
}

void DeviceManager::setCurrentDevice(BaseDevice *device)
{
    if (m_device != device) {
        disconnect(m_deviceGone);
        m_deviceGone = connect(device, &QObject::destroyed, this, &DeviceManager::dropSessionOfGoneDevice);
    }
    m_device = device;
    m_deviceHeld = true;
}

BaseDevice *DeviceManager::currentDevice() const
{
    return m_device;
}

void DeviceManager::publish(const QString &name, QObject *object)
{
    if (!m_publisher)
        return;
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_publisher->publish(name, object);
}

QObject *DeviceManager::publishedManager(const QString &name) const
{
    for (const auto &manager : m_managers) {
        if (manager.first == name)
            return manager.second;
    }
    return nullptr;
}

int DeviceManager::permission() const
{
    return m_login ? m_login->permission() : 3;
}

// --- Stored-profile write -------------------------------------------------------------------------

bool DeviceManager::writeDeviceData()
{
    if (m_syncWriteRunning)
        return false;
    ConfigManager *converter = m_converters ? m_converters->configManager() : nullptr;
    if (!converter || !converter->syncPending())
        return false;
    const QVariantMap map = converter->loadConfig(QString());
    if (map.isEmpty())
        return false;
    m_syncWriteRunning = true;
    emit converter->writeDeviceData(map, 1);
    return true;
}

void DeviceManager::onWriteProgressChanged(int percent, const QString &, int writeType)
{
    // Downloaded profiles report to the profile manager.
    if (writeType == 0)
        return;
    emit progressChanged(percent);
    if (percent == 100) {
        m_syncWriteRunning = false;
        if (ConfigManager *converter = m_converters ? m_converters->configManager() : nullptr)
            converter->setSyncPending(false);
    }
}

void DeviceManager::onWriteDataError(const QString &)
{
    m_syncWriteRunning = false;
    emit errorOccur();
}

void DeviceManager::onFailNumber(int failNumber)
{
    if (m_tasks)
        m_tasks->clearTaskQueue();
    if (failNumber > 0)
        emit emitFailNumber(failNumber);
    QThread::msleep(kFailNumberSettleMs);
    if (m_handler)
        m_handler->clearDeviceList();
}

// --- Version rules --------------------------------------------------------------------------------

bool DeviceManager::isNewerVersion(const QString &a, const QString &b)
{
    return Version::isNewer(a, b);
}

void DeviceManager::requiresForcedUpgrade()
{
    if (m_chipType == 6 || m_chipType == 11 || m_deviceType == 0) {
        qCDebug(lcDevice) << "m_chipType: " << m_chipType << " m_deviceType: " << m_deviceType;
        setIsForceUpgrade(false);
        qCDebug(lcDevice) << "requiresForceUpgrade error";
        return;
    }
    if (m_fwVersion.isEmpty())
        return;
    m_fwVersion.remove(QLatin1Char('V'));
    qCDebug(lcDevice) << "requiresForcedUpgrade fwVersion: " << m_fwVersion;
    // Firmware older than 0.35 must be upgraded before the device is used.
    setIsForceUpgrade(isNewerVersion(QStringLiteral("0.35"), m_fwVersion));
}

void DeviceManager::clearFirmwareState()
{
    m_fwVersion.clear();
    m_transparentVersion.clear();
    m_dongleVersion.clear();
    m_dongleTransVersion.clear();
    setIsForceUpgrade(false);
    setIsDeviceResponsive(false);
}

QString DeviceManager::receiverKindFor(int wirelessChipType, int deviceType, const QString &deviceName)
{
    switch (wirelessChipType) {
    case 0:
        if (deviceType == 0)
            return QStringLiteral("Dongle_Realtek");
        if (deviceType == 1)
            return QStringLiteral("Dongle_Realtek_mouse");
        return QString();
    case 12:
        return deviceType == 3 ? QStringLiteral("Dongle_Bolutek") : QString();
    case 2:
        return deviceType == 0 ? QStringLiteral("Dongle_Telink") : QString();
    case 3:
        return QStringLiteral("Dongle_NordicH20");
    case 17:
        return QStringLiteral("Dongle_NordicLM20");
    case 4:
        return QStringLiteral("Dongle_NearLink");
    case 11:
        return deviceName.contains(QLatin1String("XUW")) ? QStringLiteral("Dongle_XUTL3")
                                                         : QStringLiteral("Dongle_NordicL5");
    case 7:
        return deviceName.contains(QLatin1String("AI")) ? QStringLiteral("Dongle_Telink_MSAI")
                                                        : QStringLiteral("Dongle_Telink82");
    case 9: {
        static const QStringList gameModels{QStringLiteral("ZK7PRO"), QStringLiteral("ZK7PRO MINI"),
                                            QStringLiteral("ZK7AIR LITE"), QStringLiteral("N500PRO")};
        return gameModels.contains(deviceName) ? QStringLiteral("Dongle_Nordic52_Game")
                                               : QStringLiteral("Dongle_Nordic52");
    }
    case 10:
        return QStringLiteral("Dongle_NearLink21E");
    default:
        return QString();
    }
}

void DeviceManager::checkForUpdate(QVariantMap map)
{
    setFirmwareUpdated(false);
    setDongleUpdated(false);
    setIsForceUpgrade(false);
    setIsDeviceResponsive(false);
    // A download of an earlier check that completes later is no longer heard.
    disconnect(m_updateManager, &UpdateManager::downloadFinished, this, nullptr);

    // A list change passes through an empty selection: no device is read for it.
    const QString path = text(map, "devicePath");
    if (path.isEmpty() || !m_handler)
        return;
    DeviceInfo *found = nullptr;
    for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
        if (info && info->getDeviceDataInfo().devicePath == path && info->getDevice() &&
            !info->getDevice()->isReleased()) {
            found = info;
            break;
        }
    }
    if (!found)
        return;
    const DeviceDataInfo record = found->getDeviceDataInfo();
    BaseDevice *device = found->getDevice();
    setCurrentDevice(device);
    m_deviceName = record.deviceName; // deliberately without deviceNameChanged
    m_checkedDeviceType = record.deviceType;

    if (m_deviceName == QLatin1String("NQF3"))
        return;

    const QVariantMap info = device->getDeviceInfo();
    m_realName = text(info, "DeviceRealName");
    setChipType(number(info, "ChipType"));
    m_oldDeviceType = info.contains(QStringLiteral("OldDeviceType")) ? number(info, "OldDeviceType") : -1;
    m_oldName = text(info, "OldName");
    m_wirelessChipType = number(info, "WirelessChipType");
    setConnectType(text(info, "ConnectType"));
    m_receiverKind = receiverKindFor(m_wirelessChipType, m_checkedDeviceType, m_deviceName);

    if (m_tasks)
        m_tasks->setDevice(device);
    // The device needs a moment after being addressed before its versions can be read.
    QThread::msleep(kVersionReadSettleMs);
    continueFirmwareCheck(device, info);
}

// --- Device page shell ----------------------------------------------------------------------------

QVariantList DeviceManager::moduleList()
{
    return InteractiveManager::getModuleList(m_deviceType, m_deviceName, m_chipType, m_connectType, m_device,
                                             permission());
}

void DeviceManager::setBarTitleModel(QAbstractListModel *model)
{
    auto *proxy = new MQmlListModel();
    proxy->setModel(model);
    delete m_barTitleProxy.data();
    m_barTitleProxy = proxy;

    const int page = defaultPageIndex(m_deviceType);
    if (page >= 0)
        setPageIndex(page);

    for (const QVariant &row : moduleList())
        m_barTitleProxy->appendItem(row.toMap());
    // The shell applies its entry position now that its rows exist.
    emit enterModuleIDChanged();
}

int DeviceManager::findPageIndex(int index)
{
    const QVariantList rows = moduleList();
    if (index < 0 || index >= rows.size())
        return -1;
    const QVariantMap row = rows.at(index).toMap();
    return row.contains(QStringLiteral("id_num")) ? number(row, "id_num") : 0;
}

int DeviceManager::findLastModuleID()
{
    return moduleList().size() - 1;
}

void DeviceManager::checkIfOverviewBtnVisible(int deviceType)
{
    switch (deviceType) {
    case 1:
        setVisible(m_deviceName != QLatin1String("NQF3"));
        break;
    case 0:
        setVisible(m_deviceName.contains(QLatin1String("N200diy")) ||
                   m_deviceName == QLatin1String("Y45 Air"));
        break;
    case 3:
        setVisible(false);
        break;
    default:
        break;
    }
}

void DeviceManager::clearSelectedKey()
{
    // The keyboard service manager belongs to the keyboard family; it is reached by name.
    if (QObject *service = publishedManager(QStringLiteral("kb_service_manager")))
        QMetaObject::invokeMethod(service, "unselectAllKeys");
}

// --- Properties -----------------------------------------------------------------------------------

void DeviceManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_deviceName, value))
        emit deviceNameChanged();
}

void DeviceManager::setDeviceType(int value)
{
    if (setIfChanged(m_deviceType, value))
        emit deviceTypeChanged();
}

void DeviceManager::setChipType(int value)
{
    if (setIfChanged(m_chipType, value))
        emit chipTypeChanged();
}

void DeviceManager::setConnectType(const QString &value)
{
    if (setIfChanged(m_connectType, value))
        emit connectTypeChanged();
}

void DeviceManager::setInited(bool value)
{
    if (setIfChanged(m_inited, value))
        emit initedChanged();
}

void DeviceManager::setStationEnter(bool value)
{
    if (setIfChanged(m_stationEnter, value))
        emit stationEnterChanged();
}

void DeviceManager::setVisible(bool value)
{
    if (setIfChanged(m_visible, value))
        emit visibleChanged();
}

void DeviceManager::setPageIndex(int value)
{
    if (setIfChanged(m_pageIndex, value))
        emit pageIndexChanged();
}

void DeviceManager::setEnterModuleID(int value)
{
    if (setIfChanged(m_enterModuleID, value))
        emit enterModuleIDChanged();
}

void DeviceManager::setPerformanceTest(bool value)
{
    if (setIfChanged(m_performanceTest, value))
        emit performanceTestChanged();
}

void DeviceManager::setFirmwareUpdated(bool value)
{
    if (setIfChanged(m_firmwareUpdated, value))
        emit firmwareUpdatedChanged();
}

void DeviceManager::setDongleUpdated(bool value)
{
    if (setIfChanged(m_dongleUpdated, value))
        emit dongleUpdatedChanged();
}

void DeviceManager::setIsForceUpgrade(bool value)
{
    if (setIfChanged(m_isForceUpgrade, value))
        emit isForceUpgradeChanged();
}

void DeviceManager::setIsDeviceResponsive(bool value)
{
    if (setIfChanged(m_isDeviceResponsive, value))
        emit isDeviceResponsiveChanged();
}
