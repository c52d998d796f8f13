#pragma once
#include <QString>
#include <QStringList>

// Unpacking of archives that come from a server. Entry names are untrusted: the whole archive is
// refused when one entry could land outside the target folder or the archive is too large, and
// nothing of it stays on disk then.
namespace Archive
{

struct Limits {
    int maxEntries = 1024;
    qint64 maxBytes = qint64(64) * 1024 * 1024; // written bytes, counted while writing
};

// Why an archive was not unpacked: the translated sentence for the user and, for the log, the same
// in English with the entry and the zip error where there is one.
struct Refusal {
    QString user;
    QString log;
};

// Unpacks the zip file into folder (created when missing) and returns the files written, like
// JlCompress::extractDir; empty means failure, with *refusal saying why. Refused: an absolute name,
// a drive prefix, a ".." component ("\" counts as "/"), a symbolic link, a FIFO, device or set-id
// entry, a name that is in the archive twice, more entries or more bytes than the limits, and an entry
// whose bytes do not match the size or the checksum the archive records for it.
QStringList extractDir(const QString &zipFile, const QString &folder, const Limits &limits = Limits(),
                       Refusal *refusal = nullptr);

} // namespace Archive
