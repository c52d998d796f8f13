#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "device/deviceservices.h"

#include <memory>

class BaseDevice;
class DeviceHandler;
class OverviewManager;
class StationOverviewManager;
class UpdateManager;
class LanguageManager;
class MQmlListModel;
class GlobalInputHook;
class PointerSettings;
class PromptManager;
class QQuickView;
class ReadDataHandler;

// The device the user works with (device_manager_HL): opens a session for one row of the device
// list, creating, publishing and pairing the per-type managers of its type; carries the device
// page's module list and page switching and the start of the firmware check. One instance lives
// for the whole run. GUI thread only.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(bool inited READ inited WRITE setInited NOTIFY initedChanged)
    Q_PROPERTY(bool stationEnter READ stationEnter WRITE setStationEnter NOTIFY stationEnterChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(int enterModuleID READ enterModuleID WRITE setEnterModuleID NOTIFY enterModuleIDChanged)
    Q_PROPERTY(
        bool performanceTest READ performanceTest WRITE setPerformanceTest NOTIFY performanceTestChanged)
    Q_PROPERTY(
        bool firmwareUpdated READ firmwareUpdated WRITE setFirmwareUpdated NOTIFY firmwareUpdatedChanged)
    Q_PROPERTY(bool dongleUpdated READ dongleUpdated WRITE setDongleUpdated NOTIFY dongleUpdatedChanged)
    Q_PROPERTY(bool isForceUpgrade READ isForceUpgrade WRITE setIsForceUpgrade NOTIFY isForceUpgradeChanged)
    Q_PROPERTY(bool isDeviceResponsive READ isDeviceResponsive WRITE setIsDeviceResponsive NOTIFY
                   isDeviceResponsiveChanged)
public:
    // services: the window, the publisher and the shared objects its sessions hand on; pointer: the
    // system pointer values the overview shows.
    DeviceManager(const DeviceServices &services, DeviceHandler *handler, ReadDataHandler *tasks,
                  std::shared_ptr<PointerSettings> pointer, QObject *parent = nullptr);
    ~DeviceManager() override;

    // The desktop-key hook the macro managers of later sessions record from.
    void setInputHook(std::shared_ptr<GlobalInputHook> hook) { m_inputHook = std::move(hook); }

    // Fetches the version files; its downloadFinished marks the end of a fetch.
    UpdateManager *updateManager() const { return m_updateManager; }

    // The context-property names of the per-type managers, in the order they are released.
    static const QStringList &contextNames();

    // Opens a session for a DeviceModel row; false when the device is not found, its profile list
    // cannot be read or its type has no pages (initFailed has then been emitted).
    Q_INVOKABLE bool initDevice(QVariantMap row);
    // Cuts the current managers off the task engine and drops the current device's relays.
    Q_INVOKABLE void unbindingSignal();
    // Starts the one-time write of the stored profile to the device; true when one was started.
    Q_INVOKABLE bool writeDeviceData();
    Q_INVOKABLE void requiresForcedUpgrade();
    Q_INVOKABLE void setProductSeries(const QString &productSeries) { m_productSeries = productSeries; }

    // Device page shell.
    Q_INVOKABLE void setBarTitleModel(QAbstractListModel *model);
    Q_INVOKABLE int findPageIndex(int index);
    Q_INVOKABLE int findLastModuleID();
    Q_INVOKABLE void checkIfOverviewBtnVisible(int deviceType);
    Q_INVOKABLE void clearSelectedKey();

    // Firmware check of the row the home page selected (its first steps: the device and its
    // receiver kind become current).
    Q_INVOKABLE void checkForUpdate(QVariantMap map);
    // The direct version read of a device that did not answer the check; true when it answered.
    Q_INVOKABLE bool retryGetDeviceVersion();

    // Overview pop-up: read the open device into the keyboard/mouse or the station overview.
    Q_INVOKABLE void initDeviceOverviewInfo();
    Q_INVOKABLE void initStationOverviewInfo();
    OverviewManager *overviewManager() const;
    StationOverviewManager *stationOverviewManager() const { return m_stationOverviewManager; }

    // Deletes the per-type managers once control returns to the event loop; their names read null.
    void releaseManagers();
    bool findDevice(const QString &path);
    // a is newer than b; false when either is empty.
    static bool isNewerVersion(const QString &a, const QString &b);
    void clearFirmwareState();
    // The receiver's folder in the firmware repository, by its wireless chip type; "" when none.
    static QString receiverKindFor(int wirelessChipType, int deviceType, const QString &deviceName);

    BaseDevice *currentDevice() const;
    QString productSeries() const { return m_productSeries; }
    QString receiverKind() const { return m_receiverKind; }
    // The installed firmware version as the check last stored it.
    QString firmwareVersionText() const { return m_fwVersion; }

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);
    int chipType() const { return m_chipType; }
    void setChipType(int type);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString &type);
    bool inited() const { return m_inited; }
    void setInited(bool inited);
    bool stationEnter() const { return m_stationEnter; }
    Q_INVOKABLE void setStationEnter(bool enter);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    int enterModuleID() const { return m_enterModuleID; }
    void setEnterModuleID(int id);
    bool performanceTest() const { return m_performanceTest; }
    void setPerformanceTest(bool on);
    bool firmwareUpdated() const { return m_firmwareUpdated; }
    void setFirmwareUpdated(bool updated);
    bool dongleUpdated() const { return m_dongleUpdated; }
    void setDongleUpdated(bool updated);
    bool isForceUpgrade() const { return m_isForceUpgrade; }
    void setIsForceUpgrade(bool force);
    bool isDeviceResponsive() const { return m_isDeviceResponsive; }
    // The versions read by the last version check.
    QVariantMap versionMap() const { return m_versionMap; }
    void setIsDeviceResponsive(bool responsive);

public slots:
    void onFailNumber(int failNumber);
    // Installed versions of the checked device (the task engine's answer, or the direct read).
    void onGetFwVersion(QVariantMap retMap);
    void onDownloadRemoteFwVersionFinished(bool state);
    void onDownloadRemoteDongleVersionFinished(bool state);
    // A settings page installed the firmware of the device or its receiver: its "new version" mark
    // goes.
    void onFirmwareInstalled(bool receiver);

signals:
    void initFailed();
    void emitFailNumber(int failNumber);
    void emitResDefaultSet();
    void logStateChanged(int permission, bool in);
    void scaleFactorChanged(float scaleFactor);
    void progressChanged(int progress);
    void errorOccur();
    void emitGetFwVersion();
    void communicationFailure();

    void deviceNameChanged();
    void deviceTypeChanged();
    void chipTypeChanged();
    void connectTypeChanged();
    void initedChanged();
    void stationEnterChanged();
    void visibleChanged();
    void pageIndexChanged();
    void enterModuleIDChanged();
    void performanceTestChanged();
    void firmwareUpdatedChanged();
    void dongleUpdatedChanged();
    void isForceUpgradeChanged();
    void isDeviceResponsiveChanged();

private:
    // Firmware check after the device became current (the internet-café read or the task engine).
    void continueFirmwareCheck(BaseDevice *device, const QVariantMap &info);
    void fetchRemoteFwVersion();
    void fetchRemoteDongleVersion();
    // Local path prepared for a download; empty when an old copy cannot be removed.
    QString prepareLocalVersionFile(const QString &relative);
    // Receiver rule 1: the receiver's chip id names its folder.
    void applyReceiverChipRule();
    void onWriteProgressChanged(int percent, const QString &message, int writeType);
    void onWriteDataError(const QString &message);
    // False when the session must stop (the profile list could not be read).
    bool openStoredProfile(BaseDevice *device);
    // False when the session's type has no pages.
    bool createManagers(BaseDevice *device);
    void setCurrentDevice(BaseDevice *device);
    // The current device left: nothing of its session may reach it any more.
    void dropSessionOfGoneDevice();
    void publish(const QString &name, QObject *object);
    QObject *publishedManager(const QString &name) const;
    void deleteManagers(bool deferred);
    QVariantList moduleList();
    int permission() const;

    QPointer<QQuickView> m_view;
    QmlPublisher *m_publisher;
    ConfigEngine *m_settings;
    const LoginState *m_login;
    ConfigConverters *m_converters;
    const SessionManagerTable *m_sessions;
    Clock *m_clock;
    QPointer<DeviceHandler> m_handler;
    QPointer<ReadDataHandler> m_tasks;
    QPointer<PromptManager> m_prompt;
    QPointer<LanguageManager> m_language;
    std::shared_ptr<PointerSettings> m_pointer;
    std::shared_ptr<GlobalInputHook> m_inputHook;
    // The current device (the session's or the one the firmware check last read) and the
    // session's; held only while they exist.
    QPointer<BaseDevice> m_device;
    QPointer<BaseDevice> m_sessionDevice;
    bool m_deviceHeld = false;
    bool m_sessionHeld = false;
    QPointer<MQmlListModel> m_barTitleProxy;

    // The session's managers by context name, and its pairings and device relays.
    QList<QPair<QString, QPointer<QObject>>> m_managers;
    QList<QMetaObject::Connection> m_pairings;
    QMetaObject::Connection m_failNumberRelay;
    QMetaObject::Connection m_resDefaultSetRelay;
    QMetaObject::Connection m_deviceGone;
    QMetaObject::Connection m_sessionGone;

    QString m_deviceName;
    int m_deviceType = -1;
    int m_chipType = 15;
    QString m_connectType;
    bool m_inited = false;
    bool m_stationEnter = false;
    bool m_visible = false;
    int m_pageIndex = -1;
    int m_enterModuleID = 0;
    bool m_performanceTest = false;
    bool m_firmwareUpdated = false;
    bool m_dongleUpdated = false;
    bool m_isForceUpgrade = false;
    bool m_isDeviceResponsive = false;
    bool m_syncWriteRunning = false;
    QString m_productSeries;

    // Firmware state of the selected device.
    QString m_fwVersion;
    QString m_transparentVersion;
    QString m_dongleVersion;
    QString m_dongleTransVersion;
    QString m_realName;
    int m_checkedDeviceType = -1;
    int m_oldDeviceType = -1;
    QString m_oldName;
    int m_wirelessChipType = -1;
    QString m_receiverKind;
    QString m_screenVersion;
    bool m_hasScreen = false;
    QString m_dongleChipId;
    QVariantMap m_versionMap;
    QString m_localVersionPath;
    int m_downloadKind = 0;
    QString m_nameAtFetch;
    QString m_receiverKindAtFetch;
    UpdateManager *m_updateManager = nullptr;
    QPointer<OverviewManager> m_overviewManager;
    StationOverviewManager *m_stationOverviewManager = nullptr;
};
