/*
 * Opens and closes device sessions on simulated devices and checks which managers a session
 * creates, what QML can read, which signals get relayed and when a profile may be written. A test
 * that needs a session starts a scenario, builds a fixture and opens rows with initDevice, while
 * recording managers enter themselves in one static list that shows what was created and what is
 * still alive. The task engine stays idle, so tests emit its reply, progress and error signals by
 * hand. Released objects go through deferred deletion, so tests flush those events before judging
 * what remains, and cleanup does the same once the fixture is gone.
 */
#include "../devicelist/devicelistfixture.h"
#include "app/contextpublisher.h"
#include "app/mquickview.h"
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/devicemanager.h"
#include "device/devicepages.h"
#include "device/firmwarecheck.h"
#include "device/sessionmanagertable.h"
#include "headset/headsetreads.h"
#include "keyboard/keyboardreads.h"
#include "mouse/mousereads.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QDir>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>

using namespace orvane::test;

namespace
{

// A converter whose write map is the stored profile as it stands.
class ProfileConverter : public ConfigManager
{
public:
    using ConfigManager::ConfigManager;
    // Saving does nothing, so a call through this converter cannot alter the stored profile that
    // the next write map is built from.
    void saveConfigValue(const QString &, const QVariantMap &) override {}
    QVariantMap currentConfig(const QString &) override { return {}; }
    // A stored file holding {"sleepTime": 5} comes back as a map with sleepTime 5, which lets the
    // write tests compare what was handed on with what they put on disk.
    QVariantMap loadConfig(const QString &) override { return profile().toVariantMap(); }
};

// A per-type manager that counts what reaches it.
class RecordingManager : public QObject
{
    Q_OBJECT
public:
    // The parent may be null. The headset entries pass the session as parent, the others pass
    // nothing, and both kinds must go when their session is released.
    explicit RecordingManager(const QString &kind, QObject *parent = nullptr) : QObject(parent), kind(kind)
    {
        // Appending keeps creation order, which familiesShareADeviceType reads directly from the
        // list.
        live().append(this);
    }
    // A manager leaves the list when it is destroyed, not when the session releases it. One that
    // waits for its deferred delete is still counted here.
    ~RecordingManager() override { live().removeOne(this); }

    // The static list is shared by all tests of the run and has no lock, so managers must be
    // created and destroyed on one thread.
    static QList<RecordingManager *> &live()
    {
        static QList<RecordingManager *> managers;
        return managers;
    }
    // The kinds are sorted, so a comparison does not depend on creation order. Expected lists must
    // therefore be written in alphabetical order, and a kind that is alive twice appears twice.
    static QStringList liveKinds()
    {
        QStringList kinds;
        for (const RecordingManager *manager : live())
            kinds << manager->kind;
        kinds.sort();
        return kinds;
    }

    // This is the name passed to make. It matches the published name except where a test registers
    // an entry under one name whose factory makes another.
    const QString kind;
    int replies = 0;
    int scaleChanges = 0;
    // Raised by the connection in the keyboard entry. Its context object lives on the thread that
    // opened the session, so a report from another thread is queued to that thread and a plain int
    // is enough.
    int reports = 0;

signals:
    // Once bound, emitting this puts the bound request in the task queue.
    void emitGetInfo();

public slots:
    // The content of the reply does not matter here, so tests can send an empty map and still see
    // whether it arrived.
    void onInfo(QVariantMap) { ++replies; }
    void onScaleFactorChanged(float) { ++scaleChanges; }
};

// One name serves as both the manager's kind and the name QML reads, so liveManager(name) and
// published(name) can be compared for the same object.
RecordingManager *make(SessionManagerSet &managers, const QString &name, QObject *parent = nullptr)
{
    auto *manager = new RecordingManager(name, parent);
    managers.publish(name, manager);
    return manager;
}

// Fills the table for device types 0, 1, 3 and 5. Type 2 is left without an entry, and the
// receiver row of initDevice expects opening such a device to fail.
void registerRecordingManagers(SessionManagerTable &table)
{
    // Two managers for one type let the tests bind a request on one and a session signal on the
    // other, so each path can be counted by itself.
    table.registerEntry(0, [](const SessionServices &s, SessionManagerSet &m) {
        RecordingManager *service = make(m, "kb_service_manager");
        RecordingManager *lighting = make(m, "kb_lighting_manager");
        // The keyboard's reports, from its library's thread, reach an object the service owns.
        if (s.device)
            QObject::connect(s.device, &BaseDevice::emitCustomChange, new QObject(service),
                             [service](const QVariantMap &) { ++service->reports; });
        // Ties emitGetInfo to a request for settingsBlock, and the replies carrying that block's
        // id to onInfo. One emit should add one pending request and one reply should count once.
        m.bind(s.tasks, KeyboardReads::settingsBlock, lighting, &RecordingManager::emitGetInfo,
               &RecordingManager::onInfo);
        // Connects a signal of the session itself rather than of the task engine. unbindingSignal
        // has to cut this link as well as the one made by bind.
        m.pair(s.session, &DeviceManager::scaleFactorChanged, service,
               &RecordingManager::onScaleFactorChanged);
    });
    table.registerEntry(1, [](const SessionServices &s, SessionManagerSet &m) {
        RecordingManager *settings = make(m, "ms_set_manager");
        m.bind(s.tasks, MouseReads::settingsBlock, settings, &RecordingManager::emitGetInfo,
               &RecordingManager::onInfo);
    });
    // This entry is limited to two models. Its managers are children of the session object, which
    // outlives a single open, so they would pile up if the session did not release them when the
    // next device opens.
    table.registerEntry(3, {"ZW5", "ZW1"}, [](const SessionServices &s, SessionManagerSet &m) {
        make(m, "hp_audio_manager", s.session);
        RecordingManager *settings = make(m, "hp_settings_manager", s.session);
        m.bind(s.tasks, HeadsetReads::settingsBlock, settings, &RecordingManager::emitGetInfo,
               &RecordingManager::onInfo);
    });
    // Registered for type 3 without a model list. The ZW5 and ZW1 tests expect sets without this
    // manager, so the entry for those models has to win over this one.
    table.registerEntry(
        3, [](const SessionServices &, SessionManagerSet &m) { make(m, "sound_effects_manager"); });
    table.registerEntry(5,
                        [](const SessionServices &, SessionManagerSet &m) { make(m, "st_setting_manager"); });
}

// Returns the oldest live manager of that kind, or null. After the same type has been opened
// twice, the old one may still wait for deletion and would be found first, so call
// runDeferredDeletes before this.
RecordingManager *liveManager(const QString &kind)
{
    for (RecordingManager *manager : RecordingManager::live()) {
        if (manager->kind == kind)
            return manager;
    }
    return nullptr;
}

// Builds the map that the device list hands to initDevice: row("kb1", "Y45", 0) gives devicePath
// "sim/kb1". An empty oldDeviceName with type -1 means that the row has no station behind it.
QVariantMap row(const QString &id, const QString &name, int type, const QString &oldName = QString(),
                int oldType = -1)
{
    return {{"devicePath", "sim/" + id},
            {"deviceName", name},
            {"deviceType", type},
            {"oldDeviceName", oldName},
            {"oldDeviceType", oldType}};
}

// Test functions do not return to the event loop between steps, and processEvents leaves deferred
// deletes alone, so they have to be sent by name.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// For "Y45" and "Game" this is Y45/Game.json under the configs folder, the place where the session
// keeps a device's profile.
QString profilePath(const QString &device, const QString &profile)
{
    return DeviceConfigEngine::configsFolder() + "/" + device + "/" + profile + ".json";
}

// The device folder is made first because opening a file for writing does not create its
// directory. An existing profile is replaced as a whole.
void writeProfile(const QString &device, const QString &profile, const QJsonObject &content)
{
    QDir().mkpath(DeviceConfigEngine::configsFolder() + "/" + device);
    QFile f(profilePath(device, profile));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(content).toJson());
}

// The enumeration running on the session fixture, an idle task engine whose queue keeps every
// request, the view whose root context QML reads, the stored profiles with converters whose write
// map is the profile, a session table a test fills, and the session under test.
struct Fixture {
    Fixture() : handler(1), view(0, 0)
    {
        // Device types 0 and 1 get a converter. Headsets and stations are opened without one of
        // their own.
        for (int type : {0, 1}) {
            converters.registerConfigManager(
                type, [](DeviceConfigEngine &profiles, const QString &name, int chip, QObject *parent) {
                    return new ProfileConverter(profiles, name, chip, parent);
                });
        }
    }

    // Starts the enumeration and creates the session once the devices are open. The session table
    // has to be filled before this, and a false result leaves the session null.
    bool start()
    {
        // The spy is in place before start() because the enumeration runs on its own thread and
        // may report before a later spy could listen.
        QSignalSpy changed(&handler, &DeviceHandler::emitDeviceListChanged);
        handler.start();
        if (!changed.wait())
            return false;
        // The list can be announced before its devices are open. An entry whose device object has
        // already gone counts as not open, so the wait goes on or times out.
        if (!QTest::qWaitFor([this] {
                for (const QPointer<DeviceInfo> &info : handler.getDeviceInfoList()) {
                    if (!info || !info->getDeviceDataInfo().isOpen)
                        return false;
                }
                return true;
            }))
            return false;
        DeviceServices services;
        services.view = &view;
        services.publisher = &publisher;
        services.converters = &converters;
        services.sessions = &sessions;
        // The session keeps using the handler, the task engine and the services, so all of them
        // must outlive it. The order of the members below sees to that.
        session = std::make_unique<DeviceManager>(services, &handler, &tasks,
                                                  orvane::test::systemServices().pointerSettings);
        // Enumeration and opening have already called into the devices. Clearing the journal means
        // that later counts hold just the calls the test causes.
        VirtualDevices::clearJournal();
        return true;
    }

    // What QML reads under the name: "null", "object" or "undefined".
    QString qmlSees(const QString &name)
    {
        // typeof is asked first because naming an unknown property in QML raises a ReferenceError,
        // while typeof on it gives 'undefined'.
        QQmlExpression expression(
            view.rootContext(), nullptr,
            QStringLiteral("typeof %1 === 'undefined' ? 'undefined' : (%1 === null ? 'null' "
                           ": 'object')")
                .arg(name));
        // An evaluation error is returned as text, so a failed comparison shows the reason instead
        // of an empty string.
        const QVariant value = expression.evaluate();
        return expression.hasError() ? expression.error().toString() : value.toString();
    }

    // Gives null both for a name published as null and for a name that was never published. Use
    // qmlSees where that difference matters.
    QObject *published(const QString &name)
    {
        return view.rootContext()->contextProperty(name).value<QObject *>();
    }

    // Members are built from the top down and destroyed from the bottom up. The session, being
    // last, goes while the handler, tasks, view and publisher it works with still exist, and
    // converters needs profiles to be there first.
    DeviceHandler handler;
    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
    SessionManagerTable sessions;
    TaskInitializer runner;
    ReadDataHandler tasks{runner};
    MQuickView view;
    ContextPublisher publisher{view.rootContext()};
    std::unique_ptr<DeviceManager> session;
};

} // namespace

// Qt Test calls init and cleanup around each test function and around each row of a _data
// function, so no row sees the fixture or the profiles of the one before.
class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyManagerNameReadsNullBeforeAnySession();
    void openingAnotherTypeReleasesTheManagersOfTheFirst();
    void repeatedOpensPairEachRequestOnce();
    void twoHeadsetsInARowLeaveOneSet();
    void familiesShareADeviceType();
    void initDevice_data();
    void initDevice();
    void stationEnterOpensTheStationOfTheRow();
    void deviceLeavingReleasesItsSession();
    void unbindingCutsTheDeviceRelays();
    void writeDeviceDataRunsOneWriteAtATime();
    void syncOfOneDeviceLeavesAnotherPending();
    void onFailNumber_data();
    void onFailNumber();
    void isNewerVersion_data();
    void isNewerVersion();
    void checkForUpdate_data();
    void checkForUpdate();
    void receiverKind_data();
    void receiverKind();
    void listPublishesTheSessionAndOffersOverviewWhileAnythingIsAttached();
    void listReturnsHomeOnSessionReports_data();
    void listReturnsHomeOnSessionReports();
    void profileNoticeClearsTheFirmwareState();
    void managersReleasedMidReportLeaveNothingBehind();

private:
    // The scenario running and the fixture made; its table holds the recording managers unless
    // the test fills it itself.
    bool makeSession(bool recordingManagers = true);
    bool startSession();

    // Stays null in tests that need no session or that use ListSession. Resetting it in cleanup is
    // then harmless.
    std::unique_ptr<Fixture> m_fixture;
};

// Opening a device can write profiles to disk. Without an empty folder, the rows that expect no
// stored profile would find those of an earlier test.
void TestSession::init()
{
    QDir(DeviceConfigEngine::configsFolder()).removeRecursively();
}

// Prepares everything but does not start the enumeration, so a test can still add entries to the
// table before the session exists.
bool TestSession::makeSession(bool recordingManagers)
{
    if (!startVirtualDevices(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/session.json")))
        return false;
    m_fixture = std::make_unique<Fixture>();
    if (recordingManagers)
        registerRecordingManagers(m_fixture->sessions);
    return true;
}

bool TestSession::startSession()
{
    // The order matters: the fixture exists only if makeSession succeeded, and && keeps it from
    // being used otherwise.
    return makeSession() && m_fixture->start();
}

// The fixture goes first, which releases the managers, then the deferred deletes run, and only
// then is the list counted. A manager that outlived its session fails the test here, even if the
// test itself never looked.
void TestSession::cleanup()
{
    m_fixture.reset();
    runDeferredDeletes();
    QCOMPARE(RecordingManager::live().size(), 0);
}

void TestSession::everyManagerNameReadsNullBeforeAnySession()
{
    QVERIFY(startSession());
    // The fixed count guards the loop below, which would pass on an empty list. A name added to or
    // dropped from contextNames needs a new number here.
    QCOMPARE(DeviceManager::contextNames().size(), 21);
    // Null rather than undefined lets QML name any manager before a device is opened without
    // raising a ReferenceError.
    for (const QString &name : DeviceManager::contextNames())
        QCOMPARE(m_fixture->qmlSees(name), QStringLiteral("null"));
    // Both indexes are -1 until a device has been opened, since 0 is already a valid device type.
    QCOMPARE(m_fixture->session->pages()->pageIndex(), -1);
    QCOMPARE(m_fixture->session->deviceType(), -1);
}

void TestSession::openingAnotherTypeReleasesTheManagersOfTheFirst()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    QVERIFY(session.initDevice(row("kb1", "Y45", 0)));
    // QPointer turns null when its object is destroyed, so the same variables can later prove that
    // the managers really went.
    QPointer<RecordingManager> lighting = liveManager("kb_lighting_manager");
    QPointer<RecordingManager> service = liveManager("kb_service_manager");
    QVERIFY(lighting && service);
    QCOMPARE(m_fixture->published("kb_lighting_manager"), lighting.data());

    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    // Released names read null at once, before the objects go.
    QCOMPARE(m_fixture->qmlSees("kb_lighting_manager"), QStringLiteral("null"));
    QCOMPARE(m_fixture->qmlSees("kb_service_manager"), QStringLiteral("null"));
    runDeferredDeletes();
    QVERIFY(!lighting);
    QVERIFY(!service);
    QCOMPARE(RecordingManager::liveKinds(), QStringList{"ms_set_manager"});
    // The published pointer must be the one live manager, not a leftover of the same name.
    QCOMPARE(m_fixture->published("ms_set_manager"), liveManager("ms_set_manager"));
    QVERIFY(session.inited());
}

void TestSession::repeatedOpensPairEachRequestOnce()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    // Keyboard, mouse, keyboard: if the links of the first open survived, the counts below would
    // come out as 2 instead of 1.
    QVERIFY(session.initDevice(row("kb1", "Y45", 0)));
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    QVERIFY(session.initDevice(row("kb1", "Y45", 0)));
    runDeferredDeletes();
    RecordingManager *lighting = liveManager("kb_lighting_manager");
    RecordingManager *service = liveManager("kb_service_manager");
    QVERIFY(lighting && service);
    ReadDataHandler &tasks = m_fixture->tasks;
    // Opening a session queues no request by itself, so the counts that follow come from the emits
    // in this test.
    QCOMPARE(tasks.pendingRequests(), 0);

    emit lighting->emitGetInfo();
    QCOMPARE(tasks.pendingRequests(), 1);
    // The idle engine never answers, so the reply is sent by hand under the id that the binding
    // listens for.
    emit tasks.replied(KeyboardReads::settingsBlock.id, QVariantMap());
    QCOMPARE(lighting->replies, 1);
    emit session.scaleFactorChanged(1.5f);
    QCOMPARE(service->scaleChanges, 1);

    // Unbound managers stay published but no longer reach the task engine.
    session.unbindingSignal();
    emit lighting->emitGetInfo();
    emit tasks.replied(KeyboardReads::settingsBlock.id, QVariantMap());
    emit session.scaleFactorChanged(1.0f);
    // The 1 is the request queued before unbinding. The hand-made reply did not take it off the
    // queue, and the emit after unbinding added nothing.
    QCOMPARE(tasks.pendingRequests(), 1);
    QCOMPARE(lighting->replies, 1);
    QCOMPARE(service->scaleChanges, 1);
    QCOMPARE(m_fixture->published("kb_lighting_manager"), lighting);
}

void TestSession::twoHeadsetsInARowLeaveOneSet()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    QVERIFY(session.initDevice(row("hs1", "ZW5", 3)));
    // Both headsets use the same entry and the same names, so only the object's identity shows
    // that the second open made a new set rather than keeping the first.
    const QPointer<RecordingManager> first = liveManager("hp_settings_manager");
    QVERIFY(session.initDevice(row("hs2", "ZW1", 3)));
    runDeferredDeletes();
    QVERIFY(!first);
    QCOMPARE(RecordingManager::liveKinds(), (QStringList{"hp_audio_manager", "hp_settings_manager"}));
    QCOMPARE(m_fixture->published("hp_settings_manager"), liveManager("hp_settings_manager"));
}

// Families land one by one: several may serve one device type, none may take another's place.
void TestSession::familiesShareADeviceType()
{
    QVERIFY(makeSession(false));
    SessionManagerTable &table = m_fixture->sessions;
    // Returns a factory for one manager. The name is captured by value because the table calls the
    // factory long after this helper has returned.
    auto family = [](const QString &name) {
        return [name](const SessionServices &, SessionManagerSet &m) { make(m, name); };
    };
    QVERIFY(table.registerEntry(1, "ms_remap_manager", {}, family("ms_remap_manager")));
    QVERIFY(table.registerEntry(1, "ms_dpi_manager", {}, family("ms_dpi_manager")));
    // The expected message must be announced before the call that logs it. Qt Test also fails the
    // test if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("device type 1 already has an entry for the manager "
                                            "\"ms_dpi_manager\".*refused"));
    // The factory would make an "ms_set_manager", so if the refused entry got in after all, the
    // null check at the end of the test would show it.
    QVERIFY(!table.registerEntry(1, "ms_dpi_manager", {}, family("ms_set_manager")));
    // A model of its own under that name stands in for the shared entry, for that model only.
    QVERIFY(table.registerEntry(1, "ms_dpi_manager", {"N500"}, family("ms_performance_manager")));

    QVERIFY(m_fixture->start());
    DeviceManager &session = *m_fixture->session;
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    // Read in creation order on purpose: the entries must run in the order they were registered,
    // remap before dpi. liveKinds would sort dpi first and hide a change of order.
    QStringList created;
    for (const RecordingManager *manager : RecordingManager::live())
        created << manager->kind;
    QCOMPARE(created, (QStringList{"ms_remap_manager", "ms_dpi_manager"}));
    QCOMPARE(m_fixture->published("ms_remap_manager"), liveManager("ms_remap_manager"));
    QCOMPARE(m_fixture->published("ms_dpi_manager"), liveManager("ms_dpi_manager"));
    QCOMPARE(m_fixture->qmlSees("ms_set_manager"), QStringLiteral("null"));
    QCOMPARE(m_fixture->qmlSees("ms_performance_manager"), QStringLiteral("null"));
}

// An empty log means that no message is expected. An empty profile means that no device folder may
// exist at all, otherwise it reads "device/profile", so "Y45/Game" asks for the file Game.json in
// the folder Y45.
void TestSession::initDevice_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("inited");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("managers");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("curConfigAsked");

    QTest::newRow("unknown path") << row("gone", "Y45", 0) << false << false << "^\\*+getDevice  error\\*+ "
                                  << QStringList() << QString() << false;
    // The open fails for want of managers, yet inited is true: it tells that the device was
    // reached, not that the session is usable.
    QTest::newRow("receiver") << row("rx1", "2.4G Receiver", 2) << false << true
                              << "^\\*+m_deviceType  error\\*+: 2$" << QStringList() << QString() << false;
    QTest::newRow("profile named by the device")
        << row("kb1", "Y45", 0) << true << true << QString()
        << QStringList{"kb_lighting_manager", "kb_service_manager"} << "Y45/Game" << true;
    QTest::newRow("model without stored profiles")
        << row("zk1", "ZK8 TL", 0) << true << true << QString()
        << QStringList{"kb_lighting_manager", "kb_service_manager"} << QString() << false;
    // An unreadable current profile does not stop the open. The managers are created and just no
    // profile file is written.
    QTest::newRow("current profile unreadable")
        << row("busy1", "N200diy-98", 0) << true << true << "^curConfig: \"busy\"$"
        << QStringList{"kb_lighting_manager", "kb_service_manager"} << QString() << true;
    QTest::newRow("profile named by the list, last entry of the id")
        << row("dup1", "Y45 Air", 0) << true << true << QString()
        << QStringList{"kb_lighting_manager", "kb_service_manager"} << "Y45 Air/Second" << true;
    // Unlike an unreadable current profile, an unreadable list ends the open with false and
    // without managers, although the device was already asked for its current profile.
    QTest::newRow("profile list unreadable")
        << row("nolist1", "U32", 0) << false << true << "^\\*+getConfigInfo  error\\*+$" << QStringList()
        << QString() << true;
    QTest::newRow("headset without stored profiles")
        << row("hs1", "ZW5", 3) << true << true << QString()
        << QStringList{"hp_audio_manager", "hp_settings_manager"} << QString() << false;
}

void TestSession::initDevice()
{
    QVERIFY(startSession());
    QFETCH(QVariantMap, row);
    QFETCH(bool, result);
    QFETCH(bool, inited);
    QFETCH(QString, log);
    QFETCH(QStringList, managers);
    QFETCH(QString, profile);
    QFETCH(bool, curConfigAsked);

    DeviceManager &session = *m_fixture->session;
    QSignalSpy failed(&session, &DeviceManager::initFailed);
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(log));

    QCOMPARE(session.initDevice(row), result);
    QCOMPARE(session.inited(), inited);
    // initFailed has to agree with the return value: once when initDevice gives false, not at all
    // when it gives true.
    QCOMPARE(failed.count(), result ? 0 : 1);
    // No flush is needed first, because this is the first open of the fixture and no released
    // managers can be waiting.
    QCOMPARE(RecordingManager::liveKinds(), managers);

    // Cuts off the four characters of "sim/", so "sim/kb1" becomes the id "kb1" used in the
    // journal.
    const QString id = row.value("devicePath").toString().mid(4);
    QCOMPARE(journalCount("getCurConfig", id) > 0, curConfigAsked);
    const QStringList profiles =
        QDir(DeviceConfigEngine::configsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (profile.isEmpty()) {
        QVERIFY2(profiles.isEmpty(), qPrintable(profiles.join(", ")));
    } else {
        const QStringList parts = profile.split('/');
        QVERIFY(QFile::exists(profilePath(parts.at(0), parts.at(1))));
    }
}

void TestSession::stationEnterOpensTheStationOfTheRow()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    // With this flag set, the next open takes oldDeviceName and oldDeviceType from the row instead
    // of the row's own name and type.
    session.pages()->setStationEnter(true);
    QSignalSpy stationEnter(session.pages(), &DevicePages::stationEnterChanged);

    QVERIFY(session.initDevice(row("ms1", "JX230", 1, "NQF4 PLUS", 5)));
    QCOMPARE(session.deviceName(), QStringLiteral("NQF4 PLUS"));
    QCOMPARE(session.deviceType(), 5);
    // The open uses up the flag and signals that once. This is why the second open of the same row
    // below gets the mouse, type 1, and not the station, type 5.
    QVERIFY(!session.pages()->stationEnter());
    QCOMPARE(stationEnter.count(), 1);
    QCOMPARE(RecordingManager::liveKinds(), QStringList{"st_setting_manager"});
    // The converter follows the row's own device, the mouse.
    ConfigManager *converter = m_fixture->converters.configManager();
    QVERIFY(converter);
    QCOMPARE(converter->name(), QStringLiteral("JX230"));

    // The next open is the row's own device again.
    QVERIFY(session.initDevice(row("ms1", "JX230", 1, "NQF4 PLUS", 5)));
    QCOMPARE(session.deviceType(), 1);
}

void TestSession::deviceLeavingReleasesItsSession()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    ReadDataHandler &tasks = m_fixture->tasks;
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    QPointer<RecordingManager> settings = liveManager("ms_set_manager");
    // Leaves a request in the queue, so the test can show that it is dropped together with the
    // device and not sent to one that has gone.
    emit settings->emitGetInfo();
    QCOMPARE(tasks.pendingRequests(), 1);

    QSignalSpy rebuilt(&m_fixture->handler, &DeviceHandler::emitDeviceListChanged);
    QVERIFY(VirtualDevices::unplug("ms1"));
    QVERIFY(rebuilt.wait());

    QVERIFY(!session.inited());
    QCOMPARE(m_fixture->qmlSees("ms_set_manager"), QStringLiteral("null"));
    QCOMPARE(tasks.pendingRequests(), 0);
    QVERIFY(!session.currentDevice());
    runDeferredDeletes();
    QVERIFY(!settings);

    const QStringList ops = journalOps("ms1");
    QVERIFY(ops.contains("releaseDevice"));
    // The slice runs from the first releaseDevice to the end of the journal. Any call to the
    // device after its release, or a second release, would make it longer and fail.
    QCOMPARE(ops.mid(ops.indexOf("releaseDevice")), (QStringList{"releaseDevice", "destroyed"}));
}

void TestSession::unbindingCutsTheDeviceRelays()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    QSignalSpy failNumber(&session, &DeviceManager::emitFailNumber);
    QSignalSpy resetDone(&session, &DeviceManager::emitResDefaultSet);
    QSignalSpy listRead(&m_fixture->handler, &DeviceHandler::deviceListChanged);
    // Shows first that the relay works, since the zero counts after unbinding would otherwise
    // prove nothing.
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitResDefaultSet"));
    QTRY_COMPARE(resetDone.count(), 1);

    session.unbindingSignal();
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitResDefaultSet"));
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitFailNumber", {4}));
    // Delivers whatever may be queued before the counts are read. Otherwise a relay that was still
    // connected could pass simply because its signal had not arrived yet.
    QCoreApplication::processEvents();
    QCOMPARE(resetDone.count(), 1);
    QCOMPARE(failNumber.count(), 0);
    // The device's reports also make the handler read its list again, and that link must be cut
    // along with the relays to the session.
    QCOMPARE(listRead.count(), 0);

    // The next session relays again, once.
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    QVERIFY(VirtualDevices::emitSignal("ms1", "emitFailNumber", {4}));
    QTRY_COMPARE(failNumber.count(), 1);
    // The list is emptied at once, then read again by the enumeration thread.
    QTRY_COMPARE(listRead.count(), 2);
}

void TestSession::writeDeviceDataRunsOneWriteAtATime()
{
    QVERIFY(startSession());
    // "Second" is the current profile of this device, so it is the one that writeDeviceData loads.
    // It must hold a value, since an empty profile is not written.
    writeProfile("Y45 Air", "Second", {{"sleepTime", 5}});
    DeviceManager &session = *m_fixture->session;
    ReadDataHandler &tasks = m_fixture->tasks;
    QVERIFY(session.initDevice(row("dup1", "Y45 Air", 0)));
    ConfigManager *converter = m_fixture->converters.configManager();
    // writeDeviceData does nothing unless the profile is marked as waiting to be written.
    converter->setSyncPending(true);
    QSignalSpy handedOn(converter, &ConfigManager::writeDeviceData);
    QSignalSpy progress(&session, &DeviceManager::progressChanged);
    QSignalSpy error(&session, &DeviceManager::errorOccur);

    QVERIFY(session.writeDeviceData());
    QCOMPARE(handedOn.count(), 1);
    QCOMPARE(handedOn.at(0).at(0).toMap(), (QVariantMap{{"sleepTime", 5}}));
    // The last argument of writeProgressChanged has to match this 1 for the progress to count as
    // the session's own write.
    QCOMPARE(handedOn.at(0).at(1).toInt(), 1);
    QCOMPARE(tasks.pendingRequests(), 1);
    // Refused because the first write is still running, even though the profile is still pending.
    QVERIFY(!session.writeDeviceData());

    // A downloaded profile's write is the profile manager's: it neither ends nor reports this one.
    emit tasks.writeProgressChanged(100, QString(), 0);
    QVERIFY(progress.isEmpty());
    QVERIFY(!session.writeDeviceData());

    emit tasks.writeProgressChanged(50, QString(), 1);
    // Progress of 100 ends the write and clears the pending mark. The refusal that follows
    // therefore has another cause than the one above: nothing is left to write.
    emit tasks.writeProgressChanged(100, QString(), 1);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(1).at(0).toInt(), 100);
    QVERIFY(!converter->syncPending());
    QVERIFY(!session.writeDeviceData());

    // A failed write leaves the profile pending, so the next call tries again.
    converter->setSyncPending(true);
    QVERIFY(session.writeDeviceData());
    emit tasks.writeDataError(QStringLiteral("setSleepTime failed"));
    QCOMPARE(error.count(), 1);
    QVERIFY(converter->syncPending());
    QVERIFY(session.writeDeviceData());
    // Three writes were handed on: the first, the one that failed and its repeat. The refused
    // calls added none.
    QCOMPARE(handedOn.count(), 3);
}

void TestSession::syncOfOneDeviceLeavesAnotherPending()
{
    QVERIFY(startSession());
    writeProfile("Y45", "Game", {{"sleepTime", 5}});
    writeProfile("JX230", "Default", {{"dpi", 800}});
    DeviceManager &session = *m_fixture->session;
    ReadDataHandler &tasks = m_fixture->tasks;
    // Both wait for their first write.
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    // The converter is fetched anew after each open because it belongs to the device opened last.
    // A pointer kept from before would mark the wrong device.
    m_fixture->converters.configManager()->setSyncPending(true);
    QVERIFY(session.initDevice(row("kb1", "Y45", 0)));
    m_fixture->converters.configManager()->setSyncPending(true);

    QVERIFY(session.writeDeviceData());
    // The finished write belongs to the keyboard, which was opened last, so the refused call below
    // is the keyboard's.
    emit tasks.writeProgressChanged(100, QString(), 1);
    QVERIFY(!session.writeDeviceData());

    // The mouse is opened again without being marked a second time, so a successful write shows
    // that its pending mark outlasted both the switch of device and the other device's sync.
    QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
    QVERIFY(session.writeDeviceData());

    // An empty stored profile has nothing to write.
    QVERIFY(session.initDevice(row("dup1", "Y45 Air", 0)));
    m_fixture->converters.configManager()->setSyncPending(true);
    // Refused although the pending mark was set just before, so the mark alone is not enough.
    QVERIFY(!session.writeDeviceData());
}

void TestSession::onFailNumber_data()
{
    QTest::addColumn<int>("failNumber");
    QTest::addColumn<int>("reported");
    // A count of 0 is not passed on to the session's listeners, but the queue is still cleared and
    // the list still read again.
    QTest::newRow("no failure count") << 0 << 0;
    QTest::newRow("failures") << 3 << 1;
}

void TestSession::onFailNumber()
{
    QVERIFY(startSession());
    QFETCH(int, failNumber);
    QFETCH(int, reported);
    DeviceManager &session = *m_fixture->session;
    ReadDataHandler &tasks = m_fixture->tasks;
    // One waiting request makes the zero checked after the failure meaningful.
    tasks.request(MouseReads::settingsBlock);
    QSignalSpy failNumbers(&session, &DeviceManager::emitFailNumber);
    QSignalSpy listRead(&m_fixture->handler, &DeviceHandler::deviceListChanged);

    session.onFailNumber(failNumber);
    QCOMPARE(tasks.pendingRequests(), 0);
    QCOMPARE(failNumbers.count(), reported);
    if (reported)
        QCOMPARE(failNumbers.at(0).at(0).toInt(), failNumber);
    // Emptied once the device has settled, without holding the window meanwhile; the enumeration
    // thread then reads the list again, once.
    QTRY_VERIFY(listRead.count() >= 1);
    QTRY_COMPARE(listRead.count(), 2);
}

// The question is whether a is newer than b. Equal versions are not newer, and an empty string on
// either side gives false.
void TestSession::isNewerVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("newer");
    QTest::newRow("newer minor") << "0.35"
                                 << "0.34" << true;
    QTest::newRow("trailing zero is equal") << "0.35"
                                            << "0.35.0" << false;
    // Compared part by part as numbers, 2 is less than 10, so 1.2 is older. As text, "1.2" would
    // sort after "1.10" and give the wrong answer.
    QTest::newRow("numbers, not text") << "1.2"
                                       << "1.10" << false;
    QTest::newRow("second empty") << "0.35"
                                  << "" << false;
    QTest::newRow("first empty") << ""
                                 << "0.1" << false;
}

void TestSession::isNewerVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, newer);
    QCOMPARE(FirmwareCheck::isNewerVersion(a, b), newer);
}

// A selection that names no device must still clear the state of the one before, so the first two
// rows expect the same resets without any call to a device.
void TestSession::checkForUpdate_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<bool>("deviceRead");
    QTest::addColumn<QString>("deviceName");

    QTest::newRow("empty selection") << QVariantMap() << false << QString();
    QTest::newRow("path of no device") << row("gone", "Y45", 0) << false << QString();
    QTest::newRow("keyboard") << row("kb1", "Y45", 0) << true << "Y45";
    QTest::newRow("headset") << row("hs1", "ZW5", 3) << true << "ZW5";
}

void TestSession::checkForUpdate()
{
    QVERIFY(startSession());
    QFETCH(QVariantMap, map);
    QFETCH(bool, deviceRead);
    QFETCH(QString, deviceName);
    DeviceManager &session = *m_fixture->session;
    // All three flags start as true, since checking for false would mean little if they had never
    // been set.
    session.firmwareCheck()->setFirmwareUpdated(true);
    session.firmwareCheck()->setDongleUpdated(true);
    session.firmwareCheck()->setIsDeviceResponsive(true);
    QSignalSpy nameChanged(&session, &DeviceManager::deviceNameChanged);

    session.firmwareCheck()->checkForUpdate(map);
    QVERIFY(!session.firmwareCheck()->firmwareUpdated());
    QVERIFY(!session.firmwareCheck()->dongleUpdated());
    QVERIFY(!session.firmwareCheck()->isDeviceResponsive());
    // The journal was cleared when the fixture started, so any entry in it comes from this check.
    QCOMPARE(!VirtualDevices::journal().isEmpty(), deviceRead);
    QCOMPARE(session.currentDevice() != nullptr, deviceRead);
    QCOMPARE(session.deviceName(), deviceName);
    // The check fills in the device and its name without opening a session, and it does so without
    // telling listeners of the name.
    QVERIFY(nameChanged.isEmpty());
    if (deviceRead)
        QCOMPARE(session.connectType(), QStringLiteral("wired"));
}

// The result depends on the chip, the device type and sometimes the model name. An empty kind is
// the answer for combinations that have no receiver of their own.
void TestSession::receiverKind_data()
{
    QTest::addColumn<int>("wirelessChipType");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("kind");
    // The same chip gives three answers: one kind for a keyboard, another for a mouse and none for
    // a headset.
    QTest::newRow("realtek keyboard") << 0 << 0 << "Y45"
                                      << "Dongle_Realtek";
    QTest::newRow("realtek mouse") << 0 << 1 << "JX230"
                                   << "Dongle_Realtek_mouse";
    QTest::newRow("realtek headset") << 0 << 3 << "ZW5" << QString();
    QTest::newRow("telink on a mouse") << 2 << 1 << "JX230" << QString();
    QTest::newRow("nordic l5, XUW model") << 11 << 1 << "XUW368"
                                          << "Dongle_XUTL3";
    QTest::newRow("telink 82 with AI") << 7 << 1 << "JX230AI"
                                       << "Dongle_Telink_MSAI";
    // This row and the next differ by the ending " 2" alone. The model has to match in full, as a
    // match on the beginning of the name would give both the game receiver.
    QTest::newRow("nordic 52 game model") << 9 << 1 << "ZK7PRO MINI"
                                          << "Dongle_Nordic52_Game";
    QTest::newRow("nordic 52 other") << 9 << 1 << "ZK7PRO MINI 2"
                                     << "Dongle_Nordic52";
    QTest::newRow("unknown chip") << 42 << 1 << "JX230" << QString();
}

void TestSession::receiverKind()
{
    QFETCH(int, wirelessChipType);
    QFETCH(int, deviceType);
    QFETCH(QString, deviceName);
    QFETCH(QString, kind);
    // Needs neither a fixture nor a device, because the answer follows from the three arguments.
    QCOMPARE(DeviceManager::receiverKindFor(wirelessChipType, deviceType, deviceName), kind);
}

void TestSession::listPublishesTheSessionAndOffersOverviewWhileAnythingIsAttached()
{
    ListSession list;
    QVERIFY(list.loadScenario(scenarioOf({scenarioDevice("rx1", "2.4G Receiver", "wired", 2, "a002")})));
    QVERIFY(list.start());
    DeviceManager *session = list.session.get();
    QVERIFY(session);
    QCOMPARE(list.view.rootContext()->contextProperty("device_manager_HL").value<QObject *>(), session);
    // A bare receiver has no row, but it is attached.
    QCOMPARE(list.model()->count(), 0);
    QVERIFY(session->pages()->visible());

    // Taking the receiver out leaves nothing attached, which must hide the overview again.
    QVERIFY(list.editScenario(scenarioOf({})));
    QVERIFY(!session->pages()->visible());
}

// The first two reports are emitted by the session and the third by the device handler, and all
// three must lead to the same return home.
void TestSession::listReturnsHomeOnSessionReports_data()
{
    QTest::addColumn<QString>("report");
    QTest::newRow("communication failures") << "emitFailNumber";
    QTest::newRow("factory reset") << "emitResDefaultSet";
    QTest::newRow("pairing changed") << "devicePairChanged";
}

void TestSession::listReturnsHomeOnSessionReports()
{
    QFETCH(QString, report);
    ListSession list;
    QVERIFY(list.loadScenario(scenarioOf({scenarioDevice("kb1", "Y45", "wired", 0, "a001")})));
    QVERIFY(list.start());
    // Selects the device, so that there is an open page to return from when the report comes.
    list.manager->setCurrentPath("sim/kb1");
    QSignalSpy home(list.manager.get(), &DeviceListManager::deviceDisconnection);

    DeviceManager *session = list.session.get();
    if (report == "emitFailNumber")
        emit session->emitFailNumber(3);
    else if (report == "emitResDefaultSet")
        emit session->emitResDefaultSet();
    else
        emit list.manager->deviceHandler()->devicePairChanged();
    // Checked directly after the emit without waiting, so the list has to react within the signal
    // and exactly once.
    QCOMPARE(home.count(), 1);
}

void TestSession::profileNoticeClearsTheFirmwareState()
{
    ListSession list;
    QVERIFY(list.loadScenario(scenarioOf({scenarioDevice("kb1", "Y45", "wired", 0, "a001")})));
    QVERIFY(list.start());
    DeviceManager *session = list.session.get();
    // Both flags are set beforehand, so the notice has something to clear.
    session->firmwareCheck()->setIsForceUpgrade(true);
    session->firmwareCheck()->setIsDeviceResponsive(true);

    emit list.manager->deviceHandler()->deleteDeviceConfig("Y45", 0);
    QVERIFY(!session->firmwareCheck()->isForceUpgrade());
    QVERIFY(!session->firmwareCheck()->isDeviceResponsive());
}

// The keyboard keeps reporting from its library's thread while sessions open and close. What Qt
// would leak for a manager released in the middle of a report shows in the sanitizer build's leak
// check.
void TestSession::managersReleasedMidReportLeaveNothingBehind()
{
    QVERIFY(startSession());
    DeviceManager &session = *m_fixture->session;
    // Atomic because the reporting thread reads it while the test thread sets it.
    std::atomic<bool> stop{false};
    std::thread reports([&stop] {
        while (!stop.load())
            VirtualDevices::emitSignal("kb1", "emitCustomChange", {QVariantMap{{"Electricity", "50"}}});
    });
    // A failing QVERIFY returns from the function at once, and destroying a thread that was not
    // joined ends the program. The guard is declared after the thread and so runs before it is
    // destroyed, and it sets stop first because join would otherwise wait forever.
    const auto stopReports = qScopeGuard([&] {
        stop.store(true);
        reports.join();
    });
    int reached = 0;
    for (int i = 0; i < 1000; ++i) {
        QVERIFY(session.initDevice(row("kb1", "Y45", 0)));
        // Lets the reports queued by the other thread reach the service before it is counted. More
        // keep arriving while the next line of the loop releases it.
        QCoreApplication::processEvents();
        // Each open makes a new service whose count starts at 0, so the counts are added up before
        // the service goes.
        if (const RecordingManager *service = liveManager("kb_service_manager"))
            reached += service->reports;
        QVERIFY(session.initDevice(row("ms1", "JX230", 1)));
        runDeferredDeletes();
    }
    // If no report had ever arrived, the managers would not have been released under load and the
    // test would prove nothing.
    QVERIFY(reached > 0);
}

ORVANE_TEST_MAIN(TestSession)
#include "tst_session.moc"
