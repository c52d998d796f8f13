#pragma once
// Reads the window tree of an X display through xwininfo, for checks that run the real binary.
// Header-only.

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

namespace orvane::test
{

struct XWindow {
    QString id;
    QString name;   // WM_NAME, empty when none
    QRect geometry; // absolute
};

inline QString runX(const QString &display, const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Every window below the root, mapped or not.
inline QVector<XWindow> xWindows(const QString &display)
{
    QVector<XWindow> windows;
    // "  0x40002a "Orvane": ("orvane" "Orvane")  197x333+2351+1254  +2351+1254"
    static const QRegularExpression line(
        QStringLiteral("^\\s*(0x[0-9a-f]+) (?:\"([^\"]*)\"|\\(has no "
                       "name\\)).*\\s(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)\\s*$"));
    for (const QString &text : runX(display, "xwininfo", {"-root", "-tree"}).split('\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        windows.append({m.captured(1), m.captured(2),
                        QRect(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(3).toInt(),
                              m.captured(4).toInt())});
    }
    return windows;
}

inline bool isViewable(const QString &display, const QString &id)
{
    return runX(display, "xwininfo", {"-id", id}).contains("IsViewable");
}

inline void xdotool(const QString &display, const QStringList &args)
{
    runX(display, "xdotool", args);
}

} // namespace orvane::test
