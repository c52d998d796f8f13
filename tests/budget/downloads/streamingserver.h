/*
 * Lets a download test face gigabytes that cost only one small buffer. The constructor binds a
 * loopback socket and starts a thread that serves one client after another. Every wait of that
 * thread is a short poll that also looks at a stop flag, which the destructor raises before it
 * joins. The test may read the count of sent bytes while the transfer runs; the count and the flag
 * are atomic because both threads touch them.
 */
#pragma once
// An HTTP server on 127.0.0.1 in a thread of its own, so that what it sends costs the test's event
// loop nothing: every request gets a 200 answer whose body repeats one piece until `bytes` went out
// or the client is gone, announced with Content-Length `announced` (-1: none, the connection's close
// ends the body).
#include <QByteArray>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvane::test
{

class StreamingServer
{
public:
    StreamingServer(const QByteArray &piece, qint64 bytes, qint64 announced)
        : m_piece(piece), m_bytes(bytes), m_announced(announced)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // With sin_port left at 0 the system picks a free port, and getsockname() reads it back.
        // If a step fails, no thread starts and port() stays 0, which a test can check.
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~StreamingServer()
    {
        // The order matters: the flag ends the waits, the join ends the use of the listener, and
        // only then is it closed.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    quint16 port() const { return m_port; }
    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    // Body bytes the system took over, summed over all clients; some may still sit in socket
    // buffers, so this can exceed what the client read.
    qint64 sent() const { return m_sent; }

private:
    bool waitFor(int fd, short events)
    {
        while (!m_stop) {
            pollfd p{fd, events, 0};
            // A closed or broken connection also counts as ready; the recv() or send() that
            // follows then reports it and ends the loop there.
            if (::poll(&p, 1, 100) > 0)
                return true;
        }
        return false;
    }

    void serve()
    {
        while (waitFor(m_listener, POLLIN)) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            QByteArray request;
            char buffer[4096];
            while (!request.contains("\r\n\r\n") && waitFor(client, POLLIN)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, int(n));
            }
            QByteArray head =
                "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
            if (m_announced >= 0)
                head += "Content-Length: " + QByteArray::number(m_announced) + "\r\n";
            head += "\r\n";
            // MSG_NOSIGNAL turns a write to a client that has left, the normal end of a refused
            // download, into an error instead of a SIGPIPE that would kill the test.
            bool open = ::send(client, head.constData(), size_t(head.size()), MSG_NOSIGNAL) == head.size();
            qint64 left = m_bytes;
            int offset = 0;
            while (open && left > 0 && waitFor(client, POLLOUT)) {
                // At most up to the end of the piece, and send() may take less. With a piece of
                // 1048576 bytes and 400000 taken, the next chunk starts at offset 400000 and is at
                // most 648576 long; at the end the offset wraps to 0.
                const qint64 chunk = qMin<qint64>(left, m_piece.size() - offset);
                const ssize_t n = ::send(client, m_piece.constData() + offset, size_t(chunk), MSG_NOSIGNAL);
                open = n > 0;
                if (open) {
                    left -= n;
                    m_sent += n;
                    offset = int((offset + n) % m_piece.size());
                }
            }
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

    const QByteArray m_piece;
    const qint64 m_bytes;
    const qint64 m_announced;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    std::thread m_thread;
};

} // namespace orvane::test
