/*
 * Records device calls as JSON objects, in memory and, if the environment names a file, as one
 * line of text per call. record() and recordNamed() differ in the shape of the arguments and meet
 * in append(), which first checks an atomic flag so that a disabled journal costs little. Lines
 * and file writes are guarded by one mutex, since calls come from several threads.
 */
#include "platform/tolvodevice/devicejournal.h"

#include "platform/tolvodevice/devicelibrarylog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

namespace
{
// Enough for a test's or a session's worth of calls without growing without bound.
constexpr int kKeptLines = 20000;

// Milliseconds on the monotonic clock since its own reference point: good for intervals between
// lines, but not a time of day.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}
} // namespace

DeviceJournal &DeviceJournal::instance()
{
    // Never destroyed: device calls on the enumeration and task threads may still record while
    // exit() runs the exit handlers.
    static DeviceJournal *const journal = new DeviceJournal;
    return *journal;
}

DeviceJournal::DeviceJournal()
{
    const QString path = qEnvironmentVariable("ORVANE_DEVICE_JOURNAL");
    if (path.isEmpty())
        return;
    m_file.setFileName(path);
    // Append mode keeps the lines of earlier runs. If opening fails, the error is logged and the
    // flag stays 0, so nothing is kept unless setKept(true) is called.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qCCritical(lcDeviceLibrary).noquote()
            << "DeviceJournal::DeviceJournal() Cannot open" << path << ":" << m_file.errorString();
    else
        m_kept.storeRelease(1);
}

void DeviceJournal::setKept(bool kept)
{
    QMutexLocker lock(&m_mutex);
    // An open file overrides kept: setKept(false) then still stores 1 and the lines stay.
    m_kept.storeRelease(kept || m_file.isOpen() ? 1 : 0);
    if (!m_kept.loadAcquire())
        m_lines.clear();
}

QString DeviceJournal::currentThreadName()
{
    QThread *current = QThread::currentThread();
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no main thread to compare with, so the object name is
    // used; it is empty for a thread nobody named.
    if (app && current == app->thread())
        return QStringLiteral("gui");
    return current->objectName();
}

void DeviceJournal::record(const QString &device, const QString &op, const QVariantList &args,
                           const QVariant &result)
{
    append(device, op, QJsonArray::fromVariantList(args), result);
}

void DeviceJournal::recordNamed(const QString &device, const QString &op, const QVariantMap &args,
                                const QVariant &result)
{
    append(device, op, QJsonObject::fromVariantMap(args), result);
}

void DeviceJournal::append(const QString &device, const QString &op, const QJsonValue &args,
                           const QVariant &result)
{
    if (!m_kept.loadAcquire())
        return;
    // The line is built before the lock is taken, which keeps the locked part short. Two threads
    // may therefore be stored in a slightly different order than their "t" values.
    QJsonObject line;
    line.insert(QStringLiteral("t"), monotonicMs());
    line.insert(QStringLiteral("thread"), currentThreadName());
    line.insert(QStringLiteral("device"), device);
    line.insert(QStringLiteral("op"), op);
    line.insert(QStringLiteral("args"), args);
    line.insert(QStringLiteral("result"), QJsonValue::fromVariant(result));

    QMutexLocker lock(&m_mutex);
    // Dropping a tenth at once avoids shifting the whole vector on each call: at 20000 lines the
    // oldest 2000 go, and the new one makes 18001. The file keeps the dropped lines.
    if (m_lines.size() >= kKeptLines)
        m_lines.remove(0, kKeptLines / 10);
    m_lines.append(line);
    if (m_file.isOpen()) {
        m_file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        // Flushed per line so that the calls leading up to a crash are already out of the
        // process's buffer.
        m_file.flush();
    }
}

QVector<QJsonObject> DeviceJournal::lines() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy, so the caller can walk it without the lock while other threads go on
    // recording.
    return m_lines;
}

void DeviceJournal::clear()
{
    QMutexLocker lock(&m_mutex);
    // Empties memory alone; the journal file and the kept flag are unchanged.
    m_lines.clear();
}
