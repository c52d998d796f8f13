#include "station/stationsession.h"

#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "station/srdisplaymanager.h"
#include "station/stlightingmanager.h"
#include "station/stsettingmanager.h"
#include "tasks/readdatahandler.h"

namespace
{
constexpr int kHubType = 4;
constexpr int kStationTypes[] = {5, 6};

void pairLightingManager(STLightingManager *lighting, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = STLightingManager;
    using T = ReadDataHandler;
    managers.pair(lighting, &M::emitGetDgCurLightModel, tasks, &T::setReadDgCurLightModel);
    managers.pair(lighting, &M::emitGetDgLightModelInfo, tasks, &T::setReadDgLightModelInfo);
    // Only a gradient effect asks, and only the two hubs have one.
    managers.pair(lighting, &M::emitGetSingleDgLightModelInfo, tasks, &T::setReadSingleDgLightModelInfo);
    managers.pair(tasks, &T::emitGetDgCurLightModel, lighting, &M::onGetDgCurLightModel);
    managers.pair(tasks, &T::emitGetDgLightModelInfo, lighting, &M::onGetDgLightModelInfo);
    managers.pair(tasks, &T::emitGetSingleDgLightModelInfo, lighting, &M::onGetDgSingleLightModelInfo);
}
void pairDisplayManager(SRDisplayManager *display, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = SRDisplayManager;
    using T = ReadDataHandler;
    managers.pair(display, &M::emitGetHomeBackground, tasks, &T::setReadScreenBackGround);
    managers.pair(display, &M::emitGetImageName, tasks, &T::setReadImageName);
    managers.pair(display, &M::emitGetPlayOrderList, tasks, &T::setReadPlayOrderList);
    managers.pair(display, &M::emitGetScreenTime, tasks, &T::setReadScreenTimeList);
    managers.pair(tasks, &T::emitGetScreenBackGround, display, &M::onGetHomeBackground);
    managers.pair(tasks, &T::emitGetImageName, display, &M::onGetImageName);
    managers.pair(tasks, &T::emitGetPlayOrderList, display, &M::onGetPlayOrderList);
    managers.pair(tasks, &T::emitGetScreenTimeList, display, &M::onGetScreenTime);
}

void addStation(const SessionServices &services, SessionManagerSet &managers)
{
    auto *display =
        new SRDisplayManager(services.view, services.device, services.prompt, services.deviceName);
    managers.publish(QStringLiteral("sr_device_manager"), display);
    if (services.tasks)
        pairDisplayManager(display, services.tasks, managers);
    addStationLighting(services, managers);
}
} // namespace

void addStationLighting(const SessionServices &services, SessionManagerSet &managers)
{
    // No parent: the session deletes its managers when another device is chosen.
    auto *lighting =
        new STLightingManager(services.view, services.device, services.prompt, services.deviceName);
    managers.publish(QStringLiteral("st_lighting_manager"), lighting);
    if (services.tasks)
        pairLightingManager(lighting, services.tasks, managers);
}

void addStationSettings(const SessionServices &services, SessionManagerSet &managers, QObject *parent)
{
    auto *settings = new STSettingManager(services.settings, services.login, services.handler,
                                          services.device, services.prompt, services.language, parent);
    managers.publish(QStringLiteral("st_setting_manager"), settings);
    if (services.session)
        managers.pair(settings, &STSettingManager::firmwareInstalled, services.session,
                      &DeviceManager::onFirmwareInstalled);
    if (!services.tasks)
        return;
    managers.pair(settings, &STSettingManager::emitGetStSetInfoList, services.tasks,
                  &ReadDataHandler::setReadStSetInfoList);
    managers.pair(services.tasks, &ReadDataHandler::emitStSetInfoListChanged, settings,
                  &STSettingManager::onStSetInfo);
}

void registerStationSessions(SessionManagerTable &table)
{
    for (const int type : kStationTypes)
        table.registerEntry(type, &addStation);
    table.registerEntry(kHubType, &addStationLighting);
    // After the lighting, in the order the session publishes them.
    const auto settings = [](const SessionServices &s, SessionManagerSet &m) { addStationSettings(s, m); };
    for (const int type : kStationTypes)
        table.registerEntry(type, QStringLiteral("st_setting_manager"), {}, settings);
    table.registerEntry(kHubType, QStringLiteral("st_setting_manager"), {}, settings);
}
