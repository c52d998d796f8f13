#pragma once
// A virtual headset for the headset tests: a one-device scenario with the given name and state, a
// settings store, and the calls that reached the device from the journal.

#include "core/configengine.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QVariantMap>

namespace orvane::test
{

// The user settings store the composition root gives the managers, in the test's home.
class TestSettings : public ConfigEngine
{
public:
    TestSettings() { setAppPaths({}); }
};

// The headset "hs" of a fresh library, named name, with state as its entries.
inline QSharedPointer<BaseDevice> openHeadset(const QTemporaryDir &dir, const QString &name,
                                              const QVariantMap &state = {})
{
    const QJsonObject device{
        {"id", "hs"},
        {"list",
         QJsonObject{
             {"path", "sim/hs"}, {"name", name}, {"connectType", "wired"}, {"type", 3}, {"pid", "a003"}}},
        {"info", QJsonObject{{"DeviceName", name}, {"DeviceType", 3}}},
        {"state", QJsonObject::fromVariantMap(state)}};
    const QString file = dir.filePath("headset.json");
    if (!writeScenario(file, QJsonObject{{"devices", QJsonArray{device}}}) || !startVirtualDevices(file))
        return {};
    QSharedPointer<BaseDevice> headset = openScenarioDevice("hs");
    VirtualDevices::clearJournal();
    return headset;
}

// A list of argument lists, as callArgs answers it.
inline QVariantList rows(std::initializer_list<QVariantList> lists)
{
    QVariantList out;
    for (const QVariantList &list : lists)
        out.append(QVariant(list));
    return out;
}

// The argument lists of every call of op, oldest first.
inline QVariantList callArgs(const QString &op)
{
    QVariantList out;
    for (const QJsonObject &line : journalLines("hs", {op}))
        out.append(QVariant(line.value("args").toArray().toVariantList()));
    return out;
}

// Ops that reached the device, setters and getters alike, in order.
inline QStringList calls()
{
    QStringList out;
    for (const QJsonObject &line : journalLines("hs")) {
        const QString op = line.value("op").toString();
        if (op.startsWith("set") || op.startsWith("get"))
            out << op;
    }
    return out;
}

} // namespace orvane::test
