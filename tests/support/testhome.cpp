#include "testhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <dlfcn.h>

namespace orvane::test
{

namespace
{
QTemporaryDir *g_home = nullptr;

void setEnv(const char *name, const QString &value)
{
    qputenv(name, QFile::encodeName(value));
}

// Mesa's software GL driver is unloaded at exit while its libraries still hold memory, so the leak
// check would report that memory from an unknown module, past any suppression. Kept loaded, the
// driver's frames keep their names and its own leaks stay apart from ours. Only a test with an X
// display loads GL at all.
void keepGlDriverLoaded()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (const char *path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
        if (dlopen(path, RTLD_LAZY | RTLD_NODELETE))
            return;
    }
}
} // namespace

QString isolateHome()
{
    keepGlDriverLoaded();
    if (!g_home) {
        g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/orvane-test-XXXXXX"));
        std::atexit([] { delete g_home; });
    }
    const QString home = g_home->path();
    const QStringList subdirs{".config", ".local/share", ".cache", "runtime"};
    for (const QString &d : subdirs)
        QDir().mkpath(home + '/' + d);
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setEnv("HOME", home);
    setEnv("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    setEnv("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    setEnv("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    setEnv("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    return home;
}

QString testHome()
{
    return g_home ? g_home->path() : QString();
}

QProcessEnvironment homeEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    env.insert("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    env.insert("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    env.insert("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    // With no session bus named, libdbus would start one from a child forked off the threaded program,
    // which can hang there in the sanitizer build: an unusable one is named instead.
    if (!env.contains("DBUS_SESSION_BUS_ADDRESS"))
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return env;
}

QString orvaneBinaryPath()
{
    return QStringLiteral(ORVANE_BINARY_PATH);
}

int runOrvane(const QStringList &args, const QString &home, int timeoutMs, QByteArray *output)
{
    QProcess p;
    p.setProcessEnvironment(homeEnvironment(home));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(orvaneBinaryPath(), args);
    if (!p.waitForStarted(5000))
        return -1;
    const bool finished = p.waitForFinished(timeoutMs);
    if (output)
        *output = p.readAll();
    if (!finished) {
        p.kill();
        p.waitForFinished(2000);
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace orvane::test
