/*
 * Keeps a working copy of one device's profile and saves it through the DeviceConfigEngine it is
 * given. createDeviceConfig() has to come first: it loads the copy and notes the path it belongs
 * to. recordSetting() then edits the copy and saves it whole, as long as the engine is still on
 * that path. The two readers bypass the copy and take a document from the engine.
 */
#include "config/configmanager.h"

#include "config/configlog.h"
#include "core/deviceconfigengine.h"

#include <QDebug>
#include <QJsonDocument>

ConfigManager::ConfigManager(DeviceConfigEngine &profiles, const QString &name, int chipType, QObject *parent)
    : QObject(parent), m_profiles(profiles), m_name(name), m_chipType(chipType)
{
}

ConfigManager::~ConfigManager() = default;

void ConfigManager::createDeviceConfig(const QString &configName)
{
    const QJsonDocument document = m_profiles.createUserConfig(m_name, configName);
    // Read after the create call, so it is the path the engine holds once that call is done.
    m_boundPath = m_profiles.currentConfigPath();
    m_profile = document.isObject() ? document.object() : QJsonObject();
}

bool ConfigManager::syncPending() const
{
    return m_profiles.syncPending();
}

void ConfigManager::setSyncPending(const bool &pending)
{
    m_profiles.setSyncPending(pending);
}

void ConfigManager::requestReadDeviceData(const QString &fileName)
{
    emit requestDeviceData(fileName);
}

void ConfigManager::deleteDeviceConfig()
{
    m_profiles.deleteDeviceConfig();
}

void ConfigManager::deleteConfig(const QString &deviceName, const QString &configName)
{
    m_profiles.deleteConfig(deviceName, configName);
}

bool ConfigManager::clearDeviceConfigDir()
{
    return m_profiles.removeConfigDir();
}

void ConfigManager::onDeviceData(QVariantMap dataMap, QString fileName)
{
    Q_UNUSED(dataMap)
    Q_UNUSED(fileName)
}

bool ConfigManager::isBound() const
{
    // Without the empty test, a manager that has loaded nothing would match an engine with no
    // current path.
    return !m_boundPath.isEmpty() && m_boundPath == m_profiles.currentConfigPath();
}

void ConfigManager::recordSetting(const QString &key, const QVariantMap &value,
                                  const std::function<void(QJsonObject &)> &change)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    // Once the engine is on another profile, the copy is stale for it, so the change is logged and
    // dropped.
    if (!isBound()) {
        qCCritical(lcConfig).noquote()
            << QStringLiteral("%1::saveConfigValue() not bound to the current profile, %2 is "
                              "not recorded")
                   .arg(QLatin1String(metaObject()->className()), key);
        return;
    }
    change(m_profile);
    // Inserted after the callback, so the device's own name and chip type win over anything it
    // wrote there.
    m_profile.insert(QStringLiteral("deviceName"), m_name);
    m_profile.insert(QStringLiteral("chipType"), m_chipType);
    m_profiles.saveConfig(QJsonDocument(m_profile));
}

QVariantMap
ConfigManager::readCurrentProfile(const std::function<QVariantMap(const QJsonObject &)> &reader) const
{
    const QJsonDocument document = m_profiles.currentConfigDocument();
    return document.isObject() ? reader(document.object()) : QVariantMap();
}

QVariantMap
ConfigManager::readProfileFile(const QString &path,
                               const std::function<QVariantMap(const QJsonObject &)> &reader) const
{
    DeviceConfigEngine *engine = &m_profiles;
    const QJsonDocument document =
        path.isEmpty() ? engine->currentConfigDocument() : engine->readConfigDocument(path);
    return document.isObject() ? reader(document.object()) : QVariantMap();
}

void ConfigManager::writeUploadCopy(const QVariantMap &dataMap, const QString &fileName,
                                    const std::function<void(QJsonObject &)> &addSections)
{
    QJsonObject profile;
    // Both values come from dataMap, not from the members; a missing key gives an empty name or 0.
    profile.insert(QStringLiteral("deviceName"), dataMap.value(QStringLiteral("deviceName")).toString());
    profile.insert(QStringLiteral("chipType"), dataMap.value(QStringLiteral("chipType")).toInt());
    addSections(profile);
    if (m_profiles.createUploadConfig(QJsonDocument(profile), m_name, fileName))
        emit cloudConfigSaved();
}

bool isKeyMissing(const QJsonObject &object, const QString &key)
{
    // A key that holds null counts as present.
    return object.value(key).isUndefined();
}
