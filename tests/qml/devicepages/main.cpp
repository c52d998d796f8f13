#include "pagesetup.h"
#include "testhome.h"

#include <QtQuickTest>

#include <dlfcn.h>

int main(int argc, char **argv)
{
    // Mesa's software driver is unloaded at exit with memory its libraries still hold; the leak
    // check would report it from an unknown module, past any suppression. Keep it loaded.
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QTEST_SET_MAIN_SOURCE_PATH
    PageSetup setup;
    return quick_test_main_with_setup(argc, argv, "device.qml.pages", QUICK_TEST_SOURCE_DIR, &setup);
}
