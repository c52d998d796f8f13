#include "keyboard/keyboardsession.h"

#include "core/clock.h"
#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "keyboard/kblightingmanager.h"
#include "keyboard/kbperformancemanager.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/kbsetmanager.h"
#include "keyboard/kbtraveldistancemanager.h"
#include "macro/macromanager.h"
#include "tasks/readdatahandler.h"

namespace
{
void pairTravelManager(KBTravelDistanceManager *travel, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = KBTravelDistanceManager;
    using T = ReadDataHandler;
    managers.pair(travel, &M::emitGetTriggerInfoList, tasks, &T::setReadTriggerInfoList);
    managers.pair(travel, &M::emitInDemoMode, tasks, &T::setInDemoMode);
    managers.pair(travel, &M::emitExitDemoMode, tasks, &T::setExitDemoMode);
    managers.pair(travel, &M::emitSetWASDShake, tasks, &T::setWriteWASDShake);
    managers.pair(travel, &M::emitGetWasdShake, tasks, &T::setReadWASDShake);
    managers.pair(travel, &M::emitGetGlobalRTConfigID, tasks, &T::setReadGlobalRTConfigID);
    managers.pair(travel, &M::emitSetGlobalRTConfigID, tasks, &T::setWriteGlobalRTConfigID);
    managers.pair(tasks, &T::emitTriggerInfoListChanged, travel, &M::onTriggerInfoList);
    managers.pair(tasks, &T::emitWASDShakeChanged, travel, &M::onGetWasdShake);
    managers.pair(tasks, &T::emitGetGlobalRTConfigID, travel, &M::onGetGlobalRTConfigID);
    managers.pair(tasks, &T::emitSetGlobalRTConfigID, travel, &M::onSetGlobalRTConfigID);
    managers.pair(tasks, &T::emitSetGlobalRTConfigIDFailed, travel, &M::onSetGlobalRTConfigIDFailed);
}

void pairRemapManager(KBRemapManager *remap, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = KBRemapManager;
    using T = ReadDataHandler;
    managers.pair(remap, &M::emitGetKeyInfoList, tasks, &T::setReadKeyInfoList);
    managers.pair(tasks, &T::emitKeyInfoListChanged, remap, &M::onKeyInfoList);
    managers.pair(remap, &M::emitGetMacroInfoList, tasks, &T::setReadMacroInfoList);
    managers.pair(tasks, &T::emitMacroInfoListChanged, remap, &M::onMacroInfoList);
    managers.pair(remap, &M::emitGetConfigInfoList, tasks, &T::setReadRemapConfig);
    managers.pair(tasks, &T::emitRemapConfigChanged, remap, &M::onConfigInfoList);
    managers.pair(remap, &M::emitGetKeyRollerInfoList, tasks, &T::setReadRollerKeyInfoList);
    managers.pair(tasks, &T::emitRollerKeyInfoListChanged, remap, &M::onKeyRollerInfoList);
}

void pairLightingManager(KBLightingManager *lighting, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = KBLightingManager;
    using T = ReadDataHandler;
    managers.pair(lighting, &M::emitGetDynamicLightList, tasks, &T::setReadDynamicLightList);
    managers.pair(lighting, &M::emitGetFixedLightList, tasks, &T::setReadFixedLightList);
    managers.pair(lighting, &M::emitGetCurLightModel, tasks, &T::setReadCurLightModel);
    managers.pair(lighting, &M::emitGetFixedCustomLightNum, tasks, &T::setReadFixedCustomLightNum);
    managers.pair(lighting, &M::emitGetBacklightSwitch, tasks, &T::setReadBacklightSwitch);
    managers.pair(tasks, &T::emitDynamicLightListChanged, lighting, &M::onDynamicLightList);
    managers.pair(tasks, &T::emitFixedLightListChanged, lighting, &M::onFixedLightList);
    managers.pair(tasks, &T::emitCurLightModelChanged, lighting, &M::onCurLightModel);
    managers.pair(tasks, &T::emitFixedCustomLightNum, lighting, &M::onGetFixedCustomLightNum);
    managers.pair(tasks, &T::emitGetBacklightSwitch, lighting, &M::onGetBacklightSwitch);
}
void pairPerformanceManager(KBPerformanceManager *performance, ReadDataHandler *tasks,
                            SessionManagerSet &managers)
{
    managers.pair(performance, &KBPerformanceManager::emitGetPerformanceMode, tasks,
                  &ReadDataHandler::setReadPerformanceMode);
    managers.pair(tasks, &ReadDataHandler::emitPerformanceModeChanged, performance,
                  &KBPerformanceManager::onGetPerformanceMode);
}

void pairSetManager(KBSetManager *settings, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    managers.pair(settings, &KBSetManager::emitGetKBSetInfoList, tasks,
                  &ReadDataHandler::setReadKBSetInfoList);
    managers.pair(tasks, &ReadDataHandler::emitKBSetInfoListChanged, settings, &KBSetManager::onKBSetInfo);
}
} // namespace

void registerKeyboardSession(SessionManagerTable &table)
{
    table.registerEntry(0, [](const SessionServices &services, SessionManagerSet &managers) {
        // The on-screen keyboard comes first: every other keyboard manager works on its keys.
        auto *service = new KBServiceManager(services.view, services.prompt, services.deviceName);
        managers.publish(QStringLiteral("kb_service_manager"), service);
        if (services.session)
            managers.pair(services.session, &DeviceManager::scaleFactorChanged, service,
                          &KBServiceManager::onScaleFactorChanged);

        auto *lighting = new KBLightingManager(service, services.device, services.prompt, services.converters,
                                               services.deviceName);
        managers.publish(QStringLiteral("kb_lighting_manager"), lighting);
        if (services.tasks)
            pairLightingManager(lighting, services.tasks, managers);

        auto *performance =
            new KBPerformanceManager(service, services.device, services.prompt, services.converters);
        managers.publish(QStringLiteral("kb_performance_manager"), performance);
        if (services.tasks)
            pairPerformanceManager(performance, services.tasks, managers);

        auto *remap = new KBRemapManager(
            services.view, services.publisher, service, services.device, services.prompt, services.converters,
            services.tasks, services.deviceName, services.clock ? *services.clock : Clock::system());
        managers.publish(QStringLiteral("kb_remap_manager"), remap);
        if (remap->macroManager())
            remap->macroManager()->setInputHook(services.inputHook);
        if (services.session)
            managers.pair(services.session, &DeviceManager::scaleFactorChanged, remap,
                          &KBRemapManager::onScaleFactorChanged);
        if (services.tasks)
            pairRemapManager(remap, services.tasks, managers);

        auto *settings = new KBSetManager(services.view, services.handler, services.device, services.prompt,
                                          services.language, services.settings, services.converters);
        managers.publish(QStringLiteral("kb_set_manager"), settings);
        if (services.session)
            managers.pair(settings, &KBSetManager::firmwareInstalled, services.session,
                          &DeviceManager::onFirmwareInstalled);
        if (services.tasks)
            pairSetManager(settings, services.tasks, managers);

        auto *travel =
            new KBTravelDistanceManager(service, services.device, services.prompt, services.converters,
                                        services.clock ? *services.clock : Clock::system());
        managers.publish(QStringLiteral("kb_travelDistance_manager"), travel);
        if (services.tasks)
            pairTravelManager(travel, services.tasks, managers);
    });
}
