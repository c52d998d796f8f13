#pragma once
#include "platform/os/pointermotionsource.h"

#include <QByteArray>
#include <QMutex>
#include <QPointer>

// X11: raw motion (XInput 2.1) of every master pointer, selected on the root window on a connection
// of the installing thread's own, so moves are seen even while another client grabs the pointer or
// the pointer is held against the border (it then stops moving but raw motion keeps coming). Each
// event reads the pointer position. Monitors come from RandR 1.5, so `xrandr --setmonitor` splits of
// one output count as monitors of their own.
class PointerMotionSourceX11 : public PointerMotionSource
{
public:
    // An empty display name means the DISPLAY of the environment.
    explicit PointerMotionSourceX11(const QByteArray &displayName = QByteArray());
    ~PointerMotionSourceX11() override;
    PointerMotionSourceX11(const PointerMotionSourceX11 &) = delete;
    PointerMotionSourceX11 &operator=(const PointerMotionSourceX11 &) = delete;

    // Wayland sessions and sessions without a display give no global pointer events.
    static bool sessionHasX11(const QByteArray &displayName);

    bool install(MoveCallback onMove, MonitorsChanged onMonitorsChanged) override;
    void uninstall() override;
    bool isInstalled() const override;
    QPoint cursor() override;
    QVector<PointerMonitor> monitors() override;

    class Listener;

private:
    QByteArray m_displayName;
    mutable QMutex m_mutex;
    QPointer<Listener> m_listener;
};
