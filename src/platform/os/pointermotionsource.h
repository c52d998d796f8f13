#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>

// One monitor of the desktop in virtual-desktop coordinates; right and bottom are exclusive.
struct PointerMonitor {
    QString name;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool primary = false;
};

// Every pointer move of the whole desktop, wherever the pointer is and whoever has it grabbed,
// and the monitors the desktop is made of. One source serves the process; it is installed from,
// and reports on, the thread of whoever installed it.
class PointerMotionSource
{
public:
    // The pointer position after a move, each coordinate cut to 16 bits.
    using MoveCallback = std::function<void(qint16 x, qint16 y)>;
    using MonitorsChanged = std::function<void()>;

    virtual ~PointerMotionSource() = default;

    // Replaces an earlier installation. False when no global pointer events can be had (no X
    // display, a Wayland session); nothing is reported then.
    virtual bool install(MoveCallback onMove, MonitorsChanged onMonitorsChanged) = 0;
    virtual void uninstall() = 0;
    virtual bool isInstalled() const = 0;
    // The pointer position, each coordinate cut to 16 bits; (0, 0) when it cannot be read.
    virtual QPoint cursor() = 0;
    // Empty when the monitors cannot be read.
    virtual QVector<PointerMonitor> monitors() = 0;
};
