#pragma once

#include "platform/os/finddata.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// One entry of a copied file set: the file system's record of the entry, and where it sits below the
// set's base folder.
struct KFileInfo {
    FindRecord findData;
    char16_t nameCopy[260] = {};
    QString basePath;
    // Folders between basePath and the entry, each as "/name"; empty for a copied item itself.
    QString relativePath;
    QString fileName;
    bool isDir = false;

    // The owner's path of the entry: base, relative path and name joined, runs of "/" collapsed.
    QString ownerPath() const;
    // The file's size in bytes, from the two halves the set carries. A peer's halves may make it
    // negative: quint64(size()) gives the bits back.
    qint64 size() const { return qint64(quint64(findData.nFileSizeHigh) << 32 | findData.nFileSizeLow); }
};

using KFileInfoList = QVector<KFileInfo>;

// A copied file set, and its JSON form as it travels between computers (every number as decimal text).
struct KClipboardFiles {
    QString basePath;
    KFileInfoList list;

    QJsonObject toJson() const;
    // Replaces the set with what object, the JSON form as a received message's variant map, holds;
    // unreadable parts become zeros and empty strings.
    void fromVariantMap(const QVariantMap &object);
};

Q_DECLARE_METATYPE(KFileInfo)
Q_DECLARE_METATYPE(KFileInfoList)
Q_DECLARE_METATYPE(KClipboardFiles)

// Registers the three types under their own names, for queued connections.
void registerClipboardFileTypes();

// Appends the entry of path and, for a folder that is not a link, the entries below it (sub-folders
// first, hidden items left out).
void collectFileInfos(KFileInfoList &list, const QString &basePath, const QString &relativePath,
                      const QString &path);

// The file set of local absolute paths: basePath is the deepest folder that holds them all, and each
// copied item's relativePath is its own folder below it.
KClipboardFiles buildClipboardFiles(const QStringList &paths);
