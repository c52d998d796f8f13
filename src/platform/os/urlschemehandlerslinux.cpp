/*
 * Finds the program behind a URL scheme in steps: xdg-mime names a desktop file, the file is
 * located in the data folders, its Exec value is read, and the first argument of that value is the
 * program. The blocking and the asynchronous query share the arguments, the environment and
 * programOfAnswer, and differ only in how they wait. A step that finds nothing yields an empty
 * string, which passes through to the caller as "no handler". The object holds no state between
 * queries.
 */
#include "platform/os/urlschemehandlerslinux.h"

#include "platform/os/childprocess.h"
#include "platform/os/oslog.h"
#include "platform/os/safepath.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace
{
constexpr int kQueryTimeoutMs = 2000;

QStringList queryArguments(const QString &scheme)
{
    // For "https" this asks for the default of the type "x-scheme-handler/https", the form in
    // which desktops register scheme handlers.
    return {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme};
}

QString programOfAnswer(const QByteArray &output)
{
    // The answer ends in a line break, which would otherwise become part of the file name.
    const QString desktopId = QString::fromUtf8(output).trimmed();
    if (desktopId.isEmpty())
        return {};
    const QString file = UrlSchemeHandlersLinux::findDesktopFile(desktopId);
    return file.isEmpty()
               ? QString()
               : UrlSchemeHandlersLinux::programOfExec(UrlSchemeHandlersLinux::execOfDesktopFile(file));
}
} // namespace

QProcessEnvironment UrlSchemeHandlersLinux::queryEnvironment(const QProcessEnvironment &system)
{
    QProcessEnvironment env = system;
    // An empty variable is treated like a missing one. A set address is kept without testing
    // whether a bus answers there.
    if (!env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty())
        return env;
    // libdbus's own default before autolaunch: the bus socket in the runtime folder.
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return env;
    // libdbus cannot connect to an address of this kind and fails at once, whereas a missing
    // address would lead it to autolaunch.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

QString UrlSchemeHandlersLinux::handlerProgram(const QString &scheme)
{
    QProcess query;
    query.setProcessEnvironment(queryEnvironment(QProcessEnvironment::systemEnvironment()));
    query.start(QStringLiteral("xdg-mime"), queryArguments(scheme));
    // False on a time-out and also when xdg-mime is not installed; errorString tells the two apart
    // in the log. The caller is blocked until then.
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        qCInfo(lcOs).noquote() << "UrlSchemeHandlersLinux: xdg-mime did not answer:" << query.errorString();
        query.kill();
        query.waitForFinished(100);
        return {};
    }
    return programOfAnswer(query.readAllStandardOutput());
}

void UrlSchemeHandlersLinux::queryHandlerProgram(const QString &scheme, QObject *context,
                                                 std::function<void(const QString &program)> done)
{
    // done is moved into the callback because this method returns before the answer exists.
    runChild(
        context, QStringLiteral("xdg-mime"), queryArguments(scheme), kQueryTimeoutMs,
        [done = std::move(done)](const ChildResult &result) {
            if (result.outcome == ChildResult::TimedOut)
                qCInfo(lcOs) << "UrlSchemeHandlersLinux: xdg-mime did not answer within" << kQueryTimeoutMs
                             << "ms";
            else if (result.outcome == ChildResult::NotStarted)
                qCInfo(lcOs).noquote() << "UrlSchemeHandlersLinux: xdg-mime could not start:" << result.error;
            // Failed runs also reach done, with an empty string, so a caller waiting for an answer
            // is released. Outcomes other than the two above are not logged here.
            done(result.succeeded() ? programOfAnswer(result.output) : QString());
        },
        queryEnvironment(QProcessEnvironment::systemEnvironment()));
}

QString UrlSchemeHandlersLinux::findDesktopFile(const QString &desktopId)
{
    // The id is text from another process; one such as "../x.desktop" would lead out of the
    // applications folder.
    if (!SafePath::isPlainComponent(desktopId))
        return {};
    // The user's own data folder is searched before the system ones, so a user's copy of an entry
    // takes precedence.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("applications/") + desktopId);
}

QString UrlSchemeHandlersLinux::execOfDesktopFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header updates the flag, so the Exec lines of "[Desktop Action ...]"
            // groups are passed over.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec"))) {
            // Spaces around "=" are allowed: "Exec = foo %u" leaves "= foo %u" and returns "foo
            // %u". A longer key such as "ExecX=1" leaves "X=1" and is skipped.
            const QString rest = line.mid(4).trimmed();
            if (rest.startsWith(QLatin1Char('=')))
                return rest.mid(1).trimmed();
        }
    }
    return {};
}

QString UrlSchemeHandlersLinux::programOfExec(const QString &exec)
{
    // The string value's own escapes first ("\\s", "\\\\"), then the argument quoting.
    QString value;
    // Two passes are needed because the escapes are nested: four backslashes in the file become
    // two here and one inside quotes below. An unknown pair such as \" keeps its backslash for the
    // second pass, and a lone one at the end is copied as it is.
    for (int i = 0; i < exec.size(); ++i) {
        if (exec.at(i) == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar next = exec.at(++i);
            if (next == QLatin1Char('s'))
                value += QLatin1Char(' ');
            else if (next == QLatin1Char('t'))
                value += QLatin1Char('\t');
            else if (next == QLatin1Char('n'))
                value += QLatin1Char('\n');
            else if (next == QLatin1Char('r'))
                value += QLatin1Char('\r');
            else if (next == QLatin1Char('\\'))
                value += QLatin1Char('\\');
            else
                value += QLatin1Char('\\') + QString(next);
        } else {
            value += exec.at(i);
        }
    }
    QString program;
    int i = 0;
    while (i < value.size() && value.at(i).isSpace())
        ++i;
    // Quotes let the program path contain spaces: "/opt/My App/run" %u gives /opt/My App/run,
    // while without them the path would end at "My".
    if (i < value.size() && value.at(i) == QLatin1Char('"')) {
        // Inside quotes a backslash escapes '"', '`', '$' and '\'.
        bool closed = false;
        for (++i; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                // Taking the next character unseen keeps an escaped quote from ending the
                // argument.
                program += value.at(++i);
            } else if (c == QLatin1Char('"')) {
                closed = true;
                break;
            } else {
                program += c;
            }
        }
        // Without the closing quote the end of the program is unknown, so nothing is returned
        // rather than the whole rest of the line.
        if (!closed)
            return {};
    } else {
        while (i < value.size() && !value.at(i).isSpace())
            program += value.at(i++);
    }
    // A leading "%" is a field code such as %u, a placeholder for the URL and not a program.
    if (program.isEmpty() || program.startsWith(QLatin1Char('%')))
        return {};
    // A bare name that is not on PATH gives an empty result. A name with "/" is returned as
    // written, without checking that the file exists.
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    return program;
}
