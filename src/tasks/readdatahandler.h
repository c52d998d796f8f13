#pragma once
#include "tasks/taskqueue.h"

#include <QAtomicInt>
#include <QMutex>
#include <QSharedPointer>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>
#include <QWaitCondition>
#include <QWeakPointer>

class BaseDevice;
class TaskInitializer;

// The one worker that reads the opened device for the managers. The object lives on the GUI thread,
// so its enqueue slots run there; run() works the queue off on its own thread and emits the replies,
// which reach the managers queued.
class ReadDataHandler : public QThread
{
    Q_OBJECT
public:
    // runner: works the settings export and import off; outlives the handler.
    explicit ReadDataHandler(TaskInitializer &runner, QObject *parent = nullptr);
    ~ReadDataHandler() override;

    // Points the worker at the device that has just been opened and caches its information map.
    // The device is held weakly: once its owner lets it go, queued requests are consumed unanswered.
    void setDevice(BaseDevice *device);

    // For diagnostics: the TaskType being run (-1 when none) and the requests waiting or running.
    int runningType() const { return m_runningType.loadAcquire(); }
    int pendingRequests() const;

public slots:
    // true: no request is taken until resumed. false: resumes and discards the waiting reads; device
    // commands and settings imports stay queued in their order.
    void setPause(const bool &pause);

    // Discards every waiting request; a running one finishes.
    void clearTaskQueue();

    void setReadKeyInfoList(QVariantList list, int layerID);
    void setReadTriggerInfoList(QVariantList list);
    void setReadDynamicLightList();
    void setReadFixedLightList();
    void setReadMacroInfoList();
    void setReadMacro(int id);
    void setReadMacros(QVariantList ids);
    void setReadPerformanceMode();
    void setReadKBSetInfoList();
    void setInDemoMode();
    void setExitDemoMode();
    void setReadFwVersion();
    void setWriteWASDShake(int newWasdShake);
    void setReadWASDShake();
    void setReadConfigInfo();
    void setReadRemapConfig();
    void setReadCurConfigInfo();
    void setWriteCurConfig(int value);
    void setReadCurLightModel();
    void setReadFixedCustomLightNum();
    void setReadCurDPIListInfo();
    void setReadMsSetInfoList();
    void setReadMsPerformance();
    void setReadMsParameter();
    void setReadCurDPILevelInfo();
    void setReadDPIKeyInfoList(QVariantList list, int layerID);
    void setReadGlobalRTConfigID();
    void setWriteGlobalRTConfigID(int id);
    void setReadDeviceData(QString fileName);
    void setWriteDeviceData(QVariantMap dataMap);
    void setSyncDeviceData(QVariantMap dataMap);
    void setReadDgCurLightModel(int lightType);
    void setReadDgLightModelInfo(int id, int lightType);
    void setReadSingleDgLightModelInfo(int id);
    void setReadImageName();
    void setReadPlayOrderList();
    void setReadScreenTimeList();
    void setReadScreenBackGround();
    void setReadBacklightSwitch();
    void setReadStSetInfoList();
    void setReadRollerKeyInfoList();
    void setReadHpSetInfoList();
    void setReadMsCrossInfo();

    // Write type 0 queues a downloaded profile's import, 1 the stored profile's; others are ignored.
    void onWriteDeviceData(QVariantMap dataMap, int writeType);

    // The whole-settings export and import; they return when the run has ended.
    void readDeviceData(QString fileName);
    void writeDeviceData(QVariantMap task);

signals:
    void emitKeyInfoListChanged(QVariantMap retMap);
    void emitTriggerInfoListChanged(QVariantMap retMap);
    void emitDynamicLightListChanged(QVariantMap retMap);
    void emitFixedLightListChanged(QVariantMap retMap);
    void emitMacroInfoListChanged(QVariantMap retMap);
    void emitMacroChanged(QVariantMap retMap);
    void emitGetMacros(QVariantMap retMap);
    void emitPerformanceModeChanged(QVariantMap retMap);
    void emitKBSetInfoListChanged(QVariantMap retMap);
    void emitFwVersionChanged(QVariantMap retMap);
    void emitWASDShakeChanged(QVariantMap retMap);
    void emitConfigInfoChanged(QVariantMap retMap);
    void emitRemapConfigChanged(QVariantMap retMap);
    void emitCurConfigInfoChanged(QVariantMap retMap);
    void emitCurLightModelChanged(QVariantMap retMap);
    void emitFixedCustomLightNum(int num);
    void emitCurDPIListInfoChanged(QVariantMap retMap);
    void emitMsSetInfoListChanged(QVariantMap retMap);
    void emitMsPerformanceChanged(QVariantMap retMap);
    void emitMsParameterChanged(QVariantMap retMap);
    void emitCurDPILevelInfoChanged(QVariantMap retMap);
    void emitDPIKeyInfoListChanged(QVariantMap retMap);
    void emitGetGlobalRTConfigID(QVariantMap retMap);
    void emitSetGlobalRTConfigID();
    // The device refused the global RT configuration the user chose.
    void emitSetGlobalRTConfigIDFailed();
    void emitGetDgCurLightModel(QVariantMap retMap);
    void emitGetDgLightModelInfo(QVariantMap retMap);
    void emitGetSingleDgLightModelInfo(QVariantMap retMap);
    void emitGetImageName(QVariantMap retMap);
    void emitGetPlayOrderList(QVariantMap retMap);
    void emitGetScreenTimeList(QVariantMap retMap);
    void emitGetScreenBackGround(QVariantMap retMap);
    void emitGetBacklightSwitch(QVariantMap retMap);
    void emitStSetInfoListChanged(QVariantMap retMap);
    void emitRollerKeyInfoListChanged(QVariantMap retMap);
    void emitHpSetInfoListChanged(QVariantMap retMap);
    void emitGetMsCrossInfoChanged(QVariantMap retMap);

    void emitReadDeviceData(QVariantMap retMap, QString fileName);
    void readProgressChanged(int percent, QString message);
    void readDataError(QString message);
    void writeProgressChanged(int percent, QString message, int writeType);
    void writeDataError(QString message);

protected:
    void run() override;

private:
    // The device's information map as setDevice cached it.
    struct DeviceCache {
        QString deviceName;
        int chipType = 0;
        QString connectType;
        int deviceType = 0;
        int oldDeviceType = 0;
        QString oldName;
    };

    void enqueue(TaskType type, const QVariantMap &keys = {});
    void runRequest(const QVariantMap &request);
    // A reply of this request may go out: its row does not withhold, or it is still the latest request.
    bool isAnswerable(const QVariantMap &request) const;

    template <typename Read, typename Reply>
    void plainRead(const QVariantMap &request, Read read, void (ReadDataHandler::*signal)(Reply));

    // Device readers that do more than pass one reply on.
    void readMacros(const QVariantMap &request);
    void readDgCurLightModel(const QVariantMap &request);
    void readMsCrossInfo(const QVariantMap &request);
    void writeGlobalRTConfigID(const QVariantMap &request);

    // Settings export and import. The entry points point m_transfer at the device of the run; the
    // list builders hand each task its own copies of what it needs.
    struct TransferTarget {
        QSharedPointer<BaseDevice> device;
        DeviceCache cache;
    };
    // The worker's device for the request it runs; another thread's, the device set now.
    TransferTarget transferTarget() const;
    void initKeyboardReadTaskList();
    void initMouseReadTaskList();
    void initKeyboardWriteTaskList(const QVariantMap &task);
    void initMouseWriteTaskList(const QVariantMap &task);

    // Information blocks.
    void readFwVersion();
    void readKBSetInfoList();
    void readMsSetInfoList();
    void readMsPerformance(const QVariantMap &request);
    void readStSetInfoList();
    void readHpSetInfoList();

    mutable QMutex m_queueLock;
    TaskQueue m_queue;                 // under m_queueLock
    DeviceCache m_cache;               // under m_queueLock
    QWeakPointer<BaseDevice> m_device; // under m_queueLock
    // Wakes the idle worker: a task queued, a pause ended or begun, the end. Signalled under
    // m_queueLock, so no wake is lost between the worker's look at the queue and its wait.
    QWaitCondition m_wake;
    QAtomicInt m_running{1};
    QAtomicInt m_paused{0};
    QAtomicInt m_runningType{-1};

    // Worker thread only: what the request being run uses from start to end.
    QSharedPointer<BaseDevice> m_runDevice;
    DeviceCache m_runCache;

    // Under the process-wide run lock of the settings export and import.
    TransferTarget m_transfer;
    TaskInitializer &m_runner;
};
