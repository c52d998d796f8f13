#pragma once
// Field and property access shared by the remap manager's source files.
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kbremap
{
// Keyboard function codes the remap page treats apart.
constexpr int kProfileSwitch = 36;
constexpr int kMaxFnKeys = 4;

inline QString key(const char *name)
{
    return QString::fromLatin1(name);
}

inline int intOf(const QVariantMap &map, const char *name)
{
    return map.value(key(name)).toInt();
}

inline QString textOf(const QObject *item, const char *name)
{
    return item->property(name).toString();
}

inline int intProperty(const QObject *item, const char *name)
{
    return item->property(name).toInt();
}

// The DKS flags of a slot as the device names them; the pending slot spells them lowerFirst.
constexpr const char *kDksFlags[] = {"PositionOnePress",   "PositionOneRelease", "PositionTwoPress",
                                     "PositionTwoRelease", "PositionThreePress", "PositionThreeRelease",
                                     "PositionFourPress",  "PositionFourRelease"};

inline QString lowerFirst(const char *name)
{
    QString text = key(name);
    text[0] = text.at(0).toLower();
    return text;
}
} // namespace kbremap
