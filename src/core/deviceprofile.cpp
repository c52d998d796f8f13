#include "core/deviceprofile.h"

#include "core/applog.h"
#include "core/configengine.h"
#include "platform/os/safepath.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace DeviceProfile
{

QString profileFolder()
{
    return QStringLiteral(":/DeviceProfile/Device");
}

QString profilePath(const QString &deviceName)
{
    if (!SafePath::isPlainComponent(deviceName)) {
        qCDebug(lcApp).noquote() << "DeviceProfile::profilePath(): No profile for the device name"
                                 << deviceName;
        return QString();
    }
    QString fileName = deviceName;
    fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
    return profileFolder() + QLatin1Char('/') + fileName + QLatin1String(".json");
}

bool readJsonObject(const QString &path, QJsonObject *object)
{
    if (path.isEmpty())
        return false;
    QJsonParseError error{};
    const QJsonDocument document = Engine::readJson(path, &error);
    if (document.isNull() || error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

bool readProfile(const QString &deviceName, QJsonObject *profile)
{
    return readJsonObject(profilePath(deviceName), profile);
}

QVector<ProductColorInfo> productColorList(const QJsonObject &profile)
{
    QVector<ProductColorInfo> colors;
    const QJsonArray entries = profile.value(QLatin1String("ProductColorType")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        ProductColorInfo info;
        info.key = entry.value(QLatin1String("key")).toInt();
        info.name = entry.value(QLatin1String("name")).toString();
        info.rectColor = entry.value(QLatin1String("rectColor")).toString();
        info.textColor = entry.value(QLatin1String("textColor")).toString();
        colors.append(info);
    }
    return colors;
}

} // namespace DeviceProfile
