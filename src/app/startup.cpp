/*
 * Prepares the process around the creation of the application object: home folder, display, disk
 * caches, renderer, signals and leftover files. Several functions pass their decision on through
 * environment variables, so they have to run before Qt or the GL driver reads them. ensureHome
 * belongs before guardShaderCache, which can build its folder from HOME. The two process-wide
 * handlers, for a lost display and for termination signals, keep their state in file-level
 * variables because such handlers receive no context pointer. ScreenScaleBinding, at the end,
 * works later, for as long as its view exists.
 */
#include "startup.h"

#include "app/viewhandler.h"
#include "core/applog.h"
#include "core/clock.h"
#include "platform/os/atomicfile.h"
#include "platform/os/x11display.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <qpa/qplatformnativeinterface.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Startup
{

// The text may stand anywhere in an argument, so "--minimized" counts as well as "-mini".
bool isHiddenStart(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.contains(QLatin1String("-mini")))
            return true;
    }
    return false;
}

namespace
{
QByteArray accountHomeFolder()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system names no limit; 16384 bytes are used then.
    QByteArray buffer(size > 0 ? int(size) : 16384, '\0');
    struct passwd entry = {};
    struct passwd *found = nullptr;
    // A user without an entry is no error for getpwuid_r: it returns 0 and leaves found null, so
    // both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // pw_dir points into buffer, which ends with this function, so the text is copied out.
    return QByteArray(found->pw_dir);
}
} // namespace

// An empty result has two meanings, HOME was already set or no folder was found; only *error tells
// them apart, so a caller has to look at it too.
QString ensureHome(QString *error, const std::function<QByteArray()> &accountHome)
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return {};
    const QByteArray home = accountHome ? accountHome() : accountHomeFolder();
    const QFileInfo folder(QFile::decodeName(home));
    // A relative path would change its meaning with the working directory, so only an absolute one
    // to an existing folder is accepted. HOME receives the undecoded bytes.
    if (home.startsWith('/') && folder.isDir()) {
        qputenv("HOME", home);
        return QStringLiteral("Startup: HOME was not set; the account's home folder %1 is used")
            .arg(folder.filePath());
    }
    if (error)
        *error = QCoreApplication::translate("Startup", "Orvane cannot start: HOME is not set and the user "
                                                        "account names no home folder. Set HOME and start "
                                                        "it again.");
    return {};
}

QString displayProblem(const QStringList &arguments)
{
    // The platform Qt will take: "-platform <name>", else QT_QPA_PLATFORM, else xcb.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const int option = arguments.indexOf(QStringLiteral("-platform"));
    // A "-platform" that is the last argument has no value; the choice from the environment then
    // stands.
    if (option >= 0 && option + 1 < arguments.size())
        platform = arguments.at(option + 1);
    // The prefix test lets a value with parameters, such as "xcb:name=value", count as X11, while
    // "offscreen" or "wayland" needs no X display and returns here.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QCoreApplication::translate("Startup", "Orvane cannot start: DISPLAY is not set, so there is "
                                                      "no X display to show its window on.");
    if (!X11Display::answers(display))
        return QCoreApplication::translate("Startup",
                                           "Orvane cannot start: no X server answers at DISPLAY=%1.")
            .arg(QString::fromLocal8Bit(display));
    return {};
}

namespace
{
// Restarts what the signal interrupted; a handler (unlike SIG_IGN) goes back to the default in the
// programs we start.
void catchSignal(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

// What watchForLostDisplay works with, as a message handler is a plain function. endOnLostDisplay
// sets them; a non-null lostDisplayFlush also marks that the watch is installed.
void *lostDisplayConnection = nullptr;
QtMessageHandler lostDisplayPrevious = nullptr;
std::function<void()> *lostDisplayFlush = nullptr;

// Runs for each message of the process and passes it on first, so the log stays complete whether
// or not the display is lost.
void watchForLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (lostDisplayPrevious)
        lostDisplayPrevious(type, context, message);
    // The type is compared first, so the connection is examined for warnings only.
    if (type != QtWarningMsg || !X11Display::isBroken(lostDisplayConnection))
        return;
    const QCoreApplication *app = QCoreApplication::instance();
    // flush touches the program's data, so it runs on the application's thread; a warning from
    // another thread is passed on and otherwise ignored.
    if (!app || QThread::currentThread() != app->thread())
        return;
    static bool ending = false;
    if (ending)
        return;
    // Set before anything else happens: flush may log a warning itself, which enters this handler
    // again while the connection is still broken. Without the flag that would recurse.
    ending = true;
    // Straight to the log: Qt sends a message made inside a handler to stderr only.
    if (lostDisplayPrevious) {
        const QMessageLogContext here(__FILE__, __LINE__, Q_FUNC_INFO, lcApp().categoryName());
        lostDisplayPrevious(QtCriticalMsg, here,
                            QStringLiteral("Startup: the connection to the X display was lost (%1); what "
                                           "the program holds is written and it ends")
                                .arg(message));
    }
    if (lostDisplayFlush && *lostDisplayFlush)
        (*lostDisplayFlush)();
    // _exit does not write out buffered stdio streams, so this is the last chance for log text
    // still held in them.
    std::fflush(nullptr);
    ::_exit(1);
}
} // namespace

void endOnLostDisplay(std::function<void()> flush)
{
    // A second call changes nothing. The platform name is known only once the application object
    // exists, so an earlier call would return here without installing the watch.
    if (lostDisplayFlush || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    lostDisplayConnection = native ? native->nativeResourceForIntegration("connection") : nullptr;
    if (!lostDisplayConnection)
        return;
    // Connection and flush are in place before the handler is installed, since a message may
    // arrive right after. The function is never deleted because the handler can need it until the
    // process ends.
    lostDisplayFlush = new std::function<void()>(std::move(flush));
    lostDisplayPrevious = qInstallMessageHandler(watchForLostDisplay);
    // A request written after the server closed the connection, before a read has seen it closed,
    // would end the process by SIGPIPE: silently, with nothing written. Caught instead, the write
    // fails, xcb marks the connection broken and the warning above follows.
    catchSignal(SIGPIPE, [](int) {});
}

void preferX11UnderWayland()
{
    // A platform the user has chosen wins; a variable set to an empty text counts as not chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace
{
// Read end, then write end. -1 means not made yet, which quitOnTerminationSignals uses to
// recognise a repeated call.
int terminationPipe[2] = {-1, -1};

// Only an async-signal-safe write here; the event loop does the rest.
void onTerminationSignal(int signal)
{
    // The signal numbers caught here are small (SIGTERM is 15), so one byte carries them.
    const char byte = char(signal);
    // The write end does not block. If the pipe is full the byte is dropped, which loses nothing
    // but its number: the bytes already waiting wake the event loop.
    const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    (void)written;
}
} // namespace

// Turns a signal into an ordinary event: the handler writes a byte into a pipe, the notifier sees
// it in the event loop, and logging and quitting happen there, where any function may be called.
void quitOnTerminationSignals()
{
    // O_CLOEXEC keeps the pipe out of programs started from here. O_NONBLOCK lets the reading loop
    // below end once the pipe is empty.
    if (terminationPipe[0] >= 0 || ::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char signal = 0;
        // Empties the pipe, or the notifier would fire again at once. signal keeps the last byte
        // read: after SIGHUP and then SIGTERM the log names 15.
        while (::read(terminationPipe[0], &signal, 1) > 0) {
        }
        qCInfo(lcApp).noquote() << "Startup: signal" << int(signal) << "received; the program quits";
        QCoreApplication::quit();
    });
    // Last, so that no handler runs before the pipe and its reader exist.
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        catchSignal(signal, onTerminationSignal);
}

namespace
{
// What the driver's cache needs at once: its index alone is over a megabyte.
constexpr qint64 shaderCacheRoomBytes = 16 * 1024 * 1024;

// Why a small file cannot be written into folder, or empty when it can.
QString writeProblem(const QByteArray &folder)
{
    // The process id keeps two programs starting at the same moment from using the same probe
    // file.
    const QByteArray probe = folder + "/.orvane-probe-" + QByteArray::number(::getpid());
    // O_EXCL and O_NOFOLLOW make open fail rather than touch an existing file or follow a link of
    // that name.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // Creating an empty file can succeed on a full disk; writing data is what needs free blocks.
    const QByteArray block(4096, '\0');
    // Holds the error apart from errno, which close and unlink may overwrite before the text is
    // made.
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
    // Any non-empty value, even "false", counts as the user's own decision, and the folder is not
    // probed.
    if (!qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DISABLE"))
        return {};
    // Where Mesa puts its cache.
    QByteArray folder = qgetenv("MESA_SHADER_CACHE_DIR");
    if (folder.isEmpty())
        folder = qgetenv("MESA_GLSL_CACHE_DIR");
    // Without a folder variable the path comes from XDG_CACHE_HOME, else HOME: with
    // HOME=/home/user it is /home/user/.cache/mesa_shader_cache.
    if (folder.isEmpty()) {
        const QByteArray cache = qgetenv("XDG_CACHE_HOME");
        folder = (cache.isEmpty() ? qgetenv("HOME") + "/.cache" : cache) + "/mesa_shader_cache";
    }
    QString problem;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFile::decodeName(folder))) {
        problem = QStringLiteral("cannot be created");
    } else {
        problem = writeProblem(folder);
        struct statvfs room;
        // f_bavail counts the blocks open to ordinary users, and the 64-bit product cannot wrap
        // where the fields are 32 bits wide. With 4096-byte blocks, 4095 free ones are too few and
        // 4096, exactly 16 MiB, are enough. If statvfs fails, the successful probe decides and the
        // caches stay on.
        if (problem.isEmpty() && ::statvfs(folder.constData(), &room) == 0 &&
            qint64(room.f_bavail) * qint64(room.f_frsize) < shaderCacheRoomBytes)
            problem = QStringLiteral("less than %1 MiB free: the disk is nearly full")
                          .arg(shaderCacheRoomBytes / 1024 / 1024);
    }
    if (problem.isEmpty())
        return {};
    // Mesa's newer and older names are both set, since a given driver may know only one of them.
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
    // Device nodes are not regular files, so QDir::System is what lists them. A missing folder
    // gives an empty list and counts as having no render node.
    return QDir(deviceFolder)
        .entryList({QStringLiteral("renderD*")}, QDir::Files | QDir::System | QDir::NoDotAndDotDot)
        .isEmpty();
}

QString chooseSceneGraphBackend()
{
    // Either variable means that the user has picked a renderer, so the devices are not even
    // looked at.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE") ||
        !lacksGpuRenderNode())
        return {};
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return QStringLiteral("Startup: no GPU render node; the windows draw with Qt Quick's software renderer");
}

// The longest interval, 2147483647 ms, is nearly 25 days. A variable already set is kept, even
// when its value is empty.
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
    // The folders are collected first and swept afterwards, so no iterator is walking a folder
    // while files are removed from it.
    QStringList folders;
    for (const QString &root : roots) {
        if (root.isEmpty() || !QFileInfo(root).isDir())
            continue;
        folders << root;
        // Without the Subdirectories flag an iterator lists one level only; the two nested ones
        // reach the root's children and grandchildren, and nothing deeper is swept.
        QDirIterator below(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        while (below.hasNext()) {
            const QString folder = below.next();
            // A link may lead outside our folders, so it is neither swept nor entered.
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

void afterFirstFrame(QQuickWindow *window, Clock &clock, std::function<void()> work, int latestMs)
{
    // Such a window may never swap a frame, so waiting would only delay the work until latestMs.
    if (!window->isVisible() || (window->windowStates() & Qt::WindowMinimized)) {
        work();
        return;
    }
    // Shared by the copies of runOnce held by the frame signal and by the timer: whichever comes
    // first empties it, and the other finds nothing to do.
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto runOnce = [pending] {
        if (!*pending)
            return;
        // Moved out and cleared before the call, so work that lets the event loop run cannot be
        // started a second time from within itself.
        const std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    // Queued: a render thread reports the swap; the work belongs to the window's thread.
    auto swapped = std::make_shared<QMetaObject::Connection>();
    *swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [swapped, runOnce] {
            // The connection is known only after connect returns, so the lambda reaches it through
            // the shared pointer. Another swap already queued is harmless because runOnce acts
            // once.
            QObject::disconnect(*swapped);
            runOnce();
        },
        Qt::QueuedConnection);
    // A window the desktop never draws still gets its icons.
    clock.singleShot(latestMs, window, runOnce);
}

bool showOnHandOver(ViewHandler *view, const QString &message)
{
    if (message != QLatin1String(showFirstWindowMessage))
        return false;
    // A window that is already showing is left as it is, even behind others, and the caller is
    // told false.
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

// Child of the view, so m_view stays valid for as long as this object lives. The current screen is
// tracked directly, as screenChanged reports later moves only.
ScreenScaleBinding::ScreenScaleBinding(ViewHandler *view) : QObject(view), m_view(view)
{
    if (QScreen *screen = view->screen())
        track(screen);
    connect(view, &QWindow::screenChanged, this, [this](QScreen *screen) {
        // The signal may carry null when the window has no screen; the last scale is kept then.
        if (screen && screen != m_screen)
            track(screen);
    });
}

void ScreenScaleBinding::track(QScreen *screen)
{
    // Drops the connection to the screen being left, whose DPI changes would otherwise still
    // rescale the view. A screen already destroyed reads as null here and has taken its
    // connections with it.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    // Applied at once, because the signal below reports only later changes. 144 dpi gives a scale
    // of 1.5.
    m_view->setScale(float(screen->logicalDotsPerInch() / 96.0));
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            [this, screen] { m_view->setScale(float(screen->logicalDotsPerInch() / 96.0)); });
}
