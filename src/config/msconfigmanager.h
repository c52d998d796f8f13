#pragma once
#include "config/configmanager.h"

// The configuration converter of a mouse: the stored mouse profile (lowerCamel keys, one JSON object
// per file) against the mouse's device maps and the task engine's export and write maps.
class MsConfigManager : public ConfigManager
{
    Q_OBJECT
public:
    MsConfigManager(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                    QObject *parent = nullptr);
    ~MsConfigManager() override;

    // The device type this converter serves, and the factory the app registers for it.
    static constexpr int deviceType = 1;
    static ConfigManager *create(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                                 QObject *parent);

    void saveConfigValue(const QString &key, const QVariantMap &value) override;
    QVariantMap currentConfig(const QString &key) override;
    QVariantMap loadConfig(const QString &path) override;

public slots:
    void onDeviceData(QVariantMap dataMap, QString fileName) override;
};
