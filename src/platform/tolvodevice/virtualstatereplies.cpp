#include "platform/tolvodevice/virtualstatereplies.h"

namespace virtualstate
{
QString entryName(const char *name)
{
    return QString::fromLatin1(name);
}

QVariantMap replyOf(const QVariant &data)
{
    if (data.userType() == QMetaType::QVariantMap)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataMap"), data}};
    if (data.userType() == QMetaType::QVariantList)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), data}};
    return BaseDevice::unsupportedReply();
}

QVariantMap replyById(const VirtualDeviceState &d, const char *entry, int id)
{
    return replyOf(d.state.value(entryName(entry)).toMap().value(QString::number(id)));
}

// Unassigned keys answer their factory function: on a keyboard a plain key without a code, which
// leaves the cap's own label; on a mouse type 0 with no details.
QVariantMap keyListReply(const VirtualDeviceState &d, const char *entry, const QVariantList &keys, int layer)
{
    const auto it = d.state.constFind(entryName(entry));
    if (it == d.state.constEnd())
        return BaseDevice::unsupportedReply();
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
        const QString id = keys.at(i).toString();
        const QVariantMap key = assigned.contains(id) ? assigned.value(id).toMap() : unassigned;
        list.append(
            QVariantMap{{QStringLiteral("ID"), i},
                        {QStringLiteral("KeyID"), keys.at(i).toInt()},
                        {QStringLiteral("KeyType"), key.value(QStringLiteral("KeyType"), 0)},
                        {QStringLiteral("KeyInfo"), key.value(QStringLiteral("KeyInfo"), QVariantMap())}});
    }
    return replyOf(list);
}

int plainInt(const VirtualDeviceState &d, const char *entry, int failure)
{
    const auto it = d.state.constFind(entryName(entry));
    return it == d.state.constEnd() ? failure : it->toInt();
}

// Keyboards and mice share some operations but not every quirk.
bool isKeyboard(const VirtualDeviceState &d)
{
    return d.info.value(QStringLiteral("DeviceType")).toInt() == 0;
}

bool isMouse(const VirtualDeviceState &d)
{
    return d.info.value(QStringLiteral("DeviceType")).toInt() == 1;
}
} // namespace virtualstate

namespace virtualstate
{
const QString kId = QStringLiteral("ID");
const QString kKeyId = QStringLiteral("KeyID");

// The entry of a list whose "ID" is id, or -1.
int indexById(const QVariantList &list, const QVariant &id)
{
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
    if (!effect.contains(kId))
        return false;
    QVariantList list = d.state.value(entry).toList();
    const int i = indexById(list, effect.value(kId));
    if (i < 0) {
        list.append(effect);
    } else if (replace) {
        list[i] = effect;
    } else {
        QVariantMap merged = list.at(i).toMap();
        for (auto it = effect.cbegin(); it != effect.cend(); ++it)
            merged.insert(it.key(), it.value());
        list[i] = merged;
    }
    d.put(entry, list);
    return true;
}

// Applies {"ID": key id, values...} records to "TriggerInfoList"; nothing is changed when a record
// names no key.
bool mergeTriggerRecords(VirtualDeviceState &d, const QVariantList &records, const QString &idKey)
{
    QVariantMap byKey = d.state.value(QStringLiteral("TriggerInfoList")).toMap();
    QStringList order; // keys in KeyID order, for records that give none
    {
        QMap<int, QString> sorted;
        bool isKey = false;
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            const int keyId = it.key().toInt(&isKey);
            if (isKey) // not the "default" record
                sorted.insert(keyId, it.key());
        }
        order = sorted.values();
    }
    QVector<QPair<QString, QVariantMap>> changes;
    for (int i = 0; i < records.size(); ++i) {
        QVariantMap values = records.at(i).toMap();
        QString key;
        if (values.contains(idKey))
            key = QString::number(values.take(idKey).toInt());
        else if (idKey == kKeyId && i < order.size())
            key = order.at(i);
        else
            return false;
        values.remove(kId);
        values.remove(kKeyId);
        changes.append({key, values});
    }
    const QVariant factory = byKey.value(QStringLiteral("default"));
    for (const auto &change : changes) {
        QVariantMap values = byKey.value(change.first, factory).toMap();
        for (auto it = change.second.cbegin(); it != change.second.cend(); ++it)
            values.insert(it.key(), it.value());
        byKey.insert(change.first, values);
    }
    d.put(QStringLiteral("TriggerInfoList"), byKey);
    return true;
}

bool writeKeyRecord(VirtualDeviceState &d, const QVariantMap &record, int layer)
{
    if (!record.contains(kKeyId))
        return false;
    QVariantMap layers = d.state.value(QStringLiteral("KeyInfoList")).toMap();
    QVariantMap keys = layers.value(QString::number(layer)).toMap();
    keys.insert(
        QString::number(record.value(kKeyId).toInt()),
        QVariantMap{{QStringLiteral("KeyType"), record.value(QStringLiteral("KeyType"), 0)},
                    {QStringLiteral("KeyInfo"), record.value(QStringLiteral("KeyInfo"), QVariantMap())}});
    layers.insert(QString::number(layer), keys);
    d.put(QStringLiteral("KeyInfoList"), layers);
    return true;
}
} // namespace virtualstate
