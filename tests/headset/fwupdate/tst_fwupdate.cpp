/*
 * Runs firmware updates of a headset and its receiver from version check to last transfer, against
 * a simulated device and a test server. A test builds a manager with make(), hands it the
 * installed versions through onHpSetInfo(), publishes version entries and archives, and starts the
 * check. runUpdate() carries on with the download and takes a manual clock through the pauses
 * between parts, noting their lengths in m_waits. Results are read from the manager's signals, the
 * device's journal and the folders below the application data path, which init() empties because
 * the tests share them.
 */
#include "core/configengine.h"
#include "core/updatemanager.h"
#include "device/devicehandler.h"
#include "device/firmwareengine.h"
#include "firmwarepauses.h"
#include "fwupdatetesting.h"
#include "headset/hpsettingsmanager.h"
#include "messagelog.h"
#include "queuedwork.h"
#include "settingsdevicetesting.h"
#include "testhome.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace orvane::test;

namespace
{
// A JSON form of what the journal holds, so that numbers and maps compare alike.
QString json(const QVariant &value)
{
    // The value is wrapped in an array because a QJsonDocument holds an array or an object, not a
    // bare number or string.
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact));
}

// The map is taken by value, so the caller's stays as it was and calls can be nested to change
// several keys.
QVariantMap with(QVariantMap map, const QString &key, const QVariant &value)
{
    map.insert(key, value);
    return map;
}

// A call must be listed here to appear in transferCalls(); the part order tests cannot notice an
// operation that is missing from it.
const QStringList kTransferOps{"setUpdateMode",       "enterUpdateMode",   "prepareMasterUpdate",
                               "startFirmwareUpdate", "startMasterUpdate", "startDongleUpdate",
                               "startScreenUpdate"};

// The update calls that reached the device, each as [op, args...].
QVariantList transferCalls()
{
    QVariantList out;
    for (const QJsonObject &line : journalLines("dev", kTransferOps)) {
        QVariantList call{line.value("op").toString()};
        call += line.value("args").toArray().toVariantList();
        // The explicit QVariant adds the call as one nested element. Appending the list itself
        // would join its elements to the outer list and lose the borders between calls.
        out.append(QVariant(call));
    }
    return out;
}

QString dataFolder(const QString &tail)
{
    return ConfigEngine::appDataPath() + tail;
}

// One headset update run: the device, what it reports, what the server publishes and what must
// reach the device.
struct PartCase {
    const char *tag;
    SettingsDevice device;
    QVariantMap versions; // the settings read
    // Selects the receiver's version check instead of the headset's own.
    bool receiver;
    QString folder; // on the server
    QJsonArray entries;
    QStringList archives;
    // Builds the expected calls from the info map of the opened device, which is not known yet
    // when the table is made.
    std::function<QVariantList(const QVariantMap &info)> calls;
    // The pauses the update must ask the clock for, in milliseconds and in order.
    QList<int> waits;
    // The folder the archives are unpacked below, relative to the application data path.
    QString staging;
};

// A headset description with the given chip. With wirelessChip at 0 the info map is left to the
// device helper; any other value spells the map out so that it can carry the receiver's chip.
SettingsDevice headset(int chip, const QString &connect = "wired", int wirelessChip = 0)
{
    SettingsDevice d;
    d.name = "ZW5";
    d.chipType = chip;
    d.connectType = connect;
    d.extra.insert("update", QVariantMap{{"stepMs", 2}});
    if (wirelessChip) {
        d.extra.insert("info", QVariantMap{{"DeviceName", "ZW5"},
                                           {"DeviceType", 3},
                                           {"ChipType", chip},
                                           {"WirelessChipType", wirelessChip},
                                           {"ConnectType", connect}});
    }
    return d;
}

QVector<PartCase> partCases()
{
    // Both versions are newer than the installed ones below, 1.0.3 against 1.0.0 and 2.0.1 against
    // 2.0.0, so both parts are due.
    const QJsonObject appAndTransparent{{"FirmwareVersion", "1.0.3"},
                                        {"FirmwareURL", "app.zip"},
                                        {"TransparentVersion", "2.0.1"},
                                        {"TransparentURL", "transparent.zip"}};
    const QVariantMap current{{"CurFWVersion", "1.0.0"}, {"CurTransparentVersion", "2.0.0"}};
    // The lambdas capture this by copy because they are called after the function has returned.
    const QString fw = "/fw/firmwareUpgrade";
    return {
        {"chip 6: transparent, then the application",
         headset(6),
         current,
         false,
         "ZW5",
         {appAndTransparent},
         {"app.zip", "transparent.zip"},
         [fw](const QVariantMap &info) {
             // The transparent part goes first with the info map unchanged. The application
             // follows from the parent folder, with Iface set to 2.
             return QVariantList{
                 QVariantList{"setUpdateMode", 1},
                 QVariantList{"startFirmwareUpdate", dataFolder(fw + "/transparent"), 11, info},
                 QVariantList{"startFirmwareUpdate", dataFolder(fw), 14, with(info, "Iface", 2)}};
         },
         {3000, 4000},
         fw},
        {"chip 0: update mode, then the transparent part",
         headset(0),
         current,
         false,
         "ZW5",
         {QJsonObject{{"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}}},
         {"transparent.zip"},
         [fw](const QVariantMap &info) {
             // This chip is put into update mode by a call without arguments, and its info map
             // goes out with an empty Pid as well as Iface 2.
             return QVariantList{QVariantList{"enterUpdateMode"},
                                 QVariantList{"startFirmwareUpdate", dataFolder(fw + "/transparent"), 2,
                                              with(with(info, "Pid", ""), "Iface", 2)}};
         },
         {6000},
         fw},
        {"chip 16: the master part",
         headset(16),
         current,
         false,
         "ZW5",
         {QJsonObject{{"FirmwareVersion", "1.0.3"}, {"FirmwareURL", "app.zip"}}},
         {"app.zip"},
         [fw](const QVariantMap &info) {
             return QVariantList{QVariantList{"prepareMasterUpdate", 1},
                                 QVariantList{"startMasterUpdate", dataFolder(fw), info}};
         },
         {4000},
         fw},
        {"receiver of chip 16: stack and application into the receiver folder",
         headset(16, "wireless", 6),
         {{"CurFWVersion", "1.0.0"}, {"CurDongleVersion", "0.5"}, {"CurDongleTransVersion", "0.1"}},
         true,
         "Dongle_Cmedia",
         {QJsonObject{{"FirmwareVersion", "0.6"},
                      {"FirmwareURL", "app.zip"},
                      {"StackVersion", "0.6"},
                      {"StackURL", "stack.zip"}}},
         {"app.zip", "stack.zip"},
         [](const QVariantMap &info) {
             // Two archives but a single transfer: the call names the folder that holds both
             // unpacked parts.
             return QVariantList{QVariantList{"startFirmwareUpdate", dataFolder("/Dongle/firmwareUpgrade"),
                                              14, with(info, "Iface", 2)}};
         },
         {4000},
         "/Dongle/firmwareUpgrade"},
    };
}

// One update that must end in exactly one error. Unlike PartCase it also sets what the archive
// contains.
struct FailureCase {
    const char *tag;
    SettingsDevice device;
    QJsonArray entries;
    QString archive;
    ZipEntries content;
    // A message that must be logged once. Left empty, the checks for a refused archive are
    // skipped.
    QString logLine;
};

QVector<FailureCase> failureCases()
{
    const QJsonArray app{QJsonObject{{"FirmwareVersion", "1.0.3"}, {"FirmwareURL", "app.zip"}}};
    const QJsonArray transparent{
        QJsonObject{{"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}}};
    SettingsDevice refusing = headset(6);
    refusing.fail = {{"startFirmwareUpdate", QVariantMap{{"code", 0}}}};
    SettingsDevice failing = headset(6);
    // This replaces the "update" entry that headset() made, so stepMs has to be given again.
    failing.extra.insert("update", QVariantMap{{"stepMs", 2}, {"errorAt", 40}});
    // Chip 0 is used because its transparent part starts with enterUpdateMode, the call refused
    // here.
    SettingsDevice noUpdateMode = headset(0);
    noUpdateMode.fail = {{"enterUpdateMode", false}};
    const ZipEntries good{{"part.bin", "firmware"}};
    // In the last row a harmless entry comes before the one that climbs out. Unpacking entry by
    // entry and stopping at the bad one would leave ok.bin behind, which the test looks for.
    return {
        {"the start answers code 0", refusing, app, "app.zip", good, ""},
        {"the device reports an error at 40 %", failing, app, "app.zip", good, ""},
        {"transparent part on chip 3", headset(3), transparent, "transparent.zip", good, ""},
        {"update mode refused", noUpdateMode, transparent, "transparent.zip", good, ""},
        {"archive climbing out of the staging folder",
         headset(6),
         app,
         "app.zip",
         {{"ok.bin", "x"}, {"../evil", "escaped"}},
         "APP extraction failed!"},
    };
}
} // namespace

class TestHeadsetFwUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<UserState> m_user;
    std::unique_ptr<FirmwareServer> m_server;
    std::unique_ptr<DeviceHandler> m_handler;
    QSharedPointer<BaseDevice> m_device;
    ManualClock m_clock;
    // Works on raw pointers to the settings, the handler and the device, so it has to be destroyed
    // before them.
    std::unique_ptr<HpSettingsManager> m_manager;
    QList<int> m_waits;

    // Opens the device and builds the manager over it, returning null when the open fails. The
    // manager gets a null handler unless scanning is asked for.
    HpSettingsManager *make(const SettingsDevice &d, bool scanning = false)
    {
        m_device = openSettingsDevice(m_dir, d);
        if (!m_device)
            return nullptr;
        if (scanning) {
            m_handler = std::make_unique<DeviceHandler>(0);
            m_handler->start();
        }
        m_manager = std::make_unique<HpSettingsManager>(&m_user->settings, m_handler.get(), m_device.data(),
                                                        nullptr, nullptr);
        // With the manual clock a pause of several seconds ends as soon as the test moves the time
        // on.
        m_manager->firmwareEngine()->setClock(m_clock);
        return m_manager.get();
    }

    // The tips the manager gave, by signal name.
    struct Tips {
        explicit Tips(HpSettingsManager *m)
        {
            for (const char *name : {"lastFwVersionTip", "lowFwVersionTip", "lowFwVersionDeviceTip",
                                     "noFwVersionTip", "needWiredTip"}) {
                // The leading "2" is the code that Qt's SIGNAL() macro puts before a signature.
                // Adding it by hand lets the spy be made from a name known only at run time.
                const QByteArray signal = QByteArray("2") + name + "()";
                // A QSignalSpy cannot be copied, so the list holds shared pointers.
                spies.append({name, std::make_shared<QSignalSpy>(m, signal.constData())});
            }
        }
        // Gives one entry per emission, grouped in the order of the names above and not by time. A
        // tip given twice appears twice, so comparing with a one-element list also catches
        // repeats.
        QStringList given() const
        {
            QStringList out;
            for (const auto &spy : spies) {
                for (int i = 0; i < spy.second->count(); ++i)
                    out.append(spy.first);
            }
            return out;
        }
        QList<QPair<QString, std::shared_ptr<QSignalSpy>>> spies;
    };

    // Runs a check and, when it offers something, the update to its end or failure.
    bool runUpdate(HpSettingsManager *m, bool receiver, QSignalSpy *progress, QSignalSpy *errors)
    {
        // The spy must exist before the check starts. If the check ends in another tip, the wait
        // runs out and the function returns false.
        QSignalSpy low(m, &HpSettingsManager::lowFwVersionTip);
        receiver ? m->getRemoteDongleVersion() : m->getRemoteFWVersion();
        if (!low.wait())
            return false;
        m->downloadFWUpgradeFile();
        return runThroughPauses(
            m->firmwareEngine()->transfers(), m_clock,
            [&] {
                // An error ends the run just as progress 100 does, so a true result does not mean
                // success. Both spies have to be empty at the start, or an earlier run's values
                // would end this one at once.
                return errors->count() > 0 || (!progress->isEmpty() && progress->last().at(0).toInt() == 100);
            },
            &m_waits);
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        m_user = std::make_unique<UserState>();
        m_server = std::make_unique<FirmwareServer>();
        QVERIFY(m_server->isListening());
        // The folders are shared by the tests, so archives left by an earlier one could satisfy
        // the checks for files.
        QDir(dataFolder("/fw")).removeRecursively();
        QDir(dataFolder("/Dongle")).removeRecursively();
        m_waits.clear();
        MessageLog::clear();
    }
    void cleanup()
    {
        // The manager goes first because it points at the handler, the device and the settings,
        // and the settings in m_user go last.
        m_manager.reset();
        m_handler.reset();
        m_device.reset();
        m_server.reset();
        m_user.reset();
    }

    void versionRules_data();
    void versionRules();
    void storedVIsDroppedInPlace();
    void onlyTheFirstEntryTips();
    void unreportedVersions_data();
    void unreportedVersions();
    void tips_data();
    void tips();
    void partOrders_data();
    void partOrders();
    void failures_data();
    void failures();
    void aFailedPartIsNotResent();
    void otherListenersKeepHearing();
    void realWaitsKeepTheWindowAlive();
};

void TestHeadsetFwUpdate::versionRules_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("last");
    const QJsonObject app110{{"FirmwareVersion", "1.10"}, {"FirmwareURL", "app.zip"}};
    // The parts are compared as numbers, 10 against 9. Compared as text, "1.10" would come before
    // "1.9".
    QTest::newRow("1.10 is newer than 1.9") << "1.9" << app110 << "lowFwVersionTip"
                                            << "1.10";
    // A missing third part counts as 0, so the versions are equal, while lastFWVersion() keeps the
    // published spelling "1.2".
    QTest::newRow("1.2 is not newer than 1.2.0")
        << "1.2.0" << QJsonObject{{"FirmwareVersion", "1.2"}, {"FirmwareURL", "app.zip"}}
        << "lastFwVersionTip"
        << "1.2";
    // Nothing published is for this application: "Update" still answers.
    QTest::newRow("an entry for a newer application only: already the latest")
        << "1.9"
        << QJsonObject{{"SoftVersion", "1.0.2"}, {"FirmwareVersion", "1.10"}, {"FirmwareURL", "app.zip"}}
        << "lastFwVersionTip"
        << "";
    // The entry for 1.0.1 is taken, whereas the one for 1.0.2 in the row above is passed over and
    // leaves the last version empty.
    QTest::newRow("an entry for this application is used")
        << "1.9"
        << QJsonObject{{"SoftVersion", "1.0.1"}, {"FirmwareVersion", "1.10"}, {"FirmwareURL", "app.zip"}}
        << "lowFwVersionTip"
        << "1.10";
}

void TestHeadsetFwUpdate::versionRules()
{
    QFETCH(QString, current);
    QFETCH(QJsonObject, entry);
    auto *m = make(headset(6));
    QVERIFY(m);
    m->onHpSetInfo({{"CurFWVersion", current}});
    QVERIFY(m_server->publish("ZW5", {entry}));
    Tips tips(m);
    QSignalSpy requested(&m_server->services(), &FakeServices::requestReceived);
    // Waits for the version file itself and not for a tip, so a wrong or missing tip fails in the
    // comparison below and not as a timeout.
    QSignalSpy fetched(m->firmwareEngine()->updater(), &UpdateManager::downloadFinished);
    m->getRemoteFWVersion();
    QVERIFY(fetched.wait());
    QCOMPARE(requested.count(), 1);
    // Hands out what is still queued after the download, so that a late second tip is counted too.
    orvane::test::deliverQueued();
    QFETCH(QString, tip);
    QCOMPARE(tips.given(), tip.isEmpty() ? QStringList() : QStringList{tip});
    QTEST(m->lastFWVersion(), "last");
}

void TestHeadsetFwUpdate::storedVIsDroppedInPlace()
{
    auto *m = make(headset(6));
    QVERIFY(m);
    m->onHpSetInfo({{"CurFWVersion", "V1.0.5"}});
    QVERIFY(
        m_server->publish("ZW5", {QJsonObject{{"FirmwareVersion", "1.0.5"}, {"FirmwareURL", "app.zip"}}}));
    // Attached after onHpSetInfo(), so the change that call may announce is not counted.
    QSignalSpy changed(m, &HpSettingsManager::curFWVersionChanged);
    QSignalSpy last(m, &HpSettingsManager::lastFwVersionTip);
    m->getRemoteFWVersion();
    QVERIFY(last.wait());
    // The check strips the "V" from the stored version without announcing it: the text differs,
    // but no change signal is sent.
    QCOMPARE(m->curFWVersion(), QString("1.0.5"));
    QCOMPARE(changed.count(), 0);
}

// Later entries add their archives and versions without a tip of their own.
void TestHeadsetFwUpdate::onlyTheFirstEntryTips()
{
    auto *m = make(headset(6));
    QVERIFY(m);
    m->onHpSetInfo({{"CurFWVersion", "1.0.0"}, {"CurTransparentVersion", "2.0.0"}});
    QVERIFY(m_server->publish("ZW5", {QJsonObject{{"FirmwareVersion", "1.0.3"}, {"FirmwareURL", "app.zip"}},
                                      QJsonObject{{"FirmwareVersion", "1.0.4"},
                                                  {"TransparentVersion", "2.0.1"},
                                                  {"TransparentURL", "transparent.zip"}}}));
    Tips tips(m);
    QSignalSpy low(m, &HpSettingsManager::lowFwVersionTip);
    m->getRemoteFWVersion();
    QVERIFY(low.wait());
    orvane::test::deliverQueued();
    QCOMPARE(tips.given(), QStringList{"lowFwVersionTip"});
    // The second entry raises the first part from 1.0.3 to 1.0.4 and adds the second, and the two
    // versions are joined with a dash.
    QCOMPARE(m->lastFWVersion(), QString("1.0.4-2.0.1"));
    // The second entry has no FirmwareURL, so the "app" archive stays the one named by the first.
    QCOMPARE(m->firmwareEngine()->archives().keys(), (QStringList{"app", "transparent"}));
}

void TestHeadsetFwUpdate::unreportedVersions_data()
{
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QVariantMap>("versions");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("downloads");
    // The first version equals the published 0.5, so the missing second one decides alone: for a
    // receiver it counts as older than 0.2.
    QTest::newRow("a receiver without a second version is offered it")
        << true << QVariantMap{{"CurDongleVersion", "0.5"}} << "lowFwVersionTip"
        << QStringList{"transparent"};
    // "V0.2" is taken as equal to the published "0.2", so the prefix does not matter here either.
    QTest::newRow("a receiver with the published second version is not")
        << true << QVariantMap{{"CurDongleVersion", "0.5"}, {"CurDongleTransVersion", "V0.2"}}
        << "lastFwVersionTip" << QStringList();
    // The headset's own second part is looked at only when the headset reports one.
    QTest::newRow("a headset without a second version")
        << false << QVariantMap{{"CurFWVersion", "0.5"}} << "lastFwVersionTip" << QStringList();
}

void TestHeadsetFwUpdate::unreportedVersions()
{
    QFETCH(bool, receiver);
    QFETCH(QVariantMap, versions);
    auto *m = make(headset(16));
    QVERIFY(m);
    // Chip 16 gives this receiver name, which is also the server folder its versions are published
    // in below.
    QCOMPARE(m->receiverName(), QString("Dongle_Cmedia"));
    m->onHpSetInfo(versions);
    const QJsonObject entry{
        {"FirmwareVersion", "0.5"}, {"TransparentVersion", "0.2"}, {"TransparentURL", "transparent.zip"}};
    QVERIFY(m_server->publish(receiver ? m->receiverName() : QString("ZW5"), {entry}));
    Tips tips(m);
    QSignalSpy fetched(m->firmwareEngine()->updater(), &UpdateManager::downloadFinished);
    receiver ? m->getRemoteDongleVersion() : m->getRemoteFWVersion();
    QVERIFY(fetched.wait());
    orvane::test::deliverQueued();
    QFETCH(QString, tip);
    QCOMPARE(tips.given(), QStringList{tip});
    QTEST(QStringList(m->firmwareEngine()->archives().keys()), "downloads");
}

void TestHeadsetFwUpdate::tips_data()
{
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("published"); // "newer", "same", "404" or "unset"
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("requests");
    QTest::newRow("wired") << "wired"
                           << "ZW5"
                           << "newer"
                           << "lowFwVersionTip" << 1;
    // The newer version is announced with a tip of its own when the headset is connected through
    // its receiver.
    QTest::newRow("ZW5 over its receiver") << "wireless"
                                           << "ZW5"
                                           << "newer"
                                           << "lowFwVersionDeviceTip" << 1;
    // The name has to match in full: "ZW5X" merely starts with "ZW5" and is asked to use the wire
    // instead.
    QTest::newRow("a longer name over a receiver") << "wireless"
                                                   << "ZW5X"
                                                   << "newer"
                                                   << "needWiredTip" << 1;
    QTest::newRow("nothing newer") << "wired"
                                   << "ZW5"
                                   << "same"
                                   << "lastFwVersionTip" << 1;
    QTest::newRow("no version file") << "wired"
                                     << "ZW5"
                                     << "404"
                                     << "noFwVersionTip" << 1;
    // Without a server address the tip is the same as for a missing file, but no request goes out.
    QTest::newRow("no firmware server") << "wired"
                                        << "ZW5"
                                        << "unset"
                                        << "noFwVersionTip" << 0;
}

void TestHeadsetFwUpdate::tips()
{
    QFETCH(QString, connect);
    QFETCH(QString, name);
    QFETCH(QString, published);
    SettingsDevice d = headset(6, connect);
    d.name = name;
    auto *m = make(d);
    QVERIFY(m);
    m->onHpSetInfo({{"CurFWVersion", "1.0.0"}});
    // For "404" nothing is published, so the request finds no version file.
    if (published != "404")
        QVERIFY(
            m_server->publish(name, {QJsonObject{{"FirmwareVersion", published == "same" ? "1.0.0" : "1.0.3"},
                                                 {"FirmwareURL", "app.zip"}}}));
    if (published == "unset")
        qunsetenv("ORVANE_URL_FIRMWARE");
    Tips tips(m);
    m->getRemoteFWVersion();
    QTRY_VERIFY(!tips.given().isEmpty());
    // The first tip has arrived; anything still queued is delivered before comparing, so a second
    // one would show.
    orvane::test::deliverQueued();
    QFETCH(QString, tip);
    QCOMPARE(tips.given(), QStringList{tip});
    QTEST(m_server->requested().size(), "requests");
    // Skipped for the row that sends no request. The address must contain the device's own name
    // and end in a key of 14 digits.
    if (!m_server->requested().isEmpty())
        QVERIFY(QRegularExpression("^/TolvoDriver/Firmware/" + name + "/version\\.json\\?key=\\d{14}$")
                    .match(m_server->requested().first())
                    .hasMatch());
}

void TestHeadsetFwUpdate::partOrders_data()
{
    // The rows carry just an index, because PartCase is not a registered metatype. The test builds
    // the table again and picks its case from it.
    QTest::addColumn<int>("row");
    const QVector<PartCase> cases = partCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).tag) << i;
}

void TestHeadsetFwUpdate::partOrders()
{
    QFETCH(int, row);
    const PartCase c = partCases().at(row);
    auto *m = make(c.device);
    QVERIFY(m);
    // Read before the update, because the expected transfer calls are built from this map.
    const QVariantMap info = m_device->getDeviceInfo();
    m->onHpSetInfo(c.versions);
    QVERIFY(m_server->publish(c.folder, c.entries));
    for (const QString &archive : c.archives)
        QVERIFY(m_server->archive(c.folder, archive));
    // Drops the calls made while opening and preparing, so that the journal holds those of the
    // update.
    VirtualDevices::clearJournal();
    QSignalSpy progress(m, &HpSettingsManager::progressNum);
    QSignalSpy errors(m, &HpSettingsManager::updateError);
    QSignalSpy reads(m, &HpSettingsManager::emitGetHpSetInfoList);
    QSignalSpy installed(m, &HpSettingsManager::firmwareInstalled);
    QVERIFY(runUpdate(m, c.receiver, &progress, &errors));
    QCOMPARE(errors.count(), 0);
    // Once the last part is in, the page reads the new versions and the session takes the "new
    // version" mark of that target off.
    QTRY_COMPARE(reads.count(), 1);
    QCOMPARE(installed.count(), 1);
    // The signal says which target was updated: true for the receiver, false for the headset.
    QCOMPARE(installed.first().at(0).toBool(), c.receiver);
    QCOMPARE(json(transferCalls()), json(c.calls(info)));
    QCOMPARE(m_waits, c.waits);

    QList<int> values;
    for (const QList<QVariant> &p : progress)
        values.append(p.at(0).toInt());
    QCOMPARE(values.last(), 100);
    // Progress may stand still but not fall, not even when a second part starts its own count.
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values.at(i) >= values.at(i - 1), "progress never goes back");
    // True for the chip 6 row alone: chips 0 and 16 make two calls for one archive, and the
    // receiver sends two archives in one call.
    if (c.calls(info).size() > 1 && c.archives.size() == 2 && !c.receiver) {
        // Two parts: the first ends at 50, half of the second is 75.
        QVERIFY(values.contains(50));
        QVERIFY(values.contains(75));
    }
    // Every archive was fetched with its own cache breaker; each unpacked below the staging folder.
    for (const QString &request : m_server->requested())
        QVERIFY2(QRegularExpression("\\?key=\\d{14}$").match(request).hasMatch(), qPrintable(request));
    QVERIFY(QDir(dataFolder(c.staging)).exists());
    if (c.receiver) {
        // The pop-up fetches the first archive into the device folder, the flow the rest into its own.
        QVERIFY(QFileInfo::exists(dataFolder("/fw/stack.zip")));
        QVERIFY(QFileInfo::exists(dataFolder("/Dongle/app.zip")));
        QVERIFY(QFileInfo::exists(dataFolder("/Dongle/firmwareUpgrade/app/part.bin")));
        QVERIFY(QFileInfo::exists(dataFolder("/Dongle/firmwareUpgrade/stack/part.bin")));
    }
}

void TestHeadsetFwUpdate::failures_data()
{
    QTest::addColumn<int>("row");
    const QVector<FailureCase> cases = failureCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).tag) << i;
}

void TestHeadsetFwUpdate::failures()
{
    QFETCH(int, row);
    // Copied out, because the table it comes from is a temporary that is gone after this
    // statement.
    const FailureCase c = failureCases().at(row);
    // The device scan runs in this test, as it must be seen to work again after the error.
    auto *m = make(c.device, true);
    QVERIFY(m);
    m->onHpSetInfo({{"CurFWVersion", "1.0.0"}, {"CurTransparentVersion", "2.0.0"}});
    QVERIFY(m_server->publish("ZW5", c.entries));
    QVERIFY(m_server->archive("ZW5", c.archive, c.content));
    QSignalSpy progress(m, &HpSettingsManager::progressNum);
    QSignalSpy errors(m, &HpSettingsManager::updateError);
    QSignalSpy installed(m, &HpSettingsManager::firmwareInstalled);
    QVERIFY(runUpdate(m, false, &progress, &errors));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(installed.count(), 0);
    // The device still answers, and the scan runs again: a device that goes is seen.
    QCOMPARE(m_device->getDeviceInfo().value("DeviceName").toString(), QString("ZW5"));
    // Forgets earlier scans, so a getDeviceList counted below comes from after the failure.
    VirtualDevices::clearJournal();
    QVERIFY(VirtualDevices::unplug("dev"));
    QTRY_VERIFY(journalCount("getDeviceList") > 0);
    if (!c.logLine.isEmpty()) {
        QCOMPARE(MessageLog::count(c.logLine), 1);
        QCOMPARE(journalCount("startFirmwareUpdate"), 0);
        // Where "../evil" would land depends on the folder it is resolved against: seen from
        // firmwareUpgrade it is /fw/evil, seen from a folder inside it firmwareUpgrade/evil. Both
        // are checked.
        QVERIFY(!QFileInfo::exists(dataFolder("/fw/evil")));
        QVERIFY(!QFileInfo::exists(dataFolder("/fw/firmwareUpgrade/evil")));
        // Looks for files at any depth. Empty folders may remain, but ok.bin from the same archive
        // may not.
        QDirIterator it(dataFolder("/fw/firmwareUpgrade"), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(!it.hasNext(), "nothing of a refused archive stays");
    }
    orvane::test::deliverQueued();
    // Checked again after the queue is empty, so that a second error arriving late is caught.
    QCOMPARE(errors.count(), 1);
}

// A failed run leaves nothing behind for the next one to send.
void TestHeadsetFwUpdate::aFailedPartIsNotResent()
{
    SettingsDevice d = headset(6);
    d.extra.insert("update", QVariantMap{{"stepMs", 2}, {"errorAt", 40}});
    auto *m = make(d);
    QVERIFY(m);
    m->onHpSetInfo({{"CurFWVersion", "1.0.0"}, {"CurTransparentVersion", "2.0.0"}});
    QVERIFY(m_server->publish("ZW5", {QJsonObject{{"FirmwareVersion", "1.0.3"},
                                                  {"FirmwareURL", "app.zip"},
                                                  {"TransparentVersion", "2.0.1"},
                                                  {"TransparentURL", "transparent.zip"}}}));
    QVERIFY(m_server->archive("ZW5", "app.zip"));
    QVERIFY(m_server->archive("ZW5", "transparent.zip"));
    QSignalSpy progress(m, &HpSettingsManager::progressNum);
    QSignalSpy errors(m, &HpSettingsManager::updateError);
    QVERIFY(runUpdate(m, false, &progress, &errors));
    QCOMPARE(errors.count(), 1);
    // Two parts were due, but the first one failed at 40 %, so the second was not started.
    QCOMPARE(journalCount("startFirmwareUpdate"), 1);

    // Now the transparent part alone is published. An application part left over from the first
    // run would show up as another transfer.
    QVERIFY(m_server->publish(
        "ZW5", {QJsonObject{{"TransparentVersion", "2.0.1"}, {"TransparentURL", "transparent.zip"}}}));
    VirtualDevices::clearJournal();
    // Without this, runUpdate() would find the old error and stop before anything is sent.
    progress.clear();
    errors.clear();
    // The device still fails at 40 %, and the run counts as ended by that error. What matters is
    // which folder was sent.
    QVERIFY(runUpdate(m, false, &progress, &errors));
    // Takes the first argument of the first call. value() gives an empty variant when there is no
    // call, so the comparison fails instead of crashing.
    QCOMPARE(json(argsOf("startFirmwareUpdate").value(0).toList().value(0)),
             json(dataFolder("/fw/firmwareUpgrade/transparent")));
    QCOMPARE(journalCount("startFirmwareUpdate"), 1);
}

void TestHeadsetFwUpdate::otherListenersKeepHearing()
{
    SettingsDevice d = headset(6);
    d.fail = {{"startFirmwareUpdate", QVariantMap{{"code", 0}}}};
    auto *m = make(d);
    QVERIFY(m);
    QList<int> heard;
    // A second listener on the device's progress signal, connected before the update. If the
    // manager dropped its own connection by disconnecting the whole signal, this one would be lost
    // too.
    connect(m_device.data(), &BaseDevice::emitSendUpdateProgress, this, [&heard](int p) { heard.append(p); });
    m->onHpSetInfo({{"CurFWVersion", "1.0.0"}});
    QVERIFY(
        m_server->publish("ZW5", {QJsonObject{{"FirmwareVersion", "1.0.3"}, {"FirmwareURL", "app.zip"}}}));
    QVERIFY(m_server->archive("ZW5", "app.zip"));
    QSignalSpy progress(m, &HpSettingsManager::progressNum);
    QSignalSpy errors(m, &HpSettingsManager::updateError);
    QVERIFY(runUpdate(m, false, &progress, &errors));
    QCOMPARE(errors.count(), 1);
    QVERIFY(VirtualDevices::emitSignal("dev", "emitSendUpdateProgress", {33}));
    QTRY_COMPARE(heard, QList<int>{33});
    // The manager no longer listens after the refused start, so the 33 reaches the test's listener
    // and not the page.
    QCOMPARE(progress.count(), 0);
}

// The pauses between parts keep the event loop running: timers fire while the update waits.
void TestHeadsetFwUpdate::realWaitsKeepTheWindowAlive()
{
    auto *m = make(headset(16));
    QVERIFY(m);
    // Replaces the manual clock that make() installed, so the pause of 4000 ms for chip 16 really
    // takes that long.
    m->firmwareEngine()->setClock(Clock::system());
    m->onHpSetInfo({{"CurFWVersion", "1.0.0"}});
    QVERIFY(
        m_server->publish("ZW5", {QJsonObject{{"FirmwareVersion", "1.0.3"}, {"FirmwareURL", "app.zip"}}}));
    QVERIFY(m_server->archive("ZW5", "app.zip"));
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // At 100 ms a tick, a pause of 4 s leaves room for about 40. The 30 asked for below allows for
    // a slow machine but not for a blocked event loop.
    timer.start(100);
    QSignalSpy progress(m, &HpSettingsManager::progressNum);
    QSignalSpy errors(m, &HpSettingsManager::updateError);
    QElapsedTimer clock;
    // Started before the check, so the measured time also contains the check and the download. The
    // limit below is therefore a lower bound only.
    clock.start();
    QSignalSpy low(m, &HpSettingsManager::lowFwVersionTip);
    m->getRemoteFWVersion();
    QVERIFY(low.wait());
    m->downloadFWUpgradeFile();
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() == 100, 10000);
    QCOMPARE(errors.count(), 0);
    // A coarse timer may end the pause a few per cent early.
    QVERIFY2(clock.elapsed() >= 3800, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(ticks >= 30, qPrintable(QString::number(ticks)));
}

ORVANE_TEST_MAIN(TestHeadsetFwUpdate)
#include "tst_fwupdate.moc"
