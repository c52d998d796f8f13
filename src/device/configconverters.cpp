#include "device/configconverters.h"

#include "config/configmanager.h"
#include "tasks/readdatahandler.h"

ConfigConverters::ConfigConverters(DeviceConfigEngine &profiles, QObject *parent)
    : QObject(parent), m_profiles(profiles)
{
}

ConfigConverters::~ConfigConverters() = default;

void ConfigConverters::registerConfigManager(int deviceType, ConfigManagerFactory factory)
{
    if (factory)
        m_configFactories.insert(deviceType, std::move(factory));
    else
        m_configFactories.remove(deviceType);
}

void ConfigConverters::releaseConfigManager()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_configConnections))
        disconnect(connection);
    m_configConnections.clear();
    if (m_configManager)
        m_configManager->deleteLater();
    m_configManager.clear();
}

void ConfigConverters::createConfigManager(int deviceType, const QString &deviceName, int chipType,
                                           ReadDataHandler *readDataHandler)
{
    releaseConfigManager();

    const ConfigManagerFactory factory = m_configFactories.value(deviceType);
    if (!factory)
        return;
    m_configManager = factory(m_profiles, deviceName, chipType, this);
    if (!m_configManager || !readDataHandler)
        return;

    // The export is queued for the engine's worker, whose pauses between reads must not hold the
    // window; its result comes back queued.
    m_configConnections << connect(m_configManager.data(), &ConfigManager::requestDeviceData, readDataHandler,
                                   &ReadDataHandler::setReadDeviceData)
                        << connect(readDataHandler, &ReadDataHandler::emitReadDeviceData,
                                   m_configManager.data(), &ConfigManager::onDeviceData)
                        << connect(m_configManager.data(), &ConfigManager::writeDeviceData, readDataHandler,
                                   &ReadDataHandler::onWriteDeviceData);
}

ConfigManager *ConfigConverters::configManager() const
{
    return m_configManager.data();
}
