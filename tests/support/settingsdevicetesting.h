#pragma once
// One virtual headset or station with the information and state a test gives, and a settings store
// with a login state of a chosen permission: what the settings managers read.

#include "core/configengine.h"
#include "core/loginstate.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QVariantMap>

namespace orvane::test
{

// The user settings store and who is signed in, with a chosen permission (3: nobody).
class UserState
{
public:
    explicit UserState(int permission = LoginState::kNoPermission)
    {
        settings.setAppPaths({});
        setPermission(permission);
    }
    void setPermission(int permission)
    {
        login.setPermission(permission);
        login.setLoginSuccess(permission != LoginState::kNoPermission);
    }

    ConfigEngine settings;
    LoginState login;
};

// What one test device is: its id, list entry and information map, state entries and faults.
struct SettingsDevice {
    QString id = QStringLiteral("dev");
    QString name;
    int type = 3;
    int chipType = 0;
    QString connectType = QStringLiteral("wired");
    QVariantMap state;
    QVariantMap fail;
    QVariantMap extra; // further top-level keys of the scenario device ("update", ...)
};

inline QJsonObject scenarioDevice(const SettingsDevice &d)
{
    QJsonObject device{{"id", d.id},
                       {"list", QJsonObject{{"path", "sim/" + d.id},
                                            {"name", d.name},
                                            {"connectType", d.connectType},
                                            {"type", d.type},
                                            {"pid", "a0" + QString::number(10 + d.type)}}},
                       {"info", QJsonObject{{"DeviceName", d.name},
                                            {"DeviceType", d.type},
                                            {"ChipType", d.chipType},
                                            {"ConnectType", d.connectType}}},
                       {"state", QJsonObject::fromVariantMap(d.state)}};
    if (!d.fail.isEmpty())
        device.insert("fail", QJsonObject::fromVariantMap(d.fail));
    for (auto it = d.extra.cbegin(); it != d.extra.cend(); ++it)
        device.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return device;
}

// Starts a fresh library on a scenario of this one device and opens it; the journal is empty after.
inline QSharedPointer<BaseDevice> openSettingsDevice(const QTemporaryDir &dir, const SettingsDevice &d)
{
    const QString file = dir.filePath(QStringLiteral("settings-device.json"));
    if (!writeScenario(file, QJsonObject{{"devices", QJsonArray{scenarioDevice(d)}}}) ||
        !startVirtualDevices(file))
        return {};
    QSharedPointer<BaseDevice> device = openScenarioDevice(d.id);
    VirtualDevices::clearJournal();
    return device;
}

// The argument lists of every call of op on the device, oldest first.
inline QVariantList argsOf(const QString &op, const QString &id = QStringLiteral("dev"))
{
    QVariantList out;
    for (const QJsonObject &line : journalLines(id, {op}))
        out.append(QVariant(line.value("args").toArray().toVariantList()));
    return out;
}

// The user settings file as the store last wrote it.
inline QJsonObject userSettings(ConfigEngine *config)
{
    QFile f(config->userConfigFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace orvane::test
