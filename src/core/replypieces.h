#pragma once
#include <QByteArray>
#include <QNetworkReply>

// Reads what a reply holds in pieces through one buffer kept for the transfer. Reading all it held
// into a fresh array on every turn of the event loop made the window's thread fault in a new
// megabyte each time, which on a machine short of memory cost it a fifth of a second.
class ReplyPieces
{
public:
    struct Piece {
        const char *data = nullptr;
        qint64 size = 0;
    };

    // The next piece, of size 0 when the reply holds nothing more for now; valid until the next call.
    Piece next(QNetworkReply *reply)
    {
        if (!reply || reply->bytesAvailable() <= 0)
            return {};
        if (m_buffer.isEmpty())
            m_buffer.resize(pieceBytes);
        const qint64 n = reply->read(m_buffer.data(), m_buffer.size());
        return {m_buffer.constData(), qMax<qint64>(n, 0)};
    }

    // Between transfers the buffer is not kept.
    void release() { m_buffer = QByteArray(); }

private:
    static constexpr int pieceBytes = 256 * 1024;
    QByteArray m_buffer;
};
