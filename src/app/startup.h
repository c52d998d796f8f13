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
