/*
 * Supplies the keyboard half of the converter: each override passes a kbprofile conversion to a
 * frame of the base class, which does the profile bookkeeping and file access around it.
 */
#include "config/kbconfigmanager.h"

#include "config/kbprofile.h"

KbConfigManager::KbConfigManager(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                                 QObject *parent)
    : ConfigManager(profiles, deviceName, chipType, parent)
{
}

KbConfigManager::~KbConfigManager() = default;

ConfigManager *KbConfigManager::create(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                                       QObject *parent)
{
    // With a null parent the caller owns the new converter; otherwise the parent deletes it.
    return new KbConfigManager(profiles, deviceName, chipType, parent);
}

void KbConfigManager::saveConfigValue(const QString &key, const QVariantMap &value)
{
    recordSetting(key, value,
                  [&key, &value](QJsonObject &profile) { kbprofile::recordSetting(profile, key, value); });
}

QVariantMap KbConfigManager::currentConfig(const QString &key)
{
    return readCurrentProfile(
        [&key](const QJsonObject &profile) { return kbprofile::currentMap(profile, key); });
}

QVariantMap KbConfigManager::loadConfig(const QString &path)
{
    return readProfileFile(path, kbprofile::writeMap);
}

void KbConfigManager::onDeviceData(QVariantMap dataMap, QString fileName)
{
    // The lambda refers to this slot's own copy of dataMap, so it must not be kept beyond the
    // call.
    writeUploadCopy(dataMap, fileName,
                    [&dataMap](QJsonObject &profile) { kbprofile::addExportSections(profile, dataMap); });
}
