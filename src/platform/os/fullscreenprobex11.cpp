/*
 * Finds out whether the active window is in the full-screen state, keeping nothing but the display
 * name between calls. Each call connects, looks up the atoms, reads the active window and then its
 * list of states, and releases everything before it returns.
 */
#include "platform/os/fullscreenprobex11.h"

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

FullScreenProbeX11::FullScreenProbeX11(const QByteArray &displayName) : m_displayName(displayName) {}

bool FullScreenProbeX11::isForegroundFullScreen()
{
    int screen = 0;
    xcb_connection_t *connection =
        xcb_connect(m_displayName.isEmpty() ? nullptr : m_displayName.constData(), &screen);
    if (xcb_connection_has_error(connection)) {
        // A failed connection is still an object that has to be released.
        xcb_disconnect(connection);
        return false;
    }
    bool fullScreen = false;
    xcb_ewmh_connection_t ewmh;
    // A failed set-up wipes the structure itself.
    if (xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(connection, &ewmh), nullptr)) {
        xcb_window_t active = XCB_NONE;
        // The request can succeed and still name no window, so both the reply and the value are
        // tested.
        if (xcb_ewmh_get_active_window_reply(&ewmh, xcb_ewmh_get_active_window(&ewmh, screen), &active,
                                             nullptr) &&
            active != XCB_NONE) {
            // A window that has gone answers an error, so no state and not full screen.
            xcb_ewmh_get_atoms_reply_t state;
            if (xcb_ewmh_get_wm_state_reply(&ewmh, xcb_ewmh_get_wm_state(&ewmh, active), &state, nullptr)) {
                for (uint32_t i = 0; i < state.atoms_len && !fullScreen; ++i)
                    fullScreen = state.atoms[i] == ewmh._NET_WM_STATE_FULLSCREEN;
                // The atoms lie in the reply's memory, so it is wiped after the loop.
                xcb_ewmh_get_atoms_reply_wipe(&state);
            }
        }
        xcb_ewmh_connection_wipe(&ewmh);
    }
    xcb_disconnect(connection);
    return fullScreen;
}
