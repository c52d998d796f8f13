#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class BaseDevice;
class DeviceHandler;
class DeviceManager;
class Pause;
class ReadDataHandler;
class UpdateManager;

// The firmware check of the row the home page selected (device_manager_HL.firmwareCheck): makes the
// device current, reads its installed versions, fetches the version files of the device and its
// receiver and marks what is newer; also the forced upgrade of very old mouse firmware. Lives as
// long as its DeviceManager; GUI thread only.
class FirmwareCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        bool firmwareUpdated READ firmwareUpdated WRITE setFirmwareUpdated NOTIFY firmwareUpdatedChanged)
    Q_PROPERTY(bool dongleUpdated READ dongleUpdated WRITE setDongleUpdated NOTIFY dongleUpdatedChanged)
    Q_PROPERTY(bool isForceUpgrade READ isForceUpgrade WRITE setIsForceUpgrade NOTIFY isForceUpgradeChanged)
    Q_PROPERTY(bool isDeviceResponsive READ isDeviceResponsive WRITE setIsDeviceResponsive NOTIFY
                   isDeviceResponsiveChanged)
public:
    // tasks: the engine that reads the installed versions; may be null.
    FirmwareCheck(DeviceManager *session, DeviceHandler *handler, ReadDataHandler *tasks);

    // Fetches the version files; its downloadFinished marks the end of a fetch.
    UpdateManager *updateManager() const { return m_updateManager; }

    // Its first steps: the device and its receiver kind become current.
    Q_INVOKABLE void checkForUpdate(QVariantMap map);
    // The direct version read of a device that did not answer the check; true when it answered.
    Q_INVOKABLE bool retryGetDeviceVersion();
    Q_INVOKABLE void requiresForcedUpgrade();
    Q_INVOKABLE void setProductSeries(const QString &productSeries) { m_productSeries = productSeries; }

    void clearFirmwareState();
    // a is newer than b; false when either is empty.
    static bool isNewerVersion(const QString &a, const QString &b);
    // The receiver's folder in the firmware repository, by its wireless chip type; "" when none.
    static QString receiverKindFor(int wirelessChipType, int deviceType, const QString &deviceName);

    QString productSeries() const { return m_productSeries; }
    QString receiverKind() const { return m_receiverKind; }
    // The installed firmware version as the check last stored it.
    QString firmwareVersionText() const { return m_installed.firmware; }
    // The versions read by the last version check.
    QVariantMap versionMap() const { return m_versionMap; }

    bool firmwareUpdated() const { return m_marks.firmwareUpdated; }
    void setFirmwareUpdated(bool updated);
    bool dongleUpdated() const { return m_marks.dongleUpdated; }
    void setDongleUpdated(bool updated);
    bool isForceUpgrade() const { return m_marks.isForceUpgrade; }
    void setIsForceUpgrade(bool force);
    bool isDeviceResponsive() const { return m_marks.isDeviceResponsive; }
    void setIsDeviceResponsive(bool responsive);

public slots:
    // Installed versions of the checked device (the task engine's answer, or the direct read).
    void onGetFwVersion(QVariantMap retMap);
    void onDownloadRemoteFwVersionFinished(bool state);
    void onDownloadRemoteDongleVersionFinished(bool state);
    // A settings page installed the firmware of the device or its receiver: its "new version" mark
    // goes.
    void onFirmwareInstalled(bool receiver);

signals:
    void emitGetFwVersion();
    void communicationFailure();

    void firmwareUpdatedChanged();
    void dongleUpdatedChanged();
    void isForceUpgradeChanged();
    void isDeviceResponsiveChanged();

private:
    // Firmware check after the device became current (the internet-café read or the task engine).
    void continueFirmwareCheck(BaseDevice *device, const QVariantMap &info);
    void readVersionsDirectly(BaseDevice *checked, const QVariantMap &info);
    void fetchRemoteFwVersion();
    void fetchRemoteDongleVersion();
    // Receiver rule 1: the receiver's chip id names its folder.
    void applyReceiverChipRule();
    // Reads that answer a later step go to the given slot only.
    void listenForDownload(void (FirmwareCheck::*slot)(bool));
    BaseDevice *device() const;

    DeviceManager *m_session;
    QPointer<DeviceHandler> m_handler;
    QPointer<ReadDataHandler> m_tasks;
    UpdateManager *m_updateManager;
    // The device needs a moment before the next step; a new check drops a step still waiting.
    Pause *m_settle;
    QString m_productSeries;

    // The marks the pages show.
    struct Marks {
        bool firmwareUpdated = false;
        bool dongleUpdated = false;
        bool isForceUpgrade = false;
        bool isDeviceResponsive = false;
    } m_marks;

    // What the checked device reported of itself and its versions.
    struct Installed {
        QString firmware;
        QString transparent;
        QString dongle;
        QString dongleTrans;
        QString screen;
        bool hasScreen = false;
        QString dongleChipId;
        QString realName;
        int deviceType = -1;
        int oldDeviceType = -1;
        QString oldName;
        int wirelessChipType = -1;
    } m_installed;
    QString m_receiverKind;
    QVariantMap m_versionMap;

    // The version file under way: where it lands, which of the two it is, and whom it was for.
    struct Fetch {
        QString localPath;
        int kind = 0;
        QString name;
        QString receiverKind;
    } m_fetch;
};
