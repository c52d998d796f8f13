#pragma once

#include "platform/tolvodevice/deviceconnection.h"

// What keyboards and mice share: key assignment, macros, report and scan rates, performance mode
// and the current light effect. Unsupported here, as in DeviceConnection.
class InputDeviceCalls : public DeviceConnection
{
    Q_OBJECT
public:
    // Key-list reads: {"code", "DataList"} with one entry per requested key id, in request order,
    // {"ID": position in the request, "KeyID", "KeyType", "KeyInfo"}.
    virtual QVariantMap getKeyInfoList(const QVariantList &keys, int layer);
    virtual QVariantMap getCurLightModel();

    // {"code", "DataList": [{"ID", "Name"}]}, one entry per stored macro.
    virtual QVariantMap getMacroInfo();

    // The macro's fields at the top level beside "code", not under "DataMap".
    virtual QVariantMap getMacro(int id);
    virtual QVariantMap getPerformanceMode();

    // {"code", "DataMap": {"MaxCodeNum", "MaxModifyNum"}}: most ordinary and modifier keys in one
    // key combination.
    virtual QVariantMap getKeyLimits();
    virtual QVariantMap getReturnRate();

    // -1 when the device has no such value.
    virtual int getKeyScanRate();
    virtual int getSendPackageType();

    virtual bool setPerformanceMode(int modeId);

    // which: 0 the wired rate, 1 the wireless rate, -1 both.
    virtual bool setReturnRate(int which, int rate);
    virtual bool setCurLightModel(int modelId);
    virtual bool setMacro(const QVariantMap &macro);

    // Macro slots by id: the name the macro list shows, and freeing the slot.
    virtual bool setMacroName(int id, const QString &name);
    virtual bool deleteMacro(int id);

    // One key-assignment record, written to the layer its "LayoutID" names.
    virtual bool setKeyLayout(const QVariantMap &record);
    virtual bool setKeyScanRate(int rate);
    virtual bool setSendPackageType(int type);

    // One key's assignment record, written to the record's "LayoutID" layer (mice: 0).
    virtual bool setKeyInfo(const QVariantMap &record);

protected:
    using DeviceConnection::DeviceConnection;
};
