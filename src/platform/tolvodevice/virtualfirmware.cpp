/*
 * Simulates setting writes and firmware transfers against the stored state of one device. The
 * setting methods pass call() the base class result and a lambda that reads or edits the state.
 * The two start methods list the files to send, take the next transfer script and hand its values
 * to startTransfer, which runs a timer on the library thread. Each tick reports progress or a
 * failure, and the last one applies the script's new entries before it announces the end. Firmware
 * and dongle transfers share one script counter and one timer slot per device.
 */
#include "platform/tolvodevice/devicelibrarylog.h"
#include "platform/tolvodevice/virtualdevice.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QJsonArray>
#include <QTimer>

// Keyboard settings and firmware transfers of the simulated library. State entries:
//   "PerformanceMode"       {"ModeID", "AutoSupernucleus", "AutoTopSpeed"}
//   "WasdSwap", "WinLock", "FullKeyLock", "EvaluationMode"   {"State"}
//   "FilterLevel"           {"Value"}
//   "UpdateMode"            the last setUpdateMode value
// A scenario device may hold "update": {"stepMs" (20), "errorAt" (-1: never), "afterUpdate" (state
// entries merged in once a transfer finishes, such as new "FwVersion" values), "then" (the scripts
// of the later transfers in turn, the last kept)}.

namespace
{
constexpr int kDefaultStepMs = 20;
// Progress runs 0, 10, ... 100, so a full transfer takes eleven ticks, about 220 ms at the default
// step.
constexpr int kStepPercent = 10;

// Merges a single field so that the entry's other fields survive: setAutoTopSpeed(1) leaves
// AutoSupernucleus as it was. The value is stored without a range check.
bool putField(VirtualDeviceState &d, const char *entry, const char *field, int value)
{
    d.merge(QString::fromLatin1(entry), {{QString::fromLatin1(field), value}});
    return true;
}

// The files below path, relative to it, sorted; a folder that does not exist holds none.
QStringList relativeFiles(const QString &path)
{
    QStringList files;
    // Hidden files count too, so a folder with nothing but a hidden file still starts a transfer.
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(path).relativeFilePath(it.next()));
    // QDirIterator promises no order; sorting keeps the reply the same from run to run.
    files.sort();
    return files;
}

struct TransferPlan {
    int stepMs = kDefaultStepMs;
    // Negative means no failure, while 0 fails on the first tick, before any progress is sent.
    int errorAt = -1;
    QVariantMap afterUpdate;
};

// Uses up one script through nextUpdateScript, so it must run once for each transfer that starts
// and not for mere queries.
TransferPlan planOf(VirtualDeviceState &d)
{
    const QJsonObject update = d.nextUpdateScript();
    TransferPlan plan;
    // A stepMs of 0 or less becomes 1, and a missing or non-numeric one becomes 20.
    plan.stepMs = qBound(1, update.value(QLatin1String("stepMs")).toInt(kDefaultStepMs), kMaxVirtualDelayMs);
    plan.errorAt = update.value(QLatin1String("errorAt")).toInt(-1);
    plan.afterUpdate = update.value(QLatin1String("afterUpdate")).toObject().toVariantMap();
    return plan;
}

// Fills plan only when files were found. An empty or absent folder answers code 0, leaves plan at
// its defaults and uses up no script, so the next good attempt still gets it.
QVariantMap startReply(const QString &path, TransferPlan *plan, VirtualDeviceState &d)
{
    const QStringList files = relativeFiles(path);
    if (!files.isEmpty()) // a transfer starts
        *plan = planOf(d);
    return {{QStringLiteral("code"), files.isEmpty() ? 0 : 1}, {QStringLiteral("Files"), files}};
}

} // namespace

// The first transfer uses "update" itself, later ones the "then" list. With two scripts in "then",
// transfer 1 takes qMin(1, 2) - 1 = 0, transfer 2 takes 1, and transfer 3 stays at qMin(3, 2) - 1
// = 1. Without "then" the first script serves every transfer.
QJsonObject VirtualDeviceState::nextUpdateScript()
{
    const QJsonObject first = definition.source.value(QLatin1String("update")).toObject();
    const QJsonArray later = first.value(QLatin1String("then")).toArray();
    const int index = transfers++;
    if (index == 0 || later.isEmpty())
        return first;
    return later.at(qMin(index, later.size()) - 1).toObject();
}

namespace
{
// Library thread only: the running transfer of each device.
QHash<QString, QTimer *> &transfers()
{
    // No lock guards this map, so access from a second thread would race with the timer ticks.
    static QHash<QString, QTimer *> running;
    return running;
}
} // namespace

// The method name is also turned into the string given to call(), so renaming a method changes the
// name call() receives. The entry and field literals must match what the getters and scenarios
// use.
#define VIRTUAL_FIELD_SETTER(op, entry, field)                                                               \
    bool VirtualKeyboardCalls::op(int value)                                                                 \
    {                                                                                                        \
        return call(QStringLiteral(#op), {value}, BaseDevice::op(value),                                     \
                    [value](VirtualDeviceState &d) { return putField(d, entry, field, value); });            \
    }

VIRTUAL_FIELD_SETTER(setAutoSupernucleus, "PerformanceMode", "AutoSupernucleus")
VIRTUAL_FIELD_SETTER(setAutoTopSpeed, "PerformanceMode", "AutoTopSpeed")
VIRTUAL_FIELD_SETTER(setWasdSwap, "WasdSwap", "State")
VIRTUAL_FIELD_SETTER(setWinLock, "WinLock", "State")
VIRTUAL_FIELD_SETTER(setFullKeyLock, "FullKeyLock", "State")
VIRTUAL_FIELD_SETTER(setFilterLevel, "FilterLevel", "Value")
VIRTUAL_FIELD_SETTER(setEvaluationMode, "EvaluationMode", "State")

#undef VIRTUAL_FIELD_SETTER

#define VIRTUAL_ENTRY_GETTER(op, entry)                                                                      \
    QVariantMap VirtualKeyboardCalls::op()                                                                   \
    {                                                                                                        \
        return call(QStringLiteral(#op), {}, BaseDevice::op(),                                               \
                    [](VirtualDeviceState &d) { return d.reply(QStringLiteral(entry)); });                   \
    }

VIRTUAL_ENTRY_GETTER(getWasdSwap, "WasdSwap")
VIRTUAL_ENTRY_GETTER(getFullKeyLock, "FullKeyLock")
VIRTUAL_ENTRY_GETTER(getFilterLevel, "FilterLevel")
VIRTUAL_ENTRY_GETTER(getEvaluationMode, "EvaluationMode")

#undef VIRTUAL_ENTRY_GETTER

bool VirtualKeyboardCalls::restoreFactoryConfig()
{
    return call(QStringLiteral("restoreFactoryConfig"), {}, BaseDevice::restoreFactoryConfig(),
                [](VirtualDeviceState &d) {
                    // Replaces the whole state, so entries added since the start vanish. The
                    // transfer counter lives outside state and keeps its place in the scripts.
                    d.state = d.definition.state;
                    // The assignment above bypasses put() and merge(), so the change is marked by
                    // hand.
                    d.dirty = true;
                    return true;
                });
}

bool VirtualDeviceCore::setUpdateMode(int mode)
{
    return call(QStringLiteral("setUpdateMode"), {mode}, BaseDevice::setUpdateMode(mode),
                [mode](VirtualDeviceState &d) {
                    d.put(QStringLiteral("UpdateMode"), mode);
                    return true;
                });
}

// Leaves the same entry behind as setUpdateMode(1). The start methods' lambdas do not look at it,
// so they do not require this call first.
bool VirtualDeviceCore::enterUpdateMode()
{
    return call(QStringLiteral("enterUpdateMode"), {}, BaseDevice::enterUpdateMode(),
                [](VirtualDeviceState &d) {
                    d.put(QStringLiteral("UpdateMode"), 1);
                    return true;
                });
}

QVariantMap VirtualDeviceCore::startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options)
{
    // Filled by the lambda through a reference and read after call() returns; it keeps its
    // defaults if no script was taken.
    TransferPlan plan;
    const QVariantMap reply =
        call(QStringLiteral("startFirmwareUpdate"), {path, kind, options},
             BaseDevice::startFirmwareUpdate(path, kind, options),
             [&path, &plan](VirtualDeviceState &d) { return startReply(path, &plan, d); });
    // startReply gives code 1 only when there are files, so an empty folder starts no timer.
    if (reply.value(QStringLiteral("code")).toInt() == 1)
        VirtualBackend::instance().startTransfer(deviceId(), plan.stepMs, plan.errorAt, plan.afterUpdate);
    return reply;
}

// Draws on the same scripts as startFirmwareUpdate: a dongle transfer after a firmware one gets
// the first "then" script.
QVariantMap VirtualDeviceCore::startDongleUpdate(const QString &path, const QVariantMap &options)
{
    TransferPlan plan;
    const QVariantMap reply = call(
        QStringLiteral("startDongleUpdate"), {path, options}, BaseDevice::startDongleUpdate(path, options),
        [&path, &plan](VirtualDeviceState &d) { return startReply(path, &plan, d); });
    if (reply.value(QStringLiteral("code")).toInt() == 1)
        VirtualBackend::instance().startTransfer(deviceId(), plan.stepMs, plan.errorAt, plan.afterUpdate);
    return reply;
}

void VirtualBackend::startTransfer(const QString &id, int stepMs, int errorAt, const QVariantMap &afterUpdate)
{
    runOnLibraryThread(
        [this, id, stepMs, errorAt, afterUpdate] {
            // A second transfer for the same device takes over the slot of the running one and
            // starts again from 0.
            if (QTimer *old = transfers().take(id))
                old->deleteLater();
            auto *timer = new QTimer(m_worker);
            transfers().insert(id, timer);
            // Shared because the tick lambda cannot change its own copies, yet the count must last
            // from tick to tick.
            auto percent = std::make_shared<int>(0);
            auto stop = [id, timer] {
                // A replaced timer that ends late must not remove its successor from the map.
                if (transfers().value(id) == timer)
                    transfers().remove(id);
                timer->stop();
                timer->deleteLater();
            };
            QObject::connect(timer, &QTimer::timeout, m_worker,
                             [this, id, errorAt, afterUpdate, percent, stop] {
                                 // Looked up again on each tick, so a device that is gone, absent
                                 // or no longer held ends the transfer without an error or finish
                                 // event.
                                 const VirtualDeviceStatePtr device = find(id);
                                 bool open = false;
                                 if (device) {
                                     QMutexLocker lock(&device->mutex);
                                     open = device->present && device->hasLiveHolder();
                                 }
                                 if (!open) {
                                     stop();
                                     return;
                                 }
                                 VirtualEventSpec event;
                                 event.device = id;
                                 // Checked before progress is sent. With errorAt 35, the ticks
                                 // report 0 to 30 and the next one fails at 40, the first step not
                                 // below 35. A value above 100 is never reached.
                                 if (errorAt >= 0 && *percent >= errorAt) {
                                     event.signal = QStringLiteral("updateError");
                                     event.args = {1, QStringLiteral("transfer failed at %1%").arg(*percent)};
                                     fireEvent(event, false);
                                     stop();
                                     return;
                                 }
                                 event.signal = QStringLiteral("emitSendUpdateProgress");
                                 event.args = {*percent};
                                 fireEvent(event, false);
                                 // The tick that reports 100 falls through and finishes at once,
                                 // with no extra step.
                                 if (*percent < 100) {
                                     *percent += kStepPercent;
                                     return;
                                 }
                                 {
                                     // The new entries go in before the finish event, so a
                                     // listener that reads versions on that event finds the new
                                     // ones. Map values merge into the existing entry; other
                                     // values replace it.
                                     QMutexLocker lock(&device->mutex);
                                     for (auto it = afterUpdate.cbegin(); it != afterUpdate.cend(); ++it) {
                                         if (it.value().type() == QVariant::Map)
                                             device->merge(it.key(), it.value().toMap());
                                         else
                                             device->put(it.key(), it.value());
                                     }
                                     device->dirty = false;
                                 }
                                 if (!afterUpdate.isEmpty())
                                     scheduleSave(device);
                                 event.signal = QStringLiteral("emitUpdateDfuFinished");
                                 event.args = {};
                                 fireEvent(event, false);
                                 stop();
                             });
            timer->start(stepMs);
        },
        false);
}
