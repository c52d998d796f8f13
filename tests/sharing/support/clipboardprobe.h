#pragma once
// The probe's clipboard end on an X server of the test's own, and xclip to read what it put there.

#include "lan/network/lankeyring.h"
#include "lantestsupport.h"
#include "privatexserver.h"

#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace sharingtest
{

// The key folder of one computer of the test ("probe", "peer", a home path, ...): every computer of
// the run is paired with every other, as after their users confirmed the codes.
inline QString keysFor(const QString &computer)
{
    static QTemporaryDir root;
    static QMap<QString, QString> folders;
    if (!folders.contains(computer)) {
        const QString folder = root.filePath(QString::number(folders.size()));
        LanKeyring keys(folder);
        for (auto other = folders.cbegin(); other != folders.cend(); ++other) {
            LanKeyring otherKeys(other.value());
            keys.pair(otherKeys.certificatePem(), other.key());
            otherKeys.pair(keys.certificatePem(), computer);
        }
        folders.insert(computer, folder);
    }
    return folders.value(computer);
}

// Makes the keys of these computers before any of them starts: a running computer reads its
// paired computers when it starts.
inline void pairComputers(const QStringList &computers)
{
    for (const QString &computer : computers) {
        keysFor(computer);
    }
}

// What makes lanpeer.py speak as the paired computer "peer".
inline QStringList peerTls()
{
    return {QStringLiteral("--tls"), keysFor(QStringLiteral("peer"))};
}

inline QByteArray xclipOut(const QString &display, const QString &target)
{
    QProcess xclip;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xclip.setProcessEnvironment(environment);
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-o"});
    xclip.waitForFinished(10000);
    return xclip.readAllStandardOutput();
}

// Starts `orvane-lanprobe clipboard` on display with the given options, in home when one is given (its
// cache then holds the probe's received files); empty when it does not begin.
inline std::unique_ptr<lantest::EventProcess> startClipboardProbe(const QString &display,
                                                                  const QStringList &options,
                                                                  const QString &home = QString(),
                                                                  QJsonObject *beginEvent = nullptr)
{
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    if (!home.isEmpty()) {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    }
    qputenv("DISPLAY", display.toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    auto probe = lantest::startProbe(QStringList{QStringLiteral("clipboard"), QStringLiteral("--keys"),
                                                 keysFor(home.isEmpty() ? QStringLiteral("probe") : home)} +
                                     options);
    qputenv("QT_QPA_PLATFORM", "minimal");
    qputenv("HOME", oldHome);
    if (oldCache.isEmpty()) {
        qunsetenv("XDG_CACHE_HOME");
    } else {
        qputenv("XDG_CACHE_HOME", oldCache);
    }
    const QJsonObject begin = probe->waitForEvent(QStringLiteral("begin"), 30000);
    if (begin.isEmpty()) {
        qWarning().noquote() << "probe did not begin:" << probe->standardError();
        return nullptr;
    }
    if (beginEvent) {
        *beginEvent = begin;
    }
    return probe;
}

// The reply payload that `lanpeer.py clip` printed, or empty when none came.
inline QString clip(const QString &action, const QString &from, const QStringList &payload,
                    const QString &to = QStringLiteral("127.0.0.2:33333"))
{
    auto peer = lantest::startPeer(QStringList{"clip", action, "--connect", to, "--bind", from} + payload +
                                   peerTls());
    const QJsonObject reply = peer->waitForEvent(QStringLiteral("reply"), 60000);
    peer->waitForFinished(10000);
    return reply.value(QStringLiteral("payload")).toString();
}

// What `lanpeer.py clip --until-closed` saw: the reply payload (empty when none came) and whether the
// other side then ended the connection, within the peer's wait.
struct ClipEnd {
    QString reply;
    bool endedAfterReply = false;
    // The requests for a next piece the receiver sent before its reply.
    int piecesAsked = 0;
};

inline ClipEnd clipUntilClosed(const QString &action, const QString &from, const QStringList &payload,
                               const QString &to = QStringLiteral("127.0.0.2:33333"))
{
    auto peer = lantest::startPeer(
        QStringList{"clip", action, "--connect", to, "--bind", from, "--until-closed", "--timeout", "30"} +
        payload + peerTls());
    ClipEnd end;
    if (!peer->waitForFinished(90000)) {
        return end;
    }
    bool replied = false;
    for (const QJsonObject &event : peer->events()) {
        const QString name = event.value(QStringLiteral("event")).toString();
        if (name == QLatin1String("reply") && !replied) {
            replied = true;
            end.reply = event.value(QStringLiteral("payload")).toString();
        } else if (name == QLatin1String("pieceRequest") && !replied) {
            ++end.piecesAsked;
        } else if (name == QLatin1String("closed")) {
            end.endedAfterReply = replied;
        }
    }
    return end;
}

inline QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace sharingtest
