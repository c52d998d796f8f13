#include "platform/os/globalinputhookx11.h"

#include "platform/os/oslog.h"
#include "platform/os/x11keymap.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

namespace
{
// X core event numbers (X.h spells them as macros that clash with Qt's names).
constexpr int kKeyPress = 2;
constexpr int kKeyRelease = 3;
constexpr int kButtonPress = 4;
constexpr int kButtonRelease = 5;

// X buttons 1, 3, 2, 8, 9 as left, right, middle, back, forward; the wheel (4 to 7) is not a button here.
int buttonCode(int xButton)
{
    switch (xButton) {
    case 1:
        return 1;
    case 3:
        return 2;
    case 2:
        return 4;
    case 8:
        return 8;
    case 9:
        return 16;
    default:
        return 0;
    }
}

bool onWayland()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) ==
               0;
}

void recordCallback(XPointer closure, XRecordInterceptData *data)
{
    auto *hook = reinterpret_cast<GlobalInputHookX11 *>(closure);
    if (data->category == XRecordFromServer && data->data_len > 0 && data->data) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(data->data);
        hook->handleEvent(bytes[0] & 0x7F, bytes[1]);
    }
    XRecordFreeData(data);
}
} // namespace

struct GlobalInputHookX11::Connection {
    Display *control = nullptr;
    Display *data = nullptr;
    XRecordContext context = 0;
    QSocketNotifier *notifier = nullptr;

    ~Connection()
    {
        delete notifier;
        if (control && context) {
            XRecordDisableContext(control, context);
            XRecordFreeContext(control, context);
            XSync(control, False);
        }
        if (data)
            XCloseDisplay(data);
        if (control)
            XCloseDisplay(control);
    }
};

GlobalInputHookX11::GlobalInputHookX11(const QByteArray &displayName, QObject *parent)
    : GlobalInputHook(parent), m_displayName(displayName)
{
}

const char *GlobalInputHookX11::displayName() const
{
    return m_displayName.isEmpty() ? nullptr : m_displayName.constData();
}

GlobalInputHookX11::~GlobalInputHookX11()
{
    remove();
}

bool GlobalInputHookX11::isAvailable(QString *reason) const
{
    if (m_connection)
        return true;
    const auto say = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (m_displayName.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return say(QStringLiteral("no X display (DISPLAY is not set)"));
    Display *display = XOpenDisplay(displayName());
    if (!display)
        return say(QStringLiteral("the X display %1 cannot be opened")
                       .arg(QString::fromLocal8Bit(XDisplayName(displayName()))));
    int major = 0;
    int minor = 0;
    const bool record = XRecordQueryVersion(display, &major, &minor);
    XCloseDisplay(display);
    if (!record)
        return say(QStringLiteral("the X server has no RECORD extension"));
    return true;
}

bool GlobalInputHookX11::isInstalled() const
{
    return bool(m_connection);
}

bool GlobalInputHookX11::install()
{
    if (m_connection)
        return true;
    static bool waylandLogged = false;
    if (onWayland() && !waylandLogged) {
        waylandLogged = true;
        qCInfo(lcOs) << "GlobalInputHookX11: in a Wayland session only keys typed into X11 windows (this "
                        "one included) are recorded; keys typed into Wayland windows are not seen";
    }
    auto connection = std::make_unique<Connection>();
    connection->control = XOpenDisplay(displayName());
    connection->data = XOpenDisplay(displayName());
    if (!connection->control || !connection->data) {
        qCInfo(lcOs) << "GlobalInputHookX11::install() cannot open the X display";
        return false;
    }
    int major = 0;
    int minor = 0;
    if (!XRecordQueryVersion(connection->control, &major, &minor)) {
        qCInfo(lcOs) << "GlobalInputHookX11::install() the X server has no RECORD extension";
        return false;
    }
    XRecordRange *range = XRecordAllocRange();
    if (!range)
        return false;
    range->device_events.first = kKeyPress;
    range->device_events.last = kButtonRelease;
    XRecordClientSpec clients = XRecordAllClients;
    connection->context = XRecordCreateContext(connection->control, 0, &clients, 1, &range, 1);
    XFree(range);
    if (!connection->context) {
        qCInfo(lcOs) << "GlobalInputHookX11::install() the X server refused a RECORD context";
        return false;
    }
    XSync(connection->control, False);
    if (!XRecordEnableContextAsync(connection->data, connection->context, recordCallback,
                                   reinterpret_cast<XPointer>(this))) {
        qCInfo(lcOs) << "GlobalInputHookX11::install() the RECORD context cannot be enabled";
        return false;
    }
    Display *data = connection->data;
    connection->notifier = new QSocketNotifier(ConnectionNumber(data), QSocketNotifier::Read);
    connect(connection->notifier, &QSocketNotifier::activated, this, [data] { XRecordProcessReplies(data); });
    m_connection = std::move(connection);
    XRecordProcessReplies(data);
    return true;
}

void GlobalInputHookX11::remove()
{
    m_connection.reset();
}

void GlobalInputHookX11::handleEvent(int type, int detail)
{
    if (type == kButtonPress || type == kButtonRelease) {
        const int code = buttonCode(detail);
        if (code)
            emit button(code, type == kButtonPress);
        return;
    }
    if (type != kKeyPress && type != kKeyRelease)
        return;
    X11KeyMap::WindowsKey mapped;
    if (!X11KeyMap::fromEvdev(detail - X11KeyMap::kEvdevOffset, &mapped))
        return;
    const bool down = type == kKeyPress;
    if (down) {
        if (m_pressed.contains(mapped.vk))
            return; // auto-repeat
        m_pressed.insert(mapped.vk);
    } else {
        m_pressed.remove(mapped.vk);
    }
    if (X11KeyMap::isAlt(mapped.vk))
        m_altDown = down;
    int flags = mapped.extended ? Extended : 0;
    if (!down)
        flags |= Up;
    if (m_altDown)
        flags |= AltDown;
    emit key(mapped.vk, mapped.scan, down, flags);
}
