#include "lan/network/jqnetworkdiskwriter.h"

#include <QMutex>
#include <QThreadPool>

#include <cerrno>
#include <deque>

#include <unistd.h>

namespace
{

QThreadPool *sharedPool()
{
    // A few threads for every connection of the process: a disk takes little from more writers.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(4);
        return created;
    }();
    return pool;
}

// The most one pwrite() hands the kernel. Copying a whole piece (1 MiB) into the page cache in one
// call costs several times the system time of the same bytes in slices like this one (measured on
// ext4: 2-4 s against 0.3-0.6 s per 512 MiB), enough to make the disk, not TLS, the limit.
constexpr qint64 writeSliceBytes = 64 * 1024;

} // namespace

struct JQNetworkDiskWriter::Shared {
    struct Job {
        std::shared_ptr<Target> target;
        qint64 offset = 0;
        QByteArray data;
    };

    QMutex mutex;
    std::deque<Job> jobs;
    // A drain runs (or is queued) on the pool: one at a time keeps the writes in order.
    bool draining = false;
    // Null once stopped: nothing is posted to a context on its way out.
    QObject *context = nullptr;
    Report report;
};

void JQNetworkDiskWriter::Target::close()
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

JQNetworkDiskWriter::JQNetworkDiskWriter(QObject *context, Report report)
    : shared_(std::make_shared<Shared>())
{
    shared_->context = context;
    shared_->report = std::move(report);
}

JQNetworkDiskWriter::~JQNetworkDiskWriter()
{
    stop();
}

void JQNetworkDiskWriter::write(const std::shared_ptr<Target> &target, qint64 offset, const QByteArray &data,
                                QThreadPool *pool)
{
    {
        QMutexLocker locker(&shared_->mutex);
        if (!shared_->context) {
            return;
        }
        shared_->jobs.push_back({target, offset, data});
        if (shared_->draining) {
            return;
        }
        shared_->draining = true;
    }
    const std::shared_ptr<Shared> shared = shared_;
    (pool ? pool : sharedPool())->start([shared]() { drain(shared); });
}

void JQNetworkDiskWriter::stop()
{
    std::deque<Shared::Job> dropped;
    QMutexLocker locker(&shared_->mutex);
    shared_->context = nullptr;
    // Released outside the lock: the last reference to a target closes its descriptor.
    dropped.swap(shared_->jobs);
    locker.unlock();
}

void JQNetworkDiskWriter::drain(const std::shared_ptr<Shared> &shared)
{
    for (;;) {
        Shared::Job job;
        {
            QMutexLocker locker(&shared->mutex);
            if (shared->jobs.empty()) {
                shared->draining = false;
                return;
            }
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        const int error =
            job.target->cancelled ? ECANCELED : writeAt(job.target->descriptor, job.data, job.offset);
        const qint64 bytes = job.data.size();
        job.data = QByteArray();

        QMutexLocker locker(&shared->mutex);
        if (shared->context) {
            // Posted under the lock: stop() on the context's thread cannot pass it while the context
            // is being posted to.
            const Report report = shared->report;
            std::shared_ptr<Target> target = std::move(job.target);
            QMetaObject::invokeMethod(
                shared->context, [report, target, bytes, error]() { report(target, bytes, error); },
                Qt::QueuedConnection);
        }
    }
}

int JQNetworkDiskWriter::writeAt(int descriptor, const QByteArray &data, qint64 offset)
{
    const char *at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written =
            ::pwrite(descriptor, at, static_cast<size_t>(qMin(left, writeSliceBytes)), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        at += written;
        left -= written;
        offset += written;
    }
    return 0;
}
