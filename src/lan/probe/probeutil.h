#pragma once

#include "payloadcheck.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>

namespace probe
{

QJsonObject makeEvent(const char *name);

// MB/s (10^6 bytes per second) of `bytes` moved in `ms`.
double megabytesPerSecond(qint64 bytes, qint64 ms);

// Parses `arguments` (after the command name); on an error prints it and returns false.
bool parseOptions(QCommandLineParser &parser, const QString &command, const QStringList &arguments);

// The process's current thread as a number, for events that say where a callback ran.
QString currentThreadId();

} // namespace probe
