// Key assignment of the simulated library: key lists, macros, rapid-trigger sets and trigger values.
// Per-key travel and calibration are in virtualkeyboard.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

// setRollerKeyInfo writes this entry back as a whole list, one element per knob action.
VIRTUAL_STATE_READ(VirtualKeysOps, getRollerKeyInfoList, "RollerKeyInfoList")

// Keyboard firmwares name the active set "ID" or "CurrentID"; the simulated one answers both.
QVariantMap VirtualKeysOps::getGlobalRTConfigID()
{
    return call(QStringLiteral("getGlobalRTConfigID"), {}, BaseDevice::getGlobalRTConfigID(),
                [](VirtualDeviceState &d) {
                    // The "ID" comes from setGlobalRTConfigID, while the "InfoList" of the same
                    // entry comes from setGlobalRTConfigInfo.
                    QVariantMap reply = d.reply(QStringLiteral("GlobalRTConfigID"));
                    QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
                    // Other device kinds, and replies without an "ID", go out unchanged.
                    if (isKeyboard(d) && data.contains(QStringLiteral("ID"))) {
                        data.insert(QStringLiteral("CurrentID"), data.value(QStringLiteral("ID")));
                        // value().toMap() gave a copy, so the extended map has to be put back into
                        // the reply.
                        reply.insert(QStringLiteral("DataMap"), data);
                    }
                    return reply;
                });
}

QVariantMap VirtualKeysOps::getKeyInfoList(const QVariantList &keys, int layer)
{
    // The layer is passed through to keyListReply, and the entry is the one getDPIKeyInfoList
    // reads, so both calls see the same assignments.
    return call(
        QStringLiteral("getKeyInfoList"), {keys, layer}, BaseDevice::getKeyInfoList(keys, layer),
        [&keys, layer](VirtualDeviceState &d) { return keyListReply(d, "KeyInfoList", keys, layer); });
}

// A button's DPI function is its key assignment: the same entry setKeyInfo writes.
QVariantMap VirtualKeysOps::getDPIKeyInfoList(const QVariantList &keys, int layer)
{
    return call(
        QStringLiteral("getDPIKeyInfoList"), {keys, layer}, BaseDevice::getDPIKeyInfoList(keys, layer),
        [&keys, layer](VirtualDeviceState &d) { return keyListReply(d, "KeyInfoList", keys, layer); });
}

// Answers one record per requested key, in request order, including keys that have no record of
// their own. The overload without arguments differs: it lists just the keys that have one.
QVariantMap VirtualKeysOps::getTriggerInfoList(const QVariantList &keys)
{
    return call(QStringLiteral("getTriggerInfoList"), {keys}, BaseDevice::getTriggerInfoList(keys),
                [&keys](VirtualDeviceState &d) {
                    const auto it = d.state.constFind(entryName("TriggerInfoList"));
                    if (it == d.state.constEnd())
                        return BaseDevice::unsupportedReply();
                    const QVariantMap byKey = it->toMap();
                    // A key the device holds nothing of its own for answers the factory values.
                    const QVariant factory = byKey.value(QStringLiteral("default"));
                    QVariantList list;
                    for (const QVariant &key : keys) {
                        // With records for "4" and "default", a request for keys 4 and 9 gives the
                        // own values of 4 and the default values for 9. If there is no "default"
                        // either, the answer for 9 holds nothing but its KeyID.
                        QVariantMap values = byKey.value(key.toString(), factory).toMap();
                        // Set after the lookup because the default record is shared between keys
                        // and can't name the one asked for.
                        values.insert(QStringLiteral("KeyID"), key.toInt());
                        list.append(values);
                    }
                    return replyOf(list);
                });
}

// Answers a short list with just "ID" and "Name"; getMacro gives the full record of one slot.
QVariantMap VirtualKeysOps::getMacroInfo()
{
    return call(QStringLiteral("getMacroInfo"), {}, BaseDevice::getMacroInfo(), [](VirtualDeviceState &d) {
        const auto it = d.state.constFind(entryName("Macro"));
        if (it == d.state.constEnd())
            return BaseDevice::unsupportedReply();
        QMap<int, QVariant> byId; // the device lists its macros by slot
        // The state keys are strings, which sort "10" before "2"; going through int keys puts slot
        // 2 before slot 10.
        const QVariantMap macros = it->toMap();
        for (auto m = macros.cbegin(); m != macros.cend(); ++m)
            byId.insert(m.key().toInt(),
                        QVariantMap{{QStringLiteral("ID"), m.key().toInt()},
                                    {QStringLiteral("Name"), m->toMap().value(QStringLiteral("Name"))}});
        return replyOf(QVariantList(byId.values()));
    });
}

QVariantMap VirtualKeysOps::getMacro(int id)
{
    return call(QStringLiteral("getMacro"), {id}, BaseDevice::getMacro(id), [id](VirtualDeviceState &d) {
        const QVariant macro = d.state.value(entryName("Macro")).toMap().value(QString::number(id));
        // An id with no macro yields an invalid QVariant, which fails this test just like an entry
        // of the wrong type.
        if (macro.userType() != QMetaType::QVariantMap)
            return BaseDevice::unsupportedReply();
        QVariantMap reply = macro.toMap();
        // Keyboards spell the repeat count their own way, and the usual way beside it.
        if (isKeyboard(d) && reply.contains(QStringLiteral("CycleNumber")))
            reply.insert(QStringLiteral("CycleNUmber"), reply.value(QStringLiteral("CycleNumber")));
        // Inserted last, so the slot asked for and the success code replace fields of the same
        // name in the stored record.
        reply.insert(QStringLiteral("ID"), id);
        reply.insert(QStringLiteral("code"), 1);
        return reply;
    });
}

bool VirtualKeysOps::setGlobalRTConfigID(int id)
{
    return call(QStringLiteral("setGlobalRTConfigID"), {id}, BaseDevice::setGlobalRTConfigID(id),
                [id](VirtualDeviceState &d) {
                    // Passes just "ID" to the merge; the sets themselves sit beside it under
                    // "InfoList" and are written by setGlobalRTConfigInfo.
                    d.merge(entryName("GlobalRTConfigID"), {{QStringLiteral("ID"), id}});
                    return true;
                });
}

// Lists the keys that have a record of their own, ordered by key number. A state with no such
// records but with the entry present answers an empty list, not the unsupported reply.
QVariantMap VirtualKeysOps::getTriggerInfoList()
{
    return call(QStringLiteral("getTriggerInfoList"), {}, BaseDevice::getTriggerInfoList(),
                [](VirtualDeviceState &d) {
                    const auto it = d.state.constFind(QStringLiteral("TriggerInfoList"));
                    if (it == d.state.constEnd())
                        return BaseDevice::unsupportedReply();
                    // Sorted by number: as strings, key "10" would come before key "9".
                    QMap<int, QVariantMap> byKey;
                    const QVariantMap stored = it->toMap();
                    for (auto k = stored.cbegin(); k != stored.cend(); ++k) {
                        bool isKey = false;
                        // Used just for its flag here: toInt() returns 0 on text, which alone
                        // couldn't be told from a real key 0.
                        k.key().toInt(&isKey);
                        if (!isKey) // the "default" record is no key
                            continue;
                        QVariantMap values = k->toMap();
                        values.insert(kKeyId, k.key().toInt());
                        byKey.insert(k.key().toInt(), values);
                    }
                    QVariantList list;
                    for (const QVariantMap &values : qAsConst(byKey))
                        list.append(values);
                    return replyOf(list);
                });
}

// Stores one rapid-trigger set at position "ID" of the "InfoList" array. The set's values come
// from "KeyInfo" when that field is present, otherwise from the config itself.
bool VirtualKeysOps::setGlobalRTConfigInfo(const QVariantMap &config)
{
    return call(QStringLiteral("setGlobalRTConfigInfo"), {config}, BaseDevice::setGlobalRTConfigInfo(config),
                [&config](VirtualDeviceState &d) {
                    QVariantMap values = config.value(QStringLiteral("KeyInfo")).toMap();
                    if (!config.contains(QStringLiteral("KeyInfo"))) {
                        values = config;
                        // The id is the position in the list, so it isn't kept inside the flat
                        // form of the set.
                        values.remove(kId);
                    }
                    QVariantMap sets = d.state.value(QStringLiteral("GlobalRTConfigID")).toMap();
                    QVariantList list = sets.value(QStringLiteral("InfoList")).toList();
                    // A config without "ID" becomes -1 and is refused below, so it can't overwrite
                    // set 0 by accident.
                    const int id = config.value(kId, -1).toInt();
                    // Ids may replace a set or extend the list by exactly one, which keeps it free
                    // of gaps. With two sets stored, 0 and 1 replace, 2 appends and 3 is refused.
                    if (id < 0 || id > list.size())
                        return false;
                    if (id == list.size())
                        list.append(values);
                    else
                        list[id] = values;
                    d.merge(QStringLiteral("GlobalRTConfigID"), {{QStringLiteral("InfoList"), list}});
                    return true;
                });
}

bool VirtualKeysOps::setTriggerInfoList(const QVariantList &list)
{
    // The QVariant wrapper keeps the list as one argument; a bare {list} could be taken as a copy
    // of the list, giving one argument per record.
    return call(QStringLiteral("setTriggerInfoList"), {QVariant(list)}, BaseDevice::setTriggerInfoList(list),
                [&list](VirtualDeviceState &d) { return mergeTriggerRecords(d, list, kKeyId); });
}

VIRTUAL_TRIGGER_LIST(VirtualKeysOps, setTriggerTravelList)

VIRTUAL_TRIGGER_LIST(VirtualKeysOps, setContRapidTriggerList)

VIRTUAL_TRIGGER_LIST(VirtualKeysOps, setSensitivityList)

VIRTUAL_TRIGGER_LIST(VirtualKeysOps, setDeadZoneList)

bool VirtualKeysOps::setMacro(const QVariantMap &macro)
{
    // Stores a whole macro record, either in the slot named by "ID" or, without one, in a new
    // slot. The previous record of the slot is replaced, not merged, so fields left out are gone
    // afterwards.
    return call(
        QStringLiteral("setMacro"), {macro}, BaseDevice::setMacro(macro), [&macro](VirtualDeviceState &d) {
            QVariantMap macros = d.state.value(QStringLiteral("Macro")).toMap();
            QVariantMap record = macro;
            int id = 1;
            if (record.contains(kId)) {
                // take() also removes the id from the record: the slot is the key in the state
                // map, and getMacro adds "ID" again on reading.
                id = record.take(kId).toInt();
                if (!macroSlotExists(d, id))
                    return false;
            } else {
                // Picks one more than the highest id in use, and at least 1. No macros gives 1;
                // macros 1 and 4 give 5, so the gap at 2 isn't filled.
                for (auto it = macros.cbegin(); it != macros.cend(); ++it)
                    id = qMax(id, it.key().toInt() + 1);
            }
            // getMacro adds "code" to its reply, so a record that was read and is written back
            // would otherwise store it.
            record.remove(QStringLiteral("code"));
            // Reverses the renaming in getMacro, so the state keeps one spelling. When a record
            // carries both, the value under "CycleNUmber" wins.
            if (record.contains(QStringLiteral("CycleNUmber")))
                record.insert(QStringLiteral("CycleNumber"), record.take(QStringLiteral("CycleNUmber")));
            macros.insert(QString::number(id), record);
            d.put(QStringLiteral("Macro"), macros);
            return true;
        });
}

bool VirtualKeysOps::setKeyLayout(const QVariantMap &record)
{
    return call(QStringLiteral("setKeyLayout"), {record}, BaseDevice::setKeyLayout(record),
                [&record](VirtualDeviceState &d) {
                    // A missing "LayoutID" gives 0 here too, since toInt() of an invalid QVariant
                    // is 0; the write then goes the same way as in setKeyInfo.
                    return writeKeyRecord(d, record, record.value(QStringLiteral("LayoutID")).toInt());
                });
}

bool VirtualKeysOps::setKeyInfo(const QVariantMap &record)
{
    return call(QStringLiteral("setKeyInfo"), {record}, BaseDevice::setKeyInfo(record),
                [&record](VirtualDeviceState &d) {
                    // A record without a layer is a mouse button's: layer 0.
                    return writeKeyRecord(d, record, record.value(QStringLiteral("LayoutID"), 0).toInt());
                });
}
