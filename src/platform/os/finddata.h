#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// What the file list carries of one file or folder, laid out as the peers' own find record: attribute
// bits, three 100 ns counts since 1601-01-01 UTC, the size split in two halves and the name.
struct FileTime {
    quint32 dwLowDateTime = 0;
    quint32 dwHighDateTime = 0;

    quint64 value() const { return (quint64(dwHighDateTime) << 32) | dwLowDateTime; }
    static FileTime fromValue(quint64 value) { return {quint32(value & 0xffffffffu), quint32(value >> 32)}; }
};

struct FindRecord {
    quint32 dwFileAttributes = 0;
    FileTime ftCreationTime;
    FileTime ftLastAccessTime;
    FileTime ftLastWriteTime;
    quint32 nFileSizeHigh = 0;
    quint32 nFileSizeLow = 0;
    quint32 dwReserved0 = 0;
    quint32 dwReserved1 = 0;
    char16_t cFileName[260] = {};
    char16_t cAlternateFileName[14] = {};
};

namespace FindData
{

constexpr quint32 attributeReadOnly = 0x01;
constexpr quint32 attributeHidden = 0x02;
constexpr quint32 attributeDirectory = 0x10;
constexpr quint32 attributeArchive = 0x20;

// Seconds and nanoseconds since 1970 as a 100 ns count since 1601.
quint64 fileTimeFromUnix(qint64 seconds, qint64 nanoseconds);

} // namespace FindData

// The record of path as stat() sees it (a link is followed): 0x10 for a folder, 0x20 for anything else,
// plus 0x01 when its owner cannot write it and 0x02 when its name starts with "."; the creation time is
// the birth time where the file system keeps one, else the modification time. Empty when stat fails.
std::optional<FindRecord> findData(const QString &path);
