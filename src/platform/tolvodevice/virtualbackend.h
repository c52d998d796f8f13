#pragma once

#include "platform/tolvodevice/virtualscenario.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWeakPointer>

#include <functional>
#include <optional>

class BaseDevice;
class QFileSystemWatcher;
class QThread;
class QTimer;
class VirtualDevice;
class VirtualDeviceCore;

// What a scripted fault makes of one call.
struct VirtualFault {
    enum Kind { None, Fail, Given };
    Kind kind = None;
    QVariantMap given; // the reply to answer as it stands (Given)
    int delayMs = 0;
};

// The memory and wiring of one virtual device. Every member below the mutex is guarded by it;
// nobody holds it while emitting a signal.
struct VirtualDeviceState {
    explicit VirtualDeviceState(const QString &deviceId) : id(deviceId) {}

    const QString id;
    QMutex mutex;

    VirtualDeviceSpec definition;
    QVariantMap info;  // live information map, reset from the scenario
    QVariantMap state; // live settings, saved to the state file
    QHash<QString, int> timesLeft;
    int failedInRow = 0; // scripted failures since the last call that answered
    int transfers = 0;   // firmware transfers started
    bool present = false;
    bool inScenario = false;
    bool dirty = false;
    bool saveQueued = false;

    // An object that opened this device. A shared one whose last owner let go is on its way
    // out (deleted later on its own thread) and no longer counts as open.
    struct Holder {
        VirtualDeviceCore *device;
        QWeakPointer<BaseDevice> weak;
        bool shared; // kept in a QSharedPointer when it opened
        bool isLive() const;
    };
    QVector<Holder> opened;
    QVector<VirtualEventSpec> pending; // scripted signals waiting for an open object

    // Under the mutex. The reply of a getter over a state entry: a map as "DataMap", a list as
    // "DataList"; a missing entry is unsupported.
    QVariantMap reply(const QString &entry) const;
    // Setters: merge keys into a map entry, or replace an entry whole.
    void merge(const QString &entry, const QVariantMap &values);
    void put(const QString &entry, const QVariant &value);
    VirtualFault takeFault(const QString &op);
    // Counts a call's outcome; the number of failures in a row to report, when it reaches the
    // scenario's "failNumberAfter", else 0.
    int countCall(bool failed);
    bool hasLiveHolder() const;
    // Under the mutex. The scenario's "update" script for the transfer that starts now, counted:
    // the script itself for the first, then the entries of its "then" list in turn, the last kept,
    // so a scenario can fail an update and let a later one succeed.
    QJsonObject nextUpdateScript();
};

using VirtualDeviceStatePtr = QSharedPointer<VirtualDeviceState>;

// The simulated library behind QueryDevice, DeviceFactory and VirtualDevices: the devices of the
// scenario, their presence, their state files and the library's own thread.
class VirtualBackend
{
public:
    static VirtualBackend &instance();

    bool loadScenario(const QString &file);
    QString scenarioFile() const;

    QVariantList deviceList() const;
    QVariantMap deviceMap() const;
    int presenceCount() const;
    QStringList presentIds() const;
    bool setPresent(const QString &id, bool present);

    // The factory's object for a list entry; matchedId names the present device it fits, if any.
    // Null when that device's scenario refuses it.
    VirtualDevice *createDevice(const QString &name, const QString &connectType, QString *matchedId);
    VirtualDeviceStatePtr findForOpen(const QString &path, const QString &serial,
                                      const QString &connectType) const;
    VirtualDeviceStatePtr find(const QString &id) const;
    // The pairing script of the present receiver with this product id (its list "pid" read as a
    // decimal number), preferring one of that connection type; the defaults when there is none.
    VirtualPairingSpec pairingFor(int receiverPid, const QString &connectType, QString *deviceId) const;

    // Library thread: report a successful open, then any scripted signal that waited for it.
    void postOpenSucceeded(const VirtualDeviceStatePtr &device, const QWeakPointer<BaseDevice> &object);
    bool emitSignal(const QString &id, int signalIndex, const QVariantList &args);
    // Reports a device that stopped answering, as a real one does, from the library's thread.
    void postFailNumber(const QString &id, int failNumber);

    // Library thread: every intervalMs, next(tick) gives the reports of one emitCalibrationData, sent
    // to the device's open objects, until it gives none, stopStream, or nobody has the device open.
    // A stream of the same name replaces the running one. Defined in virtualkeyboard.cpp.
    void startStream(const QString &id, const QString &name, int intervalMs,
                     std::function<std::optional<QVariantList>(int tick)> next);
    void stopStream(const QString &id, const QString &name);
    // Ends every device's streams, and returns once they are stopped.
    void stopStreams();
    // Sends a device signal to the device's open objects from the library's thread, without
    // waiting. Defined in virtuallighting.cpp.
    void postSignal(const QString &id, const QString &signal, const QVariantList &args);

    // Library thread: a firmware transfer's progress 0, 10 ... 100 every stepMs, then
    // emitUpdateDfuFinished with afterUpdate merged into the state; updateError instead once the
    // progress reaches errorAt (-1: never). Defined in virtualfirmware.cpp.
    void startTransfer(const QString &id, int stepMs, int errorAt, const QVariantMap &afterUpdate);
    // Station screens: the folder holding a device's stored pictures, one file per slot, and the
    // end of a picture transfer after afterMs: the slot joins "ImageName", then
    // updatePictureCompleted. Defined in virtualstation.cpp.
    QString screenFolder(const QString &id) const;
    void finishPictureAfter(const QString &id, int slot, const QString &name, int afterMs);
    QVariant stateEntry(const QString &id, const QString &entry) const;
    bool setStateEntry(const QString &id, const QString &entry, const QVariant &value);
    void scheduleSave(const VirtualDeviceStatePtr &device);
    void flush();
    QString stateFolder() const;
    // The device's state file, or empty when its id cannot name one safely.
    QString stateFilePath(const QString &id) const;

private:
    enum class Mode { Restart, Edit };

    VirtualBackend();
    void shutdown();
    void runOnLibraryThread(std::function<void()> fn, bool wait);
    bool readScenario(const QString &file, QByteArray *data, std::optional<VirtualScenario> *scenario);
    void apply(const VirtualScenario &scenario, Mode mode);
    void resetDevice(VirtualDeviceState &device, const VirtualDeviceSpec &definition, bool loadStateFile);
    QVariantMap readStateFile(const QString &id) const;
    void saveState(const VirtualDeviceStatePtr &device);
    void updatePresenceLocked();
    void scheduleEvents(const QVector<VirtualEventSpec> &events, quint64 generation);
    void fireEvent(const VirtualEventSpec &event, bool keepIfClosed);
    void watch(const QString &file);
    void reloadWatched();
    void notifyApplied(const QString &file, bool ok);
    static void logRefused(const char *where, const VirtualScenario &scenario);
    void notifyPresence();

    mutable QMutex m_mutex;                   // guards the members below; taken before any device's mutex
    QVector<VirtualDeviceStatePtr> m_devices; // scenario order, then devices that left it
    QVariantMap m_deviceMap;
    QString m_scenarioFile;
    QByteArray m_appliedData;
    QStringList m_presentPaths;
    quint32 m_presenceChanges = 0;
    quint64 m_generation = 0;

    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    // Library thread only:
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_reloadTimer = nullptr;
    QString m_watchedFile;
    QAtomicInt m_stopped;
};
