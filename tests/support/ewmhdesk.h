/*
 * Opens one X connection, fetches the EWMH atoms over it and then writes root and window
 * properties as a window manager would. Each call that changes something ends in sync(), so by the
 * time it returns the server has handled the change and a client on another connection can read
 * it. Ask isValid() first: createWindow(), setActiveWindow() and findWindow() go through
 * m_ewmh.screens, which is filled only by a successful setup.
 */
#pragma once
// The EWMH state a window manager keeps (active window, window states), written by hand so tests
// can stage a full-screen game or a maximised editor. Header-only; link xcb and xcb-ewmh.

#include <QByteArray>
#include <QVector>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace orvane::test
{

class EwmhDesk
{
public:
    explicit EwmhDesk(const QByteArray &display)
    {
        // A null name makes xcb fall back to the DISPLAY variable. m_screen receives the screen
        // number that ends the display name, 0 for ":1.0".
        m_connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &m_screen);
        // xcb_connect never returns null; a failed attempt is a connection in an error state,
        // which the destructor must still release.
        if (xcb_connection_has_error(m_connection))
            return;
        m_ready = xcb_ewmh_init_atoms_replies(&m_ewmh, xcb_ewmh_init_atoms(m_connection, &m_ewmh), nullptr);
    }
    EwmhDesk(const EwmhDesk &) = delete;
    EwmhDesk &operator=(const EwmhDesk &) = delete;
    ~EwmhDesk()
    {
        if (m_ready)
            xcb_ewmh_connection_wipe(&m_ewmh);
        xcb_disconnect(m_connection);
    }

    bool isValid() const { return m_ready; }
    const xcb_ewmh_connection_t &ewmh() const { return m_ewmh; }

    // A plain mapped 640 x 480 window.
    xcb_window_t createWindow()
    {
        // The parent is the root window, so findWindow() can meet the new window among the root's
        // children.
        xcb_screen_t *screen = m_ewmh.screens[m_screen];
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 640, 480, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_connection, window);
        sync();
        return window;
    }

    void destroyWindow(xcb_window_t window)
    {
        xcb_destroy_window(m_connection, window);
        sync();
    }

    // XCB_NONE removes the property, as when no window is active.
    void setActiveWindow(xcb_window_t window)
    {
        if (window == XCB_NONE)
            xcb_delete_property(m_connection, m_ewmh.screens[m_screen]->root, m_ewmh._NET_ACTIVE_WINDOW);
        else
            xcb_ewmh_set_active_window(&m_ewmh, m_screen, window);
        sync();
    }

    void setWmState(xcb_window_t window, QVector<xcb_atom_t> atoms)
    {
        // Replaces the window's whole state list, so an empty vector clears every state.
        xcb_ewmh_set_wm_state(&m_ewmh, window, uint32_t(atoms.size()), atoms.data());
        sync();
    }

    // The first top-level window whose WM_NAME is name, or XCB_NONE.
    xcb_window_t findWindow(const QByteArray &name)
    {
        // Looks at direct children of the root only, from the bottom of the stacking order up.
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(
            m_connection, xcb_query_tree(m_connection, m_ewmh.screens[m_screen]->root), nullptr);
        if (!tree)
            return XCB_NONE;
        xcb_window_t found = XCB_NONE;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) {
            // The length counts 32-bit units, so at most 1024 bytes of the name are compared. A
            // name stored under another type than STRING comes back empty and does not match.
            xcb_get_property_reply_t *p = xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256),
                nullptr);
            if (p && QByteArray(static_cast<const char *>(xcb_get_property_value(p)),
                                xcb_get_property_value_length(p)) == name)
                found = children[i];
            free(p);
        }
        free(tree);
        return found;
    }

private:
    // xcb only queues requests. Waiting for the reply to this harmless one flushes the queue, and
    // as the server handles a connection's requests in order, all earlier ones are done by then.
    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection = nullptr;
    int m_screen = 0;
    xcb_ewmh_connection_t m_ewmh{};
    bool m_ready = false;
};

} // namespace orvane::test
