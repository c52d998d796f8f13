/*
 * Converts mouse settings between three shapes: the nested maps that come with a device export or
 * a setting change, the JSON profile that is stored, and the map of device entries for writing a
 * profile back. addExportSections fills a profile from an export, recordValue changes one setting
 * in it, and writeMap goes the other way. The class methods hand these functions to inherited
 * ones, which supply the profile. Both directions share the tables for key types, macro steps,
 * parameters and lighting, so a field added to one of them is stored and written back alike.
 */
#include "config/msconfigmanager.h"
#include "config/msconfigcurrent.h"
#include "core/devicereply.h"

#include <QJsonArray>
#include <QJsonValue>

namespace
{

// Serves the names held as const char * in the tables below; they have to be Latin-1, which plain
// ASCII is.
QString key(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// A lookup in a device or export map that yields a value (a missing key or a null does not).
bool holdsValue(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

// A missing level, or one that is not a map, turns into an empty map. Callers that go on to
// toInt() then get 0, so they have to test for presence first where a 0 must not be stored.
QVariantMap dataMapOf(const QVariantMap &exportMap, const char *entry)
{
    return exportMap.value(key(entry)).toMap().value(QStringLiteral("DataMap")).toMap();
}

QJsonArray intArray(const QVariantList &list)
{
    // An element that does not convert becomes 0 and is not skipped, so the array keeps the length
    // and positions of the list.
    QJsonArray array;
    for (const QVariant &v : list)
        array.append(v.toInt());
    return array;
}

// JSON numbers as the device takes them; an element that is no whole number reads 0.
QVariantList intList(const QJsonValue &value)
{
    QVariantList list;
    for (const QJsonValue &v : value.toArray())
        list.append(v.toInt());
    return list;
}

// --- Button assignments ---------------------------------------------------------------------------
// The "KeyInfo" fields a profile keeps per key type; other types keep no "KeyInfo".

struct KeyInfoField {
    // One name serves both the device map and the profile.
    const char *name;
    // Chooses the form: an array of whole numbers when true, one whole number when false.
    bool isList;
};

// keyRecord and keyWriteEntry both ask this table, so a key type added here is stored and restored
// together. A type that is not listed loses its KeyInfo on the way into the profile.
QVector<KeyInfoField> keyInfoFields(int keyType)
{
    switch (keyType) {
    case 1:
        return {{"KeyCodeList", true}};
    case 15:
        return {{"KeyCodeList", true}, {"ModifyKeyList", true}};
    case 2:
    case 50:
    case 51:
    case 52:
        return {{"KeyCode", false}};
    case 4:
        return {{"MouseKeyList", true}};
    case 6:
        return {{"VerticalRoller", false}};
    case 7:
        return {{"HorizontalRoller", false}};
    case 8:
        return {{"MacroID", false}};
    case 55: // AI keys: without both, an assignment comes back as type 0
        return {{"Type", false}, {"SubType", false}};
    default:
        return {};
    }
}

// A profile key record from a device key map ("KeyID", "KeyType", "KeyInfo").
QJsonObject keyRecord(const QVariantMap &source)
{
    const int keyType = source.value(QStringLiteral("KeyType")).toInt();
    QJsonObject record{{QStringLiteral("KeyID"), source.value(QStringLiteral("KeyID")).toInt()},
                       {QStringLiteral("KeyType"), keyType}};
    // KeyType 15 gets a KeyInfo with two arrays, KeyType 6 one with a single number. An unlisted
    // type returns early with no KeyInfo member at all, not with an empty object.
    const QVector<KeyInfoField> fields = keyInfoFields(keyType);
    if (fields.isEmpty())
        return record;
    const QVariantMap info = source.value(QStringLiteral("KeyInfo")).toMap();
    QJsonObject stored;
    for (const KeyInfoField &field : fields) {
        const QVariant v = info.value(key(field.name));
        // The explicit QJsonValue on both sides gives the conditional expression one type. A field
        // missing from the device map is stored as 0 or an empty array, so a record has the full
        // set of fields for its type.
        stored.insert(key(field.name),
                      field.isList ? QJsonValue(intArray(v.toList())) : QJsonValue(v.toInt()));
    }
    record.insert(QStringLiteral("KeyInfo"), stored);
    return record;
}

// A write-map key record from a profile key record.
QVariantMap keyWriteEntry(const QJsonObject &record)
{
    // Reverses keyRecord by the same field table: stored arrays become variant lists, numbers
    // become ints, and a field the profile lacks reads as 0 or an empty list.
    const int keyType = record.value(QStringLiteral("KeyType")).toInt();
    QVariantMap entry{{QStringLiteral("KeyID"), record.value(QStringLiteral("KeyID")).toInt()},
                      {QStringLiteral("KeyType"), keyType}};
    const QVector<KeyInfoField> fields = keyInfoFields(keyType);
    if (fields.isEmpty())
        return entry;
    const QJsonObject stored = record.value(QStringLiteral("KeyInfo")).toObject();
    QVariantMap info;
    for (const KeyInfoField &field : fields) {
        const QJsonValue v = stored.value(key(field.name));
        info.insert(key(field.name), field.isList ? QVariant(intList(v)) : QVariant(v.toInt()));
    }
    entry.insert(QStringLiteral("KeyInfo"), info);
    return entry;
}

// --- Macros ----------------------------------------------------------------------------------------

const char *const stepFields[] = {"Type", "Action", "KeyCode", "Delay", "X", "Y"};

// Builds the stored form of a macro, which macroWriteEntry reads back. Each step gets the whole
// set of stepFields, with 0 where the device gave nothing, and the steps keep their order.
QJsonObject macroRecord(const QVariantMap &macro)
{
    QJsonArray steps;
    for (const QVariant &item : macro.value(QStringLiteral("InfoList")).toList()) {
        const QVariantMap step = item.toMap();
        QJsonObject stored;
        for (const char *field : stepFields)
            stored.insert(key(field), step.value(key(field)).toInt());
        steps.append(stored);
    }
    return {{QStringLiteral("ID"), macro.value(QStringLiteral("ID")).toInt()},
            {QStringLiteral("Name"), macro.value(QStringLiteral("Name")).toString()},
            {QStringLiteral("PlayType"), macro.value(QStringLiteral("PlayType")).toInt()},
            {QStringLiteral("CycleNumber"), macro.value(QStringLiteral("CycleNumber")).toInt()},
            {QStringLiteral("IgnoreDelay"), macro.value(QStringLiteral("IgnoreDelay")).toBool()},
            {QStringLiteral("InfoList"), steps}};
}

QVariantMap macroWriteEntry(const QJsonObject &record)
{
    QVariantList steps;
    // A step that is no object is left out; converting it would produce a step made of zeros.
    for (const QJsonValue &item : record.value(QStringLiteral("InfoList")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject step = item.toObject();
        QVariantMap entry;
        for (const char *field : stepFields)
            entry.insert(key(field), step.value(key(field)).toInt());
        steps.append(entry);
    }
    return {{QStringLiteral("ID"), record.value(QStringLiteral("ID")).toInt()},
            {QStringLiteral("Name"), record.value(QStringLiteral("Name")).toString()},
            {QStringLiteral("PlayType"), record.value(QStringLiteral("PlayType")).toInt()},
            {QStringLiteral("CycleNumber"), record.value(QStringLiteral("CycleNumber")).toInt()},
            {QStringLiteral("IgnoreDelay"), record.value(QStringLiteral("IgnoreDelay")).toBool()},
            {QStringLiteral("InfoList"), steps}};
}

// A record replaces the first one of the same id, or goes at the end.
void mergeById(QJsonObject &profile, const QString &listKey, const QString &idKey, const QJsonObject &record)
{
    // The stored record is replaced whole, not merged member by member, so the caller must pass a
    // complete one. With ids 1, 4 and 7, a record of id 4 goes to index 1; for id 9 the loop runs
    // on to 3, the list size, which means append.
    QJsonArray list = profile.value(listKey).toArray();
    const int id = record.value(idKey).toInt();
    int i = 0;
    while (i < list.size() && list.at(i).toObject().value(idKey).toInt() != id)
        ++i;
    if (i < list.size())
        list.replace(i, record);
    else
        list.append(record);
    profile.insert(listKey, list);
}

// A macro deleted on the device leaves the profile too, so that writing the profile back does not
// restore it.
void dropById(QJsonObject &profile, const QString &listKey, const QString &idKey, int id)
{
    QJsonArray list = profile.value(listKey).toArray();
    // Going backwards means a removal does not shift entries not yet visited. Each record with the
    // id goes, whereas mergeById replaces just the first.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).toObject().value(idKey).toInt() == id)
            list.removeAt(i);
    }
    profile.insert(listKey, list);
}

// --- DPI levels ------------------------------------------------------------------------------------

QJsonObject dpiRecord(const QVariantMap &levels)
{
    // The profile wraps each level in an object with one member: a DPIListX of 800, 1600 becomes
    // [{"dpiX": 800}, {"dpiX": 1600}]. dpiLevels unwraps it again.
    QJsonArray x, y;
    for (const QVariant &v : levels.value(QStringLiteral("DPIListX")).toList())
        x.append(QJsonObject{{QStringLiteral("dpiX"), v.toInt()}});
    for (const QVariant &v : levels.value(QStringLiteral("DPIListY")).toList())
        y.append(QJsonObject{{QStringLiteral("dpiY"), v.toInt()}});
    return {{QStringLiteral("DPIListX"), x},
            {QStringLiteral("DPIListY"), y},
            {QStringLiteral("CurDpiGear"), levels.value(QStringLiteral("CurDpiGear")).toInt()},
            {QStringLiteral("Size"), levels.value(QStringLiteral("Size")).toInt()}};
}

// The field must be the member dpiRecord used, dpiX for DPIListX and dpiY for DPIListY; with the
// wrong one each level reads 0.
QVariantList dpiLevels(const QJsonValue &levels, const QString &field)
{
    QVariantList list;
    for (const QJsonValue &v : levels.toArray())
        list.append(v.toObject().value(field).toInt());
    return list;
}

// --- Export ----------------------------------------------------------------------------------------

// The nine sensor and button parameters, device key against profile key.
const QVector<QPair<const char *, const char *>> &parameterKeys()
{
    // Eight pairs stand here. The ninth parameter, SilentHeight, is a double and is handled by
    // name in addExportSections and writeMap, because the loops over this table convert to whole
    // numbers.
    static const QVector<QPair<const char *, const char *>> keys{{"MotionSync", "motionSync"},
                                                                 {"Linear", "linear"},
                                                                 {"Ripple", "ripple"},
                                                                 {"BtnPressDelay", "btnPressDelay"},
                                                                 {"BtnLiftDelay", "btnLiftDelay"},
                                                                 {"SleepTime", "sleepTime"},
                                                                 {"SensorAngle", "sensorAngle"},
                                                                 {"GlassOver", "glassOver"}};
    return keys;
}

const QVector<QPair<const char *, const char *>> &lightKeys()
{
    // ModelID doubles as the presence mark: the export stores the group only if the device gave a
    // ModelID, and writeMap sends it only if the profile has modelID. Values stored without it
    // would never be sent.
    static const QVector<QPair<const char *, const char *>> keys{{"ModelID", "modelID"},
                                                                 {"Speed", "speed"},
                                                                 {"Brightness", "brightness"},
                                                                 {"R", "R"},
                                                                 {"G", "G"},
                                                                 {"B", "B"}};
    return keys;
}

// The sections are independent: each is inserted only if its own test passes, and one that fails
// leaves what the profile already holds. This matters because writeMap goes by the presence of a
// member, so a 0 stored for a missing section would go out as a real setting.
void addExportSections(QJsonObject &p, const QVariantMap &data)
{
    // The test sets DPIListX alone against Size: with a Size of 5, four levels are not stored and
    // five or more are.
    const QVariantMap dpi = dataMapOf(data, "dpi");
    // Fewer levels than the device counts are no level list.
    if (dpi.value(QStringLiteral("DPIListX")).toList().size() >= dpi.value(QStringLiteral("Size")).toInt())
        p.insert(QStringLiteral("dpi"), dpiRecord(dpi));

    const QVariantMap parameter = data.value(QStringLiteral("parameter")).toMap();
    // Without this test, a reply that lacks its DataMap would store the sensor and button
    // parameters as 0.
    if (DeviceReply::ok(parameter, DeviceReply::Success::CodeOne)) {
        const QVariantMap values = parameter.value(QStringLiteral("DataMap")).toMap();
        // The pairs are device name first, profile name second; writeMap walks the same table the
        // other way round.
        for (const auto &k : parameterKeys())
            p.insert(key(k.second), values.value(key(k.first)).toInt());
        p.insert(QStringLiteral("silentHeight"), values.value(QStringLiteral("SilentHeight")).toDouble());
    }

    const QVariantMap keys = data.value(QStringLiteral("key")).toMap();
    // The button reply is judged by CodeNonZero and the parameter reply by CodeOne, so the two
    // tests cannot share one rule.
    if (DeviceReply::ok(keys, DeviceReply::Success::CodeNonZero)) {
        QJsonArray records;
        for (const QVariant &item : keys.value(QStringLiteral("DataList")).toList())
            records.append(keyRecord(item.toMap()));
        p.insert(QStringLiteral("key"), records);
    }

    // This map holds the rates directly, with no DataMap in between. The wired rate decides for
    // the pair: a wireless rate alone is not stored.
    const QVariantMap rates = data.value(QStringLiteral("returnRate")).toMap();
    if (holdsValue(rates.value(QStringLiteral("wiredReturnRate")))) {
        p.insert(QStringLiteral("wiredReturnRate"), rates.value(QStringLiteral("wiredReturnRate")).toInt());
        p.insert(QStringLiteral("wirelessReturnRate"),
                 rates.value(QStringLiteral("wirelessReturnRate")).toInt());
    }
    // Kept beside any rate: a profile without the wired rate must still carry the switch.
    if (holdsValue(data.value(QStringLiteral("wireless8KSwitch"))))
        p.insert(QStringLiteral("wireless8KSwitch"),
                 dataMapOf(data, "wireless8KSwitch").value(QStringLiteral("Wireless8KSwitch")).toInt());
    // Tested on its own, so this rate is stored with or without the wired and wireless pair.
    if (holdsValue(rates.value(QStringLiteral("returnRate"))))
        p.insert(QStringLiteral("returnRate"), rates.value(QStringLiteral("returnRate")).toInt());

    const QVariantMap light = dataMapOf(data, "lightModelInfo");
    if (holdsValue(light.value(QStringLiteral("ModelID")))) {
        for (const auto &k : lightKeys())
            p.insert(key(k.second), light.value(key(k.first)).toInt());
    }

    if (holdsValue(data.value(QStringLiteral("rateVariantList")))) {
        // Positions carry meaning: recordSensorMode uses the id of a choice as an index into this
        // list, so the order has to stay that of the export.
        QJsonArray modes;
        const QVariantList list =
            data.value(QStringLiteral("rateVariantList")).toMap().value(QStringLiteral("DataList")).toList();
        for (const QVariant &v : list)
            modes.append(QJsonObject{{QStringLiteral("sensorModeValue"), v.toInt()}});
        p.insert(QStringLiteral("sensorMode"), modes);
    }

    if (!data.value(QStringLiteral("rfStrength")).toMap().isEmpty())
        p.insert(QStringLiteral("rfStrength"),
                 dataMapOf(data, "rfStrength").value(QStringLiteral("RFSwitchState")).toInt());

    // An empty firmware version is not stored, so one already in the profile stays. The dongle
    // version below goes by the presence of its entry and can be stored as empty text.
    const QString fwVersion = dataMapOf(data, "CurFWVersion").value(QStringLiteral("Version")).toString();
    if (!fwVersion.isEmpty())
        p.insert(QStringLiteral("fwVersion"), fwVersion);
    if (holdsValue(data.value(QStringLiteral("CurDongleVersion"))))
        p.insert(QStringLiteral("dongleVersion"),
                 dataMapOf(data, "CurDongleVersion").value(QStringLiteral("Version")).toString());

    if (!data.value(QStringLiteral("SwitchState")).toMap().isEmpty())
        p.insert(QStringLiteral("switchState"),
                 dataMapOf(data, "SwitchState").value(QStringLiteral("SwitchState")).toInt());
    // contains() accepts an entry whatever it holds, so the rate is stored as 0 when its DataMap
    // gives no number; the SwitchState test above asks for a non-empty map.
    if (data.contains(QStringLiteral("keyScanRate")))
        p.insert(QStringLiteral("keyScanRate"),
                 dataMapOf(data, "keyScanRate").value(QStringLiteral("KeyScanRate")).toInt());
    if (data.contains(QStringLiteral("sendPackageType")))
        p.insert(QStringLiteral("sendPackageType"),
                 dataMapOf(data, "sendPackageType").value(QStringLiteral("SendPackageType")).toInt());

    if (holdsValue(data.value(QStringLiteral("macro")))) {
        // An export with an empty macro list still stores an empty array, which replaces older
        // macros; an export without the entry leaves them in place.
        QJsonArray macros;
        for (const QVariant &item :
             data.value(QStringLiteral("macro")).toMap().value(QStringLiteral("DataList")).toList())
            macros.append(macroRecord(item.toMap()));
        p.insert(QStringLiteral("macro"), macros);
    }
}

// --- Recording ---------------------------------------------------------------------------------------

bool isRecordedInteger(const QString &settingKey)
{
    // These settings use one name as setting key, as profile member and as entry in the value, so
    // recordValue can copy them by that name. A setting that differs in any of the three places
    // needs a branch of its own there.
    static const QStringList keys{
        QStringLiteral("motionSync"),      QStringLiteral("linear"),       QStringLiteral("ripple"),
        QStringLiteral("returnRate"),      QStringLiteral("sensorAngle"),  QStringLiteral("glassOver"),
        QStringLiteral("btnPressDelay"),   QStringLiteral("btnLiftDelay"), QStringLiteral("wireless8KSwitch"),
        QStringLiteral("rfStrength"),      QStringLiteral("switchState"),  QStringLiteral("keyScanRate"),
        QStringLiteral("sendPackageType"), QStringLiteral("sleepTime")};
    return keys.contains(settingKey);
}

// A list form of the sensor modes keeps its entries: the choice changes the entry it names.
void recordSensorMode(QJsonObject &p, const QVariantMap &value)
{
    const int id = value.value(QStringLiteral("id")).toInt();
    const int modeId = value.value(QStringLiteral("modeID")).toInt();
    const QJsonValue stored = p.value(QStringLiteral("sensorMode"));
    // With three stored modes, an id of 1 and a modeID of 2 set sensorModeValue of the second
    // entry to 2 and keep the others. The range test sends an id such as 3 to the code below.
    if (stored.isArray() && id >= 0 && id < stored.toArray().size()) {
        QJsonArray modes = stored.toArray();
        QJsonObject entry = modes.at(id).toObject();
        entry.insert(QStringLiteral("sensorModeValue"), modeId);
        modes.replace(id, entry);
        p.insert(QStringLiteral("sensorMode"), modes);
        return;
    }
    // The choice form replaces whatever was stored. writeMap tells the two forms apart by their
    // type, object or array, so that difference has to be kept.
    p.insert(QStringLiteral("sensorMode"),
             QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("modeID"), modeId}});
}

void recordValue(QJsonObject &p, const QString &settingKey, const QVariantMap &value)
{
    // Levels arrive as a complete set and replace the stored one. A setting key that no branch of
    // this chain handles leaves the profile unchanged.
    if (settingKey == QLatin1String("dpi")) {
        p.insert(settingKey, dpiRecord(value));
    } else if (settingKey == QLatin1String("dpiGear")) {
        // The gear lives inside the stored dpi object, so just CurDpiGear changes and the level
        // lists stay; writeMap would not pick up a separate dpiGear member.
        QJsonObject dpi = p.value(QStringLiteral("dpi")).toObject();
        dpi.insert(QStringLiteral("CurDpiGear"), value.value(QStringLiteral("dpiGear")).toInt());
        p.insert(QStringLiteral("dpi"), dpi);
    } else if (isRecordedInteger(settingKey)) {
        p.insert(settingKey, value.value(settingKey).toInt());
    } else if (settingKey == QLatin1String("silentHeight")) {
        p.insert(settingKey, value.value(settingKey).toDouble());
    } else if (settingKey == QLatin1String("sensorMode")) {
        recordSensorMode(p, value);
    } else if (settingKey == QLatin1String("macro")) {
        // A delete must not reach macroRecord, which would build a macro from the missing members
        // and store it under the id.
        if (value.value(QStringLiteral("delete")).toBool())
            dropById(p, settingKey, QStringLiteral("ID"), value.value(QStringLiteral("ID")).toInt());
        else
            mergeById(p, settingKey, QStringLiteral("ID"), macroRecord(value));
    } else if (settingKey == QLatin1String("key")) {
        // One record per button, whatever layer the assignment names.
        mergeById(p, settingKey, QStringLiteral("KeyID"), keyRecord(value));
    }
}

// --- Write map -------------------------------------------------------------------------------------

QVariantMap writeMap(const QJsonObject &p)
{
    // Presence in the profile decides what is sent: a section whose marking member was never
    // stored is absent from the map instead of being sent as zeros.
    QVariantMap m;
    if (p.isEmpty())
        return m;
    const auto has = [&p](const char *k) { return p.contains(key(k)); };
    // The helpers capture the profile and the map by reference, which is enough because they are
    // used only within this call.
    const auto copyInt = [&](const char *from, const char *to) {
        if (has(from))
            m.insert(key(to), p.value(key(from)).toInt());
    };
    const auto copyText = [&](const char *from, const char *to) {
        if (has(from))
            m.insert(key(to), p.value(key(from)).toString());
    };

    if (has("dpi")) {
        const QJsonObject dpi = p.value(QStringLiteral("dpi")).toObject();
        // The DPI entries go to the top level of the map, without a dpi map around them.
        m.insert(QStringLiteral("DPIListX"),
                 dpiLevels(dpi.value(QStringLiteral("DPIListX")), QStringLiteral("dpiX")));
        m.insert(QStringLiteral("DPIListY"),
                 dpiLevels(dpi.value(QStringLiteral("DPIListY")), QStringLiteral("dpiY")));
        m.insert(QStringLiteral("CurDpiGear"), dpi.value(QStringLiteral("CurDpiGear")).toInt());
        m.insert(QStringLiteral("Size"), dpi.value(QStringLiteral("Size")).toInt());
    }
    // The pairs are read from second to first here, the reverse of the export.
    for (const auto &k : parameterKeys())
        copyInt(k.second, k.first);
    if (has("silentHeight"))
        m.insert(QStringLiteral("SilentHeight"), p.value(QStringLiteral("silentHeight")).toDouble());
    if (has("modelID")) {
        for (const auto &k : lightKeys())
            m.insert(key(k.first), p.value(key(k.second)).toInt());
    }
    if (has("key")) {
        QVariantList records;
        // Elements that are not objects are skipped, since keyWriteEntry would turn them into a
        // record with KeyID 0 and KeyType 0.
        for (const QJsonValue &item : p.value(QStringLiteral("key")).toArray()) {
            if (item.isObject())
                records.append(keyWriteEntry(item.toObject()));
        }
        m.insert(QStringLiteral("key"), records);
    }
    copyInt("returnRate", "returnRate");
    if (has("wiredReturnRate")) {
        copyInt("wiredReturnRate", "wiredReturnRate");
        // The wireless rate comes along with the wired one and reads 0 if the profile lacks it.
        m.insert(QStringLiteral("wirelessReturnRate"), p.value(QStringLiteral("wirelessReturnRate")).toInt());
    }
    // Recordings store the switch without the wired rate; it goes back to the device all the same.
    copyInt("wireless8KSwitch", "wireless8KSwitch");
    if (has("sensorMode")) {
        const QJsonValue modes = p.value(QStringLiteral("sensorMode"));
        if (modes.isObject()) {
            // A recorded choice: one mode at one report-rate index.
            const QJsonObject choice = modes.toObject();
            m.insert(QStringLiteral("sensorModeChoice"),
                     QVariantMap{{QStringLiteral("id"), choice.value(QStringLiteral("id")).toInt()},
                                 {QStringLiteral("modeID"), choice.value(QStringLiteral("modeID")).toInt()}});
        } else {
            // The list form comes from an export: [{"sensorModeValue": 1}, {"sensorModeValue": 3}]
            // goes out as [1, 3]. Each form has its own entry name in the map, so a reader can
            // tell which of the two it got.
            QVariantList list;
            for (const QJsonValue &v : modes.toArray())
                list.append(v.toObject().value(QStringLiteral("sensorModeValue")).toInt());
            m.insert(QStringLiteral("rateVariantList"), list);
        }
    }
    copyInt("rfStrength", "rfStrength");
    // The case differs from the export, where the entry is CurFWVersion; map keys are
    // case-sensitive, so the two spellings must not be mixed.
    copyText("fwVersion", "CurFwVersion");
    copyText("dongleVersion", "CurDongleVersion");
    // mouseCurrentConfig gives this same member the name LowPowerSwitch, so its result and this
    // map are not interchangeable.
    copyInt("switchState", "SwitchState");
    copyInt("keyScanRate", "KeyScanRate");
    copyInt("sendPackageType", "SendPackageType");
    if (has("macro")) {
        QVariantList macros;
        for (const QJsonValue &item : p.value(QStringLiteral("macro")).toArray()) {
            if (item.isObject())
                macros.append(macroWriteEntry(item.toObject()));
        }
        m.insert(QStringLiteral("macro"), macros);
    }
    return m;
}

} // namespace

MsConfigManager::MsConfigManager(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                                 QObject *parent)
    : ConfigManager(profiles, deviceName, chipType, parent)
{
}

MsConfigManager::~MsConfigManager() = default;

ConfigManager *MsConfigManager::create(DeviceConfigEngine &profiles, const QString &deviceName, int chipType,
                                       QObject *parent)
{
    return new MsConfigManager(profiles, deviceName, chipType, parent);
}

// The parameter key hides the helper key() inside this method, and in currentConfig as well, so
// the helper cannot be called there by its plain name.
void MsConfigManager::saveConfigValue(const QString &key, const QVariantMap &value)
{
    // The lambda borrows the key and value by reference, so it must run before this method returns
    // and must not be kept.
    recordSetting(key, value, [&key, &value](QJsonObject &profile) { recordValue(profile, key, value); });
}

QVariantMap MsConfigManager::currentConfig(const QString &key)
{
    // One key is translated at a time here, by mouseCurrentConfig, while loadConfig turns a whole
    // profile file into a map through writeMap. The reference to the key again ties the lambda to
    // this call.
    return readCurrentProfile(
        [&key](const QJsonObject &profile) { return mouseCurrentConfig(profile, key); });
}

QVariantMap MsConfigManager::loadConfig(const QString &path)
{
    // writeMap needs nothing but the profile, so a plain function pointer is enough and there are
    // no captured references to keep alive.
    return readProfileFile(path, &writeMap);
}

void MsConfigManager::onDeviceData(QVariantMap dataMap, QString fileName)
{
    // The lambda reads this method's own copy of the export by reference, so it must not outlive
    // the call. It adds the sections to the profile that writeUploadCopy supplies.
    writeUploadCopy(dataMap, fileName,
                    [&dataMap](QJsonObject &profile) { addExportSections(profile, dataMap); });
}
