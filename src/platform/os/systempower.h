#pragma once

// Restarting the computer, which a driver installation may ask for.
class SystemPower
{
public:
    virtual ~SystemPower() = default;

    // Restarts the computer at once. Failures are logged, not reported.
    virtual void restartComputer() = 0;
};
