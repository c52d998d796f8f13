#pragma once
#include "config/configmanager.h"

// The configuration converter of a keyboard: the stored keyboard profile against the keyboard's
// device maps, the task engine's export and its import.
class KbConfigManager : public ConfigManager
{
    Q_OBJECT
public:
    KbConfigManager(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                    QObject *parent = nullptr);
    ~KbConfigManager() override;

    // The device type this converter serves, and the factory the app registers for it.
    static constexpr int deviceType = 0;
    static ConfigManager *create(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                                 QObject *parent);

    void saveConfigValue(const QString &key, const QVariantMap &value) override;
    QVariantMap currentConfig(const QString &key) override;
    QVariantMap loadConfig(const QString &path) override;

public slots:
    void onDeviceData(QVariantMap dataMap, QString fileName) override;
};
