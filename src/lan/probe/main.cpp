#include "probecommand.h"

#include "core/allocator.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // As the program does: the transfers measured here allocate as they do there.
    Allocator::keepLargeBlocks();
    // The clipboard commands work on the desktop's clipboard; every other command needs no screen.
    const bool needsGui = argc > 1 && (qstrcmp(argv[1], "clipboard") == 0 ||
                                       qstrcmp(argv[1], "session") == 0 || qstrcmp(argv[1], "transfer") == 0);
    std::unique_ptr<QCoreApplication> app(needsGui ? new QGuiApplication(argc, argv)
                                                   : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("orvane-lanprobe"));
    return probe::dispatch(QCoreApplication::arguments());
}
