/*
 * Runs a Python peer as a child process and talks to it in lines of JSON: send() writes commands
 * to its standard input, and readLines() turns the events on its standard output into datagrams_.
 * A successful listen() comes first, since it starts the process that send() writes to. Events are
 * read only when listen(), datagrams() or a method built on datagrams() asks for them. sendOnce()
 * needs none of this and runs a process of its own. The log capture keeps its lines in file-wide
 * variables, because a Qt message handler is a plain function without an object.
 */
#include "lanpresencepeer.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSet>
#include <QTest>

namespace orvane::test
{

namespace
{

QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The lock ends before the message is passed on: QMutex is not recursive, so an earlier
        // handler that called lines() or count() under it would deadlock.
        QMutexLocker lock(&logMutex);
        logLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

const QString python = QStringLiteral("/usr/bin/python3");

QStringList programAndArguments(LanPresencePeer::Host host, const QStringList &peerArguments)
{
    // The script comes first, so Python hands everything after it to the script as its own
    // arguments.
    const QStringList arguments = QStringList{QStringLiteral(ORVANE_LAN_PRESENCE_PEER)} + peerArguments;
    if (host == LanPresencePeer::Host::B)
        return commandInHostB(python, arguments);
    return QStringList{python} + arguments;
}

} // namespace

bool isInsideLanNetns(const QString &role, QString *why)
{
    // A role other than "a" or "b" adds nothing, so "lo-only" expects the loopback interface
    // alone.
    QSet<QString> expected{QStringLiteral("lo")};
    if (role == QLatin1String("a"))
        expected.insert(QStringLiteral("lan0"));
    else if (role == QLatin1String("b"))
        expected.insert(QStringLiteral("lan1"));

    QSet<QString> seen;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces)
        seen.insert(interface.name());
    const QString given = qEnvironmentVariable("LAN_NETNS");
    // Both must hold: the variable alone could be set anywhere, and the interface names alone
    // don't tell which role was meant. With role "a", seeing lo, lan0 and eth0 fails, and so does
    // seeing only lo.
    if (given == role && seen == expected)
        return true;
    QStringList names = seen.values();
    // A QSet has no fixed order; sorting keeps the message the same from run to run.
    names.sort();
    *why =
        QStringLiteral("not inside the LAN test namespaces (LAN_NETNS \"%1\", want \"%2\"; interfaces: %3); "
                       "run this test through tests/support/lan-netns.sh")
            .arg(given, role, names.join(QLatin1Char(' ')));
    return false;
}

QStringList commandInHostB(const QString &program, const QStringList &arguments)
{
    // The first element is the program to start and the rest are its arguments, which is how
    // listen() and sendOnce() split the list. Only the network namespace changes.
    return QStringList{QStringLiteral("nsenter"),
                       QStringLiteral("--net=") + qEnvironmentVariable("LAN_NETNS_B"), program} +
           arguments;
}

QByteArray presenceDatagram(const QString &summary, int index, const QStringList &ipList,
                            bool requestFeedback, bool requestOffline, const QJsonValue &appendData)
{
    const QJsonObject object{{QStringLiteral("nodeMarkSummary"), summary},
                             {QStringLiteral("dutyMark"), QStringLiteral("peer-") + summary},
                             {QStringLiteral("dataPackageIndex"), index},
                             {QStringLiteral("ipList"), QJsonArray::fromStringList(ipList)},
                             {QStringLiteral("requestFeedback"), requestFeedback},
                             {QStringLiteral("requestOffline"), requestOffline},
                             {QStringLiteral("appendData"), appendData}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

LogCapture::LogCapture()
{
    // Emptied before the handler goes in, so lines of an earlier capture are gone and none of the
    // new ones is lost.
    clear();
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&logMutex);
    return logLines;
}

int LogCapture::count(const QString &fragment) const
{
    int n = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds 1. lines() returns a
    // copy, so the lock is not held during the search.
    for (const QString &line : lines())
        n += line.contains(fragment) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&logMutex);
    logLines.clear();
}

LanPresencePeer::LanPresencePeer(Host host) : host_(host) {}

LanPresencePeer::~LanPresencePeer()
{
    close();
}

bool LanPresencePeer::listen(const QHostAddress &group, quint16 port, const QHostAddress &interfaceAddress)
{
    const QStringList command =
        programAndArguments(host_, {QStringLiteral("listen"), QStringLiteral("--group"), group.toString(),
                                    QStringLiteral("--port"), QString::number(port),
                                    QStringLiteral("--iface"), interfaceAddress.toString()});
    // Standard error goes straight to the test's own, which leaves standard output to the events
    // alone.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(command.first(), command.mid(1));
    if (!process_.waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(20000);
    // Waits in steps of 100 ms, so a peer that exits early ends the wait long before the 20
    // seconds are over.
    while (!ready_ && !deadline.hasExpired() && process_.state() == QProcess::Running) {
        process_.waitForReadyRead(100);
        readLines();
    }
    return ready_;
}

void LanPresencePeer::send(const QHostAddress &to, const QByteArray &data)
{
    // The data travels as a JSON string, so it has to be valid UTF-8 text to arrive unchanged.
    const QJsonObject command{{QStringLiteral("to"), to.toString()},
                              {QStringLiteral("data"), QString::fromUtf8(data)}};
    // The newline ends the command; compact JSON escapes line breaks inside strings, so a command
    // never spans two lines.
    process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    process_.waitForBytesWritten(5000);
}

bool LanPresencePeer::sendUntil(const QHostAddress &to, const QByteArray &data,
                                const std::function<bool()> &taken, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Sends at least once, even with a timeout of 0. With 2500 ms and taken() never true, the
    // waits are about 1000, 1000 and 500 ms.
    do {
        send(to, data);
        if (QTest::qWaitFor(taken, int(qMin<qint64>(1000, deadline.remainingTime()))))
            return true;
    } while (!deadline.hasExpired());
    return false;
}

void LanPresencePeer::readLines()
{
    // A read may end in the middle of a line. The unfinished rest stays in pending_ until a later
    // read brings its newline.
    pending_ += process_.readAllStandardOutput();
    int newline;
    while ((newline = pending_.indexOf('\n')) >= 0) {
        // A line that isn't a JSON object gives an empty one, whose event name matches neither
        // case, so it is skipped.
        const QJsonObject event = QJsonDocument::fromJson(pending_.left(newline)).object();
        pending_.remove(0, newline + 1);
        const QString name = event.value(QStringLiteral("event")).toString();
        if (name == QLatin1String("ready")) {
            ready_ = true;
        } else if (name == QLatin1String("datagram")) {
            PeerDatagram datagram;
            datagram.source = QHostAddress(event.value(QStringLiteral("src")).toString());
            datagram.destination = QHostAddress(event.value(QStringLiteral("dst")).toString());
            datagram.data = event.value(QStringLiteral("data")).toString().toUtf8();
            datagram.object = QJsonDocument::fromJson(datagram.data).object();
            datagrams_.append(datagram);
        }
    }
}

QList<PeerDatagram> LanPresencePeer::datagrams()
{
    // A timeout of 0 takes in what has already arrived without waiting for more.
    while (process_.state() == QProcess::Running && process_.waitForReadyRead(0)) {
    }
    // Outside the loop, so that output buffered before the process ended is still read.
    readLines();
    return datagrams_;
}

QList<PeerDatagram> LanPresencePeer::datagramsFrom(const QHostAddress &source)
{
    QList<PeerDatagram> result;
    for (const PeerDatagram &datagram : datagrams())
        if (datagram.source == source)
            result.append(datagram);
    return result;
}

bool LanPresencePeer::waitFor(const std::function<bool(const QList<PeerDatagram> &)> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Tested before the deadline, so the datagrams already here count even with a timeout of
        // 0.
        if (done(datagrams()))
            return true;
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return false;
        // Returns early when output arrives. Unlike sendUntil(), this doesn't run the event loop,
        // so this thread's timers and queued calls wait meanwhile.
        process_.waitForReadyRead(20);
    }
}

void LanPresencePeer::close()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    // Waits for the end, so the process is gone when close() returns.
    process_.waitForFinished(10000);
}

bool LanPresencePeer::sendOnce(Host host, const QHostAddress &to, quint16 port, const QList<QByteArray> &data,
                               const QHostAddress &source)
{
    QStringList arguments{QStringLiteral("send"), QStringLiteral("--to"), to.toString(),
                          QStringLiteral("--port"), QString::number(port)};
    if (!source.isNull())
        arguments << QStringLiteral("--source") << source.toString();
    for (const QByteArray &datagram : data)
        arguments.append(QString::fromUtf8(datagram));
    const QStringList command = programAndArguments(host, arguments);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(command.first(), command.mid(1));
    // False when the program could not start, ran past 20 seconds, crashed or returned a code
    // other than 0.
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace orvane::test
