#pragma once

#include "device/devicedatainfo.h"
#include "device/deviceinfo.h"
#include "device/devicemodel.h"
#include "device/devicepairmanager.h"
#include "device/deviceservices.h"
#include "device/profilepanel.h"
#include "platform/os/platformservices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class AccountLogin;
class AudioDriverInstaller;
class BaseDevice;
class ConfigEngine;
class DeviceHandler;
class DeviceInfo;
class DeviceManager;
class LanguageManager;
class PromptManager;
class QNetworkAccessManager;
class QNetworkReply;
class QQuickView;
class ReadDataHandler;
class TaskInitializer;

// The device side of the application, published to QML as device_list_HL: it runs the enumeration
// thread and the task engine, keeps the home device list equal to the attached devices, shows the
// wireless device a receiver or station carries in that receiver's row, relays each device's
// on-device changes, switches login-bound devices' profiles at login and logout, logs in
// automatically after start and appends the home page's advertisement cards. GUI thread only.
class DeviceListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceModel *deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(int adCount READ adCount WRITE setAdCount NOTIFY adCountChanged)
public:
    // Makes the profile panel manager (configure_Manager) over this list's enumeration and task
    // engine; the account layer's class, so the app layer hands the factory in.
    using ProfilePanelFactory = std::function<ProfilePanel *(DeviceHandler *, ReadDataHandler *)>;

    // services: the window, the publisher and the shared objects of the device side; runner: the
    // task engine's settings export and import; platform: the power layer for restarts, the pointer
    // values and the headset driver platform; profilePanels: without it, configure_Manager stays null.
    DeviceListManager(const DeviceServices &services, TaskInitializer &runner,
                      const PlatformServices &platform, const ProfilePanelFactory &profilePanels = {},
                      QObject *parent = nullptr);
    ~DeviceListManager() override;

    // Takes the AI-assistant launcher the app layer made and publishes it as ai_assistant_manager.
    void setAiAssistantManager(QObject *manager);

    DeviceModel *deviceModel() const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString &series);
    int configType() const { return m_configType; }
    void setConfigType(int type);
    int adCount() const { return m_adCount; }
    void setAdCount(int count);

    DeviceHandler *deviceHandler() const { return m_deviceHandler; }
    ReadDataHandler *readDataHandler() const { return m_readDataHandler; }
    DevicePairManager *pairManager() const { return m_pairManager; }
    AudioDriverInstaller *audioDriverInstaller() const { return m_audioDriver; }
    DeviceManager *deviceManager() const;
    ProfilePanel *profilePanel() const { return m_profilePanel.data(); }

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
    // Removes the advertisement cards and, unless the user switched them off, fetches the current
    // ones; they are appended after the devices when the answer comes.
    Q_INVOKABLE void getHomeAdInfo();
    Q_INVOKABLE void clearHomeAdInfo();

    // "qrc:/Image/Icon/" follows with it; the home page adds state and theme.
    static QString typeIconName(int deviceType, const QString &connectType);

public slots:
    void slotDeviceListChanged();
    void slotDeviceDataChanged(DeviceDataInfo dataInfo);
    void slotInternetDeviceDataChanged(DeviceDataInfo dataInfo, int pid, bool connectStatus);
    void onLogStateChanged(int permission, bool in);
    void slotDeleteDeviceConfig(QString deviceName, int configID);

signals:
    void deviceModelChanged();
    void deviceListChanged();
    void deviceDisconnection();
    void scaleFactorChanged(float scaleFactor);
    void deviceImgChanged();
    void currentIndexChanged();
    void trayDeviceInfo(DeviceDataInfo dataInfo);
    void logStateChanged(int permission, bool in);
    void productSeriesChanged();
    void configTypeChanged();
    void adCountChanged();
    void emitConfigChange(QVariantMap map);
    void rtChanged(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);
    void audioDriverNeedRestart();

protected:
    // The name of the open device's current profile; "" while no profile manager exists.
    virtual QString currentProfileName() const;

private:
    ConfigEngine *configEngine() const;
    bool loginSuccess() const;
    int permission() const;

    void loadDeviceParams();
    QVariantMap loadDeviceParams(const QString &deviceName);
    QString deviceImageSource(const QString &deviceName);
    void relayChanges(BaseDevice *device);
    // Where a device-list rebuild goes on after a step or a settle wait.
    enum class RebuildStep { Row, AfterBleSettle, Carried, AfterReceiverSettle, Quirks, Next };
    void continueRebuild(quint64 generation, RebuildStep step);
    void showCarriedDevice(DeviceInfo *info, DeviceDataInfo &rec);
    void applyLoginProfileOffset(BaseDevice *device);
    void replaceRow(const DeviceDataInfo &info);
    void automaticLogin();
    void onHomeAdReply(QNetworkReply *reply, quint64 generation, const QString &terminalType);

    QmlPublisher *m_publisher;
    QPointer<ConfigEngine> m_settings;
    const LoginState *m_login;
    QPointer<AccountLogin> m_account;
    ConfigConverters *m_converters;
    QPointer<PromptManager> m_promptManager;
    LanguageManager *m_languageManager;
    DeviceHandler *m_deviceHandler = nullptr;
    ReadDataHandler *m_readDataHandler = nullptr;
    QPointer<DeviceModel> m_model;
    QPointer<DevicePairManager> m_pairManager;
    AudioDriverInstaller *m_audioDriver = nullptr;
    std::shared_ptr<SystemPower> m_power;
    QPointer<DeviceManager> m_deviceManager;
    QPointer<ProfilePanel> m_profilePanel;

    QString m_currentPath;
    int m_currentIndex = -1;
    QString m_productSeries;
    int m_configType = 0;
    int m_adCount = 0;
    int m_queryType = 1;

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_adReply;
    quint64 m_adGeneration = 0; // only the newest fetch may fill the cards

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
