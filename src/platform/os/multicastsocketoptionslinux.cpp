#include "platform/os/multicastsocketoptions.h"

#include <QDebug>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace
{

bool toInAddr(const QHostAddress &address, in_addr *out)
{
    bool ok = false;
    const quint32 value = address.toIPv4Address(&ok);
    if (!ok)
        return false;
    out->s_addr = htonl(value);
    return true;
}

class MulticastSocketOptionsLinux final : public MulticastSocketOptions
{
public:
    bool setMulticastInterface(qintptr socketDescriptor, const QHostAddress &interfaceAddress) override
    {
        in_addr address{};
        if (socketDescriptor < 0 || !toInAddr(interfaceAddress, &address))
            return false;
        return ::setsockopt(int(socketDescriptor), IPPROTO_IP, IP_MULTICAST_IF, &address, sizeof(address)) ==
               0;
    }

    bool addMembership(qintptr socketDescriptor, const QHostAddress &group,
                       const QHostAddress &interfaceAddress) override
    {
        ip_mreq request{};
        if (socketDescriptor < 0 || !toInAddr(group, &request.imr_multiaddr) ||
            !toInAddr(interfaceAddress, &request.imr_interface))
            return false;
        return ::setsockopt(int(socketDescriptor), IPPROTO_IP, IP_ADD_MEMBERSHIP, &request,
                            sizeof(request)) == 0;
    }
};

} // namespace

QSharedPointer<MulticastSocketOptions> MulticastSocketOptions::system()
{
    return QSharedPointer<MulticastSocketOptionsLinux>::create();
}
