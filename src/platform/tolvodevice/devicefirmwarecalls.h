#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Versions and firmware transfers: one family of BaseDevice's operations. Each answers failure here, as
// BaseDevice says; a back end overrides those its devices support.
class DeviceFirmwareCalls
{
public:
    virtual ~DeviceFirmwareCalls();

    // Versions: {"code", "DataMap": {"Version", "VersionSec", "ChipID"}} (the light controller's
    // with "Version" and "Pid").
    virtual QVariantMap getFwVersion();
    virtual QVariantMap getDgFWVersion();
    virtual QVariantMap getStationVersion();
    virtual QVariantMap getLightMcuVersion();
    // Transfers of a station's screen and of a master controller, answered and reported like
    // startFirmwareUpdate; prepareMasterUpdate readies the controller for its part.
    virtual bool prepareMasterUpdate(int flag);
    virtual QVariantMap startScreenUpdate(const QString &path, const QVariantMap &options);
    virtual QVariantMap startMasterUpdate(const QString &path, const QVariantMap &options);

    // A start answers {"code": 1} when the transfer runs; it then reports emitSendUpdateProgress,
    // and emitUpdateDfuFinished or updateError, from the library's thread.
    virtual bool setUpdateMode(int mode);
    virtual bool enterUpdateMode();
    virtual QVariantMap startFirmwareUpdate(const QString &path, int kind, const QVariantMap &options);
    virtual QVariantMap startDongleUpdate(const QString &path, const QVariantMap &options);
};
