#pragma once

#include "lan/network/jqnetworkconnectsettings.h"

class QTimer;

// The waits that end a connection: for the connect itself, for a first byte from an accepted peer,
// and for the rest of a package (or of a cut transfer) that a peer stopped sending.
class JQNetworkConnectTimeouts
{
public:
    explicit JQNetworkConnectTimeouts(JQNetworkConnect &connect);

    void startConnectTimeout();
    void stopConnectTimeout();
    // An accepted connection whose peer stays silent is closed.
    void startSilenceTimeout();
    void onBytesArrived() { receivedAnyByte_ = true; }
    // Armed again while the connection holds part of a package, stopped when it holds none.
    void updatePartialPackageTimeout(bool holding);

private:
    void onConnectTimeout();
    void onPartialPackageTimeout();

    JQNetworkConnect &connect_;
    const JQNetworkConnectSettings &settings_;
    QPointer<QTimer> connectTimer_;
    QPointer<QTimer> partialPackageTimer_;
    bool receivedAnyByte_ = false;
};
