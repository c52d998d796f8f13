// On-device profile slots of the simulated library.
//
// State entries: "ConfigInfo" the slots [{"ID", "Name"}], "CurConfig" {"ConfigID"} the current
// slot, "DefaultConfig" the default slot (older scenarios name it "ConfigID", others "ID"; both
// are answered), "DeviceParameter" {"MaxConfigNum"} the number of slots.
#include "platform/tolvodevice/virtualdevice.h"

namespace
{
// The entry names are shared by the helpers and the methods below, so that reads and writes meet
// in the same place.
const QString kConfigInfo = QStringLiteral("ConfigInfo");
const QString kCurConfig = QStringLiteral("CurConfig");
const QString kDefaultConfig = QStringLiteral("DefaultConfig");

QVariantList slotList(const VirtualDeviceState &d)
{
    // The caller gets a copy, empty when the entry is missing. Edits to it reach the device only
    // through d.put(kConfigInfo, ...).
    return d.state.value(kConfigInfo).toList();
}

int slotRow(const VirtualDeviceState &d, int id)
{
    // Turns a slot id into its position in the list, since the two can differ: with the ids 0 and
    // 2 stored, id 2 is at row 1. The first match wins, and -1 means no such slot.
    const QVariantList entries = slotList(d);
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toMap().value(QStringLiteral("ID")).toInt() == id)
            return i;
    }
    return -1;
}

// The default slot's id; -1 when the device keeps none.
int defaultSlot(const VirtualDeviceState &d)
{
    const QVariantMap entry = d.state.value(kDefaultConfig).toMap();
    // "ID" wins when both names are present. The test is for the key and not for its value,
    // because 0 is a valid slot id.
    if (entry.contains(QStringLiteral("ID")))
        return entry.value(QStringLiteral("ID")).toInt();
    if (entry.contains(QStringLiteral("ConfigID")))
        return entry.value(QStringLiteral("ConfigID")).toInt();
    return -1;
}
} // namespace

QVariantMap VirtualDeviceCore::getCurConfig()
{
    return call(QStringLiteral("getCurConfig"), {}, BaseDevice::getCurConfig(), [](VirtualDeviceState &d) {
        QVariantMap reply = d.reply(kCurConfig);
        const int defaultId = defaultSlot(d);
        // The default is added only to a successful reply and only when there is one; a failed
        // reply keeps its shape. The comparison includes 0, the first slot.
        if (reply.value(QStringLiteral("code")).toInt() == 1 && defaultId >= 0) {
            QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
            data.insert(QStringLiteral("DefaultIID"), defaultId);
            reply.insert(QStringLiteral("DataMap"), data);
        }
        return reply;
    });
}

QVariantMap VirtualDeviceCore::getDefaultConfig()
{
    return call(QStringLiteral("getDefaultConfig"), {}, BaseDevice::getDefaultConfig(),
                [](VirtualDeviceState &d) {
                    QVariantMap reply = d.reply(kDefaultConfig);
                    const int defaultId = defaultSlot(d);
                    // Whichever name the scenario uses, both are filled from the same id:
                    // {"ConfigID": 2} is answered with "ID" 2 and "ConfigID" 2.
                    if (reply.value(QStringLiteral("code")).toInt() == 1 && defaultId >= 0) {
                        QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
                        data.insert(QStringLiteral("ID"), defaultId);
                        data.insert(QStringLiteral("ConfigID"), defaultId);
                        reply.insert(QStringLiteral("DataMap"), data);
                    }
                    return reply;
                });
}

bool VirtualDeviceCore::setCurConfigID(int configId)
{
    return call(QStringLiteral("setCurConfigID"), {configId}, BaseDevice::setCurConfigID(configId),
                [configId](VirtualDeviceState &d) {
                    // The argument counts from one here while the state counts from zero:
                    // setCurConfigID(3) stores 2, the same as setCurConfig(2).
                    d.merge(kCurConfig, {{QStringLiteral("ConfigID"), configId - 1}});
                    return true;
                });
}

bool VirtualDeviceCore::setDefaultConfig(int configId)
{
    return call(QStringLiteral("setDefaultConfig"), {configId}, BaseDevice::setDefaultConfig(configId),
                [configId](VirtualDeviceState &d) {
                    // Checked before either write, so a refused id changes neither the default nor
                    // the current slot.
                    if (slotRow(d, configId) < 0)
                        return false;
                    // Both names are written, so defaultSlot finds the new id even if the scenario
                    // had stated only one of them.
                    d.merge(kDefaultConfig,
                            {{QStringLiteral("ID"), configId}, {QStringLiteral("ConfigID"), configId}});
                    // Choosing a default also makes that slot the current one.
                    d.merge(kCurConfig, {{QStringLiteral("ConfigID"), configId}});
                    return true;
                });
}

bool VirtualDeviceCore::addConfig(const QVariantMap &configInfo)
{
    return call(QStringLiteral("addConfig"), {configInfo}, BaseDevice::addConfig(configInfo),
                [&configInfo](VirtualDeviceState &d) {
                    bool typed = false;
                    // The flag tells a missing or non-numeric id from a real 0; toInt() alone
                    // would turn both into slot 0.
                    const int id = configInfo.value(QStringLiteral("ID")).toInt(&typed);
                    const int max = d.state.value(QStringLiteral("DeviceParameter"))
                                        .toMap()
                                        .value(QStringLiteral("MaxConfigNum"))
                                        .toInt();
                    // Ids run from 0 to one below the maximum, so "MaxConfigNum" 3 allows 0, 1 and
                    // 2. Without that entry the maximum is 0 and each add is refused. An id
                    // already in the list is refused too, which keeps ids unique for slotRow.
                    if (!typed || id < 0 || id >= max || slotRow(d, id) >= 0)
                        return false;
                    QVariantList entries = slotList(d);
                    // Only the id and the name are stored; other keys of configInfo are not taken
                    // over.
                    entries.append(
                        QVariantMap{{QStringLiteral("ID"), id},
                                    {QStringLiteral("Name"), configInfo.value(QStringLiteral("Name"))}});
                    d.put(kConfigInfo, entries);
                    return true;
                });
}

bool VirtualDeviceCore::setConfigName(int configId, const QString &name)
{
    return call(QStringLiteral("setConfigName"), {configId, name}, BaseDevice::setConfigName(configId, name),
                [configId, &name](VirtualDeviceState &d) {
                    const int row = slotRow(d, configId);
                    if (row < 0)
                        return false;
                    QVariantList entries = slotList(d);
                    // The list and the map in it are both copies, so the renamed entry goes back
                    // into the list and the list back into the state. Other keys of the entry are
                    // kept.
                    QVariantMap entry = entries.at(row).toMap();
                    entry.insert(QStringLiteral("Name"), name);
                    entries[row] = entry;
                    d.put(kConfigInfo, entries);
                    return true;
                });
}

bool VirtualDeviceCore::deleteConfig(int configId)
{
    return call(QStringLiteral("deleteConfig"), {configId}, BaseDevice::deleteConfig(configId),
                [configId](VirtualDeviceState &d) {
                    // The id has to be translated first, because removeAt takes a position. Later
                    // slots move up a row but keep their ids.
                    const int row = slotRow(d, configId);
                    if (row < 0)
                        return false;
                    QVariantList entries = slotList(d);
                    entries.removeAt(row);
                    d.put(kConfigInfo, entries);
                    return true;
                });
}

bool VirtualDeviceCore::setCurConfig(int configId)
{
    return call(QStringLiteral("setCurConfig"), {configId}, BaseDevice::setCurConfig(configId),
                [configId](VirtualDeviceState &d) {
                    // Stores the id as given, unlike setCurConfigID, which subtracts one. The slot
                    // list is not consulted.
                    d.merge(kCurConfig, {{QStringLiteral("ConfigID"), configId}});
                    return true;
                });
}

// Names come from the "ConfigInfo" list that getConfigInfo answers.
QString VirtualDeviceCore::getConfigName(int id)
{
    return call(QStringLiteral("getConfigName"), {id}, BaseDevice::getConfigName(id),
                [id](VirtualDeviceState &d) {
                    // Compares ids as slotRow does, so the first entry with the id supplies the
                    // name.
                    for (const QVariant &entry : d.state.value(kConfigInfo).toList()) {
                        const QVariantMap config = entry.toMap();
                        if (config.value(QStringLiteral("ID")).toInt() == id)
                            return config.value(QStringLiteral("Name")).toString();
                    }
                    return QStringLiteral("");
                });
}

QVariantMap VirtualDeviceCore::getDeviceParameter()
{
    // The "MaxConfigNum" answered here is the same value that addConfig takes as its limit.
    return call(QStringLiteral("getDeviceParameter"), {}, BaseDevice::getDeviceParameter(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("DeviceParameter")); });
}
