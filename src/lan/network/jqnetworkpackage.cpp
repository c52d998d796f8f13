/*
 * Turns payloads and file pieces into packages (header, JSON metadata block, payload block) and
 * turns received bytes back into them. Received bytes go first to bytesMissingForPackage(), which
 * checks the header; takePackageFromBuffer() relies on that check and must wait until it has
 * returned 0. takeWithheldRequest() can settle an over-budget request while its payload is still
 * on the way. A taken block is inflated at once and its header fields rewritten to plain sizes, so
 * mixPackage() can join pieces in sending order until current sizes equal totals. Decode errors,
 * abandonment and withheld payloads are recorded as flags on the package, which callers must look
 * at.
 */
#include "lan/network/jqnetworkpackage.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

namespace
{

// Affects the sender only: a zlib stream inflates the same way whatever level made it, so this can
// change without peers agreeing on it.
constexpr int compressionLevel = 4;

// 1 marks a block of plain bytes, 2 one in qCompress form. Other values are refused, since the
// decoding below would take them for plain.
bool isEncodingFlag(qint8 flag)
{
    return flag == 1 || flag == 2;
}

// A block's current size may exceed its total only when it is compressed, and then only by zlib's
// worst-case growth: peers that compress incompressible data send such blocks.
bool isCurrentSizeAllowed(qint8 encodingFlag, qint32 totalSize, qint32 currentSize)
{
    // -1 is the lowest legal size and means that nothing of the block is carried.
    if (currentSize < -1) {
        return false;
    }
    if (currentSize <= totalSize) {
        return true;
    }
    // For a total of 1000 the bound is 1000 + 13 + 4 = 1017, so a compressed block of 1017 bytes
    // passes and one of 1018 does not. A total of -1 admits no current size but -1.
    return encodingFlag == 2 && totalSize >= 0 &&
           currentSize <= JQNetworkPackage::maximumCompressedSize(totalSize);
}

// Deflate expands its input at most 1032-fold.
constexpr qint64 maximumInflateRatio = 1032;

// Inflates a block in qCompress form (4-byte big-endian length, then a zlib stream). The announced
// length must not exceed `limit` (the block's total), a piece shorter than its total must not exceed
// `pieceLimit`, and the stream must give exactly that many bytes. Memory grows with the output actually
// produced, never with what the prefix claims.
bool inflateBounded(const QByteArray &input, qint64 limit, qint64 pieceLimit, QByteArray *output)
{
    // Cleared first, so a failed call leaves the output empty and not with old bytes.
    output->clear();
    if (input.isEmpty()) {
        return true;
    }
    if (input.size() < 4) {
        return false;
    }
    // Read unsigned into 64 bits: a prefix of 0xFFFFFFFF stays a large positive number and fails
    // the limit check instead of turning negative.
    const qint64 expected = qFromBigEndian<quint32>(input.constData());
    // The second bound leaves space for the one extra byte added below, so that expected + 1 still
    // fits QByteArray's int size.
    if (expected > limit || expected > std::numeric_limits<int>::max() - 1) {
        return false;
    }
    // A block that arrives whole (expected equals limit) is exempt from the piece limit, and a
    // negative pieceLimit turns the check off. With a limit of 10 MB and a pieceLimit of 1 MB, a
    // prefix of 10 MB passes, 2 MB is refused and 500 KB passes.
    if (expected != limit && pieceLimit >= 0 && expected > pieceLimit) {
        return false;
    }
    if (input.size() == 4) {
        return expected == 0; // qCompress writes an empty input as the prefix alone
    }

    z_stream stream;
    // inflateInit() reads the allocator hooks and the input fields; zeroed hooks select zlib's own
    // allocator.
    std::memset(&stream, 0, sizeof(stream));
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    // zlib declares next_in without const but only reads through it, so the shared input is
    // neither changed nor copied. The four prefix bytes are not part of the stream.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData() + 4));
    stream.avail_in = static_cast<uInt>(input.size() - 4);

    // One byte more than announced, so that a stream that goes on is noticed.
    const qint64 room = expected + 1;
    // Starts at 64 KiB at most. A block of 100 announced bytes gets a buffer of 101, and a tiny
    // stream that claims 1 GB costs 64 KiB until it really yields more.
    qint64 capacity = qMin<qint64>(room, 64 * 1024);
    QByteArray buffer(static_cast<int>(capacity), Qt::Uninitialized);
    bool ok = false;
    for (;;) {
        // Worked out again on each round, because the resize below may move the buffer. total_out
        // counts the bytes written so far, so output continues right after them.
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(capacity - static_cast<qint64>(stream.total_out));
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            // A stream that ends early is as wrong as one that runs long: only the exact announced
            // length is accepted.
            ok = static_cast<qint64>(stream.total_out) == expected;
            break;
        }
        // Z_BUF_ERROR only says that no progress was possible; the checks below find out whether
        // output room or input ran out. Other codes mean a damaged stream or one that needs a
        // dictionary.
        if (result != Z_OK && result != Z_BUF_ERROR) {
            break;
        }
        if (stream.avail_out == 0) {
            if (capacity >= room) {
                break; // more than announced
            }
            // A stream that filled the first buffer is real: room at once for all its bytes can give,
            // instead of copying the output again at every doubling.
            capacity = qMin(room, qMax(capacity * 2, (input.size() - 4) * maximumInflateRatio));
            // With 1000 stream bytes and 5,000,000 announced, the first 65,536 bytes fill up, then
            // capacity becomes min(5,000,001, max(131,072, 1,032,000)) = 1,032,000. The bytes
            // already written are kept.
            buffer.resize(static_cast<int>(capacity));
        } else if (stream.avail_in == 0 || result == Z_BUF_ERROR) {
            break; // the stream is cut short
        }
    }
    // Reached from every exit of the loop, so zlib's state is freed on failure too. The returns
    // above come before a successful inflateInit() and have nothing to free.
    inflateEnd(&stream);
    if (!ok) {
        return false;
    }
    // Cuts off the spare room, at least the one byte added to catch overlong streams.
    buffer.resize(static_cast<int>(expected));
    *output = buffer;
    return true;
}

// The compressed form when it is shorter than the plain one: zlib grows incompressible data.
bool compressIfShorter(const QByteArray &plain, QByteArray *out)
{
    // The output is filled either way; the result tells the caller which encoding flag matches it,
    // 2 for true and 1 for false. At equal length the plain form wins, which spares the receiver
    // the inflating.
    const QByteArray compressed = qCompress(plain, compressionLevel);
    if (compressed.size() < plain.size()) {
        *out = compressed;
        return true;
    }
    *out = plain;
    return false;
}

// The file's own bits. Qt's "User" flags tell what this process may do, which for root is everything:
// sent as they are, a read-only file would arrive writable. They are sent equal to the owner's.
int filePermissionBits(const QFileInfo &fileInfo)
{
    const int permissions = static_cast<int>(fileInfo.permissions());
    const int owner =
        permissions & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // The owner bits lie four places above the user bits: ReadOwner 0x4000 shifted gives ReadUser
    // 0x0400. A file of mode 0444 read by root, where Qt also reports WriteUser, is sent as
    // 0x4444.
    return (permissions & ~user) | (owner >> 4);
}

QByteArray compactJson(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

// A missing key gives an invalid QDateTime, while a value that is not a number converts to 0 and
// so gives the epoch.
QDateTime timeOfKey(const QVariantMap &map, const char *key)
{
    const auto it = map.constFind(QString::fromLatin1(key));
    if (it == map.constEnd()) {
        return QDateTime();
    }
    return QDateTime::fromMSecsSinceEpoch(it->toLongLong());
}

// Keeps "not sent" apart from a time of 0, and creates no QDateTime on the way.
std::optional<qint64> msOfKey(const QVariantMap &map, const char *key)
{
    const auto it = map.constFind(QString::fromLatin1(key));
    if (it == map.constEnd()) {
        return std::nullopt;
    }
    return it->toLongLong();
}

// Milliseconds since the Unix epoch, the unit the metadata carries.
struct FileTimes {
    qint64 createdMs = 0;
    qint64 lastReadMs = 0;
    qint64 lastModifiedMs = 0;
};

// The times as milliseconds straight from the file system. QFileInfo's times pass through the local
// time zone, which reads the zone file on every call: several times for each file sent.
std::optional<FileTimes> fileTimesOf(const QFileInfo &fileInfo)
{
    struct statx status;
    // The path is absolute, so AT_FDCWD has no effect; flags of 0 follow a symbolic link to its
    // target. Failure, for instance when the file is gone, yields no value and leaves the fallback
    // to the caller.
    if (::statx(AT_FDCWD, QFile::encodeName(fileInfo.absoluteFilePath()).constData(), 0,
                STATX_BASIC_STATS | STATX_BTIME, &status) != 0) {
        return std::nullopt;
    }
    const auto ms = [](const struct statx_timestamp &t) {
        // Fractions of a millisecond are dropped: 5 s and 123,456,789 ns become 5123. The seconds
        // are widened before the multiplication.
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    FileTimes times;
    times.lastReadMs = ms(status.stx_atime);
    times.lastModifiedMs = ms(status.stx_mtime);
    // Linux file systems often report no birth time: the modification time stands in.
    const bool born = (status.stx_mask & STATX_BTIME) && ms(status.stx_btime) != 0;
    // stx_mask says whether the file system filled in the birth time; a filled-in time of 0 also
    // counts as none.
    times.createdMs = born ? ms(status.stx_btime) : times.lastModifiedMs;
    return times;
}

} // namespace

// The ceiling for what a header may announce for a compressed block. For 1 MiB it is 1,048,576 +
// 256 + 64 + 0 + 13 + 4 = 1,048,913. It works in 64 bits, so a total near the int32 maximum does
// not overflow.
qint64 JQNetworkPackage::maximumCompressedSize(qint64 plainSize)
{
    // zlib's compressBound() for compress2(), plus the 4-byte length prefix of qCompress.
    return plainSize + (plainSize >> 12) + (plainSize >> 14) + (plainSize >> 25) + 13 + 4;
}

qint64 JQNetworkPackage::bytesMissingForPackage(const QByteArray &buffer)
{
    return bytesMissingForPackage(buffer.constData(), buffer.size());
}

// Positive: at least that many bytes are still to come. 0: a whole package lies at the front. -1:
// the header is invalid, and more bytes will not mend it.
qint64 JQNetworkPackage::bytesMissingForPackage(const char *data, qint64 size)
{
    if (size < headerSize) {
        // The block sizes are unknown until the header is whole, so this asks for the rest of the
        // header only; the caller has to ask again once it is there.
        return headerSize - size;
    }

    const JQNetworkPackageHeader header = JQNetworkPackageHeader::read(data);
    // The package flag is checked as a range, so a new kind of package must lie between these two
    // ends or this test must change. A randomFlag of 0 or below is refused, which binds whoever
    // picks one for sending.
    if (header.startFlag != startFlagValue || header.packageFlag < PayloadTransport ||
        header.packageFlag > FilePieceRequest || header.randomFlag <= 0 ||
        !isEncodingFlag(header.metaDataEncodingFlag) || header.metaDataTotalSize < -1 ||
        !isCurrentSizeAllowed(header.metaDataEncodingFlag, header.metaDataTotalSize,
                              header.metaDataCurrentSize) ||
        !isEncodingFlag(header.payloadDataEncodingFlag) || header.payloadDataTotalSize < -1 ||
        !isCurrentSizeAllowed(header.payloadDataEncodingFlag, header.payloadDataTotalSize,
                              header.payloadDataCurrentSize)) {
        return -1;
    }

    // 64-bit: two current sizes near the int32 maximum must not wrap.
    const qint64 needed =
        qMax<qint64>(header.metaDataCurrentSize, 0) + qMax<qint64>(header.payloadDataCurrentSize, 0);
    if (needed == 0) {
        return 0;
    }
    // With 50 metadata and 200 payload bytes announced and 100 bytes after the header, 150 are
    // missing. Surplus bytes belong to the next package and must not make the result negative.
    return qMax<qint64>(needed - (size - headerSize), 0);
}

// Removes exactly the one package from the front; bytes of the next one stay in the buffer.
QSharedPointer<JQNetworkPackage> JQNetworkPackage::takePackageFromBuffer(QByteArray &buffer)
{
    qint64 consumed = 0;
    auto package = takePackageFromBuffer(buffer.constData(), buffer.size(), &consumed);
    buffer.remove(0, static_cast<int>(consumed));
    return package;
}

// Sizes are used as the header gives them, so the header must have been checked before. With
// `payload` set, the payload bytes come from there, `data` needs to hold only header and metadata,
// and `consumed` counts only these.
QSharedPointer<JQNetworkPackage> JQNetworkPackage::takePackageFromBuffer(
    const char *data, qint64 size, qint64 *consumed, qint64 pieceInflateLimit,
    const std::function<qint64(const QString &action)> &payloadLimit, QByteArray *payload)
{
    QSharedPointer<JQNetworkPackage> package(new JQNetworkPackage);
    package->pieceInflateLimit_ = pieceInflateLimit;
    package->header_ = JQNetworkPackageHeader::read(data);
    qint64 position = headerSize;
    if (package->header_.metaDataCurrentSize > 0) {
        package->metaData_ = QByteArray(data + position, package->header_.metaDataCurrentSize);
        position += package->header_.metaDataCurrentSize;
    }
    const qint64 payloadAt = position;
    if (!payload) {
        position += qMax<qint64>(package->header_.payloadDataCurrentSize, 0);
    }
    Q_ASSERT(position <= size);
    Q_UNUSED(size)
    *consumed = position;

    package->decodeMetaData();
    // `consumed` is already set, so the caller can step over a package whose metadata does not
    // decode.
    if (package->hasDecodeError_) {
        return package;
    }
    // A request past its action's budget is judged on what it announces: its bytes are not kept.
    if (payloadLimit && package->header_.packageFlag == PayloadTransport &&
        package->header_.payloadDataTotalSize > 0) {
        // The action's name is in the metadata, which is why that is decoded first. A later piece
        // from createPackagesFromPayloadData() carries no metadata, so the callback gets an empty
        // name for it. A negative limit means none.
        const qint64 limit = payloadLimit(package->targetActionFlag());
        if (limit >= 0 && package->header_.payloadDataTotalSize > limit) {
            package->isPayloadWithheld_ = true;
            return package;
        }
    }
    if (payload) {
        // The caller's buffer is moved, not copied, and must hold exactly the payload bytes the
        // header announces. On the early returns above it is left untouched.
        Q_ASSERT(payload->size() == qMax(package->header_.payloadDataCurrentSize, 0));
        package->payloadData_ = std::move(*payload);
    } else if (package->header_.payloadDataCurrentSize > 0) {
        package->payloadData_ = QByteArray(data + payloadAt, package->header_.payloadDataCurrentSize);
    }
    package->updatePackageState();
    return package;
}

QSharedPointer<JQNetworkPackage>
JQNetworkPackage::takeWithheldRequest(const char *data, qint64 size, qint64 *consumed,
                                      qint64 pieceInflateLimit,
                                      const std::function<qint64(const QString &action)> &payloadLimit)
{
    // Returns null when the request is within budget or cannot be judged yet; `consumed` is then
    // unchanged and the package goes the normal way.
    if (!payloadLimit || size < headerSize) {
        return nullptr;
    }
    const JQNetworkPackageHeader header = JQNetworkPackageHeader::read(data);
    const qint64 head = headerSize + qMax<qint64>(header.metaDataCurrentSize, 0);
    // The last condition waits for the whole metadata block, since a part of it would not give the
    // action's name.
    if (header.packageFlag != PayloadTransport || header.payloadDataTotalSize <= 0 || size < head) {
        return nullptr;
    }
    QSharedPointer<JQNetworkPackage> package(new JQNetworkPackage);
    package->pieceInflateLimit_ = pieceInflateLimit;
    package->header_ = header;
    if (header.metaDataCurrentSize > 0) {
        package->metaData_ = QByteArray(data + headerSize, header.metaDataCurrentSize);
    }
    package->decodeMetaData();
    // Undecodable metadata also ends here with a package, marked by hasDecodeError_ and not as
    // withheld, so the caller does not wait for a payload it cannot use.
    if (!package->hasDecodeError_) {
        const qint64 limit = payloadLimit(package->targetActionFlag());
        if (limit < 0 || header.payloadDataTotalSize <= limit) {
            return nullptr;
        }
        package->isPayloadWithheld_ = true;
    }
    *consumed = head;
    return package;
}

// Runs more than once on a package: when it is taken, and again from updatePackageState() after
// each mix. The rewritten encoding flag and the filled map keep it from inflating or parsing
// twice.
void JQNetworkPackage::decodeMetaData()
{
    if (header_.metaDataEncodingFlag == 2) {
        QByteArray plain;
        if (!inflateBounded(metaData_, header_.metaDataTotalSize, pieceInflateLimit_, &plain)) {
            hasDecodeError_ = true;
            return;
        }
        metaData_ = plain;
        // From here the header describes plain bytes: a block of total 300 that came as 120
        // compressed bytes now has current size 300, comparable with its total.
        header_.metaDataEncodingFlag = 1;
        header_.metaDataCurrentSize = metaData_.size();
    }
    // Parsed only once the block is whole, as part of a JSON text is not valid JSON.
    if (metaDataMap_.isEmpty() && !metaData_.isEmpty() &&
        header_.metaDataTotalSize == header_.metaDataCurrentSize) {
        // Text that is not a JSON object gives an empty map and no decode error; the getters then
        // return their defaults.
        metaDataMap_ = QJsonDocument::fromJson(metaData_).object().toVariantMap();
    }
}

void JQNetworkPackage::updatePackageState()
{
    decodeMetaData();
    if (hasDecodeError_) {
        return;
    }
    // Each piece is inflated by itself before it is joined. One of total 1,000,000 that came as
    // 40,000 bytes and inflates to 100,000 gets current size 100,000 and stays incomplete.
    if (header_.payloadDataEncodingFlag == 2) {
        QByteArray plain;
        if (!inflateBounded(payloadData_, header_.payloadDataTotalSize, pieceInflateLimit_, &plain)) {
            hasDecodeError_ = true;
            return;
        }
        payloadData_ = plain;
        header_.payloadDataEncodingFlag = 1;
        header_.payloadDataCurrentSize = payloadData_.size();
    }

    // Both blocks must be whole. Until then the package is a piece waiting for mixPackage().
    if (header_.metaDataTotalSize != header_.metaDataCurrentSize ||
        header_.payloadDataTotalSize != header_.payloadDataCurrentSize) {
        return;
    }

    isCompletePackage_ = true;
}

// Appends the other piece's bytes at the end without looking at any offset, so pieces must be
// mixed in the order they were cut. The other piece keeps its own bytes.
bool JQNetworkPackage::mixPackage(const QSharedPointer<JQNetworkPackage> &other)
{
    // A failed mix is final: both packages are marked abandoned, and any later mix with either of
    // them fails as well.
    auto fail = [&](const char *reason) {
        if (lanlog::allowPeerLine("mixPackage"))
            qCDebug(lcLan) << "JQNetworkPackage::mixPackage:" << reason;
        isAbandoned_ = true;
        other->isAbandoned_ = true;
        return false;
    };

    if (isCompletePackage_) {
        return fail("current package is complete");
    }
    if (other->isCompletePackage_) {
        return fail("mix package is complete");
    }
    if (isAbandoned_) {
        return fail("current package is abandon package");
    }
    if (other->isAbandoned_) {
        return fail("mix package is abandon package");
    }
    if (header_.randomFlag != other->header_.randomFlag) {
        return fail("randomFlag not same");
    }
    if (header_.metaDataTotalSize != other->header_.metaDataTotalSize) {
        return fail("metaDataTotalSize not same");
    }
    // Added in 64 bits so that two large sizes cannot wrap past the check. Both sizes count plain
    // bytes, because taken pieces are already inflated.
    if (static_cast<qint64>(header_.metaDataCurrentSize) + other->header_.metaDataCurrentSize >
        header_.metaDataTotalSize) {
        return fail("metaDataCurrentSize overmuch");
    }
    if (header_.payloadDataTotalSize != other->header_.payloadDataTotalSize) {
        return fail("payloadDataTotalSize not same");
    }
    // With a total of 1000 and 600 bytes held, a piece of 500 would make 1100 and is refused
    // before anything is appended.
    if (static_cast<qint64>(header_.payloadDataCurrentSize) + other->header_.payloadDataCurrentSize >
        header_.payloadDataTotalSize) {
        return fail("payloadDataCurrentSize overmuch");
    }
    if (header_.metaDataTotalSize <= 0 && header_.payloadDataTotalSize <= 0) {
        return fail("data error");
    }

    // A piece that carries nothing of a block reports -1 for it, which must not be added.
    if (header_.metaDataTotalSize > 0) {
        metaData_.append(other->metaData_);
        // Sizes of -1 and 100 give 100; a plain sum would give 99 and the block would never count
        // as whole.
        header_.metaDataCurrentSize =
            qMax(header_.metaDataCurrentSize, 0) + qMax(other->header_.metaDataCurrentSize, 0);
    }
    if (header_.payloadDataTotalSize > 0) {
        payloadData_.append(other->payloadData_);
        header_.payloadDataCurrentSize =
            qMax(header_.payloadDataCurrentSize, 0) + qMax(other->header_.payloadDataCurrentSize, 0);
    }
    // Completes the package when this was the last piece, and parses the metadata if it has just
    // become whole.
    updatePackageState();
    return true;
}

// randomFlag must be above 0, or the receiver refuses the header, and the same for all pieces, as
// mixPackage() compares it. A pieceSize of 0 or below leaves the payload in one piece.
QList<QSharedPointer<JQNetworkPackage>> JQNetworkPackage::createPackagesFromPayloadData(
    const QString &targetActionFlag, const QByteArray &payloadData, const QVariantMap &appendData,
    const qint32 &randomFlag, const qint64 pieceSize, const bool &compress)
{
    QList<QSharedPointer<JQNetworkPackage>> packages;

    QByteArray metaData;
    // Without a name and append data no metadata block is sent at all, rather than an empty JSON
    // object.
    if (!targetActionFlag.isEmpty() || !appendData.isEmpty()) {
        metaData = compactJson(QVariantMap{{QStringLiteral("targetActionFlag"), targetActionFlag},
                                           {QStringLiteral("appendData"), appendData}});
    }
    const qint32 metaDataSize = metaData.size();

    // The loop below would make no package for an empty payload, but the action must still reach
    // the peer: one complete package without payload.
    if (payloadData.isEmpty()) {
        QSharedPointer<JQNetworkPackage> package(new JQNetworkPackage);
        package->header_.startFlag = startFlagValue;
        package->header_.packageFlag = PayloadTransport;
        package->header_.randomFlag = randomFlag;
        package->header_.metaDataEncodingFlag = 1;
        package->header_.payloadDataEncodingFlag = 1;
        if (metaDataSize > 0) {
            package->header_.metaDataTotalSize = metaDataSize;
            package->header_.metaDataCurrentSize = metaDataSize;
            package->metaData_ = metaData;
        }
        package->pieceIndex_ = 0;
        package->pieceLength_ = 0;
        package->isCompletePackage_ = true;
        packages << package;
        return packages;
    }

    const qint64 total = payloadData.size();
    const bool cut = pieceSize > 0;
    // 2500 bytes with a pieceSize of 1000 give offsets 0, 1000 and 2000 and lengths 1000, 1000 and
    // 500.
    for (qint64 offset = 0; offset < total;) {
        QSharedPointer<JQNetworkPackage> package(new JQNetworkPackage);
        package->header_.startFlag = startFlagValue;
        package->header_.packageFlag = PayloadTransport;
        package->header_.randomFlag = randomFlag;
        package->header_.metaDataEncodingFlag = 1;
        if (metaDataSize > 0) {
            package->header_.metaDataTotalSize = metaDataSize;
            // The metadata travels with the first piece only. Later ones still state its total,
            // which mixPackage() requires to be equal, with a current size of 0.
            if (offset == 0) {
                package->header_.metaDataCurrentSize = metaDataSize;
                package->metaData_ = metaData;
            } else {
                package->header_.metaDataCurrentSize = 0;
            }
        }
        package->header_.payloadDataTotalSize = static_cast<qint32>(total);

        qint64 length;
        if (!cut || pieceSize > total - offset) {
            length = total - offset;
        } else {
            length = pieceSize;
        }
        // A payload that goes out whole shares the caller's QByteArray; only a real cut copies
        // bytes.
        const QByteArray plain = (offset == 0 && length == total)
                                     ? payloadData
                                     : payloadData.mid(static_cast<int>(offset), static_cast<int>(length));
        QByteArray carried;
        // Decided for each piece separately, so one payload may mix compressed and plain pieces.
        // The total stays the plain size; only the current size follows the bytes carried.
        const bool compressed = compress && compressIfShorter(plain, &carried);
        package->header_.payloadDataEncodingFlag = compressed ? 2 : 1;
        package->payloadData_ = compressed ? carried : plain;
        package->header_.payloadDataCurrentSize = package->payloadData_.size();
        package->pieceIndex_ = static_cast<qint32>(offset);
        package->pieceLength_ = static_cast<qint32>(length);
        package->isCompletePackage_ = (offset == 0 && length == total);
        // pieceIndex_ is a byte offset into the plain payload, not a running number: 0, 1000, 2000
        // in the example above.
        packages << package;
        offset += length;
    }
    return packages;
}

// Every file piece is a complete package with its own metadata: the payload total is the size of
// `data`, while the size of the whole file goes into "fileSize". File pieces are therefore not
// joined by mixPackage(), which refuses complete packages.
QSharedPointer<JQNetworkPackage>
JQNetworkPackage::createFilePiecePackage(const QString &targetActionFlag, const QFileInfo &fileInfo,
                                         const QByteArray &data, const QVariantMap &appendData,
                                         const qint32 &randomFlag, const bool &compress, int pieceWindow)
{
    QVariantMap map{{QStringLiteral("targetActionFlag"), targetActionFlag},
                    {QStringLiteral("appendData"), appendData}};
    // For anything but an existing regular file, or a link to one, the metadata holds only the
    // action's name and the append data, and fileSize() on the receiving side gives -1.
    if (fileInfo.isFile()) {
        FileTimes times;
        if (const auto read = fileTimesOf(fileInfo)) {
            times = *read;
        } else {
            // Gone since it was listed: the times QFileInfo still holds.
            const QDateTime created =
                fileInfo.birthTime().isValid() ? fileInfo.birthTime() : fileInfo.lastModified();
            times = {created.toMSecsSinceEpoch(), fileInfo.lastRead().toMSecsSinceEpoch(),
                     fileInfo.lastModified().toMSecsSinceEpoch()};
        }
        map[QStringLiteral("fileName")] = fileInfo.fileName();
        map[QStringLiteral("fileSize")] = fileInfo.size();
        map[QStringLiteral("filePermissions")] = filePermissionBits(fileInfo);
        map[QStringLiteral("fileCreatedTime")] = times.createdMs;
        map[QStringLiteral("fileLastReadTime")] = times.lastReadMs;
        map[QStringLiteral("fileLastModifiedTime")] = times.lastModifiedMs;
        // Left out unless positive; pieceWindow() reads a missing value as 1.
        if (pieceWindow > 0) {
            map[QStringLiteral("pieceWindow")] = pieceWindow;
        }
    }
    const QByteArray metaData = compactJson(map);

    QSharedPointer<JQNetworkPackage> package(new JQNetworkPackage);
    package->header_.startFlag = startFlagValue;
    package->header_.packageFlag = FileTransport;
    package->header_.randomFlag = randomFlag;
    package->header_.metaDataEncodingFlag = 1;
    package->header_.metaDataTotalSize = metaData.size();
    package->header_.metaDataCurrentSize = metaData.size();
    package->metaData_ = metaData;

    QByteArray carried;
    const bool compressed = compress && compressIfShorter(data, &carried);
    package->header_.payloadDataEncodingFlag = compressed ? 2 : 1;
    package->header_.payloadDataTotalSize = data.size();
    package->payloadData_ = compressed ? carried : data;
    package->header_.payloadDataCurrentSize = package->payloadData_.size();
    package->pieceIndex_ = 0;
    package->pieceLength_ = data.size();
    package->isCompletePackage_ = true;
    return package;
}

// Neither block is filled in: the randomFlag alone tells the peer which transfer should go on.
QSharedPointer<JQNetworkPackage> JQNetworkPackage::createPieceRequest(qint8 packageFlag, qint32 randomFlag)
{
    QSharedPointer<JQNetworkPackage> package(new JQNetworkPackage);
    package->header_.startFlag = startFlagValue;
    package->header_.packageFlag = packageFlag;
    package->header_.randomFlag = randomFlag;
    package->header_.metaDataEncodingFlag = 1;
    package->header_.payloadDataEncodingFlag = 1;
    package->isCompletePackage_ = true;
    return package;
}

QSharedPointer<JQNetworkPackage> JQNetworkPackage::createPayloadPieceRequest(const qint32 &randomFlag)
{
    return createPieceRequest(PayloadPieceRequest, randomFlag);
}

QSharedPointer<JQNetworkPackage> JQNetworkPackage::createFilePieceRequest(const qint32 &randomFlag)
{
    return createPieceRequest(FilePieceRequest, randomFlag);
}

QByteArray JQNetworkPackage::headerBytes() const
{
    // Uninitialized memory, so write() has to set every one of the headerSize bytes.
    QByteArray header(headerSize, Qt::Uninitialized);
    header_.write(header.data());
    return header;
}

// Header, metadata, payload: the order takePackageFromBuffer() reads. Current sizes of 0 and -1
// both add nothing.
QByteArray JQNetworkPackage::toByteArray() const
{
    QByteArray bytes = headerBytes();
    if (header_.metaDataCurrentSize > 0) {
        bytes.append(metaData_);
    }
    if (header_.payloadDataCurrentSize > 0) {
        bytes.append(payloadData_);
    }
    return bytes;
}

// The header keeps its sizes, so a package must be serialized before this call: afterwards
// toByteArray() would announce payload bytes it does not append.
void JQNetworkPackage::clearPayloadData()
{
    payloadData_.clear();
}

QString JQNetworkPackage::targetActionFlag() const
{
    return metaDataMap_.value(QStringLiteral("targetActionFlag")).toString();
}

QVariantMap JQNetworkPackage::appendData() const
{
    return metaDataMap_.value(QStringLiteral("appendData")).toMap();
}

QString JQNetworkPackage::fileName() const
{
    return metaDataMap_.value(QStringLiteral("fileName")).toString();
}

int JQNetworkPackage::pieceWindow() const
{
    // A missing, unreadable, zero or negative value from the peer becomes 1, so callers can count
    // on at least one piece.
    return qMax(1, metaDataMap_.value(QStringLiteral("pieceWindow")).toInt());
}

qint64 JQNetworkPackage::fileSize() const
{
    const auto it = metaDataMap_.constFind(QStringLiteral("fileSize"));
    // -1 means no size was sent, which differs from 0 for an empty file.
    return it == metaDataMap_.constEnd() ? -1 : it->toLongLong();
}

int JQNetworkPackage::filePermissions() const
{
    // QFileDevice permission flags as filePermissionBits() packs them, not a Unix mode; 0 when
    // none were sent.
    return metaDataMap_.value(QStringLiteral("filePermissions")).toInt();
}

QDateTime JQNetworkPackage::fileCreatedTime() const
{
    return timeOfKey(metaDataMap_, "fileCreatedTime");
}

QDateTime JQNetworkPackage::fileLastModifiedTime() const
{
    return timeOfKey(metaDataMap_, "fileLastModifiedTime");
}

QDateTime JQNetworkPackage::fileLastReadTime() const
{
    return timeOfKey(metaDataMap_, "fileLastReadTime");
}

// The same metadata value as fileLastModifiedTime(), without the QDateTime; no value when the key
// is missing.
std::optional<qint64> JQNetworkPackage::fileLastModifiedMs() const
{
    return msOfKey(metaDataMap_, "fileLastModifiedTime");
}

std::optional<qint64> JQNetworkPackage::fileLastReadMs() const
{
    return msOfKey(metaDataMap_, "fileLastReadTime");
}
