#pragma once

#include "lan/network/jqnetworkpackageheader.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QFileInfo;

// One framed package of the LAN transport: a 24-byte little-endian header, optional JSON metadata
// and an optional payload. docs/lan-protocol.md has the byte layout.
class JQNetworkPackage
{
public:
    static constexpr qint64 headerSize = JQNetworkPackageHeader::size;
    static constexpr qint8 startFlagValue = 0x7D;

    enum PackageFlag : qint8 {
        PayloadTransport = 1,
        PayloadPieceRequest = 2,
        FileTransport = 3,
        FilePieceRequest = 4,
    };

    JQNetworkPackage() = default;

    // Bytes still missing before the first package of `buffer` is whole, 0 when it is, -1 when the first
    // 24 bytes are not a valid header.
    static qint64 bytesMissingForPackage(const QByteArray &buffer);
    static qint64 bytesMissingForPackage(const char *data, qint64 size);

    // Cuts the first package off the buffer; only after bytesMissingForPackage() returned 0.
    static QSharedPointer<JQNetworkPackage> takePackageFromBuffer(QByteArray &buffer);
    // The same on a read position: `consumed` gets the length of the package. A compressed block that
    // is a piece of a longer whole (its length prefix below its total) may inflate to at most
    // `pieceInflateLimit` bytes (-1: its total). A request whose payload total passes what
    // `payloadLimit` gives for its action (-1: no limit) has its payload withheld. A payload read apart
    // from its header is taken from `payload` (null: it follows the header in `data`).
    static QSharedPointer<JQNetworkPackage>
    takePackageFromBuffer(const char *data, qint64 size, qint64 *consumed, qint64 pieceInflateLimit = -1,
                          const std::function<qint64(const QString &action)> &payloadLimit = {},
                          QByteArray *payload = nullptr);

    // The request at the start of data, once its header and metadata are in (size bytes), when its
    // payload total passes what `payloadLimit` gives for its action: its payload withheld, `consumed`
    // the header and metadata. Null (nothing consumed) for any other package, which waits for its
    // payload as usual.
    static QSharedPointer<JQNetworkPackage>
    takeWithheldRequest(const char *data, qint64 size, qint64 *consumed, qint64 pieceInflateLimit,
                        const std::function<qint64(const QString &action)> &payloadLimit);

    static QList<QSharedPointer<JQNetworkPackage>>
    createPackagesFromPayloadData(const QString &targetActionFlag, const QByteArray &payloadData,
                                  const QVariantMap &appendData, const qint32 &randomFlag,
                                  const qint64 pieceSize, const bool &compress);

    // pieceWindow > 0 announces, in a first piece, how many piece requests the sender answers while
    // they are outstanding at once.
    static QSharedPointer<JQNetworkPackage>
    createFilePiecePackage(const QString &targetActionFlag, const QFileInfo &fileInfo, const QByteArray &data,
                           const QVariantMap &appendData, const qint32 &randomFlag, const bool &compress,
                           int pieceWindow = 0);

    static QSharedPointer<JQNetworkPackage> createPayloadPieceRequest(const qint32 &randomFlag);
    static QSharedPointer<JQNetworkPackage> createFilePieceRequest(const qint32 &randomFlag);

    // The longest qCompress form that `plainSize` bytes can take (zlib's worst case plus the prefix).
    static qint64 maximumCompressedSize(qint64 plainSize);

    bool mixPackage(const QSharedPointer<JQNetworkPackage> &other);
    void updatePackageState();
    // Reads the metadata once it is whole, so that the action of a first piece is known.
    void decodeMetaData();

    // Header, metadata and payload as one buffer, ready to write.
    QByteArray toByteArray() const;
    QByteArray headerBytes() const;

    qint8 packageFlag() const { return header_.packageFlag; }
    qint32 randomFlag() const { return header_.randomFlag; }
    qint8 metaDataEncodingFlag() const { return header_.metaDataEncodingFlag; }
    qint32 metaDataTotalSize() const { return header_.metaDataTotalSize; }
    qint32 metaDataCurrentSize() const { return header_.metaDataCurrentSize; }
    qint8 payloadDataEncodingFlag() const { return header_.payloadDataEncodingFlag; }
    qint32 payloadDataTotalSize() const { return header_.payloadDataTotalSize; }
    qint32 payloadDataCurrentSize() const { return header_.payloadDataCurrentSize; }

    bool isCompletePackage() const { return isCompletePackage_; }
    bool isAbandoned() const { return isAbandoned_; }
    // A compressed block did not inflate to exactly the length it announced (or announced too much).
    bool hasDecodeError() const { return hasDecodeError_; }
    // The payload announced more than its action takes and was not kept (neither inflated nor copied);
    // the sizes still say what it announced.
    bool isPayloadWithheld() const { return isPayloadWithheld_; }
    // A payload cut into pieces that was refused before its last piece came: it holds the pieces that
    // did, and the rest was never asked for.
    bool isCutShort() const { return isCutShort_; }
    void markCutShort() { isCutShort_ = true; }

    const QByteArray &metaData() const { return metaData_; }
    const QByteArray &payloadData() const { return payloadData_; }
    void clearPayloadData();

    // Held as long as the package lives: what the receiver counted against its budgets for it.
    void setBudgetLease(std::shared_ptr<void> lease) { budgetLease_ = std::move(lease); }

    QString localFilePath() const { return localFilePath_; }
    void setLocalFilePath(const QString &path) { localFilePath_ = path; }

    qint32 pieceIndex() const { return pieceIndex_; }
    qint32 pieceLength() const { return pieceLength_; }

    const QVariantMap &metaDataMap() const { return metaDataMap_; }

    QString targetActionFlag() const;
    QVariantMap appendData() const;
    QString fileName() const;
    qint64 fileSize() const;
    int filePermissions() const;
    // The "pieceWindow" a sender announced, 1 when none.
    int pieceWindow() const;
    QDateTime fileCreatedTime() const;
    QDateTime fileLastModifiedTime() const;
    QDateTime fileLastReadTime() const;
    // The same times as milliseconds since the epoch, without a time zone; none when not announced.
    std::optional<qint64> fileLastModifiedMs() const;
    std::optional<qint64> fileLastReadMs() const;

private:
    static QSharedPointer<JQNetworkPackage> createPieceRequest(qint8 packageFlag, qint32 randomFlag);

    JQNetworkPackageHeader header_;

    bool isCompletePackage_ = false;
    bool isAbandoned_ = false;
    bool hasDecodeError_ = false;
    bool isPayloadWithheld_ = false;
    bool isCutShort_ = false;

    QByteArray metaData_;
    QByteArray payloadData_;
    QString localFilePath_;
    std::shared_ptr<void> budgetLease_;
    qint64 pieceInflateLimit_ = -1;
    qint32 pieceIndex_ = -1;
    qint32 pieceLength_ = -1;
    QVariantMap metaDataMap_;
};
