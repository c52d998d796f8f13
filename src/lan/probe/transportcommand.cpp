// serve / send over one JQNetworkConnect per socket, and the --raw reference over plain sockets.
#include "probecommand.h"
#include "probesettings.h"
#include "probeutil.h"

#include "lan/network/jqnetworkconnect.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QTcpServer>
#include <QTimer>
#include <QtEndian>

namespace probe
{
namespace
{

void runOnMainThread(const std::function<void()> &task)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), task, Qt::QueuedConnection);
}

class DescriptorServer : public QTcpServer
{
public:
    std::function<void(qintptr)> onDescriptor;

protected:
    void incomingConnection(qintptr socketDescriptor) override { onDescriptor(socketDescriptor); }
};

QJsonObject progressEvent(const char *name, qint32 randomFlag, qint64 index, qint64 current, qint64 total)
{
    QJsonObject event = makeEvent(name);
    event[QStringLiteral("randomFlag")] = randomFlag;
    event[QStringLiteral("index")] = index;
    event[QStringLiteral("current")] = current;
    event[QStringLiteral("total")] = total;
    return event;
}

// ------------------------------------------------------------------------------------------------
// --raw: the same bytes over a plain socket (8-byte little-endian length, then the data; the reply
// is one line), the reference the benchmark compares the transport with.

int runRawServe(const QString &host, quint16 port, const QString &receiveDir, bool hash)
{
    QTcpServer server;
    int counter = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&]() {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            struct State {
                qint64 expected = -1;
                qint64 received = 0;
                QFile file;
                QCryptographicHash hash{QCryptographicHash::Sha256};
                QElapsedTimer clock;
            };
            auto state = QSharedPointer<State>::create();
            state->file.setFileName(QStringLiteral("%1/raw-%2").arg(receiveDir).arg(++counter));
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, state, hash]() {
                if (state->expected < 0) {
                    if (socket->bytesAvailable() < 8) {
                        return;
                    }
                    char prefix[8];
                    socket->read(prefix, 8);
                    state->expected = qFromLittleEndian<qint64>(prefix);
                    state->clock.start();
                    if (!state->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                        socket->abort();
                        return;
                    }
                }
                const QByteArray data = socket->read(state->expected - state->received);
                state->received += data.size();
                state->file.write(data);
                if (hash) {
                    state->hash.addData(data);
                }
                if (state->received == state->expected) {
                    state->file.close();
                    const QString digest =
                        hash ? QString::fromLatin1(state->hash.result().toHex()) : QString();
                    QJsonObject event = makeEvent("received");
                    event[QStringLiteral("kind")] = QStringLiteral("raw");
                    event[QStringLiteral("bytes")] = state->received;
                    event[QStringLiteral("sha256")] = digest;
                    event[QStringLiteral("path")] = state->file.fileName();
                    event[QStringLiteral("ms")] = state->clock.elapsed();
                    printEvent(event);
                    socket->write(digest.toLatin1() + '\n');
                }
            });
        }
    });
    if (!server.listen(QHostAddress(host), port)) {
        return usageError(QStringLiteral("cannot listen: ") + server.errorString());
    }
    QJsonObject listening = makeEvent("listening");
    listening[QStringLiteral("port")] = server.serverPort();
    listening[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(listening);
    return QCoreApplication::exec();
}

int runRawSend(const QString &host, quint16 port, const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return usageError(QStringLiteral("cannot open ") + filePath);
    }
    QTcpSocket socket;
    QElapsedTimer clock;
    QByteArray reply;
    constexpr qint64 chunk = 1024 * 1024;
    auto pump = [&]() {
        while (!file.atEnd() && socket.bytesToWrite() < 4 * chunk) {
            socket.write(file.read(chunk));
        }
    };
    QObject::connect(&socket, &QTcpSocket::connected, [&]() {
        clock.start();
        char prefix[8];
        qToLittleEndian<qint64>(file.size(), prefix);
        socket.write(prefix, 8);
        pump();
    });
    QObject::connect(&socket, &QTcpSocket::bytesWritten, pump);
    QObject::connect(&socket, &QTcpSocket::readyRead, [&]() {
        reply += socket.readAll();
        if (reply.endsWith('\n')) {
            const qint64 ms = clock.elapsed();
            QJsonObject event = makeEvent("reply");
            event[QStringLiteral("payload")] = QString::fromLatin1(reply.trimmed());
            event[QStringLiteral("bytes")] = file.size();
            event[QStringLiteral("ms")] = ms;
            event[QStringLiteral("mbps")] = megabytesPerSecond(file.size(), ms);
            printEvent(event);
            QCoreApplication::exit(0);
        }
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, [&]() {
        QJsonObject event = makeEvent("failed");
        event[QStringLiteral("message")] = socket.errorString();
        printEvent(event);
        QCoreApplication::exit(1);
    });
    socket.connectToHost(host, port);
    return QCoreApplication::exec();
}

// ------------------------------------------------------------------------------------------------

struct Common {
    QSharedPointer<JQNetworkConnectSettings> settings = QSharedPointer<JQNetworkConnectSettings>::create();
    QHash<qint32, QElapsedTimer> clocks;
};

void reportProgress(const QSharedPointer<JQNetworkConnectSettings> &settings,
                    QHash<qint32, QElapsedTimer> *clocks)
{
    settings->packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const qint32 &randomFlag,
                                          const qint64 &index, const qint64 &current, const qint64 &total) {
        printEvent(progressEvent("sending", randomFlag, index, current, total));
    };
    settings->packageReceivingCallback = [clocks](const QPointer<JQNetworkConnect> &,
                                                  const qint32 &randomFlag, const qint64 &index,
                                                  const qint64 &current, const qint64 &total) {
        if (!clocks->contains(randomFlag)) {
            (*clocks)[randomFlag].start();
        }
        printEvent(progressEvent("receiving", randomFlag, index, current, total));
    };
}

int runServe(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("listen"), QStringLiteral("HOST:PORT to listen on (port 0: any)"),
                      QStringLiteral("address")});
    parser.addOption(
        {QStringLiteral("receive-dir"), QStringLiteral("folder for received files"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("raw"), QStringLiteral("plain TCP reference instead of the transport")});
    parser.addOption({QStringLiteral("no-hash"), QStringLiteral("reply without hashing (benchmark)")});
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
    if (parser.isSet(QStringLiteral("raw"))) {
        if (receiveDir.isEmpty()) {
            return usageError(QStringLiteral("serve --raw needs --receive-dir"));
        }
        return runRawServe(host, port, receiveDir, hash);
    }

    Common common;
    auto &settings = common.settings;
    settings->randomFlagMinimum = 1000000000;
    settings->randomFlagMaximum = 1999999999;
    settings->fileTransferEnabled = true;
    QString error;
    if (!applyConnectSettingsOptions(parser, *settings, &error)) {
        return usageError(error);
    }
    if (!receiveDir.isEmpty()) {
        settings->setFilePathProviderToDir(QDir(receiveDir));
    }

    QHash<JQNetworkConnect *, QSharedPointer<JQNetworkConnect>> connections;
    reportProgress(settings, &common.clocks);
    settings->connectToHostSucceedCallback = [](const QPointer<JQNetworkConnect> &) {
        QJsonObject event = makeEvent("accepted");
        event[QStringLiteral("thread")] = currentThreadId();
        printEvent(event);
    };
    settings->remoteHostClosedCallback = [](const QPointer<JQNetworkConnect> &) {
        printEvent(makeEvent("remoteClosed"));
    };
    settings->readyToDeleteCallback = [&connections](const QPointer<JQNetworkConnect> &connect) {
        QJsonObject event = makeEvent("closed");
        event[QStringLiteral("vmHWMKiB")] = peakRssKiB();
        printEvent(event);
        // Deleted once the connection's own call chain has returned.
        const auto reference = connections.take(connect.data());
        QTimer::singleShot(0, [reference]() {});
    };
    settings->packageReceivedCallback = [&common, hash](const QPointer<JQNetworkConnect> &connect,
                                                        const QSharedPointer<JQNetworkPackage> &package) {
        const bool isFile = package->packageFlag() == JQNetworkPackage::FileTransport;
        const qint64 bytes = isFile ? package->fileSize() : package->payloadData().size();
        QString digest;
        if (hash) {
            digest = isFile ? sha256OfFile(package->localFilePath()) : sha256Hex(package->payloadData());
        }
        const qint64 ms = common.clocks.contains(package->randomFlag())
                              ? common.clocks.take(package->randomFlag()).elapsed()
                              : 0;
        QJsonObject event = makeEvent("received");
        event[QStringLiteral("randomFlag")] = package->randomFlag();
        event[QStringLiteral("kind")] = isFile ? QStringLiteral("file") : QStringLiteral("payload");
        event[QStringLiteral("action")] = package->targetActionFlag();
        event[QStringLiteral("bytes")] = bytes;
        event[QStringLiteral("sha256")] = digest;
        event[QStringLiteral("ms")] = ms;
        event[QStringLiteral("mbps")] = megabytesPerSecond(bytes, ms);
        if (isFile) {
            event[QStringLiteral("path")] = package->localFilePath();
        }
        printEvent(event);
        if (connect) {
            connect->replyPayloadData(package->randomFlag(),
                                      hash ? digest.toLatin1() : QByteArray::number(bytes), {});
        }
    };

    DescriptorServer server;
    server.onDescriptor = [&](qintptr descriptor) {
        JQNetworkConnect::createConnect(
            [&connections](const QSharedPointer<JQNetworkConnect> &connect) {
                connections.insert(connect.data(), connect);
            },
            runOnMainThread, settings, descriptor);
    };
    if (!server.listen(QHostAddress(host), port)) {
        return usageError(QStringLiteral("cannot listen: ") + server.errorString());
    }
    QJsonObject listening = makeEvent("listening");
    listening[QStringLiteral("port")] = server.serverPort();
    listening[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(listening);
    quitOnTerminationSignals();
    const int code = QCoreApplication::exec();
    connections.clear();
    QJsonObject exitEvent = makeEvent("exit");
    exitEvent[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(exitEvent);
    return code;
}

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
    parser.addOption({QStringLiteral("file"), QStringLiteral("send a file"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("action"), QStringLiteral("targetActionFlag of the request"),
                      QStringLiteral("name"), QStringLiteral("probe")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("seed of the pseudo-random payload"),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("raw"), QStringLiteral("plain TCP reference instead of the transport")});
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
        if (filePath.isEmpty()) {
            return usageError(QStringLiteral("send --raw needs --file"));
        }
        return runRawSend(host, port, filePath);
    }

    QByteArray payload;
    if (parser.isSet(QStringLiteral("payload-bytes"))) {
        payload = randomBytes(parser.value(QStringLiteral("payload-bytes")).toLongLong(),
                              parser.value(QStringLiteral("seed")).toULongLong());
    } else if (parser.isSet(QStringLiteral("payload-zeros"))) {
        payload = QByteArray(parser.value(QStringLiteral("payload-zeros")).toInt(), '\0');
    } else if (parser.isSet(QStringLiteral("payload-file"))) {
        QFile file(parser.value(QStringLiteral("payload-file")));
        if (!file.open(QIODevice::ReadOnly)) {
            return usageError(QStringLiteral("cannot read the payload file"));
        }
        payload = file.readAll();
    }
    const QString action = parser.value(QStringLiteral("action"));

    Common common;
    auto &settings = common.settings;
    settings->randomFlagMinimum = 1;
    settings->randomFlagMaximum = 999999999;
    QString error;
    if (!applyConnectSettingsOptions(parser, *settings, &error)) {
        return usageError(error);
    }

    QSharedPointer<JQNetworkConnect> connection;
    QElapsedTimer clock;
    const qint64 sentBytes = filePath.isEmpty() ? payload.size() : QFileInfo(filePath).size();
    // Hashed before connecting: work inside the connect callback would count as connect time.
    const QString sentSha256 = filePath.isEmpty() ? sha256Hex(payload) : sha256OfFile(filePath);
    reportProgress(settings, &common.clocks);

    const JQNetworkSucceedCallback succeed = [&](const QPointer<JQNetworkConnect> &,
                                                 const QSharedPointer<JQNetworkPackage> &package) {
        const qint64 ms = clock.elapsed();
        QJsonObject event = makeEvent("reply");
        event[QStringLiteral("randomFlag")] = package->randomFlag();
        event[QStringLiteral("payload")] = QString::fromUtf8(package->payloadData().left(4096));
        event[QStringLiteral("bytes")] = sentBytes;
        event[QStringLiteral("ms")] = ms;
        event[QStringLiteral("mbps")] = megabytesPerSecond(sentBytes, ms);
        event[QStringLiteral("thread")] = currentThreadId();
        printEvent(event);
        QCoreApplication::exit(0);
    };
    const JQNetworkFailCallback fail = [](const QPointer<JQNetworkConnect> &) {
        QJsonObject event = makeEvent("failed");
        event[QStringLiteral("thread")] = currentThreadId();
        printEvent(event);
        QCoreApplication::exit(1);
    };

    settings->waitReplyPackageSucceedCallback =
        [](const QPointer<JQNetworkConnect> &connect, const QSharedPointer<JQNetworkPackage> &package,
           const JQNetworkSucceedCallback &callback) { callback(connect, package); };
    settings->waitReplyPackageFailCallback = [](const QPointer<JQNetworkConnect> &connect,
                                                const JQNetworkFailCallback &callback) { callback(connect); };
    auto connectFailed = [](const QPointer<JQNetworkConnect> &) {
        printEvent(makeEvent("connectFailed"));
        QCoreApplication::exit(1);
    };
    settings->connectToHostErrorCallback = connectFailed;
    settings->connectToHostTimeoutCallback = connectFailed;
    settings->remoteHostClosedCallback = [](const QPointer<JQNetworkConnect> &) {
        printEvent(makeEvent("remoteClosed"));
    };
    settings->readyToDeleteCallback = [](const QPointer<JQNetworkConnect> &) {
        printEvent(makeEvent("closed"));
    };
    settings->packageReceivedCallback = [](const QPointer<JQNetworkConnect> &,
                                           const QSharedPointer<JQNetworkPackage> &package) {
        QJsonObject event = makeEvent("request");
        event[QStringLiteral("randomFlag")] = package->randomFlag();
        event[QStringLiteral("action")] = package->targetActionFlag();
        printEvent(event);
    };
    settings->connectToHostSucceedCallback = [&](const QPointer<JQNetworkConnect> &connect) {
        printEvent(makeEvent("connected"));
        clock.start();
        const qint32 randomFlag = filePath.isEmpty()
                                      ? connect->sendPayloadData(action, payload, {}, succeed, fail)
                                      : connect->sendFileData(action, QFileInfo(filePath), {}, succeed, fail);
        QJsonObject event = makeEvent("sent");
        event[QStringLiteral("randomFlag")] = randomFlag;
        event[QStringLiteral("bytes")] = sentBytes;
        event[QStringLiteral("sha256")] = sentSha256;
        printEvent(event);
        if (randomFlag == 0) {
            QCoreApplication::exit(1);
        }
    };

    JQNetworkConnect::createConnect(
        [&connection](const QSharedPointer<JQNetworkConnect> &connect) { connection = connect; },
        runOnMainThread, settings, host, port);
    const int code = QCoreApplication::exec();
    connection.clear();
    QJsonObject exitEvent = makeEvent("exit");
    exitEvent[QStringLiteral("vmHWMKiB")] = peakRssKiB();
    printEvent(exitEvent);
    return code;
}

const ProbeCommandRegistrar serveRegistrar("serve", "answer requests with the SHA-256 of what arrived",
                                           runServe);
const ProbeCommandRegistrar sendRegistrar("send", "send one request and print the reply", runSend);

} // namespace
} // namespace probe
