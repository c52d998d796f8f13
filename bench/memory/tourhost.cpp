// The window as main() builds it, driven by the page tour: at home it says "home"; a line on its
// input makes it open every page of every device and every overlay, go home and say "toured". In
// between it idles in its event loop, to be measured from outside.
#include "app/qmlregistrations.h"
#include "app/startup.h"
#include "core/allocator.h"
#include "core/buildconstants.h"
#include "pagetour.h"
#include "platform/tolvodevice/virtualdevices.h"

#include <QApplication>
#include <QQuickItem>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    Allocator::keepLargeBlocks();
    Startup::stopBearerPolling();
    Startup::chooseSceneGraphBackend();
    QCoreApplication::setOrganizationName(QStringLiteral(AppCompanyName));
    QCoreApplication::setApplicationName(QStringLiteral(AppProductName));
    QApplication app(argc, argv);
    PageTour tour(QString{});
    if (!tour.start()) {
        std::fprintf(stderr, "tour host: %s\n", qPrintable(tour.error()));
        return 1;
    }
    // The tour's start keeps every device call in memory for the tests that read them; the
    // application keeps none, and the copy grew with every tour.
    VirtualDevices::keepJournal(false);
    std::printf("home\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            app.quit();
            return;
        }
        int visited = 0;
        const QVector<TourStop> stops = tour.discover();
        for (const TourStop &stop : stops) {
            if (tour.visit(stop))
                ++visited;
            else
                std::fprintf(stderr, "tour host: %s: %s\n", qPrintable(stop.name), qPrintable(tour.error()));
        }
        if (!tour.goHome()) {
            std::fprintf(stderr, "tour host: %s\n", qPrintable(tour.error()));
            app.exit(1);
            return;
        }
        std::printf("toured %d of %d\n", visited, int(stops.size()));
        std::fflush(stdout);
    });
    return app.exec();
}
