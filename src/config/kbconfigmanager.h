#pragma once
#include "config/configmanager.h"

// The configuration converter of a keyboard: the stored keyboard profile against the keyboard's
// device maps, the task engine's export and its import.
class KbConfigManager : public ConfigManager
{
    Q_OBJECT
public:
    KbConfigManager(const QString &deviceName, int chipType, QObject *parent = nullptr);
    ~KbConfigManager() override;

    // Makes PointerCenter create this converter for keyboards (device type 0).
    static void registerConverter();

    void saveConfigValue(const QString &key, const QVariantMap &value) override;
    QVariantMap currentConfig(const QString &key) override;
    QVariantMap loadConfig(const QString &path) override;

public slots:
    void onDeviceData(QVariantMap dataMap, QString fileName) override;
};
