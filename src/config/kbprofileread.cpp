// The stored keyboard profile towards the device: the write map of a whole profile, and the device
// entries of one profile key.
#include "config/configmanager.h"

#include "config/configlog.h"
#include "config/kbprofile.h"
#include "config/profilejson.h"

#include <QDebug>
#include <QHash>

#include <functional>

namespace kbprofile
{
namespace
{

using profilejson::array;
using profilejson::copyNumbers;
using profilejson::key;
using profilejson::number;
using profilejson::numberList;
using profilejson::numbers;
using profilejson::object;
using profilejson::text;

// Reverses storedAction for a "SingleClick" or "LongPress". KeyCode and SKeyType are put in
// whatever was stored, also when storedAction left an empty object; the modifier list appears for
// sub-type 1 alone.
QVariantMap pressMap(const QJsonValue &stored)
{
    const QJsonObject press = object(stored);
    const int subType = number(press.value(key("SKeyType")));
    QVariantMap out;
    if (subType == 1)
        out.insert(key("ModifyKeyList"), numberList(press.value(key("ModifyKeyList"))));
    out.insert(key("KeyCode"), number(press.value(key("KeyCode"))));
    out.insert(key("SKeyType"), subType);
    return out;
}

// The counterpart of storedKeyInfo: each case reads the names that function stores for the type. A
// type without a case gives an empty map, not an error.
QVariantMap keyInfo(int keyType, const QJsonValue &stored)
{
    const QJsonObject info = object(stored);
    QVariantMap out;
    switch (keyType) {
    case 1:
        out.insert(key("KeyCodeList"), numberList(info.value(key("KeyCodeList"))));
        out.insert(key("ModifyKeyList"), numberList(info.value(key("ModifyKeyList"))));
        // Stored with a small k, sent with a capital K. Reading "SKeyType" here would miss the
        // value that storedKeyInfo wrote.
        out.insert(key("SKeyType"), number(info.value(key("SkeyType"))));
        break;
    case 2:
    case 3:
        copyNumbers(out, info, {"KeyCode"});
        break;
    case 4:
        out.insert(key("MouseKeyList"), numberList(info.value(key("MouseKeyList"))));
        copyNumbers(out, info, {"X", "Y", "VerticalRoller", "HorizontalRoller"});
        break;
    case 5:
        out.insert(key("MouseKeyList"), numberList(info.value(key("MouseKeyList"))));
        copyNumbers(out, info, {"SKeyType", "ClickCount", "PressTime", "RelaseTime"});
        break;
    case 6:
    case 7:
        copyNumbers(out, info, {"SKeyType", "ScrollGrids", "TimeInterval"});
        break;
    case 8:
        copyNumbers(out, info, {"SKeyType", "MacroID", "CycleNumber"});
        break;
    case 9:
        copyNumbers(out, info, {"KeyCode", "Index"});
        break;
    case 10:
    case 11:
        copyNumbers(out, info, {"TimeInterval"});
        out.insert(key("SingleClick"), pressMap(info.value(key("SingleClick"))));
        out.insert(key("LongPress"), pressMap(info.value(key("LongPress"))));
        break;
    // The braces limit the scope of points; without them the jump to the later cases would cross
    // its initialisation, which C++ does not allow.
    case 12: {
        copyNumbers(out, info, {"PressOne", "PressTwo", "ReleaseOne", "ReleaseTwo"});
        QVariantList points;
        for (const QJsonValue &point : array(info.value(key("KeyList"))))
            points.append(
                numbers(object(point), {"KeyID", "KeyCode", "PositionOnePress", "PositionOneRelease",
                                        "PositionTwoPress", "PositionTwoRelease", "PositionThreePress",
                                        "PositionThreeRelease", "PositionFourPress", "PositionFourRelease"}));
        // The points keep their stored order, one for each stored element.
        out.insert(key("KeyList"), points);
        break;
    }
    case 13:
        copyNumbers(out, info, {"RapidTrigger", "CorrelationKeyID", "KeyType", "KeyCode", "TriggerValue"});
        break;
    case 14:
        copyNumbers(out, info,
                    {"ModeType", "RapidTrigger", "BottomTogetherTrigger", "CorrelationKeyID", "KeyType",
                     "KeyCode", "PriorityTrigger", "TriggerValue"});
        break;
    default:
        break;
    }
    return out;
}

// A key record of a layer group: the group gives the layer.
QVariantMap layerRecord(const QJsonObject &stored)
{
    // The type is read first because it decides which fields keyInfo takes. The "KeyInfo" entry is
    // always present in the result, as an empty map for types that store none.
    const int keyType = number(stored.value(key("KeyType")));
    return {{key("KeyID"), number(stored.value(key("KeyID")))},
            {key("KeyType"), keyType},
            {key("KeyInfo"), keyInfo(keyType, stored.value(key("KeyInfo")))}};
}

// A key record with its own layer, the key-assignment map of the device.
QVariantMap flatRecord(const QJsonObject &stored)
{
    QVariantMap record = layerRecord(stored);
    // Only records outside a layer group carry "LayoutID"; inside a group the member name says the
    // same, so layerRecord leaves it out.
    record.insert(key("LayoutID"), number(stored.value(key("LayoutID"))));
    return record;
}

// Flat records and layer groups side by side; a group is told by its first member in name order.
QVariantList keyEntries(const QJsonValue &stored)
{
    QVariantList entries;
    for (const QJsonValue &element : array(stored)) {
        if (!element.isObject())
            continue;
        const QJsonObject item = element.toObject();
        // QJsonObject sorts its names, so a flat record starts with "KeyID", a number, while a
        // group such as {"0": [records]} starts with an array. A flat record must therefore never
        // gain an array whose name sorts before "KeyID". The emptiness test comes first because
        // begin() of an empty object must not be dereferenced.
        if (!item.isEmpty() && item.begin().value().isArray()) {
            QVariantMap group;
            // The export writes one layer per group, but a group with several is read as well:
            // {"0": [a], "1": [b]} becomes one map with two lists.
            for (auto layer = item.begin(); layer != item.end(); ++layer) {
                QVariantList records;
                for (const QJsonValue &record : array(layer.value())) {
                    // Elements that are no objects are dropped, so the list can be shorter than
                    // the stored one. A layer without valid records still appears, with an empty
                    // list.
                    if (record.isObject())
                        records.append(layerRecord(record.toObject()));
                }
                group.insert(layer.key(), records);
            }
            entries.append(group);
            continue;
        }
        const QVariantMap record = flatRecord(item);
        qCDebug(lcConfig).noquote() << "LayoutID: " << record.value(key("LayoutID")).toInt();
        entries.append(record);
    }
    return entries;
}

// Reverses lightObject, from the small stored names to the device's capitalised ones. withId is
// true for trend and side lights, which are told apart by id, and false for the charge and
// atmosphere lights, of which a profile holds one each.
QVariantMap lightRecord(const QJsonObject &stored, bool withId)
{
    QVariantMap out;
    if (withId)
        out.insert(key("ID"), number(stored.value(key("id"))));
    out.insert(key("Brightness"), number(stored.value(key("brightness"))));
    out.insert(key("Speed"), number(stored.value(key("speed"))));
    out.insert(key("ColorType"), number(stored.value(key("colorType"))));
    out.insert(key("R"), number(stored.value(key("r"))));
    out.insert(key("G"), number(stored.value(key("g"))));
    out.insert(key("B"), number(stored.value(key("b"))));
    return out;
}

// Skips elements that are no objects, so a damaged entry costs one light and not the whole list.
QVariantList trendLights(const QJsonValue &stored)
{
    QVariantList lights;
    for (const QJsonValue &element : array(stored)) {
        if (element.isObject())
            lights.append(lightRecord(element.toObject(), true));
    }
    return lights;
}

QVariantMap sideLight(const QJsonObject &profile)
{
    QJsonObject light;
    // The lookup needs the whole profile, because "curSideLightModel" decides which entry of a
    // stored array is meant.
    storedSideLight(profile, &light);
    return lightRecord(light, true);
}

QVariantMap customLightEntry(const QJsonObject &stored)
{
    const int type = number(stored.value(key("type")));
    QVariantMap out{{key("ID"), number(stored.value(key("id")))},
                    {key("Name"), text(stored.value(key("name")))},
                    {key("Brightness"), number(stored.value(key("brightness")))},
                    {key("Type"), type}};
    // The same split as in customEffect: type 1 is a list of colours, anything else a gradient.
    if (type == 1) {
        QVariantList colours;
        for (const QJsonValue &element : array(stored.value(key("solidInfoList")))) {
            if (!element.isObject())
                continue;
            const QJsonObject colour = element.toObject();
            colours.append(QVariantMap{{key("R"), number(colour.value(key("r")))},
                                       {key("G"), number(colour.value(key("g")))},
                                       {key("B"), number(colour.value(key("b")))},
                                       {key("KeyID"), number(colour.value(key("keyID")))}});
        }
        // The export delivers these colours as "DataList", but the write map names them
        // "SolidInfoList"; the two directions do not share a name.
        out.insert(key("SolidInfoList"), colours);
    } else {
        // Pairs of device name and stored name, which differ only in the first letter. The names
        // must match those customEffect stores.
        const std::pair<const char *, const char *> gradient[] = {{"StartR", "startR"}, {"StartG", "startG"},
                                                                  {"StartB", "startB"}, {"EndR", "endR"},
                                                                  {"EndG", "endG"},     {"EndB", "endB"}};
        for (const auto &field : gradient)
            out.insert(key(field.first), number(stored.value(key(field.second))));
    }
    return out;
}

QVariantList customLights(const QJsonValue &stored)
{
    QVariantList effects;
    for (const QJsonValue &element : array(stored)) {
        if (element.isObject())
            effects.append(customLightEntry(element.toObject()));
    }
    return effects;
}

// Built once on the first call and shared by reference afterwards. These are the six names
// triggerEntry stores; a new trigger value has to be added in both places to survive a round trip.
const profilejson::Names &triggerFields()
{
    static const profilejson::Names fields{"TTravel",  "PSensitivity", "RSensitivity",
                                           "RTSwitch", "CRTSwitch",    "DeadZone"};
    return fields;
}

// Sets kept side by side with their id (an export's "InfoList").
QVariantList flatSets(const QJsonValue &stored)
{
    // Moves the values one level down: {"ID": 1, "TTravel": 5} becomes ID 1 with a "KeyInfo" map
    // that holds the TTravel of 5. The result has the same shape as that of nestedSets.
    QVariantList sets;
    for (const QJsonValue &element : array(stored)) {
        const QJsonObject set = object(element);
        sets.append(QVariantMap{{key("ID"), number(set.value(key("ID")))},
                                {key("KeyInfo"), numbers(set, triggerFields())}});
    }
    return sets;
}

// Sets with their values under "KeyInfo" (recorded ones).
QVariantList nestedSets(const QJsonValue &stored)
{
    // The stored form already has the device's nesting, so only the place the six values are read
    // from differs from flatSets.
    QVariantList sets;
    for (const QJsonValue &element : array(stored)) {
        const QJsonObject set = object(element);
        sets.append(
            QVariantMap{{key("ID"), number(set.value(key("ID")))},
                        {key("KeyInfo"), numbers(object(set.value(key("KeyInfo"))), triggerFields())}});
    }
    return sets;
}

// Keeps one result per stored element, also for one that is no object. Lists without ids, such as
// "triggerInfoList", depend on their positions and must not lose an entry in the middle.
QVariantList everyElement(const QJsonValue &stored, const profilejson::Names &names)
{
    QVariantList out;
    for (const QJsonValue &element : array(stored))
        out.append(numbers(object(element), names));
    return out;
}

// The wireless and the wired rate, and the 8K switch; a recorded single rate stands for both and
// leaves the switch alone (-1).
void addReturnRate(QVariantMap &out, const QJsonValue &stored)
{
    // The object is the form addExportSections writes. Every other value, an absent one included,
    // takes the path below and so leaves the 8K switch at -1.
    if (stored.isObject()) {
        const QJsonObject rates = stored.toObject();
        out.insert(key("WirelessReturnRate"), number(rates.value(key("wirelessReturnRate"))));
        out.insert(key("Wireless8KSwitch"), number(rates.value(key("wireless8KSwitch"))));
        out.insert(key("WiredReturnRate"), number(rates.value(key("wiredReturnRate"))));
        return;
    }
    out.insert(key("WirelessReturnRate"), number(stored));
    out.insert(key("Wireless8KSwitch"), -1);
    out.insert(key("WiredReturnRate"), number(stored));
}

// The per-key lists recorded by the travel pages keep their own names.
const QHash<QString, profilejson::Names> &keyTriggerLists()
{
    // Maps each list's name to the fields of its elements. The name serves as profile key and as
    // device key alike, and both writeMap and currentMap work from this table, so a new row is
    // enough for both of them.
    static const QHash<QString, profilejson::Names> lists{
        {key("TriggerTravel"), {"ID", "TTravel"}},
        {key("ContRapidTrigger"), {"ID", "CRTSwitch"}},
        {key("Sensitivity"), {"ID", "PSensitivity", "RSensitivity"}},
        {key("DeadZone"), {"ID", "DeadZone"}},
    };
    return lists;
}

} // namespace

bool storedSideLight(const QJsonObject &profile, QJsonObject *light)
{
    const QJsonValue stored = profile.value(key("sideLightModelInfo"));
    // Only an absent key ends here; a stored null is a value and goes on as a single light.
    if (stored.isUndefined())
        return false;
    if (!stored.isArray()) {
        *light = object(stored);
        return true;
    }
    const QJsonArray lights = stored.toArray();
    // An empty array has no first entry to fall back on, so the search must not go further.
    if (lights.isEmpty())
        return false;
    // With a current mode of 3 and stored ids 1 and 3 the second entry is taken. With mode 9, or
    // without a numeric mode, the first one stands in.
    const QJsonValue current = profile.value(key("curSideLightModel"));
    if (current.isDouble()) {
        for (const QJsonValue &entry : lights) {
            // The id must itself be a number before it is compared, so an entry without one cannot
            // match the current mode by a default value.
            if (entry.isObject() && entry.toObject().value(key("id")).isDouble() &&
                number(entry.toObject().value(key("id"))) == number(current)) {
                *light = entry.toObject();
                return true;
            }
        }
    }
    *light = object(lights.first());
    // The fallback succeeds even if the first element is no object; the caller then gets whatever
    // object() makes of it.
    return true;
}

// Builds the map section by section and leaves out what the profile does not hold, so that an
// import does not touch those settings. The device names follow no single pattern: some start with
// a capital, others repeat the profile key, and "customLight" becomes "customLightModelInfo". Each
// must stay exactly as written.
QVariantMap writeMap(const QJsonObject &p)
{
    QVariantMap m;
    // Asks for presence, not for a usable value: a key stored as null counts as held and still
    // produces an entry.
    const auto has = [&p](const char *name) { return !isKeyMissing(p, key(name)); };

    if (has("sleepTime")) {
        m.insert(key("SleepTime"), number(p.value(key("sleepTime"))));
        qCDebug(lcConfig).noquote() << "keyboard sleepTime: " << m.value(key("SleepTime")).toInt();
    }
    if (has("performanceMode"))
        m.insert(key("PerformanceModelID"),
                 number(object(p.value(key("performanceMode"))).value(key("modelID"))));
    if (has("returnRate"))
        addReturnRate(m, p.value(key("returnRate")));
    if (has("curLightModel"))
        m.insert(key("CurLightModel"), number(p.value(key("curLightModel"))));
    if (has("trendLightModelInfo"))
        m.insert(key("trendLightModelInfo"), trendLights(p.value(key("trendLightModelInfo"))));
    if (has("customLight"))
        m.insert(key("customLightModelInfo"), customLights(p.value(key("customLight"))));
    if (has("backLightSwitch"))
        m.insert(key("BackLightSwitch"), number(p.value(key("backLightSwitch"))));
    if (has("curSideLightModel"))
        m.insert(key("CurSideLightModel"), number(p.value(key("curSideLightModel"))));
    if (has("chargeLightModelInfo"))
        m.insert(key("ChargeLightModelInfo"),
                 lightRecord(object(p.value(key("chargeLightModelInfo"))), false));
    if (has("atmoSphereLightModelInfo"))
        m.insert(key("AtmosphereLightModelInfo"),
                 lightRecord(object(p.value(key("atmoSphereLightModelInfo"))), false));
    // An empty list of side lights holds nothing to restore: writing it would turn the light off.
    QJsonObject side;
    // Replaces the has() test of the other sections, because the key can be present and yet hold
    // an empty array. The light is used only when the call returns true.
    if (storedSideLight(p, &side))
        m.insert(key("SideLightModelInfo"), lightRecord(side, true));
    if (has("key"))
        m.insert(key("key"), keyEntries(p.value(key("key"))));
    if (has("globalRTConfigID")) {
        const QJsonValue stored = p.value(key("globalRTConfigID"));
        // A plain number and an object can both stand under this key, depending on whether the
        // profile was recorded or exported.
        if (stored.isDouble()) {
            // The recorded form: the active set alone.
            m.insert(key("globalRTConfigID"), number(stored));
            // The empty list keeps the result uniform: whoever reads the map finds both entries
            // for either stored form.
            m.insert(key("globalRTInfoList"), QVariantList());
        } else {
            // For {"CurrentID": 1, "InfoList": [two sets]} the map gets the id 1 and a list of two
            // sets, each with its values under "KeyInfo".
            const QJsonObject sets = object(stored);
            m.insert(key("globalRTConfigID"), number(sets.value(key("CurrentID"))));
            m.insert(key("globalRTInfoList"), flatSets(sets.value(key("InfoList"))));
        }
    }
    // Recorded sets live under a key of their own, apart from the active id, and already carry
    // "KeyInfo"; hence nestedSets and not flatSets.
    if (has("globalRTConfigInfo"))
        m.insert(key("globalRTConfigInfo"), nestedSets(p.value(key("globalRTConfigInfo"))));
    if (has("triggerInfoList"))
        m.insert(key("triggerInfoList"), everyElement(p.value(key("triggerInfoList")), triggerFields()));
    if (has("macro"))
        m.insert(key("macro"), profilejson::macroList(p.value(key("macro"))));
    // QHash has no fixed order, which does no harm here since each list goes into its own entry of
    // a sorted map.
    for (auto it = keyTriggerLists().cbegin(); it != keyTriggerLists().cend(); ++it) {
        if (!isKeyMissing(p, it.key()))
            m.insert(it.key(), everyElement(p.value(it.key()), it.value()));
    }
    return m;
}

// Unlike writeMap, which skips absent sections, this answers for a known key even if the profile
// lacks it, with entries built from an undefined value. Only an empty profile or an unknown key
// gives an empty map, so callers cannot take a filled map as proof that the setting was stored.
QVariantMap currentMap(const QJsonObject &p, const QString &profileKey)
{
    if (p.isEmpty())
        return {};
    const QJsonValue v = p.value(profileKey);
    QVariantMap m;
    // Covers the settings that are a single number: it stores the value v under the given device
    // name. Both m and v are captured by reference, so it may only be used within this call.
    const auto one = [&m, &v](const char *name) { m.insert(key(name), number(v)); };

    if (profileKey == key("sleepTime")) {
        one("SleepTime");
    } else if (profileKey == key("performanceMode")) {
        m.insert(key("PerformanceModelID"), number(object(v).value(key("modelID"))));
    } else if (profileKey == key("autoSupernucleus")) {
        one("AutoSupernucleus");
    } else if (profileKey == key("returnRate")) {
        addReturnRate(m, v);
    } else if (profileKey == key("curLightModel")) {
        one("CurLightModel");
    } else if (profileKey == key("trendLightModelInfo")) {
        m.insert(key("trendLightModelInfo"), trendLights(v));
    } else if (profileKey == key("customLight")) {
        // The entries differ from those of customLights: type 1 takes one colour from the effect's
        // own "r", "g" and "b" instead of the colour list, and carries no brightness.
        QVariantList effects;
        for (const QJsonValue &element : array(v)) {
            if (!element.isObject())
                continue;
            const QJsonObject stored = element.toObject();
            const int type = number(stored.value(key("type")));
            QVariantMap effect{{key("ID"), number(stored.value(key("id")))},
                               {key("Name"), text(stored.value(key("name")))},
                               {key("Type"), type}};
            if (type == 1) {
                effect.insert(key("R"), number(stored.value(key("r"))));
                effect.insert(key("G"), number(stored.value(key("g"))));
                effect.insert(key("B"), number(stored.value(key("b"))));
            } else {
                // The type is not 1 here, so customLightEntry has taken its gradient branch and
                // all seven names copied below are present in its result.
                const QVariantMap gradient = customLightEntry(stored);
                for (const char *name : {"Brightness", "StartR", "StartG", "StartB", "EndR", "EndG", "EndB"})
                    effect.insert(key(name), gradient.value(key(name)));
            }
            effects.append(effect);
        }
        m.insert(key("customLightModelInfo"), effects);
    } else if (profileKey == key("backLightSwitch")) {
        one("BackLightSwitch");
    } else if (profileKey == key("otherLightSwitch")) {
        const QJsonObject lights = object(v);
        m.insert(key("ChargeLight"), number(lights.value(key("chargeLight"))));
        // Reads the spelling "aumosphereLight" that addExportSections stores, and returns it under
        // the device's "AtmosphereLight".
        m.insert(key("AtmosphereLight"), number(lights.value(key("aumosphereLight"))));
        m.insert(key("SideLight"), number(lights.value(key("sideLight"))));
    } else if (profileKey == key("curSideLightModel")) {
        one("CurSideLightModel");
    } else if (profileKey == key("chargeLightModelInfo")) {
        m.insert(key("ChargeLightModelInfo"), lightRecord(object(v), false));
    } else if (profileKey == key("atmoSphereLightModelInfo")) {
        m.insert(key("AtmosphereLightModelInfo"), lightRecord(object(v), false));
    } else if (profileKey == key("sideLightModelInfo")) {
        // Passes the profile and not v, since the choice among several stored lights depends on a
        // second key, "curSideLightModel".
        m.insert(key("SideLightModelInfo"), sideLight(p));
    } else if (profileKey == key("key")) {
        QVariantList records;
        for (const QJsonValue &element : array(v)) {
            if (element.isObject())
                records.append(flatRecord(element.toObject()));
        }
        m.insert(key("key"), records);
    } else if (profileKey == key("globalRTConfigID")) {
        one("globalRTConfigID");
    } else if (profileKey == key("globalRTConfigInfo")) {
        m.insert(key("globalRTConfigInfo"), nestedSets(v));
    } else if (profileKey == key("macro")) {
        m.insert(key("macro"), profilejson::macroList(v));
    } else if (keyTriggerLists().contains(profileKey)) {
        // These lists have the same name on both sides, so the requested key is also the device
        // key.
        m.insert(profileKey, everyElement(v, keyTriggerLists().value(profileKey)));
    }
    return m;
}

} // namespace kbprofile
