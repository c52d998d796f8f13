#include "trayhold.h"

#include "core/applog.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace
{
constexpr int trayPollMs = 2000;
const QString statusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
} // namespace

TrayHold::TrayHold(QWindow *window) : m_window(window), m_watch(new QTimer(this))
{
    m_probe = [] {
        // Platforms without a desktop have no tray to ask about.
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        return QSystemTrayIcon::isSystemTrayAvailable();
    };
    m_watch->setInterval(trayPollMs);
    connect(m_watch, &QTimer::timeout, this, &TrayHold::refresh);
    // Shown again (from the tray, by the user): no longer held by the tray.
    connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            m_held = false;
        updateWatch();
    });
}

bool TrayHold::available()
{
    lookOnce();
    return m_available;
}

void TrayHold::lookOnce()
{
    if (m_looked)
        return;
    m_looked = true;
    m_available = m_probe && m_probe();
    // A tray host can leave at any time (its panel ends): a window hidden to it is brought back.
    watchHosts();
}

void TrayHold::setProbe(std::function<bool()> probe)
{
    m_probe = std::move(probe);
    m_probeReportsChanges = false;
    refresh();
}

// An X11 tray manager sends MANAGER to the root window and Qt's xcb plugin watches its window end
// (once the probe has looked for it); a StatusNotifier host registers with the watcher service,
// which may itself come and go.
void TrayHold::watchHosts()
{
    QObject *native = QGuiApplication::platformNativeInterface();
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen *)), this, SLOT(refresh()));
    // Only a bus the session already has is used: none is started for this.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *watcher =
        new QDBusServiceWatcher(statusNotifierWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayHold::refresh);
    for (const QString &signal :
         {QStringLiteral("StatusNotifierHostRegistered"), QStringLiteral("StatusNotifierHostUnregistered")})
        bus.connect(statusNotifierWatcher, QStringLiteral("/StatusNotifierWatcher"), statusNotifierWatcher,
                    signal, this, SLOT(refresh()));
}

void TrayHold::updateWatch()
{
    const bool poll = m_held && !m_probeReportsChanges && m_probe;
    if (poll == m_watch->isActive())
        return;
    if (poll)
        m_watch->start();
    else
        m_watch->stop();
}

void TrayHold::refresh()
{
    if (m_window->isVisible())
        m_held = false;
    if (!m_looked) {
        lookOnce();
        updateWatch();
        return;
    }
    const bool available = m_probe && m_probe();
    updateWatch();
    if (available == m_available)
        return;
    m_available = available;
    qCInfo(lcApp) << "TrayHold: system tray" << (available ? "available" : "gone");
    emit availableChanged();
    if (!available && m_held) {
        m_held = false;
        qCInfo(lcApp) << "TrayHold: the tray holding the window is gone: the window is shown minimised";
        m_window->showMinimized();
    }
}

bool TrayHold::hideWindow()
{
    refresh();
    if (!m_available)
        return false;
    m_window->hide();
    m_held = true;
    updateWatch();
    return true;
}

void TrayHold::release()
{
    m_held = false;
    m_watch->stop();
}
