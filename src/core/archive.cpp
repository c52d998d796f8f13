/*
 * Unpacks a zip file below a folder and returns the paths of the files written, or refuses it with
 * one text for the user and one for the log. extractDir() walks the archive twice: listEntries()
 * checks names, kinds and the entry count before the disk is touched, then makePath() and
 * writeEntry() create the content. The second walk finds its checked entry by position, so both
 * must keep the same order. Undo records what was created, and a failure during the second walk
 * removes it again before the empty list is returned.
 */
#include "core/archive.h"

#include "core/applog.h"
#include "platform/os/safepath.h"

#include <QCoreApplication>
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
// Unix mode bits. The mask isolates the file type, and the set-id bits are 04000 for the user and
// 02000 for the group, so mode 0104755 is a regular file that still counts as set-id.
constexpr quint32 kFileTypeMask = 0170000;
constexpr quint32 kSymbolicLink = 0120000;
constexpr quint32 kRegularFile = 0100000;
constexpr quint32 kDirectory = 0040000;
constexpr quint32 kSetIdBits = 06000;
constexpr qint64 kChunk = 64 * 1024;

// What the first walk learns of one entry. The parts stay empty for a name such as "./", which
// stands for the target folder itself.
struct Entry {
    QString name;
    QStringList parts; // the cleaned components below the target
    bool folder = false;
    qint64 size = 0; // the unpacked size the archive records
};

// The refusal, logged at a level the daily log keeps.
void refuse(Refusal *refusal, const QString &user, const QString &log)
{
    qCCritical(lcApp).noquote() << "Archive::extractDir():" << log;
    if (refusal)
        *refusal = {user, log};
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void refuseEntry(Refusal *refusal, const QString &name, const QString &why)
{
    refuse(
        refusal,
        QCoreApplication::translate("Archive", "The archive holds an entry that may not be unpacked: \"%1\"")
            .arg(name),
        QStringLiteral("refused entry %1 - %2").arg(quoted(name), why));
}

// What a zip error code of the unpacking says.
QString zipErrorText(int code)
{
    switch (code) {
    case UNZ_CRCERROR:
        return QStringLiteral("its bytes do not match the checksum the archive records");
    case UNZ_BADZIPFILE:
        return QStringLiteral("its data is not a valid zip stream");
    case UNZ_ERRNO:
        return QStringLiteral("the archive file could not be read");
    default:
        return QStringLiteral("zip error %1").arg(code);
    }
}

QString unreadableText()
{
    return QCoreApplication::translate("Archive",
                                       "The archive cannot be read: it is not a zip file, or it is damaged.");
}

bool isSymbolicLink(const QuaZipFileInfo64 &info)
{
    // The upper 16 bits of the external attributes carry the Unix mode: 0120777 masked with
    // 0170000 leaves 0120000, a link.
    return ((info.externalAttr >> 16) & kFileTypeMask) == kSymbolicLink;
}

// What the entry's Unix mode (where the archive has one) makes of it beside a plain file or folder:
// a FIFO, a device or a set-user/group-id file has no place in an update.
QString specialKind(const QuaZipFileInfo64 &info)
{
    const quint32 mode = info.externalAttr >> 16;
    const quint32 type = mode & kFileTypeMask;
    // A type of 0 passes, as the archive then records no Unix file type.
    if (type != 0 && type != kRegularFile && type != kDirectory)
        return QStringLiteral("not a plain file or folder (mode %1)").arg(mode, 0, 8);
    if (mode & kSetIdBits)
        return QStringLiteral("a set-id file (mode %1)").arg(mode, 0, 8);
    return {};
}

// The entry's components, or false when its name could leave the target folder.
bool components(const QString &rawName, QStringList *parts)
{
    // Backslashes count as separators, so "a\..\b" is split and refused just like "a/../b".
    const QString name = QString(rawName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch() || name.contains(QChar(0)))
        return false;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        // Refused even where the path would end inside the target, so the parts never need
        // resolving.
        if (part == QLatin1String(".."))
            return false;
        // "a//./b" and "a/b" give the same components, which lets the duplicate check in
        // listEntries() see them as one path.
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        parts->append(part);
    }
    return true;
}

bool listEntries(QuaZip &zip, const Limits &limits, QVector<Entry> *entries, Refusal *refusal)
{
    // A name met twice would silently replace what the first entry wrote.
    QHash<QString, bool> seen; // cleaned path -> is a folder
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            refuse(refusal, unreadableText(),
                   QStringLiteral("an entry cannot be read: %1").arg(zipErrorText(zip.getZipError())));
            return false;
        }
        // Tested before appending: with a limit of 2, the third entry is refused.
        if (entries->size() >= limits.maxEntries) {
            refuse(refusal,
                   QCoreApplication::translate("Archive", "The archive holds more than %1 entries.")
                       .arg(limits.maxEntries),
                   QStringLiteral("more than %1 entries").arg(limits.maxEntries));
            return false;
        }
        Entry entry;
        entry.name = info.name;
        entry.folder = info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'));
        entry.size = qint64(info.uncompressedSize);
        if (isSymbolicLink(info)) {
            refuseEntry(refusal, info.name, QStringLiteral("a symbolic link"));
            return false;
        }
        if (!components(info.name, &entry.parts)) {
            refuseEntry(refusal, info.name, QStringLiteral("its name leaves the folder"));
            return false;
        }
        const QString special = specialKind(info);
        if (!special.isEmpty()) {
            refuseEntry(refusal, info.name, special);
            return false;
        }
        if (!entry.parts.isEmpty()) {
            const QString path = entry.parts.join(QLatin1Char('/'));
            const auto earlier = seen.constFind(path);
            // Two folder entries may share a path, since making a folder again changes nothing. A
            // repeated file, or a path used as both file and folder, is refused.
            if (earlier != seen.constEnd() && !(*earlier && entry.folder)) {
                refuseEntry(refusal, info.name, QStringLiteral("its name is in the archive twice"));
                return false;
            }
            seen.insert(path, entry.folder);
        }
        // Appended even without parts, to keep the positions aligned with the archive for
        // extractDir().
        entries->append(entry);
    }
    // The walk stops at the end of the list and on a read error alike; the error code tells them
    // apart.
    if (zip.getZipError() != UNZ_OK) {
        refuse(refusal, unreadableText(),
               QStringLiteral("its list of entries cannot be read: %1").arg(zipErrorText(zip.getZipError())));
        return false;
    }
    return true;
}

// Created files and folders, removed again in reverse when the archive fails.
class Undo
{
public:
    void created(const QString &path, bool folder) { m_paths.append({path, folder}); }
    void rollBack()
    {
        // Newest first, so a folder's recorded content goes before the folder. rmdir() removes
        // only an empty folder, so one that holds anything else stays.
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
    // For a file with the parts a, b, c.txt, the folders a and b are made and c.txt is only named;
    // for a folder entry the last part is made too. An empty result means that a step was refused
    // or blocked.
    QString path = folder;
    for (int i = 0; i < parts.size(); ++i) {
        path = SafePath::childPath(path, parts.at(i));
        if (path.isEmpty())
            return QString();
        const bool isFolder = lastIsFolder || i + 1 < parts.size();
        if (!isFolder)
            break;
        const QFileInfo info(path);
        // A folder that already stood here is not recorded, so a roll back leaves it.
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(path))
            return QString();
        undo.created(path, true);
    }
    return path;
}

// Unpacks the entry the zip currently stands on. The count in written runs on across entries, so
// the byte limit holds for the whole archive. A partly written file is not removed here, as
// extractDir() holds the Undo.
bool writeEntry(QuaZip &zip, const Entry &entry, const QString &target, qint64 *written, const Limits &limits,
                Refusal *refusal)
{
    const auto damaged = [&](const QString &why) {
        refuse(
            refusal,
            QCoreApplication::translate(
                "Archive", "The archive is damaged: \"%1\" does not match the size or checksum it records.")
                .arg(entry.name),
            QStringLiteral("cannot unpack %1: %2").arg(quoted(entry.name), why));
        return false;
    };
    const auto unwritten = [&](const QString &why) {
        refuse(refusal,
               QCoreApplication::translate("Archive", "The archive could not be unpacked to the disk: %1")
                   .arg(why),
               QStringLiteral("cannot unpack %1 to %2: %3").arg(quoted(entry.name), target, why));
        return false;
    };
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return damaged(zipErrorText(in.getZipError()));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return unwritten(out.errorString());
    qint64 bytes = 0;
    QByteArray buffer;
    while (true) {
        buffer = in.read(kChunk);
        if (buffer.isEmpty())
            break;
        bytes += buffer.size();
        *written += buffer.size();
        // Counts the bytes really unpacked, not the recorded size, and stops before the chunk that
        // crosses the limit is written. Exactly maxBytes is still allowed.
        if (*written > limits.maxBytes) {
            refuse(refusal,
                   QCoreApplication::translate("Archive", "The archive unpacks to more than %1 MiB.")
                       .arg(limits.maxBytes / (1024 * 1024)),
                   QStringLiteral("more than %1 bytes").arg(limits.maxBytes));
            return false;
        }
        if (out.write(buffer) != buffer.size())
            return unwritten(out.errorString());
    }
    // An empty read ends the loop both at the end of the entry and on an error, so the code is
    // checked here.
    if (in.getZipError() != UNZ_OK)
        return damaged(zipErrorText(in.getZipError()));
    // Closing checks the entry's checksum; a size that claims more than the entry holds reads short.
    in.close();
    if (in.getZipError() != UNZ_OK)
        return damaged(zipErrorText(in.getZipError()));
    if (bytes != entry.size)
        return damaged(
            QStringLiteral("it holds %1 bytes where the archive records %2").arg(bytes).arg(entry.size));
    // Buffered bytes may reach the system only now, so a full disk can show up here first.
    if (!out.flush())
        return unwritten(out.errorString());
    return true;
}

} // namespace

QStringList extractDir(const QString &zipFile, const QString &folder, const Limits &limits, Refusal *refusal)
{
    // An empty name would resolve to the current directory. This return fills no refusal and logs
    // nothing.
    if (folder.isEmpty())
        return {};
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip)) {
        refuse(refusal, unreadableText(),
               QStringLiteral("cannot open %1: %2").arg(zipFile, zipErrorText(zip.getZipError())));
        return {};
    }
    QVector<Entry> entries;
    if (!listEntries(zip, limits, &entries, refusal))
        return {};

    Undo undo;
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    // Each missing level is made in turn, so that a refused archive takes them all away again.
    QStringList missingLevels;
    // Climbs to the first level that exists: with only /a present, /a/b/c gives /a/b and then
    // /a/b/c, parents first as mkdir() needs them.
    for (QString level = base; !QFileInfo::exists(level) && level != QDir::rootPath();
         level = QFileInfo(level).path())
        missingLevels.prepend(level);
    for (const QString &level : qAsConst(missingLevels)) {
        if (!QDir().mkdir(level)) {
            refuse(refusal,
                   QCoreApplication::translate("Archive", "The archive could not be unpacked to the disk: %1")
                       .arg(base),
                   QStringLiteral("cannot make %1").arg(level));
            undo.rollBack();
            return {};
        }
        undo.created(level, true);
    }
    // A base that existed beforehand skipped the loop above and may be a file. Nothing was made in
    // that case, so there is nothing to roll back.
    if (!QFileInfo(base).isDir()) {
        refuse(refusal,
               QCoreApplication::translate("Archive", "The archive could not be unpacked to the disk: %1")
                   .arg(base),
               QStringLiteral("%1 is not a folder").arg(base));
        return {};
    }
    QStringList files;
    qint64 written = 0;
    int index = 0;
    // The index moves with the zip even for skipped entries, because continue still runs the
    // loop's step.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        const Entry &entry = entries.at(index);
        if (entry.parts.isEmpty())
            continue;
        const QString path = makePath(base, entry.parts, entry.folder, undo);
        if (path.isEmpty()) {
            refuseEntry(refusal, entry.name, QStringLiteral("its path cannot be made below the folder"));
            undo.rollBack();
            return {};
        }
        if (!entry.folder) {
            // Recorded before writing, so that a half-written new file is removed too. A file that
            // was already there is not recorded, and a roll back does not delete it.
            const bool existed = QFileInfo::exists(path);
            if (!existed)
                undo.created(path, false);
            if (QFileInfo(path).isDir()) {
                refuseEntry(refusal, entry.name, QStringLiteral("a folder stands at its path"));
                undo.rollBack();
                return {};
            }
            if (!writeEntry(zip, entry, path, &written, limits, refusal)) {
                undo.rollBack();
                return {};
            }
            files.append(path);
        }
    }
    // An archive of folders alone counts as a failure: the folders made for it are removed, and
    // the caller gets the same empty list as for other refusals.
    if (files.isEmpty()) {
        refuse(refusal, QCoreApplication::translate("Archive", "The archive holds no file."),
               QStringLiteral("%1 holds no file").arg(zipFile));
        undo.rollBack();
    }
    return files;
}

} // namespace Archive
