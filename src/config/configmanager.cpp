#include "config/configmanager.h"

#include "config/configlog.h"
#include "core/deviceconfigengine.h"

#include <QDebug>
#include <QJsonDocument>

ConfigManager::ConfigManager(const QString &name, int chipType, QObject *parent)
    : QObject(parent), m_name(name), m_chipType(chipType)
{
}

ConfigManager::~ConfigManager() = default;

void ConfigManager::createDeviceConfig(const QString &configName)
{
    DeviceConfigEngine *engine = DeviceConfigEngine::instance();
    engine->createUserConfig(m_name, configName);
    m_boundPath = engine->currentConfigPath();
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

bool ConfigManager::isBound() const
{
    return !m_boundPath.isEmpty() && m_boundPath == DeviceConfigEngine::instance()->currentConfigPath();
}

void ConfigManager::recordSetting(const QString &key, const QVariantMap &value,
                                  const std::function<void(QJsonObject &)> &change)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    if (!isBound()) {
        qCCritical(lcConfig).noquote()
            << QStringLiteral("%1::saveConfigValue() not bound to the current profile, %2 is "
                              "not recorded")
                   .arg(QLatin1String(metaObject()->className()), key);
        return;
    }
    change(m_profile);
    m_profile.insert(QStringLiteral("deviceName"), m_name);
    m_profile.insert(QStringLiteral("chipType"), m_chipType);
    DeviceConfigEngine::instance()->saveConfig(QJsonDocument(m_profile));
}

QVariantMap
ConfigManager::readCurrentProfile(const std::function<QVariantMap(const QJsonObject &)> &reader) const
{
    const QJsonDocument document = DeviceConfigEngine::instance()->currentConfigDocument();
    return document.isObject() ? reader(document.object()) : QVariantMap();
}

QVariantMap
ConfigManager::readProfileFile(const QString &path,
                               const std::function<QVariantMap(const QJsonObject &)> &reader) const
{
    DeviceConfigEngine *engine = DeviceConfigEngine::instance();
    const QJsonDocument document =
        path.isEmpty() ? engine->currentConfigDocument() : engine->readConfigDocument(path);
    return document.isObject() ? reader(document.object()) : QVariantMap();
}

void ConfigManager::writeUploadCopy(const QVariantMap &dataMap, const QString &fileName,
                                    const std::function<void(QJsonObject &)> &addSections)
{
    QJsonObject profile;
    profile.insert(QStringLiteral("deviceName"), dataMap.value(QStringLiteral("deviceName")).toString());
    profile.insert(QStringLiteral("chipType"), dataMap.value(QStringLiteral("chipType")).toInt());
    addSections(profile);
    if (DeviceConfigEngine::instance()->createUploadConfig(QJsonDocument(profile), m_name, fileName))
        emit cloudConfigSaved();
}

bool isKeyMissing(const QJsonObject &object, const QString &key)
{
    return object.value(key).isUndefined();
}
