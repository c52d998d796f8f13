#pragma once
// The probe's clipboard end on an X server of the test's own, and xclip to read what it put there.

#include "lantestsupport.h"
#include "privatexserver.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace sharingtest
{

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
    auto probe = lantest::startProbe(QStringList{QStringLiteral("clipboard")} + options);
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
    auto peer = lantest::startPeer(QStringList{"clip", action, "--connect", to, "--bind", from} + payload);
    const QJsonObject reply = peer->waitForEvent(QStringLiteral("reply"), 60000);
    peer->waitForFinished(10000);
    return reply.value(QStringLiteral("payload")).toString();
}

inline QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace sharingtest
