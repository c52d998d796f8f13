/*
 * Decides how much of what peers send may reach the log, and in what form. One part counts lines
 * per kind in a table shared by all threads; the others are pure functions that escape or shorten
 * text, content and keys.
 */
#include "lan/network/lanlog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QMutex>

Q_LOGGING_CATEGORY(lcLan, "orvane.lan")

namespace lanlog
{

namespace
{

constexpr qint64 intervalMs = 10000;
constexpr int linesPerInterval = 20;
constexpr int peerTextLength = 200;

struct Window {
    qint64 start = 0;
    int written = 0;
    int dropped = 0;
};

} // namespace

bool allowPeerLine(const char *kind)
{
    // Never destroyed: the pools' threads may still log while exit() runs the exit handlers.
    static QMutex *const mutex = new QMutex;
    static auto *const windows = new QHash<QByteArray, Window>;

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int dropped = 0;
    {
        QMutexLocker locker(mutex);
        Window &window = (*windows)[QByteArray(kind)];
        // A new kind starts at 0, so its first call opens a window. Of 25 calls within 10 seconds
        // 20 pass and 5 are dropped; the first call after that passes and reports the 5.
        if (now - window.start >= intervalMs) {
            dropped = window.dropped;
            window = Window{now, 0, 0};
        }
        if (window.written >= linesPerInterval) {
            ++window.dropped;
            return false;
        }
        ++window.written;
    }
    // Written after the lock is released, so slow log output does not hold up other threads.
    if (dropped > 0) {
        qCInfo(lcLan, "%d more lines of kind \"%s\" were not logged", dropped, kind);
    }
    return true;
}

QString peerText(const QString &text)
{
    return QLatin1Char('"') + peerName(text) + QLatin1Char('"');
}

QString peerName(const QString &text)
{
    QString out;
    const QString cut = text.left(peerTextLength);
    for (const QChar c : cut) {
        const ushort code = c.unicode();
        if (code < 0x20 || code == 0x7F || code >= 0x80 || c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            out += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    if (text.size() > peerTextLength) {
        out += QStringLiteral("...(%1 chars)").arg(text.size());
    }
    return out;
}

QString lineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // Backslashes stay, so text already escaped by peerText() is not escaped twice.
        if (code < 0x20 || code == 0x7F || code == 0x2028 || code == 0x2029) {
            out += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

QString contentSummary(const QByteArray &content)
{
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(8);
    return QStringLiteral("%1 bytes, sha256 %2").arg(content.size()).arg(QString::fromLatin1(hash));
}

QString keyText(const QByteArray &fingerprint)
{
    return QString::fromLatin1(fingerprint.toHex().left(16));
}

} // namespace lanlog
