/*
 * Keeps the two callbacks from install() and calls them directly from move() and changeMonitors(),
 * so a listener has finished reacting when those return. uninstall() drops both callbacks, after
 * which the test can still change the pointer and the monitors unheard.
 */
#pragma once
#include "platform/os/pointermotionsource.h"

namespace orvane::test
{

// Monitors and a pointer the test sets; move() reports like a real pointer while installed.
class FakePointerMotionSource : public PointerMotionSource
{
public:
    bool install(MoveCallback onMove, MonitorsChanged onMonitorsChanged) override
    {
        ++installs;
        // A refused install is still counted and leaves callbacks from an earlier one in place.
        if (refuseInstall)
            return false;
        m_onMove = std::move(onMove);
        m_onMonitorsChanged = std::move(onMonitorsChanged);
        return true;
    }
    void uninstall() override
    {
        m_onMove = nullptr;
        m_onMonitorsChanged = nullptr;
    }
    bool isInstalled() const override { return bool(m_onMove); }
    QPoint cursor() override { return position; }
    QVector<PointerMonitor> monitors() override { return screens; }

    // One pointer move to (x, y); false when nothing is installed to hear it.
    bool move(int x, int y)
    {
        // Set before the check, so cursor() follows the move even with nobody listening.
        position = QPoint(x, y);
        if (!m_onMove)
            return false;
        // The callback gets 16-bit coordinates: 40000 would arrive as -25536, while cursor() keeps
        // the full value.
        m_onMove(static_cast<qint16>(x), static_cast<qint16>(y));
        return true;
    }
    void changeMonitors(const QVector<PointerMonitor> &next)
    {
        // Replaced before the callback, so a listener that calls monitors() gets the new layout.
        screens = next;
        if (m_onMonitorsChanged)
            m_onMonitorsChanged();
    }

    static PointerMonitor monitor(int left, int top, int width, int height, bool primary = false)
    {
        PointerMonitor m;
        m.name = QStringLiteral("fake-%1-%2").arg(left).arg(top);
        m.left = left;
        m.top = top;
        // right and bottom lie one past the last pixel: monitor(1920, 0, 1920, 1080) ends at 3840
        // and 1080 and is named "fake-1920-0".
        m.right = left + width;
        m.bottom = top + height;
        m.primary = primary;
        return m;
    }

    QVector<PointerMonitor> screens;
    QPoint position;
    bool refuseInstall = false;
    int installs = 0;

private:
    MoveCallback m_onMove;
    MonitorsChanged m_onMonitorsChanged;
};

} // namespace orvane::test
