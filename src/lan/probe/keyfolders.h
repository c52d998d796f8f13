#pragma once
// Two key folders paired through the probe, as two users who confirmed each other's code: for the
// benches that measure through TLS. Header-only.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace probe
{

// Makes a key pair in each folder and pins each one's certificate in the other; false when a step
// failed.
inline bool pairKeyFolders(const QString &probePath, const QString &a, const QString &b)
{
    const auto keys = [&probePath](const QStringList &arguments) {
        QProcess probe;
        probe.start(probePath, QStringList{QStringLiteral("keys")} + arguments);
        return probe.waitForFinished(30000) && probe.exitCode() == 0;
    };
    return keys({QStringLiteral("--folder"), a}) && keys({QStringLiteral("--folder"), b}) &&
           keys({QStringLiteral("--folder"), a, QStringLiteral("--pin"), b + QStringLiteral("/identity.crt"),
                 QStringLiteral("--name"), QStringLiteral("B")}) &&
           keys({QStringLiteral("--folder"), b, QStringLiteral("--pin"), a + QStringLiteral("/identity.crt"),
                 QStringLiteral("--name"), QStringLiteral("A")});
}

} // namespace probe
