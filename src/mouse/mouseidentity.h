#pragma once
#include "core/devicecapabilities.h"

#include <QObject>
#include <QString>

class BaseDevice;

// What the mouse pages need to know about the open mouse: its name, chip and connection, and for
// the parameter page its series and whether it offers glass mode. Each read fills its own part.
class MouseIdentity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool wired READ wired NOTIFY wiredChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int chipType READ chipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString productSeries READ productSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(bool supGlassOver READ supGlassOver NOTIFY supGlassOverChanged)

public:
    using QObject::QObject;

    bool wired() const { return m_wired; }
    // The performance block's own connection answer overrides the device information's.
    void setWired(bool value);
    QString connectType() const { return m_connectType; }
    QString deviceName() const { return m_deviceName; }
    int chipType() const { return m_chipType; }
    // The flags of the name and chip read last.
    const DeviceCapabilities &capabilities() const { return m_capabilities; }
    QString productSeries() const { return m_productSeries; }
    bool supGlassOver() const { return m_supGlassOver; }

    // The glass-mode flag of the device's parameter support.
    void readSupport(BaseDevice &device);
    // Connection, name and chip of the device.
    void readDevice(BaseDevice &device);
    // The series in the device name's profile; unchanged without one.
    void readProductSeries();

signals:
    void wiredChanged();
    void deviceNameChanged();
    void chipTypeChanged();
    void productSeriesChanged();
    void supGlassOverChanged();

private:
    bool m_wired = false;
    QString m_connectType;
    QString m_deviceName;
    int m_chipType = 0;
    DeviceCapabilities m_capabilities = DeviceCapabilities::of(QString(), 0);
    QString m_productSeries;
    bool m_supGlassOver = false;
};
