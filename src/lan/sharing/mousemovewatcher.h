#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class PointerMotionSource;
class Clock;
class Timer;

// One monitor of this PC, in virtual-desktop coordinates.
struct ScreenInfo {
    qint32 width = 0;
    qint32 height = 0;
    qint16 left = 0;
    qint16 top = 0;
    qint16 right = 0;  // exclusive
    qint16 bottom = 0; // exclusive
    QRect rect;
    QString name;
    bool primary = false;
    bool secondary = false;
    bool internal = false;
    bool external = false;
};

// The process-wide pointer hook: at most one is installed, and its moves go to the callback the
// most recently constructed watcher set.
class HookMouseMove : public QObject
{
    Q_OBJECT

public:
    using MoveCallback = std::function<void(qint16 x, qint16 y)>;

    explicit HookMouseMove(std::shared_ptr<PointerMotionSource> source, QObject *parent = nullptr);
    ~HookMouseMove() override;

    bool install();
    void uninstall();

    static void setMoveCallback(const void *owner, MoveCallback callback);
    // Forgets the callback only when owner set it last.
    static void clearMoveCallback(const void *owner);

signals:
    // The monitors changed while the hook was installed.
    void monitorsChanged();

private:
    std::shared_ptr<PointerMotionSource> m_source;
};

// Tells when the pointer is held against an outer left or right edge of the desktop: shows a strip
// there at once and asks for the neighbouring PC after 80 pushes.
class MouseMoveWatcher : public QObject
{
    Q_OBJECT

public:
    enum Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    Q_ENUM(Direction)

    static constexpr int requestMoves = 80;
    static constexpr int stripWidth = 20;
    static constexpr int resetMs = 200;
    static constexpr int refreshMs = 1000;
    // A hook the X server refused (busy, a connection limit) is tried again this often, this many times.
    static constexpr int installRetryMs = 500;
    static constexpr int installTries = 10;

    // clock runs the strip's reset and the screens' refresh after a desktop change.
    MouseMoveWatcher(std::shared_ptr<PointerMotionSource> source, Clock &clock, QObject *parent = nullptr);
    ~MouseMoveWatcher() override;

    QList<ScreenInfo> screens() const { return m_screens; }

signals:
    void sig_setDeviceID(MouseMoveWatcher::Direction index, int x, int y);
    void sig_dialogState(bool state, short x, short y, int width, int height);

public slots:
    void slot_mouseMove(short x, short y);
    void hookMove();
    void unHookMove();
    void setCurrentPosition(bool left, bool right);
    void resetDesktopDatas();
    void refreshScreens();

private:
    void dwell(int x, int y, const ScreenInfo &screen, int direction);
    void tryInstall();
    // Hides the strip and starts the count over.
    void resetStrip();
    bool anyScreenContains(int x, int y) const;

    std::shared_ptr<PointerMotionSource> m_source;
    QByteArray m_samples;
    int m_direction = -1;
    Timer *m_resetTimer = nullptr;
    bool m_rightBlocked = true;
    bool m_leftBlocked = true;
    HookMouseMove *m_hook = nullptr;
    Timer *m_refreshTimer = nullptr;
    Timer *m_installRetry = nullptr;
    int m_installTries = 0;
    QList<ScreenInfo> m_screens;
};
