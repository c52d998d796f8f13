#include "presencecommand.h"

#include "core/clock.h"
#include "lan/sharing/klannodedll4qt.h"
#include "probecommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QSocketNotifier>

#include <unistd.h>

namespace
{

QJsonObject nodeObject(const KLanNode &node)
{
    return QJsonObject{{QStringLiteral("nodeMarkSummary"), node.nodeMarkSummary},
                       {QStringLiteral("dutyMark"), node.dutyMark},
                       {QStringLiteral("matchAddress"),
                        node.matchAddress.isNull() ? QString() : node.matchAddress.toString()},
                       {QStringLiteral("isSelf"), node.isSelf},
                       {QStringLiteral("appendData"), QJsonValue::fromVariant(node.appendData)}};
}

void printNodeEvent(const char *event, const KLanNode &node)
{
    QJsonObject object = nodeObject(node);
    object.insert(QStringLiteral("event"), QString::fromLatin1(event));
    probe::printEvent(object);
}

void printSimpleEvent(const char *event)
{
    probe::printEvent(QJsonObject{{QStringLiteral("event"), QString::fromLatin1(event)}});
}

bool parsePositive(const QString &text, int maximum, int *value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (!ok || parsed <= 0 || parsed > maximum)
        return false;
    *value = parsed;
    return true;
}

// Applies the command-line options to the wrapper; an error text when one is not valid.
QString applyOptions(const QCommandLineParser &parser, KLanNodeDll4Qt *node)
{
    if (parser.isSet(QStringLiteral("group"))) {
        const QHostAddress group(parser.value(QStringLiteral("group")));
        if (group.protocol() != QAbstractSocket::IPv4Protocol || !group.isMulticast())
            return QStringLiteral("--group needs an IPv4 multicast address");
        node->setMulticastGroupAddress(group);
    }
    int value = 0;
    if (parser.isSet(QStringLiteral("port"))) {
        if (!parsePositive(parser.value(QStringLiteral("port")), 65535, &value))
            return QStringLiteral("--port needs a number from 1 to 65535");
        node->setBindPort(quint16(value));
    }
    if (parser.isSet(QStringLiteral("interval"))) {
        if (!parsePositive(parser.value(QStringLiteral("interval")), 24 * 3600 * 1000, &value))
            return QStringLiteral("--interval needs a positive number of milliseconds");
        node->setCheckLoopInterval(value);
    }
    if (parser.isSet(QStringLiteral("timeout"))) {
        if (!parsePositive(parser.value(QStringLiteral("timeout")), 24 * 3600 * 1000, &value))
            return QStringLiteral("--timeout needs a positive number of milliseconds");
        node->setLanNodeTimeout(value);
    }
    return QString();
}

class PresenceSession
{
public:
    explicit PresenceSession(KLanNodeDll4Qt *node) : node_(node), stdin_(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&stdin_, &QSocketNotifier::activated, [this] { readInput(); });
    }

    int exec() { return loop_.exec(); }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count <= 0) {
            finish();
            return;
        }
        pending_.append(buffer, int(count));
        int newline;
        while (!finished_ && (newline = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(newline)).remove(QLatin1Char('\r'));
            pending_.remove(0, newline + 1);
            handle(line);
        }
    }

    void handle(const QString &line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        if (command == QLatin1String("append")) {
            node_->setAppendData(line.mid(7));
        } else if (command == QLatin1String("online")) {
            node_->announceOnline();
        } else if (command == QLatin1String("offline")) {
            node_->announceOffline();
        } else if (command == QLatin1String("list")) {
            QJsonArray nodes;
            for (const KLanNode &node : node_->lanNodes())
                nodes.append(nodeObject(node));
            probe::printEvent(QJsonObject{{QStringLiteral("event"), QStringLiteral("list")},
                                          {QStringLiteral("nodes"), nodes}});
        } else if (command == QLatin1String("stop")) {
            finish();
        } else if (!command.isEmpty()) {
            probe::printEvent(
                QJsonObject{{QStringLiteral("event"), QStringLiteral("error")},
                            {QStringLiteral("message"), QStringLiteral("unknown command: ") + line}});
        }
    }

    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        stdin_.setEnabled(false);
        node_->stop();
        // The offline reports of the teardown are queued to this thread; print them before leaving.
        QCoreApplication::sendPostedEvents();
        printSimpleEvent("stopped");
        loop_.quit();
    }

    KLanNodeDll4Qt *node_;
    QSocketNotifier stdin_;
    QEventLoop loop_;
    QByteArray pending_;
    bool finished_ = false;
};

const probe::ProbeCommandRegistrar registrar("presence", "run the LAN node and print its node events",
                                             runPresenceCommand);

} // namespace

int runPresenceCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("group"), QStringLiteral("multicast group"), QStringLiteral("address")},
        {QStringLiteral("port"), QStringLiteral("UDP port"), QStringLiteral("port")},
        {QStringLiteral("interval"), QStringLiteral("check loop interval"), QStringLiteral("ms")},
        {QStringLiteral("timeout"), QStringLiteral("node time-out"), QStringLiteral("ms")},
        {QStringLiteral("duty-mark"), QStringLiteral("text naming this node"), QStringLiteral("text")},
    });
    if (!parser.parse(QStringList{QStringLiteral("presence")} + arguments))
        return probe::usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return probe::usageError(QStringLiteral("unexpected argument: ") +
                                 parser.positionalArguments().first());

    KLanNodeDll4Qt node(Clock::system());
    const QString error = applyOptions(parser, &node);
    if (!error.isEmpty())
        return probe::usageError(error);

    QObject::connect(&node, &KLanNodeDll4Qt::lanNodeOnlineCallback, &node,
                     [](const KLanNode &n) { printNodeEvent("online", n); });
    QObject::connect(&node, &KLanNodeDll4Qt::lanNodeActiveCallback, &node,
                     [](const KLanNode &n) { printNodeEvent("active", n); });
    QObject::connect(&node, &KLanNodeDll4Qt::lanNodeOfflineCallback, &node,
                     [](const KLanNode &n) { printNodeEvent("offline", n); });
    QObject::connect(&node, &KLanNodeDll4Qt::lanNodeListChangedCallback, &node,
                     [] { printSimpleEvent("listChanged"); });

    PresenceSession session(&node);
    const bool succeed =
        node.begin(parser.isSet(QStringLiteral("duty-mark")) ? parser.value(QStringLiteral("duty-mark"))
                                                             : QStringLiteral("orvane-lanprobe"));
    probe::printEvent(QJsonObject{{QStringLiteral("event"), QStringLiteral("begin")},
                                  {QStringLiteral("succeed"), succeed}});
    if (!succeed) {
        node.stop();
        return 1;
    }
    session.exec();
    return 0;
}
