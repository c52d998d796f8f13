#include "device/devicelistmanager.h"

#include "config/configmanager.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/devicereply.h"
#include "core/loginstate.h"
#include "device/audiodriverinstaller.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceicons.h"
#include "device/deviceinfo.h"
#include "device/devicelog.h"
#include "device/devicemodel.h"
#include "device/homeadfetcher.h"
#include "device/loginprofileswitcher.h"
#include "platform/os/systempower.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QRegularExpression>

namespace
{

// Settle times of the hardware before it answers what it carries.
constexpr int kBleSettleMs = 1000;
constexpr int kReceiverSettleMs = 300;

const QString kWired = QStringLiteral("wired");
const QString kWireless = QStringLiteral("wireless");

// Devices listed by the library that the home page never shows: bare receivers, the library's
// pairing placeholders and entries without a product id.
bool isHidden(const DeviceDataInfo &rec)
{
    static const QStringList names{QStringLiteral("TelinkKB 2.4G"), QStringLiteral("AIKeyboard"),
                                   QStringLiteral("TelinkMS 2.4G")};
    return rec.deviceType == 2 || names.contains(rec.deviceName) || rec.pid == QLatin1String("0") ||
           rec.pid.isEmpty();
}

// A station shows the device it carries as that device: 5 becomes a mouse, 6 a headset.
int carriedType(int type)
{
    if (type == 5)
        return 1;
    if (type == 6)
        return 3;
    return type;
}

// Model names may carry a suffix after "_" in the device map.
QString shortName(QString name)
{
    return name.remove(QRegularExpression(QStringLiteral("_.*")));
}

QString hexKey(int pid)
{
    return QString::number(pid, 16);
}

// The picture name of a model; the name itself when it has no profile.
QString imageName(const QString &deviceName)
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(deviceName, &profile)) {
        qCDebug(lcDevice) << "loadDeviceConfig(): Failed.";
        return deviceName;
    }
    return profile.value(QStringLiteral("image"))
        .toObject()
        .value(QStringLiteral("src"))
        .toString(QStringLiteral(""));
}

QString deviceImageSource(const QString &deviceName)
{
    return QStringLiteral("qrc:/Image/Device/") + imageName(deviceName) + QStringLiteral(".png");
}

void replaceRow(DeviceModel &model, const DeviceDataInfo &info)
{
    for (int i = 0; i < model.count(); ++i) {
        if (model.deviceAt(i).devicePath == info.devicePath) {
            model.updateDevice(i, info);
            return;
        }
    }
}

using DeviceReply::dataMap;

} // namespace

DeviceListManager::DeviceListManager(const DeviceServices &services, DeviceHandler &devices,
                                     DeviceModel &model, const Parts &parts, QObject *parent)
    : QObject(parent), m_settings(services.settings), m_login(services.login),
      m_converters(services.converters), m_clock(services.clock ? *services.clock : Clock::system()),
      m_devices(devices), m_model(model), m_parts(parts)
{
    DeviceDataInfo::registerMetaType();
    connect(&m_devices, &DeviceHandler::emitDeviceListChanged, this,
            &DeviceListManager::slotDeviceListChanged);
    connect(&m_devices, &DeviceHandler::updateDeviceDataInfo, this,
            &DeviceListManager::slotDeviceDataChanged);
    connect(&m_devices, &DeviceHandler::updateInternetDeviceDataInfo, this,
            &DeviceListManager::slotInternetDeviceDataChanged);
    connect(&m_devices, &DeviceHandler::deleteDeviceConfig, this, &DeviceListManager::slotDeleteDeviceConfig);
    connect(&m_devices, &DeviceHandler::devicePairChanged, this, &DeviceListManager::deviceDisconnection);
    if (m_parts.audioDriver)
        connect(m_parts.audioDriver, &AudioDriverInstaller::audioDriverNeedRestart, this,
                &DeviceListManager::audioDriverNeedRestart);
}

DeviceListManager::~DeviceListManager() = default;

void DeviceListManager::start()
{
    if (m_parts.ads)
        m_parts.ads->fetch();
}

// --- Properties --------------------------------------------------------------------------------

void DeviceListManager::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
    loadDeviceParams();
}

void DeviceListManager::setProductSeries(const QString &series)
{
    if (m_productSeries == series)
        return;
    m_productSeries = series;
    emit productSeriesChanged();
}

void DeviceListManager::setConfigType(int type)
{
    if (m_configType == type)
        return;
    m_configType = type;
    emit configTypeChanged();
}

// --- Small questions of the pages ----------------------------------------------------------------

void DeviceListManager::setCurrentPath(QString path)
{
    m_currentPath = path;
}

void DeviceListManager::setIsFilterDevices(bool isFilterDevices)
{
    m_devices.setIsFilterDevices(isFilterDevices);
}

QString DeviceListManager::getDeviceImg(QString deviceName)
{
    return imageName(deviceName);
}

QString DeviceListManager::currentProfileName() const
{
    return m_parts.profilePanel ? m_parts.profilePanel->curConfigName() : QStringLiteral("");
}

QString DeviceListManager::reCurConfigure()
{
    return currentProfileName();
}

QVariantMap DeviceListManager::loadDeviceParams(const QString &deviceName)
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(deviceName, &profile)) {
        qCDebug(lcDevice) << "DeviceListManager::loadDeviceParams(): Failed.";
        qCDebug(lcDevice).noquote() << DeviceProfile::profilePath(deviceName);
        return {};
    }
    return {{QStringLiteral("productSeries"), profile.value(QStringLiteral("productSeries")).toString()},
            {QStringLiteral("configType"), profile.value(QStringLiteral("configType")).toInt()}};
}

void DeviceListManager::loadDeviceParams()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_model.count())
        return;
    const QVariantMap params = loadDeviceParams(m_model.deviceAt(m_currentIndex).deviceName);
    if (params.isEmpty())
        return;
    setProductSeries(params.value(QStringLiteral("productSeries")).toString());
    setConfigType(params.value(QStringLiteral("configType")).toInt());
}

void DeviceListManager::restartComputer()
{
    if (m_parts.power)
        m_parts.power->restartComputer();
}

// --- Device list rebuild -------------------------------------------------------------------------

void DeviceListManager::relayChanges(BaseDevice *device)
{
    // Disconnected first: a device that survives several rebuilds relays each change once.
    disconnect(device, &BaseDevice::emitRTChange, this, &DeviceListManager::rtChanged);
    disconnect(device, &BaseDevice::emitConfigChange, this, &DeviceListManager::emitConfigChange);
    disconnect(device, &BaseDevice::emitDpiChange, this, &DeviceListManager::emitDpiChange);
    disconnect(device, &BaseDevice::emitReturnRateChange, this, &DeviceListManager::emitReturnRateChange);
    connect(device, &BaseDevice::emitConfigChange, this, &DeviceListManager::emitConfigChange);
    connect(device, &BaseDevice::emitRTChange, this, &DeviceListManager::rtChanged);
    connect(device, &BaseDevice::emitDpiChange, this, &DeviceListManager::emitDpiChange);
    connect(device, &BaseDevice::emitReturnRateChange, this, &DeviceListManager::emitReturnRateChange);
}

namespace
{
// What the wrapper learnt from its device during a settle wait stays in the row the rebuild writes.
void keepLiveFields(DeviceDataInfo *record, const DeviceDataInfo &live)
{
    record->isOpen = live.isOpen;
    record->batteryValue = live.batteryValue;
    record->batteryStatus = live.batteryStatus;
}
} // namespace

// The rebuild keeps the order of steps and their settle waits, but a wait is spent in a timer
// and not asleep on the window's thread: the window keeps drawing and taking input meanwhile. A new
// device list drops the steps a rebuild still had to go and starts over.
void DeviceListManager::slotDeviceListChanged()
{
    m_rebuild = Rebuild{};
    m_rebuild.generation = ++m_rebuildGeneration;
    m_rebuild.devices = m_devices.getDeviceInfoList();
    m_model.clear();
    continueRebuild(m_rebuild.generation, RebuildStep::Row);
}

void DeviceListManager::continueRebuild(quint64 generation, RebuildStep step)
{
    if (generation != m_rebuildGeneration)
        return;
    Rebuild &r = m_rebuild;
    const auto waitThen = [this, generation](int ms, RebuildStep next) {
        m_clock.singleShot(ms, this, [this, generation, next] { continueRebuild(generation, next); });
    };

    while (r.index < r.devices.size()) {
        DeviceInfo *info = r.devices.at(r.index).data();
        BaseDevice *dev = info ? info->getDevice() : nullptr;
        // A device gone during a wait is passed over like one that had none.
        if (!dev)
            step = RebuildStep::Next;

        switch (step) {
        case RebuildStep::Row: {
            DeviceDataInfo rec = info->getDeviceDataInfo();
            rec.typeImageSource = QStringLiteral("qrc:/Image/Icon/") +
                                  DeviceIcons::typeIconName(rec.deviceType, rec.connectType);
            if (isHidden(rec)) {
                step = RebuildStep::Next;
                break;
            }
            rec.imageSource = deviceImageSource(rec.deviceName);
            info->setDeviceDataInfo(rec);
            m_model.appendDevice(rec);
            relayChanges(dev);
            if (rec.devicePath == m_currentPath)
                r.openedFound = true;

            if (rec.connectType == kWireless && rec.deviceType == 0 &&
                !rec.deviceName.contains(QLatin1String("N200diy")))
                dev->initWirelessKeyboard();
            r.record = rec;
            if (rec.connectType == QLatin1String("ble")) {
                waitThen(kBleSettleMs, RebuildStep::AfterBleSettle);
                return;
            }
            step = RebuildStep::Carried;
            break;
        }
        case RebuildStep::AfterBleSettle: {
            keepLiveFields(&r.record, info->getDeviceDataInfo());
            QVariantMap m = dev->getDeviceInfo();
            m.insert(QStringLiteral("DeviceName"), r.record.deviceName);
            dev->setDeviceInfo(m);
            info->setDeviceDataInfo(r.record);
            step = RebuildStep::Carried;
            break;
        }
        case RebuildStep::Carried: {
            const DeviceDataInfo &rec = r.record;
            if (rec.deviceName.contains(QLatin1String("ZW1")) ||
                rec.deviceName.contains(QLatin1String("ZW5")))
                if (m_parts.audioDriver)
                    m_parts.audioDriver->runStep(rec.deviceName);
            if (rec.deviceName.contains(QLatin1String("XUB700")) &&
                (m_login ? m_login->permission() : 3) != 3)
                dev->enterConfigMode();

            const bool station = rec.deviceType == 5 || rec.deviceType == 6;
            if ((rec.connectType == kWireless &&
                 (rec.deviceName.contains(QLatin1String("NQF3")) || station)) ||
                (rec.connectType != kWireless && station)) {
                waitThen(kReceiverSettleMs, RebuildStep::AfterReceiverSettle);
                return;
            }
            if (rec.connectType == kWired)
                applyLoginProfileOffset(dev);
            step = RebuildStep::Quirks;
            break;
        }
        case RebuildStep::AfterReceiverSettle:
            keepLiveFields(&r.record, info->getDeviceDataInfo());
            showCarriedDevice(info, r.record);
            step = RebuildStep::Quirks;
            break;
        case RebuildStep::Quirks:
            // The test firmware of this model starts without sensor modes and report rate.
            if (r.record.deviceName.contains(QLatin1String("XUW368MAXTest"))) {
                dev->setSensorMode(3, 3);
                dev->setSensorMode(4, 3);
                dev->setReturnRate(0, 3);
            }
            step = RebuildStep::Next;
            break;
        case RebuildStep::Next:
            ++r.index;
            step = RebuildStep::Row;
            break;
        }
    }

    // The session offers the Overview button while anything is attached, a bare receiver too.
    emit rebuilt(!r.devices.isEmpty());
    const bool openedFound = r.openedFound;
    m_rebuild = Rebuild{};
    if (m_parts.ads)
        m_parts.ads->fetch();
    if (!openedFound)
        emit deviceDisconnection();
    emit deviceListChanged();
}

// A receiver or station that carries a wireless device shows that device in its row.
void DeviceListManager::showCarriedDevice(DeviceInfo *info, DeviceDataInfo &rec)
{
    BaseDevice *dev = info->getDevice();
    const QVariantMap screen = dev->getScreenInfo();
    const QVariantMap carried = dev->getMousePid();
    if (dataMap(screen).value(QStringLiteral("isScreen")).toBool())
        dev->initScreen();
    if (!DeviceReply::ok(carried, DeviceReply::Success::CodeOne))
        return;

    const int mousePid = dataMap(carried).value(QStringLiteral("mousePid")).toInt();
    const QVariantMap names = m_devices.getDeviceMap();
    const QString key = hexKey(mousePid);
    if (names.contains(key)) {
        const QString realName = names.value(key).toString();
        rec.oldDeviceName = rec.deviceName;
        rec.oldDeviceType = rec.deviceType;
        rec.deviceName = shortName(realName);
        rec.imageSource = deviceImageSource(rec.deviceName);

        QVariantMap m = dev->getDeviceInfo();
        m.insert(QStringLiteral("OldName"), rec.oldDeviceName);
        m.insert(QStringLiteral("OldDeviceType"), rec.oldDeviceType);
        m.insert(QStringLiteral("DeviceName"), rec.deviceName);
        m.insert(QStringLiteral("Pid"), mousePid);
        if (carriedType(rec.deviceType) != rec.deviceType) {
            rec.deviceType = carriedType(rec.deviceType);
            m.insert(QStringLiteral("DeviceType"), rec.deviceType);
        }
        rec.connectType = kWireless;
        rec.typeImageSource =
            QStringLiteral("qrc:/Image/Icon/") + DeviceIcons::typeIconName(rec.deviceType, kWireless);
        m.insert(QStringLiteral("DeviceRealName"), realName);
        dev->setDeviceInfo(m);
        info->setDeviceDataInfo(rec);
        replaceRow(m_model, rec);
    }
    applyLoginProfileOffset(dev);
}

void DeviceListManager::applyLoginProfileOffset(BaseDevice *device)
{
    if (m_parts.loginProfiles)
        m_parts.loginProfiles->applyLoginProfileOffset(device);
}

// --- Changes reported by the devices -------------------------------------------------------------

void DeviceListManager::slotDeviceDataChanged(DeviceDataInfo dataInfo)
{
    emit trayDeviceInfo(dataInfo);
    for (int i = 0; i < m_model.count(); ++i) {
        if (m_model.get(i).value(QStringLiteral("devicePath")).toString() != dataInfo.devicePath)
            continue;
        m_model.setDataAt(i, dataInfo.batteryValue, DeviceModel::BatteryValueRole);
        m_model.setDataAt(i, dataInfo.batteryStatus, DeviceModel::BatteryStatusRole);
    }
}

void DeviceListManager::slotInternetDeviceDataChanged(DeviceDataInfo info, int pid, bool connectStatus)
{
    ConfigEngine *engine = m_settings.data();
    const QList<QPointer<DeviceInfo>> devices = m_devices.getDeviceInfoList();
    auto findDevice = [&devices](auto matches) -> DeviceInfo * {
        for (const QPointer<DeviceInfo> &wrapper : devices) {
            if (wrapper && wrapper->getDevice() && matches(wrapper->getDeviceDataInfo()))
                return wrapper.data();
        }
        return nullptr;
    };

    if (connectStatus) {
        if (pid == 0) {
            if (engine)
                engine->setValue(QStringLiteral("battery"), -1);
            return;
        }
        const QVariantMap names = m_devices.getDeviceMap();
        const QString key = hexKey(pid);
        if (names.contains(key)) {
            info.deviceName = shortName(names.value(key).toString());
            info.imageSource = deviceImageSource(info.deviceName);
        }
        for (const DeviceDataInfo &row : m_model.deviceList()) {
            if (row.devicePath == info.devicePath && row.deviceName == info.deviceName)
                return; // already shown
        }
        if (DeviceInfo *target = findDevice([&info](const DeviceDataInfo &d) { return d.pid == info.pid; })) {
            BaseDevice *dev = target->getDevice();
            QVariantMap m = dev->getDeviceInfo();
            if (info.oldDeviceType != 5 && info.oldDeviceType != 6) {
                info.oldDeviceName = m.value(QStringLiteral("DeviceName")).toString();
                info.oldDeviceType = m.value(QStringLiteral("DeviceType")).toInt();
            }
            m.insert(QStringLiteral("OldName"), info.oldDeviceName);
            m.insert(QStringLiteral("OldDeviceType"), info.oldDeviceType);
            m.insert(QStringLiteral("DeviceName"), info.deviceName);
            m.insert(QStringLiteral("Pid"), pid);
            if (carriedType(info.deviceType) != info.deviceType) {
                info.deviceType = carriedType(info.deviceType);
                m.insert(QStringLiteral("DeviceType"), info.deviceType);
            }
            info.connectType = kWireless;
            info.typeImageSource =
                QStringLiteral("qrc:/Image/Icon/") + DeviceIcons::typeIconName(info.deviceType, kWireless);
            if (names.contains(key))
                m.insert(QStringLiteral("DeviceRealName"), names.value(key));
            dev->setDeviceInfo(m);
            target->setDeviceDataInfo(info);
            applyLoginProfileOffset(dev);
        }
    } else if (info.oldDeviceType == 5 || info.oldDeviceType == 6) {
        info.deviceName = info.oldDeviceName;
        info.deviceType = info.oldDeviceType;
        info.imageSource = deviceImageSource(info.deviceName);
        if (DeviceInfo *target = findDevice(
                [&info](const DeviceDataInfo &d) { return d.oldDeviceName == info.oldDeviceName; })) {
            BaseDevice *dev = target->getDevice();
            QVariantMap m = dev->getDeviceInfo();
            m.insert(QStringLiteral("DeviceName"), info.deviceName);
            m.insert(QStringLiteral("DeviceRealName"), info.deviceName);
            m.insert(QStringLiteral("DeviceType"), info.deviceType);
            m.insert(QStringLiteral("OldName"), QStringLiteral(""));
            m.insert(QStringLiteral("OldDeviceType"), -1);
            m.insert(QStringLiteral("Pid"), QStringLiteral(""));
            dev->setDeviceInfo(m);
            target->setDeviceDataInfo(info);
        }
        info.oldDeviceName = QStringLiteral("");
        info.oldDeviceType = -1;
        info.connectType = kWired;
        info.typeImageSource =
            QStringLiteral("qrc:/Image/Icon/") + DeviceIcons::typeIconName(info.deviceType, kWired);
    }

    replaceRow(m_model, info);
    if (engine)
        engine->setValue(QStringLiteral("battery"), info.batteryValue);
    loadDeviceParams();
    emit deviceImgChanged();
}

void DeviceListManager::slotDeleteDeviceConfig(QString deviceName, int configID)
{
    Q_UNUSED(configID)
    ConfigManager *converter = m_converters ? m_converters->configManager() : nullptr;
    // The notice names its own device; the profile name belongs to the open one.
    if (converter && converter->name() != deviceName) {
        qCInfo(lcDevice).noquote()
            << "DeviceListManager::slotDeleteDeviceConfig(): profile kept, the notice of" << deviceName
            << "is not about the open device" << converter->name();
    } else if (converter) {
        converter->deleteConfig(deviceName, currentProfileName());
    }
    emit profileDeleteNoticed();
}

// --- Collaborators' parts of the page -----------------------------------------------------------

void DeviceListManager::initCurConfig()
{
    if (m_parts.loginProfiles)
        m_parts.loginProfiles->initCurConfig();
}
