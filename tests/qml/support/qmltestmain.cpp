#include "qmltestsetup.h"
#include "testhome.h"

#ifdef ORVANE_QML_TEST_SETUP_HEADER
#include ORVANE_QML_TEST_SETUP_HEADER
#endif
#ifndef ORVANE_QML_TEST_SETUP
#define ORVANE_QML_TEST_SETUP QmlTestSetup
#endif

#include <QtQuickTest>

int main(int argc, char **argv)
{
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QTEST_SET_MAIN_SOURCE_PATH
    ORVANE_QML_TEST_SETUP setup;
    return quick_test_main_with_setup(argc, argv, ORVANE_QML_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
}
