#include "probecommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-lanprobe"));
    return probe::dispatch(QCoreApplication::arguments());
}
