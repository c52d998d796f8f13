// peerholder <id>: takes the id, prints "listening", then "received <chars> <text>" per message.
// peerholder <id> --end-unanswered: takes the id as a first instance would, and ends without an
// answer once a message arrives, letting go of the id first (an instance whose session was ending).
#include "app/qtlocalpeer.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cstdio>

namespace
{
int endUnanswered(QCoreApplication &app, const QtLocalPeer &paths)
{
    QLockFile lock(paths.lockFilePath());
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        std::puts("client");
        return 1;
    }
    QLocalServer::removeServer(paths.socketPath());
    QLocalServer server;
    if (!server.listen(paths.socketPath()))
        return 2;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket *socket = server.nextPendingConnection();
        auto end = [&, socket] {
            // The id goes before the connection does, as when a first instance is torn down.
            lock.unlock();
            socket->abort();
            std::puts("ended");
            std::fflush(stdout);
            app.quit();
        };
        QObject::connect(socket, &QLocalSocket::readyRead, end);
        if (socket->bytesAvailable() > 0)
            end();
    });
    std::puts("listening");
    std::fflush(stdout);
    return app.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QtLocalPeer peer(nullptr, QString::fromUtf8(argv[1]));
    if (argc > 2 && qstrcmp(argv[2], "--end-unanswered") == 0)
        return endUnanswered(app, peer);
    if (peer.isClient()) {
        std::puts("client");
        return 1;
    }
    QObject::connect(&peer, &QtLocalPeer::messageReceived, [](const QString &message) {
        std::printf("received %d %s\n", int(message.size()), message.left(40).toUtf8().constData());
        std::fflush(stdout);
    });
    std::puts("listening");
    std::fflush(stdout);
    return app.exec();
}
