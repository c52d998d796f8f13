#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class Clock;
class QQuickWindow;
class QScreen;
class ViewHandler;

namespace Startup
{

// The single-instance message that brings the running instance's window back.
inline const char showFirstWindowMessage[] = "Show first window.";

// True when an argument (the program path not included) contains "-mini": start hidden in the tray.
bool isHiddenStart(const QStringList &arguments);

// Without HOME, Qt puts every setting below "/" (or, as another user, nowhere it may write); HOME is
// taken from the user's account then. accountHome answers the account's home folder (empty: the
// system's user database). Returns the line to log (empty when HOME was set), or sets *error to the
// line for the user when the account names no existing home folder either. Call before anything
// reads a standard location.
QString ensureHome(QString *error, const std::function<QByteArray()> &accountHome = {});

// Qt's xcb layer aborts the process when no X server answers (exit code 134 and a note about
// reinstalling the application). Returns the one line to print instead, naming DISPLAY, or empty when
// Qt will not use X11 or a server answers. Call before the application object exists.
QString displayProblem(const QStringList &arguments);

// When the X connection breaks (its server ended, as at log-out) Qt's xcb layer ends the process
// with exit(1) from inside the event loop: there is no way back into it. The first warning on the
// window's thread once the application's connection is broken (Qt's own "connection broke" line
// precedes that exit) writes what flush holds and ends the process at once, so no exit handler runs
// while the program's threads still work. A write into the closed connection fails instead of
// ending the process by SIGPIPE. Call once the log is installed.
void endOnLostDisplay(std::function<void()> flush);

// Under Wayland the frameless window and its placement need X11 (XWayland); call before the
// application object exists.
void preferX11UnderWayland();

// The GL driver's shader disk cache writes through a file mapping: on a full or read-only disk the
// first write kills the process (SIGBUS). When a real write into the cache folder fails, or the disk
// has too little room left, this switches the disk caches of the driver and of Qt off. Call before
// the application object exists; returns the line to log (empty when the cache stays on).
QString guardShaderCache();

// Whether the GPU devices folder (/dev/dri) offers no render node, so GL could only be emulated on the
// CPU.
bool lacksGpuRenderNode(const QString &deviceFolder = QStringLiteral("/dev/dri"));

// Without a GPU, GL is emulated on the CPU (llvmpipe): its compiler and buffers cost the window tens of
// megabytes and its start tens of milliseconds, for flat pages that Qt Quick's own software renderer
// draws as well. Chooses that renderer then, unless QT_QUICK_BACKEND decides. Call before the
// application object exists; returns the line to log (empty when Qt's default stays).
QString chooseSceneGraphBackend();

// Qt's network access managers have its bearer plugins scan the network interfaces every 10 s, for an
// online state nothing here reads: an idle program would wake for it. Call before the application
// object exists.
void stopBearerPolling();

// Removes what interrupted writes and set-aside copies left in our folders (AtomicFile::sweepLitter).
// Call once the log is installed, before the settings are read.
void sweepLitter();

// The end of the session (SIGTERM, SIGHUP) and Ctrl+C (SIGINT) quit the event loop like the tray's
// Quit does, so what the program holds in memory is written before it ends. Call once the
// application object exists.
void quitOnTerminationSignals();

// Runs work once the window has shown its first frame, so what the window does not need to draw it
// (the tray icon, the window icon) does not hold that frame back; at once when the window is hidden
// or minimised (a start in the tray has no frame), and after latestMs at the latest.
void afterFirstFrame(QQuickWindow *window, Clock &clock, std::function<void()> work, int latestMs = 1000);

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
