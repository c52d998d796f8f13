#pragma once
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConfigManager;
class DeviceConfigEngine;
class ReadDataHandler;

// The configuration converters: the kind each device family registers and the one converter of
// the open device, which it owns and wires to the task engine. The composition root builds one;
// the session, the profile panel and the family managers are handed it.
class ConfigConverters : public QObject
{
    Q_OBJECT
public:
    // Makes the converter of one device family with (stored profiles, device name, chip type, parent).
    using ConfigManagerFactory =
        std::function<ConfigManager *(DeviceConfigEngine &, const QString &, int, QObject *)>;

    // profiles: the stored profiles every converter works on; outlives this object.
    explicit ConfigConverters(DeviceConfigEngine &profiles, QObject *parent = nullptr);
    ~ConfigConverters() override;

    DeviceConfigEngine &profiles() const { return m_profiles; }

    // The converter kind of a device type; an empty factory removes it. Types without one get no
    // converter.
    void registerConfigManager(int deviceType, ConfigManagerFactory factory);

    // Replaces the current converter by a new one for that device (none for a type without a
    // converter kind) and connects it to the task engine. The old one is deleted once control
    // returns to the event loop, so a converter may call this from its own code.
    void createConfigManager(int deviceType, const QString &deviceName, int chipType,
                             ReadDataHandler *readDataHandler);
    // The current converter; null when none.
    ConfigManager *configManager() const;

private:
    void releaseConfigManager();

    DeviceConfigEngine &m_profiles;
    QHash<int, ConfigManagerFactory> m_configFactories;
    QPointer<ConfigManager> m_configManager;
    QList<QMetaObject::Connection> m_configConnections;
};

// The open device's converter of converters; null when there is none or no converters at all.
inline ConfigManager *currentConverter(const ConfigConverters *converters)
{
    return converters ? converters->configManager() : nullptr;
}
