#pragma once
// What the start, memory and idle benches share: a fresh home for each run, a private X server,
// medians, and what /proc says of a process. Header-only.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include "privatexserver.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace orvane::bench
{

// What draws a program's windows: Qt Quick's software renderer, or GL (the GPU's driver, or llvmpipe
// on the CPU without one).
enum class Renderer { Unknown, Software, GL };

inline const char *rendererName(Renderer renderer)
{
    return renderer == Renderer::GL ? "GL" : renderer == Renderer::Software ? "software" : "unknown";
}

// The renderer of a process that has drawn: a GL context loads Mesa's DRI driver, the software
// renderer none.
inline Renderer rendererOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return Renderer::Unknown;
    const QByteArray text = maps.readAll();
    return text.contains("_dri.so") || text.contains("libgallium") ? Renderer::GL : Renderer::Software;
}

// A new user's home: empty config, data, cache and runtime folders.
class FreshHome
{
public:
    FreshHome()
    {
        for (const char *d : {".config", ".local/share", ".cache", "runtime"})
            QDir().mkpath(m_dir.path() + '/' + d);
        QFile::setPermissions(m_dir.path() + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // renderer: the one the program is asked to draw with; Unknown leaves the choice to it. GL is asked
    // for as Qt's default backend, which also overrides the program's own choice.
    QProcessEnvironment environment(const QString &display, Renderer renderer = Renderer::Unknown) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_dir.path();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        env.remove(QStringLiteral("ORVANE_DEVICE_SCENARIO"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.remove(QStringLiteral("QMLSCENE_DEVICE"));
        if (renderer == Renderer::GL)
            env.insert(QStringLiteral("QMLSCENE_DEVICE"), QStringLiteral("default"));
        else if (renderer == Renderer::Software)
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), display);
        return env;
    }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// A field of /proc/<pid>/status in kB ("VmRSS", "RssAnon"); -1 when absent.
inline qint64 statusKb(qint64 pid, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User plus system CPU time of the process so far, in clock ticks.
inline qint64 cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The name may hold spaces: fields count from after its closing parenthesis.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Waits for a line of the program's output that starts with prefix; returns it, or "" when the
// program ended or the time ran out first.
inline QString waitForLine(QProcess &process, const QByteArray &prefix, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(prefix))
                return QString::fromUtf8(line);
        }
        if (process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
    }
    return {};
}

// Lets the program run undisturbed for a while; the bench's own event loop is not needed.
inline void idleFor(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

// Ends a program the bench started, and waits for it.
inline void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(10000);
}

// A program started as a new user, on the given display, until the object goes.
class NewUserProgram
{
public:
    // Output is dropped; with keepOutput the program's standard output can be read and its errors
    // show.
    bool start(const QString &program, const QString &display, bool keepOutput = false,
               Renderer renderer = Renderer::Unknown)
    {
        m_process.setProcessEnvironment(m_home.environment(display, renderer));
        if (keepOutput) {
            m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        } else {
            m_process.setStandardOutputFile(QProcess::nullDevice());
            m_process.setStandardErrorFile(QProcess::nullDevice());
        }
        m_process.start(program, {});
        return m_process.waitForStarted(10000);
    }
    ~NewUserProgram() { stop(m_process); }
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    QProcess &process() { return m_process; }

private:
    FreshHome m_home;
    QProcess m_process;
};

// The page tour's host (bench/memory): reaches home, then goes through every page on request.
class TourHost : public NewUserProgram
{
public:
    // Started and at home; false, with the reason on standard error, otherwise.
    bool reachHome(const QString &hostPath, const QString &display)
    {
        if (!start(hostPath, display, true) || waitForLine(process(), "home", 60000).isEmpty()) {
            std::fprintf(stderr, "the tour host did not reach home\n");
            return false;
        }
        return true;
    }
    // Every page, and back home: "toured <visited> of <stops>", or "" with the reason on standard
    // error.
    QString tour()
    {
        process().write("tour\n");
        const QString done = waitForLine(process(), "toured", 900000);
        if (done.isEmpty())
            std::fprintf(stderr, "the tour did not end\n");
        return done;
    }
};

// The X server every bench draws on, the size of a common desktop.
inline bool startXServer(orvane::test::PrivateXServer &xserver)
{
    if (xserver.start({"-screen", "0", "1920x1080x24", "-dpi", "96"}))
        return true;
    std::fprintf(stderr, "no Xvfb could be started\n");
    return false;
}

} // namespace orvane::bench
