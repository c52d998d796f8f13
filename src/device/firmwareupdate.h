#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The pieces of a firmware or receiver update that every device family shares: addresses on the
// firmware server, the local files and staging folders, unpacking and the update-log text. The
// transfers themselves run in FirmwareTransferRunner.
namespace Firmware
{

// The current local time as "yyyyMMddHHmmss": the cache breaker of firmware addresses.
QString timeStamp();

// base + folder as one percent-encoded path segment + "/" + file, with "?key=" + timeStamp() when
// stamped. Empty when base or folder is empty.
QString address(const QString &base, const QString &folder, const QString &file, bool stamped = true);
// The version file of a folder on the server.
QString versionFileAddress(const QString &base, const QString &folder);
// An archive a version file names by a path relative to the folder: each "/" segment encoded on its
// own, stamped. Empty when the path is empty or holds an empty, "." or ".." segment.
QString archiveAddress(const QString &base, const QString &folder, const QString &relativePath);

// Makes path ready for a download: an existing file is deleted, a missing folder made. Empty when
// the old file cannot be deleted.
QString prepareLocalFile(const QString &path);

// Empties the staging folder appData + relative (removed with its content, made again). Refused
// (false, logged) when appData is empty or the folder would not lie strictly below appData.
bool resetStagingFolder(const QString &appData, const QString &relative);

// Unpacks one downloaded part ("stack", "app" or "transparent") into target through the safe
// unzip, logging "Stack extraction successful!" or "... failed!" as the update flow does. Why the
// archive was refused, for the user (the log has it too); empty when it unpacked, or when the zip file
// does not exist (it is skipped). Any thread.
QString unpackPart(const QString &part, const QString &zipFile, const QString &target);

// Removes the staging folder appData + relative with its content, under the same checks as
// resetStagingFolder().
void removeStagingFolder(const QString &appData, const QString &relative);

// "<span style=\"font-size: 14px;\">" for a heading at that window scale (17.5px at 1.25).
QString logHeadingStart(double scale);
// One release of an update-log file as rich text. language: the UI language's display name
// ("中文(简体)", "日本語", ...); the brackets are the translated "（" and "）". Every text from the
// server is HTML-escaped before it goes into the markup.
QString logPiece(const QJsonObject &entry, const QString &language, const QString &headingStart,
                 const QString &openBracket, const QString &closeBracket);
// The pieces of every release under "Package" of a log file, in file order; none when the file is
// missing or not JSON.
QStringList logPieces(const QString &file, const QString &language, const QString &headingStart,
                      const QString &openBracket, const QString &closeBracket);

} // namespace Firmware
