/*
 * Checks how JQNetworkPackage turns payloads into bytes and back: exact wire layout, header
 * validation, cutting and joining, compression and file metadata. Test rows come either from the
 * class's own factory functions or from Header, which writes header fields unchecked and so can
 * describe packages the factories would not build. Reading follows one order throughout:
 * bytesMissingForPackage() has to answer 0 before takePackageFromBuffer() removes a package from
 * the front of the buffer, and mixPackage() then joins later pieces into the first. The tests
 * share no state.
 */
#include "testhome.h"

#include "lan/network/jqnetworkpackage.h"
#include "lantestsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

namespace
{

// A hand-made 24-byte package header. The defaults describe a valid package with neither metadata
// nor payload: a size of -1 means the part is absent, while 0 means it is present but empty or,
// for metadata, carried by another piece. Encoding 1 is plain and 2 is compressed. A test changes
// just the field it wants to break.
struct Header {
    qint8 startFlag = 0x7D;
    qint8 packageFlag = 1;
    qint32 randomFlag = 1;
    qint8 metaDataEncodingFlag = 1;
    qint32 metaDataTotalSize = -1;
    qint32 metaDataCurrentSize = -1;
    qint8 payloadDataEncodingFlag = 1;
    qint32 payloadDataTotalSize = -1;
    qint32 payloadDataCurrentSize = -1;

    QByteArray bytes() const
    {
        // Fields are packed without padding: flags at 0, 1, 6 and 15, and four-byte little-endian
        // integers at 2, 7, 11, 16 and 20. The integers fall on unaligned offsets, which is why
        // they are written through qToLittleEndian() and not by copying the struct.
        QByteArray out(24, '\0');
        char *d = out.data();
        d[0] = startFlag;
        d[1] = packageFlag;
        qToLittleEndian<qint32>(randomFlag, d + 2);
        d[6] = metaDataEncodingFlag;
        qToLittleEndian<qint32>(metaDataTotalSize, d + 7);
        qToLittleEndian<qint32>(metaDataCurrentSize, d + 11);
        d[15] = payloadDataEncodingFlag;
        qToLittleEndian<qint32>(payloadDataTotalSize, d + 16);
        qToLittleEndian<qint32>(payloadDataCurrentSize, d + 20);
        return out;
    }
};

// Metadata stays absent and randomFlag stays 1, so the bytes that must follow the header are
// exactly the current payload size.
Header payloadHeader(qint32 total, qint32 current, qint8 encoding = 1)
{
    Header h;
    h.payloadDataTotalSize = total;
    h.payloadDataCurrentSize = current;
    h.payloadDataEncodingFlag = encoding;
    return h;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Builds the length prefix that qCompress() puts before its zlib stream. That prefix is
// big-endian, unlike the header's integers: 999 becomes 00 00 03 E7.
QByteArray bigEndian32(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(value, out.data());
    return out;
}

// Works on a copy, so the caller's bytes stay whole. The result is null when the header is invalid
// (-1) or bytes are still to come (above 0); callers test the pointer before using it. Bytes after
// the first package are dropped with the copy.
QSharedPointer<JQNetworkPackage> readOne(const QByteArray &bytes)
{
    QByteArray buffer = bytes;
    if (JQNetworkPackage::bytesMissingForPackage(buffer) != 0) {
        return {};
    }
    return JQNetworkPackage::takePackageFromBuffer(buffer);
}

} // namespace

class PackageTest : public QObject
{
    Q_OBJECT

private slots:
    void builtBytes_data();
    void builtBytes();
    void shortBufferMissesTheRestOfTheHeader_data();
    void shortBufferMissesTheRestOfTheHeader();
    void headerDecoding_data();
    void headerDecoding();
    void payloadIsCutIntoPieces_data();
    void payloadIsCutIntoPieces();
    void piecesJoinBackIntoThePayload_data();
    void piecesJoinBackIntoThePayload();
    void bufferKeepsBytesAfterThePackage();
    void joinErrorsAbandonBothPackages_data();
    void joinErrorsAbandonBothPackages();
    void compressedBlockIsKeptOnlyWhenShorter_data();
    void compressedBlockIsKeptOnlyWhenShorter();
    void compressedBlocksInflateWithinTheirAnnouncedSize_data();
    void compressedBlocksInflateWithinTheirAnnouncedSize();
    void filePieceCarriesFileMetadata();
    void metadataAccessorsDefaultWhenAbsent();
};

void PackageTest::builtBytes_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    // A request is a header alone: all four sizes are -1 and appear as FF FF FF FF. Only the
    // package flag, 02 here and 04 below, tells the two kinds of request apart.
    QTest::newRow("payload-piece request")
        << JQNetworkPackage::createPayloadPieceRequest(1)->toByteArray()
        << hex("7D 02 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 FF FF FF FF FF FF FF FF");
    QTest::newRow("file-piece request")
        << JQNetworkPackage::createFilePieceRequest(1)->toByteArray()
        << hex("7D 04 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 FF FF FF FF FF "
               "FF FF FF");

    const auto example = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("SetClipboardToText"), QByteArray("abc"), {}, 1, 1048576, false);
    // The metadata is 57 bytes long, hence 39 00 00 00 twice, and the payload is 3. Header,
    // metadata and payload follow each other without separators, 24 + 57 + 3 = 84 bytes.
    QTest::newRow("SetClipboardToText example")
        << (example.size() == 1 ? example.first()->toByteArray() : QByteArray())
        << hex("7D 01 01 00 00 00 01 39 00 00 00 39 00 00 00 01 03 00 00 00 03 00 00 00") +
               QByteArray(R"({"appendData":{},"targetActionFlag":"SetClipboardToText"})") + QByteArray("abc");

    const auto emptyReply =
        JQNetworkPackage::createPackagesFromPayloadData({}, {}, {}, 1000000000, 1048576, true);
    // 1000000000 is 0x3B9ACA00 and is written as 00 CA 9A 3B. Compression was requested, but with
    // no payload the encoding flag stays 1.
    QTest::newRow("action-less empty reply is the header alone")
        << emptyReply.first()->toByteArray()
        << hex("7D 01 00 CA 9A 3B 01 FF FF FF FF FF FF FF FF 01 FF FF FF FF FF FF FF FF");

    const auto laterFilePiece =
        JQNetworkPackage::createFilePiecePackage({}, QFileInfo(), QByteArray("xy"), {}, 7, false);
    // Without an action, this file piece still carries metadata, unlike the empty reply above: 39
    // bytes, or 0x27, with an empty action. The default QFileInfo adds no file fields.
    QTest::newRow("later file piece")
        << laterFilePiece->toByteArray()
        << hex("7D 03 07 00 00 00 01 27 00 00 00 27 00 00 00 01 02 00 00 00 02 00 00 00") +
               QByteArray(R"({"appendData":{},"targetActionFlag":""})") + QByteArray("xy");

    const auto emptyFilePiece = JQNetworkPackage::createFilePiecePackage({}, QFileInfo(), {}, {}, 7, true);
    // Size 0 says that the chunk exists and is empty, where -1 would say there is no payload. The
    // round trip in builtBytes() needs such a package to count as complete.
    QTest::newRow("empty file chunk has both payload sizes 0")
        << emptyFilePiece->toByteArray()
        << hex("7D 03 07 00 00 00 01 27 00 00 00 27 00 00 00 01 00 00 00 00 00 00 00 00") +
               QByteArray(R"({"appendData":{},"targetActionFlag":""})");
}

void PackageTest::builtBytes()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex so that a failure prints bytes that can be matched against the
    // expected rows.
    QCOMPARE(built.toHex(' '), expected.toHex(' '));

    // Every built package reads back whole and complete.
    QByteArray buffer = built;
    QCOMPARE(JQNetworkPackage::bytesMissingForPackage(buffer), 0);
    const auto package = JQNetworkPackage::takePackageFromBuffer(buffer);
    QVERIFY(buffer.isEmpty());
    QVERIFY(package->isCompletePackage());
    // Writing the decoded package again gives the same bytes. This works for these rows because
    // none is compressed; decoding would turn compressed data into plain data.
    QCOMPARE(package->toByteArray(), built);
}

void PackageTest::shortBufferMissesTheRestOfTheHeader_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::newRow("empty") << QByteArray();
    // The length is passed explicitly because the constructor would otherwise stop at the zero
    // byte and give an empty array.
    QTest::newRow("one garbage byte") << QByteArray("\x00", 1);
    QTest::newRow("start of a valid header")
        << JQNetworkPackage::createPayloadPieceRequest(5)->toByteArray().left(10);
    QTest::newRow("23 garbage bytes") << QByteArray(23, '\xEE');
}

void PackageTest::shortBufferMissesTheRestOfTheHeader()
{
    QFETCH(QByteArray, buffer);
    // Below 24 bytes only the length counts: 0 bytes miss 24, 10 miss 14 and 23 miss 1. Garbage is
    // not rejected before a whole header has arrived, so a reader has to ask again once it has the
    // rest.
    QCOMPARE(JQNetworkPackage::bytesMissingForPackage(buffer), 24 - buffer.size());
}

void PackageTest::headerDecoding_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<qint64>("missing");

    // Starts from a header that is valid with a 3-byte payload and applies one change, so a result
    // of -1 can be traced to that change alone.
    auto with = [](const std::function<void(Header &)> &change) {
        Header h = payloadHeader(3, 3);
        change(h);
        return h.bytes();
    };

    // Only the payload counts towards the 3 bytes; the metadata size of -1 adds nothing and is not
    // subtracted.
    QTest::newRow("valid, body missing") << with([](Header &) {}) << qint64(3);
    QTest::newRow("start flag") << with([](Header &h) { h.startFlag = 0x7C; }) << qint64(-1);
    QTest::newRow("package flag 0") << with([](Header &h) { h.packageFlag = 0; }) << qint64(-1);
    QTest::newRow("package flag 5") << with([](Header &h) { h.packageFlag = 5; }) << qint64(-1);
    QTest::newRow("randomFlag 0") << with([](Header &h) { h.randomFlag = 0; }) << qint64(-1);
    QTest::newRow("randomFlag negative") << with([](Header &h) { h.randomFlag = -5; }) << qint64(-1);
    QTest::newRow("metadata encoding 0") << with([](Header &h) { h.metaDataEncodingFlag = 0; }) << qint64(-1);
    QTest::newRow("metadata encoding 3") << with([](Header &h) { h.metaDataEncodingFlag = 3; }) << qint64(-1);
    QTest::newRow("payload encoding 0")
        << with([](Header &h) { h.payloadDataEncodingFlag = 0; }) << qint64(-1);
    QTest::newRow("payload encoding 3")
        << with([](Header &h) { h.payloadDataEncodingFlag = 3; }) << qint64(-1);
    QTest::newRow("metadata total -2") << with([](Header &h) { h.metaDataTotalSize = -2; }) << qint64(-1);
    QTest::newRow("metadata current -2") << with([](Header &h) { h.metaDataCurrentSize = -2; }) << qint64(-1);
    QTest::newRow("metadata current above total") << with([](Header &h) {
        h.metaDataTotalSize = 4;
        h.metaDataCurrentSize = 5;
    }) << qint64(-1);
    QTest::newRow("payload total -2") << with([](Header &h) { h.payloadDataTotalSize = -2; }) << qint64(-1);
    QTest::newRow("payload current -2")
        << with([](Header &h) { h.payloadDataCurrentSize = -2; }) << qint64(-1);
    QTest::newRow("plain payload current above total")
        << with([](Header &h) { h.payloadDataCurrentSize = 4; }) << qint64(-1);

    // A peer that compresses incompressible data: 2000 bytes become 2015 in qCompress form.
    QTest::newRow("compressed payload within zlib growth")
        << payloadHeader(2000, 2015, 2).bytes() << qint64(2015);
    // One byte above the permitted maximum. A compressed part may be larger than its total within
    // that limit, whereas a plain part may not exceed its total at all.
    QTest::newRow("compressed payload beyond zlib growth")
        << payloadHeader(2000, int(JQNetworkPackage::maximumCompressedSize(2000)) + 1, 2).bytes()
        << qint64(-1);
    // An empty payload in qCompress() form is the four-byte length prefix without a stream, so 4
    // is valid although the total is 0.
    QTest::newRow("compressed empty payload is the prefix alone")
        << payloadHeader(0, 4, 2).bytes() << qint64(4);

    Header huge;
    huge.metaDataTotalSize = huge.metaDataCurrentSize = 0x7FFFFFFF;
    huge.payloadDataTotalSize = huge.payloadDataCurrentSize = 0x7FFFFFFF;
    // 2 * 0x7FFFFFFF is 0xFFFFFFFE, or 4294967294. Summed in 32 bits it would read as -2, so the
    // sum and the result have to be 64 bits wide.
    QTest::newRow("both current sizes at the int32 maximum do not wrap")
        << huge.bytes() << qint64(0xFFFFFFFE);

    QTest::newRow("request needs nothing more")
        << JQNetworkPackage::createFilePieceRequest(9)->toByteArray() << qint64(0);
    QTest::newRow("whole package") << with([](Header &) {}) + "abc" << qint64(0);
    // A later piece announces the metadata total of 10 but brings none of it. The header is valid,
    // and only the 3 payload bytes are awaited.
    QTest::newRow("metadata current 0 of a later piece") << with([](Header &h) {
        h.metaDataTotalSize = 10;
        h.metaDataCurrentSize = 0;
    }) << qint64(3);
}

void PackageTest::headerDecoding()
{
    QFETCH(QByteArray, buffer);
    QFETCH(qint64, missing);
    QCOMPARE(JQNetworkPackage::bytesMissingForPackage(buffer), missing);
}

void PackageTest::payloadIsCutIntoPieces_data()
{
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<qint64>("pieceSize");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<bool>("firstComplete");

    // Pieces start at multiples of the piece size and the last takes the remainder: 0, 4 and 8
    // with 4, 4 and 2 bytes. Only an uncut payload leaves the first package complete.
    QTest::newRow("10 bytes by 4") << 10 << qint64(4) << QList<int>{0, 4, 8} << QList<int>{4, 4, 2} << false;
    QTest::newRow("exactly one piece") << 8 << qint64(8) << QList<int>{0} << QList<int>{8} << true;
    QTest::newRow("one byte more") << 9 << qint64(8) << QList<int>{0, 8} << QList<int>{8, 1} << false;
    // A piece size of -1 turns cutting off.
    QTest::newRow("not cut") << 10 << qint64(-1) << QList<int>{0} << QList<int>{10} << true;
    QTest::newRow("3 MiB by the default piece size")
        << 3 * 1048576 << qint64(1048576) << QList<int>{0, 1048576, 2097152}
        << QList<int>{1048576, 1048576, 1048576} << false;
}

void PackageTest::payloadIsCutIntoPieces()
{
    QFETCH(int, payloadSize);
    QFETCH(qint64, pieceSize);
    QFETCH(QList<int>, indexes);
    QFETCH(QList<int>, lengths);
    QFETCH(bool, firstComplete);

    const auto packages = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("act"), QByteArray(payloadSize, 'p'), {}, 3, pieceSize, false);
    QList<int> gotIndexes, gotLengths;
    for (const auto &p : packages) {
        gotIndexes << p->pieceIndex();
        gotLengths << p->pieceLength();
        QCOMPARE(p->payloadDataTotalSize(), payloadSize);
        // Holds because compression is off; a compressed piece has a current size below its piece
        // length.
        QCOMPARE(p->payloadDataCurrentSize(), p->pieceLength());
        // Later pieces repeat the metadata total without its bytes, which lets the receiver match
        // them to the first piece.
        QCOMPARE(p->metaDataTotalSize(), packages.first()->metaData().size());
    }
    QCOMPARE(gotIndexes, indexes);
    QCOMPARE(gotLengths, lengths);
    QCOMPARE(packages.first()->isCompletePackage(), firstComplete);
    QVERIFY(packages.first()->metaDataCurrentSize() > 0);
    for (int i = 1; i < packages.size(); ++i) {
        // No later piece is complete by itself, not even the last, because the metadata travels
        // only with the first.
        QVERIFY(!packages.at(i)->isCompletePackage());
        QCOMPARE(packages.at(i)->metaDataCurrentSize(), 0);
    }
}

void PackageTest::piecesJoinBackIntoThePayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("appendData");
    QTest::addColumn<qint64>("pieceSize");
    QTest::addColumn<bool>("compress");

    // 18 bytes 500 times make 9000, so a piece size of 1000 gives nine compressed pieces.
    const QByteArray text = QByteArray("compressible text ").repeated(500);
    QTest::newRow("plain pieces with extra data")
        << lantest::randomBytes(10000, 1) << QVariantMap{{"k", 1}} << qint64(4096) << false;
    QTest::newRow("compressed pieces") << text << QVariantMap() << qint64(1000) << true;
    // 5000 random bytes fill exactly the first two pieces of 2500. The 9000 bytes of text follow
    // in four more, so one transfer holds both plain and compressed pieces.
    QTest::newRow("mixed: random pieces stay plain")
        << lantest::randomBytes(5000, 2) + text << QVariantMap() << qint64(2500) << true;
}

void PackageTest::piecesJoinBackIntoThePayload()
{
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, appendData);
    QFETCH(qint64, pieceSize);
    QFETCH(bool, compress);

    const auto packages = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("join"), payload, appendData, 42, pieceSize, compress);
    QByteArray stream;
    for (const auto &p : packages) {
        // The choice is made piece by piece, so a compressed transfer may contain plain pieces.
        // Where flag 2 is set, the stored bytes must be fewer than the payload bytes they stand
        // for.
        if (compress && p->payloadDataEncodingFlag() == 2) {
            QVERIFY(p->payloadDataCurrentSize() < p->pieceLength());
        }
        stream += p->toByteArray();
    }

    QSharedPointer<JQNetworkPackage> first;
    // Each take removes one package from the front of the stream, so the loop ends only if the
    // boundaries are found exactly.
    while (!stream.isEmpty()) {
        QCOMPARE(JQNetworkPackage::bytesMissingForPackage(stream), 0);
        const auto piece = JQNetworkPackage::takePackageFromBuffer(stream);
        QVERIFY(!piece->hasDecodeError());
        // Inflating happens while the package is taken, so mixPackage() joins plain bytes
        // whichever way each piece travelled.
        QCOMPARE(piece->payloadDataEncodingFlag(), qint8(1));
        if (!first) {
            first = piece;
        } else {
            // The first piece holds the metadata and grows in place; the others are appended to it
            // in stream order.
            QVERIFY(first->mixPackage(piece));
        }
    }
    QVERIFY(first->isCompletePackage());
    QCOMPARE(first->payloadData(), payload);
    QCOMPARE(first->targetActionFlag(), QStringLiteral("join"));
    QCOMPARE(first->appendData(), appendData);
}

void PackageTest::bufferKeepsBytesAfterThePackage()
{
    // The extra byte stands for the start of the next package. It must not disturb the size check,
    // and it has to stay in the buffer for the next read.
    QByteArray buffer =
        JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("a"), "xyz", {}, 1, -1, false)
            .first()
            ->toByteArray() +
        "\x7D";
    QCOMPARE(JQNetworkPackage::bytesMissingForPackage(buffer), 0);
    const auto package = JQNetworkPackage::takePackageFromBuffer(buffer);
    QCOMPARE(package->payloadData(), QByteArray("xyz"));
    QCOMPARE(buffer, QByteArray("\x7D"));
}

void PackageTest::joinErrorsAbandonBothPackages_data()
{
    QTest::addColumn<QByteArray>("firstBytes");
    QTest::addColumn<QByteArray>("otherBytes");
    QTest::addColumn<QString>("reason");

    // 10 bytes cut by 4 give pieces of 4, 4 and 2 under randomFlag 5. Only the first has the 40
    // metadata bytes; the variants below change one property each.
    const auto pieces = JQNetworkPackage::createPackagesFromPayloadData(QStringLiteral("a"),
                                                                        QByteArray(10, 'x'), {}, 5, 4, false);
    const QByteArray first = pieces.at(0)->toByteArray();
    const QByteArray second = pieces.at(1)->toByteArray();
    const QByteArray complete =
        JQNetworkPackage::createPackagesFromPayloadData({}, "abc", {}, 5, -1, false).first()->toByteArray();
    const auto otherFlag = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("a"), QByteArray(10, 'x'), {}, 6, 4, false);
    const auto otherTotal = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("a"), QByteArray(11, 'x'), {}, 5, 4, false);
    const auto otherMeta = JQNetworkPackage::createPackagesFromPayloadData(
        QStringLiteral("ab"), QByteArray(10, 'x'), {}, 5, 4, false);

    // The complete package also differs from the pieces in its totals, yet the expected reason is
    // completeness, so that check has to come before the comparisons of sizes.
    QTest::newRow("current complete") << complete << second << "current package is complete";
    QTest::newRow("other complete") << first << complete << "mix package is complete";
    QTest::newRow("randomFlag") << first << otherFlag.at(1)->toByteArray() << "randomFlag not same";
    // The action "ab" makes the metadata 41 bytes long instead of 40, while randomFlag and payload
    // total still match.
    QTest::newRow("metadata total") << first << otherMeta.at(1)->toByteArray()
                                    << "metaDataTotalSize not same";
    // A second copy of the first piece would bring the metadata to 80 of 40 bytes. Its payload
    // would still fit, 8 of 10, so the metadata is what stops the join.
    QTest::newRow("metadata twice") << first << first << "metaDataCurrentSize overmuch";
    QTest::newRow("payload total") << first << otherTotal.at(1)->toByteArray()
                                   << "payloadDataTotalSize not same";

    // A header valid in itself, as 8 does not exceed 10, but the first piece already holds 4 bytes
    // and 4 + 8 = 12 is too many. Metadata total and randomFlag match and no metadata is brought,
    // so the earlier comparisons pass and this one is reached.
    Header overmuch = payloadHeader(10, 8);
    overmuch.randomFlag = 5;
    overmuch.metaDataTotalSize = pieces.at(0)->metaDataTotalSize();
    overmuch.metaDataCurrentSize = 0;
    QTest::newRow("payload overmuch")
        << first << overmuch.bytes() + QByteArray(8, 'y') << "payloadDataCurrentSize overmuch";
}

void PackageTest::joinErrorsAbandonBothPackages()
{
    QFETCH(QByteArray, firstBytes);
    QFETCH(QByteArray, otherBytes);
    QFETCH(QString, reason);

    const auto first = readOne(firstBytes);
    const auto other = readOne(otherBytes);
    QVERIFY(first && other);
    // Has to be registered before the call. QtTest also fails the test if the message never comes,
    // so this line checks the reason as well as silencing it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("JQNetworkPackage::mixPackage: ") + reason));
    QVERIFY(!first->mixPackage(other));
    QVERIFY(first->isAbandoned());
    QVERIFY(other->isAbandoned());

    // Abandoned for good: a further join fails on the abandonment (or on completeness).
    const auto again = readOne(otherBytes);
    // A pattern, since the reason differs by row: a first package that is complete may be refused
    // for that and not for being abandoned.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^JQNetworkPackage::mixPackage: "));
    QVERIFY(!first->mixPackage(again));
}

void PackageTest::compressedBlockIsKeptOnlyWhenShorter_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("expectedFlag");

    QTest::newRow("2000 random bytes stay plain") << lantest::randomBytes(2000, 7) << 1;
    // The size equals the piece size of 1048576 used below, so the payload still travels as a
    // single package.
    QTest::newRow("1 MiB of zeros is compressed") << QByteArray(1048576, '\0') << 2;
    // The four-byte length prefix alone is longer than the one byte of data, so compressing cannot
    // pay off.
    QTest::newRow("one byte stays plain") << QByteArray("a") << 1;
}

void PackageTest::compressedBlockIsKeptOnlyWhenShorter()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, expectedFlag);

    const auto packages = JQNetworkPackage::createPackagesFromPayloadData({}, payload, {}, 1, 1048576, true);
    QCOMPARE(packages.size(), 1);
    const auto &package = packages.first();
    QCOMPARE(int(package->payloadDataEncodingFlag()), expectedFlag);
    QVERIFY(package->payloadDataCurrentSize() <= package->payloadDataTotalSize());
    if (expectedFlag == 2) {
        // At least a hundredfold reduction, here below 10485 bytes, shows that the compressed form
        // is really what is stored.
        QVERIFY(package->payloadDataCurrentSize() < payload.size() / 100);
    }
    // File pieces are built by another factory function and must make the same choice.
    const auto file = JQNetworkPackage::createFilePiecePackage({}, QFileInfo(), payload, {}, 1, true);
    QCOMPARE(int(file->payloadDataEncodingFlag()), expectedFlag);

    const auto read = readOne(package->toByteArray());
    QVERIFY(read && read->isCompletePackage());
    QCOMPARE(read->payloadData(), payload);
}

void PackageTest::compressedBlocksInflateWithinTheirAnnouncedSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodeError");

    const QByteArray random = lantest::randomBytes(2000, 3);
    // Random data grows under qCompress(), so this block is longer than its 2000-byte total. It
    // must still be accepted from a peer that compresses regardless.
    const QByteArray grown = qCompress(random, 4);
    QTest::newRow("peer compressed incompressible data")
        << payloadHeader(2000, grown.size(), 2).bytes() + grown << false;

    const QByteArray zeros = qCompress(QByteArray(1000, '\0'), 4);
    QTest::newRow("prefix matches the stream")
        << payloadHeader(1000, zeros.size(), 2).bytes() + zeros << false;

    QByteArray bigPrefix = zeros;
    // The prefix claims 2147483632 bytes where the header announces 1000. The conflict shows
    // before inflating, so the claim need not be used as a buffer size.
    bigPrefix.replace(0, 4, bigEndian32(0x7FFFFFF0));
    QTest::newRow("prefix 0x7FFFFFF0")
        << payloadHeader(1000, bigPrefix.size(), 2).bytes() + bigPrefix << true;

    // Off by one at the header: the prefix says 1000 and the total 999.
    QTest::newRow("prefix above the header total")
        << payloadHeader(999, zeros.size(), 2).bytes() + zeros << true;

    QByteArray shortPrefix = zeros;
    // The prefix of 999 passes against the header total of 1000, so the error appears only when
    // the stream turns out to hold 1000 bytes.
    shortPrefix.replace(0, 4, bigEndian32(999));
    QTest::newRow("stream longer than its prefix")
        << payloadHeader(1000, shortPrefix.size(), 2).bytes() + shortPrefix << true;

    QByteArray longPrefix = qCompress(QByteArray(500, '\0'), 4);
    // The reverse case: prefix and header agree on 1000, but the stream ends after 500.
    longPrefix.replace(0, 4, bigEndian32(1000));
    QTest::newRow("stream shorter than its prefix")
        << payloadHeader(1000, longPrefix.size(), 2).bytes() + longPrefix << true;

    // The three bytes cut off belong to the four-byte checksum that ends a zlib stream. The data
    // itself is whole, so the decoder has to insist on reaching the end of the stream.
    const QByteArray cut = zeros.left(zeros.size() - 3);
    QTest::newRow("truncated stream") << payloadHeader(1000, cut.size(), 2).bytes() + cut << true;

    // The prefix agrees with the header total of 10, which leaves the stream's content as the only
    // thing wrong.
    const QByteArray garbage = bigEndian32(10) + QByteArray("not zlib data");
    QTest::newRow("not a zlib stream") << payloadHeader(10, garbage.size(), 2).bytes() + garbage << true;

    // Three bytes cannot even hold the length prefix.
    QTest::newRow("three-byte block") << payloadHeader(10, 3, 2).bytes() + "abc" << true;

    // Past the first 64 KiB the output buffer grows to what the stream can give at once.
    const QByteArray manyZeros = qCompress(QByteArray(200000, '\0'), 4);
    QTest::newRow("long stream matches its prefix")
        << payloadHeader(200000, manyZeros.size(), 2).bytes() + manyZeros << false;
    const QByteArray noise = qCompress(lantest::randomBytes(100000, 5), 4);
    QTest::newRow("long stream of noise matches its prefix")
        << payloadHeader(100000, noise.size(), 2).bytes() + noise << false;
    QByteArray longShortPrefix = manyZeros;
    // 199999 is within the header total of 200000, so the single surplus byte can be detected only
    // at the very end, well past the first 64 KiB.
    longShortPrefix.replace(0, 4, bigEndian32(199999));
    QTest::newRow("long stream one byte longer than its prefix")
        << payloadHeader(200000, longShortPrefix.size(), 2).bytes() + longShortPrefix << true;

    Header meta;
    const QByteArray json = qCompress(R"({"appendData":{},"targetActionFlag":"x"})", 4);
    meta.metaDataEncodingFlag = 2;
    // 40 is the length of the uncompressed JSON. The payload sizes keep their default of -1, so
    // the package is complete with metadata alone.
    meta.metaDataTotalSize = 40;
    meta.metaDataCurrentSize = json.size();
    QTest::newRow("compressed metadata") << meta.bytes() + json << false;
}

void PackageTest::compressedBlocksInflateWithinTheirAnnouncedSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodeError);

    const auto package = readOne(bytes);
    // A damaged block does not make the read fail: the size check goes by the header, so a package
    // comes back and reports the damage through hasDecodeError(). Callers have to ask for it.
    QVERIFY(package);
    QCOMPARE(package->hasDecodeError(), decodeError);
    if (!decodeError) {
        QVERIFY(package->isCompletePackage());
        // Both flags read plain after decoding, matching the data now held; a flag left at 2 would
        // describe bytes that are no longer there.
        QCOMPARE(package->payloadDataEncodingFlag(), qint8(1));
        QCOMPARE(package->metaDataEncodingFlag(), qint8(1));
    }
}

void PackageTest::filePieceCarriesFileMetadata()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345");
    // Written out before the times are set, because a buffered write at close() would replace the
    // modification time with the current one.
    file.flush();
    // Both times have a millisecond part, 123 and 456, so rounding to whole seconds on the way
    // would be noticed.
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(1700000000123);
    const QDateTime accessed = QDateTime::fromMSecsSinceEpoch(1700000100456);
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    QVERIFY(file.setFileTime(accessed, QFileDevice::FileAccessTime));
    file.close();
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ExeUser));

    // QFileInfo caches what it reads, so it is created after the times and permissions are in
    // place.
    const QFileInfo info(path);
    const auto built = JQNetworkPackage::createFilePiecePackage(QStringLiteral("sendFile"), info, "12345",
                                                                {{"n", 2}}, 9, false);
    const auto package = readOne(built->toByteArray());
    QVERIFY(package && package->isCompletePackage());
    // QVariantMap sorts its keys, so the list is alphabetical whatever order they were written in.
    // The comparison is exact: a new metadata field has to be added here.
    QCOMPARE(package->metaDataMap().keys(),
             (QStringList{"appendData", "fileCreatedTime", "fileLastModifiedTime", "fileLastReadTime",
                          "fileName", "filePermissions", "fileSize", "targetActionFlag"}));
    QCOMPARE(package->fileName(), QStringLiteral("report.bin"));
    QCOMPARE(package->fileSize(), qint64(5));
    QCOMPARE(package->filePermissions(), int(info.permissions()));
    QCOMPARE(package->fileLastModifiedTime(), modified);
    QCOMPARE(package->fileLastReadTime(), accessed);
    QCOMPARE(package->fileLastModifiedMs(), std::optional<qint64>(1700000000123));
    QCOMPARE(package->fileLastReadMs(), std::optional<qint64>(1700000100456));
    // The birth time where the file system keeps one, else the modification time.
    const QDateTime born = QFileInfo(path).birthTime();
    QCOMPARE(package->fileCreatedTime(), born.isValid() ? born : modified);
    QCOMPARE(package->targetActionFlag(), QStringLiteral("sendFile"));
    QCOMPARE(package->appendData(), (QVariantMap{{"n", 2}}));
    QCOMPARE(package->payloadData(), QByteArray("12345"));
    // A read-only file is announced read-only, whatever this process (root, say) may do with it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // A new QFileInfo is built from the path because info may still hold the earlier permissions.
    const auto readOnly = readOne(
        JQNetworkPackage::createFilePiecePackage({}, QFileInfo(path), "12345", {}, 9, false)->toByteArray());
    QCOMPARE(readOnly->filePermissions(), int(QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // Large integers are written as integers, not in exponent form.
    QVERIFY(package->metaData().contains("\"fileLastModifiedTime\":1700000000123"));
}

void PackageTest::metadataAccessorsDefaultWhenAbsent()
{
    Header h;
    // 8 is the length of "not json". The sizes are right, so the package is read and counts as
    // complete although its metadata cannot be parsed.
    h.metaDataTotalSize = h.metaDataCurrentSize = 8;
    const auto notJson = readOne(h.bytes() + "not json");
    QVERIFY(notJson && notJson->isCompletePackage());
    QVERIFY(notJson->metaDataMap().isEmpty());
    QCOMPARE(notJson->targetActionFlag(), QString());
    // An absent size reads as -1, which keeps it apart from a file that really has 0 bytes.
    QCOMPARE(notJson->fileSize(), qint64(-1));
    QCOMPARE(notJson->filePermissions(), 0);
    QVERIFY(!notJson->fileLastModifiedTime().isValid());
    // The millisecond getters return an empty optional, so a time of 0 stays distinguishable from
    // no time at all.
    QVERIFY(!notJson->fileLastModifiedMs() && !notJson->fileLastReadMs());
    QVERIFY(notJson->appendData().isEmpty());
}

ORVANE_TEST_MAIN(PackageTest)
#include "tst_package.moc"
