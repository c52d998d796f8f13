#pragma once
// One computer of a LAN sharing test in the namespaces of tests/support/lan-netns.sh: an X server, a
// home with the computer's key pair, and the session probe started in the computer's host.

#include "clipboardprobe.h"
#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace sharingtest
{

inline QString scenario(const char *name)
{
    return QStringLiteral(ORVANE_SCENARIOS "/") + QLatin1String(name);
}

// nsenter's options for the network (and name) of host 'b', 'c', ...; empty for 'a', where the test runs.
inline QStringList hostNamespaces(char host, bool withName = true)
{
    if (host == 'a') {
        return {};
    }
    const QString net =
        qEnvironmentVariable(QStringLiteral("LAN_NETNS_%1").arg(QChar(host).toUpper()).toLatin1());
    QStringList options{QStringLiteral("--net=") + net};
    if (withName) {
        options << QStringLiteral("--uts=") + QFileInfo(net).path() + QStringLiteral("/uts");
    }
    return options;
}

// Starts program with arguments in host; with withName, under the host's name as well.
inline bool startIn(lantest::EventProcess &process, char host, const QString &program,
                    const QStringList &arguments, bool withName = true)
{
    if (host == 'a') {
        return process.start(program, arguments);
    }
    return process.start(QStringLiteral("nsenter"),
                         hostNamespaces(host, withName) + QStringList{program} + arguments);
}

struct Computer {
    explicit Computer(char host = 'a') : host(host) {}

    char host;
    orvane::test::PrivateXServer x;
    QTemporaryDir home;
    std::unique_ptr<lantest::EventProcess> probe;

    // This computer's key pair and the computers paired with it.
    QString keys() const { return home.path() + QStringLiteral("/keys"); }

    // The session probe from the scenario's mouse, in mode 0 (each change sent at once) or 1.
    bool start(const char *scenarioName, int mode, const QStringList &extra = {})
    {
        if (!x.isRunning() && !x.start({"-screen", "0", "640x480x24"})) {
            return false;
        }
        const QStringList arguments =
            QStringList{QStringLiteral("session"),  QStringLiteral("--scenario"), scenario(scenarioName),
                        QStringLiteral("--device"), QStringLiteral("ms1"),        QStringLiteral("--mode"),
                        QString::number(mode),      QStringLiteral("--keys"),     keys()} +
            extra;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
        qputenv("DISPLAY", x.display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        probe = std::make_unique<lantest::EventProcess>();
        const bool started = startIn(*probe, host, QStringLiteral(ORVANE_LANPROBE_PATH), arguments);
        qputenv("QT_QPA_PLATFORM", "minimal");
        if (started && !probe->waitForEvent(QStringLiteral("started"), 30000).isEmpty()) {
            return true;
        }
        // Rare, and the test's own output would not say why.
        qWarning().noquote() << "the probe on host" << QChar::fromLatin1(host) << "did not start; exit code"
                             << probe->exitCode() << "standard error:" << probe->standardError();
        return false;
    }

    QStringList messages()
    {
        QStringList texts;
        for (const QJsonObject &event : probe->eventsNamed(QStringLiteral("sigMsg"))) {
            texts << event.value(QStringLiteral("msg")).toString();
        }
        return texts;
    }

    int countMessages(const QString &text) { return messages().count(text); }

    QString fingerprint() const { return QString::fromLatin1(LanKeyring(keys()).fingerprint().toHex()); }

    // What the probe wrote to its daily log (started with --daily-log).
    QByteArray dailyLog() const
    {
        const QDir folder(home.path() + QStringLiteral("/.config/orvane-lanprobe/log"));
        QByteArray all;
        for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                all += file.readAll();
            }
        }
        return all;
    }
};

// As after both users confirmed the same code.
inline bool pair(const Computer &a, const QString &nameA, const Computer &b, const QString &nameB)
{
    LanKeyring keysA(a.keys());
    LanKeyring keysB(b.keys());
    return keysA.pair(keysB.certificatePem(), nameB) && keysB.pair(keysA.certificatePem(), nameA);
}

inline bool xclipIn(const QString &display, const QByteArray &data,
                    const QString &target = QStringLiteral("UTF8_STRING"))
{
    QProcess xclip;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xclip.setProcessEnvironment(environment);
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-i"});
    xclip.write(data);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

// The session's step text for received text.
inline QString receivedText(const QString &text)
{
    return QStringLiteral("[KCloudClipboard] [Server][receive] text, ") +
           lanlog::contentSummary(text.toUtf8());
}

inline bool isConnectedTo(const QJsonObject &event, const QString &ip)
{
    return event.value(QStringLiteral("connected")).toBool() &&
           event.value(QStringLiteral("ip")).toString() == ip;
}

} // namespace sharingtest
