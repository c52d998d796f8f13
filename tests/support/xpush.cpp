// orvane-xpush: pushes the pointer with XTest, as a hand holding the mouse against a screen edge would.
//   orvane-xpush [--display :N] [--warp X,Y] [--count N] [--interval-ms M] [--dx D] [--dy D]
// Warps first when asked, then makes N relative moves of (dx, dy) M ms apart, and prints one line per
// push: "push <i> <ms>", ms on CLOCK_MONOTONIC (the clock of the device journal's "t").
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

namespace
{
long long monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int usage()
{
    std::fprintf(stderr, "usage: orvane-xpush [--display :N] [--warp X,Y] [--count N] [--interval-ms M] "
                         "[--dx D] [--dy D]\n");
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    const char *display = nullptr;
    bool warp = false;
    int warpX = 0;
    int warpY = 0;
    int count = 1;
    int intervalMs = 5;
    int dx = 1;
    int dy = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char *value = argv[++i];
        if (arg == "--display")
            display = value;
        else if (arg == "--warp") {
            if (std::sscanf(value, "%d,%d", &warpX, &warpY) != 2)
                return usage();
            warp = true;
        } else if (arg == "--count")
            count = std::atoi(value);
        else if (arg == "--interval-ms")
            intervalMs = std::atoi(value);
        else if (arg == "--dx")
            dx = std::atoi(value);
        else if (arg == "--dy")
            dy = std::atoi(value);
        else
            return usage();
    }
    if (count < 0 || intervalMs < 0)
        return usage();
    Display *dpy = XOpenDisplay(display);
    if (!dpy) {
        std::fprintf(stderr, "orvane-xpush: cannot open display %s\n", display ? display : "(DISPLAY)");
        return 1;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "orvane-xpush: the X server has no XTest\n");
        XCloseDisplay(dpy);
        return 1;
    }
    if (warp) {
        XTestFakeMotionEvent(dpy, -1, warpX, warpY, 0);
        XSync(dpy, False);
        std::printf("warp %d,%d %lld\n", warpX, warpY, monotonicMs());
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
    for (int i = 1; i <= count; ++i) {
        XTestFakeRelativeMotionEvent(dpy, dx, dy, 0);
        XSync(dpy, False);
        std::printf("push %d %lld\n", i, monotonicMs());
        std::fflush(stdout);
        if (i < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
    XCloseDisplay(dpy);
    return 0;
}
