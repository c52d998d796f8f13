// Magnetic-switch keyboards of the simulated library: per-key travel writes, the live key-depth
// reports of demo mode and the reports of a travel calibration.
//
// Scenario entries of a device (beside "state"):
//   "demo": {"keys": [key numbers]} | false   keys pressed in turn while in demo mode
//   "calibration": {"keys": [{"KeyID", "SampleMaxDelta"}]}   keys the user presses while sampling
#include "platform/tolvodevice/virtualbackend.h"
#include "platform/tolvodevice/virtualdevice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
const QString kTriggerEntry = QStringLiteral("TriggerInfoList");
// Stream names form part of the timer's map key, so the demo and calibration streams of one device
// run and stop independently. They also name the scenario entries that scriptedKeys reads.
const QString kDemoStream = QStringLiteral("demo");
const QString kCalibrationStream = QStringLiteral("calibration");

constexpr int kDemoIntervalMs = 40;
constexpr int kDemoTicksPerKey = 20; // 0 -> 255 -> 0 in 800 ms
constexpr int kCalibrationIntervalMs = 100;
constexpr int kCalibrationReportsPerKey = 3;

// Library thread only.
QHash<QString, QPointer<QTimer>> &streams()
{
    // QPointer turns null when its timer is destroyed elsewhere, for instance along with its
    // parent, so no dangling pointer stays in the map.
    static QHash<QString, QPointer<QTimer>> running;
    return running;
}

QString streamKey(const QString &id, const QString &name)
{
    return id + QLatin1Char('/') + name;
}

// Call arguments are variants, and a variant map needs text keys, so the hash is converted before
// it is passed to call().
QVariantMap keyMapArg(const QHash<int, int> &keys)
{
    QVariantMap map;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        map.insert(QString::number(it.key()), it.value());
    return map;
}

// Writes values into the records of the given keys; a key without a record starts from the
// factory values ("default"). A device without travel records has no magnetic switches.
bool writeKeyValues(VirtualDeviceState &d, const QHash<int, int> &keys, const QVariantMap &values)
{
    // Checked before any write, so a refused call changes nothing.
    const auto it = d.state.constFind(kTriggerEntry);
    if (it == d.state.constEnd())
        return false;
    QVariantMap byKey = it->toMap();
    const QVariant factory = byKey.value(QStringLiteral("default"));
    // A range loop over a QHash yields its values, not its keys: for {3: 41} the record written is
    // "41".
    for (const int key : keys) {
        // Starts from a copy, so the "default" record stays unchanged and the fields not in values
        // are kept. Without a "default", a new record holds just the written fields.
        QVariantMap record = byKey.value(QString::number(key), factory).toMap();
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            record.insert(v.key(), v.value());
        byKey.insert(QString::number(key), record);
    }
    d.put(kTriggerEntry, byKey);
    return true;
}

// A missing entry, or false in place of the object, gives an empty list, which the callers take as
// no stream to start.
QJsonArray scriptedKeys(const VirtualDeviceState &d, const QString &entry)
{
    return d.definition.source.value(entry).toObject().value(QStringLiteral("keys")).toArray();
}

// The depth of the key pressed at this tick: each key goes down and up again in turn.
QVariantList demoReport(const QVector<int> &keys, int tick)
{
    // Needs at least one key, which inDemoMode checks before it starts the stream. With keys 4 and
    // 7, tick 25 gives 25 / 20 = 1, so key 7, and tick 40 wraps round to key 4.
    const int key = keys.at((tick / kDemoTicksPerKey) % keys.size());
    const int phase = tick % kDemoTicksPerKey;
    const int half = kDemoTicksPerKey / 2;
    // Rises to the middle and falls back: phase 5 gives 255 * 5 / 10 = 127.5, rounded to 128;
    // phase 10 gives 255; phase 15 counts as 5 and gives 128 again.
    const int level = int(std::lround(255.0 * (phase <= half ? phase : kDemoTicksPerKey - phase) / half));
    return {QVariantMap{{QStringLiteral("KeyID"), key}, {QStringLiteral("NormalisedDelta"), level}}};
}

// Two reports of a key on its way down, then the finished one with its measured range.
std::optional<QVariantList> calibrationReport(const QVector<QPair<int, int>> &keys, int tick)
{
    // Two keys fill ticks 0 to 5; tick 6 gives index 2, past the end, and the empty result ends
    // the stream.
    const int index = tick / kCalibrationReportsPerKey;
    if (index >= keys.size())
        return std::nullopt;
    // Steps run 1 to 3. For a SampleMaxDelta of 300 they report 100, 200 and 300, with depths of
    // 63, 127 and 255; the status turns from 1 to 2 on the third.
    const int step = tick % kCalibrationReportsPerKey + 1;
    const bool done = step == kCalibrationReportsPerKey;
    const QPair<int, int> &key = keys.at(index);
    return QVariantList{QVariantMap{
        {QStringLiteral("KeyID"), key.first},
        {QStringLiteral("MaxDeltaStatus"), done ? 2 : 1},
        {QStringLiteral("NormalisedDelta"), done ? 255 : 255 * step / (kCalibrationReportsPerKey + 1)},
        {QStringLiteral("SampleMaxDelta"), key.second * step / kCalibrationReportsPerKey},
    }};
}
} // namespace

// Calls next with 0, 1, 2 and so on and sends each result as an event, until next returns nothing
// or the device is no longer present and held. The first report comes after one interval, not at
// once.
void VirtualBackend::startStream(const QString &id, const QString &name, int intervalMs,
                                 std::function<std::optional<QVariantList>(int tick)> next)
{
    runOnLibraryThread(
        [this, id, name, intervalMs, next] {
            const QString key = streamKey(id, name);
            // Starting a stream that already runs replaces it, and the tick count begins again at
            // 0.
            if (QTimer *old = streams().take(key))
                old->deleteLater();
            auto *timer = new QTimer(m_worker);
            streams().insert(key, timer);
            // Shared so that the count outlives a single run of the tick lambda, whose own copies
            // are constant.
            auto tick = std::make_shared<int>(0);
            QObject::connect(timer, &QTimer::timeout, m_worker, [this, id, key, timer, tick, next] {
                const VirtualDeviceStatePtr device = find(id);
                bool open = false;
                if (device) {
                    // The lock covers just the two checks; it is released before next and
                    // fireEvent run.
                    QMutexLocker lock(&device->mutex);
                    open = device->present && device->hasLiveHolder();
                }
                // A closed device skips next and yields no reports, so both ways of ending meet in
                // the branch below.
                const std::optional<QVariantList> reports = open ? next((*tick)++) : std::nullopt;
                if (!reports) {
                    // A timer that was already replaced must not remove the entry of its
                    // successor.
                    if (streams().value(key) == timer)
                        streams().remove(key);
                    timer->deleteLater();
                    timer->stop();
                    return;
                }
                VirtualEventSpec event;
                event.device = id;
                // Demo and calibration reports share this signal; demo ones lack MaxDeltaStatus
                // and SampleMaxDelta.
                event.signal = QStringLiteral("emitCalibrationData");
                event.args = {QVariant(*reports)};
                fireEvent(event, false);
            });
            timer->start(intervalMs);
        },
        false);
}

// Does nothing when no such stream runs, so callers need not check first.
void VirtualBackend::stopStream(const QString &id, const QString &name)
{
    runOnLibraryThread(
        [id, name] {
            if (QTimer *timer = streams().take(streamKey(id, name))) {
                timer->stop();
                timer->deleteLater();
            }
        },
        false);
}

void VirtualBackend::stopStreams()
{
    runOnLibraryThread(
        [] {
            for (const QPointer<QTimer> &timer : qAsConst(streams())) {
                // An entry may be null if its timer was destroyed without passing through
                // stopStream.
                if (timer) {
                    timer->stop();
                    timer->deleteLater();
                }
            }
            streams().clear();
        },
        true);
}

bool VirtualKeyboardCalls::setTriggerTravel(const QHash<int, int> &keys, int travel)
{
    return call(QStringLiteral("setTriggerTravel"), {keyMapArg(keys), travel},
                BaseDevice::setTriggerTravel(keys, travel), [&keys, travel](VirtualDeviceState &d) {
                    return writeKeyValues(d, keys, {{QStringLiteral("TTravel"), travel}});
                });
}

// Writes both values in one pass, so a record never holds a new press value beside an old release
// value.
bool VirtualKeyboardCalls::setSensitivity(const QHash<int, int> &keys, int press, int release)
{
    return call(QStringLiteral("setSensitivity"), {keyMapArg(keys), press, release},
                BaseDevice::setSensitivity(keys, press, release),
                [&keys, press, release](VirtualDeviceState &d) {
                    return writeKeyValues(
                        d, keys,
                        {{QStringLiteral("PSensitivity"), press}, {QStringLiteral("RSensitivity"), release}});
                });
}

// The switch is stored as 1 or 0, not as a bool.
bool VirtualKeyboardCalls::setContRapidTrigger(const QHash<int, int> &keys, bool on)
{
    return call(QStringLiteral("setContRapidTrigger"), {keyMapArg(keys), on},
                BaseDevice::setContRapidTrigger(keys, on), [&keys, on](VirtualDeviceState &d) {
                    return writeKeyValues(d, keys, {{QStringLiteral("CRTSwitch"), on ? 1 : 0}});
                });
}

bool VirtualKeyboardCalls::setDeadZone(const QHash<int, int> &keys, int deadZone)
{
    return call(QStringLiteral("setDeadZone"), {keyMapArg(keys), deadZone},
                BaseDevice::setDeadZone(keys, deadZone), [&keys, deadZone](VirtualDeviceState &d) {
                    return writeKeyValues(d, keys, {{QStringLiteral("DeadZone"), deadZone}});
                });
}

// Starts the key reports as well as answering the call. Calling it again restarts them from the
// first key, and a device without scripted keys succeeds but sends none.
bool VirtualDeviceCore::inDemoMode()
{
    QVector<int> keys;
    const bool ok =
        call(QStringLiteral("inDemoMode"), {}, BaseDevice::inDemoMode(), [&keys](VirtualDeviceState &d) {
            for (const QJsonValue &key : scriptedKeys(d, kDemoStream))
                keys.append(key.toInt());
            return true;
        });
    // The keys are copied into the lambda because it outlives this method.
    if (ok && !keys.isEmpty())
        VirtualBackend::instance().startStream(deviceId(), kDemoStream, kDemoIntervalMs,
                                               [keys](int tick) { return demoReport(keys, tick); });
    return ok;
}

bool VirtualDeviceCore::exitDemoMode()
{
    const bool ok = call(QStringLiteral("exitDemoMode"), {}, BaseDevice::exitDemoMode(),
                         [](VirtualDeviceState &) { return true; });
    // Stops the demo stream alone; a calibration stream of the same device goes on.
    if (ok)
        VirtualBackend::instance().stopStream(deviceId(), kDemoStream);
    return ok;
}

// Changes no state and sends no reports; those begin with startCalibrationSampling.
bool VirtualKeyboardCalls::startCalibration(int first, int second, int third)
{
    return call(QStringLiteral("startCalibration"), {first, second, third},
                BaseDevice::startCalibration(first, second, third),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualKeyboardCalls::startCalibrationSampling()
{
    QVector<QPair<int, int>> keys;
    const bool ok = call(QStringLiteral("startCalibrationSampling"), {},
                         BaseDevice::startCalibrationSampling(), [&keys](VirtualDeviceState &d) {
                             for (const QJsonValue &entry : scriptedKeys(d, kCalibrationStream)) {
                                 const QJsonObject key = entry.toObject();
                                 keys.append({key.value(QStringLiteral("KeyID")).toInt(),
                                              key.value(QStringLiteral("SampleMaxDelta")).toInt()});
                             }
                             return true;
                         });
    // Unlike the demo, which repeats until stopped, this stream ends by itself after three reports
    // per key.
    if (ok && !keys.isEmpty())
        VirtualBackend::instance().startStream(deviceId(), kCalibrationStream, kCalibrationIntervalMs,
                                               [keys](int tick) { return calibrationReport(keys, tick); });
    return ok;
}

bool VirtualKeyboardCalls::saveCalibration(const QSet<int> &keys)
{
    // A QSet has no fixed order, so the keys are sorted to give call() the same argument for the
    // same set.
    QList<int> sorted = keys.values();
    std::sort(sorted.begin(), sorted.end());
    QVariantList listed;
    for (int key : qAsConst(sorted))
        listed.append(key);
    // The extra QVariant keeps the key list a single argument; without it the list itself could
    // become the argument list.
    const bool ok = call(QStringLiteral("saveCalibration"), QVariantList{QVariant(listed)},
                         BaseDevice::saveCalibration(keys), [](VirtualDeviceState &) { return true; });
    // Ends sampling even when scripted keys are still to come. The saved keys are not written into
    // the state.
    if (ok)
        VirtualBackend::instance().stopStream(deviceId(), kCalibrationStream);
    return ok;
}

int VirtualKeyboardCalls::exitCalibration()
{
    const int result = call(QStringLiteral("exitCalibration"), {}, BaseDevice::exitCalibration(),
                            [](VirtualDeviceState &) { return 0; });
    // Here 0 means success, unlike the bool methods, so the stream stops on 0 and runs on after
    // other results.
    if (result == 0)
        VirtualBackend::instance().stopStream(deviceId(), kCalibrationStream);
    return result;
}
