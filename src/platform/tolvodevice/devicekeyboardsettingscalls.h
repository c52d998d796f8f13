#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Keyboard settings: key locks, WASD modes, demo mode and the factory profile: one family of BaseDevice's
// operations. Each answers failure here, as BaseDevice says; a back end overrides those its devices
// support.
class DeviceKeyboardSettingsCalls
{
public:
    virtual ~DeviceKeyboardSettingsCalls();

    // {"code", "DataMap": {"aShake", "wShake", "sShake", "dShake"}}
    virtual QVariantMap getWasdShake();
    virtual bool setWasdShake(int newWasdShake);
    virtual bool inDemoMode();
    virtual bool exitDemoMode();
    // Overview read: {"code", "DataMap": {"State"}}.
    virtual QVariantMap getWinLock();

    virtual bool setAutoSupernucleus(int value);
    virtual bool setAutoTopSpeed(int value);
    // {"code", "DataMap": {"State"}} (the filter level: {"Value"}).
    virtual QVariantMap getWasdSwap();
    virtual bool setWasdSwap(int value);
    virtual bool setWinLock(int value);
    virtual QVariantMap getFullKeyLock();
    virtual bool setFullKeyLock(int value);
    virtual QVariantMap getFilterLevel();
    virtual bool setFilterLevel(int value);
    virtual QVariantMap getEvaluationMode();
    virtual bool setEvaluationMode(int value);
    // The factory reset of keyboards whose profile has configuration type 3.
    virtual bool restoreFactoryConfig();
};
