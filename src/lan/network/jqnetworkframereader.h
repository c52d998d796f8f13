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

    void append(const QByteArray &data) { buffer_.append(data); }
    // What the device holds, straight into the buffer without an intermediate copy.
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
    bool isEmpty() const { return buffer_.isEmpty(); }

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
    // What the buffer keeps between passes: our window of pieces arriving at once.
    qint64 keptCapacity() const;

    const JQNetworkConnectSettings &settings_;
    QByteArray buffer_;
    qint64 offset_ = 0;
    bool inPass_ = false;
    // The budget counted for the package at the read position, until it is taken.
    std::shared_ptr<void> headerLease_;
    std::shared_ptr<std::atomic<qint64>> connectionPendingBytes_;
    QMap<qint32, QSharedPointer<JQNetworkPackage>> pendingPayloads_;
};
