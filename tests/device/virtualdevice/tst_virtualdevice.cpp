#include "platform/os/devicepresence.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

using namespace orvane::test;

namespace
{

struct ListEntry {
    QString name, connectType, path, serial;
};

// The list entries of faults.json by id.
ListEntry entryOf(const QString &id)
{
    static const QMap<QString, ListEntry> entries{{"kb1", {"Y45", "wired", "sim/kb1", ""}},
                                                  {"ms1", {"JX230", "wireless", "sim/ms1", ""}},
                                                  {"ms2", {"N500", "wired", "sim/ms2", ""}},
                                                  {"bt1", {"N500_ble", "ble", "sim/bt1", "S-1"}},
                                                  {"st1", {"NQF4 PLUS", "wired", "sim/st1", ""}},
                                                  {"hs1", {"ZW5", "wired", "sim/hs1", ""}},
                                                  {"x", {"X", "wired", "sim/x", ""}}};
    return entries.value(id);
}

// A device object made and opened as the enumeration does it.
QSharedPointer<BaseDevice> openDevice(const QString &id)
{
    const ListEntry e = entryOf(id);
    QSharedPointer<BaseDevice> device = BaseDevice::share(DeviceFactory::getDevice(e.name, e.connectType));
    if (device)
        device->openDevice(e.path, e.path + "/report", e.serial, e.connectType);
    return device;
}

QVariant callOp(BaseDevice &device, const QString &op)
{
    if (op == "getSleepTime")
        return device.getSleepTime();
    if (op == "setSleepTime")
        return device.setSleepTime(7);
    if (op == "getDeviceInfo")
        return device.getDeviceInfo();
    if (op == "initDevice")
        return device.initDevice();
    return QVariant();
}

QVariantMap reply(int code, const QVariantMap &dataMap)
{
    return {{"code", code}, {"DataMap", dataMap}};
}

QStringList filesIn(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

class TestVirtualDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void faultForms_data();
    void faultForms();
    void delayShowsInTheJournal();
    void missingInformationComesFromTheList();
    void openAndFactoryRefusals();
    void releasedOrUnpluggedDeviceAnswersFailure();
    void scriptedSignals_data();
    void scriptedSignals();
    void scenarioEventWaitsForTheOpen();
    void objectOnItsWayOutIsNoLongerOpen();
    void twoThreadsSeeWholeSets();
    void stateSurvivesARestart();
    void corruptStateFileIsSetAside();
    void brokenScenarioKeepsTheDevices_data();
    void brokenScenarioKeepsTheDevices();
    void brokenEditKeepsTheDevices();
    void deletingAnEntryUnplugsItsDevice();
    void presenceMovesWithEveryChangeOfTheSet();

private:
    QTemporaryDir m_dir;
};

void TestVirtualDevice::init()
{
    QVERIFY(startVirtualDevices(scenarioPath("faults.json")));
}

void TestVirtualDevice::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVirtualDevice::faultForms_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QVariantList>("answers");

    const QVariant unsupported = BaseDevice::unsupportedReply();
    const QVariantMap busy{{"code", 0}, {"msg", "busy"}};
    QTest::newRow("no fault") << "kb1"
                              << "getSleepTime"
                              << QVariantList{reply(1, {{"SleepTime", 10}}), reply(1, {{"SleepTime", 10}})};
    QTest::newRow("reply map answered as given, every time")
        << "ms1"
        << "getSleepTime" << QVariantList{busy, busy, busy};
    QTest::newRow("false fails every call") << "ms1"
                                            << "setSleepTime" << QVariantList{false, false, false};
    QTest::newRow("times 2 then success") << "ms1"
                                          << "getDeviceInfo"
                                          << QVariantList{unsupported, unsupported,
                                                          QVariantMap{{"DeviceName", "JX230"},
                                                                      {"DeviceRealName", "JX230"},
                                                                      {"DeviceType", 1},
                                                                      {"ConnectType", "wireless"},
                                                                      {"ChipType", 0}}};
    QTest::newRow("scripted reply verbatim once, then the state")
        << "ms2"
        << "getSleepTime"
        << QVariantList{QVariantMap{{"code", "1"}, {"DataMap", QVariantMap{{"SleepTime", 99}}}},
                        reply(1, {{"SleepTime", 3}})};
}

void TestVirtualDevice::faultForms()
{
    QFETCH(QString, device);
    QFETCH(QString, op);
    QFETCH(QVariantList, answers);

    QSharedPointer<BaseDevice> object = openDevice(device);
    QVERIFY(object);
    for (int i = 0; i < answers.size(); ++i)
        QCOMPARE(callOp(*object, op), answers.at(i));
    const QVector<QJsonObject> lines = journalLines(device, {op});
    QCOMPARE(lines.size(), answers.size());
    QCOMPARE(lines.last().value("result").toVariant(), QJsonValue::fromVariant(answers.last()).toVariant());
    // A failed setter stores nothing.
    if (op == "setSleepTime")
        QCOMPARE(VirtualDevices::state(device, "SleepTime"), QVariant(QVariantMap{{"SleepTime", 5}}));
}

void TestVirtualDevice::delayShowsInTheJournal()
{
    QSharedPointer<BaseDevice> object = openDevice("ms2");
    object->initDevice();
    object->getDeviceInfo(); // delayed by 120 ms in the scenario
    const QVector<QJsonObject> lines = journalLines("ms2", {"initDevice", "getDeviceInfo"});
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(1).value("t").toDouble() - lines.at(0).value("t").toDouble() >= 120);
}

void TestVirtualDevice::missingInformationComesFromTheList()
{
    QSharedPointer<BaseDevice> ble = openDevice("bt1");
    const QVariantMap info = ble->getDeviceInfo();
    QCOMPARE(info, QVariantMap({{"DeviceName", "N500"},
                                {"DeviceRealName", "N500_ble"},
                                {"DeviceType", 1},
                                {"ConnectType", "ble"},
                                {"ChipType", 3}}));
    QVERIFY(!info.contains("OldDeviceType"));

    QueryDevice query(1);
    QVariantMap bleEntry;
    for (const QVariant &e : query.getDeviceList()) {
        if (e.toMap().value("path") == "sim/bt1")
            bleEntry = e.toMap();
    }
    QCOMPARE(bleEntry.value("address").toString(), QString("S-1"));
    QCOMPARE(query.getDeviceMap(), QVariantMap({{"7a3", "JX230_x"}}));
}

void TestVirtualDevice::openAndFactoryRefusals()
{
    QVERIFY(!DeviceFactory::getDevice("ZW5", "wired"));
    QCOMPARE(journalLines("hs1", {"getDevice"}).last().value("result"), QJsonValue());

    // "open": false takes the request but never reports success.
    QSharedPointer<BaseDevice> station = openDevice("st1");
    QSignalSpy opened(station.data(), &BaseDevice::emitOpenDeviceSucceed);
    QSignalSpy custom(station.data(), &BaseDevice::emitCustomChange);
    QVERIFY(VirtualDevices::emitSignal("st1", "emitCustomChange", {QVariantMap{{"DPI", 800}}}));
    QTRY_COMPARE(custom.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(opened.count(), 0);
    QCOMPARE(journalCount("signal:emitOpenDeviceSucceed", "st1"), 0);

    // A path the library does not know is no device.
    QSharedPointer<BaseDevice> stray = BaseDevice::share(DeviceFactory::getDevice("Y45", "wired"));
    QVERIFY(!stray->openDevice("sim/nowhere", "", "", "wired"));
    QCOMPARE(stray->getSleepTime(), BaseDevice::unsupportedReply());
}

void TestVirtualDevice::releasedOrUnpluggedDeviceAnswersFailure()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    QCOMPARE(keyboard->getSleepTime(), reply(1, {{"SleepTime", 10}}));

    QVERIFY(VirtualDevices::unplug("kb1"));
    QCOMPARE(keyboard->getSleepTime(), BaseDevice::unsupportedReply());
    QVERIFY(!keyboard->setSleepTime(20));
    QVERIFY(VirtualDevices::plug("kb1"));
    QVERIFY(keyboard->setSleepTime(20));

    keyboard->releaseDevice();
    QVERIFY(keyboard->isReleased());
    QCOMPARE(keyboard->getSleepTime(), BaseDevice::unsupportedReply());
    QCOMPARE(keyboard->getDeviceInfo(), BaseDevice::unsupportedReply());
    QVERIFY(!keyboard->setSleepTime(30));
    QVERIFY(!keyboard->initDevice());
    QVERIFY(!VirtualDevices::emitSignal("kb1", "emitResDefaultSet"));
    QCOMPARE(VirtualDevices::state("kb1", "SleepTime"), QVariant(QVariantMap{{"SleepTime", 20}}));
}

void TestVirtualDevice::scriptedSignals_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariantList>("received");

    QTest::newRow("map") << "emitDpiChange" << QVariantList{QVariantMap{{"DPI", 800}}} << true
                         << QVariantList{QVariantMap{{"DPI", 800}}};
    QTest::newRow("whole number from JSON as int")
        << "emitFailNumber" << QVariantList{3.0} << true << QVariantList{3};
    QTest::newRow("int and text") << "updateError" << QVariantList{2, "crc"} << true
                                  << QVariantList{2, "crc"};
    QTest::newRow("headset volume") << "systemVolumeChanged" << QVariantList{40} << true << QVariantList{40};
    QTest::newRow("no arguments") << "emitResDefaultSet" << QVariantList{} << true << QVariantList{};
    QTest::newRow("unknown signal") << "emitNothing" << QVariantList{} << false << QVariantList{};
    QTest::newRow("too few arguments") << "updateError" << QVariantList{2} << false << QVariantList{};
    QTest::newRow("map for an int") << "emitFailNumber" << QVariantList{QVariantMap{{"a", 1}}} << false
                                    << QVariantList{};
    QTest::newRow("fraction for an int") << "emitLightChange" << QVariantList{1.5} << false << QVariantList{};
}

void TestVirtualDevice::scriptedSignals()
{
    QFETCH(QString, signal);
    QFETCH(QVariantList, args);
    QFETCH(bool, accepted);

    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    std::unique_ptr<QSignalSpy> spy;
    const QMetaObject &mo = BaseDevice::staticMetaObject;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == signal.toLatin1())
            spy = std::make_unique<QSignalSpy>(keyboard.data(), m);
    }
    // Returns once the library's thread has emitted.
    QCOMPARE(VirtualDevices::emitSignal("kb1", signal, args), accepted);
    const QVector<QJsonObject> lines = journalLines("kb1", {"signal:" + signal});
    if (!accepted) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(spy->count(), 1);
    QTEST(spy->at(0), "received");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).value("thread").toString(), QString("TolvoDevice"));
}

void TestVirtualDevice::scenarioEventWaitsForTheOpen()
{
    QJsonObject scenario = readScenario("faults.json");
    scenario.insert("events", QJsonArray{QJsonObject{{"device", "kb1"},
                                                     {"signal", "emitCustomChange"},
                                                     {"args", QJsonArray{QJsonObject{{"Electricity", "70"}}}},
                                                     {"afterMs", 0}}});
    const QString file = m_dir.filePath("event.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    // A 0 ms event is queued on the library's thread behind the load; flushing waits for it.
    VirtualDevices::flush();
    QCOMPARE(journalCount("signal:emitCustomChange", "kb1"), 0);

    const ListEntry e = entryOf("kb1");
    QSharedPointer<BaseDevice> keyboard = BaseDevice::share(DeviceFactory::getDevice(e.name, e.connectType));
    QSignalSpy opened(keyboard.data(), &BaseDevice::emitOpenDeviceSucceed);
    QSignalSpy custom(keyboard.data(), &BaseDevice::emitCustomChange);
    QVERIFY(keyboard->openDevice(e.path, "", "", e.connectType));
    QTRY_COMPARE(custom.count(), 1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(custom.at(0).at(0).toMap(), QVariantMap({{"Electricity", "70"}}));
    QCOMPARE(journalOps("kb1", {"signal:emitOpenDeviceSucceed", "signal:emitCustomChange"}),
             QStringList({"signal:emitOpenDeviceSucceed", "signal:emitCustomChange"}));
}

void TestVirtualDevice::objectOnItsWayOutIsNoLongerOpen()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    QTRY_COMPARE(journalCount("signal:emitOpenDeviceSucceed", "kb1"), 1);
    QPointer<BaseDevice> watch = keyboard.data();

    // The last owner lets go on another thread: the object waits to be deleted on its own.
    QThread worker;
    QObject context;
    context.moveToThread(&worker);
    worker.start();
    QWeakPointer<BaseDevice> weak = keyboard.toWeakRef();
    QSharedPointer<BaseDevice> held;
    QMetaObject::invokeMethod(
        &context, [&] { held = weak.toStrongRef(); }, Qt::BlockingQueuedConnection);
    keyboard.reset();
    QMetaObject::invokeMethod(
        &context, [&] { held.reset(); }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    QVERIFY(watch);

    QVERIFY(!VirtualDevices::emitSignal("kb1", "emitResDefaultSet"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void TestVirtualDevice::twoThreadsSeeWholeSets()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    QVERIFY(VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", 0}, {"Mirror", 0}}));
    constexpr int rounds = 2000;
    std::atomic<int> torn{0};
    std::atomic<bool> writing{true};
    // A whole set before the reader starts: the scenario's own value has no mirror.
    VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", 0}, {"Mirror", 0}});

    QThread *writer = QThread::create([&] {
        for (int i = 0; i < rounds; ++i) {
            VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", i}, {"Mirror", -i}});
            keyboard->getDeviceInfo();
        }
        writing = false;
    });
    QThread *reader = QThread::create([&] {
        int reads = 0;
        while (writing || reads < rounds) {
            const QVariantMap data = keyboard->getSleepTime().value("DataMap").toMap();
            if (data.value("SleepTime").toInt() != -data.value("Mirror").toInt())
                ++torn;
            ++reads;
        }
    });
    writer->start();
    reader->start();
    QVERIFY(writer->wait(60000));
    QVERIFY(reader->wait(60000));
    delete writer;
    delete reader;
    QCOMPARE(torn.load(), 0);
    QCOMPARE(keyboard->getSleepTime(), reply(1, {{"SleepTime", rounds - 1}, {"Mirror", -(rounds - 1)}}));
}

void TestVirtualDevice::stateSurvivesARestart()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    QVERIFY(keyboard->setSleepTime(42));
    QVERIFY(VirtualDevices::setState("kb1", "Macro", QVariantMap{{"0", QVariantMap{{"Name", "m"}}}}));
    VirtualDevices::flush();

    QFile file(VirtualDevices::stateFolder() + "/kb1.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(saved.value("SleepTime").toObject().value("SleepTime").toInt(), 42);

    QVERIFY(VirtualDevices::loadScenario(scenarioPath("faults.json")));
    QSharedPointer<BaseDevice> again = openDevice("kb1");
    QCOMPARE(again->getSleepTime(), reply(1, {{"SleepTime", 42}}));
    QCOMPARE(VirtualDevices::state("kb1", "Macro").toMap().value("0").toMap().value("Name"), QVariant("m"));
    // The device information is the scenario's, never saved.
    QVERIFY(!saved.contains("DeviceName"));
}

void TestVirtualDevice::corruptStateFileIsSetAside()
{
    QDir().mkpath(VirtualDevices::stateFolder());
    QFile file(VirtualDevices::stateFolder() + "/kb1.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"SleepTime\": ");
    file.close();

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("kb1\\.json.*cannot be read.*corrupt-"));
    QVERIFY(VirtualDevices::loadScenario(scenarioPath("faults.json")));
    QCOMPARE(VirtualDevices::state("kb1", "SleepTime"), QVariant(QVariantMap{{"SleepTime", 10}}));
    const QStringList files = filesIn(VirtualDevices::stateFolder());
    QCOMPARE(files.size(), 1);
    QVERIFY(files.at(0).startsWith("kb1.json.corrupt-"));
}

void TestVirtualDevice::brokenScenarioKeepsTheDevices_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"devices\": [");
    QTest::newRow("not an object") << QByteArray("[]");
    QTest::newRow("device without id") << QByteArray(R"({"devices": [{"list": {"path": "p"}}]})");
    QTest::newRow("device without list") << QByteArray(R"({"devices": [{"id": "a"}]})");
    QTest::newRow("same id twice") << QByteArray(
        R"({"devices": [{"id": "a", "list": {}}, {"id": "a", "list": {}}]})");
    QTest::newRow("fail entry neither false nor map")
        << QByteArray(R"({"devices": [{"id": "a", "list": {}, "fail": {"getSleepTime": 3}}]})");
    QTest::newRow("negative delay") << QByteArray(
        R"({"devices": [{"id": "a", "list": {}, "delayMs": {"getSleepTime": -5}}]})");
    QTest::newRow("event with an undeclared signal") << QByteArray(
        R"({"devices": [{"id": "a", "list": {}}], "events": [{"device": "a", "signal": "boom"}]})");
}

void TestVirtualDevice::brokenScenarioKeepsTheDevices()
{
    QFETCH(QByteArray, json);
    const QString file = m_dir.filePath("broken.json");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
    f.close();
    const QStringList before = VirtualDevices::presentDevices();

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot use the scenario.*broken\\.json"));
    QVERIFY(!VirtualDevices::loadScenario(file));
    QCOMPARE(VirtualDevices::presentDevices(), before);
    QCOMPARE(VirtualDevices::scenarioFile(), scenarioPath("faults.json"));
}

// The event naming the mouse stays behind in the file: the edit still applies.
void TestVirtualDevice::deletingAnEntryUnplugsItsDevice()
{
    const QString file = m_dir.filePath("unplug.json");
    const QJsonObject keyboard{{"id", "kb1"}, {"list", QJsonObject{{"path", "sim/kb1"}, {"name", "Y45"}}}};
    const QJsonObject mouse{{"id", "ms1"}, {"list", QJsonObject{{"path", "sim/ms1"}, {"name", "JX230"}}}};
    const QJsonArray events{QJsonObject{{"device", "ms1"}, {"signal", "emitResDefaultSet"}, {"afterMs", 0}}};
    QVERIFY(writeScenario(file, QJsonObject{{"devices", QJsonArray{keyboard, mouse}}, {"events", events}}));
    QVERIFY(startVirtualDevices(file));
    QCOMPARE(VirtualDevices::presentDevices(), (QStringList{"kb1", "ms1"}));

    QVERIFY(writeScenario(file, QJsonObject{{"devices", QJsonArray{keyboard}}, {"events", events}}));
    QTRY_COMPARE(VirtualDevices::presentDevices(), QStringList{"kb1"});
}

void TestVirtualDevice::brokenEditKeepsTheDevices()
{
    const QString file = m_dir.filePath("edited.json");
    QJsonObject scenario = readScenario("faults.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    const QStringList before = VirtualDevices::presentDevices();

    QSignalSpy applied(VirtualDevices::instance(), &VirtualDevices::scenarioApplied);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot use the edited scenario"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\"devices\": [");
    f.close();
    QTRY_VERIFY(!applied.isEmpty() && applied.last().at(1) == false);
    QCOMPARE(VirtualDevices::presentDevices(), before);

    // Fixing the file applies the fix.
    scenario.insert("devices", QJsonArray{scenario.value("devices").toArray().at(0)});
    QVERIFY(writeScenario(file, scenario));
    QTRY_COMPARE(VirtualDevices::presentDevices(), QStringList{"kb1"});
}

void TestVirtualDevice::presenceMovesWithEveryChangeOfTheSet()
{
    QSet<int> seen{DevicePresence::count()};
    auto changes = [&seen] {
        const int now = DevicePresence::count();
        const bool isNew = !seen.contains(now);
        seen.insert(now);
        return isNew;
    };
    QVERIFY(VirtualDevices::unplug("kb1")); // one device less
    QVERIFY(changes());
    QVERIFY(VirtualDevices::unplug("ms1"));
    QVERIFY(changes());
    QVERIFY(VirtualDevices::plug("kb1"));
    QVERIFY(changes());

    // A swap in one edit: same number of devices, other paths.
    QJsonObject scenario = readScenario("faults.json");
    QJsonArray devices = scenario.value("devices").toArray();
    QJsonObject first = devices.at(0).toObject();
    QJsonObject list = first.value("list").toObject();
    list.insert("path", "sim/kb1-elsewhere");
    first.insert("list", list);
    devices.replace(0, first);
    scenario.insert("devices", devices);
    const QString file = m_dir.filePath("swap.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(VirtualDevices::loadScenario(scenarioPath("faults.json")));
    const int restored = DevicePresence::count();
    QVERIFY(VirtualDevices::loadScenario(file));
    QVERIFY(DevicePresence::count() != restored);

    // Nothing but names changed: the same count.
    const int unchanged = DevicePresence::count();
    list.insert("name", "Y45 SE");
    first.insert("list", list);
    devices.replace(0, first);
    scenario.insert("devices", devices);
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(VirtualDevices::loadScenario(file));
    QCOMPARE(DevicePresence::count(), unchanged);
}

ORVANE_TEST_MAIN(TestVirtualDevice)
#include "tst_virtualdevice.moc"
