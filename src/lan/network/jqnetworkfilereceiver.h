#pragma once

#include "lan/network/jqnetworkconnectsettings.h"

#include <QMap>
#include <QMutex>

class QFile;

// The files one connection is receiving: each is written to disk as its pieces come, asked for a
// window of pieces at a time, and removed when the transfer is cut off.
class JQNetworkFileReceiver
{
public:
    explicit JQNetworkFileReceiver(JQNetworkConnect &connect);

    // A file package arrived: the first piece opens the file, later ones go on writing it. True when
    // the file is complete; report: announce it through packageReceivedCallback.
    bool receive(const QSharedPointer<JQNetworkPackage> &package, bool report);
    int count() const { return files_.size(); }
    // Removes the unfinished files.
    void discardAll();

    // From any thread: requests for the pieces of randomFlag wait until released.
    void holdPieceRequest(qint32 randomFlag);
    void releasePieceRequest(qint32 randomFlag);

private:
    struct ReceivingFile {
        QSharedPointer<JQNetworkPackage> firstPackage;
        QSharedPointer<QFile> file;
        // Piece requests outstanding and the file length they will have brought in; with a window of
        // 1 the next piece is asked for when one arrives, whatever its length.
        int window = 1;
        int outstanding = 0;
        qint64 requestedEnd = 0;
        qint64 pieceLength = 0;
    };

    bool openFile(const QSharedPointer<JQNetworkPackage> &package, bool report);
    void requestPieces(const QSharedPointer<JQNetworkPackage> &firstPackage,
                       const QSharedPointer<QFile> &file, bool registered);
    void requestPiece(qint32 randomFlag);
    bool finishIfComplete(const QSharedPointer<JQNetworkPackage> &firstPackage,
                          const QSharedPointer<QFile> &file, bool registered, bool report);
    static void discard(const ReceivingFile &entry);

    JQNetworkConnect &connect_;
    const JQNetworkConnectSettings &settings_;
    QMap<qint32, ReceivingFile> files_;
    QMutex heldMutex_;
    // Files whose piece requests wait, and how many requests each has held.
    QMap<qint32, int> held_;
};
