#pragma once
// A virtual station for the station tests: a one-device scenario with the given name, type, state
// and scripted failures, and the calls that reached it from the journal.

#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QVariantMap>

namespace orvane::test
{

// The device "st" of a fresh library.
inline QSharedPointer<BaseDevice> openStation(const QTemporaryDir &dir, const QString &name, int type,
                                              const QVariantMap &state = {}, const QVariantMap &fail = {})
{
    QJsonObject device{
        {"id", "st"},
        {"list",
         QJsonObject{
             {"path", "sim/st"}, {"name", name}, {"connectType", "wired"}, {"type", type}, {"pid", "a004"}}},
        {"info", QJsonObject{{"DeviceName", name}, {"DeviceType", type}}},
        {"state", QJsonObject::fromVariantMap(state)}};
    if (!fail.isEmpty())
        device.insert("fail", QJsonObject::fromVariantMap(fail));
    const QString file = dir.filePath("station.json");
    if (!writeScenario(file, QJsonObject{{"devices", QJsonArray{device}}}) || !startVirtualDevices(file))
        return {};
    QSharedPointer<BaseDevice> station = openScenarioDevice("st");
    VirtualDevices::clearJournal();
    return station;
}

// Each call of the station's setters and getters as "op [args]", oldest first.
inline QStringList stationCalls(const QStringList &ops = {})
{
    QStringList out;
    for (const QJsonObject &line : journalLines("st", ops)) {
        const QString op = line.value("op").toString();
        if (!ops.isEmpty() || op.startsWith("set") || op.startsWith("get") || op == "deleteImage" ||
            op == "sendPicture" || op == "preparePicture")
            out << op + " " +
                       QString::fromUtf8(
                           QJsonDocument(line.value("args").toArray()).toJson(QJsonDocument::Compact));
    }
    return out;
}

} // namespace orvane::test
