// Operations of every family that read and write the device's state entries directly. Each
// definition names the layer that declares it; the family files hold the rest.
#include "platform/tolvodevice/virtualdevice.h"

// Serves the simulated device's reads and writes from the string-keyed entries of its state map.
// An operation hands call its own name, its arguments, the BaseDevice result for those arguments
// and a lambda that takes the VirtualDeviceState. Reads shape an entry through d.reply, replyOf or
// replyById, or convert it to a plain value; writes go through d.put or d.merge, so a later getter
// over the same entry shows the change. Several operations share one entry, such as "KeyInfoList",
// "TriggerInfoList" and "GlobalRTConfigID", so its layout has to stay the same for all of them.
// Writers that can refuse their input check it before they store, which leaves the state untouched
// when they return false.
QVariantMap VirtualStationCalls::getScreenInfo()
{
    return call(QStringLiteral("getScreenInfo"), {}, BaseDevice::getScreenInfo(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("ScreenInfo")); });
}

// --- Reads and commands of the task engine -----------------------------------------------------
// State entries (named after the getter without "get"):
//   plain replies   "TrendLightModelInfo", "CustomLightModelInfo", "CurLightModel", "BackLightSwitch",
//                   "RollerKeyInfoList", "PerformanceMode", "WasdShake", "ConfigInfo", "CurConfig",
//                   "GlobalRTConfigID", "DPIListInfo" (getCurDPILevelInfo answers its "CurDpiGear"),
//                   "ParameterListInfo",
//                   "DgCurLightModel", "DgLightSwitch", "DgLightMode", "ImageName", "PlayOrderList",
//                   "ScreenTimeList", "ScreenBackGround", "FwVersion", "DgFWVersion", "StationVersion",
//                   "LightMcuVersion", "LowPowerSwitch", "ReturnRate", "SensorModeInfo",
//                   "RFStrengthenSwitch", "ScreenState", "RestoreState": a map answers as "DataMap",
//                   a list as "DataList".
//   by id           "DgLightModelInfo", "DgChargeLightModelInfo", "SingleDgLightModelInfo":
//                   {"<id>": reply data};
//                   "Macro": {"<id>": macro record}, which getMacroInfo lists too.
//   by layer, key   "KeyInfoList": {"<layer>": {"<KeyID>": {"KeyType", "KeyInfo"}}}, which
//                   getDPIKeyInfoList answers too;
//                   "TriggerInfoList": {"<KeyID>": {trigger values}}.
//   plain values    "FixedCustomLightNum", "ScreenLight", "KeyScanRate", "SendPackageType",
//                   "CurrentDeviceId", "DeviceRF", "DeviceRFBuffer" (list), "DeviceArray" (list);
//                   hasScreen answers "ScreenInfo"."isScreen".
//   shared          getParameterListInfo shows "SleepTime" of the "SleepTime" entry; getReturnRate
//                   shows "WiredReturnRate" as "ReturnRate" too, unless the state holds one.
// A getter whose entry is missing answers its failure form. The entries of the settings export and
// import follow the operations at the end of this file; docs/device-library.md lists them all.

namespace
{
// QStringLiteral takes a literal, while the helpers receive the entry name as a pointer at run
// time, so the string is built here on each call. Names have to stay within Latin-1.
QString entryName(const char *name)
{
    return QString::fromLatin1(name);
}

// The stored type picks the shape of the reply. An invalid variant, which is what a failed lookup
// gives, falls through to the unsupported reply, and so does a number, a text or a QStringList. An
// empty map or list still counts as an answer with code 1.
QVariantMap replyOf(const QVariant &data)
{
    if (data.userType() == QMetaType::QVariantMap)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataMap"), data}};
    if (data.userType() == QMetaType::QVariantList)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), data}};
    return BaseDevice::unsupportedReply();
}

// A missing entry, an entry that is not a map and an id the map lacks all end as an invalid
// variant, so replyOf answers unsupported for each of them. Ids are looked up as plain decimal
// text: id 3 finds "3" but not "03".
QVariantMap replyById(const VirtualDeviceState &d, const char *entry, int id)
{
    return replyOf(d.state.value(entryName(entry)).toMap().value(QString::number(id)));
}

// Declared ahead because keyListReply calls it before its definition.
bool isKeyboard(const VirtualDeviceState &d);

// Unassigned keys answer their factory function: on a keyboard a plain key without a code, which
// leaves the cap's own label; on a mouse type 0 with no details.
QVariantMap keyListReply(const VirtualDeviceState &d, const char *entry, const QVariantList &keys, int layer)
{
    // Absent and empty differ: without the entry the operation is unsupported, while an empty
    // entry means that nothing is assigned and every requested key answers its factory function.
    const auto it = d.state.constFind(entryName(entry));
    if (it == d.state.constEnd())
        return BaseDevice::unsupportedReply();
    // A layer that holds no assignments gives an empty map here, so its keys are reported as
    // unassigned rather than as an error.
    const QVariantMap assigned = it->toMap().value(QString::number(layer)).toMap();
    const bool keyboard = isKeyboard(d);
    const QVariantMap unassigned{
        {QStringLiteral("KeyType"), keyboard ? 1 : 0},
        {QStringLiteral("KeyInfo"), keyboard ? QVariantMap{{QStringLiteral("SKeyType"), 0},
                                                           {QStringLiteral("KeyCodeList"), QVariantList()},
                                                           {QStringLiteral("ModifyKeyList"), QVariantList()}}
                                             : QVariantMap()}};
    QVariantList list;
    for (int i = 0; i < keys.size(); ++i) {
        // Assignments are keyed by text, so a request may carry a key id as the number 30 or the
        // text "30" and still find "30".
        const QString id = keys.at(i).toString();
        const QVariantMap key = assigned.contains(id) ? assigned.value(id).toMap() : unassigned;
        // "ID" is the row's position in the request and "KeyID" is the key itself: asking for keys
        // 30 and 4 gives rows (0, 30) and (1, 4), and a key asked for twice gets two rows. An
        // assigned record that lacks "KeyType" answers 0 on a keyboard too, because the factory
        // record stands in for a whole missing record and not for single fields.
        list.append(
            QVariantMap{{QStringLiteral("ID"), i},
                        {QStringLiteral("KeyID"), keys.at(i).toInt()},
                        {QStringLiteral("KeyType"), key.value(QStringLiteral("KeyType"), 0)},
                        {QStringLiteral("KeyInfo"), key.value(QStringLiteral("KeyInfo"), QVariantMap())}});
    }
    return replyOf(list);
}

// The failure value stands for an absent entry and nothing else. A stored value that does not
// convert to a number reads as 0.
int plainInt(const VirtualDeviceState &d, const char *entry, int failure)
{
    const auto it = d.state.constFind(entryName(entry));
    return it == d.state.constEnd() ? failure : it->toInt();
}

// Keyboards and mice share some operations but not every quirk.
bool isKeyboard(const VirtualDeviceState &d)
{
    // The type comes from the information map, not from the settings. A missing "DeviceType"
    // converts to 0, so such a device behaves as a keyboard.
    return d.info.value(QStringLiteral("DeviceType")).toInt() == 0;
}

bool isMouse(const VirtualDeviceState &d)
{
    // A type other than 0 and 1 is neither keyboard nor mouse, so code that tests one of the two
    // must not take a "no" to mean the other.
    return d.info.value(QStringLiteral("DeviceType")).toInt() == 1;
}
} // namespace

// Defines a getter without parameters over one entry. The operation name is made from the method
// name, so the two cannot drift apart. The entry has to be a string literal, because
// QStringLiteral does not accept a variable.
#define VIRTUAL_STATE_READ(cls, op, entry)                                                                   \
    QVariantMap cls::op()                                                                                    \
    {                                                                                                        \
        return call(QStringLiteral(#op), {}, BaseDevice::op(),                                               \
                    [](VirtualDeviceState &d) { return d.reply(QStringLiteral(entry)); });                   \
    }

// Some of these entries are written by setters with less obvious names further down: on a mouse,
// for example, "CurLightModel" also receives what setTrendLightModelInfo is given.
VIRTUAL_STATE_READ(VirtualLightingCalls, getTrendLightModelInfo, "TrendLightModelInfo")
VIRTUAL_STATE_READ(VirtualLightingCalls, getCustomLightModelInfo, "CustomLightModelInfo")
VIRTUAL_STATE_READ(VirtualInputCalls, getCurLightModel, "CurLightModel")
VIRTUAL_STATE_READ(VirtualLightingCalls, getBackLightSwitch, "BackLightSwitch")
VIRTUAL_STATE_READ(VirtualKeyboardCalls, getRollerKeyInfoList, "RollerKeyInfoList")
VIRTUAL_STATE_READ(VirtualInputCalls, getPerformanceMode, "PerformanceMode")
VIRTUAL_STATE_READ(VirtualKeyboardCalls, getWasdShake, "WasdShake")
VIRTUAL_STATE_READ(VirtualDeviceCore, getConfigInfo, "ConfigInfo")
VIRTUAL_STATE_READ(VirtualMouseCalls, getDPIListInfo, "DPIListInfo")
VIRTUAL_STATE_READ(VirtualStationCalls, getDgCurLightModel, "DgCurLightModel")
VIRTUAL_STATE_READ(VirtualStationCalls, getDgLightSwitch, "DgLightSwitch")
VIRTUAL_STATE_READ(VirtualStationCalls, getDgLightMode, "DgLightMode")
VIRTUAL_STATE_READ(VirtualStationCalls, getImageName, "ImageName")
VIRTUAL_STATE_READ(VirtualStationCalls, getPlayOrderList, "PlayOrderList")
VIRTUAL_STATE_READ(VirtualStationCalls, getScreenTimeList, "ScreenTimeList")
VIRTUAL_STATE_READ(VirtualStationCalls, getScreenBackGround, "ScreenBackGround")
VIRTUAL_STATE_READ(VirtualDeviceCore, getFwVersion, "FwVersion")
VIRTUAL_STATE_READ(VirtualStationCalls, getDgFWVersion, "DgFWVersion")
VIRTUAL_STATE_READ(VirtualStationCalls, getStationVersion, "StationVersion")
VIRTUAL_STATE_READ(VirtualStationCalls, getLightMcuVersion, "LightMcuVersion")
VIRTUAL_STATE_READ(VirtualMouseCalls, getLowPowerSwitch, "LowPowerSwitch")
VIRTUAL_STATE_READ(VirtualMouseCalls, getSensorModeInfo, "SensorModeInfo")
VIRTUAL_STATE_READ(VirtualMouseCalls, getRFStrengthenSwitch, "RFStrengthenSwitch")
VIRTUAL_STATE_READ(VirtualStationCalls, getScreenState, "ScreenState")
VIRTUAL_STATE_READ(VirtualStationCalls, getRestoreState, "RestoreState")
VIRTUAL_STATE_READ(VirtualKeyboardCalls, getWinLock, "WinLock")

// Keyboard firmwares name the active set "ID" or "CurrentID"; the simulated one answers both.
QVariantMap VirtualKeyboardCalls::getGlobalRTConfigID()
{
    return call(QStringLiteral("getGlobalRTConfigID"), {}, BaseDevice::getGlobalRTConfigID(),
                [](VirtualDeviceState &d) {
                    QVariantMap reply = d.reply(QStringLiteral("GlobalRTConfigID"));
                    // An unsupported reply has no "DataMap", so the map is empty here, the test
                    // below fails and the reply goes out as it was.
                    QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
                    if (isKeyboard(d) && data.contains(QStringLiteral("ID"))) {
                        // The second name is worked out on each read and overrides a stored
                        // "CurrentID". That is why setGlobalRTConfigID can write "ID" alone: after
                        // setGlobalRTConfigID(2), a keyboard answers 2 under both names.
                        data.insert(QStringLiteral("CurrentID"), data.value(QStringLiteral("ID")));
                        // The data map taken from the reply is a copy, so it has to be put back
                        // for the added field to show.
                        reply.insert(QStringLiteral("DataMap"), data);
                    }
                    return reply;
                });
}

QVariantMap VirtualInputCalls::getKeyInfoList(const QVariantList &keys, int layer)
{
    // The lambda holds the key list by reference, which is valid just while this method runs, so
    // call has to run it before returning.
    return call(
        QStringLiteral("getKeyInfoList"), {keys, layer}, BaseDevice::getKeyInfoList(keys, layer),
        [&keys, layer](VirtualDeviceState &d) { return keyListReply(d, "KeyInfoList", keys, layer); });
}

// A button's DPI function is its key assignment: the same entry setKeyInfo writes.
QVariantMap VirtualMouseCalls::getDPIKeyInfoList(const QVariantList &keys, int layer)
{
    return call(
        QStringLiteral("getDPIKeyInfoList"), {keys, layer}, BaseDevice::getDPIKeyInfoList(keys, layer),
        [&keys, layer](VirtualDeviceState &d) { return keyListReply(d, "KeyInfoList", keys, layer); });
}

// The current level is the "CurDpiGear" of the level list that setCurDpiLevel writes.
QVariantMap VirtualMouseCalls::getCurDPILevelInfo()
{
    return call(QStringLiteral("getCurDPILevelInfo"), {}, BaseDevice::getCurDPILevelInfo(),
                [](VirtualDeviceState &d) {
                    const auto it = d.state.constFind(QStringLiteral("DPIListInfo"));
                    const QVariantMap levels = it == d.state.constEnd() ? QVariantMap() : it->toMap();
                    // A missing entry and a level list without a current level give the same
                    // unsupported reply, so a caller never sees a success without "CurDpiGear".
                    if (!levels.contains(QStringLiteral("CurDpiGear")))
                        return BaseDevice::unsupportedReply();
                    // Narrows the entry to one field and leaves out the level lists. With level 2
                    // current, the reply is code 1 and a "DataMap" holding "CurDpiGear" 2.
                    return replyOf(QVariantMap{
                        {QStringLiteral("CurDpiGear"), levels.value(QStringLiteral("CurDpiGear"))}});
                });
}

QVariantMap VirtualKeyboardCalls::getTriggerInfoList(const QVariantList &keys)
{
    return call(QStringLiteral("getTriggerInfoList"), {keys}, BaseDevice::getTriggerInfoList(keys),
                [&keys](VirtualDeviceState &d) {
                    // Without the entry the device has no trigger settings at all, which is
                    // unsupported. With it, each requested key gets a row, in the order asked for.
                    const auto it = d.state.constFind(entryName("TriggerInfoList"));
                    if (it == d.state.constEnd())
                        return BaseDevice::unsupportedReply();
                    const QVariantMap byKey = it->toMap();
                    // A key the device holds nothing of its own for answers the factory values.
                    const QVariant factory = byKey.value(QStringLiteral("default"));
                    QVariantList list;
                    for (const QVariant &key : keys) {
                        // A key's own record is used whole; fields it lacks are not filled in from
                        // "default" at this point. mergeTriggerRecords makes up for that by
                        // starting a new key's record from the factory values. With no "default"
                        // either, the row holds just its "KeyID".
                        QVariantMap values = byKey.value(key.toString(), factory).toMap();
                        // Set after the record is copied, so the id that was asked for wins over a
                        // "KeyID" inside the record.
                        values.insert(QStringLiteral("KeyID"), key.toInt());
                        list.append(values);
                    }
                    return replyOf(list);
                });
}

int VirtualLightingCalls::getFixedCustomLightNum()
{
    // A missing entry answers 0 here, where the other plain getters in this file answer -1: a
    // device without the entry has no such effects to count.
    return call(QStringLiteral("getFixedCustomLightNum"), {}, BaseDevice::getFixedCustomLightNum(),
                [](VirtualDeviceState &d) { return plainInt(d, "FixedCustomLightNum", 0); });
}

QVariantMap VirtualInputCalls::getMacroInfo()
{
    return call(QStringLiteral("getMacroInfo"), {}, BaseDevice::getMacroInfo(), [](VirtualDeviceState &d) {
        const auto it = d.state.constFind(entryName("Macro"));
        if (it == d.state.constEnd())
            return BaseDevice::unsupportedReply();
        // A QVariantMap orders its keys as text, which puts slot "10" before "2". Going through an
        // integer key lists them as 2, 10.
        QMap<int, QVariant> byId; // the device lists its macros by slot
        const QVariantMap macros = it->toMap();
        for (auto m = macros.cbegin(); m != macros.cend(); ++m)
            byId.insert(m.key().toInt(),
                        QVariantMap{{QStringLiteral("ID"), m.key().toInt()},
                                    {QStringLiteral("Name"), m->toMap().value(QStringLiteral("Name"))}});
        // The list names the macros and nothing more; getMacro gives the full record. An entry
        // without macros answers code 1 and an empty list.
        return replyOf(QVariantList(byId.values()));
    });
}

QVariantMap VirtualInputCalls::getMacro(int id)
{
    return call(QStringLiteral("getMacro"), {id}, BaseDevice::getMacro(id), [id](VirtualDeviceState &d) {
        const QVariant macro = d.state.value(entryName("Macro")).toMap().value(QString::number(id));
        // Testing the type instead of emptiness lets a stored but empty record count as an
        // existing macro, while an unknown slot is unsupported.
        if (macro.userType() != QMetaType::QVariantMap)
            return BaseDevice::unsupportedReply();
        // Unlike most reads, the macro's fields lie directly beside "code" in the reply instead of
        // inside a "DataMap".
        QVariantMap reply = macro.toMap();
        // Keyboards spell the repeat count their own way, and the usual way beside it.
        if (isKeyboard(d) && reply.contains(QStringLiteral("CycleNumber")))
            reply.insert(QStringLiteral("CycleNUmber"), reply.value(QStringLiteral("CycleNumber")));
        // "ID" and "code" belong to the reply and not to the stored record. They go in last, so
        // they override fields of the same name, and setMacro takes them out again when such a
        // record is written back.
        reply.insert(QStringLiteral("ID"), id);
        reply.insert(QStringLiteral("code"), 1);
        return reply;
    });
}

bool VirtualKeyboardCalls::setWasdShake(int newWasdShake)
{
    return call(QStringLiteral("setWasdShake"), {newWasdShake}, BaseDevice::setWasdShake(newWasdShake),
                [newWasdShake](VirtualDeviceState &d) {
                    // One number sets all four keys. The merge keeps other fields of the entry,
                    // which replacing it whole would lose.
                    d.merge(entryName("WasdShake"), {{QStringLiteral("aShake"), newWasdShake},
                                                     {QStringLiteral("wShake"), newWasdShake},
                                                     {QStringLiteral("sShake"), newWasdShake},
                                                     {QStringLiteral("dShake"), newWasdShake}});
                    return true;
                });
}

// Unlike the other reads, this one answers its code as text.
QVariantMap VirtualStationCalls::getMousePid()
{
    return call(QStringLiteral("getMousePid"), {}, BaseDevice::getMousePid(), [](VirtualDeviceState &d) {
        QVariantMap reply = d.reply(QStringLiteral("MousePid"));
        // Just a successful reply is rewritten; the unsupported reply keeps its code in the form
        // it came.
        if (reply.value(QStringLiteral("code")).toInt() == 1)
            reply.insert(QStringLiteral("code"), QStringLiteral("1"));
        return reply;
    });
}

// Commands the simulation accepts without state of their own (faults and delays still apply).
#define VIRTUAL_ACCEPTED_COMMAND(cls, op)                                                                    \
    bool cls::op()                                                                                           \
    {                                                                                                        \
        return call(QStringLiteral(#op), {}, BaseDevice::op(), [](VirtualDeviceState &) { return true; });   \
    }

// These commands take no arguments and leave no trace in the state, so no getter here can tell
// whether they ran, and no order is enforced between enterConfigMode and exitConfigMode.
VIRTUAL_ACCEPTED_COMMAND(VirtualStationCalls, initScreen)

VIRTUAL_ACCEPTED_COMMAND(VirtualKeyboardCalls, initWirelessKeyboard)

VIRTUAL_ACCEPTED_COMMAND(VirtualDeviceCore, enterConfigMode)

VIRTUAL_ACCEPTED_COMMAND(VirtualDeviceCore, exitConfigMode)

bool VirtualKeyboardCalls::setGlobalRTConfigID(int id)
{
    return call(QStringLiteral("setGlobalRTConfigID"), {id}, BaseDevice::setGlobalRTConfigID(id),
                [id](VirtualDeviceState &d) {
                    // The same entry holds the stored sets in "InfoList". Merging switches the
                    // active set and keeps them, while a put would drop them all.
                    d.merge(entryName("GlobalRTConfigID"), {{QStringLiteral("ID"), id}});
                    return true;
                });
}

QVariantMap VirtualStationCalls::getDgLightModelInfo(int id)
{
    return call(QStringLiteral("getDgLightModelInfo"), {id}, BaseDevice::getDgLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "DgLightModelInfo", id); });
}

QVariantMap VirtualStationCalls::getDgChargeLightModelInfo(int id)
{
    return call(QStringLiteral("getDgChargeLightModelInfo"), {id}, BaseDevice::getDgChargeLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "DgChargeLightModelInfo", id); });
}

QVariantMap VirtualStationCalls::getSingleDgLightModelInfo(int id)
{
    return call(QStringLiteral("getSingleDgLightModelInfo"), {id}, BaseDevice::getSingleDgLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "SingleDgLightModelInfo", id); });
}

int VirtualStationCalls::getCurrentDeviceId()
{
    // Slot 0 can be a real answer, so a missing entry gives -1. setCurrentDeviceId replaces this
    // same entry.
    return call(QStringLiteral("getCurrentDeviceId"), {}, BaseDevice::getCurrentDeviceId(),
                [](VirtualDeviceState &d) { return plainInt(d, "CurrentDeviceId", -1); });
}

bool VirtualStationCalls::hasScreen()
{
    return call(QStringLiteral("hasScreen"), {}, BaseDevice::hasScreen(), [](VirtualDeviceState &d) {
        // Each missing step, be it the entry or the field, converts to false. A device without
        // "ScreenInfo" therefore reports no screen here, although getScreenInfo calls the same
        // situation unsupported.
        return d.state.value(entryName("ScreenInfo")).toMap().value(QStringLiteral("isScreen")).toBool();
    });
}

int VirtualStationCalls::getScreenLight()
{
    // -1 tells a missing entry from a stored brightness of 0.
    return call(QStringLiteral("getScreenLight"), {}, BaseDevice::getScreenLight(),
                [](VirtualDeviceState &d) { return plainInt(d, "ScreenLight", -1); });
}

int VirtualInputCalls::getKeyScanRate()
{
    return call(QStringLiteral("getKeyScanRate"), {}, BaseDevice::getKeyScanRate(),
                [](VirtualDeviceState &d) { return plainInt(d, "KeyScanRate", -1); });
}

int VirtualInputCalls::getSendPackageType()
{
    return call(QStringLiteral("getSendPackageType"), {}, BaseDevice::getSendPackageType(),
                [](VirtualDeviceState &d) { return plainInt(d, "SendPackageType", -1); });
}

// --- Settings export and import ----------------------------------------------------------------
// State entries beyond those above:
//   "SupportParameterInfo"  map of "sup..." flags, "reportList", "silentHeightList"
//   "OtherLightSwitch", "CurSideLightModel", "ChargeLightModelInfo", "AtmosphereLightModelInfo": maps
//   "SideLightModelInfo", "TrendLightModelInfo" (keyboards), "CustomLightModelInfo": lists of effects,
//                   each found by its "ID"
//   "CustomLightModel"      {"<id>": [{"R", "G", "B", "KeyID"}]}: a static effect's per-key colours
//   "GlobalRTConfigID"      {"ID", "InfoList"}: a set's "ID" is its position in "InfoList"
//   "SensorModeInfo"        list of ints, one per report-rate index

namespace
{
// Shared by the export and import helpers below. "ID" numbers an effect, a macro or a set, while
// "KeyID" names a key; some trigger records use "ID" for the key as well, which is why
// mergeTriggerRecords is told which field to read.
const QString kId = QStringLiteral("ID");
const QString kKeyId = QStringLiteral("KeyID");

// The entry of a list whose "ID" is id, or -1.
int indexById(const QVariantList &list, const QVariant &id)
{
    // Both sides are compared as integers, so an "ID" kept as the text "3" matches the number 3.
    // An entry without "ID" compares as 0, and the first match wins when two entries share an
    // "ID".
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).toMap().value(kId).toInt() == id.toInt())
            return i;
    }
    return -1;
}

// Merges (or, with replace, puts) an effect into a list entry found by its "ID"; a new "ID" is
// appended. An effect without "ID" names nothing on the device.
bool putById(VirtualDeviceState &d, const QString &entry, QVariantMap effect, bool replace)
{
    // Checked first because a missing "ID" would convert to 0 and land on the effect with that
    // number.
    if (!effect.contains(kId))
        return false;
    // A missing entry reads as an empty list, so the first effect written creates it.
    QVariantList list = d.state.value(entry).toList();
    const int i = indexById(list, effect.value(kId));
    if (i < 0) {
        list.append(effect);
    } else if (replace) {
        // Fields that the new effect does not name are gone after this, which suits callers that
        // pass a complete effect.
        list[i] = effect;
    } else {
        // Keeps the fields the effect leaves out. With {"ID": 2, "a": 3, "b": 4} stored, writing
        // {"ID": 2, "b": 1} gives {"ID": 2, "a": 3, "b": 1}, where a replace would lose "a". A
        // nested map or list is swapped whole, not merged inside.
        QVariantMap merged = list.at(i).toMap();
        for (auto it = effect.cbegin(); it != effect.cend(); ++it)
            merged.insert(it.key(), it.value());
        list[i] = merged;
    }
    // The list is a copy, so it has to be stored again. Existing effects keep their position.
    d.put(entry, list);
    return true;
}

// Applies {"ID": key id, values...} records to "TriggerInfoList"; nothing is changed when a record
// names no key.
bool mergeTriggerRecords(VirtualDeviceState &d, const QVariantList &records, const QString &idKey)
{
    // Works in two passes: the first finds the key of each record and can refuse, the second
    // changes this copy of the entry, which is stored at the end.
    QVariantMap byKey = d.state.value(QStringLiteral("TriggerInfoList")).toMap();
    QStringList order; // keys in KeyID order, for records that give none
    {
        // Sorted by number, since the map itself sorts by text: stored keys "10", "30", "4" and
        // "default" give the order 4, 10, 30.
        QMap<int, QString> sorted;
        bool isKey = false;
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            const int keyId = it.key().toInt(&isKey);
            if (isKey) // not the "default" record
                sorted.insert(keyId, it.key());
        }
        order = sorted.values();
    }
    // Held back until every record has a key, so a bad record at the end of the list cannot leave
    // the earlier ones applied.
    QVector<QPair<QString, QVariantMap>> changes;
    for (int i = 0; i < records.size(); ++i) {
        // The key comes from the named field, which is taken out so that it is not stored as a
        // setting. Failing that, and just for callers that use "KeyID", the record's position
        // picks the key: with stored keys 4, 10 and 30, the third record goes to 30, and a fourth
        // without "KeyID" refuses the whole list.
        QVariantMap values = records.at(i).toMap();
        QString key;
        if (values.contains(idKey))
            key = QString::number(values.take(idKey).toInt());
        else if (idKey == kKeyId && i < order.size())
            key = order.at(i);
        else
            return false;
        // Both id fields go, whichever of them named the key. The record is already filed under
        // its key, and the getters add "KeyID" again on the way out.
        values.remove(kId);
        values.remove(kKeyId);
        changes.append({key, values});
    }
    // Starting point for a key without a record of its own. The values are copied into that key,
    // so a later change of "default" does not reach it.
    const QVariant factory = byKey.value(QStringLiteral("default"));
    for (const auto &change : changes) {
        // Reads from the map being changed, so two records for one key build on each other. With a
        // "default" of {"a": 20, "b": 1} and no record for key 4, a change of "a" to 15 stores
        // {"a": 15, "b": 1}.
        QVariantMap values = byKey.value(change.first, factory).toMap();
        for (auto it = change.second.cbegin(); it != change.second.cend(); ++it)
            values.insert(it.key(), it.value());
        byKey.insert(change.first, values);
    }
    d.put(QStringLiteral("TriggerInfoList"), byKey);
    return true;
}

// Files one assignment under its layer and then its key: key 30 on layer 1 ends up at
// "KeyInfoList", "1", "30", where keyListReply looks for it. A missing entry or layer starts out
// empty and is created by this write.
bool writeKeyRecord(VirtualDeviceState &d, const QVariantMap &record, int layer)
{
    if (!record.contains(kKeyId))
        return false;
    QVariantMap layers = d.state.value(QStringLiteral("KeyInfoList")).toMap();
    QVariantMap keys = layers.value(QString::number(layer)).toMap();
    // Replaces the key's assignment whole and keeps just the two fields that keyListReply reads.
    // The layer and key ids are not repeated inside, and a missing "KeyType" is stored as 0.
    keys.insert(
        QString::number(record.value(kKeyId).toInt()),
        QVariantMap{{QStringLiteral("KeyType"), record.value(QStringLiteral("KeyType"), 0)},
                    {QStringLiteral("KeyInfo"), record.value(QStringLiteral("KeyInfo"), QVariantMap())}});
    // Each level was read out as a copy, so the keys go back into their layer before the layers go
    // back into the state. Skipping either step would lose the change.
    layers.insert(QString::number(layer), keys);
    d.put(QStringLiteral("KeyInfoList"), layers);
    return true;
}
} // namespace

VIRTUAL_STATE_READ(VirtualDeviceCore, getSupportParameterInfo, "SupportParameterInfo")
VIRTUAL_STATE_READ(VirtualLightingCalls, getOtherLightSwitch, "OtherLightSwitch")
VIRTUAL_STATE_READ(VirtualLightingCalls, getCurSideLightModel, "CurSideLightModel")
VIRTUAL_STATE_READ(VirtualLightingCalls, getChargeLightModelInfo, "ChargeLightModelInfo")
VIRTUAL_STATE_READ(VirtualLightingCalls, getAtmosphereLightModelInfo, "AtmosphereLightModelInfo")
VIRTUAL_STATE_READ(VirtualLightingCalls, getSideLightModelInfo, "SideLightModelInfo")

// A setter that stores its one number as a field of a map entry.
#define VIRTUAL_STATE_FIELD(cls, op, entry, field)                                                           \
    bool cls::op(int value)                                                                                  \
    {                                                                                                        \
        return call(QStringLiteral(#op), {value}, BaseDevice::op(value), [value](VirtualDeviceState &d) {    \
            d.merge(QStringLiteral(entry), {{QStringLiteral(field), value}});                                \
            return true;                                                                                     \
        });                                                                                                  \
    }

VIRTUAL_STATE_FIELD(VirtualInputCalls, setPerformanceMode, "PerformanceMode", "ModeID")
VIRTUAL_STATE_FIELD(VirtualInputCalls, setCurLightModel, "CurLightModel", "ModelID")
VIRTUAL_STATE_FIELD(VirtualLightingCalls, setBackLightSwitch, "BackLightSwitch", "State")
VIRTUAL_STATE_FIELD(VirtualLightingCalls, setCurSideLightModel, "CurSideLightModel", "ModelID")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setBtnPressDelay, "ParameterListInfo", "BtnPressDelay")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setBtnLiftDelay, "ParameterListInfo", "BtnLiftDelay")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setGlassOver, "ParameterListInfo", "GlassOver")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setSensorAngle, "ParameterListInfo", "SensorAngle")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setMotionSync, "ParameterListInfo", "MotionSync")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setLinearCorrection, "ParameterListInfo", "Linear")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setRippleCorrection, "ParameterListInfo", "Ripple")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setSilentHeight, "ParameterListInfo", "SilentHeight")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setWireless8KSwitch, "ReturnRate", "Wireless8KSwitch")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setCurDpiLevel, "DPIListInfo", "CurDpiGear")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setRFStrengthenSwitch, "RFStrengthenSwitch", "RFSwitchState")
VIRTUAL_STATE_FIELD(VirtualMouseCalls, setLowPowerSwitch, "LowPowerSwitch", "SwitchState")

#undef VIRTUAL_STATE_FIELD

// A setter that merges its map into a map entry.
#define VIRTUAL_STATE_MERGE(op, entry)                                                                       \
    bool VirtualLightingCalls::op(const QVariantMap &info)                                                   \
    {                                                                                                        \
        return call(QStringLiteral(#op), {info}, BaseDevice::op(info), [&info](VirtualDeviceState &d) {      \
            d.merge(QStringLiteral(entry), info);                                                            \
            return true;                                                                                     \
        });                                                                                                  \
    }

VIRTUAL_STATE_MERGE(setChargeLightModelInfo, "ChargeLightModelInfo")
VIRTUAL_STATE_MERGE(setAtmosphereLightModelInfo, "AtmosphereLightModelInfo")

#undef VIRTUAL_STATE_MERGE

QVariantMap VirtualDeviceCore::getParameterListInfo()
{
    return call(QStringLiteral("getParameterListInfo"), {}, BaseDevice::getParameterListInfo(),
                [](VirtualDeviceState &d) {
                    QVariantMap reply = d.reply(QStringLiteral("ParameterListInfo"));
                    const auto sleep = d.state.constFind(QStringLiteral("SleepTime"));
                    // The sleep time is laid over a parameter list that exists. A "SleepTime"
                    // entry alone does not turn an unsupported reply into a successful one.
                    if (reply.contains(QStringLiteral("DataMap")) && sleep != d.state.constEnd()) {
                        QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
                        // The separate entry wins over a "SleepTime" inside the parameter list:
                        // with 5 in the list and 10 in the entry, the reply shows 10. The stored
                        // list is not changed.
                        data.insert(QStringLiteral("SleepTime"),
                                    sleep->toMap().value(QStringLiteral("SleepTime")));
                        reply.insert(QStringLiteral("DataMap"), data);
                    }
                    return reply;
                });
}

QVariantMap VirtualInputCalls::getReturnRate()
{
    return call(QStringLiteral("getReturnRate"), {}, BaseDevice::getReturnRate(), [](VirtualDeviceState &d) {
        QVariantMap reply = d.reply(QStringLiteral("ReturnRate"));
        QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
        // A scenario may state "ReturnRate" apart; otherwise it is the wired rate.
        if (!data.contains(QStringLiteral("ReturnRate")) &&
            data.contains(QStringLiteral("WiredReturnRate"))) {
            // Added to the reply alone and not to the state, so it follows the wired rate for as
            // long as the entry has no "ReturnRate" of its own. With the entry missing, neither
            // field is found and the unsupported reply passes through.
            data.insert(QStringLiteral("ReturnRate"), data.value(QStringLiteral("WiredReturnRate")));
            reply.insert(QStringLiteral("DataMap"), data);
        }
        return reply;
    });
}

bool VirtualInputCalls::setReturnRate(int which, int rate)
{
    return call(QStringLiteral("setReturnRate"), {which, rate}, BaseDevice::setReturnRate(which, rate),
                [which, rate](VirtualDeviceState &d) {
                    // which picks the link: 0 is wired, 1 is wireless and -1 is both. (-1, 4)
                    // writes 4 to all three fields, (1, 4) just to "WirelessReturnRate", and (2,
                    // 4) writes nothing and is refused.
                    QVariantMap values;
                    if (which == 0 || which == -1) {
                        // "ReturnRate" is written along with the wired rate because getReturnRate
                        // prefers a stored one; an old value left there would hide the new rate.
                        values.insert(QStringLiteral("WiredReturnRate"), rate);
                        values.insert(QStringLiteral("ReturnRate"), rate);
                    }
                    if (which == 1 || which == -1)
                        values.insert(QStringLiteral("WirelessReturnRate"), rate);
                    if (values.isEmpty())
                        return false;
                    // A merge, since "Wireless8KSwitch" and the rate of the other link live in the
                    // same entry.
                    d.merge(QStringLiteral("ReturnRate"), values);
                    return true;
                });
}

QVariantMap VirtualLightingCalls::getCustomLightModel(int id)
{
    // Answers a "DataList" of colours, as setCustomLightModelType stores it. An effect that was
    // just added with addCustomLightModel has no colours in this entry yet and is unsupported.
    return call(QStringLiteral("getCustomLightModel"), {id}, BaseDevice::getCustomLightModel(id),
                [id](VirtualDeviceState &d) { return replyById(d, "CustomLightModel", id); });
}

QVariantMap VirtualKeyboardCalls::getTriggerInfoList()
{
    return call(QStringLiteral("getTriggerInfoList"), {}, BaseDevice::getTriggerInfoList(),
                [](VirtualDeviceState &d) {
                    // Without a list of keys, this overload reports the keys that have a record,
                    // in ascending order. Keys that would fall back to the factory values do not
                    // appear.
                    const auto it = d.state.constFind(QStringLiteral("TriggerInfoList"));
                    if (it == d.state.constEnd())
                        return BaseDevice::unsupportedReply();
                    QMap<int, QVariantMap> byKey;
                    const QVariantMap stored = it->toMap();
                    for (auto k = stored.cbegin(); k != stored.cend(); ++k) {
                        bool isKey = false;
                        // Called just for its success flag; without it, text such as "default"
                        // would convert to 0 and pass for key 0.
                        k.key().toInt(&isKey);
                        if (!isKey) // the "default" record is no key
                            continue;
                        QVariantMap values = k->toMap();
                        // The stored record does not carry its key id, so it is added from the map
                        // key for the caller to tell the rows apart.
                        values.insert(kKeyId, k.key().toInt());
                        byKey.insert(k.key().toInt(), values);
                    }
                    QVariantList list;
                    // qAsConst makes the loop use the const iterators, so iterating does not ask
                    // the map to detach.
                    for (const QVariantMap &values : qAsConst(byKey))
                        list.append(values);
                    return replyOf(list);
                });
}

bool VirtualLightingCalls::setTrendLightModelInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setTrendLightModelInfo"), {info}, BaseDevice::setTrendLightModelInfo(info),
                [&info](VirtualDeviceState &d) {
                    // A mouse has one light mode, the one getCurLightModel answers.
                    if (isMouse(d)) {
                        // Merged straight into the current mode and without a look at "ID", so a
                        // mouse accepts a map that the effect list below would refuse.
                        d.merge(QStringLiteral("CurLightModel"), info);
                        return true;
                    }
                    // Other devices keep a list of effects: the one with the same "ID" is updated
                    // field by field, a new one is appended, and a map without "ID" is refused.
                    return putById(d, QStringLiteral("TrendLightModelInfo"), info, false);
                });
}

bool VirtualLightingCalls::setSideLightModelInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setSideLightModelInfo"), {info}, BaseDevice::setSideLightModelInfo(info),
                [&info](VirtualDeviceState &d) {
                    // Merging lets a caller send just the fields that change, while the effect's
                    // other settings stay.
                    return putById(d, QStringLiteral("SideLightModelInfo"), info, false);
                });
}

bool VirtualLightingCalls::setCustomLightModelType(const QVariantMap &effect)
{
    return call(QStringLiteral("setCustomLightModelType"), {effect},
                BaseDevice::setCustomLightModelType(effect), [&effect](VirtualDeviceState &d) {
                    // The "ID" is the key the colours are filed under; without this check they
                    // would go to effect 0.
                    if (!effect.contains(kId))
                        return false;
                    QVariantMap colours = d.state.value(QStringLiteral("CustomLightModel")).toMap();
                    // Replaces the effect's whole colour list and ignores its other fields. An
                    // effect without "SolidInfoList" stores an empty list, which
                    // getCustomLightModel then answers as a success without colours.
                    colours.insert(QString::number(effect.value(kId).toInt()),
                                   effect.value(QStringLiteral("SolidInfoList")).toList());
                    d.put(QStringLiteral("CustomLightModel"), colours);
                    return true;
                });
}

bool VirtualLightingCalls::addCustomLightModel(const QVariantMap &effect)
{
    return call(QStringLiteral("addCustomLightModel"), {effect}, BaseDevice::addCustomLightModel(effect),
                [&effect](VirtualDeviceState &d) {
                    // The per-key colours are kept apart (setCustomLightModelType); an effect with an
                    // "ID" the device has replaces it rather than piling up.
                    QVariantMap stored = effect;
                    // Carrying over an effect with its colours therefore takes this call and
                    // setCustomLightModelType. They write separate entries, so their order does
                    // not matter.
                    stored.remove(QStringLiteral("SolidInfoList"));
                    return putById(d, QStringLiteral("CustomLightModelInfo"), stored, true);
                });
}

bool VirtualKeyboardCalls::setGlobalRTConfigInfo(const QVariantMap &config)
{
    return call(QStringLiteral("setGlobalRTConfigInfo"), {config}, BaseDevice::setGlobalRTConfigInfo(config),
                [&config](VirtualDeviceState &d) {
                    QVariantMap values = config.value(QStringLiteral("KeyInfo")).toMap();
                    // A set may come wrapped in "KeyInfo" or with its values directly beside "ID".
                    // The test is for presence, so an empty "KeyInfo" stores an empty set instead
                    // of falling back to the outer map.
                    if (!config.contains(QStringLiteral("KeyInfo"))) {
                        values = config;
                        values.remove(kId);
                    }
                    QVariantMap sets = d.state.value(QStringLiteral("GlobalRTConfigID")).toMap();
                    QVariantList list = sets.value(QStringLiteral("InfoList")).toList();
                    // A missing "ID" becomes -1 and is refused below, so it cannot overwrite set
                    // 0.
                    const int id = config.value(kId, -1).toInt();
                    // A set's number is its position, so the list must not get gaps. With two sets
                    // stored, 0 and 1 replace, 2 appends and 3 is refused.
                    if (id < 0 || id > list.size())
                        return false;
                    if (id == list.size())
                        list.append(values);
                    else
                        list[id] = values;
                    // Only the list is written, so the active set's "ID" stays as it was.
                    d.merge(QStringLiteral("GlobalRTConfigID"), {{QStringLiteral("InfoList"), list}});
                    return true;
                });
}

bool VirtualKeyboardCalls::setTriggerInfoList(const QVariantList &list)
{
    // The explicit QVariant keeps the list together as one argument; a bare {list} can be taken as
    // a copy of the list, which would spread its records out as separate arguments. Passing kKeyId
    // also allows records without a key, matched by position.
    return call(QStringLiteral("setTriggerInfoList"), {QVariant(list)}, BaseDevice::setTriggerInfoList(list),
                [&list](VirtualDeviceState &d) { return mergeTriggerRecords(d, list, kKeyId); });
}

// For setters whose records name the key in "ID"; a record without it refuses the whole list.
// Because they merge into the same per-key records, each changes just the fields it brings, and
// travel, sensitivity and dead zone can be sent in any order.
#define VIRTUAL_TRIGGER_LIST(op)                                                                             \
    bool VirtualKeyboardCalls::op(const QVariantList &list)                                                  \
    {                                                                                                        \
        return call(QStringLiteral(#op), {QVariant(list)}, BaseDevice::op(list),                             \
                    [&list](VirtualDeviceState &d) { return mergeTriggerRecords(d, list, kId); });           \
    }

VIRTUAL_TRIGGER_LIST(setTriggerTravelList)
VIRTUAL_TRIGGER_LIST(setContRapidTriggerList)
VIRTUAL_TRIGGER_LIST(setSensitivityList)
VIRTUAL_TRIGGER_LIST(setDeadZoneList)

#undef VIRTUAL_TRIGGER_LIST

bool macroSlotExists(const VirtualDeviceState &d, int id);

bool VirtualInputCalls::setMacro(const QVariantMap &macro)
{
    return call(
        QStringLiteral("setMacro"), {macro}, BaseDevice::setMacro(macro), [&macro](VirtualDeviceState &d) {
            // The record is stored under its slot number as text, the form getMacro and
            // getMacroInfo read.
            QVariantMap macros = d.state.value(QStringLiteral("Macro")).toMap();
            QVariantMap record = macro;
            int id = 1;
            if (record.contains(kId)) {
                // A given "ID" writes that slot and must pass macroSlotExists. It is taken out of
                // the record because the map key already holds it.
                id = record.take(kId).toInt();
                if (!macroSlotExists(d, id))
                    return false;
            } else {
                // Without an "ID" the macro goes after the highest slot: 1, 2 and 5 give 6, gaps
                // are not filled, and an empty device starts at 1.
                for (auto it = macros.cbegin(); it != macros.cend(); ++it)
                    id = qMax(id, it.key().toInt() + 1);
            }
            // Lets a record read with getMacro be written back without storing the reply's status.
            record.remove(QStringLiteral("code"));
            // One spelling is stored, and getMacro adds the keyboard's spelling again when it
            // answers. If a record brings both, the value under "CycleNUmber" wins.
            if (record.contains(QStringLiteral("CycleNUmber")))
                record.insert(QStringLiteral("CycleNumber"), record.take(QStringLiteral("CycleNUmber")));
            // Replaces the slot's record whole; fields of the old macro do not survive.
            macros.insert(QString::number(id), record);
            d.put(QStringLiteral("Macro"), macros);
            return true;
        });
}

bool VirtualInputCalls::setKeyLayout(const QVariantMap &record)
{
    return call(QStringLiteral("setKeyLayout"), {record}, BaseDevice::setKeyLayout(record),
                [&record](VirtualDeviceState &d) {
                    // Writes the entry that setKeyInfo writes, so getKeyInfoList shows the result
                    // of either. A record without "LayoutID" converts to layer 0 here too.
                    return writeKeyRecord(d, record, record.value(QStringLiteral("LayoutID")).toInt());
                });
}

bool VirtualInputCalls::setKeyInfo(const QVariantMap &record)
{
    return call(QStringLiteral("setKeyInfo"), {record}, BaseDevice::setKeyInfo(record),
                [&record](VirtualDeviceState &d) {
                    // A record without a layer is a mouse button's: layer 0.
                    return writeKeyRecord(d, record, record.value(QStringLiteral("LayoutID"), 0).toInt());
                });
}

bool VirtualMouseCalls::setDPIListInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setDPIListInfo"), {info}, BaseDevice::setDPIListInfo(info),
                [&info](VirtualDeviceState &d) {
                    // The device takes its DPI keys from whatever map it is given.
                    QVariantMap levels;
                    // Other fields are dropped instead of stored, and fields missing from the map
                    // keep their value through the merge. A map with "CurDpiGear" 2 and a "code"
                    // moves the current level and leaves both level lists alone.
                    for (const char *key : {"DPIListX", "DPIListY", "CurDpiGear", "Size"}) {
                        const QString k = QString::fromLatin1(key);
                        if (info.contains(k))
                            levels.insert(k, info.value(k));
                    }
                    d.merge(QStringLiteral("DPIListInfo"), levels);
                    return true;
                });
}

bool VirtualMouseCalls::setSensorMode(int index, int value)
{
    return call(QStringLiteral("setSensorMode"), {index, value}, BaseDevice::setSensorMode(index, value),
                [index, value](VirtualDeviceState &d) {
                    QVariantList modes = d.state.value(QStringLiteral("SensorModeInfo")).toList();
                    // An index may replace a value or extend the list by one, so the list stays
                    // without gaps. With two modes stored, 0 and 1 replace, 2 appends and 3 is
                    // refused; with no entry yet, just 0 is accepted.
                    if (index < 0 || index > modes.size())
                        return false;
                    if (index == modes.size())
                        modes.append(value);
                    else
                        modes[index] = value;
                    d.put(QStringLiteral("SensorModeInfo"), modes);
                    return true;
                });
}

bool VirtualInputCalls::setKeyScanRate(int rate)
{
    return call(QStringLiteral("setKeyScanRate"), {rate}, BaseDevice::setKeyScanRate(rate),
                [rate](VirtualDeviceState &d) {
                    // A plain value has no fields to keep, so it is replaced whole, and
                    // getKeyScanRate reads it back.
                    d.put(QStringLiteral("KeyScanRate"), rate);
                    return true;
                });
}

bool VirtualInputCalls::setSendPackageType(int type)
{
    return call(QStringLiteral("setSendPackageType"), {type}, BaseDevice::setSendPackageType(type),
                [type](VirtualDeviceState &d) {
                    d.put(QStringLiteral("SendPackageType"), type);
                    return true;
                });
}

QString VirtualMouseCalls::getModeText()
{
    // The text comes back bare, without a reply code, so a missing entry and an empty text look
    // the same to the caller.
    return call(QStringLiteral("getModeText"), {}, BaseDevice::getModeText(),
                [](VirtualDeviceState &d) { return d.state.value(entryName("ModeText")).toString(); });
}

// State entry "PairInfo": the list of slots as it stands; none without the entry.
QVariantList VirtualStationCalls::getPairInfo()
{
    // Handed out without the usual "code" and "DataList" wrapping, so a caller cannot tell a
    // missing entry from a device with an empty slot list.
    return call(QStringLiteral("getPairInfo"), {}, BaseDevice::getPairInfo(),
                [](VirtualDeviceState &d) { return d.state.value(QStringLiteral("PairInfo")).toList(); });
}

#undef VIRTUAL_ACCEPTED_COMMAND
#undef VIRTUAL_STATE_READ
