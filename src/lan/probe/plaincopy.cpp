/*
 * Copies files over one blocking IPv4 TCP connection, with a serving and a sending end. The sender
 * writes every file and the end mark without waiting, then blocks on the reply line, so its
 * measured time includes the receiver's work on the files. The server handles one connection to
 * its end before it accepts the next, and a broken one is reported without stopping it. Each end
 * reuses a single buffer for names and contents, so a name has to be copied out before contents
 * overwrite it.
 */
#include "plaincopy.h"

#include "probecommand.h"
#include "probeutil.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace probe
{
namespace
{

// The size of the one buffer each end allocates. It has to stay above the 4096 bytes receiveFiles
// allows for a name, which is read into the same buffer.
constexpr size_t bufferSize = 1024 * 1024;

// Owns one descriptor and closes it on every way out of a scope, which the many early returns here
// rely on. A negative value means there is none and nothing is closed. Copying is deleted because
// two owners would close the same number twice.
class Fd
{
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop goes on from where it stopped: of 100 bytes,
// 60 may go first and 40 next. A signal that interrupts the call is no failure and is retried.
bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Succeeds only with exactly size bytes. An end of stream (read gives 0) before that counts as
// failure, so a connection cut in the middle of a header is not taken for a complete one.
bool readAll(int fd, char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Takes a numeric IPv4 address only: inet_pton looks up no host names and returns 1 just for valid
// text. The port is stored in network byte order, as bind and connect expect it.
bool toAddress(const QString &host, quint16 port, sockaddr_in *address)
{
    std::memset(address, 0, sizeof(*address));
    address->sin_family = AF_INET;
    address->sin_port = htons(port);
    return ::inet_pton(AF_INET, host.toLatin1().constData(), &address->sin_addr) == 1;
}

// As the transport does: no small segment waits for the previous one's acknowledgement.
void setNoDelay(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

// The text comes from errno, so call it before anything else can change that. The 1 it returns
// serves as the exit status; the serve loop ignores it and goes on.
int failed(const QString &message)
{
    QJsonObject event = makeEvent("failed");
    event[QStringLiteral("message")] =
        message + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    printEvent(event);
    return 1;
}

// One connection's files; false when the stream breaks or a name is not a plain file name.
bool receiveFiles(int socket, const QString &receiveDir, bool hash, char *buffer)
{
    QElapsedTimer clock;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    qint64 bytes = 0;
    int files = 0;
    for (;;) {
        // Holds the 4-byte name length first and the 8-byte file length later in the same round.
        char prefix[8];
        if (!readAll(socket, prefix, 4)) {
            return false;
        }
        // Started by the first header instead of at accept, so the time a sender idles after
        // connecting is not counted. The clock is invalid until then, which makes this happen
        // once.
        if (!clock.isValid()) {
            clock.start();
        }
        const quint32 nameLength = qFromLittleEndian<quint32>(prefix);
        if (nameLength == 0) {
            break;
        }
        // The order matters: the length is checked before that many bytes are read into the
        // buffer, and the file length follows the name in the stream.
        if (nameLength > 4096 || !readAll(socket, buffer, nameLength) || !readAll(socket, prefix, 8)) {
            return false;
        }
        const QString name = QString::fromUtf8(buffer, static_cast<int>(nameLength));
        // A slash would let the name lead to another folder than receiveDir, and the two dot names
        // are folders themselves.
        if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) {
            return false;
        }
        qint64 left = qFromLittleEndian<qint64>(prefix);
        const QByteArray path = (receiveDir + QLatin1Char('/') + name).toLocal8Bit();
        // An existing file of that name is emptied first, so of two files with the same name in
        // one run the later one remains. A length of 0 skips the loop below and leaves an empty
        // file.
        const Fd file(::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.get() < 0) {
            return false;
        }
        while (left > 0) {
            // Never asks for more than is left of this file, because the next bytes are the next
            // file's header. With 1,500,000 bytes left, the first read asks for 1,048,576; if it
            // gets them all, the next asks for 451,424.
            const ssize_t n = ::read(socket, buffer, static_cast<size_t>(std::min<qint64>(left, bufferSize)));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0 || !writeAll(file.get(), buffer, static_cast<size_t>(n))) {
                return false;
            }
            // One digest runs on through all files of the connection, so it depends on their
            // order; names and lengths are not part of it.
            if (hash) {
                digest.addData(buffer, static_cast<int>(n));
            }
            left -= n;
            bytes += n;
        }
        ++files;
    }
    // The newline tells the sender where the reply ends; it is trimmed off again for the event.
    const QByteArray reply = (hash ? digest.result().toHex() : QByteArray::number(bytes)) + '\n';
    QJsonObject event = makeEvent("received");
    event[QStringLiteral("kind")] = QStringLiteral("raw");
    event[QStringLiteral("files")] = files;
    event[QStringLiteral("bytes")] = bytes;
    event[QStringLiteral("sha256")] = hash ? QString::fromLatin1(reply.trimmed()) : QString();
    event[QStringLiteral("ms")] = clock.elapsed();
    printEvent(event);
    return writeAll(socket, reply.constData(), static_cast<size_t>(reply.size()));
}

} // namespace

// Has no successful end: it returns only when the address is wrong, listening fails or accept
// fails for another reason than a signal.
int runPlainServe(const QString &host, quint16 port, const QString &receiveDir, bool hash)
{
    sockaddr_in address;
    if (!toAddress(host, port, &address)) {
        return usageError(QStringLiteral("serve --raw needs an IPv4 address"));
    }
    const Fd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    // getsockname puts the bound port back into address, so with port 0 the listening event names
    // the port the system picked.
    socklen_t length = sizeof(address);
    if (listener.get() < 0 ||
        ::bind(listener.get(), reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(listener.get(), 8) != 0 ||
        ::getsockname(listener.get(), reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        return failed(QStringLiteral("cannot listen"));
    }
    QJsonObject listening = makeEvent("listening");
    listening[QStringLiteral("port")] = ntohs(address.sin_port);
    listening[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(listening);

    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    for (;;) {
        const Fd connection(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.get() < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(QStringLiteral("accept"));
        }
        setNoDelay(connection.get());
        if (!receiveFiles(connection.get(), receiveDir, hash, buffer.get())) {
            failed(QStringLiteral("receiving"));
        }
    }
}

int runPlainSend(const QString &host, quint16 port, const QStringList &files)
{
    sockaddr_in address;
    if (!toAddress(host, port, &address)) {
        return usageError(QStringLiteral("send --raw needs an IPv4 address"));
    }
    const Fd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0 ||
        ::connect(socket.get(), reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        return failed(QStringLiteral("cannot connect"));
    }
    setNoDelay(socket.get());
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    // Started once connected, so the rate leaves out the connection setup.
    QElapsedTimer clock;
    clock.start();
    qint64 bytes = 0;
    for (const QString &path : files) {
        const Fd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
        if (file.get() < 0) {
            return failed(QStringLiteral("cannot open ") + path);
        }
        const QByteArray name = QFileInfo(path).fileName().toUtf8();
        // The header promises this size, so exactly that many bytes must follow: a file that grows
        // meanwhile is cut there, and one that shrinks ends the run with an error.
        qint64 left = QFileInfo(path).size();
        // The header goes out with the file's first bytes: one write per small file.
        char *out = buffer.get();
        // For the name a.txt (5 bytes) the name length is at 0, the name at 4, the file length at
        // 9, and the contents start at 17, which is 12 + 5.
        qToLittleEndian<quint32>(static_cast<quint32>(name.size()), out);
        std::memcpy(out + 4, name.constData(), static_cast<size_t>(name.size()));
        qToLittleEndian<qint64>(left, out + 4 + name.size());
        size_t filled = 12 + static_cast<size_t>(name.size());
        for (;;) {
            // The first read leaves room for the header, 1,048,559 bytes at most after one of 17;
            // later ones can use the whole buffer.
            const ssize_t n = ::read(file.get(), out + filled,
                                     static_cast<size_t>(std::min<qint64>(left, bufferSize - filled)));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // Reading 0 bytes is an error only while some are still due. For an empty file it is
            // the normal case: the header is still written below and the loop ends.
            if (n < 0 || (n == 0 && left > 0)) {
                return failed(QStringLiteral("cannot read ") + path);
            }
            filled += static_cast<size_t>(n);
            left -= n;
            bytes += n;
            if (filled > 0 && !writeAll(socket.get(), out, filled)) {
                return failed(QStringLiteral("sending"));
            }
            filled = 0;
            if (left == 0) {
                break;
            }
        }
    }
    // Four zero bytes are a name length of 0, at which the receiver stops reading and replies.
    char end[4] = {};
    if (!writeAll(socket.get(), end, sizeof(end))) {
        return failed(QStringLiteral("sending"));
    }
    QByteArray reply;
    char c;
    // Blocks until the receiver has written everything out and answers. Reading single bytes is
    // enough for one short line.
    while (::read(socket.get(), &c, 1) == 1 && c != '\n') {
        reply += c;
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    QJsonObject event = makeEvent("reply");
    event[QStringLiteral("payload")] = QString::fromLatin1(reply);
    event[QStringLiteral("files")] = files.size();
    event[QStringLiteral("bytes")] = bytes;
    event[QStringLiteral("ms")] = seconds * 1000.0;
    // Megabytes, not megabits, per second: 50,000,000 bytes in 0.5 s give 100.
    event[QStringLiteral("mbps")] = seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0;
    event[QStringLiteral("filesPerSecond")] = seconds > 0 ? files.size() / seconds : 0.0;
    printEvent(event);
    return 0;
}

} // namespace probe
