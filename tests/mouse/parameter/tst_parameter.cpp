/*
 * Drives MsParameterManager against a virtual mouse and checks each call in four places: the
 * journal of device calls, the toasts, the manager's own values and the profile file on disk.
 * open() builds the device, the fake pointer settings, the task handler and the manager, then
 * clears the journal; load() runs the reads that fill the manager. Tests call open() first, set up
 * the fake pointer if they need it, and only then call load(). cleanup() takes everything down
 * again before the next table row.
 */
#include "config/msconfigmanager.h"
#include "core/promptmanager.h"
#include "fakepointersettings.h"
#include "messagelog.h"
#include "mouse/mousereads.h"
#include "mouse/msparametermanager.h"
#include "mousetesting.h"
#include "queuedwork.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
const QString kName = QStringLiteral("ZK6PRO MAX ZQDW");
const QString kMouse = QStringLiteral("zk6");
// A filter for loadOrder(): calls with other names are left out of the compared sequence.
const QStringList kReads{"getSupportParameterInfo", "getDeviceInfo", "getParameterListInfo", "getReturnRate"};

// Reads the file afresh on each call, so a check sees what has reached the disk by then. Content
// that does not parse gives an empty object, so a check that a key is missing also passes when
// nothing has been saved.
QJsonObject profile()
{
    return QJsonDocument::fromJson(fileBytes(mouseProfileFile(kName))).object();
}
} // namespace

// The members are declared in the order they depend on each other: the manager takes plain
// pointers to the device, the prompt manager and the converters, so those must outlive it.
class TestMouseParameter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    MouseConverters m_mouse;
    TaskInitializer m_runner;
    // Shared with the manager, so a test can change the system's values or make it refuse, and
    // then read the list of writes.
    std::shared_ptr<FakePointerSettings> m_pointer;
    std::unique_ptr<ReadDataHandler> m_tasks;
    std::unique_ptr<MsParameterManager> m_manager;
    // Records each displayPromptPopup: argument 0 is the kind, such as "error", and argument 1 the
    // text.
    std::unique_ptr<QSignalSpy> m_toasts;

    // The first argument alters replies by call name: false makes the call fail, and an object
    // replaces the answer. The other two override the device information and the state the mouse
    // reports. A null return means the virtual mouse or its device did not come up, so callers
    // check it before going on.
    MsParameterManager *open(const QJsonObject &fail = {}, const QJsonObject &info = {},
                             const QJsonObject &state = {})
    {
        if (!startMice(m_dir, kMouse, fail, info, state))
            return nullptr;
        m_device = openScenarioDevice(kMouse);
        if (!m_device)
            return nullptr;
        m_mouse.bind(kName, 6);
        // A new fake for every open(), so the recorded writes and the refuse switch never carry
        // over from an earlier test.
        m_pointer = std::make_shared<FakePointerSettings>();
        m_tasks = std::make_unique<ReadDataHandler>(m_runner);
        m_tasks->start();
        m_tasks->setDevice(m_device.data());
        m_manager =
            std::make_unique<MsParameterManager>(m_device.data(), &m_prompt, &m_mouse.converters, m_pointer);
        // Ties the manager's request signal to the parameter read and the read's answer back to
        // the manager. It needs the manager, so it comes after its construction; without it
        // loadInfo() would get no answer to the block read.
        m_tasks->bind(MouseReads::parameters, m_manager.get(),
                      &MsParameterManager::emitGetMsParameterInfoList, m_manager.get(),
                      &MsParameterManager::onMsParameterInfo);
        m_toasts = std::make_unique<QSignalSpy>(&m_prompt, &PromptManager::displayPromptPopup);
        // Drops whatever opening has logged, so journal counts in a test cover only its own calls.
        VirtualDevices::clearJournal();
        return m_manager.get();
    }

    // loadInfo and the block read it starts, answered.
    void load()
    {
        m_manager->loadInfo(23);
        // Waits for exactly one line, so a second load() in the same test needs the journal
        // cleared first. A failed check returns from this helper only; the failure is recorded but
        // the calling test runs on.
        QTRY_VERIFY(journalCount(QStringLiteral("getParameterListInfo"), kMouse) == 1);
        // The reply is queued to this thread after the journal line.
        QVERIFY(orvane::test::drainTasks(*m_tasks));
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &toast : *m_toasts)
            texts.append(toast.at(1).toString());
        return texts;
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        // Removes stored profiles, as several tests demand that a key is missing or that the file
        // stays the same, which a leftover from an earlier row would upset.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs")
            .removeRecursively();
        MessageLog::clear();
    }
    void cleanup()
    {
        // The spy and the manager go first because they refer to the objects released after them;
        // the device, used by both the manager and the task handler, goes last.
        m_toasts.reset();
        m_manager.reset();
        m_tasks.reset();
        m_mouse.release();
        m_device.reset();
        // Runs pending deleteLater() calls now, so that objects of this test are gone before the
        // next one opens the same mouse.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setterFamily_data();
    void setterFamily();
    void sameValueWritesAgainSignalsOnce();
    void liftOffMatching_data();
    void liftOffMatching();
    void reportRate_data();
    void reportRate();
    void loadOrder_data();
    void loadOrder();
    void deviceHeightOutsideTheList();
    void supportCodeZeroKeepsTheList();
    void customChangeTakesTheRate();
    void pointerSequences_data();
    void pointerSequences();
    void refusedSpeedKeepsTheSpeed();
};

void TestMouseParameter::setterFamily_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("flag");
    // One line per setter. The names are spelled out because they do not always agree:
    // setBtnPressDelay changes the property buttonPressDelay, and setWireless8kSwitch calls
    // setWireless8KSwitch on the device.
    struct Setter {
        const char *setter, *op, *key, *failure, *property;
        int value;
    };
    const Setter setters[] = {
        {"setMotionSync", "setMotionSync", "motionSync", "Failed to set Motion Sync", "motionSync", 1},
        {"setLinearCorrection", "setLinearCorrection", "linear", "Failed to set Linear Correction",
         "linearCorrection", 1},
        {"setRippleCorrection", "setRippleCorrection", "ripple", "Failed to set Ripple Correction",
         "rippleCorrection", 1},
        {"setGlassOver", "setGlassOver", "glassOver", "Failed to set Glass Over", "glassOver", 1},
        {"setSensorAngle", "setSensorAngle", "sensorAngle", "Failed to set Sensor Angle", "sensorAngle", -12},
        {"setBtnPressDelay", "setBtnPressDelay", "btnPressDelay", "Failed to set BtnPress Delay",
         "buttonPressDelay", 5},
        {"setBtnLiftDelay", "setBtnLiftDelay", "btnLiftDelay", "Failed to set BtnLift Delay", "btnLiftDelay",
         6},
        {"setWireless8kSwitch", "setWireless8KSwitch", "wireless8KSwitch", "Failed to set Wireless8KSwitch",
         "wireless8kSwitch", 1},
    };
    for (const Setter &s : setters) {
        for (const bool refused : {false, true}) {
            for (const bool flag : {true, false}) {
                // Leaves three rows per setter, 24 in all: accepted, accepted as a read, and
                // refused.
                if (refused && !flag)
                    continue; // no device call to refuse
                QTest::addRow("%s %s%s", s.setter, refused ? "refused" : "accepted", flag ? "" : " (read)")
                    << s.setter << s.op << s.key << s.failure << s.property << s.value << refused << flag;
            }
        }
    }
}

void TestMouseParameter::setterFamily()
{
    QFETCH(QString, setter);
    QFETCH(QString, op);
    QFETCH(QString, key);
    QFETCH(QString, failure);
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(bool, refused);
    QFETCH(bool, flag);
    QJsonObject fail;
    if (refused)
        fail.insert(op, false);
    MsParameterManager *manager = open(fail);
    QVERIFY(manager);
    const QVariant before = manager->property(property.toLatin1());
    // Taken before the call so that a refused or read-only change can be shown to leave the file
    // as it was, byte for byte.
    const QByteArray bytesBefore = fileBytes(mouseProfileFile(kName));
    // Calls the setter by name, which is what lets one test serve the whole table. The result is
    // false if no setter with that name takes an int and a bool, so a misspelt row fails here.
    QVERIFY(QMetaObject::invokeMethod(manager, setter.toLatin1(), Q_ARG(int, value), Q_ARG(bool, flag)));

    const QVector<QJsonObject> calls = journalLines(kMouse, {op});
    // With the flag false the value is treated as read from the mouse, so it must not be sent
    // back.
    QCOMPARE(calls.size(), flag ? 1 : 0);
    if (flag)
        QCOMPARE(calls.first().value("args").toArray(), QJsonArray{value});
    // A refused write has to leave no trace: one error toast, the old property value and an
    // untouched file.
    if (refused) {
        QCOMPARE(toastTexts(), QStringList{failure});
        QCOMPARE(m_toasts->first().at(0).toString(), QStringLiteral("error"));
        QCOMPARE(manager->property(property.toLatin1()), before);
        QCOMPARE(fileBytes(mouseProfileFile(kName)), bytesBefore);
        return;
    }
    QVERIFY(toastTexts().isEmpty());
    QCOMPARE(manager->property(property.toLatin1()).toInt(), value);
    // The flag also decides about saving: a written value goes to the profile, a read one only to
    // the property.
    if (flag)
        QCOMPARE(profile().value(key).toInt(), value);
    else
        QCOMPARE(fileBytes(mouseProfileFile(kName)), bytesBefore);
}

void TestMouseParameter::sameValueWritesAgainSignalsOnce()
{
    MsParameterManager *manager = open();
    QVERIFY(manager);
    QSignalSpy changed(manager, &MsParameterManager::motionSyncChanged);
    manager->setMotionSync(1);
    manager->setMotionSync(1);
    // The repeated value still goes to the mouse, giving two calls, while the signal tells of real
    // changes only.
    QCOMPARE(journalOps(kMouse, {"setMotionSync"}).size(), 2);
    QCOMPARE(changed.count(), 1);
}

void TestMouseParameter::liftOffMatching_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("index"); // -1: refused without a device call
    QTest::newRow("1.5") << 1.5 << 5;
    // In floating point this sum is slightly more than 1.2, so an exact comparison would miss the
    // entry. It must still match index 2.
    QTest::newRow("1.1 + 0.1") << (1.1 + 0.1) << 2;
    QTest::newRow("lowest") << 1.0 << 0;
    // The heights run from 1.0 to 2.0 in steps of 0.1, which makes 11 entries with 10 as the last
    // index; 1.5 is index 5.
    QTest::newRow("highest") << 2.0 << 10;
    QTest::newRow("2.5 outside") << 2.5 << -1;
    // A height halfway between two entries is refused, not rounded to a neighbour.
    QTest::newRow("between entries") << 1.55 << -1;
}

void TestMouseParameter::liftOffMatching()
{
    QFETCH(double, height);
    QFETCH(int, index);
    MsParameterManager *manager = open();
    QVERIFY(manager);
    manager->wirteSlientHeight(height);
    const QVector<QJsonObject> calls = journalLines(kMouse, {"setSilentHeight"});
    if (index < 0) {
        QVERIFY(calls.isEmpty());
        QCOMPARE(toastTexts(), QStringList{"Failed to set Silent Height"});
        // No load() has run, so the index is still at its starting value of -1 and the refused
        // height must not alter it.
        QCOMPARE(manager->liftOff()->silentHeight(), -1);
        QVERIFY(!profile().contains("silentHeight"));
        return;
    }
    QCOMPARE(calls.size(), 1);
    // The mouse is sent the index while the profile keeps the height itself: for 1.5 the call
    // carries 5 and the file 1.5.
    QCOMPARE(calls.first().value("args").toArray(), QJsonArray{index});
    QCOMPARE(manager->liftOff()->silentHeight(), index);
    QCOMPARE(profile().value("silentHeight").toDouble(), height);
}

void TestMouseParameter::reportRate_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<int>("gear");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("failure");
    QTest::newRow("wireless 4") << "wireless" << 4 << false << "";
    QTest::newRow("wired 2") << "wired" << 2 << false << "";
    QTest::newRow("ble counts as wireless") << "ble" << 1 << false << "";
    QTest::newRow("wireless refused") << "wireless" << 4 << true << "Failed to set wireless rate of return";
    QTest::newRow("wired refused") << "wired" << 2 << true << "Failed to set wired rate of return";
}

void TestMouseParameter::reportRate()
{
    QFETCH(QString, connection);
    QFETCH(int, gear);
    QFETCH(bool, refused);
    QFETCH(QString, failure);
    QJsonObject fail;
    if (refused)
        fail.insert("setReturnRate", false);
    MsParameterManager *manager = open(fail, {{"ConnectType", connection}});
    QVERIFY(manager);
    // Loads first so the manager has read the device information, which carries the connection
    // type. The journal is then cleared to leave only the setter's call.
    load();
    VirtualDevices::clearJournal();
    const int before = manager->returnRate();
    manager->setReturnRate(gear);
    const QVector<QJsonObject> calls = journalLines(kMouse, {"setReturnRate"});
    QCOMPARE(calls.size(), 1);
    // The first argument is 0 for a wired mouse and 1 for anything else, so "wireless 4" sends 1,
    // 4 and "wired 2" sends 0, 2.
    QCOMPARE(calls.first().value("args").toArray(), (QJsonArray{connection == "wired" ? 0 : 1, gear}));
    if (refused) {
        // Looks for the text among all toasts, as loading has also run in this test and is not
        // what is being checked.
        QVERIFY(toastTexts().contains(failure));
        QCOMPARE(manager->returnRate(), before);
        QVERIFY(!profile().contains("returnRate"));
    } else {
        QCOMPARE(manager->returnRate(), gear);
        QCOMPARE(profile().value("returnRate").toInt(), gear);
    }
}

void TestMouseParameter::loadOrder_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QStringList>("reads");
    QTest::newRow("chip 0 reads the rate after the block")
        << 0
        << QStringList{"getSupportParameterInfo", "getDeviceInfo", "getSupportParameterInfo",
                       "getParameterListInfo", "getReturnRate"};
    QTest::newRow("chip 6 does not") << 6
                                     << QStringList{"getSupportParameterInfo", "getDeviceInfo",
                                                    "getSupportParameterInfo", "getParameterListInfo"};
}

void TestMouseParameter::loadOrder()
{
    QFETCH(int, chip);
    QFETCH(QStringList, reads);
    MsParameterManager *manager = open({}, {{"ChipType", chip}});
    QVERIFY(manager);
    load();
    QCOMPARE(journalOps(kMouse, kReads), reads);
    QCOMPARE(manager->identity()->chipType(), chip);
    QCOMPARE(manager->liftOff()->silentHeight(), 1);
    QCOMPARE(manager->btnLiftDelay(), 8);
    // Chip 6 makes no rate read, so the rate keeps its starting value of 0; with chip 0 the mouse
    // answers 3.
    QCOMPARE(manager->returnRate(), chip == 6 ? 0 : 3);
}

void TestMouseParameter::deviceHeightOutsideTheList()
{
    // The list has 11 heights, so an index of 20 points past its end. The other values are
    // ordinary ones.
    QJsonObject params{{"MotionSync", 1},    {"Linear", 0},       {"Ripple", 0},      {"SilentHeight", 20},
                       {"BtnPressDelay", 2}, {"BtnLiftDelay", 8}, {"SensorAngle", 0}, {"GlassOver", 0}};
    MsParameterManager *manager = open({}, {}, {{"ParameterListInfo", params}});
    QVERIFY(manager);
    QVERIFY(!manager->liftOff()->reported());
    load();
    // The bad height must not cost the rest of the block: the value reported beside it is still
    // taken.
    QCOMPARE(manager->motionSync(), 1);
    QCOMPARE(manager->liftOff()->silentHeight(), -1);
    // Told, though outside the list: the page says no height is reported rather than reading on.
    QVERIFY(manager->liftOff()->reported());
    // The height came from the mouse, so nothing may be written back to correct it.
    QVERIFY(journalOps(kMouse, {"setSilentHeight"}).isEmpty());
    QCOMPARE(MessageLog::startingWith(QStringLiteral("MsParameterManager: lift-off index outside")).size(),
             1);
}

void TestMouseParameter::supportCodeZeroKeepsTheList()
{
    // The answer carries a list of two heights but code 0, and with that code the list must be
    // ignored.
    MsParameterManager *manager =
        open({{"getSupportParameterInfo",
               QJsonObject{{"code", 0}, {"DataMap", QJsonObject{{"silentHeightList", QJsonArray{0, 1}}}}}}});
    QVERIFY(manager);
    QSignalSpy list(manager->liftOff(), &LiftOffHeights::silentHeightListChanged);
    load();
    // Still the 11 heights the manager had before, and no change signal, so a view would not
    // rebuild its list.
    QCOMPARE(manager->liftOff()->silentHeightList().size(), 11);
    QCOMPARE(list.count(), 0);
}

void TestMouseParameter::customChangeTakesTheRate()
{
    MsParameterManager *manager = open();
    QVERIFY(manager);
    // The mouse reports a new rate by itself. The manager listens from open() on, so no load() is
    // needed.
    emit m_device->emitCustomChange({{"ReturnRate", 5}});
    QCOMPARE(manager->returnRate(), 5);
    // A reported rate is only shown: sending it back or saving it would treat the mouse's own
    // change as a user's choice.
    QVERIFY(journalOps(kMouse, {"setReturnRate"}).isEmpty());
    QVERIFY(!profile().contains("returnRate"));
}

void TestMouseParameter::pointerSequences_data()
{
    QTest::addColumn<int>("storedLines");
    QTest::addColumn<QStringList>("calls"); // "type n", "line n"
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("systemLines");
    // A system value of -1 lines stands for page scrolling, which is type 1. As it holds no usable
    // line count, the manager shows 3.
    QTest::newRow("page scrolling loads as type 1, 3 lines")
        << -1 << QStringList{} << QStringList{} << 1 << 3 << -1;
    // Going back to type 0 has no earlier count to return to, so 3 is written to the system.
    QTest::newRow("lines again restores 3")
        << -1 << QStringList{"type 0"} << QStringList{"lines 3"} << 0 << 3 << 3;
    // Page scrolling is stored by writing -1, and the shown line count becomes 3 even though 7 was
    // stored before.
    QTest::newRow("page scrolling") << 7 << QStringList{"type 1"} << QStringList{"lines -1"} << 1 << 3 << -1;
    // 101 is over the limit and writes nothing; 100 is the highest value accepted, so there is
    // just one write.
    QTest::newRow("typed 250") << 7 << QStringList{"line 101", "line 100"} << QStringList{"lines 100"} << 0
                               << 100 << 100;
    // -1 has to be dropped as a line count, since writing it would switch the system to page
    // scrolling. 0 is the lowest value accepted.
    QTest::newRow("typed -5") << 7 << QStringList{"line -1", "line 0"} << QStringList{"lines 0"} << 0 << 0
                              << 0;
    QTest::newRow("plain 42") << 7 << QStringList{"line 42"} << QStringList{"lines 42"} << 0 << 42 << 42;
}

void TestMouseParameter::pointerSequences()
{
    QFETCH(int, storedLines);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, writes);
    QFETCH(int, type);
    QFETCH(int, lines);
    QFETCH(int, systemLines);
    MsParameterManager *manager = open();
    QVERIFY(manager);
    // Set after open(), which creates the fake, and before load(), which reads it.
    m_pointer->lines = storedLines;
    m_pointer->speed = 12;
    load();
    QCOMPARE(manager->pointer()->mouseSpeed(), 12);
    for (const QString &call : calls) {
        const QStringList parts = call.split(' ');
        if (parts.first() == "type")
            manager->pointer()->setWheelScrollType(parts.last().toInt());
        else
            manager->pointer()->setWheelScrollLine(parts.last().toInt());
    }
    // Compares every write in order, so a needless extra write fails as well as a missing one.
    QCOMPARE(m_pointer->writes, writes);
    QCOMPARE(manager->pointer()->wheelScrollType(), type);
    QCOMPARE(manager->pointer()->wheelScrollLine(), lines);
    QCOMPARE(m_pointer->lines, systemLines);
}

void TestMouseParameter::refusedSpeedKeepsTheSpeed()
{
    MsParameterManager *manager = open();
    QVERIFY(manager);
    load();
    manager->pointer()->setMouseSpeed(15);
    QCOMPARE(manager->pointer()->mouseSpeed(), 15);
    // The first speed, 15, was accepted; from here the system refuses, so 3 must not replace it in
    // the manager.
    m_pointer->refuse = true;
    manager->pointer()->setMouseSpeed(3);
    QCOMPARE(manager->pointer()->mouseSpeed(), 15);
    // An exact match, so neither loading nor the accepted speed may have raised a toast of its
    // own.
    QCOMPARE(toastTexts(), QStringList{"Failed to set Windows pointer speed"});
}

ORVANE_TEST_MAIN(TestMouseParameter)
#include "tst_parameter.moc"
