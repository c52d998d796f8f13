#pragma once
#include "platform/os/urlschemehandlers.h"

#include <QProcessEnvironment>
#include <QStringList>

// The freedesktop way: xdg-mime names the handler's desktop entry, its Exec line names the program.
class UrlSchemeHandlersLinux : public UrlSchemeHandlers
{
public:
    QString handlerProgram(const QString &scheme) override;
    // xdg-mime runs as an asynchronous child of context, killed after the query's time-out.
    void queryHandlerProgram(const QString &scheme, QObject *context,
                             std::function<void(const QString &program)> done) override;

    // The environment for xdg-mime: where no session bus runs, one that names none, so that no
    // D-Bus daemon is autolaunched for a query and left running after we exit.
    static QProcessEnvironment queryEnvironment(const QProcessEnvironment &system);

    // The program of a desktop entry's Exec value: its first argument, unquoted as the Desktop
    // Entry rules say, looked up on PATH when it has no "/". Empty when there is none.
    static QString programOfExec(const QString &exec);
    // The Exec value of the [Desktop Entry] group of that file; empty when absent.
    static QString execOfDesktopFile(const QString &path);
    // The desktop file of that id in the XDG data folders ("applications/<id>"); empty when none.
    static QString findDesktopFile(const QString &desktopId);
};
