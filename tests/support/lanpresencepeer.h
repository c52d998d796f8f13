#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane::test
{

// True only when this process runs where tests/support/lan-netns.sh put it (role "a", "b" or
// "lo-only") and sees no interface but that namespace's own; otherwise why says what it sees.
bool isInsideLanNetns(const QString &role, QString *why);

// Program and arguments that run program with arguments in host B of the harness.
QStringList commandInHostB(const QString &program, const QStringList &arguments);

// A presence datagram as a node sends it, with dutyMark "peer-<summary>".
QByteArray presenceDatagram(const QString &summary, int index,
                            const QStringList &ipList = {QStringLiteral("198.18.0.2")},
                            bool requestFeedback = false, bool requestOffline = false,
                            const QJsonValue &appendData = QJsonValue::Null);

// Keeps every log message of the process, from any thread, while it exists; the messages still reach
// the handler that was there before. One at a time.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    int count(const QString &fragment) const;
    void clear();
};

struct PeerDatagram {
    QHostAddress source;
    QHostAddress destination;
    QByteArray data;
    QJsonObject object; // data parsed as a JSON object, empty when it is not one
};

// The Python presence peer (tests/support/lan_presence_peer.py) listening in host A or B.
class LanPresencePeer
{
public:
    enum class Host { A, B };

    explicit LanPresencePeer(Host host = Host::B);
    ~LanPresencePeer();

    LanPresencePeer(const LanPresencePeer &) = delete;
    LanPresencePeer &operator=(const LanPresencePeer &) = delete;

    // Binds port, joins group on interfaceAddress and waits until it listens.
    bool listen(const QHostAddress &group, quint16 port, const QHostAddress &interfaceAddress);

    // Sends data from the listening port to `to`.
    void send(const QHostAddress &to, const QByteArray &data);

    // Sends data to `to` again every second until taken() holds, processing events meanwhile; false
    // when timeoutMs pass first. A busy machine may drop any one datagram, and a node takes a repeat
    // of a datagram it already holds as a copy.
    bool sendUntil(const QHostAddress &to, const QByteArray &data, const std::function<bool()> &taken,
                   int timeoutMs = 15000);

    QList<PeerDatagram> datagrams();
    QList<PeerDatagram> datagramsFrom(const QHostAddress &source);

    // Waits until done(datagrams so far) holds; false when timeoutMs pass first.
    bool waitFor(const std::function<bool(const QList<PeerDatagram> &)> &done, int timeoutMs = 10000);

    void close();

    // Sends each datagram to `to`:port from a passing port, from host A or B (from `source` when one
    // is given), and returns when sent.
    static bool sendOnce(Host host, const QHostAddress &to, quint16 port, const QList<QByteArray> &data,
                         const QHostAddress &source = QHostAddress());

private:
    void readLines();

    Host host_;
    QProcess process_;
    QByteArray pending_;
    QList<PeerDatagram> datagrams_;
    bool ready_ = false;
};

} // namespace orvane::test
