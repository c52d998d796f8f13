// The stored keyboard profile from the device's side: key assignments as the profile keeps them, and
// the upload copy built from an export of every setting.
#include "config/kbprofile.h"

#include "config/configlog.h"
#include "config/kbprofiledetail.h"

#include <QDebug>
#include <QJsonArray>
#include <QStringList>

namespace kbprofile
{
using namespace detail;

namespace
{

// "SingleClick" and "LongPress" of MT and TGL keys. The sub-type stays in the object: without it a
// modifier action would come back as a plain key.
QJsonObject storedAction(const QVariantMap &action)
{
    // An absent SKeyType converts to 0, so an empty action map is stored as KeyCode 0 with
    // SKeyType 0. A sub-type outside 0 to 4, say 7, gives an empty object without even the
    // sub-type.
    const int subType = action.value(key("SKeyType")).toInt();
    QJsonObject out;
    switch (subType) {
    case 1:
        // Only sub-type 1 carries modifiers; it then falls through to store the key code and
        // sub-type as the others do.
        out.insert(key("ModifyKeyList"), intArray(action.value(key("ModifyKeyList"))));
        Q_FALLTHROUGH();
    case 0:
    case 2:
    case 3:
    case 4:
        out.insert(key("KeyCode"), action.value(key("KeyCode")).toInt());
        out.insert(key("SKeyType"), subType);
        break;
    default:
        break;
    }
    return out;
}

// Converts one KeyList element of a type 12 assignment; absent entries become 0. keyInfo reads
// back the same ten names, so a name added here does not reach the device unless it is added there
// too.
QJsonObject storedPosition(const QVariantMap &position)
{
    QJsonObject out;
    copyInts(out, position,
             {"KeyID", "KeyCode", "PositionOnePress", "PositionOneRelease", "PositionTwoPress",
              "PositionTwoRelease", "PositionThreePress", "PositionThreeRelease", "PositionFourPress",
              "PositionFourRelease"});
    return out;
}

// --- Export lookups: a path of maps, then a final key; the default when anything is missing ---

bool walk(const QVariantMap &from, const QStringList &path, QVariantMap *reached)
{
    // Descends one map per step. A missing step yields an invalid QVariant, which cannot convert
    // to a map, so the walk stops with *reached untouched. An empty path reaches the starting map
    // itself.
    QVariantMap map = from;
    for (const QString &step : path) {
        const QVariant next = map.value(step);
        if (!next.canConvert<QVariantMap>())
            return false;
        map = next.toMap();
    }
    *reached = map;
    return true;
}

// An empty finalKey asks for the map at the end of the path, which counts as found even when it
// has no entries. On a false return *value may already have been overwritten, so callers must test
// the result first.
bool lookup(const QVariantMap &from, const QStringList &path, const QString &finalKey, QVariant *value)
{
    QVariantMap map;
    if (!walk(from, path, &map))
        return false;
    *value = finalKey.isEmpty() ? QVariant(map) : map.value(finalKey);
    return value->isValid() && !value->isNull();
}

// The fallback covers a missing, null or unconvertible value such as a map. Text is a convertible
// type, so "abc" passes the first test, fails in toInt and gives 0, not the fallback.
int lookupInt(const QVariantMap &from, const QStringList &path, const QString &finalKey, int fallback)
{
    QVariant value;
    if (!lookup(from, path, finalKey, &value) || !value.canConvert<int>())
        return fallback;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

// Blank text counts as missing: "  " gives the fallback. Other text is returned as it came, with
// its surrounding blanks, because trimming is used only for the test.
QString lookupText(const QVariantMap &from, const QStringList &path, const QString &finalKey,
                   const QString &fallback)
{
    QVariant value;
    if (!lookup(from, path, finalKey, &value) || !value.canConvert<QString>())
        return fallback;
    const QString text = value.toString();
    return text.trimmed().isEmpty() ? fallback : text;
}

// A missing map and an empty one both come back empty; the callers skip the section in either
// case.
QVariantMap lookupMap(const QVariantMap &from, const QStringList &path, const QString &finalKey)
{
    QVariant value;
    if (!lookup(from, path, finalKey, &value) || !value.canConvert<QVariantMap>())
        return {};
    return value.toMap();
}

QVariantList lookupList(const QVariantMap &from, const QStringList &path, const QString &finalKey)
{
    QVariant value;
    if (!lookup(from, path, finalKey, &value) || !value.canConvert<QVariantList>())
        return {};
    return value.toList();
}

// --- Sections ---

QJsonObject lightEntry(const QVariantMap &device)
{
    // The lower-case "id" is what storedSideLight later compares with "curSideLightModel", so both
    // sides must keep this spelling.
    QJsonObject out = lightObject(device);
    out.insert(key("id"), device.value(key("ID")).toInt());
    return out;
}

QJsonObject customEffect(const QVariantMap &effect)
{
    QJsonObject out;
    out.insert(key("id"), effect.value(key("ID")).toInt());
    out.insert(key("name"), effect.value(key("Name")).toString());
    out.insert(key("type"), effect.value(key("Type")).toInt());
    out.insert(key("brightness"), effect.value(key("Brightness")).toInt());
    // Type 1 holds a list of single colours, every other type a gradient from a start to an end
    // colour. An absent Type converts to 0 and is therefore stored as a gradient. customLightEntry
    // makes the same split when it reads the effect back.
    if (effect.value(key("Type")).toInt() == 1) {
        QJsonArray colours;
        for (const QVariant &item : effect.value(key("DataList")).toList()) {
            const QVariantMap colour = item.toMap();
            QJsonObject entry;
            entry.insert(key("r"), colour.value(key("R")).toInt());
            entry.insert(key("g"), colour.value(key("G")).toInt());
            entry.insert(key("b"), colour.value(key("B")).toInt());
            // The key a colour belongs to, so that later changes of single keys find it.
            if (holdsValue(colour, "KeyID"))
                entry.insert(key("keyID"), colour.value(key("KeyID")).toInt());
            qCDebug(lcConfig).noquote() << "solidListObj: " << entry;
            colours.append(entry);
        }
        out.insert(key("solidInfoList"), colours);
    } else {
        out.insert(key("startR"), effect.value(key("StartR")).toInt());
        out.insert(key("startG"), effect.value(key("StartG")).toInt());
        out.insert(key("startB"), effect.value(key("StartB")).toInt());
        out.insert(key("endR"), effect.value(key("EndR")).toInt());
        out.insert(key("endG"), effect.value(key("EndG")).toInt());
        out.insert(key("endB"), effect.value(key("EndB")).toInt());
    }
    return out;
}

// The record has no layer of its own, because addKeys files it under the layer's name. A type that
// storedKeyInfo does not know keeps its KeyID and KeyType but gets no "KeyInfo" member.
QJsonObject keyRecord(const QVariantMap &device)
{
    const int keyType = device.value(key("KeyType")).toInt();
    QJsonObject record;
    record.insert(key("KeyID"), device.value(key("KeyID")).toInt());
    record.insert(key("KeyType"), keyType);
    QJsonObject info;
    if (storedKeyInfo(keyType, device.value(key("KeyInfo")).toMap(), &info))
        record.insert(key("KeyInfo"), info);
    return record;
}

// Serves both the per-key trigger list and the rapid trigger sets. It stores no id:
// addRapidTriggerSets adds one, while in "triggerInfoList" only the position tells the entries
// apart. triggerFields lists the same six names for reading.
QJsonObject triggerEntry(const QVariantMap &device)
{
    QJsonObject out;
    copyInts(out, device, {"TTravel", "PSensitivity", "RSensitivity", "RTSwitch", "CRTSwitch", "DeadZone"});
    return out;
}

QJsonObject macroEntry(const QVariantMap &device)
{
    QJsonObject out;
    out.insert(key("ID"), device.value(key("ID")).toInt());
    out.insert(key("Name"), device.value(key("Name")).toString());
    out.insert(key("PlayType"), device.value(key("PlayType")).toInt());
    // The keyboard spells its repeat count "CycleNUmber".
    out.insert(key("CycleNumber"), device.value(key("CycleNUmber")).toInt());
    // Stored as a JSON boolean, unlike the numbers around it: 0 or an absent entry gives false,
    // any other number true.
    out.insert(key("IgnoreDelay"), device.value(key("IgnoreDelay")).toInt() != 0);
    QJsonArray steps;
    // The steps keep the order of the device's list, which is the order of the recorded actions. A
    // field the step lacks is stored as 0.
    for (const QVariant &step : device.value(key("InfoList")).toList()) {
        QJsonObject entry;
        copyInts(entry, step.toMap(), {"Type", "Action", "KeyCode", "Delay", "X", "Y"});
        steps.append(entry);
    }
    out.insert(key("InfoList"), steps);
    return out;
}

// Gives exactly one stored element per list element, in order. An element that is no map reaches
// convert as an empty map, so positions never shift.
template <typename Convert> QJsonArray entries(const QVariantList &list, Convert convert)
{
    QJsonArray out;
    for (const QVariant &element : list)
        out.append(convert(element.toMap()));
    return out;
}

// The side light the keyboard shows: the entry of its current side-light mode, else the first.
QJsonObject currentSideLight(const QVariantList &lights, const QJsonObject &profile)
{
    // The caller must pass a non-empty list, since the fallback takes its first element. It must
    // also have put "curSideLightModel" into the profile beforehand. With mode 3 and lights of ID
    // 1, 3 and 5 the second is taken; with mode 9, or no mode at all, the first.
    const QJsonValue current = profile.value(key("curSideLightModel"));
    if (current.isDouble()) {
        for (const QVariant &light : lights) {
            const QVariantMap entry = light.toMap();
            if (holdsValue(entry, "ID") && entry.value(key("ID")).toInt() == current.toInt())
                return lightEntry(entry);
        }
    }
    return lightEntry(lights.first().toMap());
}

void addKeys(QJsonObject &profile, const QVariantMap &exportMap)
{
    // The empty final key makes lookup return the "key" map itself, whose names are the layers.
    const QVariantMap layers = lookupMap(exportMap, {key("key")}, QString());
    if (layers.isEmpty())
        return;
    QJsonArray groups;
    // A QVariantMap keeps its names in ascending order.
    for (auto it = layers.cbegin(); it != layers.cend(); ++it) {
        qCDebug(lcConfig).noquote() << "keyValue:" << it.key();
        // The layer name is a path step of its own here, so a layer that is no map, or has no
        // DataList, gives an empty list and is left out.
        const QVariantList keys = lookupList(layers, {it.key()}, key("DataList"));
        if (keys.isEmpty())
            continue;
        // Each layer becomes an object with a single member, for example {"0": [records]}.
        // keyEntries recognises a group by that array value, so a plain member must not be added
        // in front of it.
        QJsonObject group;
        group.insert(it.key(), entries(keys, keyRecord));
        groups.append(group);
    }
    // When layers exist but none holds keys, an empty array is stored, and the profile then counts
    // as having "key".
    profile.insert(key("key"), groups);
}

void addRapidTriggerSets(QJsonObject &profile, const QVariantMap &exportMap)
{
    const QVariantMap data = lookupMap(exportMap, {key("globalRTConfigID")}, key("DataMap"));
    if (data.isEmpty())
        return;
    // The active set's id: "ID" in some firmware replies, "CurrentID" in others.
    const int current =
        holdsValue(data, "ID") ? data.value(key("ID")).toInt() : data.value(key("CurrentID")).toInt();
    QJsonArray sets;
    const QVariantList list = data.value(key("InfoList")).toList();
    for (int i = 0; i < list.size(); ++i) {
        QJsonObject set = triggerEntry(list.at(i).toMap());
        // The id is the position in the device's list, so the third set gets ID 2; an "ID" inside
        // the device's own entry is not read. flatSets hands this number back to the device.
        set.insert(key("ID"), i);
        sets.append(set);
    }
    QJsonObject out;
    out.insert(key("CurrentID"), current);
    out.insert(key("InfoList"), sets);
    profile.insert(key("globalRTConfigID"), out);
}

} // namespace

// Chooses the stored fields by key type. The names must match the same case of keyInfo, which
// turns the object back into a device map. copyInts stores an absent field as 0, which is why
// optional fields are tested before they are copied.
bool storedKeyInfo(int keyType, const QVariantMap &info, QJsonObject *stored)
{
    QJsonObject out;
    switch (keyType) {
    case 1:
        out.insert(key("KeyCodeList"), intArray(info.value(key("KeyCodeList"))));
        out.insert(key("ModifyKeyList"), intArray(info.value(key("ModifyKeyList"))));
        // The stored name is "SkeyType" with a small k, while the device says "SKeyType". keyInfo
        // reads this spelling, and existing profiles hold it, so it cannot be changed on one side.
        out.insert(key("SkeyType"), info.value(key("SKeyType")).toInt());
        break;
    case 2:
    case 3:
        copyInts(out, info, {"KeyCode"});
        break;
    case 4:
        out.insert(key("MouseKeyList"), intArray(info.value(key("MouseKeyList"))));
        copyInts(out, info, {"X", "Y", "VerticalRoller", "HorizontalRoller"});
        break;
    case 5:
        // The mouse buttons are kept: the device needs them to repeat the click.
        out.insert(key("MouseKeyList"), intArray(info.value(key("MouseKeyList"))));
        copyInts(out, info, {"SKeyType"});
        // Without this test copyInts would store the three click fields as 0 for an assignment
        // that never had them. With buttons but no ClickCount, or a ClickCount but no buttons, all
        // three stay absent.
        if (!info.value(key("MouseKeyList")).toList().isEmpty() && holdsValue(info, "ClickCount"))
            copyInts(out, info, {"ClickCount", "PressTime", "RelaseTime"});
        break;
    case 6:
    case 7:
        copyInts(out, info, {"SKeyType", "ScrollGrids", "TimeInterval"});
        break;
    case 8:
        copyInts(out, info, {"SKeyType", "MacroID", "CycleNumber"});
        break;
    case 9:
        copyInts(out, info, {"KeyCode"});
        // An absent Index stays absent, because a stored 0 could not be told from a real index 0.
        if (holdsValue(info, "Index"))
            copyInts(out, info, {"Index"});
        break;
    case 10:
    case 11:
        copyInts(out, info, {"TimeInterval"});
        // An absent action is stored too, as the object storedAction makes of an empty map.
        out.insert(key("SingleClick"), storedAction(info.value(key("SingleClick")).toMap()));
        out.insert(key("LongPress"), storedAction(info.value(key("LongPress")).toMap()));
        break;
    case 12:
        copyInts(out, info, {"PressOne", "PressTwo", "ReleaseOne", "ReleaseTwo"});
        out.insert(key("KeyList"), entries(info.value(key("KeyList")).toList(), storedPosition));
        break;
    case 13:
        copyInts(out, info, {"RapidTrigger", "CorrelationKeyID", "KeyType", "KeyCode", "TriggerValue"});
        break;
    case 14:
        copyInts(out, info,
                 {"ModeType", "RapidTrigger", "BottomTogetherTrigger", "CorrelationKeyID", "KeyType",
                  "KeyCode", "PriorityTrigger", "TriggerValue"});
        break;
    default:
        // Leaves before the assignment below, so *stored keeps what the caller had in it.
        return false;
    }
    *stored = out;
    return true;
}

// Adds a section only when the export holds it. For numbers -1 marks a missing value, so a device
// value of -1 is dropped as well. writeMap goes by the presence of a key, so a section skipped
// here produces no device write later.
void addExportSections(QJsonObject &profile, const QVariantMap &m)
{
    const QString none;

    const QString fwVersion = lookupText(m, {key("CurFWVersion"), key("DataMap")}, key("Version"), none);
    if (!fwVersion.isEmpty())
        profile.insert(key("fwVersion"), fwVersion);
    const QString dongleVersion =
        lookupText(m, {key("CurDongleVersion"), key("DataMap")}, key("Version"), none);
    if (!dongleVersion.isEmpty())
        profile.insert(key("dongleVersion"), dongleVersion);

    const int sleepTime = lookupInt(m, {key("sleepTime"), key("DataMap")}, key("SleepTime"), -1);
    if (sleepTime != -1)
        profile.insert(key("sleepTime"), sleepTime);

    const QStringList performance{key("performanceMode"), key("DataMap")};
    const int modeId = lookupInt(m, performance, key("ModeID"), -1);
    const int autoSupernucleus = lookupInt(m, performance, key("AutoSupernucleus"), -1);
    // Both values are required: ModeID 2 without AutoSupernucleus stores no "performanceMode" at
    // all, rather than a half-filled object.
    if (modeId != -1 && autoSupernucleus != -1) {
        QJsonObject mode;
        mode.insert(key("modelID"), modeId);
        mode.insert(key("autoSupernucleus"), autoSupernucleus);
        profile.insert(key("performanceMode"), mode);
    }

    const QStringList rates{key("returnRate"), key("DataMap")};
    const int wireless = lookupInt(m, rates, key("WirelessReturnRate"), -1);
    const int wireless8K = lookupInt(m, rates, key("Wireless8KSwitch"), -1);
    const int wired = lookupInt(m, rates, key("WiredReturnRate"), -1);
    // All three must be present, since addReturnRate reads all three from the stored object and
    // has no way to mark one as unknown.
    if (wireless != -1 && wireless8K != -1 && wired != -1) {
        QJsonObject rate;
        rate.insert(key("wirelessReturnRate"), wireless);
        rate.insert(key("wireless8KSwitch"), wireless8K);
        rate.insert(key("wiredReturnRate"), wired);
        profile.insert(key("returnRate"), rate);
    }

    const int lightModel = lookupInt(m, {key("curLightModel"), key("DataMap")}, key("ModelID"), -1);
    if (lightModel != -1)
        profile.insert(key("curLightModel"), lightModel);

    // Lists sit in "DataList" directly under their section, while single values sit one map
    // deeper, in "DataMap".
    const QVariantList trend = lookupList(m, {key("trendLightModelInfo")}, key("DataList"));
    if (!trend.isEmpty())
        profile.insert(key("trendLightModelInfo"), entries(trend, lightEntry));

    const QVariantList custom = lookupList(m, {key("customLight")}, key("DataList"));
    if (!custom.isEmpty())
        profile.insert(key("customLight"), entries(custom, customEffect));

    const int backLight = lookupInt(m, {key("backLightSwitch"), key("DataMap")}, key("State"), -1);
    if (backLight != -1)
        profile.insert(key("backLightSwitch"), backLight);

    const QStringList switches{key("otherLightSwitch"), key("DataMap")};
    const int charge = lookupInt(m, switches, key("ChargeLight"), -1);
    const int atmosphere = lookupInt(m, switches, key("AtmosphereLight"), -1);
    const int side = lookupInt(m, switches, key("SideLight"), -1);
    if (charge != -1 && atmosphere != -1 && side != -1) {
        QJsonObject lights;
        lights.insert(key("chargeLight"), charge);
        // The stored name is "aumosphereLight"; currentMap reads it with this spelling, so the two
        // must change together.
        lights.insert(key("aumosphereLight"), atmosphere);
        lights.insert(key("sideLight"), side);
        profile.insert(key("otherLightSwitch"), lights);
    }

    // The export spells this section with a capital C, the profile with a small one. It has to be
    // inserted before the side lights further down, because currentSideLight reads it from the
    // profile.
    const int sideModel = lookupInt(m, {key("CurSideLightModel"), key("DataMap")}, key("ModelID"), -1);
    qCDebug(lcConfig).noquote() << "curSideLightModel: " << sideModel;
    if (sideModel != -1)
        profile.insert(key("curSideLightModel"), sideModel);

    const QVariantMap chargeLight = lookupMap(m, {key("chargeLightModelInfo")}, key("DataMap"));
    if (!chargeLight.isEmpty())
        profile.insert(key("chargeLightModelInfo"), lightObject(chargeLight));

    // The stored name has a capital S in "atmoSphere", unlike the export's section. writeMap and
    // currentMap look for the stored form.
    const QVariantMap atmosphereLight = lookupMap(m, {key("atmosphereLightModelInfo")}, key("DataMap"));
    qCDebug(lcConfig).noquote() << "atmoSphereLightModelInfoMap: " << atmosphereLight;
    if (!atmosphereLight.isEmpty())
        profile.insert(key("atmoSphereLightModelInfo"), lightObject(atmosphereLight));

    // One entry, as recordings and the device's side-light write have it.
    const QVariantList sideLights = lookupList(m, {key("sideLightModelInfo")}, key("DataList"));
    // The emptiness test also guards currentSideLight, which takes the first element when no mode
    // matches.
    if (!sideLights.isEmpty())
        profile.insert(key("sideLightModelInfo"), currentSideLight(sideLights, profile));

    addKeys(profile, m);
    addRapidTriggerSets(profile, m);

    const QVariantList triggers = lookupList(m, {key("triggerInfoList")}, key("DataList"));
    if (!triggers.isEmpty())
        profile.insert(key("triggerInfoList"), entries(triggers, triggerEntry));

    const QVariantList macros = lookupList(m, {key("macro")}, key("DataList"));
    if (!macros.isEmpty())
        profile.insert(key("macro"), entries(macros, macroEntry));
}

} // namespace kbprofile
