/*
 * Judges X connections by xcb's error state: answers opens a short-lived one of its own, while
 * isBroken only inspects the caller's and never closes it.
 */
#include "platform/os/x11display.h"

#include <xcb/xcb.h>

namespace X11Display
{

bool answers(const QByteArray &display)
{
    if (display.isEmpty())
        return false;
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect returns an object even on failure, so the error state is the test, and the
    // object is disconnected in both cases.
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

bool isBroken(void *connection)
{
    return connection && xcb_connection_has_error(static_cast<xcb_connection_t *>(connection)) != 0;
}

} // namespace X11Display
