#pragma once

#include "device/devicedatainfo.h"
#include "device/deviceinfo.h"
#include "device/devicemodel.h"
#include "device/deviceservices.h"
#include "device/homeadfetcher.h"
#include "device/profilepanel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class AudioDriverInstaller;
class BaseDevice;
class Clock;
class ConfigEngine;
class DeviceHandler;
class DeviceInfo;
class LoginProfileSwitcher;
class SystemPower;

// The home device list, published to QML as device_list_HL: keeps the list equal to the attached
// devices, shows the wireless device a receiver or station carries in that receiver's row and
// relays each device's on-device changes. The enumeration, the profile panel, the advertisement
// cards, the login-bound profiles and the headset driver step are its collaborators, made and
// started by the composition root. GUI thread only.
class DeviceListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceModel *deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(HomeAdFetcher *ads READ ads CONSTANT)
public:
    // What the list works with besides the enumeration and its model; each may be null and its part
    // is then done without.
    struct Parts {
        ProfilePanel *profilePanel = nullptr;
        AudioDriverInstaller *audioDriver = nullptr;
        HomeAdFetcher *ads = nullptr;
        LoginProfileSwitcher *loginProfiles = nullptr;
        // Restarts the computer after a driver installation.
        std::shared_ptr<SystemPower> power;
    };

    // services: the settings, the login state, the converters and the clock of the device side;
    // devices: the enumeration (not started here); model: the home list (not owned).
    DeviceListManager(const DeviceServices &services, DeviceHandler &devices, DeviceModel &model,
                      const Parts &parts, QObject *parent = nullptr);
    ~DeviceListManager() override;

    // Fetches the first advertisement cards; the root calls it as it starts the device side.
    void start();

    DeviceModel *deviceModel() const { return &m_model; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString &series);
    int configType() const { return m_configType; }
    void setConfigType(int type);
    // The advertisement cards after the device rows; null when the list shows none.
    HomeAdFetcher *ads() const { return m_parts.ads; }

    DeviceHandler *deviceHandler() const { return &m_devices; }

    // The path of the device the home page opened.
    Q_INVOKABLE void setCurrentPath(QString path);
    Q_INVOKABLE void setIsFilterDevices(bool isFilterDevices);
    // The picture name of a model; the name itself when it has no profile.
    Q_INVOKABLE QString getDeviceImg(QString deviceName);
    // The current profile name of the open device.
    Q_INVOKABLE QString reCurConfigure();
    // Refreshes the profile name shown in every row.
    Q_INVOKABLE void initCurConfig();
    Q_INVOKABLE void restartComputer();

    // A model's "productSeries" and "configType"; empty when it has no profile.
    static QVariantMap loadDeviceParams(const QString &deviceName);

public slots:
    void slotDeviceListChanged();
    void slotDeviceDataChanged(DeviceDataInfo dataInfo);
    void slotInternetDeviceDataChanged(DeviceDataInfo dataInfo, int pid, bool connectStatus);
    void slotDeleteDeviceConfig(QString deviceName, int configID);

signals:
    void deviceModelChanged();
    void deviceListChanged();
    void deviceDisconnection();
    void deviceImgChanged();
    void currentIndexChanged();
    void trayDeviceInfo(DeviceDataInfo dataInfo);
    void productSeriesChanged();
    void configTypeChanged();
    void emitConfigChange(QVariantMap map);
    void rtChanged(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);
    void audioDriverNeedRestart();
    // A rebuild ended; anyAttached: something is attached, a bare receiver too.
    void rebuilt(bool anyAttached);
    // A device's profile-deletion notice was handled.
    void profileDeleteNoticed();

protected:
    // The name of the open device's current profile; "" while no profile manager exists.
    virtual QString currentProfileName() const;

private:
    void loadDeviceParams();
    void relayChanges(BaseDevice *device);
    // Where a device-list rebuild goes on after a step or a settle wait.
    enum class RebuildStep { Row, AfterBleSettle, Carried, AfterReceiverSettle, Quirks, Next };
    void continueRebuild(quint64 generation, RebuildStep step);
    void showCarriedDevice(DeviceInfo *info, DeviceDataInfo &rec);
    void applyLoginProfileOffset(BaseDevice *device);

    QPointer<ConfigEngine> m_settings;
    const LoginState *m_login;
    ConfigConverters *m_converters;
    Clock &m_clock;
    DeviceHandler &m_devices;
    DeviceModel &m_model;
    Parts m_parts;

    QString m_currentPath;
    int m_currentIndex = -1;
    QString m_productSeries;
    int m_configType = 0;

    // The rebuild under way: its devices, the one it is at and that device's row so far.
    struct Rebuild {
        quint64 generation = 0;
        QList<QPointer<DeviceInfo>> devices;
        int index = 0;
        DeviceDataInfo record;
        bool openedFound = false;
    };
    Rebuild m_rebuild;
    quint64 m_rebuildGeneration = 0;
};
