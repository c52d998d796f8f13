#pragma once

#include "lan/sharing/kclipboardfiles.h"

#include <QFileDevice>
#include <QString>
#include <QStringList>

// Where received file sets land: one private folder per set under ~/.cache/Tolvo/Orvane/ClipboardFiles,
// the newest few kept.
namespace KClipboardSetFolder
{

constexpr int keptSets = 3;

QString root();
// Makes a new, empty set folder (0700); empty when the root is not a private folder of ours.
QString create();
// Removes all set folders but the newest `keptSets`.
void prune();
// The entry's place below folder, each component checked; empty when a component is not a plain
// name (or is hidden, or holds a control character) or the path would leave the folder.
QString entryPath(const QString &folder, const KFileInfo &entry);
// This process's umask, read without changing it; 022 when it cannot be read.
int userUmask();
// The mode a received file gets from the permission bits its sender announced (QFileDevice::Permissions,
// -1: none announced, then the user's default for new files): masked by umask, never writable by others,
// group and others never allowed more than the owner, and always readable by the user.
QFileDevice::Permissions receivedFileMode(int sent = -1, int umask = userUmask());
// The copied items themselves (entries without a relative path), as their paths below folder.
QStringList topLevelPaths(const QString &folder, const KClipboardFiles &files);

} // namespace KClipboardSetFolder
