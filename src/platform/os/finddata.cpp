/*
 * Builds a find record from a single statx() call. The mode and the name give the attribute bits,
 * the times are moved to the 1601 base, and the size and name are fitted into fixed fields.
 */
#include "platform/os/finddata.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{

// 1601-01-01 to 1970-01-01 in 100 ns steps.
constexpr quint64 unixEpochAsFileTime = 116444736000000000ULL;

FileTime fileTime(qint64 seconds, qint64 nanoseconds)
{
    return FileTime::fromValue(FindData::fileTimeFromUnix(seconds, nanoseconds));
}

} // namespace

quint64 FindData::fileTimeFromUnix(qint64 seconds, qint64 nanoseconds)
{
    // One second and 500 ns give 10000005 ticks; a remainder below 100 ns is dropped.
    const qint64 ticks = seconds * 10000000LL + nanoseconds / 100;
    // A time before 1601 becomes 0, as the unsigned result would wrap to a huge value.
    if (ticks < -qint64(unixEpochAsFileTime)) {
        return 0;
    }
    return quint64(ticks + qint64(unixEpochAsFileTime));
}

std::optional<FindRecord> findData(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct statx info {
    };
    if (::statx(AT_FDCWD, native.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) {
        return std::nullopt;
    }
    FindRecord record;
    const bool isDir = S_ISDIR(info.stx_mode);
    record.dwFileAttributes = isDir ? FindData::attributeDirectory : FindData::attributeArchive;
    if (!(info.stx_mode & S_IWUSR)) {
        record.dwFileAttributes |= FindData::attributeReadOnly;
    }
    const QString name = QFileInfo(path).fileName();
    if (name.startsWith(QLatin1Char('.'))) {
        record.dwFileAttributes |= FindData::attributeHidden;
    }
    // The mask tells whether the birth time was really filled in.
    const auto &birth = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    record.ftCreationTime = fileTime(birth.tv_sec, birth.tv_nsec);
    record.ftLastAccessTime = fileTime(info.stx_atime.tv_sec, info.stx_atime.tv_nsec);
    record.ftLastWriteTime = fileTime(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    if (!isDir) {
        // A file of 5368709120 bytes gives high 1 and low 1073741824; a folder keeps 0 in both.
        record.nFileSizeHigh = quint32(info.stx_size >> 32);
        record.nFileSizeLow = quint32(info.stx_size & 0xffffffffu);
    }
    // At most 259 of the 260 units are filled, so a zero is left to end the name.
    const int count = qMin(name.size(), 259);
    for (int i = 0; i < count; ++i) {
        record.cFileName[i] = name.at(i).unicode();
    }
    return record;
}
