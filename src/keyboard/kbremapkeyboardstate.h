#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the keyboard told the remap page about itself: model, connection, chip and system mode
// (which decide the tabs and layers), and the names of its on-device profiles.
class KBRemapKeyboardState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList profileNameList READ profileNameList WRITE setProfileNameList NOTIFY
                   profileNameListChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    // The names of the capability flags of deviceName and chipType (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY capabilitiesChanged)
    Q_PROPERTY(int systemMode READ systemMode WRITE setSystemMode NOTIFY systemModeChanged)

public:
    explicit KBRemapKeyboardState(const QString &deviceName, QObject *parent = nullptr);

    QStringList profileNameList() const { return m_f.profileNameList; }
    void setProfileNameList(const QStringList &value);
    QString deviceName() const { return m_f.deviceName; }
    void setDeviceName(const QString &value);
    int chipType() const { return m_f.chipType; }
    void setChipType(int value);
    QStringList capabilities() const;
    int systemMode() const { return m_f.systemMode; }
    void setSystemMode(int value);
    int deviceType() const { return m_f.deviceType; }
    QString connectType() const { return m_f.connectType; }
    // The device's own description: its type, name and connection are taken without a change
    // signal (the page reads them when it builds its tabs), its chip with one.
    void takeDeviceInfo(const QVariantMap &info);
    // The last profile-list reply, kept to name the profiles again in another language.
    QVariantMap configReply() const { return m_f.configReply; }
    void setConfigReply(const QVariantMap &reply) { m_f.configReply = reply; }

signals:
    void profileNameListChanged();
    void deviceNameChanged();
    void chipTypeChanged();
    void capabilitiesChanged();
    void systemModeChanged();

private:
    struct Fields {
        int deviceType = 0;
        QString connectType;
        QString deviceName;
        int chipType = 0;
        int systemMode = 0;
        QVariantMap configReply;
        QStringList profileNameList;
    };
    Fields m_f;
};
