#pragma once

// Restarting the computer, which a driver installation may ask for.
class SystemPower
{
public:
    virtual ~SystemPower() = default;

    // Restarts the computer at once. Failures are logged, not reported.
    virtual void restartComputer() = 0;

    // The layer of this system, or the one installed with setInstance().
    static SystemPower *instance();
    // Not owned; null restores the system's own layer.
    static void setInstance(SystemPower *power);
};
