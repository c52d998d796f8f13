// Times settings calls the way a page makes them, on a temporary home and the default scenario,
// each device opened with the managers of its session entry:
// - the mouse "JX230": QML calls ms_dpi_manager.setCurrentDpiLevel(1), (2), (1), ..., then
//   ms_parameter_manager.setMotionSync(1), (0), ..., then ms_remap_manager.onCharControlClicked with
//   the "Fire button" and "Sniper button" palette controls in turn on the selected right button;
// - the keyboard "Y45" on its travel page with W and A selected: QML calls
//   kb_travelDistance_manager.setTriggerTravel(100), (105), ... (a value the keys already hold
//   sends nothing, hence the alternation), then on its lighting page the brightness of "Breathing",
//   set and saved: kb_lighting_manager.setBrightness(40), (41), ... with saveLightMode(), then on its
//   remap page palette clicks F1, Esc, ... on the selected key Esc
//   (kb_remap_manager.onCharacterControlClicked).
// Each call is timed from the QML call to the arrival of its journal line, read from a pipe that
// ORVANE_DEVICE_JOURNAL names, on the bench's own clock (the journal's "t" is whole milliseconds),
// and to its return. The stored profile is written behind, as in the program (the system clock).
// The goal, for every call: the median under 0.5 ms and the 99th percentile under 2 ms, both to the
// call's return (the window waits for the whole call: device write, key labels and profile records)
// and to its journal line (the device has the value).
#include "config/configmanager.h"
#include "config/kbconfigmanager.h"
#include "config/msconfigmanager.h"
#include "core/clock.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/sessionmanagertable.h"
#include "keyboard/kblightingmanager.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/kbtraveldistancemanager.h"
#include "keyboard/keyboardsession.h"
#include "mouse/mousesession.h"
#include "mouse/msdpimanager.h"
#include "mouse/msremapmanager.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "verdict.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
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

// One journal line and when the bench read it (-1: none arrived in time).
struct JournalLine {
    qint64 at = -1;
    QJsonObject line;
};

// Reads the journal pipe line by line and stamps each line as it arrives.
class JournalReader : public QThread
{
public:
    explicit JournalReader(const QString &path) : m_path(path) {}

    // The next line whose "op" is op, dropping the lines before it; at is -1 after timeoutMs.
    JournalLine next(const QString &op, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        QMutexLocker lock(&m_mutex);
        while (true) {
            while (m_lines.empty()) {
                const qint64 left = timeoutMs - waited.elapsed();
                if (left <= 0 || !m_arrived.wait(&m_mutex, static_cast<unsigned long>(left)))
                    return {};
            }
            JournalLine line = m_lines.front();
            m_lines.pop_front();
            if (line.line.value(QStringLiteral("op")).toString() == op)
                return line;
        }
    }

protected:
    void run() override
    {
        QFile pipe(m_path);
        if (!pipe.open(QIODevice::ReadOnly))
            return;
        // A read on the pipe blocks until the journal writes; an empty one is its end.
        while (true) {
            const QByteArray text = pipe.readLine();
            if (text.isEmpty())
                break;
            JournalLine line;
            line.at = nowNs();
            line.line = QJsonDocument::fromJson(text).object();
            QMutexLocker lock(&m_mutex);
            m_lines.push_back(line);
            m_arrived.wakeAll();
        }
    }

private:
    QString m_path;
    QMutex m_mutex;
    QWaitCondition m_arrived;
    std::deque<JournalLine> m_lines;
};

// Waits for a line the window's thread causes, keeping its events running meanwhile.
JournalLine awaitLine(JournalReader &reader, const QString &op, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const JournalLine line = reader.next(op, 10);
        if (line.at >= 0)
            return line;
    }
    return {};
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values.at(at);
}

struct Figures {
    std::vector<double> toJournal;
    std::vector<double> toReturn;
};

// One figure of a call and its verdict: median under 0.5 ms and 99th percentile under 2 ms.
void printFigure(const char *what, const std::vector<double> &ms)
{
    const double median = percentile(ms, 0.5);
    const double p99 = percentile(ms, 0.99);
    std::printf("  %-20s median %.3f ms, 99th percentile %.3f ms: %s\n", what, median, p99,
                orvane::bench::verdict(median < 0.5 && p99 < 2.0));
}

// The goal holds for both: the call's return is what the window waits for, the journal line when the
// device has the value.
void printFigures(const char *call, const Figures &figures)
{
    std::printf("%s from QML, %zu calls (goal: median under 0.5 ms and 99th percentile under 2 ms)\n", call,
                figures.toJournal.size());
    printFigure("to the journal line:", figures.toJournal);
    printFigure("call to return:", figures.toReturn);
}

QSharedPointer<BaseDevice> openDevice(const QString &name)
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

// What the program builds once for every session: the stored profiles with the keyboard and
// mouse converters, the keyboard and mouse session entries and the export/import runner.
struct DeviceSide {
    DeviceSide()
    {
        converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
        converters.registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
        registerKeyboardSession(sessions);
        MouseSession::registerManagers(sessions);
    }

    DeviceConfigEngine profiles{Clock::system()};
    ConfigConverters converters{profiles};
    SessionManagerTable sessions;
    TaskInitializer runner;
};

// A device opened with the managers of its session entry and its profile "Default".
class Session
{
public:
    Session(DeviceSide &side, int type, const QString &name, const QString &connectType, QQuickView *view)
        : m_side(side), m_tasks(side.runner)
    {
        m_device = openDevice(name);
        if (!m_device)
            return;
        m_tasks.start();
        m_tasks.setDevice(m_device.data());
        side.converters.createConfigManager(type, name, 0, &m_tasks);
        side.converters.configManager()->createDeviceConfig(QStringLiteral("Default"));
        SessionServices services;
        services.view = view;
        services.device = m_device.data();
        services.prompt = &m_prompt;
        services.tasks = &m_tasks;
        services.deviceName = name;
        services.connectType = connectType;
        services.converters = &side.converters;
        const SessionManagerTable::Factory factory = side.sessions.find(type, name);
        if (!factory)
            return;
        factory(services, m_managers);
        m_pairings = m_managers.connectPairings();
        m_open = true;
    }

    ~Session()
    {
        for (const QMetaObject::Connection &c : qAsConst(m_pairings))
            QObject::disconnect(c);
        for (const auto &published : m_managers.published())
            delete published.second.data();
        // The keyboard's key caps go as deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_side.converters.createConfigManager(-1, QString(), 0, nullptr);
        m_tasks.setDevice(nullptr);
    }

    bool isOpen() const { return m_open; }

    template <typename Manager> Manager *publish(QQmlEngine &engine, const QString &name) const
    {
        Manager *found = nullptr;
        for (const auto &published : m_managers.published()) {
            engine.rootContext()->setContextProperty(published.first, published.second);
            if (published.first == name)
                found = qobject_cast<Manager *>(published.second);
        }
        return found;
    }

private:
    DeviceSide &m_side;
    QSharedPointer<BaseDevice> m_device;
    ReadDataHandler m_tasks;
    PromptManager m_prompt;
    SessionManagerSet m_managers;
    QList<QMetaObject::Connection> m_pairings;
    bool m_open = false;
};

QObject *makeCaller(QQmlEngine &engine, const QByteArray &call)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { function call(value) { return " + call + "(value) } }",
                      QUrl());
    QObject *caller = component.create();
    if (!caller)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return caller;
}

struct MouseFigures {
    Figures dpi;
    Figures motionSync;
    Figures assignment;
};

bool runMouse(DeviceSide &side, JournalReader &reader, int count, MouseFigures &mouse)
{
    Session session(side, MsConfigManager::deviceType, QStringLiteral("JX230"), QStringLiteral("wireless"),
                    nullptr);
    if (!session.isOpen()) {
        std::fprintf(stderr, "JX230 is not in the scenario\n");
        return false;
    }
    QQmlEngine engine;
    MSDpiManager *dpi = session.publish<MSDpiManager>(engine, QStringLiteral("ms_dpi_manager"));
    if (!dpi)
        return false;

    // The page's load: limits, then the level list from the task engine.
    dpi->loadInfo();
    QElapsedTimer wait;
    wait.start();
    while (dpi->dpiModel()->rowCount() < 3 && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (dpi->dpiModel()->rowCount() < 3) {
        std::fprintf(stderr, "the level list did not arrive\n");
        return false;
    }

    QScopedPointer<QObject> page(makeCaller(engine, "ms_dpi_manager.setCurrentDpiLevel"));
    if (!page)
        return false;
    for (int i = 0; i < count; ++i) {
        QVariant result;
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(page.data(), "call", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, 1 + i % 2));
        const qint64 returned = nowNs();
        const qint64 arrived = reader.next(QStringLiteral("setCurDpiLevel"), 1000).at;
        if (!result.toBool() || arrived < 0) {
            std::fprintf(stderr, "setCurrentDpiLevel call %d: no answer\n", i);
            return false;
        }
        mouse.dpi.toJournal.push_back((arrived - start) / 1e6);
        mouse.dpi.toReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }

    // Motion sync as the parameter page's toggle sends it.
    QScopedPointer<QObject> toggle(makeCaller(engine, "ms_parameter_manager.setMotionSync"));
    if (!toggle)
        return false;
    for (int i = 0; i < count; ++i) {
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(toggle.data(), "call", Q_ARG(QVariant, (i + 1) % 2));
        const qint64 returned = nowNs();
        const qint64 arrived = reader.next(QStringLiteral("setMotionSync"), 1000).at;
        if (arrived < 0) {
            std::fprintf(stderr, "setMotionSync call %d: no journal line\n", i);
            return false;
        }
        mouse.motionSync.toJournal.push_back((arrived - start) / 1e6);
        mouse.motionSync.toReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }

    // A button assignment: two palette functions, the right button selected.
    MSRemapManager *remap = session.publish<MSRemapManager>(engine, QStringLiteral("ms_remap_manager"));
    if (!remap)
        return false;
    QVariantMap fire{{"code", 2}, {"type", 51}, {"stype", 0}, {"mCode", 0}, {"alias", "Fire button"},
                     {"img", ""}};
    QVariantMap sniper = fire;
    sniper.insert("code", 1);
    sniper.insert("alias", "Sniper button");
    remap->loadInfo();
    wait.restart();
    while (remap->keyModel()->shown(1).value("keyFuncName").toString().isEmpty() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    remap->setCurrentIndex(1);
    QQmlComponent clicker(&engine);
    clicker.setData("import QtQml 2.15\nQtObject { function click(control) { "
                    "ms_remap_manager.onCharControlClicked(control) } }",
                    QUrl());
    QScopedPointer<QObject> palette(clicker.create());
    if (!palette)
        return false;
    for (int i = 0; i < count; ++i) {
        const QVariantMap &control = i % 2 ? sniper : fire;
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(palette.data(), "click", Q_ARG(QVariant, control));
        const qint64 returned = nowNs();
        const qint64 arrived = reader.next(QStringLiteral("setKeyInfo"), 1000).at;
        if (arrived < 0) {
            std::fprintf(stderr, "assignment %d: no journal line\n", i);
            return false;
        }
        mouse.assignment.toJournal.push_back((arrived - start) / 1e6);
        mouse.assignment.toReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }
    palette.reset();
    return true;
}

// The cap of the key; -1: none.
int keyCap(KBServiceManager *service, const QString &keywords)
{
    for (int cap = 0; cap < service->caps()->rowCount(); ++cap) {
        if (service->caps()->value(cap, QStringLiteral("keywords")).toString() == keywords)
            return cap;
    }
    return -1;
}

// The write must reach the keyboard once, for both keys, from the window's thread.
bool isTravelLine(const JournalLine &line, int value)
{
    const QJsonArray expectedArgs{QJsonObject{{"38", 44}, {"55", 64}}, value};
    return line.at >= 0 && line.line.value("device").toString() == QLatin1String("kb1") &&
           line.line.value("args").toArray() == expectedArgs && line.line.value("result").toBool() &&
           line.line.value("thread").toString() == QLatin1String("gui");
}

bool runKeyboard(DeviceSide &side, JournalReader &reader, int count, Figures &figures)
{
    QQuickView view;
    view.setProperty("scale", 1.0);
    Session session(side, KbConfigManager::deviceType, QStringLiteral("Y45"), QStringLiteral("wired"), &view);
    if (!session.isOpen()) {
        std::fprintf(stderr, "Y45 is not in the scenario\n");
        return false;
    }
    QQmlEngine &engine = *view.engine();
    auto *service = session.publish<KBServiceManager>(engine, QStringLiteral("kb_service_manager"));
    auto *travel =
        session.publish<KBTravelDistanceManager>(engine, QStringLiteral("kb_travelDistance_manager"));
    if (!service || !travel)
        return false;

    // The travel page opens: per-key values, then demo mode once they have arrived.
    travel->showKeyboard();
    travel->loadInfo(5);
    const JournalLine demo = awaitLine(reader, QStringLiteral("inDemoMode"), 5000);
    if (demo.at < 0 || demo.line.value("device").toString() != QLatin1String("kb1")) {
        std::fprintf(stderr, "the travel page did not open\n");
        return false;
    }
    // The demo's depth reports would share the window's thread with the timed calls.
    travel->exitCalibOrDemoMode(false, true);
    if (awaitLine(reader, QStringLiteral("exitDemoMode"), 5000).at < 0) {
        std::fprintf(stderr, "demo mode did not end\n");
        return false;
    }

    // W and A, dragged over on the keyboard as the top pane reports it.
    service->slotTopItemDown(true);
    for (const QString &name : {QStringLiteral("W"), QStringLiteral("A")}) {
        const int key = keyCap(service, name);
        if (key < 0) {
            std::fprintf(stderr, "no %s key\n", qPrintable(name));
            return false;
        }
        const QRectF place = service->caps()->place(key);
        service->slotMouseXYChanged(int(place.x() + place.width() / 2), int(place.y() + place.height() / 2));
    }
    service->slotTopItemDown(false);

    QScopedPointer<QObject> caller(makeCaller(engine, "kb_travelDistance_manager.setTriggerTravel"));
    if (!caller)
        return false;
    const int warmUp = 10;
    for (int i = 0; i < warmUp + count; ++i) {
        const int value = i % 2 == 0 ? 100 : 105;
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(caller.data(), "call", Q_ARG(QVariant, value));
        const qint64 returned = nowNs();
        const JournalLine line = reader.next(QStringLiteral("setTriggerTravel"), 1000);
        if (!isTravelLine(line, value)) {
            std::fprintf(stderr, "setTriggerTravel call %d: no answer or a wrong one: %s\n", i,
                         QJsonDocument(line.line).toJson(QJsonDocument::Compact).constData());
            return false;
        }
        if (i >= warmUp) {
            figures.toJournal.push_back((line.at - start) / 1e6);
            figures.toReturn.push_back((returned - start) / 1e6);
        }
        QCoreApplication::processEvents();
    }
    if (reader.next(QStringLiteral("setTriggerTravel"), 200).at >= 0) {
        std::fprintf(stderr, "setTriggerTravel was journaled more often than called\n");
        return false;
    }
    return true;
}
// The lighting page's brightness slider on the dynamic effect "Breathing": the new level, then the save
// that writes the effect to the keyboard and its profile record (and repaints the caps).
bool runLighting(DeviceSide &side, JournalReader &reader, int count, Figures &figures)
{
    QQuickView view;
    view.setProperty("scale", 1.0);
    Session session(side, KbConfigManager::deviceType, QStringLiteral("Y45"), QStringLiteral("wired"), &view);
    if (!session.isOpen())
        return false;
    QQmlEngine &engine = *view.engine();
    auto *lighting = session.publish<KBLightingManager>(engine, QStringLiteral("kb_lighting_manager"));
    if (!lighting)
        return false;
    lighting->showKeyboard();
    lighting->loadInfo(0);
    if (awaitLine(reader, QStringLiteral("getBackLightSwitch"), 5000).at < 0) {
        std::fprintf(stderr, "the lighting page did not load\n");
        return false;
    }
    lighting->setCurrentLightMode(2);
    // The choice itself writes once; its line is not a sample.
    awaitLine(reader, QStringLiteral("setTrendLightModelInfo"), 1000);

    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\nQtObject { function call(value) { "
        "kb_lighting_manager.setBrightness(value); return kb_lighting_manager.saveLightMode() } }",
        QUrl());
    QScopedPointer<QObject> slider(component.create());
    if (!slider)
        return false;
    for (int i = 0; i < count; ++i) {
        QVariant saved;
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(slider.data(), "call", Q_RETURN_ARG(QVariant, saved),
                                  Q_ARG(QVariant, i % 2 == 0 ? 40 : 41));
        const qint64 returned = nowNs();
        const JournalLine line = reader.next(QStringLiteral("setTrendLightModelInfo"), 1000);
        if (!saved.toBool() || line.at < 0) {
            std::fprintf(stderr, "brightness write %d: no answer\n", i);
            return false;
        }
        figures.toJournal.push_back((line.at - start) / 1e6);
        figures.toReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }
    return true;
}
// The remap page's palette: a click on a character writes it to the selected key (Esc), records it
// in the profile and redraws the cap; F1 and Esc alternate so every click writes.
bool runRemap(DeviceSide &side, JournalReader &reader, int count, Figures &figures)
{
    QQuickView view;
    view.setProperty("scale", 1.0);
    Session session(side, KbConfigManager::deviceType, QStringLiteral("Y45"), QStringLiteral("wired"), &view);
    if (!session.isOpen())
        return false;
    QQmlEngine &engine = *view.engine();
    auto *service = session.publish<KBServiceManager>(engine, QStringLiteral("kb_service_manager"));
    auto *remap = session.publish<KBRemapManager>(engine, QStringLiteral("kb_remap_manager"));
    if (!service || !remap)
        return false;
    remap->setKeyboardTopItem(2);
    remap->loadInfo(2);
    if (awaitLine(reader, QStringLiteral("getMacroInfo"), 5000).at < 0) {
        std::fprintf(stderr, "the remap page did not load\n");
        return false;
    }
    remap->tabs()->setCharactersPanelIndex(0);
    const int esc = keyCap(service, QStringLiteral("Esc"));
    const int characters[2] = {remap->palette()->indexOf(QStringLiteral("F1")),
                               remap->palette()->indexOf(QStringLiteral("Esc"))};
    if (esc < 0 || characters[0] < 0 || characters[1] < 0) {
        std::fprintf(stderr, "no Esc key or palette character\n");
        return false;
    }
    QScopedPointer<QObject> clicker(makeCaller(engine, "kb_remap_manager.onCharacterControlClicked"));
    if (!clicker)
        return false;
    for (int i = 0; i < count; ++i) {
        remap->writer()->setCurrentKey(esc);
        const qint64 start = nowNs();
        QMetaObject::invokeMethod(clicker.data(), "call", Q_ARG(QVariant, QVariant(characters[i % 2])));
        const qint64 returned = nowNs();
        const JournalLine line = reader.next(QStringLiteral("setKeyInfo"), 1000);
        if (line.at < 0) {
            std::fprintf(stderr, "palette write %d: no journal line\n", i);
            return false;
        }
        figures.toJournal.push_back((line.at - start) / 1e6);
        figures.toReturn.push_back((returned - start) / 1e6);
        QCoreApplication::processEvents();
    }
    return true;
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
    // The keyboard's caps are Qt Quick items, but nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString pipePath = home.path() + QStringLiteral("/journal.pipe");
    if (mkfifo(QFile::encodeName(pipePath).constData(), 0600) != 0) {
        std::fprintf(stderr, "cannot make the journal pipe\n");
        return 1;
    }
    qputenv("ORVANE_DEVICE_JOURNAL", QFile::encodeName(pipePath));

    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Time from a QML settings call to the device."));
    parser.addHelpOption();
    // Enough calls that the 99th percentile is not one stray sample.
    const QCommandLineOption calls(QStringLiteral("calls"),
                                   QStringLiteral("Mouse calls timed, of each kind."), QStringLiteral("N"),
                                   QStringLiteral("1000"));
    const QCommandLineOption travelCalls(
        QStringLiteral("travel-calls"),
        QStringLiteral("Keyboard calls timed, of each kind (trigger travel after 10 warm-up calls)."),
        QStringLiteral("N"), QStringLiteral("1000"));
    parser.addOption(calls);
    parser.addOption(travelCalls);
    parser.process(app);

    // The reader opens the pipe first; the library's journal opening it for writing meets it.
    JournalReader reader(pipePath);
    reader.start();

    DeviceSide side;
    VirtualDevices::presentDevices(); // starts the library on the built-in scenario

    MouseFigures mouse;
    Figures keyboard;
    Figures brightness;
    Figures paletteWrite;
    const bool ok = runMouse(side, reader, qMax(10, parser.value(calls).toInt()), mouse) &&
                    runKeyboard(side, reader, qMax(10, parser.value(travelCalls).toInt()), keyboard) &&
                    runLighting(side, reader, qMax(10, parser.value(travelCalls).toInt()), brightness) &&
                    runRemap(side, reader, qMax(10, parser.value(travelCalls).toInt()), paletteWrite);
    int exitCode = 1;
    if (ok) {
        printFigures("setCurrentDpiLevel (mouse JX230)", mouse.dpi);
        printFigures("setMotionSync (mouse JX230)", mouse.motionSync);
        printFigures("button assignment, palette click (mouse JX230)", mouse.assignment);
        // The travel write runs on the window's thread: device write, key labels and two profile
        // records all happen inside the call.
        printFigures("setTriggerTravel on W and A (keyboard Y45)", keyboard);
        printFigures("brightness of \"Breathing\", set and saved (keyboard Y45)", brightness);
        printFigures("palette write to the selected key Esc (keyboard Y45)", paletteWrite);
        exitCode = orvane::bench::everyFigure();
    }

    VirtualDevices::flush();
    // The reader waits on the pipe until the process ends.
    reader.terminate();
    reader.wait(1000);
    return exitCode;
}
