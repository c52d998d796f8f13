#pragma once
// A device list manager on the simulated device library, in the test's isolated home.

#include "account/loginmanager.h"
#include "app/contextpublisher.h"
#include "app/mquickview.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/loginstate.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/devicelistmanager.h"
#include "device/devicemodel.h"
#include "device/sessionmanagertable.h"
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
    QVariantMap loginUser(const QString &username, const QString &password) override
    {
        logins << QStringList{username, password};
        return {};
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
// session table of the device side, and the manager on a scenario written to a temporary file.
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
        return device;
    }

    // Makes the manager without waiting for anything.
    void make() { manager = std::make_unique<ProfiledListManager>(deviceServices(), runner, services); }

    // Starts the manager; true once its first rebuild is done.
    bool start()
    {
        make();
        listChanged = std::make_unique<QSignalSpy>(manager.get(), &DeviceListManager::deviceListChanged);
        // Every device reports its successful open through the list too; wait for those reports.
        return listChanged->wait(10000) && QTest::qWaitFor([this] { return allOpen(); }, 10000);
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
        for (const QPointer<DeviceInfo> &info : manager->deviceHandler()->getDeviceInfoList()) {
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
    std::unique_ptr<ProfiledListManager> manager;
    std::unique_ptr<QSignalSpy> listChanged;
};

} // namespace orvane::test
