/*
 * Small helpers for the commands: building events, computing transfer rates, parsing options and
 * naming the current thread.
 */
#include "probeutil.h"

#include "probecommand.h"

#include <QThread>

namespace probe
{

QJsonObject makeEvent(const char *name)
{
    return QJsonObject{{QStringLiteral("event"), QString::fromLatin1(name)}};
}

double megabytesPerSecond(qint64 bytes, qint64 ms)
{
    // Bytes per ms divided by 1000 equals MB/s: 5,000,000 bytes in 250 ms give 20. A time of 0 ms
    // gives 0, not a division by zero.
    return ms > 0 ? static_cast<double>(bytes) / 1000.0 / static_cast<double>(ms) : 0.0;
}

bool parseOptions(QCommandLineParser &parser, const QString &command, const QStringList &arguments)
{
    parser.addHelpOption();
    // The parser takes the first entry for the program name, hence the one put in front.
    if (!parser.parse(QStringList{QStringLiteral("orvane-lanprobe ") + command} + arguments)) {
        usageError(parser.errorText());
        return false;
    }
    // Help also returns false: the command is not to run.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return false;
    }
    return true;
}

QString currentThreadId()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

} // namespace probe
