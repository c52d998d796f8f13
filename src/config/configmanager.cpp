#include "config/configmanager.h"

#include "app/deviceconfigengine.h"

ConfigManager::ConfigManager(const QString &name, int chipType, QObject *parent)
    : QObject(parent), m_name(name), m_chipType(chipType)
{
}

ConfigManager::~ConfigManager() = default;

void ConfigManager::createDeviceConfig(const QString &configName)
{
    DeviceConfigEngine *engine = DeviceConfigEngine::instance();
    engine->createUserConfig(m_name, configName);
    const QJsonDocument document = engine->currentConfigDocument();
    m_profile = document.isObject() ? document.object() : QJsonObject();
}

bool ConfigManager::syncPending() const
{
    return DeviceConfigEngine::instance()->syncPending();
}

void ConfigManager::setSyncPending(const bool &pending)
{
    DeviceConfigEngine::instance()->setSyncPending(pending);
}

void ConfigManager::requestReadDeviceData(const QString &fileName)
{
    emit requestDeviceData(fileName);
}

void ConfigManager::deleteDeviceConfig()
{
    DeviceConfigEngine::instance()->deleteDeviceConfig();
}

void ConfigManager::deleteConfig(const QString &deviceName, const QString &configName)
{
    DeviceConfigEngine::instance()->deleteConfig(deviceName, configName);
}

bool ConfigManager::clearDeviceConfigDir()
{
    return DeviceConfigEngine::instance()->removeConfigDir();
}

void ConfigManager::onDeviceData(QVariantMap dataMap, QString fileName)
{
    Q_UNUSED(dataMap)
    Q_UNUSED(fileName)
}

bool isKeyMissing(const QJsonObject &object, const QString &key)
{
    return object.value(key).isUndefined();
}
