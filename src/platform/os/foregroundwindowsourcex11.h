#pragma once
#include "platform/os/foregroundwindowsource.h"

#include <QByteArray>

#include <memory>

struct xcb_connection_t;

// EWMH: the root's _NET_ACTIVE_WINDOW, the window's _NET_WM_NAME (else WM_NAME) and _NET_WM_PID;
// changes come as PropertyNotify on the root, so a watcher sleeps until the window manager moves the
// focus. The connection opens on the first question, so it belongs to the thread that asks; only
// that thread may ask afterwards (wake() excepted).
class ForegroundWindowSourceX11 : public ForegroundWindowSource
{
public:
    // An empty display name means the DISPLAY of the environment.
    explicit ForegroundWindowSourceX11(const QByteArray &displayName = QByteArray());
    ~ForegroundWindowSourceX11() override;
    ForegroundWindowSourceX11(const ForegroundWindowSourceX11 &) = delete;
    ForegroundWindowSourceX11 &operator=(const ForegroundWindowSourceX11 &) = delete;

    // Wayland sessions and sessions without a display have no window to ask about.
    static bool sessionHasX11(const QByteArray &displayName);

    bool available() const override;
    quint64 activeWindow() override;
    QString title(quint64 window) override;
    qint64 pid(quint64 window) override;
    QString imagePath(qint64 pid) override;
    bool waitForChange() override;
    void wake() override;

private:
    bool connectOnce();
    // True once a PropertyNotify of _NET_ACTIVE_WINDOW was among the queued events.
    bool takeActiveWindowEvents();

    QByteArray m_displayName;
    bool m_available = false;
    bool m_tried = false;
    xcb_connection_t *m_connection = nullptr;
    struct Ewmh;
    std::unique_ptr<Ewmh> m_ewmh;
    int m_screen = 0;
    bool m_selected = false;
    int m_wakeFd = -1; // an eventfd: wake() from any thread ends the wait
};
