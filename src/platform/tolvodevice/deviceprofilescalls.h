#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// On-device profiles and the identity the application writes back: one family of BaseDevice's operations.
// Each answers failure here, as BaseDevice says; a back end overrides those its devices support.
class DeviceProfilesCalls
{
public:
    virtual ~DeviceProfilesCalls();

    // {"code", "DataList": [{"ID", "Name"}]}: the profiles stored on the device.
    virtual QVariantMap getConfigInfo();
    // {"code", "DataMap": {"ConfigID"}}: the active profile.
    virtual QVariantMap getCurConfig();
    virtual bool setCurConfig(int configId);
    // Writes back the identity keys of the information map: "DeviceName", "DeviceType", "OldName",
    // "OldDeviceType" (-1: none), "Pid" and "DeviceRealName".
    virtual bool setDeviceInfo(const QVariantMap &info);
    // Makes slot configId - 1 current (the library counts slots from 1 here).
    virtual bool setCurConfigID(int configId);
    // The name of the stored profile with that id; "" when none.
    virtual QString getConfigName(int id);
    // {"code", "DataMap": {"MaxConfigNum"}}
    virtual QVariantMap getDeviceParameter();
    virtual bool enterConfigMode();
    virtual bool exitConfigMode();
    // {"code", "DataMap"}: the feature flags ("sup..."), "reportList" and "silentHeightList".
    virtual QVariantMap getSupportParameterInfo();

    // Overview read. Keyboards: {"DataMap": {"ConfigID"}}, mice {"ID"}.
    virtual QVariantMap getDefaultConfig();

    // On-device profile slots. Each refuses an id that is not listed ("ConfigInfo"); addConfig
    // takes {"ID", "Name"} and refuses a taken id or one at or above "MaxConfigNum". The default
    // slot also becomes the current one.
    virtual bool setDefaultConfig(int configId);
    virtual bool addConfig(const QVariantMap &configInfo);
    virtual bool setConfigName(int configId, const QString &name);
    virtual bool deleteConfig(int configId);
};
