/*
 * Asks the X server for the active window, its title and its process, over one connection opened
 * by the first question and kept until destruction. connectOnce() stands before the window queries
 * and remembers how its single attempt went. waitForChange() sleeps in poll() on the X connection
 * and an eventfd, while wake() uses the eventfd alone and so stays clear of the state that belongs
 * to the asking thread.
 */
#include "platform/os/foregroundwindowsourcex11.h"

#include "platform/os/oslog.h"

#include <QFile>
#include <QHostInfo>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Defined here so that the header can do with a forward declaration and needs no xcb_ewmh include.
struct ForegroundWindowSourceX11::Ewmh {
    xcb_ewmh_connection_t connection{};
};

namespace
{
constexpr int kTitleChars = 255;

QString cutTitle(const QString &title)
{
    return title.left(kTitleChars);
}

QByteArray propertyText(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    QByteArray text;
    // The length counts four-byte units, so at most 4096 bytes are fetched and longer text is cut.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    // Format 8 means plain bytes. An unset property answers with format 0 and a failed request
    // with null; both leave the text empty.
    if (reply && reply->format == 8)
        text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    free(reply);
    // WM_CLIENT_MACHINE and WM_NAME may end in a NUL.
    while (text.endsWith('\0'))
        text.chop(1);
    return text;
}
} // namespace

// No connection is made yet, so the object may be built on one thread and asked on another. The
// eventfd is non-blocking, so neither wake() nor the read that resets it can stall.
ForegroundWindowSourceX11::ForegroundWindowSourceX11(const QByteArray &displayName)
    : m_displayName(displayName), m_available(sessionHasX11(displayName)),
      m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

ForegroundWindowSourceX11::~ForegroundWindowSourceX11()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    // Tested apart from the connection, which can exist without EWMH data when the atom set-up
    // failed.
    if (m_ewmh)
        xcb_ewmh_connection_wipe(&m_ewmh->connection);
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool ForegroundWindowSourceX11::sessionHasX11(const QByteArray &displayName)
{
    // Wayland is refused even when DISPLAY is set, as it is under XWayland, where the X server
    // knows of X clients only. A display name passed in does not override this.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return false;
    return !displayName.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool ForegroundWindowSourceX11::available() const
{
    return m_available;
}

bool ForegroundWindowSourceX11::connectOnce()
{
    // There is one attempt in the object's life: after a failure the answer stays false, with no
    // new try at each pass of the watcher.
    if (m_tried)
        return m_ewmh != nullptr;
    m_tried = true;
    if (!m_available)
        return false;
    m_connection = xcb_connect(m_displayName.isEmpty() ? nullptr : m_displayName.constData(), &m_screen);
    if (xcb_connection_has_error(m_connection)) {
        qCInfo(lcOs) << "ForegroundWindowSourceX11: cannot connect to the X server; the foreground window is "
                        "unknown";
        // xcb_connect() returns an object even when it fails, and that object still has to be
        // released.
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return false;
    }
    auto ewmh = std::make_unique<Ewmh>();
    // On failure m_connection stays open for the destructor to close; the null m_ewmh is what
    // marks the source as unusable.
    if (!xcb_ewmh_init_atoms_replies(&ewmh->connection, xcb_ewmh_init_atoms(m_connection, &ewmh->connection),
                                     nullptr))
        return false;
    m_ewmh = std::move(ewmh);
    return true;
}

quint64 ForegroundWindowSourceX11::activeWindow()
{
    if (!connectOnce())
        return 0;
    xcb_window_t active = XCB_NONE;
    // No property (or None) is no window: the input focus is not asked instead.
    if (!xcb_ewmh_get_active_window_reply(
            &m_ewmh->connection, xcb_ewmh_get_active_window(&m_ewmh->connection, m_screen), &active, nullptr))
        return 0;
    return active;
}

QString ForegroundWindowSourceX11::title(quint64 window)
{
    if (!connectOnce() || window == 0)
        return QString();
    xcb_ewmh_get_utf8_strings_reply_t name;
    if (xcb_ewmh_get_wm_name_reply(&m_ewmh->connection,
                                   xcb_ewmh_get_wm_name(&m_ewmh->connection, xcb_window_t(window)), &name,
                                   nullptr)) {
        const QString text = QString::fromUtf8(name.strings, int(name.strings_len));
        // The strings belong to the reply, so it is wiped after the text has been copied out.
        xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        return cutTitle(text);
    }
    return cutTitle(
        QString::fromLocal8Bit(propertyText(m_connection, xcb_window_t(window), XCB_ATOM_WM_NAME)));
}

qint64 ForegroundWindowSourceX11::pid(quint64 window)
{
    if (!connectOnce() || window == 0)
        return 0;
    uint32_t pid = 0;
    if (!xcb_ewmh_get_wm_pid_reply(&m_ewmh->connection,
                                   xcb_ewmh_get_wm_pid(&m_ewmh->connection, xcb_window_t(window)), &pid,
                                   nullptr))
        return 0;
    // A pid of another computer names nobody here.
    const QByteArray machine = propertyText(m_connection, xcb_window_t(window), XCB_ATOM_WM_CLIENT_MACHINE);
    // A window that names no machine is taken as local.
    if (!machine.isEmpty() && QString::fromLocal8Bit(machine) != QHostInfo::localHostName())
        return 0;
    return pid;
}

QString ForegroundWindowSourceX11::imagePath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    const QByteArray link = QByteArrayLiteral("/proc/") + QByteArray::number(pid) + QByteArrayLiteral("/exe");
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
    // readlink() cuts a long target without an error and adds no terminator, so a completely
    // filled buffer counts as cut and gives no path.
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return QString();
    QString path = QFile::decodeName(QByteArray(buffer, int(length)));
    // Linux adds this suffix once the running file has been removed or replaced: "/usr/bin/tool
    // (deleted)" gives "/usr/bin/tool".
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

bool ForegroundWindowSourceX11::takeActiveWindowEvents()
{
    bool changed = false;
    // The queue is emptied even after a match, so several queued changes end one wait instead of
    // one each.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify->atom == m_ewmh->connection._NET_ACTIVE_WINDOW)
                changed = true;
        }
        free(event);
    }
    return changed;
}

bool ForegroundWindowSourceX11::waitForChange()
{
    // Without the eventfd wake() could not end a wait, so none is begun.
    if (m_wakeFd < 0)
        return false;
    const bool connected = connectOnce();
    if (connected && !m_selected) {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_ewmh->connection.screens[m_screen]->root,
                                     XCB_CW_EVENT_MASK, &mask);
        // Requests are buffered; the flush sends the selection now instead of with some later
        // question.
        xcb_flush(m_connection);
        m_selected = true;
        // A change between the watcher's first look and the selection would be missed.
        return true;
    }
    // Without a connection (or after the server went away) nothing but wake() ends the wait.
    const bool watching = connected && !xcb_connection_has_error(m_connection);
    // poll() skips a negative descriptor, so without a connection the eventfd alone is watched.
    pollfd fds[2] = {{m_wakeFd, POLLIN, 0},
                     {watching ? xcb_get_file_descriptor(m_connection) : -1, POLLIN, 0}};
    for (;;) {
        if (watching) {
            // The queue is checked before sleeping: xcb may have read events off the socket while
            // it waited for a reply, and the descriptor would not become readable again for those.
            if (takeActiveWindowEvents())
                return true;
            if (xcb_connection_has_error(m_connection)) {
                qCInfo(lcOs) << "ForegroundWindowSourceX11: the X server connection was lost; the foreground "
                                "window is no longer followed";
                return true;
            }
        }
        // An interrupted poll() goes round again; another failure ends the wait so that the loop
        // cannot spin on it.
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return true;
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            // Reading resets the counter to zero, so several wake() calls before this point end a
            // single wait.
            const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
            Q_UNUSED(n)
            return true;
        }
    }
}

void ForegroundWindowSourceX11::wake()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    // The counter holds the value until it is read, so a wake() that comes before the poll() is
    // not lost.
    const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    Q_UNUSED(n)
}
