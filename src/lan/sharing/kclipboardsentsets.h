#pragma once

#include "lan/sharing/kclipboardfiles.h"

#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>

// The file sets this process offered to peers: a peer may fetch a file only when it was offered to that
// peer, so "requireFile" cannot read any other path of this computer.
class KClipboardSentSets
{
public:
    static constexpr int kept = 8;

    static KClipboardSentSets &instance();

    // Records files as sent to the host at peer, forgetting the oldest set past `kept`.
    void record(const KClipboardFiles &files, const QHostAddress &peer);
    // The regular file at path (runs of "/" collapsed) when it is a file entry of a set sent to peer;
    // empty otherwise.
    QString offeredFile(const QString &path, const QHostAddress &peer) const;
    void clear();

private:
    struct SentSet {
        QHostAddress peer;
        // Looked up once per file a peer asks for: a set may hold tens of thousands.
        QSet<QString> filePaths;
    };
    mutable QMutex mutex_;
    QVector<SentSet> sets_;
};
