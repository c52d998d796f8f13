#pragma once

#include <QHostAddress>
#include <QSharedPointer>

// The two IPv4 multicast socket options that Qt does not offer per call: the interface that group
// sends leave through, and a group membership by interface address. Tests substitute a fake.
class MulticastSocketOptions
{
public:
    virtual ~MulticastSocketOptions() = default;

    // Group datagrams written on the socket from now on leave through the interface that holds
    // interfaceAddress. False when the system refuses it.
    virtual bool setMulticastInterface(qintptr socketDescriptor, const QHostAddress &interfaceAddress) = 0;

    // Joins group on the interface that holds interfaceAddress; QHostAddress::AnyIPv4 lets the
    // system choose by its routes. False when the system refuses it.
    virtual bool addMembership(qintptr socketDescriptor, const QHostAddress &group,
                               const QHostAddress &interfaceAddress) = 0;

    // The implementation for this system.
    static QSharedPointer<MulticastSocketOptions> system();
};
