/*
 * Turns stored JSON into the variant maps and lists a device takes, with no error path. The scalar
 * readers test the JSON type before converting; numbers() and macro() build on them, and
 * macroList() runs macro() on object elements. A missing member needs no special case: it reads as
 * undefined, which fails the type tests.
 */
#include "config/profilejson.h"

#include <cmath>
#include <limits>

namespace profilejson
{

int number(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. 7.0 gives 7, while 2.5 and 2147483648 give 0.
    if (!std::isfinite(d) || std::trunc(d) != d || d < std::numeric_limits<qint32>::min() ||
        d > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<int>(d);
}

double real(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

bool flag(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

QJsonObject object(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

QJsonArray array(const QJsonValue &value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

QVariantList numberList(const QJsonValue &value)
{
    QVariantList list;
    // A wrong element keeps its place as 0: [1, "a", 3] becomes 1, 0, 3.
    for (const QJsonValue &element : array(value))
        list.append(number(element));
    return list;
}

QVariantMap numbers(const QJsonObject &object, const Names &names)
{
    QVariantMap out;
    copyNumbers(out, object, names);
    return out;
}

void copyNumbers(QVariantMap &out, const QJsonObject &object, const Names &names)
{
    // Names absent from the object are still written, as 0, replacing a value already in out.
    for (const char *name : names)
        out.insert(key(name), number(object.value(key(name))));
}

QVariantMap macro(const QJsonObject &stored)
{
    QVariantMap out = numbers(stored, {"PlayType", "CycleNumber", "ID"});
    out.insert(key("IgnoreDelay"), flag(stored.value(key("IgnoreDelay"))));
    out.insert(key("Name"), text(stored.value(key("Name"))));
    QVariantList steps;
    for (const QJsonValue &step : array(stored.value(key("InfoList")))) {
        if (step.isObject())
            steps.append(numbers(step.toObject(), {"Type", "Action", "KeyCode", "Delay", "X", "Y"}));
    }
    out.insert(key("InfoList"), steps);
    return out;
}

QVariantList macroList(const QJsonValue &stored)
{
    QVariantList macros;
    for (const QJsonValue &element : array(stored)) {
        if (element.isObject())
            macros.append(macro(element.toObject()));
    }
    return macros;
}

} // namespace profilejson
