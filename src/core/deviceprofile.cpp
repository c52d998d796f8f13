/*
 * Turns a device name into the path of its compiled-in JSON profile, reads that and converts its
 * arrays into typed lists. Callers first get the profile object from readProfile() and pass it to
 * the list functions, which read no files themselves. An unusable name or file ends in a false
 * result, while missing values inside a profile become defaults. No state is kept between calls.
 */
#include "core/deviceprofile.h"

#include "core/applog.h"
#include "core/configengine.h"
#include "platform/os/safepath.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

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
    // "Model A" and "Model-A" therefore lead to the same file, Model-A.json.
    fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
    return profileFolder() + QLatin1Char('/') + fileName + QLatin1String(".json");
}

bool readJsonObject(const QString &path, QJsonObject *object)
{
    // profilePath() gives an empty path for a refused name, so readProfile() ends here for it.
    if (path.isEmpty())
        return false;
    QJsonParseError error{};
    const QJsonDocument document = Engine::readJson(path, &error);
    // On failure *object is not touched and keeps what the caller had in it.
    if (document.isNull() || error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

bool readProfile(const QString &deviceName, QJsonObject *profile)
{
    return readJsonObject(profilePath(deviceName), profile);
}

namespace
{
// "#" and six hex digits (red, green, blue) or eight (alpha first); a missing colour stays empty.
QString colourOf(const QJsonObject &entry, const char *key)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    // Only a missing key is undefined. A JSON null goes on to the format check, fails it and is
    // logged.
    if (value.isUndefined())
        return QString();
    static const QRegularExpression form(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    const QString text = value.toString();
    if (value.isString() && form.match(text).hasMatch())
        return text;
    // A JSON document takes only an array or object at its top, so the value is wrapped in an
    // array and the brackets are cut off again: [12] is logged as 12.
    const QByteArray shown = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    qCInfo(lcApp).noquote() << QStringLiteral(
                                   "DeviceProfile::productColorList(): The product colour \"%1\" has "
                                   "no usable %2 %3; it is left empty")
                                   .arg(entry.value(QLatin1String("name")).toString(), QLatin1String(key),
                                        QString::fromUtf8(shown.mid(1, shown.size() - 2)));
    return QString();
}
} // namespace

QVector<ProductColorInfo> productColorList(const QJsonObject &profile)
{
    QVector<ProductColorInfo> colors;
    const QJsonArray entries = profile.value(QLatin1String("ProductColorType")).toArray();
    for (const QJsonValue &value : entries) {
        // An element that is no object reads as an empty one and still adds an entry, so the list
        // is as long as the array.
        const QJsonObject entry = value.toObject();
        ProductColorInfo info;
        info.key = entry.value(QLatin1String("key")).toInt();
        info.name = entry.value(QLatin1String("name")).toString();
        // This replaces the default of the struct, so a missing or malformed colour ends up empty,
        // not "#000000".
        info.rectColor = colourOf(entry, "rectColor");
        info.textColor = colourOf(entry, "textColor");
        colors.append(info);
    }
    return colors;
}

QVector<LightModeEntry> lightModeList(const QJsonObject &profile, const QString &arrayName)
{
    QVector<LightModeEntry> list;
    // A missing array, or a value of another type under that name, gives an empty list.
    for (const QJsonValue &value : profile.value(arrayName).toArray()) {
        // Skipping shifts positions: in [5, {"index": 3}] the object becomes entry 0 of the list,
        // so its index field identifies the mode, not its place.
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        LightModeEntry entry;
        // A missing key gives 0 here, not the -1 the struct starts with.
        entry.index = o.value(QLatin1String("index")).toInt();
        entry.text = o.value(QLatin1String("text")).toString();
        entry.hasSpeed = o.value(QLatin1String("hasSpeed")).toBool();
        entry.hasBrightness = o.value(QLatin1String("hasBrightness")).toBool();
        entry.hasChangeableColor = o.value(QLatin1String("hasChangeableColor")).toBool();
        entry.type = o.value(QLatin1String("type")).toInt();
        entry.gradientType = o.value(QLatin1String("gradientType")).toInt();
        list.append(entry);
    }
    return list;
}

} // namespace DeviceProfile
