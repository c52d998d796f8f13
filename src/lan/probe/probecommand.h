#pragma once

#include "procstatus.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace probe
{

// A command gets the arguments after its name and returns the process exit code.
using CommandFunction = std::function<int(const QStringList &arguments)>;

// Registers a command at static initialisation: `static ProbeCommandRegistrar r("name", "help", fn);`
struct ProbeCommandRegistrar {
    ProbeCommandRegistrar(const char *name, const char *summary, CommandFunction function);
};

// Runs the command named by arguments[1]; prints the list of commands when there is none.
int dispatch(const QStringList &arguments);

// Writes one compact JSON line to standard output and flushes it; safe from any thread.
void printEvent(const QJsonObject &event);

// Reads "HOST:PORT" (the port after the last colon); false when it is not that form.
bool parseHostAndPort(const QString &text, QString *host, quint16 *port);

// SIGTERM and SIGINT end the event loop (exit code 0), so that the command can report before exiting.
void quitOnTerminationSignals();

// Prints {"event":"error","message":...} and returns 2: the exit code of a usage error.
int usageError(const QString &message);

} // namespace probe
