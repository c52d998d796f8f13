// Entry points of the whole-settings export and import: they build the task list of the device
// type, run it on the calling thread and relay the runner's reports as the handler's signals.
#include "platform/tolvodevice/basedevice.h"

#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "tasks/taskslog.h"
#include "tasks/transfersupport.h"

#include <QDebug>

using transfer::logLine;

namespace
{

// Slept after each export task that reached the device: 20 completed reads add 20 * 50 = 1000 ms
// to the run.
constexpr int exportPauseMs = 50;
constexpr int keyboardImportPauseMs = 100;
constexpr int mouseImportPauseMs = 50;

// One run at a time in the process: the runner and its relays are shared.
QMutex &runLock()
{
    // A function-local static is built once, on first use, even when two threads arrive together.
    // The mutex is not recursive, so a slot called directly during a run must not enter either
    // entry point again on that thread.
    static QMutex lock;
    return lock;
}

// With a null receiver, disconnect() drops every connection of the signal, whoever made it. A
// relay on a signal missing from this list would outlive the run and keep references to dead
// locals, so a newly relayed signal needs its own line here.
void detachRelays(TaskInitializer *runner)
{
    QObject::disconnect(runner, &TaskInitializer::allTasksFinished, nullptr, nullptr);
    QObject::disconnect(runner, &TaskInitializer::readTaskStarted, nullptr, nullptr);
    QObject::disconnect(runner, &TaskInitializer::readTaskError, nullptr, nullptr);
    QObject::disconnect(runner, &TaskInitializer::readTaskFinished, nullptr, nullptr);
    QObject::disconnect(runner, &TaskInitializer::writeTaskStarted, nullptr, nullptr);
    QObject::disconnect(runner, &TaskInitializer::writeTaskError, nullptr, nullptr);
    QObject::disconnect(runner, &TaskInitializer::writeTaskFinished, nullptr, nullptr);
}

// The relays refer to the entry point's locals: they go when it returns.
struct RelayScope {
    // The scope object is declared after the run lock and so destroyed before it: the relays are
    // gone by the time another thread can begin a run.
    TaskInitializer *runner;
    ~RelayScope() { detachRelays(runner); }
};

void logTaskStarted(int taskNumber, int total, const QString &description)
{
    logLine(QStringLiteral("Task %1 of %2 started: %3").arg(taskNumber).arg(total).arg(description));
}

} // namespace

// On the handler's own thread the run's device and cache are read without a lock. Another caller
// takes m_device and m_cache under m_queueLock and turns the weak pointer into a strong one, which
// is null once the device is gone.
ReadDataHandler::TransferTarget ReadDataHandler::transferTarget() const
{
    TransferTarget target;
    if (QThread::currentThread() == this) {
        target = {m_runDevice, m_runCache};
    } else {
        QMutexLocker lock(&m_queueLock);
        target = {m_device.toStrongRef(), m_cache};
    }
    // A released device counts as none; both entry points then add no tasks and end in their error
    // signal.
    if (target.device && target.device->isReleased())
        target.device.reset();
    return target;
}

void ReadDataHandler::readDeviceData(QString fileName)
{
    QMutexLocker run(&runLock());
    TaskInitializer *runner = &m_runner;
    RelayScope relays{runner};
    // The strong pointer stays in the member until the run ends, so the device lives as long as
    // the task functions can be called.
    m_transfer = transferTarget();
    QVariantMap settings;
    bool reported = false;

    if (BaseDevice *device = m_transfer.device.data()) {
        detachRelays(runner);
        // Direct connections run the relays inside the runner's emit, on the thread of the run. A
        // queued call could arrive after this function has returned, when the captured locals no
        // longer exist.
        connect(runner, &TaskInitializer::readTaskStarted, this, &logTaskStarted, Qt::DirectConnection);
        connect(
            runner, &TaskInitializer::readTaskFinished, this,
            [this, &settings](int completed, int total, QString key, QString description,
                              QVariantMap &result) {
                if (total == 0)
                    return;
                // Whole percent, rounded down: 3 of 7 tasks give 300 / 7 = 42. Dividing first
                // would give 0 until the last task.
                const int percent = completed * 100 / total;
                logLine(QStringLiteral("== Progress: %1(%2)").arg(percent).arg(description));
                emit readProgressChanged(percent, description);
                // The runner lets an empty result through only under the key "macro"; the settings
                // then have no entry for it.
                if (!result.isEmpty())
                    settings.insert(key, result);
            },
            Qt::DirectConnection);
        connect(
            runner, &TaskInitializer::readTaskError, this,
            [this, &reported](QString text) {
                reported = true;
                logLine(QStringLiteral("error data: ") + text);
                emit readDataError(text);
            },
            Qt::DirectConnection);
        connect(
            runner, &TaskInitializer::allTasksFinished, this,
            [this, &reported, &settings, &fileName] {
                reported = true;
                logLine(QStringLiteral("All read tasks have been completed!"));
                // Sent from within the run, and only when the completed count equals the total, so
                // a failed export hands out no partial map.
                emit emitReadDeviceData(settings, fileName);
            },
            Qt::DirectConnection);
        runner->setPause(exportPauseMs);

        // A missing entry reads as 0 and selects the keyboard list; a type other than 0 and 1 adds
        // no task.
        const int deviceType = device->getDeviceInfo().value(QStringLiteral("DeviceType")).toInt();
        settings.insert(QStringLiteral("deviceType"), deviceType);
        settings.insert(QStringLiteral("deviceName"), m_transfer.cache.deviceName);
        settings.insert(QStringLiteral("chipType"),
                        device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt());
        if (deviceType == 0)
            initKeyboardReadTaskList();
        else if (deviceType == 1)
            initMouseReadTaskList();
    }
    runner->start();
    m_transfer = {};

    // Whoever asked waits for an answer; a run without a single task gives none of its own.
    if (!reported) {
        // Reached with no device, with a type that has no list, or when every task was
        // unsupported: start() then counts 0 and ends without a signal.
        qCCritical(lcTasks).noquote() << "ReadDataHandler::readDeviceData nothing to export:" << fileName;
        emit readDataError(tr("Nothing to export from this device"));
    }
}

// Works like the export, with the tasks built from the data map. Settings written before a failing
// task stay on the device, as nothing here takes them back.
void ReadDataHandler::writeDeviceData(QVariantMap task)
{
    QMutexLocker run(&runLock());
    TaskInitializer *runner = &m_runner;
    RelayScope relays{runner};
    m_transfer = transferTarget();
    bool reported = false;

    if (BaseDevice *device = m_transfer.device.data()) {
        detachRelays(runner);
        connect(runner, &TaskInitializer::writeTaskStarted, this, &logTaskStarted, Qt::DirectConnection);
        connect(
            runner, &TaskInitializer::writeTaskFinished, this,
            [this](int completed, int total, QString description, int writeType) {
                if (total != 0)
                    emit writeProgressChanged(completed * 100 / total, description, writeType);
            },
            Qt::DirectConnection);
        connect(
            runner, &TaskInitializer::writeTaskError, this,
            [this, &reported](QString text) {
                reported = true;
                emit writeDataError(text);
            },
            Qt::DirectConnection);
        // Success has no signal of its own; the last writeProgressChanged carries 100 percent.
        connect(
            runner, &TaskInitializer::allTasksFinished, this,
            [&reported] {
                reported = true;
                logLine(QStringLiteral("All write tasks have been completed"));
            },
            Qt::DirectConnection);

        const int deviceType = device->getDeviceInfo().value(QStringLiteral("DeviceType")).toInt();
        if (deviceType == 0) {
            runner->setPause(keyboardImportPauseMs);
            initKeyboardWriteTaskList(task);
        } else if (deviceType == 1) {
            runner->setPause(mouseImportPauseMs);
            initMouseWriteTaskList(task);
        }
    }
    runner->start();
    m_transfer = {};

    if (!reported) {
        qCCritical(lcTasks).noquote() << "ReadDataHandler::writeDeviceData nothing written, task"
                                      << task.value(QStringLiteral("TaskType")).toInt();
        emit writeDataError(QStringLiteral("Write failed"));
    }
}
