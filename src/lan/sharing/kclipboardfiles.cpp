/*
 * Turns local paths copied to the clipboard into a file set, and converts such a set to and from
 * the JSON that computers exchange. buildClipboardFiles() finds the base folder and hands each
 * path to collectFileInfos(), which walks folders and appends one entry per item. toJson() writes
 * the result on the sending side, and fromVariantMap() rebuilds it on the receiving side, where
 * malformed fields turn into zeros and empty strings instead of failing the whole set.
 */
#include "lan/sharing/kclipboardfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace
{

// Numbers travel as text because a JSON number is commonly read as a double, exact only up to
// 2^53, while the time fields use up to 64 bits.
QString decimal(quint64 value)
{
    return QString::number(value);
}

// A received set's fields. A peer may send any JSON: a field of another type reads as empty.
bool isString(const QVariant &value)
{
    return value.userType() == QMetaType::QString;
}

// Gives 0 for a missing, non-text, non-decimal or too large value, so a caller cannot tell a bad
// field from a real zero. Too large values are not cut down: "4294967296" with the maximum
// 0xffffffff gives 0.
quint64 readNumber(const QVariantMap &object, const char *key, quint64 maximum)
{
    const QVariant value = object.value(QLatin1String(key));
    if (!isString(value)) {
        return 0;
    }
    bool ok = false;
    const QString text = value.toString();
    // toULongLong accepts a sign and spaces; only plain digits are a decimal number here.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
        return 0;
    }
    const quint64 number = text.toULongLong(&ok, 10);
    return ok && number <= maximum ? number : 0;
}

// The maximum is checked before the cast, so the cast loses no bits.
quint32 read32(const QVariantMap &object, const char *key)
{
    return quint32(readNumber(object, key, 0xffffffffULL));
}

QString readString(const QVariantMap &object, const char *key)
{
    const QVariant value = object.value(QLatin1String(key));
    return isString(value) ? value.toString() : QString();
}

// A list item that is not an object becomes an empty map. fromVariantMap() still appends an entry
// for it, with zeros and empty strings, so the number of entries matches the received list.
QVariantMap mapOf(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

// An item without a file system record is left out silently, so a set can hold fewer entries than
// were found on disk.
void appendEntry(KFileInfoList &list, const QString &basePath, const QString &relativePath,
                 const QFileInfo &info, bool isDir)
{
    const std::optional<FindRecord> record = findData(info.filePath());
    if (!record) {
        return;
    }
    KFileInfo entry;
    entry.findData = *record;
    std::copy(std::begin(record->cFileName), std::end(record->cFileName), std::begin(entry.nameCopy));
    // Keeps nameCopy terminated even when the copied name fills the whole array.
    entry.nameCopy[259] = 0;
    entry.basePath = basePath;
    entry.relativePath = relativePath;
    entry.fileName = info.fileName();
    entry.isDir = isDir;
    list.append(entry);
}

QString collapseSlashes(QString path)
{
    static const QRegularExpression runs(QStringLiteral("/{2,}"));
    return path.replace(runs, QStringLiteral("/"));
}

} // namespace

// The doubled slashes come from the joining itself: base "/home/u", no relative path and name
// "a.txt" give "/home/u//a.txt", collapsed to "/home/u/a.txt". KClipboardSentSets compares this
// exact text with the path a peer asks for.
QString KFileInfo::ownerPath() const
{
    return collapseSlashes(basePath + QLatin1Char('/') + relativePath + QLatin1Char('/') + fileName);
}

// The keys and value types must match what fromVariantMap() reads: numbers as text, isDir as a
// JSON boolean. nameCopy is not written, so it stays zeroed in a received set.
QJsonObject KClipboardFiles::toJson() const
{
    QJsonArray array;
    for (const KFileInfo &entry : list) {
        const FindRecord &d = entry.findData;
        QJsonObject item;
        item.insert(QStringLiteral("dwFileAttributes"), decimal(d.dwFileAttributes));
        item.insert(QStringLiteral("ftCreationTime"), decimal(d.ftCreationTime.value()));
        item.insert(QStringLiteral("ftLastAccessTime"), decimal(d.ftLastAccessTime.value()));
        item.insert(QStringLiteral("ftLastWriteTime"), decimal(d.ftLastWriteTime.value()));
        item.insert(QStringLiteral("nFileSizeHigh"), decimal(d.nFileSizeHigh));
        item.insert(QStringLiteral("nFileSizeLow"), decimal(d.nFileSizeLow));
        item.insert(QStringLiteral("dwReserved0"), decimal(d.dwReserved0));
        item.insert(QStringLiteral("dwReserved1"), decimal(d.dwReserved1));
        item.insert(QStringLiteral("isDir"), entry.isDir);
        item.insert(QStringLiteral("basePath"), entry.basePath);
        item.insert(QStringLiteral("relativePath"), entry.relativePath);
        item.insert(QStringLiteral("fileName"), entry.fileName);
        array.append(item);
    }
    QJsonObject object;
    object.insert(QStringLiteral("basePath"), basePath);
    object.insert(QStringLiteral("list"), array);
    return object;
}

// Strings are kept as received. Code that builds a local path from them has to check each
// component first, as KClipboardSetFolder::entryPath() does.
void KClipboardFiles::fromVariantMap(const QVariantMap &object)
{
    basePath = readString(object, "basePath");
    // Cleared before the list is examined, so a message without a usable list leaves an empty set
    // and no entries of the previous one.
    list.clear();
    const QVariant items = object.value(QStringLiteral("list"));
    if (items.userType() != QMetaType::QVariantList)
        return;
    const QVariantList array = items.toList();
    list.reserve(array.size());
    for (const QVariant &value : array) {
        const QVariantMap item = mapOf(value);
        KFileInfo entry;
        FindRecord &d = entry.findData;
        d.dwFileAttributes = read32(item, "dwFileAttributes");
        d.ftCreationTime = FileTime::fromValue(readNumber(item, "ftCreationTime", ~0ULL));
        d.ftLastAccessTime = FileTime::fromValue(readNumber(item, "ftLastAccessTime", ~0ULL));
        d.ftLastWriteTime = FileTime::fromValue(readNumber(item, "ftLastWriteTime", ~0ULL));
        d.nFileSizeHigh = read32(item, "nFileSizeHigh");
        d.nFileSizeLow = read32(item, "nFileSizeLow");
        d.dwReserved0 = read32(item, "dwReserved0");
        d.dwReserved1 = read32(item, "dwReserved1");
        const QVariant isDir = item.value(QStringLiteral("isDir"));
        entry.isDir = isDir.userType() == QMetaType::Bool && isDir.toBool();
        entry.basePath = readString(item, "basePath");
        entry.relativePath = readString(item, "relativePath");
        entry.fileName = readString(item, "fileName");
        list.append(entry);
    }
}

void registerClipboardFileTypes()
{
    qRegisterMetaType<KFileInfo>("KFileInfo");
    qRegisterMetaType<KFileInfoList>("KFileInfoList");
    qRegisterMetaType<KClipboardFiles>("KClipboardFiles");
}

// Entries come out depth first, each folder before its contents. Walking "docs" with an empty
// relativePath lists "docs" itself, then its children with relativePath "/docs" and theirs with
// "/docs/sub". A path that does not exist, a dangling link included, adds nothing.
void collectFileInfos(KFileInfoList &list, const QString &basePath, const QString &relativePath,
                      const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        appendEntry(list, basePath, relativePath, info, true);
        // A linked folder is listed but not entered: a link to an ancestor would never end.
        if (info.isSymLink()) {
            return;
        }
        const QString childRelative = relativePath + QLatin1Char('/') + info.fileName();
        const QFileInfoList children = QDir(path).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
        for (const QFileInfo &child : children) {
            collectFileInfos(list, basePath, childRelative, child.absoluteFilePath());
        }
    } else if (info.exists()) {
        appendEntry(list, basePath, relativePath, info, false);
    }
}

KClipboardFiles buildClipboardFiles(const QStringList &paths)
{
    KClipboardFiles files;
    if (paths.isEmpty()) {
        return files;
    }
    // Every copied item is asked for by base + relative path + name, so the base must hold them all.
    QStringList folders;
    for (const QString &path : paths) {
        folders.append(QFileInfo(path).absoluteDir().absolutePath());
    }
    // Starts from the first item's folder and is shortened to the parts shared with each further
    // one. Whole components are compared, so "/home/ab" and "/home/a" share "/home", not
    // "/home/a". For "/home/u/a/x.txt" and "/home/u/b/y.txt" the base becomes "/home/u" and the
    // relative paths "/a" and "/b".
    QStringList common = folders.first().split(QLatin1Char('/'));
    for (const QString &folder : folders) {
        const QStringList parts = folder.split(QLatin1Char('/'));
        int same = 0;
        while (same < common.size() && same < parts.size() && common.at(same) == parts.at(same)) {
            ++same;
        }
        common = common.mid(0, same);
    }
    QString base = common.join(QLatin1Char('/'));
    // When only the root is shared, the common parts are one empty string, which joins to nothing.
    if (base.isEmpty()) {
        base = QStringLiteral("/");
    }
    files.basePath = base;
    for (int i = 0; i < paths.size(); ++i) {
        QString relative = folders.at(i).mid(base.size());
        // The base "/" is itself the separator, so cutting it off leaves "tmp" where the other
        // bases leave "/tmp". The slash is put back to keep the "/name" form.
        if (base == QLatin1String("/") && !relative.isEmpty()) {
            relative = QLatin1Char('/') + folders.at(i).mid(1);
        }
        if (folders.at(i) == base) {
            relative.clear();
        }
        collectFileInfos(files.list, base, relative, paths.at(i));
    }
    return files;
}
