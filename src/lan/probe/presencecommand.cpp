/*
 * Runs one or more LAN nodes in this process, prints their signals as events and steers them by
 * commands read from standard input. runPresenceCommand checks the options, then builds, connects
 * and begins each node in turn before PresenceSession enters its event loop. The loop lasts until
 * a stop command or the end of the input. The nodes are owned by runPresenceCommand; the session
 * and the signal handlers work with plain pointers, so the order in which its locals are declared
 * matters.
 */
#include "presencecommand.h"

#include "core/clock.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/klannodedll4qt.h"
#include "lan/sharing/klanpairing.h"
#include "lan/sharing/klanpairingattempt.h"
#include "probecommand.h"
#include "probeutil.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSocketNotifier>

#include <memory>
#include <vector>

#include <unistd.h>

namespace
{

// The common form of a node in the list reply and in the online, active and offline events. A null
// address becomes an empty string, so the key is present either way.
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

// Accepts 1 to maximum and leaves value untouched otherwise. With a maximum of 65535, 65535
// passes, while 0, -3, 65536 and 12x fail.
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
    // An option that is not given leaves the node's own setting as it is. The null string returned
    // at the end means success; the caller tests for an empty text.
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
        // The cast loses nothing, since parsePositive has limited the value to 65535.
        node->setBindPort(quint16(value));
    }
    if (parser.isSet(QStringLiteral("interval"))) {
        // At most one day, 86,400,000 ms, which still fits an int.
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

// Turns standard input into commands for the nodes and holds the event loop that also delivers
// their signals. It borrows the nodes, so they have to outlive it, and there must be at least one
// because list asks the first.
class PresenceSession
{
public:
    explicit PresenceSession(const QList<KLanNodeDll4Qt *> &nodes)
        : nodes_(nodes), stdin_(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&stdin_, &QSocketNotifier::activated, [this] { readInput(); });
    }

    int exec() { return loop_.exec(); }

private:
    // One read for each activation: the notifier has said that input is there, while a second read
    // could block the loop and with it the nodes' events. The end of the input or a read error
    // ends the session as stop does.
    void readInput()
    {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count <= 0) {
            finish();
            return;
        }
        // A read may end in the middle of a line, so the rest waits in pending_: "li" followed by
        // "st\nstop\n" runs list, then stop.
        pending_.append(buffer, int(count));
        int newline;
        // finished_ is checked for each line, so commands that came in the same read after a stop
        // are dropped.
        while (!finished_ && (newline = pending_.indexOf('\n')) >= 0) {
            // Decoded only once the line is complete, so a UTF-8 character split between two reads
            // stays whole. Carriage returns are removed for input with Windows line ends.
            const QString line = QString::fromUtf8(pending_.left(newline)).remove(QLatin1Char('\r'));
            pending_.remove(0, newline + 1);
            handle(line);
        }
    }

    void handle(const QString &line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        if (command == QLatin1String("append")) {
            // Position 7 is just past "append" and its space, so the rest of the line keeps its
            // own spaces. A bare append sets an empty text.
            for (KLanNodeDll4Qt *node : qAsConst(nodes_))
                node->setAppendData(line.mid(7));
        } else if (command == QLatin1String("online")) {
            for (KLanNodeDll4Qt *node : qAsConst(nodes_))
                node->announceOnline();
        } else if (command == QLatin1String("offline")) {
            for (KLanNodeDll4Qt *node : qAsConst(nodes_))
                node->announceOffline();
        } else if (command == QLatin1String("list")) {
            QJsonArray nodes;
            // With several nodes this is the view of the first one only, while append, online and
            // offline go to all of them.
            for (const KLanNode &node : nodes_.first()->lanNodes())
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

    // Reached from a stop command or the end of the input; the flag lets the teardown run once.
    // Nodes stop first, their last events are printed next, and stopped follows, so a reader may
    // take it as the end of the session's output.
    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        // At its end, standard input stays readable, and an enabled notifier would keep firing.
        stdin_.setEnabled(false);
        for (KLanNodeDll4Qt *node : qAsConst(nodes_))
            node->stop();
        // The offline reports of the teardown are queued to this thread; print them before leaving.
        QCoreApplication::sendPostedEvents();
        printSimpleEvent("stopped");
        loop_.quit();
    }

    // Borrowed, in the order the nodes began; the first one answers list.
    QList<KLanNodeDll4Qt *> nodes_;
    QSocketNotifier stdin_;
    QEventLoop loop_;
    // Input bytes not yet ended by a newline.
    QByteArray pending_;
    bool finished_ = false;
};

// With --ask: each node of this process starts a pairing attempt with the computer of that key as
// soon as it hears it, and reports how it goes.
class PairingAsker
{
public:
    PairingAsker(const QByteArray &fingerprint, quint16 port) : fingerprint_(fingerprint), port_(port) {}

    // The node is the connection's context, so the connection goes when the node does. The handler
    // keeps a reference to the keyring but only a plain pointer to this object, which therefore
    // has to outlive the nodes.
    void watch(KLanNodeDll4Qt *node, const QSharedPointer<LanKeyring> &keyring, int index)
    {
        QObject::connect(node, &KLanNodeDll4Qt::lanNodeOnlineCallback, node,
                         [this, keyring, index](const KLanNode &n) { ask(n, keyring, index); });
    }

private:
    void ask(const KLanNode &target, const QSharedPointer<LanKeyring> &keyring, int index)
    {
        // index is the number of the asking node, not of the one heard. Each asks once in the
        // whole run, even when the target goes offline and comes back: three nodes make at most
        // three attempts.
        if (target.fingerprint != fingerprint_ || asked_.contains(index))
            return;
        asked_.insert(index);
        KLanPairingAttempt *attempt = KLanPairingAttempt::connectTo(
            target.matchAddress, port_, QHostAddress(), keyring->pairingConfiguration({target.certificate}),
            keyring->publicKey(), fingerprint_, Clock::system(), &owner_);
        // Both signals report the same fields under different event names. The attempt is the
        // context of both connections, so the captured pointer is not used after the attempt is
        // gone.
        const auto report = [attempt, index](const char *name) {
            QJsonObject e = probe::makeEvent(name);
            e[QStringLiteral("node")] = index;
            e[QStringLiteral("code")] = attempt->code();
            e[QStringLiteral("outcome")] = KLanPairingAttempt::outcomeText(attempt->outcome());
            probe::printEvent(e);
        };
        QObject::connect(attempt, &KLanPairingAttempt::changed, attempt,
                         [report] { report("pairingAttempt"); });
        QObject::connect(attempt, &KLanPairingAttempt::finished, attempt,
                         [report] { report("pairingAttemptEnded"); });
    }

    QByteArray fingerprint_;
    quint16 port_;
    // Numbers of the nodes that have already asked; nothing is ever removed.
    QSet<int> asked_;
    QObject owner_;
};

const probe::ProbeCommandRegistrar registrar("presence", "run the LAN node and print its node events",
                                             runPresenceCommand);

} // namespace

// Returns 0 once the session has ended and 1 when a node does not begin; a bad option returns what
// usageError gives, before the session starts.
int runPresenceCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("group"), QStringLiteral("multicast group"), QStringLiteral("address")},
        {QStringLiteral("port"), QStringLiteral("UDP port"), QStringLiteral("port")},
        {QStringLiteral("interval"), QStringLiteral("check loop interval"), QStringLiteral("ms")},
        {QStringLiteral("timeout"), QStringLiteral("node time-out"), QStringLiteral("ms")},
        {QStringLiteral("duty-mark"), QStringLiteral("text naming this node"), QStringLiteral("text")},
        {QStringLiteral("keys"),
         QStringLiteral("sign with the key pair of this folder (made when there is none); with --count, "
                        "of its sub-folders 1, 2, ..."),
         QStringLiteral("dir")},
        {QStringLiteral("pairing-version"),
         QStringLiteral("the pairing announced with --keys (0: none, as a computer of the earlier pairing)"),
         QStringLiteral("n")},
        {QStringLiteral("count"),
         QStringLiteral("run this many nodes (with --keys), the duty mark of each ending in -1, -2, ..."),
         QStringLiteral("n")},
        {QStringLiteral("ask"),
         QStringLiteral("with --keys: each node starts pairing with the computer of this key (hex) when it "
                        "hears it"),
         QStringLiteral("fingerprint")},
    });
    // The parser skips the first entry as the program name, so the command's name is put there.
    // parse reports an error to the caller, where process would end the program itself.
    if (!parser.parse(QStringList{QStringLiteral("presence")} + arguments))
        return probe::usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return probe::usageError(QStringLiteral("unexpected argument: ") +
                                 parser.positionalArguments().first());
    int count = 1;
    // --count needs --keys even for a count of 1. When it is not given, parsePositive is not
    // called and count stays 1.
    if (parser.isSet(QStringLiteral("count")) &&
        (!parsePositive(parser.value(QStringLiteral("count")), 64, &count) ||
         !parser.isSet(QStringLiteral("keys"))))
        return probe::usageError(QStringLiteral("--count needs --keys and a number from 1 to 64"));
    if (parser.isSet(QStringLiteral("ask")) && !parser.isSet(QStringLiteral("keys")))
        return probe::usageError(QStringLiteral("--ask needs --keys"));
    const QString mark = parser.isSet(QStringLiteral("duty-mark")) ? parser.value(QStringLiteral("duty-mark"))
                                                                   : QStringLiteral("orvane-lanprobe");

    // Declared before nodes, so it is destroyed after them and their connections never call into a
    // dead object. Without --ask the fingerprint is empty, but then watch is not called either.
    PairingAsker asker(QByteArray::fromHex(parser.value(QStringLiteral("ask")).toLatin1()),
                       KLanPairing::defaultPort);
    // nodes owns the objects and running lists the same ones for the session. Moving a unique_ptr
    // into the vector does not move the node, so the plain pointers stay valid.
    std::vector<std::unique_ptr<KLanNodeDll4Qt>> nodes;
    QList<KLanNodeDll4Qt *> running;
    for (int index = 1; index <= count; ++index) {
        // Stays null without --keys, and the node is then made with no keyring.
        QSharedPointer<LanKeyring> keyring;
        if (parser.isSet(QStringLiteral("keys"))) {
            const QString folder = parser.value(QStringLiteral("keys"));
            // With --count 3 and the folder k, the nodes use k/1, k/2 and k/3; a single node uses
            // k itself.
            keyring = QSharedPointer<LanKeyring>::create(
                count > 1 ? folder + QLatin1Char('/') + QString::number(index) : folder);
            if (!keyring->isValid())
                return probe::usageError(QStringLiteral("no key pair in ") + keyring->folder());
        }
        auto node = std::make_unique<KLanNodeDll4Qt>(Clock::system(), keyring);
        // All nodes get the same options, so a bad value already shows at the first one, before
        // any node has begun.
        const QString error = applyOptions(parser, node.get());
        if (!error.isEmpty())
            return probe::usageError(error);
        if (parser.isSet(QStringLiteral("pairing-version")))
            node->setPairingVersion(parser.value(QStringLiteral("pairing-version")).toInt());
        // The handlers are connected before begin, so events raised while the node starts are
        // printed as well.
        QObject::connect(node.get(), &KLanNodeDll4Qt::lanNodeOnlineCallback, node.get(),
                         [](const KLanNode &n) { printNodeEvent("online", n); });
        QObject::connect(node.get(), &KLanNodeDll4Qt::lanNodeActiveCallback, node.get(),
                         [](const KLanNode &n) { printNodeEvent("active", n); });
        QObject::connect(node.get(), &KLanNodeDll4Qt::lanNodeOfflineCallback, node.get(),
                         [](const KLanNode &n) { printNodeEvent("offline", n); });
        QObject::connect(node.get(), &KLanNodeDll4Qt::lanNodeListChangedCallback, node.get(),
                         [] { printSimpleEvent("listChanged"); });
        // Connected after the printing handler, and Qt calls handlers in the order of connection,
        // so the online event is printed before the pairing attempt it sets off.
        if (parser.isSet(QStringLiteral("ask")))
            asker.watch(node.get(), keyring, index);
        // With a count of 2 the default marks are orvane-lanprobe-1 and orvane-lanprobe-2; a
        // single node keeps the mark without a number.
        const bool succeed = node->begin(count > 1 ? mark + QLatin1Char('-') + QString::number(index) : mark);
        // Printed for a failed begin too, so a reader learns which node it was before the command
        // ends with 1.
        probe::printEvent(QJsonObject{{QStringLiteral("event"), QStringLiteral("begin")},
                                      {QStringLiteral("succeed"), succeed},
                                      {QStringLiteral("node"), index}});
        if (!succeed) {
            node->stop();
            return 1;
        }
        running << node.get();
        nodes.push_back(std::move(node));
    }

    // Made after the nodes, so it is destroyed before them. Input that arrived while they were
    // starting waits until exec runs the loop.
    PresenceSession session(running);
    session.exec();
    return 0;
}
