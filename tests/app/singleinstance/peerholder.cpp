// peerholder <id>: takes the id, prints "listening", then "received <chars> <text>" per message.
#include "app/qtlocalpeer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QtLocalPeer peer(nullptr, QString::fromUtf8(argv[1]));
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
