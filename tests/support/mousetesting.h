#pragma once
#include "config/configmanager.h"
#include "config/msconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orvane::test
{

// mice.json with one mouse's entries changed: "fail" replaced when given, "info" and "state" keys
// merged (a null state value removes the entry). Started as the simulated library's scenario.
inline bool startMice(const QTemporaryDir &dir, const QString &id, const QJsonObject &fail = {},
                      const QJsonObject &info = {}, const QJsonObject &state = {})
{
    QJsonObject scenario = readScenario(QStringLiteral("mice.json"));
    QJsonArray devices = scenario.value("devices").toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject mouse = devices.at(i).toObject();
        if (mouse.value("id").toString() != id)
            continue;
        if (!fail.isEmpty())
            mouse.insert("fail", fail);
        QJsonObject infoEntries = mouse.value("info").toObject();
        for (auto it = info.begin(); it != info.end(); ++it)
            infoEntries.insert(it.key(), it.value());
        mouse.insert("info", infoEntries);
        QJsonObject entries = mouse.value("state").toObject();
        for (auto it = state.begin(); it != state.end(); ++it) {
            if (it.value().isNull())
                entries.remove(it.key());
            else
                entries.insert(it.key(), it.value());
        }
        mouse.insert("state", entries);
        devices[i] = mouse;
    }
    scenario.insert("devices", devices);
    const QString file = dir.filePath(QStringLiteral("mice.json"));
    return writeScenario(file, scenario) && startVirtualDevices(file);
}

inline QString mouseProfileFile(const QString &deviceName)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/configs/") +
           deviceName + QStringLiteral("/Default.json");
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored profiles and the converter of the open mouse, as the composition root and a session
// make them.
class MouseConverters
{
public:
    MouseConverters()
    {
        converters.registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
    }
    ~MouseConverters() { release(); }

    // The open mouse's stored profile "Default", as a session binds it; null when none was made.
    ConfigManager *bind(const QString &deviceName, int chip)
    {
        converters.createConfigManager(1, deviceName, chip, nullptr);
        if (ConfigManager *converter = converters.configManager())
            converter->createDeviceConfig(QStringLiteral("Default"));
        return converters.configManager();
    }
    // No mouse open any more: its converter goes once control returns to the event loop.
    void release() { converters.createConfigManager(-1, QString(), 0, nullptr); }

    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
};

} // namespace orvane::test
