// Times the cross-screen switch the way a hand makes it: on an X server of its own (1920x1080), the
// pointer is put on the right edge and pushed 80 times with XTest (orvane-xpush); the cross-screen
// manager of the first PC of two (tests/support/scenarios/cross-a.json, offline mode) then switches
// the mouse to the second. Each round is timed from the 80th push to the "setCurrentDeviceId" line
// of the device journal, both on CLOCK_MONOTONIC in whole milliseconds; prints every round, then
// the median and the maximum, each judged.
#include "verdict.h"

#include "core/clock.h"
#include "core/configengine.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/mscrossscreenmanager.h"
#include "platform/os/pointermotionsourcex11.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "platform/tolvodevice/virtualdevices.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// A switch within one frame at 60 Hz is one the hand cannot tell from a single screen; the slowest
// round may take three.
constexpr qint64 medianGoalMs = 16;
constexpr qint64 maximumGoalMs = 50;

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        spin(2);
    }
    return true;
}

// Runs orvane-xpush without blocking the event loop the manager needs; its output, or empty.
QByteArray xpush(const QString &display, const QStringList &args)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    process.start(QStringLiteral(ORVANE_XPUSH_PATH), QStringList{"--display", display} + args);
    if (!process.waitForStarted(5000))
        return {};
    if (process.state() == QProcess::Running)
        loop.exec();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

qint64 lastPushMs(const QByteArray &output)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    const QList<QByteArray> fields = lines.isEmpty() ? QList<QByteArray>() : lines.last().split(' ');
    return fields.size() == 3 && fields.first() == "push" ? fields.at(2).toLongLong() : -1;
}

class XServer
{
public:
    ~XServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The server picks a free display itself and writes its number on -displayfd: a number chosen
    // here could be taken, and a server still starting would then answer for another.
    QString start()
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_process.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                                     "-screen", "0", "1920x1080x24"});
            if (!m_process.waitForStarted(10000))
                return {};
            while (!m_process.canReadLine() && m_process.waitForReadyRead(20000)) {
            }
            const QByteArray number = m_process.readLine().trimmed();
            if (!number.isEmpty())
                return QStringLiteral(":") + QString::fromLatin1(number);
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return {};
    }

private:
    QProcess m_process;
};
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.path() + "/" + name));
    qputenv("HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"rounds", "switches to time", "n", "20"});
    parser.addOption({"interval-ms", "time between two pushes", "ms", "2"});
    parser.process(app);
    const int rounds = qMax(1, parser.value("rounds").toInt());
    const QString interval = QString::number(qMax(0, parser.value("interval-ms").toInt()));

    XServer server;
    const QString display = server.start();
    if (display.isEmpty()) {
        std::fprintf(stderr, "crossscreenbench: no X server started\n");
        return 1;
    }

    VirtualDevices::keepJournal(true);
    qputenv("ORVANE_DEVICE_SCENARIO", ORVANE_CROSS_SCENARIO);
    if (!VirtualDevices::loadScenario(QStringLiteral(ORVANE_CROSS_SCENARIO))) {
        std::fprintf(stderr, "crossscreenbench: the scenario cannot be read\n");
        return 1;
    }
    QSharedPointer<BaseDevice> mouse;
    for (const QVariant &v : QueryDevice(1).getDeviceList()) {
        const QVariantMap entry = v.toMap();
        if (entry.value("path").toString() != QLatin1String("sim/ms1"))
            continue;
        const QString connectType = entry.value("connectType").toString();
        mouse = BaseDevice::share(DeviceFactory::getDevice(entry.value("name").toString(), connectType));
        if (mouse && !mouse->openDevice(entry.value("path").toString(), QString(), QString(), connectType))
            mouse.clear();
    }
    if (!mouse) {
        std::fprintf(stderr, "crossscreenbench: no mouse in the scenario\n");
        return 1;
    }

    ConfigEngine config;
    config.setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")},
                        {QStringLiteral("AppVersion"), QStringLiteral("1.0.0")}});
    config.setValue(QStringLiteral("isLanMode"), QStringLiteral("false"));
    auto source = std::make_shared<PointerMotionSourceX11>(display.toLocal8Bit());
    // The server says its number once it listens; on a loaded machine give it a moment more.
    if (!spinUntil([&] { return !source->monitors().isEmpty(); }, 5000)) {
        std::fprintf(stderr, "crossscreenbench: the X server %s does not answer\n", qPrintable(display));
        return 1;
    }
    // The LAN clipboard the manager drives, with a key pair of its own (offline mode shares nothing).
    QTemporaryDir keys;
    KCloudClipboard session(QSharedPointer<LanKeyring>::create(keys.path()), Clock::system());
    KCloudClipboardMgr facade(&session, Clock::system());
    MsCrossScreenManager manager(nullptr, nullptr, mouse.data(), nullptr, &config, source, &facade);

    QVariantList rfBuffer;
    for (const quint32 rf : mouse->getDeviceRFBuffer(32))
        rfBuffer << rf;
    QVariantList order;
    for (const qint32 id : mouse->getDeviceArray())
        order << id;
    manager.slot_msCrossInfoChanged({{"rfBuffer", rfBuffer},
                                     {"deviceArray", order},
                                     {"currentID", mouse->getCurrentDeviceId()},
                                     {"dgRF", mouse->getDeviceRF()}});
    if (!manager.isCrossScreenEnabled() || !spinUntil([&] { return source->isInstalled(); }, 3000)) {
        std::fprintf(stderr, "crossscreenbench: cross-screen did not switch on\n");
        return 1;
    }

    QVector<qint64> times;
    for (int round = 1; round <= rounds; ++round) {
        xpush(display, {"--warp", "960,540", "--count", "0", "--interval-ms", "0"});
        spin(300); // the dwell of the last round has ended
        VirtualDevices::clearJournal();
        const QByteArray output =
            xpush(display, {"--warp", "1919,540", "--count", "80", "--interval-ms", interval});
        const qint64 pushed = lastPushMs(output);
        qint64 switched = -1;
        spinUntil(
            [&] {
                for (const QJsonObject &line : VirtualDevices::journal()) {
                    if (line.value("op").toString() == QLatin1String("setCurrentDeviceId")) {
                        switched = static_cast<qint64>(line.value("t").toDouble());
                        return true;
                    }
                }
                return false;
            },
            2000);
        if (pushed < 0 || switched < 0) {
            std::printf("round %d: no switch\n", round);
            continue;
        }
        times << switched - pushed;
        std::printf("round %d: %lld ms\n", round, static_cast<long long>(switched - pushed));
        std::fflush(stdout);
    }
    using orvane::bench::verdict;
    std::printf("switches: %d of %d (goal: every one: %s)\n", int(times.size()), rounds,
                verdict(times.size() == rounds));
    if (times.isEmpty())
        return orvane::bench::everyFigure();
    std::sort(times.begin(), times.end());
    const qint64 median = times.size() % 2
                              ? times.at(times.size() / 2)
                              : (times.at(times.size() / 2 - 1) + times.at(times.size() / 2)) / 2;
    std::printf("from the 80th push to setCurrentDeviceId: median %lld ms (goal <= %lld ms: %s)\n",
                static_cast<long long>(median), static_cast<long long>(medianGoalMs),
                verdict(median <= medianGoalMs));
    std::printf("from the 80th push to setCurrentDeviceId: maximum %lld ms (goal <= %lld ms: %s)\n",
                static_cast<long long>(times.last()), static_cast<long long>(maximumGoalMs),
                verdict(times.last() <= maximumGoalMs));
    return orvane::bench::everyFigure();
}
