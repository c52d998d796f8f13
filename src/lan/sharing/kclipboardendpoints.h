#pragma once

#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

struct JQNetworkTlsSettings;

// Where one clipboard session's servers listen and where its peer's are, and the TLS every connection
// of the session runs in; copied into every clipboard client and server of the session.
struct KClipboardEndpoints {
    QString ip;
    quint16 msgPort = 0;
    quint16 filePort = 0;
    QString peerIp;
    quint16 peerMsgPort = 0;
    quint16 peerFilePort = 0;
    // Required: without it no server starts and no client sends.
    QSharedPointer<JQNetworkTlsSettings> tls;
};
