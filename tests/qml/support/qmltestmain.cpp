#include "qmltestsetup.h"
#include "testhome.h"

#ifdef ORVANE_QML_TEST_SETUP_HEADER
#include ORVANE_QML_TEST_SETUP_HEADER
#endif
#ifndef ORVANE_QML_TEST_SETUP
#define ORVANE_QML_TEST_SETUP QmlTestSetup
#endif

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWindow>
#include <QtQuickTest>

namespace
{
// The tests of a run share one X server, and every test window asks for the input focus when it
// appears. When another test's window takes it, Qt Quick would clear this window's focus item: a
// field being typed into would finish its edit halfway. Focus leaving for another process is
// dropped; focus moving between this test's own windows still arrives.
// Qt Quick also takes a press in progress away from its holder when the focus is about to leave
// the window, and again when the application goes inactive: a test holding a control would see
// its press cancelled by another test's window appearing. Tests here do not move the focus between
// windows while pressing, so the first is dropped whatever the focus's destination; the second is
// cut off at each window's first showing.
// The server's one real pointer rests where it started, which may lie inside this window. When
// another test's window appears over it or goes away, the server tells this window the pointer
// left or entered there, and Qt Quick moves its hover to that spot: a control pressed by the test
// would stop counting as hovered and never see its press-and-hold. Tests move their own mouse;
// the real pointer's crossings are dropped.
class ForeignFocusLossFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::FocusOut:
            return !QGuiApplication::focusWindow();
        case QEvent::FocusAboutToChange:
            return event->spontaneous();
        case QEvent::Show:
            if (qobject_cast<QQuickWindow *>(watched))
                QObject::disconnect(QCoreApplication::instance(),
                                    SIGNAL(applicationStateChanged(Qt::ApplicationState)), watched,
                                    SLOT(handleApplicationStateChanged(Qt::ApplicationState)));
            return false;
        case QEvent::Enter:
        case QEvent::Leave:
            return event->spontaneous();
        default:
            return false;
        }
    }
};

void keepFocusFromOtherTests()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new ForeignFocusLossFilter(app));
}
Q_COREAPP_STARTUP_FUNCTION(keepFocusFromOtherTests)
} // namespace

int main(int argc, char **argv)
{
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QTEST_SET_MAIN_SOURCE_PATH
    ORVANE_QML_TEST_SETUP setup;
    return quick_test_main_with_setup(argc, argv, ORVANE_QML_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
}
