#pragma once
#include <QObject>

class ConfigEngine;

// What the layers below the window read of the view they publish into: its settings store and the
// login state. The main window provides it; a plain QQuickView has none of it.
class ViewState
{
public:
    virtual ~ViewState() = default;
    virtual ConfigEngine *configEngine() const = 0;
    virtual bool loginSuccess() const = 0;
    virtual int permission() const = 0;
};

// The state of a view; null for a view without one.
inline ViewState *viewStateOf(QObject *view)
{
    return dynamic_cast<ViewState *>(view);
}
