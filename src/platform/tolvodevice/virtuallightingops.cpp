// Keyboard and mouse lighting of the simulated library: the effect reads and writes over plain state
// entries. Custom effects' per-key colours are in virtuallighting.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

// On keyboards setTrendLightModelInfo writes to this entry; on a mouse its values go to
// "CurLightModel", which getCurLightModel reads.
VIRTUAL_STATE_READ(VirtualLightingOps, getTrendLightModelInfo, "TrendLightModelInfo")

VIRTUAL_STATE_READ(VirtualLightingOps, getCustomLightModelInfo, "CustomLightModelInfo")

VIRTUAL_STATE_READ(VirtualLightingOps, getCurLightModel, "CurLightModel")

VIRTUAL_STATE_READ(VirtualLightingOps, getBackLightSwitch, "BackLightSwitch")

int VirtualLightingOps::getFixedCustomLightNum()
{
    // This call answers a bare int and not a reply map, hence plainInt in place of the read macro
    // used for its neighbours.
    return call(QStringLiteral("getFixedCustomLightNum"), {}, BaseDevice::getFixedCustomLightNum(),
                [](VirtualDeviceState &d) { return plainInt(d, "FixedCustomLightNum", 0); });
}

// Includes the "SideLight" field that setSideLightSwitch stores in this entry.
VIRTUAL_STATE_READ(VirtualLightingOps, getOtherLightSwitch, "OtherLightSwitch")

VIRTUAL_STATE_READ(VirtualLightingOps, getCurSideLightModel, "CurSideLightModel")

VIRTUAL_STATE_READ(VirtualLightingOps, getChargeLightModelInfo, "ChargeLightModelInfo")

VIRTUAL_STATE_READ(VirtualLightingOps, getAtmosphereLightModelInfo, "AtmosphereLightModelInfo")

VIRTUAL_STATE_READ(VirtualLightingOps, getSideLightModelInfo, "SideLightModelInfo")

VIRTUAL_STATE_FIELD(VirtualLightingOps, setCurLightModel, "CurLightModel", "ModelID")

VIRTUAL_STATE_FIELD(VirtualLightingOps, setBackLightSwitch, "BackLightSwitch", "State")

VIRTUAL_STATE_FIELD(VirtualLightingOps, setCurSideLightModel, "CurSideLightModel", "ModelID")

VIRTUAL_STATE_MERGE(VirtualLightingOps, setChargeLightModelInfo, "ChargeLightModelInfo")

VIRTUAL_STATE_MERGE(VirtualLightingOps, setAtmosphereLightModelInfo, "AtmosphereLightModelInfo")

QVariantMap VirtualLightingOps::getCustomLightModel(int id)
{
    // Despite the similar names, this entry holds the per-key colours of effect id; the effect
    // records themselves are read by getCustomLightModelInfo.
    return call(QStringLiteral("getCustomLightModel"), {id}, BaseDevice::getCustomLightModel(id),
                [id](VirtualDeviceState &d) { return replyById(d, "CustomLightModel", id); });
}

bool VirtualLightingOps::setTrendLightModelInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setTrendLightModelInfo"), {info}, BaseDevice::setTrendLightModelInfo(info),
                [&info](VirtualDeviceState &d) {
                    // A mouse has one light mode, the one getCurLightModel answers.
                    if (isMouse(d)) {
                        // Returns before putById, so on a mouse "TrendLightModelInfo" is left
                        // alone.
                        d.merge(QStringLiteral("CurLightModel"), info);
                        return true;
                    }
                    return putById(d, QStringLiteral("TrendLightModelInfo"), info, false);
                });
}

bool VirtualLightingOps::setSideLightModelInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setSideLightModelInfo"), {info}, BaseDevice::setSideLightModelInfo(info),
                [&info](VirtualDeviceState &d) {
                    return putById(d, QStringLiteral("SideLightModelInfo"), info, false);
                });
}

// Replaces the whole colour list of one effect, whereas setKeyLightColors changes single keys. The
// effect list isn't consulted, so colours may be stored before addCustomLightModel adds the
// effect; until then getKeyLightColors answers unsupported for that id.
bool VirtualLightingOps::setCustomLightModelType(const QVariantMap &effect)
{
    return call(QStringLiteral("setCustomLightModelType"), {effect},
                BaseDevice::setCustomLightModelType(effect), [&effect](VirtualDeviceState &d) {
                    // A missing id would read as 0 and overwrite the colours of effect 0.
                    if (!effect.contains(kId))
                        return false;
                    QVariantMap colours = d.state.value(QStringLiteral("CustomLightModel")).toMap();
                    // Without "SolidInfoList" an empty list is stored, which clears the effect's
                    // colours.
                    colours.insert(QString::number(effect.value(kId).toInt()),
                                   effect.value(QStringLiteral("SolidInfoList")).toList());
                    d.put(QStringLiteral("CustomLightModel"), colours);
                    return true;
                });
}

bool VirtualLightingOps::addCustomLightModel(const QVariantMap &effect)
{
    return call(QStringLiteral("addCustomLightModel"), {effect}, BaseDevice::addCustomLightModel(effect),
                [&effect](VirtualDeviceState &d) {
                    // The per-key colours are kept apart (setCustomLightModelType); an effect with an
                    // "ID" the device has replaces it rather than piling up.
                    QVariantMap stored = effect;
                    // Colours passed along here are dropped, not stored; a caller that wants them
                    // kept also has to call setCustomLightModelType. This way they exist in one
                    // entry only and can't drift apart.
                    stored.remove(QStringLiteral("SolidInfoList"));
                    return putById(d, QStringLiteral("CustomLightModelInfo"), stored, true);
                });
}
