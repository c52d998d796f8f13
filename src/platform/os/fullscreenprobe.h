#pragma once

// Tells whether the application in the foreground covers the whole screen (a game, a video),
// so that the switch pop-up stays out of its way.
class FullScreenProbe
{
public:
    virtual ~FullScreenProbe() = default;

    // False when there is no foreground window, it has gone, or nothing can be asked.
    virtual bool isForegroundFullScreen() = 0;
};
