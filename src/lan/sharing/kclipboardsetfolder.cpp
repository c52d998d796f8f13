#include "lan/sharing/kclipboardsetfolder.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/sharing/koleclipboardfileserver.h"
#include "platform/os/safepath.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace KClipboardSetFolder
{

QString root()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Tolvo/Orvane/ClipboardFiles");
}

QString create()
{
    const QString base = root();
    if (!KOLEClipboardFileServer::preparePrivateFolder(base)) {
        return {};
    }
    static QAtomicInt counter;
    // Names sort by age, so pruning keeps the newest by name.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1-%2").arg(stamp).arg(counter.fetchAndAddRelaxed(1) % 10000, 4,
                                                                    10, QLatin1Char('0'));
        const QString path = SafePath::childPath(base, name);
        if (!path.isEmpty() && !QFileInfo::exists(path) &&
            JQNetworkConnectSettings::ensurePrivateDirectory(path)) {
            return path;
        }
    }
    return {};
}

void prune()
{
    QDir base(root());
    const QStringList names = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (int i = 0; i + keptSets < names.size(); ++i) {
        const QString path = SafePath::childPath(base.path(), names.at(i));
        if (!path.isEmpty()) {
            QDir(path).removeRecursively();
        }
    }
}

namespace
{
// A name the peer chose: one visible component, no hidden file, no control character (a newline
// in a name breaks every list of files that shows it).
QString childOf(const QString &folder, const QString &name)
{
    const bool control =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control || !SafePath::isPlainComponent(name, SafePath::DotFiles::Refused)) {
        return {};
    }
    return SafePath::childPath(folder, name);
}
} // namespace

QString entryPath(const QString &folder, const KFileInfo &entry)
{
    QString path = folder;
    const QStringList parts = entry.relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path = childOf(path, part);
        if (path.isEmpty()) {
            return {};
        }
    }
    return childOf(path, entry.fileName);
}

int userUmask()
{
    // umask() would have to set it to read it, which races with threads creating files.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const int value = line.mid(6).trimmed().toInt(&ok, 8);
                if (ok) {
                    return value & 0777;
                }
                break;
            }
        }
    }
    return 022;
}

QFileDevice::Permissions receivedFileMode(int sent, int umask)
{
    // Qt's owner, group and other flags are one octal digit each, four bits apart.
    const auto digit = [sent](int shift) { return (sent >> shift) & 07; };
    int mode = 0666;
    if (sent >= 0) {
        const int owner = digit(12);
        mode = owner << 6 | (digit(4) & owner) << 3 | (digit(0) & owner);
    }
    // The sender could read it, and so may the user; the bits above 0777 cannot travel.
    mode = ((mode & ~umask) | 0400) & ~0002;
    QFileDevice::Permissions permissions;
    const std::pair<int, QFileDevice::Permissions> bits[] = {
        {0400, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {0200, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {0100, QFileDevice::ExeOwner | QFileDevice::ExeUser},
        {0040, QFileDevice::ReadGroup},
        {0020, QFileDevice::WriteGroup},
        {0010, QFileDevice::ExeGroup},
        {0004, QFileDevice::ReadOther},
        {0001, QFileDevice::ExeOther}};
    for (const auto &bit : bits) {
        if (mode & bit.first) {
            permissions |= bit.second;
        }
    }
    return permissions;
}

QStringList topLevelPaths(const QString &folder, const KClipboardFiles &files)
{
    QStringList paths;
    for (const KFileInfo &entry : files.list) {
        if (!entry.relativePath.isEmpty()) {
            continue;
        }
        const QString path = entryPath(folder, entry);
        if (!path.isEmpty() && !paths.contains(path)) {
            paths << path;
        }
    }
    return paths;
}

} // namespace KClipboardSetFolder
