#pragma once
#include <QByteArray>
#include <QString>

// User files are written whole or not at all, and a file we cannot read is kept aside rather than
// overwritten.
namespace AtomicFile
{

// Writes the whole file or nothing, so a crash never leaves half a file behind.
bool write(const QString &path, const QByteArray &data);

// Renames path to "<path>.corrupt-<yyyyMMddHHmmss>" (with "-N" added when that name exists).
// Returns the new name, or empty when the rename failed.
QString setAside(const QString &path);

} // namespace AtomicFile
