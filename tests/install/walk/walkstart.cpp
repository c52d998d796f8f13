// Loaded into the installed program (LD_PRELOAD, by scripts/check-package), this library runs the page
// tour in place of the program's main(): the program's own start-up code has registered its
// compiled-in QML, pictures and fonts by then, so the tour opens the pages the package ships, with the
// catalogues and settings it installed and the QML modules of the system. The C++ behind the pages is
// this library's copy of the same sources.
#include <dlfcn.h>
#include <stdlib.h>

int orvane_tour_main(int argc, char *argv[]);

namespace
{
int runTour(int argc, char **argv, char **)
{
    // The programs the tour starts (its X server) are not taken over in turn.
    unsetenv("LD_PRELOAD");
    return orvane_tour_main(argc, argv);
}
} // namespace

// The C library starts every program through this call; the program's start is handed on with the
// tour instead of the program's own main().
extern "C" int __libc_start_main(int (*programMain)(int, char **, char **), int argc, char **argv,
                                 void (*init)(), void (*fini)(), void (*loaderFini)(), void *stackEnd)
{
    (void)programMain;
    using Start =
        int (*)(int (*)(int, char **, char **), int, char **, void (*)(), void (*)(), void (*)(), void *);
    const auto start = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "__libc_start_main"));
    return start(runTour, argc, argv, init, fini, loaderFini, stackEnd);
}
