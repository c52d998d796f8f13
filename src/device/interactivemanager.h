#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class BaseDevice;

// The fixed per-model rules: which modules the device page offers, which remap tabs, lighting zones
// and key-palette categories a device has. Nothing is kept; every call works from its arguments
// (and, for a station, asks the device whether it has a screen).
class InteractiveManager : public QObject
{
    Q_OBJECT
public:
    explicit InteractiveManager(QObject *parent = nullptr);

    // Module entries {"id_num", "name", "img"} in the order of getModuleIds.
    static QVariantList getModuleList(int deviceType, const QString &deviceName, int chipType,
                                      const QString &connectType, BaseDevice *device, int permission);
    static QList<int> getModuleIds(int deviceType, const QString &deviceName, int chipType,
                                   const QString &connectType, BaseDevice *device, int permission);

    // The same rules for a given edition; the two above pass the build's edition.
    static QVariantList getModuleList(const QString &edition, int deviceType, const QString &deviceName,
                                      int chipType, const QString &connectType, BaseDevice *device,
                                      int permission);
    static QList<int> getModuleIds(const QString &edition, int deviceType, const QString &deviceName,
                                   int chipType, const QString &connectType, BaseDevice *device,
                                   int permission);

    static QStringList getRemapTabList(int deviceType, const QString &deviceName, const QString &connectType,
                                       int chipType, int layerID);
    static QStringList getLightZoneList(int deviceType, const QString &deviceName);
    static QStringList getMouseKeyCategoryList(const QString &deviceName);

    // What the home page and the receiver pairing pages vary by model name. QML reaches them as
    // the singleton InteractiveManager of "Orvane.Device" (registered at application start).
    Q_INVOKABLE static bool hasStation(const QString &deviceName);
    Q_INVOKABLE static bool pairsWithFnFour(const QString &deviceName);
    Q_INVOKABLE static bool pairsWithoutReceiverWait(const QString &deviceName);
    Q_INVOKABLE static bool mirrorsPairingPicture(const QString &deviceName);
    Q_INVOKABLE static bool takesFirstDeviceId(const QString &deviceName);
    Q_INVOKABLE static int deviceIdLimit(const QString &deviceName);
    Q_INVOKABLE static bool pairsWithBluetoothButton(const QString &deviceName);

    static void registerQmlType();
};
