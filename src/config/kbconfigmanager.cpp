#include "config/kbconfigmanager.h"

#include "config/kbprofile.h"
#include "device/pointercenter.h"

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
    writeUploadCopy(dataMap, fileName,
                    [&dataMap](QJsonObject &profile) { kbprofile::addExportSections(profile, dataMap); });
}
