#pragma once
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

class DeviceConfigEngine;

// The configuration converter of the open keyboard or mouse: it translates between the device's
// data maps and the device's stored profile. The keyboard and mouse converters derive from it; the
// profile files are reached only through the DeviceConfigEngine it is handed. GUI thread only.
class ConfigManager : public QObject
{
    Q_OBJECT
public:
    // profiles: the stored profiles; outlives the converter.
    ConfigManager(DeviceConfigEngine &profiles, const QString &name, int chipType, QObject *parent = nullptr);
    ~ConfigManager() override;

    QString name() const { return m_name; }
    DeviceConfigEngine &profiles() const { return m_profiles; }
    qint32 chipType() const { return m_chipType; }
    QJsonObject profile() const { return m_profile; }

    // Records one setting after a successful device write.
    virtual void saveConfigValue(const QString &key, const QVariantMap &value) = 0;
    // One setting of the current stored profile as a device map.
    virtual QVariantMap currentConfig(const QString &key) = 0;
    // A whole profile as the write map of the task engine; an empty path means the current profile.
    virtual QVariantMap loadConfig(const QString &path) = 0;

    // Binds the converter to its device's profile configName and loads it.
    void createDeviceConfig(const QString &configName);
    // The sync flag of the current profile's device.
    bool syncPending() const;
    void setSyncPending(const bool &pending);
    // Asks the task engine for an export of every setting; it arrives at onDeviceData.
    void requestReadDeviceData(const QString &fileName);
    // Deletes the current profile file.
    void deleteDeviceConfig();
    void deleteConfig(const QString &deviceName, const QString &configName);
    // Removes every stored profile of the current device; true when the folder is gone.
    bool clearDeviceConfigDir();

public slots:
    // Turns an export into the upload copy; nothing here.
    virtual void onDeviceData(QVariantMap dataMap, QString fileName);

signals:
    void requestDeviceData(QString fileName = QString());
    // writeType 0: a downloaded profile; 1: the stored profile's sync at device open.
    void writeDeviceData(QVariantMap dataMap, int writeType);
    void cloudConfigSaved();

protected:
    // The frames both converters wrap around their own conversion.

    // Records one setting: change edits the in-memory profile, which then carries the device's name
    // and chip type and replaces the profile file. An empty key or value records nothing, and so does
    // a converter that is not bound to the current profile file: it would overwrite another file.
    void recordSetting(const QString &key, const QVariantMap &value,
                       const std::function<void(QJsonObject &)> &change);
    // The current profile file, read afresh, through reader; empty when it holds no JSON object.
    QVariantMap readCurrentProfile(const std::function<QVariantMap(const QJsonObject &)> &reader) const;
    // The profile file at path (empty: the current one) through reader; empty when it holds no JSON
    // object.
    QVariantMap readProfileFile(const QString &path,
                                const std::function<QVariantMap(const QJsonObject &)> &reader) const;
    // Builds a new profile from an export (addSections adds the family's part), writes it as the
    // upload copy and announces it.
    void writeUploadCopy(const QVariantMap &dataMap, const QString &fileName,
                         const std::function<void(QJsonObject &)> &addSections);

    DeviceConfigEngine &m_profiles;
    QString m_name;
    qint32 m_chipType;
    QJsonObject m_profile;

private:
    bool isBound() const;

    QString m_boundPath; // the profile file createDeviceConfig made current
};

// True when the key is absent from the object (a null value is present).
bool isKeyMissing(const QJsonObject &object, const QString &key);
