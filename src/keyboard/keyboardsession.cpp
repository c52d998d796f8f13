/*
 * Builds the keyboard managers of a device session and connects them to the task engine. The
 * registered function creates the on-screen keyboard, then lighting, performance, remap, settings
 * and travel, and publishes each under the name the pages use. When a task engine is present, the
 * managers' request signals are tied to task kinds and the replies to their slots. The on-screen
 * keyboard has to exist first because its pointer goes into the constructors of the lighting,
 * performance, remap and travel managers.
 */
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
#include "keyboard/keyboardreads.h"
#include "macro/macromanager.h"
#include "macro/remapreads.h"

namespace
{
// Reads are bound as a pair of request signal and reply slot. Commands have only the request side,
// except the global preset write, whose answer is handled separately.
void bindTravelManager(KBTravelDistanceManager *travel, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = KBTravelDistanceManager;
    managers.bind(tasks, KeyboardReads::triggerList, travel, &M::emitGetTriggerInfoList,
                  &M::onTriggerInfoList);
    managers.bind(tasks, KeyboardReads::wasdShake, travel, &M::emitGetWasdShake, &M::onGetWasdShake);
    // The preset and demo-mode signals live in the manager's bases.
    TravelPresets *presets = travel;
    // This is the request that setKeyboardType(1) emits in place of the per-key read when
    // isZizivivaz() is true.
    managers.bind(tasks, KeyboardReads::globalRtConfig, presets, &M::emitGetGlobalRTConfigID,
                  &M::onGetGlobalRTConfigID);
    managers.requestOn(tasks, KeyboardReads::writeGlobalRt, presets, &M::emitSetGlobalRTConfigID);
    // The write reports whether the device took the preset, so each outcome has its own handler;
    // without this a refusal would go unnoticed by the manager.
    managers.replyWith<bool>(tasks, KeyboardReads::writeGlobalRt, travel, [travel](bool taken) {
        if (taken)
            travel->onSetGlobalRTConfigID();
        else
            travel->onSetGlobalRTConfigIDFailed();
    });
    managers.requestOn(tasks, KeyboardReads::inDemoMode, presets, &M::emitInDemoMode);
    // A pointer to an inherited member has the type of the class that declares it, even when
    // written with &M::. The object is therefore passed as that base, here TravelCalibration, so
    // that the two types agree.
    managers.requestOn(tasks, KeyboardReads::exitDemoMode, static_cast<TravelCalibration *>(travel),
                       &M::emitExitDemoMode);
    managers.requestOn(tasks, KeyboardReads::writeWasdShake, travel, &M::emitSetWASDShake);
}

// The requests are split between two objects: key list and roller keys belong to the manager
// itself, macro list and profile list to its bindings object. Each reply must return to the object
// that asked.
void bindRemapManager(KBRemapManager *remap, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = KBRemapManager;
    managers.bind(tasks, RemapReads::keyList, remap, &M::emitGetKeyInfoList, &M::onKeyInfoList);
    using B = KBRemapBindings;
    managers.bind(tasks, RemapReads::macroList, remap->bindings(), &B::emitGetMacroInfoList,
                  &B::onMacroInfoList);
    managers.bind(tasks, KeyboardReads::remapConfig, remap->bindings(), &B::emitGetConfigInfoList,
                  &B::onConfigInfoList);
    managers.bind(tasks, KeyboardReads::rollerKeys, remap, &M::emitGetKeyRollerInfoList,
                  &M::onKeyRollerInfoList);
}

// Each of the five lighting reads has its own task kind, so a reply reaches only the slot for that
// kind of data.
void bindLightingManager(KBLightingManager *lighting, ReadDataHandler *tasks, SessionManagerSet &managers)
{
    using M = KBLightingManager;
    managers.bind(tasks, KeyboardReads::dynamicLights, lighting, &M::emitGetDynamicLightList,
                  &M::onDynamicLightList);
    managers.bind(tasks, KeyboardReads::fixedLights, lighting, &M::emitGetFixedLightList,
                  &M::onFixedLightList);
    managers.bind(tasks, KeyboardReads::curLightModel, lighting, &M::emitGetCurLightModel,
                  &M::onCurLightModel);
    managers.bind(tasks, KeyboardReads::customLightCount, lighting, &M::emitGetFixedCustomLightNum,
                  &M::onGetFixedCustomLightNum);
    managers.bind(tasks, KeyboardReads::backlightSwitch, lighting, &M::emitGetBacklightSwitch,
                  &M::onGetBacklightSwitch);
}
} // namespace

void registerKeyboardSession(SessionManagerTable &table)
{
    // The function captures nothing; whatever it needs comes in through services and managers, so
    // nothing is shared between sessions here.
    table.registerEntry(0, [](const SessionServices &services, SessionManagerSet &managers) {
        // The on-screen keyboard comes first: every other keyboard manager works on its keys.
        auto *service = new KBServiceManager(services.view, services.prompt, services.deviceName);
        managers.publish(QStringLiteral("kb_service_manager"), service);
        // The session is optional. Scale changes flow from the session to the on-screen keyboard.
        if (services.session)
            managers.pair(services.session, &DeviceManager::scaleFactorChanged, service,
                          &KBServiceManager::onScaleFactorChanged);

        auto *lighting = new KBLightingManager(service, services.device, services.prompt, services.converters,
                                               services.deviceName);
        managers.publish(QStringLiteral("kb_lighting_manager"), lighting);
        // Without a task engine the manager is still created and published, but its requests are
        // connected to nothing, so its slots get no replies from here.
        if (services.tasks)
            bindLightingManager(lighting, services.tasks, managers);

        auto *performance =
            new KBPerformanceManager(service, services.device, services.prompt, services.converters);
        managers.publish(QStringLiteral("kb_performance_manager"), performance);
        if (services.tasks)
            managers.bind(services.tasks, KeyboardReads::performanceMode, performance,
                          &KBPerformanceManager::emitGetPerformanceMode,
                          &KBPerformanceManager::onGetPerformanceMode);

        // The remap manager gets the task engine itself besides being bound to it below. The
        // system clock is used when the session supplies none, since the constructor is given a
        // clock object and not a pointer.
        auto *remap = new KBRemapManager(
            services.view, services.publisher, service, services.device, services.prompt, services.converters,
            services.tasks, services.deviceName, services.clock ? *services.clock : Clock::system());
        managers.publish(QStringLiteral("kb_remap_manager"), remap);
        // The macro manager may be absent, so the input hook is handed over only when there is
        // one.
        if (remap->macroManager())
            remap->macroManager()->setInputHook(services.inputHook);
        if (services.tasks)
            bindRemapManager(remap, services.tasks, managers);

        // The only manager after the first that is not given the on-screen keyboard, so it does
        // not depend on that one being built before it.
        auto *settings = new KBSetManager(services.view, services.handler, services.device, services.prompt,
                                          services.language, services.settings, services.converters);
        managers.publish(QStringLiteral("kb_set_manager"), settings);
        // Here the signal runs the other way: the settings page tells the session that firmware
        // was installed.
        if (services.session)
            managers.pair(settings, &KBSetManager::firmwareInstalled, services.session,
                          &DeviceManager::onFirmwareInstalled);
        if (services.tasks)
            managers.bind(services.tasks, KeyboardReads::settingsBlock, settings,
                          &KBSetManager::emitGetKBSetInfoList, &KBSetManager::onKBSetInfo);

        // Uses the same clock choice as the remap manager, so a clock supplied by the session
        // drives the waits of both.
        auto *travel =
            new KBTravelDistanceManager(service, services.device, services.prompt, services.converters,
                                        services.clock ? *services.clock : Clock::system());
        managers.publish(QStringLiteral("kb_travelDistance_manager"), travel);
        if (services.tasks)
            bindTravelManager(travel, services.tasks, managers);
    });
}
