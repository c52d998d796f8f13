#pragma once

#include "lan/probe/payloadcheck.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace lantest
{

// Points TMPDIR at a folder inside the isolated test home, for this process and its children.
QString useTempBesideHome();

// A child process (the probe or the Python peer) that prints one JSON object per line.
class EventProcess
{
public:
    EventProcess();
    ~EventProcess();

    bool start(const QString &program, const QStringList &arguments);
    // Writes one command line to the child's standard input.
    void writeLine(const QString &line);

    // The first event named `name` (and matching `accept`) not returned before; an empty object when
    // none arrives within timeoutMs or the process ends first.
    QJsonObject waitForEvent(const QString &name, int timeoutMs = 60000,
                             const std::function<bool(const QJsonObject &)> &accept = {});

    // Every event read so far (reads what is pending first).
    QList<QJsonObject> events();
    QList<QJsonObject> eventsNamed(const QString &name);

    bool waitForFinished(int timeoutMs = 60000);
    int exitCode() const;
    void kill();
    qint64 processId() const;
    QByteArray standardError();

private:
    bool readLines(int timeoutMs);

    QProcess process_;
    QByteArray pending_;
    QList<QJsonObject> events_;
    QList<bool> taken_;
};

std::unique_ptr<EventProcess> startProbe(const QStringList &arguments);
std::unique_ptr<EventProcess> startPeer(const QStringList &arguments);

// Starts `orvane-lanprobe serve` (or the peer's serve) and returns it with the port it listens on.
std::unique_ptr<EventProcess> startProbeServer(const QStringList &arguments, quint16 *port);
std::unique_ptr<EventProcess> startPeerServer(const QStringList &arguments, quint16 *port);

// A listener on 127.0.0.1 with a backlog of 0 whose one accept slot is taken: further SYNs go
// unanswered, so connections to it stay connecting. Closed with the object.
class SilentListener
{
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    quint16 port() const { return port_; }
    bool isReady() const { return port_ != 0; }

private:
    int listener_ = -1;
    int filler_ = -1;
    quint16 port_ = 0;
};

// Whether a connect from this namespace to ip:port waits for the peer's answer (SYN-SENT).
bool connecting(const QString &ip, quint16 port);

// The probe's payloads and digests, so a seed names the same bytes in the tests and in the probe.
using probe::randomBytes;
using probe::sha256Hex;
using probe::sha256OfFile;
bool writeRandomFile(const QString &path, qint64 size, quint64 seed);

} // namespace lantest
