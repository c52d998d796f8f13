#pragma once
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// The conversions of the stored keyboard profile: a JSON object with lowerCamel keys that the
// current profile, the upload copies and downloaded profiles share.
namespace kbprofile
{

// Adds to profile what an export map of every keyboard setting holds ("deviceName" and "chipType"
// are the caller's).
void addExportSections(QJsonObject &profile, const QVariantMap &exportMap);

// Records one setting that reached the device: key is the profile key, value the device map.
void recordSetting(QJsonObject &profile, const QString &key, const QVariantMap &value);

// The whole profile as the write map of the task engine's keyboard import.
QVariantMap writeMap(const QJsonObject &profile);

// One profile key as the device entries that restore it; empty for an unknown key.
QVariantMap currentMap(const QJsonObject &profile, const QString &key);

// The stored "KeyInfo" of a device key assignment of that type; false for the types that keep
// none.
bool storedKeyInfo(int keyType, const QVariantMap &info, QJsonObject *stored);

// The side light entry a profile restores: the stored object, or from an array of entries the one
// whose "id" is the stored "curSideLightModel", else the first. False when there is none.
bool storedSideLight(const QJsonObject &profile, QJsonObject *light);

} // namespace kbprofile
