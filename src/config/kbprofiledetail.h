#pragma once
// Small helpers of the keyboard profile conversions: device maps (QVariant) into stored JSON.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <initializer_list>

namespace kbprofile::detail
{

inline QString key(const char *name)
{
    return QString::fromLatin1(name);
}

inline QJsonArray intArray(const QVariant &list)
{
    QJsonArray out;
    for (const QVariant &element : list.toList())
        out.append(element.toInt());
    return out;
}

// The named entries as stored integers (absent: 0).
inline void copyInts(QJsonObject &out, const QVariantMap &in, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        out.insert(key(name), in.value(key(name)).toInt());
}

inline bool holdsValue(const QVariantMap &map, const char *name)
{
    const QVariant value = map.value(key(name));
    return value.isValid() && !value.isNull();
}

// "brightness", "speed", "colorType", "r", "g", "b" from the device's light map.
inline QJsonObject lightObject(const QVariantMap &device)
{
    QJsonObject out;
    out.insert(key("brightness"), device.value(key("Brightness")).toInt());
    out.insert(key("speed"), device.value(key("Speed")).toInt());
    out.insert(key("colorType"), device.value(key("ColorType")).toInt());
    out.insert(key("r"), device.value(key("R")).toInt());
    out.insert(key("g"), device.value(key("G")).toInt());
    out.insert(key("b"), device.value(key("B")).toInt());
    return out;
}

} // namespace kbprofile::detail
