/*
 * Replaces files by writing a temporary neighbour, syncing it and renaming it over the target, so
 * a reader that opens the path gets the old content or the new, never a mixture. A write first
 * settles where the path leads, checking links against the folder list, which is the only shared
 * state and sits behind a mutex. Failures travel as a false return plus an optional Error. The
 * cleanup in sweepLitter() recognises leftovers purely by the name patterns that createTemporary()
 * and setAside() produce, so the patterns must change together.
 */
#include "atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile
{

namespace
{

// Guards the two variables below, which ownFolders() and setOwnFolders() may touch from different
// threads.
QMutex g_foldersLock;
QStringList g_folders;
bool g_foldersSet = false;

// Returns false in every case, so a caller can report and leave in one statement; a null error
// just drops the details.
bool fail(Error *error, int code, const QString &text, bool refused = false)
{
    if (error) {
        error->code = code;
        error->refused = refused;
        error->text = text;
    }
    return false;
}

bool failErrno(Error *error, int code)
{
    return fail(error, code, QString::fromLocal8Bit(std::strerror(code)));
}

// Resolves links and ".." through realpath, which needs the path to exist; a failure gives an
// empty string, and isInside() treats that as no folder.
QString canonical(const QByteArray &path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.constData(), buffer) ? QString::fromLocal8Bit(buffer) : QString();
}

bool isInside(const QString &path, const QString &folder)
{
    // The added slash keeps "/a/bc/x" from counting as inside "/a/b". Without the empty check, an
    // unresolved folder would become "/" and match every absolute path.
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

// Where a write to path really goes: path itself, or the regular file an acceptable link leads to.
bool resolveTarget(const QString &path, QString *target, Error *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat looks at the link itself, where stat would follow it and hide that there is one.
    if (::lstat(native.constData(), &st) != 0) {
        // A missing file is the normal first write, so the path itself becomes the target.
        if (errno != ENOENT)
            return failErrno(error, errno);
        *target = path;
        return true;
    }
    if (S_ISREG(st.st_mode)) {
        *target = path;
        return true;
    }
    if (!S_ISLNK(st.st_mode))
        return fail(error, EINVAL, QStringLiteral("not a regular file"), true);

    const QString resolved = canonical(native);
    struct stat targetStat;
    // stat must succeed here, so a dangling link is refused rather than having its target created.
    if (resolved.isEmpty() || ::stat(QFile::encodeName(resolved).constData(), &targetStat) != 0 ||
        !S_ISREG(targetStat.st_mode))
        return fail(error, EINVAL, QStringLiteral("a link that does not lead to a regular file"), true);

    QStringList folders = ownFolders();
    folders.prepend(QFileInfo(path).absolutePath());
    for (const QString &folder : qAsConst(folders)) {
        // Both sides are canonical, otherwise a folder that is itself reached through a link would
        // never match.
        if (isInside(resolved, canonical(QFile::encodeName(folder)))) {
            *target = resolved;
            return true;
        }
    }
    return fail(error, EACCES, QStringLiteral("a link that leads out of our folders to ") + resolved, true);
}

bool writeAll(int fd, const QByteArray &data, Error *error)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        // write may take fewer bytes than asked: with 10 left and 4 taken, the pointer moves on by
        // 4 and the loop goes round for the other 6.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failErrno(error, errno);
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new temporary file beside target, created with the mode a new file gets (the umask applies).
int createTemporary(const QString &target, QByteArray *name, Error *error)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name shares the target's folder because rename cannot cross file systems.
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                  QStringLiteral(".tmp-") +
                                  QString::number(QRandomGenerator::global()->generate(), 36);
        *name = QFile::encodeName(candidate);
        // O_EXCL makes the open fail on a name already taken, so another writer's temporary is
        // never reused; only that failure leads to a new random name.
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            failErrno(error, errno);
            return -1;
        }
    }
    fail(error, EEXIST, QStringLiteral("no free temporary name"));
    return -1;
}

} // namespace

QStringList ownFolders()
{
    QMutexLocker lock(&g_foldersLock);
    // The flag, not an empty list, decides: setOwnFolders({}) really leaves no extra folders.
    if (!g_foldersSet)
        return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
    return g_folders;
}

void setOwnFolders(const QStringList &folders)
{
    QMutexLocker lock(&g_foldersLock);
    g_folders = folders;
    g_foldersSet = true;
}

bool writeTarget(const QString &path, QString *target, Error *error)
{
    return resolveTarget(path, target, error);
}

bool write(const QString &path, const QByteArray &data, Error *error)
{
    QString target;
    // From here on the resolved target is used, so the rename replaces the file behind a link and
    // the link itself stays.
    if (!resolveTarget(path, &target, error))
        return false;

    QByteArray temporary;
    const int fd = createTemporary(target, &temporary, error);
    if (fd < 0)
        return false;

    // An existing file keeps its permissions.
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat old;
    bool ok = writeAll(fd, data, error);
    // The mask drops the file type bits from st_mode. When no old file exists stat fails, and the
    // mode from creation remains.
    if (ok && ::stat(nativeTarget.constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        ok = failErrno(error, errno);
    // The data has to be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (ok && ::fsync(fd) != 0)
        ok = failErrno(error, errno);
    // The descriptor is closed even after an earlier failure, but then the first error is the one
    // kept.
    if (::close(fd) != 0 && ok)
        ok = failErrno(error, errno);
    if (ok && ::rename(temporary.constData(), nativeTarget.constData()) != 0)
        ok = failErrno(error, errno);
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }

    // The rename itself reaches the disk with the folder.
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is best effort: the new content is already in place, so a failure here
    // does not turn the result false.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool read(const QString &path, QByteArray *data, Error *error, qint64 maxBytes)
{
    const auto tooLarge = [&] {
        return fail(error, EFBIG, QStringLiteral("larger than %1 bytes").arg(maxBytes), true);
    };
    // Files built into the program (":/...") are no files of the system: nothing to refuse there.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(error, ENOENT, file.errorString());
        if (maxBytes >= 0 && file.size() > maxBytes)
            return tooLarge();
        *data = file.readAll();
        return true;
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return failErrno(error, errno);
    if (!S_ISREG(st.st_mode))
        return fail(error, EINVAL, QStringLiteral("not a regular file"), true);
    if (maxBytes >= 0 && st.st_size > maxBytes)
        return tooLarge();

    // Non-blocking, so a file swapped for a FIFO after the check still cannot hold us.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return failErrno(error, errno);
    // Checks the opened file itself, since the path may have changed since stat; this also
    // refreshes the size used below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, EINVAL, QStringLiteral("not a regular file"), true);
    }
    QByteArray out;
    // The reservation is capped at 16 MiB (1 << 24); longer files still load, as append grows the
    // array.
    out.reserve(int(qMin<qint64>(st.st_size, 1 << 24)));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // errno is saved first because close may overwrite it.
            const int code = errno;
            ::close(fd);
            return failErrno(error, code);
        }
        out.append(buffer, int(n));
        // The file may grow after the check above.
        if (maxBytes >= 0 && out.size() > maxBytes) {
            ::close(fd);
            return tooLarge();
        }
    }
    ::close(fd);
    *data = out;
    return true;
}

QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString base = path + QStringLiteral(".corrupt-") + stamp;
    QString target = base;
    // Tries base, then base-1, base-2 and so on, for several copies within one second.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

QStringList sweepLitter(const QString &folder)
{
    constexpr int keptCopies = 3;
    constexpr qint64 temporaryAgeMs = 60 * 1000;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList removed;
    QMap<QString, QFileInfoList> copiesOf;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        // Links are passed over, so neither a temporary nor a copy is ever removed through one.
        if (entry.isSymLink())
            continue;
        const QString name = entry.fileName();
        // ".<name>.tmp-<random>", as createTemporary names them.
        if (name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(".tmp-"))) {
            // A younger temporary may belong to a write still in progress; a time in the future
            // gives a negative age and is spared too.
            if (entry.lastModified().toUTC().msecsTo(now) > temporaryAgeMs && QFile::remove(entry.filePath()))
                removed << entry.filePath();
            continue;
        }
        const int mark = name.lastIndexOf(QLatin1String(".corrupt-"));
        // Above 0 means the mark was found and a file name stands before it.
        if (mark > 0)
            copiesOf[name.left(mark)].append(entry);
    }
    for (QFileInfoList &copies : copiesOf) {
        // Newest first by the time in the name: a copy keeps the time the damaged file was written.
        const auto age = [](const QFileInfo &copy) {
            const QString mark = copy.fileName().section(QLatin1String(".corrupt-"), -1);
            // A suffix "<stamp>-2" gives (stamp, 2) and a bare stamp gives (stamp, 0). The
            // fixed-width stamp sorts correctly as text, while the number must compare as an int
            // so that 10 ranks above 9.
            return qMakePair(mark.section(QLatin1Char('-'), 0, 0), mark.section(QLatin1Char('-'), 1).toInt());
        };
        std::sort(copies.begin(), copies.end(),
                  [&age](const QFileInfo &a, const QFileInfo &b) { return age(a) > age(b); });
        // With five copies, indexes 3 and 4, the two oldest, go.
        for (int i = keptCopies; i < copies.size(); ++i) {
            if (QFile::remove(copies.at(i).filePath()))
                removed << copies.at(i).filePath();
        }
    }
    return removed;
}

} // namespace AtomicFile
