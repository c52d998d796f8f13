#pragma once
// Before a timed copy: what earlier copies wrote goes to the disk first, untimed. The kernel writing
// a gigabyte back in the middle of a copy slowed whichever copy it met by up to half. Header-only.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace orvane::bench
{

// Writes out everything pending on the file system that holds folder.
inline void settleWrites(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

} // namespace orvane::bench
