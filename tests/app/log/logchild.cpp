// Logs from a second thread without pause while the main thread logs a fatal message; with the argument
// "start", only installs the log as the program's start does, writes one line and ends.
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
    if (app.arguments().contains(QStringLiteral("start"))) {
        qInfo() << "started";
        return 0;
    }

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
