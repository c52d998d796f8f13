/*
 * Builds the managers for one opened mouse and wires them up. Each manager is created from the
 * session's services and published under its name; after that the read kinds are bound to the
 * managers, so that a manager's request signal leads to a device read and the answer comes back to
 * its slot. The services may be null in part, and the wiring that needs a missing one is left out.
 * registerManagers hands the builder to the session table under the mouse type.
 */
#include "mouse/mousesession.h"

#include "core/clock.h"
#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "macro/macromanager.h"
#include "macro/remapreads.h"
#include "mouse/mousereads.h"
#include "mouse/msdpimanager.h"
#include "mouse/msparametermanager.h"
#include "mouse/msperformancemanager.h"
#include "mouse/msremapmanager.h"
#include "mouse/msservicemanager.h"
#include "mouse/mssettingmanager.h"

namespace
{
constexpr int kMouseType = 1;

void makeMouseManagers(const SessionServices &s, SessionManagerSet &m)
{
    // In the order the session publishes them; later mouse managers join at their place.
    auto *service = new MSServiceManager(s.view, s.deviceName);
    // The string names are what QML looks the managers up by, so renaming one breaks the pages
    // that use it.
    m.publish(QStringLiteral("ms_service_manager"), service);

    auto *dpi = new MSDpiManager(s.device, s.prompt, s.converters, s.deviceName, s.connectType);
    m.publish(QStringLiteral("ms_dpi_manager"), dpi);

    auto *performance = new MSPerformanceManager(s.device, s.prompt, s.converters);
    m.publish(QStringLiteral("ms_performance_manager"), performance);

    auto *remap = new MSRemapManager(s.view, s.publisher, s.device, s.prompt, s.converters, s.tasks,
                                     s.deviceName, s.clock ? *s.clock : Clock::system());
    // Without a clock in the services the system clock is used, since the manager takes a
    // reference and cannot be given null.
    m.publish(QStringLiteral("ms_remap_manager"), remap);
    if (remap->macroManager())
        remap->macroManager()->setInputHook(s.inputHook);

    auto *parameter = new MsParameterManager(s.device, s.prompt, s.converters, s.pointer);
    m.publish(QStringLiteral("ms_parameter_manager"), parameter);

    auto *settings =
        new MSSettingManager(s.settings, s.login, s.handler, s.device, s.prompt, s.language, s.converters);
    m.publish(QStringLiteral("ms_set_manager"), settings);
    // Links the settings manager's firmwareInstalled signal to the session, which thereby learns
    // of an installation started from the page.
    if (s.session)
        m.pair(settings, &MSSettingManager::firmwareInstalled, s.session,
               &DeviceManager::onFirmwareInstalled);

    // A forced update was found before the page existed: the page shows the versions already read.
    if (s.session && s.session->firmwareCheck()->isDeviceResponsive() &&
        s.session->firmwareCheck()->isForceUpgrade())
        settings->onMsSetInfo(s.session->firmwareCheck()->versionMap());

    // Everything below needs the task engine. Without it the managers are still published, but
    // their read requests reach no one, and the scale factor link further down is not made either.
    if (!s.tasks)
        return;
    ReadDataHandler *tasks = s.tasks;
    // Each binding names the read kind, the manager, the signal by which it asks and the slot that
    // takes the answer. The kind has to fit the slot: slot_curDPIInfoListChanged, for example,
    // expects the map that the dpiList read returns.
    m.bind(tasks, MouseReads::dpiList, dpi, &MSDpiManager::sigGetDPIInfoChanged,
           &MSDpiManager::slot_curDPIInfoListChanged);
    m.bind(tasks, MouseReads::dpiLevel, dpi, &MSDpiManager::sigGetDPICurLevelInfo,
           &MSDpiManager::slot_DPICurLevelInfoChanged);
    m.bind(tasks, MouseReads::dpiKeyList, dpi, &MSDpiManager::sigGetDPIKeyInfoList,
           &MSDpiManager::slot_DPIKeyInfoListChanged);
    m.bind(tasks, MouseReads::settingsBlock, settings, &MSSettingManager::emitGetMsSetInfoList,
           &MSSettingManager::onMsSetInfo);
    m.bind(tasks, MouseReads::performance, performance, &MSPerformanceManager::emitGetMsPerformanceInfoList,
           &MSPerformanceManager::onMsPerformanceInfo);
    // The buttons' assignments, and the macro list that names macro buttons.
    m.bind(tasks, RemapReads::keyList, remap, &MSRemapManager::sig_getKeyInfoList,
           &MSRemapManager::slot_KeyInfoListChanged);
    m.bind(tasks, RemapReads::macroList, remap, &MSRemapManager::sig_getMacroInfoList,
           &MSRemapManager::slot_macroInfoListChanged);
    // This is a plain link between session and remap manager, not a device read, so it depends on
    // the session being there.
    if (s.session)
        m.pair(s.session, &DeviceManager::scaleFactorChanged, remap, &MSRemapManager::onScaleFactorChanged);
    m.bind(tasks, MouseReads::parameters, parameter, &MsParameterManager::emitGetMsParameterInfoList,
           &MsParameterManager::onMsParameterInfo);
}
} // namespace

void MouseSession::registerManagers(SessionManagerTable &table)
{
    // Only the function's address is stored here; no manager is made until the table calls it.
    table.registerEntry(kMouseType, &makeMouseManagers);
}
