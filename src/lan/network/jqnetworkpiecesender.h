#pragma once

#include "lan/network/jqnetworkconnectsettings.h"

#include <QFileInfo>
#include <QMap>
#include <QMutex>

class QFile;

// The transfers one connection sends: a payload cut into pieces and a file read a piece at a time,
// each later piece going out when the peer asks for it.
class JQNetworkPieceSender
{
public:
    explicit JQNetworkPieceSender(JQNetworkConnect &connect);

    // May be called from any thread. Cuts a payload into pieces, or opens a file and reads its first
    // piece, and hands the first package to the connection; false when that cannot be done.
    bool sendPayload(qint32 randomFlag, const QString &targetActionFlag, const QByteArray &payloadData,
                     const QVariantMap &appendData, const JQNetworkSucceedCallback &succeedCallback,
                     const JQNetworkFailCallback &failCallback);
    bool sendFile(qint32 randomFlag, const QString &targetActionFlag, const QFileInfo &fileInfo,
                  const QVariantMap &appendData, const JQNetworkSucceedCallback &succeedCallback,
                  const JQNetworkFailCallback &failCallback);
    // The pieces after the first, sent as the peer asks for them.
    void keepPieces(qint32 randomFlag, const QList<QSharedPointer<JQNetworkPackage>> &pieces);

    // The peer asks for the next piece of a payload or a file.
    void sendPayloadPiece(qint32 randomFlag);
    void sendFilePiece(qint32 randomFlag);

private:
    bool shouldCompress(qint64 size) const;
    qint64 pieceSize() const;

    JQNetworkConnect &connect_;
    const JQNetworkConnectSettings &settings_;
    QMap<qint32, QList<QSharedPointer<JQNetworkPackage>>> pieces_;
    QMutex filesMutex_;
    QMap<qint32, QSharedPointer<QFile>> files_;
};
