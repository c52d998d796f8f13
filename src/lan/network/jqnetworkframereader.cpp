#include "lan/network/jqnetworkframereader.h"

#include "lan/network/jqnetworkpackageheader.h"

#include <QIODevice>

#include <cstring>

namespace
{

std::atomic<qint64> processPendingBytes{0};

// From this size on a piece's payload is read apart from the buffer: below it, the copy costs less
// than the separate array.
constexpr qint64 payloadApartMinimumBytes = 64 * 1024;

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

void JQNetworkFrameReader::append(const QByteArray &data)
{
    qint64 used = qMin<qint64>(data.size(), skipping_);
    skipping_ -= used;
    if (readingPayloadApart_) {
        const qint64 apart = qMin<qint64>(data.size() - used, payloadApart_.size() - payloadApartFilled_);
        std::memcpy(payloadApart_.data() + payloadApartFilled_, data.constData() + used,
                    static_cast<size_t>(apart));
        payloadApartFilled_ += apart;
        used += apart;
    }
    buffer_.append(data.constData() + used, static_cast<int>(data.size() - used));
}

void JQNetworkFrameReader::readFrom(QIODevice &device)
{
    if (skipping_ > 0) {
        const qint64 skipped = device.skip(qMin(device.bytesAvailable(), skipping_));
        skipping_ -= qMax<qint64>(skipped, 0);
        if (skipping_ > 0) {
            return;
        }
    }
    if (readingPayloadApart_ && payloadApartFilled_ < payloadApart_.size()) {
        const qint64 wanted = qMin(device.bytesAvailable(), payloadApart_.size() - payloadApartFilled_);
        if (wanted <= 0) {
            return;
        }
        const qint64 read = device.read(payloadApart_.data() + payloadApartFilled_, wanted);
        payloadApartFilled_ += qMax<qint64>(read, 0);
        if (read < wanted) {
            return;
        }
    }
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
        if (skipping_ > 0) {
            return Step::Wait;
        }
        if (readingPayloadApart_) {
            // Its header passed the caps and the budget when the reading apart began.
            if (paused || payloadApartFilled_ < payloadApart_.size()) {
                return Step::Wait;
            }
            readingPayloadApart_ = false;
            payloadApartFilled_ = 0;
            *package = take(begin, available, &payloadApart_);
            payloadApart_ = QByteArray();
            return Step::Package;
        }
        const qint64 missing = JQNetworkPackage::bytesMissingForPackage(begin, available);
        if (missing < 0) {
            // Skip to the next possible start byte: the same outcome as dropping one byte at a time.
            const void *next =
                std::memchr(begin + 1, JQNetworkPackage::startFlagValue, static_cast<size_t>(available - 1));
            offset_ = next ? static_cast<const char *>(next) - buffer_.constData() : buffer_.size();
            nextPackage();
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
            if (auto withheld = takeWithheld(begin, available)) {
                *package = withheld;
                return Step::Package;
            }
            if (startPayloadApart(begin, available)) {
                return Step::Wait;
            }
            // Room for the whole package at once (its sizes passed the caps): no regrowth per arrival.
            // A longer one grows as its bytes come: a header alone takes no more than a window.
            const qint64 wanted = offset_ + available + qMin(missing, keptCapacity());
            if (buffer_.capacity() < wanted) {
                buffer_.reserve(static_cast<int>(wanted));
            }
            return Step::Wait;
        }
        *package = take(begin, available, nullptr);
        return Step::Package;
    }
}

QSharedPointer<JQNetworkPackage> JQNetworkFrameReader::take(const char *begin, qint64 available,
                                                            QByteArray *payload)
{
    qint64 consumed = 0;
    auto package =
        JQNetworkPackage::takePackageFromBuffer(begin, available, &consumed, settings_.maximumPieceBytes,
                                                settings_.maximumPayloadBytesForAction, payload);
    offset_ += consumed;
    package->setBudgetLease(std::move(headerLease_));
    headerLease_.reset();
    nextPackage();
    return package;
}

QSharedPointer<JQNetworkPackage> JQNetworkFrameReader::takeWithheld(const char *begin, qint64 available)
{
    // Looked at once: a package within its budget waits for its payload as any other.
    if (judgedAtReadPosition_ || available < JQNetworkPackage::headerSize) {
        return nullptr;
    }
    qint64 consumed = 0;
    auto package = JQNetworkPackage::takeWithheldRequest(
        begin, available, &consumed, settings_.maximumPieceBytes, settings_.maximumPayloadBytesForAction);
    if (!package) {
        // Not yet decided while its metadata is still coming.
        const JQNetworkPackageHeader header = JQNetworkPackageHeader::read(begin);
        judgedAtReadPosition_ =
            available >= JQNetworkPackage::headerSize + qMax<qint64>(header.metaDataCurrentSize, 0);
        return nullptr;
    }
    // Neither kept nor copied: what of the payload is buffered already is dropped, the rest skipped.
    const JQNetworkPackageHeader header = JQNetworkPackageHeader::read(begin);
    const qint64 payload = qMax<qint64>(header.payloadDataCurrentSize, 0);
    const qint64 buffered = qMin(available - consumed, payload);
    offset_ += consumed + buffered;
    skipping_ = payload - buffered;
    package->setBudgetLease(std::move(headerLease_));
    headerLease_.reset();
    nextPackage();
    return package;
}

void JQNetworkFrameReader::nextPackage()
{
    judgedAtReadPosition_ = false;
}

qint64 JQNetworkFrameReader::keptCapacity() const
{
    const qint64 pieceBytes = settings_.pieceSize > 0 ? settings_.pieceSize : jqnetwork::fallbackPieceSize;
    return qMax<qint64>(4 * 1024 * 1024,
                        (qBound(1, settings_.pieceWindow, jqnetwork::maximumPieceWindow) + 1) *
                            (pieceBytes + 64 * 1024));
}

bool JQNetworkFrameReader::startPayloadApart(const char *begin, qint64 available)
{
    if (available < JQNetworkPackage::headerSize) {
        return false;
    }
    const JQNetworkPackageHeader header = JQNetworkPackageHeader::read(begin);
    const qint64 head = JQNetworkPackage::headerSize + qMax<qint64>(header.metaDataCurrentSize, 0);
    const qint64 payloadBytes = qMax<qint64>(header.payloadDataCurrentSize, 0);
    // Only once the meta data is whole, and never past the window: a header alone must not make us
    // set aside more than a window.
    if (available < head || payloadBytes < payloadApartMinimumBytes || payloadBytes > keptCapacity()) {
        return false;
    }
    // The package is not whole, so every byte after its head is its payload.
    const qint64 buffered = available - head;
    Q_ASSERT(buffered < payloadBytes);
    payloadApart_ = QByteArray(static_cast<int>(payloadBytes), Qt::Uninitialized);
    std::memcpy(payloadApart_.data(), begin + head, static_cast<size_t>(buffered));
    payloadApartFilled_ = buffered;
    readingPayloadApart_ = true;
    buffer_.resize(static_cast<int>(offset_ + head));
    return true;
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
    readingPayloadApart_ = false;
    payloadApart_ = QByteArray();
    payloadApartFilled_ = 0;
    skipping_ = 0;
    headerLease_.reset();
    nextPackage();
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
