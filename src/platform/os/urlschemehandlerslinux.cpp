#include "platform/os/urlschemehandlerslinux.h"

#include "platform/os/oslog.h"
#include "platform/os/safepath.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace
{
constexpr int kQueryTimeoutMs = 2000;

void startQuery(QProcess &query, const QString &scheme)
{
    query.setProcessEnvironment(
        UrlSchemeHandlersLinux::queryEnvironment(QProcessEnvironment::systemEnvironment()));
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/") + scheme});
}

QString programOfQuery(QProcess &query)
{
    const QString desktopId = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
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
    if (!env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty())
        return env;
    // libdbus's own default before autolaunch: the bus socket in the runtime folder.
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return env;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

QString UrlSchemeHandlersLinux::handlerProgram(const QString &scheme)
{
    QProcess query;
    startQuery(query, scheme);
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        qCInfo(lcOs).noquote() << "UrlSchemeHandlersLinux: xdg-mime did not answer:" << query.errorString();
        query.kill();
        query.waitForFinished(100);
        return {};
    }
    return programOfQuery(query);
}

void UrlSchemeHandlersLinux::queryHandlerProgram(const QString &scheme, QObject *context,
                                                 std::function<void(const QString &program)> done)
{
    auto *query = new QProcess(context);
    auto *deadline = new QTimer(query);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, query, [query] {
        qCInfo(lcOs) << "UrlSchemeHandlersLinux: xdg-mime did not answer within" << kQueryTimeoutMs << "ms";
        query->kill();
    });
    // finished follows a kill and a crash; errorOccurred alone ends a child that never started.
    auto answered = std::make_shared<bool>(false);
    auto finish = [query, done, answered](bool ok) {
        if (*answered)
            return;
        *answered = true;
        done(ok ? programOfQuery(*query) : QString());
        query->deleteLater();
    };
    QObject::connect(query, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), context,
                     [query, finish](int, QProcess::ExitStatus status) {
                         finish(status == QProcess::NormalExit && query->exitCode() == 0);
                     });
    QObject::connect(query, &QProcess::errorOccurred, context, [query, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCInfo(lcOs).noquote() << "UrlSchemeHandlersLinux: xdg-mime could not start:"
                                   << query->errorString();
            finish(false);
        }
    });
    startQuery(*query, scheme);
    deadline->start(kQueryTimeoutMs);
}

QString UrlSchemeHandlersLinux::findDesktopFile(const QString &desktopId)
{
    if (!SafePath::isPlainComponent(desktopId))
        return {};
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
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec"))) {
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
    if (i < value.size() && value.at(i) == QLatin1Char('"')) {
        // Inside quotes a backslash escapes '"', '`', '$' and '\'.
        bool closed = false;
        for (++i; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                program += value.at(++i);
            } else if (c == QLatin1Char('"')) {
                closed = true;
                break;
            } else {
                program += c;
            }
        }
        if (!closed)
            return {};
    } else {
        while (i < value.size() && !value.at(i).isSpace())
            program += value.at(i++);
    }
    if (program.isEmpty() || program.startsWith(QLatin1Char('%')))
        return {};
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    return program;
}
