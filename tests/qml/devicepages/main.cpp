/*
 * Runs the QML tests of this source folder through Qt Quick Test, with PageSetup filling the
 * engine's root context for them.
 */
#include "pagesetup.h"
#include "testhome.h"

#include <QtQuickTest>

int main(int argc, char **argv)
{
    keepGlDriverLoaded();
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QTEST_SET_MAIN_SOURCE_PATH
    PageSetup setup;
    return quick_test_main_with_setup(argc, argv, "device.qml.pages", QUICK_TEST_SOURCE_DIR, &setup);
}
