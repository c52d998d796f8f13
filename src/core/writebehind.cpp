/*
 * Collects documents to be saved and writes them to disk on a thread of its own. write stores the
 * newest document per file and starts the timer; startRound hands queued ones to run() as jobs,
 * and drain brings the outcomes back to the owner's thread. m_files is used without a lock and
 * belongs to that thread alone, while the jobs, outcomes and flags shared with the writing thread
 * are guarded by m_mutex.
 */
#include "core/writebehind.h"

#include "core/clock.h"
#include "platform/os/atomicfile.h"

#include <QDir>
#include <QFileInfo>

WriteBehind::WriteBehind(Clock &clock, int intervalMs, Report report, QObject *parent)
    : QObject(parent), m_timer(new Timer(clock, this)), m_interval(qMax(0, intervalMs)),
      m_report(std::move(report))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(m_interval);
    connect(m_timer, &Timer::timeout, this, &WriteBehind::startRound);
    // Started last, once the timer and its connection are set up.
    m_thread = std::thread([this] { run(); });
}

WriteBehind::~WriteBehind()
{
    // Flushing comes before the stop flag so that queued documents still get written; join then
    // waits for run() to return.
    flush();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

QString WriteBehind::key(const QString &path)
{
    // One file has to give one key however its path is spelled: "/d/x/../a.json" and "/d/a.json"
    // both become "/d/a.json".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void WriteBehind::write(const QString &path, const QJsonDocument &document, Prepare prepare)
{
    File &file = m_files[key(path)];
    file.document = document;
    file.prepare = prepare;
    // The number tells this document from an earlier one for the same file that may be on its way
    // to disk; drain compares it.
    file.generation = ++m_generation;
    file.queued = true;
    // Not restarted by later writes: a steady stream of changes still reaches the disk every interval.
    if (!m_timer->isActive())
        m_timer->start();
}

bool WriteBehind::unwritten(const QString &path, QJsonDocument *document) const
{
    const auto it = m_files.constFind(key(path));
    if (it == m_files.constEnd())
        return false;
    *document = it->document;
    return true;
}

void WriteBehind::discard(const QString &pathOrFolder)
{
    const QString target = key(pathOrFolder);
    // The slash keeps a folder "/d/a" from also matching "/d/ab.json".
    const QString below = target + QLatin1Char('/');
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (it.key() == target || it.key().startsWith(below))
            it = m_files.erase(it);
        else
            ++it;
    }
    // A job already handed over is still written, so this waits for it; afterwards no write is
    // left that could bring a deleted file back.
    waitIdle();
    drain();
}

void WriteBehind::flush()
{
    m_timer->stop();
    startRound();
    waitIdle();
    drain();
}

void WriteBehind::startRound()
{
    std::vector<Job> jobs;
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        if (!it->queued)
            continue;
        // The entry stays in m_files after the handover, so unwritten() keeps answering with the
        // document until drain learns that it is on disk.
        it->queued = false;
        jobs.push_back({it.key(), it->document, it->prepare, it->generation});
    }
    if (jobs.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Job &job : jobs)
            m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void WriteBehind::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, because the last job leaves it before its file is written;
    // m_busy covers that time.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

// Applies the writing thread's outcomes: a file whose newest document is on disk is forgotten, a
// failed one waits for the next round.
void WriteBehind::drain()
{
    std::vector<Done> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        done.swap(m_done);
        // Cleared under the same lock that takes the outcomes, so one added later posts a new
        // drain and is not left lying.
        m_drainPosted = false;
    }
    for (const Done &d : done) {
        const auto it = m_files.find(d.outcome.path);
        // If write() stored a newer document meanwhile, the generations differ and the entry is
        // kept: an outcome for 4 does not erase document 5.
        if (it != m_files.end() && it->generation == d.generation) {
            if (d.outcome.written)
                m_files.erase(it);
            else
                it->queued = true;
        }
        if (m_report)
            m_report(d.outcome);
    }
}

void WriteBehind::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Tested before m_stopping can matter, so the thread ends only when no job is left.
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // The disk work runs unlocked, so the owner's thread can queue more jobs meanwhile.
        // prepare runs here too, on the writing thread.
        lock.unlock();

        Done done;
        done.generation = job.generation;
        done.outcome.path = job.path;
        if (job.prepare && !job.prepare(job.path)) {
            done.outcome.skipped = true;
        } else {
            AtomicFile::Error error;
            done.outcome.written =
                AtomicFile::write(job.path, job.document.toJson(QJsonDocument::Indented), &error);
            done.outcome.code = error.code;
            done.outcome.text = error.text;
        }

        lock.lock();
        m_busy = false;
        m_done.push_back(std::move(done));
        // Outcomes that arrive before the posted drain has run share that one call.
        const bool post = !m_drainPosted;
        m_drainPosted = true;
        if (post)
            QMetaObject::invokeMethod(
                this, [this] { drain(); }, Qt::QueuedConnection);
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
