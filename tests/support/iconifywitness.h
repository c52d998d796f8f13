#pragma once
// Stands in for the one duty of a window manager that minimising needs, on an X server with none:
// it hears a client's request to be iconified (ICCCM WM_CHANGE_STATE sent to the root) and does
// what a window manager does with it: unmaps the window and marks its WM_STATE Iconic, so xprop
// shows it iconic. It does not redirect anything else. Header-only; link xcb.

#include <QByteArray>
#include <QSet>

#include <xcb/xcb.h>

#include <cstdlib>

namespace orvane::test
{

class IconifyWitness
{
public:
    explicit IconifyWitness(const QByteArray &display)
    {
        m_connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &m_screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < m_screenNumber; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        // Qt sends the request for StructureNotify listeners of the root, Xlib's XIconifyWindow for
        // SubstructureNotify ones; neither mask redirects anything.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_changeState = atom("WM_CHANGE_STATE");
        m_wmState = atom("WM_STATE");
        m_ready = m_changeState != XCB_NONE && m_wmState != XCB_NONE;
    }
    IconifyWitness(const IconifyWitness &) = delete;
    IconifyWitness &operator=(const IconifyWitness &) = delete;
    ~IconifyWitness() { xcb_disconnect(m_connection); }

    bool isValid() const { return m_ready; }

    // Handles what the server sent up to now (a round trip brings it in); true once the window
    // asked to be iconified.
    bool iconified(xcb_window_t window)
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                if (message->type == m_changeState && message->format == 32 &&
                    message->data.data32[0] == XCB_ICONIC_STATE)
                    iconify(message->window);
            }
            std::free(event);
        }
        return m_iconified.contains(window);
    }

    // Whether some client owns the selection, as a tray host owns "_NET_SYSTEM_TRAY_S0".
    bool selectionOwned(const char *name)
    {
        const xcb_atom_t selection = atom(name);
        xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, selection), nullptr);
        const bool owned = reply && reply->owner != XCB_NONE;
        std::free(reply);
        return owned;
    }

    // Whether any window asked to be iconified.
    bool anyIconified()
    {
        iconified(XCB_NONE);
        return !m_iconified.isEmpty();
    }

private:
    static constexpr uint32_t XCB_ICONIC_STATE = 3;

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return found;
    }

    void iconify(xcb_window_t window)
    {
        const uint32_t state[2] = {XCB_ICONIC_STATE, XCB_NONE};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_wmState, m_wmState, 32, 2, state);
        xcb_unmap_window(m_connection, window);
        xcb_flush(m_connection);
        m_iconified.insert(window);
    }

    xcb_connection_t *m_connection = nullptr;
    int m_screenNumber = 0;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_changeState = XCB_NONE;
    xcb_atom_t m_wmState = XCB_NONE;
    QSet<xcb_window_t> m_iconified;
    bool m_ready = false;
};

} // namespace orvane::test
