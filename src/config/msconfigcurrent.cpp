/*
 * Answers a request for one key of a stored mouse profile with the entries the device uses for it.
 * mouseCurrentConfig first looks the key up in a table of settings that are a single number, then
 * goes through the compound ones, where levels and buttonEntry unwrap the stored JSON objects.
 * Nothing is kept between calls apart from that constant table. A key known to neither the table
 * nor the branches gives an empty map.
 */
#include "config/msconfigcurrent.h"

#include "config/profilejson.h"

#include <QHash>

using profilejson::array;
using profilejson::key;
using profilejson::number;
using profilejson::numberList;
using profilejson::object;

namespace
{

// Every element of a stored level list, through its one member ("dpiX" or "dpiY").
QVariantList levels(const QJsonValue &stored, const char *member)
{
    // Turns [{"dpiX": 800}, {"dpiX": 1600}] into [800, 1600]. Order and count are kept, so a
    // position still names the same level.
    QVariantList out;
    for (const QJsonValue &element : array(stored))
        out.append(number(object(element).value(key(member))));
    return out;
}

// A button's assignment beside its id and type, not nested.
QVariantMap buttonEntry(const QJsonObject &stored)
{
    const int keyType = number(stored.value(key("KeyType")));
    const QJsonObject info = object(stored.value(key("KeyInfo")));
    // The assignment fields join these two at the top level: KeyType 2 with a KeyCode of 30 in
    // KeyInfo comes out as KeyID, KeyType 2 and KeyCode 30. A type without a case below yields
    // just the id and type.
    QVariantMap out{{key("KeyID"), number(stored.value(key("KeyID")))}, {key("KeyType"), keyType}};
    switch (keyType) {
    case 1:
        out.insert(key("KeyCodeList"), numberList(info.value(key("KeyCodeList"))));
        break;
    case 2:
    case 50:
    case 51:
    case 52:
        profilejson::copyNumbers(out, info, {"KeyCode"});
        break;
    case 4:
        out.insert(key("MouseKeyList"), numberList(info.value(key("MouseKeyList"))));
        break;
    case 6:
        profilejson::copyNumbers(out, info, {"VerticalRoller"});
        break;
    case 7:
        profilejson::copyNumbers(out, info, {"HorizontalRoller"});
        break;
    case 8:
        profilejson::copyNumbers(out, info, {"MacroID"});
        break;
    case 15:
        out.insert(key("KeyCodeList"), numberList(info.value(key("KeyCodeList"))));
        out.insert(key("ModifyKeyList"), numberList(info.value(key("ModifyKeyList"))));
        break;
    default:
        break;
    }
    return out;
}

// Profile keys that give one number under a device key.
const QHash<QString, QString> &singleNumbers()
{
    // The device names need a table because they follow no single rule: motionSync only gains a
    // capital, returnRate stays as it is, and switchState becomes LowPowerSwitch.
    static const QHash<QString, QString> names{
        {key("motionSync"), key("MotionSync")},
        {key("linear"), key("Linear")},
        {key("ripple"), key("Ripple")},
        {key("returnRate"), key("returnRate")},
        {key("sensorAngle"), key("SensorAngle")},
        {key("glassOver"), key("GlassOver")},
        {key("btnPressDelay"), key("BtnPressDelay")},
        {key("btnLiftDelay"), key("BtnLiftDelay")},
        {key("wireless8KSwitch"), key("Wireless8KSwitch")},
        {key("rfStrength"), key("RfStrengthSwitch")},
        {key("switchState"), key("LowPowerSwitch")},
        {key("keyScanRate"), key("KeyScanRate")},
        {key("sendPackageType"), key("SendPackageType")},
    };
    return names;
}

} // namespace

QVariantMap mouseCurrentConfig(const QJsonObject &profile, const QString &profileKey)
{
    if (profile.isEmpty())
        return {};
    const QJsonValue v = profile.value(profileKey);
    // The table is tried before the named branches. A listed key that a non-empty profile lacks
    // still gives one entry, made from an undefined value.
    const auto single = singleNumbers().constFind(profileKey);
    if (single != singleNumbers().constEnd())
        return {{*single, number(v)}};

    if (profileKey == key("dpi")) {
        const QJsonObject dpi = object(v);
        return {{key("DPIListX"), levels(dpi.value(key("DPIListX")), "dpiX")},
                {key("DPIListY"), levels(dpi.value(key("DPIListY")), "dpiY")},
                {key("CurDpiGear"), number(dpi.value(key("CurDpiGear")))},
                {key("Size"), number(dpi.value(key("Size")))}};
    }
    if (profileKey == key("dpiGear"))
        return {{key("CurDpiGear"), number(object(v).value(key("CurDpiGear")))}};
    if (profileKey == key("silentHeight"))
        return {{key("SilentHeight"), profilejson::real(v)}};
    if (profileKey == key("sensorMode")) {
        // The choice form; the export's list of modes is not a choice.
        const QJsonObject choice = object(v);
        return {{key("id"), number(choice.value(key("id")))},
                {key("modeID"), number(choice.value(key("modeID")))}};
    }
    if (profileKey == key("macro"))
        return {{key("macro"), profilejson::macroList(v)}};
    if (profileKey == key("key")) {
        // Elements that are not objects are dropped, so the result can be shorter than the stored
        // list; a button is identified by its KeyID, not by its position.
        QVariantList buttons;
        for (const QJsonValue &element : array(v)) {
            if (element.isObject())
                buttons.append(buttonEntry(element.toObject()));
        }
        return {{key("key"), buttons}};
    }
    return {};
}
