#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace probe
{

// A "<field> <n> kB" line of /proc/<pid>/status in KiB (pid 0: this process), or -1. Shared by the
// probe, the LAN tests and the bench, which watch a server's memory from outside.
inline qint64 procStatusKiB(qint64 pid, const char *field)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Peak resident set size (VmHWM) in KiB, or -1.
inline qint64 peakRssKiB(qint64 pid = 0)
{
    return procStatusKiB(pid, "VmHWM:");
}

} // namespace probe
