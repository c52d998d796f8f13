#include "tasks/readdatahandler.h"

#include "platform/tolvodevice/basedevice.h"
#include "tasks/taskslog.h"

#include <QDebug>

namespace
{

// A short breath between two tasks, so the device is never called back to back.
constexpr unsigned long betweenTasksMs = 5;
// The device needs a moment after opening before its versions can be read.
constexpr unsigned long firmwareReadWaitMs = 1000;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

ReadDataHandler::ReadDataHandler(TaskInitializer &runner, QObject *parent) : QThread(parent), m_runner(runner)
{
    setObjectName(QStringLiteral("ReadDataHandler"));
}

ReadDataHandler::~ReadDataHandler()
{
    m_running.storeRelease(0);
    {
        QMutexLocker lock(&m_queueLock);
        m_wake.wakeAll();
    }
    wait();
}

void ReadDataHandler::setDevice(BaseDevice *device)
{
    QSharedPointer<BaseDevice> strong;
    DeviceCache cache;
    if (device) {
        strong = device->sharedFromThis();
        if (!strong)
            qCCritical(lcTasks) << "ReadDataHandler::setDevice device has no shared owner, ignored";
    }
    if (strong) {
        const QVariantMap info = strong->getDeviceInfo();
        cache.deviceName = info.value(key("DeviceName")).toString();
        cache.connectType = info.value(key("ConnectType")).toString();
        cache.chipType = info.value(key("ChipType")).toInt();
        cache.deviceType = info.value(key("DeviceType")).toInt();
        cache.oldDeviceType = info.value(key("OldDeviceType")).toInt();
        cache.oldName = info.value(key("OldName")).toString();
    }
    QMutexLocker lock(&m_queueLock);
    // Reads still waiting were asked of the device that was current: another device must not
    // answer them (the pages of the new device ask their own).
    if (m_device != strong)
        m_queue.discardWaitingReads();
    m_device = strong;
    if (strong)
        m_cache = cache;
}

int ReadDataHandler::pendingRequests() const
{
    QMutexLocker lock(&m_queueLock);
    return m_queue.size();
}

void ReadDataHandler::setPause(const bool &pause)
{
    m_paused.storeRelease(pause ? 1 : 0);
    QMutexLocker lock(&m_queueLock);
    if (!pause)
        m_queue.discardWaitingReads();
    m_wake.wakeAll();
}

void ReadDataHandler::clearTaskQueue()
{
    QMutexLocker lock(&m_queueLock);
    m_queue.discardWaiting();
}

void ReadDataHandler::enqueue(TaskType type, const QVariantMap &keys)
{
    QMutexLocker lock(&m_queueLock);
    m_queue.append(TaskTypes::request(type, keys));
    m_wake.wakeAll();
}

void ReadDataHandler::setReadKeyInfoList(QVariantList list, int layerID)
{
    enqueue(TaskType::ReadKeyInfoList, {{key("Keylist"), list}, {key("LayerID"), layerID}});
}

void ReadDataHandler::setReadTriggerInfoList(QVariantList list)
{
    enqueue(TaskType::ReadTriggerInfoList, {{key("Keylist"), list}});
}

void ReadDataHandler::setReadDynamicLightList()
{
    enqueue(TaskType::ReadDynamicLightList);
}

void ReadDataHandler::setReadFixedLightList()
{
    enqueue(TaskType::ReadFixedLightList);
}

void ReadDataHandler::setReadMacroInfoList()
{
    enqueue(TaskType::ReadMacroInfoList);
}

void ReadDataHandler::setReadMacro(int id)
{
    enqueue(TaskType::ReadMacro, {{key("MacroID"), id}});
}

void ReadDataHandler::setReadMacros(QVariantList ids)
{
    enqueue(TaskType::ReadMacros, {{key("MacroIds"), ids}});
}

void ReadDataHandler::setReadPerformanceMode()
{
    enqueue(TaskType::ReadPerformanceMode);
}

void ReadDataHandler::setReadKBSetInfoList()
{
    enqueue(TaskType::ReadKBSetInfoList);
}

void ReadDataHandler::setInDemoMode()
{
    enqueue(TaskType::InDemoMode);
}

void ReadDataHandler::setExitDemoMode()
{
    enqueue(TaskType::ExitDemoMode);
}

void ReadDataHandler::setReadFwVersion()
{
    enqueue(TaskType::ReadFwVersion);
}

void ReadDataHandler::setWriteWASDShake(int newWasdShake)
{
    enqueue(TaskType::WriteWASDShake, {{key("NewWasdShake"), newWasdShake}});
}

void ReadDataHandler::setReadWASDShake()
{
    enqueue(TaskType::ReadWASDShake);
}

void ReadDataHandler::setReadConfigInfo()
{
    enqueue(TaskType::ReadConfigInfo);
}

void ReadDataHandler::setReadRemapConfig()
{
    enqueue(TaskType::ReadRemapConfig);
}

void ReadDataHandler::setReadCurConfigInfo()
{
    enqueue(TaskType::ReadCurConfigInfo);
}

void ReadDataHandler::setWriteCurConfig(int value)
{
    enqueue(TaskType::WriteCurConfig, {{key("CurConfig"), value}});
}

void ReadDataHandler::setReadCurLightModel()
{
    enqueue(TaskType::ReadCurLightModel);
}

void ReadDataHandler::setReadFixedCustomLightNum()
{
    enqueue(TaskType::ReadFixedCustomLightNum);
}

void ReadDataHandler::setReadCurDPIListInfo()
{
    enqueue(TaskType::ReadCurDPIListInfo);
}

void ReadDataHandler::setReadMsSetInfoList()
{
    enqueue(TaskType::ReadMsSetInfoList);
}

void ReadDataHandler::setReadMsPerformance()
{
    enqueue(TaskType::ReadMsPerformance);
}

void ReadDataHandler::setReadMsParameter()
{
    enqueue(TaskType::ReadMsParameter);
}

void ReadDataHandler::setReadCurDPILevelInfo()
{
    enqueue(TaskType::ReadCurDPILevelInfo);
}

void ReadDataHandler::setReadDPIKeyInfoList(QVariantList list, int layerID)
{
    enqueue(TaskType::ReadDPIKeyInfoList, {{key("Keylist"), list}, {key("LayerID"), layerID}});
}

void ReadDataHandler::setReadGlobalRTConfigID()
{
    enqueue(TaskType::ReadGlobalRTConfigID);
}

void ReadDataHandler::setWriteGlobalRTConfigID(int id)
{
    enqueue(TaskType::WriteGlobalRTConfigID, {{key("ID"), id}});
}

void ReadDataHandler::setReadDeviceData(QString fileName)
{
    enqueue(TaskType::ReadDeviceData, {{key("FileName"), fileName}});
}

void ReadDataHandler::setWriteDeviceData(QVariantMap dataMap)
{
    enqueue(TaskType::WriteDeviceData, {{key("DeviceData"), dataMap}});
}

void ReadDataHandler::setSyncDeviceData(QVariantMap dataMap)
{
    enqueue(TaskType::SyncDeviceData, {{key("DeviceData"), dataMap}});
}

void ReadDataHandler::setReadDgCurLightModel(int lightType)
{
    enqueue(TaskType::ReadDgCurLightModel, {{key("LightType"), lightType}});
}

void ReadDataHandler::setReadDgLightModelInfo(int id, int lightType)
{
    enqueue(TaskType::ReadDgLightModelInfo, {{key("ID"), id}, {key("LightType"), lightType}});
}

void ReadDataHandler::setReadSingleDgLightModelInfo(int id)
{
    enqueue(TaskType::ReadSingleDgLightModelInfo, {{key("ID"), id}});
}

void ReadDataHandler::setReadImageName()
{
    enqueue(TaskType::ReadImageName);
}

void ReadDataHandler::setReadPlayOrderList()
{
    enqueue(TaskType::ReadPlayOrderList);
}

void ReadDataHandler::setReadScreenTimeList()
{
    enqueue(TaskType::ReadScreenTimeList);
}

void ReadDataHandler::setReadScreenBackGround()
{
    enqueue(TaskType::ReadScreenBackGround);
}

void ReadDataHandler::setReadBacklightSwitch()
{
    enqueue(TaskType::ReadBacklightSwitch);
}

void ReadDataHandler::setReadStSetInfoList()
{
    enqueue(TaskType::ReadStSetInfoList);
}

void ReadDataHandler::setReadRollerKeyInfoList()
{
    enqueue(TaskType::ReadRollerKeyInfoList);
}

void ReadDataHandler::setReadHpSetInfoList()
{
    enqueue(TaskType::ReadHpSetInfoList);
}

void ReadDataHandler::setReadMsCrossInfo()
{
    {
        QMutexLocker lock(&m_queueLock);
        if (!m_queue.contains(TaskType::ReadMsCrossInfo)) {
            m_queue.append(TaskTypes::request(TaskType::ReadMsCrossInfo));
            m_wake.wakeAll();
            return;
        }
    }
    qCDebug(lcTasks).noquote() << "ReadDataHandler::setReadMsCrossInfo ignored, task already queued";
}

void ReadDataHandler::onWriteDeviceData(QVariantMap dataMap, int writeType)
{
    if (writeType == 0)
        setWriteDeviceData(dataMap);
    else if (writeType == 1)
        setSyncDeviceData(dataMap);
}

bool ReadDataHandler::isAnswerable(const QVariantMap &request) const
{
    return !TaskTypes::rule(TaskTypes::typeOf(request)).withholdWhenStale || !m_queue.isStale(request);
}

// Most readers make one device call and pass its answer on unchanged.
template <typename Read, typename Reply>
void ReadDataHandler::plainRead(const QVariantMap &request, Read read, void (ReadDataHandler::*signal)(Reply))
{
    if (!m_runDevice)
        return;
    const auto reply = read(*m_runDevice);
    if (!isAnswerable(request))
        return;
    emit(this->*signal)(reply);
}

void ReadDataHandler::run()
{
    while (m_running.loadAcquire()) {
        TaskQueue::Entry entry;
        {
            QMutexLocker lock(&m_queueLock);
            // Idle or paused, the thread sleeps until something changes: no polling.
            if (m_paused.loadAcquire() || !m_queue.startNext(&entry)) {
                if (m_running.loadAcquire())
                    m_wake.wait(&m_queueLock);
                continue;
            }
            m_runningType.storeRelease(TaskTypes::typeOf(entry.request));
            m_runDevice = m_device.toStrongRef();
            m_runCache = m_cache;
        }
        // A device whose session has ended is never called again.
        if (m_runDevice && m_runDevice->isReleased())
            m_runDevice.reset();

        runRequest(entry.request);

        m_runDevice.reset();
        {
            QMutexLocker lock(&m_queueLock);
            m_queue.finish(entry.id);
            m_runningType.storeRelease(-1);
        }
        msleep(betweenTasksMs);
    }
}

void ReadDataHandler::runRequest(const QVariantMap &request)
{
    BaseDevice *device = m_runDevice.data();
    switch (static_cast<TaskType>(TaskTypes::typeOf(request))) {
    case TaskType::ReadKeyInfoList:
        plainRead(
            request,
            [&request](BaseDevice &d) {
                const int layer = request.value(key("LayerID")).toInt();
                QVariantMap reply = d.getKeyInfoList(request.value(key("Keylist")).toList(), layer);
                // The page may have moved to another layer before this arrives: it says whose keys these are.
                reply.insert(key("LayerID"), layer);
                return reply;
            },
            &ReadDataHandler::emitKeyInfoListChanged);
        break;
    case TaskType::ReadTriggerInfoList:
        plainRead(
            request,
            [&request](BaseDevice &d) {
                return d.getTriggerInfoList(request.value(key("Keylist")).toList());
            },
            &ReadDataHandler::emitTriggerInfoListChanged);
        break;
    case TaskType::ReadDynamicLightList:
        plainRead(
            request, [](BaseDevice &d) { return d.getTrendLightModelInfo(); },
            &ReadDataHandler::emitDynamicLightListChanged);
        break;
    case TaskType::ReadFixedLightList:
        plainRead(
            request, [](BaseDevice &d) { return d.getCustomLightModelInfo(); },
            &ReadDataHandler::emitFixedLightListChanged);
        break;
    case TaskType::ReadMacroInfoList:
        plainRead(
            request, [](BaseDevice &d) { return d.getMacroInfo(); },
            &ReadDataHandler::emitMacroInfoListChanged);
        break;
    case TaskType::ReadMacro:
        plainRead(
            request, [&request](BaseDevice &d) { return d.getMacro(request.value(key("MacroID")).toInt()); },
            &ReadDataHandler::emitMacroChanged);
        break;
    case TaskType::ReadMacros:
        readMacros(request);
        break;
    case TaskType::ReadPerformanceMode:
        plainRead(
            request, [](BaseDevice &d) { return d.getPerformanceMode(); },
            &ReadDataHandler::emitPerformanceModeChanged);
        break;
    case TaskType::ReadKBSetInfoList:
        readKBSetInfoList();
        break;
    case TaskType::InDemoMode:
        if (device)
            device->inDemoMode();
        break;
    case TaskType::ExitDemoMode:
        if (device)
            device->exitDemoMode();
        break;
    case TaskType::ReadFwVersion:
        msleep(firmwareReadWaitMs);
        readFwVersion();
        break;
    case TaskType::WriteWASDShake:
        if (device)
            device->setWasdShake(request.value(key("NewWasdShake")).toInt());
        break;
    case TaskType::ReadWASDShake:
        plainRead(
            request, [](BaseDevice &d) { return d.getWasdShake(); }, &ReadDataHandler::emitWASDShakeChanged);
        break;
    case TaskType::ReadConfigInfo:
        plainRead(
            request, [](BaseDevice &d) { return d.getConfigInfo(); },
            &ReadDataHandler::emitConfigInfoChanged);
        break;
    case TaskType::ReadRemapConfig:
        plainRead(
            request, [](BaseDevice &d) { return d.getConfigInfo(); },
            &ReadDataHandler::emitRemapConfigChanged);
        break;
    case TaskType::ReadCurConfigInfo:
        plainRead(
            request, [](BaseDevice &d) { return d.getCurConfig(); },
            &ReadDataHandler::emitCurConfigInfoChanged);
        break;
    case TaskType::WriteCurConfig:
        if (device)
            device->setCurConfig(request.value(key("CurConfig")).toInt());
        break;
    case TaskType::ReadCurLightModel:
        plainRead(
            request, [](BaseDevice &d) { return d.getCurLightModel(); },
            &ReadDataHandler::emitCurLightModelChanged);
        break;
    case TaskType::ReadFixedCustomLightNum:
        plainRead(
            request, [](BaseDevice &d) { return d.getFixedCustomLightNum(); },
            &ReadDataHandler::emitFixedCustomLightNum);
        break;
    case TaskType::ReadCurDPIListInfo:
        plainRead(
            request, [](BaseDevice &d) { return d.getDPIListInfo(); },
            &ReadDataHandler::emitCurDPIListInfoChanged);
        break;
    case TaskType::ReadMsSetInfoList:
        readMsSetInfoList();
        break;
    case TaskType::ReadMsPerformance:
        readMsPerformance(request);
        break;
    case TaskType::ReadMsParameter:
        plainRead(
            request, [](BaseDevice &d) { return d.getParameterListInfo(); },
            &ReadDataHandler::emitMsParameterChanged);
        break;
    case TaskType::ReadCurDPILevelInfo:
        plainRead(
            request, [](BaseDevice &d) { return d.getCurDPILevelInfo(); },
            &ReadDataHandler::emitCurDPILevelInfoChanged);
        break;
    case TaskType::ReadDPIKeyInfoList:
        plainRead(
            request,
            [&request](BaseDevice &d) {
                return d.getDPIKeyInfoList(request.value(key("Keylist")).toList(),
                                           request.value(key("LayerID")).toInt());
            },
            &ReadDataHandler::emitDPIKeyInfoListChanged);
        break;
    case TaskType::ReadGlobalRTConfigID:
        plainRead(
            request, [](BaseDevice &d) { return d.getGlobalRTConfigID(); },
            &ReadDataHandler::emitGetGlobalRTConfigID);
        break;
    case TaskType::WriteGlobalRTConfigID:
        writeGlobalRTConfigID(request);
        break;
    case TaskType::ReadDeviceData:
        readDeviceData(request.value(key("FileName")).toString());
        break;
    case TaskType::WriteDeviceData:
    case TaskType::SyncDeviceData:
        writeDeviceData(request);
        break;
    case TaskType::ReadDgCurLightModel:
        readDgCurLightModel(request);
        break;
    case TaskType::ReadDgLightModelInfo:
        plainRead(
            request,
            [&request](BaseDevice &d) {
                const int id = request.value(key("ID")).toInt();
                switch (request.value(key("LightType")).toInt()) {
                case 0:
                    return d.getDgLightModelInfo(id);
                case 1:
                    return d.getDgChargeLightModelInfo(id);
                default:
                    return QVariantMap();
                }
            },
            &ReadDataHandler::emitGetDgLightModelInfo);
        break;
    case TaskType::ReadSingleDgLightModelInfo:
        plainRead(
            request,
            [&request](BaseDevice &d) {
                return d.getSingleDgLightModelInfo(request.value(key("ID")).toInt());
            },
            &ReadDataHandler::emitGetSingleDgLightModelInfo);
        break;
    case TaskType::ReadImageName:
        plainRead(
            request, [](BaseDevice &d) { return d.getImageName(); }, &ReadDataHandler::emitGetImageName);
        break;
    case TaskType::ReadPlayOrderList:
        plainRead(
            request, [](BaseDevice &d) { return d.getPlayOrderList(); },
            &ReadDataHandler::emitGetPlayOrderList);
        break;
    case TaskType::ReadScreenTimeList:
        plainRead(
            request, [](BaseDevice &d) { return d.getScreenTimeList(); },
            &ReadDataHandler::emitGetScreenTimeList);
        break;
    case TaskType::ReadScreenBackGround:
        plainRead(
            request, [](BaseDevice &d) { return d.getScreenBackGround(); },
            &ReadDataHandler::emitGetScreenBackGround);
        break;
    case TaskType::ReadBacklightSwitch:
        plainRead(
            request, [](BaseDevice &d) { return d.getBackLightSwitch(); },
            &ReadDataHandler::emitGetBacklightSwitch);
        break;
    case TaskType::ReadStSetInfoList:
        readStSetInfoList();
        break;
    case TaskType::ReadRollerKeyInfoList:
        plainRead(
            request, [](BaseDevice &d) { return d.getRollerKeyInfoList(); },
            &ReadDataHandler::emitRollerKeyInfoListChanged);
        break;
    case TaskType::ReadHpSetInfoList:
        readHpSetInfoList();
        break;
    case TaskType::ReadMsCrossInfo:
        readMsCrossInfo(request);
        break;
    }
    // Any other number is consumed without effect.
}
