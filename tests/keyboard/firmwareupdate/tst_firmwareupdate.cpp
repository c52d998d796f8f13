#include "core/configengine.h"
#include "device/devicehandler.h"
#include "device/firmwareengine.h"
#include "fakeservices.h"
#include "firmwarepauses.h"
#include "kbsettingstesting.h"
#include "keyboard/kbsetmanager.h"
#include "keyboard/keyboardreads.h"
#include "kindreplies.h"
#include "queuedwork.h"
#include "testhome.h"

#include <QDirIterator>
#include <QtTest>

#include <atomic>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace orvane::test;

namespace
{
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool writeZip(const QString &path, const QString &entry)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry)))
        return false;
    out.write("firmware");
    out.close();
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// A zip of the entry whose headers record fewer bytes than it holds, as a forged or broken archive
// does: its unpacking stops short and the checksum fails.
QByteArray zipWithALyingSize(const QString &folder, const QString &entry)
{
    const QString path = folder + "/lying.zip";
    QFile file(path);
    if (!writeZip(path, entry) || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const int central = bytes.indexOf("PK\x01\x02");
    if (!bytes.startsWith("PK\x03\x04") || central < 0)
        return {};
    // The unpacked size: bytes 22 of the local header, 24 of the central one, little-endian.
    const QByteArray four("\x04\x00\x00\x00", 4);
    return bytes.replace(22, 4, four).replace(central + 24, 4, four);
}

// What the firmware folder holds, below it too.
QStringList firmwareFolderContent()
{
    const QString folder = ConfigEngine::appDataPath() + "/fw";
    QStringList content;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        content << QDir(folder).relativeFilePath(it.next());
    content.sort();
    return content;
}

// The "Version" of the keyboard's "FwVersion" as its state file holds it.
QString storedFirmware()
{
    VirtualDevices::flush();
    QFile f(VirtualDevices::stateFolder() + "/kb1.json");
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonObject state = root.contains("state") ? root.value("state").toObject() : root;
    return state.value("FwVersion").toObject().value("Version").toString();
}
} // namespace

// One keyboard update from the version check to the new version in the device's state file, with
// the enumeration thread running, and the failures that must leave the keyboard as it was.
class TestKeyboardFirmwareUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_root;
    QString m_scenarioFile;
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<DeviceHandler> m_handler;
    std::unique_ptr<QSignalSpy> m_listReads;
    ManualClock m_clock;
    std::unique_ptr<KeyboardSession> m_session;

    bool allOpen() const
    {
        for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
            if (!info || !info->getDeviceDataInfo().isOpen)
                return false;
        }
        return true;
    }

    // then: the scripts of the transfers after the first, as the scenario may give them.
    KBSetManager *start(int errorAt, const QJsonArray &then = {})
    {
        QJsonObject scenario = readScenario("keyboard-update.json");
        QJsonArray devices = scenario.value("devices").toArray();
        QJsonObject keyboard = devices.first().toObject();
        QJsonObject update = keyboard.value("update").toObject();
        update.insert("errorAt", errorAt);
        if (!then.isEmpty())
            update.insert("then", then);
        keyboard.insert("update", update);
        devices[0] = keyboard;
        scenario.insert("devices", devices);
        m_scenarioFile = m_dir.filePath("keyboard-update.json");
        if (!writeScenario(m_scenarioFile, scenario) || !startVirtualDevices(m_scenarioFile))
            return nullptr;
        m_handler = std::make_unique<DeviceHandler>(0);
        m_listReads = std::make_unique<QSignalSpy>(m_handler.get(), &DeviceHandler::deviceListChanged);
        m_handler->start();
        // Generous: the first list read opens every device, slow on a loaded machine.
        if (!QTest::qWaitFor([this] { return !m_listReads->isEmpty(); }, 30000))
            return nullptr;
        // The enumeration thread opens the keyboard too; an open that meets its open is tried again.
        for (int attempt = 0; attempt < 10; ++attempt) {
            m_session = std::make_unique<KeyboardSession>();
            if (m_session->openStarted("Y45", m_handler.get()))
                break;
            m_session.reset();
            // Tried again once the enumeration thread's own opens are done (or anyway, later).
            static_cast<void>(QTest::qWaitFor([this] { return allOpen(); }, 5000));
        }
        if (!m_session)
            return nullptr;
        KBSetManager *settings = m_session->manager<KBSetManager>("kb_set_manager");
        orvane::test::KindReplies versions(m_session->tasks(), KeyboardReads::settingsBlock);
        settings->loadInfo(4);
        if (!QTest::qWaitFor([&versions] { return !versions.isEmpty(); }, 15000) ||
            !orvane::test::drainTasks(*m_session->tasks()))
            return nullptr;
        m_listReads->clear();
        return settings;
    }

    // A second keyboard plugged in by editing the watched scenario.
    void editScenario()
    {
        QJsonObject scenario = readScenario("keyboard-update.json");
        QJsonArray devices = scenario.value("devices").toArray();
        devices.append(QJsonObject{
            {"id", "kb2"},
            {"list",
             QJsonObject{{"path", "sim/kb2"}, {"name", "Y45 Air"}, {"connectType", "wired"}, {"type", 0}}}});
        scenario.insert("devices", devices);
        QSignalSpy applied(VirtualDevices::instance(), &VirtualDevices::scenarioApplied);
        QVERIFY(writeScenario(m_scenarioFile, scenario));
        QTRY_VERIFY_WITH_TIMEOUT(!applied.isEmpty(), 10000);
    }

    void offer(KBSetManager *settings)
    {
        QSignalSpy low(settings, &KBSetManager::lowFwVersionTip);
        settings->getRemoteFWVersion();
        QVERIFY(low.wait());
        QCOMPARE(settings->firmwareEngine()->archives().keys(), QStringList({"app", "stack", "transparent"}));
    }

    // Starts the offered update and runs it, its pauses passed at once, until done() holds.
    bool updateUntil(KBSetManager *settings, const std::function<bool()> &done, int timeoutMs)
    {
        settings->downloadFWUpgradeFile();
        return runThroughPauses(settings->firmwareEngine()->transfers(), m_clock, done, nullptr, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_root.isValid());
        m_services = std::make_unique<FakeServices>();
        m_services->setRoot(m_root.path());
        QVERIFY(m_services->listen());
        qputenv("ORVANE_URL_FIRMWARE", m_services->baseUrl().toLatin1());
        const QJsonObject entry{{"FirmwareVersion", "1.0.3"},    {"FirmwareURL", "app.zip"},
                                {"StackVersion", "1.0.3"},       {"StackURL", "stack.zip"},
                                {"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}};
        QVERIFY(writeFile(m_root.filePath("TolvoDriver/Firmware/Y45/version.json"),
                          QJsonDocument(QJsonObject{{"Device", QJsonArray{entry}}}).toJson()));
        for (const char *part : {"stack", "app", "transparent"})
            QVERIFY(writeZip(m_root.filePath(QStringLiteral("TolvoDriver/Firmware/Y45/%1.zip").arg(part)),
                             QStringLiteral("%1.bin").arg(part)));
    }
    void cleanup()
    {
        m_services->clearRoutes();
        m_session.reset();
        m_listReads.reset();
        m_handler.reset();
    }

    void updateRunsToTheEnd();
    void failureLeavesTheKeyboardAsItWas_data();
    void failureLeavesTheKeyboardAsItWas();
    void updateAfterAFailureTakesTheNextScript();
};

void TestKeyboardFirmwareUpdate::updateRunsToTheEnd()
{
    KBSetManager *settings = start(-1);
    QVERIFY(settings);
    QCOMPARE(settings->curFWVersion(), QString("V1.0.2"));
    QCOMPARE(settings->curTransFWVersion(), QString("V2.0.0"));
    offer(settings);
    QCOMPARE(settings->lastFWVersion(), QString("1.0.3-2.0.1"));

    QSignalSpy progress(settings, &KBSetManager::progressNum);
    QSignalSpy errors(settings, &KBSetManager::updateError);
    // The list reads there were when the transfer reached 100 %, counted where each happens: on the
    // device's thread, before the scan is switched back on.
    std::atomic<int> listReads{0};
    std::atomic<int> readsAtTheEnd{-1};
    QObject counting;
    connect(
        m_handler.get(), &DeviceHandler::deviceListChanged, &counting, [&listReads] { ++listReads; },
        Qt::DirectConnection);
    connect(
        settings, &KBSetManager::progressNum, &counting,
        [&](int percent) {
            int none = -1;
            if (percent == 100)
                readsAtTheEnd.compare_exchange_strong(none, listReads.load());
        },
        Qt::DirectConnection);
    settings->downloadFWUpgradeFile();
    QTRY_VERIFY_WITH_TIMEOUT(journalCount("startFirmwareUpdate") == 1, 15000);
    // While the keyboard takes its firmware the device list is not read, whatever happens to it.
    editScenario();
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() == 100, 30000);
    QCOMPARE(readsAtTheEnd.load(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_listReads->size() > 0, 10000);
    QVERIFY(errors.isEmpty());

    const QString updateFolder = ConfigEngine::appDataPath() + "/fw/firmwareUpgrade";
    QStringList calls;
    for (const QJsonObject &line : journalLines("kb1", {"setUpdateMode", "startFirmwareUpdate"})) {
        const QJsonArray args = line.value("args").toArray();
        calls << line.value("op").toString() + " " + args.at(0).toVariant().toString() +
                     (args.size() > 1 ? " " + QString::number(args.at(1).toInt()) : QString());
        if (args.size() > 2)
            QCOMPARE(args.at(2).toObject().value("DeviceName").toString(),
                     args.at(1).toInt() == 11 ? QString("Y45") : QString());
    }
    QCOMPARE(calls, QStringList({"setUpdateMode 1", "startFirmwareUpdate " + updateFolder + "/transparent 11",
                                 "startFirmwareUpdate " + updateFolder + " 8"}));
    QList<int> shown;
    for (const QList<QVariant> &args : progress)
        shown << args.at(0).toInt();
    QVERIFY(shown.contains(50));
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(storedFirmware(), QString("V1.0.3"));
    // The page reads the versions again and shows the new ones.
    QTRY_COMPARE(settings->curFWVersion(), QString("V1.0.3"));
    QCOMPARE(settings->curTransFWVersion(), QString("V2.0.1"));
}

void TestKeyboardFirmwareUpdate::failureLeavesTheKeyboardAsItWas_data()
{
    QTest::addColumn<int>("errorAt");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<bool>("lyingArchive"); // app.zip records fewer bytes than it holds
    QTest::addColumn<QString>("refusal");   // what the progress pop-up's failure line says
    QTest::newRow("device error at 40") << 40 << false << false << QString();
    QTest::newRow("stalled download") << -1 << true << false << QString();
    QTest::newRow("an archive whose sizes lie")
        << -1 << false << true
        << "The archive is damaged: \"app.bin\" does not match the size or checksum it records.";
}

void TestKeyboardFirmwareUpdate::failureLeavesTheKeyboardAsItWas()
{
    QFETCH(int, errorAt);
    QFETCH(bool, stall);
    QFETCH(bool, lyingArchive);
    QFETCH(QString, refusal);

    KBSetManager *settings = start(errorAt);
    QVERIFY(settings);
    settings->firmwareEngine()->setClock(m_clock);
    FakeRoute route;
    route.path = "/TolvoDriver/Firmware/Y45/app.zip";
    if (stall) {
        route.chunks = {"PK"};
        route.contentLength = 4096;
        route.stall = true;
        m_services->addRoute(route);
    }
    if (lyingArchive) {
        route.body = zipWithALyingSize(m_dir.path(), "app.bin");
        QVERIFY(!route.body.isEmpty());
        m_services->addRoute(route);
    }
    // An update log the user read before: the one file of the folder a failed update leaves.
    QVERIFY(writeFile(ConfigEngine::appDataPath() + "/fw/firmware_update_log.json", "{\"Package\":[]}"));
    offer(settings);

    QSignalSpy errors(settings, &KBSetManager::updateError);
    // Short for the stalled download only: a loaded machine may pause a healthy one that long.
    if (stall)
        settings->firmwareEngine()->updater()->setTransferTimeout(500);
    QVERIFY(updateUntil(
        settings, [&errors] { return !errors.isEmpty(); }, 15000));
    orvane::test::deliverQueued();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(journalCount("startFirmwareUpdate"), errorAt >= 0 ? 1 : 0);
    QCOMPARE(settings->refusal(), refusal);
    // Neither the version file, the archives nor what was unpacked of them stays.
    QCOMPARE(firmwareFolderContent(), QStringList{"firmware_update_log.json"});

    // Scanning runs again: the next edit is read; the keyboard keeps its firmware and is offered it again.
    editScenario();
    QTRY_VERIFY_WITH_TIMEOUT(m_listReads->size() > 0, 10000);
    QVERIFY(storedFirmware() != "V1.0.3");
    QCOMPARE(m_session->device->getFwVersion().value("DataMap").toMap().value("Version").toString(),
             QString("V1.0.2"));
    offer(settings);
}

// A scenario fails the first update and lets the one tried after it run to its end (the page tour's
// failed and installed updates).
void TestKeyboardFirmwareUpdate::updateAfterAFailureTakesTheNextScript()
{
    const QJsonObject installed{{"FwVersion", QJsonObject{{"Version", "V1.0.3"}, {"VersionSec", "V2.0.1"}}},
                                {"LightMcuVersion", QJsonObject{{"Version", "V2.0.1"}}}};
    KBSetManager *settings = start(40, QJsonArray{QJsonObject{{"stepMs", 20}, {"afterUpdate", installed}}});
    QVERIFY(settings);
    settings->firmwareEngine()->setClock(m_clock);
    offer(settings);

    QSignalSpy errors(settings, &KBSetManager::updateError);
    QSignalSpy progress(settings, &KBSetManager::progressNum);
    QVERIFY(updateUntil(
        settings, [&errors] { return !errors.isEmpty(); }, 15000));
    orvane::test::deliverQueued();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(journalCount("startFirmwareUpdate"), 1);
    QCOMPARE(settings->curFWVersion(), QString("V1.0.2"));

    offer(settings);
    progress.clear();
    QVERIFY(updateUntil(
        settings, [&progress] { return !progress.isEmpty() && progress.last().at(0).toInt() == 100; },
        30000));
    // Both parts of the second update were sent, and neither failed.
    QCOMPARE(journalCount("startFirmwareUpdate"), 3);
    QCOMPARE(errors.size(), 1);
    QTRY_COMPARE(settings->curFWVersion(), QString("V1.0.3"));
    QCOMPARE(settings->curTransFWVersion(), QString("V2.0.1"));
}

ORVANE_TEST_MAIN(TestKeyboardFirmwareUpdate)
#include "tst_firmwareupdate.moc"
