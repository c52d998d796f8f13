#pragma once
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Keeps every log line of the process, from any thread, and passes it on to the test's own handler
// (debug lines too, unless told to keep them quiet).
class MessageLog
{
public:
    enum DebugLines { ForwardDebug, KeepDebugQuiet };

    static void install(DebugLines debug = ForwardDebug)
    {
        s_forwardDebug = debug == ForwardDebug;
        s_previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
                {
                    QMutexLocker lock(&s_mutex);
                    s_lines.append(msg);
                }
                if (type != QtDebugMsg || s_forwardDebug)
                    s_previous(type, ctx, msg);
            });
    }
    static void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }
    static int count(const QString &line)
    {
        QMutexLocker lock(&s_mutex);
        return s_lines.count(line);
    }
    static QStringList startingWith(const QString &prefix)
    {
        QMutexLocker lock(&s_mutex);
        QStringList out;
        for (const QString &l : qAsConst(s_lines))
            if (l.startsWith(prefix))
                out.append(l);
        return out;
    }

private:
    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_forwardDebug = true;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};
