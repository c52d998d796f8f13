#pragma once

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <variant>

class Clock;

// One export task: reads one setting of the device into the settings map under key.
struct ReadTask {
    QString key;
    QString description;
    std::function<bool()> isSupported;
    std::function<QVariantMap()> read;
};

// One import task: writes one setting of a data map to the device.
struct WriteTask {
    int writeType = 0;
    QString description;
    std::function<bool()> hasData;
    std::function<bool()> isSupported;
    std::function<bool()> write;
    // The data key whose value is of a kind the task cannot write, or empty. Such a task writes
    // nothing, the run goes on and ends as failed.
    std::function<QString()> wrongKind;
};

// Works a list of export or import tasks off one at a time, on the thread that calls start(): skips
// what the device does not support (or, for imports, what the data map lacks), reports each task,
// stops at the first failure and announces when every counted task has succeeded. The composition
// root builds one for the task engine, whose worker runs it: the pauses between tasks hold that
// thread, never the window's.
class TaskInitializer : public QObject
{
    Q_OBJECT
public:
    // clock: what the pauses between tasks run on.
    explicit TaskInitializer(Clock &clock, QObject *parent = nullptr);
    // On the system clock.
    TaskInitializer();
    ~TaskInitializer() override;

    Clock &clock() const { return m_clock; }

    void addReadTask(const QString &key, const QString &description, std::function<bool()> isSupported,
                     std::function<QVariantMap()> read);
    void addWriteTask(int writeType, const QString &description, std::function<bool()> hasData,
                      std::function<bool()> isSupported, std::function<bool()> write,
                      std::function<QString()> wrongKind = {});

    // Drops the tasks not yet taken and ends the run after the task that is running.
    void clear();

    int taskCount() const;
    // The pause after every task that ran, in milliseconds; clear() puts it back to 25.
    int pause() const;
    void setPause(int ms);
    int total() const;
    int completed() const;

public slots:
    // Runs the list and returns when the run has ended; returns at once while a run is going on.
    void start();

signals:
    void allTasksFinished();
    void readTaskStarted(int taskNumber, int total, QString description);
    void readTaskError(QString description);
    void readTaskFinished(int completed, int total, QString key, QString description, QVariantMap &result);
    void writeTaskStarted(int taskNumber, int total, QString description);
    void writeTaskError(QString description);
    void writeTaskFinished(int completed, int total, QString description, int writeType);

private:
    using Task = std::variant<ReadTask, WriteTask>;
    enum class Outcome { Done, Failed, Skipped, Refused };

    Outcome runRead(ReadTask &task);
    Outcome runWrite(WriteTask &task);
    void clearLocked();

    QList<Task> m_tasks;    // under m_mutex
    bool m_running = false; // under m_mutex
    bool m_refused = false; // a task of this run was refused; under m_mutex
    mutable QMutex m_mutex;
    QAtomicInt m_total{0};
    QAtomicInt m_completed{0};
    QAtomicInt m_pause{25};
    Clock &m_clock;
};
