// Recording one keyboard setting that reached the device into the stored profile.
#include "config/kbprofile.h"

#include "config/configlog.h"
#include "config/kbprofiledetail.h"
#include "config/profilejson.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>

#include <functional>

namespace kbprofile
{
using namespace detail;

namespace
{

using Matcher = std::function<bool(const QJsonObject &)>;
using Writer = std::function<void(QJsonObject &)>;

// The position of the first object that matches, or -1.
int find(const QJsonArray &list, const Matcher &matches)
{
    // The scan goes from front to back and stops at the first match, so where ids are duplicated
    // the callers that replace or remove at this position leave the later ones alone.
    for (int i = 0; i < list.size(); ++i) {
        if (matches(profilejson::object(list.at(i))))
            return i;
    }
    return -1;
}

// Updates the entry that matches, or appends a new one.
QJsonObject updateList(QJsonObject &profile, const QString &listKey, const Matcher &matches,
                       const Writer &write)
{
    // Qt's JSON containers are values: this list is a copy, and changes to it reach the profile
    // only through the insert at the end.
    QJsonArray list = profilejson::array(profile.value(listKey));
    const int i = find(list, matches);
    // Starting from the stored entry keeps the members that the writer does not set. A new entry
    // starts empty, so the writer has to set the matched id itself, or the next update would
    // append a second entry.
    QJsonObject entry = i < 0 ? QJsonObject() : profilejson::object(list.at(i));
    write(entry);
    if (i < 0)
        list.append(entry);
    else
        list.replace(i, entry);
    profile.insert(listKey, list);
    return entry;
}

// The name and id are captured by value, so the matcher stays valid after this function returns.
Matcher memberIs(const char *member, int id)
{
    const QString name = key(member);
    return [name, id](const QJsonObject &entry) { return profilejson::number(entry.value(name)) == id; };
}

// A value's entries as numbers into a list entry found by the value's id.
void updateById(QJsonObject &profile, const QString &listKey, const QVariantMap &value,
                std::initializer_list<const char *> names)
{
    // A value without an ID reads as 0 and goes to the entry of id 0.
    const int id = value.value(key("ID")).toInt();
    // An initializer list does not own its elements, so the writer gets a vector of its own; the
    // names themselves are literals at the call sites in recorders().
    const std::vector<const char *> fields(names);
    updateList(profile, listKey, memberIs("ID", id), [&value, fields](QJsonObject &entry) {
        // The id is written along with the fields so that a freshly appended entry is found next
        // time. For Sensitivity with ID 3 the entry ends up with ID 3, PSensitivity and
        // RSensitivity; a field the value lacks becomes 0.
        entry.insert(key("ID"), value.value(key("ID")).toInt());
        for (const char *name : fields)
            entry.insert(key(name), value.value(key(name)).toInt());
    });
}

void recordTrendLight(QJsonObject &profile, const QVariantMap &value)
{
    const int id = value.value(key("ID")).toInt();
    updateList(profile, key("trendLightModelInfo"), memberIs("id", id), [&value, id](QJsonObject &entry) {
        // The light's members are laid over the stored entry one by one, so members that
        // lightObject does not return survive.
        const QJsonObject light = lightObject(value);
        for (auto it = light.begin(); it != light.end(); ++it)
            entry.insert(it.key(), it.value());
        // The id goes in last, so it holds even if the light object brings an id member of its
        // own.
        entry.insert(key("id"), id);
    });
}

// A per-key colour change touches only the keys it names; the other keys keep their colours.
void mergeKeyColours(QJsonObject &effect, const QVariantMap &value)
{
    // The one R, G, B of the value goes to each id in KeyInfo. With keys 4 and 5 stored and
    // KeyInfo naming 5 and 9, the colour of 5 is replaced, 9 is appended and 4 stays.
    QJsonArray colours = profilejson::array(effect.value(key("solidInfoList")));
    for (const QVariant &k : value.value(key("KeyInfo")).toList()) {
        const int keyId = k.toInt();
        QJsonObject colour;
        colour.insert(key("r"), value.value(key("R")).toInt());
        colour.insert(key("g"), value.value(key("G")).toInt());
        colour.insert(key("b"), value.value(key("B")).toInt());
        colour.insert(key("keyID"), keyId);
        // Without the contains test, an entry with no keyID could be taken for the key whose id
        // equals what number() returns for a missing member.
        const int i = find(colours, [keyId](const QJsonObject &entry) {
            return entry.contains(key("keyID")) && profilejson::number(entry.value(key("keyID"))) == keyId;
        });
        if (i < 0)
            colours.append(colour);
        else
            colours.replace(i, colour);
    }
    effect.insert(key("solidInfoList"), colours);
}

void recordCustomLight(QJsonObject &profile, const QVariantMap &value)
{
    const int id = value.value(key("ID")).toInt();
    QJsonArray list = profilejson::array(profile.value(key("customLight")));
    const int i = find(list, memberIs("id", id));

    // A delete is settled before any entry is built, so it cannot append one. For an unknown id
    // the list is written back with the entries it had.
    if (value.value(key("delete")).toBool()) {
        if (i >= 0)
            list.removeAt(i);
        profile.insert(key("customLight"), list);
        qCDebug(lcConfig) << "custom light" << id << "deleted from the profile";
        return;
    }

    QJsonObject entry = i < 0 ? QJsonObject() : profilejson::object(list.at(i));
    if (profilejson::number(entry.value(key("type"))) == 1) {
        // A name, brightness or colour update without keys leaves the per-key colours alone.
        if (holdsValue(value, "KeyInfo"))
            mergeKeyColours(entry, value);
    } else {
        // Each pair gives the stored member first and the value's entry second. They differ in the
        // case of the first letter, and lookups in both containers are case-sensitive.
        const std::pair<const char *, const char *> gradient[] = {{"startR", "StartR"}, {"startG", "StartG"},
                                                                  {"startB", "StartB"}, {"endR", "EndR"},
                                                                  {"endG", "EndG"},     {"endB", "EndB"}};
        for (const auto &field : gradient)
            entry.insert(key(field.first), value.value(key(field.second)).toInt());
    }
    // From here on a member is written only when holdsValue accepts the value's entry, so an
    // update that carries just a name keeps the stored brightness and type.
    if (holdsValue(value, "ID"))
        entry.insert(key("id"), id);
    if (holdsValue(value, "Name"))
        entry.insert(key("name"), value.value(key("Name")).toString());
    if (holdsValue(value, "Brightness"))
        entry.insert(key("brightness"), value.value(key("Brightness")).toInt());
    if (holdsValue(value, "Type"))
        entry.insert(key("type"), value.value(key("Type")).toInt());

    if (i < 0)
        list.append(entry);
    else
        list.replace(i, entry);
    profile.insert(key("customLight"), list);
}

// A key is one record per layer: the same key on another layer is another record.
void recordKey(QJsonObject &profile, const QVariantMap &value)
{
    const int keyId = value.value(key("KeyID")).toInt();
    const int layout = value.value(key("LayoutID")).toInt();
    const int keyType = value.value(key("KeyType")).toInt();
    // Matching on KeyID and LayoutID together keeps the layers apart: KeyID 20 on LayoutID 0 and
    // on LayoutID 1 gives two entries, and a further assignment of KeyID 20 on LayoutID 1 rewrites
    // the second of them.
    updateList(
        profile, key("key"),
        [keyId, layout](const QJsonObject &entry) {
            return entry.contains(key("KeyID")) && profilejson::number(entry.value(key("KeyID"))) == keyId &&
                   profilejson::number(entry.value(key("LayoutID"))) == layout;
        },
        [&value, keyId, layout, keyType](QJsonObject &entry) {
            entry.insert(key("KeyID"), keyId);
            entry.insert(key("KeyType"), keyType);
            entry.insert(key("LayoutID"), layout);
            // storedKeyInfo fills info and tells by its result whether to store it; on false the
            // entry's KeyInfo is not touched.
            QJsonObject info;
            if (storedKeyInfo(keyType, value.value(key("KeyInfo")).toMap(), &info))
                entry.insert(key("KeyInfo"), info);
        });
}

void recordRapidTriggerSet(QJsonObject &profile, const QVariantMap &value)
{
    const int id = value.value(key("ID")).toInt();
    updateList(profile, key("globalRTConfigInfo"), memberIs("ID", id), [&value, id](QJsonObject &entry) {
        const QVariantMap values = value.value(key("KeyInfo")).toMap();
        // KeyInfo is built afresh and replaces the stored one instead of being merged into it, so
        // an RTSwitch from an earlier recording is gone unless this value carries one.
        QJsonObject info;
        copyInts(info, values, {"CRTSwitch", "TTravel", "PSensitivity", "RSensitivity", "DeadZone"});
        // The write of a set sends its rapid-trigger switch too; keep it when the page gave it.
        if (holdsValue(values, "RTSwitch"))
            copyInts(info, values, {"RTSwitch"});
        entry.insert(key("ID"), id);
        entry.insert(key("KeyInfo"), info);
    });
}

void recordMacro(QJsonObject &profile, const QVariantMap &value)
{
    const int id = value.value(key("ID")).toInt();
    if (value.value(key("delete")).toBool()) {
        // Deleted on the device: a profile write must not bring it back.
        QJsonArray list = profilejson::array(profile.value(key("macro")));
        // Going backwards keeps the positions still to be visited valid after removeAt. Unlike the
        // delete of a custom light, this takes out each entry with the id: ids 3, 5, 3 and a
        // delete of 3 leave 5.
        for (int i = list.size() - 1; i >= 0; --i) {
            if (profilejson::number(profilejson::object(list.at(i)).value(key("ID"))) == id)
                list.removeAt(i);
        }
        profile.insert(key("macro"), list);
        return;
    }
    // An existing macro keeps its place in the list. The members set here are overwritten, with 0,
    // false or empty text where the value has none.
    updateList(profile, key("macro"), memberIs("ID", id), [&value, id](QJsonObject &entry) {
        entry.insert(key("IgnoreDelay"), value.value(key("IgnoreDelay")).toBool());
        entry.insert(key("PlayType"), value.value(key("PlayType")).toInt());
        entry.insert(key("CycleNumber"), value.value(key("CycleNumber")).toInt());
        entry.insert(key("Name"), value.value(key("Name")).toString());
        entry.insert(key("ID"), id);
        // The steps are rebuilt in the order of the value and replace the old ones, so a shortened
        // macro leaves no earlier steps behind.
        QJsonArray steps;
        for (const QVariant &step : value.value(key("InfoList")).toList()) {
            QJsonObject s;
            copyInts(s, step.toMap(), {"Type", "Action", "KeyCode", "Delay", "X", "Y"});
            steps.append(s);
        }
        entry.insert(key("InfoList"), steps);
    });
}

using Recorder = std::function<void(QJsonObject &, const QVariantMap &)>;

// The returned function keeps the bare pointers, and recorders() holds it for as long as the table
// lives, so both arguments must be string literals or otherwise outlive it. The first is the
// profile's name, the second the value's.
Recorder scalar(const char *member, const char *entry)
{
    return [member, entry](QJsonObject &profile, const QVariantMap &value) {
        profile.insert(key(member), value.value(key(entry)).toInt());
    };
}

// Maps a setting key to the function that records it. The table is built on the first call and
// shared afterwards; a new setting needs a row here, or recordSetting ignores it.
const QHash<QString, Recorder> &recorders()
{
    static const QHash<QString, Recorder> table{
        {key("sleepTime"), scalar("sleepTime", "sleepTime")},
        {key("performanceMode"),
         [](QJsonObject &p, const QVariantMap &v) {
             // The mode is stored as an object with one member, not as a bare number like the
             // scalar() settings, so a reader has to unwrap it.
             QJsonObject mode;
             mode.insert(key("modelID"), v.value(key("ModelID")).toInt());
             p.insert(key("performanceMode"), mode);
         }},
        {key("autoSupernucleus"), scalar("autoSupernucleus", "AutoSupernucleus")},
        {key("returnRate"), scalar("returnRate", "returnRate")},
        {key("curLightModel"), scalar("curLightModel", "ModelID")},
        {key("trendLightModelInfo"), recordTrendLight},
        {key("customLight"), recordCustomLight},
        {key("backLightSwitch"), scalar("backLightSwitch", "State")},
        {key("otherLightSwitch"),
         [](QJsonObject &p, const QVariantMap &v) {
             QJsonObject lights;
             lights.insert(key("chargeLight"), v.value(key("ChargeLight")).toInt());
             // The stored member is spelled aumosphereLight while the value says AtmosphereLight.
             // Changing the stored spelling would cut the link to profiles already written with
             // it.
             lights.insert(key("aumosphereLight"), v.value(key("AtmosphereLight")).toInt());
             lights.insert(key("sideLight"), v.value(key("SideLight")).toInt());
             p.insert(key("otherLightSwitch"), lights);
         }},
        {key("curSideLightModel"), scalar("curSideLightModel", "ModelID")},
        {key("chargeLightModelInfo"),
         [](QJsonObject &p, const QVariantMap &v) { p.insert(key("chargeLightModelInfo"), lightObject(v)); }},
        {key("atmoSphereLightModelInfo"),
         [](QJsonObject &p, const QVariantMap &v) {
             p.insert(key("atmoSphereLightModelInfo"), lightObject(v));
         }},
        {key("sideLightModelInfo"),
         [](QJsonObject &p, const QVariantMap &v) {
             // Of the three single-light rows this is the one that adds an id. As with the other
             // two, the new object replaces the stored one whole.
             QJsonObject light = lightObject(v);
             light.insert(key("id"), v.value(key("ID")).toInt());
             p.insert(key("sideLightModelInfo"), light);
         }},
        {key("key"), recordKey},
        {key("globalRTConfigID"), scalar("globalRTConfigID", "ID")},
        {key("globalRTConfigInfo"), recordRapidTriggerSet},
        {key("macro"), recordMacro},
        {key("TriggerTravel"),
         [](QJsonObject &p, const QVariantMap &v) { updateById(p, key("TriggerTravel"), v, {"TTravel"}); }},
        {key("ContRapidTrigger"),
         [](QJsonObject &p, const QVariantMap &v) {
             updateById(p, key("ContRapidTrigger"), v, {"CRTSwitch"});
         }},
        {key("Sensitivity"),
         [](QJsonObject &p, const QVariantMap &v) {
             updateById(p, key("Sensitivity"), v, {"PSensitivity", "RSensitivity"});
         }},
        {key("DeadZone"),
         [](QJsonObject &p, const QVariantMap &v) { updateById(p, key("DeadZone"), v, {"DeadZone"}); }},
    };
    return table;
}

} // namespace

// Runs the setting's recorder on the caller's profile in place. A key without a recorder leaves
// the profile unchanged and reports nothing, so the caller cannot tell from the call whether
// anything was stored.
void recordSetting(QJsonObject &profile, const QString &settingKey, const QVariantMap &value)
{
    const auto it = recorders().constFind(settingKey);
    if (it != recorders().constEnd())
        (*it)(profile, value);
}

} // namespace kbprofile
