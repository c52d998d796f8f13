#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace orvane::test
{

// Points HOME and the XDG folders at a fresh temporary folder (removed at exit), so a test never
// touches the user's files. Must run before the application object exists.
QString isolateHome();

// The folder isolateHome() made, or empty.
QString testHome();

// The environment for a child process that shares (or is given) an isolated home.
QProcessEnvironment homeEnvironment(const QString &home);

// The orvane binary, for tests that keep it running while they check on it.
QString orvaneBinaryPath();

// Starts the orvane binary with the given arguments in the given home; waits up to timeoutMs.
// Returns the exit code, or -1 when it did not finish in time (the process is then killed).
int runOrvane(const QStringList &args, const QString &home, int timeoutMs, QByteArray *output = nullptr);

} // namespace orvane::test

// What ORVANE_TEST_MAIN's main() does once the home is isolated: the application, with its
// organisation and name, and the test object run in it.
#define ORVANE_TEST_RUN(TestObject)                                                                          \
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));                                          \
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));                                          \
    QApplication app(argc, argv);                                                                            \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
    QTEST_DISABLE_KEYPAD_NAVIGATION                                                                          \
    TestObject tc;                                                                                           \
    QTEST_SET_MAIN_SOURCE_PATH                                                                               \
    return QTest::qExec(&tc, argc, argv);

// Like QTEST_MAIN, with an isolated home and the application's organisation and name.
#define ORVANE_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        orvane::test::isolateHome();                                                                         \
        ORVANE_TEST_RUN(TestObject)                                                                          \
    }
