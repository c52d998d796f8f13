// The guard of every reshaping of the device side: a scripted run over every shipped scenario
// must call the devices exactly as the recorded run did. For each device of each scenario it opens
// the device's session with every family registered as the program does, asks every read each of
// its pages asks, changes one setting, and compares the device journal with replay.journal.
//
// To record the fixture anew (only after checking that a changed journal is what was meant):
//   ORVANE_JOURNAL_RECORD=1 ctest -R '^journal\.replay'
// writes tests/journal/replay/replay.journal in the source tree instead of comparing.
//
// The run is one request at a time: each step waits until the task engine is idle and the journal
// has stopped growing, so the latest-request rule never drops a read by a race. Timers run on a
// manual clock that each step moves on; the journal's times and the enumeration thread's polls
// are left out of the compared text.

#include "app/contextpublisher.h"
#include "app/mquickview.h"
#include "config/kbconfigmanager.h"
#include "config/msconfigmanager.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "headset/headsetsession.h"
#include "keyboard/keyboardsession.h"
#include "lan/sharing/crossscreensession.h"
#include "manualclock.h"
#include "mouse/mousesession.h"
#include "queuedwork.h"
#include "station/stationsession.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QQmlContext>
#include <QSaveFile>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace orvane::test;

namespace
{

// One thing a page does to its manager: the request signal it makes the manager send, or the
// setter a control calls.
struct Step {
    const char *manager;
    const char *method;
    std::function<bool(QObject *, const char *)> call;
};

std::function<bool(QObject *, const char *)> none()
{
    return [](QObject *o, const char *m) { return QMetaObject::invokeMethod(o, m, Qt::DirectConnection); };
}

std::function<bool(QObject *, const char *)> ints(int a)
{
    return [a](QObject *o, const char *m) {
        return QMetaObject::invokeMethod(o, m, Qt::DirectConnection, Q_ARG(int, a));
    };
}

std::function<bool(QObject *, const char *)> ints(int a, int b)
{
    return [a, b](QObject *o, const char *m) {
        return QMetaObject::invokeMethod(o, m, Qt::DirectConnection, Q_ARG(int, a), Q_ARG(int, b));
    };
}

std::function<bool(QObject *, const char *)> keys(int layer)
{
    return [layer](QObject *o, const char *m) {
        const QVariantList list{1, 2, 3, 16, 17};
        return QMetaObject::invokeMethod(o, m, Qt::DirectConnection, Q_ARG(QVariantList, list),
                                         Q_ARG(int, layer));
    };
}

std::function<bool(QObject *, const char *)> keyList()
{
    return [](QObject *o, const char *m) {
        const QVariantList list{1, 2, 3, 16, 17};
        return QMetaObject::invokeMethod(o, m, Qt::DirectConnection, Q_ARG(QVariantList, list));
    };
}

// A call on a part the manager exposes as a property (e.g. the audio manager's volume).
std::function<bool(QObject *, const char *)> on(const char *part,
                                                std::function<bool(QObject *, const char *)> call)
{
    return [part, call](QObject *o, const char *m) {
        QObject *target = o->property(part).value<QObject *>();
        return target && call(target, m);
    };
}

// The reads each page asks for when it opens, the page's commands, then one setting of each family.
// A manager the session did not publish is passed over.
const std::vector<Step> &pageSteps()
{
    static const std::vector<Step> steps = {
        {"kb_lighting_manager", "emitGetDynamicLightList", none()},
        {"kb_lighting_manager", "emitGetFixedLightList", none()},
        {"kb_lighting_manager", "emitGetCurLightModel", none()},
        {"kb_lighting_manager", "emitGetFixedCustomLightNum", none()},
        {"kb_lighting_manager", "emitGetBacklightSwitch", none()},
        {"kb_performance_manager", "emitGetPerformanceMode", none()},
        {"kb_remap_manager", "emitGetKeyInfoList", keys(0)},
        {"kb_remap_manager", "emitGetKeyInfoList", keys(1)},
        {"kb_remap_manager", "emitGetMacroInfoList", on("bindings", none())},
        {"kb_remap_manager", "emitGetConfigInfoList", on("bindings", none())},
        {"kb_remap_manager", "emitGetKeyRollerInfoList", none()},
        {"kb_set_manager", "emitGetKBSetInfoList", none()},
        {"kb_travelDistance_manager", "emitGetTriggerInfoList", keyList()},
        {"kb_travelDistance_manager", "emitGetWasdShake", none()},
        {"kb_travelDistance_manager", "emitGetGlobalRTConfigID", none()},
        {"kb_travelDistance_manager", "emitInDemoMode", none()},
        {"kb_travelDistance_manager", "emitExitDemoMode", none()},
        {"kb_travelDistance_manager", "emitSetWASDShake", ints(1)},
        {"kb_travelDistance_manager", "emitSetGlobalRTConfigID", ints(2)},
        {"ms_dpi_manager", "sigGetDPIInfoChanged", none()},
        {"ms_dpi_manager", "sigGetDPICurLevelInfo", none()},
        {"ms_dpi_manager", "sigGetDPIKeyInfoList", keys(0)},
        {"ms_set_manager", "emitGetMsSetInfoList", none()},
        {"ms_performance_manager", "emitGetMsPerformanceInfoList", none()},
        {"ms_remap_manager", "sig_getKeyInfoList", keys(0)},
        {"ms_remap_manager", "sig_getMacroInfoList", none()},
        {"ms_parameter_manager", "emitGetMsParameterInfoList", none()},
        {"ms_crossScreen_manager", "sigGetMsCrossInfoChanged", none()},
        {"st_lighting_manager", "emitGetDgCurLightModel", ints(0)},
        {"st_lighting_manager", "emitGetDgCurLightModel", ints(1)},
        {"st_lighting_manager", "emitGetDgCurLightModel", ints(2)},
        {"st_lighting_manager", "emitGetDgLightModelInfo", ints(1, 0)},
        {"st_lighting_manager", "emitGetDgLightModelInfo", ints(1, 1)},
        {"st_lighting_manager", "emitGetSingleDgLightModelInfo", ints(1)},
        {"sr_device_manager", "emitGetHomeBackground", none()},
        {"sr_device_manager", "emitGetImageName", none()},
        {"sr_device_manager", "emitGetPlayOrderList", none()},
        {"sr_device_manager", "emitGetScreenTime", none()},
        {"st_setting_manager", "emitGetStSetInfoList", none()},
        {"hp_settings_manager", "emitGetHpSetInfoList", none()},
        // One setting per family.
        {"kb_performance_manager", "setPerformanceMode", ints(1)},
        {"ms_performance_manager", "setModeID", ints(1)},
        {"hp_audio_manager", "setMainVolumnValue", on("volume", ints(40))},
        {"st_lighting_manager", "setLightMode", ints(1)},
    };
    return steps;
}

// The scenarios the program and its tests ship, built-in first, then by name.
QStringList scenarioFiles()
{
    QStringList files{builtInScenarioPath()};
    QDir dir(scenarioPath(QString()));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QString fixturePath()
{
    return QStringLiteral(ORVANE_TEST_SOURCE_DIR "/replay.journal");
}

// The calls of the window's thread and of the task engine; the enumeration thread polls on the
// wall clock and is left out.
QVector<QJsonObject> comparedLines()
{
    QVector<QJsonObject> out;
    for (const QJsonObject &line : VirtualDevices::journal()) {
        const QString thread = line.value(QStringLiteral("thread")).toString();
        if (thread == QLatin1String("gui") || thread == QLatin1String("ReadDataHandler"))
            out << line;
    }
    return out;
}

// The compared lines, without times and with their keys in order; the journal starts afresh.
QStringList takeJournal()
{
    QStringList out;
    for (QJsonObject line : comparedLines()) {
        line.remove(QStringLiteral("t"));
        out << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
    }
    VirtualDevices::clearJournal();
    return out;
}

// The program's device side for one scenario, on a manual clock.
struct Rig {
    Rig() : handler(1), view(0, 0)
    {
        clock.setSleepsAdvance(true);
        converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
        converters.registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
        registerKeyboardSession(sessions);
        MouseSession::registerManagers(sessions);
        registerHeadsetSessions(sessions);
        registerStationSessions(sessions);
        CrossScreenSession::registerManager(sessions, services.pointerMotion, clipboard);
        tasks.start();
    }

    ~Rig()
    {
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool start()
    {
        QSignalSpy changed(&handler, &DeviceHandler::emitDeviceListChanged);
        handler.start();
        // The enumeration thread lists and opens the devices.
        if (!changed.wait(10000))
            return false;
        // A whole pass after the first list: every device that opens at all is open by then.
        if (!orvane::test::wholeScanPass(handler, 10000))
            return false;
        DeviceServices device;
        device.view = &view;
        device.publisher = &publisher;
        device.prompt = &prompts;
        device.language = &language;
        device.settings = &settings;
        device.login = &login;
        device.converters = &converters;
        device.sessions = &sessions;
        device.clock = &clock;
        session = std::make_unique<DeviceManager>(device, &handler, &tasks, services.pointerSettings);
        return true;
    }

    // The devices the list holds open, by path.
    QVector<DeviceDataInfo> devices()
    {
        QVector<DeviceDataInfo> out;
        for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
            if (info && info->getDeviceDataInfo().isOpen)
                out << info->getDeviceDataInfo();
        }
        std::sort(out.begin(), out.end(), [](const DeviceDataInfo &a, const DeviceDataInfo &b) {
            return a.devicePath < b.devicePath;
        });
        return out;
    }

    QObject *published(const QString &name)
    {
        return view.rootContext()->contextProperty(name).value<QObject *>();
    }

    // The step is over: its timers have fired, the engine has nothing left and the journal has not
    // grown over a few turns of the event loop (replies arrive queued and may ask further). The
    // engine's thread answers; the limit only bounds a step that never ends.
    bool settle()
    {
        clock.advance(10000);
        int count = -1;
        int quietTurns = 0;
        const bool quiet = QTest::qWaitFor(
            [&] {
                const int now = comparedLines().size();
                const bool idle = tasks.pendingRequests() == 0 && tasks.runningType() == -1;
                quietTurns = idle && now == count ? quietTurns + 1 : 0;
                count = now;
                return quietTurns >= 3;
            },
            20000);
        if (!quiet && !comparedLines().isEmpty())
            qWarning().noquote() << "still calling:"
                                 << QJsonDocument(comparedLines().constLast()).toJson(QJsonDocument::Compact);
        return quiet;
    }

    PlatformServices services = systemServices();
    ManualClock clock;
    ConfigEngine settings{clock};
    DeviceConfigEngine profiles{clock};
    LoginState login;
    ConfigConverters converters{profiles};
    CrossScreenSession::Clipboard clipboard{clock};
    SessionManagerTable sessions;
    TaskInitializer runner;
    ReadDataHandler tasks{runner};
    DeviceHandler handler;
    MQuickView view;
    ContextPublisher publisher{view.rootContext()};
    PromptManager prompts{clock};
    LanguageManager language{view.engine(), &settings};
    std::unique_ptr<DeviceManager> session;
};

} // namespace

class TestReplay : public QObject
{
    Q_OBJECT
private slots:
    void journalMatchesTheRecordedRun();
};

void TestReplay::journalMatchesTheRecordedRun()
{
    QStringList journal;
    for (const QString &file : scenarioFiles()) {
        journal << QStringLiteral("# scenario ") + QFileInfo(file).fileName();
        QDir(DeviceConfigEngine::configsFolder()).removeRecursively();
        QVERIFY2(startVirtualDevices(file), qPrintable(file));
        auto rig = std::make_unique<Rig>();
        QVERIFY2(rig->start(), qPrintable(file + QStringLiteral(": the devices were not listed")));
        QVERIFY(rig->settle());
        takeJournal();
        for (const DeviceDataInfo &device : rig->devices()) {
            journal << QStringLiteral("## %1 %2 type %3")
                           .arg(device.devicePath, device.deviceName)
                           .arg(device.deviceType);
            const QVariantMap row{{"devicePath", device.devicePath},
                                  {"deviceName", device.deviceName},
                                  {"deviceType", device.deviceType},
                                  {"oldDeviceName", device.oldDeviceName},
                                  {"oldDeviceType", device.oldDeviceType}};
            journal << QStringLiteral("open ") + (rig->session->initDevice(row) ? "true" : "false");
            QVERIFY(rig->settle());
            journal << takeJournal();
            for (const Step &step : pageSteps()) {
                QObject *manager = rig->published(QString::fromLatin1(step.manager));
                if (!manager)
                    continue;
                journal << QStringLiteral("%1.%2").arg(step.manager, step.method);
                QVERIFY2(step.call(manager, step.method), step.method);
                QVERIFY2(rig->settle(), step.method);
                journal << takeJournal();
            }
        }
        rig.reset();
        takeJournal();
    }
    const QByteArray text = journal.join(QLatin1Char('\n')).toUtf8() + '\n';

    if (qEnvironmentVariableIsSet("ORVANE_JOURNAL_RECORD")) {
        QSaveFile out(fixturePath());
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit());
        QSKIP("fixture recorded");
    }
    QFile fixture(fixturePath());
    QVERIFY2(fixture.open(QIODevice::ReadOnly), "no fixture: record it with ORVANE_JOURNAL_RECORD=1");
    const QByteArray expected = fixture.readAll();
    if (text == expected)
        return;
    // The first line that differs, and the whole run beside the build for a diff.
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = text.split('\n');
    int line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    QFile actual(QDir::current().filePath(QStringLiteral("replay.actual.journal")));
    if (actual.open(QIODevice::WriteOnly))
        actual.write(text);
    QFAIL(qPrintable(QStringLiteral("line %1 differs (whole run in %2)\n  want: %3\n  got:  %4")
                         .arg(line + 1)
                         .arg(actual.fileName(), QString::fromUtf8(want.value(line)),
                              QString::fromUtf8(got.value(line)))));
}

ORVANE_TEST_MAIN(TestReplay)
#include "tst_replay.moc"
