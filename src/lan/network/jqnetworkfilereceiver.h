#pragma once

#include "lan/network/jqnetworkconnectsettings.h"
#include "lan/network/jqnetworkdiskwriter.h"

#include <QMap>
#include <QMutex>

#include <memory>

class QFile;

// The files one connection is receiving: each is written to disk as its pieces come (large pieces on
// a writer thread), asked for a window of pieces at a time, and removed when the transfer is cut off.
class JQNetworkFileReceiver
{
public:
    explicit JQNetworkFileReceiver(JQNetworkConnect &connect);

    // A file package arrived: the first piece opens the file, later ones go on writing it. True when
    // the file is complete and finished; report: announce it through packageReceivedCallback. A file
    // whose last writes still wait is finished (and announced) when they are done.
    bool receive(const QSharedPointer<JQNetworkPackage> &package, bool report);
    int count() const { return files_.size(); }
    // A complete file waits for its writes: the packages behind it wait too, so that callers see the
    // file before what the peer sent after it.
    bool isFinishing() const;
    // Pieces handed to the writer thread are not written yet.
    bool isWaitingForDisk() const { return unreportedWrites_ > 0; }
    // Removes the unfinished files; writes still waiting are dropped.
    void discardAll();

    // From any thread: requests for the pieces of randomFlag wait until released.
    void holdPieceRequest(qint32 randomFlag);
    void releasePieceRequest(qint32 randomFlag);

    // Pieces at least this long are written on the writer thread; shorter ones cost less to write
    // than to hand over, while nothing waits to be written before them.
    static constexpr qint64 handOverBytes = 64 * 1024;

private:
    struct ReceivingFile {
        QSharedPointer<JQNetworkPackage> firstPackage;
        // Used on the connection's thread only; the descriptor belongs to target.
        QSharedPointer<QFile> file;
        std::shared_ptr<JQNetworkDiskWriter::Target> target;
        // Bytes handed to be written, and writes not yet reported done.
        qint64 received = 0;
        int writing = 0;
        // Every piece came: finished once its writes are done.
        bool complete = false;
        bool report = false;
        // Piece requests outstanding and the file length they will have brought in; with a window of
        // 1 the next piece is asked for when one arrives, whatever its length.
        int window = 1;
        int outstanding = 0;
        qint64 requestedEnd = 0;
        qint64 pieceLength = 0;
    };
    using Files = QMap<qint32, ReceivingFile>;

    bool openFile(const QSharedPointer<JQNetworkPackage> &package, bool report);
    // Writes a piece (or hands it over) and asks for the next ones; the file is finished when complete.
    // arrived: a later piece, not the first.
    bool store(Files::iterator it, const QByteArray &data, bool arrived, bool report);
    void requestPieces(ReceivingFile &entry, bool arrived);
    // A piece request, unless too much waits to be written: then it goes out once that drained.
    void askForPiece(qint32 randomFlag);
    void requestPiece(qint32 randomFlag);
    // Times, permissions and the announcement of a file whose writes are all done.
    bool finish(Files::iterator it);
    void onWritten(const std::shared_ptr<JQNetworkDiskWriter::Target> &target, qint64 bytes, int error);
    // Logs the failed write, removes the file and ends the connection.
    void failWrite(Files::iterator it, const QString &error);
    void discard(const ReceivingFile &entry);

    JQNetworkConnect &connect_;
    const JQNetworkConnectSettings &settings_;
    Files files_;
    JQNetworkDiskWriter writer_;
    // Bytes handed to the writer and not yet written, for all files; the piece requests held back
    // meanwhile, per file.
    qint64 unwrittenBytes_ = 0;
    int unreportedWrites_ = 0;
    QMap<qint32, int> deferred_;
    QMutex heldMutex_;
    // Files whose piece requests wait, and how many requests each has held.
    QMap<qint32, int> held_;
};
