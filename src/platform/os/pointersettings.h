#pragma once

// The system's pointer speed and wheel scroll lines, shown by the mouse overview and set by the
// mouse parameter page.
class PointerSettings
{
public:
    virtual ~PointerSettings() = default;

    // Pointer speed, 1 to 20.
    virtual int pointerSpeed() = 0;
    // Lines per wheel notch; -1 scrolls one page per notch.
    virtual int wheelScrollLines() = 0;
    // False when the value could not be stored or is out of its range (speed 1-20, lines -1-100).
    virtual bool setPointerSpeed(int speed) = 0;
    virtual bool setWheelScrollLines(int lines) = 0;
};
