#include "filelog.h"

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

QDateTime now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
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

void writeLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        return;
    g_mutex.lock();
    {
        QTextStream out(g_file);
        out.setCodec("UTF-8");
        out << now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")) << levelWord(type) << ": "
            << message << " (" << (context.file ? context.file : "") << ':' << context.line << ", "
            << (context.function ? context.function : "") << ")\n";
        out.flush();
    }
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

void uninstall()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    QMutexLocker lock(&g_mutex);
    delete g_file;
    g_file = nullptr;
}

} // namespace FileLog
