/*
 * Answers whether the desktop looks dark and relays changes of that setting. isDark asks the
 * portal over D-Bus first and gathers the slower fallbacks only when it states no preference;
 * resolveDark then ranks the answers. Watching subscribes to the portal's SettingChanged signal on
 * the same connection, and a matching signal only tells receivers to ask isDark again. The
 * connection is made lazily through bus(), which has to run before m_bus is used directly.
 */
#include "platform/os/systemthemesourcelinux.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDebug>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>

namespace
{
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString GnomeInterfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString ColorSchemeKey = QStringLiteral("color-scheme");

// Read answers "v"; older portals wrap the value in one more variant.
QVariant unwrap(QVariant v)
{
    // The depth limit ends the loop even on oddly nested replies; the usual answers need one or
    // two rounds.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    return v;
}
} // namespace

// The session bus is reached at the first question: a user who does not follow the system's theme
// never waits for it (without a bus, libdbus first tries to start one).
SystemThemeSourceLinux::SystemThemeSourceLinux(QObject *parent)
    : SystemThemeSource(parent), m_bus(QString()), m_sessionBus(true)
{
}

// m_sessionBus stays false here, so bus() returns the given connection and never replaces it with
// the session bus.
SystemThemeSourceLinux::SystemThemeSourceLinux(const QDBusConnection &bus, QObject *parent)
    : SystemThemeSource(parent), m_bus(bus)
{
}

QDBusConnection &SystemThemeSourceLinux::bus()
{
    if (m_sessionBus) {
        // The flag is cleared before connecting, so the session bus is requested once per object;
        // if that fails, later calls see the same unconnected m_bus.
        m_sessionBus = false;
        m_bus = QDBusConnection::sessionBus();
    }
    return m_bus;
}

SystemThemeSourceLinux::~SystemThemeSourceLinux()
{
    // Does nothing unless a watch is active, so destroying a source that was never asked anything
    // does not reach for the bus.
    stopWatching();
}

bool SystemThemeSourceLinux::resolveDark(int portalScheme, const QString &gnomeScheme,
                                         const QString &gtkTheme, int windowLightness)
{
    // NoPreference, Unavailable and unknown portal values match neither test and fall through to
    // the other sources.
    if (portalScheme == PreferDark)
        return true;
    if (portalScheme == PreferLight)
        return false;
    if (gnomeScheme == QLatin1String("prefer-dark"))
        return true;
    // Covers both a theme's own dark edition, "Yaru-dark", and GTK's variant form, "Adwaita:dark".
    if (gtkTheme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
        gtkTheme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
        return true;
    // A lightness of 127 is dark and 128 is not; -1 means there is no palette to ask, and the
    // answer is then not dark.
    return windowLightness >= 0 && windowLightness < 128;
}

bool SystemThemeSourceLinux::isDark()
{
    const int portal = portalColorScheme();
    // resolveDark would give the same result, but its arguments would be evaluated first, starting
    // a gsettings process for nothing.
    if (portal == PreferDark || portal == PreferLight)
        return portal == PreferDark;
    return resolveDark(portal, gnomeColorScheme(), gtkTheme(), windowLightness());
}

int SystemThemeSourceLinux::portalColorScheme()
{
    if (!bus().isConnected())
        return Unavailable;
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, QStringLiteral("Read"));
    call << AppearanceNamespace << ColorSchemeKey;
    // This blocks the calling thread. The time-out applies to this query alone, so a slow portal
    // followed by a slow gsettings adds both waits together.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, QueryTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return Unavailable;
    bool ok = false;
    // toUInt clears ok when the value is no number, which keeps a malformed reply from passing as
    // 0, NoPreference.
    const int scheme = static_cast<int>(unwrap(reply.arguments().constFirst()).toUInt(&ok));
    return ok ? scheme : Unavailable;
}

QString SystemThemeSourceLinux::gnomeColorScheme()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return QString();
    QProcess p;
    p.start(gsettings, {QStringLiteral("get"), GnomeInterfaceNamespace, ColorSchemeKey});
    // Also false when the process could not start. After kill, the short second wait lets the
    // child be reaped before QProcess is destroyed.
    if (!p.waitForFinished(QueryTimeoutMs)) {
        p.kill();
        p.waitForFinished(100);
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    QString value = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // gsettings prints strings in quotes: 'prefer-dark' is 13 characters, and mid(1, 11) leaves
    // the bare word that resolveDark compares. The size test keeps a single quote character from
    // counting as both ends.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return value;
}

QString SystemThemeSourceLinux::gtkTheme()
{
    return QString::fromLocal8Bit(qgetenv("GTK_THEME"));
}

int SystemThemeSourceLinux::windowLightness()
{
    // A palette needs a QGuiApplication; with a plain QCoreApplication or no application object
    // the cast gives null.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return -1;
    return QGuiApplication::palette().color(QPalette::Window).lightness();
}

bool SystemThemeSourceLinux::startWatching()
{
    // A repeated call must not connect again, or one setting change would reach the slot more than
    // once.
    if (m_watching)
        return true;
    if (!bus().isConnected())
        return false;
    // The slot is matched by its text, so SLOT must agree with the declared parameter types here
    // and in stopWatching. A mismatch shows only at run time.
    m_watching = m_bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                               this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    return m_watching;
}

void SystemThemeSourceLinux::stopWatching()
{
    if (!m_watching)
        return;
    // m_bus is used directly because m_watching can be true only after startWatching has gone
    // through bus().
    m_bus.disconnect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    m_watching = false;
}

void SystemThemeSourceLinux::onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &)
{
    if (key != ColorSchemeKey)
        return;
    // Both namespaces count, since isDark consults both settings. A desktop that announces one
    // switch under each causes two changed() signals, so receivers should tolerate repeats.
    if (ns == AppearanceNamespace || ns == GnomeInterfaceNamespace)
        emit changed();
}
