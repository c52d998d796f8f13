/*
 * Turns the start at log-on on and off by writing or deleting one desktop entry. The constructor
 * settles the executable and the configuration folder, and both the path and the text of the entry
 * derive from them. apply() leaves a file alone when it already holds the right Exec line;
 * refresh() goes through apply() once it knows that an entry exists and the executable is an
 * installed one.
 */
#include "autostartxdg.h"

#include "platform/os/atomicfile.h"
#include "platform/os/installlayout.h"
#include "platform/os/oslog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

XdgAutoStart::XdgAutoStart(const QString &displayName, const QString &executablePath,
                           const QString &configHome)
    : m_displayName(displayName),
      m_executablePath(executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : executablePath),
      m_configHome(configHome.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                       : configHome)
{
}

QString XdgAutoStart::entryPath() const
{
    // Cut at the first dot: tool.bin gives tool.desktop, and so does tool.1.2, so names that agree
    // up to that dot share one entry.
    const QString baseName = QFileInfo(m_executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    return m_configHome + QStringLiteral("/autostart/") + baseName + QStringLiteral(".desktop");
}

// Two layers of escaping in a fixed order: "$" becomes "\$" by the quoting and "\\$" by the
// doubling, a backslash ends up as four, and "%" becomes "%%".
QString XdgAutoStart::execValue(const QString &executablePath)
{
    // Inside a quoted argument '"', '`', '$' and '\' take a backslash; '%' would be a field code.
    QString quoted;
    for (const QChar c : QDir::cleanPath(QFileInfo(executablePath).absoluteFilePath())) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The string-value escapes apply on top of the quoting: every backslash is doubled again.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // These follow the doubling: done earlier, their own backslash would be doubled too and no
    // longer stand for a control character.
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XdgAutoStart::entryContent() const
{
    QString name = m_displayName;
    // A line feed would end the Name line and turn the rest into a line of its own.
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both places are filled in one pass, so a "%2" inside the name is not taken for a place
    // marker.
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
        .arg(name, execValue(m_executablePath));
}

bool XdgAutoStart::apply(bool on)
{
    const QString path = entryPath();
    if (!on) {
        // A link counts as an entry too, wherever it leads.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            return true;
        if (QFile::remove(path))
            return true;
        qCCritical(lcOs).noquote() << "XdgAutoStart::apply() cannot remove" << path;
        return false;
    }
    const QString execLine = QStringLiteral("Exec=") + execValue(m_executablePath);
    QByteArray existing;
    if (AtomicFile::read(path, &existing)) {
        // Whole lines are compared, and Exec alone decides: an entry with another Name is kept as
        // it is.
        const QStringList lines = QString::fromUtf8(existing).split(QLatin1Char('\n'));
        if (lines.contains(execLine))
            return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCCritical(lcOs).noquote() << "XdgAutoStart::apply() cannot create" << QFileInfo(path).absolutePath();
        return false;
    }
    AtomicFile::Error error;
    if (!AtomicFile::write(path, entryContent().toUtf8(), &error)) {
        qCCritical(lcOs).noquote() << "XdgAutoStart::apply() cannot write" << path << "-" << error.text;
        return false;
    }
    return true;
}

void XdgAutoStart::refresh()
{
    if (!QFile::exists(entryPath()) ||
        !InstallLayout::isInstalled(QFileInfo(m_executablePath).absolutePath()))
        return;
    apply(true);
}
