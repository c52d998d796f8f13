#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Control of the simulated device library, for tests and testers.
//
// The library starts on the scenario named by ORVANE_DEVICE_SCENARIO, else on the compiled-in
// ":/VirtualDevices/default.json". A scenario file is watched: saving an edit plugs and unplugs
// devices. Device state is kept per device under <AppLocalDataLocation>/virtual-devices/ and wins
// over the scenario at the next start. ORVANE_DEVICE_JOURNAL=<file> appends one JSON line per call
// that reached the library; journal() holds the recent lines in memory while that file or
// keepJournal(true) asks for them.
//
// All functions are thread-safe. Signals are emitted on the application's main thread.
class VirtualDevices : public QObject
{
    Q_OBJECT
public:
    // The largest state file and scenario the library reads, more than ten times what a full device
    // or the largest scenario takes and small enough to parse in a few tens of milliseconds: a
    // larger one is refused unread (a state file is also moved aside), and logged.
    static constexpr qint64 maxStateFileBytes = 256 * 1024;
    static constexpr qint64 maxScenarioBytes = 1024 * 1024;

    static VirtualDevices *instance();

    // Restarts the library on the scenario in file (device states reloaded from the scenario and
    // the saved state files) and watches the file. On a broken file nothing changes; false.
    static bool loadScenario(const QString &file);
    // The scenario the library started on or was last given.
    static QString scenarioFile();

    // Puts a device of the scenario back, or takes it away, as a hand on the cable would.
    static bool plug(const QString &id);
    static bool unplug(const QString &id);
    static QStringList presentDevices();

    // Emits a declared BaseDevice signal by name with the given arguments on every open object
    // of the device, from the library's thread; returns once emitted. False when the signal or
    // its arguments do not fit or no object of the device is open. "systemVolumeChanged" also
    // stores its volume as the device's "MainVolume".
    static bool emitSignal(const QString &id, const QString &signal, const QVariantList &args = {});

    // The device's state entry (as its getter answers it) and its replacement.
    static QVariant state(const QString &id, const QString &entry);
    static bool setState(const QString &id, const QString &entry, const QVariant &value);
    // Waits until every state change so far is in the state files.
    static void flush();
    static QString stateFolder();

    // Lines {"t", "thread", "device", "op", "args", "result"}, oldest first. Kept only while
    // ORVANE_DEVICE_JOURNAL names a file or keepJournal(true) asked for them.
    static QVector<QJsonObject> journal();
    static void clearJournal();
    static void keepJournal(bool kept);

    // Device objects alive now (made by the factory and not yet destroyed).
    static int liveObjects();

signals:
    // A scenario was read: at a load or after an edit of the watched file; ok false when broken.
    void scenarioApplied(const QString &file, bool ok);
    // The set of present devices changed.
    void presenceChanged();

private:
    VirtualDevices() = default;
};
