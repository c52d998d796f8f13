#include "platform/tolvodevice/virtualdevice.h"

#include <QMetaMethod>

namespace
{
QAtomicInt g_live;
} // namespace

VirtualDevice::VirtualDevice(const QString &hint, QObject *parent) : BaseDevice(parent), m_hint(hint)
{
    g_live.ref();
    journal(QStringLiteral("created"), {}, {});
}

VirtualDevice::~VirtualDevice()
{
    unbind();
    journal(QStringLiteral("destroyed"), {}, {});
    g_live.deref();
}

int VirtualDevice::liveCount()
{
    return g_live.loadAcquire();
}

QString VirtualDevice::deviceId() const
{
    QMutexLocker lock(&m_bindMutex);
    return m_state ? m_state->id : m_hint;
}

VirtualDeviceStatePtr VirtualDevice::boundState() const
{
    QMutexLocker lock(&m_bindMutex);
    return isReleased() ? VirtualDeviceStatePtr() : m_state;
}

void VirtualDevice::unbind()
{
    VirtualDeviceStatePtr device;
    {
        QMutexLocker lock(&m_bindMutex);
        device.swap(m_state);
    }
    if (!device)
        return;
    QMutexLocker lock(&device->mutex);
    for (int i = device->opened.size() - 1; i >= 0; --i) {
        if (device->opened.at(i).device == this)
            device->opened.remove(i);
    }
}

void VirtualDevice::journal(const QString &op, const QVariantList &args, const QVariant &result) const
{
    DeviceJournal::instance().record(deviceId(), op, args, result);
}

void VirtualDevice::emitScripted(int signalIndex, const QVariantList &args)
{
    const QMetaMethod signal = BaseDevice::staticMetaObject.method(signalIndex);
    if (signal.methodType() != QMetaMethod::Signal || signal.parameterCount() != args.size())
        return;
    journal(QStringLiteral("signal:") + QString::fromLatin1(signal.name()), args, {});
    const QList<QByteArray> types = signal.parameterTypes();
    QGenericArgument a[3];
    for (int i = 0; i < args.size() && i < 3; ++i)
        a[i] = QGenericArgument(types.at(i).constData(), args.at(i).constData());
    signal.invoke(this, Qt::DirectConnection, a[0], a[1], a[2]);
}

// --- Operations --------------------------------------------------------------------------------

bool VirtualDevice::openDevice(const QString &path, const QString &reportPath, const QString &serial,
                               const QString &connectType)
{
    const QVariantList args{path, reportPath, serial, connectType};
    const VirtualDeviceStatePtr device =
        isReleased() ? VirtualDeviceStatePtr()
                     : VirtualBackend::instance().findForOpen(path, serial, connectType);
    if (!device) {
        journal(QStringLiteral("openDevice"), args, false);
        return false;
    }
    VirtualFault fault;
    bool opens = false;
    {
        QMutexLocker lock(&device->mutex);
        fault = device->takeFault(QStringLiteral("openDevice"));
        opens = device->spec.open;
    }
    if (fault.delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(fault.delayMs));
    if (fault.kind != VirtualFault::None) {
        journal(QStringLiteral("openDevice"), args, false);
        return false;
    }

    unbind();
    const QWeakPointer<BaseDevice> weak = sharedFromThis().toWeakRef();
    {
        QMutexLocker lock(&m_bindMutex);
        m_state = device;
    }
    {
        QMutexLocker lock(&device->mutex);
        device->opened.append({this, weak, !weak.isNull()});
    }
    journal(QStringLiteral("openDevice"), args, true);

    if (opens) {
        if (!weak.isNull()) {
            VirtualBackend::instance().postOpenSucceeded(device, weak);
        } else {
            // Unshared: only this object's own thread may touch it safely.
            const int index = virtualSignalIndex(QStringLiteral("emitOpenDeviceSucceed"), 0);
            QMetaObject::invokeMethod(
                this, [this, index] { emitScripted(index, {}); }, Qt::QueuedConnection);
        }
    }
    return true;
}

bool VirtualDevice::initDevice()
{
    return call(QStringLiteral("initDevice"), {}, BaseDevice::initDevice(),
                [](VirtualDeviceState &) { return true; });
}

void VirtualDevice::releaseDevice()
{
    BaseDevice::releaseDevice();
    const QString id = deviceId();
    unbind();
    DeviceJournal::instance().record(id, QStringLiteral("releaseDevice"), {}, {});
}

QVariantMap VirtualDevice::getDeviceInfo()
{
    return call(QStringLiteral("getDeviceInfo"), {}, BaseDevice::getDeviceInfo(),
                [](VirtualDeviceState &d) { return d.info; });
}

QVariantMap VirtualDevice::getSleepTime()
{
    return call(QStringLiteral("getSleepTime"), {}, BaseDevice::getSleepTime(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("SleepTime")); });
}

bool VirtualDevice::setSleepTime(int sleepTime)
{
    return call(QStringLiteral("setSleepTime"), {sleepTime}, BaseDevice::setSleepTime(sleepTime),
                [sleepTime](VirtualDeviceState &d) {
                    d.merge(QStringLiteral("SleepTime"), {{QStringLiteral("SleepTime"), sleepTime}});
                    return true;
                });
}

QVariantMap VirtualDevice::getScreenInfo()
{
    return call(QStringLiteral("getScreenInfo"), {}, BaseDevice::getScreenInfo(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("ScreenInfo")); });
}

// --- Reads and commands of the task engine -----------------------------------------------------
// State entries (named after the getter without "get"):
//   plain replies   "TrendLightModelInfo", "CustomLightModelInfo", "CurLightModel", "BackLightSwitch",
//                   "RollerKeyInfoList", "PerformanceMode", "WasdShake", "ConfigInfo", "CurConfig",
//                   "GlobalRTConfigID", "DPIListInfo", "CurDPILevelInfo", "ParameterListInfo",
//                   "DgCurLightModel", "DgLightSwitch", "DgLightMode", "ImageName", "PlayOrderList",
//                   "ScreenTimeList", "ScreenBackGround", "FwVersion", "DgFWVersion", "StationVersion",
//                   "LightMcuVersion", "LowPowerSwitch", "ReturnRate", "SensorModeInfo",
//                   "RFStrengthenSwitch", "ScreenState", "RestoreState", "DefaultConfig", "WinLock",
//                   "CurSideLightModel", "SideLightModelInfo", "AtmosphereLightModelInfo",
//                   "ChargeLightModelInfo", "SupportParameterInfo": a map answers as "DataMap",
//                   a list as "DataList".
//   by id           "DgLightModelInfo", "DgChargeLightModelInfo", "SingleDgLightModelInfo":
//                   {"<id>": reply data};
//                   "Macro": {"<id>": macro record}, which getMacroInfo lists too.
//   by layer, key   "KeyInfoList", "DPIKeyInfoList": {"<layer>": {"<KeyID>": {"KeyType", "KeyInfo"}}};
//                   "TriggerInfoList": {"<KeyID>": {trigger values}}.
//   plain values    "ModeText" (text), "FixedCustomLightNum", "ScreenLight", "KeyScanRate",
//   "SendPackageType",
//                   "CurrentDeviceId", "DeviceRF", "DeviceRFBuffer" (list), "DeviceArray" (list);
//                   hasScreen answers "ScreenInfo"."isScreen".
// A getter whose entry is missing answers its failure form.

namespace
{
QString entryName(const char *name)
{
    return QString::fromLatin1(name);
}

QVariantMap replyOf(const QVariant &data)
{
    if (data.userType() == QMetaType::QVariantMap)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataMap"), data}};
    if (data.userType() == QMetaType::QVariantList)
        return {{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), data}};
    return BaseDevice::unsupportedReply();
}

QVariantMap replyById(const VirtualDeviceState &d, const char *entry, int id)
{
    return replyOf(d.state.value(entryName(entry)).toMap().value(QString::number(id)));
}

// Unassigned keys answer type 0 with no details, as a device does for its factory layout.
QVariantMap keyListReply(const VirtualDeviceState &d, const char *entry, const QVariantList &keys, int layer)
{
    const auto it = d.state.constFind(entryName(entry));
    if (it == d.state.constEnd())
        return BaseDevice::unsupportedReply();
    const QVariantMap assigned = it->toMap().value(QString::number(layer)).toMap();
    QVariantList list;
    for (int i = 0; i < keys.size(); ++i) {
        const QVariantMap key = assigned.value(keys.at(i).toString()).toMap();
        list.append(
            QVariantMap{{QStringLiteral("ID"), i},
                        {QStringLiteral("KeyID"), keys.at(i).toInt()},
                        {QStringLiteral("KeyType"), key.value(QStringLiteral("KeyType"), 0)},
                        {QStringLiteral("KeyInfo"), key.value(QStringLiteral("KeyInfo"), QVariantMap())}});
    }
    return replyOf(list);
}

int plainInt(const VirtualDeviceState &d, const char *entry, int failure)
{
    const auto it = d.state.constFind(entryName(entry));
    return it == d.state.constEnd() ? failure : it->toInt();
}
} // namespace

#define VIRTUAL_STATE_READ(op, entry)                                                                        \
    QVariantMap VirtualDevice::op()                                                                          \
    {                                                                                                        \
        return call(QStringLiteral(#op), {}, BaseDevice::op(),                                               \
                    [](VirtualDeviceState &d) { return d.reply(QStringLiteral(entry)); });                   \
    }

VIRTUAL_STATE_READ(getTrendLightModelInfo, "TrendLightModelInfo")
VIRTUAL_STATE_READ(getCustomLightModelInfo, "CustomLightModelInfo")
VIRTUAL_STATE_READ(getCurLightModel, "CurLightModel")
VIRTUAL_STATE_READ(getBackLightSwitch, "BackLightSwitch")
VIRTUAL_STATE_READ(getRollerKeyInfoList, "RollerKeyInfoList")
VIRTUAL_STATE_READ(getPerformanceMode, "PerformanceMode")
VIRTUAL_STATE_READ(getWasdShake, "WasdShake")
VIRTUAL_STATE_READ(getConfigInfo, "ConfigInfo")
VIRTUAL_STATE_READ(getCurConfig, "CurConfig")
VIRTUAL_STATE_READ(getGlobalRTConfigID, "GlobalRTConfigID")
VIRTUAL_STATE_READ(getDPIListInfo, "DPIListInfo")
VIRTUAL_STATE_READ(getCurDPILevelInfo, "CurDPILevelInfo")
VIRTUAL_STATE_READ(getParameterListInfo, "ParameterListInfo")
VIRTUAL_STATE_READ(getDgCurLightModel, "DgCurLightModel")
VIRTUAL_STATE_READ(getDgLightSwitch, "DgLightSwitch")
VIRTUAL_STATE_READ(getDgLightMode, "DgLightMode")
VIRTUAL_STATE_READ(getImageName, "ImageName")
VIRTUAL_STATE_READ(getPlayOrderList, "PlayOrderList")
VIRTUAL_STATE_READ(getScreenTimeList, "ScreenTimeList")
VIRTUAL_STATE_READ(getScreenBackGround, "ScreenBackGround")
VIRTUAL_STATE_READ(getFwVersion, "FwVersion")
VIRTUAL_STATE_READ(getDgFWVersion, "DgFWVersion")
VIRTUAL_STATE_READ(getStationVersion, "StationVersion")
VIRTUAL_STATE_READ(getLightMcuVersion, "LightMcuVersion")
VIRTUAL_STATE_READ(getLowPowerSwitch, "LowPowerSwitch")
VIRTUAL_STATE_READ(getReturnRate, "ReturnRate")
VIRTUAL_STATE_READ(getSensorModeInfo, "SensorModeInfo")
VIRTUAL_STATE_READ(getRFStrengthenSwitch, "RFStrengthenSwitch")
VIRTUAL_STATE_READ(getScreenState, "ScreenState")
VIRTUAL_STATE_READ(getRestoreState, "RestoreState")
VIRTUAL_STATE_READ(getDefaultConfig, "DefaultConfig")
VIRTUAL_STATE_READ(getWinLock, "WinLock")
VIRTUAL_STATE_READ(getCurSideLightModel, "CurSideLightModel")
VIRTUAL_STATE_READ(getSideLightModelInfo, "SideLightModelInfo")
VIRTUAL_STATE_READ(getAtmosphereLightModelInfo, "AtmosphereLightModelInfo")
VIRTUAL_STATE_READ(getChargeLightModelInfo, "ChargeLightModelInfo")
VIRTUAL_STATE_READ(getSupportParameterInfo, "SupportParameterInfo")

#undef VIRTUAL_STATE_READ

QVariantMap VirtualDevice::getKeyInfoList(const QVariantList &keys, int layer)
{
    return call(
        QStringLiteral("getKeyInfoList"), {keys, layer}, BaseDevice::getKeyInfoList(keys, layer),
        [&keys, layer](VirtualDeviceState &d) { return keyListReply(d, "KeyInfoList", keys, layer); });
}

QVariantMap VirtualDevice::getDPIKeyInfoList(const QVariantList &keys, int layer)
{
    return call(
        QStringLiteral("getDPIKeyInfoList"), {keys, layer}, BaseDevice::getDPIKeyInfoList(keys, layer),
        [&keys, layer](VirtualDeviceState &d) { return keyListReply(d, "DPIKeyInfoList", keys, layer); });
}

QVariantMap VirtualDevice::getTriggerInfoList(const QVariantList &keys)
{
    return call(QStringLiteral("getTriggerInfoList"), {keys}, BaseDevice::getTriggerInfoList(keys),
                [&keys](VirtualDeviceState &d) {
                    const auto it = d.state.constFind(entryName("TriggerInfoList"));
                    if (it == d.state.constEnd())
                        return BaseDevice::unsupportedReply();
                    const QVariantMap byKey = it->toMap();
                    QVariantList list;
                    for (const QVariant &key : keys) {
                        QVariantMap values = byKey.value(key.toString()).toMap();
                        values.insert(QStringLiteral("KeyID"), key.toInt());
                        list.append(values);
                    }
                    return replyOf(list);
                });
}

int VirtualDevice::getFixedCustomLightNum()
{
    return call(QStringLiteral("getFixedCustomLightNum"), {}, BaseDevice::getFixedCustomLightNum(),
                [](VirtualDeviceState &d) { return plainInt(d, "FixedCustomLightNum", 0); });
}

QVariantMap VirtualDevice::getMacroInfo()
{
    return call(QStringLiteral("getMacroInfo"), {}, BaseDevice::getMacroInfo(), [](VirtualDeviceState &d) {
        const auto it = d.state.constFind(entryName("Macro"));
        if (it == d.state.constEnd())
            return BaseDevice::unsupportedReply();
        QMap<int, QVariant> byId; // the device lists its macros by slot
        const QVariantMap macros = it->toMap();
        for (auto m = macros.cbegin(); m != macros.cend(); ++m)
            byId.insert(m.key().toInt(),
                        QVariantMap{{QStringLiteral("ID"), m.key().toInt()},
                                    {QStringLiteral("Name"), m->toMap().value(QStringLiteral("Name"))}});
        return replyOf(QVariantList(byId.values()));
    });
}

QVariantMap VirtualDevice::getMacro(int id)
{
    return call(QStringLiteral("getMacro"), {id}, BaseDevice::getMacro(id), [id](VirtualDeviceState &d) {
        const QVariant macro = d.state.value(entryName("Macro")).toMap().value(QString::number(id));
        if (macro.userType() != QMetaType::QVariantMap)
            return BaseDevice::unsupportedReply();
        QVariantMap reply = macro.toMap();
        reply.insert(QStringLiteral("ID"), id);
        reply.insert(QStringLiteral("code"), 1);
        return reply;
    });
}

bool VirtualDevice::setWasdShake(int newWasdShake)
{
    return call(QStringLiteral("setWasdShake"), {newWasdShake}, BaseDevice::setWasdShake(newWasdShake),
                [newWasdShake](VirtualDeviceState &d) {
                    d.merge(entryName("WasdShake"), {{QStringLiteral("aShake"), newWasdShake},
                                                     {QStringLiteral("wShake"), newWasdShake},
                                                     {QStringLiteral("sShake"), newWasdShake},
                                                     {QStringLiteral("dShake"), newWasdShake}});
                    return true;
                });
}

bool VirtualDevice::inDemoMode()
{
    return call(QStringLiteral("inDemoMode"), {}, BaseDevice::inDemoMode(),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualDevice::exitDemoMode()
{
    return call(QStringLiteral("exitDemoMode"), {}, BaseDevice::exitDemoMode(),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualDevice::setCurConfig(int configId)
{
    return call(QStringLiteral("setCurConfig"), {configId}, BaseDevice::setCurConfig(configId),
                [configId](VirtualDeviceState &d) {
                    d.merge(entryName("CurConfig"), {{QStringLiteral("ConfigID"), configId}});
                    return true;
                });
}

// The identity the application gives a device (a station that shows the mouse it carries) lives in
// the information map, which every scenario load resets.
bool VirtualDevice::setDeviceInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setDeviceInfo"), {info}, BaseDevice::setDeviceInfo(info),
                [&info](VirtualDeviceState &d) {
                    static const char *const keys[] = {"DeviceName",    "DeviceType", "OldName",
                                                       "OldDeviceType", "Pid",        "DeviceRealName"};
                    for (const char *k : keys) {
                        const QString key = QString::fromLatin1(k);
                        if (info.contains(key))
                            d.info.insert(key, info.value(key));
                    }
                    bool typed = false;
                    const QString oldType = QStringLiteral("OldDeviceType");
                    if (d.info.contains(oldType) && (d.info.value(oldType).toInt(&typed) < 0 || !typed))
                        d.info.remove(oldType);
                    return true;
                });
}

bool VirtualDevice::setCurConfigID(int configId)
{
    return call(QStringLiteral("setCurConfigID"), {configId}, BaseDevice::setCurConfigID(configId),
                [configId](VirtualDeviceState &d) {
                    d.merge(entryName("CurConfig"), {{QStringLiteral("ConfigID"), configId}});
                    return true;
                });
}

// Names come from the "ConfigInfo" list that getConfigInfo answers.
QString VirtualDevice::getConfigName(int id)
{
    return call(QStringLiteral("getConfigName"), {id}, BaseDevice::getConfigName(id),
                [id](VirtualDeviceState &d) {
                    for (const QVariant &entry : d.state.value(entryName("ConfigInfo")).toList()) {
                        const QVariantMap config = entry.toMap();
                        if (config.value(QStringLiteral("ID")).toInt() == id)
                            return config.value(QStringLiteral("Name")).toString();
                    }
                    return QStringLiteral("");
                });
}

QVariantMap VirtualDevice::getDeviceParameter()
{
    return call(QStringLiteral("getDeviceParameter"), {}, BaseDevice::getDeviceParameter(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("DeviceParameter")); });
}

// Unlike the other reads, this one answers its code as text.
QVariantMap VirtualDevice::getMousePid()
{
    return call(QStringLiteral("getMousePid"), {}, BaseDevice::getMousePid(), [](VirtualDeviceState &d) {
        QVariantMap reply = d.reply(QStringLiteral("MousePid"));
        if (reply.value(QStringLiteral("code")).toInt() == 1)
            reply.insert(QStringLiteral("code"), QStringLiteral("1"));
        return reply;
    });
}

bool VirtualDevice::initScreen()
{
    return call(QStringLiteral("initScreen"), {}, BaseDevice::initScreen(),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualDevice::initWirelessKeyboard()
{
    return call(QStringLiteral("initWirelessKeyboard"), {}, BaseDevice::initWirelessKeyboard(),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualDevice::enterConfigMode()
{
    return call(QStringLiteral("enterConfigMode"), {}, BaseDevice::enterConfigMode(),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualDevice::exitConfigMode()
{
    return call(QStringLiteral("exitConfigMode"), {}, BaseDevice::exitConfigMode(),
                [](VirtualDeviceState &) { return true; });
}

bool VirtualDevice::setGlobalRTConfigID(int id)
{
    return call(QStringLiteral("setGlobalRTConfigID"), {id}, BaseDevice::setGlobalRTConfigID(id),
                [id](VirtualDeviceState &d) {
                    d.merge(entryName("GlobalRTConfigID"), {{QStringLiteral("ID"), id}});
                    return true;
                });
}

QVariantMap VirtualDevice::getDgLightModelInfo(int id)
{
    return call(QStringLiteral("getDgLightModelInfo"), {id}, BaseDevice::getDgLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "DgLightModelInfo", id); });
}

QVariantMap VirtualDevice::getDgChargeLightModelInfo(int id)
{
    return call(QStringLiteral("getDgChargeLightModelInfo"), {id}, BaseDevice::getDgChargeLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "DgChargeLightModelInfo", id); });
}

QVariantMap VirtualDevice::getSingleDgLightModelInfo(int id)
{
    return call(QStringLiteral("getSingleDgLightModelInfo"), {id}, BaseDevice::getSingleDgLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "SingleDgLightModelInfo", id); });
}

QVector<quint32> VirtualDevice::getDeviceRFBuffer(int count)
{
    // Journaled as a list of numbers; the device answers at most count values.
    const QVariantList values =
        call(QStringLiteral("getDeviceRFBuffer"), {count}, QVariantList(), [count](VirtualDeviceState &d) {
            return d.state.value(entryName("DeviceRFBuffer")).toList().mid(0, qMax(count, 0));
        });
    QVector<quint32> buffer;
    for (const QVariant &v : values)
        buffer.append(v.toUInt());
    return buffer;
}

QVector<qint32> VirtualDevice::getDeviceArray()
{
    const QVariantList values =
        call(QStringLiteral("getDeviceArray"), {}, QVariantList(),
             [](VirtualDeviceState &d) { return d.state.value(entryName("DeviceArray")).toList(); });
    QVector<qint32> array;
    for (const QVariant &v : values)
        array.append(v.toInt());
    return array;
}

int VirtualDevice::getCurrentDeviceId()
{
    return call(QStringLiteral("getCurrentDeviceId"), {}, BaseDevice::getCurrentDeviceId(),
                [](VirtualDeviceState &d) { return plainInt(d, "CurrentDeviceId", -1); });
}

quint32 VirtualDevice::getDeviceRF()
{
    return call(QStringLiteral("getDeviceRF"), {}, BaseDevice::getDeviceRF(),
                [](VirtualDeviceState &d) { return d.state.value(entryName("DeviceRF")).toUInt(); });
}

bool VirtualDevice::hasScreen()
{
    return call(QStringLiteral("hasScreen"), {}, BaseDevice::hasScreen(), [](VirtualDeviceState &d) {
        return d.state.value(entryName("ScreenInfo")).toMap().value(QStringLiteral("isScreen")).toBool();
    });
}

int VirtualDevice::getScreenLight()
{
    return call(QStringLiteral("getScreenLight"), {}, BaseDevice::getScreenLight(),
                [](VirtualDeviceState &d) { return plainInt(d, "ScreenLight", -1); });
}

int VirtualDevice::getKeyScanRate()
{
    return call(QStringLiteral("getKeyScanRate"), {}, BaseDevice::getKeyScanRate(),
                [](VirtualDeviceState &d) { return plainInt(d, "KeyScanRate", -1); });
}

int VirtualDevice::getSendPackageType()
{
    return call(QStringLiteral("getSendPackageType"), {}, BaseDevice::getSendPackageType(),
                [](VirtualDeviceState &d) { return plainInt(d, "SendPackageType", -1); });
}

QString VirtualDevice::getModeText()
{
    return call(QStringLiteral("getModeText"), {}, BaseDevice::getModeText(),
                [](VirtualDeviceState &d) { return d.state.value(entryName("ModeText")).toString(); });
}
