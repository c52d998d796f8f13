// Station reads of the simulated library; its writes are in virtualstation.cpp and
// virtualstationsettings.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

QVariantMap VirtualStationOps::getScreenInfo()
{
    // The lambda answers from the "ScreenInfo" entry, the same one hasScreen looks into, so one
    // scenario entry drives both.
    return call(QStringLiteral("getScreenInfo"), {}, BaseDevice::getScreenInfo(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("ScreenInfo")); });
}

VIRTUAL_STATE_READ(VirtualStationOps, getDgCurLightModel, "DgCurLightModel")

VIRTUAL_STATE_READ(VirtualStationOps, getDgLightSwitch, "DgLightSwitch")

VIRTUAL_STATE_READ(VirtualStationOps, getDgLightMode, "DgLightMode")

VIRTUAL_STATE_READ(VirtualStationOps, getImageName, "ImageName")

VIRTUAL_STATE_READ(VirtualStationOps, getPlayOrderList, "PlayOrderList")

VIRTUAL_STATE_READ(VirtualStationOps, getScreenTimeList, "ScreenTimeList")

VIRTUAL_STATE_READ(VirtualStationOps, getScreenBackGround, "ScreenBackGround")

VIRTUAL_STATE_READ(VirtualStationOps, getScreenState, "ScreenState")

VIRTUAL_STATE_READ(VirtualStationOps, getRestoreState, "RestoreState")

VIRTUAL_ACCEPTED_COMMAND(VirtualStationOps, initScreen)

QVariantMap VirtualStationOps::getDgLightModelInfo(int id)
{
    // The id goes to the BaseDevice call and, captured by value, to the lambda. The three by-id
    // reads name separate state entries, so one id can have a different reply in each.
    return call(QStringLiteral("getDgLightModelInfo"), {id}, BaseDevice::getDgLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "DgLightModelInfo", id); });
}

QVariantMap VirtualStationOps::getDgChargeLightModelInfo(int id)
{
    return call(QStringLiteral("getDgChargeLightModelInfo"), {id}, BaseDevice::getDgChargeLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "DgChargeLightModelInfo", id); });
}

QVariantMap VirtualStationOps::getSingleDgLightModelInfo(int id)
{
    return call(QStringLiteral("getSingleDgLightModelInfo"), {id}, BaseDevice::getSingleDgLightModelInfo(id),
                [id](VirtualDeviceState &d) { return replyById(d, "SingleDgLightModelInfo", id); });
}

bool VirtualStationOps::hasScreen()
{
    return call(QStringLiteral("hasScreen"), {}, BaseDevice::hasScreen(), [](VirtualDeviceState &d) {
        // A missing entry or a missing "isScreen" key ends as false: value() then yields an
        // invalid QVariant, which toMap() turns into an empty map and toBool() into false. A
        // scenario must therefore state "isScreen" to have a screen.
        return d.state.value(entryName("ScreenInfo")).toMap().value(QStringLiteral("isScreen")).toBool();
    });
}

int VirtualStationOps::getScreenLight()
{
    // The -1 given to plainInt lies outside the 0 to 100 that setScreenLight accepts, so it cannot
    // be confused with a real brightness, 0 included.
    return call(QStringLiteral("getScreenLight"), {}, BaseDevice::getScreenLight(),
                [](VirtualDeviceState &d) { return plainInt(d, "ScreenLight", -1); });
}
