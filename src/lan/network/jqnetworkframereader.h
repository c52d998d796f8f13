#pragma once

#include "lan/network/jqnetworkconnectsettings.h"

#include <QMap>

#include <atomic>
#include <memory>

class QIODevice;
struct JQNetworkPackageHeader;

// The receiving side of one connection below the packages: the bytes a peer sent, cut into packages
// within the header caps, the budgets of what the transfers announce, and the payloads whose pieces
// are being joined.
class JQNetworkFrameReader
{
public:
    enum class Step { Package, Wait, Refused };
    struct Refusal {
        const char *what = nullptr;
        qint64 value = 0;
    };

    explicit JQNetworkFrameReader(const JQNetworkConnectSettings &settings);

    void append(const QByteArray &data);
    // What the device holds, straight into the buffer (or the payload being read apart) without an
    // intermediate copy.
    void readFrom(QIODevice &device);

    // False while a pass runs: a callback that hands bytes back only appends, the running pass takes them.
    bool beginPass();
    // The next whole package at the read position. Wait: more bytes are needed, or `paused` holds the
    // package back; Refused: a header passed a cap or a budget.
    Step next(bool paused, QSharedPointer<JQNetworkPackage> *package, Refusal *refusal);
    // Ends the pass: drops what was taken, keeping the buffer for the next pieces.
    void endPass();
    // Drops the unread bytes and what the package at the read position was counted for.
    void clear();
    bool isEmpty() const { return buffer_.isEmpty() && !readingPayloadApart_ && skipping_ == 0; }

    // Payloads whose first piece came, by randomFlag; their later pieces are joined into it.
    QMap<qint32, QSharedPointer<JQNetworkPackage>> &pendingPayloads() { return pendingPayloads_; }
    int pendingPayloadCount() const { return pendingPayloads_.size(); }
    // Gives back what the package at the read position was counted for.
    void dropLease() { headerLease_.reset(); }

    // Bytes announced by the transfers that every connection of this process is receiving.
    static qint64 processPendingBytes();

private:
    bool isHeaderWithinCaps(const JQNetworkPackageHeader &header, Refusal *refusal) const;
    // Counts the package whose header starts the unread bytes against the budgets.
    bool reserveBudget(const JQNetworkPackageHeader &header, Refusal *refusal);
    // The whole package at the read position, counted as taken; payload: its payload read apart.
    QSharedPointer<JQNetworkPackage> take(const char *begin, qint64 available, QByteArray *payload);
    // What the buffer keeps between passes: our window of pieces arriving at once.
    qint64 keptCapacity() const;
    // Starts reading the payload of the package at the read position apart from the buffer, when it is
    // large and within the window: the bytes already buffered move there once, the rest arrive there.
    bool startPayloadApart(const char *begin, qint64 available);
    // The request at the read position, taken with its payload withheld once its metadata shows that
    // the payload passes what its action takes; the payload's bytes are then skipped as they come.
    QSharedPointer<JQNetworkPackage> takeWithheld(const char *begin, qint64 available);
    // The read position moved on to another package.
    void nextPackage();

    const JQNetworkConnectSettings &settings_;
    QByteArray buffer_;
    qint64 offset_ = 0;
    bool inPass_ = false;
    // A large piece's payload is read into its own array, so it is neither copied out of the buffer
    // nor moved up in it: the buffer holds only its header and meta data meanwhile.
    bool readingPayloadApart_ = false;
    QByteArray payloadApart_;
    qint64 payloadApartFilled_ = 0;
    // Bytes of a withheld payload still to come, dropped as they arrive.
    qint64 skipping_ = 0;
    // The package at the read position was looked at for takeWithheld() and waits for its payload.
    bool judgedAtReadPosition_ = false;
    // The budget counted for the package at the read position, until it is taken.
    std::shared_ptr<void> headerLease_;
    std::shared_ptr<std::atomic<qint64>> connectionPendingBytes_;
    QMap<qint32, QSharedPointer<JQNetworkPackage>> pendingPayloads_;
};
