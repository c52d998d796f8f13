/*
 * Starts the probe or the Python peer as a child process and turns each line of its standard
 * output into a JSON event that a test can wait for or count. readLines gathers raw output in
 * pending_, cuts it at newlines and appends to events_ and taken_, which the waiting and listing
 * methods read. Waiting runs the Qt event loop, so an application object must exist and other
 * slots may run meanwhile. The server starters return only after a "listening" event has given
 * them a port. The remaining helpers provide a port that leaves connects pending, a check for such
 * connects, and seeded files.
 */
#include "lantestsupport.h"

#include "testhome.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lantest
{

namespace
{

// Runs the event loop until the process ends (or, with output, has output to read), at most
// timeoutMs; every other child's output keeps being read meanwhile.
void waitForOutputOrEnd(QProcess &process, int timeoutMs, bool output)
{
    // A signal emitted before these connects would be missed and the wait would last until the
    // deadline. Callers therefore check the process state first, and the unread bytes too when
    // they wait for output.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (output) {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, &QEventLoop::quit);
    }
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    loop.exec();
}

} // namespace

QString useTempBesideHome()
{
    const QString temp = orvane::test::testHome() + QStringLiteral("/tmp");
    QDir().mkpath(temp);
    qputenv("TMPDIR", QFile::encodeName(temp));
    return temp;
}

EventProcess::EventProcess() = default;

EventProcess::~EventProcess()
{
    // A failed QVERIFY leaves the test early, so a server may still be running when its owner is
    // destroyed. It is killed and given up to 10 s to go.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

bool EventProcess::start(const QString &program, const QStringList &arguments)
{
    // Keeps log text on standard error out of the event lines. It is read separately through
    // standardError().
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(program, arguments);
    return process_.waitForStarted(30000);
}

void EventProcess::writeLine(const QString &line)
{
    process_.write(line.toUtf8() + '\n');
    process_.waitForBytesWritten(5000);
}

bool EventProcess::readLines(int timeoutMs)
{
    // The event loop runs while waiting, so that every child's output keeps being read: a child whose
    // pipe fills up blocks on its next line.
    QCoreApplication::processEvents();
    // With a timeout of 0 this only polls, which lets callers drain the output with while
    // (readLines(0)).
    if (process_.bytesAvailable() == 0 && process_.state() != QProcess::NotRunning && timeoutMs > 0) {
        waitForOutputOrEnd(process_, timeoutMs, true);
    }
    if (process_.bytesAvailable() == 0) {
        return false;
    }
    // A read can end in the middle of a line. After {"a":1}, a newline and {"b", one event is
    // stored and {"b" stays in pending_ until its newline arrives. The result true therefore means
    // that bytes were read, not that an event was completed.
    pending_ += process_.readAllStandardOutput();
    int newline;
    while ((newline = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(newline);
        pending_.remove(0, newline + 1);
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject()) {
            events_ << document.object();
            // taken_ has one entry for each event at the same index, so both lists must grow
            // together.
            taken_ << false;
        } else if (!line.trimmed().isEmpty()) {
            qWarning() << "not an event line:" << line.left(200);
        }
    }
    return true;
}

QJsonObject EventProcess::waitForEvent(const QString &name, int timeoutMs,
                                       const std::function<bool(const QJsonObject &)> &accept)
{
    // Finds the oldest unreturned match and marks it, so a repeated call gives the next one.
    // Events with other names stay available to later calls.
    auto take = [&]() -> QJsonObject {
        for (int i = 0; i < events_.size(); ++i) {
            const QJsonObject &event = events_.at(i);
            if (!taken_.at(i) && event.value(QStringLiteral("event")).toString() == name &&
                (!accept || accept(event))) {
                taken_[i] = true;
                return event;
            }
        }
        return {};
    };

    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QJsonObject found = take();
        // The stored events are searched before the deadline counts, so a timeout of 0 still
        // returns an event that was read earlier.
        if (!found.isEmpty() || deadline.hasExpired()) {
            return found;
        }
        if (!readLines(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))) &&
            process_.state() == QProcess::NotRunning) {
            // The process may have written its last lines just before it ended, so the rest is
            // drained and searched once more before giving up.
            while (readLines(0)) {
            }
            return take();
        }
    }
}

QList<QJsonObject> EventProcess::events()
{
    while (readLines(0)) {
    }
    // Events already returned by waitForEvent are included, since taken_ is not consulted here. A
    // reply that was waited for still counts in eventsNamed.
    return events_;
}

QList<QJsonObject> EventProcess::eventsNamed(const QString &name)
{
    QList<QJsonObject> result;
    for (const QJsonObject &event : events()) {
        if (event.value(QStringLiteral("event")).toString() == name) {
            result << event;
        }
    }
    return result;
}

bool EventProcess::waitForFinished(int timeoutMs)
{
    if (process_.state() != QProcess::NotRunning) {
        waitForOutputOrEnd(process_, timeoutMs, false);
    }
    // On a timeout the result is false and the process keeps running. Its output so far is read in
    // either case.
    const bool finished = process_.state() == QProcess::NotRunning;
    events();
    return finished;
}

int EventProcess::exitCode() const
{
    // A crashed or killed process gives -1, so it cannot pass for exit code 0. The value has
    // meaning only after the process has ended.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void EventProcess::kill()
{
    process_.kill();
    process_.waitForFinished(10000);
}

qint64 EventProcess::processId() const
{
    return process_.processId();
}

QByteArray EventProcess::standardError()
{
    // Reading empties the buffer, so each call returns only what was written since the last one.
    return process_.readAllStandardError();
}

namespace
{

std::unique_ptr<EventProcess> startWith(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<EventProcess>();
    if (!process->start(program, arguments)) {
        return nullptr;
    }
    return process;
}

QString python()
{
    // The system interpreter first: version-manager shims on PATH can take a second to start.
    if (QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()) {
        return QStringLiteral("/usr/bin/python3");
    }
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

std::unique_ptr<EventProcess> startServer(std::unique_ptr<EventProcess> process, quint16 *port)
{
    if (!process) {
        return nullptr;
    }
    // Without the event the object is empty and port becomes 0, which counts as a failed start.
    // Returning nullptr then destroys the process object, which kills the child.
    const QJsonObject listening = process->waitForEvent(QStringLiteral("listening"));
    *port = static_cast<quint16>(listening.value(QStringLiteral("port")).toInt());
    if (*port == 0) {
        qWarning() << "server did not listen:" << process->standardError();
        return nullptr;
    }
    return process;
}

} // namespace

std::unique_ptr<EventProcess> startProbe(const QStringList &arguments)
{
    return startWith(QStringLiteral(ORVANE_LANPROBE_PATH), arguments);
}

std::unique_ptr<EventProcess> startPeer(const QStringList &arguments)
{
    return startWith(python(), QStringList{QStringLiteral(ORVANE_LANPEER_PATH)} + arguments);
}

std::unique_ptr<EventProcess> startProbeServer(const QStringList &arguments, quint16 *port)
{
    return startServer(startProbe(QStringList{QStringLiteral("serve")} + arguments), port);
}

std::unique_ptr<EventProcess> startPeerServer(const QStringList &arguments, quint16 *port)
{
    return startServer(startPeer(QStringList{QStringLiteral("serve")} + arguments), port);
}

SilentListener::SilentListener()
{
    // Since sin_port is 0, bind picks a free port and getsockname writes it back into address,
    // which the filler then connects to.
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 0) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        return;
    }
    // This connection is never accepted, so it keeps occupying the listener's queue for as long as
    // the object lives.
    filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        return;
    }
    // The port is set last, so after any earlier failure it stays 0 and isReady() is false.
    port_ = ntohs(address.sin_port);
}

SilentListener::~SilentListener()
{
    // Each descriptor is checked separately, because the constructor may have returned after
    // opening only one of them.
    if (filler_ >= 0) {
        ::close(filler_);
    }
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

bool writeRandomFile(const QString &path, qint64 size, quint64 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    constexpr qint64 chunk = 4 * 1024 * 1024;
    for (qint64 written = 0; written < size; written += chunk) {
        // Each chunk has its own seed, the given one plus the chunk's offset. A 20 MiB file with
        // seed 3 is five chunks of 4 MiB with seeds 3, 4194307, 8388611 and so on, so changing the
        // chunk size changes the content.
        const QByteArray data =
            randomBytes(qMin(chunk, size - written), seed + static_cast<quint64>(written));
        if (file.write(data) != data.size()) {
            return false;
        }
    }
    return true;
}

// Whether a connect to ip:port waits for the peer's answer (a socket of this namespace in SYN-SENT).
bool connecting(const QString &ip, quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly)) {
        return false;
    }
    in_addr address{};
    ::inet_pton(AF_INET, ip.toLatin1().constData(), &address);
    // Addresses stand as in memory, in hex; the port in hex as a number.
    const QString remote = QStringLiteral("%1:%2")
                               .arg(address.s_addr, 8, 16, QLatin1Char('0'))
                               .arg(port, 4, 16, QLatin1Char('0'))
                               .toUpper();
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && QString::fromLatin1(fields.at(2)) == remote && fields.at(3) == "02") {
            return true;
        }
    }
    return false;
}

} // namespace lantest
