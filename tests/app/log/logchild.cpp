// Logs from a second thread without pause while the main thread logs a fatal message.
#include "core/filelog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <atomic>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication app(argc, argv);
    if (!installLogHandler())
        return 2;

    std::atomic<bool> started{false};
    QThread *chatter = QThread::create([&started] {
        for (int i = 0;; ++i) {
            qInfo() << "chatter" << i;
            started = true;
        }
    });
    chatter->start();
    while (!started)
        QThread::yieldCurrentThread();
    qFatal("fatal from the main thread");
    return 0;
}
