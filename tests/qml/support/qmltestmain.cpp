#include "qmltestsetup.h"
#include "testhome.h"

#include <QtQuickTest>

int main(int argc, char **argv)
{
    keepGlDriverLoaded();
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, ORVANE_QML_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
}
