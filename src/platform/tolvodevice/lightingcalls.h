#pragma once

#include "platform/tolvodevice/keyboardcalls.h"

// Keyboard and mouse lighting: effects, custom per-key colours, side, charge and atmosphere lights.
// Unsupported here, as in DeviceConnection.
class LightingCalls : public KeyboardCalls
{
    Q_OBJECT
public:
    virtual QVariantMap getTrendLightModelInfo();
    virtual QVariantMap getCustomLightModelInfo();

    // The number of fixed custom light effects.
    virtual int getFixedCustomLightNum();
    virtual QVariantMap getBackLightSwitch();

    // {"code", "DataList": [{"R", "G", "B", "KeyID"}]}: the per-key colours of a static custom effect.
    virtual QVariantMap getCustomLightModel(int id);
    virtual QVariantMap getOtherLightSwitch();
    virtual QVariantMap getCurSideLightModel();
    virtual QVariantMap getChargeLightModelInfo();
    virtual QVariantMap getAtmosphereLightModelInfo();
    virtual QVariantMap getSideLightModelInfo();
    virtual bool setTrendLightModelInfo(const QVariantMap &info);

    // A static custom effect's per-key colours ("SolidInfoList"), before the effect is added.
    virtual bool setCustomLightModelType(const QVariantMap &effect);
    virtual bool addCustomLightModel(const QVariantMap &effect);
    virtual bool setBackLightSwitch(int state);
    virtual bool setCurSideLightModel(int modelId);
    virtual bool setChargeLightModelInfo(const QVariantMap &info);
    virtual bool setAtmosphereLightModelInfo(const QVariantMap &info);
    virtual bool setSideLightModelInfo(const QVariantMap &info);

    // Keyboard lighting: custom effects and their per-key colours, the side light switch.
    virtual bool setCustomLightModel(const QVariantMap &effect);
    virtual bool deleteCustomLightModel(int id);
    virtual bool setKeyLightColors(const QVariantMap &colors);
    virtual QVariantMap getKeyLightColors(int id, const QVariantList &keys);
    virtual bool setSideLightSwitch(int state);

protected:
    using KeyboardCalls::KeyboardCalls;
};
