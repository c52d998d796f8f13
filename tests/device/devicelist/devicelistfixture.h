#pragma once
// A device list manager on the simulated device library, in the test's isolated home.

#include "account/loginmanager.h"
#include "app/contextpublisher.h"
#include "app/mquickview.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/loginstate.h"
#include "device/audiodriverinstaller.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/devicelistmanager.h"
#include "device/devicemanager.h"
#include "device/devicemodel.h"
#include "device/devicepairmanager.h"
#include "device/devicesidewiring.h"
#include "device/homeadfetcher.h"
#include "device/loginprofileswitcher.h"
#include "device/sessionmanagertable.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace orvane::test
{

// One device of a scenario.
inline QJsonObject scenarioDevice(const QString &id, const QString &name, const QString &connectType,
                                  int type, const QString &pid, const QJsonObject &state = {})
{
    QJsonObject device{{"id", id},
                       {"list", QJsonObject{{"path", "sim/" + id},
                                            {"name", name},
                                            {"connectType", connectType},
                                            {"type", type},
                                            {"pid", pid}}}};
    if (!state.isEmpty())
        device.insert("state", state);
    return device;
}

inline QJsonObject scenarioOf(const QJsonArray &devices, const QJsonObject &deviceMap = {})
{
    return QJsonObject{{"devices", devices}, {"deviceMap", deviceMap}};
}

// Stands for the accounts subsystem's login: notes every login and decodes nothing.
class RecordingLogin : public LoginManager
{
public:
    RecordingLogin() : LoginManager(nullptr, nullptr) {}
    void loginUser(const QString &username, const QString &password) override
    {
        logins << QStringList{username, password};
    }
    QString decodeStoredPassword(const QString &stored) override
    {
        return QStringLiteral("decoded:") + stored;
    }

    QList<QStringList> logins;
};

// The manager with the profile name that the profile manager will give.
class ProfiledListManager : public DeviceListManager
{
public:
    using DeviceListManager::DeviceListManager;
    QString profileName = QStringLiteral("");

protected:
    QString currentProfileName() const override { return profileName; }
};

// A main view publishing into its context, a settings store, a login state, the converters and
// session table of the device side, and the list with its collaborators, made, wired and started as
// the composition root does, on a scenario written to a temporary file.
class ListSession
{
public:
    ListSession() : view(0, 0)
    {
        engine.setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")}});
    }

    ~ListSession()
    {
        manager.reset();
        loginProfiles.reset();
        ads.reset();
        deviceModel.reset();
        session.reset();
        publisher.publish(QStringLiteral("device_manager_HL"), nullptr);
        pairs.reset();
        audioDriver.reset();
        if (tasks)
            tasks->setPause(false);
        tasks.reset();
        devices.reset();
        // Wrappers and devices let go on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool loadScenario(const QJsonObject &scenario)
    {
        scenarioFile = dir.filePath(QStringLiteral("scenario.json"));
        return writeScenario(scenarioFile, scenario) && startVirtualDevices(scenarioFile);
    }

    // What the composition root hands the device list, as far as this session has it.
    DeviceServices deviceServices()
    {
        DeviceServices device;
        device.view = &view;
        device.publisher = &publisher;
        device.settings = &engine;
        device.login = &login;
        device.account = account;
        device.converters = &converters;
        device.sessions = &sessions;
        device.clock = clock;
        return device;
    }

    // Makes and starts the list and its collaborators without waiting for anything.
    void make()
    {
        build();
        run();
    }

    // Makes and wires the list and its collaborators, as the composition root does; starts nothing.
    void build()
    {
        const DeviceServices device = deviceServices();
        devices = std::make_unique<DeviceHandler>(DeviceHandler::editionQueryType());
        tasks = std::make_unique<ReadDataHandler>(runner);
        deviceModel = std::make_unique<DeviceModel>();
        audioDriver = std::make_unique<AudioDriverInstaller>(services.audioDriver);
        ads = std::make_unique<HomeAdFetcher>(&engine, *deviceModel);
        loginProfiles = std::make_unique<LoginProfileSwitcher>(
            &engine, &login, account, *devices, *deviceModel, clock ? *clock : Clock::system());
        DeviceListManager::Parts parts;
        parts.audioDriver = audioDriver.get();
        parts.ads = ads.get();
        parts.loginProfiles = loginProfiles.get();
        parts.power = services.power;
        manager = std::make_unique<ProfiledListManager>(device, *devices, *deviceModel, parts);
        session =
            std::make_unique<DeviceManager>(device, devices.get(), tasks.get(), services.pointerSettings);
        DeviceSideWiring::connectListAndSession(*manager, *session);
        pairs = std::make_unique<DevicePairManager>(devices.get());
        DeviceSideWiring::pauseTasksWhilePairing(*pairs, *tasks);
        publisher.publish(QStringLiteral("device_manager_HL"), session.get());
    }

    // Starts what build() made: the enumeration, the task engine, the cards and the login timer.
    void run()
    {
        manager->start();
        devices->start();
        tasks->start();
        loginProfiles->start();
    }

    // Starts the manager; true once its first rebuild is done.
    bool start()
    {
        make();
        listChanged = std::make_unique<QSignalSpy>(manager.get(), &DeviceListManager::deviceListChanged);
        // Every device reports its successful open through the list too; wait for those reports.
        return QTest::qWaitFor([this] { return !listChanged->isEmpty(); }, 10000) &&
               QTest::qWaitFor([this] { return allOpen(); }, 10000);
    }

    // Edits the watched scenario and waits for the rebuild it causes.
    bool editScenario(const QJsonObject &scenario)
    {
        const int before = listChanged->count();
        return writeScenario(scenarioFile, scenario) &&
               QTest::qWaitFor([&] { return listChanged->count() > before; }, 10000);
    }

    DeviceModel *model() const { return manager->deviceModel(); }

    bool allOpen() const
    {
        for (const QPointer<DeviceInfo> &info : devices->getDeviceInfoList()) {
            if (!info || !info->getDeviceDataInfo().isOpen)
                return false;
        }
        return true;
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (const DeviceDataInfo &row : model()->deviceList())
            names << row.deviceName;
        return names;
    }

    int rowOf(const QString &path) const
    {
        for (int i = 0; i < model()->count(); ++i) {
            if (model()->deviceAt(i).devicePath == path)
                return i;
        }
        return -1;
    }

    // The login delay and the settle waits run on it; the system clock unless a test sets one.
    Clock *clock = nullptr;
    QTemporaryDir dir;
    QString scenarioFile;
    MQuickView view;
    ContextPublisher publisher{view.rootContext()};
    PlatformServices services = systemServices();
    ConfigEngine engine;
    LoginState login;
    // The account login the manager signs in with; none unless a test gives one.
    AccountLogin *account = nullptr;
    DeviceConfigEngine profiles;
    ConfigConverters converters{profiles};
    SessionManagerTable sessions;
    TaskInitializer runner;
    std::unique_ptr<DeviceHandler> devices;
    std::unique_ptr<ReadDataHandler> tasks;
    std::unique_ptr<DeviceModel> deviceModel;
    std::unique_ptr<AudioDriverInstaller> audioDriver;
    std::unique_ptr<HomeAdFetcher> ads;
    std::unique_ptr<LoginProfileSwitcher> loginProfiles;
    std::unique_ptr<ProfiledListManager> manager;
    std::unique_ptr<DeviceManager> session;
    std::unique_ptr<DevicePairManager> pairs;
    std::unique_ptr<QSignalSpy> listChanged;
};

} // namespace orvane::test
