// Starts orvane with a fresh home and the default scenario, lets it settle, then counts the
// context switches of all its threads (/proc/<pid>/task/*/status) over an idle stretch. Every
// wake-up of a sleeping thread is one voluntary switch, so their sum per second is the figure;
// involuntary switches (a running thread preempted) depend on the machine's load and are shown apart.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace
{

struct Switches {
    qint64 voluntary = 0;
    qint64 involuntary = 0;
};

QByteArray readProc(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Per thread: its name and its switches so far. A thread that ended in between is simply gone.
QMap<QString, Switches> sample(qint64 pid)
{
    QMap<QString, Switches> out;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray status = readProc(tasks + '/' + tid + QStringLiteral("/status"));
        Switches s;
        for (const QByteArray &line : status.split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                s.voluntary = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                s.involuntary = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        const QString name =
            QString::fromUtf8(readProc(tasks + '/' + tid + QStringLiteral("/comm"))).trimmed();
        out.insert(tid + ' ' + name, s);
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Wake-ups per second of an idle orvane."));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Idle stretch measured."),
                                     QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption settle(QStringLiteral("settle"), QStringLiteral("Start-up left out first."),
                                    QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption binary(QStringLiteral("binary"), QStringLiteral("The orvane to measure."),
                                    QStringLiteral("path"), QStringLiteral(ORVANE_BINARY_PATH));
    parser.addOptions({seconds, settle, binary});
    parser.process(app);

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *d : {".config", ".local/share", ".cache", "runtime"})
        QDir().mkpath(home.path() + '/' + d);
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.remove(QStringLiteral("ORVANE_DEVICE_SCENARIO"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }

    QProcess orvane;
    orvane.setProcessEnvironment(env);
    orvane.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orvane.setStandardOutputFile(QProcess::nullDevice());
    orvane.start(parser.value(binary), {});
    if (!orvane.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(parser.value(binary)));
        return 1;
    }
    const qint64 pid = orvane.processId();
    QThread::sleep(parser.value(settle).toULong());

    const auto before = sample(pid);
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(parser.value(seconds).toULong());
    const auto after = sample(pid);
    const double elapsed = clock.nsecsElapsed() / 1e9;
    const bool alive = orvane.state() == QProcess::Running;
    orvane.kill();
    orvane.waitForFinished(10000);
    if (!alive) {
        std::fprintf(stderr, "orvane ended during the measurement\n");
        return 1;
    }

    QTextStream out(stdout);
    out << QStringLiteral("idle %1 s after %2 s of start-up, %3 threads\n")
               .arg(elapsed, 0, 'f', 1)
               .arg(parser.value(settle))
               .arg(after.size());
    out << QStringLiteral("%1 %2 %3\n")
               .arg(QStringLiteral("thread"), -32)
               .arg(QStringLiteral("wakeups/s"), 10)
               .arg(QStringLiteral("involuntary/s"), 14);
    double total = 0, totalInvoluntary = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const Switches start = before.value(it.key());
        const double v = (it->voluntary - start.voluntary) / elapsed;
        const double n = (it->involuntary - start.involuntary) / elapsed;
        total += v;
        totalInvoluntary += n;
        out << QStringLiteral("%1 %2 %3\n").arg(it.key(), -32).arg(v, 10, 'f', 2).arg(n, 14, 'f', 2);
    }
    out << QStringLiteral("%1 %2 %3\n")
               .arg(QStringLiteral("total"), -32)
               .arg(total, 10, 'f', 2)
               .arg(totalInvoluntary, 14, 'f', 2);
    out << QStringLiteral("goal: fewer than 10 wakeups per second: %1\n")
               .arg(total < 10 ? QStringLiteral("met") : QStringLiteral("missed"));
    return 0;
}
