/*
 * Adds the lighting operations for keyboards and mice on top of VirtualKeyboardCalls, so a
 * lighting object also offers the keyboard and input calls. Custom effects are split over two
 * state entries: one lists the effects, the other holds their key colours by effect id. Calls that
 * add, recolour or delete an effect must keep the ids in both in step.
 */
#pragma once

#include "platform/tolvodevice/virtualkeyboardcalls.h"

// Keyboard and mouse lighting of the simulated library.
class VirtualLightingCalls : public VirtualKeyboardCalls
{
    Q_OBJECT
public:
    QVariantMap getCustomLightModel(int id) override;
    QVariantMap getOtherLightSwitch() override;
    QVariantMap getCurSideLightModel() override;
    QVariantMap getChargeLightModelInfo() override;
    QVariantMap getAtmosphereLightModelInfo() override;
    QVariantMap getSideLightModelInfo() override;
    bool setTrendLightModelInfo(const QVariantMap &info) override;
    bool setCustomLightModelType(const QVariantMap &effect) override;
    bool addCustomLightModel(const QVariantMap &effect) override;
    bool setBackLightSwitch(int state) override;
    bool setCurSideLightModel(int modelId) override;
    bool setChargeLightModelInfo(const QVariantMap &info) override;
    bool setAtmosphereLightModelInfo(const QVariantMap &info) override;
    bool setSideLightModelInfo(const QVariantMap &info) override;

    // Keyboard lighting (virtuallighting.cpp).
    bool setCustomLightModel(const QVariantMap &effect) override;
    bool deleteCustomLightModel(int id) override;
    bool setKeyLightColors(const QVariantMap &colors) override;
    QVariantMap getKeyLightColors(int id, const QVariantList &keys) override;
    // Takes 0 or 1. After a successful change it also posts emitStatusLightSwitch for this device,
    // so listeners hear of it without reading the switch again.
    bool setSideLightSwitch(int state) override;
    QVariantMap getTrendLightModelInfo() override;
    QVariantMap getCustomLightModelInfo() override;
    int getFixedCustomLightNum() override;
    QVariantMap getBackLightSwitch() override;

protected:
    using VirtualKeyboardCalls::VirtualKeyboardCalls;
};
