/*
 * Keeps the latest file sets offered to peers and checks each requested path against them. One
 * instance serves the whole process, and the mutex guards its list because threads of the file
 * server ask while new sets are recorded.
 */
#include "lan/sharing/kclipboardsentsets.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace
{

QString collapseSlashes(QString path)
{
    static const QRegularExpression runs(QStringLiteral("/{2,}"));
    return path.replace(runs, QStringLiteral("/"));
}

// stat() follows links, so a link to a regular file passes, while a folder or a pipe does not.
bool isRegularFile(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

KClipboardSentSets &KClipboardSentSets::instance()
{
    // Never destroyed: the file server's threads may still ask while exit() runs the exit handlers.
    static KClipboardSentSets *const sets = new KClipboardSentSets;
    return *sets;
}

void KClipboardSentSets::record(const KClipboardFiles &files, const QHostAddress &peer)
{
    SentSet set;
    set.peer = peer;
    for (const KFileInfo &entry : files.list) {
        if (!entry.isDir) {
            set.filePaths.insert(entry.ownerPath());
        }
    }
    QMutexLocker locker(&mutex_);
    sets_.append(set);
    while (sets_.size() > kept) {
        sets_.removeFirst();
    }
}

QString KClipboardSentSets::offeredFile(const QString &path, const QHostAddress &peer) const
{
    // Collapsed the same way as ownerPath(), since the lookup compares exact text.
    const QString wanted = collapseSlashes(path);
    {
        // The lock ends with this block, so a slow disk in isRegularFile() does not hold up other
        // threads.
        QMutexLocker locker(&mutex_);
        const bool offered = std::any_of(sets_.cbegin(), sets_.cend(), [&](const SentSet &set) {
            return set.peer.isEqual(peer, QHostAddress::TolerantConversion) && set.filePaths.contains(wanted);
        });
        if (!offered) {
            return QString();
        }
    }
    return isRegularFile(wanted) ? wanted : QString();
}

void KClipboardSentSets::clear()
{
    QMutexLocker locker(&mutex_);
    sets_.clear();
}
