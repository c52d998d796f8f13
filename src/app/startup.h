#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

class QScreen;
class ViewHandler;

namespace Startup
{

// The single-instance message that brings the running instance's window back.
inline const char showFirstWindowMessage[] = "Show first window.";

// True when an argument (the program path not included) contains "-mini": start hidden in the tray.
bool isHiddenStart(const QStringList &arguments);

// Under Wayland the frameless window and its placement need X11 (XWayland); call before the
// application object exists.
void preferX11UnderWayland();

// Brings the window back when a second start asks for it and it is minimised or hidden.
// Returns true when it showed the window.
bool showOnHandOver(ViewHandler *view, const QString &message);

} // namespace Startup

// Keeps the view's scale at the logical DPI / 96 of the screen it is on, following it to other
// screens; a DPI change of a screen the window has left has no effect.
class ScreenScaleBinding : public QObject
{
    Q_OBJECT
public:
    explicit ScreenScaleBinding(ViewHandler *view);

private:
    void track(QScreen *screen);

    ViewHandler *m_view;
    QPointer<QScreen> m_screen;
};
