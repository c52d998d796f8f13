#pragma once

#include <QString>
#include <QtGlobal>

// Where one clipboard session's servers listen and where its peer's are; copied into every clipboard
// client and server of the session.
struct KClipboardEndpoints {
    QString ip;
    quint16 msgPort = 0;
    quint16 filePort = 0;
    QString peerIp;
    quint16 peerMsgPort = 0;
    quint16 peerFilePort = 0;
};
