#pragma once
// What one budget case costs the process: its peak memory above where the case started (VmHWM, reset
// for the case through /proc/self/clear_refs) and the longest stall of the window's thread's event
// loop (LoopStall). Start it once the input is made, stop it when the case is over.
#include "loopstall.h"

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QStringList>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed blocks in quarantine, 256 MiB by default: a case that streams a
// large input through small buffers would show the quarantine, not its own peak.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

namespace orvane::test
{

class BudgetProbe
{
public:
    static constexpr qint64 allowedGrowthKiB = 300 * 1024;
    static constexpr qint64 allowedStallMs = 200;

    BudgetProbe()
    {
        // "5" resets the peak to what is resident now.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        m_startKiB = statusKiB("VmRSS:");
    }

    void stop()
    {
        if (m_stall.stop())
            m_peakKiB = statusKiB("VmHWM:");
    }

    bool peakWasReset() const { return m_peakReset; }
    qint64 growthKiB() const { return m_peakKiB - m_startKiB; }
    qint64 longestStallMs() const { return m_stall.longestStallMs(); }
    QString report() const
    {
        return QStringLiteral("peak %1 MiB above the start, %2")
            .arg(growthKiB() / 1024)
            .arg(m_stall.report());
    }

    static qint64 statusKiB(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

private:
    bool m_peakReset = false;
    qint64 m_startKiB = 0;
    qint64 m_peakKiB = 0;
    LoopStall m_stall;
};

// The lines logged while it lives at a level the daily log keeps (info, critical), from any thread.
class KeptLogLines
{
public:
    KeptLogLines()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
        m_previous = qInstallMessageHandler(&KeptLogLines::handle);
        previous() = m_previous;
    }
    ~KeptLogLines() { qInstallMessageHandler(m_previous); }

    // The kept line that holds text, or empty.
    static QString find(const QString &text)
    {
        QMutexLocker lock(&mutex());
        for (const QString &line : qAsConst(lines())) {
            if (line.contains(text))
                return line;
        }
        return {};
    }
    static QStringList all()
    {
        QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtInfoMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            QMutexLocker lock(&mutex());
            lines().append(message);
        }
        if (previous())
            previous()(type, context, message);
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace orvane::test

// The two bounds every budget case keeps.
#define ORVANE_VERIFY_WITHIN_BUDGET(probe)                                                                   \
    do {                                                                                                     \
        (probe).stop();                                                                                      \
        QVERIFY((probe).peakWasReset());                                                                     \
        QVERIFY2((probe).growthKiB() < orvane::test::BudgetProbe::allowedGrowthKiB,                          \
                 qPrintable((probe).report()));                                                              \
        QVERIFY2((probe).longestStallMs() <= orvane::test::BudgetProbe::allowedStallMs,                      \
                 qPrintable((probe).report()));                                                              \
    } while (false)
