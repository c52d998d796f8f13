/*
 * Tests the travel page of a keyboard session from the key selection down to the calls that arrive
 * at the simulated keyboard. open() writes a scenario, starts the virtual device and lets the
 * registered session factory build the managers; openPage() then loads the page and waits for its
 * reads. Dragging over key caps selects keys, and the travel manager's setters write to them or to
 * the active preset. Reads run on a worker thread and are awaited, while the pause before a preset
 * is read back runs on a manual clock that the tests move on themselves.
 */
#include "../capref.h"
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/sessionmanagertable.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/kbtraveldistancemanager.h"
#include "keyboard/keyboardsession.h"
#include "manualclock.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "queuedwork.h"
#include "recordingconfig.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QJsonArray>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// Gives an empty array when the line has no arguments, so a comparison fails plainly if the call
// was never made.
QJsonArray argsOf(const QJsonObject &line)
{
    return line.value(QStringLiteral("args")).toArray();
}
} // namespace

// The travel manager of a real keyboard session (the registered session entry, a task engine, the
// simulated library), on "Y45" of the built-in scenario and on "ZZ KB", a "Zizivivaz" keyboard.
class TestTravel : public QObject
{
    Q_OBJECT

private:
    // The waits for the keyboard's answer run on it; it outlives every manager.
    ManualClock m_clock;
    QTemporaryDir m_dir;
    SessionManagerTable m_sessions;
    // What the travel manager stores in the profile.
    SavedSettings m_saved;
    // Has to stand before m_converters, which is constructed with a reference to it.
    DeviceConfigEngine m_profiles;
    ConfigConverters m_converters{m_profiles};
    TaskInitializer m_runner;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<PromptManager> m_prompt;
    std::unique_ptr<ReadDataHandler> m_tasks;
    // Shared by the task handler and the managers as a plain pointer, so cleanup() releases it
    // only after they are gone.
    QSharedPointer<BaseDevice> m_device;
    // Kept so that cleanup() can cut the connections between the managers before deleting either
    // of them.
    QList<QMetaObject::Connection> m_pairings;
    // The guarded pointers turn null when a manager is deleted, so cleanup() also works for a test
    // that never opened a session.
    QPointer<KBServiceManager> m_service;
    QPointer<KBTravelDistanceManager> m_travel;
    std::unique_ptr<QSignalSpy> m_toasts;

    // The built-in keyboard, changed as a case needs it, alone in a scenario.
    static QJsonObject keyboard() { return readKeyboard(builtInScenarioPath()); }

    // Finds the device with the id "kb1". A file that cannot be read or has no such device gives
    // an empty object.
    static QJsonObject readKeyboard(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        for (const QJsonValue &d : QJsonDocument::fromJson(f.readAll()).object().value("devices").toArray()) {
            if (d.toObject().value("id").toString() == "kb1")
                return d.toObject();
        }
        return {};
    }

    // Replaces one entry of the keyboard's stored state. Qt's JSON objects are values, so the
    // changed inner object has to be inserted again or the change would be lost.
    static QJsonObject withState(QJsonObject kb, const QString &entry, const QJsonValue &value)
    {
        QJsonObject state = kb.value("state").toObject();
        state.insert(entry, value);
        kb.insert("state", state);
        return kb;
    }

    // Makes one call fail. The default "false" refuses it, while an object given instead serves as
    // the reply, such as one with too few entries.
    static QJsonObject failing(QJsonObject kb, const QString &op, const QJsonValue &how = false)
    {
        QJsonObject fail = kb.value("fail").toObject();
        fail.insert(op, how);
        kb.insert("fail", fail);
        return kb;
    }

    // Makes a keyboard with three presets, numbered 0 to 2, whose travels are 50, 42 and 80. An
    // active number of 3 lies behind the list and stands for "Customize", where the values of the
    // single keys apply.
    static QJsonObject zzKeyboard(int setId)
    {
        QJsonObject kb = keyboard();
        // The name appears in the device list and in the device information, and both have to
        // change together.
        kb.insert("list",
                  QJsonObject{{"path", "sim/kb1"}, {"name", "ZZ KB"}, {"connectType", "wired"}, {"type", 0}});
        kb.insert("info", QJsonObject{{"DeviceName", "ZZ KB"}, {"DeviceType", 0}, {"ConnectType", "wired"}});
        kb.insert("demo", false);
        const auto set = [](int travel, int sensitivity) {
            return QJsonObject{{"TTravel", travel},
                               {"PSensitivity", sensitivity},
                               {"RSensitivity", sensitivity},
                               {"RTSwitch", 1},
                               {"CRTSwitch", 1},
                               {"DeadZone", 20}};
        };
        return withState(
            kb, "GlobalRTConfigID",
            QJsonObject{{"ID", setId}, {"InfoList", QJsonArray{set(50, 20), set(42, 30), set(80, 40)}}});
    }

    bool open(const QJsonObject &kb)
    {
        const QString path = m_dir.filePath("scenario.json");
        // The virtual devices must be running before openScenarioDevice() can find the keyboard.
        if (!writeScenario(path, QJsonObject{{"devices", QJsonArray{kb}}}) || !startVirtualDevices(path))
            return false;
        m_device = openScenarioDevice("kb1");
        if (!m_device)
            return false;
        // The handler needs the device before the page is loaded, as the reads go through it.
        m_tasks->setDevice(m_device.data());
        const QString name = kb.value("info").toObject().value("DeviceName").toString();
        // Creates the profile for this device name. The factory registered in initTestCase()
        // supplies a RecordingConfig, which puts what is saved into m_saved.
        m_converters.createConfigManager(0, name, 0, m_tasks.get());
        SessionServices services;
        services.view = m_view.get();
        services.device = m_device.data();
        services.prompt = m_prompt.get();
        services.tasks = m_tasks.get();
        services.deviceName = name;
        services.converters = &m_converters;
        services.clock = &m_clock;
        const SessionManagerTable::Factory factory = m_sessions.find(0, name);
        if (!factory)
            return false;
        SessionManagerSet made;
        factory(services, made);
        const auto &published = made.published();
        // The tests rely on this order: the service manager, which has the key caps, comes first
        // and the travel manager last.
        if (published.size() < 2 || published.first().first != "kb_service_manager" ||
            published.last().first != "kb_travelDistance_manager")
            return false;
        m_service = qobject_cast<KBServiceManager *>(published.first().second);
        m_travel = qobject_cast<KBTravelDistanceManager *>(published.last().second);
        m_pairings = made.connectPairings();
        // Both casts must have worked; a manager of another type would leave a null pointer here.
        return m_service && m_travel;
    }

    // Opens the travel module and waits for the per-key values (and demo mode) to arrive.
    bool openPage(const QJsonObject &kb)
    {
        if (!open(kb))
            return false;
        m_travel->loadInfo(5);
        // Either read ends the wait. The journal shows only that the call was made, so tests that
        // need the values on the caps wait for those separately.
        return QTest::qWaitFor(
            [] { return journalCount("inDemoMode") + journalCount("getGlobalRTConfigID") > 0; }, 5000);
    }

    CapRef key(const QString &keywords) const { return CapRef::named(m_service->caps(), keywords); }

    // A press and drag over the keys' centres, as the top pane reports it.
    void drag(const QStringList &keys)
    {
        // Pressing, moving and releasing together make one selection. The release has to come
        // last, after the pointer has passed over the wanted keys.
        m_service->slotTopItemDown(true);
        for (const QString &name : keys) {
            const CapRef item = key(name);
            // On failure this leaves only drag() and not the calling test, which goes on with the
            // failure already recorded.
            QVERIFY(item);
            m_service->slotMouseXYChanged(int(item.x() + item.width() / 2),
                                          int(item.y() + item.height() / 2));
        }
        m_service->slotTopItemDown(false);
    }

    QStringList toastTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *m_toasts)
            out << call.at(0).toString() + ": " + call.at(1).toString();
        return out;
    }

    QStringList savedKeys() const { return keysOf(m_saved); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        registerKeyboardSession(m_sessions);
        // Registered once for the whole run. The function captures this object and fills m_saved,
        // so init() has to empty that list before each row.
        m_converters.registerConfigManager(
            0, [this](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) {
                return new RecordingConfig(m_saved, profiles, name, chip, parent);
            });
    }

    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->setProperty("scale", 1.0);
        m_prompt = std::make_unique<PromptManager>();
        // Attached as soon as the prompt exists, so messages shown while the page opens are
        // counted too. Tests that care only about later ones clear the spy.
        m_toasts = std::make_unique<QSignalSpy>(m_prompt.get(), &PromptManager::displayPromptPopup);
        m_tasks = std::make_unique<ReadDataHandler>(m_runner);
        m_tasks->start();
        m_saved.clear();
    }

    void cleanup()
    {
        // The order is the point here: first the connections, then the managers, then the tasks
        // and the device they use. The other way round, a manager could still reach something
        // already destroyed.
        for (const QMetaObject::Connection &c : qAsConst(m_pairings))
            QObject::disconnect(c);
        m_pairings.clear();
        delete m_travel.data();
        delete m_service.data();
        m_tasks.reset();
        m_device.clear();
        // Carries out pending deleteLater() calls now, while the prompt and the view still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_toasts.reset();
        m_prompt.reset();
        m_view.reset();
    }

    // --- Writes to the selected keys ---------------------------------------------------------------

    void perKeyWrites_data()
    {
        // A row names the setter, the call to refuse (if any), the call expected, its values, the
        // profile entry and the message. Successful rows have no message, refused ones no profile
        // entry.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("failOp");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QJsonArray>("values");
        QTest::addColumn<QString>("profileKey");
        QTest::addColumn<QString>("failure");

        QTest::newRow("travel") << "travel"
                                << ""
                                << "setTriggerTravel" << QJsonArray{100} << "TriggerTravel"
                                << "";
        // Sensitivity is the one setting with two values, for actuation and for reset; both travel
        // in a single call.
        QTest::newRow("sensitivity") << "sensitivity"
                                     << ""
                                     << "setSensitivity" << QJsonArray{40, 50} << "Sensitivity"
                                     << "";
        QTest::newRow("rt on") << "rt"
                               << ""
                               << "setContRapidTrigger" << QJsonArray{true} << "ContRapidTrigger"
                               << "";
        QTest::newRow("dead zone") << "deadzone"
                                   << ""
                                   << "setDeadZone" << QJsonArray{25} << "DeadZone"
                                   << "";
        QTest::newRow("travel refused") << "travel"
                                        << "setTriggerTravel"
                                        << "setTriggerTravel" << QJsonArray{100} << ""
                                        << "Error: Failed to set trigger stroke";
        QTest::newRow("sensitivity refused")
            << "sensitivity"
            << "setSensitivity"
            << "setSensitivity" << QJsonArray{40, 50} << ""
            << "Error: Failed to set actuation sensitivity and reset sensitivity";
        QTest::newRow("rt on refused") << "rt"
                                       << "setContRapidTrigger"
                                       << "setContRapidTrigger" << QJsonArray{true} << ""
                                       << "Error: Failed to activate RT mode switch";
        QTest::newRow("dead zone refused") << "deadzone"
                                           << "setDeadZone"
                                           << "setDeadZone" << QJsonArray{25} << ""
                                           << "Error: Failed to set DeadZone";
    }

    void perKeyWrites()
    {
        QFETCH(QString, setting);
        QFETCH(QString, failOp);
        QFETCH(QString, op);
        QFETCH(QJsonArray, values);
        QFETCH(QString, profileKey);
        QFETCH(QString, failure);
        QJsonObject kb = keyboard();
        if (!failOp.isEmpty())
            kb = failing(kb, failOp);
        QVERIFY(openPage(kb));
        // Selects two keys, so the case also shows that one change is sent for both together.
        drag({"W", "A"});
        const CapRef w = key("W");
        // Remembers what the cap shows before the write, to prove that a refused change leaves it
        // as it was.
        const QVariantMap before{{"TTravel", w.property("TTravel")},
                                 {"crtSwitch", w.property("crtSwitch")},
                                 {"DeadZone", w.property("DeadZone")},
                                 {"traveltext", w.property("traveltext")}};
        QCOMPARE(w.property("traveltext").toString(), QStringLiteral("1.20"));
        m_toasts->clear();
        VirtualDevices::clearJournal();

        const auto write = [&] {
            if (setting == "travel")
                m_travel->setTriggerTravel(values.at(0).toInt());
            else if (setting == "sensitivity")
                m_travel->setSensitivity(values.at(0).toInt(), values.at(1).toInt());
            else if (setting == "rt")
                m_travel->setCRTSwitch(values.at(0).toBool());
            else
                m_travel->setDeadZone(values.at(0).toInt());
        };
        write();
        const QVector<QJsonObject> lines = journalLines("kb1", {op});
        QCOMPARE(lines.size(), 1);
        // The first argument maps the selected keys to their numbers, 44 for W and 64 for A. The
        // new values follow, so travel 100 is sent as that map and then 100.
        QJsonArray expected{QJsonObject{{"38", 44}, {"55", 64}}};
        for (const QJsonValue &v : values)
            expected.append(v);
        QCOMPARE(argsOf(lines.first()), expected);

        // After a refusal there is one message, nothing is saved and the cap keeps its old values.
        if (!failure.isEmpty()) {
            QCOMPARE(toastTexts(), QStringList{failure});
            QVERIFY(m_saved.isEmpty());
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QCOMPARE(w.property(it.key().toLatin1()), it.value());
            // The RT switch has to fall back to off as well, or the panel would show a mode the
            // keyboard did not accept.
            if (setting == "rt")
                QCOMPARE(m_travel->conRTriggerSwitch(), false);
            return;
        }
        QVERIFY(m_toasts->isEmpty());
        // The keyboard gets one call for both keys, while the profile gets one entry per key, in
        // the order of selection.
        QCOMPARE(savedKeys(), QStringList({profileKey, profileKey}));
        QCOMPARE(m_saved.at(0).second.value("ID").toInt(), 44);
        QCOMPARE(m_saved.at(1).second.value("ID").toInt(), 64);
        if (setting == "travel") {
            QCOMPARE(m_saved.at(0).second.value("TTravel").toInt(), 100);
            // Travel counts in hundredths of a millimetre, so 100 appears on the cap as "1.00".
            QCOMPARE(key("A").property("traveltext").toString(), QStringLiteral("1.00"));
            QCOMPARE(m_travel->travel(), 100);
            QCOMPARE(VirtualDevices::state("kb1", "TriggerInfoList")
                         .toMap()
                         .value("64")
                         .toMap()
                         .value("TTravel")
                         .toInt(),
                     100);
        }
        // The last selected key already holds the value: nothing is sent.
        VirtualDevices::clearJournal();
        // Repeats the same change with the same keys still selected.
        write();
        QCOMPARE(journalCount(op), 0);
    }

    void rapidTriggerWithoutAKeySendsNothing()
    {
        // No drag follows, so no key is selected and the setter has nothing to write to.
        QVERIFY(openPage(keyboard()));
        QSignalSpy noKey(m_travel.data(), &KBTravelDistanceManager::noDeviceKeyClicked);
        VirtualDevices::clearJournal();
        // Right after the defaults were set the first change stays silent; the next one tells.
        m_travel->setCRTSwitch(true);
        QCOMPARE(noKey.count(), 0);
        m_travel->setCRTSwitch(false);
        QCOMPARE(noKey.count(), 1);
        QCOMPARE(journalCount("setContRapidTrigger"), 0);
        // With no key to apply it to, the switch must not stay on.
        QCOMPARE(m_travel->conRTriggerSwitch(), false);
    }

    // --- Reading back ------------------------------------------------------------------------------

    void readBack_data()
    {
        QTest::addColumn<QJsonObject>("record");
        // The panel's travel and the label on the cap are listed apart because they can differ.
        QTest::addColumn<int>("travel");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("limiting");
        QTest::addColumn<bool>("symmetric");

        const auto rec = [](int t, int p, int r) {
            return QJsonObject{
                {"TTravel", t}, {"PSensitivity", p}, {"RSensitivity", r}, {"CRTSwitch", 1}, {"DeadZone", 10}};
        };
        // The panel moves 37 to 35, while the cap goes on showing the stored 0.37.
        QTest::newRow("37 shows 35") << rec(37, 30, 30) << 35 << "0.37" << 30 << false << true;
        // Actuation 30 and reset 40 differ, so the panel must not show them as symmetric.
        QTest::newRow("27 stays") << rec(27, 30, 40) << 27 << "0.27" << 30 << false << false;
        // Travel above 330 is cut to 330, on the panel and on the label alike.
        QTest::newRow("400 capped") << rec(400, 30, 30) << 330 << "3.30" << 30 << false << true;
        // The low value of 5 switches the limiting trigger on; the rows with 30 and with the
        // capped 255 leave it off.
        QTest::newRow("small sensitivity") << rec(120, 5, 5) << 120 << "1.20" << 5 << true << true;
        QTest::newRow("sensitivity capped") << rec(120, 300, 300) << 120 << "1.20" << 255 << false << true;
    }

    void readBack()
    {
        QFETCH(QJsonObject, record);
        QJsonObject records = keyboard().value("state").toObject().value("TriggerInfoList").toObject();
        // Number 44 is W. Only its record is replaced, so the list keeps its full length.
        records.insert("44", record);
        QVERIFY(openPage(withState(keyboard(), "TriggerInfoList", records)));
        QFETCH(QString, label);
        // The records arrive from the worker thread, so the label has to be awaited before the key
        // is selected.
        QTRY_COMPARE(key("W").property("traveltext").toString(), label);
        drag({"W"});
        QTEST(m_travel->travel(), "travel");
        QTEST(m_travel->actuationSensitivity(), "press");
        QTEST(m_travel->limitingTriggerSwitch(), "limiting");
        QTEST(m_travel->symmetric(), "symmetric");
        QCOMPARE(m_travel->conRTriggerSwitch(), true);
        // Selecting a key only reads: a panel travel of 35 must not change the label of 0.37.
        QCOMPARE(key("W").property("traveltext").toString(), label);
    }

    // A physical travel of 0 counts as no answer: the default stays and no message is shown.
    void physicalTravelWithoutAValueKeeps350()
    {
        QVERIFY(openPage(withState(keyboard(), "DeviceParameter", QJsonObject{{"PhysicalTravel", 0}})));
        QCOMPARE(m_travel->physicalTravel(), 350);
        QVERIFY(m_toasts->isEmpty());
    }

    void aShortReadAppliesNothing()
    {
        // The reply reports success but holds one record, fewer than the keyboard has keys. It
        // cannot be matched to the keys and is dropped as a whole.
        QJsonObject kb =
            failing(keyboard(), "getTriggerInfoList",
                    QJsonObject{{"code", 1}, {"DataList", QJsonArray{QJsonObject{{"TTravel", 50}}}}});
        // Uses open() and not openPage(), whose wait would run out: the load stops before it asks
        // for demo mode.
        QVERIFY(open(kb));
        m_travel->loadInfo(5);
        QTRY_COMPARE(journalCount("getTriggerInfoList"), 1);
        // The tasks have to be finished before the next check, or a count of 0 could simply mean
        // that the call is still to come.
        QVERIFY(drainTasks(*m_tasks));
        QCOMPARE(journalCount("inDemoMode"), 0);
        QCOMPARE(key("W").property("traveltext").toString(), QString());
    }

    void demoModeFollowsTheReports()
    {
        QJsonObject kb = keyboard();
        // Turns off the simulated key presses, so the reports emitted below are the only ones.
        kb.insert("demo", false);
        QVERIFY(openPage(kb));
        const QVector<QJsonObject> demo = journalLines("kb1", {"inDemoMode"});
        QCOMPARE(demo.size(), 1);
        // The call must come from the worker thread; made on the GUI thread, a slow keyboard would
        // block the window.
        QCOMPARE(demo.first().value("thread").toString(), QStringLiteral("ReadDataHandler"));
        QVERIFY(VirtualDevices::emitSignal(
            "kb1", "emitCalibrationData",
            QVariantList{QVariant(QVariantList{QVariantMap{{"KeyID", 44}, {"NormalisedDelta", 300}},
                                               QVariantMap{{"KeyID", 64}, {"NormalisedDelta", 3}}})}));
        // The level is capped: 300 is shown as 255. The 3 reported for the second key in the same
        // signal does not replace it.
        QTRY_COMPARE(m_travel->pressKeyLevel(), 255);
        QCOMPARE(m_travel->ttTravel(), 120);
        // A key this keyboard does not have moves nothing.
        QVERIFY(VirtualDevices::emitSignal(
            "kb1", "emitCalibrationData",
            QVariantList{QVariant(QVariantList{QVariantMap{{"KeyID", 999}, {"NormalisedDelta", 9}}})}));
        // No change is expected that could be waited for, so the queued signal is delivered here
        // before the level is checked.
        deliverQueued();
        QCOMPARE(m_travel->pressKeyLevel(), 255);

        m_travel->exitCalibOrDemoMode();
        // The second call must send nothing, as demo mode has already been left.
        m_travel->exitCalibOrDemoMode();
        QTRY_COMPARE(journalCount("exitDemoMode"), 1);
        // Finishing the tasks makes the count below final; a second exit still in the queue would
        // show up there.
        QVERIFY(drainTasks(*m_tasks));
        QCOMPARE(journalCount("exitDemoMode"), 1);
        QCOMPARE(m_travel->pressKeyLevel(), 0);
    }

    void theSimulatedKeyboardPressesWasd()
    {
        QVERIFY(openPage(keyboard()));
        QSignalSpy levels(m_travel.data(), &KBTravelDistanceManager::pressKeyLevelChanged);
        // Waits for several changes, since one alone could come from the page setting itself up.
        QTRY_VERIFY(levels.count() >= 3);
        QVERIFY(m_travel->pressKeyLevel() >= 0 && m_travel->pressKeyLevel() <= 255);
        m_travel->exitCalibOrDemoMode();
        QTRY_COMPARE(journalCount("exitDemoMode"), 1);
    }

    // --- Presets -----------------------------------------------------------------------------------

    void choosingAPresetReadsItBackLater()
    {
        // Starts on "Customize", so the values of the single keys are loaded first and the preset
        // is a real change.
        QVERIFY(openPage(zzKeyboard(3)));
        QTRY_COMPARE(journalCount("getTriggerInfoList"), 1);
        VirtualDevices::clearJournal();
        m_travel->setGlobalRTConfigID(1);
        // The setter before this moves the property; this call sends the choice to the keyboard.
        m_travel->writeGlobalRTConfigID(1);
        // The clock may be advanced only once the timer is armed; moved earlier, the time would
        // pass unnoticed by it.
        QTRY_COMPARE(m_clock.armedTimers(), 1);
        const QJsonObject set = journalLines("kb1", {"setGlobalRTConfigID"}).value(0);
        QCOMPARE(argsOf(set), QJsonArray{1});
        // Read back only once the keyboard has had its moment.
        m_clock.advance(KBTravelDistanceManager::guiWaitMs - 1);
        QVERIFY(drainTasks(*m_tasks));
        QCOMPARE(journalCount("getGlobalRTConfigID"), 0);
        // The last millisecond completes the wait. Together with the check before, this fixes the
        // pause at exactly guiWaitMs.
        m_clock.advance(1);
        QTRY_COMPARE(journalCount("getGlobalRTConfigID"), 1);
        // Preset 1 holds 42, and both the label and the panel show it as 40. For a key's own
        // record the label keeps the exact value, as in readBack().
        QTRY_COMPARE(key("W").property("traveltext").toString(), QStringLiteral("0.40"));
        QCOMPARE(m_travel->travel(), 40);
        QCOMPARE(m_travel->globalRT1(), 30);
        // A preset applies to the whole keyboard, so D changes without having been selected.
        QCOMPARE(key("D").property("TTravel").toInt(), 40);

        // "Customize": the defaults and the per-key values once more.
        VirtualDevices::clearJournal();
        m_travel->setGlobalRTConfigID(3);
        m_travel->writeGlobalRTConfigID(3);
        QTRY_COMPARE(m_clock.armedTimers(), 1);
        m_clock.advance(KBTravelDistanceManager::guiWaitMs);
        QTRY_COMPARE(journalCount("getTriggerInfoList"), 1);
        // No key is selected, so the panel falls back to its defaults of 30, 10 and 10 instead of
        // keeping the numbers of preset 1.
        QCOMPARE(m_travel->travel(), 30);
        QCOMPARE(m_travel->actuationSensitivity(), 10);
        QCOMPARE(m_travel->deadZone(), 10);
        // A second full wait must not lead to another read.
        m_clock.advance(KBTravelDistanceManager::guiWaitMs);
        QVERIFY(drainTasks(*m_tasks));
        QCOMPARE(journalCount("getTriggerInfoList"), 1);
    }

    void aRefusedSetIsReadBackOnce()
    {
        QVERIFY(openPage(failing(zzKeyboard(0), "setGlobalRTConfigID")));
        VirtualDevices::clearJournal();
        m_toasts->clear();
        m_travel->setGlobalRTConfigID(2);
        m_travel->writeGlobalRTConfigID(2);
        // The clock has not been moved yet: after a refusal the active number is read at once,
        // without the pause.
        QTRY_COMPARE(journalCount("getGlobalRTConfigID"), 1);
        // Lets the usual pause go by as well, to show that no delayed read follows the immediate
        // one.
        m_clock.advance(KBTravelDistanceManager::guiWaitMs);
        QVERIFY(drainTasks(*m_tasks));
        QCOMPARE(journalCount("getGlobalRTConfigID"), 1);
        QCOMPARE(toastTexts(), QStringList{"error: Failed to write global RT config ID."});
        // The panel had already moved to 2; the read brings it back to 0, the preset still active
        // on the keyboard.
        QTRY_COMPARE(m_travel->globalRTConfigID(), 0);
    }

    void presetWrites_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("written") << false;
        QTest::newRow("refused") << true;
    }

    void presetWrites()
    {
        QFETCH(bool, refused);
        QJsonObject kb = zzKeyboard(2);
        if (refused)
            kb = failing(kb, "setGlobalRTConfigInfo");
        QVERIFY(openPage(kb));
        // Waits until the values of preset 2 have arrived, since the next step depends on 80 being
        // the current travel.
        QTRY_COMPARE(m_travel->travel(), 80);
        VirtualDevices::clearJournal();
        // Setting the value already in force must send nothing.
        m_travel->setTriggerTravel(80);
        QCOMPARE(journalCount("setGlobalRTConfigInfo"), 0);
        m_travel->setTriggerTravel(120);
        QCOMPARE(journalCount("setGlobalRTConfigInfo"), 1);
        // While a preset is active, a change belongs to the preset and must not go out as a write
        // to single keys.
        QCOMPARE(journalCount("setTriggerTravel"), 0);
        if (refused) {
            QCOMPARE(toastTexts(), QStringList{"error: Failed to write global RT config info."});
            QCOMPARE(m_travel->travel(), 80);
            // Q was never selected, yet its label shows the preset's travel. After a refusal it
            // stays at 0.80 and nothing is saved.
            QCOMPARE(key("Q").property("traveltext").toString(), QStringLiteral("0.80"));
            QVERIFY(m_saved.isEmpty());
        } else {
            QCOMPARE(m_travel->travel(), 120);
            QCOMPARE(key("Q").property("traveltext").toString(), QStringLiteral("1.20"));
            QCOMPARE(savedKeys(), QStringList{"globalRTConfigInfo"});
            // The saved entry names the preset it belongs to, here number 2.
            QCOMPARE(m_saved.first().second.value("ID").toInt(), 2);
        }
    }

    void shortPresetLists_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("count");
        // The number must be below the count to be usable: with two sets, 1 is the last valid one
        // and 2 lies just behind the list.
        QTest::newRow("active set missing") << 2 << 2;
        QTest::newRow("no sets") << 1 << 0;
        QTest::newRow("active set present") << 1 << 2;
    }

    void shortPresetLists()
    {
        QFETCH(int, id);
        QFETCH(int, count);
        QVERIFY(openPage(zzKeyboard(3)));
        QTRY_COMPARE(journalCount("getTriggerInfoList"), 1);
        // The first load has to be complete, or its late values could overwrite the reply handed
        // in below.
        QTRY_COMPARE(key("W").property("traveltext").toString(), QStringLiteral("1.20"));
        QVariantList sets;
        for (int i = 0; i < count; ++i)
            sets.append(QVariantMap{{"TTravel", 60},
                                    {"PSensitivity", 20},
                                    {"RSensitivity", 20},
                                    {"CRTSwitch", 0},
                                    {"DeadZone", 5}});
        // The reply is handed straight to the slot, so a list of the wrong length can be tested
        // without the keyboard sending one.
        m_travel->onGetGlobalRTConfigID(
            {{"code", 1}, {"DataMap", QVariantMap{{"ID", id}, {"InfoList", sets}}}});
        // The number is taken over even if its set is missing; only the values are then left
        // alone.
        QCOMPARE(m_travel->globalRTConfigID(), id);
        const bool applied = id < count;
        QCOMPARE(key("W").property("traveltext").toString(),
                 applied ? QStringLiteral("0.60") : QStringLiteral("1.20"));
        // Without a usable set the panel keeps its default of 30 and the cap its earlier 1.20.
        QCOMPARE(m_travel->travel(), applied ? 60 : 30);
    }

    void antiShake_data()
    {
        QTest::addColumn<QJsonObject>("shake");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("writes");
        // One of the four keys being on is enough: the switch shows 1 and the setting is written
        // once. With the four keys off nothing is written.
        QTest::newRow("one key on") << QJsonObject{{"aShake", 0}, {"wShake", 2}, {"sShake", 0}, {"dShake", 0}}
                                    << 1 << 1;
        QTest::newRow("all off") << QJsonObject{{"aShake", 0}, {"wShake", 0}, {"sShake", 0}, {"dShake", 0}}
                                 << 0 << 0;
    }

    void antiShake()
    {
        QFETCH(QJsonObject, shake);
        QFETCH(int, expected);
        QFETCH(int, writes);
        QVERIFY(openPage(withState(keyboard(), "WasdShake", shake)));
        VirtualDevices::clearJournal();
        // Setting the keyboard type is what starts the read of the anti-shake values, so the
        // journal is cleared just before it.
        m_travel->setKeyboardType(2);
        QTRY_COMPARE(journalCount("getWasdShake"), 1);
        QTRY_COMPARE(journalCount("setWasdShake"), writes);
        QCOMPARE(m_travel->wasdShake(), expected);
        // The value 2 found on W is not passed on; the call carries a plain 1 for the group.
        if (writes)
            QCOMPARE(argsOf(journalLines("kb1", {"setWasdShake"}).first()), QJsonArray{1});
    }

    // --- Calibration -------------------------------------------------------------------------------

    void calibrationStartsInTwoSteps()
    {
        QVERIFY(openPage(keyboard()));
        m_travel->setKeyboardType(2);
        VirtualDevices::clearJournal();
        QVERIFY(m_travel->startCalib());
        // Sampling may start only after the calibration itself, so the order of the two calls is
        // compared as well.
        QCOMPARE(journalOps("kb1", {"startCalibration", "startCalibrationSampling"}),
                 QStringList({"startCalibration", "startCalibrationSampling"}));
        QCOMPARE(argsOf(journalLines("kb1", {"startCalibration"}).first()), QJsonArray({0, 1, 0}));
        QVERIFY(m_travel->isCalibration());
        // The simulated user presses W fully, then A.
        QTRY_COMPARE_WITH_TIMEOUT(key("W").property("state").toString(), QStringLiteral("calibration1"),
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(key("A").property("state").toString(), QStringLiteral("calibration2"),
                                  5000);
        QVERIFY(m_travel->saveCalib());
        // Saving ends the calibration and takes the result marks off the caps.
        QCOMPARE(key("W").property("state").toString(), QStringLiteral("default"));
        QVERIFY(!m_travel->isCalibration());
    }

    void calibrationReports_data()
    {
        QTest::addColumn<QVariantList>("reports");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");

        const auto report = [](int status, int delta, int sample) {
            return QVariantMap{{"KeyID", 44},
                               {"MaxDeltaStatus", status},
                               {"NormalisedDelta", delta},
                               {"SampleMaxDelta", sample}};
        };
        // The limit lies between these two rows: a range of 6001 ends as "calibration1", one of
        // exactly 6000 as "calibration2".
        QTest::newRow("wide range") << QVariantList{report(2, 255, 6001)} << "calibration1"
                                    << "255";
        QTest::newRow("small range") << QVariantList{report(2, 255, 6000)} << "calibration2"
                                     << "255";
        // The status says finished, but 254 is short of the full 255, so the key stays in
        // calibration and gets no number.
        QTest::newRow("not full") << QVariantList{report(2, 254, 9000)} << "calibration"
                                  << "";
        // While a key is still moving, its current value is shown but its state does not change.
        QTest::newRow("on its way") << QVariantList{report(1, 120, 3000)} << "calibration"
                                    << "120";
        // Number 999 belongs to no key. The report is ignored, and W stays as the start of the
        // calibration left it.
        QTest::newRow("unknown key") << QVariantList{QVariantMap{{"KeyID", 999},
                                                                 {"MaxDeltaStatus", 2},
                                                                 {"NormalisedDelta", 255},
                                                                 {"SampleMaxDelta", 7000}}}
                                     << "calibration"
                                     << "";
    }

    void calibrationReports()
    {
        QFETCH(QVariantList, reports);
        QJsonObject kb = keyboard();
        // Takes away the simulated user, whose own key presses would mix with the reports handed
        // in below.
        kb.remove("calibration");
        QVERIFY(openPage(kb));
        m_travel->setKeyboardType(2);
        QVERIFY(m_travel->startCalib());
        m_travel->onEmitCalibrationData(reports);
        QTEST(key("W").property("state").toString(), "state");
        QTEST(key("W").property("traveltext").toString(), "label");
    }

    void aKeyReportedTwiceIsSavedOnce()
    {
        QJsonObject kb = keyboard();
        kb.remove("calibration");
        QVERIFY(openPage(kb));
        m_travel->setKeyboardType(2);
        QVERIFY(m_travel->startCalib());
        const QVariantMap done{
            {"KeyID", 44}, {"MaxDeltaStatus", 2}, {"NormalisedDelta", 255}, {"SampleMaxDelta", 7000}};
        m_travel->onEmitCalibrationData({done});
        // The same finished report comes again, as can happen while a key is held down.
        m_travel->onEmitCalibrationData({done});
        VirtualDevices::clearJournal();
        QVERIFY(m_travel->saveCalib());
        // The single argument is itself a list, hence the nested array. It holds 44 once in spite
        // of the two reports.
        QCOMPARE(argsOf(journalLines("kb1", {"saveCalibration"}).first()), QJsonArray{QJsonArray{44}});
    }

    void calibrationFailures_data()
    {
        QTest::addColumn<QString>("failOp");
        QTest::addColumn<bool>("started");
        // In this row the calibration starts normally and the refusal comes only on leaving; in
        // the next one the second step of the start fails.
        QTest::newRow("exit refused on leaving") << "exitCalibration" << true;
        QTest::newRow("sampling refused") << "startCalibrationSampling" << false;
    }

    void calibrationFailures()
    {
        QFETCH(QString, failOp);
        QFETCH(bool, started);
        QVERIFY(openPage(failing(keyboard(), failOp)));
        m_travel->setKeyboardType(2);
        m_toasts->clear();
        VirtualDevices::clearJournal();
        QCOMPARE(m_travel->startCalib(), started);
        if (!started) {
            QCOMPARE(toastTexts(), QStringList{"error: Failed to start calibration"});
            // The first step had succeeded when sampling was refused, so the keyboard has to be
            // taken out of calibration again.
            QCOMPARE(journalCount("exitCalibration"), 1);
            QVERIFY(!m_travel->isCalibration());
            return;
        }
        // Another page opens: the calibration cannot be left.
        m_travel->exitCalibOrDemoMode();
        QCOMPARE(toastTexts(), QStringList{"error: Failed to exit calibration"});
        // The manager must not claim to have left: the keyboard is still calibrating, and the
        // state has to say so.
        QVERIFY(m_travel->isCalibration());
    }

    void withoutADeviceNothingHappens()
    {
        // Built directly, without a view or a device, but with a prompt, so that an unwanted
        // message would be noticed.
        KBTravelDistanceManager travel(nullptr, nullptr, m_prompt.get(), &m_converters, m_clock);
        travel.setTriggerTravel(50);
        travel.loadInfo(5);
        travel.exitCalibOrDemoMode();
        QVERIFY(!travel.startCalib());
        QVERIFY(!travel.saveCalib());
        // The default physical travel is there from the start and does not need a read.
        QCOMPARE(travel.physicalTravel(), 350);
        QVERIFY(m_toasts->isEmpty());
    }
};

ORVANE_TEST_MAIN(TestTravel)
#include "tst_kbtraveldistancemanager.moc"
