#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// User files are written whole or not at all, and a file we cannot read is kept aside rather than
// overwritten.
namespace AtomicFile
{

// Why a read or a write did not happen. code is the errno of the failing call (ENOSPC on a full
// disk); refused is set when the file was not touched at all because of what it is (a FIFO, a
// device, a link leading out of our folders).
struct Error {
    int code = 0;
    bool refused = false;
    QString text;
};

// Writes the whole file or nothing: every write, the sync and the rename are checked, and on any
// failure the old file stays as it was and no temporary file remains. A path that is a link is
// written through only when it leads to a regular file in the link's own folder tree or in one of
// ownFolders(); any other link and any existing non-regular file is refused.
bool write(const QString &path, const QByteArray &data, Error *error = nullptr);

// Where a write to path would go: path itself (existing regular file or none), or the regular file
// in our folders an acceptable link leads to. False, with error->refused set, for anything else.
bool writeTarget(const QString &path, QString *target, Error *error = nullptr);

// Reads a regular file (a link to one is followed). Anything else is refused before it is opened,
// so a FIFO cannot block the caller and a device is never read. Resource paths (":/...") are read
// as they are. With maxBytes >= 0 a longer file is refused (EFBIG) before more than that is read.
bool read(const QString &path, QByteArray *data, Error *error = nullptr, qint64 maxBytes = -1);

// The folders a link may lead into besides its own: our configuration and data locations unless
// set otherwise.
QStringList ownFolders();
void setOwnFolders(const QStringList &folders);

// Renames path to "<path>.corrupt-<yyyyMMddHHmmss>" (with "-N" added when that name exists).
// Returns the new name, or empty when the rename failed.
QString setAside(const QString &path);

// What interrupted writes and set-aside copies leave in folder: temporary files older than a minute,
// and all but the newest three set-aside copies of each file, are removed. Returns the removed paths.
QStringList sweepLitter(const QString &folder);

} // namespace AtomicFile
