#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// One pairing run of the device library: binds the device named at construction to the receiver
// whose product id is receiverPid, on the worker's own thread, and reports the outcome once through
// sigPairing. The caller sets the public fields before start(); clearing running ends a run early,
// without a report. The subclasses are the radio families a receiver's chip selects.
class DevicePairing : public QThread
{
    Q_OBJECT
public:
    DevicePairing(const QString &deviceName, const QString &connectType, QObject *parent = nullptr);
    // Ends a run still going (without a report) and waits for it.
    ~DevicePairing() override;

    int receiverPid = 0;
    // A station's second product id, for the families that need it; 0 when none.
    int secondPid = 0;
    std::atomic_bool running{true};

    QString deviceName() const { return m_deviceName; }
    QString connectType() const { return m_connectType; }

signals:
    void sigPairing(bool result);

protected:
    void run() override;

    // The device-id slot the run pairs into; -1 when the family does not choose one.
    int m_targetDeviceId = -1;

private:
    const QString m_deviceName;
    const QString m_connectType;
};

class DevicePairingNearLink : public DevicePairing
{
    Q_OBJECT
public:
    using DevicePairing::DevicePairing;
};

class DevicePairingForTelink : public DevicePairing
{
    Q_OBJECT
public:
    using DevicePairing::DevicePairing;
};

// Receivers that hold several devices: the user picks the slot.
class DevicePairingForTelinkMouse : public DevicePairing
{
    Q_OBJECT
public:
    using DevicePairing::DevicePairing;
    void setTargetDeviceId(int id) { m_targetDeviceId = id; }
};

class DevicePairingForTelink83Mouse : public DevicePairing
{
    Q_OBJECT
public:
    using DevicePairing::DevicePairing;
};

class DevicePairingForNordicL15 : public DevicePairing
{
    Q_OBJECT
public:
    using DevicePairing::DevicePairing;
};
