#include "testhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

namespace orvane::test
{

namespace
{
QTemporaryDir *g_home = nullptr;

void setEnv(const char *name, const QString &value)
{
    qputenv(name, QFile::encodeName(value));
}
} // namespace

QString isolateHome()
{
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
