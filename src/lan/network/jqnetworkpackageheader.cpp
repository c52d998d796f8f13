/*
 * Turns the 24 header bytes at the start of a package into a struct and back, field by field at
 * fixed offsets. Reading and writing use the same offsets, so the two directions agree. Values are
 * passed on unchecked, and the caller has to supply all 24 bytes.
 */
#include "lan/network/jqnetworkpackageheader.h"

#include <QtEndian>

namespace
{

// Offsets of the header fields on the wire.
constexpr int offsetStartFlag = 0;
// The fields follow each other without padding: randomFlag takes bytes 2 to 5, so the next field
// is at 6, and the last one starts at 20 and ends with byte 23.
constexpr int offsetPackageFlag = 1;
constexpr int offsetRandomFlag = 2;
constexpr int offsetMetaDataEncodingFlag = 6;
constexpr int offsetMetaDataTotalSize = 7;
constexpr int offsetMetaDataCurrentSize = 11;
constexpr int offsetPayloadDataEncodingFlag = 15;
constexpr int offsetPayloadDataTotalSize = 16;
constexpr int offsetPayloadDataCurrentSize = 20;

// The 32-bit fields sit at odd offsets such as 7 and 11; qFromLittleEndian copes with unaligned
// data on hosts of either byte order.
qint32 readInt32(const char *data, int offset)
{
    return qFromLittleEndian<qint32>(data + offset);
}

qint8 readInt8(const char *data, int offset)
{
    return static_cast<qint8>(data[offset]);
}

} // namespace

JQNetworkPackageHeader JQNetworkPackageHeader::read(const char *data)
{
    JQNetworkPackageHeader header;
    header.startFlag = readInt8(data, offsetStartFlag);
    header.packageFlag = readInt8(data, offsetPackageFlag);
    header.randomFlag = readInt32(data, offsetRandomFlag);
    header.metaDataEncodingFlag = readInt8(data, offsetMetaDataEncodingFlag);
    header.metaDataTotalSize = readInt32(data, offsetMetaDataTotalSize);
    header.metaDataCurrentSize = readInt32(data, offsetMetaDataCurrentSize);
    header.payloadDataEncodingFlag = readInt8(data, offsetPayloadDataEncodingFlag);
    header.payloadDataTotalSize = readInt32(data, offsetPayloadDataTotalSize);
    header.payloadDataCurrentSize = readInt32(data, offsetPayloadDataCurrentSize);
    return header;
}

// Fills each of the 24 bytes, so the buffer needs no clearing first.
void JQNetworkPackageHeader::write(char *data) const
{
    data[offsetStartFlag] = static_cast<char>(startFlag);
    data[offsetPackageFlag] = static_cast<char>(packageFlag);
    qToLittleEndian<qint32>(randomFlag, data + offsetRandomFlag);
    data[offsetMetaDataEncodingFlag] = static_cast<char>(metaDataEncodingFlag);
    qToLittleEndian<qint32>(metaDataTotalSize, data + offsetMetaDataTotalSize);
    qToLittleEndian<qint32>(metaDataCurrentSize, data + offsetMetaDataCurrentSize);
    data[offsetPayloadDataEncodingFlag] = static_cast<char>(payloadDataEncodingFlag);
    qToLittleEndian<qint32>(payloadDataTotalSize, data + offsetPayloadDataTotalSize);
    qToLittleEndian<qint32>(payloadDataCurrentSize, data + offsetPayloadDataCurrentSize);
}
