#pragma once
// Shared by the advanced-key tests: a loaded remap page of a real keyboard session and the key
// writes the device journal holds.

#include "remapsession.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace advancedkeys
{
inline QJsonObject parseObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The records setKeyInfo sent to the device, oldest first.
inline QJsonArray writtenRecords(const QString &device = QStringLiteral("kb1"))
{
    QJsonArray out;
    for (const QJsonObject &line : orvane::test::journalLines(device, {"setKeyInfo"}))
        out.append(line.value(QStringLiteral("args")).toArray().at(0));
    return out;
}

// Opens a keyboard, loads its remap page with the Basic palette, and forgets what that wrote.
inline bool openPage(RemapSession &s, const QJsonObject &kb)
{
    if (!s.open(kb) || !s.load())
        return false;
    s.remap->tabs()->setCharactersPanelIndex(0);
    s.toasts->clear();
    VirtualDevices::clearJournal();
    return true;
}

// Picks a palette character up, as a click does in the DKS, MT and TGL sub-modules.
inline bool pick(RemapSession &s, const QString &keywords)
{
    QQuickItem *control = s.character(keywords);
    if (!control)
        return false;
    RemapSession::clickCharacter(control);
    return true;
}
} // namespace advancedkeys
