/*
 * Holds the profile panel's device as bindable properties, each with a getter, a change signal
 * and, except for capabilities, a setter. The fields are independent of each other; only
 * capabilities is derived, from the device name. The object does not check the values it is given,
 * so keeping them consistent is up to the writer.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// The device the profile panel shows (configure_Manager.device): its name, kind and connection,
// what its profiles support, and which row of the device list is chosen. The panel writes it.
class ProfileDeviceState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // The names of the capability flags of deviceName (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
    Q_PROPERTY(int maxConfigNum READ maxConfigNum WRITE setMaxConfigNum NOTIFY maxConfigNumChanged)
    Q_PROPERTY(
        int currentDeviceID READ currentDeviceID WRITE setCurrentDeviceID NOTIFY currentDeviceIDChanged)
    Q_PROPERTY(
        bool showKeyboardList READ showKeyboardList WRITE setShowKeyboardList NOTIFY showKeyboardListChanged)
    Q_PROPERTY(bool showMouseList READ showMouseList WRITE setShowMouseList NOTIFY showMouseListChanged)
public:
    using QObject::QObject;

    QString deviceName() const { return m_deviceName; }
    // Has no field or setter of its own; to change the result, set deviceName.
    QStringList capabilities() const;
    void setDeviceName(const QString &value);
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int value);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString &value);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString &value);
    int configType() const { return m_configType; }
    void setConfigType(int value);
    int maxConfigNum() const { return m_maxConfigNum; }
    void setMaxConfigNum(int value);
    int currentDeviceID() const { return m_currentDeviceID; }
    void setCurrentDeviceID(int value);
    bool showKeyboardList() const { return m_showKeyboardList; }
    void setShowKeyboardList(bool value);
    bool showMouseList() const { return m_showMouseList; }
    void setShowMouseList(bool value);

signals:
    // Also the notify signal of capabilities, so one emission refreshes both bindings.
    void deviceNameChanged();
    void deviceTypeChanged();
    void connectTypeChanged();
    void productSeriesChanged();
    void configTypeChanged();
    void maxConfigNumChanged();
    void currentDeviceIDChanged();
    void showKeyboardListChanged();
    void showMouseListChanged();

private:
    QString m_deviceName;
    // Starting at -1 makes a first setDeviceType(0) a change that is signalled; starting at 0 it
    // would pass unnoticed.
    int m_deviceType = -1;
    QString m_connectType;
    QString m_productSeries;
    int m_configType = 0;
    // Stays 0 until the panel writes it, and setting 0 on a new object emits nothing.
    int m_maxConfigNum = 0;
    // As with the type, -1 lets a first choice of 0 count as a change.
    int m_currentDeviceID = -1;
    // The two list flags do not exclude each other: setting one leaves the other as it was, so a
    // switch between lists takes two writes.
    bool m_showKeyboardList = false;
    bool m_showMouseList = false;
};
