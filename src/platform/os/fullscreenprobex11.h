#pragma once
#include "platform/os/fullscreenprobe.h"

#include <QByteArray>

// EWMH: the root window's _NET_ACTIVE_WINDOW is full screen when its _NET_WM_STATE holds
// _NET_WM_STATE_FULLSCREEN. A maximised window with a frame is not. Each question opens its own
// short connection, so it works from any thread and whatever Qt's own platform is.
class FullScreenProbeX11 : public FullScreenProbe
{
public:
    // An empty display name means the DISPLAY of the environment.
    explicit FullScreenProbeX11(const QByteArray &displayName = QByteArray());

    bool isForegroundFullScreen() override;

private:
    QByteArray m_displayName;
};
