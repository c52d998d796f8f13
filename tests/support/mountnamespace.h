#pragma once
// A mount namespace of the test's own, so it can mount tiny file systems without touching the
// machine's. Enter it first thing in main(), before any thread exists.
#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace orvane::test
{

namespace detail
{
inline bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

inline bool &inMountNamespace()
{
    static bool entered = false;
    return entered;
}
} // namespace detail

// Enters a new user and mount namespace (we stay ourselves, seen as root inside), or only a mount
// namespace when we may make one directly. Mounts made afterwards are seen by no other process.
inline bool enterMountNamespace()
{
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    bool ok = false;
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        detail::writeProcFile("/proc/self/setgroups", "deny");
        ok = detail::writeProcFile("/proc/self/uid_map", "0 " + uid + " 1\n") &&
             detail::writeProcFile("/proc/self/gid_map", "0 " + gid + " 1\n");
    } else {
        ok = ::unshare(CLONE_NEWNS) == 0;
    }
    ok = ok && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    detail::inMountNamespace() = ok;
    return ok;
}

inline bool hasMountNamespace()
{
    return detail::inMountNamespace();
}

// A tmpfs of the given size on folder (which must exist); false when that is not possible here.
inline bool mountTinyFileSystem(const QString &folder, int kib)
{
    if (!hasMountNamespace())
        return false;
    const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0700";
    return ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
}

inline void unmountFileSystem(const QString &folder)
{
    ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
}

} // namespace orvane::test
