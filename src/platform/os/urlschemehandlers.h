#pragma once
#include <QString>

#include <functional>

class QObject;

// Which program the desktop opens a URL scheme with.
class UrlSchemeHandlers
{
public:
    virtual ~UrlSchemeHandlers() = default;
    // The program file of the scheme's default handler; empty when none is registered or its
    // entry names no program. May wait for a child process: not for the window's thread.
    virtual QString handlerProgram(const QString &scheme) = 0;
    // The same answer, handed to done on context's thread without waiting there; done is not
    // called once context is gone. The default answers at once through handlerProgram.
    virtual void queryHandlerProgram(const QString &scheme, QObject *context,
                                     std::function<void(const QString &program)> done)
    {
        Q_UNUSED(context)
        done(handlerProgram(scheme));
    }
};
