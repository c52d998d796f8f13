#include "mouse/mousesession.h"

#include "core/clock.h"
#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "macro/macromanager.h"
#include "mouse/msdpimanager.h"
#include "mouse/msparametermanager.h"
#include "mouse/msperformancemanager.h"
#include "mouse/msremapmanager.h"
#include "mouse/msservicemanager.h"
#include "mouse/mssettingmanager.h"
#include "tasks/readdatahandler.h"

namespace
{
constexpr int kMouseType = 1;

void makeMouseManagers(const SessionServices &s, SessionManagerSet &m)
{
    // In the order the session publishes them; later mouse managers join at their place.
    auto *service = new MSServiceManager(s.view, s.deviceName);
    m.publish(QStringLiteral("ms_service_manager"), service);

    auto *dpi = new MSDpiManager(s.device, s.prompt, s.converters, s.deviceName, s.connectType);
    m.publish(QStringLiteral("ms_dpi_manager"), dpi);

    auto *performance = new MSPerformanceManager(s.device, s.prompt, s.converters);
    m.publish(QStringLiteral("ms_performance_manager"), performance);

    auto *remap = new MSRemapManager(s.view, s.publisher, s.device, s.prompt, s.converters, s.tasks,
                                     s.deviceName, s.clock ? *s.clock : Clock::system());
    m.publish(QStringLiteral("ms_remap_manager"), remap);
    if (remap->macroManager())
        remap->macroManager()->setInputHook(s.inputHook);

    auto *parameter = new MsParameterManager(s.device, s.prompt, s.converters, s.pointer);
    m.publish(QStringLiteral("ms_parameter_manager"), parameter);

    auto *settings =
        new MSSettingManager(s.settings, s.login, s.handler, s.device, s.prompt, s.language, s.converters);
    m.publish(QStringLiteral("ms_set_manager"), settings);
    if (s.session)
        m.pair(settings, &MSSettingManager::firmwareInstalled, s.session,
               &DeviceManager::onFirmwareInstalled);

    // A forced update was found before the page existed: the page shows the versions already read.
    if (s.session && s.session->isDeviceResponsive() && s.session->isForceUpgrade())
        settings->onMsSetInfo(s.session->versionMap());

    if (!s.tasks)
        return;
    ReadDataHandler *tasks = s.tasks;
    // TaskType 20: the level list.
    m.pair(dpi, &MSDpiManager::sigGetDPIInfoChanged, tasks, &ReadDataHandler::setReadCurDPIListInfo);
    m.pair(tasks, &ReadDataHandler::emitCurDPIListInfoChanged, dpi,
           &MSDpiManager::slot_curDPIInfoListChanged);
    // TaskType 24: the current level.
    m.pair(dpi, &MSDpiManager::sigGetDPICurLevelInfo, tasks, &ReadDataHandler::setReadCurDPILevelInfo);
    m.pair(tasks, &ReadDataHandler::emitCurDPILevelInfoChanged, dpi,
           &MSDpiManager::slot_DPICurLevelInfoChanged);
    // TaskType 25: the buttons' DPI functions.
    m.pair(dpi, &MSDpiManager::sigGetDPIKeyInfoList, tasks, &ReadDataHandler::setReadDPIKeyInfoList);
    m.pair(tasks, &ReadDataHandler::emitDPIKeyInfoListChanged, dpi,
           &MSDpiManager::slot_DPIKeyInfoListChanged);
    // TaskType 21: sleep time, low-battery warning and versions.
    m.pair(settings, &MSSettingManager::emitGetMsSetInfoList, tasks, &ReadDataHandler::setReadMsSetInfoList);
    m.pair(tasks, &ReadDataHandler::emitMsSetInfoListChanged, settings, &MSSettingManager::onMsSetInfo);
    // TaskType 22: the performance block.
    m.pair(performance, &MSPerformanceManager::emitGetMsPerformanceInfoList, tasks,
           &ReadDataHandler::setReadMsPerformance);
    m.pair(tasks, &ReadDataHandler::emitMsPerformanceChanged, performance,
           &MSPerformanceManager::onMsPerformanceInfo);
    // TaskType 0: the buttons' assignments; TaskType 4: the macro list that names macro buttons.
    m.pair(remap, &MSRemapManager::sig_getKeyInfoList, tasks, &ReadDataHandler::setReadKeyInfoList);
    m.pair(remap, &MSRemapManager::sig_getMacroInfoList, tasks, &ReadDataHandler::setReadMacroInfoList);
    m.pair(tasks, &ReadDataHandler::emitKeyInfoListChanged, remap, &MSRemapManager::slot_KeyInfoListChanged);
    m.pair(tasks, &ReadDataHandler::emitMacroInfoListChanged, remap,
           &MSRemapManager::slot_macroInfoListChanged);
    if (s.session)
        m.pair(s.session, &DeviceManager::scaleFactorChanged, remap, &MSRemapManager::onScaleFactorChanged);
    // TaskType 23: the parameter block.
    m.pair(parameter, &MsParameterManager::emitGetMsParameterInfoList, tasks,
           &ReadDataHandler::setReadMsParameter);
    m.pair(tasks, &ReadDataHandler::emitMsParameterChanged, parameter,
           &MsParameterManager::onMsParameterInfo);
}
} // namespace

void MouseSession::registerManagers(SessionManagerTable &table)
{
    table.registerEntry(kMouseType, &makeMouseManagers);
}
