#include "device/devicehandler.h"

#include "core/buildconstants.h"
#include "core/devicereply.h"
#include "device/devicelog.h"
#include "platform/os/devicepresence.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"

#include <QDebug>
#include <QMap>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

namespace
{

// The back end announces every change of the presence count (and so do the handler's own
// requests and its end), so the thread sleeps until one comes: an idle program never wakes it.
constexpr int kWaitForever = -1;

using DeviceReply::text;

// Models whose entries the application does not show.
bool isHiddenModel(const QString &shortName)
{
    static const QSet<QString> hidden{QStringLiteral("N50PRO"),  QStringLiteral("N50S"),
                                      QStringLiteral("N80PRO"),  QStringLiteral("N80S"),
                                      QStringLiteral("ZK70PRO"), QStringLiteral("XUW300")};
    return hidden.contains(shortName);
}

// Wireless names that a 4K receiver reports for a model also listed without the suffix.
bool isFourKName(const QString &name)
{
    static const QSet<QString> names{QStringLiteral("ZK7PRO-4K"), QStringLiteral("ZK7PRO MINI-4K"),
                                     QStringLiteral("ZK7AIR LITE-4K"), QStringLiteral("N500PRO-4K")};
    return names.contains(name);
}

bool isBle(const QVariantMap &entry)
{
    return text(entry, "connectType") == QLatin1String("ble");
}

} // namespace

int DeviceHandler::editionQueryType()
{
    return QStringLiteral(AppEdition) == QLatin1String("Zizivivaz") ? 2 : 1;
}

DeviceHandler::DeviceHandler(int configType, QObject *parent)
    : QThread(parent), m_queryDevice(std::make_unique<QueryDevice>(configType))
{
    setObjectName(QStringLiteral("DeviceHandler"));
    DeviceDataInfo::registerMetaType();
    connect(this, &DeviceHandler::deviceListChanged, this, &DeviceHandler::rebuildDeviceInfoList);
}

DeviceHandler::~DeviceHandler()
{
    m_running.storeRelease(0);
    DevicePresence::notifyChanged();
    wait();
    for (const QPointer<DeviceInfo> &info : qAsConst(m_deviceInfoList))
        delete info.data();
    m_deviceInfoList.clear();
}

void DeviceHandler::forceListRead()
{
    m_rememberedCount.storeRelease(0);
    m_readAgain.storeRelease(1);
    DevicePresence::notifyChanged();
}

void DeviceHandler::setScanEnabled(bool enabled)
{
    // Ask for the read before the loop can see the flag, so that resuming reads exactly once.
    if (enabled)
        forceListRead();
    m_scanEnabled.storeRelease(enabled ? 1 : 0);
    DevicePresence::notifyChanged();
}

void DeviceHandler::setIsFilterDevices(bool isFilterDevices)
{
    // The flag first: a pass that takes the read request must already see the new filter.
    m_filterDevices.storeRelease(isFilterDevices ? 1 : 0);
    forceListRead();
}

void DeviceHandler::run()
{
    m_rememberedCount.storeRelease(0);
    while (m_running.loadAcquire()) {
        // Taken before the flags and the count are looked at, so a change after the look ends the
        // wait at once.
        const quint64 seen = DevicePresence::changes();
        if (!m_scanEnabled.loadAcquire()) {
            m_passes.fetchAndAddOrdered(1);
            DevicePresence::waitForChange(seen, kWaitForever);
            continue;
        }
        const bool readAgain = m_readAgain.fetchAndStoreOrdered(0) != 0;
        const int count = DevicePresence::count();
        if (!readAgain && count == m_rememberedCount.loadAcquire()) {
            m_passes.fetchAndAddOrdered(1);
            DevicePresence::waitForChange(seen, kWaitForever);
            continue;
        }
        QMutexLocker lock(&m_lock);
        QVariantList list = m_queryDevice->getDeviceList();
        if (m_filterDevices.loadAcquire())
            list = filterDevices(list);
        m_rememberedCount.storeRelease(count);
        if (list.size() != m_rawList.size() || hasNewPath(list, m_rawList)) {
            m_rawList = list;
            emit deviceListChanged();
        }
        m_passes.fetchAndAddOrdered(1);
    }
}

bool DeviceHandler::hasNewPath(const QVariantList &list, const QVariantList &previous)
{
    QSet<QString> known;
    for (const QVariant &entry : previous)
        known.insert(text(entry.toMap(), "path"));
    for (const QVariant &entry : list) {
        if (!known.contains(text(entry.toMap(), "path")))
            return true;
    }
    return false;
}

QVariantList DeviceHandler::filterDevices(const QVariantList &devices)
{
    QMap<QString, QVariantMap> byName; // QString ordering: by UTF-16 code units
    for (const QVariant &value : devices) {
        QVariantMap entry = value.toMap();
        const QString name = text(entry, "name");
        const QString connectType = text(entry, "connectType");
        if (connectType == QLatin1String("wired") || connectType == QLatin1String("ble")) {
            byName.insert(name, entry);
        } else if (connectType == QLatin1String("wireless")) {
            if (byName.contains(name))
                continue;
            if (isFourKName(name)) {
                QString shortName = name;
                shortName.remove(QStringLiteral("-4K"));
                entry.insert(QStringLiteral("name"), shortName);
                const auto stored = byName.constFind(shortName);
                if (stored == byName.constEnd() || text(*stored, "connectType") == QLatin1String("wireless"))
                    byName.insert(shortName, entry);
            } else {
                byName.insert(name, entry);
            }
        }
    }
    QVariantList out;
    for (const QVariantMap &entry : qAsConst(byName))
        out.append(entry);
    return out;
}

void DeviceHandler::clearDeviceList()
{
    QMutexLocker lock(&m_lock);
    m_rawList.clear();
    emit deviceListChanged();
    forceListRead();
    m_scanEnabled.storeRelease(1);
}

void DeviceHandler::removeWirelessDevice()
{
    QMutexLocker lock(&m_lock);
    for (int i = 0; i < m_rawList.size(); ++i) {
        if (text(m_rawList.at(i).toMap(), "connectType") == QLatin1String("wireless")) {
            m_setAsidePaths.insert(text(m_rawList.at(i).toMap(), "path"));
            m_rawList.removeAt(i);
            break;
        }
    }
    emit deviceListChanged();
}

QList<QPointer<DeviceInfo>> DeviceHandler::getDeviceInfoList()
{
    QMutexLocker lock(&m_lock);
    return m_deviceInfoList;
}

QVariantMap DeviceHandler::getDeviceMap()
{
    QMutexLocker lock(&m_lock);
    return m_queryDevice->getDeviceMap();
}

void DeviceHandler::rebuildDeviceInfoList()
{
    QMutexLocker lock(&m_lock);
    const QList<QPointer<DeviceInfo>> snapshot = m_deviceInfoList;

    // Removal: a wrapper whose device no longer appears in the list is released.
    int removed = 0;
    for (int i = 0; i < snapshot.size(); ++i) {
        DeviceInfo *info = snapshot.at(i).data();
        bool gone = m_rawList.isEmpty() || !info;
        if (!gone) {
            const DeviceDataInfo data = info->getDeviceDataInfo();
            gone = true;
            for (const QVariant &value : qAsConst(m_rawList)) {
                const QVariantMap entry = value.toMap();
                // A ble device is known by its serial on both passes; its path and address may
                // change between list reads. A wired device's (empty) serial names no ble device.
                const bool match = isBle(entry) ? data.connectType == QLatin1String("ble") &&
                                                      text(entry, "serial") == data.serial
                                                : text(entry, "path") == data.devicePath;
                if (match) {
                    gone = false;
                    break;
                }
            }
        }
        if (!gone)
            continue;
        m_deviceInfoList.removeAt(i - removed);
        ++removed;
        if (!info)
            continue;
        const DeviceDataInfo released = info->getDeviceDataInfo();
        if (m_setAsidePaths.remove(released.devicePath))
            m_keptBatteries.insert(released.devicePath,
                                   KeptBattery{released.batteryValue, released.batteryStatus, false});
        if (BaseDevice *device = info->getDevice())
            device->releaseDevice();
        QObject::disconnect(info, nullptr, nullptr, nullptr);
        // Holders keep guarded pointers; the wrapper and its device go once control returns.
        info->deleteLater();
    }

    // Only the rebuild right after the setting aside releases what was set aside.
    m_setAsidePaths.clear();

    // Addition: a wrapper for every new entry.
    QList<DeviceInfo *> created;
    for (const QVariant &value : qAsConst(m_rawList)) {
        const QVariantMap entry = value.toMap();
        const QString name = text(entry, "name");
        const QString shortName = QString(name).remove(QRegularExpression(QStringLiteral("_.*")));
        if (isHiddenModel(shortName))
            continue;
        const bool ble = isBle(entry);
        bool known = false;
        for (const QPointer<DeviceInfo> &info : qAsConst(m_deviceInfoList)) {
            if (!info)
                continue;
            const DeviceDataInfo data = info->getDeviceDataInfo();
            if (ble ? data.connectType == QLatin1String("ble") && data.serial == text(entry, "serial")
                    : data.devicePath == text(entry, "path")) {
                known = true;
                break;
            }
        }
        if (known)
            continue;

        const QString connectType = text(entry, "connectType");
        BaseDevice *device = DeviceFactory::getDevice(name, connectType);
        if (!device) {
            // No wrapper: the next rebuild asks the library again.
            qCCritical(lcDevice).noquote()
                << "DeviceHandler::rebuildDeviceInfoList() The device library has no device for" << name
                << connectType << "at" << text(entry, "path");
            continue;
        }
        auto *info = new DeviceInfo(nullptr);
        connect(info, &DeviceInfo::updateDeviceDataInfo, this, &DeviceHandler::updateDeviceDataInfo);
        connect(info, &DeviceInfo::updateInternetDeviceDataInfo, this,
                &DeviceHandler::updateInternetDeviceDataInfo);
        connect(info, &DeviceInfo::devicePair, this, &DeviceHandler::devicePairChanged);
        connect(info, &DeviceInfo::deleteDeviceConfig, this, &DeviceHandler::deleteDeviceConfig);

        DeviceDataInfo data = info->getDeviceDataInfo();
        data.devicePath = text(entry, "path");
        data.deviceReportPath = text(entry, "path_report");
        data.deviceName = shortName;
        data.pid = text(entry, "pid");
        data.vid = text(entry, "vid");
        data.deviceType = entry.value(QStringLiteral("type")).toInt();
        data.connectType = connectType;
        data.serial = text(entry, "serial");
        const auto kept = m_keptBatteries.constFind(data.devicePath);
        if (kept != m_keptBatteries.constEnd()) {
            data.batteryValue = kept->value;
            data.batteryStatus = kept->status;
            m_keptBatteries.erase(kept);
        }
        info->setDeviceDataInfo(data);
        info->setDevice(device);

        m_deviceInfoList.append(info);
        created.append(info);
    }

    // A set-aside device that a second list still lacks has really gone: it reports anew.
    for (auto it = m_keptBatteries.begin(); it != m_keptBatteries.end();) {
        if (it->carriedOver) {
            it = m_keptBatteries.erase(it);
        } else {
            it->carriedOver = true;
            ++it;
        }
    }

    for (DeviceInfo *info : qAsConst(created))
        info->open();

    if (!created.isEmpty() || m_deviceInfoList.size() != snapshot.size())
        emit emitDeviceListChanged();
}
