/*
 * Runs KBLightingManager against virtual keyboards described in JSON and checks the operations
 * they receive, the settings recorded as saved and what the page shows. A test takes a keyboard
 * description, may alter its state or make an operation fail, and passes it to open(), which
 * builds the session through the registered factory. openPage() adds the page's load and waits for
 * the worker's reads to arrive. From then on the tests act on m_lighting and compare the journal,
 * m_saved and the toasts. Session objects are rebuilt around every test, while the session table,
 * the converters and the scenario folder last for the whole run.
 */
#include "../capref.h"
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/sessionmanagertable.h"
#include "keyboard/kblightingmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardsession.h"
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
// The order is part of the contract: one test compares the journal with this list as it stands,
// and the failure test finds the read that must not follow by taking the next entry.
const QStringList kReadChain{"getTrendLightModelInfo", "getCustomLightModelInfo", "getCurLightModel",
                             "getFixedCustomLightNum", "getBackLightSwitch"};

QJsonObject deviceOf(const QString &path, const QString &id)
{
    // A file that cannot be read and an id that is not in it end the same way, in an empty object.
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    for (const QJsonValue &d : QJsonDocument::fromJson(f.readAll()).object().value("devices").toArray()) {
        if (d.toObject().value("id").toString() == id)
            return d.toObject();
    }
    return {};
}

QJsonObject withState(QJsonObject kb, const QString &entry, const QJsonValue &value)
{
    // value() hands out a copy of the nested object, so the changed state has to be inserted again
    // or the edit would be lost. An entry of the same name is replaced.
    QJsonObject state = kb.value("state").toObject();
    state.insert(entry, value);
    kb.insert("state", state);
    return kb;
}

QJsonObject failing(QJsonObject kb, const QString &op)
{
    QJsonObject fail = kb.value("fail").toObject();
    // A false under the operation's name makes the virtual keyboard refuse it. Earlier entries
    // stay, so calls can be nested to fail several operations. openPage also looks at "fail" to
    // decide how to wait.
    fail.insert(op, false);
    kb.insert("fail", fail);
    return kb;
}

QJsonArray argsOf(const QJsonObject &line)
{
    return line.value(QStringLiteral("args")).toArray();
}

QJsonObject customEffect(int id, const QString &name)
{
    // The tests vary the number and the name; the other fields are fixed filler that completes the
    // record.
    return QJsonObject{{"ID", id},    {"Type", 1},   {"Name", name},   {"Brightness", 80},
                       {"StartR", 0}, {"StartG", 0}, {"StartB", 0},    {"EndR", 255},
                       {"EndG", 255}, {"EndB", 255}, {"ColorType", 0}, {"R", 0},
                       {"G", 0},      {"B", 0}};
}
} // namespace

class TestLighting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SessionManagerTable m_sessions;
    // Receives what the session would save, as pairs of setting name and record, through the
    // RecordingConfig made in initTestCase. The newest pair is last().
    SavedSettings m_saved;
    DeviceConfigEngine m_profiles;
    // Built from m_profiles and therefore declared after it, since members are initialised in the
    // order of their declaration.
    ConfigConverters m_converters{m_profiles};
    TaskInitializer m_runner;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<PromptManager> m_prompt;
    std::unique_ptr<ReadDataHandler> m_tasks;
    QSharedPointer<BaseDevice> m_device;
    QList<QMetaObject::Connection> m_pairings;
    // This pointer and m_lighting own nothing. The objects are deleted through m_made in cleanup,
    // and a QPointer then turns null by itself.
    QPointer<KBServiceManager> m_service;
    QPointer<KBLightingManager> m_lighting;
    // What the factory published, in that order. open() fills the list before its last checks, so
    // cleanup can delete the objects even when open() returns false.
    QList<QPointer<QObject>> m_made;
    std::unique_ptr<QSignalSpy> m_toasts;

    // The Y45 comes from the built-in scenario, the other keyboards from the lighting fixture
    // file.
    static QJsonObject y45() { return deviceOf(builtInScenarioPath(), "kb1"); }
    static QJsonObject fixture(const QString &id)
    {
        return deviceOf(scenarioPath("keyboard-lighting.json"), id);
    }

    bool open(const QJsonObject &kb)
    {
        // Returns false at the first step that fails. The scenario file gets just this one
        // keyboard, so an altered description cannot mix with another device.
        const QString id = kb.value("id").toString();
        const QString path = m_dir.filePath("scenario.json");
        if (!writeScenario(path, QJsonObject{{"devices", QJsonArray{kb}}}) || !startVirtualDevices(path))
            return false;
        m_device = openScenarioDevice(id);
        if (!m_device)
            return false;
        // The worker needs its device before the config manager and the session are given the
        // worker.
        m_tasks->setDevice(m_device.data());
        const QString name = kb.value("info").toObject().value("DeviceName").toString();
        // The creator registered in initTestCase answers this call, which is how the session's
        // saved settings come to m_saved.
        m_converters.createConfigManager(0, name, 0, m_tasks.get());
        SessionServices services;
        services.view = m_view.get();
        services.device = m_device.data();
        services.prompt = m_prompt.get();
        services.tasks = m_tasks.get();
        services.deviceName = name;
        services.converters = &m_converters;
        // The lookup goes by the device name, so a description whose name has no registered
        // session stops here.
        const SessionManagerTable::Factory factory = m_sessions.find(0, name);
        if (!factory)
            return false;
        SessionManagerSet made;
        factory(services, made);
        for (const auto &entry : made.published()) {
            m_made.append(entry.second);
            if (entry.first == "kb_service_manager")
                m_service = qobject_cast<KBServiceManager *>(entry.second);
            if (entry.first == "kb_lighting_manager")
                m_lighting = qobject_cast<KBLightingManager *>(entry.second);
        }
        // The lighting manager comes right after the on-screen keyboard.
        if (made.published().size() < 2 || made.published().at(1).first != "kb_lighting_manager")
            return false;
        // The connections between the published objects are kept so that cleanup can cut them
        // before it deletes either end.
        m_pairings = made.connectPairings();
        return m_service && m_lighting;
    }

    // Opens the lighting page and waits for the read chain to end.
    bool openPage(const QJsonObject &kb)
    {
        if (!open(kb))
            return false;
        m_lighting->showKeyboard();
        // openPage waits on journal counts, so calls made while the session opened must not be
        // among them.
        VirtualDevices::clearJournal();
        m_lighting->loadInfo(0);
        // A description with failures gets a looser wait. Its chain may end early with a toast, or
        // run to the end when the failing operation is a write, as with setCurLightModel.
        const QString last = kb.value("fail").toObject().isEmpty() ? "getBackLightSwitch" : QString();
        return QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                return last.isEmpty()
                           ? !m_toasts->isEmpty() || journalCount("getBackLightSwitch") > 0
                           : journalCount(last) > 0 && m_lighting->countOfNonDeletableElements() > 0;
            },
            5000);
    }

    CapRef key(const QString &keywords) const { return CapRef::named(m_service->caps(), keywords); }

    void drag(const QStringList &keys)
    {
        // Imitates a press, a move over the centre of each named cap and a release. Selections add
        // up over several drags: three drags of one key give three selected keys in perKeyColours.
        m_service->slotTopItemDown(true);
        for (const QString &name : keys) {
            const CapRef item = key(name);
            QVERIFY(item);
            m_service->slotMouseXYChanged(int(item.x() + item.width() / 2),
                                          int(item.y() + item.height() / 2));
        }
        m_service->slotTopItemDown(false);
    }

    // Gives -1 for an unknown name. Tests look rows up by name because a deletion shifts the rows
    // behind it.
    int rowOf(const QString &name) const
    {
        LightModeModel *model = m_lighting->lightModeModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->getItem(row).name == name)
                return row;
        }
        return -1;
    }

    QStringList toastTexts() const
    {
        QStringList out;
        // The signal's first two arguments are the level and the message; joined, they let one
        // string check both, including the level's upper or lower case.
        for (const QList<QVariant> &call : *m_toasts)
            out << call.at(0).toString() + ": " + call.at(1).toString();
        return out;
    }

    QStringList savedKeys() const { return keysOf(m_saved); }

    QString capColour(const QString &keywords) const
    {
        const CapRef item = key(keywords);
        // QColor::name() gives lower-case hex digits, while the expected values are written in
        // upper case.
        return item ? item.property("keyLightingColor").value<QColor>().name().toUpper() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        registerKeyboardSession(m_sessions);
        // The 0 is the same number that open() passes to createConfigManager; with another one
        // this creator would not be the one registered for it. The lambda keeps this and writes to
        // m_saved, which outlives the single tests.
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
        m_toasts = std::make_unique<QSignalSpy>(m_prompt.get(), &PromptManager::displayPromptPopup);
        // The worker is started here without a device; open() supplies it once the virtual
        // keyboard is up.
        m_tasks = std::make_unique<ReadDataHandler>(m_runner);
        m_tasks->start();
        m_saved.clear();
    }

    void cleanup()
    {
        // Connections go first, so that deleting one published object cannot call into another
        // that is half gone.
        for (const QMetaObject::Connection &c : qAsConst(m_pairings))
            QObject::disconnect(c);
        m_pairings.clear();
        // Deleted in the reverse of their publication order. An object already destroyed along
        // with its owner has left a null QPointer, and deleting null does nothing.
        for (int i = m_made.size() - 1; i >= 0; --i)
            delete m_made.at(i).data();
        m_made.clear();
        // The worker was given the plain device pointer, so it has to end before the reference to
        // the device is dropped.
        m_tasks.reset();
        m_device.clear();
        // Carries out pending deleteLater() calls now, while the prompt and the view still exist,
        // instead of leaving them to the next test's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_toasts.reset();
        m_prompt.reset();
        m_view.reset();
    }

    void readChainFillsTheGrid()
    {
        QVERIFY(openPage(y45()));
        const QVector<QJsonObject> lines = journalLines(QString(), kReadChain);
        QStringList ops;
        for (const QJsonObject &line : lines) {
            ops << line.value("op").toString();
            // The reads must run on the worker thread, so that a slow keyboard does not hold up
            // the page.
            QCOMPARE(line.value("thread").toString(), QString("ReadDataHandler"));
        }
        QCOMPARE(ops, kReadChain);

        LightModeModel *model = m_lighting->lightModeModel();
        QCOMPARE(model->rowCount(), 14);
        QCOMPARE(model->getItem(0).type, -1);
        QStringList kinds;
        for (int row = 1; row < model->rowCount(); ++row) {
            kinds << QString::number(model->getItem(row).type);
            QVERIFY2(model->getItem(row).id != 112, "an effect the profile does not name is offered");
        }
        // Row 0 has type -1 and is left out of this string. The rest are nine dynamic rows
        // followed by four static ones, 13 in all, which with row 0 make the 14 counted above.
        QCOMPARE(kinds.join(""), QString("1111111112222"));
        QCOMPARE(model->getItem(13).name, QString("FPS"));
        // Before a custom effect is added no row can be deleted, so this equals the row count, row
        // 0 included.
        QCOMPARE(m_lighting->countOfNonDeletableElements(), 14);
        // The choice follows the keyboard's current effect. Row 1 carries effect 100, as the
        // delete test shows when it selects that row.
        QCOMPARE(m_lighting->index(), 1);
        QCOMPARE(m_lighting->submoduleNameList(), QStringList{"UnderShaft"});
        QVERIFY(m_lighting->backlightSwitch());
        QVERIFY(toastTexts().isEmpty());
        QVERIFY(m_lighting->readFailure().isEmpty());
    }

    // Each failed reply ends the chain with its toast and leaves the grid as it was; a list that
    // could not be read stays the page's word for its empty grid until the next read.
    void readChainFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("failure");
        // The two list reads come before the grid is filled, so their failure leaves 0 rows and a
        // readFailure text. The later two reads fail with the 14 rows already in place and leave
        // readFailure empty.
        QTest::newRow("dynamic list") << "getTrendLightModelInfo"
                                      << "Error: Failed to get dynamic lighting effects" << 0
                                      << "Failed to get dynamic lighting effects";
        QTest::newRow("static list") << "getCustomLightModelInfo"
                                     << "Error: Failed to get static lighting effects" << 0
                                     << "Failed to get static lighting effects";
        QTest::newRow("current effect") << "getCurLightModel"
                                        << "error: Failed to get current lighting effect" << 14 << "";
        QTest::newRow("backlight") << "getBackLightSwitch"
                                   << "error: Failed to get backlight switch" << 14 << "";
    }

    void readChainFailures()
    {
        QFETCH(QString, op);
        QFETCH(QString, toast);
        QFETCH(int, rows);
        QVERIFY(open(failing(y45(), op)));
        m_lighting->loadInfo(0);
        QVERIFY(QTest::qWaitFor([&] { return !m_toasts->isEmpty(); }, 5000));
        // The toast can appear while the worker still has tasks queued. Draining them first makes
        // the zero count below mean that the chain stopped, not that the next read was late.
        QVERIFY(orvane::test::drainTasks(*m_tasks));
        QCOMPARE(toastTexts(), QStringList{toast});
        QCOMPARE(m_lighting->lightModeModel()->rowCount(), rows);
        QTEST(m_lighting->readFailure(), "failure");
        // For "static list" indexOf gives 1, so next is 2 and getCurLightModel must not have been
        // called. The backlight read is the last entry and has no successor, hence the separate
        // branch.
        const int next = kReadChain.indexOf(op) + 1;
        if (op != "getBackLightSwitch")
            QCOMPARE(journalCount(kReadChain.at(next)), 0);
        else
            QVERIFY(!m_lighting->backlightSwitch());
    }

    void dynamicEffectWrites()
    {
        QVERIFY(openPage(y45()));
        VirtualDevices::clearJournal();
        // The argument is a grid row, while the keyboard receives the effect's number: row 2 goes
        // out as 101.
        m_lighting->setCurrentLightMode(2);
        QCOMPARE(journalOps(QString(), {"setCurLightModel"}), QStringList{"setCurLightModel"});
        QCOMPARE(argsOf(journalLines(QString(), {"setCurLightModel"}).first()), QJsonArray{101});
        QCOMPARE(m_saved.last().first, QString("curLightModel"));
        QCOMPARE(m_saved.last().second.value("ModelID").toInt(), 101);
        QCOMPARE(m_lighting->lightModeName(), QString("Breathing"));

        m_lighting->setBrightness(40);
        QVERIFY(m_lighting->saveLightMode());
        // saveLightMode sends the full effect record, so the brightness travels together with the
        // number of the chosen effect. The same values must also reach the saved settings.
        const QJsonObject sent =
            argsOf(journalLines(QString(), {"setTrendLightModelInfo"}).first()).at(0).toObject();
        QCOMPARE(sent.value("ID").toInt(), 101);
        QCOMPARE(sent.value("Brightness").toInt(), 40);
        QCOMPARE(m_saved.last().first, QString("trendLightModelInfo"));
        QCOMPARE(m_saved.last().second.value("Brightness").toInt(), 40);
        // A dynamic effect without a colour shows the rainbow on the caps.
        QCOMPARE(m_lighting->latestColor(), QString("Rainbow"));
    }

    void refusedSwitchChangesNothing()
    {
        // The failing operation is a write, so the read chain still completes and the page starts
        // with row 1 chosen.
        QVERIFY(openPage(failing(y45(), "setCurLightModel")));
        // Emptied after the load, so that anything recorded from here on could come just from the
        // refused switch.
        m_saved.clear();
        m_lighting->setCurrentLightMode(2);
        QCOMPARE(toastTexts(), QStringList{"error: Failed to switch lighting effect"});
        QVERIFY(m_saved.isEmpty());
        QCOMPARE(m_lighting->index(), 1);
    }

    void saveBeforeAnyChoice()
    {
        // Uses open() without loadInfo, so the grid is empty and no effect is chosen. The save
        // must then return false before it touches the keyboard.
        QVERIFY(open(y45()));
        VirtualDevices::clearJournal();
        QVERIFY(!m_lighting->saveLightMode());
        QVERIFY(journalOps().isEmpty());
    }

    void addGradientEffect()
    {
        QVERIFY(openPage(y45()));
        VirtualDevices::clearJournal();
        // The colour chosen last becomes the start of the gradient: #FF0000 goes out as StartR 255
        // and StartG 0.
        m_lighting->setLatestColor("#FF0000");
        QVERIFY(m_lighting->addCustomLightMode("Test", 3));
        // A new effect is appended, so it is the last row.
        const int last = m_lighting->lightModeModel()->rowCount() - 1;
        m_lighting->setCurrentLightMode(last);
        // The device parameters are read before the effect is added, and the switch to it is a
        // separate call made by the row choice.
        QCOMPARE(journalOps(),
                 (QStringList{"getDeviceParameter", "addCustomLightModel", "setCurLightModel"}));
        const QJsonObject sent =
            argsOf(journalLines(QString(), {"addCustomLightModel"}).first()).at(0).toObject();
        // The Y45's static effects use 0 to 3, so 4 is the first free number. The switch below
        // sends the same 4.
        QCOMPARE(sent.value("ID").toInt(), 4);
        QCOMPARE(sent.value("Name").toString(), QString("Test"));
        QCOMPARE(sent.value("Type").toInt(), 3);
        QCOMPARE(sent.value("Brightness").toInt(), 80);
        QCOMPARE(sent.value("StartR").toInt(), 255);
        QCOMPARE(sent.value("StartG").toInt(), 0);
        QCOMPARE(sent.value("EndB").toInt(), 255);
        QCOMPARE(argsOf(journalLines(QString(), {"setCurLightModel"}).first()), QJsonArray{4});
        // Two different kinds of type: 2 marks the row as static, while 3 is the effect type
        // passed to addCustomLightMode and sent as "Type".
        QCOMPARE(m_lighting->type(), 2);
        QCOMPARE(m_lighting->gradientType(), 3);
    }

    // The lowest number under MaxLightNum that no row uses; dynamic numbers never block one.
    void customIds_data()
    {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("expected"); // -1: the limit toast
        // Worked through: 0 to 3 taken gives 4; 0, 1, 2, 4 and 5 taken gives the gap at 3, not 6;
        // 0 to 7 taken leaves nothing under a limit of eight, so the add is refused.
        QTest::newRow("first after the built-ins") << QList<int>{0, 1, 2, 3} << 4;
        QTest::newRow("a gap") << QList<int>{0, 1, 2, 4, 5} << 3;
        QTest::newRow("all eight taken") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << -1;
    }

    void customIds()
    {
        QFETCH(QList<int>, taken);
        QFETCH(int, expected);
        QJsonArray effects;
        for (int id : taken)
            effects.append(customEffect(id, QString("E%1").arg(id)));
        // Replaces the keyboard's whole list of static effects, so the taken numbers are exactly
        // those of the row.
        QVERIFY(openPage(withState(y45(), "CustomLightModelInfo", effects)));
        VirtualDevices::clearJournal();
        const bool added = m_lighting->addCustomLightMode("New", 1);
        QCOMPARE(added, expected >= 0);
        if (expected < 0) {
            // At the limit the refusal is the page's own: a warning toast, a false result and no
            // write for the keyboard to reject.
            QCOMPARE(toastTexts(), QStringList{"warn: Number of custom lighting effects reached the limit"});
            QCOMPARE(journalCount("addCustomLightModel"), 0);
        } else {
            QCOMPARE(argsOf(journalLines(QString(), {"addCustomLightModel"}).first())
                         .at(0)
                         .toObject()
                         .value("ID")
                         .toInt(),
                     expected);
        }
    }

    void blankNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }

    void blankNamesAreRefused()
    {
        QFETCH(QString, name);
        QVERIFY(openPage(y45()));
        VirtualDevices::clearJournal();
        // The result reads against the name: false means that the name was turned down, and the
        // call itself raises the toast.
        QVERIFY(!m_lighting->isInvalidString(name));
        QCOMPARE(toastTexts(), QStringList{"error: Setting a blank name is not supported"});
        QVERIFY(!m_lighting->addCustomLightMode(name, 1));
        // The blank name is refused before the device parameters are read, so the journal stays
        // empty and does not hold even a getDeviceParameter.
        QVERIFY(journalOps().isEmpty());
    }

    void perKeyColours()
    {
        QVERIFY(openPage(y45()));
        QVERIFY(m_lighting->addCustomLightMode("Keys", 1));
        m_lighting->setCurrentLightMode(m_lighting->lightModeModel()->rowCount() - 1);
        VirtualDevices::clearJournal();
        // With no key selected the call must end in a hint to the user, without a write.
        m_lighting->setLightingMatrix();
        QCOMPARE(toastTexts(), QStringList{"normal: Please select any key on the keyboard"});
        QCOMPARE(journalCount("setKeyLightColors"), 0);

        // The keys are picked in the order A, Esc, B on purpose: the write lists them as Esc, A,
        // B, so the order comes from the keyboard and not from the user's clicks.
        drag({"A"});
        drag({"Esc"});
        drag({"B"});
        QCOMPARE(m_service->selection().size(), 3);
        m_lighting->setLatestColor("#0000FF");
        m_lighting->setLightingMatrix();
        const QJsonObject sent =
            argsOf(journalLines(QString(), {"setKeyLightColors"}).first()).at(0).toObject();
        const QJsonArray keys{key("Esc").property("layoutKey").toInt(),
                              key("A").property("layoutKey").toInt(), key("B").property("layoutKey").toInt()};
        QCOMPARE(sent.value("KeyInfo").toArray(), keys);
        QCOMPARE(sent.value("B").toInt(), 255);
        QCOMPARE(capColour("A"), QString("#0000FF"));

        // Asks the virtual keyboard directly, past the manager, to prove that the colour was
        // stored and not just painted on the caps.
        const QVariantMap answer =
            m_device->getKeyLightColors(sent.value("ID").toInt(), keys.toVariantList());
        const QVariantList colours = answer.value("DataList").toList();
        QCOMPARE(colours.size(), 3);
        for (const QVariant &c : colours)
            QCOMPARE(c.toMap().value("B").toInt(), 255);
        // A key that was not part of the write still gets an entry, with blue at 0, so the 255
        // above is not simply the answer for any key.
        QCOMPARE(m_device->getKeyLightColors(sent.value("ID").toInt(), {999})
                     .value("DataList")
                     .toList()
                     .at(0)
                     .toMap()
                     .value("B")
                     .toInt(),
                 0);
    }

    void deleteCustomEffects()
    {
        QVERIFY(openPage(y45()));
        QVERIFY(m_lighting->addCustomLightMode("One", 1));
        QVERIFY(m_lighting->addCustomLightMode("Two", 1));
        // The 14 fixed rows end at 13, so "One" lands on row 14 and "Two" on 15.
        const int one = rowOf("One");
        m_lighting->setCurrentLightMode(one);
        VirtualDevices::clearJournal();

        // Built-in and dynamic rows are fixed, whoever asks.
        m_lighting->deleteCustomLightMode(11);
        m_lighting->deleteCustomLightMode(13);
        m_lighting->deleteCustomLightMode(0);
        QVERIFY(journalOps().isEmpty());

        // The page first moves off the chosen row, then deletes it.
        m_lighting->setCurrentLightMode(1);
        m_lighting->deleteCustomLightMode(one);
        QCOMPARE(journalOps(), (QStringList{"setCurLightModel", "deleteCustomLightModel"}));
        // Moving to row 1 sends that row's effect number, 100, before the deletion goes out.
        QCOMPARE(argsOf(journalLines(QString(), {"setCurLightModel"}).first()), QJsonArray{100});
        // Sixteen rows less one. "Two" closes the gap and moves from row 15 to 14.
        QCOMPARE(m_lighting->lightModeModel()->rowCount(), 15);
        QCOMPARE(rowOf("Two"), 14);
        // A deletion is saved as a record marked with "delete", so the stored settings can drop
        // the effect as well.
        QCOMPARE(m_saved.last().second.value("delete").toBool(), true);
    }

    // Deleting a row below the chosen one moves the choice up with it.
    void indexAfterDeletion_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("chosenAfter");
        // "Two" is chosen at row 15; deleting "One" at 14 moves it to 14, and the index has to
        // follow or it would point past the end. In the other case the chosen row 14 lies below
        // the deleted one and keeps its number.
        QTest::newRow("lower row deleted") << "Two"
                                           << "One"
                                           << "Two";
        QTest::newRow("higher row deleted") << "One"
                                            << "Two"
                                            << "One";
    }

    void indexAfterDeletion()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, deleted);
        QFETCH(QString, chosenAfter);
        QVERIFY(openPage(y45()));
        QVERIFY(m_lighting->addCustomLightMode("One", 1));
        QVERIFY(m_lighting->addCustomLightMode("Two", 1));
        m_lighting->setCurrentLightMode(rowOf(chosen));
        m_lighting->deleteCustomLightMode(rowOf(deleted));
        // Compared by name through the index, which fails both when the index is stale and when
        // the wrong row was removed.
        QCOMPARE(m_lighting->lightModeModel()->getItem(m_lighting->index()).name, chosenAfter);
    }

    void zones_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("zones");
        // The zone names depend on the keyboard: the Y45 offers its key lighting alone, the other
        // one adds side lights and a status light.
        QTest::newRow("Y45") << "kb1" << QStringList{"UnderShaft"};
        QTest::newRow("N200diy-98") << "kbn" << QStringList{"UnderShaft", "SideLights", "RgbIndicator"};
    }

    void zones()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, zones);
        QVERIFY(openPage(id == "kb1" ? y45() : fixture(id)));
        QCOMPARE(m_lighting->submoduleNameList(), zones);
    }

    void sideLight()
    {
        QVERIFY(openPage(fixture("kbn")));
        VirtualDevices::clearJournal();
        m_lighting->setModuleName("SideLights");
        // These calls are finished when setModuleName returns, so no wait is needed. Entering the
        // zone also writes the current side effect back, between the two kinds of read.
        QCOMPARE(journalOps(), (QStringList{"getSideLightModelInfo", "getCurSideLightModel",
                                            "setCurSideLightModel", "getOtherLightSwitch"}));
        // Side effect 9 is not in the profile and is not offered.
        QCOMPARE(m_lighting->sideLightModeModel()->rowCount(), 3);
        QCOMPARE(m_lighting->index(), 1);
        QCOMPARE(m_lighting->type(), 3);
        // Row 1 has a colour of its own and shows it; row 2, of type 1, shows "Rainbow" in the
        // checks that follow.
        QCOMPARE(m_lighting->latestColor(), QString("#FFFFFF"));

        m_lighting->setSideCurrentLightMode(2);
        QCOMPARE(m_lighting->type(), 1);
        QCOMPARE(m_lighting->latestColor(), QString("Rainbow"));
        m_lighting->setBrightness(30);
        QVERIFY(m_lighting->saveSideLightMode());
        QCOMPARE(argsOf(journalLines(QString(), {"setSideLightModelInfo"}).first())
                     .at(0)
                     .toObject()
                     .value("ID")
                     .toInt(),
                 2);
        // Saving a side effect must not be recorded under the setting name of the key lighting's
        // dynamic effects.
        QVERIFY(m_saved.isEmpty() || !savedKeys().contains("trendLightModelInfo"));

        // The switch sends what it showed; the property follows the keyboard's report.
        QSignalSpy changed(m_lighting.data(), &KBLightingManager::sideLightChanged);
        QVERIFY(m_lighting->setSideLightSwitch(0));
        QCOMPARE(argsOf(journalLines(QString(), {"setSideLightSwitch"}).first()), QJsonArray{0});
        QCOMPARE(m_lighting->sideLight(), 1);
        QVERIFY(QTest::qWaitFor([&] { return m_lighting->sideLight() == 0; }, 3000));
        QCOMPARE(changed.count(), 1);
        // Setting the value it already has must not emit sideLightChanged again, so the count
        // stays at 1.
        m_lighting->setSideLight(0);
        QCOMPARE(changed.count(), 1);
    }

    // The key lighting's choice never reaches the side light: with the keyboard's current side effect
    // not offered, nothing is chosen and nothing is written.
    void sideEffectMatchingNoRow()
    {
        // Number 9 is missing from the side effects on offer, so no row matches it. Contrast
        // sideLight, where a match makes the same setModuleName call write setCurSideLightModel.
        QVERIFY(openPage(withState(fixture("kbn"), "CurSideLightModel", QJsonObject{{"ModelID", 9}})));
        m_lighting->setCurrentLightMode(1);
        VirtualDevices::clearJournal();
        m_lighting->setModuleName("SideLights");
        QCOMPARE(journalCount("setCurSideLightModel"), 0);
        QVERIFY(!m_lighting->saveSideLightMode());
        QCOMPARE(journalCount("setSideLightModelInfo"), 0);
    }

    // The status light's writes carry the effect chosen last as "ID", and no "ID" at all when
    // none is chosen: never -1.
    void statusLightId_data()
    {
        QTest::addColumn<int>("sideEffect"); // the keyboard's current side effect
        QTest::addColumn<bool>("charge");
        // An undefined value is what QJsonObject::value() gives for a missing key, so comparing
        // with it asserts that "ID" is absent. A JSON null would stand for a key that is present.
        QTest::addColumn<QJsonValue>("id"); // undefined: the write carries none
        QTest::newRow("side effect offered, decorative") << 2 << false << QJsonValue(2);
        QTest::newRow("side effect offered, charging") << 2 << true << QJsonValue(2);
        QTest::newRow("side effect not offered, decorative")
            << 9 << false << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("side effect not offered, charging") << 9 << true << QJsonValue(QJsonValue::Undefined);
    }

    void statusLightId()
    {
        QFETCH(int, sideEffect);
        QFETCH(bool, charge);
        QFETCH(QJsonValue, id);
        QVERIFY(
            openPage(withState(fixture("kbn"), "CurSideLightModel", QJsonObject{{"ModelID", sideEffect}})));
        // The side lights are opened first so that an effect can be chosen there; the status light
        // opened next takes its "ID" from that choice. With effect 2 the write carries 2, with 9
        // nothing was chosen.
        m_lighting->setModuleName("SideLights");
        m_lighting->setModuleName("RgbIndicator");
        if (charge)
            m_lighting->initChargeDynamicLightMode();
        m_lighting->setBrightness(40);
        VirtualDevices::clearJournal();
        // The two modes have separate save calls and separate device operations, picked by the
        // same flag here and below.
        QVERIFY(charge ? m_lighting->saveChargeLightMode() : m_lighting->saveAtmosphereLightMode());
        const QString op = charge ? "setChargeLightModelInfo" : "setAtmosphereLightModelInfo";
        QCOMPARE(journalCount(op), 1);
        const QJsonObject sent = argsOf(journalLines(QString(), {op}).first()).at(0).toObject();
        QCOMPARE(sent.value("ID"), id);
        QCOMPARE(sent.value("Brightness").toInt(), 40);
    }

    void staticPreviews_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<QString>("colour");
        // The same effect name can look different per keyboard: "Rainbow" paints the T32 white
        // throughout, but starts red at Esc on the Y45. The FPS rows check one highlighted key and
        // one that stays white.
        QTest::newRow("T32 Rainbow is white") << "kbt"
                                              << "Rainbow"
                                              << "Esc"
                                              << "#FFFFFF";
        QTest::newRow("T32 Rainbow everywhere") << "kbt"
                                                << "Rainbow"
                                                << "*"
                                                << "#FFFFFF";
        QTest::newRow("Y45 Rainbow starts red") << "kb1"
                                                << "Rainbow"
                                                << "Esc"
                                                << "#FF0000";
        QTest::newRow("Y45 FPS: W blue") << "kb1"
                                         << "FPS"
                                         << "W"
                                         << "#0000FF";
        QTest::newRow("Y45 FPS: P white") << "kb1"
                                          << "FPS"
                                          << "P"
                                          << "#FFFFFF";
    }

    void staticPreviews()
    {
        QFETCH(QString, id);
        QFETCH(QString, effect);
        QFETCH(QString, cap);
        QFETCH(QString, colour);
        QVERIFY(openPage(id == "kb1" ? y45() : fixture(id)));
        m_lighting->setCurrentLightMode(rowOf(effect));
        QCOMPARE(m_lighting->type(), 2);
        // "*" stands for the whole keyboard and is handled by the loop below; another name is
        // looked up as a single cap.
        if (cap != "*") {
            QCOMPARE(capColour(cap), colour);
            return;
        }
        // Without this check an empty cap model would skip the loop and pass.
        QVERIFY(m_service->caps()->rowCount() > 0);
        for (int row = 0; row < m_service->caps()->rowCount(); ++row) {
            const CapRef cap{m_service->caps(), row};
            QCOMPARE(cap.property("keyLightingColor").value<QColor>().name().toUpper(), colour);
        }
    }

    void backlightSwitch()
    {
        QVERIFY(openPage(fixture("kbn")));
        QVERIFY(m_lighting->backlightSwitch());
        // Takes no value: it sends the opposite of what is shown, so a switch that is on goes out
        // as 0. Unlike the side light, the property has changed by the time the call returns.
        m_lighting->writeBacklightSwitch();
        QCOMPARE(argsOf(journalLines(QString(), {"setBackLightSwitch"}).first()), QJsonArray{0});
        QVERIFY(!m_lighting->backlightSwitch());
    }
};

// QTEST_MAIN sets up the GUI application object that the QQuickView made in init depends on. The
// .moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLighting)
#include "tst_kblightingmanager.moc"
