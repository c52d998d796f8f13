// serve (a JQNetworkServer) and send (JQNetworkClients), and the --raw reference over plain sockets.
#include "plaincopy.h"
#include "probecommand.h"
#include "probesettings.h"
#include "probeutil.h"

#include "probeprocessor.h"

#include "lan/network/jqnetworkclient.h"
#include "lan/network/jqnetworkserver.h"
#include "lan/network/lankeyring.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace probe
{
namespace
{

QJsonObject progressEvent(const char *name, qint32 randomFlag, qint64 index, qint64 current, qint64 total)
{
    QJsonObject event = makeEvent(name);
    event[QStringLiteral("randomFlag")] = randomFlag;
    event[QStringLiteral("index")] = index;
    event[QStringLiteral("current")] = current;
    event[QStringLiteral("total")] = total;
    return event;
}

// Gives the thread object's address as text, enough to tell whether two events belong to
// connections on the same thread. A connection that is already gone gives an empty string.
QString threadOf(const QPointer<JQNetworkConnect> &connect)
{
    return connect ? QString::number(reinterpret_cast<quintptr>(connect->thread())) : QString();
}

// Sets up the server in a fixed order: options, connection settings, callbacks, processor, then
// begin(), so everything is in place before the first connection. After that the event loop does
// the work and the callbacks report it as JSON events. Options that do not parse return 2.
int runServe(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("listen"), QStringLiteral("HOST:PORT to listen on (port 0: any)"),
                      QStringLiteral("address")});
    parser.addOption(
        {QStringLiteral("receive-dir"), QStringLiteral("folder for received files"), QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("strict"), QStringLiteral("only the test processor: unknown actions are dropped")});
    parser.addOption({QStringLiteral("allow"), QStringLiteral("accept connections from this address only"),
                      QStringLiteral("address")});
    parser.addOption({QStringLiteral("raw"), QStringLiteral("plain TCP reference instead of the transport")});
    parser.addOption({QStringLiteral("no-hash"), QStringLiteral("reply without hashing (benchmark)")});
    parser.addOption(
        {QStringLiteral("max-connections"), QStringLiteral("connections held at once"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("max-connections-per-address"),
                      QStringLiteral("connections held at once from one address"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("quiet"), QStringLiteral("no sending/receiving progress lines")});
    parser.addOption({QStringLiteral("keys"),
                      QStringLiteral("TLS with the key pair and paired computers of this folder"),
                      QStringLiteral("dir")});
    addConnectSettingsOptions(parser);
    if (!parseOptions(parser, QStringLiteral("serve"), arguments)) {
        return 2;
    }

    QString host;
    quint16 port = 0;
    if (!parseHostAndPort(parser.value(QStringLiteral("listen")), &host, &port)) {
        return usageError(QStringLiteral("serve needs --listen HOST:PORT"));
    }
    const QString receiveDir = parser.value(QStringLiteral("receive-dir"));
    const bool hash = !parser.isSet(QStringLiteral("no-hash"));
    // The plain reference branches off before any transport object exists. It receives only the
    // address, the folder and the hash flag, so the TLS, limit and callback options have no effect
    // on it.
    if (parser.isSet(QStringLiteral("raw"))) {
        if (receiveDir.isEmpty()) {
            return usageError(QStringLiteral("serve --raw needs --receive-dir"));
        }
        return runPlainServe(host, port, receiveDir, hash);
    }
    const bool strict = parser.isSet(QStringLiteral("strict"));

    // Outlives the server, whose destructor waits for the actions still running in it.
    ProbeProcessor processor;
    const auto server = JQNetworkServer::createServer(port, QHostAddress(host), true);
    QString error;
    if (!applyConnectSettingsOptions(parser, *server->connectSettings(), &error)) {
        return usageError(error);
    }
    if (parser.isSet(QStringLiteral("keys"))) {
        server->connectSettings()->tls = LanKeyring(parser.value(QStringLiteral("keys"))).tlsSettings();
    }
    // Without --receive-dir the transport's own choice of file path stays in force.
    if (!receiveDir.isEmpty()) {
        server->connectSettings()->setFilePathProviderToDir(QDir(receiveDir));
    }

    const auto settings = server->serverSettings();
    // The limits are written only when given, otherwise the server's defaults stand.
    if (parser.isSet(QStringLiteral("max-connections"))) {
        settings->maximumConnections = parser.value(QStringLiteral("max-connections")).toInt();
    }
    if (parser.isSet(QStringLiteral("max-connections-per-address"))) {
        settings->maximumConnectionsPerAddress =
            parser.value(QStringLiteral("max-connections-per-address")).toInt();
    }
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    if (parser.isSet(QStringLiteral("allow"))) {
        const QHostAddress allowed(parser.value(QStringLiteral("allow")));
        settings->acceptPeerCallback = [allowed](const QHostAddress &peer) {
            // A dual-stack listener reports an IPv4 peer as an IPv4-mapped IPv6 address. The
            // conversion makes it equal to the plain IPv4 form given to --allow, which a strict
            // comparison would refuse.
            const bool accepted = peer.isEqual(allowed, QHostAddress::ConvertV4MappedToIPv4);
            if (!accepted) {
                QJsonObject event = makeEvent("refused");
                event[QStringLiteral("peer")] = peer.toString();
                printEvent(event);
            }
            return accepted;
        };
    }
    // The lifecycle callbacks below are set even with --quiet, which drops only the per-piece
    // progress lines.
    settings->connectToHostSucceedCallback = [](const QPointer<JQNetworkConnect> &connect) {
        QJsonObject event = makeEvent("accepted");
        event[QStringLiteral("thread")] = threadOf(connect);
        printEvent(event);
    };
    settings->remoteHostClosedCallback = [](const QPointer<JQNetworkConnect> &) {
        printEvent(makeEvent("remoteClosed"));
    };
    settings->readyToDeleteCallback = [](const QPointer<JQNetworkConnect> &) {
        QJsonObject event = makeEvent("closed");
        event[QStringLiteral("vmHWMKiB")] = peakRssKiB();
        printEvent(event);
    };
    // One line per piece: a benchmark moving a large file has no use for them (and a reader that does
    // not drain them would stall the server).
    if (!quiet) {
        settings->packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const qint32 &randomFlag,
                                              const qint64 &index, const qint64 &current,
                                              const qint64 &total) {
            printEvent(progressEvent("sending", randomFlag, index, current, total));
        };
        settings->packageReceivingCallback = [](const QPointer<JQNetworkConnect> &connect,
                                                const qint32 &randomFlag, const qint64 &index,
                                                const qint64 &current, const qint64 &total) {
            QJsonObject event = progressEvent("receiving", randomFlag, index, current, total);
            event[QStringLiteral("thread")] = threadOf(connect);
            printEvent(event);
        };
    }

    // With --strict the processor's actions are on from the start and no fallback callback is set.
    // Otherwise it is registered with them off, and they are switched on only after begin() has
    // succeeded.
    processor.setActionsEnabled(strict);
    server->registerProcessor(&processor);

    if (!strict) {
        // Listed actions go to the processor; any other is answered with the SHA-256 of what arrived.
        settings->packageReceivedCallback = [&processor,
                                             hash](const QPointer<JQNetworkConnect> &connect,
                                                   const QSharedPointer<JQNetworkPackage> &package) {
            // The processor is asked for its list on every package, and a listed action returns
            // here, so that no second reply is sent and no "received" event is printed for it.
            if (processor.availableSlots().contains(package->targetActionFlag())) {
                processor.onPackageReceived(connect, package);
                return;
            }
            const bool isFile = package->packageFlag() == JQNetworkPackage::FileTransport;
            // A file package is measured and hashed from the file on disk, a payload from memory,
            // so the two kinds need different sources for both values.
            const qint64 bytes = isFile ? package->fileSize() : package->payloadData().size();
            QString digest;
            if (hash) {
                digest = isFile ? sha256OfFile(package->localFilePath()) : sha256Hex(package->payloadData());
            }
            QJsonObject event = makeEvent("received");
            event[QStringLiteral("randomFlag")] = package->randomFlag();
            event[QStringLiteral("kind")] = isFile ? QStringLiteral("file") : QStringLiteral("payload");
            event[QStringLiteral("action")] = package->targetActionFlag();
            event[QStringLiteral("bytes")] = bytes;
            event[QStringLiteral("sha256")] = digest;
            if (isFile) {
                event[QStringLiteral("path")] = package->localFilePath();
            }
            printEvent(event);
            // The QPointer is null once the connection is gone. The event above is still printed
            // then, since the package did arrive, but there is nobody to reply to.
            if (connect) {
                // The reply carries the request's randomFlag, which ties it to that request. Its
                // body is the hex digest, or with --no-hash the byte count as decimal text:
                // 1048576 bytes are answered with "1048576".
                connect->replyPayloadData(package->randomFlag(),
                                          hash ? digest.toLatin1() : QByteArray::number(bytes), {});
            }
        };
    }

    if (!server->begin()) {
        return usageError(QStringLiteral("cannot listen on ") + parser.value(QStringLiteral("listen")));
    }
    if (!strict) {
        processor.setActionsEnabled(true);
        processor.availableSlots();
    }
    QJsonObject listening = makeEvent("listening");
    // The port is asked from the server instead of echoed from the option, because with --listen
    // HOST:0 the real number is known only after begin(). A script can wait for this line and read
    // the port to connect to.
    listening[QStringLiteral("port")] = server->serverPort();
    listening[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(listening);

    quitOnTerminationSignals();
    const int code = QCoreApplication::exec();
    QJsonObject exitEvent = makeEvent("exit");
    exitEvent[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(exitEvent);
    return code;
}

// What one request of `send` carries and how its reply is judged.
struct Request {
    // An empty filePath marks a payload request, and both replyMatches() and the sending loop
    // branch on that. sha256 and bytes are filled in for both kinds.
    QString action;
    QByteArray payload;
    QString filePath;
    QString sha256;
    qint64 bytes = 0;
};

// Accepts three kinds of reply: the payload echoed back, the bare hex digest that serve sends, or
// a JSON object with a "sha256" member. The byte count that serve --no-hash sends is none of
// these, so such a run normally prints match false although the transfer worked.
bool replyMatches(const Request &request, const QByteArray &reply)
{
    // A file request has an empty payload, so without the path check an empty reply would pass as
    // its echo.
    if (request.filePath.isEmpty() && reply == request.payload) {
        return true; // echo
    }
    if (QString::fromLatin1(reply) == request.sha256) {
        return true;
    }
    // A reply that is not a JSON object gives an empty object here, and the missing member reads
    // as an empty string, so malformed text needs no check of its own.
    return QJsonDocument::fromJson(reply).object().value(QStringLiteral("sha256")).toString() ==
           request.sha256;
}

// Prepares all requests, starts all clients, then sends everything at once and lets the callbacks
// count the outcomes down to the exit. The result is 0 when no request failed, 1 when at least one
// did, and 2 when the options do not parse.
int runSend(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("connect"), QStringLiteral("HOST:PORT of the server"), QStringLiteral("address")});
    parser.addOption(
        {QStringLiteral("payload-bytes"), QStringLiteral("send N pseudo-random bytes"), QStringLiteral("n")});
    parser.addOption(
        {QStringLiteral("payload-zeros"), QStringLiteral("send N zero bytes"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("payload-file"), QStringLiteral("send a file's bytes as the payload"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("sizes"),
                      QStringLiteral("payload sizes to cycle through, comma-separated"),
                      QStringLiteral("list")});
    parser.addOption({QStringLiteral("file"),
                      QStringLiteral("send a file (with --clients, %1 in its path is the client's index)"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("action"), QStringLiteral("targetActionFlag of the payload requests"),
                      QStringLiteral("name"), QStringLiteral("probe")});
    parser.addOption({QStringLiteral("file-action"), QStringLiteral("targetActionFlag of the file request"),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("repeat"), QStringLiteral("payload requests per client"),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("clients"), QStringLiteral("clients in this process"),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("seed of the pseudo-random payload"),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("raw"), QStringLiteral("plain TCP reference instead of the transport")});
    parser.addOption({QStringLiteral("files"),
                      QStringLiteral("with --raw: every file of this folder, over one connection"),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("keys"),
                      QStringLiteral("TLS with the key pair and paired computers of this folder"),
                      QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("bind"), QStringLiteral("send from this local address"), QStringLiteral("address")});
    addConnectSettingsOptions(parser);
    if (!parseOptions(parser, QStringLiteral("send"), arguments)) {
        return 2;
    }

    QString host;
    quint16 port = 0;
    if (!parseHostAndPort(parser.value(QStringLiteral("connect")), &host, &port)) {
        return usageError(QStringLiteral("send needs --connect HOST:PORT"));
    }
    const QString filePath = parser.value(QStringLiteral("file"));
    if (parser.isSet(QStringLiteral("raw"))) {
        QStringList files;
        // --files takes precedence over --file in raw mode. The listing is sorted by name, so
        // repeated runs send the files in the same order, and subfolders are not entered.
        if (parser.isSet(QStringLiteral("files"))) {
            const QDir folder(parser.value(QStringLiteral("files")));
            for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
                files << folder.filePath(name);
            }
        } else if (!filePath.isEmpty()) {
            files << filePath;
        }
        if (files.isEmpty()) {
            return usageError(QStringLiteral("send --raw needs --file or --files"));
        }
        return runPlainSend(host, port, files);
    }

    // The requests every client sends, made (and hashed) before any connection: work done inside the
    // connect would count as connect time.
    const quint64 seed = parser.value(QStringLiteral("seed")).toULongLong();
    const QString action = parser.value(QStringLiteral("action"));
    QList<Request> requests;
    QList<qint64> sizes;
    for (const QString &size :
         parser.value(QStringLiteral("sizes")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        sizes << size.toLongLong();
    }
    // A run with only --file sends no payload requests. A run with neither a payload option nor
    // --file still sends an empty payload, so a bare "send --connect" makes one request.
    const bool hasPayload = !sizes.isEmpty() || parser.isSet(QStringLiteral("payload-bytes")) ||
                            parser.isSet(QStringLiteral("payload-zeros")) ||
                            parser.isSet(QStringLiteral("payload-file")) || filePath.isEmpty();
    const int repeat = hasPayload ? parser.value(QStringLiteral("repeat")).toInt() : 0;
    for (int i = 0; i < repeat; ++i) {
        Request request;
        request.action = action;
        if (!sizes.isEmpty()) {
            // Sizes are reused in turn, each request with its own seed. With --sizes 10,20,30
            // --repeat 5 --seed 1 the payloads are 10, 20, 30, 10 and 20 bytes long with seeds 1
            // to 5. If several payload options are given, the first one in this chain wins.
            request.payload = randomBytes(sizes.at(i % sizes.size()), seed + static_cast<quint64>(i));
        } else if (parser.isSet(QStringLiteral("payload-bytes"))) {
            // The seed does not change with i here, so every repeat carries the same bytes, unlike
            // with --sizes.
            request.payload = randomBytes(parser.value(QStringLiteral("payload-bytes")).toLongLong(), seed);
        } else if (parser.isSet(QStringLiteral("payload-zeros"))) {
            request.payload = QByteArray(parser.value(QStringLiteral("payload-zeros")).toInt(), '\0');
        } else if (parser.isSet(QStringLiteral("payload-file"))) {
            QFile file(parser.value(QStringLiteral("payload-file")));
            if (!file.open(QIODevice::ReadOnly)) {
                return usageError(QStringLiteral("cannot read the payload file"));
            }
            request.payload = file.readAll();
        }
        request.sha256 = sha256Hex(request.payload);
        request.bytes = request.payload.size();
        requests << request;
    }
    // At least one client runs, even for 0 or for text that is not a number, which toInt() turns
    // into 0.
    const int clientCount = qMax(1, parser.value(QStringLiteral("clients")).toInt());
    // Per client: the payload requests, then the file request (each client may send its own file).
    QList<QList<Request>> requestsOf;
    int total = 0;
    for (int c = 0; c < clientCount; ++c) {
        // QList and QByteArray share their data until written to, so many clients with a large
        // payload do not multiply its memory.
        QList<Request> own = requests;
        if (!filePath.isEmpty()) {
            Request request;
            request.action = parser.isSet(QStringLiteral("file-action"))
                                 ? parser.value(QStringLiteral("file-action"))
                                 : action;
            // For client 2 the path "in%1.bin" becomes "in2.bin". The contains() check is there
            // because arg() on a string without a placeholder changes nothing and prints a
            // warning.
            request.filePath = filePath.contains(QStringLiteral("%1")) ? filePath.arg(c) : filePath;
            request.sha256 = sha256OfFile(request.filePath);
            request.bytes = QFileInfo(request.filePath).size();
            own << request;
        }
        // Must equal the number of requests sent below, as the exit depends on it. Three clients
        // with --repeat 2 and a file make 3 * (2 + 1) = 9.
        total += own.size();
        requestsOf << own;
    }
    QList<QSharedPointer<JQNetworkClient>> clients;
    for (int c = 0; c < clientCount; ++c) {
        const auto client = JQNetworkClient::createClient(true);
        QString error;
        // Each client has its own connection settings, so the shared options, the keys and the
        // local address are applied once per client, before its begin().
        if (!applyConnectSettingsOptions(parser, *client->connectSettings(), &error)) {
            return usageError(error);
        }
        if (parser.isSet(QStringLiteral("keys"))) {
            client->connectSettings()->tls = LanKeyring(parser.value(QStringLiteral("keys"))).tlsSettings();
        }
        if (parser.isSet(QStringLiteral("bind"))) {
            client->connectSettings()->localAddress = QHostAddress(parser.value(QStringLiteral("bind")));
        }
        const auto settings = client->clientSettings();
        // The client index is captured by value, since the loop variable is gone by the time a
        // connection succeeds.
        settings->connectToHostSucceedCallback = [c](const QPointer<JQNetworkConnect> &, const QString &,
                                                     const quint16 &) {
            QJsonObject event = makeEvent("connected");
            event[QStringLiteral("client")] = c;
            printEvent(event);
        };
        settings->packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const QString &,
                                              const quint16 &, const qint32 &randomFlag, const qint64 &index,
                                              const qint64 &current, const qint64 &total) {
            printEvent(progressEvent("sending", randomFlag, index, current, total));
        };
        settings->packageReceivingCallback =
            [](const QPointer<JQNetworkConnect> &, const QString &, const quint16 &, const qint32 &randomFlag,
               const qint64 &index, const qint64 &current, const qint64 &total) {
                printEvent(progressEvent("receiving", randomFlag, index, current, total));
            };
        // Handles packages that arrive as requests from the server, not the replies, which go to
        // the succeed callbacks passed with each send. The request is printed, its payload cut to
        // 4096 bytes, and no answer is sent.
        settings->packageReceivedCallback = [](const QPointer<JQNetworkConnect> &, const QString &,
                                               const quint16 &,
                                               const QSharedPointer<JQNetworkPackage> &package) {
            QJsonObject event = makeEvent("request");
            event[QStringLiteral("randomFlag")] = package->randomFlag();
            event[QStringLiteral("action")] = package->targetActionFlag();
            event[QStringLiteral("payload")] = QString::fromUtf8(package->payloadData().left(4096));
            event[QStringLiteral("thread")] = currentThreadId();
            printEvent(event);
        };
        settings->remoteHostClosedCallback = [](const QPointer<JQNetworkConnect> &, const QString &,
                                                const quint16 &) { printEvent(makeEvent("remoteClosed")); };
        client->begin();
        clients << client;
    }

    // The counters are atomic so that the callbacks may finish on any thread. Each request must
    // end in exactly one of succeed or fail, because each of them takes one off outstanding.
    QAtomicInt outstanding(total);
    QAtomicInt succeeded(0);
    QAtomicInt failed(0);
    auto finishOne = [&outstanding, &failed]() {
        // fetchAndAddOrdered returns the value before the subtraction, so with three requests the
        // calls see 3, 2 and 1, and only the one that sees 1 ends the run.
        if (outstanding.fetchAndAddOrdered(-1) == 1) {
            const int code = failed.loadAcquire() == 0 ? 0 : 1;
            // exit() has no effect while no event loop is running. Queuing it to the application
            // object delivers it inside exec(), even if the last reply comes before exec() has
            // started, and runs it on the application's thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [code]() { QCoreApplication::exit(code); },
                Qt::QueuedConnection);
        }
    };

    for (int c = 0; c < clientCount; ++c) {
        for (const Request &request : qAsConst(requestsOf.at(c))) {
            // The clock is shared because the callback outlives this loop pass and may be copied.
            // It starts before the send call, so the measured time covers connecting as well as
            // the transfer and the reply.
            const auto clock = QSharedPointer<QElapsedTimer>::create();
            clock->start();
            // The counters and finishOne are captured by reference and live in this function's
            // frame, so the callbacks must not run after it returns. The client index, request and
            // clock change with each pass and are therefore copied.
            const auto succeed = [&, c, request, clock](const QPointer<JQNetworkConnect> &connect,
                                                        const QSharedPointer<JQNetworkPackage> &package) {
                const qint64 ms = clock->elapsed();
                QJsonObject event = makeEvent("reply");
                event[QStringLiteral("client")] = c;
                event[QStringLiteral("randomFlag")] = package->randomFlag();
                event[QStringLiteral("action")] = request.action;
                event[QStringLiteral("payload")] = QString::fromUtf8(package->payloadData().left(4096));
                // The comparison is only reported. A reply that does not match still counts as
                // succeeded and leaves the exit code at 0, so a script has to read this field.
                event[QStringLiteral("match")] = replyMatches(request, package->payloadData());
                event[QStringLiteral("bytes")] = request.bytes;
                event[QStringLiteral("ms")] = ms;
                event[QStringLiteral("mbps")] = megabytesPerSecond(request.bytes, ms);
                // What TLS the transfer paid, for a bench to hold a reference to the same.
                const QSslCipher cipher = connect ? connect->sessionCipher() : QSslCipher();
                if (!cipher.isNull()) {
                    event[QStringLiteral("protocol")] = cipher.protocolString();
                    event[QStringLiteral("cipher")] = cipher.name();
                }
                event[QStringLiteral("thread")] = currentThreadId();
                printEvent(event);
                succeeded.fetchAndAddOrdered(1);
                finishOne();
            };
            const auto fail = [&, c, request](const QPointer<JQNetworkConnect> &) {
                QJsonObject event = makeEvent("failed");
                event[QStringLiteral("client")] = c;
                event[QStringLiteral("action")] = request.action;
                event[QStringLiteral("thread")] = currentThreadId();
                printEvent(event);
                // Must come before finishOne(), which reads failed when it handles the last
                // request. The other way round, a failure in last place could end the run with
                // code 0.
                failed.fetchAndAddOrdered(1);
                finishOne();
            };
            const qint32 randomFlag =
                request.filePath.isEmpty()
                    ? clients.at(c)->sendPayloadData(host, port, request.action, request.payload, {}, succeed,
                                                     fail)
                    : clients.at(c)->sendFileData(host, port, request.action, QFileInfo(request.filePath), {},
                                                  succeed, fail);
            // Carries the randomFlag returned by the send call, together with the client index, so
            // that a reader can match later progress and reply lines to this request.
            QJsonObject event = makeEvent("sent");
            event[QStringLiteral("client")] = c;
            event[QStringLiteral("randomFlag")] = randomFlag;
            event[QStringLiteral("bytes")] = request.bytes;
            event[QStringLiteral("sha256")] = request.sha256;
            printEvent(event);
        }
    }

    quitOnTerminationSignals();
    // With nothing to send, as with --repeat 0 and no file, no callback would ever call exit(), so
    // the event loop is not entered at all.
    const int code = total == 0 ? 0 : QCoreApplication::exec();
    QJsonObject done = makeEvent("done");
    done[QStringLiteral("succeeded")] = succeeded.loadAcquire();
    done[QStringLiteral("failed")] = failed.loadAcquire();
    printEvent(done);
    // The clients are declared before the counters and would be destroyed after them at the end of
    // the function. Letting go of them here happens while everything the callbacks refer to still
    // exists. It also puts their release before the last memory reading.
    clients.clear();
    QJsonObject exitEvent = makeEvent("exit");
    exitEvent[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(exitEvent);
    return code;
}

// Both registrars are namespace-scope objects, so their constructors hand over the command name,
// help text and function during static initialization, with no call from elsewhere in this code.
const ProbeCommandRegistrar serveRegistrar("serve", "answer requests with the SHA-256 of what arrived",
                                           runServe);
const ProbeCommandRegistrar sendRegistrar("send", "send one request and print the reply", runSend);

} // namespace
} // namespace probe
