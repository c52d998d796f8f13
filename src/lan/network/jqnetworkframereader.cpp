#include "lan/network/jqnetworkframereader.h"

#include "lan/network/jqnetworkpackageheader.h"

#include <QIODevice>

#include <cstring>

namespace
{

std::atomic<qint64> processPendingBytes{0};

// What one received package was counted for; given back when the package is released, on whichever
// thread drops it last.
struct BudgetLease {
    BudgetLease(std::shared_ptr<std::atomic<qint64>> connection, qint64 bytes)
        : connection(std::move(connection)), bytes(bytes)
    {
    }
    ~BudgetLease()
    {
        connection->fetch_sub(bytes);
        processPendingBytes.fetch_sub(bytes);
    }
    BudgetLease(const BudgetLease &) = delete;
    BudgetLease &operator=(const BudgetLease &) = delete;

    std::shared_ptr<std::atomic<qint64>> connection;
    qint64 bytes;
};

} // namespace

JQNetworkFrameReader::JQNetworkFrameReader(const JQNetworkConnectSettings &settings)
    : settings_(settings), connectionPendingBytes_(std::make_shared<std::atomic<qint64>>(0))
{
}

qint64 JQNetworkFrameReader::processPendingBytes()
{
    return ::processPendingBytes.load();
}

void JQNetworkFrameReader::readFrom(QIODevice &device)
{
    const qint64 available = device.bytesAvailable();
    if (available <= 0) {
        return;
    }
    const int oldSize = buffer_.size();
    buffer_.resize(oldSize + static_cast<int>(available));
    const qint64 read = device.read(buffer_.data() + oldSize, available);
    buffer_.resize(oldSize + static_cast<int>(qMax<qint64>(read, 0)));
}

bool JQNetworkFrameReader::beginPass()
{
    if (inPass_) {
        return false;
    }
    inPass_ = true;
    return true;
}

JQNetworkFrameReader::Step JQNetworkFrameReader::next(bool paused, QSharedPointer<JQNetworkPackage> *package,
                                                      Refusal *refusal)
{
    for (;;) {
        const char *begin = buffer_.constData() + offset_;
        const qint64 available = buffer_.size() - offset_;
        const qint64 missing = JQNetworkPackage::bytesMissingForPackage(begin, available);
        if (missing < 0) {
            // Skip to the next possible start byte: the same outcome as dropping one byte at a time.
            const void *next =
                std::memchr(begin + 1, JQNetworkPackage::startFlagValue, static_cast<size_t>(available - 1));
            offset_ = next ? static_cast<const char *>(next) - buffer_.constData() : buffer_.size();
            continue;
        }
        if (available >= JQNetworkPackage::headerSize) {
            const JQNetworkPackageHeader header = JQNetworkPackageHeader::read(begin);
            if (!isHeaderWithinCaps(header, refusal) || !reserveBudget(header, refusal)) {
                return Step::Refused;
            }
        }
        if (paused) {
            return Step::Wait; // requests wait in the buffer until our replies drain
        }
        if (missing > 0) {
            // Room for the whole package at once (its sizes passed the caps): no regrowth per arrival.
            // A longer one grows as its bytes come: a header alone takes no more than a window.
            const qint64 wanted = offset_ + available + qMin(missing, keptCapacity());
            if (buffer_.capacity() < wanted) {
                buffer_.reserve(static_cast<int>(wanted));
            }
            return Step::Wait;
        }

        qint64 consumed = 0;
        *package = JQNetworkPackage::takePackageFromBuffer(
            begin, available, &consumed, settings_.maximumPieceBytes, settings_.maximumPayloadBytesForAction);
        offset_ += consumed;
        (*package)->setBudgetLease(std::move(headerLease_));
        headerLease_.reset();
        return Step::Package;
    }
}

qint64 JQNetworkFrameReader::keptCapacity() const
{
    const qint64 pieceBytes = settings_.pieceSize > 0 ? settings_.pieceSize : jqnetwork::fallbackPieceSize;
    return qMax<qint64>(4 * 1024 * 1024,
                        (qBound(1, settings_.pieceWindow, jqnetwork::maximumPieceWindow) + 1) *
                            (pieceBytes + 64 * 1024));
}

void JQNetworkFrameReader::endPass()
{
    inPass_ = false;
    if (offset_ >= buffer_.size()) {
        // Keep the buffer for the next pieces; give back one grown past that by a long payload.
        if (buffer_.capacity() > keptCapacity()) {
            buffer_.clear();
        } else {
            buffer_.resize(0);
        }
        offset_ = 0;
    } else if (offset_ > 0) {
        buffer_.remove(0, static_cast<int>(offset_));
        offset_ = 0;
    }
}

void JQNetworkFrameReader::clear()
{
    buffer_.clear();
    offset_ = 0;
    headerLease_.reset();
}

bool JQNetworkFrameReader::isHeaderWithinCaps(const JQNetworkPackageHeader &header, Refusal *refusal) const
{
    // The header passed bytesMissingForPackage(), so the sizes are at least -1 and current <= total
    // (or within the compression allowance).
    if (header.metaDataTotalSize > settings_.maximumMetaDataBytes) {
        *refusal = {"maximumMetaDataBytes", header.metaDataTotalSize};
        return false;
    }
    if (header.payloadDataTotalSize > settings_.maximumPayloadBytes) {
        *refusal = {"maximumPayloadBytes", header.payloadDataTotalSize};
        return false;
    }
    return true;
}

bool JQNetworkFrameReader::reserveBudget(const JQNetworkPackageHeader &header, Refusal *refusal)
{
    if (headerLease_) {
        return true;
    }
    // A later piece joins a transfer counted already with its total; only its own bytes are new.
    const bool laterPiece = header.packageFlag == JQNetworkPackage::PayloadTransport &&
                            pendingPayloads_.contains(header.randomFlag);
    const qint64 bytes =
        laterPiece
            ? qMax<qint64>(header.metaDataCurrentSize, 0) + qMax<qint64>(header.payloadDataCurrentSize, 0)
            : qMax<qint64>(header.metaDataTotalSize, 0) + qMax<qint64>(header.payloadDataTotalSize, 0);
    if (bytes == 0) {
        return true;
    }
    const qint64 connection = connectionPendingBytes_->fetch_add(bytes) + bytes;
    const qint64 process = ::processPendingBytes.fetch_add(bytes) + bytes;
    auto lease = std::make_shared<BudgetLease>(connectionPendingBytes_, bytes);
    if (settings_.maximumPendingBytesPerConnection >= 0 &&
        connection > settings_.maximumPendingBytesPerConnection) {
        *refusal = {"maximumPendingBytesPerConnection", connection};
        return false;
    }
    if (settings_.maximumPendingBytesPerProcess >= 0 && process > settings_.maximumPendingBytesPerProcess) {
        *refusal = {"maximumPendingBytesPerProcess", process};
        return false;
    }
    headerLease_ = std::move(lease);
    return true;
}
