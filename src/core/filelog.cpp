#include "filelog.h"

#include "platform/os/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>

namespace
{
QMutex g_mutex;
QFile *g_file = nullptr;
QtMessageHandler g_previous = nullptr;
std::function<QDateTime()> g_clock;
qint64 g_maximumBytes = 8 * 1024 * 1024;

QDateTime now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

QString stamp()
{
    return now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "));
}

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal";
    case QtWarningMsg:
        break;
    }
    return "";
}

// Keeps the newest half of the day's file, whole lines only, behind one line that says what happened.
// Called with the lock held; the file is replaced atomically and opened again for appending.
void dropOldestLines()
{
    const QString path = g_file->fileName();
    g_file->close();
    QFile reader(path);
    QByteArray kept;
    if (reader.open(QIODevice::ReadOnly)) {
        const qint64 size = reader.size();
        reader.seek(qMax<qint64>(0, size - g_maximumBytes / 2));
        kept = reader.readAll();
        const int newline = kept.indexOf('\n');
        kept = newline >= 0 ? kept.mid(newline + 1) : QByteArray();
        reader.close();
    }
    const QByteArray note = stamp().toUtf8() +
                            "Info: older lines of this day were dropped, the log passed its size cap of " +
                            QByteArray::number(g_maximumBytes) + " bytes (FileLog)\n";
    AtomicFile::write(path, note + kept); // on failure the day's file stays whole and keeps growing
    g_file->open(QIODevice::Append | QIODevice::Text);
}

void writeLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        return;
    g_mutex.lock();
    {
        QTextStream out(g_file);
        out.setCodec("UTF-8");
        out << stamp() << levelWord(type) << ": " << message << " (" << (context.file ? context.file : "")
            << ':' << context.line << ", " << (context.function ? context.function : "") << ")\n";
        out.flush();
    }
    if (g_maximumBytes > 0 && g_file->size() > g_maximumBytes)
        dropOldestLines();
    // A fatal line is the last one: abort with the lock held so no other thread writes after it.
    if (type == QtFatalMsg)
        std::abort();
    g_mutex.unlock();
}
} // namespace

bool installLogHandler()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/log");
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    auto *file = new QFile(folder + QLatin1Char('/') + now().toString(QStringLiteral("yyyy_MM_dd")) +
                           QStringLiteral(".txt"));
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        delete file;
        return false;
    }
    QMutexLocker lock(&g_mutex);
    delete g_file;
    g_file = file;
    const QtMessageHandler previous = qInstallMessageHandler(writeLine);
    if (previous != writeLine)
        g_previous = previous;
    return true;
}

namespace FileLog
{

QString filePath()
{
    QMutexLocker lock(&g_mutex);
    return g_file ? g_file->fileName() : QString();
}

void setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&g_mutex);
    g_clock = std::move(clock);
}

void setMaximumBytes(qint64 bytes)
{
    QMutexLocker lock(&g_mutex);
    g_maximumBytes = bytes;
}

void uninstall()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    QMutexLocker lock(&g_mutex);
    delete g_file;
    g_file = nullptr;
}

} // namespace FileLog
