/*
 * Registers, per device type, the functions that build a session's station managers. When such a
 * function runs, it creates a manager, publishes it under a name and, if a task engine is present,
 * binds the manager's request signals and result slots to the read tasks. Stations get display,
 * lighting and settings managers; hubs get lighting and settings. Publishing comes before the
 * check for the task engine, so a manager exists under its name even when no reads can be bound.
 */
#include "station/stationsession.h"

#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "station/srdisplaymanager.h"
#include "station/stationreads.h"
#include "station/stlightingmanager.h"
#include "station/stsettingmanager.h"

namespace
{
constexpr int kHubType = 4;
// Both registration loops run over this list, so a type added here gets the display, lighting and
// settings managers.
constexpr int kStationTypes[] = {5, 6};

// Each line ties one read to the signal that asks for it and the slot that takes its reply.
// Signal, slot and task kind must belong together, as each slot expects its own reply.
void bindDisplayManager(SRDisplayManager *display, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = SRDisplayManager;
    managers.bind(tasks, StationReads::screenBackground, display, &M::emitGetHomeBackground,
                  &M::onGetHomeBackground);
    managers.bind(tasks, StationReads::imageName, display, &M::emitGetImageName, &M::onGetImageName);
    managers.bind(tasks, StationReads::playOrder, display, &M::emitGetPlayOrderList, &M::onGetPlayOrderList);
    managers.bind(tasks, StationReads::screenTimes, display, &M::emitGetScreenTime, &M::onGetScreenTime);
}

// The lighting is added by the same function hubs use, so a change there reaches both kinds of
// device.
void addStation(const SessionServices &services, SessionManagerSet &managers)
{
    auto *display =
        new SRDisplayManager(services.view, services.device, services.prompt, services.deviceName);
    // Published before the lighting manager and regardless of whether a task engine exists.
    managers.publish(QStringLiteral("sr_device_manager"), display);
    if (services.tasks)
        bindDisplayManager(display, services.tasks, managers);
    addStationLighting(services, managers);
}
} // namespace

// Serves both as the complete first entry for hubs and as a step of addStation, so it must not
// assume that a display manager exists.
void addStationLighting(const SessionServices &services, SessionManagerSet &managers)
{
    // No parent: the session deletes its managers when another device is chosen.
    auto *lighting =
        new STLightingManager(services.view, services.device, services.prompt, services.deviceName);
    managers.publish(QStringLiteral("st_lighting_manager"), lighting);
    if (!services.tasks)
        return;
    using M = STLightingManager;
    managers.bind(services.tasks, StationReads::curLightModel, lighting, &M::emitGetDgCurLightModel,
                  &M::onGetDgCurLightModel);
    managers.bind(services.tasks, StationReads::lightModelInfo, lighting, &M::emitGetDgLightModelInfo,
                  &M::onGetDgLightModelInfo);
    // Only a gradient effect asks, and only the two hubs have one.
    managers.bind(services.tasks, StationReads::singleLightModelInfo, lighting,
                  &M::emitGetSingleDgLightModelInfo, &M::onGetDgSingleLightModelInfo);
}

// A null parent leaves ownership to the session's manager set; with a parent, Qt's object tree
// also deletes the manager.
void addStationSettings(const SessionServices &services, SessionManagerSet &managers, QObject *parent)
{
    auto *settings = new STSettingManager(services.settings, services.login, services.handler,
                                          services.device, services.prompt, services.language, parent);
    managers.publish(QStringLiteral("st_setting_manager"), settings);
    // Comes before the task check, so the session hears of installed firmware even without a task
    // engine.
    if (services.session)
        managers.pair(settings, &STSettingManager::firmwareInstalled, services.session,
                      &DeviceManager::onFirmwareInstalled);
    if (!services.tasks)
        return;
    managers.bind(services.tasks, StationReads::settingsBlock, settings,
                  &STSettingManager::emitGetStSetInfoList, &STSettingManager::onStSetInfo);
}

void registerStationSessions(SessionManagerTable &table)
{
    // Type 5, for example, gets addStation here and the settings entry below, while type 4 gets
    // the lighting function directly and no display manager.
    for (const int type : kStationTypes)
        table.registerEntry(type, &addStation);
    table.registerEntry(kHubType, &addStationLighting);
    // After the lighting, in the order the session publishes them.
    const auto settings = [](const SessionServices &s, SessionManagerSet &m) { addStationSettings(s, m); };
    // The lambda above is needed because a function pointer does not carry the default for
    // addStationSettings' parent argument.
    for (const int type : kStationTypes)
        table.registerEntry(type, QStringLiteral("st_setting_manager"), {}, settings);
    table.registerEntry(kHubType, QStringLiteral("st_setting_manager"), {}, settings);
}
