#include "filelog.h"

#include "core/budget.h"
#include "platform/os/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QMutex g_mutex;
QFile *g_file = nullptr;
QString g_path; // g_file's path: a file opened from a descriptor does not know its name
QtMessageHandler g_previous = nullptr;
std::function<QDateTime()> g_clock;
qint64 g_maximumBytes = Budget::of(Budget::Input::LogFile).bytes;
bool g_failing = false; // the last line could not be written to the file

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

QFile *openRegular(const QString &target);

// Keeps the newest half of the day's file, whole lines only, behind one line that says what happened.
// Called with the lock held; the file is replaced atomically and opened again for appending.
void dropOldestLines()
{
    const QString path = g_path;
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
    if (QFile *file = openRegular(path)) {
        delete g_file;
        g_file = file;
    } else {
        g_file->open(QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
    }
}

void writeLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        return;
    g_mutex.lock();
    {
        QString line;
        QTextStream out(&line);
        out << stamp() << levelWord(type) << ": " << message << " (" << (context.file ? context.file : "")
            << ':' << context.line << ", " << (context.function ? context.function : "") << ")\n";
        out.flush();
        const QByteArray bytes = line.toUtf8();
        // A line the file does not take (a full disk) goes to stderr, so it is not lost unseen.
        if (g_file->write(bytes) != bytes.size()) {
            if (!g_failing) {
                std::fprintf(stderr,
                             "Orvane: the log file %s cannot be written (%s); lines go here instead\n",
                             qPrintable(g_path), qPrintable(g_file->errorString()));
                g_failing = true;
            }
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
            std::fflush(stderr);
        } else {
            g_failing = false;
        }
    }
    if (g_maximumBytes > 0 && g_file->size() > g_maximumBytes)
        dropOldestLines();
    // A fatal line is the last one: abort with the lock held so no other thread writes after it.
    if (type == QtFatalMsg)
        std::abort();
    g_mutex.unlock();
}

// The day's file opened for appending. Only a regular file in our folders is taken, as for the
// settings: anything else at the path (a FIFO would block the start, a link could lead elsewhere) is
// moved aside untouched and a new file is made in its place; *note says so for the first line.
// *target is the path opened.
QFile *openDayFile(const QString &path, QString *note, QString *target)
{
    AtomicFile::Error refusal;
    if (!AtomicFile::writeTarget(path, target, &refusal)) {
        // A folder in the file's place is no stray file: it stays, and the log stays off.
        if (!refusal.refused || (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()))
            return nullptr;
        const QString aside = AtomicFile::setAside(path);
        if (aside.isEmpty())
            return nullptr;
        *note = QStringLiteral("FileLog: %1 was %2; moved to %3, this log starts a new file")
                    .arg(path, refusal.text, aside);
        *target = path;
    }
    return openRegular(*target);
}

QFile *openRegular(const QString &target)
{
    // Non-blocking and without following a link: what is opened is checked again after the open.
    const int fd =
        ::open(QFile::encodeName(target).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto *file = new QFile(target);
    if (!file->open(fd, QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        delete file;
        return nullptr;
    }
    return file;
}
} // namespace

bool installLogHandler()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/log");
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    QString note;
    QString path;
    QFile *file = openDayFile(folder + QLatin1Char('/') + now().toString(QStringLiteral("yyyy_MM_dd")) +
                                  QStringLiteral(".txt"),
                              &note, &path);
    if (!file)
        return false;
    QMutexLocker lock(&g_mutex);
    delete g_file;
    g_file = file;
    g_path = path;
    g_failing = false;
    const QtMessageHandler previous = qInstallMessageHandler(writeLine);
    if (previous != writeLine)
        g_previous = previous;
    lock.unlock();
    if (!note.isEmpty())
        qCritical().noquote() << note;
    return true;
}

namespace FileLog
{

QString filePath()
{
    QMutexLocker lock(&g_mutex);
    return g_file ? g_path : QString();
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
    g_path.clear();
}

} // namespace FileLog
