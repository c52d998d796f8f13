/*
 * Helpers for a firmware download that keep no state between calls: they build the request
 * addresses, prepare files and folders, unpack the archives and turn an update-log file into HTML.
 * Names are percent-encoded before they enter an address, and folders are emptied only strictly
 * below the data folder. An empty string mostly means failure, except from unpackPart, which
 * returns the text of a refusal and so gives an empty one on success.
 */
#include "device/firmwareupdate.h"

#include "core/archive.h"
#include "device/devicelog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace Firmware
{

namespace
{
// A slash is encoded too, so one name cannot add a path level: "My Kit" becomes "My%20Kit". The
// result is plain ASCII, which is why Latin-1 loses nothing.
QString segment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString partLabel(const QString &part)
{
    if (part == QLatin1String("stack"))
        return QStringLiteral("Stack");
    if (part == QLatin1String("app"))
        return QStringLiteral("APP");
    return part;
}

QString entryText(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

QString chosenDescription(const QJsonObject &entry, const QString &language)
{
    if (language == QStringLiteral("中文(简体)"))
        return entryText(entry, "DescriptionZh");
    // Japanese is used only when the entry has that text; otherwise it falls through to English,
    // as every other language does.
    if (language == QStringLiteral("日本語") && entry.contains(QLatin1String("DescriptionJa")))
        return entryText(entry, "DescriptionJa");
    return entryText(entry, "DescriptionEn");
}
} // namespace

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString address(const QString &base, const QString &folder, const QString &file, bool stamped)
{
    if (base.isEmpty() || folder.isEmpty())
        return QString();
    // No slash is put between base and folder, so base must end with one. file is added as it
    // stands and must already be encoded.
    QString out = base + segment(folder) + QLatin1Char('/') + file;
    if (stamped)
        out += QStringLiteral("?key=") + timeStamp();
    return out;
}

QString versionFileAddress(const QString &base, const QString &folder)
{
    return address(base, folder, QStringLiteral("version.json"));
}

QString archiveAddress(const QString &base, const QString &folder, const QString &relativePath)
{
    if (relativePath.isEmpty())
        return QString();
    QStringList parts;
    // Split first and encoded piece by piece, so the separating slashes survive: "fw/app 1.zip"
    // becomes "fw/app%201.zip".
    for (const QString &part : relativePath.split(QLatin1Char('/'))) {
        // One bad step rejects the whole path: "/a", "a//b" and "../a" all give an empty address.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
        parts.append(segment(part));
    }
    return address(base, folder, parts.join(QLatin1Char('/')));
}

QString prepareLocalFile(const QString &path)
{
    // The old download goes first, so a file found here later comes from the new request. If it
    // existed, so does its folder, hence mkpath only in the other branch.
    if (QFile::exists(path)) {
        if (!QFile::remove(path)) {
            qCInfo(lcDevice) << "Firmware: cannot remove the old download" << path;
            return QString();
        }
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    return path;
}

namespace
{
// appData + relative when it lies strictly below appData; empty (and logged) otherwise.
QString stagingFolder(const QString &appData, const QString &relative)
{
    if (appData.isEmpty()) {
        qCCritical(lcDevice) << "Firmware: no data folder; the staging folder is left alone";
        return QString();
    }
    const QString base = QDir::cleanPath(appData);
    // cleanPath resolves ".." before the test: with base "/data/app", relative "../x" becomes
    // "/data/x" and is refused.
    const QString folder = QDir::cleanPath(base + QLatin1Char('/') + relative);
    // The added slash matters: without it "/data/app2" would pass as lying below "/data/app", and
    // so would the base folder itself.
    if (!folder.startsWith(base + QLatin1Char('/'))) {
        qCCritical(lcDevice) << "Firmware: refused to empty" << folder << "outside" << base;
        return QString();
    }
    return folder;
}
} // namespace

bool resetStagingFolder(const QString &appData, const QString &relative)
{
    const QString folder = stagingFolder(appData, relative);
    // A refused path returns before anything is removed or created.
    if (folder.isEmpty())
        return false;
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively())
        qCInfo(lcDevice) << "Error deleting directory:" << folder;
    return QDir().mkpath(folder);
}

void removeStagingFolder(const QString &appData, const QString &relative)
{
    const QString folder = stagingFolder(appData, relative);
    QDir dir(folder);
    // The test for an empty path is essential: QDir takes an empty path as the current directory,
    // which would then be removed.
    if (!folder.isEmpty() && dir.exists() && !dir.removeRecursively())
        qCInfo(lcDevice) << "Error deleting directory:" << folder;
}

QString unpackPart(const QString &part, const QString &zipFile, const QString &target)
{
    // An archive that was not downloaded counts as nothing to do and gives the same empty result
    // as success.
    if (!QFileInfo::exists(zipFile))
        return QString();
    Archive::Refusal refusal;
    // An empty list from extractDir is taken as failure; the caller then gets the user text that
    // the unzip left in refusal.
    if (Archive::extractDir(zipFile, target, Archive::Limits(), &refusal).isEmpty()) {
        // The reason is in the line before, logged by the unzip.
        qCInfo(lcDevice).noquote() << partLabel(part) + QStringLiteral(" extraction failed!");
        return refusal.user;
    }
    qCInfo(lcDevice).noquote() << partLabel(part) + QStringLiteral(" extraction successful!");
    return QString();
}

QString logHeadingStart(double scale)
{
    // Six significant digits without trailing zeros: scale 1 gives 14px, 1.25 gives 17.5px. The
    // span stays open for logPiece to close.
    return QStringLiteral("<span style=\"font-size: %1px;\">").arg(14.0 * scale, 0, 'g', 6);
}

QString logPiece(const QJsonObject &entry, const QString &language, const QString &headingStart,
                 const QString &openBracket, const QString &closeBracket)
{
    // The file's texts are escaped one by one before the markup is joined on; escaping the
    // finished piece would destroy its own tags.
    const QString heading = headingStart + entryText(entry, "Version").toHtmlEscaped() + openBracket +
                            entryText(entry, "Date").toHtmlEscaped() + closeBracket +
                            QStringLiteral("\n\n</span>");
    QString notes = chosenDescription(entry, language).toHtmlEscaped();
    // The first bullet comes from the markup below, so notes "a\nb" end up as "• a<br>• b".
    notes.replace(QLatin1Char('\n'), QStringLiteral("\n• "));
    QString piece = heading + QStringLiteral("<span style='color: #9A9EA6 ;'>• ") + notes +
                    QStringLiteral("\n\n </span>");
    // Must come last: it also turns the line breaks of the heading and the closing part into <br>.
    piece.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return piece;
}

QStringList logPieces(const QString &file, const QString &language, const QString &headingStart,
                      const QString &openBracket, const QString &closeBracket)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList pieces;
    // Broken JSON or a missing "Package" gives an empty array here, and so an empty list, as with
    // a file that cannot be opened.
    const QJsonArray entries = QJsonDocument::fromJson(in.readAll()).object().value("Package").toArray();
    for (const QJsonValue &entry : entries)
        pieces.append(logPiece(entry.toObject(), language, headingStart, openBracket, closeBracket));
    return pieces;
}

} // namespace Firmware
