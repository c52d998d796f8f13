// On-device profiles of the simulated library: reads and writes of their state entries. The slots
// themselves (add, rename, delete, default) are in virtualprofiles.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

VIRTUAL_STATE_READ(VirtualProfilesOps, getConfigInfo, "ConfigInfo")

bool VirtualProfilesOps::setCurConfig(int configId)
{
    return call(QStringLiteral("setCurConfig"), {configId}, BaseDevice::setCurConfig(configId),
                [configId](VirtualDeviceState &d) {
                    d.merge(entryName("CurConfig"), {{QStringLiteral("ConfigID"), configId}});
                    return true;
                });
}

// The identity the application gives a device (a station that shows the mouse it carries) lives in
// the information map, which every scenario load resets.
bool VirtualProfilesOps::setDeviceInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setDeviceInfo"), {info}, BaseDevice::setDeviceInfo(info),
                [&info](VirtualDeviceState &d) {
                    static const char *const keys[] = {"DeviceName",    "DeviceType", "OldName",
                                                       "OldDeviceType", "Pid",        "DeviceRealName"};
                    for (const char *k : keys) {
                        const QString key = QString::fromLatin1(k);
                        if (info.contains(key))
                            d.info.insert(key, info.value(key));
                    }
                    bool typed = false;
                    const QString oldType = QStringLiteral("OldDeviceType");
                    if (d.info.contains(oldType) && (d.info.value(oldType).toInt(&typed) < 0 || !typed))
                        d.info.remove(oldType);
                    return true;
                });
}

// Names come from the "ConfigInfo" list that getConfigInfo answers.
QString VirtualProfilesOps::getConfigName(int id)
{
    return call(QStringLiteral("getConfigName"), {id}, BaseDevice::getConfigName(id),
                [id](VirtualDeviceState &d) {
                    for (const QVariant &entry : d.state.value(entryName("ConfigInfo")).toList()) {
                        const QVariantMap config = entry.toMap();
                        if (config.value(QStringLiteral("ID")).toInt() == id)
                            return config.value(QStringLiteral("Name")).toString();
                    }
                    return QStringLiteral("");
                });
}

QVariantMap VirtualProfilesOps::getDeviceParameter()
{
    return call(QStringLiteral("getDeviceParameter"), {}, BaseDevice::getDeviceParameter(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("DeviceParameter")); });
}

VIRTUAL_ACCEPTED_COMMAND(VirtualProfilesOps, enterConfigMode)

VIRTUAL_ACCEPTED_COMMAND(VirtualProfilesOps, exitConfigMode)

VIRTUAL_STATE_READ(VirtualProfilesOps, getSupportParameterInfo, "SupportParameterInfo")
