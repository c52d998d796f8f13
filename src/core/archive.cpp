#include "core/archive.h"

#include "core/applog.h"
#include "platform/os/safepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace Archive
{

namespace
{
constexpr quint32 kFileTypeMask = 0170000;
constexpr quint32 kSymbolicLink = 0120000;
constexpr quint32 kRegularFile = 0100000;
constexpr quint32 kDirectory = 0040000;
constexpr quint32 kSetIdBits = 06000;
constexpr qint64 kChunk = 64 * 1024;

struct Entry {
    QString name;
    QStringList parts; // the cleaned components below the target
    bool folder = false;
};

bool isSymbolicLink(const QuaZipFileInfo64 &info)
{
    return ((info.externalAttr >> 16) & kFileTypeMask) == kSymbolicLink;
}

// What the entry's Unix mode (where the archive has one) makes of it beside a plain file or folder:
// a FIFO, a device or a set-user/group-id file has no place in an update.
QString specialKind(const QuaZipFileInfo64 &info)
{
    const quint32 mode = info.externalAttr >> 16;
    const quint32 type = mode & kFileTypeMask;
    if (type != 0 && type != kRegularFile && type != kDirectory)
        return QStringLiteral("not a plain file or folder (mode %1)").arg(mode, 0, 8);
    if (mode & kSetIdBits)
        return QStringLiteral("a set-id file (mode %1)").arg(mode, 0, 8);
    return {};
}

// The entry's components, or false when its name could leave the target folder.
bool components(const QString &rawName, QStringList *parts)
{
    const QString name = QString(rawName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch() || name.contains(QChar(0)))
        return false;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return false;
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        parts->append(part);
    }
    return true;
}

bool listEntries(QuaZip &zip, const Limits &limits, QVector<Entry> *entries)
{
    // A name met twice would silently replace what the first entry wrote.
    QHash<QString, bool> seen; // cleaned path -> is a folder
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return false;
        if (entries->size() >= limits.maxEntries) {
            qCCritical(lcApp) << "Archive::extractDir(): more than" << limits.maxEntries << "entries";
            return false;
        }
        Entry entry;
        entry.name = info.name;
        entry.folder = info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'));
        if (isSymbolicLink(info) || !components(info.name, &entry.parts)) {
            qCCritical(lcApp) << "Archive::extractDir(): refused entry" << info.name;
            return false;
        }
        const QString special = specialKind(info);
        if (!special.isEmpty()) {
            qCCritical(lcApp).noquote()
                << "Archive::extractDir(): refused entry" << info.name << "-" << special;
            return false;
        }
        if (!entry.parts.isEmpty()) {
            const QString path = entry.parts.join(QLatin1Char('/'));
            const auto earlier = seen.constFind(path);
            if (earlier != seen.constEnd() && !(*earlier && entry.folder)) {
                qCCritical(lcApp) << "Archive::extractDir(): refused entry" << info.name
                                  << "- its name is in the archive twice";
                return false;
            }
            seen.insert(path, entry.folder);
        }
        entries->append(entry);
    }
    return zip.getZipError() == UNZ_OK;
}

// Created files and folders, removed again in reverse when the archive fails.
class Undo
{
public:
    void created(const QString &path, bool folder) { m_paths.append({path, folder}); }
    void rollBack()
    {
        for (auto it = m_paths.crbegin(); it != m_paths.crend(); ++it) {
            if (it->second)
                QDir().rmdir(it->first);
            else
                QFile::remove(it->first);
        }
        m_paths.clear();
    }

private:
    QVector<QPair<QString, bool>> m_paths;
};

// folder + parts, each step checked to stay below its parent; folders on the way are made.
QString makePath(const QString &folder, const QStringList &parts, bool lastIsFolder, Undo &undo)
{
    QString path = folder;
    for (int i = 0; i < parts.size(); ++i) {
        path = SafePath::childPath(path, parts.at(i));
        if (path.isEmpty())
            return QString();
        const bool isFolder = lastIsFolder || i + 1 < parts.size();
        if (!isFolder)
            break;
        const QFileInfo info(path);
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(path))
            return QString();
        undo.created(path, true);
    }
    return path;
}

bool writeEntry(QuaZip &zip, const QString &target, qint64 *written, const Limits &limits)
{
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray buffer;
    while (true) {
        buffer = in.read(kChunk);
        if (buffer.isEmpty())
            break;
        *written += buffer.size();
        if (*written > limits.maxBytes) {
            qCCritical(lcApp) << "Archive::extractDir(): more than" << limits.maxBytes << "bytes";
            return false;
        }
        if (out.write(buffer) != buffer.size())
            return false;
    }
    // Closing checks the entry's checksum.
    in.close();
    return in.getZipError() == UNZ_OK && out.flush();
}

} // namespace

QStringList extractDir(const QString &zipFile, const QString &folder, const Limits &limits)
{
    if (folder.isEmpty())
        return {};
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip)) {
        qCCritical(lcApp) << "Archive::extractDir(): cannot open" << zipFile;
        return {};
    }
    QVector<Entry> entries;
    if (!listEntries(zip, limits, &entries))
        return {};

    Undo undo;
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QFileInfo(base).isDir()) {
        if (!QDir().mkpath(base))
            return {};
        undo.created(base, true);
    }
    QStringList files;
    qint64 written = 0;
    int index = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        const Entry &entry = entries.at(index);
        if (entry.parts.isEmpty())
            continue;
        const QString path = makePath(base, entry.parts, entry.folder, undo);
        bool ok = !path.isEmpty();
        if (ok && !entry.folder) {
            const bool existed = QFileInfo::exists(path);
            if (!existed)
                undo.created(path, false);
            ok = !QFileInfo(path).isDir() && writeEntry(zip, path, &written, limits);
            if (ok)
                files.append(path);
        }
        if (!ok) {
            qCCritical(lcApp) << "Archive::extractDir(): cannot unpack" << entry.name;
            undo.rollBack();
            return {};
        }
    }
    return files;
}

} // namespace Archive
