// Times settings calls the way a page makes them: a temporary home and the default scenario, the
// mouse "JX230" opened with the managers of its session entry, and QML calling
// ms_dpi_manager.setCurrentDpiLevel(1), (2), (1), ..., then ms_parameter_manager.setMotionSync(1), (0),
// (1), ..., then ms_remap_manager.onCharControlClicked with the "Fire button" and "Sniper button" palette
// controls in turn on the selected right button. Each call is timed from the QML call to the arrival of
// its journal line, read from a pipe that ORVANE_DEVICE_JOURNAL names, on the bench's own clock (the
// journal's "t" is whole milliseconds). The goal is a median under 2 ms.
#include "config/configmanager.h"
#include "config/msconfigmanager.h"
#include "core/promptmanager.h"
#include "device/pointercenter.h"
#include "device/sessionmanagertable.h"
#include "mouse/mousesession.h"
#include "mouse/msdpimanager.h"
#include "mouse/msremapmanager.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "tasks/readdatahandler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

namespace
{
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads the journal pipe line by line and stamps each timed write's line as it arrives.
class JournalReader : public QThread
{
public:
    explicit JournalReader(const QString &path) : m_path(path) {}

    // The arrival time of the next line, or -1 after timeoutMs.
    qint64 next(int timeoutMs)
    {
        if (!m_arrived.tryAcquire(1, timeoutMs))
            return -1;
        QMutexLocker lock(&m_mutex);
        return m_times.at(m_taken++);
    }

protected:
    void run() override
    {
        QFile pipe(m_path);
        if (!pipe.open(QIODevice::ReadOnly))
            return;
        // A read on the pipe blocks until the journal writes; an empty one is its end.
        while (true) {
            const QByteArray line = pipe.readLine();
            if (line.isEmpty())
                break;
            if (!line.contains("\"op\":\"setCurDpiLevel\"") && !line.contains("\"op\":\"setMotionSync\"") &&
                !line.contains("\"op\":\"setKeyInfo\""))
                continue;
            const qint64 at = nowNs();
            {
                QMutexLocker lock(&m_mutex);
                m_times.push_back(at);
            }
            m_arrived.release();
        }
    }

private:
    QString m_path;
    QMutex m_mutex;
    std::vector<qint64> m_times;
    size_t m_taken = 0;
    QSemaphore m_arrived;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values.at(at);
}

QSharedPointer<BaseDevice> openMouse(const QString &name)
{
    for (const QVariant &v : QueryDevice(1).getDeviceList()) {
        const QVariantMap entry = v.toMap();
        if (entry.value("name").toString() != name)
            continue;
        const QString connectType = entry.value("connectType").toString();
        QSharedPointer<BaseDevice> device = BaseDevice::share(DeviceFactory::getDevice(name, connectType));
        if (device &&
            device->openDevice(entry.value("path").toString(), entry.value("path_report").toString(),
                               entry.value("serial").toString(), connectType))
            return device;
    }
    return {};
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    qunsetenv("ORVANE_DEVICE_SCENARIO");
    const QString pipePath = home.path() + QStringLiteral("/journal.pipe");
    if (mkfifo(QFile::encodeName(pipePath).constData(), 0600) != 0) {
        std::fprintf(stderr, "cannot make the journal pipe\n");
        return 1;
    }
    qputenv("ORVANE_DEVICE_JOURNAL", QFile::encodeName(pipePath));

    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Time from a QML settings call to the device."));
    parser.addHelpOption();
    const QCommandLineOption calls(QStringLiteral("calls"), QStringLiteral("Calls timed."),
                                   QStringLiteral("N"), QStringLiteral("400"));
    parser.addOption(calls);
    parser.process(app);
    const int count = qMax(10, parser.value(calls).toInt());

    // The reader opens the pipe first; the library's journal opening it for writing meets it.
    JournalReader reader(pipePath);
    reader.start();

    PointerCenter::instance()->registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
    MouseSession::registerManagers();
    VirtualDevices::presentDevices(); // starts the library on the built-in scenario
    QSharedPointer<BaseDevice> device = openMouse(QStringLiteral("JX230"));
    if (!device) {
        std::fprintf(stderr, "JX230 is not in the scenario\n");
        return 1;
    }

    ReadDataHandler tasks;
    tasks.start();
    tasks.setDevice(device.data());
    PointerCenter::instance()->createConfigManager(1, QStringLiteral("JX230"), 0, &tasks);
    PointerCenter::instance()->configManager()->createDeviceConfig(QStringLiteral("Default"));

    PromptManager prompt;
    SessionServices services;
    services.device = device.data();
    services.prompt = &prompt;
    services.tasks = &tasks;
    services.deviceName = QStringLiteral("JX230");
    services.connectType = QStringLiteral("wireless");
    SessionManagerSet managers;
    SessionManagerTable::find(1, services.deviceName)(services, managers);
    const QList<QMetaObject::Connection> pairings = managers.connectPairings();
    MSDpiManager *dpi = nullptr;
    QQmlEngine engine;
    for (const auto &published : managers.published()) {
        engine.rootContext()->setContextProperty(published.first, published.second);
        if (published.first == QLatin1String("ms_dpi_manager"))
            dpi = qobject_cast<MSDpiManager *>(published.second);
    }
    if (!dpi)
        return 1;

    // The page's load: limits, then the level list from the task engine.
    dpi->loadInfo();
    QElapsedTimer wait;
    wait.start();
    while (dpi->dpiModel()->rowCount() < 3 && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (dpi->dpiModel()->rowCount() < 3) {
        std::fprintf(stderr, "the level list did not arrive\n");
        return 1;
    }

    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { function call(level) { return "
                      "ms_dpi_manager.setCurrentDpiLevel(level) } }",
                      QUrl());
    QObject *page = component.create();
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    std::vector<double> toJournal;
    std::vector<double> toReturn;
    for (int i = 0; i < count; ++i) {
        QVariant result;
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(page, "call", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, 1 + i % 2));
        const qint64 returned = nowNs();
        const qint64 arrived = reader.next(1000);
        if (!result.toBool() || arrived < 0) {
            std::fprintf(stderr, "call %d: no answer\n", i);
            return 1;
        }
        toJournal.push_back((arrived - start) / 1e6);
        toReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }

    auto report = [](const char *what, int n, const std::vector<double> &journal,
                     const std::vector<double> &returned) {
        const double median = percentile(journal, 0.5);
        std::printf("%s from QML, %d calls\n", what, n);
        std::printf("  to the journal line: median %.3f ms, 95th percentile %.3f ms\n", median,
                    percentile(journal, 0.95));
        std::printf("  call to return:      median %.3f ms, 95th percentile %.3f ms\n",
                    percentile(returned, 0.5), percentile(returned, 0.95));
        std::printf("  goal: median under 2 ms: %s\n", median < 2.0 ? "met" : "missed");
    };
    report("setCurrentDpiLevel", count, toJournal, toReturn);

    // Motion sync as the parameter page's toggle sends it.
    QQmlComponent toggle(&engine);
    toggle.setData("import QtQml 2.15\nQtObject { function call(state) { "
                   "ms_parameter_manager.setMotionSync(state) } }",
                   QUrl());
    QObject *parameterPage = toggle.create();
    if (!parameterPage) {
        std::fprintf(stderr, "%s\n", qPrintable(toggle.errorString()));
        return 1;
    }
    std::vector<double> syncToJournal;
    std::vector<double> syncToReturn;
    for (int i = 0; i < count; ++i) {
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(parameterPage, "call", Q_ARG(QVariant, (i + 1) % 2));
        const qint64 returned = nowNs();
        const qint64 arrived = reader.next(1000);
        if (arrived < 0) {
            std::fprintf(stderr, "motion sync call %d: no journal line\n", i);
            return 1;
        }
        syncToJournal.push_back((arrived - start) / 1e6);
        syncToReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }
    report("setMotionSync", count, syncToJournal, syncToReturn);
    delete parameterPage;

    // A button assignment: the page's key items and two palette controls, the right button selected.
    MSRemapManager *remap = nullptr;
    for (const auto &published : managers.published())
        if (published.first == QLatin1String("ms_remap_manager"))
            remap = qobject_cast<MSRemapManager *>(published.second);
    if (!remap)
        return 1;
    std::vector<std::unique_ptr<QQuickItem>> keyItems;
    for (int row = 0; row < remap->keyModel()->rowCount(); ++row) {
        keyItems.push_back(std::make_unique<QQuickItem>());
        keyItems.back()->setProperty("m_index", row);
        keyItems.back()->setProperty("state", QStringLiteral("default"));
        keyItems.back()->setProperty("keyFuncName", QString());
        remap->appendToItemList(keyItems.back().get());
    }
    QQuickItem fire;
    QQuickItem sniper;
    for (auto [control, code, alias] :
         {std::make_tuple(&fire, 2, "Fire button"), std::make_tuple(&sniper, 1, "Sniper button")}) {
        control->setProperty("code", code);
        control->setProperty("type", 51);
        control->setProperty("stype", 0);
        control->setProperty("mCode", 0);
        control->setProperty("alias", QString::fromLatin1(alias));
        control->setProperty("img", QString());
    }
    remap->loadInfo();
    wait.restart();
    while (keyItems.at(1)->property("keyFuncName").toString().isEmpty() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    remap->setCurrentIndex(1);
    QQmlComponent clicker(&engine);
    clicker.setData("import QtQml 2.15\nQtObject { function click(control) { "
                    "ms_remap_manager.onCharControlClicked(control) } }",
                    QUrl());
    QObject *palette = clicker.create();
    if (!palette)
        return 1;
    std::vector<double> assignToJournal;
    for (int i = 0; i < count; ++i) {
        QObject *control = i % 2 ? &sniper : &fire;
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(palette, "click", Q_ARG(QVariant, QVariant::fromValue(control)));
        const qint64 arrived = reader.next(1000);
        if (arrived < 0) {
            std::fprintf(stderr, "assignment %d: no answer\n", i);
            return 1;
        }
        assignToJournal.push_back((arrived - start) / 1e6);
        QCoreApplication::processEvents();
    }
    const double assignMedian = percentile(assignToJournal, 0.5);
    std::printf("button assignment (palette click) from QML, %d calls\n", count);
    std::printf("  to the journal line: median %.3f ms, 95th percentile %.3f ms\n", assignMedian,
                percentile(assignToJournal, 0.95));
    std::printf("  goal: median under 2 ms: %s\n", assignMedian < 2.0 ? "met" : "missed");

    delete palette;
    keyItems.clear();
    delete page;
    for (const QMetaObject::Connection &c : pairings)
        QObject::disconnect(c);
    for (const auto &published : managers.published())
        delete published.second.data();
    PointerCenter::instance()->createConfigManager(-1, QString(), 0, nullptr);
    tasks.setDevice(nullptr);
    device.reset();
    VirtualDevices::flush();
    // The reader waits on the pipe until the process ends.
    reader.terminate();
    reader.wait(1000);
    return 0;
}
