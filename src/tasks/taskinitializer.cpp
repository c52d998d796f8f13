/*
 * Runs queued read and write tasks one after another and reports them through signals. start()
 * counts the tasks that apply, then takes them off the front of the list and hands each to
 * runRead() or runWrite(), whose outcome decides whether a pause follows. The mutex guards the
 * list and the run flags but is released while a task runs, so clear() can be called then; it
 * empties the list and lowers m_running, which start() tests after the pause. The counters and the
 * pause are atomics, readable without the lock.
 */
#include "tasks/taskinitializer.h"

#include "core/clock.h"
#include "core/devicereply.h"
#include "tasks/taskslog.h"

#include <QDebug>

namespace
{
// Must match the initial value of m_pause in the header, since clear() restores this one.
constexpr int defaultPauseMs = 25;

QString failureText(const char *verb, const QString &description)
{
    // The three-argument arg() fills all places in one pass, so a "%1" in the description is not
    // replaced again.
    return QStringLiteral("%1%2%3").arg(QString::fromUtf8(verb), description, QStringLiteral("失败"));
}

void logLine(const QString &line)
{
    qCDebug(lcTasks).noquote() << line;
}
} // namespace

TaskInitializer::TaskInitializer(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

TaskInitializer::TaskInitializer() : TaskInitializer(Clock::system()) {}

TaskInitializer::~TaskInitializer() = default;

void TaskInitializer::addReadTask(const QString &key, const QString &description,
                                  std::function<bool()> isSupported, std::function<QVariantMap()> read)
{
    // Tasks belong in the list before start(): one added during a run is still taken, but the
    // total was counted without it.
    QMutexLocker lock(&m_mutex);
    m_tasks.append(ReadTask{key, description, std::move(isSupported), std::move(read)});
}

void TaskInitializer::addWriteTask(int writeType, const QString &description, std::function<bool()> hasData,
                                   std::function<bool()> isSupported, std::function<bool()> write,
                                   std::function<QString()> wrongKind)
{
    QMutexLocker lock(&m_mutex);
    m_tasks.append(WriteTask{writeType, description, std::move(hasData), std::move(isSupported),
                             std::move(write), std::move(wrongKind)});
}

void TaskInitializer::clear()
{
    QMutexLocker lock(&m_mutex);
    clearLocked();
}

// The caller holds m_mutex, which is not recursive.
void TaskInitializer::clearLocked()
{
    m_tasks.clear();
    m_running = false;
    m_pause.storeRelease(defaultPauseMs);
    m_total.storeRelease(0);
    m_completed.storeRelease(0);
}

int TaskInitializer::taskCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_tasks.size();
}

int TaskInitializer::pause() const
{
    return m_pause.loadAcquire();
}

void TaskInitializer::setPause(int ms)
{
    m_pause.storeRelease(ms);
}

int TaskInitializer::total() const
{
    return m_total.loadAcquire();
}

int TaskInitializer::completed() const
{
    return m_completed.loadAcquire();
}

void TaskInitializer::start()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_running)
            return;
        m_running = true;
        m_refused = false;
        int counted = 0;
        // These callbacks run with m_mutex held, so they must not call addReadTask(), clear() or
        // taskCount(). A write task whose value is of the wrong kind is counted too, although it
        // will not complete.
        for (const Task &task : qAsConst(m_tasks)) {
            if (const auto *read = std::get_if<ReadTask>(&task))
                counted += read->isSupported() ? 1 : 0;
            else if (const auto *write = std::get_if<WriteTask>(&task))
                counted += write->isSupported() && write->hasData() ? 1 : 0;
        }
        m_total.storeRelease(counted);
        m_completed.storeRelease(0);
    }

    for (;;) {
        Task task;
        {
            QMutexLocker lock(&m_mutex);
            if (m_tasks.isEmpty()) {
                m_running = false;
                const bool refused = m_refused;
                // Unlocked before the signals, so that a directly connected slot may add tasks or
                // start again.
                lock.unlock();
                // After clear() the total is 0 and the run ends silently. With 3 counted, 2
                // written and 1 refused, the refusal is tested first and the run reports a
                // failure.
                const int counted = total();
                if (refused)
                    emit writeTaskError(QStringLiteral("Write failed"));
                else if (counted > 0 && completed() == counted)
                    emit allTasksFinished();
                return;
            }
            // The task leaves the list before it runs, so a clear() in the meantime does not
            // destroy the functions being called.
            task = m_tasks.takeFirst();
        }

        Outcome outcome = Outcome::Skipped;
        if (auto *read = std::get_if<ReadTask>(&task))
            outcome = runRead(*read);
        else if (auto *write = std::get_if<WriteTask>(&task))
            outcome = runWrite(*write);
        // Nothing reached the device: the next task follows at once.
        if (outcome == Outcome::Skipped || outcome == Outcome::Refused)
            continue;

        // Read after the task: a failed one has already called clear(), so its pause is 25 ms
        // whatever setPause() gave.
        const int sleepMs = pause();
        logLine(QStringLiteral("sleep: %1").arg(sleepMs));
        // worker-thread: the device's pause between two tasks; start() runs on the task engine's worker.
        m_clock.sleepFor(sleepMs);
        QMutexLocker lock(&m_mutex);
        if (!m_running)
            return;
    }
}

TaskInitializer::Outcome TaskInitializer::runRead(ReadTask &task)
{
    if (!task.isSupported()) {
        logLine(QStringLiteral("Skipping unsupported task: ") + task.description);
        return Outcome::Skipped;
    }
    emit readTaskStarted(completed() + 1, total(), task.description);
    QVariantMap result = task.read();
    if (!DeviceReply::ok(result, DeviceReply::Success::NotExplicitZero)) {
        emit readTaskError(result.value(QStringLiteral("msg")).toString());
        // Cleared after the signal, so a directly connected slot still sees the run's total and
        // completed counts.
        clear();
        return Outcome::Failed;
    }
    // No macros on the device is a result too.
    if (!result.isEmpty() || task.key == QLatin1String("macro")) {
        const int done = m_completed.fetchAndAddOrdered(1) + 1;
        emit readTaskFinished(done, total(), task.key, task.description, result);
        return Outcome::Done;
    }
    emit readTaskError(failureText("读取", task.description));
    clear();
    return Outcome::Failed;
}

TaskInitializer::Outcome TaskInitializer::runWrite(WriteTask &task)
{
    if (!task.isSupported()) {
        logLine(QStringLiteral("Skipping unsupported task: ") + task.description);
        return Outcome::Skipped;
    }
    if (!task.hasData()) {
        logLine(QStringLiteral("Map does not exist: ") + task.description);
        return Outcome::Skipped;
    }
    // The check is optional, and calling an empty std::function would throw.
    if (task.wrongKind) {
        const QString key = task.wrongKind();
        if (!key.isEmpty()) {
            qCCritical(lcTasks).noquote()
                << QStringLiteral("TaskInitializer::start() value of the wrong kind under \"%1\", "
                                  "not written: %2")
                       .arg(key, task.description);
            QMutexLocker lock(&m_mutex);
            // Kept for the end of the run: later tasks are still written, and unless one of them
            // fails, start() closes with the error instead of allTasksFinished().
            m_refused = true;
            return Outcome::Refused;
        }
    }
    emit writeTaskStarted(completed() + 1, total(), task.description);
    if (task.write()) {
        const int done = m_completed.fetchAndAddOrdered(1) + 1;
        emit writeTaskFinished(done, total(), task.description, task.writeType);
        return Outcome::Done;
    }
    emit writeTaskError(QStringLiteral("Write failed"));
    logLine(failureText("写入", task.description));
    clear();
    return Outcome::Failed;
}
