#pragma once
#include "mouse/batteryestimate.h"
#include "mouse/mouseidentity.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class BaseDevice;
class ConfigConverters;
class PromptManager;

// The performance settings of the open mouse: report rate with its sensor mode, RF strength, key
// scan rate, packet type and the battery-life estimate. Reads come as one block from the task
// engine; writes are direct device calls on the GUI thread.
class MSPerformanceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MouseIdentity *identity READ identity CONSTANT FINAL)
    Q_PROPERTY(int returnRate READ returnRate WRITE setReturnRate NOTIFY returnRateChanged)
    Q_PROPERTY(int modeID READ modeID WRITE setModeID NOTIFY modeIDChanged)
    Q_PROPERTY(QVector<int> modeList READ modeList WRITE setModeList NOTIFY modeListChanged)
    Q_PROPERTY(
        int rfStrengthSwitch READ rfStrengthSwitch WRITE setRfStrengthSwitch NOTIFY rfStrengthSwitchChanged)
    Q_PROPERTY(BatteryEstimate *battery READ battery CONSTANT FINAL)
    Q_PROPERTY(bool hideRFStrength READ hideRFStrength NOTIFY hideRFStrengthChanged)
    Q_PROPERTY(
        QStringList sensorModeList READ sensorModeList WRITE setSensorModeList NOTIFY sensorModeListChanged)
    Q_PROPERTY(int keyScanRate READ keyScanRate WRITE setKeyScanRate NOTIFY keyScanRateChanged)
    Q_PROPERTY(
        int sendPackageType READ sendPackageType WRITE setSendPackageType NOTIFY sendPackageTypeChanged)
    Q_PROPERTY(bool visiblePackageType READ visiblePackageType WRITE setVisiblePackageType NOTIFY
                   visiblePackageTypeChanged)

public:
    // converters: where the settings are recorded in the stored profile; may be null.
    MSPerformanceManager(BaseDevice *device, PromptManager *prompt, ConfigConverters *converters,
                         QObject *parent = nullptr);
    ~MSPerformanceManager() override;

    // Name, chip and connection of the mouse.
    MouseIdentity *identity() const { return m_identity; }
    int returnRate() const { return m_returnRate; }
    int modeID() const { return m_modeID; }
    Q_INVOKABLE QVector<int> modeList() const { return m_modeList; }
    void setModeList(const QVector<int> &list);
    int rfStrengthSwitch() const { return m_rfStrengthSwitch; }
    BatteryEstimate *battery() const { return m_battery; }
    // The RF strength option and its share of the estimate do not apply to every mouse.
    bool hideRFStrength() const;
    QStringList sensorModeList() const { return m_sensorModeList; }
    void setSensorModeList(const QStringList &list);
    int keyScanRate() const { return m_keyScanRate; }
    void setKeyScanRate(int value);
    int sendPackageType() const { return m_sendPackageType; }
    bool visiblePackageType() const { return m_visiblePackageType; }
    void setVisiblePackageType(bool value);

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setReturnRate(int value, bool flag = true);
    Q_INVOKABLE bool getReturnRate();
    Q_INVOKABLE bool getSensorMode();
    // The device's answer: the pages take the mode as chosen only on true.
    Q_INVOKABLE bool setSensorMode(int id, int modeID);
    Q_INVOKABLE bool getRFStrengthenSwitch();
    Q_INVOKABLE void setRfStrengthSwitch(int value, bool flag = true);
    Q_INVOKABLE void setModeID(int newMode);
    Q_INVOKABLE void setSendPackageType(int newSendPackageType, bool flag = true);

    // True when a is a later dotted version than b.
    static bool isNewerVersion(const QString &a, const QString &b);
    // Whether the protocol option is offered: edition, chip kind, connection type, receiver version
    // and device name.
    static bool protocolOffered(const QString &edition, int chipKind, const QString &connectType,
                                const QString &versionSec, const QString &deviceName);

signals:
    void emitGetMsPerformanceInfoList();
    void returnRateChanged();
    void modeIDChanged();
    void modeListChanged();
    void rfStrengthSwitchChanged();
    void hideRFStrengthChanged();
    void sensorModeListChanged();
    void keyScanRateChanged();
    void sendPackageTypeChanged();
    void visiblePackageTypeChanged();

public slots:
    void onMsPerformanceInfo(QVariantMap retMap);
    void slot_CustomChange(QVariantMap customData);

private:
    void takeKeyScanRate(int value);
    void record(const QString &key, const QVariantMap &value) const;
    void prompt(const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    MouseIdentity *m_identity = nullptr;
    BatteryEstimate *m_battery = nullptr;
    int m_returnRate = -1;
    int m_modeID = 0;
    QVector<int> m_modeList;
    int m_rfStrengthSwitch = 0;
    QStringList m_sensorModeList;
    int m_keyScanRate = -1;
    int m_sendPackageType = -1;
    bool m_visiblePackageType = false;
    QMetaObject::Connection m_customChange;
};
