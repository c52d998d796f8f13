#include "config/kbconfigmanager.h"

#include "app/deviceconfigengine.h"
#include "app/pointercenter.h"
#include "config/kbprofile.h"

#include <QJsonDocument>

namespace
{
constexpr int keyboardDeviceType = 0;
}

KbConfigManager::KbConfigManager(const QString &deviceName, int chipType, QObject *parent)
    : ConfigManager(deviceName, chipType, parent)
{
}

KbConfigManager::~KbConfigManager() = default;

void KbConfigManager::registerConverter()
{
    PointerCenter::instance()->registerConfigManager(
        keyboardDeviceType, [](const QString &name, int chipType, QObject *parent) -> ConfigManager * {
            return new KbConfigManager(name, chipType, parent);
        });
}

void KbConfigManager::saveConfigValue(const QString &key, const QVariantMap &value)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    kbprofile::recordSetting(m_profile, key, value);
    m_profile.insert(QStringLiteral("deviceName"), m_name);
    m_profile.insert(QStringLiteral("chipType"), m_chipType);
    DeviceConfigEngine::instance()->saveConfig(QJsonDocument(m_profile));
}

QVariantMap KbConfigManager::currentConfig(const QString &key)
{
    const QJsonDocument document = DeviceConfigEngine::instance()->currentConfigDocument();
    return document.isObject() ? kbprofile::currentMap(document.object(), key) : QVariantMap();
}

QVariantMap KbConfigManager::loadConfig(const QString &path)
{
    DeviceConfigEngine *engine = DeviceConfigEngine::instance();
    const QJsonDocument document =
        path.isEmpty() ? engine->currentConfigDocument() : engine->readConfigDocument(path);
    return document.isObject() ? kbprofile::writeMap(document.object()) : QVariantMap();
}

void KbConfigManager::onDeviceData(QVariantMap dataMap, QString fileName)
{
    QJsonObject profile;
    profile.insert(QStringLiteral("deviceName"), dataMap.value(QStringLiteral("deviceName")).toString());
    profile.insert(QStringLiteral("chipType"), dataMap.value(QStringLiteral("chipType")).toInt());
    kbprofile::addExportSections(profile, dataMap);
    if (DeviceConfigEngine::instance()->createUploadConfig(QJsonDocument(profile), m_name, fileName))
        emit cloudConfigSaved();
}
