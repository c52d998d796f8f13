// clipboard: one computer's clipboard end (message server, three file-server pairs, five senders and the
// local clipboard), driven by lines on standard input and reporting JSON lines.
#include "probecommand.h"
#include "probeutil.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kclipboarddll4qt.h"
#include "lan/sharing/koleclipboardclient.h"
#include "lan/sharing/koleclipboardfileserver.h"
#include "lan/sharing/koleclipboardmsgserver.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <unistd.h>
#include <vector>

namespace
{

constexpr quint16 msgPort = 33333;
// Pair i listens on this port plus i: 34333, 34334 and 34335.
constexpr quint16 firstFilePort = 34333;
constexpr int pairCount = 3;
constexpr int senderCount = 5;

QJsonObject event(const char *name)
{
    return probe::makeEvent(name);
}

void printError(const QString &message)
{
    QJsonObject e = event("error");
    e[QStringLiteral("message")] = message;
    probe::printEvent(e);
}

// One way to fetch a file: the client asks the peer for it and the server receives the data. Both
// are built with the same file port.
struct Pair {
    std::unique_ptr<KOLEClipboardFileServer> server;
    std::unique_ptr<KOLEClipboardClient> client;
    // Whether the server started; pairIndex() refuses a pair where it did not.
    bool begun = false;
};

// The state of one "drain" command, which moves received data from a pair's server into a file.
// Only one exists at a time.
struct Drain {
    int pair = -1;
    QFile out;
    qint64 size = 0;
    // Negative means that no stop was asked for.
    qint64 stopAfter = -1;
    qint64 taken = 0;
    bool stopReported = false;
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

// Runs the whole clipboard end from one event loop. The constructor builds and connects the parts,
// begin() starts the servers, and from then on three things drive it: lines from standard input,
// signals of the servers and the clipboard, and a timer that empties a file server while a drain
// is set. Results leave as events printed by probe::printEvent().
class ClipboardSession
{
public:
    ClipboardSession(const KClipboardEndpoints &endpoints, const QStringList &allowed, qint64 highWater,
                     int holdMs)
        : endpoints_(endpoints), stdin_(STDIN_FILENO, QSocketNotifier::Read)
    {
        KOLEClipboardMsgServer::PeerFilter filter;
        if (!allowed.isEmpty()) {
            // The list is captured by value because the servers keep the filter after the
            // constructor returns. The tolerant comparison also matches an IPv4 address that
            // arrives mapped into IPv6.
            filter = [allowed](const QHostAddress &peer) {
                return std::any_of(allowed.cbegin(), allowed.cend(), [&](const QString &a) {
                    return QHostAddress(a).isEqual(peer, QHostAddress::TolerantConversion);
                });
            };
        }
        msgServer_ = std::make_unique<KOLEClipboardMsgServer>(endpoints_);
        msgServer_->setPeerFilter(filter);
        for (int i = 0; i < senderCount; ++i) {
            senders_.push_back(std::make_unique<KOLEClipboardClient>(endpoints_));
        }
        for (int i = 0; i < pairCount; ++i) {
            KClipboardEndpoints pairEndpoints = endpoints_;
            pairEndpoints.filePort = quint16(firstFilePort + i);
            Pair pair;
            pair.server = std::make_unique<KOLEClipboardFileServer>(pairEndpoints);
            pair.server->setPeerFilter(filter);
            // 0 stands for an option not given and leaves the server's own limit in place; the
            // same holds for holdMs.
            if (highWater > 0) {
                pair.server->setHighWaterBytes(highWater);
            }
            if (holdMs > 0) {
                pair.server->setHoldLimitMs(holdMs);
            }
            pair.client = std::make_unique<KOLEClipboardClient>(pairEndpoints);
            pairs_.push_back(std::move(pair));
        }
        // Connected before begin() starts the servers, so no early message is missed.
        wire();
        QObject::connect(&stdin_, &QSocketNotifier::activated, [this] { readInput(); });
        drainTimer_.setInterval(5);
        QObject::connect(&drainTimer_, &QTimer::timeout, [this] { pollDrain(); });
    }

    // Only the message server decides the result. A file server that does not start shows as false
    // in "fileServers", and the other pairs stay usable.
    bool begin()
    {
        QJsonObject e = event("begin");
        const bool msg = msgServer_->begin();
        QJsonArray files;
        for (Pair &pair : pairs_) {
            pair.begun = pair.server->begin();
            files.append(pair.begun);
        }
        e[QStringLiteral("msgServer")] = msg;
        e[QStringLiteral("fileServers")] = files;
        e[QStringLiteral("watching")] = clipboard_.startWatch();
        probe::printEvent(e);
        return msg;
    }

private:
    // With clipboard_ as the context, a signal emitted on another thread is queued to the thread
    // clipboard_ lives on, so these handlers do not run alongside the command handling.
    void wire()
    {
        // Received content goes to this desktop's clipboard; nothing received is opened or run.
        QObject::connect(msgServer_.get(), &KOLEClipboardMsgServer::sigSetClipboardToText, &clipboard_,
                         [this](const QString &text) {
                             clipboard_.setText(text);
                             QJsonObject e = event("receivedText");
                             e[QStringLiteral("text")] = text;
                             probe::printEvent(e);
                         });
        QObject::connect(msgServer_.get(), &KOLEClipboardMsgServer::sigSetClipboardToImage, &clipboard_,
                         [this](const QImage &image) {
                             clipboard_.setImage(image);
                             QJsonObject e = event("receivedImage");
                             e[QStringLiteral("width")] = image.width();
                             e[QStringLiteral("height")] = image.height();
                             probe::printEvent(e);
                         });
        QObject::connect(msgServer_.get(), &KOLEClipboardMsgServer::sigSetClipboardToFiles, &clipboard_,
                         [this](const KClipboardFiles &files, const QString &ip, int port) {
                             // Only the list is kept here; the files are fetched by later
                             // "require" commands, which look in this set and ask this address. A
                             // new set replaces the one before.
                             receivedSet_ = files;
                             receivedFrom_ = ip;
                             QJsonObject e = event("receivedFiles");
                             e[QStringLiteral("ip")] = ip;
                             e[QStringLiteral("port")] = port;
                             e[QStringLiteral("set")] = files.toJson();
                             probe::printEvent(e);
                         });
        QObject::connect(msgServer_.get(), &KOLEClipboardMsgServer::sigDeviceArray, &clipboard_,
                         [](const QByteArray &array) {
                             QJsonObject e = event("receivedDeviceArray");
                             e[QStringLiteral("hex")] = QString::fromLatin1(array.toHex());
                             probe::printEvent(e);
                         });
        // Direct: the push starts on the message server's thread, and its answer decides the reply.
        QObject::connect(
            msgServer_.get(), &KOLEClipboardMsgServer::sigSendRequireFile, msgServer_.get(),
            [this](const QString &ip, int port, const QString &path) { return startPush(ip, port, path); },
            Qt::DirectConnection);

        QObject::connect(&clipboard_, &KClipboardDll4Qt::sigClipboardTextChanged, &clipboard_,
                         [](const QString &text) {
                             QJsonObject e = event("clipboardText");
                             e[QStringLiteral("text")] = text;
                             probe::printEvent(e);
                         });
        QObject::connect(&clipboard_, &KClipboardDll4Qt::sigClipboardImageChanged, &clipboard_,
                         [](const QImage &image) {
                             QJsonObject e = event("clipboardImage");
                             e[QStringLiteral("width")] = image.width();
                             e[QStringLiteral("height")] = image.height();
                             probe::printEvent(e);
                         });
        QObject::connect(&clipboard_, &KClipboardDll4Qt::sigClipboardFilesChanged, &clipboard_,
                         [](const KClipboardFiles &files) {
                             QJsonObject e = event("clipboardFiles");
                             e[QStringLiteral("set")] = files.toJson();
                             probe::printEvent(e);
                         });
    }

    // Called on the message server's thread. It walks senders_ without a lock, which works because
    // the vector is not changed after the constructor.
    bool startPush(const QString &ip, int port, const QString &path)
    {
        for (const auto &sender : senders_) {
            // The sender is claimed before use, as the main thread may be looking for a free one
            // at the same moment. If sendFile() then fails, no other sender is tried.
            if (sender->claimForSending()) {
                const bool started = sender->sendFile(ip, port, path);
                QJsonObject e = event("push");
                e[QStringLiteral("ip")] = ip;
                e[QStringLiteral("port")] = port;
                e[QStringLiteral("path")] = path;
                e[QStringLiteral("started")] = started;
                probe::printEvent(e);
                return started;
            }
        }
        // All senders are taken: the request is refused, and no "push" event is printed.
        return false;
    }

    // Only looks and claims nothing, unlike startPush(). Null when all senders are busy, so each
    // use must test it.
    KOLEClipboardClient *freeSender()
    {
        for (const auto &sender : senders_) {
            if (!sender->isFileSending()) {
                return sender.get();
            }
        }
        return nullptr;
    }

    void readInput()
    {
        char buffer[4096];
        // One read per activation, as a second could block the event loop. Longer input triggers
        // the notifier again.
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count <= 0) {
            // At the end of input the descriptor stays readable, and the notifier would fire
            // without pause.
            stdin_.setEnabled(false);
            return; // keep serving until terminated
        }
        pending_.append(buffer, int(count));
        int newline;
        // A read may end anywhere: after "sta" and then "tus\nte", "status" is handled and "te"
        // waits for the rest. Decoding whole lines only also keeps a UTF-8 character split between
        // two reads intact.
        while ((newline = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(newline)).remove(QLatin1Char('\r'));
            pending_.remove(0, newline + 1);
            handle(line);
        }
    }

    // Takes a pair by index or by port: "1" and "34334" both give 1. "3", "34336", text that is no
    // number and a pair that has not begun give -1.
    int pairIndex(const QString &text)
    {
        bool ok = false;
        int value = text.toInt(&ok);
        if (ok && value >= firstFilePort) {
            value -= firstFilePort;
        }
        return ok && value >= 0 && value < pairCount && pairs_[size_t(value)].begun ? value : -1;
    }

    void handle(const QString &line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        // Keeps the spaces inside, so "text a  b" sends "a  b". The words below are split at
        // spaces, so a path given to the other commands ends at the first one.
        const QString rest = line.section(QLatin1Char(' '), 1);
        const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // May be null; the tests below check it first, so a command given while all senders are
        // busy reports "succeed" as false.
        KOLEClipboardClient *sender = freeSender();
        if (command == QLatin1String("text")) {
            report("sent", command, sender && sender->SetClipboardToText(rest));
        } else if (command == QLatin1String("image")) {
            const QImage image(rest);
            report("sent", command, sender && !image.isNull() && sender->SetClipboardToImage(image));
        } else if (command == QLatin1String("files")) {
            const KClipboardFiles files = buildClipboardFiles(words);
            // Shows the set built from the paths even when it could not be sent.
            QJsonObject e = event("sentFiles");
            e[QStringLiteral("set")] = files.toJson();
            e[QStringLiteral("succeed")] = sender && sender->SetClipboardToFiles(files);
            probe::printEvent(e);
        } else if (command == QLatin1String("require") && words.size() == 2) {
            require(pairIndex(words.at(0)), words.at(1));
        } else if (command == QLatin1String("drain") && (words.size() == 3 || words.size() == 5)) {
            startDrain(words);
        } else if (command == QLatin1String("status")) {
            printStatus();
        } else if (!command.isEmpty()) {
            // Also reached by a known command with the wrong number of words, such as "require 0".
            printError(QStringLiteral("unknown command: ") + line);
        }
    }

    void report(const char *name, const QString &command, bool succeed)
    {
        QJsonObject e = event(name);
        e[QStringLiteral("command")] = command;
        e[QStringLiteral("succeed")] = succeed;
        probe::printEvent(e);
    }

    // Asks the computer that sent the last set for one of its files, to be received by the given
    // pair. A pair of -1 comes from pairIndex().
    void require(int pair, const QString &path)
    {
        if (pair < 0) {
            printError(QStringLiteral("no such pair"));
            return;
        }
        // Only a file of the received set can be asked for, as the server is armed with its entry;
        // directories are passed over.
        const auto entry =
            std::find_if(receivedSet_.list.cbegin(), receivedSet_.list.cend(),
                         [&](const KFileInfo &e) { return !e.isDir && e.ownerPath() == path; });
        if (entry == receivedSet_.list.cend()) {
            printError(QStringLiteral("not in the received set: ") + path);
            return;
        }
        Pair &p = pairs_[size_t(pair)];
        // Armed before the request goes out, since the peer may start to push as soon as it has
        // the request.
        p.server->armForFile(*entry);
        p.client->setPeer(receivedFrom_, msgPort);
        report("required", path, p.client->requireFile(path));
        // Until a "drain" command sets drain_, each tick returns at once and the data stays in the
        // server.
        drainTimer_.start();
    }

    // The words are pair, output file and size, optionally followed by "--stop-after" and a byte
    // count.
    void startDrain(const QStringList &words)
    {
        const int pair = pairIndex(words.at(0));
        if (pair < 0) {
            printError(QStringLiteral("no such pair"));
            return;
        }
        // Replaces a drain still under way, whose file is closed with it.
        drain_ = std::make_unique<Drain>();
        drain_->pair = pair;
        // The whole size expected; the drain ends when this many bytes are taken. With 0 it is
        // complete at the first tick.
        drain_->size = words.at(2).toLongLong();
        if (words.size() == 5 && words.at(3) == QLatin1String("--stop-after")) {
            drain_->stopAfter = words.at(4).toLongLong();
        }
        drain_->out.setFileName(words.at(1));
        if (!drain_->out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            printError(QStringLiteral("cannot write ") + words.at(1));
            // Without this, pollDrain() would take data from the server and have no open file to
            // put it in.
            drain_.reset();
            return;
        }
        drainTimer_.start();
    }

    void pollDrain()
    {
        if (!drain_) {
            return;
        }
        Pair &pair = pairs_[size_t(drain_->pair)];
        qint64 wanted = drain_->size - drain_->taken;
        // With size 1000, stop 400 and 300 taken, 700 is cut down to 100. Once 400 are taken,
        // wanted stays 0 and the server is no longer emptied, which shows how it behaves with a
        // reader that has stopped.
        if (drain_->stopAfter >= 0) {
            wanted = qMin(wanted, drain_->stopAfter - drain_->taken);
        }
        if (wanted > 0) {
            // At most 4 MiB per tick, so that commands and signals get their turn in between. The
            // server may return less, even nothing, so taken grows by what really came.
            const QByteArray data = pair.server->takeFileData(qMin<qint64>(wanted, 4 * 1024 * 1024));
            drain_->out.write(data);
            drain_->hash.addData(data);
            drain_->taken += data.size();
        }
        // Tested before the stop, so a stop equal to the size ends as "drained" and not as
        // "drainStopped".
        if (drain_->taken == drain_->size) {
            drain_->out.close();
            QJsonObject e = event("drained");
            e[QStringLiteral("bytes")] = drain_->taken;
            e[QStringLiteral("sha256")] = QString::fromLatin1(drain_->hash.result().toHex());
            e[QStringLiteral("maxBuffered")] = pair.server->peakBufferedBytes();
            probe::printEvent(e);
            // Comes last, as the event above still reads from drain_.
            drain_.reset();
        } else if (drain_->stopAfter >= 0 && drain_->taken >= drain_->stopAfter && !drain_->stopReported) {
            // The drain stays set after the stop and the timer goes on, so without this flag the
            // event would be printed at each tick.
            drain_->stopReported = true;
            QJsonObject e = event("drainStopped");
            e[QStringLiteral("bytes")] = drain_->taken;
            probe::printEvent(e);
        }
    }

    // Place i in "buffered" and "maxBuffered" belongs to pair i, and place i in "sending" to
    // sender i.
    void printStatus()
    {
        QJsonObject e = event("status");
        QJsonArray buffered;
        QJsonArray peaks;
        for (const Pair &pair : pairs_) {
            buffered.append(pair.server->bufferedBytes());
            peaks.append(pair.server->peakBufferedBytes());
        }
        QJsonArray sending;
        for (const auto &sender : senders_) {
            sending.append(sender->isFileSending());
        }
        e[QStringLiteral("buffered")] = buffered;
        e[QStringLiteral("maxBuffered")] = peaks;
        e[QStringLiteral("sending")] = sending;
        probe::printEvent(e);
    }

    KClipboardEndpoints endpoints_;
    KClipboardDll4Qt clipboard_;
    std::unique_ptr<KOLEClipboardMsgServer> msgServer_;
    std::vector<std::unique_ptr<KOLEClipboardClient>> senders_;
    std::vector<Pair> pairs_;
    KClipboardFiles receivedSet_;
    QString receivedFrom_;
    std::unique_ptr<Drain> drain_;
    QTimer drainTimer_;
    QSocketNotifier stdin_;
    // Input bytes after the last line break, kept until their line is complete.
    QByteArray pending_;
};

// Returns 2 when the options cannot be parsed, 1 when the message server does not start, the value
// of usageError() for other bad input, and otherwise the exit code of the event loop.
int runClipboard(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("listen"), QStringLiteral("this computer's address"), QStringLiteral("address")},
        {QStringLiteral("peer"), QStringLiteral("the peer's address"), QStringLiteral("address")},
        {QStringLiteral("allow"), QStringLiteral("a peer that may connect (repeatable)"),
         QStringLiteral("address")},
        {QStringLiteral("high-water"), QStringLiteral("file buffer mark"), QStringLiteral("bytes")},
        {QStringLiteral("hold-ms"), QStringLiteral("longest wait for the reader"), QStringLiteral("ms")},
        {QStringLiteral("keys"),
         QStringLiteral("the folder of this computer's key pair and paired computers"),
         QStringLiteral("dir")},
    });
    if (!probe::parseOptions(parser, QStringLiteral("clipboard"), arguments)) {
        return 2;
    }
    // The cast fails when the program runs with a plain QCoreApplication, which has no clipboard.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return probe::usageError(QStringLiteral("the clipboard needs a display"));
    }
    KClipboardEndpoints endpoints;
    endpoints.ip = parser.value(QStringLiteral("listen"));
    // Catches a missing option as well as text that is no address.
    if (QHostAddress(endpoints.ip).isNull()) {
        return probe::usageError(QStringLiteral("--listen needs an address"));
    }
    // Both ends use the same fixed ports, so two computers differ only in their addresses.
    endpoints.msgPort = msgPort;
    endpoints.filePort = firstFilePort;
    endpoints.peerIp = parser.value(QStringLiteral("peer"));
    endpoints.peerMsgPort = msgPort;
    endpoints.peerFilePort = firstFilePort;
    // The constructor makes a key pair if the folder has none, so the test below fails only when
    // that was not possible either.
    const LanKeyring keyring(parser.isSet(QStringLiteral("keys")) ? parser.value(QStringLiteral("keys"))
                                                                  : LanKeyring::defaultFolder());
    if (!keyring.isValid()) {
        return probe::usageError(QStringLiteral("no key pair in ") + keyring.folder());
    }
    // With no callbacks given, a peer with any paired key is accepted from any address that
    // --allow lets through.
    endpoints.tls = keyring.tlsSettings();
    // The end of standard input does not stop the session, so a termination signal is the way to
    // end it.
    probe::quitOnTerminationSignals();
    ClipboardSession session(endpoints, parser.values(QStringLiteral("allow")),
                             parser.value(QStringLiteral("high-water")).toLongLong(),
                             parser.value(QStringLiteral("hold-ms")).toInt());
    if (!session.begin()) {
        return 1;
    }
    return QCoreApplication::exec();
}

// An object at namespace scope, so the command is registered when the program's static objects are
// constructed, with no call from elsewhere in this code.
const probe::ProbeCommandRegistrar
    registrar("clipboard",
              "one computer's clipboard end: message server, file servers, senders, local clipboard",
              runClipboard);

} // namespace
