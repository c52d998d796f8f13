#pragma once
#include <QHash>
#include <QJsonDocument>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Clock;
class Timer;

// Writes whole JSON files (indented) behind their writers, so a setting change does not wait for
// the disk: a write is kept in memory, and every file changed since the last round goes out
// interval ms after the first change, on a thread of its own, each file replaced atomically.
// Several writes to one file within a round become one file write. Readers ask unwritten() first,
// so they see the newest document before it reaches the disk. A file whose write failed stays in
// memory and goes out again with the next round or flush(), never on its own: a read-only disk
// does not bring a failure every interval. Lives on its owner's thread.
class WriteBehind : public QObject
{
    Q_OBJECT
public:
    // Runs on the writing thread before a file is replaced; false skips that write (it logs why).
    using Prepare = bool (*)(const QString &path);

    // How one write ended, reported on the owner's thread. code is the errno of the failure.
    struct Outcome {
        QString path;
        bool written = false;
        bool skipped = false; // Prepare answered false
        int code = 0;
        QString text;
    };
    using Report = std::function<void(const Outcome &)>;

    WriteBehind(Clock &clock, int intervalMs, Report report, QObject *parent = nullptr);
    // Writes what is still unwritten first.
    ~WriteBehind() override;

    void write(const QString &path, const QJsonDocument &document, Prepare prepare = nullptr);
    // The newest document for path that may not be on disk yet; false when the disk holds the newest.
    bool unwritten(const QString &path, QJsonDocument *document) const;
    // Forgets what is unwritten at path or below it and waits out a write under way, so a file or
    // folder removed next stays removed.
    void discard(const QString &pathOrFolder);
    // Writes everything unwritten now and returns once it is on disk or has failed.
    void flush();
    bool hasUnwritten() const { return !m_files.isEmpty(); }
    int interval() const { return m_interval; }

    // The key a path is kept under.
    static QString key(const QString &path);

private:
    struct File {
        QJsonDocument document;
        Prepare prepare = nullptr;
        quint64 generation = 0;
        bool queued = false; // waits for the next round
    };
    struct Job {
        QString path;
        QJsonDocument document;
        Prepare prepare = nullptr;
        quint64 generation = 0;
    };
    struct Done {
        Outcome outcome;
        quint64 generation = 0;
    };

    void startRound();
    void waitIdle();
    void drain();
    void run();

    Timer *m_timer;
    int m_interval;
    Report m_report;
    QHash<QString, File> m_files; // owner's thread only
    quint64 m_generation = 0;

    // Shared with the writing thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::vector<Done> m_done;
    bool m_busy = false;
    bool m_stopping = false;
    bool m_drainPosted = false;
    std::thread m_thread;
};
