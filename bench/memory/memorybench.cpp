// Memory of orvane against a bare Qt Quick window drawn by the same renderer, each started as a new
// user on a private X server, in interleaved rounds: orvane after 10 s at home, then the same window
// driven through every page (the page tour) and back home for 10 s, against its own figure at home.
// Resident memory counts the pages of the libraries, fonts and code a process has touched, which the
// kernel keeps while it has room; anonymous memory (heaps, the script engine, pictures) is what the
// program itself holds, so the tour is judged on it.
#include "benchsupport.h"
#include "verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace orvane::bench;

namespace
{

constexpr double kHomeGoal = 1.5;   // resident at home, against the bare window
constexpr double kTourGoalMb = 5.0; // anonymous growth after every page, either way

struct Resident {
    double rssMb = -1;
    double anonMb = -1;
    Renderer renderer = Renderer::Unknown;
};

Resident resident(qint64 pid)
{
    return {statusKb(pid, "VmRSS") / 1024.0, statusKb(pid, "RssAnon") / 1024.0, rendererOf(pid)};
}

// A program as a new user starts it, asked to draw with renderer: its memory after settleMs.
Resident startAndSettle(const QString &program, const QString &display, int settleMs, Renderer renderer)
{
    NewUserProgram run;
    if (!run.start(program, display, false, renderer))
        return {};
    idleFor(settleMs);
    return run.running() ? resident(run.pid()) : Resident{};
}

QString signedMb(double mb)
{
    return (mb >= 0 ? QStringLiteral("+") : QString()) + QString::number(mb, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Resident memory of orvane against a bare Qt Quick window."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds at home."),
                                    QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption tours(QStringLiteral("tours"), QStringLiteral("Rounds through every page."),
                                   QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption settle(QStringLiteral("settle"),
                                    QStringLiteral("Seconds at home before a reading."), QStringLiteral("N"),
                                    QStringLiteral("10"));
    const QCommandLineOption binary(QStringLiteral("binary"), QStringLiteral("The orvane to measure."),
                                    QStringLiteral("path"), QStringLiteral(ORVANE_BINARY_PATH));
    parser.addOptions({rounds, tours, settle, binary});
    parser.process(app);
    const int settleMs = parser.value(settle).toInt() * 1000;

    orvane::test::PrivateXServer xserver;
    if (!startXServer(xserver))
        return 1;
    const QString display = xserver.display();
    QTextStream out(stdout);

    QVector<double> bare, bareAnon, home, homeAnon;
    for (int round = 1; round <= parser.value(rounds).toInt(); ++round) {
        // orvane chooses its renderer; the bare window is asked for the same one.
        const Resident o = startAndSettle(parser.value(binary), display, settleMs, Renderer::Unknown);
        const Resident b =
            startAndSettle(QStringLiteral(ORVANE_BAREWINDOW_PATH), display, settleMs, o.renderer);
        if (b.rssMb < 0 || o.rssMb < 0) {
            std::fprintf(stderr, "a program ended before its reading\n");
            return 1;
        }
        if (b.renderer != o.renderer) {
            std::fprintf(stderr, "the bare window drew with the %s renderer, orvane with %s\n",
                         rendererName(b.renderer), rendererName(o.renderer));
            return 1;
        }
        if (round == 1)
            out << QStringLiteral("both draw with the %1 renderer\n")
                       .arg(QLatin1String(rendererName(o.renderer)));
        bare << b.rssMb;
        bareAnon << b.anonMb;
        home << o.rssMb;
        homeAnon << o.anonMb;
        out << QStringLiteral(
                   "round %1 bare window %2 MB (%3 MB anonymous), orvane at home %4 MB (%5 MB anonymous)\n")
                   .arg(round)
                   .arg(b.rssMb, 0, 'f', 1)
                   .arg(b.anonMb, 0, 'f', 1)
                   .arg(o.rssMb, 0, 'f', 1)
                   .arg(o.anonMb, 0, 'f', 1);
        out.flush();
    }

    QVector<double> tourHome, tourAfter, tourGrowth; // anonymous MB
    for (int round = 1; round <= parser.value(tours).toInt(); ++round) {
        TourHost host;
        if (!host.reachHome(QStringLiteral(ORVANE_TOURHOST_PATH), display))
            return 1;
        idleFor(settleMs);
        const Resident before = resident(host.pid());
        const QString toured = host.tour();
        if (toured.isEmpty())
            return 1;
        idleFor(settleMs);
        const Resident after = resident(host.pid());
        tourHome << before.anonMb;
        tourAfter << after.anonMb;
        tourGrowth << after.anonMb - before.anonMb;
        out << QStringLiteral(
                   "tour %1 (%2): at home %3 MB (%4 MB anonymous), after every page and %5 s at home "
                   "%6 MB (%7 MB anonymous), anonymous %8 MB\n")
                   .arg(round)
                   .arg(toured)
                   .arg(before.rssMb, 0, 'f', 1)
                   .arg(before.anonMb, 0, 'f', 1)
                   .arg(settleMs / 1000)
                   .arg(after.rssMb, 0, 'f', 1)
                   .arg(after.anonMb, 0, 'f', 1)
                   .arg(signedMb(tourGrowth.last()));
        out.flush();
    }

    const double ratio = median(home) / median(bare);
    out << QStringLiteral(
               "median: bare window %1 MB (%2 MB anonymous), orvane at home %3 MB (%4 MB anonymous)\n")
               .arg(median(bare), 0, 'f', 1)
               .arg(median(bareAnon), 0, 'f', 1)
               .arg(median(home), 0, 'f', 1)
               .arg(median(homeAnon), 0, 'f', 1);
    out << QStringLiteral("at home %1x the bare window (goal <= %2x: %3)\n")
               .arg(ratio, 0, 'f', 2)
               .arg(kHomeGoal, 0, 'f', 1)
               .arg(QLatin1String(verdict(ratio <= kHomeGoal)));
    if (!tourGrowth.isEmpty()) {
        const double growth = median(tourGrowth);
        out << QStringLiteral("after every page: median %1 MB anonymous against %2 MB at home, %3 MB "
                              "(goal within %4 MB: %5)\n")
                   .arg(median(tourAfter), 0, 'f', 1)
                   .arg(median(tourHome), 0, 'f', 1)
                   .arg(signedMb(growth))
                   .arg(kTourGoalMb, 0, 'f', 0)
                   .arg(QLatin1String(verdict(qAbs(growth) <= kTourGoalMb)));
    }
    out.flush();
    return everyFigure();
}
