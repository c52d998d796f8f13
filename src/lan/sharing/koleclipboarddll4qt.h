#pragma once

#include "lan/sharing/kclipboarddll4qt.h"
#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardfiles.h"

#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace Budget
{
class DiskReservation;
}
class KOLEClipboardClient;
class KOLEClipboardFileServer;
class QThread;

// One transfer pair: the client that asks the peer for files and the file server they are pushed to,
// with a thread of its own for the fetch.
struct KOLEClipboardPair {
    KOLEClipboardClient *client = nullptr;
    KOLEClipboardFileServer *fileServer = nullptr;
    int index = 0;
    bool busy = false;
    KClipboardEndpoints endpoints;
    QThread *thread = nullptr;
    QObject *context = nullptr;
};

// Offers a peer's file set on this desktop. X11 has no files fetched on read, so the set is fetched
// whole on receipt, through the first free pair, into a new set folder; then its copied items go on
// the clipboard as ordinary files.
class KOLEClipboardDll4QtPrivate : public KClipboardDll4QtPrivate
{
    Q_OBJECT

public:
    using PeerFilter = std::function<bool(const QHostAddress &)>;
    static constexpr int pairCount = 3;
    static constexpr int defaultSilentMs = 25100;
    // Files of one set asked for at once, and the bytes they may add up to (a larger file goes alone).
    // Below the peer's senders (KOLEClipboardMgr::clientCount), so that a single fetch is seldom busy.
    static constexpr int maximumFilesInFlight = 12;
    static constexpr qint64 maximumBytesInFlight = 512LL * 1024 * 1024;
    // The pause before asking again when the peer was busy and nothing of ours is under way.
    static constexpr int busyPauseMs = 20;

    KOLEClipboardDll4QtPrivate(const KClipboardEndpoints &endpoints, const PeerFilter &filter);
    ~KOLEClipboardDll4QtPrivate() override;

    virtual bool setOleFiles(const KClipboardFiles &files, const QString &ip);
    virtual void sendDeviceArray(const QByteArray &array);

    // Something newer than any set still fetching is on the clipboard.
    void noteLocalChange() { ++stamp_; }
    void setSilentMs(int ms) { silentMs_ = ms; }
    int silentMs() const { return silentMs_; }
    const QList<KOLEClipboardPair> &pairs() const { return pairs_; }
    KClipboardFiles storedFiles() const { return files; }

signals:
    void sigLog(QString msg);
    // The local paths about to be offered; the transfer manager keeps them from being sent back.
    void sigOleFilesOffered(QStringList paths);
    void sigFetchFinished(QString folder, QStringList offered);
    // A fetched set lost files (refused, silent, unsafe names) and was not offered: the names of its
    // copied items, how many files did not arrive, the folder holding what did.
    void sigSetIncomplete(QStringList items, int missing, QString folder);

protected slots:
    bool onSetFiles(const KClipboardFiles &files) override;

private:
    void fetch(int pairIndex, KOLEClipboardFileServer *server, KOLEClipboardClient *client,
               const KClipboardFiles &files, quint64 stamp,
               const std::shared_ptr<Budget::DiskReservation> &reservation);
    void finishFetch(int pairIndex, const QString &folder, const QStringList &paths, int missing,
                     quint64 stamp);
    void log(const QString &text);

    KClipboardEndpoints endpoints_;
    QList<KOLEClipboardPair> pairs_;
    std::atomic<bool> stopping_{false};
    quint64 stamp_ = 0;
    // Where older set folders are removed once a newer set is offered.
    QThreadPool prunePool_;
    int silentMs_ = defaultSilentMs;
};

// The local clipboard of the transfer manager, plus the offer of a peer's file sets.
class KOLEClipboardDll4Qt : public KClipboardDll4Qt
{
    Q_OBJECT

public:
    explicit KOLEClipboardDll4Qt(const KClipboardEndpoints &endpoints,
                                 const KOLEClipboardDll4QtPrivate::PeerFilter &filter = {});
    ~KOLEClipboardDll4Qt() override;

    bool setFiles(const KClipboardFiles &files) override;
    // Fetches the set from ip through a free pair and offers it; false when no pair is free or ip is
    // empty.
    bool setOleFiles(const KClipboardFiles &files, const QString &ip);
    KOLEClipboardDll4QtPrivate *ole() const { return oleD_; }

signals:
    void sigLog(QString msg);
    void sigOleFilesOffered(QStringList paths);
    void sigSetIncomplete(QStringList items, int missing, QString folder);

private:
    KOLEClipboardDll4QtPrivate *oleD_ = nullptr;
};
