#pragma once
#include "platform/os/autostart.h"

#include <QString>

// An XDG autostart entry for the current user: $XDG_CONFIG_HOME/autostart/<executable>.desktop.
class XdgAutoStart : public AutoStart
{
public:
    // Empty arguments: the running executable and the user's XDG configuration folder.
    explicit XdgAutoStart(const QString &displayName, const QString &executablePath = QString(),
                          const QString &configHome = QString());

    bool apply(bool on) override;
    // An installed program takes over an existing entry (one written by a build-tree run, say); a
    // program run from a build tree leaves the installed one's entry alone. No entry: nothing written.
    void refresh() override;

    QString entryPath() const;

    // The Exec value that starts the program at that path, quoted and escaped for a desktop entry.
    static QString execValue(const QString &executablePath);

private:
    QString entryContent() const;

    QString m_displayName;
    QString m_executablePath;
    QString m_configHome;
};
