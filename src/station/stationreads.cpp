/*
 * Defines the read tasks of the station and light pages. Each task joins a number, a name, a rule,
 * the parameter names it takes and a function that makes the device calls and returns the reply as
 * a QVariant. Simple reads are built by one template, while the light reads pick a getter by
 * "LightType" and the settings read gathers several replies into one map. The constants are built
 * during static initialisation, so static objects in other source files must not rely on them
 * being ready.
 */
#include "station/stationreads.h"

#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{

// Takes plain Latin-1 literals; fromLatin1 would garble UTF-8 text outside ASCII.
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The library's getters answer "code" 1 on success.
bool succeeded(const QVariantMap &reply)
{
    return DeviceReply::ok(reply, DeviceReply::Success::CodeOne);
}

// Builds a task without parameters from a callable that takes the device. The callable is captured
// by copy because the task outlives the expression that made it. The device pointer is
// dereferenced unchecked, so the task must run with a device present.
template <typename Call> TaskKind plain(int id, const char *name, Call call)
{
    return {id, key(name), TaskRules::latestRead(), {}, [call](TaskCall &c) {
                return QVariant(call(*c.device()));
            }};
}

// A "LightType" that does not convert to a number reads as 0 and so asks for the light itself.
// Values outside 0 to 2 return an empty map without a device read.
QVariant curLightModel(TaskCall &call)
{
    BaseDevice &device = *call.device();
    switch (call.value("LightType").toInt()) {
    case 0:
        return device.getDgCurLightModel();
    case 1: {
        // The switch reply lacks the mode and on/off state, which only the light mode reply has right.
        const QVariantMap mode = device.getDgCurLightModel().value(key("DataMap")).toMap();
        // The switch reply is the base of the result, so its "code" decides whether the whole read
        // counts as successful. Only "Mode" and "ONOFF" are overwritten; both become 0 when the
        // mode reply carries no "DataMap".
        QVariantMap result = device.getDgLightSwitch();
        QVariantMap data = result.value(key("DataMap")).toMap();
        data.insert(key("Mode"), mode.value(key("Mode")).toInt());
        data.insert(key("ONOFF"), mode.value(key("ONOFF")).toInt());
        // value() returned a copy of the inner map, so the edited copy must be put back or both
        // changes are lost.
        result.insert(key("DataMap"), data);
        return result;
    }
    case 2:
        return device.getDgLightMode();
    default:
        return QVariantMap();
    }
}

// "LightType" picks the getter and "ID" is passed on: ID 5 with type 1 calls
// getDgChargeLightModelInfo(5). Type 2, though known to curLightModel, has no model info here and
// gives an empty map.
QVariant lightModelInfo(TaskCall &call)
{
    const int id = call.value("ID").toInt();
    switch (call.value("LightType").toInt()) {
    case 0:
        return call.device()->getDgLightModelInfo(id);
    case 1:
        return call.device()->getDgChargeLightModelInfo(id);
    default:
        return QVariantMap();
    }
}

// Makes up to four device calls in a row. The three firmware keys and "isHaveScreen" are in every
// block; the screen keys depend on what the device answers.
QVariant settingsBlock(TaskCall &call)
{
    BaseDevice &device = *call.device();
    QVariantMap block;

    QVariantMap firmware;
    // The chip type decides which getter knows the firmware version: 2 uses the station call,
    // while 6, 9 and 11 share the other.
    switch (call.facts().chipType) {
    case 2:
        firmware = device.getStationVersion();
        break;
    case 6:
    case 9:
    case 11:
        firmware = device.getDgFWVersion();
        break;
    default:
        break; // no firmware to read: the keys stay empty
    }
    // Looking up a key in an empty map gives an invalid QVariant, which turns into an empty
    // string. A failed read therefore still yields all three keys, with empty text.
    const QVariantMap data = succeeded(firmware) ? DeviceReply::dataMap(firmware) : QVariantMap();
    block.insert(key("CurFWVersion"), data.value(key("Version")).toString());
    block.insert(key("CurTransparentVersion"), data.value(key("VersionSec")).toString());
    block.insert(key("CurChipID"), data.value(key("ChipID")).toString());

    const bool hasScreen = device.hasScreen();
    block.insert(key("isHaveScreen"), hasScreen);
    if (hasScreen) {
        const QVariantMap state = device.getScreenState();
        if (succeeded(state)) {
            block.insert(key("curScreenVersion"),
                         DeviceReply::dataMap(state).value(key("Version")).toString());
            // Values of 0 or below are left out, so a receiver must handle a block without
            // "screenLight".
            const int light = device.getScreenLight();
            if (light > 0)
                block.insert(key("screenLight"), light);
        } else {
            // "isBootloader": the screen answers from its restore firmware when its state cannot be read.
            const QVariantMap restore = device.getRestoreState();
            // The restore flag is read only from a successful reply; a failed one gives false.
            block.insert(key("isBootloader"),
                         succeeded(restore) &&
                             DeviceReply::dataMap(restore).value(key("isRestore")).toBool());
            block.insert(key("curScreenVersion"), QString());
        }
    }
    return block;
}

} // namespace

namespace StationReads
{

// The leading :: selects the function above, since the plain name would mean the constant being
// defined. The parameter list must name the keys that function reads. The extern declarations in
// the header give these constants external linkage; without them a namespace-level const would be
// private to this source file.
const TaskKind curLightModel{
    31, key("ReadDgCurLightModel"), TaskRules::latestRead(), {key("LightType")}, &::curLightModel};
const TaskKind lightModelInfo{32,
                              key("ReadDgLightModelInfo"),
                              TaskRules::latestRead(),
                              {key("ID"), key("LightType")},
                              &::lightModelInfo};
// Written out instead of using plain() because it passes on an "ID".
const TaskKind singleLightModelInfo{
    33, key("ReadSingleDgLightModelInfo"), TaskRules::latestRead(), {key("ID")}, [](TaskCall &c) {
        return QVariant(c.device()->getSingleDgLightModelInfo(c.value("ID").toInt()));
    }};
const TaskKind imageName = plain(34, "ReadImageName", [](BaseDevice &d) { return d.getImageName(); });
const TaskKind playOrder = plain(35, "ReadPlayOrderList", [](BaseDevice &d) { return d.getPlayOrderList(); });
const TaskKind screenTimes =
    plain(36, "ReadScreenTimeList", [](BaseDevice &d) { return d.getScreenTimeList(); });
const TaskKind screenBackground =
    plain(37, "ReadScreenBackGround", [](BaseDevice &d) { return d.getScreenBackGround(); });
// Uses latestBlock() where the single reads use latestRead().
const TaskKind settingsBlock{39, key("ReadStSetInfoList"), TaskRules::latestBlock(), {}, &::settingsBlock};

} // namespace StationReads
