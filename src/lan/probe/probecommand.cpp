/*
 * Holds the table of probe commands and the helpers that those commands share. A registrar object
 * fills the table while static objects are initialised; dispatch later looks up arguments[1] and
 * passes the remaining arguments to the function found. Results go to standard output through
 * printEvent as single JSON lines, while the usage text goes to standard error. SIGTERM and SIGINT
 * become a byte on a socket pair, which the event loop takes as the order to exit with 0.
 */
#include "probecommand.h"

#include <QFile>
#include <QJsonDocument>
#include <QMap>
#include <QMutex>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace probe
{

namespace
{

struct Command {
    QString summary;
    CommandFunction function;
};

QMap<QString, Command> &commands()
{
    // A function-local static exists from the first call on, so a registrar can insert whatever
    // the order in which source files initialise their static objects. A second insert under the
    // same name replaces the first.
    static QMap<QString, Command> map;
    return map;
}

} // namespace

ProbeCommandRegistrar::ProbeCommandRegistrar(const char *name, const char *summary, CommandFunction function)
{
    commands().insert(QString::fromLatin1(name), Command{QString::fromLatin1(summary), std::move(function)});
}

int dispatch(const QStringList &arguments)
{
    // value(1) is an empty string when no command was given; that is looked up like an unknown
    // name and ends in the usage text.
    const QString name = arguments.value(1);
    const auto it = commands().constFind(name);
    if (it == commands().constEnd()) {
        std::fprintf(stderr, "usage: orvane-lanprobe <command> [options]\n");
        for (auto c = commands().constBegin(); c != commands().constEnd(); ++c) {
            std::fprintf(stderr, "  %-10s %s\n", qPrintable(c.key()), qPrintable(c.value().summary));
        }
        return 2;
    }
    return it->function(arguments.mid(2));
}

void printEvent(const QJsonObject &event)
{
    static QMutex mutex;
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    // Write and flush share one lock, so lines from two threads cannot mix.
    QMutexLocker locker(&mutex);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

bool parseHostAndPort(const QString &text, QString *host, quint16 *port)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    // Rejects a missing colon, an empty host and an empty port. "::1:80" splits into "::1" and 80.
    // The outputs stay untouched on failure.
    if (colon <= 0 || colon + 1 >= text.size()) {
        return false;
    }
    bool ok = false;
    const uint value = text.mid(colon + 1).toUInt(&ok);
    if (!ok || value > 65535) {
        return false;
    }
    *host = text.left(colon);
    *port = static_cast<quint16>(value);
    return true;
}

namespace
{
int signalSockets[2] = {-1, -1};

void onTerminationSignal(int)
{
    // A signal handler may call only async-signal-safe functions: write is one, Qt's are not.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
}
} // namespace

void quitOnTerminationSignals()
{
    // A second call finds the sockets open and returns. The application object must exist by now,
    // since it owns the notifier.
    if (signalSockets[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
        return;
    }
    auto *notifier =
        new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(0); });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

int usageError(const QString &message)
{
    printEvent(QJsonObject{{QStringLiteral("event"), QStringLiteral("error")},
                           {QStringLiteral("message"), message}});
    return 2;
}

} // namespace probe
