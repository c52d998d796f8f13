/*
 * Reads the support flags, reply codes and profile files that the settings transfer depends on,
 * turning absent data into empty maps or false.
 */
#include "tasks/transfersupport.h"

#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/taskslog.h"

#include <QDebug>
#include <QJsonDocument>

namespace transfer
{

bool SupportMap::anyOf(const QStringList &flags) const
{
    for (const QString &flag : flags) {
        if (has(flag))
            return true;
    }
    return false;
}

SupportMap readSupportMap(BaseDevice &device)
{
    // Without a "DataMap" the result is an empty map, in which no flag is set.
    return SupportMap(device.getSupportParameterInfo().value(QStringLiteral("DataMap")).toMap());
}

bool failed(const QVariantMap &reply)
{
    return !DeviceReply::ok(reply, DeviceReply::Success::NotExplicitZero);
}

bool readProfile(const QString &deviceName, QJsonObject *profile, QString *error)
{
    QJsonParseError parseError{};
    parseError.error = QJsonParseError::NoError;
    // An empty path (a name that could leave the profile folder) opens nothing.
    const QJsonDocument document = Engine::readJson(DeviceProfile::profilePath(deviceName), &parseError);
    // Filled on success too, so the return value, not this text, tells whether the profile was
    // read.
    if (error)
        *error = parseError.errorString();
    // A file whose root is an array parses but is rejected; *profile then keeps its old content.
    if (document.isNull() || parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *profile = document.object();
    return true;
}

void logLine(const QString &line)
{
    qCDebug(lcTasks).noquote() << line;
}

} // namespace transfer
