#pragma once
#include "platform/os/urlschemehandlers.h"

#include <QStringList>

// The freedesktop way: xdg-mime names the handler's desktop entry, its Exec line names the program.
class UrlSchemeHandlersLinux : public UrlSchemeHandlers
{
public:
    QString handlerProgram(const QString &scheme) override;

    // The program of a desktop entry's Exec value: its first argument, unquoted as the Desktop
    // Entry rules say, looked up on PATH when it has no "/". Empty when there is none.
    static QString programOfExec(const QString &exec);
    // The Exec value of the [Desktop Entry] group of that file; empty when absent.
    static QString execOfDesktopFile(const QString &path);
    // The desktop file of that id in the XDG data folders ("applications/<id>"); empty when none.
    static QString findDesktopFile(const QString &desktopId);
};
