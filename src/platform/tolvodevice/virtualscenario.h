#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <optional>

// What a pairing worker does when this device is its receiver: report success or failure after
// delayMs, or never report (Silent).
struct VirtualPairingSpec {
    enum Result { Success, Failure, Silent };
    Result result = Success;
    int delayMs = 1500;
};

// One virtual device as a scenario describes it.
struct VirtualDeviceSpec {
    QString id;
    QVariantMap list;        // the device list entry, defaults applied
    QVariantMap info;        // getDeviceInfo's map, defaults applied
    QVariantMap state;       // one entry per getter, named without "get"
    QVariantMap fail;        // operation -> false | {"times": n} | reply map
    QVariantMap delayMs;     // operation -> milliseconds, 0 to kMaxVirtualDelayMs
    int failNumberAfter = 0; // emitFailNumber after this many failed calls in a row; 0: never
    bool open = true;        // false: the open never succeeds
    bool factory = true;     // false: the factory has no object for it
    VirtualPairingSpec pairing;
    QJsonObject source; // the scenario's own entry, to tell edits apart
};

struct VirtualEventSpec {
    QString device;
    QString signal;
    QVariantList args;
    int afterMs = 0;
};

struct VirtualScenario {
    QVariantMap deviceMap;
    QVector<VirtualDeviceSpec> devices;
    QVector<VirtualEventSpec> events;
    // Entries left out while the rest applies, each naming its device and operation.
    QStringList refused;
};

// A delay holds the calling thread, the window's included: a minute at most.
constexpr int kMaxVirtualDelayMs = 60000;

// Parses and checks a scenario; on any fault returns nothing and says why in error.
std::optional<VirtualScenario> parseVirtualScenario(const QByteArray &json, QString *error);

// The index of the BaseDevice signal called name that takes argCount arguments, or -1.
int virtualSignalIndex(const QString &name, int argCount);
// Converts args to the parameter types of that signal; false when one does not fit.
bool convertSignalArgs(int signalIndex, QVariantList &args);
