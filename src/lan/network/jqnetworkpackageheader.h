#pragma once

#include <QtGlobal>

// The 24-byte little-endian header that starts every package of the LAN transport;
// docs/lan-protocol.md has the byte layout.
struct JQNetworkPackageHeader {
    static constexpr int size = 24;

    // The fields of the `size` bytes at data.
    static JQNetworkPackageHeader read(const char *data);
    // Writes the fields into the `size` bytes at data.
    void write(char *data) const;

    qint8 startFlag = 0;
    qint8 packageFlag = 0;
    qint32 randomFlag = 0;
    qint8 metaDataEncodingFlag = 0;
    qint32 metaDataTotalSize = -1;
    qint32 metaDataCurrentSize = -1;
    qint8 payloadDataEncodingFlag = 0;
    qint32 payloadDataTotalSize = -1;
    qint32 payloadDataCurrentSize = -1;
};
