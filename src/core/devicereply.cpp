/*
 * Looks up entries of a reply map and lets QVariant convert them, so a missing or unconvertible
 * entry reads as 0, empty text or an empty container, never as an error.
 */
#include "core/devicereply.h"

namespace DeviceReply
{

namespace
{
const QString kCode = QStringLiteral("code");
} // namespace

bool ok(const QVariantMap &reply, Success success)
{
    const QVariant value = reply.value(kCode);
    switch (success) {
    case Success::CodeOne:
        return value.toInt() == 1;
    case Success::CodeNonZero:
        return value.toInt() != 0;
    case Success::NotExplicitZero:
        // Text, so that a missing code (an empty text) is not taken for 0.
        return value.toString() != QLatin1String("0");
    }
    // Reached only by a value outside the enumerators, which counts as failure.
    return false;
}

int code(const QVariantMap &reply)
{
    return reply.value(kCode).toInt();
}

QVariantMap dataMap(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataMap")).toMap();
}

QVariantList dataList(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataList")).toList();
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

int number(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QVariantMap failure()
{
    // The number 0 turns into the text "0", so this map fails NotExplicitZero as well as the two
    // numeric conventions.
    return {{kCode, 0}};
}

QVariantMap successWithList(const QVariantList &list)
{
    return {{kCode, 1}, {QStringLiteral("DataList"), list}};
}

} // namespace DeviceReply
