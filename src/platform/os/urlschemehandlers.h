#pragma once
#include <QString>

// Which program the desktop opens a URL scheme with.
class UrlSchemeHandlers
{
public:
    virtual ~UrlSchemeHandlers() = default;
    // The program file of the scheme's default handler; empty when none is registered or its
    // entry names no program.
    virtual QString handlerProgram(const QString &scheme) = 0;
};
