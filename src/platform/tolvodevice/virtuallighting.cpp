// Keyboard lighting of the simulated library: custom static effects, their per-key colours and the
// side light switch. The state entries are those of the settings export (virtualdevice.cpp):
// "CustomLightModelInfo" lists the effects by "ID", "CustomLightModel" keeps each effect's per-key
// colours as {"<id>": [{"R", "G", "B", "KeyID"}]}, "OtherLightSwitch" holds "SideLight".
#include "platform/tolvodevice/virtualbackend.h"
#include "platform/tolvodevice/virtualdevice.h"

namespace
{
const QString kId = QStringLiteral("ID");
const QString kKeyId = QStringLiteral("KeyID");
const QString kEffects = QStringLiteral("CustomLightModelInfo");
const QString kKeyColours = QStringLiteral("CustomLightModel");

// Returns the position of the first effect with this id, or -1. Positions shift when an effect is
// deleted, so look them up again instead of keeping them.
int effectIndex(const QVariantList &effects, int id)
{
    for (int i = 0; i < effects.size(); ++i) {
        if (effects.at(i).toMap().value(kId).toInt() == id)
            return i;
    }
    return -1;
}

bool hasEffect(const VirtualDeviceState &d, const QVariantMap &effect)
{
    // Without the contains() test a map lacking "ID" would read as id 0 and match an effect 0 that
    // the caller never named.
    return effect.contains(kId) &&
           effectIndex(d.state.value(kEffects).toList(), effect.value(kId).toInt()) >= 0;
}
} // namespace

void VirtualBackend::postSignal(const QString &id, const QString &signal, const QVariantList &args)
{
    VirtualEventSpec event;
    event.device = id;
    event.signal = signal;
    event.args = args;
    // The event is captured by copy, so the queued function doesn't depend on the caller's id,
    // signal and args, which are just references here.
    runOnLibraryThread([this, event] { fireEvent(event, false); }, false);
}

bool VirtualLightingCalls::setCustomLightModel(const QVariantMap &effect)
{
    return call(QStringLiteral("setCustomLightModel"), {effect}, BaseDevice::setCustomLightModel(effect),
                [&effect](VirtualDeviceState &d) {
                    // Only an effect the keyboard has can be rewritten; adding is addCustomLightModel.
                    if (!hasEffect(d, effect))
                        return false;
                    // The stored effect is replaced as a whole, so fields missing from the new map
                    // are dropped. Its per-key colours are in another entry and stay as they are.
                    QVariantList effects = d.state.value(kEffects).toList();
                    // The index can't be -1 here, because hasEffect found the id in the same list
                    // just before.
                    effects[effectIndex(effects, effect.value(kId).toInt())] = effect;
                    d.put(kEffects, effects);
                    return true;
                });
}

bool VirtualLightingCalls::deleteCustomLightModel(int id)
{
    return call(QStringLiteral("deleteCustomLightModel"), {id}, BaseDevice::deleteCustomLightModel(id),
                [id](VirtualDeviceState &d) {
                    QVariantList effects = d.state.value(kEffects).toList();
                    const int i = effectIndex(effects, id);
                    if (i < 0)
                        return false;
                    effects.removeAt(i);
                    d.put(kEffects, effects);
                    // The colours are kept under the same id in a second entry. Left behind, they
                    // would show up on an effect later added with that id.
                    QVariantMap colours = d.state.value(kKeyColours).toMap();
                    // An effect that never had colours leaves this entry unwritten.
                    if (colours.remove(QString::number(id)) > 0)
                        d.put(kKeyColours, colours);
                    return true;
                });
}

// Gives one colour to all keys listed in "KeyInfo" and leaves the effect's other keys alone. With
// keys 4 and 7 stored, a call for 7 and 9 replaces 7 in place, appends 9 and keeps 4.
bool VirtualLightingCalls::setKeyLightColors(const QVariantMap &colors)
{
    return call(QStringLiteral("setKeyLightColors"), {colors}, BaseDevice::setKeyLightColors(colors),
                [&colors](VirtualDeviceState &d) {
                    if (!hasEffect(d, colors))
                        return false;
                    // Going through int gives one spelling of the id, so 3 and "3" both lead to
                    // the key "3" that deleteCustomLightModel and getKeyLightColors use.
                    const QString id = QString::number(colors.value(kId).toInt());
                    QVariantMap colours = d.state.value(kKeyColours).toMap();
                    QVariantList keys = colours.value(id).toList();
                    for (const QVariant &key : colors.value(QStringLiteral("KeyInfo")).toList()) {
                        // A colour channel missing from the request is stored as 0, not taken from
                        // the key's earlier colour.
                        const QVariantMap record{
                            {QStringLiteral("R"), colors.value(QStringLiteral("R")).toInt()},
                            {QStringLiteral("G"), colors.value(QStringLiteral("G")).toInt()},
                            {QStringLiteral("B"), colors.value(QStringLiteral("B")).toInt()},
                            {kKeyId, key.toInt()}};
                        int at = -1;
                        // Searching keys also covers records appended earlier in this call, so a
                        // key named twice in "KeyInfo" still ends up with one record.
                        for (int i = 0; i < keys.size() && at < 0; ++i) {
                            if (keys.at(i).toMap().value(kKeyId).toInt() == key.toInt())
                                at = i;
                        }
                        if (at < 0)
                            keys.append(record);
                        else
                            keys[at] = record;
                    }
                    // Both maps are copies: the list goes back into the colour map first, then the
                    // map into the state.
                    colours.insert(id, keys);
                    d.put(kKeyColours, colours);
                    return true;
                });
}

QVariantMap VirtualLightingCalls::getKeyLightColors(int id, const QVariantList &keys)
{
    return call(QStringLiteral("getKeyLightColors"), {id, QVariant(keys)},
                BaseDevice::getKeyLightColors(id, keys), [id, &keys](VirtualDeviceState &d) {
                    // An unknown effect gets the unsupported reply; a known effect without stored
                    // colours goes on and answers zeros.
                    if (effectIndex(d.state.value(kEffects).toList(), id) < 0)
                        return BaseDevice::unsupportedReply();
                    // Indexed by key so that each requested key is a hash lookup. If the stored
                    // list repeats a key, its last record counts.
                    QHash<int, QVariantMap> byKey;
                    for (const QVariant &entry :
                         d.state.value(kKeyColours).toMap().value(QString::number(id)).toList()) {
                        const QVariantMap record = entry.toMap();
                        byKey.insert(record.value(kKeyId).toInt(), record);
                    }
                    // One answer per requested key, in request order; a key never coloured is dark.
                    QVariantList list;
                    // The answer has as many elements as the request: a key asked for twice
                    // appears twice, and an empty request gives an empty "DataList" with code 1.
                    for (const QVariant &key : keys) {
                        const QVariantMap record = byKey.value(key.toInt());
                        list.append(
                            QVariantMap{{QStringLiteral("R"), record.value(QStringLiteral("R"), 0).toInt()},
                                        {QStringLiteral("G"), record.value(QStringLiteral("G"), 0).toInt()},
                                        {QStringLiteral("B"), record.value(QStringLiteral("B"), 0).toInt()},
                                        {kKeyId, key.toInt()}});
                    }
                    return QVariantMap{{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), list}};
                });
}

bool VirtualLightingCalls::setSideLightSwitch(int state)
{
    // The result is kept instead of returned at once, because the signal below must follow a
    // successful switch and not a refused one.
    const bool ok =
        call(QStringLiteral("setSideLightSwitch"), {state}, BaseDevice::setSideLightSwitch(state),
             [state](VirtualDeviceState &d) {
                 // Just 0 and 1 are states of this switch; anything else leaves the entry
                 // untouched and raises no signal.
                 if (state != 0 && state != 1)
                     return false;
                 d.merge(QStringLiteral("OtherLightSwitch"), {{QStringLiteral("SideLight"), state}});
                 return true;
             });
    // The keyboard reports its status light change itself, as a real one does after the switch.
    if (ok)
        VirtualBackend::instance().postSignal(deviceId(), QStringLiteral("emitStatusLightSwitch"), {state});
    return ok;
}
