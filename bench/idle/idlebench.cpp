// Starts orvane with a fresh home and the default scenario on a private X server, lets it settle,
// then counts the context switches of all its threads (/proc/<pid>/task/*/status) and its CPU time
// over an idle stretch: at start, and after the same window went through every page (the page tour)
// and back home; a bare Qt Quick window, drawn by the renderer orvane chose, is measured the same
// way as the reference. Every wake-up of
// a sleeping thread is one voluntary switch, so their sum per second is the figure; involuntary
// switches (a running thread preempted) depend on the machine's load and are shown apart.
#include "benchsupport.h"
#include "verdict.h"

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

#include <unistd.h>

using namespace orvane::bench;

namespace
{

struct Switches {
    qint64 voluntary = 0;
    qint64 involuntary = 0;
    qint64 ticks = 0; // user plus system CPU time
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
        const QByteArray stat = readProc(tasks + '/' + tid + QStringLiteral("/stat"));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        s.ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
        const QString name =
            QString::fromUtf8(readProc(tasks + '/' + tid + QStringLiteral("/comm"))).trimmed();
        out.insert(tid + ' ' + name, s);
    }
    return out;
}

struct Idle {
    double wakeups = 0;
    double involuntary = 0;
    double cpuPercent = 0;
    QString table; // per thread
};

// The process's wake-ups and CPU over seconds of its idling.
Idle measure(qint64 pid, int seconds)
{
    const auto before = sample(pid);
    const qint64 ticksBefore = cpuTicks(pid);
    QElapsedTimer clock;
    clock.start();
    idleFor(seconds * 1000);
    const auto after = sample(pid);
    const qint64 ticksAfter = cpuTicks(pid);
    const double elapsed = clock.nsecsElapsed() / 1e9;

    Idle idle;
    QTextStream table(&idle.table);
    table << QStringLiteral("  %1 %2 %3 %4\n")
                 .arg(QStringLiteral("thread"), -32)
                 .arg(QStringLiteral("wakeups/s"), 10)
                 .arg(QStringLiteral("involuntary/s"), 14)
                 .arg(QStringLiteral("CPU %"), 8);
    const double tick = double(::sysconf(_SC_CLK_TCK));
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const Switches start = before.value(it.key());
        const double v = (it->voluntary - start.voluntary) / elapsed;
        const double n = (it->involuntary - start.involuntary) / elapsed;
        idle.wakeups += v;
        idle.involuntary += n;
        const double cpu = (it->ticks - start.ticks) / tick / elapsed * 100;
        if (v > 0.05 || n > 0.05 || cpu > 0)
            table << QStringLiteral("  %1 %2 %3 %4\n")
                         .arg(it.key(), -32)
                         .arg(v, 10, 'f', 2)
                         .arg(n, 14, 'f', 2)
                         .arg(cpu, 8, 'f', 3);
    }
    idle.cpuPercent = double(ticksAfter - ticksBefore) / tick / elapsed * 100;
    return idle;
}

// The goal, for orvane alone and for what it takes beyond the bare window.
constexpr double kWakeupsGoal = 5;
constexpr double kCpuGoal = 0.1; // %

QString judged(double wakeups, double cpuPercent)
{
    return QStringLiteral("goal under %1 wakeups/s and under %2 % CPU: %3")
        .arg(kWakeupsGoal, 0, 'f', 0)
        .arg(kCpuGoal, 0, 'f', 1)
        .arg(QLatin1String(verdict(wakeups < kWakeupsGoal && cpuPercent < kCpuGoal)));
}

QString line(const QString &what, const Idle &idle)
{
    return QStringLiteral("%1 %2 wakeups/s (%3 involuntary/s), CPU %4 %\n")
        .arg(what, -40)
        .arg(idle.wakeups, 7, 'f', 2)
        .arg(idle.involuntary, 0, 'f', 2)
        .arg(idle.cpuPercent, 0, 'f', 3);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Wake-ups per second and CPU of an idle orvane."));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Idle stretch measured."),
                                     QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption settle(QStringLiteral("settle"), QStringLiteral("Start-up left out first."),
                                    QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption binary(QStringLiteral("binary"), QStringLiteral("The orvane to measure."),
                                    QStringLiteral("path"), QStringLiteral(ORVANE_BINARY_PATH));
    const QCommandLineOption noTour(QStringLiteral("no-tour"),
                                    QStringLiteral("Leave out the stretch after every page."));
    parser.addOptions({seconds, settle, binary, noTour});
    parser.process(app);
    const int settleS = parser.value(settle).toInt();
    const int stretchS = parser.value(seconds).toInt();

    orvane::test::PrivateXServer xserver;
    if (!startXServer(xserver))
        return 1;
    const QString display = xserver.display();
    QTextStream out(stdout);

    // A program as a new user starts it, asked to draw with renderer, idle after settleS; *drew: the
    // renderer it drew with.
    auto atStart = [&](const QString &program, Renderer renderer, Idle *idle, Renderer *drew) {
        NewUserProgram run;
        if (!run.start(program, display, false, renderer))
            return false;
        idleFor(settleS * 1000);
        *drew = rendererOf(run.pid());
        *idle = measure(run.pid(), stretchS);
        return run.running();
    };

    // orvane chooses its renderer; the bare window is asked for the same one.
    Idle bare, start, toured;
    Renderer chosen = Renderer::Unknown, bareDrew = Renderer::Unknown;
    if (!atStart(parser.value(binary), Renderer::Unknown, &start, &chosen) ||
        !atStart(QStringLiteral(ORVANE_BAREWINDOW_PATH), chosen, &bare, &bareDrew)) {
        std::fprintf(stderr, "a program ended during the measurement\n");
        return 1;
    }
    if (bareDrew != chosen) {
        std::fprintf(stderr, "the bare window drew with the %s renderer, orvane with %s\n",
                     rendererName(bareDrew), rendererName(chosen));
        return 1;
    }
    out << QStringLiteral("idle %1 s after %2 s of start-up, both drawing with the %3 renderer\n")
               .arg(stretchS)
               .arg(settleS)
               .arg(QLatin1String(rendererName(chosen)));
    out << line(QStringLiteral("bare window at start"), bare);
    out << line(QStringLiteral("orvane at start"), start) << start.table;
    out.flush();

    bool tourMeasured = false;
    if (!parser.isSet(noTour)) {
        TourHost host;
        if (!host.reachHome(QStringLiteral(ORVANE_TOURHOST_PATH), display))
            return 1;
        const QString done = host.tour();
        if (done.isEmpty())
            return 1;
        idleFor(settleS * 1000);
        toured = measure(host.pid(), stretchS);
        tourMeasured = true;
        out << line(QStringLiteral("orvane after every page (") + done + ')', toured) << toured.table;
    }

    const double moreWakeups = start.wakeups - bare.wakeups;
    const double moreCpu = start.cpuPercent - bare.cpuPercent;
    out << QStringLiteral("against the bare window: %1 more wakeups/s, %2 more CPU % at start (%3)\n")
               .arg(moreWakeups, 0, 'f', 2)
               .arg(moreCpu, 0, 'f', 3)
               .arg(judged(moreWakeups, moreCpu));
    out << QStringLiteral("orvane at start: %1\n").arg(judged(start.wakeups, start.cpuPercent));
    if (tourMeasured)
        out << QStringLiteral("orvane after every page: %1\n").arg(judged(toured.wakeups, toured.cpuPercent));
    out.flush();
    return everyFigure();
}
