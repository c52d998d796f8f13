#pragma once
// Key folders for the benches that measure through TLS: two paired through the probe, as two users
// who confirmed each other's code, and two for orvane-tlscopy, the raw OpenSSL reference, with the
// arguments that make its two ends trust each other. Header-only.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace probe
{

// Runs a key step of a helper program; false when it failed, crashed or took over 30 s.
inline bool runKeyStep(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Makes a key pair in each folder and pins each one's certificate in the other; false when a step
// failed.
inline bool pairKeyFolders(const QString &probePath, const QString &a, const QString &b)
{
    const auto keys = [&probePath](const QStringList &arguments) {
        return runKeyStep(probePath, QStringList{QStringLiteral("keys")} + arguments);
    };
    return keys({QStringLiteral("--folder"), a}) && keys({QStringLiteral("--folder"), b}) &&
           keys({QStringLiteral("--folder"), a, QStringLiteral("--pin"), b + QStringLiteral("/identity.crt"),
                 QStringLiteral("--name"), QStringLiteral("B")}) &&
           keys({QStringLiteral("--folder"), b, QStringLiteral("--pin"), a + QStringLiteral("/identity.crt"),
                 QStringLiteral("--name"), QStringLiteral("A")});
}

// Makes orvane-tlscopy's key and certificate in each of the two folders; false when a step failed.
inline bool makeTlsCopyKeys(const QString &tlsCopyPath, const QString &a, const QString &b)
{
    return runKeyStep(tlsCopyPath, {QStringLiteral("keys"), QStringLiteral("--dir"), a}) &&
           runKeyStep(tlsCopyPath, {QStringLiteral("keys"), QStringLiteral("--dir"), b});
}

// orvane-tlscopy's server with the keys of one folder, accepting only the peer of the other.
inline QStringList tlsCopyServeArguments(const QString &listen, const QString &receiveDir,
                                         const QString &keys, const QString &peerKeys)
{
    return {QStringLiteral("serve"),
            QStringLiteral("--listen"),
            listen,
            QStringLiteral("--receive-dir"),
            receiveDir,
            QStringLiteral("--keys"),
            keys,
            QStringLiteral("--peer"),
            peerKeys + QStringLiteral("/cert.pem")};
}

// orvane-tlscopy's sender with the keys of one folder, trusting only the server of the other; what to
// send and where follow.
inline QStringList tlsCopySendArguments(const QString &keys, const QString &peerKeys)
{
    return {QStringLiteral("send"), QStringLiteral("--keys"), keys, QStringLiteral("--peer"),
            peerKeys + QStringLiteral("/cert.pem")};
}

} // namespace probe
