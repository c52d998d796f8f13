#pragma once
#include <QLoggingCategory>
#include <QString>

// Lines of the LAN transport carry "orvane.lan", so a user can filter them.
Q_DECLARE_LOGGING_CATEGORY(lcLan)

namespace lanlog
{

// True when a line of this kind may be written now: a peer can trigger the same line at the rate it
// sends bytes, so each kind gets a few lines per interval and then one line saying how many it dropped.
bool allowPeerLine(const char *kind);

// Text a peer sent (a file name, an action name), cut to 200 characters and with control and non-ASCII
// characters escaped, so that it can neither flood nor forge lines of the log.
QString peerText(const QString &text);

// The same escaping and cut without the quotes, where a name stands alone at the end of a line.
QString peerName(const QString &text);

// A whole line that may hold peer text: control characters (line breaks among them) escaped, so that
// it stays one line of the log.
QString lineText(const QString &text);

// What the log says of clipboard content instead of the content: its size and a short hash, such as
// "5 bytes, sha256 2cf24dba".
QString contentSummary(const QByteArray &content);

// What the log shows of a key's fingerprint: its first 16 hex digits.
QString keyText(const QByteArray &fingerprint);

} // namespace lanlog
