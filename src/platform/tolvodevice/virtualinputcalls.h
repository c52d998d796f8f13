/*
 * Extends the device core with the input calls that keyboards and mice have in common, so neither
 * kind needs its own copy. Writes take maps or plain numbers, and the matching reads return maps
 * or, for the scan rate and package type, an int.
 */
#pragma once

#include "platform/tolvodevice/virtualdevicecore.h"

// What simulated keyboards and mice share: key assignment, macros, rates, the current light effect.
class VirtualInputCalls : public VirtualDeviceCore
{
    Q_OBJECT
public:
    bool setPerformanceMode(int modeId) override;
    // Takes a selector beside the rate, while getReturnRate takes none and returns one map.
    bool setReturnRate(int which, int rate) override;
    bool setCurLightModel(int modelId) override;
    bool setMacro(const QVariantMap &macro) override;

    // Macro slots (virtualmacro.cpp).
    bool setMacroName(int id, const QString &name) override;
    bool deleteMacro(int id) override;
    bool setKeyLayout(const QVariantMap &record) override;
    bool setKeyScanRate(int rate) override;
    bool setSendPackageType(int type) override;
    bool setKeyInfo(const QVariantMap &record) override;

    // Reads (virtualdevice.cpp; the key limits: virtualmouse.cpp).
    QVariantMap getKeyInfoList(const QVariantList &keys, int layer) override;
    QVariantMap getCurLightModel() override;
    QVariantMap getMacroInfo() override;
    QVariantMap getMacro(int id) override;
    QVariantMap getPerformanceMode() override;
    QVariantMap getReturnRate() override;
    int getKeyScanRate() override;
    int getSendPackageType() override;
    // Has no setter in this class.
    QVariantMap getKeyLimits() override;

protected:
    using VirtualDeviceCore::VirtualDeviceCore;
};
