#include "platform/os/pointermotionsourcex11.h"

#include "platform/os/oslog.h"

#include <QMutexLocker>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xrandr.h>

namespace
{
Display *openDisplay(const QByteArray &name)
{
    return XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
}

QPoint queryPointer(Display *display)
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY,
                       &mask))
        return {};
    return QPoint(static_cast<qint16>(rootX), static_cast<qint16>(rootY));
}
} // namespace

// The installation: a connection and its notifier, living on the installing thread.
class PointerMotionSourceX11::Listener : public QObject
{
public:
    Listener(Display *display, int xiOpcode, int randrEventBase, MoveCallback onMove,
             MonitorsChanged onMonitorsChanged)
        : m_display(display), m_xiOpcode(xiOpcode), m_randrEventBase(randrEventBase),
          m_onMove(std::move(onMove)), m_onMonitorsChanged(std::move(onMonitorsChanged))
    {
        m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { drain(); });
        // Events may already wait in Xlib's queue, where the notifier cannot see them.
        drain();
    }
    ~Listener() override
    {
        delete m_notifier;
        XCloseDisplay(m_display);
    }

    Display *display() const { return m_display; }
    QPoint last() const { return m_last; }
    bool hasLast() const { return m_hasLast; }

private:
    void drain()
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.xcookie.type == GenericEvent && event.xcookie.extension == m_xiOpcode) {
                const bool motion = event.xcookie.evtype == XI_RawMotion;
                if (XGetEventData(m_display, &event.xcookie))
                    XFreeEventData(m_display, &event.xcookie);
                if (motion) {
                    m_last = queryPointer(m_display);
                    m_hasLast = true;
                    if (m_onMove)
                        m_onMove(static_cast<qint16>(m_last.x()), static_cast<qint16>(m_last.y()));
                }
            } else if ((m_randrEventBase >= 0 && event.type >= m_randrEventBase &&
                        event.type < m_randrEventBase + RRNumberEvents) ||
                       (event.type == ConfigureNotify &&
                        event.xconfigure.window == DefaultRootWindow(m_display))) {
                // A monitor set or deleted (`xrandr --setmonitor`) comes only as the root's
                // ConfigureNotify: no output or CRTC changed.
                XRRUpdateConfiguration(&event);
                if (m_onMonitorsChanged)
                    m_onMonitorsChanged();
            }
        }
    }

    Display *m_display;
    int m_xiOpcode;
    int m_randrEventBase;
    MoveCallback m_onMove;
    MonitorsChanged m_onMonitorsChanged;
    QSocketNotifier *m_notifier = nullptr;
    QPoint m_last;
    bool m_hasLast = false;
};

PointerMotionSourceX11::PointerMotionSourceX11(const QByteArray &displayName) : m_displayName(displayName) {}

PointerMotionSourceX11::~PointerMotionSourceX11()
{
    uninstall();
}

bool PointerMotionSourceX11::sessionHasX11(const QByteArray &displayName)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return false;
    return !displayName.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool PointerMotionSourceX11::install(MoveCallback onMove, MonitorsChanged onMonitorsChanged)
{
    uninstall();
    if (!sessionHasX11(m_displayName)) {
        qCInfo(lcOs).noquote() << "PointerMotionSourceX11::install no X11 session (Wayland or no display): "
                                  "the screen edges cannot be watched";
        qCInfo(lcOs).noquote() << "Windows Hook failed to install";
        return false;
    }
    Display *display = openDisplay(m_displayName);
    if (!display) {
        qCInfo(lcOs).noquote() << "PointerMotionSourceX11::install cannot open the X display"
                               << (m_displayName.isEmpty() ? qgetenv("DISPLAY") : m_displayName);
        qCInfo(lcOs).noquote() << "Windows Hook failed to install";
        return false;
    }
    int xiOpcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    int major = 2;
    int minor = 1; // raw events reach the root window whoever grabs the pointer since 2.1
    if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1)) {
        qCInfo(lcOs).noquote() << "PointerMotionSourceX11::install the X server has no XInput 2.1";
        qCInfo(lcOs).noquote() << "Windows Hook failed to install";
        XCloseDisplay(display);
        return false;
    }
    const Window root = DefaultRootWindow(display);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof(bits);
    mask.mask = bits;
    XISelectEvents(display, root, &mask, 1);

    int randrEventBase = -1;
    int randrErrorBase = 0;
    if (XRRQueryExtension(display, &randrEventBase, &randrErrorBase))
        XRRSelectInput(display, root,
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    else
        randrEventBase = -1;
    XSelectInput(display, root, StructureNotifyMask);
    XFlush(display);

    auto *listener =
        new Listener(display, xiOpcode, randrEventBase, std::move(onMove), std::move(onMonitorsChanged));
    QMutexLocker lock(&m_mutex);
    m_listener = listener;
    return true;
}

void PointerMotionSourceX11::uninstall()
{
    QMutexLocker lock(&m_mutex);
    Listener *listener = m_listener.data();
    m_listener.clear();
    if (!listener)
        return;
    // The connection belongs to the installing thread; it closes there.
    if (listener->thread() == QThread::currentThread())
        delete listener;
    else
        listener->deleteLater();
}

bool PointerMotionSourceX11::isInstalled() const
{
    QMutexLocker lock(&m_mutex);
    return !m_listener.isNull();
}

QPoint PointerMotionSourceX11::cursor()
{
    {
        QMutexLocker lock(&m_mutex);
        // The move just reported already read the position; asking again costs a round trip.
        if (m_listener && m_listener->thread() == QThread::currentThread() && m_listener->hasLast())
            return m_listener->last();
    }
    if (!sessionHasX11(m_displayName))
        return {};
    Display *display = openDisplay(m_displayName);
    if (!display)
        return {};
    const QPoint position = queryPointer(display);
    XCloseDisplay(display);
    return position;
}

QVector<PointerMonitor> PointerMotionSourceX11::monitors()
{
    QVector<PointerMonitor> out;
    if (!sessionHasX11(m_displayName))
        return out;
    Display *display = openDisplay(m_displayName);
    if (!display)
        return out;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    const bool randr15 = XRRQueryExtension(display, &eventBase, &errorBase) &&
                         XRRQueryVersion(display, &major, &minor) &&
                         (major > 1 || (major == 1 && minor >= 5));
    if (randr15) {
        int count = 0;
        XRRMonitorInfo *monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
        for (int i = 0; monitors && i < count; ++i) {
            PointerMonitor m;
            if (char *name = XGetAtomName(display, monitors[i].name)) {
                m.name = QString::fromLocal8Bit(name);
                XFree(name);
            }
            m.left = monitors[i].x;
            m.top = monitors[i].y;
            m.right = monitors[i].x + monitors[i].width;
            m.bottom = monitors[i].y + monitors[i].height;
            m.primary = monitors[i].primary;
            out.append(m);
        }
        if (monitors)
            XRRFreeMonitors(monitors);
    }
    if (out.isEmpty()) {
        // Without RandR the screen is one monitor.
        const int screen = DefaultScreen(display);
        PointerMonitor m;
        m.name = QStringLiteral("screen");
        m.right = DisplayWidth(display, screen);
        m.bottom = DisplayHeight(display, screen);
        m.primary = true;
        out.append(m);
    }
    XCloseDisplay(display);
    return out;
}
