/*
 * Runs the real request queue against simulated devices and checks which device calls it makes, in
 * what order and on which thread, and which replies get back. A test first starts a scenario, then
 * opens a device, then hands it to startHandler(), which empties the journal and message log, so
 * the order of these steps matters. Requests go in by number through ask(), and waitIdle() lets
 * the worker finish before anything is compared. The evidence comes from the library's journal for
 * the calls, the Recorder for the replies and progress, and the MessageLog for refusals and
 * retries.
 */
#include "account/profilereads.h"
#include "device/versionsread.h"
#include "headset/headsetreads.h"
#include "keyboard/keyboardreads.h"
#include "lan/sharing/crossscreenreads.h"
#include "macro/remapreads.h"
#include "messagelog.h"
#include "mouse/mousereads.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "station/stationreads.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace
{

bool startScenario(const QString &name)
{
    // startVirtualDevices() also deletes the saved device state, so a value one test writes, such
    // as the current profile, is not there for the next.
    return orvane::test::startVirtualDevices(orvane::test::scenarioPath(name));
}

// The journal lines of the device calls that reached one device.
QVector<QJsonObject> deviceCalls(const QString &id)
{
    // Order is kept as journalled, which lets the tests compare whole call sequences and not just
    // counts.
    QVector<QJsonObject> calls;
    for (const QJsonObject &line : orvane::test::journalLines(id)) {
        const QString op = line.value("op").toString();
        // The journal also holds signals and the life cycle of the device object. Those are not
        // requests, and openDevice comes from the test itself, so counting them would break the
        // exact comparisons. A releaseDevice line is not filtered and would show up as a call.
        if (!op.startsWith("signal:") && op != "created" && op != "destroyed" && op != "openDevice")
            calls.append(line);
    }
    return calls;
}

// Ops as "name", or "name[args]" for the calls whose arguments matter to these tests.
QStringList opsOf(const QVector<QJsonObject> &calls)
{
    // An op missing from this list is compared by name alone, so a wrong argument to it goes
    // unnoticed. Adding one here changes the expected text in each row that names it.
    static const QStringList withArgs{"getKeyInfoList", "getDPIKeyInfoList",   "setCurConfig",
                                      "setWasdShake",   "setGlobalRTConfigID", "getMacro"};
    QStringList ops;
    for (const QJsonObject &line : calls) {
        QString op = line.value("op").toString();
        // The arguments are appended as compact JSON without spaces: setCurConfig called with 1
        // becomes "setCurConfig[1]", and getKeyInfoList with keys 5 and 6 on layer 2 becomes
        // "getKeyInfoList[[5,6],2]".
        if (withArgs.contains(op))
            op +=
                QString::fromUtf8(QJsonDocument(line.value("args").toArray()).toJson(QJsonDocument::Compact));
        ops.append(op);
    }
    return ops;
}

// A variant that holds no map turns into an empty object, which is what the rows expecting an
// empty reply compare against.
QJsonObject jsonOf(const QVariant &map)
{
    return QJsonObject::fromVariantMap(map.toMap());
}

// Malformed text gives an empty object, not an error. In severalMacros an empty object means that
// no reply is expected, so a typing slip in a row there changes what the row checks.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The kinds these tests ask for, by number.
const TaskKind &kindOf(int type)
{
    // Holds the addresses of the kinds themselves, so a request made by number uses the same
    // object, rules and key names as the managers' headers declare.
    static const QHash<int, const TaskKind *> kinds{
        {0, &RemapReads::keyList},
        {2, &KeyboardReads::dynamicLights},
        {3, &KeyboardReads::fixedLights},
        {4, &RemapReads::macroList},
        {6, &RemapReads::macros},
        {8, &KeyboardReads::settingsBlock},
        {9, &KeyboardReads::inDemoMode},
        {11, &DeviceReads::firmwareVersions},
        {12, &KeyboardReads::writeWasdShake},
        {13, &KeyboardReads::wasdShake},
        {14, &ProfileReads::configList},
        {16, &ProfileReads::curConfig},
        {17, &ProfileReads::writeCurConfig},
        {18, &KeyboardReads::curLightModel},
        {21, &MouseReads::settingsBlock},
        {22, &MouseReads::performance},
        {25, &MouseReads::dpiKeyList},
        {27, &KeyboardReads::writeGlobalRt},
        {31, &StationReads::curLightModel},
        {32, &StationReads::lightModelInfo},
        {38, &KeyboardReads::backlightSwitch},
        {39, &StationReads::settingsBlock},
        {41, &HeadsetReads::settingsBlock},
        {42, &CrossScreenReads::crossInfo},
    };
    // The number must be in the table: value() yields a null pointer for any other, and it is
    // dereferenced here. Add the entry before using a new number in a test.
    return *kinds.value(type);
}

// The name each reply had when every kind was a signal of the engine.
QString replyName(int kind, const QVariant &reply)
{
    // Kinds 9, 12 and 17 have no entry although kindOf() knows them; the tests expect no reply
    // from them.
    static const QHash<int, QString> names{
        {0, "emitKeyInfoListChanged"},     {2, "emitDynamicLightListChanged"},
        {3, "emitFixedLightListChanged"},  {4, "emitMacroInfoListChanged"},
        {5, "emitMacroChanged"},           {6, "emitGetMacros"},
        {8, "emitKBSetInfoListChanged"},   {11, "emitFwVersionChanged"},
        {13, "emitWASDShakeChanged"},      {14, "emitConfigInfoChanged"},
        {15, "emitRemapConfigChanged"},    {16, "emitCurConfigInfoChanged"},
        {18, "emitCurLightModelChanged"},  {21, "emitMsSetInfoListChanged"},
        {22, "emitMsPerformanceChanged"},  {25, "emitDPIKeyInfoListChanged"},
        {26, "emitGetGlobalRTConfigID"},   {31, "emitGetDgCurLightModel"},
        {32, "emitGetDgLightModelInfo"},   {38, "emitGetBacklightSwitch"},
        {39, "emitStSetInfoListChanged"},  {41, "emitHpSetInfoListChanged"},
        {42, "emitGetMsCrossInfoChanged"},
    };
    // This kind has one reply with two meanings, so the name depends on its value: true is the
    // confirmation, false the refusal.
    if (kind == 27)
        return reply.toBool() ? "emitSetGlobalRTConfigID" : "emitSetGlobalRTConfigIDFailed";
    // A kind without a name shows up as its number, for example "12", so an unexpected reply still
    // spoils the comparison of names instead of vanishing.
    return names.value(kind, QString::number(kind));
}

// A request of the numbered kind; "value" fills a command's one key.
void ask(ReadDataHandler &h, int type, const QVariantMap &keys = {})
{
    h.request(kindOf(type), keys);
}

// What the handler emits, in arrival order on this (the GUI) thread.
class Recorder : public QObject
{
public:
    // One emission, whether a reply or one of the handler's own signals. Both go into the same
    // list so that their order relative to each other can be checked.
    struct Event {
        QString name;
        QVariantList args;
    };

    // Has to be built before the handler is started, otherwise early emissions are lost. It keeps
    // a bare pointer and must be destroyed before the handler.
    explicit Recorder(ReadDataHandler *handler) : m_handler(handler)
    {
        // The worker thread emits and the queued connection moves the lambda to the thread this
        // object lives in. The event list is therefore touched by one thread and needs no lock,
        // but nothing arrives until that thread processes events.
        connect(
            m_handler, &ReadDataHandler::replied, this,
            [this](int kind, const QVariant &reply) {
                events.append({replyName(kind, reply), {reply}});
            },
            Qt::QueuedConnection);
        // These connections are queued to the same receiver as the replies, so the list keeps the
        // order of emission across all three signals. The macro test relies on that when it
        // expects a failure reply ahead of its error text.
        record("readProgressChanged", &ReadDataHandler::readProgressChanged);
        record("readDataError", &ReadDataHandler::readDataError);
    }

    // Includes progress and error signals, so a comparison with a single reply name also proves
    // that neither of those was emitted.
    QStringList names() const
    {
        QStringList out;
        for (const Event &e : events)
            out.append(e.name);
        return out;
    }
    // Takes the first argument of each matching event; further arguments are ignored, and an event
    // without arguments contributes an invalid variant.
    QVariantList argsOf(const QString &name) const
    {
        QVariantList out;
        for (const Event &e : events)
            if (e.name == name)
                out.append(e.args.value(0));
        return out;
    }

    // Waits until the handler has nothing queued or running, then takes in what it emitted.
    bool waitIdle(int timeoutMs = 10000)
    {
        // On a timeout the result is false and the events list may be incomplete, so callers
        // verify the result before comparing.
        if (!QTest::qWaitFor([this] { return m_handler->pendingRequests() == 0; }, timeoutMs))
            return false;
        // A reply is posted before its request leaves the count, so once the count is zero the
        // last replies are already in this thread's event queue and one pass delivers them.
        QCoreApplication::processEvents();
        return true;
    }

    QVector<Event> events;

private:
    // Accepts a handler signal with any argument list; the pack expansion wraps each argument in
    // its own variant, so a signal with one argument yields a list of one.
    template <typename... Args> void record(const char *name, void (ReadDataHandler::*signal)(Args...))
    {
        const QString n = QString::fromLatin1(name);
        connect(
            m_handler, signal, this,
            [this, n](Args... args) {
                events.append({n, QVariantList{QVariant::fromValue(args)...}});
            },
            Qt::QueuedConnection);
    }

    ReadDataHandler *m_handler;
};

// Spins until the worker runs a request of this type; the device delays keep it there long enough.
bool waitRunning(const ReadDataHandler &handler, int type)
{
    // Polls without processing events, so replies that arrive meanwhile stay queued and the list
    // does not change during the wait. A request that starts and ends between two polls is missed
    // and ends in the timeout, which is why the tests wait for kinds the scenario delays.
    QElapsedTimer clock;
    clock.start();
    while (handler.runningType() != type) {
        if (clock.hasExpired(5000))
            return false;
        QThread::usleep(200);
    }
    return true;
}

using Step = QVariantMap; // {"type": n, ...request arguments} or {"waitRunning": n}

// A failed check here leaves only this function. The caller has to look at currentTestFailed()
// itself, or the test would go on with its steps half applied.
void apply(ReadDataHandler &h, const Step &step)
{
    if (step.contains("waitRunning")) {
        QVERIFY(waitRunning(h, step.value("waitRunning").toInt()));
        return;
    }
    const int layer = step.value("layer").toInt();
    const QVariantList keys = step.value("keys").toList();
    const int type = step.value("type").toInt();
    QVariantMap request;
    // The kind's own key list decides what is sent, so a row can say "layer", "keys" or "value"
    // without knowing the real names. A key the step leaves out is still sent: layer 0, an empty
    // key list, or an invalid value.
    for (const QString &name : kindOf(type).keys) {
        if (name == "Keylist")
            request.insert(name, keys);
        else if (name == "LayerID")
            request.insert(name, layer);
        else
            request.insert(name, step.value("value"));
    }
    ask(h, type, request);
}

// Builds a request step: t(17, {{"value", 1}}) gives {"type": 17, "value": 1}. The type is
// inserted last and so wins over a "type" among the arguments.
Step t(int type, const QVariantMap &args = {})
{
    Step s = args;
    s.insert("type", type);
    return s;
}

// An empty list counts as true, so this proves something only next to a comparison of the calls
// themselves.
bool allOnWorker(const QVector<QJsonObject> &calls)
{
    for (const QJsonObject &line : calls)
        if (line.value("thread").toString() != "ReadDataHandler")
            return false;
    return true;
}

} // namespace

// The task runner is shared by all tests of the run, while handler and recorder are made anew for
// a test and torn down in cleanup(), so no queue, pause state or recorded event carries over.
class ReadDataHandlerTest : public QObject
{
    Q_OBJECT

    TaskInitializer m_runner;
    // Declared before the recorder so that the recorder, which points at it, is destroyed first
    // when the test object itself goes.
    std::unique_ptr<ReadDataHandler> m_handler;
    std::unique_ptr<Recorder> m_recorder;

    // The device stays owned by the test; the handler is given a bare pointer. Passing a null
    // pointer leaves the handler without a device.
    ReadDataHandler &startHandler(const QSharedPointer<BaseDevice> &device)
    {
        m_handler = std::make_unique<ReadDataHandler>(m_runner);
        // Connected before start(), so that nothing the worker emits can be missed.
        m_recorder = std::make_unique<Recorder>(m_handler.get());
        m_handler->start(QThread::InheritPriority);
        if (device)
            m_handler->setDevice(device.data());
        // Cleared last, because opening the device and handing it over leave journal lines of
        // their own. From here on the journal holds what the test's requests cause.
        VirtualDevices::clearJournal();
        MessageLog::clear();
        return *m_handler;
    }

private slots:
    // The message checks count lines in this log, so it must be in place before the first handler
    // exists.
    void initTestCase() { MessageLog::install(); }

    void cleanup()
    {
        // The recorder goes first because it holds a bare pointer to the handler. Objects waiting
        // for deleteLater() on this thread are then deleted at once, so they do not live on into
        // the next test.
        m_recorder.reset();
        m_handler.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every row runs behind a current-profile read that holds the worker for a while: the rows'
    // requests are all queued before the worker looks at them, unless a row waits for one to run.
    void newerRequestsSupersedeOlderOnes_data()
    {
        // The columns calls and signalNames leave out the current-profile read that runs in front
        // of the steps; the test adds it to both. The column refusals counts the log line for a
        // cross-screen read that was already queued.
        QTest::addColumn<QVector<Step>>("steps");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<int>("refusals");

        const QVariantList keys{5, 6};
        // The later request makes the waiting one stale before the worker takes it, so the device
        // never sees getTrendLightModelInfo.
        QTest::newRow("2, 3: the dynamic list is dropped unread")
            << QVector<Step>{t(2), t(3)} << QStringList{"getCustomLightModelInfo"}
            << QStringList{"emitFixedLightListChanged"} << 0;
        // The same two requests in reverse: a later request does not stale the fixed list, so both
        // calls are made and both replies arrive, in the order asked.
        QTest::newRow("3, 2: the fixed list has no check")
            << QVector<Step>{t(3), t(2)} << QStringList{"getCustomLightModelInfo", "getTrendLightModelInfo"}
            << QStringList{"emitFixedLightListChanged", "emitDynamicLightListChanged"} << 0;
        // Here the dynamic list is already being read when the newer request comes. The call
        // cannot be taken back and stays in the journal, but its reply is held back.
        QTest::newRow("2 running, then 3: read but withheld")
            << QVector<Step>{t(2), Step{{"waitRunning", 2}}, t(3)}
            << QStringList{"getTrendLightModelInfo", "getCustomLightModelInfo"}
            << QStringList{"emitFixedLightListChanged"} << 0;
        // Both requests are of one kind, so the newer replaces the older whatever its layer. The
        // argument text proves which of the two survived.
        QTest::newRow("0 for layers 1 and 2: only layer 2")
            << QVector<Step>{t(0, {{"keys", keys}, {"layer", 1}}), t(0, {{"keys", keys}, {"layer", 2}})}
            << QStringList{"getKeyInfoList[[5,6],2]"} << QStringList{"emitKeyInfoListChanged"} << 0;
        // Two different kinds compete here: the absence of getDPIKeyInfoList shows that a key list
        // request also stales the waiting DPI key list.
        QTest::newRow("25 then 0 on the same layer: 25 is stale")
            << QVector<Step>{t(25, {{"keys", keys}, {"layer", 1}}), t(0, {{"keys", keys}, {"layer", 1}})}
            << QStringList{"getKeyInfoList[[5,6],1]"} << QStringList{"emitKeyInfoListChanged"} << 0;
        QTest::newRow("14, 16: the current profile read stales nothing")
            << QVector<Step>{t(14), t(16)} << QStringList{"getConfigInfo", "getCurConfig"}
            << QStringList{"emitConfigInfoChanged", "emitCurConfigInfoChanged"} << 0;
        // A command stales the waiting list just as a read would. No signal is expected because
        // this command sends no reply.
        QTest::newRow("14, 17: the profile switch runs, the list is dropped")
            << QVector<Step>{t(14), t(17, {{"value", 1}})} << QStringList{"setCurConfig[1]"} << QStringList{}
            << 0;
        // Unlike the first row, the stale request still reaches the device: for this kind the
        // newer request costs it the reply but not the call.
        QTest::newRow("13, 2: the WASD read runs but is withheld")
            << QVector<Step>{t(13), t(2)} << QStringList{"getWasdShake", "getTrendLightModelInfo"}
            << QStringList{"emitDynamicLightListChanged"} << 0;
        // The refused request does not replace the one in the queue, and that one has been
        // overtaken by the light read. The outcome is no cross-screen call and no cross-screen
        // reply at all.
        QTest::newRow("42, 2, 42: the second cross-screen read is refused")
            << QVector<Step>{t(42), t(2), t(42)} << QStringList{"getTrendLightModelInfo"}
            << QStringList{"emitDynamicLightListChanged"} << 1;
        // The write is a command and survives the newer read, but unlike the profile switch it
        // answers, and its confirmation comes before the light list.
        QTest::newRow("27, 2: the user's RT choice is written and confirmed")
            << QVector<Step>{t(27, {{"value", 1}}), t(2)}
            << QStringList{"setGlobalRTConfigID[1]", "getTrendLightModelInfo"}
            << QStringList{"emitSetGlobalRTConfigID", "emitDynamicLightListChanged"} << 0;
    }
    void newerRequestsSupersedeOlderOnes()
    {
        QFETCH(QVector<Step>, steps);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, signalNames);
        QFETCH(int, refusals);

        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb1");
        QVERIFY(device);
        ReadDataHandler &h = startHandler(device);

        // The scenario delays this read, which gives the steps below time to queue up behind it.
        // Without it the worker could take the first step before the second exists, and rows about
        // dropped requests would depend on timing.
        ask(h, 16);
        for (const Step &step : steps) {
            apply(h, step);
            // The check inside apply() returns from apply() alone, so the failure has to be passed
            // on here.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(m_recorder->waitIdle());

        const QVector<QJsonObject> made = deviceCalls("kb1");
        // Compares the full sequence, so an extra call, a missing one or a swapped pair fails.
        QCOMPARE(opsOf(made), QStringList{"getCurConfig"} + calls);
        QVERIFY(allOnWorker(made));
        QCOMPARE(m_recorder->names(), QStringList{"emitCurConfigInfoChanged"} + signalNames);
        QCOMPARE(MessageLog::count("ReadDataHandler::setReadMsCrossInfo ignored, task already queued"),
                 refusals);
    }

    void pausedRequestsWaitAndResumeKeepsOnlyCommands()
    {
        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb1");
        ReadDataHandler &h = startHandler(device);

        // The pause is set before the first request, so the worker has no moment in which it could
        // take one.
        h.setPause(true);
        ask(h, 2);
        ask(h, 14);
        ask(h, 12, {{"NewWasdShake", 3}});
        ask(h, 17, {{"CurConfig", 2}});
        // A real wait: the worker thread is woken by each request and must go back to sleep without
        // touching the device; nothing marks a thread that rightly did nothing.
        QTest::qWait(1000);
        QCOMPARE(deviceCalls("kb1").size(), 0);

        h.setPause(false);
        QVERIFY(m_recorder->waitIdle());
        // The two reads were asked first but are gone after the pause; the two commands run in the
        // order they were asked.
        QCOMPARE(opsOf(deviceCalls("kb1")), (QStringList{"setWasdShake[3]", "setCurConfig[2]"}));
        // Covers both halves at once: the dropped reads give no answer, and these commands send
        // none of their own.
        QVERIFY(m_recorder->events.isEmpty());
        // Reads the device's state and not the journal, so it shows that the switch took effect
        // and was not merely called.
        QCOMPARE(VirtualDevices::state("kb1", "CurConfig").toMap().value("ConfigID").toInt(), 2);
    }

    // Reads asked of one device and still waiting when the engine is given another are answered
    // by neither; commands still go out. Whether the keyboard's slow read has begun or not, no
    // configuration list may be read from the station.
    void waitingReadsStayWithTheirDevice()
    {
        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> keyboard = orvane::test::openScenarioDevice("kb1");
        const QSharedPointer<BaseDevice> station = orvane::test::openScenarioDevice("st1");
        ReadDataHandler &h = startHandler(keyboard);

        ask(h, 16); // 200 ms on the keyboard
        ask(h, 14);
        ask(h, 12, {{"NewWasdShake", 3}});
        // The list read and the command were both asked while the keyboard was set. The switch
        // drops the read but lets the command through, and it then goes to the device that is
        // current when it runs, the station.
        h.setDevice(station.data());
        QVERIFY(m_recorder->waitIdle());
        // The engine reads the information of the device it is given; that is not a request.
        QStringList stationCalls = opsOf(deviceCalls("st1"));
        stationCalls.removeAll(QStringLiteral("getDeviceInfo"));
        QCOMPARE(stationCalls, QStringList{"setWasdShake[3]"});
        QStringList keyboardCalls = opsOf(deviceCalls("kb1"));
        keyboardCalls.removeAll(QStringLiteral("getDeviceInfo"));
        // Two outcomes are valid, depending on whether the worker took the slow read before the
        // switch. In neither may the keyboard see the list read or the command.
        QVERIFY2(keyboardCalls.isEmpty() || keyboardCalls == QStringList{"getCurConfig"},
                 qPrintable(keyboardCalls.join(", ")));
    }

    void withoutADeviceOnlyTheCrossScreenReadAnswers()
    {
        QVERIFY(startScenario("tasks-engine.json"));
        // No device is set, so commands and reads alike have nothing to run on.
        ReadDataHandler &h = startHandler(nullptr);

        ask(h, 2);
        ask(h, 12, {{"NewWasdShake", 1}});
        ask(h, 17, {{"CurConfig", 1}});
        ask(h, 27, {{"ID", 1}});
        ask(h, 9);
        ask(h, 6, {{"MacroIds", QVariantList{1, 2}}});
        ask(h, 8);
        ask(h, 16);
        ask(h, 42);
        QVERIFY(m_recorder->waitIdle());

        // Asks for the journal of all devices, so not even a call to another device of the
        // scenario would pass.
        QVERIFY(VirtualDevices::journal().isEmpty());
        // The name list also holds progress and errors, so the macro read among the requests must
        // not report progress either.
        QCOMPARE(m_recorder->names(), QStringList{"emitGetMsCrossInfoChanged"});
        QCOMPARE(m_recorder->events.first().args.first().toMap(), QVariantMap());
    }

    void firmwareVersionsWaitASecondAndAreNeverGivenUp()
    {
        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb1");
        ReadDataHandler &h = startHandler(device);

        ask(h, 16);
        ask(h, 11);
        // Asked after the version read, this request would stale many other kinds. It is here to
        // show that the version read is neither dropped nor withheld because of it.
        ask(h, 2);
        QVERIFY(m_recorder->waitIdle());

        const QVector<QJsonObject> calls = deviceCalls("kb1");
        QCOMPARE(opsOf(calls),
                 (QStringList{"getCurConfig", "getFwVersion", "hasScreen", "getTrendLightModelInfo"}));
        // The current-profile read ends just before the version request is taken.
        const qint64 taken = calls.at(0).value("t").toVariant().toLongLong();
        const qint64 firstVersionCall = calls.at(1).value("t").toVariant().toLongLong();
        // Both times are in milliseconds. A version call stamped 6010 after a profile read stamped
        // 5000 gives 1010 and passes; a gap of 999 does not.
        QVERIFY2(firstVersionCall - taken >= 1000, qPrintable(QString::number(firstVersionCall - taken)));
        // The light list waits out the version read's delay, so its reply comes last even though
        // it needs no delay itself.
        QCOMPARE(m_recorder->names(), (QStringList{"emitCurConfigInfoChanged", "emitFwVersionChanged",
                                                   "emitDynamicLightListChanged"}));
    }

    // Each row reads one block from its own small device of the fixture.
    void informationBlocks_data()
    {
        // The column block is the complete reply, so a key too many fails like a key too few. The
        // order of keys in it has no effect; the order of the calls does.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("taskType");
        QTest::addColumn<QJsonObject>("block");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("wired headset: its own firmware only")
            << "hs-wired" << 41
            << parse(R"({"CurFWVersion": "1.4", "CurTransparentVersion": "0.9", "CurChipID": "H7"})")
            << QStringList{"getFwVersion"};
        // A failed receiver read does not end the block: its three keys are present but empty, and
        // the sleep time and low-power switch are still read.
        QTest::newRow("wireless mouse, receiver read fails: receiver keys empty")
            << "ms-rx-fail" << 21
            << parse(R"({"CurFWVersion": "2.1", "CurTransparentVersion": "2.0", "CurChipID": "M1",
                         "CurDongleVersion": "", "CurDongleTransVersion": "", "curDongleChipID": "",
                         "SleepTime": 5, "SwitchState": 1})")
            << QStringList{"getFwVersion", "getDgFWVersion", "getSleepTime", "getLowPowerSwitch"};
        QTest::newRow("Y45: light controller version, pid 0 read as 23369")
            << "kb-y45" << 8
            << parse(R"({"CurFWVersion": "1.2", "CurTransparentVersion": "L3", "LightMCUPid": "23369",
                         "SleepTime": 10})")
            << QStringList{"getFwVersion", "getLightMcuVersion", "getSleepTime"};
        QTest::newRow("Y45, light controller read fails: both empty")
            << "kb-y45-lightfail" << 8
            << parse(
                   R"({"CurFWVersion": "1.2", "CurTransparentVersion": "", "LightMCUPid": "", "SleepTime": 10})")
            << QStringList{"getFwVersion", "getLightMcuVersion", "getSleepTime"};
        // This row and the next make the same calls, so only UsbReport, 3 here and 5 there, tells
        // the two connections apart.
        QTest::newRow("Y45 Air wired: wired report rate")
            << "kb-y45air-wired" << 8
            << parse(
                   R"({"CurFWVersion": "1.0", "CurTransparentVersion": "0.1", "UsbReport": 3, "SleepTime": 2})")
            << QStringList{"getFwVersion", "getReturnRate", "getSleepTime"};
        QTest::newRow("Y45 Air on ble: wireless report rate")
            << "kb-y45air-ble" << 8
            << parse(
                   R"({"CurFWVersion": "1.0", "CurTransparentVersion": "0.1", "UsbReport": 5, "SleepTime": 2})")
            << QStringList{"getFwVersion", "getReturnRate", "getSleepTime"};
        QTest::newRow("N200diy-98 wireless: receiver and report rate")
            << "kb-n200" << 8
            << parse(R"({"CurFWVersion": "4.0", "CurTransparentVersion": "4.1", "CurDongleVersion": "5.0",
                         "CurDongleTransVersion": "5.1", "UsbReport": 6, "SleepTime": 30})")
            << QStringList{"getFwVersion", "getDgFWVersion", "getReturnRate", "getSleepTime"};
        // The failed sleep time read still yields its key with the value 0, where a failed version
        // read yields empty text.
        QTest::newRow("Y45 Air Pro: no report rate; no sleep time read fails to 0")
            << "kb-y45airpro" << 8
            << parse(R"({"CurFWVersion": "1.0", "CurTransparentVersion": "0.1", "SleepTime": 0})")
            << QStringList{"getFwVersion", "getSleepTime"};
        // A failed report rate ends the block early: no call follows getReturnRate. The strength
        // is then the boolean false, not the number 0 that a successful read can give, and the
        // comparison tells them apart.
        QTest::newRow("mouse performance, report-rate read fails")
            << "ms-perf-ratefail" << 22
            << parse(
                   R"({"VersionSec": "R2", "ConnectType": "wireless", "returnRate": -1, "rateVariantList": [],
                         "rfStrength": false})")
            << QStringList{"getDgFWVersion", "getDeviceInfo", "getReturnRate"};
        // Here the reading goes on after the failure. The variant list is left out altogether,
        // unlike the empty list of the row above.
        QTest::newRow("mouse performance, sensor-mode read fails: no variant list")
            << "ms-perf-sensorfail" << 22
            << parse(R"({"VersionSec": "R5", "ConnectType": "wired", "returnRate": 4, "rfStrength": 1,
                         "keyScanRate": 2, "SendPackageType": 0})")
            << QStringList{"getDgFWVersion",    "getDeviceInfo",         "getReturnRate",
                           "getSensorModeInfo", "getRFStrengthenSwitch", "getKeyScanRate",
                           "getSendPackageType"};
        // getKeyScanRate is still called; its key is missing from the block, so consumers must
        // cope with its absence.
        QTest::newRow("mouse performance, no key scan rate")
            << "ms-perf-noscan" << 22 << parse(R"({"VersionSec": "", "ConnectType": "wired", "returnRate": 6,
                         "rateVariantList": [{"Mode": 0, "Value": 3}, {"Mode": 1, "Value": 5}],
                         "rfStrength": 0, "SendPackageType": 1})")
            << QStringList{"getDgFWVersion",    "getDeviceInfo",         "getReturnRate",
                           "getSensorModeInfo", "getRFStrengthenSwitch", "getKeyScanRate",
                           "getSendPackageType"};
        // Once the station says it has no screen, none of the screen calls may follow.
        QTest::newRow("station without a screen")
            << "st-noscreen" << 39
            << parse(R"({"CurFWVersion": "6.0", "CurTransparentVersion": "6.1", "CurChipID": "S1",
                         "isHaveScreen": false})")
            << QStringList{"getStationVersion", "hasScreen"};
        // The failed screen state leads to getRestoreState in place of getScreenLight, and the
        // screen version is reported as empty.
        QTest::newRow("station whose screen state read fails: bootloader")
            << "st-screenfail" << 39
            << parse(R"({"CurFWVersion": "7.0", "CurTransparentVersion": "7.1", "CurChipID": "S2",
                         "isHaveScreen": true, "isBootloader": true, "curScreenVersion": ""})")
            << QStringList{"getDgFWVersion", "hasScreen", "getScreenState", "getRestoreState"};
        // The light is read but a value of 0 is not passed on: the block has no screenLight key.
        // The next row shows the key with 60.
        QTest::newRow("station with screen light 0")
            << "st-light0" << 39
            << parse(R"({"CurFWVersion": "8.0", "CurTransparentVersion": "8.1", "CurChipID": "S3",
                         "isHaveScreen": true, "curScreenVersion": "SC1"})")
            << QStringList{"getDgFWVersion", "hasScreen", "getScreenState", "getScreenLight"};
        // The version keys stay in the block as empty text although no version call is made, so a
        // reader of the block always finds them here.
        QTest::newRow("station of chip type 4: no firmware read")
            << "st-chip4" << 39 << parse(R"({"CurFWVersion": "", "CurTransparentVersion": "", "CurChipID": "",
                         "isHaveScreen": true, "curScreenVersion": "SC2", "screenLight": 60})")
            << QStringList{"hasScreen", "getScreenState", "getScreenLight"};
        // This block and the next hold the same keys and values. Only the calls column separates
        // the two chip types, by whether getDgFWVersion comes before or after getFwVersion.
        QTest::newRow("versions, chip type 12: receiver and screen first")
            << "fw-chip12" << 11
            << parse(R"({"CurDongleVersion": "3.4", "CurDongleTransVersion": "3.0", "curDongleChipID": "R9",
                         "isHaveScreen": false,
                         "CurFWVersion": "2.2", "CurTransparentVersion": "2.0", "CurChipID": "M9"})")
            << QStringList{"getDgFWVersion", "hasScreen", "getFwVersion"};
        QTest::newRow("versions, chip type 0: own firmware first")
            << "fw-chip0" << 11
            << parse(R"({"CurFWVersion": "2.2", "CurTransparentVersion": "2.0", "CurChipID": "M9",
                         "CurDongleVersion": "3.4", "CurDongleTransVersion": "3.0", "curDongleChipID": "R9",
                         "isHaveScreen": false})")
            << QStringList{"getFwVersion", "getDgFWVersion", "hasScreen"};
        QTest::newRow("versions, device type 4: station version")
            << "fw-hub" << 11
            << parse(R"({"CurFWVersion": "5.5", "CurTransparentVersion": "5.0", "CurChipID": "U1",
                         "isHaveScreen": false})")
            << QStringList{"getStationVersion", "hasScreen"};
        // getDgFWVersion is expected twice: the station's own version keys and the receiver keys
        // are filled separately, and both end up with 7.0 and 7.1.
        QTest::newRow("versions, device type 5 that was a receiver: screen in restore")
            << "fw-station" << 11
            << parse(R"({"CurFWVersion": "7.0", "CurTransparentVersion": "7.1", "CurChipID": "S2",
                         "CurDongleVersion": "7.0", "CurDongleTransVersion": "7.1", "curDongleChipID": "S2",
                         "isHaveScreen": true, "isBootloader": true, "curScreenVersion": ""})")
            << QStringList{"getDgFWVersion", "getDgFWVersion", "hasScreen", "getScreenState",
                           "getRestoreState"};
    }
    void informationBlocks()
    {
        QFETCH(QString, device);
        QFETCH(int, taskType);
        QFETCH(QJsonObject, block);
        QFETCH(QStringList, calls);

        QVERIFY(startScenario("tasks-info.json"));
        const QSharedPointer<BaseDevice> opened = orvane::test::openScenarioDevice(device);
        QVERIFY(opened);
        ReadDataHandler &h = startHandler(opened);

        QString signal;
        // A row with a number not handled here asks nothing and leaves the expected name empty. It
        // then fails on the names comparison, so a new kind needs its own case.
        switch (taskType) {
        case 8:
            ask(h, 8);
            signal = "emitKBSetInfoListChanged";
            break;
        case 11:
            ask(h, 11);
            signal = "emitFwVersionChanged";
            break;
        case 21:
            ask(h, 21);
            signal = "emitMsSetInfoListChanged";
            break;
        case 22:
            ask(h, 22);
            signal = "emitMsPerformanceChanged";
            break;
        case 39:
            ask(h, 39);
            signal = "emitStSetInfoListChanged";
            break;
        case 41:
            ask(h, 41);
            signal = "emitHpSetInfoListChanged";
            break;
        }
        QVERIFY(m_recorder->waitIdle());

        // Exactly one event: the block arrives whole, with no partial replies before it.
        QCOMPARE(m_recorder->names(), QStringList{signal});
        QCOMPARE(jsonOf(m_recorder->events.first().args.first()), block);
        const QVector<QJsonObject> made = deviceCalls(device);
        QCOMPARE(opsOf(made), calls);
        QVERIFY(allOnWorker(made));
    }

    void severalMacros_data()
    {
        // The column supersede sends a newer request during the read. An empty reply column means
        // that no reply may come, so a row cannot use it to expect an empty one.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<bool>("supersede");
        QTest::addColumn<QVariantList>("progress");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QJsonObject>("reply"); // empty: no reply
        QTest::addColumn<QStringList>("errors");

        // The progress values are whole percentages: 0 at the start, then 100/3 = 33, 200/3 = 66
        // and 300/3 = 100 after the macros, and a closing 100. Both spellings of the cycle key are
        // part of the reply.
        QTest::newRow("three read") << "kb1" << QVariantList{1, 2, 3} << false
                                    << QVariantList{0, 33, 66, 100, 100}
                                    << QStringList{"getMacro[1]", "getMacro[2]", "getMacro[3]"}
                                    << parse(R"({"code": 1, "DataList": [
                    {"code": 1, "ID": 1, "Name": "M1", "PlayType": 1, "CycleNUmber": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []},
                    {"code": 1, "ID": 2, "Name": "M2", "PlayType": 2, "CycleNUmber": 1, "CycleNumber": 1, "IgnoreDelay": true, "InfoList": []},
                    {"code": 1, "ID": 3, "Name": "M3", "PlayType": 3, "CycleNUmber": 4, "CycleNumber": 4, "IgnoreDelay": false, "InfoList": []}]})")
                                    << QStringList{};
        // Progress stops at 33 after the first macro, the third is never asked for, and the reply
        // carries the failure code without the macro that was read.
        QTest::newRow("second missing: stops with an error")
            << "kb2" << QVariantList{1, 2, 3} << false << QVariantList{0, 33}
            << QStringList{"getMacro[1]", "getMacro[2]"} << parse(R"({"code": 0})")
            << QStringList{"Failed to read macros"};
        // An empty request counts as a success: progress goes from 0 straight to the closing 100
        // and the reply has an empty list.
        QTest::newRow("none asked") << "kb1" << QVariantList{} << false << QVariantList{0, 100}
                                    << QStringList{} << parse(R"({"code": 1, "DataList": []})")
                                    << QStringList{};
        // Being superseded does not cut the reading short: all three macros are read and reported
        // as progress before the newer request gets its turn. Only the final reply is held back.
        QTest::newRow("superseded while reading: progress, no reply")
            << "kb1" << QVariantList{1, 2, 3} << true << QVariantList{0, 33, 66, 100, 100}
            << QStringList{"getMacro[1]", "getMacro[2]", "getMacro[3]", "getCurLightModel"} << QJsonObject()
            << QStringList{};
    }
    void severalMacros()
    {
        QFETCH(QString, device);
        QFETCH(QVariantList, ids);
        QFETCH(bool, supersede);
        QFETCH(QVariantList, progress);
        QFETCH(QStringList, calls);
        QFETCH(QJsonObject, reply);
        QFETCH(QStringList, errors);

        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> opened = orvane::test::openScenarioDevice(device);
        ReadDataHandler &h = startHandler(opened);

        ask(h, 6, {{"MacroIds", ids}});
        if (supersede) {
            // The newer request must arrive in the middle of the read. Sent earlier, it might meet
            // a request that is still waiting, which is a different case.
            QVERIFY(waitRunning(h, 6));
            ask(h, 18);
        }
        QVERIFY(m_recorder->waitIdle());

        QCOMPARE(m_recorder->argsOf("readProgressChanged"), progress);
        QCOMPARE(opsOf(deviceCalls(device)), calls);
        const QVariantList replies = m_recorder->argsOf("emitGetMacros");
        // Checked before the reply is used, because first() below needs a non-empty list.
        QCOMPARE(replies.size(), reply.isEmpty() ? 0 : 1);
        if (!reply.isEmpty())
            QCOMPARE(jsonOf(replies.first()), reply);
        // The expected texts become variants because argsOf() returns a variant list and the
        // comparison needs equal types.
        QVariantList errorTexts;
        for (const QString &e : errors)
            errorTexts.append(e);
        QCOMPARE(m_recorder->argsOf("readDataError"), errorTexts);
        if (!errors.isEmpty()) // the failure reply comes before its message
            QCOMPARE(m_recorder->names().mid(m_recorder->names().indexOf("emitGetMacros")),
                     (QStringList{"emitGetMacros", "readDataError"}));
        if (supersede)
            QCOMPARE(m_recorder->names().last(), QString("emitCurLightModelChanged"));
    }

    void stationLightReads_data()
    {
        // The column lightType is an argument of the request and chooses which device call is
        // made; taskType chooses the kind.
        QTest::addColumn<int>("taskType");
        QTest::addColumn<int>("lightType");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QJsonObject>("reply");

        // Two calls feed this one reply, while the row below gets by with a single call for the
        // other light type.
        QTest::newRow("31 type 1: mode and on/off from the light mode reply")
            << 31 << 1 << QStringList{"getDgCurLightModel", "getDgLightSwitch"}
            << parse(R"({"code": 1, "DataMap": {"ModelID": 7, "Mode": 3, "ONOFF": 1, "Brightness": 9}})");
        QTest::newRow("31 type 2: the light mode")
            << 31 << 2 << QStringList{"getDgLightMode"}
            << parse(R"({"code": 1, "DataMap": {"ModelID": 5, "Speed": 1, "R": 255, "G": 0, "B": 16}})");
        // An unknown type makes no device call but is still answered, with an empty map, so a
        // caller waiting for the reply is not left hanging.
        QTest::newRow("31 unknown type: empty") << 31 << 5 << QStringList{} << QJsonObject();
        QTest::newRow("32 type 1: charge effect") << 32 << 1 << QStringList{"getDgChargeLightModelInfo"}
                                                  << parse(R"({"code": 1, "DataMap": {"Speed": 5}})");
        QTest::newRow("32 unknown type: empty") << 32 << 2 << QStringList{} << QJsonObject();
    }
    void stationLightReads()
    {
        QFETCH(int, taskType);
        QFETCH(int, lightType);
        QFETCH(QStringList, calls);
        QFETCH(QJsonObject, reply);

        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> station = orvane::test::openScenarioDevice("st1");
        ReadDataHandler &h = startHandler(station);
        // The two kinds take different keys: the second also needs the ID of the light model.
        if (taskType == 31)
            ask(h, 31, {{"LightType", lightType}});
        else
            ask(h, 32, {{"ID", 4}, {"LightType", lightType}});
        QVERIFY(m_recorder->waitIdle());

        QCOMPARE(opsOf(deviceCalls("st1")), calls);
        const QString signal = taskType == 31 ? "emitGetDgCurLightModel" : "emitGetDgLightModelInfo";
        QCOMPARE(m_recorder->names(), QStringList{signal});
        QCOMPARE(jsonOf(m_recorder->events.first().args.first()), reply);
    }

    void crossScreenRetries_data()
    {
        // The call counts are separate from the logged failures: the first row makes three address
        // calls but logs one failure, the second makes six and logs five.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("bufferCalls");
        QTest::addColumn<int>("rfCalls");
        QTest::addColumn<QStringList>("failLines");
        QTest::addColumn<QJsonObject>("reply");

        // Five short reads exhaust the buffer tries, and the reply is sent all the same with the
        // short buffer in it. Buffer failures are numbered from 1, address failures from 0.
        QTest::newRow("short buffer, address on the third try")
            << "cx1" << 5 << 3
            << QStringList{"getDeviceRFBuffer fail 1", "getDeviceRFBuffer fail 2", "getDeviceRFBuffer fail 3",
                           "getDeviceRFBuffer fail 4", "getDeviceRFBuffer fail 5", "getDeviceRF fail 0"}
            << parse(R"({"rfBuffer": [11, 12, 13, 14, 15, 4294967295], "deviceArray": [2, 1], "currentID": 2,
                         "dgRF": 7})");
        // A full buffer needs one call and logs nothing. When no address is found, the reply still
        // arrives, with dgRF at 0.
        QTest::newRow("full buffer, no address")
            << "cx2" << 1 << 6
            << QStringList{"getDeviceRF fail 0", "getDeviceRF fail 1", "getDeviceRF fail 2",
                           "getDeviceRF fail 3", "getDeviceRF fail 4"}
            << parse(
                   R"({"rfBuffer": [1, 2, 3, 4, 5, 6, 7, 8, 9], "deviceArray": [], "currentID": 1, "dgRF": 0})");
    }
    void crossScreenRetries()
    {
        QFETCH(QString, device);
        QFETCH(int, bufferCalls);
        QFETCH(int, rfCalls);
        QFETCH(QStringList, failLines);
        QFETCH(QJsonObject, reply);

        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> opened = orvane::test::openScenarioDevice(device);
        ReadDataHandler &h = startHandler(opened);
        ask(h, 42);
        QVERIFY(m_recorder->waitIdle());

        const QStringList ops = opsOf(deviceCalls(device));
        // count() matches whole names, so the address calls counted next do not include the buffer
        // calls, although one name begins with the other.
        QCOMPARE(ops.count("getDeviceRFBuffer"), bufferCalls);
        QCOMPARE(ops.count("getDeviceRF"), rfCalls);
        // Here the shared beginning is wanted: the prefix collects buffer and address failures
        // together, in the order they were logged.
        QCOMPARE(MessageLog::startingWith("getDeviceRF"), failLines);
        QCOMPARE(m_recorder->names(), QStringList{"emitGetMsCrossInfoChanged"});
        QCOMPARE(jsonOf(m_recorder->events.first().args.first()), reply);
    }

    void releasedDeviceIsNeverCalledAgain_data()
    {
        // With the object still held, the handler cannot count on the device object having gone;
        // it has to stop because of the release alone.
        QTest::addColumn<bool>("ownerLetsGo");
        QTest::newRow("released and destroyed") << true;
        QTest::newRow("released, object still held") << false;
    }
    void releasedDeviceIsNeverCalledAgain()
    {
        QFETCH(bool, ownerLetsGo);
        QVERIFY(startScenario("tasks-engine.json"));
        QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb1");
        ReadDataHandler &h = startHandler(device);

        ask(h, 16);
        ask(h, 18);
        ask(h, 38);
        ask(h, 4);
        ask(h, 12, {{"NewWasdShake", 1}});
        // Makes sure that the first read is inside the device call when the device goes, and that
        // the other four requests are still waiting.
        QVERIFY(waitRunning(h, 16));
        // The device leaves while its read is under way; its wrapper releases and drops it.
        QVERIFY(VirtualDevices::unplug("kb1"));
        // The release comes before the last reference is dropped, since the call needs the object.
        device->releaseDevice();
        if (ownerLetsGo)
            device.reset();
        QVERIFY(m_recorder->waitIdle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList after;
        bool released = false;
        // Uses the unfiltered journal, so a signal line after the release would be caught as well
        // as a call.
        for (const QJsonObject &line : orvane::test::journalLines("kb1")) {
            if (released)
                after.append(line.value("op").toString());
            // Set after the line has been looked at, so the release itself is not collected but a
            // second one would be.
            released = released || line.value("op").toString() == "releaseDevice";
        }
        // Without a release line the list would stay empty and the comparison below would pass
        // without proving anything.
        QVERIFY(released);
        // Only the read that was under way may still finish.
        after.removeAll("getCurConfig");
        after.removeAll("destroyed");
        QCOMPARE(after, QStringList());
        // These are the reply names of the waiting reads 18, 38 and 4. The reply of the read that
        // was under way is left open, as either outcome is acceptable.
        QVERIFY(!m_recorder->names().contains("emitCurLightModelChanged"));
        QVERIFY(!m_recorder->names().contains("emitGetBacklightSwitch"));
        QVERIFY(!m_recorder->names().contains("emitMacroInfoListChanged"));
    }

    void refusedRTChoiceIsReported()
    {
        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb2");
        ReadDataHandler &h = startHandler(device);
        ask(h, 27, {{"ID", 2}});
        QVERIFY(m_recorder->waitIdle());

        // A refused write is made once and not tried again. The device's refusal shows in the
        // reply, which replyName() turns into the failure name.
        QCOMPARE(opsOf(deviceCalls("kb2")), QStringList{"setGlobalRTConfigID[2]"});
        QCOMPARE(m_recorder->names(), QStringList{"emitSetGlobalRTConfigIDFailed"});
        QCOMPARE(MessageLog::count("ReadDataHandler::setGlobalRTConfigID refused 2"), 1);
    }

    void clearingTheQueueLetsTheRunningReadFinish()
    {
        QVERIFY(startScenario("tasks-engine.json"));
        const QSharedPointer<BaseDevice> device = orvane::test::openScenarioDevice("kb1");
        ReadDataHandler &h = startHandler(device);
        ask(h, 16);
        ask(h, 2);
        ask(h, 3);
        ask(h, 14);
        // Clearing before the read runs could drop it too, and the test is about a read that is
        // already out of the queue's reach.
        QVERIFY(waitRunning(h, 16));
        h.clearTaskQueue();
        QVERIFY(m_recorder->waitIdle());

        QCOMPARE(opsOf(deviceCalls("kb1")), QStringList{"getCurConfig"});
        QCOMPARE(m_recorder->names(), QStringList{"emitCurConfigInfoChanged"});
        // The reply is intact, with the real profile number in it, and not an empty answer given
        // because the queue was cleared.
        QCOMPARE(m_recorder->events.first()
                     .args.first()
                     .toMap()
                     .value("DataMap")
                     .toMap()
                     .value("ConfigID")
                     .toInt(),
                 1);
    }

    // A manager may go while the worker is emitting a reply to it. Each receiver's reply function
    // holds a counted token; a slot Qt leaks keeps its token alive.
    void receiversGoneMidReplyLeaveNothingBehind()
    {
        // Counts the tokens alive. It is atomic because copies may be made and destroyed on the
        // worker thread too.
        const auto live = std::make_shared<std::atomic<int>>(0);
        struct Token {
            std::shared_ptr<std::atomic<int>> live;
            explicit Token(std::shared_ptr<std::atomic<int>> l) : live(std::move(l)) { ++*live; }
            // Declaring a copy constructor leaves the token without a move constructor, so a move
            // also makes a counted copy. Each construction is thus matched by one destruction and
            // the count is exact.
            Token(const Token &other) : live(other.live) { ++*live; }
            ~Token() { --*live; }
        };
        // Shared with the worker, which may still be in the flood when a failed check returns.
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        // The task answers without pause until told to stop, so a reply is almost surely being
        // emitted whenever a receiver is deleted below. It captures the stop flag by value to
        // share ownership of it.
        TaskKind flood{90, "Flood", TaskRules::command(false), {}, [stop](TaskCall &call) {
                           while (!stop->load())
                               call.answer(1);
                           return QVariant();
                       }};
        // This test sets no device, and without this mark the task would not run.
        flood.runsWithoutDevice = true;
        // No recorder: it would keep every one of the flood's replies.
        m_handler = std::make_unique<ReadDataHandler>(m_runner);
        ReadDataHandler &h = *m_handler;
        h.start();
        h.request(flood);
        // Sets the flag on every way out, including a failed check; otherwise the loop on the
        // worker would never end.
        const auto stopFlood = qScopeGuard([stop] { stop->store(true); });
        QVERIFY(waitRunning(h, flood.id));
        // One round meets the moment of emission by chance, so many rounds are needed to make a
        // collision likely.
        for (int i = 0; i < 2000; ++i) {
            auto *receiver = new QObject;
            // The token is owned by the reply function, so it dies when the connection to the
            // receiver is fully taken apart.
            h.replyWith<int>(flood, receiver, [token = Token(live)](int) {});
            QCoreApplication::processEvents();
            // Deleted directly and not through deleteLater(), so that it happens while the worker
            // is still emitting to it.
            delete receiver;
        }
        stop->store(true);
        // The flag must be set before this wait, since the request counts as pending for as long
        // as the flood runs.
        QTRY_COMPARE(h.pendingRequests(), 0);
        // Replies still queued for this thread are worked off first, so nothing they hold can
        // distort the final count.
        QCoreApplication::processEvents();
        QCOMPARE(live->load(), 0);
    }
};

ORVANE_TEST_MAIN(ReadDataHandlerTest)
#include "tst_readdatahandler.moc"
