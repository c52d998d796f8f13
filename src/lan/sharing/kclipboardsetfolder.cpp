#include "lan/sharing/kclipboardsetfolder.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/sharing/koleclipboardfileserver.h"
#include "platform/os/safepath.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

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

QString entryPath(const QString &folder, const KFileInfo &entry)
{
    QString path = folder;
    const QStringList parts = entry.relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path = SafePath::childPath(path, part);
        if (path.isEmpty()) {
            return {};
        }
    }
    return SafePath::childPath(path, entry.fileName);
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
