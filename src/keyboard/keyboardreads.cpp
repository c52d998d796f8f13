/*
 * Defines the device calls that the keyboard pages can hand to the task engine. Each constant
 * joins a number, a name, a rule, the names of its parameters and a function that runs with the
 * device. Simple getters are built by plain and return the device's reply as it is; commands are
 * built by command and return an empty value. The settings block instead runs several getters in
 * one task and merges their answers into one map. The constants are built during static
 * initialisation, so static initialisers in other source files must not rely on them.
 */
#include "keyboard/keyboardreads.h"

#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/taskslog.h"

#include <QDebug>

namespace
{

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The library's getters answer "code" 1 on success.
bool succeeded(const QVariantMap &reply)
{
    return DeviceReply::ok(reply, DeviceReply::Success::CodeOne);
}

// A failed reply gives an empty string, so the settings block still carries the key and its reader
// sees an unknown version as empty text.
QString versionOf(const QVariantMap &reply)
{
    return succeeded(reply) ? DeviceReply::dataMap(reply).value(key("Version")).toString() : QString();
}

QString versionSecOf(const QVariantMap &reply)
{
    return succeeded(reply) ? DeviceReply::dataMap(reply).value(key("VersionSec")).toString() : QString();
}

// One device call whose answer is the reply.
template <typename Call> TaskKind plain(int id, const char *name, TaskRule rule, Call call)
{
    // The empty braces say that the task takes no parameters. The call is captured by value
    // because the task kind outlives this function.
    return {id, key(name), rule, {}, [call](TaskCall &c) { return QVariant(call(*c.device())); }};
}

TaskRule latestOnly()
{
    TaskRule r;
    r.setsLatest = true;
    return r;
}

// Differs from latestOnly in this one flag; the other fields stay as they are there.
TaskRule latestWithheld()
{
    TaskRule r = latestOnly();
    r.withholdWhenStale = true;
    return r;
}

// Asks the device for one group of facts after another. A failed getter leaves an empty string or
// 0 under its key rather than ending the task, so one refused call does not lose the rest. Some
// keys exist only for certain models or connections.
QVariant settingsBlock(TaskCall &call)
{
    BaseDevice &device = *call.device();
    const DeviceFacts &facts = call.facts();
    QVariantMap block;

    const QVariantMap fw = device.getFwVersion();
    block.insert(key("CurFWVersion"), versionOf(fw));
    block.insert(key("CurTransparentVersion"), versionSecOf(fw));

    // These models report the light controller's version in place of the second firmware version.
    if (facts.deviceName == QLatin1String("Y45") || facts.deviceName == QLatin1String("Y32")) {
        // The insert below replaces the second firmware version stored above. If this call fails,
        // that entry becomes empty and does not fall back to the earlier value.
        const QVariantMap light = device.getLightMcuVersion();
        QString pid;
        if (succeeded(light)) {
            pid = DeviceReply::dataMap(light).value(key("Pid")).toString();
            // A reported Pid of "0" is replaced by a fixed one; after a failed call the Pid stays
            // empty instead.
            if (pid == QLatin1String("0"))
                pid = QStringLiteral("23369");
        }
        block.insert(key("CurTransparentVersion"), versionOf(light));
        block.insert(key("LightMCUPid"), pid);
    }

    // The receiver's two versions are added for wireless connections only, so with other
    // connection types these keys are absent from the block.
    if (facts.connectType == QLatin1String("wireless")) {
        const QVariantMap receiver = device.getDgFWVersion();
        block.insert(key("CurDongleVersion"), versionOf(receiver));
        block.insert(key("CurDongleTransVersion"), versionSecOf(receiver));
    }

    // The first name matches as part of a longer device name, the second only exactly.
    if (facts.deviceName.contains(QLatin1String("N200diy")) || facts.deviceName == QLatin1String("Y45 Air")) {
        const QVariantMap rate = device.getReturnRate();
        int usbReport = 0;
        // "wired" selects the wired rate and every other connection type the wireless one. A
        // failed call reports 0.
        if (succeeded(rate)) {
            const char *rateKey =
                facts.connectType == QLatin1String("wired") ? "WiredReturnRate" : "WirelessReturnRate";
            usbReport = DeviceReply::dataMap(rate).value(key(rateKey)).toInt();
        }
        block.insert(key("UsbReport"), usbReport);
    }

    const QVariantMap sleep = device.getSleepTime();
    block.insert(key("SleepTime"),
                 succeeded(sleep) ? DeviceReply::dataMap(sleep).value(key("SleepTime")).toInt() : 0);
    return block;
}

// Unlike the tasks built by command, this write returns a reply: true when the device took the ID,
// false after logging the refusal. The travel manager's preset handling depends on that answer.
QVariant writeGlobalRt(TaskCall &call)
{
    const int id = call.value("ID").toInt();
    if (call.device()->setGlobalRTConfigID(id))
        return true;
    qCCritical(lcTasks).noquote()
        << QStringLiteral("ReadDataHandler::setGlobalRTConfigID refused %1").arg(id);
    return false;
}

// A command: one device call and no reply.
template <typename Call>
TaskKind command(int id, const char *name, bool setsLatest, Call call, QStringList keys = {})
{
    // The empty QVariant stands for no reply, so a result of the device call is not passed on. The
    // parameter names are moved in, as the argument is this function's own copy.
    return {id, key(name), TaskRules::command(setsLatest), std::move(keys), [call](TaskCall &c) {
                call(c);
                return QVariant();
            }};
}

} // namespace

namespace KeyboardReads
{

// Written out in full because plain has no place for parameter names. The name listed here must
// match the one read in the function. The header's extern declarations give these constants
// external linkage; a const at namespace scope would otherwise be local to this source file.
const TaskKind triggerList{
    1, key("ReadTriggerInfoList"), TaskRules::latestRead(), {key("Keylist")}, [](TaskCall &c) {
        return QVariant(c.device()->getTriggerInfoList(c.value("Keylist").toList()));
    }};
const TaskKind dynamicLights = plain(2, "ReadDynamicLightList", TaskRules::latestRead(),
                                     [](BaseDevice &d) { return d.getTrendLightModelInfo(); });
const TaskKind fixedLights =
    plain(3, "ReadFixedLightList", latestOnly(), [](BaseDevice &d) { return d.getCustomLightModelInfo(); });
const TaskKind performanceMode = plain(7, "ReadPerformanceMode", TaskRules::latestRead(),
                                       [](BaseDevice &d) { return d.getPerformanceMode(); });
// The leading :: is needed: inside this namespace the bare name means the constant being defined,
// not the function above.
const TaskKind settingsBlock{8, key("ReadKBSetInfoList"), TaskRules::latestBlock(), {}, &::settingsBlock};
const TaskKind inDemoMode = command(9, "InDemoMode", false, [](TaskCall &c) { c.device()->inDemoMode(); });
const TaskKind exitDemoMode =
    command(10, "ExitDemoMode", false, [](TaskCall &c) { c.device()->exitDemoMode(); });
// The new value travels as the parameter "NewWasdShake", which has to be spelled alike in the
// function and in the list after it.
const TaskKind writeWasdShake = command(
    12, "WriteWASDShake", false,
    [](TaskCall &c) { c.device()->setWasdShake(c.value("NewWasdShake").toInt()); }, {key("NewWasdShake")});
// The one read here whose rule also sets withholdWhenStale.
const TaskKind wasdShake =
    plain(13, "ReadWASDShake", latestWithheld(), [](BaseDevice &d) { return d.getWasdShake(); });
const TaskKind remapConfig =
    plain(15, "ReadRemapConfig", TaskRules::latestRead(), [](BaseDevice &d) { return d.getConfigInfo(); });
const TaskKind curLightModel = plain(18, "ReadCurLightModel", TaskRules::latestRead(),
                                     [](BaseDevice &d) { return d.getCurLightModel(); });
const TaskKind customLightCount = plain(19, "ReadFixedCustomLightNum", TaskRules::latestRead(),
                                        [](BaseDevice &d) { return d.getFixedCustomLightNum(); });
const TaskKind globalRtConfig = plain(26, "ReadGlobalRTConfigID", TaskRules::latestRead(),
                                      [](BaseDevice &d) { return d.getGlobalRTConfigID(); });
// Built by hand because command would drop the true or false that writeGlobalRt returns. The ::
// again picks the function over the constant.
const TaskKind writeGlobalRt{
    27, key("WriteGlobalRTConfigID"), TaskRules::command(true), {key("ID")}, &::writeGlobalRt};
const TaskKind backlightSwitch = plain(38, "ReadBacklightSwitch", TaskRules::latestRead(),
                                       [](BaseDevice &d) { return d.getBackLightSwitch(); });
const TaskKind rollerKeys = plain(40, "ReadRollerKeyInfoList", TaskRules::latestRead(),
                                  [](BaseDevice &d) { return d.getRollerKeyInfoList(); });

} // namespace KeyboardReads
