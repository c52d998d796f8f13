/*
 * Turns pointer moves into two signals: one shows or hides a strip at an outer left or right edge
 * of the desktop, the other asks for the neighbouring PC once the pointer has kept pushing there.
 * A move comes from the installed source through one process-wide callback, is brought to the
 * watcher's thread, and reaches slot_mouseMove(), which finds the edge, and dwell(), which counts.
 * The hook's globals are shared by all instances under one mutex. The monitor list is a cached
 * copy, rebuilt when the hook goes in and when monitors change.
 */
#include "lan/sharing/mousemovewatcher.h"

#include "core/clock.h"

#include "lan/network/lanlog.h"
#include "platform/os/pointermotionsource.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QThread>

namespace
{
// Guards the three globals below. It is held only while they are read or changed, not while a
// source or the move callback runs: the mutex is not recursive, so a callback that came back into
// this class would otherwise block itself.
QMutex g_hookLock;
HookMouseMove::MoveCallback g_moveCallback;
// A tag that is only compared, never dereferenced, so it may outlive the object it names.
const void *g_callbackOwner = nullptr;
// The source whose hook is in place, so a second install replaces it.
std::shared_ptr<PointerMotionSource> g_installed;

void reportMove(qint16 x, qint16 y)
{
    HookMouseMove::MoveCallback callback;
    {
        QMutexLocker lock(&g_hookLock);
        // The callback runs on a copy, after the lock is released. A copy taken just before
        // clearMoveCallback() can therefore still run after it, which is why the watcher's
        // callback checks its QPointer.
        callback = g_moveCallback;
    }
    if (callback)
        callback(x, y);
}
} // namespace

HookMouseMove::HookMouseMove(std::shared_ptr<PointerMotionSource> source, QObject *parent)
    : QObject(parent), m_source(std::move(source))
{
}

HookMouseMove::~HookMouseMove()
{
    uninstall();
}

// Takes down the hook of another source before putting in its own; the same source is simply asked
// to install again. After a failure no source is recorded as installed, so uninstall() has nothing
// to take down.
bool HookMouseMove::install()
{
    if (!m_source)
        return false;
    std::shared_ptr<PointerMotionSource> earlier;
    {
        QMutexLocker lock(&g_hookLock);
        earlier = std::move(g_installed);
        g_installed.reset();
    }
    if (earlier && earlier != m_source)
        earlier->uninstall();
    // The source may call back from another thread or after this object is gone: the weak pointer
    // covers the latter, and the queued call raises the signal on this object's thread.
    QPointer<HookMouseMove> self(this);
    const bool ok = m_source->install(&reportMove, [self] {
        if (self)
            QMetaObject::invokeMethod(self, &HookMouseMove::monitorsChanged, Qt::QueuedConnection);
    });
    if (!ok)
        return false;
    QMutexLocker lock(&g_hookLock);
    g_installed = m_source;
    return true;
}

void HookMouseMove::uninstall()
{
    {
        QMutexLocker lock(&g_hookLock);
        // When another source has replaced this one, its hook must stay, so an old object
        // destroyed late does not remove the newer hook.
        if (g_installed != m_source)
            return;
        g_installed.reset();
    }
    m_source->uninstall();
}

void HookMouseMove::setMoveCallback(const void *owner, MoveCallback callback)
{
    QMutexLocker lock(&g_hookLock);
    g_moveCallback = std::move(callback);
    g_callbackOwner = owner;
}

void HookMouseMove::clearMoveCallback(const void *owner)
{
    QMutexLocker lock(&g_hookLock);
    // A watcher destroyed after a newer one was built leaves the newer one's callback in place.
    if (g_callbackOwner != owner)
        return;
    g_moveCallback = nullptr;
    g_callbackOwner = nullptr;
}

MouseMoveWatcher::MouseMoveWatcher(std::shared_ptr<PointerMotionSource> source, Clock &clock, QObject *parent)
    : QObject(parent), m_source(std::move(source))
{
    qCDebug(lcLan).noquote() << "MouseMoveWatcher Current thread ID: "
                             << reinterpret_cast<quintptr>(QThread::currentThreadId());
    qRegisterMetaType<MouseMoveWatcher::Direction>("Direction");
    qRegisterMetaType<MouseMoveWatcher::Direction>("MouseMoveWatcher::Direction");

    m_resetTimer = new Timer(clock, this);
    m_resetTimer->setSingleShot(true);
    connect(m_resetTimer, &Timer::timeout, this, &MouseMoveWatcher::resetStrip);

    // A child, so it moves to the watcher's thread with it and installs from there.
    m_hook = new HookMouseMove(m_source, this);
    connect(m_hook, &HookMouseMove::monitorsChanged, this, &MouseMoveWatcher::refreshScreens);
    QPointer<MouseMoveWatcher> self(this);
    HookMouseMove::setMoveCallback(this, [self](qint16 x, qint16 y) {
        if (!self)
            return;
        if (self->thread() == QThread::currentThread())
            self->slot_mouseMove(x, y);
        else
            QMetaObject::invokeMethod(
                self,
                [self, x, y] {
                    // Tested again because the watcher may be destroyed while the call waits in
                    // the queue.
                    if (self)
                        self->slot_mouseMove(x, y);
                },
                Qt::QueuedConnection);
    });

    // With a plain QCoreApplication the cast gives null, and changes are then noticed only through
    // the hook and resetDesktopDatas().
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, &MouseMoveWatcher::refreshScreens);
        connect(app, &QGuiApplication::screenRemoved, this, &MouseMoveWatcher::refreshScreens);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &MouseMoveWatcher::refreshScreens);
    }
    refreshScreens();

    m_refreshTimer = new Timer(clock, this);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &Timer::timeout, this, &MouseMoveWatcher::refreshScreens);

    m_installRetry = new Timer(clock, this);
    m_installRetry->setSingleShot(true);
    connect(m_installRetry, &Timer::timeout, this, &MouseMoveWatcher::tryInstall);
}

MouseMoveWatcher::~MouseMoveWatcher()
{
    // The hook is taken down while the members it needs still exist. The reset timer this starts
    // is a child and goes with the watcher.
    unHookMove();
    HookMouseMove::clearMoveCallback(this);
    delete m_hook;
    m_hook = nullptr;
}

void MouseMoveWatcher::refreshScreens()
{
    m_screens.clear();
    const QVector<PointerMonitor> monitors = m_source ? m_source->monitors() : QVector<PointerMonitor>();
    for (const PointerMonitor &m : monitors) {
        ScreenInfo info;
        info.width = m.right - m.left;
        info.height = m.bottom - m.top;
        // The edges are cut to 16 bits just as slot_mouseMove() cuts the cursor, so both are
        // compared in the same range. info.right is exclusive but QRect::right() is the last
        // column: a monitor from 0 to 1920 has info.right 1920 and rect.right() 1919.
        info.left = static_cast<qint16>(m.left);
        info.top = static_cast<qint16>(m.top);
        info.right = static_cast<qint16>(m.right);
        info.bottom = static_cast<qint16>(m.bottom);
        info.rect = QRect(info.left, info.top, info.width, info.height);
        info.name = m.name;
        info.primary = m.primary;
        m_screens.append(info);
    }
    const bool several = m_screens.size() >= 2;
    for (ScreenInfo &info : m_screens) {
        info.secondary = several && !info.primary;
        qCDebug(lcLan).nospace() << "Screen info: " << info.name << " rect=" << info.rect
                                 << " primary=" << info.primary << " secondary=" << info.secondary
                                 << " internal=" << info.internal << " external=" << info.external;
    }
}

void MouseMoveWatcher::resetStrip()
{
    m_samples.clear();
    m_direction = -1;
    m_resetTimer->stop();
    emit sig_dialogState(false, 0, 0, 0, 0);
}

void MouseMoveWatcher::hookMove()
{
    // The reset an unhook left running would wipe the pushes made after this hook: it happens now.
    if (m_resetTimer->isActive())
        resetStrip();
    m_installTries = 0;
    tryInstall();
}

void MouseMoveWatcher::tryInstall()
{
    // hookMove() may come while a retry is waiting; without this stop the waiting one would
    // install a second time.
    m_installRetry->stop();
    if (m_hook->install()) {
        if (m_installTries > 0)
            qCInfo(lcLan).noquote() << "MouseMoveWatcher: the pointer hook is in place at try"
                                    << m_installTries + 1;
        // Monitors may have changed while unhooked, unseen: split or joined outputs tell only a listener.
        refreshScreens();
        return;
    }
    // Ten failures in a row end the attempts. There are nine waits of 500 ms between them, so the
    // last try comes about 4.5 seconds after the first.
    if (++m_installTries < installTries) {
        m_installRetry->start(installRetryMs);
        return;
    }
    qCCritical(lcLan).noquote() << "MouseMoveWatcher: the pointer hook could not be installed after"
                                << installTries << "tries: the screen edges are not watched";
}

void MouseMoveWatcher::unHookMove()
{
    // A retry still waiting would put the hook back after the caller asked for it to be gone.
    m_installRetry->stop();
    m_samples.clear();
    m_direction = -1;
    // The count ends at once, but a visible strip is hidden only when resetStrip() runs 200 ms
    // later.
    m_resetTimer->start(resetMs);
    m_hook->uninstall();
}

// True means the side does not react. Both sides start out blocked, so no edge works until this
// has been called.
void MouseMoveWatcher::setCurrentPosition(bool left, bool right)
{
    m_leftBlocked = left;
    m_rightBlocked = right;
}

void MouseMoveWatcher::resetDesktopDatas()
{
    // Each call starts the wait afresh, so a burst of changes leads to one refresh, a second after
    // the last of them.
    m_refreshTimer->stop();
    m_refreshTimer->start(refreshMs);
}

bool MouseMoveWatcher::anyScreenContains(int x, int y) const
{
    for (const ScreenInfo &screen : m_screens) {
        if (screen.rect.contains(x, y))
            return true;
    }
    return false;
}

// The arguments are ignored and the position is read from the source. No source means no monitors,
// so the check for an empty list also keeps a null source from being used.
void MouseMoveWatcher::slot_mouseMove(short, short)
{
    if (m_screens.isEmpty())
        return;
    const QPoint cursor = m_source->cursor();
    const int x = static_cast<qint16>(cursor.x());
    const int y = static_cast<qint16>(cursor.y());

    const ScreenInfo *on = nullptr;
    for (const ScreenInfo &screen : qAsConst(m_screens)) {
        if (screen.rect.contains(x, y)) {
            on = &screen;
            break;
        }
    }
    if (!on) {
        // Off every monitor counts as no edge. The first call hides the strip; the screen passed
        // along is only a placeholder, since dwell() uses none for direction -1.
        if (m_direction == -1)
            m_samples.clear();
        else
            dwell(x, y, m_screens.first(), -1);
        return;
    }

    const QRect &rect = on->rect;
    // Only outer edges count. With one monitor of columns 0 to 1919, x 1919 is the right edge;
    // with a second monitor beside it, 1920 lies on that one and the border between them is no
    // edge.
    const bool rightEdge = x >= rect.right() && !anyScreenContains(x + 1, y);
    const bool leftEdge = x <= rect.left() + 1 && !anyScreenContains(x - 1, y);
    int direction = -1;
    if (rightEdge) {
        // Returning before dwell() leaves both the strip and the count as they are.
        if (m_rightBlocked)
            return;
        direction = Right;
    } else if (leftEdge) {
        if (m_leftBlocked)
            return;
        direction = Left;
    }
    dwell(x, y, *on, direction);
}

// The first move at an edge shows the strip and the next 80 are counted, so the request goes out
// on the 81st. The reset 200 ms later hides the strip and sets the direction to -1, so a pointer
// still pushing begins again as a new arrival.
void MouseMoveWatcher::dwell(int x, int y, const ScreenInfo &screen, int direction)
{
    const QRect &rect = screen.rect;
    if (direction == m_direction) {
        bool counts = false;
        if (direction == Left)
            counts = x <= rect.left() + 5;
        else if (direction == Right)
            counts = x >= rect.right() - 4;
        // For direction -1 neither branch above applies, so moving about in the open clears the
        // count.
        if (!counts) {
            m_samples.clear();
            return;
        }
        // The byte's value means nothing; the length of the array is the count.
        m_samples.append('\0');
        if (m_samples.size() >= requestMoves) {
            m_samples.clear();
            emit sig_setDeviceID(static_cast<Direction>(direction), x, y);
            m_resetTimer->start(resetMs);
        }
        return;
    }
    // A new edge state shows or hides the strip; the move itself does not count.
    m_direction = direction;
    if (direction == Left)
        emit sig_dialogState(true, screen.left, screen.top, stripWidth, screen.height);
    else if (direction == Right)
        emit sig_dialogState(true, static_cast<short>(rect.right() - (stripWidth - 1)), screen.top,
                             stripWidth, screen.height);
    else
        emit sig_dialogState(false, 0, 0, 0, 0);
}
