#pragma once
#include <QJsonObject>
#include <QString>
#include <QVector>

// One product colour variant of a model ("ProductColorType" entry of its device profile).
struct ProductColorInfo {
    qint32 key = -1;
    QString name;
    QString rectColor = QStringLiteral("#000000");
    QString textColor = QStringLiteral("#FFFFFF");
};

// One light-mode entry of a profile ("lightMode", "sidelightMode", "NameplateLightMode").
struct LightModeEntry {
    int index = -1;
    QString text;
    bool hasSpeed = false;
    bool hasBrightness = false;
    bool hasChangeableColor = false;
    // 1 a dynamic effect, else static.
    int type = 0;
    // 0 none, 2 a vertical and 3 a horizontal two-colour gradient.
    int gradientType = 0;
};

// The device profiles compiled into the resources: one JSON object per model, found by the name the
// device library reports. Every reader of a profile goes through these functions.
namespace DeviceProfile
{

// The folder of the compiled-in device profiles.
QString profileFolder();

// ":/DeviceProfile/Device/" + the name with every blank as "-" + ".json". A name that is not one plain
// path component (SafePath::isPlainComponent) has no profile: the result is empty and one debug line
// says so.
QString profilePath(const QString &deviceName);

// The top-level object of a usable document (Engine::readJson): one that opens, parses and holds an
// object.
bool readJsonObject(const QString &path, QJsonObject *object);

// The profile of the named device; false when it has no usable profile.
bool readProfile(const QString &deviceName, QJsonObject *profile);

// The "ProductColorType" entries in order; a missing "key" reads 0 and a missing text reads empty.
QVector<ProductColorInfo> productColorList(const QJsonObject &profile);

// The objects of the profile array arrayName as light-mode entries, in order; other elements are
// skipped and a missing key reads 0, false or empty.
QVector<LightModeEntry> lightModeList(const QJsonObject &profile, const QString &arrayName);

} // namespace DeviceProfile
