// The export task lists: every supported setting of a keyboard or mouse, one device read each.
#include "platform/tolvodevice/basedevice.h"

#include "core/devicereply.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "tasks/taskslog.h"
#include "tasks/transfersupport.h"

#include <QDebug>
#include <QJsonArray>

using transfer::failed;
using transfer::logLine;
using transfer::SupportMap;

namespace
{

using DevicePtr = QSharedPointer<BaseDevice>;
using PlainRead = QVariantMap (BaseDevice::*)();

// Decodes as UTF-8 because the task descriptions hold Chinese characters; a Latin-1 conversion
// would turn each of their bytes into a character of its own.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds one list; every task holds its own copy of the support map and of the device pointer.
class ExportList
{
public:
    // The runner is kept by reference and has to outlive this object. The two init methods create
    // the list as a local variable, so it is gone when they return, and no task may hold a pointer
    // into it.
    ExportList(TaskInitializer &runner, DevicePtr device, SupportMap support)
        : m_runner(runner), m_device(std::move(device)), m_support(std::move(support))
    {
    }

    // Hands the runner two callbacks: one answers whether the device has at least one of the
    // flags, the other does the read. Neither is called by this method itself.
    void add(const char *key, const char *description, QStringList flags, std::function<QVariantMap()> read)
    {
        // Naming m_support inside the lambda would capture this, a pointer that dangles once the
        // init method has returned. The local copy travels with the task instead.
        const SupportMap support = m_support;
        m_runner.addReadTask(
            text(key), text(description), [support, flags] { return support.anyOf(flags); }, std::move(read));
    }

    // Logs the task's line, calls one device operation and passes its reply on, whatever its "code".
    void addPlain(const char *key, const char *description, const char *flag, PlainRead op, const char *log)
    {
        // The copied shared pointer keeps the device object alive for as long as the task exists.
        const DevicePtr device = m_device;
        const QString line = text(log);
        // The single flag becomes a one-element list, so add's any-of test is then a test of just
        // this flag. Only device operations without arguments that return a map fit PlainRead; the
        // other reads go through add with a lambda.
        add(key, description, {text(flag)}, [device, op, line] {
            logLine(line);
            return ((*device).*op)();
        });
    }

    const DevicePtr &device() const { return m_device; }
    const SupportMap &support() const { return m_support; }

private:
    TaskInitializer &m_runner;
    DevicePtr m_device;
    SupportMap m_support;
};

// Static effects are read one by one for their per-key colours.
QVariantMap readCustomLight(BaseDevice &device)
{
    logLine(QStringLiteral("Reading customLight..."));
    // This first call only lists the effects; the colours of the Type 1 entries need one further
    // call each.
    const QVariantMap info = device.getCustomLightModelInfo();
    // The failed reply is returned as it came, so the caller still gets the device's own code.
    if (failed(info)) {
        logLine(QStringLiteral("getCustomLightModelInfo error"));
        return info;
    }
    // A reply without "DataList" gives an empty list here and ends in the empty map below, not in
    // an error.
    const QVariantList effects = info.value(QStringLiteral("DataList")).toList();
    if (effects.isEmpty())
        return {};
    QVariantList out;
    for (const QVariant &item : effects) {
        const QVariantMap effect = item.toMap();
        // Only Type 1 has per-key colours to fetch. With the entries {ID 3, Type 1} and {ID 4,
        // Type 2}, getCustomLightModel(3) is called and the second entry is copied unchanged. The
        // order of the list is kept, and a missing Type counts as 0 and is copied too.
        if (effect.value(QStringLiteral("Type")).toInt() != 1) {
            out.append(item);
            continue;
        }
        QVariantMap solid = device.getCustomLightModel(effect.value(QStringLiteral("ID")).toInt());
        // One unreadable effect ends the read; the effects gathered in out so far are dropped.
        if (failed(solid)) {
            logLine(QStringLiteral("getCustomLightModel solid error"));
            return solid;
        }
        // The detail reply is the base, and these four fields are then taken from the list entry,
        // replacing values of the same name. The insertion has to follow the failure test, which
        // looks at the reply as the device gave it.
        solid.insert(QStringLiteral("ID"), effect.value(QStringLiteral("ID")).toInt());
        solid.insert(QStringLiteral("Type"), effect.value(QStringLiteral("Type")).toInt());
        solid.insert(QStringLiteral("Name"), effect.value(QStringLiteral("Name")).toString());
        solid.insert(QStringLiteral("Brightness"), effect.value(QStringLiteral("Brightness")).toInt());
        out.append(solid);
    }
    // Only "DataList" is passed on; other fields of the first reply, its code included, are left
    // out.
    return {{QStringLiteral("DataList"), out}};
}

// A macro whose detail cannot be read fails the whole read with the device's reply, so that an
// upload copy never silently goes without the macros.
QVariantMap readMacroList(BaseDevice &device)
{
    logLine(QStringLiteral("Reading macorInfo..."));
    const QVariantMap info = device.getMacroInfo();
    if (failed(info)) {
        logLine(QStringLiteral("getMacroInfo error"));
        return info;
    }
    const QVariantList macros = info.value(QStringLiteral("DataList")).toList();
    // A device without macros yields an empty map, which differs from the failure reply returned
    // above.
    if (macros.isEmpty())
        return {};
    QVariantList out;
    for (const QVariant &item : macros) {
        const QVariantMap entry = item.toMap();
        // The list entry supplies just the ID for this call and the name added below; everything
        // else about the macro comes from getMacro.
        QVariantMap macro = device.getMacro(entry.value(QStringLiteral("ID")).toInt());
        if (failed(macro)) {
            logLine(QStringLiteral("getMacro error"));
            return macro;
        }
        // Set after the failure test, so a failure reply goes back without an added name. The name
        // from the list wins over one in the detail reply.
        macro.insert(QStringLiteral("Name"), entry.value(QStringLiteral("Name")));
        out.append(macro);
    }
    return {{QStringLiteral("DataList"), out}};
}

// Every layer of the profile's hierarchy, each asked for all keys of all layout rows.
QVariantMap readKeyboardKeys(BaseDevice &device, const QString &deviceName)
{
    logLine(QStringLiteral("Reading keyListInfo..."));
    QJsonObject profile;
    QString error;
    // The keys to ask for come from the profile and not from the device, so without a readable
    // profile the method stops before any device call.
    if (!transfer::readProfile(deviceName, &profile, &error)) {
        logLine(QStringLiteral("error:") + error);
        return {};
    }
    // The rows are flattened into one list in reading order: rows holding keys 1, 2 and then 3
    // give the list 1, 2, 3. Rows that are not arrays and items that are not objects are skipped.
    QVariantList keys;
    for (const QJsonValue &row : profile.value(QStringLiteral("layout")).toArray()) {
        if (!row.isArray())
            continue;
        for (const QJsonValue &item : row.toArray()) {
            if (item.isObject())
                keys.append(item.toObject().value(QStringLiteral("key")).toInt());
        }
    }
    // Stops here so that the device is not asked for an empty set of keys.
    if (keys.isEmpty()) {
        logLine(QStringLiteral("layoutKeyList is empty, no keys parsed from layout json"));
        return {};
    }
    QVariantMap layers;
    const QJsonArray names = profile.value(QStringLiteral("keyboardLayoutHierarchy")).toArray();
    // The position in "keyboardLayoutHierarchy" is the layer number sent to the device, so the
    // order of the names in the profile matters: the first name is read as layer 0, the second as
    // layer 1.
    for (int layer = 0; layer < names.size(); ++layer) {
        const QString name = names.at(layer).toString();
        logLine(name);
        const QVariantMap reply = device.getKeyInfoList(keys, layer);
        // One failed layer discards the layers already read. Unlike readMacroList, the result is
        // then an empty map and not the device's reply.
        if (failed(reply))
            return {};
        // The layer's name is the key of its reply, so two layers with the same name would leave
        // only the later one. The map sorts by name and does not keep the profile's order.
        layers.insert(name, reply);
    }
    return layers;
}

// The mouse profile's "layout" is one flat array of buttons, with no rows as on the keyboard, and
// a single layer is read.
QVariantMap readMouseKeys(BaseDevice &device, const QString &deviceName)
{
    logLine(QStringLiteral("Reading keyListInfo..."));
    QJsonObject profile;
    if (!transfer::readProfile(deviceName, &profile))
        return {};
    QVariantList keys;
    for (const QJsonValue &item : profile.value(QStringLiteral("layout")).toArray()) {
        const QJsonObject button = item.toObject();
        // toObject gives an empty object for an item of another type. Buttons without a "key" are
        // left out, because a missing key would otherwise be asked for as key 0.
        if (item.isObject() && button.contains(QStringLiteral("key")))
            keys.append(button.value(QStringLiteral("key")).toInt());
    }
    // Layer 0 is the one layer asked for. The reply is passed on unchecked, so a failure keeps the
    // device's code here, whereas readKeyboardKeys replaces it with an empty map.
    return device.getKeyInfoList(keys, 0);
}

// A flat map of rates: the one "returnRate" for up to four report rates, else whichever of the
// wired, wireless and current rates the device gave.
QVariantMap readMouseReturnRate(BaseDevice &device, const SupportMap &support)
{
    logLine(QStringLiteral("Reading return rate..."));
    const QVariantMap reply = device.getReturnRate();
    // A reply counts as good only under the CodeOne rule; anything else becomes an empty map,
    // without the device's code.
    if (!DeviceReply::ok(reply, DeviceReply::Success::CodeOne))
        return {};
    // The number of rates comes from the support map, not from the reply, and alone decides the
    // shape of the result.
    const int rates = support.list(QStringLiteral("reportList")).size();
    logLine(QStringLiteral("supportMap.value(reportList).toList().count(): %1").arg(rates));
    const QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
    // With four rates or fewer the result always has exactly one entry, 0 if the device gave no
    // "ReturnRate". From five rates on it has between zero and three entries.
    if (rates <= 4)
        return {{QStringLiteral("returnRate"), data.value(QStringLiteral("ReturnRate")).toInt()}};
    QVariantMap result;
    // The left name goes into the result, the right one is looked up in the device's reply. The
    // left names are also the keys that writeMouseReturnRate in the import tasks reads, so a
    // change here has to be made there too.
    const QPair<const char *, const char *> names[] = {{"wiredReturnRate", "WiredReturnRate"},
                                                       {"wirelessReturnRate", "WirelessReturnRate"},
                                                       {"returnRate", "ReturnRate"}};
    for (const auto &name : names) {
        // The test keeps a rate the device did not give out of the result; without it the rate
        // would appear as 0.
        if (data.contains(text(name.second)))
            result.insert(text(name.first), data.value(text(name.second)).toInt());
    }
    return result;
}

QVariantMap readSensorModes(BaseDevice &device)
{
    logLine(QStringLiteral("Reading sensorModeInfo..."));
    const QVariantMap reply = device.getSensorModeInfo();
    // A failed reply is swapped for an empty map, so its code does not reach the caller; a good
    // reply is passed on whole.
    return failed(reply) ? QVariantMap() : reply;
}

// The two reads that answer a plain number, -1 for failure.
QVariantMap readNumber(BaseDevice &device, int (BaseDevice::*op)(), const char *field, const char *log)
{
    logLine(text(log));
    const int value = (device.*op)();
    // Only -1 stands for failure; 0 is an ordinary value and is exported.
    if (value == -1)
        return {};
    // The bare number is put into a "DataMap", the nesting that the return-rate reply also has. A
    // scan rate of 2 becomes {"DataMap": {"KeyScanRate": 2}}.
    return {{QStringLiteral("DataMap"), QVariantMap{{text(field), value}}}};
}

} // namespace

// Fills the runner with the keyboard's read tasks. Tasks are added for unsupported settings as
// well; each carries its own flag test. The device pointer must be set beforehand, since it is
// dereferenced at once for the support map.
void ReadDataHandler::initKeyboardReadTaskList()
{
    const DevicePtr device = m_transfer.device;
    // Copied so that the key task does not look into m_transfer later, when the cached name may be
    // another one.
    const QString deviceName = m_transfer.cache.deviceName;
    // The support map is read once and copied into each task, so later changes to it do not reach
    // tasks already added.
    ExportList list(m_runner, device, transfer::readSupportMap(*device));
    qCDebug(lcTasks).noquote() << "keyboard supportMap: " << list.support().map();

    list.addPlain("CurFWVersion", "固件版本", "supCurFwVersion", &BaseDevice::getFwVersion,
                  "Reading firmware version...");
    // The dongle task is added only for a wireless connection; this is decided now, when the list
    // is built, and not when the task runs.
    if (m_transfer.cache.connectType == QLatin1String("wireless"))
        list.addPlain("CurDongleVersion", "接收器固件版本", "supCurDongleFwVersion",
                      &BaseDevice::getDgFWVersion, "Reading dongle firmware verion...");
    list.addPlain("sleepTime", "休眠时间", "supSleepTime", &BaseDevice::getSleepTime, "Reading sleepTime...");
    list.addPlain("performanceMode", "性能模式", "supPerformanceMode", &BaseDevice::getPerformanceMode,
                  "Reading performanceMode...");
    list.addPlain("returnRate", "回报率", "supReturnRate", &BaseDevice::getReturnRate,
                  "Reading returnRate...");
    list.addPlain("curLightModel", "当前灯效模式", "supCurLightModel", &BaseDevice::getCurLightModel,
                  "Reading curLightModel...");
    list.addPlain("trendLightModelInfo", "动态灯效模式信息", "supTrendLightModeInfo",
                  &BaseDevice::getTrendLightModelInfo, "Reading trendLightModeInfo...");
    // Needs several device calls, so it cannot go through addPlain; the lambda's copy of the
    // pointer keeps the device alive.
    list.add("customLight", "自定义灯效模式详细信息", {QStringLiteral("supCustomLight")},
             [device] { return readCustomLight(*device); });
    list.addPlain("backLightSwitch", "背光灯开关", "supBackLightSwitch", &BaseDevice::getBackLightSwitch,
                  "Reading backLightSwitch...");
    list.addPlain("otherLightSwitch", "其他灯效开关信息（充电灯、氛围灯、侧灯）", "supOtherLightSwitch",
                  &BaseDevice::getOtherLightSwitch, "Reading otherLightSwitch...");
    list.addPlain("CurSideLightModel", "侧边灯当前灯效模式", "supCurSideLightModel",
                  &BaseDevice::getCurSideLightModel, "Reading CurSideLightModel...");
    list.addPlain("chargeLightModelInfo", "充电灯效模式信息", "supChargeLightModelInfo",
                  &BaseDevice::getChargeLightModelInfo, "Reading chargeLightModelInfo...");
    list.addPlain("atmosphereLightModelInfo", "氛围灯效模式信息", "supAtmosphereLightModelInfo",
                  &BaseDevice::getAtmosphereLightModelInfo, "Reading atmosphereLightModelInfo...");
    list.addPlain("sideLightModelInfo", "侧灯模式信息", "supSideLightModeInfo",
                  &BaseDevice::getSideLightModelInfo, "Reading sideLightModelInfo...");
    list.add("key", "按键功能", {QStringLiteral("supKey")},
             [device, deviceName] { return readKeyboardKeys(*device, deviceName); });
    list.addPlain("globalRTConfigID", "全局RT配置ID", "supGlobalRTConfigID", &BaseDevice::getGlobalRTConfigID,
                  "Reading globalRTConfigID...");
    // The cast fixes the signature without arguments, which addPlain requires.
    list.addPlain("triggerInfoList", "触发参数列表", "supTriggerInfoList",
                  static_cast<PlainRead>(&BaseDevice::getTriggerInfoList), "Reading triggerInfoList...");
    // The keyboard exports macros on "supMacro" alone.
    list.add("macro", "宏", {QStringLiteral("supMacro")}, [device] { return readMacroList(*device); });

    qCDebug(lcTasks).noquote() << m_runner.taskCount() << "keyboard tasks added to queue.\n";
}

// Works like the keyboard list, with the mouse's own settings and the mouse variants of the key
// and return-rate reads.
void ReadDataHandler::initMouseReadTaskList()
{
    const DevicePtr device = m_transfer.device;
    const QString deviceName = m_transfer.cache.deviceName;
    // Held in a variable of its own because the return-rate task needs the map as well, to count
    // the entries of "reportList".
    const SupportMap support = transfer::readSupportMap(*device);
    ExportList list(m_runner, device, support);

    list.addPlain("CurFWVersion", "固件版本", "supCurFwVersion", &BaseDevice::getFwVersion,
                  "Reading firmware version...");
    if (m_transfer.cache.connectType == QLatin1String("wireless"))
        list.addPlain("CurDongleVersion", "接收器固件版本", "supCurDongleFwVersion",
                      &BaseDevice::getDgFWVersion, "Reading dongle firmware verion...");
    list.addPlain("dpi", "DPI", "supDPIList", &BaseDevice::getDPIListInfo, "Reading DPI List...");
    list.add("returnRate", "回报率", {QStringLiteral("supReturnRate")},
             [device, support] { return readMouseReturnRate(*device, support); });
    // One device call returns all these parameters together, so support for any one of the nine is
    // enough to make the read worthwhile.
    list.add("parameter", "参数列表信息",
             {QStringLiteral("supGlassOver"), QStringLiteral("supMotionSync"),
              QStringLiteral("supBtnPressDelay"), QStringLiteral("supBtnLiftDelay"),
              QStringLiteral("supSleepTime"), QStringLiteral("supLinear"), QStringLiteral("supRipple"),
              QStringLiteral("supSensorAngle"), QStringLiteral("supSilentHeight")},
             [device] {
                 logLine(QStringLiteral("Reading parameterListInfo..."));
                 return device->getParameterListInfo();
             });
    // Either macro flag is enough on a mouse, while the keyboard list asks for "supMacro" alone.
    list.add("macro", "宏信息", {QStringLiteral("supMacro"), QStringLiteral("supMulMacro")},
             [device] { return readMacroList(*device); });
    list.add("key", "按键信息", {QStringLiteral("supKey")},
             [device, deviceName] { return readMouseKeys(*device, deviceName); });
    list.add("rateVariantList", "回报率和模式的映射列表", {QStringLiteral("supSensorMode")},
             [device] { return readSensorModes(*device); });
    list.addPlain("rfStrength", "rf强化开关状态", "supRFStrengthenSwitch", &BaseDevice::getRFStrengthenSwitch,
                  "Reading rfStrengthenSwitch...");
    list.addPlain("SwitchState", "省电模式开关标志", "supLowPowerSwitch", &BaseDevice::getLowPowerSwitch,
                  "Reading lowPowerSwitch...");
    list.addPlain("lightModelInfo", "鼠标灯光信息", "supCurLightModel", &BaseDevice::getCurLightModel,
                  "Reading curLightModel...");
    list.addPlain("wireless8KSwitch", "无线8K开关标志", "supWireless8KSwitch", &BaseDevice::getReturnRate,
                  "Reading wireless8KSwitch...");
    // This operation returns an int and not a map, so it does not fit PlainRead; readNumber builds
    // the map around the value.
    list.add("keyScanRate", "按键扫码率", {QStringLiteral("supKeyScanRate")}, [device] {
        return readNumber(*device, &BaseDevice::getKeyScanRate, "KeyScanRate", "Reading keyScanRate...");
    });
    list.add("sendPackageType", "RF发包类型", {QStringLiteral("supSendPackageType")}, [device] {
        return readNumber(*device, &BaseDevice::getSendPackageType, "SendPackageType",
                          "Reading sendPackageType...");
    });

    qCDebug(lcTasks).noquote() << m_runner.taskCount() << "tasks added to queue.\n";
}
