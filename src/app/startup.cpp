#include "startup.h"

#include "app/viewhandler.h"
#include "core/applog.h"
#include "platform/os/atomicfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Startup
{

bool isHiddenStart(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.contains(QLatin1String("-mini")))
            return true;
    }
    return false;
}

void preferX11UnderWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace
{
int terminationPipe[2] = {-1, -1};

// Only an async-signal-safe write here; the event loop does the rest.
void onTerminationSignal(int signal)
{
    const char byte = char(signal);
    const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    (void)written;
}
} // namespace

void quitOnTerminationSignals()
{
    if (terminationPipe[0] >= 0 || ::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char signal = 0;
        while (::read(terminationPipe[0], &signal, 1) > 0) {
        }
        qCInfo(lcApp).noquote() << "Startup: signal" << int(signal) << "received; the program quits";
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

namespace
{
// What the driver's cache needs at once: its index alone is over a megabyte.
constexpr qint64 shaderCacheRoomBytes = 16 * 1024 * 1024;

// Why a small file cannot be written into folder, or empty when it can.
QString writeProblem(const QByteArray &folder)
{
    const QByteArray probe = folder + "/.orvane-probe-" + QByteArray::number(::getpid());
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray block(4096, '\0');
    int code = 0;
    // No fsync: it would cost every start a disk flush. A full disk already refuses the write (the
    // file system reserves its blocks), and the free-space check below covers a nearly full one.
    if (::write(fd, block.constData(), size_t(block.size())) != block.size())
        code = errno != 0 ? errno : ENOSPC;
    ::close(fd);
    ::unlink(probe.constData());
    if (code == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(code)) +
           (code == ENOSPC ? QStringLiteral(": the disk is full") : QString());
}
} // namespace

QString guardShaderCache()
{
    if (!qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DISABLE"))
        return {};
    // Where Mesa puts its cache.
    QByteArray folder = qgetenv("MESA_SHADER_CACHE_DIR");
    if (folder.isEmpty())
        folder = qgetenv("MESA_GLSL_CACHE_DIR");
    if (folder.isEmpty()) {
        const QByteArray cache = qgetenv("XDG_CACHE_HOME");
        folder = (cache.isEmpty() ? qgetenv("HOME") + "/.cache" : cache) + "/mesa_shader_cache";
    }
    QString problem;
    if (!QDir().mkpath(QFile::decodeName(folder))) {
        problem = QStringLiteral("cannot be created");
    } else {
        problem = writeProblem(folder);
        struct statvfs room;
        if (problem.isEmpty() && ::statvfs(folder.constData(), &room) == 0 &&
            qint64(room.f_bavail) * qint64(room.f_frsize) < shaderCacheRoomBytes)
            problem = QStringLiteral("less than %1 MiB free: the disk is nearly full")
                          .arg(shaderCacheRoomBytes / 1024 / 1024);
    }
    if (problem.isEmpty())
        return {};
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("MESA_GLSL_CACHE_DISABLE", "true");
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    return QStringLiteral("Startup: the shader cache folder %1 cannot be written (%2); the disk caches of "
                          "the GL driver and of Qt are off for this run")
        .arg(QFile::decodeName(folder), problem);
}

bool lacksGpuRenderNode(const QString &deviceFolder)
{
    return QDir(deviceFolder)
        .entryList({QStringLiteral("renderD*")}, QDir::Files | QDir::System | QDir::NoDotAndDotDot)
        .isEmpty();
}

QString chooseSceneGraphBackend()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE") ||
        !lacksGpuRenderNode())
        return {};
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return QStringLiteral("Startup: no GPU render node; the windows draw with Qt Quick's software renderer");
}

void stopBearerPolling()
{
    // The longest interval a timer takes; a negative one would be refused with a warning each time.
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
}

void sweepLitter()
{
    // Our settings, profiles and device states, and the folders below them where files are written
    // the same way.
    const QStringList roots{QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
    QStringList folders;
    for (const QString &root : roots) {
        if (root.isEmpty() || !QFileInfo(root).isDir())
            continue;
        folders << root;
        QDirIterator below(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        while (below.hasNext()) {
            const QString folder = below.next();
            if (QFileInfo(folder).isSymLink())
                continue;
            folders << folder;
            QDirIterator deeper(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
            while (deeper.hasNext()) {
                const QString inner = deeper.next();
                if (!QFileInfo(inner).isSymLink())
                    folders << inner;
            }
        }
    }
    for (const QString &folder : qAsConst(folders)) {
        for (const QString &removed : AtomicFile::sweepLitter(folder))
            qCInfo(lcApp).noquote() << "Startup::sweepLitter() removed" << removed;
    }
}

bool showOnHandOver(ViewHandler *view, const QString &message)
{
    if (message != QLatin1String(showFirstWindowMessage))
        return false;
    if (!(view->windowStates() & Qt::WindowMinimized) && view->visibility() != QWindow::Hidden)
        return false;
    view->setVisibility(QWindow::Windowed);
    view->showNormal();
    view->raise();
    view->requestActivate();
    qCInfo(lcApp) << "Startup::showOnHandOver() another start asked for the window: shown";
    return true;
}

} // namespace Startup

ScreenScaleBinding::ScreenScaleBinding(ViewHandler *view) : QObject(view), m_view(view)
{
    if (QScreen *screen = view->screen())
        track(screen);
    connect(view, &QWindow::screenChanged, this, [this](QScreen *screen) {
        if (screen && screen != m_screen)
            track(screen);
    });
}

void ScreenScaleBinding::track(QScreen *screen)
{
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    m_view->setScale(float(screen->logicalDotsPerInch() / 96.0));
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            [this, screen] { m_view->setScale(float(screen->logicalDotsPerInch() / 96.0)); });
}
