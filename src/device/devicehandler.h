#pragma once

#include "device/devicedatainfo.h"
#include "device/deviceinfo.h"

#include <QAtomicInt>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QueryDevice;

// Watches devices come and go. Its thread sleeps until the back end announces a change of the
// presence count and reads the device list only when the count moved (or a read was asked for);
// the rebuild then runs on the owner's thread and keeps one DeviceInfo per attached device.
class DeviceHandler : public QThread
{
    Q_OBJECT
public:
    explicit DeviceHandler(int configType, QObject *parent = nullptr);
    // The configType this edition enumerates with.
    static int editionQueryType();
    ~DeviceHandler() override;

    // Any thread. False pauses the scan; true resumes it with a fresh read of the list.
    void setScanEnabled(bool enabled);
    void setIsFilterDevices(bool isFilterDevices);

    // Owner's thread.
    void clearDeviceList();
    void removeWirelessDevice();
    QList<QPointer<DeviceInfo>> getDeviceInfoList();
    QVariantMap getDeviceMap();

    // One entry per device name, sorted by name; see the rules in the definition.
    static QVariantList filterDevices(const QVariantList &devices);

    // For diagnostics: how many times the thread has looked at the presence count. Once it has
    // grown by two, a whole pass began after the caller's last change.
    int passes() const { return m_passes.loadAcquire(); }

signals:
    void deviceListChanged();
    void emitDeviceListChanged();
    void updateDeviceDataInfo(DeviceDataInfo dataInfo);
    void updateInternetDeviceDataInfo(DeviceDataInfo dataInfo, int mousePid, bool connectStatus);
    void devicePairChanged();
    void deleteDeviceConfig(QString deviceName, int configID);

protected:
    void run() override;

private slots:
    void rebuildDeviceInfoList();

private:
    void forceListRead();
    static bool hasNewPath(const QVariantList &list, const QVariantList &previous);

    QRecursiveMutex m_lock; // the raw list and the QueryDevice
    QAtomicInt m_rememberedCount;
    std::unique_ptr<QueryDevice> m_queryDevice;
    QVariantList m_rawList;
    QAtomicInt m_scanEnabled{1};
    QAtomicInt m_running{1};
    QAtomicInt m_filterDevices{1};
    QList<QPointer<DeviceInfo>> m_deviceInfoList;
    // A wireless device set aside by removeWirelessDevice is the same device when the next list
    // brings it back: its wrapper is made anew, but the battery it last reported is kept for it
    // until then. Owner's thread.
    struct KeptBattery {
        QString value;
        int status = 0;
        bool carriedOver = false; // survived one rebuild without coming back
    };
    QSet<QString> m_setAsidePaths;
    QHash<QString, KeptBattery> m_keptBatteries;
    // Set by every zeroing of the remembered count, so that one which lands while a pass reads
    // the list still makes the next pass read it again.
    QAtomicInt m_readAgain;
    QAtomicInt m_passes;
};
