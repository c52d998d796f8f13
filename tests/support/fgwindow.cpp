// orvane-fgwindow: maps top-level windows that say which process owns them (_NET_WM_PID,
// WM_CLIENT_MACHINE), as a program's windows do under a window manager, prints their ids one per
// line and stays until stdin closes or it is ended.
//
//   orvane-fgwindow [--windows N] [--title T] [--no-pid] [--machine NAME] [--activate]
//
// --activate also sets the root's _NET_ACTIVE_WINDOW to the first window, standing in for a
// window manager that gives it focus.
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv)
{
    int count = 1;
    std::string title = "fg window";
    bool withPid = true;
    bool activate = false;
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string machine = host;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--windows" && i + 1 < argc)
            count = std::stoi(argv[++i]);
        else if (arg == "--title" && i + 1 < argc)
            title = argv[++i];
        else if (arg == "--machine" && i + 1 < argc)
            machine = argv[++i];
        else if (arg == "--no-pid")
            withPid = false;
        else if (arg == "--activate")
            activate = true;
    }

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "orvane-fgwindow: no X server\n");
        return 1;
    }
    xcb_ewmh_connection_t ewmh{};
    if (!xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr))
        return 1;
    xcb_screen_t *screen = ewmh.screens[screenNumber];

    std::vector<xcb_window_t> windows;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 10 * i, 10 * i, 320, 240, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const std::string name = count > 1 ? title + " " + std::to_string(i + 1) : title;
        xcb_ewmh_set_wm_name(&ewmh, w, uint32_t(name.size()), name.c_str());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(name.size()), name.c_str());
        if (withPid) {
            xcb_ewmh_set_wm_pid(&ewmh, w, uint32_t(getpid()));
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                                uint32_t(machine.size()), machine.c_str());
        }
        xcb_map_window(c, w);
        windows.push_back(w);
    }
    if (activate && !windows.empty())
        xcb_ewmh_set_active_window(&ewmh, screenNumber, windows.front());
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (xcb_window_t w : windows)
        std::printf("%u\n", w);
    std::fflush(stdout);

    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    xcb_ewmh_connection_wipe(&ewmh);
    xcb_disconnect(c);
    return 0;
}
