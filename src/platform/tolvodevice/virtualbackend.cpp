/*
 * Runs a set of simulated devices described by a JSON scenario. Loading parses the file, merges
 * its entries into shared per-device states, publishes which devices are present and schedules the
 * scripted events. One library thread does the file watching, the timers, the state saves and the
 * signal delivery; other threads hand it work through runOnLibraryThread. m_mutex guards the
 * device list and each device's own mutex guards its state. Where both are needed, m_mutex is
 * taken first, and neither may be held across a call that locks it again.
 */
#include "platform/tolvodevice/virtualbackend.h"

#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"
#include "platform/tolvodevice/devicelibrarylog.h"

#include "platform/os/devicepresence.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicejournal.h"
#include "platform/tolvodevice/virtualdevice.h"
#include "platform/tolvodevice/virtualdevices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>

namespace
{

const QString kDefaultScenario = QStringLiteral(":/VirtualDevices/default.json");
// Editors save in bursts (truncate, write, rename); read once the burst is over.
constexpr int kReloadDebounceMs = 50;
// A state file name stays well inside the usual 255-byte limit.
constexpr int kMaxStateNameLength = 200;

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

// --- VirtualDeviceState ------------------------------------------------------------------------

QVariantMap VirtualDeviceState::reply(const QString &entry) const
{
    // Only maps and lists can be wrapped. An entry {"State": 1} becomes {"code": 1, "DataMap":
    // {"State": 1}}; an absent entry, or one holding a plain number or text, gets the unsupported
    // reply.
    const auto it = state.constFind(entry);
    if (it == state.constEnd())
        return BaseDevice::unsupportedReply();
    if (it->userType() == QMetaType::QVariantMap)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataMap"), *it}};
    if (it->userType() == QMetaType::QVariantList)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), *it}};
    return BaseDevice::unsupportedReply();
}

// Changes single keys and keeps the others: {"R": 1, "G": 2} merged with {"G": 5} gives {"R": 1,
// "G": 5}. An entry that is absent or not a map counts as empty and is replaced. This only marks
// the state dirty; saving it is a separate step.
void VirtualDeviceState::merge(const QString &entry, const QVariantMap &values)
{
    QVariantMap map = state.value(entry).toMap();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        map.insert(it.key(), it.value());
    state.insert(entry, map);
    dirty = true;
}

void VirtualDeviceState::put(const QString &entry, const QVariant &value)
{
    state.insert(entry, value);
    dirty = true;
}

// Works out what happens to this call of op and uses up one of its limited failures, so call it
// once per operation. The delay is set before any failure is looked up, which means it also
// applies to calls that succeed.
VirtualFault VirtualDeviceState::takeFault(const QString &op)
{
    VirtualFault fault;
    fault.delayMs = definition.delayMs.value(op).toInt();
    const auto it = definition.fail.constFind(op);
    if (it == definition.fail.constEnd())
        return fault;
    if (it->userType() == QMetaType::Bool) {
        fault.kind = VirtualFault::Fail;
        return fault;
    }
    QVariantMap given = it->toMap();
    const QString times = QStringLiteral("times");
    // With {"times": 2, "code": 5} the first call finds 2 left and stores 1, the second stores 0,
    // and the third finds 0 and gets no failure. The first two return {"code": 5}, because "times"
    // is removed from what the caller sees.
    if (given.contains(times)) {
        const int left = timesLeft.value(op, given.value(times).toInt());
        if (left <= 0)
            return fault;
        timesLeft.insert(op, left - 1);
        given.remove(times);
    }
    // An entry that held nothing but "times" is empty by now and has no reply to give, so it
    // becomes a plain failure.
    fault.kind = given.isEmpty() ? VirtualFault::Fail : VirtualFault::Given;
    fault.given = given;
    return fault;
}

// Returns the length of a run of failures when it reaches the configured limit, otherwise 0. With
// a limit of 3, the third failure in a row returns 3 and restarts the count, so the next report
// comes at the sixth. A success in between starts over, and a limit of 0 or less never reports.
int VirtualDeviceState::countCall(bool failed)
{
    if (!failed) {
        failedInRow = 0;
        return 0;
    }
    ++failedInRow;
    if (definition.failNumberAfter <= 0 || failedInRow < definition.failNumberAfter)
        return 0;
    const int reached = failedInRow;
    failedInRow = 0;
    return reached;
}

// The raw pointer is read before the weak one is tested, so a holder has to leave the opened list
// before its object is freed. For a shared object, an expired weak pointer also counts as dead.
bool VirtualDeviceState::Holder::isLive() const
{
    return !device->isReleased() && (!shared || !weak.isNull());
}

bool VirtualDeviceState::hasLiveHolder() const
{
    for (const Holder &h : opened) {
        if (h.isLive())
            return true;
    }
    return false;
}

// --- VirtualBackend ----------------------------------------------------------------------------

VirtualBackend &VirtualBackend::instance()
{
    // Deliberately never deleted: device objects may outlive the application object.
    static VirtualBackend *backend = [] {
        auto *b = new VirtualBackend;
        // Qt runs post routines while the application object is being destroyed, so pending saves
        // are written and the thread is joined before the process ends.
        qAddPostRoutine([] { VirtualBackend::instance().shutdown(); });
        return b;
    }();
    return *backend;
}

VirtualBackend::VirtualBackend()
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TolvoDevice"));
    m_worker = new QObject;
    // Functions queued to m_worker run in the event loop of the thread it lives on; this move is
    // what makes runOnLibraryThread work.
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    // Timers and watchers belong to the thread that creates them, and their parent m_worker lives
    // on the library thread, so they are made there. The call waits because loadScenario below
    // needs the watcher.
    runOnLibraryThread(
        [this] {
            m_watcher = new QFileSystemWatcher(m_worker);
            m_reloadTimer = new QTimer(m_worker);
            m_reloadTimer->setSingleShot(true);
            m_reloadTimer->setInterval(kReloadDebounceMs);
            QObject::connect(m_reloadTimer, &QTimer::timeout, m_worker, [this] { reloadWatched(); });
            // Starting a running timer restarts it, so changes at 0, 20 and 40 ms lead to a single
            // read at about 90 ms.
            auto changed = [this](const QString &) { m_reloadTimer->start(); };
            QObject::connect(m_watcher, &QFileSystemWatcher::fileChanged, m_worker, changed);
            QObject::connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_worker, changed);
        },
        true);

    DevicePresence::setSource([] { return VirtualBackend::instance().presenceCount(); });

    const QString chosen = qEnvironmentVariable("ORVANE_DEVICE_SCENARIO");
    loadScenario(chosen.isEmpty() ? kDefaultScenario : chosen);
}

// The order matters: saves are flushed while the thread still runs, then the watcher and timer are
// deleted on the thread that owns them, and only then does the thread stop. A second call returns
// at once.
void VirtualBackend::shutdown()
{
    if (m_stopped.loadAcquire())
        return;
    flush();
    DevicePresence::setSource({});
    runOnLibraryThread(
        [this] {
            delete m_watcher;
            m_watcher = nullptr;
            delete m_reloadTimer;
            m_reloadTimer = nullptr;
        },
        true);
    // Set before the thread quits, so that later calls run their function directly. A blocking
    // call queued to a thread without an event loop would never return.
    m_stopped.storeRelease(1);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

// Runs fn on the library thread, in the order queued. When the caller is already on that thread,
// fn runs at once even with wait false, since a blocking call to its own thread would deadlock.
// Callers therefore must not hold a mutex that fn locks.
void VirtualBackend::runOnLibraryThread(std::function<void()> fn, bool wait)
{
    if (m_stopped.loadAcquire() || QThread::currentThread() == m_thread) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(m_worker, std::move(fn),
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

// --- Scenario ----------------------------------------------------------------------------------

bool VirtualBackend::readScenario(const QString &file, QByteArray *data,
                                  std::optional<VirtualScenario> *scenario)
{
    QString error;
    AtomicFile::Error readError;
    if (!AtomicFile::read(file, data, &readError, VirtualDevices::maxScenarioBytes))
        error = readError.text;
    else
        *scenario = parseVirtualScenario(*data, &error);
    // Refused entries are logged while the rest of the scenario is still used. The test relies on
    // the caller passing an empty optional, because a failed read leaves it untouched.
    if (scenario->has_value()) {
        logRefused("VirtualDevices::loadScenario()", **scenario);
        return true;
    }
    qCCritical(lcDeviceLibrary).noquote() << "VirtualDevices::loadScenario() Cannot use the scenario" << file
                                          << ":" << error << "- the devices stay as they were";
    return false;
}

// Starts a new run from file. If the file cannot be used, the result is false and the devices stay
// as they are, but scenarioApplied is still sent with ok false.
bool VirtualBackend::loadScenario(const QString &file)
{
    flush(); // pending saves belong to the run that is ending
    QByteArray data;
    std::optional<VirtualScenario> scenario;
    const bool ok = readScenario(file, &data, &scenario);
    bool starting = false;
    {
        QMutexLocker lock(&m_mutex);
        // The name is stored only once a scenario has been applied, so an empty one means that
        // none has worked yet.
        starting = m_scenarioFile.isEmpty();
    }
    // Watch first: a reload pending for the previous file then reads the new one, and cannot put the
    // previous scenario back while this one is applied. A broken file given at start is still watched,
    // so that fixing it brings the devices.
    if ((ok || starting) && !file.startsWith(QLatin1Char(':')))
        watch(file);
    if (ok) {
        {
            QMutexLocker lock(&m_mutex);
            // The bytes are kept beside the name so that reloadWatched can tell a real edit from a
            // notification that changed nothing.
            m_scenarioFile = file;
            m_appliedData = data;
        }
        // A run's report streams end with it: still ticking, they fed its reports to the next
        // run's objects once those had the device open.
        stopStreams();
        apply(*scenario, Mode::Restart);
    }
    notifyApplied(file, ok);
    return ok;
}

void VirtualBackend::logRefused(const char *where, const VirtualScenario &scenario)
{
    for (const QString &line : scenario.refused)
        qCCritical(lcDeviceLibrary).noquote() << where << line;
}

QString VirtualBackend::scenarioFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_scenarioFile;
}

// Moves the watch from the previous file to this one. It waits, so m_watchedFile has already
// changed when loadScenario goes on to apply the scenario.
void VirtualBackend::watch(const QString &file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    runOnLibraryThread(
        [this, absolute] {
            if (!m_watcher)
                return;
            m_watchedFile = absolute;
            const QStringList old = m_watcher->files() + m_watcher->directories();
            if (!old.isEmpty())
                m_watcher->removePaths(old);
            // The folder too: an editor that saves by rename replaces the watched file.
            m_watcher->addPath(QFileInfo(absolute).absolutePath());
            // A file that does not exist yet cannot be watched; the watch on its folder reports
            // when it is created.
            if (QFileInfo::exists(absolute))
                m_watcher->addPath(absolute);
        },
        true);
}

void VirtualBackend::reloadWatched()
{
    if (m_watchedFile.isEmpty() || !m_watcher)
        return;
    // Qt stops watching a file once it is removed or renamed away. After a save by rename the path
    // has to be added again, or later writes in place would go unnoticed.
    if (!m_watcher->files().contains(m_watchedFile) && QFileInfo::exists(m_watchedFile))
        m_watcher->addPath(m_watchedFile);
    QByteArray data;
    AtomicFile::Error readError;
    if (!AtomicFile::read(m_watchedFile, &data, &readError, VirtualDevices::maxScenarioBytes)) {
        if (readError.code == EFBIG)
            qCCritical(lcDeviceLibrary).noquote()
                << "VirtualDevices::reloadWatched() Cannot use the edited scenario" << m_watchedFile << ":"
                << readError.text << "- the devices stay as they were";
        return; // otherwise mid-rename or deleted: the next change tells
    }
    {
        QMutexLocker lock(&m_mutex);
        // The folder watch also fires for other files in it, so identical bytes end here without
        // touching a device or sending a notification.
        if (data == m_appliedData)
            return;
    }
    QString error;
    const std::optional<VirtualScenario> scenario = parseVirtualScenario(data, &error);
    if (!scenario) {
        qCCritical(lcDeviceLibrary).noquote()
            << "VirtualDevices::reloadWatched() Cannot use the edited scenario" << m_watchedFile << ":"
            << error << "- the devices stay as they were";
        notifyApplied(m_watchedFile, false);
        return;
    }
    logRefused("VirtualDevices::reloadWatched()", *scenario);
    {
        QMutexLocker lock(&m_mutex);
        m_scenarioFile = m_watchedFile;
        m_appliedData = data;
    }
    // Edit mode leaves unchanged entries alone and keeps the devices' memory, whereas loadScenario
    // uses Restart, which resets every device in the scenario.
    apply(*scenario, Mode::Edit);
    notifyApplied(m_watchedFile, true);
}

void VirtualBackend::apply(const VirtualScenario &scenario, Mode mode)
{
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_mutex);
        // Each scenario entry takes its device out of this map, so what remains at the end are the
        // devices the scenario no longer names.
        QHash<QString, VirtualDeviceStatePtr> known;
        for (const VirtualDeviceStatePtr &d : qAsConst(m_devices))
            known.insert(d->id, d);

        QVector<VirtualDeviceStatePtr> ordered;
        for (const VirtualDeviceSpec &definition : scenario.devices) {
            VirtualDeviceStatePtr d = known.take(definition.id);
            const bool isNew = !d;
            if (isNew)
                d = VirtualDeviceStatePtr::create(definition.id);
            QMutexLocker deviceLock(&d->mutex);
            // A restart or a new device gets the scenario's state plus its saved file. A device
            // that returns through an edit after being dropped gets fresh wiring but keeps the
            // state in memory. An entry whose source text is unchanged matches neither branch, so
            // even a presence set by setPresent survives the edit.
            if (mode == Mode::Restart || isNew || !d->inScenario) {
                resetDevice(*d, definition, mode == Mode::Restart || isNew);
            } else if (d->definition.source != definition.source) {
                // An edited entry: new wiring and faults, the device keeps its memory.
                d->definition = definition;
                d->info = definition.info;
                d->timesLeft.clear();
                d->failedInRow = 0;
                d->transfers = 0;
                d->present = true;
            }
            d->inScenario = true;
            ordered.append(d);
        }
        // Dropped devices stay in the list, absent and behind the current ones. Objects that still
        // have them open keep a valid state, and a later edit can bring them back.
        for (const VirtualDeviceStatePtr &d : qAsConst(m_devices)) {
            if (!known.contains(d->id))
                continue;
            QMutexLocker deviceLock(&d->mutex);
            d->present = false;
            d->inScenario = false;
            // Events waiting for this device to be opened belong to the entry that is gone and
            // must not fire if it returns.
            d->pending.clear();
            ordered.append(d);
        }
        m_devices = ordered;
        m_deviceMap = scenario.deviceMap;
        // The new number makes delayed events of earlier loads drop themselves when their timers
        // fire.
        generation = ++m_generation;
        updatePresenceLocked();
    }
    // Called after m_mutex is released: on the library thread an event without delay fires right
    // here, and firing locks m_mutex.
    scheduleEvents(scenario.events, generation);
}

void VirtualBackend::resetDevice(VirtualDeviceState &device, const VirtualDeviceSpec &definition,
                                 bool loadStateFile)
{
    device.definition = definition;
    device.info = definition.info;
    device.timesLeft.clear();
    device.failedInRow = 0;
    device.transfers = 0;
    device.pending.clear();
    device.present = true;
    // Without the file the state in memory stays as it is, and the scenario's own state values are
    // not applied either.
    if (!loadStateFile)
        return;
    device.state = definition.state;
    // Like on-board memory, what the device was last told wins over the scenario.
    const QVariantMap saved = readStateFile(definition.id);
    // Saved entries replace whole entries and are not merged key by key. With {"mode": 1, "level":
    // 2} in the scenario and {"level": 3} saved, the result is {"mode": 1, "level": 3}.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        device.state.insert(it.key(), it.value());
}

// --- Presence ----------------------------------------------------------------------------------

void VirtualBackend::updatePresenceLocked()
{
    // Needs m_mutex held and no device mutex, since it locks each device in turn.
    QStringList paths;
    for (const VirtualDeviceStatePtr &d : qAsConst(m_devices)) {
        QMutexLocker deviceLock(&d->mutex);
        if (d->present)
            paths.append(text(d->definition.list, "path"));
    }
    // Sorting makes the comparison ignore list order, so a scenario that only reorders its devices
    // reports no change.
    paths.sort();
    if (paths == m_presentPaths)
        return;
    m_presentPaths = paths;
    ++m_presenceChanges;
    DevicePresence::notifyChanged();
    notifyPresence();
}

int VirtualBackend::presenceCount() const
{
    QMutexLocker lock(&m_mutex);
    // The number moves with every change of the set, even one that keeps the number of devices
    // (a swap) or where one device leaves as the change count grows by one.
    const quint32 count = quint32(m_presentPaths.size()) + (m_presenceChanges << 16);
    return int(count & 0x7fffffffu);
}

QStringList VirtualBackend::presentIds() const
{
    QMutexLocker lock(&m_mutex);
    QStringList ids;
    for (const VirtualDeviceStatePtr &d : m_devices) {
        QMutexLocker deviceLock(&d->mutex);
        if (d->present)
            ids.append(d->id);
    }
    return ids;
}

// Plugs a device in or out without changing its state. It returns false for an unknown id or a
// device the scenario has dropped. Setting the value it already has returns true and sends no
// notification.
bool VirtualBackend::setPresent(const QString &id, bool present)
{
    QMutexLocker lock(&m_mutex);
    for (const VirtualDeviceStatePtr &d : qAsConst(m_devices)) {
        if (d->id != id)
            continue;
        {
            // The lock ends with this block because updatePresenceLocked takes the same mutex
            // again.
            QMutexLocker deviceLock(&d->mutex);
            if (!d->inScenario)
                return false;
            d->present = present;
        }
        updatePresenceLocked();
        return true;
    }
    return false;
}

QVariantList VirtualBackend::deviceList() const
{
    QMutexLocker lock(&m_mutex);
    QVariantList list;
    for (const VirtualDeviceStatePtr &d : m_devices) {
        QMutexLocker deviceLock(&d->mutex);
        if (d->present)
            list.append(d->definition.list);
    }
    return list;
}

QVariantMap VirtualBackend::deviceMap() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceMap;
}

// --- Devices -----------------------------------------------------------------------------------

VirtualDevice *VirtualBackend::createDevice(const QString &name, const QString &connectType,
                                            QString *matchedId)
{
    // Null is returned only when a matching entry has its factory flag off. With no match, a
    // device object is still created, with an empty id, so callers have to check matchedId.
    bool refused = false;
    matchedId->clear();
    {
        QMutexLocker lock(&m_mutex);
        for (const VirtualDeviceStatePtr &d : qAsConst(m_devices)) {
            QMutexLocker deviceLock(&d->mutex);
            if (d->present && text(d->definition.list, "name") == name &&
                text(d->definition.list, "connectType") == connectType) {
                *matchedId = d->id;
                refused = !d->definition.factory;
                break;
            }
        }
    }
    // Both locks are released by now, so the constructor runs without them.
    return refused ? nullptr : new VirtualDevice(*matchedId);
}

VirtualDeviceStatePtr VirtualBackend::findForOpen(const QString &path, const QString &serial,
                                                  const QString &connectType) const
{
    QMutexLocker lock(&m_mutex);
    // A path match wins even when an earlier device matched by serial: the serial match is only
    // remembered while the loop goes on. Serials count for "ble" alone and never when empty.
    VirtualDeviceStatePtr bySerial;
    for (const VirtualDeviceStatePtr &d : m_devices) {
        QMutexLocker deviceLock(&d->mutex);
        if (!d->present)
            continue;
        if (text(d->definition.list, "path") == path)
            return d;
        if (!bySerial && connectType == QLatin1String("ble") && !serial.isEmpty() &&
            text(d->definition.list, "serial") == serial)
            bySerial = d;
    }
    return bySerial;
}

// Presence is not checked, so the state of an unplugged or dropped device can still be read and
// written.
VirtualDeviceStatePtr VirtualBackend::find(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    for (const VirtualDeviceStatePtr &d : m_devices) {
        if (d->id == id)
            return d;
    }
    return {};
}

VirtualPairingSpec VirtualBackend::pairingFor(int receiverPid, const QString &connectType,
                                              QString *deviceId) const
{
    QMutexLocker lock(&m_mutex);
    VirtualDeviceStatePtr found;
    for (const VirtualDeviceStatePtr &d : m_devices) {
        QMutexLocker deviceLock(&d->mutex);
        bool ok = false;
        // The list holds the product id as decimal text. Text that is not a number converts to 0,
        // so ok is tested too, or it would match a receiverPid of 0.
        if (!d->present || text(d->definition.list, "pid").toInt(&ok, 10) != receiverPid || !ok)
            continue;
        if (text(d->definition.list, "connectType") == connectType) {
            found = d;
            break;
        }
        // The first device with the right product id is the fallback; the loop goes on in case a
        // later one also has the requested connection type.
        if (!found)
            found = d;
    }
    if (!found) {
        deviceId->clear();
        return {};
    }
    QMutexLocker deviceLock(&found->mutex);
    *deviceId = found->id;
    return found->definition.pairing;
}

// --- Signals from the library's thread ---------------------------------------------------------

void VirtualBackend::postOpenSucceeded(const VirtualDeviceStatePtr &device,
                                       const QWeakPointer<BaseDevice> &object)
{
    runOnLibraryThread(
        [this, device, object] {
            // The object may have been released since the call was queued. The strong reference
            // keeps it alive until the signals have been sent.
            const QSharedPointer<BaseDevice> strong = object.toStrongRef();
            auto *virtualDevice = qobject_cast<VirtualDevice *>(strong.data());
            if (!virtualDevice || virtualDevice->isReleased())
                return;
            QVector<VirtualEventSpec> waiting;
            {
                QMutexLocker lock(&device->mutex);
                bool stillOpen = false;
                for (const VirtualDeviceState::Holder &h : qAsConst(device->opened))
                    stillOpen = stillOpen || h.device == virtualDevice;
                // Closed or unplugged in the meantime: nothing is sent, and the waiting events
                // stay for the next opening.
                if (!stillOpen || !device->present)
                    return;
                // Taken out under the lock but fired after it, because fireEvent locks this mutex
                // again. Listeners hear of the opening first and then get the events that waited
                // for it.
                waiting.swap(device->pending);
            }
            virtualDevice->emitScripted(virtualSignalIndex(QStringLiteral("emitOpenDeviceSucceed"), 0), {});
            for (const VirtualEventSpec &event : qAsConst(waiting))
                fireEvent(event, false);
        },
        false);
}

// Sends a signal as if the device had raised it. It returns false for an unknown id or when no
// live object has the device open. It waits for the library thread, so shared objects have emitted
// by the time it returns, while unshared ones have only had the call queued.
bool VirtualBackend::emitSignal(const QString &id, int signalIndex, const QVariantList &args)
{
    const VirtualDeviceStatePtr device = find(id);
    if (!device)
        return false;
    {
        QMutexLocker lock(&device->mutex);
        if (!device->hasLiveHolder())
            return false;
    }
    VirtualEventSpec event;
    event.device = id;
    event.signal = QString::fromLatin1(BaseDevice::staticMetaObject.method(signalIndex).name());
    event.args = args;
    runOnLibraryThread([this, event] { fireEvent(event, false); }, true);
    return true;
}

// Does not wait, and the report is lost if no object has the device open. On the library thread it
// fires directly, so the caller must not hold the device's mutex.
void VirtualBackend::postFailNumber(const QString &id, int failNumber)
{
    VirtualEventSpec event;
    event.device = id;
    event.signal = QStringLiteral("emitFailNumber");
    event.args = {failNumber};
    runOnLibraryThread([this, event] { fireEvent(event, false); }, false);
}

void VirtualBackend::fireEvent(const VirtualEventSpec &event, bool keepIfClosed)
{
    const VirtualDeviceStatePtr device = find(event.device);
    if (!device)
        return;
    // The signal is looked up by name and number of arguments, which tells overloads apart.
    const int index = virtualSignalIndex(event.signal, event.args.size());
    QVector<QSharedPointer<BaseDevice>> targets;
    {
        QMutexLocker lock(&device->mutex);
        int reached = 0;
        for (const VirtualDeviceState::Holder &h : qAsConst(device->opened)) {
            if (!h.isLive())
                continue;
            if (!h.shared) {
                // Nobody shares this object, so it is only safe on its own thread; the holder
                // list keeps it alive while we post, and Qt drops the call if it dies first.
                VirtualDeviceCore *target = h.device;
                const QVariantList args = event.args;
                QMetaObject::invokeMethod(
                    target, [target, index, args] { target->emitScripted(index, args); },
                    Qt::QueuedConnection);
                ++reached;
            } else if (QSharedPointer<BaseDevice> strong = h.weak.toStrongRef()) {
                targets.append(strong);
                ++reached;
            }
        }
        // Scripted events of a scenario pass true and wait here until postOpenSucceeded delivers
        // them; the other callers pass false and the event is dropped.
        if (reached == 0 && keepIfClosed)
            device->pending.append(event);
    }
    // Emitted after the lock is released, so that a directly connected slot can call back into the
    // device without deadlocking.
    for (const QSharedPointer<BaseDevice> &target : qAsConst(targets))
        static_cast<VirtualDevice *>(target.data())->emitScripted(index, event.args);
}

void VirtualBackend::scheduleEvents(const QVector<VirtualEventSpec> &events, quint64 generation)
{
    for (const VirtualEventSpec &event : events) {
        auto fire = [this, event, generation] {
            {
                // The lock covers only the comparison: fireEvent looks the device up and takes
                // m_mutex itself.
                QMutexLocker lock(&m_mutex);
                if (generation != m_generation)
                    return; // a newer load took over
            }
            fireEvent(event, true);
        };
        // An event without delay is queued right behind the load, so that anything the loader
        // sends the library's thread afterwards comes after it.
        if (event.afterMs == 0) {
            runOnLibraryThread(fire, false);
        } else {
            const int afterMs = event.afterMs;
            // The timer is started from the library thread because it needs that thread's event
            // loop to fire.
            runOnLibraryThread([this, afterMs, fire] { QTimer::singleShot(afterMs, m_worker, fire); }, false);
        }
    }
}

// --- State -------------------------------------------------------------------------------------

QVariant VirtualBackend::stateEntry(const QString &id, const QString &entry) const
{
    const VirtualDeviceStatePtr device = find(id);
    if (!device)
        return {};
    QMutexLocker lock(&device->mutex);
    return device->state.value(entry);
}

bool VirtualBackend::setStateEntry(const QString &id, const QString &entry, const QVariant &value)
{
    const VirtualDeviceStatePtr device = find(id);
    if (!device)
        return false;
    {
        QMutexLocker lock(&device->mutex);
        device->put(entry, value);
        // Cleared because the save is requested right below, leaving nothing for a later dirty
        // check to do.
        device->dirty = false;
    }
    scheduleSave(device);
    return true;
}

QString VirtualBackend::stateFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/virtual-devices");
}

QString VirtualBackend::stateFilePath(const QString &id) const
{
    // Encoded, so no id can climb out of the folder or hide as a dot file, and no two ids meet.
    const QString name = SafePath::toPlainComponent(id, SafePath::Form::Encoded);
    // With ".json" added, the longest accepted name has 205 characters. An empty result means that
    // this id has no file: reading then yields nothing, and saving logs an error.
    if (name.isEmpty() || name.size() > kMaxStateNameLength)
        return {};
    return SafePath::childPath(stateFolder(), name + QStringLiteral(".json"));
}

QVariantMap VirtualBackend::readStateFile(const QString &id) const
{
    const QString path = stateFilePath(id);
    if (path.isEmpty())
        return {};
    QByteArray data;
    AtomicFile::Error readError;
    QString why;
    if (!AtomicFile::read(path, &data, &readError, VirtualDevices::maxStateFileBytes)) {
        // A file past its limit is not read at all, and set aside like one that cannot be parsed.
        if (readError.code != EFBIG) {
            if (readError.refused)
                qCCritical(lcDeviceLibrary).noquote() << "VirtualDevices::readStateFile() The state file"
                                                      << path << "is not read:" << readError.text;
            return {};
        }
        why = readError.text;
    } else {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
        if (error.error == QJsonParseError::NoError && doc.isObject())
            return doc.object().toVariantMap();
        why = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
    }
    // The unreadable file is moved away because the device's next save writes to the same path and
    // would destroy it.
    const QString aside = AtomicFile::setAside(path);
    const bool moved = !aside.isEmpty();
    qCCritical(lcDeviceLibrary).noquote()
        << QStringLiteral("VirtualDevices::readStateFile() The state file %1 cannot be read (%2); %3, "
                          "the scenario's values hold")
               .arg(path, why, moved ? QStringLiteral("kept as ") + aside : QStringLiteral("left in place"));
    return {};
}

// Changes made while a save is waiting share that one write. The lock ends before the call below,
// since on the library thread saveState runs at once and takes the same mutex.
void VirtualBackend::scheduleSave(const VirtualDeviceStatePtr &device)
{
    {
        QMutexLocker lock(&device->mutex);
        if (device->saveQueued)
            return;
        device->saveQueued = true;
    }
    runOnLibraryThread([this, device] { saveState(device); }, false);
}

void VirtualBackend::saveState(const VirtualDeviceStatePtr &device)
{
    QVariantMap state;
    {
        QMutexLocker lock(&device->mutex);
        // The flag is cleared under the same lock that copies the state. A change made after the
        // copy therefore queues a new save and cannot be lost, and the slow file write happens
        // without the lock.
        device->saveQueued = false;
        state = device->state;
    }
    const QString path = stateFilePath(device->id);
    if (path.isEmpty()) {
        qCCritical(lcDeviceLibrary).noquote()
            << "VirtualDevices::saveState() No state file can be named after the device id" << device->id
            << "- its state is not kept";
        return;
    }
    QDir().mkpath(stateFolder());
    AtomicFile::Error error;
    if (!AtomicFile::write(path, QJsonDocument(QJsonObject::fromVariantMap(state)).toJson(), &error))
        qCCritical(lcDeviceLibrary).noquote()
            << "VirtualDevices::saveState() Cannot save" << path << "-" << error.text;
}

// On the library thread itself the empty call runs inline, so there it waits for nothing.
void VirtualBackend::flush()
{
    // Saves run in order on the library thread: an empty call behind them waits for all of them.
    runOnLibraryThread([] {}, true);
}

// --- Notifications -----------------------------------------------------------------------------

void VirtualBackend::notifyApplied(const QString &file, bool ok)
{
    VirtualDevices *target = VirtualDevices::instance();
    QMetaObject::invokeMethod(
        target, [target, file, ok] { emit target->scenarioApplied(file, ok); }, Qt::QueuedConnection);
}

// updatePresenceLocked calls this with m_mutex held; queuing the signal keeps listeners from
// running under that lock, where a call such as presentIds would deadlock.
void VirtualBackend::notifyPresence()
{
    VirtualDevices *target = VirtualDevices::instance();
    QMetaObject::invokeMethod(
        target, [target] { emit target->presenceChanged(); }, Qt::QueuedConnection);
}
