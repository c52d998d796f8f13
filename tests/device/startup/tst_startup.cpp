/*
 * Starts the device library the way the application does and checks what comes out: the device
 * list, the battery report, the journal and the state kept on disk. The environment is set once
 * before the tests, because it decides which scenario runs and where the journal goes. One test
 * goes through DeviceHandler with its signals and threads; the other two call VirtualDevices
 * directly and load the built-in scenario again in place of a restart. Both of those work on the
 * state file of kb1.
 */
#include "device/devicehandler.h"
#include "platform/tolvodevice/basedevice.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QSignalSpy>

using namespace orvane::test;

// The library as the application starts it: no scenario named, so the compiled-in one.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void builtInDevicesAreFoundAndOpened();
    void savedStateWinsAtTheNextStart();
    void corruptStateFileGivesTheScenarioValues();

private:
    QString m_journalFile;
};

void TestStartup::initTestCase()
{
    // A value inherited from the shell would select another scenario, and the names and counts
    // expected below would not match.
    qunsetenv("ORVANE_DEVICE_SCENARIO");
    m_journalFile = testHome() + "/journal.jsonl";
    qputenv("ORVANE_DEVICE_JOURNAL", QFile::encodeName(m_journalFile));
}

void TestStartup::cleanup()
{
    // Objects given to deleteLater() in a test are destroyed here, so they do not linger into the
    // next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStartup::builtInDevicesAreFoundAndOpened()
{
    DeviceHandler handler(1);
    // The spy is connected before start(), so a change sent early is still counted.
    QSignalSpy changed(&handler, &DeviceHandler::emitDeviceListChanged);
    handler.start();
    QVERIFY(changed.wait());
    // The calls may come after the list signal, so the count is polled while events keep running.
    QTRY_COMPARE(journalCount("initDevice"), 5);

    QStringList names;
    DeviceInfo *mouse = nullptr;
    for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
        names << info->getDeviceDataInfo().deviceName;
        if (info->getDeviceDataInfo().devicePath == "sim/ms1")
            mouse = info;
    }
    // The order is compared too, not just the set of names.
    QCOMPARE(names, QStringList({"2.4G Receiver", "JX230", "NQF4 PLUS", "Y45", "ZW5"}));
    QCOMPARE(handler.getDeviceMap(), QVariantMap({{"7a3", "JX230_x"}}));
    for (const QJsonObject &line : journalLines(QString(), {"getDeviceList"}))
        QCOMPARE(line.value("thread").toString(), QString("DeviceHandler"));
    for (const QJsonObject &line : journalLines(QString(), {"initDevice"}))
        QCOMPARE(line.value("thread").toString(), QString("gui"));

    // The scenario's battery report reaches the mouse's record.
    QVERIFY(mouse);
    QTRY_COMPARE(mouse->getDeviceDataInfo().batteryValue, QString("80"));
    QCOMPARE(mouse->getDeviceDataInfo().batteryStatus, 1);

    // The journal file holds the same lines.
    QFile file(m_journalFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    int initLines = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        if (raw.isEmpty())
            continue;
        const QJsonObject line = QJsonDocument::fromJson(raw).object();
        // A line has to carry all six keys, and a failure prints the raw line.
        for (const char *key : {"t", "thread", "device", "op", "args", "result"})
            QVERIFY2(line.contains(key), raw.constData());
        initLines += line.value("op") == "initDevice";
    }
    QCOMPARE(initLines, 5);
}

void TestStartup::savedStateWinsAtTheNextStart()
{
    // 30 differs from the 10 of the scenario, so the value read later shows which source won.
    QVERIFY(VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", 30}}));
    // Without the flush the file might not hold the new value yet.
    VirtualDevices::flush();
    QFile file(VirtualDevices::stateFolder() + "/kb1.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The outer key is the state entry and the inner one its field: {"SleepTime": {"SleepTime":
    // 30}}.
    QCOMPARE(
        QJsonDocument::fromJson(file.readAll()).object().value("SleepTime").toObject().value("SleepTime"),
        QJsonValue(30));

    QVERIFY(VirtualDevices::loadScenario(":/VirtualDevices/default.json"));
    QCOMPARE(VirtualDevices::state("kb1", "SleepTime"), QVariant(QVariantMap{{"SleepTime", 30}}));
}

void TestStartup::corruptStateFileGivesTheScenarioValues()
{
    // The folder may not exist yet when this test runs alone.
    QDir().mkpath(VirtualDevices::stateFolder());
    QFile file(VirtualDevices::stateFolder() + "/kb1.json");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not json");
    file.close();

    // Has to be announced before the load. The test also fails if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("kb1\\.json.*cannot be read"));
    QVERIFY(VirtualDevices::loadScenario(":/VirtualDevices/default.json"));
    QCOMPARE(VirtualDevices::state("kb1", "SleepTime"), QVariant(QVariantMap{{"SleepTime", 10}}));
    // The unreadable file is renamed, not deleted: kb1.json is gone and one kb1.json.corrupt-*
    // stands beside it.
    QVERIFY(!QFile::exists(file.fileName()));
    const QStringList aside = QDir(VirtualDevices::stateFolder()).entryList({"kb1.json.corrupt-*"});
    QCOMPARE(aside.size(), 1);
}

ORVANE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
