/*
 * Ties the application object to a QtLocalPeer, so that a second start can detect the first and
 * pass it a message. Both constructors go through init, which creates the peer and relays its
 * incoming messages as the application's own signal. Setting an activation window can also connect
 * those messages to activateWindow, which brings that window to the front. Separately, notify
 * shows each event to the static hooks before handing it to QApplication.
 */
#include "qtsingleapplication.h"

#include "core/applog.h"
#include "qtlocalpeer.h"

#include <QDebug>
#include <QWidget>
#include <QWindow>

QtSingleApplication *QtSingleApplication::s_instance = nullptr;
QtSingleApplication::EventHook QtSingleApplication::notifyHook;
QList<QtSingleApplication::EventHook> QtSingleApplication::eventFilters;

QtSingleApplication::QtSingleApplication(int &activationKind, const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
{
    init(activationKind, appId);
}

QtSingleApplication::QtSingleApplication(int &activationKind, int &argc, char **argv, bool guiEnabled)
    : QApplication(argc, argv, guiEnabled)
{
    init(activationKind, QString());
}

QtSingleApplication::~QtSingleApplication()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void QtSingleApplication::init(int activationKind, const QString &appId)
{
    s_instance = this;
    m_activationKind = activationKind;
    m_peer = new QtLocalPeer(this, appId);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
}

// More than a query: by the peer's contract, an answer of false means this process now holds the
// id and listens for later starts.
bool QtSingleApplication::isRunning()
{
    return m_peer->isClient();
}

QString QtSingleApplication::id() const
{
    return m_peer->applicationId();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    setActivationObject(window, activateOnMessage);
}

void QtSingleApplication::setActivationWindow(QWindow *window, bool activateOnMessage)
{
    setActivationObject(window, activateOnMessage);
}

void QtSingleApplication::setActivationObject(QObject *window, bool activateOnMessage)
{
    m_activationWindow = window;
    // UniqueConnection keeps repeated calls from stacking up: set twice without it, one message
    // would run activateWindow twice.
    if (activateOnMessage)
        connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow);
}

QWidget *QtSingleApplication::activationWindow() const
{
    return qobject_cast<QWidget *>(m_activationWindow);
}

QWindow *QtSingleApplication::activationWindowHandle() const
{
    return qobject_cast<QWindow *>(m_activationWindow);
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    // The kind must match the type of the stored object: with a widget stored and kind 1, the cast
    // gives null and nothing happens.
    if (m_activationKind != 0) {
        QWindow *window = activationWindowHandle();
        if (!window)
            return;
        qCInfo(lcApp) << "active" << window->visibility();
        if (window->visibility() == QWindow::Minimized || window->visibility() == QWindow::Hidden) {
            window->showNormal();
            window->setVisibility(QWindow::AutomaticVisibility);
            qCInfo(lcApp) << "active" << window->visibility();
        }
        window->raise();
        window->requestActivate();
    } else if (QWidget *widget = activationWindow()) {
        // Clears the minimized bit alone, so a window both minimized and maximized (1 | 2 = 3)
        // comes back maximized (2).
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
        widget->raise();
        widget->activateWindow();
    }
}

bool QtSingleApplication::notify(QObject *receiver, QEvent *event)
{
    if (notifyHook)
        notifyHook(receiver, event);
    for (const EventHook &filter : qAsConst(eventFilters)) {
        EventHook copy = filter;
        copy(receiver, event);
    }
    return QApplication::notify(receiver, event);
}
