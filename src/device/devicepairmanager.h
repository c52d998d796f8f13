#pragma once

#include "device/devicedatainfo.h"
#include "device/devicemodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DeviceHandler;
class DeviceInfo;
class DevicePairing;
class PairingRun;
class Timer;

// Binds a wireless mouse or keyboard to a receiver for the "Receiver pairing" tab: offers the
// cable-connected devices, follows the device list until the user has pulled the cable with exactly
// one matching receiver plugged in, then runs the device library's pairing worker for that receiver
// and reports the outcome. Scanning and the task engine are paused while a worker runs.
class DevicePairManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pairState READ pairState WRITE setPairState NOTIFY pairStateChanged)
    Q_PROPERTY(bool pairingResult READ pairingResult NOTIFY pairingResultChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // The names of the capability flags of deviceName and chipType (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY capabilitiesChanged)
    Q_PROPERTY(DeviceModel *deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(QVariantList deviceIdList READ deviceIdList WRITE setDeviceIdList NOTIFY deviceIdListChanged)
    Q_PROPERTY(int deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(bool firstPair READ firstPair WRITE setFirstPair NOTIFY firstPairChanged)
public:
    explicit DevicePairManager(DeviceHandler *handler, QObject *parent = nullptr);
    ~DevicePairManager() override;

    int pairState() const { return m_pairState; }
    Q_INVOKABLE void setPairState(int state);
    bool pairingResult() const { return m_pairingResult; }
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);
    int chipType() const { return m_chipType; }
    void setChipType(int chip);
    QString deviceName() const { return m_deviceName; }
    QStringList capabilities() const;
    void setDeviceName(const QString &name);
    DeviceModel *deviceModel() const;
    QVariantList deviceIdList() const { return m_deviceIdList; }
    void setDeviceIdList(const QVariantList &list);
    int deviceId() const { return m_deviceId; }
    Q_INVOKABLE void setDeviceId(int id);
    bool firstPair() const { return m_firstPair; }
    void setFirstPair(bool first);

    Q_INVOKABLE void init();
    Q_INVOKABLE void devicePairing(QVariantMap map);
    Q_INVOKABLE void startPairing(int id);
    Q_INVOKABLE void setIsFilterDevices(bool on);
    Q_INVOKABLE void setCurrentPath(QString path);

    // The worker running now, if any (for diagnostics and tests).
    DevicePairing *worker() const;

public slots:
    void slotDeviceListChanged();
    void slotPairingStateChanged(bool state);

signals:
    void pairStateChanged();
    void pairingResultChanged();
    void deviceTypeChanged();
    void chipTypeChanged();
    void deviceNameChanged();
    void capabilitiesChanged();
    void deviceModelChanged();
    void deviceIdListChanged();
    void deviceIdChanged();
    void firstPairChanged();
    void pairManyDongle();
    void pairOneDongle();
    void sigPairStatus(bool status);

private:
    // One enumerated device as the step machine sees it.
    struct Listed {
        QPointer<DeviceInfo> info;
        DeviceDataInfo record;
        QVariantMap identity; // the device library's information map
        int chip = 0;
        int oldType = -1;
    };

    QList<Listed> listedDevices() const;
    bool isMatchingReceiver(const Listed &d, bool generalFlow) const;
    int countReceivers(const QList<Listed> &devices, bool generalFlow) const;
    void runGeneralFlow(const QList<Listed> &devices);
    void runMultiDeviceFlow(const QList<Listed> &devices);
    void resumeAfterResult();

    QPointer<DeviceHandler> m_handler;
    QPointer<DeviceModel> m_deviceModel;
    QString m_targetName;
    int m_targetChip = 0;
    QString m_currentPath;
    // The worker of the pairing under way and its timeout.
    PairingRun *m_run;
    // A finished pairing's result stays on screen this long before scanning resumes.
    Timer *m_afterResult;

    int m_pairState = 0;
    bool m_pairingResult = false;
    int m_deviceType = 0;
    int m_chipType = 0;
    QString m_deviceName;
    QVariantList m_deviceIdList;
    int m_deviceId = 0;
    bool m_firstPair = false;
};
