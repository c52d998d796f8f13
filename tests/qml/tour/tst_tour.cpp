#include "fwupdatetesting.h"
#include "owndisplay.h"
#include "pagetour.h"
#include "testhome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

// The tour of one scenario (qml.tour.<scenario>): one program start, every stop once, each handed to
// every walker. It fails only where the tour itself could not go; what the walkers found goes to
// <findings>/<walker>.json, read back by each walker's own test:
//     test_qml_tour -walker <name> <findings>/<name>.json
// ORVANE_TOUR_WALKERS=<name>,<name> runs only those walkers (all by default).
namespace
{
struct Findings {
    QJsonArray stops;
    double seconds = 0;
};

QString findingsFile(const QString &folder, const QString &walker)
{
    return folder + QLatin1Char('/') + walker + QStringLiteral(".json");
}

// What the scenario's "updateServer" ({"<firmware folder>": [version entries]}) says the update
// server answers the firmware checks with, served on 127.0.0.1 with archives that unpack; none
// without it. Sets *error when the server does not start.
std::unique_ptr<orvane::test::FirmwareServer> updateServerOf(const QString &scenario, QString *error)
{
    QFile file(scenario);
    const QJsonObject answers = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll())
                                                                     .object()
                                                                     .value(QStringLiteral("updateServer"))
                                                                     .toObject()
                                                               : QJsonObject();
    if (answers.isEmpty())
        return nullptr;
    auto server = std::make_unique<orvane::test::FirmwareServer>();
    bool served = server->isListening();
    for (auto folder = answers.constBegin(); served && folder != answers.constEnd(); ++folder) {
        const QJsonArray entries = folder.value().toArray();
        served = server->publish(folder.key(), entries);
        for (const QJsonValue &entry : entries) {
            const QJsonObject parts = entry.toObject();
            for (auto part = parts.constBegin(); served && part != parts.constEnd(); ++part) {
                if (part.key().endsWith(QLatin1String("URL")))
                    served = server->archive(folder.key(), part.value().toString());
            }
        }
    }
    if (!served)
        *error = QStringLiteral("the update server did not start");
    return server;
}
} // namespace

static const char *startedAgain();

class TestTour : public QObject
{
    Q_OBJECT

    std::unique_ptr<orvane::test::FirmwareServer> m_updateServer;
    std::unique_ptr<PageTour> m_tour;
    QVector<TourStop> m_stops;
    std::map<QString, std::unique_ptr<TourWalker>> m_walkers;
    std::map<QString, Findings> m_findings;
    QString m_folder;
    QString m_startError;

    void note(const QString &walker, const QString &stop, const QStringList &faults, double seconds)
    {
        Findings &findings = m_findings[walker];
        findings.stops.append(QJsonObject{{QStringLiteral("stop"), stop},
                                          {QStringLiteral("faults"), QJsonArray::fromStringList(faults)},
                                          {QStringLiteral("seconds"), seconds}});
        findings.seconds += seconds;
    }

    // Every walker that reads the stop, on the stop as the tour shows it.
    void walk(const TourStop &stop, QQuickItem *root)
    {
        // What the way in left, for every walker before any of them changes it.
        std::map<QString, QStringList> faults;
        std::map<QString, double> seconds;
        QVector<QString> order;
        for (const bool moves : {false, true}) {
            for (auto &[name, walker] : m_walkers) {
                if (walker->takes(stop) && walker->movesControls() == moves)
                    order << name;
            }
        }
        for (const QString &name : qAsConst(order)) {
            QElapsedTimer time;
            time.start();
            faults[name] = m_walkers[name]->opened(*m_tour, stop, root);
            seconds[name] = time.elapsed() / 1000.0;
            // A walker may close and open the stop again as a user does (the keyboard's way in and
            // out): the next one reads what shows then.
            if (QQuickItem *now = m_tour->current(stop))
                root = now;
        }
        for (const QString &name : qAsConst(order)) {
            if (QQuickItem *now = m_tour->current(stop))
                root = now;
            QElapsedTimer time;
            time.start();
            faults[name] << m_walkers[name]->visit(*m_tour, stop, root);
            note(name, stop.name, faults[name], seconds[name] + time.elapsed() / 1000.0);
        }
    }

    // A stop the tour could not show is the tour's failure, not a walker's: each walker that reads it
    // skips its row, naming why.
    void unreachable(const TourStop &stop, const QString &why)
    {
        for (auto &[name, walker] : m_walkers) {
            if (!walker->takes(stop))
                continue;
            Findings &findings = m_findings[name];
            findings.stops.append(QJsonObject{{QStringLiteral("stop"), stop.name},
                                              {QStringLiteral("faults"), QJsonArray()},
                                              {QStringLiteral("unreachable"), why},
                                              {QStringLiteral("seconds"), 0}});
        }
    }

    // Goes to the stop; a stop a loaded machine did not show in time (a click that landed while a
    // page faded, a device slow to answer) is tried once more from the home page.
    QQuickItem *show(const TourStop &stop)
    {
        if (QQuickItem *root = m_tour->visit(stop))
            return root;
        const QString first = m_tour->error();
        qInfo().noquote() << stop.name << QStringLiteral("not shown (%1): once more").arg(first);
        if (m_tour->goHome())
            if (QQuickItem *root = m_tour->visit(stop))
                return root;
        return nullptr;
    }

public:
    // Why the program did not start, or empty.
    QString startError() const { return m_startError; }

private slots:
    void initTestCase()
    {
        m_folder = qEnvironmentVariable("ORVANE_TOUR_FINDINGS");
        QVERIFY2(!m_folder.isEmpty(), "ORVANE_TOUR_FINDINGS names no folder");
        QStringList chosen = qEnvironmentVariable("ORVANE_TOUR_WALKERS").split(',', Qt::SkipEmptyParts);
        if (chosen.isEmpty())
            chosen = tourwalkers::names();
        // Findings of an earlier run never pass for this one's.
        QDir().mkpath(m_folder);
        for (const QString &name : tourwalkers::names())
            QFile::remove(findingsFile(m_folder, name));
        for (const QString &name : chosen) {
            auto walker = tourwalkers::make(name);
            QVERIFY2(walker, qPrintable(QStringLiteral("no walker ") + name));
            m_walkers[name] = std::move(walker);
        }

        const QString scenario = qEnvironmentVariable("ORVANE_TOUR_SCENARIO");
        QString serverError;
        m_updateServer = updateServerOf(scenario, &serverError);
        QVERIFY2(serverError.isEmpty(), qPrintable(serverError));
        m_tour = std::make_unique<PageTour>(scenario);
        m_tour->setUpdateOffered(m_updateServer != nullptr);
        if (!m_tour->start()) {
            m_startError = m_tour->error();
            const QString first = qEnvironmentVariable(startedAgain());
            QFAIL(qPrintable(
                QStringLiteral("the program did not start: ") + m_startError +
                (first.isEmpty() ? QString() : QStringLiteral(" (and before, once: %1)").arg(first))));
        }
        // en_US for every walker, whichever are chosen: faults read in English and measure alike.
        m_tour->setLanguage(1);
        for (auto &[name, walker] : m_walkers) {
            QElapsedTimer time;
            time.start();
            const QStringList faults = walker->begin(*m_tour);
            note(name, QStringLiteral("Start"), faults, time.elapsed() / 1000.0);
        }
        m_stops = m_tour->discover();
        QVERIFY(m_stops.size() > 2);
    }

    void everyStop_data()
    {
        QTest::addColumn<int>("stop");
        for (int i = 0; i < m_stops.size(); ++i)
            QTest::newRow(qPrintable(m_stops[i].name)) << i;
    }

    // The stop, then each pop-up it offers; a pop-up is closed with Escape before the next.
    void everyStop()
    {
        QFETCH(int, stop);
        const TourStop &page = m_stops[stop];
        QQuickItem *root = show(page);
        if (!root) {
            unreachable(page, m_tour->error());
            QFAIL(qPrintable(m_tour->error()));
        }
        walk(page, root);
        QStringList failures;
        for (const TourStop &popup : m_tour->popupsOf(page)) {
            QQuickItem *shown = show(popup);
            if (!shown) {
                unreachable(popup, m_tour->error());
                failures << popup.name + QStringLiteral(": ") + m_tour->error();
                continue;
            }
            walk(popup, shown);
            if (!m_tour->closePopup(popup))
                failures << popup.name + QStringLiteral(": ") + m_tour->error();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        for (auto &[name, findings] : m_findings) {
            QSaveFile file(findingsFile(m_folder, name));
            const QJsonObject all{{QStringLiteral("walker"), name},
                                  {QStringLiteral("seconds"), findings.seconds},
                                  {QStringLiteral("stops"), findings.stops}};
            if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(all).toJson()) < 0 ||
                !file.commit())
                qCritical() << "cannot write" << file.fileName();
            qInfo().noquote() << QStringLiteral("%1: %2 s over %3 stops")
                                     .arg(name)
                                     .arg(findings.seconds, 0, 'f', 1)
                                     .arg(findings.stops.size());
        }
        m_walkers.clear();
        m_tour.reset();
        m_updateServer.reset();
    }
};

// One walker's findings as a table of stops (the walker's own test).
class TestFindings : public QObject
{
    Q_OBJECT

    QString m_walker;
    QString m_file;
    QJsonObject m_findings;
    QVector<TourWalker::Expected> m_expected;

public:
    TestFindings(const QString &walker, const QString &file) : m_walker(walker), m_file(file) {}

private slots:
    void initTestCase()
    {
        auto walker = tourwalkers::make(m_walker);
        QVERIFY2(walker, qPrintable(QStringLiteral("no walker ") + m_walker));
        m_expected = walker->expected();
        QFile file(m_file);
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 qPrintable(m_file +
                            QStringLiteral(" is missing: the tour did not finish (its own test says why)")));
        m_findings = QJsonDocument::fromJson(file.readAll()).object();
        qInfo().noquote() << QStringLiteral("%1 took %2 s of the tour")
                                 .arg(m_walker)
                                 .arg(m_findings.value(QStringLiteral("seconds")).toDouble(), 0, 'f', 1);
    }

    void everyStop_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("unreachable");
        const QJsonArray stops = m_findings.value(QStringLiteral("stops")).toArray();
        QVERIFY(!stops.isEmpty());
        for (const QJsonValue &value : stops) {
            const QJsonObject stop = value.toObject();
            QStringList faults;
            for (const QJsonValue &fault : stop.value(QStringLiteral("faults")).toArray())
                faults << fault.toString();
            const QString name = stop.value(QStringLiteral("stop")).toString();
            QTest::newRow(qPrintable(name))
                << name << faults << stop.value(QStringLiteral("unreachable")).toString();
        }
    }

    // The faults of a stop, those kept open on purpose apart: they show as expected failures, with
    // what is missing.
    void everyStop()
    {
        QFETCH(QString, stop);
        QFETCH(QStringList, faults);
        QFETCH(QString, unreachable);
        if (!unreachable.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the tour could not show it (its own test fails for it): ") +
                             unreachable));
        QStringList open, kept, why;
        for (const QString &fault : qAsConst(faults)) {
            const TourWalker::Expected *known = nullptr;
            for (const TourWalker::Expected &expected : qAsConst(m_expected)) {
                if (QRegularExpression(expected.stop).match(stop).hasMatch() &&
                    QRegularExpression(expected.fault).match(fault).hasMatch()) {
                    known = &expected;
                    break;
                }
            }
            (known ? kept : open) << fault;
            if (known && !why.contains(known->why))
                why << known->why;
        }
        QVERIFY2(open.isEmpty(), qPrintable(QLatin1Char('\n') + open.join(QLatin1Char('\n'))));
        if (!kept.isEmpty()) {
            QEXPECT_FAIL("", qPrintable(why.join(QStringLiteral("; "))), Continue);
            QVERIFY2(kept.isEmpty(), qPrintable(QLatin1Char('\n') + kept.join(QLatin1Char('\n'))));
        }
    }
};

// The variable that tells a second start of the tour why the first did not start.
static const char *startedAgain()
{
    return "ORVANE_TOUR_STARTED_AGAIN";
}

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    if (argc >= 4 && qstrcmp(argv[1], "-walker") == 0) {
        QCoreApplication app(argc, argv);
        TestFindings findings(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        argv[3] = argv[0];
        return QTest::qExec(&findings, argc - 3, argv + 3);
    }
    orvane::test::isolateHome();
    orvane::test::OwnDisplay display;
    if (!display.start())
        return 1;
    // Pictures of the window as the software renderer draws them, the same on every machine.
    qputenv("QT_QUICK_BACKEND", "software");
    // The arguments as given, for a second start (QApplication takes its own out of argv).
    std::vector<std::string> given(argv, argv + argc);
    int result = 0;
    QString startError;
    {
        QApplication app(argc, argv);
        TestTour tour;
        result = QTest::qExec(&tour, argc, argv);
        startError = tour.startError();
    }
    display.stop();
    // A loaded machine may keep the first start from showing the window or its devices in time:
    // the whole tour once more in a fresh process (home, X server, devices), then what it says.
    const char *again = startedAgain();
    if (startError.isEmpty() || qEnvironmentVariableIsSet(again))
        return result;
    qInfo().noquote() << QStringLiteral("the program did not start (%1): once more").arg(startError);
    QDir(orvane::test::testHome()).removeRecursively();
    qputenv(again, startError.toLocal8Bit());
    // Run as a library loaded into the installed program (tests/install/walk), the program starts
    // with the library loaded again.
    Dl_info self{};
    char program[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (dladdr(reinterpret_cast<void *>(&startedAgain), &self) && self.dli_fname && length > 0 &&
        QFileInfo(QString::fromLocal8Bit(self.dli_fname)).canonicalFilePath() !=
            QFileInfo(QString::fromLocal8Bit(program, int(length))).canonicalFilePath())
        qputenv("LD_PRELOAD", self.dli_fname);
    std::vector<char *> args;
    for (std::string &arg : given)
        args.push_back(arg.data());
    args.push_back(nullptr);
    fflush(stdout);
    fflush(stderr);
    execv("/proc/self/exe", args.data());
    qCritical("the tour could not start again: %s", strerror(errno));
    return result;
}

#include "tst_tour.moc"
